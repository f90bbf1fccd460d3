// The power-network analysis quantities as the rest of the program sees them:
// the live descriptor words, the unit text, latest sample and scale of each
// quantity, the network measurement tables, and the formatters of a
// quantity's value and range.
#pragma once
#include <cstdint>

constexpr int kAnalysisQuantityCount = 61;

// The live descriptor words (their saved copy is EpaParamWords of the setup).
extern uint32_t LiveEpaParamWords[kAnalysisQuantityCount];
// Quantities 0 .. AnalysisParamCount - 1 are in use (1..61).
extern uint8_t AnalysisParamCount;
extern char QuantityUnitTexts[kAnalysisQuantityCount][6];        // unit with its prefix, NUL-padded
extern int16_t QuantitySamples[kAnalysisQuantityCount];          // latest sample, for the displays
extern int16_t QuantitySamplesRecorded[kAnalysisQuantityCount];  // the same, for real-time recording
extern float QuantityScales[kAnalysisQuantityCount];             // physical units per sample step
// The lower and upper bound of each quantity's unit range (its display window is
// kept in ten-thousandths of it: EpaParamMin / EpaParamMax of the setup).
extern float QuantityRangeLow[kAnalysisQuantityCount];
extern float QuantityRangeHigh[kAnalysisQuantityCount];

// The two display bytes of the network views, and the display state byte
// with its saved copy.
extern uint8_t NetworkDisplayBytes[2];
extern uint8_t NetworkDisplayState;
extern uint8_t NetworkDisplayStateSaved;

// The network measurement tables. Nothing in the program measures them: they
// hold zero unless a producer writes them. Voltage and current tables are
// indexed phase x 2 (+ 1 for a current), power tables by phase (3 = total).
struct NetworkValueTables {
  uint16_t Rms[8], Dc[8], Peak[8], Fundamental[8];
  uint16_t NetworkVoltage;  // whole-network voltage (index 6)
  uint16_t NeutralCurrent;  // (index 7)
  float ActivePower[4], ReactivePower[4], ApparentPower[4], Energy[4], PowerFactor[4];
  int8_t ReactiveSign[4];  // sign of the reactive power of each phase
  float Frequency;         // fundamental frequency, Hz
  uint32_t EnergySampleCount;
  // Zero crossings of the phases: count, the samples above and below the
  // midpoint around each phase's crossing, and whole-millisecond offsets.
  uint8_t CrossingCount;
  uint16_t CrossingAbove[3], CrossingBelow[3];
  uint32_t CrossingOffsetMs[3];
};
extern NetworkValueTables NetworkValues;

// The measured rms words of U1, I1, U2, I2, U3, I3 (n = analysis channel 0..5:
// NetworkValues.Rms[n]), read whole without a lock; 0 for another n.
constexpr int kNetworkValueWordCount = 6;
uint16_t NetworkValueWord(int n);

// Zeroes the measurement tables and the quantity results (tests).
void ResetNetworkQuantityState();

// Converts the current value of quantity n into both sample arrays.
void ComputeNetworkChannelSample(uint8_t n);
// The setup's parameter count and 61 descriptor words into the live ones, and
// the parameters' limits brought within the display range.
void CopyNetworkQuantitySelection();
// The scale, display range and unit of quantity n.
void QuantityUnits(uint8_t n);
// For an energy quantity: the scale from its limits.
void UpdateEnergyScale(uint8_t n);
// QuantityUnits of every quantity when the network type is not 0.
void RefreshAllQuantityUnits();

// The value at a point of the range of q: an input-channel parameter (and,
// outside the analysis mode, channel q) in thousandths of the raw range, any
// other parameter in ten-thousandths of its display range.
void FormatChannelValueAtFraction(char* text, float fraction, uint8_t q, uint8_t omit_unit);
// The two bounds of q's shown range (empty for the logic inputs).
void FormatChannelRangeBounds(char* lower, char* upper, uint8_t q, uint8_t omit_unit);
