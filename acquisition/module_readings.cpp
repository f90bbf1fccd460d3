// The module temperature cycle: each background pass does one step; the
// waits are countdowns of the 5 ms chain, never waits in place.
#include <atomic>
#include <cmath>

#include "acquisition/fpga.h"
#include "acquisition/module_bus.h"
#include "acquisition/recorder_state.h"
#include "acquisition/scan_plan.h"
#include "platform/hw/fpga_window.h"

namespace hw = plat::hw;

float ModuleTemperature[kMaxModules] = {23.0f, 23.0f, 23.0f, 23.0f, 23.0f, 23.0f, 23.0f, 23.0f, 23.0f, 23.0f};
float ModuleTemperatureSum[kMaxModules] = {-50.0f, -50.0f, -50.0f, -50.0f, -50.0f,
                                           -50.0f, -50.0f, -50.0f, -50.0f, -50.0f};
float ModuleTemperatureLast[kMaxModules] = {-1.0f, -1.0f, -1.0f, -1.0f, -1.0f, -1.0f, -1.0f, -1.0f, -1.0f, -1.0f};
int16_t ModuleTemperatureJumps[kMaxModules] = {};
uint8_t ModuleReadingState = 0;
uint8_t ModuleReadingModule = 0;
std::atomic<uint16_t> ModuleReadingTicks = 0;
int32_t ModuleReadingRetries = 0;

namespace {

constexpr uint16_t kSensorBitA = 0x0400;  // word A bits 10 and 11
constexpr uint16_t kSensorBitB = 0x0800;
constexpr uint16_t kReadingTicks = 100;  // 500 ms
constexpr uint16_t kRetryTicks = 50;     // 250 ms
constexpr int32_t kMaxRetries = 20;
constexpr int kJumpsAccepted = 9;
constexpr float kJumpLimit = 5.0f;
constexpr float kNoValue = -50.0f;

// ModuleFirstChannel is 1-based, with 0 for a module that has no planned channel.
bool TakesPart(uint8_t m) { return m < kMaxModules && ModuleFirstChannel[m] != 0; }

// The configuration words of the module's first planned channel, with the
// temperature sensor bits as given, back into that channel's slot.
void SendModuleWords(uint8_t m, uint16_t sensor_bits) {
  // A first channel of 0 would wrap to 65535 here and be turned away by the range check below.
  const uint16_t k = static_cast<uint16_t>(ModuleFirstChannel[m] - 1);
  if (k >= 204) return;
  uint16_t words[4];
  // Works on a copy, so the sensor bits never enter the stored channel configuration.
  for (int i = 0; i < 4; ++i) words[i] = ChannelConfigWords[k][i];
  words[0] = static_cast<uint16_t>((words[0] & ~(kSensorBitA | kSensorBitB)) | sensor_bits);
  WriteModuleConfigWords(static_cast<int16_t>(ChannelScanSlot[k] - 1), words);
}

void SendAllModules(uint16_t sensor_bits) {
  for (uint8_t m = 0; m < ModuleCount && m < kMaxModules; ++m)
    if (TakesPart(m)) SendModuleWords(m, sensor_bits);
}

// One scan period in 5 ms ticks, plus 10.
uint16_t ScanCountdown() { return static_cast<uint16_t>((1000.0 / ScanRateHz) / 5.0 + 10.0); }

void TakeReading(uint8_t m, float t) {
  // This also drops the 70.0 that ModuleTemperatureFromCounts returns for low counts, leaving the
  // mean as it was.
  if (t < -10.0f || t >= 50.0f) return;  // not a module temperature
  if (!(ModuleTemperatureSum[m] > kNoValue)) {
    ModuleTemperatureLast[m] = t;
    // Starts the sum at 32 times the first reading, so the mean equals that reading at once
    // instead of creeping towards it.
    ModuleTemperatureSum[m] = 32.0f * t;
    ModuleTemperature[m] = t;
    return;
  }
  ModuleTemperatureLast[m] = t;
  if (std::fabs(ModuleTemperature[m] - t) > kJumpLimit) {
    // A reading more than 5 degrees from the mean is held back until the ninth such reading, which
    // restarts the mean at its value. An accepted reading in between resets the count.
    if (++ModuleTemperatureJumps[m] >= kJumpsAccepted) {
      ModuleTemperatureSum[m] = 32.0f * t;
      ModuleTemperature[m] = t;
      ModuleTemperatureJumps[m] = 0;
    }
    return;
  }
  ModuleTemperatureJumps[m] = 0;
  // Removes one mean from the sum and adds the new reading. With mean 25 the sum is 800; a reading
  // of 26.6 makes it 801.6 and the mean 25.05.
  ModuleTemperatureSum[m] = ModuleTemperatureSum[m] - ModuleTemperatureSum[m] / 32.0f + t;
  ModuleTemperature[m] = ModuleTemperatureSum[m] / 32.0f;
}

}  // namespace

