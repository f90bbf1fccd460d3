// Stand-in until the power-network analysis is built: the defaults it writes into
// the setup, without the default parameter list.
#include "analysis/network_defaults.h"

#include <cstring>

#include "core/channel_set.h"
#include "core/setup_block.h"

// Writes the network factory values straight into Setup and, on a reset, prepares eight shown
// parameters with whole-range limits. The reset clears the network type before it calls
// SetNetworkAnalysisDefaults, which reads that type to choose the channel set. Parameter words and
// colours are left as they were.
void SetNetworkAnalysisDefaults() {
  Setup.NetworkVoltageRatioOn[0] = 0;
  Setup.NetworkCurrentSensorMode[0] = 0;
  Setup.NetworkSettings.NetworkFrequency = 50;
  Setup.NetworkSettings.NetworkByte5289 = 2;
  Setup.NetworkRatio[0] = 1.0f;
  Setup.PrimaryCurrent[0] = 1.0f;
  Setup.SecondaryValue[0] = 1.0f;
  Setup.NetworkFloat4FE0[0] = 1.0f;
  Setup.NetworkNominalVoltage[0] = 240.0f;
  Setup.NetworkNominalCurrent[0] = 100.0f;
  std::memset(&Setup.NetworkChannelSet, 0, sizeof Setup.NetworkChannelSet);
  ChannelSetAdd(Setup.NetworkChannelSet.Set, 0);
  ChannelSetAdd(Setup.NetworkChannelSet.Set, 1);
  // Network type 0 uses channels 0 and 1 only; any other type uses 0 to 3.
  if (Setup.NetworkSettings.NetworkType != 0) {
    ChannelSetAdd(Setup.NetworkChannelSet.Set, 2);
    ChannelSetAdd(Setup.NetworkChannelSet.Set, 3);
  }
}

void ResetNetworkAnalysisSettings() {
  Setup.NetworkSettings.NetworkType = 0;
  Setup.NetworkSettings.DeltaFlag = 0;
  Setup.SecondaryValue[0] = 0.0f;
  SetNetworkAnalysisDefaults();
  constexpr uint8_t kDefaultParameters = 8;  // the list of network type 0
  Setup.NetworkSettings.NetworkChannelCount = kDefaultParameters;
  // Emptied first, so that parameters shown earlier with an index of 8 or more do not stay in the
  // set.
  std::memset(&Setup.NetworkShownSet, 0, sizeof Setup.NetworkShownSet);
  for (uint8_t n = 0; n < kDefaultParameters; ++n) {
    Setup.EpaParamMin[n] = 0.0f;
    Setup.EpaParamMax[n] = 10000.0f;
    ChannelSetAdd(Setup.NetworkShownSet.Set, n);
  }
}
