// The run display's share of the tick chain: the display samples of every
// frame and the XY trace of the 5 ms step.
#pragma once

// Per frame: the samples of the chart columns (peak tracking, the column
// clock, the network display trigger).
void ProcessDisplaySamples();
// Every 5 ms: the XY trace when its interval has passed.
void UpdateXyTraceIfDue();

#include <atomic>
#include <cstdint>

// Set by the XY page when it wants the next point of the live XY graph.
extern std::atomic<uint8_t> XyPointRequest;
