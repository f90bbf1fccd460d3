// Stand-in for the clock texts until the clock-chip code owns them.
#include <cstdio>

#include "acquisition/clock_time.h"
#include "platform/os/clock.h"

// Fills a ClockTime from the platform's local time and prints one as fixed hh:mm:ss and dd/mm/20yy
// texts. Months are stored from 0 and years from 1900, so month 11 of year 124 prints as 12 and
// 2024.
void GetSystemClockTime(ClockTime* out) {
  const plat::SystemTime t = plat::GetLocalTime();
  *out = ClockTime{};
  out->ClockSecond = t.second;
  out->ClockMinute = t.minute;
  out->ClockHour = t.hour;
  out->ClockDay = t.day;
  out->ClockMonth = t.month - 1;
  out->ClockYear = t.year - 1900;
  out->ClockMilliseconds = 65535;
}

int FormatDateTime(const ClockTime& t, char* time_text, char* date_text, uint8_t /*month_style*/) {
  std::snprintf(time_text, 16, "%02d:%02d:%02d", t.ClockHour % 100, t.ClockMinute % 100,
                t.ClockSecond % 100);
  return std::snprintf(date_text, 16, "%02d/%02d/20%02d", t.ClockDay % 100, (t.ClockMonth + 1) % 100,
                       t.ClockYear % 100);
}
