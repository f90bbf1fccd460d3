// Texts of the power-network analysis quantities: labels (U1rms, P1, Freq,
// U1.Harm.5), values with the decimals their measurement ranges call for,
// units, and the refresh of ranges, input scales and descriptor words that
// the setup check runs. The analysis mode itself stays off (ClearNetworkMode).
//
// EpaParamWord fields: bits 0-3 kind (0 voltage, 1 current, 2 power, 3 energy,
// 4 power factor, 5 frequency, 6 harmonic, 7 copy of an input channel, 8 logic
// inputs), 4-7 sub-kind, 8-9 phase, 10-16 source input or statistic, 19-24
// harmonic rank, 25-27 harmonic trace.
#pragma once
#include <cstdint>

#include "core/value_format.h"

constexpr int kMeasureLabelSize = 14;  // at most 13 characters and the NUL

// The last label built for each quantity.
extern char MeasureLabels[61][kMeasureLabelSize];

struct MeasureRange {
  float full_scale;
  int8_t exponent;  // power of 1000
  int8_t decimals;
};

struct MeasureRanges {
  MeasureRange voltage, current, total_current, total_power, phase_power;
  MeasureRange total_energy;  // from the total power
  MeasureRange phase_energy;  // from the phase power, one decimal more
  char voltage_unit[4], current_unit[4], total_current_unit[4];
  uint8_t voltage_input_range, current_input_range;  // last chosen
  int template_width;                                // width of "U1 :231.2 mV" in the current font
};
extern MeasureRanges MeasureRangeState;
// The analog inputs left beside those the network uses (written by
// BuildMeasureDisplayText).
extern uint8_t SpareInputCount;

// The value with the decimals of its kind, left-aligned in 5 characters
// (mode 2 zero-padded), trailing spaces removed; nothing for kinds 7 and 8.
void FormatMeasureValue(char* text, uint8_t n, float value, uint8_t mode);
// FormatMeasureValue, a space and the quantity's unit text (no unit with
// unit_text_off).
void FormatMeasureValueAndUnit(char* text, uint8_t n, float value, uint8_t mode, FormatSwitches sw = {});
// As FormatMeasureValueAndUnit with trailing zeros and point removed.
void FormatMeasureValueTrimmed(char* text, uint8_t n, float value, uint8_t mode, FormatSwitches sw = {});
// The label, "= ", the value and the unit of quantity n (kind 7: the input's
// label and reading; kind 8: the 16 logic inputs as 0 and 1).
void FormatMeasureLine(char* text, uint8_t n);
// The label of quantity n (also kept in MeasureLabels[n]); text may be null.
void BuildMeasureLabel(char* text, uint8_t n, uint8_t with_statistic);
// Brings the live descriptor word n within its limits and rebuilds its label.
void NormaliseMeasureDescriptor(uint8_t n);

// Rounds the full scale to 1, 2, 4, 5, 8 or 10 of its decade in the unit of
// the exponent; returns 10^(3 x exponent).
float ChooseMeasureDecimals(float& full_scale, int8_t* exponent, int8_t* decimals);
void ComputeMeasureRanges();
void ComputeMeasureScales(uint8_t* voltage_range, uint8_t* current_range, float* voltage_full_scale,
                          float* current_full_scale);
// The setup corrections and the refresh of ranges, scales and descriptors.
void BuildMeasureDisplayText();
void RefreshMeasureDisplayText();
uint8_t GetNetworkTraceCount();
// Keeps the analysis mode off: sets NetworkAnalysisMode to 0 and returns 0.
uint8_t ClearNetworkMode();
void RestrictPhaseChannels();
// Formats every measurement line except the logic inputs (which refreshes
// the quantities' samples); draws nothing.
void DrawMeasureTable();

uint8_t ConstantTrue(uint8_t channel);
float Pow10f(int n);
uint8_t TwiceByte(uint8_t k);
uint8_t TwicePlusOne(uint8_t k);
