// The sampling periods in microseconds indexed by the sampling-period index:
// 0.1 (a repeat of index 7), then 1-2-5 steps from 1 ns (index 1) to 10 s
// (index 31), 20 s, 30 s, 1, 2, 5, 10, 20 and 30 minutes (index 39), and one
// hour (index 40, used by the chart's time bases). Index 19 (1,000 us) is the
// fastest software-paced rate.
#pragma once
#include <cstdint>

constexpr int kSamplePeriodCount = 41;
extern const float SamplePeriodTable[kSamplePeriodCount];
// The table entry of an index; an index below 0 gives the first entry, one
// past the end the last.
float GetSamplePeriod(int64_t index);
