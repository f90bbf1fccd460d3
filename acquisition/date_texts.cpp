// The program's copy of the clock and the date and time texts.
#include <cstdio>

#include "acquisition/clock_time.h"
#include "core/lang_text.h"
#include "core/setup_block.h"
#include "core/texts/acquisition_texts.h"
#include "platform/os/clock.h"
#include "remote/oem_edition.h"

// Holds the program's current time and turns it into the texts and numeric fields that other code
// reads. GetSystemClockTime takes a reading from the platform, and FormatDateTime writes any time
// into the caller's buffers by the setup's hour and date formats. FormatCurrentDateTime applies
// this to CurrentClockTime and refreshes the shared texts and display fields together. It does not
// read the clock itself, so CurrentClockTime must be refreshed beforehand.
ClockTime CurrentClockTime;
char TimeText[kTimeTextSize] = {};
char DateText[kDateTextSize] = {};
uint8_t DisplaySecond = 0;
uint8_t DisplayMinute = 0;
uint8_t DisplayHour = 0;
uint8_t DisplayDay = 0;
uint8_t DisplayMonth = 0;
uint16_t DisplayYear = 0;

namespace {

// Two digits of any field, so no text can outgrow its buffer.
int TwoDigits(int32_t v) { return static_cast<int>(((v % 100) + 100) % 100); }

int FormatTimeText(const ClockTime& t, char* out) {
  const int minute = TwoDigits(t.ClockMinute), second = TwoDigits(t.ClockSecond);
  if (Shared(Setup.Clock12Hour)) {
    char suffix[3];
    const int hour = SplitAmPm(t.ClockHour, suffix);
    return std::snprintf(out, kTimeTextSize, "%.2d:%02d:%02d:%s", TwoDigits(hour), minute, second, suffix);
  }
  // Milliseconds appear only in the 24-hour form; 65535 marks a time that has none.
  if (t.ClockMilliseconds < 65535 && OemMillisecondDisplay)
    return std::snprintf(out, kTimeTextSize, "%02d:%02d:%02d:%03d", TwoDigits(t.ClockHour), minute, second,
                         t.ClockMilliseconds % 1000);
  return std::snprintf(out, kTimeTextSize, "%02d:%02d:%02d", TwoDigits(t.ClockHour), minute, second);
}

int FormatDateText(const ClockTime& t, char* out, uint8_t month_style) {
  // A month out of range falls back to 0, which keeps the index into the month names within the
  // table.
  const int month = t.ClockMonth >= 0 && t.ClockMonth <= 11 ? t.ClockMonth : 0;
  const int day = TwoDigits(t.ClockDay);
  const int year = TwoDigits(t.ClockYear >= 100 ? t.ClockYear - 100 : t.ClockYear);
  const char* name = GetLangTextItem(TxtMonthNames, static_cast<uint8_t>(month));
  const bool by_name = month_style == 0;
  switch (Shared(Setup.DateFormat)) {
    case 0:
      return by_name ? std::snprintf(out, kDateTextSize, "%02d %s 20%02d", day, name, year)
                     : std::snprintf(out, kDateTextSize, "%02d/%02d/20%02d", day, month + 1, year);
    case 1:
      return by_name ? std::snprintf(out, kDateTextSize, "%s,%02d 20%02d", name, day, year)
                     : std::snprintf(out, kDateTextSize, "%02d/%02d/20%02d", month + 1, day, year);
    case 2:
      return by_name ? std::snprintf(out, kDateTextSize, "20%02d %s %02d", year, name, day)
                     : std::snprintf(out, kDateTextSize, "20%02d/%02d/%02d", year, month + 1, day);
    default:
      // The buffer still gets a terminator, so callers read an empty text and a length of 0.
      out[0] = '\0';  // no date in an unknown order
      return 0;
  }
}

}  // namespace

ClockTime ClockTimeFromSystemTime(const plat::SystemTime& t, uint16_t milliseconds) {
  ClockTime c;
  c.ClockSecond = t.second;
  c.ClockMinute = t.minute;
  c.ClockHour = t.hour;
  c.ClockDay = t.day;
  c.ClockMonth = t.month - 1;
  c.ClockYear = t.year - 1900;
  c.ClockMilliseconds = milliseconds;
  return c;
}

void GetSystemClockTime(ClockTime* out) {
  // Read as UTC because SetClockAndZone stores CurrentClockTime as UTC; the same hour comes back
  // without a zone shift.
  const plat::SystemTime t = plat::GetUtcTime();
  *out = ClockTimeFromSystemTime(t, OemMillisecondDisplay ? t.milliseconds : 65535);
}

// Hour 0 gives 12 AM, 12 gives 12 PM and 15 gives 3 PM. The suffix buffer needs three bytes, for
// two letters and the terminator.
int SplitAmPm(int hour, char* suffix) {
  const bool pm = hour >= 12;
  suffix[0] = pm ? 'P' : 'A';
  suffix[1] = 'M';
  suffix[2] = '\0';
  const int h = pm ? hour - 12 : hour;
  return h == 0 ? 12 : h;
}

int FormatDateTime(const ClockTime& t, char* time_text, char* date_text, uint8_t month_style) {
  FormatTimeText(t, time_text);
  return FormatDateText(t, date_text, month_style);
}

int FormatCurrentDateTime() {
  // Texts and fields are all made from this one copy, so a refresh of CurrentClockTime during
  // formatting cannot leave them showing different times.
  const ClockTime t = CurrentClockTime;
  const int n = FormatDateTime(t, TimeText, DateText, 0);
  DisplaySecond = static_cast<uint8_t>(t.ClockSecond);
  DisplayMinute = static_cast<uint8_t>(t.ClockMinute);
  DisplayHour = static_cast<uint8_t>(t.ClockHour);
  DisplayDay = static_cast<uint8_t>(t.ClockDay);
  // Stored month 0 to 11 becomes 1 to 12 here, and year 124 becomes 2024 below.
  DisplayMonth = static_cast<uint8_t>(t.ClockMonth + 1);
  DisplayYear = static_cast<uint16_t>(t.ClockYear + 1900);
  return n;
}
