/*
 * Converts a value and its unit to a sampling-period index and back. Each unit owns a run of
 * consecutive indices, so an index is the unit's base plus the value's position in one shared
 * 1-2-5 table.
 */
#include "remote/remote_periods.h"

#include "acquisition/sample_periods.h"
#include "remote/command_parser.h"

namespace {

constexpr uint32_t kSteps[] = {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000};
constexpr int kStepCount = sizeof kSteps / sizeof kSteps[0];
// The table index of 1 us, 1 ms, 1 s, 1 min and 1 h steps, and how many steps
// each unit has.
struct UnitBase {
  int32_t base;
  int steps;
};
constexpr UnitBase kUnitBases[] = {{10, 9}, {19, 9}, {28, 6}, {34, 5}, {39, 1}};
// The last index the remote period commands may store.
constexpr int32_t kLastRemotePeriod = 39;

}  // namespace

int32_t RemotePeriodIndex(uint32_t value, uint32_t unit, bool* error) {
  *error = false;
  int k = 0;
  while (k < kStepCount && kSteps[k] != value) ++k;
  // The unit must be checked here, before it indexes kUnitBases; values from 1000 up are refused
  // for every unit.
  if (k >= kStepCount || k >= 9 || unit > kPeriodHour) {
    SetRemoteError(kProhibitedArgument);
    *error = true;
    return 0;
  }
  const UnitBase& u = kUnitBases[unit];
  const int32_t index = u.base + k;
  // The sum can land in the next unit's run: 100 s gives 28 + 6 = 34, the index of 1 min, so
  // callers must check *error.
  if (k >= u.steps || index > kLastRemotePeriod) {
    SetRemoteError(kProhibitedArgument);
    *error = true;
  }
  return index;
}

void RemotePeriodWords(int32_t index, int32_t* value, uint32_t* unit) {
  if (index < 19) {
    *unit = kPeriodMicro;
    *value = index < 10 ? 0 : static_cast<int32_t>(GetSamplePeriod(index));
    return;
  }
  int32_t base = 39;
  if (index < 28) {
    *unit = kPeriodMilli, base = 19;
  } else if (index < 34) {
    *unit = kPeriodSecond, base = 28;
  } else if (index < 39) {
    *unit = kPeriodMinute, base = 34;
  } else {
    *unit = kPeriodHour;
  }
  // Index 30 lies in the seconds run: k = 30 - 28 = 2, so the value is 5.
  const int32_t k = index - base;
  *value = k < 9 ? static_cast<int32_t>(kSteps[k]) : 0;
}
