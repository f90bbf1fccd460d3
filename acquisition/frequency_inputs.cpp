// The frequency and PWM measurement of the special inputs.
#include <cstdint>

#include "acquisition/counter_inputs.h"
#include "acquisition/frame_input.h"
#include "acquisition/input_types.h"
#include "core/setup_block.h"

FrequencyInputState FrequencyInputs[kSpecialInputCount];
uint64_t FrequencyClock = 0;

namespace {
constexpr uint32_t kWindowFrames = 200;
constexpr uint8_t kMaxExtensions = 21;
constexpr uint8_t kGuardCredit = 5;
constexpr int32_t kUnitsPerFrame = 250;
constexpr uint8_t kPwmMinFrames = 20;
constexpr uint8_t kPwmTimeoutFrames = 41;
constexpr uint8_t kMarkLevel = 251;
constexpr int32_t kPwmSumLimit = 1 << 30;  // about 72 minutes of frames

uint8_t Low(uint16_t w) { return static_cast<uint8_t>(w & 0xFF); }
uint8_t High(uint16_t w) { return static_cast<uint8_t>(w >> 8); }

void CountEdge(FrequencyInputState& s, uint16_t d) {
  s.edge_count = static_cast<uint16_t>(s.edge_count + d);
  s.last_edge_time = FrequencyClock;
}
}  // namespace

void FrequencyEdgeStep(uint8_t n) {
  FrequencyInputState& s = FrequencyInputs[n];
  const uint16_t w = SpecialInputWords[n];
  if (w != s.previous_word) {
    uint16_t d = static_cast<uint8_t>(Low(w) - Low(s.previous_word));
    if (d == 0) d = 256;
    if (s.single_edge && d > 1) d = 1;
    s.previous_word = w;
    if (!s.guard) {
      CountEdge(s, d);
    } else {
      // The glitch guard: an edge sooner than 3/5 of the last period counts
      // only once such edges keep coming.
      const uint64_t limit = static_cast<uint64_t>(s.period_estimate) * 3 / 5;
      if (FrequencyClock - s.last_edge_time >= limit) {
        CountEdge(s, 1);
        if (s.guard_count > 0) --s.guard_count;
      } else {
        if (s.guard_count != 0) CountEdge(s, 1);
        s.guard_count = kGuardCredit;
      }
    }
  }
  if (++s.window_ticks < kWindowFrames) return;
  if (s.edge_count < 3) {
    if (s.extension_count < kMaxExtensions) {
      s.window_ticks = 0;
      ++s.extension_count;
      return;
    }
    // Too few edges even over the extended windows: a result without a new end time.
  } else {
    s.window_end_time = static_cast<uint16_t>(s.last_edge_time);
  }
  s.result_ready = 1;
  s.extension_count = 0;
  s.window_ticks = 0;
}

void FrequencyResultStep(uint8_t n) {
  FrequencyInputState& s = FrequencyInputs[n];
  if (s.window_ticks != 0 || !s.result_ready) return;
  s.result_ready = 0;
  const uint8_t h = High(s.previous_word);
  uint16_t dt = static_cast<uint16_t>(s.window_end_time - s.previous_end_time);
  if (dt >= 32768) dt = static_cast<uint16_t>(dt - 32768);
  const int dh = static_cast<int>(s.previous_end_phase) - static_cast<int>(h);
  float f = 0.0f;
  const double micros = static_cast<double>(dt) * 1000.0 - dh * 4.0;
  // A window of no length (or a phase beyond it) has no frequency.
  if (dt != 0 && micros > 0.0) f = static_cast<float>(1e6 * s.edge_count / micros);
  if (f > 0.0f) {
    const float estimate = 5000.0f / f;
    s.period_estimate = estimate > 65535.0f ? 65535 : static_cast<uint16_t>(estimate);
  }
  s.previous_end_time = s.window_end_time;
  s.previous_end_phase = h;
  s.edge_count = 0;
  if (f < 0.95f) f = 0.0f;
  FrequencyValues[n] = f;
  s.guard = f <= 100.0f ? 1 : 0;
  s.single_edge = f < 1000.0f ? 1 : 0;
  if (f <= 7.0f) s.extension_count = 1;
}

void PwmDutyStep(uint8_t n) {
  FrequencyInputState& s = FrequencyInputs[n];
  const uint16_t w = SpecialInputWords[n];
  const uint8_t d_hi = static_cast<uint8_t>(High(w) - High(s.previous_word));
  s.pair = {d_hi, Low(w)};
  s.pwm_time += kUnitsPerFrame;
  s.pwm_low += d_hi;
  ++s.pwm_frames;
  if (s.pwm_frames >= kPwmMinFrames) {
    switch (s.pwm_phase) {
      case 0:
        if (s.pair.mark > kMarkLevel) s.pwm_phase = 1;
        break;
      case 1:
        if (s.pair.mark < kMarkLevel) s.pwm_phase = 2;
        break;
      default: {
        int32_t time = s.pwm_time + (s.last_pair.mark - s.close_last_pair.mark);
        const int32_t low = s.pwm_low + (s.close_pair.Sum() - s.pair.Sum());
        if (time < 1) time = kUnitsPerFrame;
        PwmValues[n] = 100.0f - static_cast<float>(low) * 100.0f / static_cast<float>(time);
        s.pwm_time = 0;
        s.pwm_low = 0;
        s.pwm_frames = 0;
        s.close_pair = s.pair;
        s.close_last_pair = s.last_pair;
        s.pwm_phase = 0;
        break;
      }
    }
  }
  if (s.pwm_frames >= kPwmTimeoutFrames) {
    // No period boundary for a while: for now the input reads as staying high
    // (no low-level time) or low; the window's sums go on to the next
    // boundary. An input that stays still for an hour restarts them, so they
    // cannot overflow.
    s.pwm_frames = 0;
    PwmValues[n] = d_hi == 0 ? 100.0f : 0.0f;
    if (s.pwm_time >= kPwmSumLimit) {
      s.pwm_time = 0;
      s.pwm_low = 0;
    }
  }
  s.last_pair = s.pair;
  s.previous_word = w;
}

void UpdateFrequencyChannels() {
  ++FrequencyClock;
  for (uint8_t n = 0; n < kSpecialInputCount; ++n) {
    if (Setup.ChannelType[kFirstSpecialChannel + n] == kInputPwm) {
      PwmDutyStep(n);
    } else {
      FrequencyEdgeStep(n);
      FrequencyResultStep(n);
    }
  }
}
