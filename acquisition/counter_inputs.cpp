// The special inputs: counters, and the channel words of the frequency and
// PWM measurements.
#include "acquisition/counter_inputs.h"

#include <cstring>

#include "acquisition/background_services.h"
#include "acquisition/buzzer.h"
#include "acquisition/channel_conversion.h"
#include "acquisition/channel_scales.h"
#include "acquisition/fpga.h"
#include "acquisition/frame_input.h"
#include "acquisition/input_types.h"
#include "core/setup_block.h"

// Turns the special inputs into channel words once per frame. UpdateCounterChannels is the entry:
// it either simulates all inputs or runs the measurement and then handles each input by its
// configured type. Both ways end in a limited word in RawChannelWords and a call of
// NoteChannelReading. The arrays here carry the measured values and counter state from frame to
// frame.
float FrequencyValues[kSpecialInputCount];
float PwmValues[kSpecialInputCount];
uint16_t LastCounterWords[kSpecialInputCount];
uint32_t CounterValues[kSpecialInputCount];
uint8_t CounterSettle[kSpecialInputCount];

namespace {
constexpr uint8_t kCounterResetTone = 5;
constexpr float kSimulatedFrequency = 49.67f;
constexpr float kSimulatedDuty = 20.44f;

// Counts frames per simulated counter; ResetCounterSlot leaves it alone, and ResetSpecialInputs
// clears it.
uint32_t g_simulated_counts[kSpecialInputCount];

uint8_t TypeOf(uint8_t n) { return Setup.ChannelType[kFirstSpecialChannel + n]; }

}  // namespace

void StoreFrequencySample(uint8_t n, float value) {
  if (n >= kSpecialInputCount) return;
  const uint8_t c = static_cast<uint8_t>(kFirstSpecialChannel + n);
  // The value is put into the channel's word scale first and then limited, so an out-of-range
  // measurement does not wrap.
  RawChannelWords[c] = LimitToWord(ApplyChannelGainOffset(c, value));
  NoteChannelReading(c);
}

void UpdatePwmChannel(uint8_t n) {
  if (n < kSpecialInputCount) StoreFrequencySample(n, PwmValues[n]);
}

void UpdateCounterChannel(uint8_t n) {
  if (n >= kSpecialInputCount) return;
  // The hardware count wraps at 65536: the difference is taken modulo 65536.
  const uint16_t d = static_cast<uint16_t>(SpecialInputWords[n] - LastCounterWords[n]);
  // Taken over before the settle test, so the baseline follows the hardware even while nothing is
  // added. With 65530 before and 4 now, the difference is 10.
  LastCounterWords[n] = SpecialInputWords[n];
  if (CounterSettle[n] != 0) {
    --CounterSettle[n];
    return;
  }
  CounterValues[n] += d;
  const int c = kFirstSpecialChannel + n;
  // The word is rebuilt from the full 32-bit total each time, so rounding in one frame does not
  // build up in the count.
  const float x = static_cast<float>(CounterValues[n]) / ChannelWordGain[c];
  RawChannelWords[c] = LimitToWord(x);
  NoteChannelReading(static_cast<uint8_t>(c));
}

void UpdateCounterChannels() {
  if (SimulationMode) {
    SimulateExtraChannels();
    return;
  }
  // Must come before the loop, which stores the frequency and duty values this call measures.
  UpdateFrequencyChannels();
  for (uint8_t n = 0; n < kSpecialInputCount; ++n) {
    switch (TypeOf(n)) {
      case kInputFrequency: StoreFrequencySample(n, FrequencyValues[n]); break;
      case kInputCounter: UpdateCounterChannel(n); break;
      case kInputPwm: UpdatePwmChannel(n); break;
      default: break;
    }
  }
}

void ResetCounterSlot(uint8_t n) {
  if (n >= kSpecialInputCount) return;
  // The next ten updates only move the baseline, so counts from before the reset are not added;
  // the eleventh adds its difference from the tenth.
  CounterSettle[n] = kCounterSettleUpdates;
  CounterValues[n] = 0;
}

void ResetCounterSlots() {
  for (uint8_t n = 0; n < kSpecialInputCount; ++n) ResetCounterSlot(n);
}

void InitCounterChannels() {
  PendingToneSequence = kCounterResetTone;
  ResetCounterSlots();
}

void SimulateExtraChannels() {
  for (uint8_t n = 0; n < kSpecialInputCount; ++n) {
    switch (TypeOf(n)) {
      case kInputFrequency:
        FrequencyValues[n] = kSimulatedFrequency;
        StoreFrequencySample(n, kSimulatedFrequency);
        break;
      case kInputCounter:
        ++g_simulated_counts[n];
        // Rises by 0.01 per frame: after 250 frames the simulated value is 2.5.
        StoreFrequencySample(n, static_cast<float>(g_simulated_counts[n]) / 100.0f);
        break;
      case kInputPwm:
        PwmValues[n] = kSimulatedDuty;
        StoreFrequencySample(n, kSimulatedDuty);
        break;
      default: break;
    }
  }
}

void ResetSpecialInputs() {
  std::memset(FrequencyValues, 0, sizeof FrequencyValues);
  std::memset(PwmValues, 0, sizeof PwmValues);
  std::memset(LastCounterWords, 0, sizeof LastCounterWords);
  std::memset(CounterValues, 0, sizeof CounterValues);
  std::memset(CounterSettle, 0, sizeof CounterSettle);
  std::memset(g_simulated_counts, 0, sizeof g_simulated_counts);
  std::memset(FrequencyInputs, 0, sizeof FrequencyInputs);
  FrequencyClock = 0;
}
