#include "platform/os/sync.h"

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
    while (ReleaseOne()) {
    }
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

struct Mutex::Impl {
  uint32_t owner = 0;
  uint32_t count = 0;
  std::deque<Waiter*> waiters;
};

Mutex::Mutex() : impl_(new Impl) {}
Mutex::~Mutex() = default;

bool Mutex::Lock(uint32_t timeout_ms) {
  std::unique_lock<std::mutex> lk(S().mu);
  const uint32_t me = CallerTid();
  if (impl_->owner == 0 || impl_->owner == me) {
    impl_->owner = me;
    impl_->count++;
    return true;
  }
  if (timeout_ms == 0) return false;
  Waiter w;
  impl_->waiters.push_back(&w);
  const int r = Block(lk, w, timeout_ms);
  if (r == kWakeSignaled) return true;  // ownership was handed over
  for (auto it = impl_->waiters.begin(); it != impl_->waiters.end(); ++it) {
    if (*it == &w) {
      impl_->waiters.erase(it);
      break;
    }
  }
  return false;
}

bool Mutex::Unlock() {
  std::lock_guard<std::mutex> lk(S().mu);
  if (impl_->owner != CallerTid() || impl_->count == 0) return false;
  if (--impl_->count > 0) return true;
  impl_->owner = 0;
  while (!impl_->waiters.empty()) {
    Waiter* w = impl_->waiters.front();
    impl_->waiters.pop_front();
    if (!w->woken) {
      impl_->owner = w->tid;
      impl_->count = 1;
      Wake(*w, kWakeSignaled);
      break;
    }
  }
  return true;
}

bool Mutex::HeldByCaller() const {
  std::lock_guard<std::mutex> lk(S().mu);
  return impl_->owner == CallerTid() && impl_->count > 0;
}

}  // namespace plat