float ModuleTemperatureFromCounts(uint16_t a, uint16_t b) {
  // The limit also rules out a division by zero. For a = 20000 and b = 37550 the result is 421 -
  // 400 = 21.0.
  if (a < 10000 || b < 10000) return 70.0f;
  return static_cast<float>(421.0 - 751.0 * a / b);
}

void InitModuleReadings() {
  for (int m = 0; m < kMaxModules; ++m) {
    ModuleTemperatureLast[m] = -1.0f;
    ModuleTemperature[m] = 23.0f;
    ModuleTemperatureSum[m] = kNoValue;
  }
}

void ResetModuleReadings() {
  ModuleReadingState = 5;
  // A module that dropped out loses its mean, so its first reading after coming back is taken
  // directly. Modules still taking part keep theirs.
  for (uint8_t m = 0; m < ModuleCount && m < kMaxModules; ++m)
    if (!TakesPart(m)) ModuleTemperatureSum[m] = kNoValue;
}

// The steps run 5, 6, 7, 1, 2, 3, 4 and back to 5: measure one module, wait for its counts, take
// them, then send sensor bit A and afterwards no sensor bits to all modules, one countdown each.
// State 0 stays idle until ResetModuleReadings.
void CycleModuleReadings() {
  switch (ModuleReadingState) {
    case 1:
      SendAllModules(kSensorBitA);
      // At 10 scans per second the countdown is 100 / 5 + 10 = 30 ticks, 150 ms.
      ModuleReadingTicks = ScanCountdown();
      ModuleReadingState = 2;
      break;
    case 2:
      if (ModuleReadingTicks == 0) ModuleReadingState = 3;
      break;
    case 3:
      SendAllModules(0);
      ModuleReadingTicks = ScanCountdown();
      ModuleReadingState = 4;
      break;
    case 4:
      if (ModuleReadingTicks == 0) ModuleReadingState = 5;
      break;
    case 5: {
      uint8_t m = ModuleReadingModule;
      bool found = false;
      // The search starts behind the last module and goes right round, so a single participating
      // module is found again and measured each time.
      for (int step = 0; step < 11 && !found; ++step) {
        m = static_cast<uint8_t>((m + 1) % kMaxModules);
        found = TakesPart(m);
      }
      if (!found) {  // nothing planned to measure: idle until the next configuration
        ModuleReadingState = 0;
        break;
      }
      ModuleReadingModule = m;
      SendModuleWords(m, kSensorBitA | kSensorBitB);
      // The pulse comes after the module has received both sensor bits.
      WriteFpgaRegister(hw::RegModuleReadStrobe, 1);
      DelayMicroseconds(1);
      WriteFpgaRegister(hw::RegModuleReadStrobe, 0);
      ModuleReadingTicks = kReadingTicks;
      ModuleReadingState = 6;
      break;
    }
    case 6:
      if (ModuleReadingTicks != 0) break;
      if (ReadFpgaRegister(hw::RegModuleReadA) == 0) {  // not ready: 20 more waits, then on anyway
        ModuleReadingTicks = kRetryTicks;
        // Waiting ends after 500 ms plus 20 times 250 ms, 5.5 s in all. If count A is still 0
        // then, the next step gets 70.0 and TakeReading discards it, so a silent module cannot
        // block the cycle.
        if (++ModuleReadingRetries <= kMaxRetries) break;
      }
      ModuleReadingRetries = 0;
      ModuleReadingState = 7;
      break;
    case 7: {
      const uint16_t a = ReadFpgaRegister(hw::RegModuleReadA);
      const uint16_t b = ReadFpgaRegister(hw::RegModuleReadB);
      if (ModuleReadingModule < kMaxModules) TakeReading(ModuleReadingModule, ModuleTemperatureFromCounts(a, b));
      ModuleReadingState = 1;
      break;
    }
    default: break;
  }
}
