// The period words of the remote commands ("5,MILlisec") to a sample-period
// index of SamplePeriodTable and back.
#pragma once
#include <cstdint>

// Time units of the period parameters, in the order of their keyword list.
enum PeriodUnit : uint8_t { kPeriodMicro = 0, kPeriodMilli = 1, kPeriodSecond = 2, kPeriodMinute = 3, kPeriodHour = 4 };

struct PeriodIndex {
  uint32_t index = 0;
  // 0, or 1 (the index is not one the unit offers; 2 when the value itself is
  // not a period value, and the index is then 0).
  uint8_t error = 0;
};

// value 1, 2, 5 .. 500 with a unit: 10 + k for microseconds, 19 + k
// milliseconds, 28 + k seconds, 34 + k minutes, 39 + k hours (k the value's
// position in 1, 2, 5, 10, ...). The index is given also with an error.
PeriodIndex ConvertPeriod(uint32_t value, uint8_t unit);

// The reply of an index: value and unit word index.
struct PeriodWords {
  uint32_t value = 0;
  uint8_t unit = 0;
};
PeriodWords PeriodOfIndex(uint32_t index);

// The highest index a period setter may store (the last table entry used by
// the period commands).
constexpr uint32_t kMaxPeriodIndex = 39;
