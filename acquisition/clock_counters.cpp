// The clock counters of the 5 ms chain: the elapsed chart clock and the
// instrument's seconds.
#include "acquisition/clock_time.h"
#include "acquisition/recorder_state.h"
#include "core/setup_block.h"
#include "remote/oem_edition.h"

// Keeps two independent counts: a wrapping hour, minute and second clock stepped by ticks, and a
// running total of seconds fed with milliseconds. They share no state.
uint8_t ElapsedTicks = 0;
uint8_t ElapsedSeconds = 0;
uint8_t ElapsedMinutes = 0;
uint8_t ElapsedHours = 0;
uint32_t SecondsAccumulator = 0;
uint32_t SecondsCounter = 0;

void TickElapsedClock() {
  if (Shared(Setup.ChartDateOn) != 1) return;
  if (++ElapsedTicks >= 200) ElapsedTicks = 0;
  // The second falls at tick 100 of 200, so from zero the first comes after 0.5 s and later ones 1
  // s apart.
  if (ElapsedTicks != 100) return;
  if (++ElapsedSeconds < 60) return;
  ElapsedSeconds = static_cast<uint8_t>(ElapsedSeconds - 60);
  if (++ElapsedMinutes < 60) return;
  ElapsedMinutes = 0;
  if (++ElapsedHours >= 24) ElapsedHours = 0;
}

void AdvanceSecondsCounter(uint8_t n) {
  const bool micro = OemMicrosecondClock != 0;
  const uint32_t unit = micro ? 1000000u : 1000u;
  // The remainder carries over: 990 + 15 gives one second and leaves 5.
  SecondsAccumulator += micro ? n * 1000u : n;
  while (SecondsAccumulator >= unit) {
    SecondsAccumulator -= unit;
    ++SecondsCounter;
  }
}

void StampRunClockAndSignal() {
  StampRunClock();
  MarkOemRemoteEvent();
}
