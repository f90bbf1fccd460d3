#include "ui/shell/popup_stack.h"

#include <iterator>
#include <vector>

#include "core/battery.h"
#include "core/main_window.h"
#include "platform/os/process.h"
#include "platform/screen/screen.h"
#include "platform/xaml/brush.h"
#include "ui/shell/app.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui/shell/ui_dispatch.h"
#include "ui/shell/user_control_classes.h"
#include "ui/shell/user_control_registry.h"
#include "ui/shell/window_timers.h"

using plat::xaml::Rectangle;
using plat::xaml::Ref;
using plat::xaml::UIElementCollection;
using plat::xaml::UserControl;

uint8_t PopupDepth = 0;
Ref<UserControl> PopupControls[kPopupLevels];
Ref<Rectangle> DimmingRectangles[kPopupLevels];
uint8_t ClosingLevel = 0;
uint8_t FadeInPending = 0;
uint8_t FadeOutPending = 0;
uint8_t MessageDepth = 0;
Ref<UserControl> MessageControls[kPopupLevels];
Ref<Rectangle> MessageRectangles[kPopupLevels];
uint32_t SuspendedTimerFlags[9] = {};

namespace {

uint32_t g_window_ids[kPopupLevels] = {};

// The page timers stopped during a fade, in stopping order, with the
// periods they are restarted with.
struct PageTimer {
  uint32_t id;
  uint32_t period_ms;
};
constexpr PageTimer kPageTimers[9] = {{kTimerStatus, 500},
                                      {kTimerBargraph, 500},
                                      {kTimerConfigClock, 25},
                                      {kTimerVoieAnalogiqueRefresh, 330},
                                      {kTimerTraceRefresh, 30},
                                      {kTimerEpaWaveform, 50},
                                      {kTimerEpaValues, 300},
                                      {kTimerXyRefresh, 56},
                                      {kTimerBargraph10Channels, 500}};

Ref<Rectangle> NewDimmingRectangle(float opacity) {
  Ref<Rectangle> r = Rectangle::Create();
  r->SetWidth(float(plat::screen::kWidth));
  r->SetHeight(float(plat::screen::kHeight));
  r->SetHorizontalAlignment(plat::xaml::HorizontalAlignment::Center);
  r->SetVerticalAlignment(plat::xaml::VerticalAlignment::Center);
  r->SetFill(DimBrush ? DimBrush.get() : plat::xaml::SolidColorBrush::Create(plat::xaml::Color(0xFF000000)).get());
  r->SetOpacity(opacity);
  return r;
}

// The index of a popup among the children of its parent grid, or -1.
int IndexInParentGrid(const UserControl* popup, plat::xaml::Panel** parent) {
  *parent = dynamic_cast<plat::xaml::Panel*>(popup->Parent());
  return *parent ? (*parent)->Children().IndexOf(popup) : -1;
}

// Removes the popup at index i and its rectangle at i - 1; while a handler
// runs, both stay alive until it returns.
void RemovePopupAndRectangle(plat::xaml::Panel* parent, int i) {
  UIElementCollection& children = parent->Children();
  KeepAliveUntilDispatchEnds(children.At(size_t(i)));
  children.RemoveAt(size_t(i));
  KeepAliveUntilDispatchEnds(children.At(size_t(i - 1)));
  children.RemoveAt(size_t(i - 1));
}

// Removes the top level of a stack; true when it removed something.
bool RemoveTopLevel(uint8_t& depth, Ref<UserControl>* controls, Ref<Rectangle>* rectangles, uint32_t* ids) {
  Ref<UserControl> popup = controls[depth];
  if (!popup || !rectangles[depth]) return false;
  plat::xaml::Panel* parent = nullptr;
  const int i = IndexInParentGrid(popup.get(), &parent);
  if (i <= 0) return false;
  controls[depth].reset();
  rectangles[depth].reset();
  if (ids) ids[depth] = 0;
  if (depth > 0) depth--;
  RemovePopupAndRectangle(parent, i);
  return true;
}

// Keeps removing the top level while each removal lowers the depth.
void RemoveAllLevels(uint8_t& depth, void (*remove_top)()) {
  for (;;) {
    const uint8_t before = depth;
    remove_top();
    if (depth >= before) break;
  }
}

}  // namespace

