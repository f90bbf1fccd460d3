// The setting handlers' share of the channel scales and of the tick chain.
#pragma once
#include <atomic>
#include <cstdint>

#include "settings/channel_handlers.h"  // ComputeChannelScreenScale

// The trace area's full-refresh request: set every 320 ms by the 5 ms chain;
// the trace area refresh clears it.
extern std::atomic<uint8_t> TraceRefreshRequest;
