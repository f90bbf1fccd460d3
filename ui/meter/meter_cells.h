// What the multimeter page and the meter columns show of one channel: the
// acquired test, the value and unit texts, the blanked function cells of a
// module group and the text brush of a place without a channel.
#pragma once
#include <cstddef>
#include <cstdint>

#include "core/setup_records.h"
#include "platform/xaml/brush.h"

constexpr int kMeterChannelCount = 244;  // inputs and function channels
constexpr size_t kMeterTextChars = 11;   // a value or unit text, in characters
constexpr float kMeterDimmed = 0.25f;    // a cell whose channel is not acquired
constexpr float kMeterLogicOff = 0.15f;  // a logic lamp whose input is low

// The channel (-1: none) is acquired in the selection; the function channels
// count only while the selection's function channels are on.
bool IsMeterChannelAcquired(const ChannelSelection& selection, int32_t channel);

// A function-channel place of a module group while the function channels are
// off: its cell shows nothing. first_function_place: the first such place.
bool IsBlankedFunctionPlace(const ChannelSelection& selection, int32_t group_id, int place, int first_function_place);

// The value and unit texts of a channel (0..243), each cut to 11 characters:
// acquired, the marked live value ("=", ">" at the top of the display range,
// "<" at its bottom) and its prefix and unit; otherwise "= Off" and "-".
// value and unit hold kValueTextSize bytes.
void FormatMeterValueTexts(uint8_t channel, bool acquired, char* value, char* unit);

// The text brush of a place without a channel (the channel brushes cover
// channels 0..255 only).
plat::xaml::SolidColorBrush* MeterNeutralBrush();
// The channel's brush, or the neutral one outside 0..255.
plat::xaml::SolidColorBrush* MeterChannelBrush(int32_t channel);
