// One clock for the whole program. Every tick count, sleep and wait of the
// platform goes through it, so a test can switch to virtual time and run
// hours of instrument time in milliseconds.
#pragma once
#include <cstdint>

namespace plat {

constexpr uint32_t kInfinite = 0xFFFFFFFFu;

// Milliseconds since the platform started (wraps after 49.7 days, like the
// instrument's tick count).
uint32_t TickCount();
uint64_t TickCount64();
// The high-resolution counter and its counts per second, on the same clock.
uint64_t PerformanceCounter();
uint64_t PerformanceFrequency();

// Sleeps on the program clock. Sleep(0) only yields.
void Sleep(uint32_t ms);

// ---- virtual time (tests) ----
// In virtual mode time stands still until it is advanced. Platform threads
// that sleep or wait with a time-out are woken in the order of their
// deadlines; after every step the clock waits until every platform thread is
// blocked again, so each deadline is served before time moves on.
void UseVirtualClock(uint64_t start_ms = 0);
void UseRealClock();
bool IsVirtualClock();

// Advances virtual time by ms, step by step through every deadline on the way.
// A thread that is not a platform thread and waits with a time-out in virtual
// mode advances the clock itself, in the same way, until its wait ends.
void AdvanceClock(uint64_t ms);
// Waits (in real time, at most max_real_ms) until every platform thread is
// blocked. Returns false when some thread stayed busy.
[[nodiscard]] bool WaitUntilQuiet(uint32_t max_real_ms = 5000);

// ---- periodic sources ----
class Event;
// Sets the event every period_ms of program time (the instrument's 5 ms
// hardware timer and multimedia timer). Returns an id for StopPeriodicEvent.
[[nodiscard]] int StartPeriodicEvent(uint32_t period_ms, Event* event);
void StopPeriodicEvent(int id);

// ---- the instrument's date and time ----
// The instrument clock is the host's time plus an offset the instrument sets;
// setting it never changes the host clock. In virtual mode it starts at a
// fixed date and follows the virtual clock.
struct SystemTime {
  uint16_t year = 2000;
  uint16_t month = 1;        // 1..12
  uint16_t day_of_week = 0;  // 0 = Sunday
  uint16_t day = 1;          // 1..31
  uint16_t hour = 0;
  uint16_t minute = 0;
  uint16_t second = 0;
  uint16_t milliseconds = 0;
};

struct TimeZoneInfo {
  int32_t bias_minutes = 0;  // UTC = local + bias
  char16_t standard_name[32] = {};
  char16_t daylight_name[32] = {};
  int32_t daylight_bias_minutes = 0;
};

SystemTime GetLocalTime();
// Returns false for a date that does not exist (the clock is left alone).
[[nodiscard]] bool SetLocalTime(const SystemTime& t);
SystemTime GetUtcTime();
[[nodiscard]] bool SetUtcTime(const SystemTime& t);
TimeZoneInfo GetTimeZone();
void SetTimeZone(const TimeZoneInfo& tz);
// The instrument's local time as milliseconds since 1970-01-01 (local).
int64_t LocalTimeMs();
// Field conversions, exposed for the clock drivers and tests.
int64_t SystemTimeToMs(const SystemTime& t);
SystemTime MsToSystemTime(int64_t ms);
bool IsValidDate(const SystemTime& t);
// Forgets the offset and time zone (tests).
void ResetInstrumentClock();

}  // namespace plat
