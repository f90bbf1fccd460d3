#include "platform/os/sync.h"

#include <atomic>
#include <deque>

#include "platform/os/clock.h"
#include "platform/os/detail/sched.h"
#include "platform/os/detail/thread_state.h"

namespace plat {
using namespace detail;

struct Event::Impl {
  bool manual = false;
  bool set = false;
  std::deque<Waiter*> waiters;

  // Releases one waiter that is still blocked; false when there is none.
  bool ReleaseOne() {
    while (!waiters.empty()) {
      Waiter* w = waiters.front();
      waiters.pop_front();
      if (!w->woken) {
        Wake(*w, kWakeSignaled);
        return true;
      }
    }
    return false;
  }
  void ReleaseAll() {
    while (ReleaseOne()) {}
  }
  void SetLocked() {
    if (manual) {
      set = true;
      ReleaseAll();
    } else if (!ReleaseOne()) {
      set = true;
    }
  }
};

namespace detail {
void* EventImplOf(Event* e) { return e->impl(); }
void SetEventLocked(void* impl) { static_cast<Event::Impl*>(impl)->SetLocked(); }
bool EventHasWaiterLocked(void* impl) {
  for (const Waiter* w : static_cast<Event::Impl*>(impl)->waiters)
    if (!w->woken) return true;
  return false;
}
void NotifyEventWaitersLocked(void* impl) {
  for (Waiter* w : static_cast<Event::Impl*>(impl)->waiters) w->cv.notify_one();
}
}  // namespace detail

Event::Event(bool manual_reset, bool initially_set) : impl_(new Impl) {
  impl_->manual = manual_reset;
  impl_->set = initially_set;
}

Event::~Event() {
  std::lock_guard<std::mutex> lk(S().mu);
  // Periodic sources that still point here are removed.
  for (auto it = S().periodic.begin(); it != S().periodic.end();) {
    if (it->second.event == impl_.get())
      it = S().periodic.erase(it);
    else
      ++it;
  }
  impl_->ReleaseAll();
}

void Event::Set() {
  std::lock_guard<std::mutex> lk(S().mu);
  impl_->SetLocked();
}

void Event::Reset() {
  std::lock_guard<std::mutex> lk(S().mu);
  impl_->set = false;
}

void Event::Pulse() {
  std::lock_guard<std::mutex> lk(S().mu);
  if (impl_->manual)
    impl_->ReleaseAll();
  else
    impl_->ReleaseOne();
  impl_->set = false;
}

bool Event::IsSet() const {
  std::lock_guard<std::mutex> lk(S().mu);
  return impl_->set;
}

WaitResult Event::Wait(uint32_t timeout_ms) {
  std::unique_lock<std::mutex> lk(S().mu);
  if (impl_->set) {
    if (!impl_->manual) impl_->set = false;
    return WaitResult::Signaled;
  }
  if (timeout_ms == 0) return WaitResult::Timeout;
  Waiter w;
  w.event = impl_.get();
  impl_->waiters.push_back(&w);
  const int r = Block(lk, w, timeout_ms);
  if (r != kWakeSignaled) {
    for (auto it = impl_->waiters.begin(); it != impl_->waiters.end(); ++it) {
      if (*it == &w) {
        impl_->waiters.erase(it);
        break;
      }
    }
    return WaitResult::Timeout;
  }
  return WaitResult::Signaled;
}

// ---- Mutex ----

// The owner takes and leaves a free mutex with one atomic exchange; only a
// mutex that is taken, or has waiters, goes through the scheduler's lock,
// where a waiter blocks (the program clock sees it waiting) and an unlock
// hands the mutex over to the first waiter.
struct Mutex::Impl {
  std::atomic<uint32_t> owner{0};
  uint32_t count = 0;              // the owner's (set for it by a hand-over)
  std::atomic<size_t> waiting{0};  // waiters.size()
  std::deque<Waiter*> waiters;     // under the scheduler's lock

  bool TakeFree(uint32_t me) {
    uint32_t free = 0;
    if (!owner.compare_exchange_strong(free, me)) return false;
    count = 1;
    return true;
  }
  void Forget(const Waiter* w) {
    for (auto it = waiters.begin(); it != waiters.end(); ++it) {
      if (*it == w) {
        waiters.erase(it);
        break;
      }
    }
    waiting = waiters.size();
  }
  // A free mutex goes to the first waiter still blocked (scheduler's lock
  // held). Taken meanwhile, it stays with that owner, whose unlock hands it
  // over.
  void HandOverLocked() {
    while (!waiters.empty()) {
      Waiter* w = waiters.front();
      if (w->woken) {
        waiters.pop_front();
        continue;
      }
      if (!TakeFree(w->tid)) break;
      waiters.pop_front();
      Wake(*w, kWakeSignaled);
      break;
    }
    waiting = waiters.size();
  }
};

Mutex::Mutex() : impl_(new Impl) {}
Mutex::~Mutex() = default;

bool Mutex::Lock(uint32_t timeout_ms) {
  Impl& m = *impl_;
  const uint32_t me = CallerTid();
  const uint32_t owner = m.owner.load();
  if (owner == me) {
    ++m.count;
    return true;
  }
  if (owner == 0 && m.waiting.load() == 0 && m.TakeFree(me)) return true;
  std::unique_lock<std::mutex> lk(S().mu);
  if (m.TakeFree(me)) return true;
  if (timeout_ms == 0) return false;
  Waiter w;
  m.waiters.push_back(&w);
  m.waiting = m.waiters.size();
  // An unlock from now on sees the waiter; one that came before it left the
  // mutex free.
  if (m.TakeFree(me)) {
    m.Forget(&w);
    return true;
  }
  const int r = Block(lk, w, timeout_ms);
  if (r == kWakeSignaled) return true;  // ownership was handed over
  m.Forget(&w);
  return false;
}

bool Mutex::Unlock() {
  Impl& m = *impl_;
  if (m.owner.load() != CallerTid() || m.count == 0) return false;
  if (--m.count > 0) return true;
  if (m.waiting.load() == 0) {
    m.owner.store(0);
    // A waiter that came meanwhile may have found the mutex still taken.
    if (m.waiting.load() == 0) return true;
    std::lock_guard<std::mutex> lk(S().mu);
    m.HandOverLocked();
    return true;
  }
  std::lock_guard<std::mutex> lk(S().mu);
  m.owner.store(0);
  m.HandOverLocked();
  return true;
}

bool Mutex::HeldByCaller() const { return impl_->owner.load() == CallerTid() && impl_->count > 0; }

}  // namespace plat
