// A broken-down time as the program keeps it (ClockTime), from its calendar
// date: the full year, the month from 0 (0 January .. 11 December), the day
// of the month, the time of day and its milliseconds (65535: none).
#pragma once
#include <cstdint>

#include "acquisition/clock_time.h"

namespace qar_test {

inline ClockTime ClockAt(int year, int month0, int day, int hour, int minute, int second,
                         uint16_t milliseconds = 65535) {
  ClockTime t;
  t.ClockYear = year - 1900;
  t.ClockMonth = month0;
  t.ClockDay = day;
  t.ClockHour = hour;
  t.ClockMinute = minute;
  t.ClockSecond = second;
  t.ClockMilliseconds = milliseconds;
  return t;
}

}  // namespace qar_test
