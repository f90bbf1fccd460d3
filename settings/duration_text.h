// The duration text of a time in microseconds ("250µs", "1.5ms", "1.30min").
//
// Stand-in: the display-side texts own this name (duration_text_seam.cpp goes
// when they are built).
#pragma once

void FormatDurationText(char* out, float microseconds);
