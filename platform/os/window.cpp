/*
 * Carries messages and timers from windows to the thread that runs their loop, waiting on the
 * program clock. A window takes the queue of the thread that creates it; posting, setting a timer
 * or waking the loop changes that queue under the scheduler's S().mu and wakes its waiter.
 * GetMessage takes what is ready or blocks, and DispatchMessage calls the window procedure with
 * the lock released. The pump and the loops are built on these two, and RunLoopFor also steps the
 * virtual clock when that clock is in use.
 */
#include "platform/os/window.h"

#include <deque>
#include <set>
#include <vector>

#include "platform/os/clock.h"
#include "platform/os/detail/sched.h"

namespace plat {
using namespace detail;

namespace {

struct Timer {
  WindowHandle window;
  uintptr_t id;
  uint32_t period;
  uint64_t due;
  // Breaks ties between timers due at the same tick: the one set or fired longest ago goes first.
  uint64_t seq;
};

struct ThreadQueue {
  std::deque<Message> posted;
  // Points at the Waiter on GetMessage's stack while it blocks, else null; used under S().mu.
  Waiter* waiting = nullptr;
  std::vector<Timer> timers;
  uint64_t timer_seq = 0;
  bool quit = false;
  int exit_code = 0;
  // A wake from another thread, kept until the loop's next look for
  // messages: it ends that look (or its wait) without a message.
  bool wake_pending = false;

