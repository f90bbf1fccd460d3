// The period words of the remote language: a value of 1-2-5 steps and a unit
// word (MICro, MILlisec, Sec, MIn, HOurs) to a sampling-period index, and an
// index back to its value and unit for the replies.
#pragma once
#include <cstdint>

// Unit words in list order, as the parser gives their index.
enum RemotePeriodUnit : uint32_t {
  kPeriodMicro = 0,
  kPeriodMilli = 1,
  kPeriodSecond = 2,
  kPeriodMinute = 3,
  kPeriodHour = 4,
};

// The period index of value,unit. A value outside 1, 2, 5 ... 10000, a step
// the unit does not have, or an index past the sampling-period table sets
// error 3 and *error; the index is returned all the same (0 when the value
// itself is unknown).
int32_t RemotePeriodIndex(uint32_t value, uint32_t unit, bool* error);
// The reply of an index: *value for "%3d" and *unit as a unit word index.
void RemotePeriodWords(int32_t index, int32_t* value, uint32_t* unit);
