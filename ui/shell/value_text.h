// Number and engineering-notation texts shared by the pages, the keypad, the
// scales and the engine's value texts.
#pragma once
#include <cstddef>
#include <cstdint>

#include "settings/duration_text.h"

// The text of x with as many decimals as its size allows: 3 below 100, 2
// below 1,000, 1 below 10,000, none from there; trailing zeros and a trailing
// point removed. out is wide, size in bytes.
void FormatDoubleAuto(double x, char16_t* out, size_t size_bytes);

// The engineering exponent of x (a multiple of 3); values from just above 0.1
// up to 1 keep 0.
int GetEngineeringExponent(double x);
// Writes the SI prefix and unit of x's exponent into out ("kV", "V", or
// "10E12V" outside -9..9); returns the exponent.
int FormatEngineering(double x, const char* unit, char* out, size_t size);
// The value of a channel in its number format (ChannelFormatMode): 0
// mantissa and prefix ("12.5 k"), 2 mantissa and exponent ("50E-3"), 3 six
// decimals, 1 nothing.
void FormatChannelValueEng(uint8_t channel, double x, char* out, size_t size);
// The value with prefix and the unit "V" ("12.5mV").
void FormatValueEng(char* out, size_t size, double x);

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
