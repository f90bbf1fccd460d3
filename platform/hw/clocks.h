// Clock set-up of the processor module: peripheral clock limits and the
// dynamic frequency scaling of the clock library, recorded; the processor
// temperature.
#pragma once
#include <cstdint>

namespace plat::hw {

[[nodiscard]] bool SetPeripheralClock(int clock, uint32_t min_hz, uint32_t max_hz, int flags);
// The frequency a peripheral clock runs at (0 when never set).
uint32_t PeripheralClockHz(int clock);

// The clock library (loaded at run time on the instrument).
[[nodiscard]] bool OpenClockLibrary();
[[nodiscard]] bool DfsSetState(int state);
[[nodiscard]] bool DfsSetTarget(int entry, double target);
int DfsState();
double DfsTarget(int entry);

// Processor temperature in degrees Celsius.
[[nodiscard]] bool ReadProcessorTemperature(int32_t* celsius);
// The diagnostic temperature of a sensor zone (1 the system, 2 the CPU);
// false, *celsius unchanged, for another zone or when the diagnostic call is
// not available.
[[nodiscard]] bool ReadProcessorZoneTemperature(int zone, int32_t* celsius);

}  // namespace plat::hw
