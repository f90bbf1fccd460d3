// The power-network analysis quantities as the rest of the program sees them:
// the live descriptor words, the unit text, latest sample and scale of each
// quantity, and the few operations the measurement texts call.
#pragma once
#include <cstdint>

constexpr int kAnalysisQuantityCount = 61;

// The live descriptor words (their saved copy is EpaParamWords of the setup).
extern uint32_t LiveEpaParamWords[kAnalysisQuantityCount];
// Quantities 0 .. AnalysisParamCount - 1 are in use (1..61).
extern uint8_t AnalysisParamCount;
extern char QuantityUnitTexts[kAnalysisQuantityCount][6];  // unit with its prefix, NUL-padded
extern int16_t QuantitySamples[kAnalysisQuantityCount];    // latest sample
extern float QuantityScales[kAnalysisQuantityCount];       // physical units per sample step
// The lower and upper bound of each quantity's unit range (its display window is
// kept in ten-thousandths of it: EpaParamMin / EpaParamMax of the setup).
extern float QuantityRangeLow[kAnalysisQuantityCount];
extern float QuantityRangeHigh[kAnalysisQuantityCount];

// The two display bytes of the network views, and the display state byte
// with its saved copy.
extern uint8_t NetworkDisplayBytes[2];
extern uint8_t NetworkDisplayState;
extern uint8_t NetworkDisplayStateSaved;

// Converts the current value of quantity n into QuantitySamples[n].
void ComputeNetworkChannelSample(uint8_t n);
// The setup's 61 descriptor words and parameter count into the live ones.
void CopyNetworkQuantitySelection();
// Recomputes the unit texts and scales when the network type is not 0.
void RefreshAllQuantityUnits();
