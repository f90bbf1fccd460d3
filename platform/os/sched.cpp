#include "platform/os/detail/sched.h"

#include <thread>

#include "platform/os/clock.h"
#include "platform/os/detail/thread_state.h"

namespace plat::detail {

Sched& S() {
  static Sched* s = new Sched;  // never destroyed: threads may outlive main
  return *s;
}

static uint64_t RealNowMs(const Sched& s) {
  return static_cast<uint64_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - s.real_start).count());
}

uint64_t NowLocked() {
  Sched& s = S();
  return s.virt ? s.vnow : RealNowMs(s);
}

bool CallerCounted() { return CurrentThreadState().counted; }
uint32_t CallerTid() { return CurrentThreadState().tid; }

void RunningDelta(int d) {
  Sched& s = S();
  s.running += d;
  if (s.running <= 0) s.quiet_cv.notify_all();
}

static void Untime(Waiter& w) {
  if (w.in_timed) {
    S().timed.erase(w.timed_it);
    w.in_timed = false;
  }
}

void Wake(Waiter& w, int result) {
  if (w.woken) return;
  w.woken = true;
  w.result = result;
  Untime(w);
  S().blocked.erase(&w);
  if (w.counted) RunningDelta(+1);
  w.cv.notify_one();
}

// Real mode: sets the events of the periodic sources that are due (lk held).
static void FireDuePeriodic(uint64_t now) {
  for (auto& [id, p] : S().periodic) {
    if (p.next <= now) {
      SetEventLocked(p.event);
      p.next += p.period;
      if (p.next + p.period < now) p.next = now + p.period;  // fell far behind: skip
    }
  }
}

// Real mode: the earliest due time of the periodic sources of an event.
static uint64_t NextPeriodicOf(const void* event) {
  uint64_t next = UINT64_MAX;
  if (event)
    for (auto& [id, p] : S().periodic)
      if (p.event == event) next = std::min(next, p.next);
  return next;
}

// A thread that is not a platform thread waits in virtual time by driving the
// clock itself until its own waiter is woken.
static void DriveUntilWoken(std::unique_lock<std::mutex>& lk, Waiter& w) {
  Sched& s = S();
  while (!w.woken && s.virt) {
    lk.unlock();
    const bool driving = s.advance_mu.try_lock();
    lk.lock();
    if (!driving) {
      // Another thread drives the clock; it will wake us in due time.
      if (!w.woken) w.cv.wait_for(lk, std::chrono::milliseconds(2));
      continue;
    }
    const bool stepped = !w.woken && AdvanceOneStep(lk, UINT64_MAX);
    lk.unlock();
    s.advance_mu.unlock();
    lk.lock();
    // Nothing is due: only another thread or real I/O can wake us.
    if (!stepped && !w.woken) w.cv.wait_for(lk, std::chrono::milliseconds(20));
  }
}

int Block(std::unique_lock<std::mutex>& lk, Waiter& w, uint32_t timeout_ms) {
  Sched& s = S();
  w.woken = false;
  w.result = kWakeSignaled;
  w.counted = CallerCounted();
  w.tid = CallerTid();
  const uint64_t began = NowLocked();
  w.deadline = timeout_ms == kInfinite ? UINT64_MAX : began + timeout_ms;
  s.blocked.insert(&w);
  if (w.deadline != UINT64_MAX) {
    w.timed_it = s.timed.emplace(w.deadline, &w);
    w.in_timed = true;
  }
  if (w.counted) RunningDelta(-1);

  while (!w.woken) {
    if (s.virt) {
      if (!w.counted) {
        DriveUntilWoken(lk, w);
        if (w.woken) break;
      }
      if (!w.woken) w.cv.wait(lk);
      continue;
    }
    // A waiter on the event of a periodic source sets the event itself when
    // it is due: one wake-up, not the helper's and then this thread's.
    const uint64_t source_due = NextPeriodicOf(w.event);
    if (source_due != UINT64_MAX) {
      const uint64_t now = RealNowMs(s);
      if (source_due <= now) {
        FireDuePeriodic(now);
        continue;
      }
    }
    const uint64_t until_ms = std::min(w.deadline, source_due);
    if (until_ms == UINT64_MAX) {
      w.cv.wait(lk);
    } else {
      const auto until = s.real_start + std::chrono::milliseconds(until_ms);
      if (w.cv.wait_until(lk, until) == std::cv_status::timeout && !w.woken && !s.virt) {
        const uint64_t now = RealNowMs(s);
        if (source_due <= now) continue;  // set first; the deadline is looked at after
        if (now >= w.deadline) Wake(w, kWakeTimeout);
      }
    }
  }
  return w.result;
}

bool WaitQuietLocked(std::unique_lock<std::mutex>& lk, uint32_t max_real_ms) {
  Sched& s = S();
  return s.quiet_cv.wait_for(lk, std::chrono::milliseconds(max_real_ms), [&] { return s.running <= 0; });
}

bool AdvanceOneStep(std::unique_lock<std::mutex>& lk, uint64_t limit) {
  Sched& s = S();
  WaitQuietLocked(lk, 5000);
  uint64_t next = UINT64_MAX;
  if (!s.timed.empty()) next = s.timed.begin()->first;
  for (auto& [id, p] : s.periodic) next = std::min(next, p.next);
  if (next == UINT64_MAX || next > limit) {
    if (limit != UINT64_MAX && limit > s.vnow) s.vnow = limit;
    return false;
  }
  if (next > s.vnow) s.vnow = next;
  // Periodic sources first (the hardware timer fires before the threads that
  // sleep until the same millisecond look at the time).
  for (auto& [id, p] : s.periodic) {
    if (p.next <= s.vnow) {
      SetEventLocked(p.event);
      p.next += p.period;
      if (p.next <= s.vnow) p.next = s.vnow + p.period;
    }
  }
  while (!s.timed.empty() && s.timed.begin()->first <= s.vnow) Wake(*s.timed.begin()->second, kWakeTimeout);
  WaitQuietLocked(lk, 5000);
  return true;
}

