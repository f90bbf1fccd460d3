// A lock held by another thread (the user interface, the trace page) while a
// step of the engine runs on a thread of its own in program time.
#pragma once
#include <atomic>
#include <functional>
#include <memory>

#include "platform/os/clock.h"
#include "platform/os/sync.h"
#include "platform/os/thread.h"

namespace qar_test {

class LockHolder {
 public:
  LockHolder(plat::Mutex& m, const char* name) : m_(m) {
    thread_ = plat::Thread::Create(name, [this] {
      static_cast<void>(m_.Lock());  // an endless wait ends holding it
      phase_ = 1;
      while (phase_ != 2) plat::Sleep(1);
      m_.Unlock();
      return 0u;
    });
    thread_->Resume();
    while (phase_ != 1) plat::Sleep(0);
  }
  ~LockHolder() {
    phase_ = 2;
    while (!thread_->Join(0)) plat::AdvanceClock(1);
  }
  LockHolder(const LockHolder&) = delete;
  LockHolder& operator=(const LockHolder&) = delete;

  // Runs step on a thread of its own, advancing the program clock until it
  // is done (its timed waits for the lock end in program time).
  static void RunWhileHeld(const char* name, std::function<void()> step) {
    auto t = plat::Thread::Create(name, [step] {
      step();
      return 0u;
    });
    t->Resume();
    while (!t->Join(0)) plat::AdvanceClock(1);
  }

 private:
  plat::Mutex& m_;
  std::atomic<int> phase_{0};
  std::shared_ptr<plat::Thread> thread_;
};

}  // namespace qar_test
