// The 5 ms time base and the tick thread.
//
// Two sources set TickEvent every 5 ms: the interrupt of the processor's
// timer 1 and a periodic (multimedia) timer. The tick thread waits for it at
// most 12 ms (a time-out counts as a tick), resets it so the second source of
// the same period causes no extra tick, and runs OnTick5ms.
#pragma once
#include <cstdint>
#include <memory>

#include "acquisition/frame_input.h"
#include "platform/os/sync.h"
#include "platform/os/thread.h"

constexpr int kTickThreadPriority = 50;
constexpr uint32_t kTickWaitMs = 12;
constexpr uint32_t kTickPeriodMs = 5;

extern plat::Event TickEvent;
extern std::shared_ptr<plat::Thread> TickThreadHandle;

// Programs timer 1, binds its interrupt to TickEvent, starts the tick thread
// and the periodic timer. Called once by InitApplication.
void StartTickTimer();
// The tick loop; ends with exit code 18 once QuitFlag is set.
uint32_t TickThread();
// One tick: the buzzer step, then the frames waiting in the FIFO (or five
// simulated frames).
void OnTick5ms();

// Durations of the ticks, in ms of the program clock.
struct TickStatistics {
  uint32_t minimum_ms = 1000000000;
  uint32_t maximum_ms = 0;
  uint64_t sum_ms = 0;
  uint64_t count = 0;
  uint64_t timeouts = 0;  // ticks run on the 12 ms time-out
};
extern TickStatistics TickStats;
// Starts the statistics afresh: the tick thread clears them before it records
// its next tick (the request may come from any thread).
void ResetTickStatistics();
// True while the calling thread runs a tick (OnTick5ms and the frame chain
// under it): code that may also run there must not wait.
bool InTickStep();

// Tests: StopTickSources stops the periodic timer and unbinds the timer
// interrupt (the thread then ticks on its time-out); StopTickTimer also ends
// the thread at its next tick. The program never stops its time base: the
// thread ends on QuitFlag.
void StopTickSources();
void StopTickTimer();
