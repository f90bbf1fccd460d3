// The 5 ms time base and the tick thread.
#include "acquisition/tick.h"

#include <atomic>

#include "acquisition/buzzer.h"
#include "acquisition/value_arrays.h"
#include "core/engine_locks.h"
#include "core/startup.h"
#include "platform/hw/interrupts.h"
#include "platform/hw/registers.h"
#include "platform/os/clock.h"

plat::Event TickEvent(false, false);
std::shared_ptr<plat::Thread> TickThreadHandle;
TickStatistics TickStats;

namespace {

namespace hw = plat::hw;

constexpr uint32_t kIrqEnableSet = 0x60004024u;      // primary interrupt controller, CPU enable set
constexpr uint32_t kTimer1 = 0x60005000u;            // +0 period and control, +4 interrupt clear
constexpr uint32_t kMicrosecondTimer = 0x60005010u;  // +4 prescaler configuration
constexpr uint32_t kTimerPeriod = 4999;              // 5,000 us
constexpr uint32_t kTimerPeriodic = 0x40000000u;
constexpr uint32_t kTimerEnable = 0x80000000u;
constexpr uint32_t kTimerClear = 0x40000000u;

hw::RegisterPage g_irq_enable;
hw::RegisterPage g_timer1;
hw::RegisterPage g_microsecond_timer;
uint32_t g_sysintr = hw::kNoSysIntr;
int g_periodic_timer = 0;
// A restarted time base (tests) ends the thread of the previous one.
std::atomic<uint32_t> g_generation{0};
std::atomic<bool> g_stats_reset{false};
thread_local bool t_in_tick = false;

void Or32(const hw::RegisterPage& page, uint32_t offset, uint32_t bits) {
  page.Write32(offset, page.Read32(offset) | bits);
}

void StopSources() {
  if (g_periodic_timer != 0) plat::StopPeriodicEvent(g_periodic_timer);
  g_periodic_timer = 0;
  if (g_sysintr != hw::kNoSysIntr) static_cast<void>(hw::ReleaseSysIntr(g_sysintr));  // ours: it is released
  g_sysintr = hw::kNoSysIntr;
}

// The thread gets its interrupt number when created: StopSources may clear
// the global while an ending thread still runs.
uint32_t TickLoop(uint32_t generation, uint32_t sysintr) {
  while (generation == g_generation.load()) {
    const plat::WaitResult woke = TickEvent.Wait(kTickWaitMs);
    // A reset asked for meanwhile is taken before this pass counts, so that
    // the pass is counted whole: its time-out with its time.
    if (g_stats_reset.exchange(false, std::memory_order_relaxed)) TickStats = TickStatistics{};
    if (woke == plat::WaitResult::Timeout) ++TickStats.timeouts;
    Or32(g_timer1, 4, kTimerClear);
    TickEvent.Reset();
    const uint32_t start = plat::TickCount();
    OnTick5ms();
    const uint32_t took = plat::TickCount() - start;
    if (took < TickStats.minimum_ms) TickStats.minimum_ms = took;
    if (took > TickStats.maximum_ms) TickStats.maximum_ms = took;
    TickStats.sum_ms += took;
    ++TickStats.count;
    hw::InterruptDone(sysintr);
    if (QuitFlag != 0) break;
  }
  return 18;
}

}  // namespace

void StartTickTimer() {
  StopSources();
  g_irq_enable = hw::MapRegisterPage(kIrqEnableSet);
  if (!g_timer1.valid()) g_timer1 = hw::MapRegisterPage(kTimer1);
  if (!g_microsecond_timer.valid()) {
    g_microsecond_timer = hw::MapRegisterPage(kMicrosecondTimer);
    g_microsecond_timer.Write32(4, 0x0C);
  }
  Or32(g_irq_enable, 0, 1);
  Or32(g_timer1, 0, kTimerPeriod);
  Or32(g_timer1, 0, kTimerPeriodic);
  Or32(g_timer1, 0, kTimerEnable);

  TickEvent.Reset();
  // Without the timer's interrupt the periodic source below still sets the
  // event: the tick runs either way.
  if (hw::RequestSysIntr(hw::kIrqTimer1, &g_sysintr)) static_cast<void>(hw::InterruptInitialize(g_sysintr, &TickEvent));

  const uint32_t generation = ++g_generation;
  const uint32_t sysintr = g_sysintr;
  TickThreadHandle = plat::Thread::Create(
      "TickThread", [generation, sysintr] { return TickLoop(generation, sysintr); }, true);
  static_cast<void>(TickThreadHandle->SetPriority(kTickThreadPriority));  // in 0..255: always taken
  TickThreadHandle->Resume();
  g_periodic_timer = plat::StartPeriodicEvent(kTickPeriodMs, &TickEvent);
}

uint32_t TickThread() { return TickLoop(g_generation.load(), g_sysintr); }

void ResetTickStatistics() { g_stats_reset.store(true, std::memory_order_relaxed); }

bool InTickStep() { return t_in_tick; }

void OnTick5ms() {
  struct InTick {
    InTick() { t_in_tick = true; }
    ~InTick() { t_in_tick = false; }
  } in_tick;
  StepToneSequence();
  CriticalSectionHold hold(ChannelSetupLock);
  BeginLiveValuesPass();
  PollFpgaFifo();
}

void StopTickSources() { StopSources(); }

void StopTickTimer() {
  ++g_generation;
  StopSources();
}
