/*
 * Hands argument-less calls from other threads to the background thread through a small array
 * guarded by CallQueueMutex. PostBackgroundCall appends, waiting for room where that can help, and
 * RunBackgroundCalls empties the array. The atomic count is raised after a slot is filled and
 * cleared only after a whole drain, so it can be polled without the mutex.
 */
#include "ui/shell/call_queue.h"

#include <atomic>

#include "core/background.h"
#include "core/engine_locks.h"
#include "platform/os/clock.h"
#include "platform/os/process.h"
#include "platform/os/thread.h"

namespace {

// The slots are under CallQueueMutex; the count is also read without it
// (WaitBackgroundCalls, the test of the caller's room).
struct CallQueueState {
  void (*slots[kCallQueueSlots])() = {};
  std::atomic<uint8_t> count{0};
  std::atomic<uint32_t> dropped{0};
};
CallQueueState g_queue;

bool OnBackgroundThread() {
  // A thread that has no plat::Thread object gives null and counts as another thread.
  const std::shared_ptr<plat::Thread> self = plat::CurrentThread();
  return self && self == BackgroundThreadHandle;
}

// True when it found room and appended the call (CallQueueMutex held by the caller).
bool Append(void (*call)()) {
  const uint8_t n = g_queue.count.load(std::memory_order_relaxed);
  if (n >= kCallQueueSlots) return false;
  g_queue.slots[n] = call;
  // Stored after the slot, with release order, so that whoever reads the new count also sees the
  // call.
  g_queue.count.store(uint8_t(n + 1), std::memory_order_release);
  return true;
}

}  // namespace

bool PostBackgroundCall(void (*call)()) {
  if (!call) return false;
  // Inside a drain (this thread holds the queue) or on the background
  // thread, nothing will make room while we wait.
  const bool may_wait = !CallQueueMutex.HeldByCaller() && !OnBackgroundThread();
  const uint32_t start = plat::TickCount();
  for (;;) {
    // Unsigned subtraction survives the wrap of the tick counter: from 0xFFFFFFF0 to 0x10 is 32
    // ms.
    const uint32_t spent = plat::TickCount() - start;
    // Lock waits and sleeps share one budget: after 4,990 of 5,000 ms, the next lock may wait 10
    // ms.
    const uint32_t left = spent < kCallQueueWaitMs ? kCallQueueWaitMs - spent : 0;
    if (!CallQueueMutex.Lock(left)) break;
    const bool added = Append(call);
    CallQueueMutex.Unlock();
    if (added) return true;
    if (!may_wait || plat::TickCount() - start >= kCallQueueWaitMs) break;
    plat::Sleep(kCallQueueWaitStepMs);
  }
  g_queue.dropped.fetch_add(1, std::memory_order_relaxed);
  plat::DebugPrint("deferred call dropped: the call queue stayed full or locked for %u ms\n",
                   unsigned(kCallQueueWaitMs));
  return false;
}

void RunBackgroundCalls() {
  if (!CallQueueMutex.TryLock()) return;
  for (uint8_t i = 0; i < g_queue.count.load(std::memory_order_acquire); i++) {
    if (void (*call)() = g_queue.slots[i]) {
      call();
      g_queue.slots[i] = nullptr;
    }
  }
  // Cleared only after the last call has returned, so a zero count means done, not merely taken.
  // Slots are not reused during a drain: at most three calls run per pass, including those posted
  // by running calls.
  g_queue.count.store(0, std::memory_order_release);
  CallQueueMutex.Unlock();
}

void WaitBackgroundCalls() {
  for (uint32_t i = 0; i < kCallQueueWaitSteps; i++) {
    // Sleeps before the first look, so even an empty queue costs one step. Running out of steps is
    // not reported.
    plat::Sleep(kCallQueueWaitStepMs);
    if (g_queue.count.load(std::memory_order_acquire) == 0) return;
  }
}

uint8_t PendingBackgroundCalls() { return g_queue.count.load(std::memory_order_acquire); }
BackgroundCall PendingBackgroundCallAt(uint8_t slot) {
  // Null can also mean that the mutex was not obtained in time.
  if (!CallQueueMutex.Lock(kCallQueueWaitMs)) return nullptr;
  const BackgroundCall call = slot < g_queue.count.load(std::memory_order_relaxed) ? g_queue.slots[slot] : nullptr;
  CallQueueMutex.Unlock();
  return call;
}
uint32_t DroppedBackgroundCalls() { return g_queue.dropped.load(std::memory_order_relaxed); }

void ResetCallQueueState() {
  for (auto& s : g_queue.slots) s = nullptr;
  g_queue.count.store(0);
  g_queue.dropped.store(0);
}
