// The clock chip driver against the simulated chip, and the date and time
// texts.
#include "acquisition/clock_chip.h"

#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

#include "acquisition/clock_time.h"
#include "core/lang_text.h"
#include "core/setup_block.h"
#include "periph_fixture.h"
#include "platform/os/clock.h"
#include "platform/os/codepage.h"
#include "remote/oem_edition.h"
#include "support/clock_at.h"
#include "support/system_time.h"

namespace periph_test {
namespace {

using qar_test::ClockAt;
using qar_test::Time;

// A clock reading as "YYYY-MM-DD hh:mm:ss".
std::string Text(const ClockTime& t) {
  char b[64];
  // ClockTime counts its year from 1900 and its month from 0, so fields of 124 and 0 print as
  // 2024-01.
  std::snprintf(b, sizeof b, "%04d-%02d-%02d %02d:%02d:%02d", t.ClockYear + 1900, t.ClockMonth + 1, t.ClockDay,
                t.ClockHour, t.ClockMinute, t.ClockSecond);
  return b;
}
// SystemTime already holds the full year and a month from 1, so nothing is added. Both overloads
// give the same layout, which lets a chip reading and the system time be checked against the same
// string.
std::string Text(const plat::SystemTime& t) {
  char b[64];
  std::snprintf(b, sizeof b, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
  return b;
}

// The chip's time registers as the driver reads them back.
std::string ChipRegisters(uint8_t first, int count) {
  uint8_t regs[16] = {};
  // The one-byte write names the register where the read after it starts, so the two must stay in
  // this order. The buffer limits count to 16.
  EXPECT_EQ(RtcWrite(&first, 1, true), 1);
  EXPECT_EQ(RtcRead(regs, count), 1);
  // The length is passed explicitly because a register may hold 0, which would end a C string
  // early.
  return std::string(reinterpret_cast<char*>(regs), static_cast<size_t>(count));
}

// The instrument clock and CurrentClockTime are globals shared by the tests, so each test starts
// from a reset clock and an empty reading.
class ClockChip : public Peripherals {
 protected:
  void SetUp() override {
    plat::ResetInstrumentClock();
    CurrentClockTime = ClockTime{};
  }
  void TearDown() override { plat::ResetInstrumentClock(); }
};

TEST_F(ClockChip, BcdConversions) {
  // BCD keeps one decimal digit in each half byte: 59 becomes 5 and 9, which is 0x59.
  EXPECT_EQ(BinaryToBcd(59), 0x59);
  EXPECT_EQ(BcdToBinary(0x59), 59);
  for (int v = 0; v < 100; ++v) EXPECT_EQ(BcdToBinary(BinaryToBcd(static_cast<uint8_t>(v))), v);
}

TEST_F(ClockChip, AtStartUpTheSystemTimeComesFromTheChip) {
  PowerOn();
  // The chip keeps local time two hours ahead of the system's UTC.
  plat::TimeZoneInfo tz;
  // The bias is what is added to local time to get UTC: 13:05 local with -120 is 11:05 UTC.
  tz.bias_minutes = -120;
  plat::SetTimeZone(tz);
  ASSERT_TRUE(plat::SetLocalTime(Time(2024, 1, 5, 13, 5, 9)));
  // Proves that UTC differs from local time before the chip is read. Otherwise the 13:05:09
  // expected below could already be there.
  ASSERT_EQ(plat::GetUtcTime().hour, 11);

  InitRtcBus();
  ReadRtcToClock();
  EXPECT_EQ(Text(CurrentClockTime), "2024-01-05 13:05:09");
  // 65535 marks a reading without milliseconds.
  EXPECT_EQ(CurrentClockTime.ClockMilliseconds, 65535);
  EXPECT_EQ(Text(plat::GetUtcTime()), "2024-01-05 13:05:09");
  const plat::TimeZoneInfo set = plat::GetTimeZone();
  // The chip's local time is stored as UTC unconverted, so the bias must be 0 for local time to
  // show the same hour.
  EXPECT_EQ(set.bias_minutes, 0);
  EXPECT_EQ(plat::Utf16ToCp1252(set.standard_name), "W. Europe Standard Time");
  EXPECT_EQ(plat::Utf16ToCp1252(set.daylight_name), "W. Europe Daylight Time");
}

TEST_F(ClockChip, SettingTheDateWritesTheBcdRegisters) {
  PowerOn();
  InitRtcBus();
  // The first byte is the register address, so 0x55 and 0xAA land in 0x0E and 0x0F. They are
  // nonzero so that the zeros expected later can only come from WriteRtcFromClock.
  const uint8_t status[3] = {0x0E, 0x55, 0xAA};
  ASSERT_EQ(RtcWrite(status, 3, false), 1);

  CurrentClockTime = ClockAt(2031, 11, 24, 23, 59, 30);
  WriteRtcFromClock();  // waits one second of program time, then sets the system time

  // Seconds, minutes and hours are in registers 0 to 2, day, month and year in 4 to 6. Month 11
  // counts from 0 and is written as 12, hence 0x12; the year keeps its last two digits, 0x31.
  const std::string r = ChipRegisters(0x00, 7);
  EXPECT_EQ(static_cast<uint8_t>(r[0]), 0x30);
  EXPECT_EQ(static_cast<uint8_t>(r[1]), 0x59);
  EXPECT_EQ(static_cast<uint8_t>(r[2]), 0x23);
  EXPECT_EQ(static_cast<uint8_t>(r[4]), 0x24);
  EXPECT_EQ(static_cast<uint8_t>(r[5]), 0x12);
  EXPECT_EQ(static_cast<uint8_t>(r[6]), 0x31);
  EXPECT_EQ(ChipRegisters(0x0E, 2), std::string("\0\0", 2));
  EXPECT_EQ(Text(plat::GetUtcTime()), "2031-12-24 23:59:30");
}

TEST_F(ClockChip, ASilentChipLeavesTheSystemTime) {
  PowerOn("clock_chip = absent\n");
  ASSERT_TRUE(plat::SetUtcTime(Time(2026, 3, 2, 10, 20, 30)));
  // Kept for comparison, since a successful read also replaces the time zone.
  const plat::TimeZoneInfo before = plat::GetTimeZone();
  InitRtcBus();
  uint8_t b[7];
  EXPECT_EQ(RtcRead(b, 7), 0);
  EXPECT_EQ(RtcWrite(b, 1, false), 0);

  ReadRtcToClock();
  EXPECT_EQ(Text(plat::GetUtcTime()), "2026-03-02 10:20:30");
  EXPECT_EQ(plat::GetTimeZone().bias_minutes, before.bias_minutes);
  EXPECT_EQ(Text(CurrentClockTime), "2026-03-02 10:20:30");  // the program's copy is the system time
}

// FormatDateTime depends on the global setup, language and millisecond switch. They are put back
// before and after each test so that no case inherits another's format.
class DateTexts : public ::testing::Test {
 protected:
  void SetUp() override {
    std::memset(&::Setup, 0, sizeof ::Setup);
    SetCurrentLanguage(kLangFrench);
    OemMillisecondDisplay = 0;
  }
  void TearDown() override {
    std::memset(&::Setup, 0, sizeof ::Setup);
    SetCurrentLanguage(kLangFrench);
    OemMillisecondDisplay = 0;
  }
};

TEST_F(DateTexts, EveryDateOrderInBothMonthStyles) {
  struct Case {
    uint8_t format, style, language;
    int month0;
    const char* date;
  };
  // Order 0 is day first, 1 month first, 2 year first; style 0 names the month, 1 numbers it.
  // "mai" is padded to four characters, hence two spaces. The "déc." literal is split because the
  // c would otherwise be read as part of the hex escape.
  const Case cases[] = {
      {0, 0, kLangFrench, 0, "05 janv 2024"},
      {0, 1, kLangFrench, 0, "05/01/2024"},
      {1, 0, kLangFrench, 1, "f\xE9v.,05 2024"},
      {1, 1, kLangFrench, 1, "02/05/2024"},
      {2, 0, kLangFrench, 11,
       "2024 d\xE9"
       "c. 05"},
      {2, 1, kLangFrench, 11, "2024/12/05"},
      {0, 0, kLangFrench, 4, "05 mai  2024"},
      {1, 0, kLangEnglish, 8, "Sep.,05 2024"},
      {0, 0, kLangGerman, 2, "05 M\xE4rz 2024"},
      {2, 0, kLangSwedish, 5, "2024 juni 05"},
      {0, 0, kLangFrench, 12, "05 janv 2024"},  // a month outside 0..11 names January
      {3, 0, kLangFrench, 0, ""},               // an unknown order gives no date
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date);
    ::Setup.DateFormat = c.format;
    SetCurrentLanguage(c.language);
    char time_text[kTimeTextSize], date_text[kDateTextSize];
    // The filler shows whether the function ends the text itself, above all for the unknown order,
    // which must leave an empty string.
    std::memset(date_text, 'x', sizeof date_text);
    const int n = FormatDateTime(ClockAt(2024, c.month0, 5, 13, 5, 9), time_text, date_text, c.style);
    EXPECT_STREQ(date_text, c.date);
    EXPECT_EQ(n, static_cast<int>(std::strlen(c.date)));
    EXPECT_STREQ(time_text, "13:05:09");
  }
}

TEST_F(DateTexts, TwelveHourClock) {
  ::Setup.Clock12Hour = 1;
  struct Case {
    int hour;
    const char* time;
  };
  // Hours 0 and 12 both show as 12 and differ only in the suffix; 13 to 23 lose 12.
  const Case cases[] = {{13, "01:05:09:PM"}, {12, "12:05:09:PM"}, {0, "12:05:09:AM"},
                        {11, "11:05:09:AM"}, {23, "11:05:09:PM"}, {1, "01:05:09:AM"}};
  for (const Case& c : cases) {
    char time_text[kTimeTextSize], date_text[kDateTextSize];
    FormatDateTime(ClockAt(2024, 0, 5, c.hour, 5, 9), time_text, date_text, 0);
    EXPECT_STREQ(time_text, c.time) << c.hour;
  }
  char suffix[3];
  EXPECT_EQ(SplitAmPm(12, suffix), 12);
  EXPECT_STREQ(suffix, "PM");
  EXPECT_EQ(SplitAmPm(0, suffix), 12);
  EXPECT_STREQ(suffix, "AM");
}

TEST_F(DateTexts, MillisecondsOnlyWhileTheirDisplayIsOn) {
  ClockTime t = ClockAt(2024, 0, 5, 13, 5, 9);
  t.ClockMilliseconds = 7;
  char time_text[kTimeTextSize], date_text[kDateTextSize];
  FormatDateTime(t, time_text, date_text, 0);
  EXPECT_STREQ(time_text, "13:05:09");
  OemMillisecondDisplay = 1;
  FormatDateTime(t, time_text, date_text, 0);
  EXPECT_STREQ(time_text, "13:05:09:007");
  // The marker for no milliseconds suppresses the field even with the display on.
  t.ClockMilliseconds = 65535;
  FormatDateTime(t, time_text, date_text, 0);
  EXPECT_STREQ(time_text, "13:05:09");
}

TEST_F(DateTexts, OutOfRangeFieldsStayWithinTheTexts) {
  ClockTime t = ClockAt(2024, 0, 5, 13, 5, 9);
  // Each value is wider than its field or negative; the date must still be 12 characters long.
  t.ClockDay = 123456;
  t.ClockHour = -7;
  t.ClockYear = 2000000;
  ::Setup.Clock12Hour = 1;
  char time_text[kTimeTextSize], date_text[kDateTextSize];
  FormatDateTime(t, time_text, date_text, 0);
  EXPECT_LT(std::strlen(time_text), static_cast<size_t>(kTimeTextSize));
  EXPECT_EQ(std::strlen(date_text), std::strlen("05 janv 2024"));
}

TEST_F(DateTexts, TheCurrentTextsAndTheDisplayFields) {
  ::Setup.DateFormat = 0;
  CurrentClockTime = ClockAt(2024, 6, 14, 8, 9, 10);
  EXPECT_EQ(FormatCurrentDateTime(), 12);
  EXPECT_STREQ(TimeText, "08:09:10");
  EXPECT_STREQ(DateText, "14 juil 2024");
  EXPECT_EQ(DisplayHour, 8);
  EXPECT_EQ(DisplayMinute, 9);
  EXPECT_EQ(DisplaySecond, 10);
  EXPECT_EQ(DisplayDay, 14);
  // The display month counts from 1, so month 6 becomes 7.
  EXPECT_EQ(DisplayMonth, 7);
  EXPECT_EQ(DisplayYear, 2024);
}

TEST_F(DateTexts, TheSystemClockReading) {
  qar_test::VirtualClock clock;
  plat::ResetInstrumentClock();
  plat::SystemTime s = Time(2027, 2, 28, 22, 1, 2);
  s.milliseconds = 345;
  ASSERT_TRUE(plat::SetUtcTime(s));
  ClockTime t;
  GetSystemClockTime(&t);
  EXPECT_EQ(Text(t), "2027-02-28 22:01:02");
  // Milliseconds are filled in only while their display is on, though the system time has 345
  // here.
  EXPECT_EQ(t.ClockMilliseconds, 65535);
  OemMillisecondDisplay = 1;
  GetSystemClockTime(&t);
  EXPECT_EQ(t.ClockMilliseconds, 345);
  plat::ResetInstrumentClock();
}

TEST_F(DateTexts, TheElapsedChartClockCountsWhileTheDateIsOn) {
  ElapsedTicks = ElapsedSeconds = ElapsedMinutes = ElapsedHours = 0;
  // One second is 200 steps, so these would show if the switch were ignored.
  for (int i = 0; i < 200; ++i) TickElapsedClock();
  EXPECT_EQ(ElapsedSeconds, 0);  // off: nothing counts
  ::Setup.ChartDateOn = 1;
  for (int i = 0; i < 99; ++i) TickElapsedClock();
  EXPECT_EQ(ElapsedSeconds, 0);
  TickElapsedClock();  // the 100th step counts the first second
  EXPECT_EQ(ElapsedSeconds, 1);
  // The first second came after 100 steps and each later one takes 200. Reaching 3600 seconds
  // needs 3599 x 200 = 719800 more, and stopping one short leaves 59:59.
  for (int i = 0; i < 200 * (3600 - 1) - 1; ++i) TickElapsedClock();
  EXPECT_EQ(ElapsedSeconds, 59);
  EXPECT_EQ(ElapsedMinutes, 59);
  EXPECT_EQ(ElapsedHours, 0);
  TickElapsedClock();
  EXPECT_EQ(ElapsedSeconds, 0);
  EXPECT_EQ(ElapsedMinutes, 0);
  EXPECT_EQ(ElapsedHours, 1);
  // The hours wrap from 23 to 0.
  ElapsedHours = 23;
  ElapsedMinutes = 59;
  ElapsedSeconds = 59;
  for (int i = 0; i < 200; ++i) TickElapsedClock();
  EXPECT_EQ(ElapsedHours, 0);
  // TearDown does not touch these counters, so the test clears them itself.
  ElapsedTicks = ElapsedSeconds = ElapsedMinutes = ElapsedHours = 0;
}

TEST_F(DateTexts, TheSecondsCounterInMillisecondsAndMicroseconds) {
  SecondsAccumulator = 0;
  SecondsCounter = 0;
  // 199 x 5 = 995 ms, just short of a second; the next call reaches 1000 and leaves no remainder.
  for (int i = 0; i < 199; ++i) AdvanceSecondsCounter(5);
  EXPECT_EQ(SecondsCounter, 0u);
  AdvanceSecondsCounter(5);
  EXPECT_EQ(SecondsCounter, 1u);
  EXPECT_EQ(SecondsAccumulator, 0u);
  OemMicrosecondClock = 1;
  // The argument stays in milliseconds but accumulates as microseconds: 250 adds 250000, and four
  // calls make one second.
  AdvanceSecondsCounter(250);
  EXPECT_EQ(SecondsAccumulator, 250000u);
  for (int i = 0; i < 3; ++i) AdvanceSecondsCounter(250);
  EXPECT_EQ(SecondsCounter, 2u);
  // The unit switch is not reset by TearDown either, and left on it would change how later calls
  // accumulate.
  OemMicrosecondClock = 0;
  SecondsAccumulator = 0;
  SecondsCounter = 0;
}

}  // namespace
}  // namespace periph_test