namespace {

class ClosedHandlerDelegate final : public plat::xaml::Delegate<plat::xaml::BoolChangedEventArgs> {
 public:
  explicit ClosedHandlerDelegate(WindowClosedHandler handler) : handler_(handler) {}
  HRESULT Invoke(plat::xaml::Object* sender, plat::xaml::BoolChangedEventArgs* args) override {
    UiDispatchScope scope;
    const WindowEventData data{args && args->new_value};
    return handler_(sender, nullptr, args ? &data : nullptr);
  }

 private:
  WindowClosedHandler handler_;
};

struct AttachedClosedHandler {
  plat::xaml::Control* window;
  WindowClosedHandler handler;
  Ref<ClosedHandlerDelegate> delegate;
};

std::vector<AttachedClosedHandler>& ClosedHandlers() {
  static auto* list = new std::vector<AttachedClosedHandler>;
  return *list;
}

bool OnMessageStack(const plat::xaml::Control* window) {
  for (const auto& c : MessageControls)
    if (c.get() == window) return true;
  return false;
}

}  // namespace

uint32_t PopupWindowIdAt(uint8_t level) {
  return level < kPopupLevels && PopupControls[level] ? g_window_ids[level] : 0;
}

const char* WindowClassOf(uint32_t window_id) { return CatalogueClassOf(kWindowIds, window_id); }

// ---- opening ----

HRESULT App::OpenWindow(uint32_t window_id) {
  FadeOutPending = 0;
  // An opening fade is under way: ignored, and said so (S_FALSE), so that
  // the caller does not take the popup below for its own.
  if (FadeInPending == 1) return kHrFalse;
  if (PopupStackFull()) {
    plat::DebugPrint("window %u not opened: %u popups are open\n", unsigned(window_id), unsigned(kPopupLevels));
    return kHrFail;
  }
  FadeInPending = 1;
  CloseAllMessageWindows();
  plat::xaml::Grid* grid = nullptr;
  const char* cls = WindowClassOf(window_id);
  Ref<UserControl> popup;
  HRESULT hr = kHrFail;
  if (!HrFailed(FindPageGrid(&grid)) && cls && !HrFailed(CreateUserControl(SharedApplication, cls, &popup)))
    hr = PushWindow(popup.get(), grid->Children(), window_id);
  // Nothing opened: later openings are not blocked by a fade that never runs.
  if (HrFailed(hr) && !WindowTimerRunning(kTimerPopupFadeIn)) FadeInPending = 0;
  return hr;
}

UserControl* OpenWindowForResult(uint32_t window_id) {
  return OpenWindow(window_id) == kHrOk ? PopupControls[PopupDepth].get() : nullptr;
}

bool PopupStackFull() { return PopupDepth == kPopupLevels - 1 && PopupControls[PopupDepth]; }

HRESULT PushWindow(UserControl* popup, UIElementCollection& children, uint32_t window_id) {
  // The top level taken: a further popup would push its holder off the
  // stack while it stays in the grid. Nothing is pushed.
  if (!popup || PopupStackFull()) return kHrFail;
  if (PopupControls[PopupDepth] && PopupDepth < kPopupLevels - 1) PopupDepth++;
  SuspendPageTimers();
  PopupControls[PopupDepth] = popup;
  g_window_ids[PopupDepth] = window_id;
  CreateDimmingRectangle(children);
  StartWindowTimer(kTimerPopupFadeIn, 1, PopupFadeInTimer);
  const HRESULT hr = children.Add(popup);
  popup->SetHorizontalAlignment(plat::xaml::HorizontalAlignment::Center);
  popup->SetVerticalAlignment(plat::xaml::VerticalAlignment::Center);
  popup->SetOpacity(0.0f);
  return hr;
}

void CreateDimmingRectangle(UIElementCollection& children) {
  DimmingRectangles[PopupDepth] = NewDimmingRectangle(0.0f);
  children.Add(DimmingRectangles[PopupDepth].get());
}

void PopupFadeInTimer() {
  if (FadeOutPending == 1) return;
  FadeInPending = 1;
  Ref<UserControl> popup = PopupControls[PopupDepth];
  Ref<Rectangle> rect = DimmingRectangles[PopupDepth];
  if (popup && rect && rect->GetOpacity() < 0.5f) {
    rect->SetOpacity(0.5f);
    popup->SetOpacity(1.0f);
    UpdateMainWindow();
    return;
  }
  StopWindowTimer(kTimerPopupFadeIn);
  FadeInPending = 0;
  ResumePageTimers();
}

