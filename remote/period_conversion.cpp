/*
 * Turns a value and unit into a sample-period index and back; both directions share the unit
 * bases, except microseconds, which are read back through GetSamplePeriod.
 */
#include "remote/period_conversion.h"

#include "acquisition/sample_periods.h"

namespace {

constexpr uint32_t kPeriodValues[] = {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000};
constexpr int kPeriodValueCount = sizeof kPeriodValues / sizeof kPeriodValues[0];

struct UnitRule {
  uint32_t base;   // index of the unit's first step
  uint32_t steps;  // steps the unit offers
};
constexpr UnitRule kUnitRules[] = {{10, 9}, {19, 9}, {28, 6}, {34, 5}, {39, 1}};

}  // namespace

PeriodIndex ConvertPeriod(uint32_t value, uint8_t unit) {
  PeriodIndex r;
  int k = 0;
  while (k < kPeriodValueCount && kPeriodValues[k] != value) ++k;
  // Values from 1000 up are refused too, and unit is checked before it indexes kUnitRules.
  if (k >= 9 || unit >= sizeof kUnitRules / sizeof kUnitRules[0]) {
    r.error = 2;
    return r;
  }
  const UnitRule& rule = kUnitRules[unit];
  r.index = rule.base + static_cast<uint32_t>(k);
  // 50 minutes gives 34 + 5 = 39, also the index of 1 hour, so only the error differs.
  if (static_cast<uint32_t>(k) >= rule.steps) r.error = 1;
  return r;
}

PeriodWords PeriodOfIndex(uint32_t index) {
  PeriodWords w;
  if (index < 19) {
    w.unit = kPeriodMicro;
    w.value = index < 10 ? 0 : static_cast<uint32_t>(GetSamplePeriod(index));
    return w;
  }
  // Highest base first: 36 stops at minutes with k = 2, value 5.
  for (int u = kPeriodHour; u >= kPeriodMilli; --u) {
    if (index >= kUnitRules[u].base) {
      w.unit = static_cast<uint8_t>(u);
      const uint32_t k = index - kUnitRules[u].base;
      w.value = k < 9 ? kPeriodValues[k] : 0;
      return w;
    }
  }
  return w;
}
