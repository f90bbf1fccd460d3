// The duration text of a time in microseconds: "250µs", "1.5ms", "2.5s",
// "1.30min", "1.30H", "1.12J" (the day letter of the language), "0s"; at most
// 32 bytes with its NUL. (Built with the display-side texts,
// settings/display_texts.cpp.)
#pragma once

void FormatDurationText(char* out, double microseconds);
