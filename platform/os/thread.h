// Threads of the instrument: created suspended, given a priority on the
// 0..255 scale (0 highest; the value is recorded, the host scheduler is left
// alone), then resumed. Threads are never joined by the system; tests may.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plat {

using ThreadFn = std::function<uint32_t()>;

class Thread {
 public:
  ~Thread();
  Thread(const Thread&) = delete;
  Thread& operator=(const Thread&) = delete;

  // Creates the thread suspended unless suspended is false.
  static std::shared_ptr<Thread> Create(const std::string& name, ThreadFn fn, bool suspended = true);

  [[nodiscard]] bool SetPriority(int priority);  // 0..255; false outside the range
  int Priority() const;
  // Starts a suspended thread. Returns the previous suspend count (1), or
  // 0 when it was already running.
  uint32_t Resume();
  const std::string& Name() const;
  uint32_t Id() const;
  bool Finished() const;
  uint32_t ExitCode() const;
  // Waits for the end of the thread (program clock). True when it ended.
  [[nodiscard]] bool Join(uint32_t timeout_ms = 0xFFFFFFFFu);

  struct Impl;

 private:
  explicit Thread(std::shared_ptr<Impl> impl);
  std::shared_ptr<Impl> impl_;
};

uint32_t CurrentThreadId();
// The Thread object of the calling thread, or null for threads the platform
// did not create (the host's main thread, test threads).
std::shared_ptr<Thread> CurrentThread();
// The calling thread's priority (threads not created here report 251 for the
// main/UI thread unless set).
[[nodiscard]] bool SetCurrentThreadPriority(int priority);
int CurrentThreadPriority();

// What was started, in order: name and priority at resume time.
struct ThreadRecord {
  std::string name;
  int priority;
  uint32_t id;
};
std::vector<ThreadRecord> ThreadLog();
void ClearThreadLog();

// Marks a stretch in which the calling platform thread blocks outside the
// platform (a socket call, a library's own wait), so the virtual clock does
// not wait for it.
class BlockingRegion {
 public:
  BlockingRegion();
  ~BlockingRegion();
  BlockingRegion(const BlockingRegion&) = delete;
  BlockingRegion& operator=(const BlockingRegion&) = delete;

 private:
  bool counted_;
};

}  // namespace plat
