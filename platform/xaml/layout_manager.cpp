/*
 * Runs the layout rounds for a tree and keeps the change counters a host compares between frames.
 * The event queues, pointer state, damage record and timer service are per thread, while the
 * counters and the listener are shared by all threads. Elements queue themselves as loaded or
 * resized, and UpdateLayout drains those queues around a measure and arrange. A drawing change
 * takes another path: it bumps a counter, then the generation, then calls the listener.
 */
#include "platform/xaml/layout_manager.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

#include "platform/xaml/framework_element.h"

namespace plat::xaml {

namespace {

struct Pending {
  std::vector<Ref<FrameworkElement>> loaded;
  struct Sized {
    Ref<FrameworkElement> e;
    Size previous;
  };
  std::vector<Sized> sized;
  detail::PointerState pointer;
};

Pending& P() {
  thread_local Pending p;
  return p;
}

std::atomic<uint64_t> g_generation{1};
std::atomic<uint64_t> g_whole_frames{0};
std::atomic<uint64_t> g_source_changes{0};
std::mutex g_listener_mu;
std::function<void()>& Listener() {
  // Allocated once and not destroyed, so a thread that reports a change during process exit still
  // finds a valid object.
  static auto* f = new std::function<void()>;
  return *f;
}

}  // namespace

namespace detail {
void QueueLoaded(FrameworkElement* e) { P().loaded.push_back(Ref<FrameworkElement>(e)); }
size_t SizeChangedMark() { return P().sized.size(); }
// The caller takes the mark before arranging its children and passes it here afterwards. With two
// entries queued, a parent marks 2, its child is inserted at 2, then the parent goes in at 2 and
// pushes the child to 3. The min covers a queue that shrank since the mark.
void QueueSizeChanged(FrameworkElement* e, Size previous, size_t at) {
  if (!e->IsLive()) return;
  auto& v = P().sized;
  v.insert(v.begin() + static_cast<ptrdiff_t>(std::min(at, v.size())),
           Pending::Sized{Ref<FrameworkElement>(e), previous});
}
PointerState& Pointer() { return P().pointer; }
void ForgetElement(UIElement* e) {
  auto& p = P().pointer;
  if (p.captured == e) p.captured = nullptr;
}
}  // namespace detail

namespace {
TimerService*& Timers() {
  thread_local TimerService* t = nullptr;
  return t;
}
}  // namespace

void SetTimerService(TimerService* s) { Timers() = s; }
TimerService* GetTimerService() { return Timers(); }

uint64_t RenderGeneration() { return g_generation.load(std::memory_order_acquire); }

namespace detail {

DamageState& Damage() {
  thread_local DamageState d;
  return d;
}

uint64_t WholeFrameRequests() { return g_whole_frames.load(std::memory_order_acquire); }
uint64_t SourceChanges() { return g_source_changes.load(std::memory_order_acquire); }

void NoteTrackedChange() {
  g_generation.fetch_add(1, std::memory_order_acq_rel);
  std::function<void()> fn;
  {
    // The listener is copied under the lock and called outside it, so it may itself call
    // SetRenderChangeListener without deadlocking on this mutex.
    std::lock_guard<std::mutex> lk(g_listener_mu);
    fn = Listener();
  }
  if (fn) fn();
}

}  // namespace detail

void NoteRenderChange() {
  // Counted before the listener runs, so a host woken by it already sees the new request.
  g_whole_frames.fetch_add(1, std::memory_order_acq_rel);
  detail::NoteTrackedChange();
}

void NoteSourceChange() {
  g_source_changes.fetch_add(1, std::memory_order_acq_rel);
  detail::NoteTrackedChange();
}

void SetRenderChangeListener(std::function<void()> fn) {
  std::lock_guard<std::mutex> lk(g_listener_mu);
  Listener() = std::move(fn);
}

bool LayoutPending(UIElement* root) {
  auto& p = P();
  return !p.loaded.empty() || !p.sized.empty() || (root && (root->MeasureDirty() || root->ArrangeDirty()));
}

int UpdateLayout(UIElement* root, Size size) {
  auto& p = P();
  if (root && !root->IsLive()) root->SetLiveRoot(true);
  int rounds = 0;
  // Sixteen rounds bound handlers that keep resizing each other; what is still queued then keeps
  // LayoutPending true.
  for (; rounds < 16; rounds++) {
    bool did = false;
    // 1. Loaded, parents first (the queue is filled top-down).
    while (!p.loaded.empty()) {
      // Handlers may queue more elements, so the queue is swapped out before iterating. The
      // references keep the batch alive, and IsLive is asked again because an earlier handler may
      // have removed a later element.
      std::vector<Ref<FrameworkElement>> batch;
      batch.swap(p.loaded);
      for (auto& e : batch)
        if (e->IsLive()) e->RaiseLoaded();
      did = true;
    }
    // 2. Measure and arrange.
    if (root) {
      // Cheap when nothing is dirty and the size is the same.
      root->Measure(size);
      root->Arrange(Rect{0, 0, size.width, size.height});
    }
    // 3. SizeChanged.
    if (!p.sized.empty()) {
      std::vector<Pending::Sized> batch;
      batch.swap(p.sized);
      for (auto& s : batch)
        if (s.e->IsLive()) s.e->RaiseSizeChanged(s.previous);
      did = true;
    }
    if (!did) break;
  }
  return rounds;
}

}  // namespace plat::xaml
