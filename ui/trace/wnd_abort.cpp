// Wnd_Abort: the progress window (window kWndAbort), opened only through
// ShowProgressWindow. Its grid "grdAbort" holds the message (child 0, shown
// literally), the progress bar (child 1) and the abort key (child 2,
// "btngrdAbort_2", shown only when there is an abort routine).
//
// When the grid has loaded, the window registers itself in the progress
// exchange and window timer kTimerProgress sets the bar every 33 ms from
// the engine's percent byte, read unsigned. The bar is collapsed for the
// whole opening when there is no byte or it is above 100 at that moment.
// Whenever the window leaves the screen (its abort key, the engine's
// "remove the top popup", a page change) the exchange's byte, window and
// abort routine are cleared together and the timer stops.
#include "platform/xaml/button.h"
#include "platform/xaml/grid.h"
#include "ui/shell/custom_user_control.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/message_exchange.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/user_control_classes.h"
#include "ui/shell/window_timers.h"

namespace {
constexpr uint32_t kProgressPeriodMs = 33;
constexpr uint8_t kProgressFull = 100;
constexpr int kTextChild = 0;
constexpr int kBarChild = 1;
constexpr int kAbortKeyChild = 2;
}  // namespace

class Wnd_Abort final : public CustomUserControl {
 public:
  ~Wnd_Abort() override {
    if (ProgressWindow == this) ProgressWindow = nullptr;
  }

 protected:
  std::span<const ElementBinding> Bindings() const override { return kElements; }
  void AttachHandlers() override {
    AttachLoaded(grdAbort_.get(), &Wnd_Abort::OnGridLoaded);
    AttachClick(btngrdAbort_2_.get(), &Wnd_Abort::OnAbortClick);
  }
  // The window's removal from the screen is its unload notification.
  void OnLiveChanged(bool live) override {
    CustomUserControl::OnLiveChanged(live);
    if (!live) OnUnloaded();
  }

 private:
  HRESULT OnGridLoaded(Object* sender, RoutedEventArgs* args) {
    if (!sender || !args) return kHrInvalidArg;
    Grid* grid = grdAbort_.get();
    SetChildTextW(grid, kTextChild, ProgressText);
    SetSliderValue(grid, kBarChild, 0.0f);
    ProgressWindow = this;
    ShowChild(grid, kAbortKeyChild, ProgressAbortCallback ? 1 : 0);
    const bool bar = ProgressValue && ProgressValue->load(std::memory_order_relaxed) <= kProgressFull;
    ShowChild(grid, kBarChild, bar ? 1 : 0);
    StartWindowTimer(kTimerProgress, kProgressPeriodMs, &Wnd_Abort::OnProgressTimer);
    return kHrOk;
  }

  static void OnProgressTimer() {
    auto* window = dynamic_cast<Wnd_Abort*>(ProgressWindow);
    if (!window || !ProgressValue) return;
    const uint8_t percent = ProgressValue->load(std::memory_order_relaxed);
    SetSliderValue(window->grdAbort_.get(), kBarChild, float(percent));
  }

  // Only the window the exchange serves (or, before any grid loaded, the one
  // it was filled for) clears it.
  void OnUnloaded() {
    if (ProgressWindow != nullptr && ProgressWindow != this) return;
    ProgressValue = nullptr;
    ProgressWindow = nullptr;
    ProgressAbortCallback = nullptr;
    StopWindowTimer(kTimerProgress);
  }

  HRESULT OnAbortClick(Object* sender, RoutedEventArgs* args) {
    if (!sender || !args) return kHrInvalidArg;
    // Taken out first: a second tap during the closing fade calls nothing.
    if (void (*abort)() = ProgressAbortCallback) {
      ProgressAbortCallback = nullptr;
      abort();
    }
    CloseWindow(0);
    return kHrOk;
  }

  using Grid = plat::xaml::Grid;
  plat::xaml::Ref<Grid> grdAbort_;
  plat::xaml::Ref<plat::xaml::Button> btngrdAbort_2_;
  static const ElementBinding kElements[2];
};

const ElementBinding Wnd_Abort::kElements[2] = {
    Bind<&Wnd_Abort::grdAbort_>("grdAbort"),
    Bind<&Wnd_Abort::btngrdAbort_2_>("btngrdAbort_2"),
};

QAR_USER_CONTROL_FACTORY(Wnd_Abort)
