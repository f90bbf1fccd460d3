// The layout pass and the change tracking of the runtime (UI thread).
//
// UpdateLayout raises, until the tree is stable (at most a few rounds):
//   1. Loaded for the elements that entered the live tree, parents first,
//      in document order;
//   2. measure and arrange of what is dirty;
//   3. SizeChanged for every element whose rendered size changed, parents
//      first.
// A Loaded or SizeChanged handler that changes the tree makes the pass run
// another round, so the frame that follows shows the result.
#pragma once
#include <cstdint>
#include <functional>
#include <unordered_set>
#include <vector>

#include "platform/xaml/types.h"

namespace plat::xaml {

class UIElement;
class FrameworkElement;

// Lays out a tree whose root gets the given size (the 1024 x 600 screen).
// Returns the number of rounds that ran.
int UpdateLayout(UIElement* root, Size size);
// Whether the tree needs a layout pass (dirty, or Loaded pending).
bool LayoutPending(UIElement* root);

// Incremented (from any thread) whenever something that is drawn changes.
uint64_t RenderGeneration();
// Something whose users are not known changed (a brush, a transform, an
// element changed on a thread without a host): the whole frame is redrawn.
void NoteRenderChange();
// The pixels of an image source changed (any thread): the next frame
// redraws the images that show it.
void NoteSourceChange();
// Called on every render change (the host wakes its loop with it). Any
// thread may cause the call.
void SetRenderChangeListener(std::function<void()> fn);

// One-shot timers of the runtime (repeat buttons, sliders); the host runs
// them on its window timers. Without a host no timer fires.
class TimerService {
 public:
  virtual ~TimerService() = default;
  virtual int Start(uint32_t ms, std::function<void()> fn) = 0;
  virtual void Stop(int id) = 0;
};
void SetTimerService(TimerService* s);
TimerService* GetTimerService();

namespace detail {
void QueueLoaded(FrameworkElement* e);
// Size changes are raised parents first: an element takes its place in
// the queue before it arranges its children.
size_t SizeChangedMark();
void QueueSizeChanged(FrameworkElement* e, Size previous, size_t at);
// Pointer state shared by capture and the input router.
struct PointerState {
  UIElement* captured = nullptr;
  bool pressed = false;
};
PointerState& Pointer();
void ForgetElement(UIElement* e);  // an element leaves the tree or dies

// The areas the next frame of the host on this thread redraws. Only the
// host's own thread keeps them (one host per thread: with two, every frame
// is drawn whole).
struct DamageState {
  int hosts = 0;                            // hosts created on this thread and alive
  std::vector<UIElement*> dirty;            // live elements whose drawing changed
  std::vector<Rect> areas;                  // root areas known already (what left the tree)
  std::unordered_set<UIElement*> watchers;  // live elements looked at before each frame
};
DamageState& Damage();
inline bool DamageTracked() { return Damage().hosts == 1; }
// Counts of the "whole frame" requests and of the image source changes:
// a host redraws whole, or looks at its images, when one moved on since
// its last frame.
uint64_t WholeFrameRequests();
uint64_t SourceChanges();
// Wakes the host's loop and moves the generation on.
void NoteTrackedChange();
}  // namespace detail

}  // namespace plat::xaml
