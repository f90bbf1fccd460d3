// The acquisition page's duration texts that other windows use too.
#pragma once
#include <cstddef>
#include <cstdint>

// FormatDuration (a duration in milliseconds as text) is in
// ui/shell/value_text.h.

// The pre-trigger duration of the current setup: the trigger time of a
// memory acquisition into blocks whose start is not automatic (internal
// clock only), the pre-trigger time of an acquisition into a file, else the
// empty text. Rewrites RecordedChannelCount. No recorded channel gives the
// empty text.
void FormatPreTriggerHint(char* out, size_t size);