// ---- closing ----

void CloseWindow(uint8_t notify) {
  ClosingLevel = PopupDepth;
  if (FadeInPending == 0) FadeOutPending = 1;
  if (DimmingRectangles[ClosingLevel]) DimmingRectangles[ClosingLevel]->SetOpacity(0.5f);
  if (PopupControls[ClosingLevel]) PopupControls[ClosingLevel]->SetOpacity(1.0f);
  if (StopWindowTimer(kTimerPopupFadeOut)) {
    // A closing fade was running: that popup goes at once.
    RemoveTopWindow();
    ClosingLevel = PopupDepth;
  }
  if (StopWindowTimer(kTimerPopupFadeIn)) {
    // The opening fade was running: the popup stays, fully shown.
    FadeInPending = 0;
    if (PopupControls[ClosingLevel] && DimmingRectangles[ClosingLevel]) {
      PopupControls[ClosingLevel]->SetOpacity(1.0f);
      DimmingRectangles[ClosingLevel]->SetOpacity(0.5f);
    }
    return;
  }
  SuspendPageTimers();
  Ref<UserControl> popup = PopupControls[ClosingLevel];
  if (notify == 1 && popup && DimmingRectangles[ClosingLevel]) {
    popup->SetIsEnabled(false);
    popup->SetIsEnabled(true);
  }
  StartWindowTimer(kTimerPopupFadeOut, 1, PopupFadeOutTimer);
}

void PopupFadeOutTimer() {
  if (FadeInPending == 1) return;
  FadeOutPending = 1;
  Ref<UserControl> popup = PopupControls[ClosingLevel];
  Ref<Rectangle> rect = DimmingRectangles[ClosingLevel];
  if (popup && rect && rect->GetOpacity() > 0.0f) {
    rect->SetOpacity(0.0f);
    popup->SetOpacity(0.0f);
    UpdateMainWindow();
    return;
  }
  StopWindowTimer(kTimerPopupFadeOut);
  RemoveClosedWindow();
  FadeOutPending = 0;
}

void RemoveClosedWindow() {
  StopWindowTimer(kTimerPopupFadeOut);
  Ref<UserControl> popup = PopupControls[ClosingLevel];
  if (popup && DimmingRectangles[ClosingLevel]) {
    plat::xaml::Panel* parent = nullptr;
    const int i = IndexInParentGrid(popup.get(), &parent);
    if (i > 0) {
      PopupControls[ClosingLevel].reset();
      DimmingRectangles[ClosingLevel].reset();
      g_window_ids[ClosingLevel] = 0;
      ShiftPopupLevels(ClosingLevel, PopupDepth);
      RemovePopupAndRectangle(parent, i);
    }
  }
  ResumePageTimers();
}

void ShiftPopupLevels(uint8_t removed_level, uint8_t top_level) {
  if (top_level >= kPopupLevels) top_level = kPopupLevels - 1;
  for (uint8_t level = removed_level; level < top_level; level++) {
    PopupControls[level] = PopupControls[level + 1];
    DimmingRectangles[level] = DimmingRectangles[level + 1];
    g_window_ids[level] = g_window_ids[level + 1];
  }
  if (removed_level < top_level) {
    // The top level moved down: it no longer holds its old popup.
    PopupControls[top_level].reset();
    DimmingRectangles[top_level].reset();
    g_window_ids[top_level] = 0;
  }
  if (PopupDepth > 0) PopupDepth--;
}

void RemoveTopWindow() {
  StopWindowTimer(kTimerPopupFadeOut);
  RemoveTopLevel(PopupDepth, PopupControls, DimmingRectangles, g_window_ids);
  ResumePageTimers();
}

void CloseAllWindows() {
  StopWindowTimer(kTimerPopupFadeOut);
  PowerQuestionOpen = 0;
  RemoveAllLevels(PopupDepth, RemoveTopWindow);
}

// ---- message windows ----

HRESULT App::OpenMessageWindow(uint32_t window_id) {
  if (PageShown == 0) {
    // Nothing can show before the first page: the requester will ask again.
    PowerQuestionOpen = 0;
    LowBatteryLatched = 0;
    return kHrOk;
  }
  plat::xaml::Grid* grid = nullptr;
  if (HrFailed(FindPageGrid(&grid))) return kHrFalse;
  const char* cls =
      window_id == kWndAttention || window_id == kWndErreur ? CatalogueClassOf(kWindowIds, window_id) : nullptr;
  Ref<UserControl> window;
  if (!cls || HrFailed(CreateUserControl(SharedApplication, cls, &window))) return kHrFalse;
  return PushMessageWindow(window.get(), grid->Children());
}

