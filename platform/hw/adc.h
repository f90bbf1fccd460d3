// The audio codec's auxiliary ADC (12 bits, 3.3 V reference). Channel 2 sees
// the battery through the instrument's 1:10 divider.
#pragma once
#include <cstdint>

namespace plat::hw {

constexpr int kAdcBatteryChannel = 2;
constexpr int kAdcChannels = 4;

bool InitAdcLib();
// One sample of the channel; negative on failure (library not initialised,
// unknown channel, or a failure injected by a test).
int ReadAuxAdc(int channel);
// The channel's scale factor in microvolts per count.
double AuxAdcMicrovoltsPerCount(int channel);

}  // namespace plat::hw