  void WakeLocked() {
    if (waiting) Wake(*waiting, kWakeSignaled);
  }
};

// Windows that exist now. A handle is looked up here by address before it is dereferenced, so a
// post to a destroyed window is refused.
std::set<const Window*>& LiveWindows() {
  static auto* s = new std::set<const Window*>;
  return *s;
}

std::shared_ptr<ThreadQueue>& CallerQueuePtr() {
  // Shared with the windows, so a queue outlives its thread while a window still refers to it.
  thread_local std::shared_ptr<ThreadQueue> q = std::make_shared<ThreadQueue>();
  return q;
}

}  // namespace

struct Window::Impl {
  std::string title;
  WndProc proc;
  std::shared_ptr<ThreadQueue> queue;
};

Window::Window() : impl_(new Impl) {}

std::unique_ptr<Window> Window::Create(const std::string& title, WndProc proc) {
  std::unique_ptr<Window> w(new Window);
  w->impl_->title = title;
  w->impl_->proc = std::move(proc);
  w->impl_->queue = CallerQueuePtr();
  std::lock_guard<std::mutex> lk(S().mu);
  LiveWindows().insert(w.get());
  return w;
}

Window::~Window() {
  std::lock_guard<std::mutex> lk(S().mu);
  LiveWindows().erase(this);
  auto& q = *impl_->queue;
  // Timers and posted messages of this window go with it, so the loop is not handed a window that
  // no longer exists.
  std::erase_if(q.timers, [this](const Timer& t) { return t.window == this; });
  std::erase_if(q.posted, [this](const Message& m) { return m.window == this; });
}

const std::string& Window::Title() const { return impl_->title; }
void Window::SetProc(WndProc proc) { impl_->proc = std::move(proc); }

intptr_t Window::Send(uint32_t msg, uintptr_t wparam, intptr_t lparam) {
  if (!impl_->proc) return 0;
  return impl_->proc(this, msg, wparam, lparam);
}

bool Window::SetTimer(uintptr_t id, uint32_t period_ms) {
  std::lock_guard<std::mutex> lk(S().mu);
  auto& q = *impl_->queue;
  // Setting an id again drops the old timer, so its period starts afresh from now.
  std::erase_if(q.timers, [&](const Timer& t) { return t.window == this && t.id == id; });
  // With a period of 0 the timer would be due again as soon as it fired, and PumpMessages would
  // not come to an end.
  if (period_ms == 0) period_ms = 1;
  q.timers.push_back(Timer{this, id, period_ms, NowLocked() + period_ms, q.timer_seq++});
  // A blocked GetMessage worked out its wait without this timer, so it has to look again.
  q.WakeLocked();
  return true;
}

bool Window::KillTimer(uintptr_t id) {
  std::lock_guard<std::mutex> lk(S().mu);
  return std::erase_if(impl_->queue->timers, [&](const Timer& t) { return t.window == this && t.id == id; }) > 0;
}

bool Window::HasTimer(uintptr_t id) const {
  std::lock_guard<std::mutex> lk(S().mu);
  for (const Timer& t : impl_->queue->timers)
    if (t.window == this && t.id == id) return true;
  return false;
}

static bool PostLocked(Message&& m) {
  if (!m.window || !LiveWindows().count(m.window)) return false;
  auto& q = *m.window->impl()->queue;
  q.posted.push_back(std::move(m));
  q.WakeLocked();
  return true;
}

bool PostMessage(WindowHandle w, uint32_t msg, uintptr_t wparam, intptr_t lparam) {
  std::lock_guard<std::mutex> lk(S().mu);
  return PostLocked(Message{w, msg, wparam, lparam, nullptr});
}

bool PostTextMessage(WindowHandle w, uint32_t msg, uintptr_t wparam, const char* text) {
  // Copied before the lock is taken, to keep the locked stretch short. A null text leaves the copy
  // null and lparam 0.
  auto copy = text ? std::make_shared<std::string>(text) : nullptr;
  std::lock_guard<std::mutex> lk(S().mu);
  return PostLocked(Message{w, msg, wparam, 0, std::move(copy)});
}

void PostQuitMessage(int exit_code) {
  std::lock_guard<std::mutex> lk(S().mu);
  auto& q = *CallerQueuePtr();
  q.quit = true;
  q.exit_code = exit_code;
  q.WakeLocked();
}

// Takes a ready message without waiting (lk held).
static bool TakeReady(ThreadQueue& q, Message& out) {
  if (!q.posted.empty()) {
    out = std::move(q.posted.front());
    q.posted.pop_front();
    return true;
  }
  // Quit is reported after the posted messages have been taken but ahead of due timers. Clearing
  // the flag gives one WM_QUIT for it.
  if (q.quit) {
    q.quit = false;
    out = Message{nullptr, WM_QUIT, static_cast<uintptr_t>(q.exit_code), 0, nullptr};
    return true;
  }
  const uint64_t now = NowLocked();
  Timer* best = nullptr;
  for (Timer& t : q.timers) {
    if (t.due <= now && (!best || t.due < best->due || (t.due == best->due && t.seq < best->seq))) best = &t;
  }
  if (best) {
    out = Message{best->window, WM_TIMER, best->id, 0, nullptr};
    // Counted from now and not from the old due time, so a late loop gets one WM_TIMER instead of
    // a backlog. A 100 ms timer due at 1000 and taken at 1350 is next due at 1450.
    best->due = now + best->period;
    // A fresh number puts the timer behind others with the same due time, so they take turns.
    best->seq = q.timer_seq++;
    return true;
  }
  return false;
}

static uint64_t NextDueLocked(const ThreadQueue& q) {
  uint64_t next = UINT64_MAX;
  for (const Timer& t : q.timers) next = std::min(next, t.due);
  return next;
}

bool GetMessage(Message& out, uint32_t timeout_ms) {
  std::unique_lock<std::mutex> lk(S().mu);
  auto qp = CallerQueuePtr();
  ThreadQueue& q = *qp;
  const uint64_t start = NowLocked();
  const uint64_t deadline = timeout_ms == kInfinite ? UINT64_MAX : start + timeout_ms;
  for (;;) {
    // Ready messages come before a pending wake; the wake then stays for a later call.
    if (TakeReady(q, out)) return true;
    if (q.wake_pending) {
      q.wake_pending = false;
      return false;
    }
    const uint64_t now = NowLocked();
    if (now >= deadline) return false;
    const uint64_t until = std::min(deadline, NextDueLocked(q));
    const uint32_t wait =
        until == UINT64_MAX ? kInfinite : static_cast<uint32_t>(std::min<uint64_t>(until - now, 0xFFFFFFFEu));
    Waiter w;
    q.waiting = &w;
    Block(lk, w, wait == 0 ? 1 : wait);
    // Cleared before w goes out of scope, so WakeLocked cannot reach a dead Waiter. The loop then
    // checks the queue again, whatever ended the wait.
    q.waiting = nullptr;
  }
}

intptr_t DispatchMessage(const Message& m) {
  WndProc proc;
  {
    std::lock_guard<std::mutex> lk(S().mu);
    if (!m.window || !LiveWindows().count(m.window)) return 0;
    // The procedure is copied under the lock and called after its release, because it may itself
    // post, set timers or destroy its window, which take the same lock.
    proc = m.window->impl()->proc;
  }
  if (!proc) return 0;
  const intptr_t lparam = m.text ? reinterpret_cast<intptr_t>(m.text->c_str()) : m.lparam;
  return proc(m.window, m.msg, m.wparam, lparam);
}

int PumpMessages() {
  int n = 0;
  Message m;
  while (GetMessage(m, 0)) {
    if (m.msg == WM_QUIT) {
      PostQuitMessage(static_cast<int>(m.wparam));  // leave it for the loop
      break;
    }
    DispatchMessage(m);
    n++;
  }
  return n;
}

int RunMessageLoop(const std::function<void()>& idle, uint32_t idle_wait_ms) {
  Message m;
  for (;;) {
    while (GetMessage(m, 0)) {
      if (m.msg == WM_QUIT) return static_cast<int>(m.wparam);
      DispatchMessage(m);
    }
    if (idle) idle();
    // Without an idle function the wait is endless. When WakeLoop ends the wait this returns
    // false, and the loop goes round to call idle again.
    if (GetMessage(m, idle ? idle_wait_ms : kInfinite)) {
      if (m.msg == WM_QUIT) return static_cast<int>(m.wparam);
      DispatchMessage(m);
    }
  }
}

uint64_t NextTimerDue() {
  std::lock_guard<std::mutex> lk(S().mu);
  return NextDueLocked(*CallerQueuePtr());
}

void RunLoopFor(uint32_t ms) {
  Sched& s = S();
  if (!IsVirtualClock()) {
    const uint64_t deadline = TickCount64() + ms;
    Message m;
    for (;;) {
      const uint64_t now = TickCount64();
      if (now >= deadline) break;
      if (GetMessage(m, static_cast<uint32_t>(deadline - now))) {
        if (m.msg == WM_QUIT) {
          // The quit is put back so that the outer loop sees it too.
          PostQuitMessage(static_cast<int>(m.wparam));
          break;
        }
        DispatchMessage(m);
      }
    }
    PumpMessages();
    return;
  }
  // Held for the whole run. It is recursive, so a procedure dispatched here can call RunLoopFor
  // itself.
  std::lock_guard<std::recursive_mutex> adv(s.advance_mu);
  const uint64_t target = TickCount64() + ms;
  for (;;) {
    PumpMessages();
    std::unique_lock<std::mutex> lk(s.mu);
    if (s.vnow >= target) break;
    // The step is bounded by the next timer, so time does not run past it before the pump fires
    // it. Running 100 ms from 0 with a 30 ms timer gives limits of 30, 60, 90 and 100.
    const uint64_t limit = std::min(target, NextDueLocked(*CallerQueuePtr()));
    AdvanceOneStep(lk, limit);
  }
  PumpMessages();
}

void WakeLoop(WindowHandle w) {
  std::lock_guard<std::mutex> lk(S().mu);
  if (!w || !LiveWindows().count(w)) return;
  ThreadQueue& q = *w->impl()->queue;
  // The loop's own thread is not waiting: it looks at its work (the idle
  // call included) before it waits again.
  if (&q == CallerQueuePtr().get()) return;
  q.wake_pending = true;
  q.WakeLocked();
}

}  // namespace plat
