// The channel low-pass filters.
#include "acquisition/filters.h"

#include "acquisition/scan_plan.h"
#include "core/setup_block.h"

// Smooths input channels with a second-order low-pass filter, one value at a time.
// ArmChannelFilters turns the setup's on flags into control bytes; the next FilterChannelValue of
// an armed channel then designs the filter, and later values run through it. A changed cut-off or
// scan rate therefore takes effect only after re-arming.
uint8_t ChannelFilterControl[kFilterChannels];
ChannelFilterState ChannelFilters[kFilterChannels];

namespace {
constexpr double kPi = 3.141592653589795;
constexpr double kSqrt2 = 1.4142135623730951;
}  // namespace

void InitChannelLowPass(uint8_t channel, double v) {
  ChannelFilterState& f = ChannelFilters[channel];
  const double fc = Setup.ChannelFilterCutoff[channel];
  const double fs = ScanRateHz;
  // A cut-off above fs / 4 (or none that makes sense) leaves the filter off.
  f.active = fc > 0.0 && !(fc > fs / 4.0) ? 1 : 0;
  if (f.active) {
    const double c = fs / (kPi * fc);
    // With fs 1000 and fc 100, c is about 3.183, k 4.502 and a0 15.63, so A1 is about 1.168 and A2
    // -0.424.
    const double k = kSqrt2 * c;
    f.a0 = 1.0 + k + c * c;
    f.A1 = 2.0 * (c * c - 1.0) / f.a0;
    f.A2 = (k - c * c - 1.0) / f.a0;
  } else {
    f.a0 = 1.0;
    f.A1 = f.A2 = 0.0;
  }
  // Fills the history as if v had been constant: a0 * (1 - A1 - A2) is 4, so a steady input gives
  // itself back and the start has no step.
  for (int i = 0; i < 3; ++i) {
    f.x[i] = v / f.a0;
    f.y[i] = v;
  }
}

float RunChannelLowPass(uint8_t channel, double v) {
  ChannelFilterState& f = ChannelFilters[channel];
  if (!f.active) return static_cast<float>(v);
  f.x[0] = f.x[1];
  f.x[1] = f.x[2];
  f.x[2] = v / f.a0;
  f.y[0] = f.y[1];
  f.y[1] = f.y[2];
  f.y[2] = f.x[0] + f.x[2] + 2.0 * f.x[1] + f.A2 * f.y[0] + f.A1 * f.y[1];
  return static_cast<float>(f.y[2]);
}

float FilterChannelValue(uint8_t channel, float v) {
  if (channel >= kFilterChannels) return v;
  uint8_t& control = ChannelFilterControl[channel];
  if (control == 0) return v;
  if (control & kFilterRestart) {
    control = static_cast<uint8_t>(control & ~kFilterRestart);
    InitChannelLowPass(channel, v);
    return v;
  }
  return RunChannelLowPass(channel, v);
}

void ArmChannelFilters() {
  for (int ch = 0; ch < kFilterChannels; ++ch) {
    const uint8_t on = Setup.ChannelFilterOn[ch];
    ChannelFilterControl[ch] = on != 0 ? static_cast<uint8_t>(on | kFilterRestart) : 0;
  }
}
