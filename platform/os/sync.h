// Events, mutexes and critical sections, all waiting on the program clock.
#pragma once
#include <cstdint>
#include <memory>
#include <mutex>

namespace plat {

enum class WaitResult { Signaled = 0, Timeout = 1, Abandoned = 2 };

class Waitable;

// An event: auto-reset (a set releases one waiter, or stays set until one
// waits) or manual-reset (stays set until reset).
class Event {
 public:
  explicit Event(bool manual_reset = false, bool initially_set = false);
  ~Event();
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  void Set();
  void Reset();
  // Releases the waiters present now (one for auto-reset, all for manual
  // reset) and leaves the event reset, as the event-modify pulse does.
  void Pulse();
  WaitResult Wait(uint32_t timeout_ms = 0xFFFFFFFFu);
  bool IsSet() const;

  struct Impl;
  Impl* impl() const { return impl_.get(); }

 private:
  std::unique_ptr<Impl> impl_;
};

// A recursive mutex with timed waits.
class Mutex {
 public:
  Mutex();
  ~Mutex();
  Mutex(const Mutex&) = delete;
  Mutex& operator=(const Mutex&) = delete;

  // True when the mutex is held by the caller on return.
  [[nodiscard]] bool Lock(uint32_t timeout_ms = 0xFFFFFFFFu);
  [[nodiscard]] bool TryLock() { return Lock(0); }
  // False when the caller does not hold it.
  // Released by the thread that holds it, it cannot fail, so its result may go
  // unread; false tells a release by a thread that does not hold it.
  bool Unlock();
  bool HeldByCaller() const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

// A critical section: a recursive lock with enter, try-enter and leave.
class CriticalSection {
 public:
  // An endless wait always ends holding the lock.
  void Enter() { static_cast<void>(m_.Lock()); }
  [[nodiscard]] bool TryEnter() { return m_.Lock(0); }
  void Leave() { m_.Unlock(); }

 private:
  Mutex m_;
};

// A lock for a short hand-over between threads (a block of values copied in
// or out, nothing waited for while held): not recursive, no time-out, and
// cheap enough for every frame. It never waits on the program clock, so hold
// it only for a copy.
class ShortLock {
 public:
  void Lock() { m_.lock(); }
  void Unlock() { m_.unlock(); }

 private:
  std::mutex m_;
};

// Scoped helpers.
class ShortLockHold {
 public:
  explicit ShortLockHold(ShortLock& l) : l_(l) { l_.Lock(); }
  ~ShortLockHold() { l_.Unlock(); }
  ShortLockHold(const ShortLockHold&) = delete;
  ShortLockHold& operator=(const ShortLockHold&) = delete;

 private:
  ShortLock& l_;
};

class MutexLock {
 public:
  MutexLock(Mutex& m, uint32_t timeout_ms = 0xFFFFFFFFu) : m_(m), held_(m.Lock(timeout_ms)) {}
  ~MutexLock() {
    if (held_) m_.Unlock();
  }
  bool held() const { return held_; }
  MutexLock(const MutexLock&) = delete;
  MutexLock& operator=(const MutexLock&) = delete;

 private:
  Mutex& m_;
  bool held_;
};

}  // namespace plat
