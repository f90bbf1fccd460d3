// App::ShowPage, in this order:
//   CurrentPageId = the id (also when the change then fails); ReleasePages;
//   CloseAllWindows; PageShown = 1; the page grid (E_UNEXPECTED without it);
//   the id (E_NOTIMPL outside the catalogue); the new page's object (its
//   OnLoaded runs while the old page is still shown, E_UNEXPECTED when it
//   cannot be made); the grid emptied; the new page added
//   (kPageValidationVoie: pushed as a popup).
// A failed change leaves the previous page on screen, released: its timers
// stopped, its live-instance references cleared, its popups gone.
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

// Empties the page grid; while a handler runs, what leaves stays alive
// until it returns.
void ClearPageGrid(plat::xaml::UIElementCollection& children) {
  for (size_t i = 0; i < children.Count(); i++) KeepAliveUntilDispatchEnds(children.At(i));
  children.Clear();
}

}  // namespace

const char* PageClassOf(uint32_t page_id) { return CatalogueClassOf(kPageIds, page_id); }

HRESULT App::ShowPage(uint32_t page_id) {
  CurrentPageId = page_id;
  ReleasePages();
  CloseAllWindows();
  PageShown = 1;
  plat::xaml::Grid* grid = nullptr;
  if (HrFailed(FindPageGrid(&grid))) return kHrUnexpected;
  const char* page_class = PageClassOf(page_id);
  if (!page_class) return kHrNotImpl;
  if (page_id == kPageFtSecondMode) TracePageSecondMode = 1;
  plat::xaml::Ref<plat::xaml::UserControl> page;
  if (HrFailed(CreateUserControl(SharedApplication, page_class, &page))) return kHrUnexpected;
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