// Real mode: one helper thread serves the periodic sources whose event no
// thread waits on. A source whose event has a waiter is set by that waiter;
// the helper looks at it only kServedSourceCheckMs after it was due (the
// waiter may have left meanwhile), so it seldom wakes while the waiters do
// the work.
constexpr uint64_t kServedSourceCheckMs = 100;

static void PeriodicHelper() {
  Sched& s = S();
  std::unique_lock<std::mutex> lk(s.mu);
  for (;;) {
    if (s.virt || s.periodic.empty()) {
      s.periodic_cv.wait(lk);
      continue;
    }
    const uint64_t now = RealNowMs(s);
    uint64_t next = UINT64_MAX;
    bool due = false;
    for (auto& [id, p] : s.periodic) {
      const uint64_t look = p.next + (EventHasWaiterLocked(p.event) ? kServedSourceCheckMs : 0);
      due = due || look <= now;
      next = std::min(next, look);
    }
    if (!due) {
      s.periodic_cv.wait_until(lk, s.real_start + std::chrono::milliseconds(next));
      continue;
    }
    FireDuePeriodic(now);
  }
}

}  // namespace plat::detail

namespace plat {
using namespace detail;

uint32_t TickCount() { return static_cast<uint32_t>(TickCount64()); }

uint64_t TickCount64() {
  // The real clock needs no lock: only the virtual one is kept by the
  // scheduler.
  Sched& s = S();
  if (!s.virt.load(std::memory_order_acquire)) return RealNowMs(s);
  std::lock_guard<std::mutex> lk(s.mu);
  return NowLocked();
}

uint64_t PerformanceCounter() { return TickCount64() * 1000u; }
uint64_t PerformanceFrequency() { return 1000000u; }

void Sleep(uint32_t ms) {
  if (ms == 0) {
    std::this_thread::yield();
    return;
  }
  std::unique_lock<std::mutex> lk(S().mu);
  Waiter w;
  Block(lk, w, ms);
}

static void WakeAllTimedForModeSwitch() {
  Sched& s = S();
  while (!s.timed.empty()) Wake(*s.timed.begin()->second, kWakeTimeout);
  for (Waiter* w : s.blocked) w->cv.notify_one();
  s.periodic_cv.notify_all();
}

void UseVirtualClock(uint64_t start_ms) {
  std::lock_guard<std::mutex> lk(S().mu);
  Sched& s = S();
  WakeAllTimedForModeSwitch();
  s.virt = true;
  s.vnow = start_ms;
  for (auto& [id, p] : s.periodic) p.next = s.vnow + p.period;
}

void UseRealClock() {
  std::lock_guard<std::mutex> lk(S().mu);
  Sched& s = S();
  WakeAllTimedForModeSwitch();
  s.virt = false;
  const uint64_t now = RealNowMs(s);
  for (auto& [id, p] : s.periodic) p.next = now + p.period;
}

bool IsVirtualClock() {
  std::lock_guard<std::mutex> lk(S().mu);
  return S().virt;
}

void AdvanceClock(uint64_t ms) {
  Sched& s = S();
  std::lock_guard<std::recursive_mutex> adv(s.advance_mu);
  std::unique_lock<std::mutex> lk(s.mu);
  if (!s.virt) {
    lk.unlock();
    Sleep(static_cast<uint32_t>(std::min<uint64_t>(ms, 0xFFFFFFFEu)));
    return;
  }
  // A platform thread that drives the clock must not wait for itself.
  const bool counted = CallerCounted();
  if (counted) RunningDelta(-1);
  const uint64_t target = s.vnow + ms;
  while (AdvanceOneStep(lk, target)) {}
  WaitQuietLocked(lk, 5000);
  if (counted) RunningDelta(+1);
}

bool WaitUntilQuiet(uint32_t max_real_ms) {
  std::unique_lock<std::mutex> lk(S().mu);
  return WaitQuietLocked(lk, max_real_ms);
}

int StartPeriodicEvent(uint32_t period_ms, Event* event) {
  static std::once_flag helper_once;
  std::call_once(helper_once, [] { std::thread(PeriodicHelper).detach(); });
  std::lock_guard<std::mutex> lk(S().mu);
  Sched& s = S();
  if (period_ms == 0 || event == nullptr) return 0;
  const int id = s.next_periodic_id++;
  const uint64_t now = NowLocked();
  uint64_t first = now + period_ms;
  // On the real clock a source takes the phase of one of the same period
  // that runs already, so that both fire in the same wake of the helper
  // (and a waiter on both is not woken twice a period).
  if (!s.virt) {
    for (auto& [other, p] : s.periodic) {
      if (p.period != period_ms) continue;
      first = p.next;
      while (first <= now) first += period_ms;
      break;
    }
  }
  s.periodic[id] = PeriodicSource{period_ms, first, EventImplOf(event)};
  s.periodic_cv.notify_all();
  // The event's waiters now time their waits to the source.
  NotifyEventWaitersLocked(EventImplOf(event));
  return id;
}

void StopPeriodicEvent(int id) {
  std::lock_guard<std::mutex> lk(S().mu);
  S().periodic.erase(id);
  S().periodic_cv.notify_all();
}

}  // namespace plat
