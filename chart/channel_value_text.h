// Texts of a channel's current reading, as the chart cells and the
// measurement lines show it.
#pragma once
#include <cstdint>

// The input's current reading (its display word) through FormatCounterValue,
// with its unit and its "=", ">" or "<" mark as asked.
void FormatChannelCounterValue(char* text, uint8_t channel, uint32_t with_unit, uint32_t with_marks);