HRESULT PushMessageWindow(UserControl* window, UIElementCollection& children) {
  if (!window) return kHrFail;
  if (MessageControls[MessageDepth] && MessageDepth < kPopupLevels - 1) MessageDepth++;
  MessageControls[MessageDepth] = window;
  MessageRectangles[MessageDepth] = NewDimmingRectangle(0.5f);
  children.Add(MessageRectangles[MessageDepth].get());
  const HRESULT hr = children.Add(window);
  window->SetHorizontalAlignment(plat::xaml::HorizontalAlignment::Center);
  window->SetVerticalAlignment(plat::xaml::VerticalAlignment::Center);
  window->SetOpacity(1.0f);
  return hr;
}

void RemoveTopMessageWindow() { RemoveTopLevel(MessageDepth, MessageControls, MessageRectangles, nullptr); }

void CloseAllMessageWindows() {
  PowerQuestionOpen = 0;
  RemoveAllLevels(MessageDepth, RemoveTopMessageWindow);
}

void ForgetMessageWindows() {
  for (uint8_t level = 0; level < kPopupLevels; level++) {
    MessageControls[level].reset();
    MessageRectangles[level].reset();
  }
  MessageDepth = 0;
}

// ---- page timers during the fades ----

void SuspendPageTimers() {
  for (size_t i = 0; i < std::size(kPageTimers); i++)
    if (StopWindowTimer(kPageTimers[i].id)) SuspendedTimerFlags[i] = 1;
}

void ResumePageTimers() {
  for (size_t i = 0; i < std::size(kPageTimers); i++) {
    if (!SuspendedTimerFlags[i]) continue;
    const uint32_t id = kPageTimers[i].id;
    StartWindowTimer(id, kPageTimers[i].period_ms, WindowTimerCallbackOf(id));
  }
  for (uint32_t& f : SuspendedTimerFlags) f = 0;
}

void ForgetSuspendedTimer(uint32_t id) {
  for (size_t i = 0; i < std::size(kPageTimers); i++)
    if (kPageTimers[i].id == id) SuspendedTimerFlags[i] = 0;
}

bool IsTimerSuspended(uint32_t id) {
  for (size_t i = 0; i < std::size(kPageTimers); i++)
    if (kPageTimers[i].id == id) return SuspendedTimerFlags[i] != 0;
  return false;
}

void UpdateMainWindow() {
  if (VisualHost) VisualHost->UpdateNow();
}

void ResetPopupStacks() {
  StopWindowTimer(kTimerPopupFadeIn);
  StopWindowTimer(kTimerPopupFadeOut);
  for (uint8_t level = 0; level < kPopupLevels; level++) {
    PopupControls[level].reset();
    DimmingRectangles[level].reset();
    MessageControls[level].reset();
    MessageRectangles[level].reset();
    g_window_ids[level] = 0;
  }
  ClosedHandlers().clear();
  PopupDepth = MessageDepth = ClosingLevel = 0;
  FadeInPending = FadeOutPending = 0;
  for (uint32_t& f : SuspendedTimerFlags) f = 0;
}

// ---- closed handlers of the message windows (the main-window dispatcher's) ----

bool AttachTopMessageWindowClosed(WindowClosedHandler handler) {
  UserControl* window = MessageControls[MessageDepth].get();
  if (!window || !handler) return false;
  auto& list = ClosedHandlers();
  std::erase_if(list, [](const AttachedClosedHandler& a) { return !OnMessageStack(a.window); });
  Ref<ClosedHandlerDelegate> d(new ClosedHandlerDelegate(handler));
  window->IsEnabledChanged.Add(d.get());
  list.push_back({window, handler, d});
  return true;
}

void DetachMessageWindowClosed(void* sender, WindowClosedHandler handler) {
  auto& list = ClosedHandlers();
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->window != sender || it->handler != handler) continue;
    if (OnMessageStack(it->window)) it->window->IsEnabledChanged.Remove(it->delegate.get());
    list.erase(it);
    return;
  }
}
