// The unit texts and display bounds of channels the pages, the keypad and the
// scales show. The number and engineering-notation texts they share with the
// engine's value texts are in core/value_format.h (included here).
#pragma once
#include <cstddef>
#include <cstdint>

#include "core/value_format.h"  // FormatDoubleAuto, FormatEngineering and the other number texts
#include "settings/duration_text.h"

// The unit text of a channel (0..243) into out (narrow, cut to size bytes):
// an input without transfer function takes its input type's unit, a scaled
// input its user unit; a function channel whose unit follows its kind takes
// "Hz" or its source's unit (followed again, stopping at the first channel
// seen twice, which then shows its own user unit). A user unit found empty
// sets NumPadExchange.unitGiven to 1 with unitText emptied; every call first
// sets unitGiven to 0.
void FormatChannelUnit(uint16_t channel, char* out, size_t size);
// The larger magnitude of the two ends of the channel's display window
// (centre -/+ span / 2, in single precision).
double ChannelMaxAbsBound(uint16_t channel);
// The scale prefix for the value in the channel's notation, to go in front
// of its unit: 0 the SI prefix ("k", "m", nothing for exponent 0, "10E12"
// outside -9..9), 2 the exponent ("E + 3", "E-6", nothing for 0), 1 and 3
// nothing (a channel of fixed decimals shows its bare unit).
void FormatValueByFormat(uint16_t channel, double value, char* out, size_t size);

// FormatDuration, the acquisition pages' duration text, is the engine's
// (settings/duration_text.h), as the capacity text of the record settings
// shows its durations the same way.
