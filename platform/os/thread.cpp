/*
 * Runs platform threads as detached std::threads and keeps the count of running ones that the
 * virtual clock waits for. Create builds the shared Impl; Resume counts and logs the thread, then
 * starts it. The new thread copies its id and priority into its thread-local state, runs the
 * function, stores the exit code and sets the event that Join waits on. The running count changes
 * under the scheduler's S().mu, while the log has a lock of its own.
 */
#include "platform/os/thread.h"

#include <pthread.h>

#include <atomic>
#include <thread>

#include "platform/os/clock.h"
#include "platform/os/detail/sched.h"
#include "platform/os/detail/thread_state.h"
#include "platform/os/sync.h"

namespace plat {
using namespace detail;

namespace {
std::atomic<uint32_t> g_next_tid{1};
std::mutex g_log_mu;
// Callers hold g_log_mu. The vector is not freed, so detached threads can still log while the
// process exits.
std::vector<ThreadRecord>& Log() {
  static auto* v = new std::vector<ThreadRecord>;
  return *v;
}
}  // namespace

namespace detail {
ThreadState& CurrentThreadState() {
  // Host threads draw their id here on first use, from the counter that Create uses, so the two
  // kinds do not collide. A created thread draws one too, which Resume's lambda replaces with
  // impl->id, so ids can have gaps.
  thread_local ThreadState st = [] {
    ThreadState s;
    s.tid = g_next_tid++;
    return s;
  }();
  return st;
}
}  // namespace detail

struct Thread::Impl {
  std::string name;
  ThreadFn fn;
  int priority = 251;
  uint32_t id = 0;
  bool started = false;
  std::atomic<bool> finished{false};
  std::atomic<uint32_t> exit_code{0};
  // Manual-reset, so a Join made after the end, or a second one, still succeeds.
  Event done{true, false};
  // Weak, because a strong pointer would make Thread and Impl own each other. CurrentThread
  // returns null once the last owner of the Thread is gone.
  std::weak_ptr<Thread> self;
};

Thread::Thread(std::shared_ptr<Impl> impl) : impl_(std::move(impl)) {}
Thread::~Thread() = default;

std::shared_ptr<Thread> Thread::Create(const std::string& name, ThreadFn fn, bool suspended) {
  auto impl = std::make_shared<Impl>();
  impl->name = name;
  impl->fn = std::move(fn);
  impl->id = g_next_tid++;
  std::shared_ptr<Thread> t(new Thread(impl));
  impl->self = t;
  if (!suspended) t->Resume();
  return t;
}

bool Thread::SetPriority(int priority) {
  if (priority < 0 || priority > 255) return false;
  impl_->priority = priority;
  return true;
}

int Thread::Priority() const { return impl_->priority; }
const std::string& Thread::Name() const { return impl_->name; }
uint32_t Thread::Id() const { return impl_->id; }
bool Thread::Finished() const { return impl_->finished; }
uint32_t Thread::ExitCode() const { return impl_->exit_code; }

uint32_t Thread::Resume() {
  {
    std::lock_guard<std::mutex> lk(S().mu);
    if (impl_->started) return 0;
    impl_->started = true;
    RunningDelta(+1);  // counted from now on, so virtual time waits for it
  }
  {
    std::lock_guard<std::mutex> lk(g_log_mu);
    Log().push_back(ThreadRecord{impl_->name, impl_->priority, impl_->id});
  }
  // The lambda shares Impl, so the name, function and event outlive a Thread object dropped while
  // it runs.
  std::thread([impl = impl_] {
    ThreadState& st = CurrentThreadState();
    st.counted = true;
    st.tid = impl->id;
    st.priority = impl->priority;
    st.impl = impl.get();
    // The system's thread names, as profilers and `top -H` show them (the
    // kernel keeps 15 characters).
    pthread_setname_np(pthread_self(), impl->name.substr(0, 15).c_str());
    const uint32_t code = impl->fn();
    // Stored before finished, so a caller that sees Finished() true reads the final exit code.
    impl->exit_code = code;
    impl->finished = true;
    impl->done.Set();
    {
      // The thread stays counted until done is set, so virtual time still waits for it while it
      // signals its end.
      std::lock_guard<std::mutex> lk(S().mu);
      RunningDelta(-1);
      st.counted = false;
    }
  }).detach();
  return 1;
}

bool Thread::Join(uint32_t timeout_ms) { return impl_->done.Wait(timeout_ms) == WaitResult::Signaled; }

uint32_t CurrentThreadId() { return CurrentThreadState().tid; }

std::shared_ptr<Thread> CurrentThread() {
  auto* impl = static_cast<Thread::Impl*>(CurrentThreadState().impl);
  return impl ? impl->self.lock() : nullptr;
}

bool SetCurrentThreadPriority(int priority) {
  if (priority < 0 || priority > 255) return false;
  ThreadState& st = CurrentThreadState();
  st.priority = priority;
  if (auto* impl = static_cast<Thread::Impl*>(st.impl)) impl->priority = priority;
  return true;
}

int CurrentThreadPriority() {
  const int p = CurrentThreadState().priority;
  return p < 0 ? 251 : p;
}

std::vector<ThreadRecord> ThreadLog() {
  std::lock_guard<std::mutex> lk(g_log_mu);
  return Log();
}

void ClearThreadLog() {
  std::lock_guard<std::mutex> lk(g_log_mu);
  Log().clear();
}

BlockingRegion::BlockingRegion() : counted_(false) {
  std::lock_guard<std::mutex> lk(S().mu);
  // counted_ remembers that this region lowered the count, so the destructor raises it only then.
  if (CurrentThreadState().counted) {
    counted_ = true;
    RunningDelta(-1);
  }
}

BlockingRegion::~BlockingRegion() {
  if (!counted_) return;
  std::lock_guard<std::mutex> lk(S().mu);
  RunningDelta(+1);
}

}  // namespace plat
