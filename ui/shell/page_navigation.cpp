// App::ShowPage, in this order:
//   CurrentPageId = the id (also when the change then fails); PageShown = 1;
//   the page grid (E_UNEXPECTED without it); the id (E_NOTIMPL outside the
//   catalogue);
//   ReleasePages; CloseAllWindows; the new page's object (its OnLoaded runs
//   while the old page is still shown); the grid emptied; the new page added
//   (kPageValidationVoie: pushed as a popup).
// A failed change leaves the previous page shown and usable: a bad id or a
// missing grid tears nothing down, and when the new page cannot be created,
// the previous page's timers, live-instance references, CurrentPageId and
// trace surface are put back (its popups are closed).
// The message windows leave the screen with the grid's content, and their
// stack with them (else a later error window would find a stale one on top
// and could not close).
// A change asked for by a handler of the page it replaces happens at once
// (what the handler does next, an error window say, goes on the new page);
// the replaced page and its popups stay alive until the handler returns.
#include "ui/shell/page_navigation.h"

#include <algorithm>
#include <atomic>
#include <iterator>

#include "core/engine_locks.h"
#include "platform/xaml/image_source.h"
#include "ui/shell/app.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/live_instances.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui/shell/ui_dispatch.h"
#include "ui/shell/user_control_classes.h"
#include "ui/shell/user_control_registry.h"
#include "ui/shell/view_full_screen.h"
#include "ui/shell/window_timers.h"

std::atomic<uint32_t> CurrentPageId = 0;
std::atomic<uint8_t> ViewFullScreen = 0;
uint8_t TracePageSecondMode = 0;

namespace {

// The page timers a page change stops.
constexpr uint32_t kPageTimerIds[] = {
    kTimerStatus,     kTimerBargraph,    kTimerConfigClock, kTimerReglageBattery, kTimerEtalonnage,
    kTimerDmmRefresh, kTimerXyRefresh,   kTimerCover,       kTimerTraceRefresh,   kTimerVoieAnalogiqueRefresh,
    kTimerProgress,   kTimerEpaWaveform, kTimerEpaValues,   kTimerDamier};

// What a page change takes from the previous page, to give it back when the
// new page cannot be made.
struct PageState {
  uint32_t page_id = 0;
  uint8_t second_mode = 0;
  LiveInstanceSet live;
  struct Timer {
    bool running = false;  // or stopped by a popup fade that would start it again
    uint32_t period_ms = 0;
    WindowTimerCallback callback = nullptr;
  } timers[std::size(kPageTimerIds)];
  uint32_t* trace_pixels = nullptr;
  uint32_t suspended[std::size(SuspendedTimerFlags)] = {};
};

PageState SavePageState(uint32_t previous_id) {
  PageState s;
  s.page_id = previous_id;
  s.second_mode = TracePageSecondMode;
  s.live = SaveLiveInstances();
  for (size_t i = 0; i < std::size(kPageTimerIds); i++) {
    const uint32_t id = kPageTimerIds[i];
    s.timers[i] = {WindowTimerRunning(id) || IsTimerSuspended(id), WindowTimerPeriodOf(id), WindowTimerCallbackOf(id)};
  }
  s.trace_pixels = TraceSurfacePixels;
  std::copy(std::begin(SuspendedTimerFlags), std::end(SuspendedTimerFlags), s.suspended);
  return s;
}

// The new page may have started timers and taken references while it
// loaded: the previous page's win. Timers a popup fade had stopped run
// again at once (the popups are gone).
void RestorePageState(const PageState& s) {
  CurrentPageId = s.page_id;
  TracePageSecondMode = s.second_mode;
  RestoreLiveInstances(s.live);
  for (size_t i = 0; i < std::size(kPageTimerIds); i++) {
    const uint32_t id = kPageTimerIds[i];
    StopWindowTimer(id);
    if (s.timers[i].running) StartWindowTimer(id, s.timers[i].period_ms, s.timers[i].callback);
  }
  std::copy(std::begin(s.suspended), std::end(s.suspended), SuspendedTimerFlags);
  for (uint32_t id : kPageTimerIds) ForgetSuspendedTimer(id);
  ResumePageTimers();
  TraceSurfaceLock.Enter();
  if (TraceSurface) TraceSurfacePixels = s.trace_pixels;
  TraceSurfaceLock.Leave();
}

// Empties the page grid; while a handler runs, what leaves stays alive
// until it returns.
void ClearPageGrid(plat::xaml::UIElementCollection& children) {
  for (size_t i = 0; i < children.Count(); i++) KeepAliveUntilDispatchEnds(children.At(i));
  children.Clear();
}

}  // namespace

const char* PageClassOf(uint32_t page_id) { return CatalogueClassOf(kPageIds, page_id); }

HRESULT App::ShowPage(uint32_t page_id) {
  const uint32_t previous_id = CurrentPageId;
  CurrentPageId = page_id;
  PageShown = 1;
  plat::xaml::Grid* grid = nullptr;
  if (HrFailed(FindPageGrid(&grid))) return kHrUnexpected;
  const char* page_class = PageClassOf(page_id);
  if (!page_class) return kHrNotImpl;

  const PageState previous = SavePageState(previous_id);
  ReleasePages();
  CloseAllWindows();
  if (page_id == kPageFtSecondMode) TracePageSecondMode = 1;
  plat::xaml::Ref<plat::xaml::UserControl> page;
  if (HrFailed(CreateUserControl(SharedApplication, page_class, &page))) {
    RestorePageState(previous);
    return kHrUnexpected;
  }
  plat::xaml::UIElementCollection& children = grid->Children();
  ClearPageGrid(children);
  ForgetMessageWindows();
  if (page_id == kPageValidationVoie) return PushWindow(page.get(), children, 0);
  return AddPageToGrid(page.get(), children);
}

void ReleasePages() {
  for (uint32_t id : kPageTimerIds) {
    StopWindowTimer(id);
    // A popup fade under way does not start it again.
    ForgetSuspendedTimer(id);
  }
  ClearLiveInstances();
  TracePageSecondMode = 0;
  TraceSurfaceLock.Enter();
  if (TraceSurface) {
    TraceSurface->Lock();
    TraceSurfacePixels = nullptr;
    TraceSurface->Unlock();
  }
  TraceSurfaceLock.Leave();
}

HRESULT AddPageToGrid(plat::xaml::UIElement* page, plat::xaml::UIElementCollection& children) {
  return page ? children.Add(page) : kHrFail;
}

void ResetPageNavigation() {
  CurrentPageId = 0;
  ViewFullScreen = 0;
  TracePageSecondMode = 0;
}
