// The program's broken-down time and its texts.
//
// Stand-in: the clock-chip code owns these names; until it lands the texts are
// a plain numeric form.
#pragma once
#include <cstdint>

struct ClockTime {
  int32_t ClockSecond = 0;   // 0..59
  int32_t ClockMinute = 0;   // 0..59
  int32_t ClockHour = 0;     // 0..23
  int32_t ClockDay = 1;      // 1..31
  int32_t ClockMonth = 0;    // 0..11
  int32_t ClockYear = 100;   // years since 1900
  int32_t ClockUnused[3] = {};
  uint16_t ClockMilliseconds = 65535;  // 65535 = none
};

// Fills the time from the instrument's clock (milliseconds 65535).
void GetSystemClockTime(ClockTime* out);
// The time text and the date text of a time; month_style 1 writes the month as a
// number. Returns the length of the last text written.
int FormatDateTime(const ClockTime& t, char* time_text, char* date_text, uint8_t month_style);
