// The one-line list of the recorded channels that the memory plot window and
// the acquisition page show.
#pragma once
#include <cstddef>

// The labels of the acquired inputs and (when they are on) function
// channels, each followed by a space, then ", N voie(s) logique(s)" when the
// logic channels are recorded. Never writes past size bytes (cut there).
void FormatRecordedChannelsText(char* text, size_t size);
