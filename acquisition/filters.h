// The per-channel second-order low-pass filter of the input channels
// (Butterworth form, bilinear mapping without pre-warping), and the sampling
// rate of one channel it is designed for. Tick thread.
#pragma once
#include <cstdint>

constexpr int kFilterChannels = 204;

// 0 filter off; non-zero on; bit 7 = start afresh on the next value (the
// acquisition configuration copies ChannelFilterOn here and adds bit 7).
extern uint8_t ChannelFilterControl[kFilterChannels];
constexpr uint8_t kFilterRestart = 0x80;

struct ChannelFilterState {
  double a0, A1, A2;
  double x[3];  // x[n-2], x[n-1], x[n], each already divided by a0
  double y[3];  // y[n-2], y[n-1], y[n]
  uint8_t active;
};
extern ChannelFilterState ChannelFilters[kFilterChannels];

// The filters are designed for ScanRateHz (acquisition/scan_plan.h), the
// sampling rate of one channel: 1000.0 at start, then 1000 / the scan time
// (a scan of no usable conversion time counts as 1 ms).

// The filter's coefficients for the channel's cut-off at ScanRateHz, all of
// its state set to the value v (inactive when the cut-off is above fs / 4).
void InitChannelLowPass(uint8_t channel, double v);
// One step of the filter (inactive: v unchanged).
float RunChannelLowPass(uint8_t channel, double v);
// By the control byte: off passes v; bit 7 clears it, starts the filter from
// v and passes v; else one filter step.
float FilterChannelValue(uint8_t channel, float v);
// The control bytes of an acquisition configuration: from ChannelFilterOn,
// with the restart bit where the filter is on.
void ArmChannelFilters();
