// AveragingChannel: the channel whose averaging time (ChannelSamplePeriod)
// the averaging-time window (kWndSamplingPeriod) edits; its opener sets it.
#pragma once
#include <cstdint>

extern uint32_t AveragingChannel;
