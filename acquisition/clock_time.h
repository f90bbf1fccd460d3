// The program's broken-down time, its copy of the clock, and the date and
// time texts every screen, record and remote query shows.
#pragma once
#include <cstdint>

struct ClockTime {
  int32_t ClockSecond = 0;  // 0..59
  int32_t ClockMinute = 0;  // 0..59
  int32_t ClockHour = 0;    // 0..23
  int32_t ClockDay = 1;     // 1..31
  int32_t ClockMonth = 0;   // 0..11
  int32_t ClockYear = 100;  // years since 1900
  int32_t ClockUnused[3] = {};
  uint16_t ClockMilliseconds = 65535;  // 65535 = none
};

// The program's copy of the time: set from the clock chip at start-up,
// refreshed from the system time by the periodic service step and by the
// NTP setting; read without a lock.
extern ClockTime CurrentClockTime;

// The last formatted texts of CurrentClockTime and its display fields (read
// by the remote date and hour queries and the condition date checks).
constexpr int kTimeTextSize = 16;  // "hh:mm:ss:mmm" or "hh:mm:ss:PM"
constexpr int kDateTextSize = 24;
extern char TimeText[kTimeTextSize];
extern char DateText[kDateTextSize];
extern uint8_t DisplaySecond;
extern uint8_t DisplayMinute;
extern uint8_t DisplayHour;
extern uint8_t DisplayDay;
extern uint8_t DisplayMonth;  // 1..12
extern uint16_t DisplayYear;  // full year

namespace plat {
struct SystemTime;
}
// The broken-down time of a platform time, with the given milliseconds
// (65535: none).
ClockTime ClockTimeFromSystemTime(const plat::SystemTime& t, uint16_t milliseconds = 65535);
// Fills the time from the system time; milliseconds only while the OEM remote
// interface shows them, else 65535.
void GetSystemClockTime(ClockTime* out);

// The time text (at least kTimeTextSize bytes) and the date text (at least
// kDateTextSize bytes) of a time, in the setup's hour and date formats;
// month_style 1 writes the month as a number, 0 its name in the interface
// language. Returns the length of the date text.
int FormatDateTime(const ClockTime& t, char* time_text, char* date_text, uint8_t month_style);
// TimeText and DateText of CurrentClockTime (month names), then the display
// fields. Same result as FormatDateTime.
int FormatCurrentDateTime();
// The hour on the 12-hour dial (12 for the twelve o'clock hours) and "AM" or
// "PM" into suffix (3 bytes).
int SplitAmPm(int hour, char* suffix);

// ---- counters of the 5 ms chain ----
// The elapsed hour-minute-second clock of the running chart, counted while
// ChartDateOn (SetupBlock +0x49e4) is 1.
extern uint8_t ElapsedTicks;  // 5 ms steps 0..199
extern uint8_t ElapsedSeconds;
extern uint8_t ElapsedMinutes;
extern uint8_t ElapsedHours;
// Every 5 ms from the condition step: one step of the elapsed clock.
void TickElapsedClock();
// The instrument's seconds: n ms more on the accumulator, a second each
// 1,000 ms (in the OEM remote interface's microsecond mode n x 1000 us, a
// second each 1,000,000 us).
extern uint32_t SecondsAccumulator;
extern uint32_t SecondsCounter;
void AdvanceSecondsCounter(uint8_t n);
// The clock into the run start time (StampRunClock), then the OEM remote
// interface's event mark.
void StampRunClockAndSignal();
