// Small tables the channel pages share: the averaging times, the
// thermocouple letters, the captions of the scaling functions and the
// smallest range a typed bound may leave, by input type.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int kAveragingTimeCount = 7;
// Averaging time in ms of each ChannelSamplePeriod index.
extern const uint16_t AveragingTimesMs[kAveragingTimeCount];
// The averaging time in ms of input ch (below 200): the time of its index,
// doubled for a PT100 or PT1000 probe on three wires; 0 for an index past
// the table.
int AveragingTimeOfInput(uint8_t ch);

constexpr int kThermocoupleTypeCount = 10;
// The letter of each ChannelThermoType (0..9).
extern const char* const ThermocoupleLetters[kThermocoupleTypeCount];

// The captions of the scaling functions 2..8 (ChannelFunction), entry code - 2.
constexpr int kFunctionKindFirst = 2;
constexpr int kFunctionKindLast = 8;
constexpr int kFunctionKindCount = kFunctionKindLast - kFunctionKindFirst + 1;
extern const char16_t* const FunctionKindCaptions[kFunctionKindCount];

constexpr int kInputTypeCount = 10;
// The smallest range a typed Max or Min leaves, by ChannelType (0..9).
extern const float MinRangeByType[kInputTypeCount];
// MinRangeByType of the type; a type past the table takes the smallest, 0.001.
float MinRangeOfType(uint8_t input_type);

// The zone of a channel as the channel tables show and edit it, in single
// precision: Max = Z + R (100 - P) / 200, Min = Max - R.
struct TableZone {
  float range, zero, k;  // k = 100 - P
  float Offset(float r) const { return r * k / 200.0f; }
  float Top() const { return zero + Offset(range); }
  float Bottom() const { return (zero - range) + Offset(range); }
};
TableZone TableZoneOf(uint8_t ch);

// The formula of function channel ch (204..243) with its coefficients, as
// the channel table and the channel's own page both show it: (a X) op (c Y),
// then " + b" when b is not 0: "1*Voie A1 + 0.5*Voie A2 + 2". The
// coefficients by "%.3f" without trailing zeros or point.
void FormatFunctionFormula(uint8_t ch, char* text, size_t size);
