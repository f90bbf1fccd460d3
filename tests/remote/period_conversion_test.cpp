#include "remote/period_conversion.h"

#include <gtest/gtest.h>

#include "acquisition/sample_periods.h"

namespace {

TEST(PeriodConversion, ValueAndUnitToIndex) {
  const struct {
    uint32_t value;
    uint8_t unit;
    uint32_t index;
    uint8_t error;
  } cases[] = {
      {1, kPeriodMicro, 10, 0},   {500, kPeriodMicro, 18, 0}, {1, kPeriodMilli, 19, 0},    {5, kPeriodMilli, 21, 0},
      {1, kPeriodSecond, 28, 0},  {50, kPeriodSecond, 33, 0}, {100, kPeriodSecond, 34, 1}, {1, kPeriodMinute, 34, 0},
      {20, kPeriodMinute, 38, 0}, {50, kPeriodMinute, 39, 1}, {500, kPeriodMinute, 42, 1}, {1, kPeriodHour, 39, 0},
      {2, kPeriodHour, 40, 1},    {3, kPeriodMilli, 0, 2},    {1000, kPeriodMilli, 0, 2},  {0, kPeriodSecond, 0, 2},
  };
  for (const auto& c : cases) {
    const PeriodIndex p = ConvertPeriod(c.value, c.unit);
    EXPECT_EQ(p.index, c.index) << c.value << "," << int(c.unit);
    EXPECT_EQ(p.error, c.error) << c.value << "," << int(c.unit);
  }
  // The bases are the table's 1 us, 1 ms, 1 s and 1 min entries.
  EXPECT_FLOAT_EQ(GetSamplePeriod(ConvertPeriod(1, kPeriodSecond).index), 1e6f);
  EXPECT_FLOAT_EQ(GetSamplePeriod(ConvertPeriod(50, kPeriodSecond).index), 30e6f);
}

TEST(PeriodConversion, IndexBackToTheReplyWords) {
  const struct {
    uint32_t index;
    uint32_t value;
    uint8_t unit;
  } cases[] = {
      {5, 0, kPeriodMicro},    {10, 1, kPeriodMicro},   {18, 500, kPeriodMicro},
      {19, 1, kPeriodMilli},   {27, 500, kPeriodMilli}, {28, 1, kPeriodSecond},
      {33, 50, kPeriodSecond}, {38, 20, kPeriodMinute}, {39, 1, kPeriodHour},
  };
  for (const auto& c : cases) {
    const PeriodWords w = PeriodOfIndex(c.index);
    EXPECT_EQ(w.value, c.value) << c.index;
    EXPECT_EQ(w.unit, c.unit) << c.index;
  }
}

}  // namespace
