// The setting handlers' share of the channel scales and of the tick chain.
#pragma once
#include <cstdint>

// The legacy chart's screen scale of a channel (its zero and full-scale
// positions x 8); the last step of a channel change.
void ComputeChannelScreenScale(uint8_t channel);
// The trace area's full-refresh request: set every 320 ms by the 5 ms chain;
// the trace area refresh clears it.
extern volatile uint8_t TraceRefreshRequest;
