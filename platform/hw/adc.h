// The audio codec's auxiliary ADC (16 bits, 100 uV per count). Channel 2
// sees the battery through the instrument's 1:10 divider (1 count = 1 mV of
// battery).
#pragma once
#include <cstdint>

namespace plat::hw {

constexpr int kAdcBatteryChannel = 2;
constexpr int kAdcChannels = 4;

[[nodiscard]] bool InitAdcLib();
// One sample of the channel; negative on failure (library not initialised,
// unknown channel, or a failure injected by a test).
int ReadAuxAdc(int channel);
// The channel's scale factor in microvolts per count.
double AuxAdcMicrovoltsPerCount(int channel);

}  // namespace plat::hw
