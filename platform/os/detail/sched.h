// The scheduler behind every wait of the platform: one lock, one waiter
// record per blocked thread, direct hand-off on wake-up, and a count of the
// platform threads that are runnable so that virtual time only moves on when
// every one of them is blocked.
#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <set>

namespace plat::detail {

constexpr int kWakeSignaled = 0;
constexpr int kWakeTimeout = 1;

struct Waiter {
  std::condition_variable cv;
  bool woken = false;
  int result = kWakeSignaled;
  uint64_t deadline = UINT64_MAX;  // program clock, ms; UINT64_MAX = none
  bool counted = false;            // a platform thread, counted as running
  uint32_t tid = 0;
  void* event = nullptr;  // the Event::Impl waited on, if any
  std::multimap<uint64_t, Waiter*>::iterator timed_it;
  bool in_timed = false;
};

struct PeriodicSource {
  uint32_t period;
  uint64_t next;
  void* event;  // Event::Impl*
};

struct Sched {
  std::mutex mu;
  // Changed under mu; also read without it by the real clock's readers.
  std::atomic<bool> virt{false};
  uint64_t vnow = 0;
  int running = 0;
  std::condition_variable quiet_cv;
  std::condition_variable periodic_cv;  // real mode: the periodic helper
  std::multimap<uint64_t, Waiter*> timed;
  std::set<Waiter*> blocked;
  std::map<int, PeriodicSource> periodic;
  int next_periodic_id = 1;
  std::recursive_mutex advance_mu;
  std::chrono::steady_clock::time_point real_start = std::chrono::steady_clock::now();
};

Sched& S();
uint64_t NowLocked();
// True when the calling thread is a platform thread (counted as running).
bool CallerCounted();
uint32_t CallerTid();

// Blocks on w (lk holds S().mu) until woken or timeout_ms has passed on the
// program clock; returns w.result.
int Block(std::unique_lock<std::mutex>& lk, Waiter& w, uint32_t timeout_ms);
// Wakes a blocked waiter with a result (lk held). No effect if already woken.
void Wake(Waiter& w, int result);
// Sets an event from the scheduler (periodic sources), lk held.
void SetEventLocked(void* event_impl);
// Whether a thread waits on the event now (lk held).
bool EventHasWaiterLocked(void* event_impl);
// Lets the event's waiters look at their wait again (lk held).
void NotifyEventWaitersLocked(void* event_impl);
// Virtual mode: one step to the next deadline not later than limit. Returns
// false when no deadline was at or before the limit (time then moves to the
// limit). lk held; may release it while waiting for quiet.
bool AdvanceOneStep(std::unique_lock<std::mutex>& lk, uint64_t limit);
bool WaitQuietLocked(std::unique_lock<std::mutex>& lk, uint32_t max_real_ms);
void RunningDelta(int d);  // lk held

}  // namespace plat::detail
