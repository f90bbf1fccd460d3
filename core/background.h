// The background thread: long or slow engine work cut into short steps that
// each pass of a fixed cycle advances. The thread wakes at least every
// 20 ms; the tick chain wakes it every 20 ms of acquisition time, and a few
// routines ask for an immediate pass.
#pragma once
#include <atomic>
#include <cstdint>
#include <memory>

#include "platform/os/sync.h"
#include "platform/os/thread.h"

// Auto-reset; set by the tick chain every 20 ms.
extern plat::Event BackgroundWakeEvent;
extern std::atomic<uint8_t> BackgroundRunNow;    // 1: the next pass starts without waiting
extern std::atomic<uint8_t> ServiceTickRequest;  // 1: the next pass runs ServiceTick
// The thread (tests may join it after QuitFlag).
extern std::shared_ptr<plat::Thread> BackgroundThreadHandle;

constexpr uint32_t kBackgroundWaitMs = 20;

// Creates MeasureMutex and AlarmLatchMutex (they exist from the program's
// start here), then the thread suspended, priority 249, and resumes it.
uint32_t StartBackgroundThread();
uint32_t BackgroundThread();
// One pass: ServiceTick when requested, the deferred calls, the export step,
// the background services, the harmonic analysis step, the remote commands.
void BackgroundCycle();
void RequestServiceTick();
void RequestBackgroundServices();

// Small shared routines.
uint32_t ToggleBit0(uint8_t x);      // 1 - (x AND 1)
void SleepHz(int32_t rate);          // 1000 / rate ms, at least 1 ms
void SleepMs(uint32_t ms);           // the low 16 bits
int32_t RoundDoubleToInt(double x);  // floor(x + 0.5), saturated; NaN gives 0
uint8_t AlwaysFalseA();
uint8_t AlwaysFalseB();
// No pass asked for (tests).
void ResetBackgroundState();
