// The sampling periods: 41 periods in microseconds indexed by the speed or
// sampling index, and the index in force.
//
// Stand-in: the acquisition engine owns these names.
#pragma once
#include <cstdint>

constexpr int kSamplePeriodCount = 41;
extern const float SamplePeriodTable[kSamplePeriodCount];
// The table entry of an index; an index past the end gives the last entry.
float GetSamplePeriod(uint8_t index);
// The sampling index in force.
extern uint32_t ActiveSamplePeriodIndex;
