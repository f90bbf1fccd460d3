// Stand-in until the power-network analysis is built: the live quantity state,
// with no measurement behind it (samples stay as they are).
#include "analysis/network_quantities.h"

#include "core/setup_block.h"

uint32_t LiveEpaParamWords[kAnalysisQuantityCount];
uint8_t AnalysisParamCount = 0;
char QuantityUnitTexts[kAnalysisQuantityCount][6];
int16_t QuantitySamples[kAnalysisQuantityCount];
float QuantityScales[kAnalysisQuantityCount];
float QuantityRangeLow[kAnalysisQuantityCount];
float QuantityRangeHigh[kAnalysisQuantityCount];
uint8_t NetworkDisplayBytes[2];
uint8_t NetworkDisplayState = 0;
uint8_t NetworkDisplayStateSaved = 0;

void ComputeNetworkChannelSample(uint8_t) {}

void CopyNetworkQuantitySelection() {
  for (int n = 0; n < kAnalysisQuantityCount; ++n) LiveEpaParamWords[n] = Setup.EpaParamWords[n];
  AnalysisParamCount = Setup.NetworkSettings.NetworkChannelCount;
}

void RefreshAllQuantityUnits() {}
