// Wnd_Abort: the progress window (window kWndAbort). It shows ProgressText
// and, every 33 ms (window timer kTimerProgress), the byte ProgressValue
// points to on its progress bar; the bar is hidden when there is no byte or
// it is above 100 at opening. Its abort key, shown only when there is an
// abort callback, calls it and closes the window without a result. When the
// window goes it clears ProgressValue and ProgressAbortCallback, and its
// timer stops.
#include "platform/xaml/button.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/progress_bar.h"
#include "platform/xaml/text_block.h"
#include "ui/shell/custom_user_control.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/message_exchange.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/user_control_classes.h"
#include "ui/shell/window_timers.h"

namespace {
constexpr uint32_t kProgressPeriodMs = 33;
constexpr uint8_t kProgressFull = 100;
}  // namespace

class Wnd_Abort final : public CustomUserControl {
 public:
  // The timer, which may outlive the host window, stops at its next tick.
  ~Wnd_Abort() override {
    if (shown_ == this) {
      shown_ = nullptr;
      ProgressValue = nullptr;
      ProgressAbortCallback = nullptr;
    }
  }

 protected:
  std::span<const ElementBinding> Bindings() const override { return kElements; }
  void AttachHandlers() override { AttachClick(btnAbortExit_.get(), &Wnd_Abort::OnAbortClick); }
  HRESULT SetUp(HRESULT bound) override {
    if (txtAbort_) txtAbort_->SetText(ProgressText);
    ShowElementPtr(btnAbortExit_.get(), ProgressAbortCallback ? 1 : 0);
    const bool bar = ProgressValue && *ProgressValue <= kProgressFull;
    ShowElementPtr(prgAbort_.get(), bar ? 1 : 0);
    shown_ = this;
    ShowProgress();
    StartWindowTimer(kTimerProgress, kProgressPeriodMs, &Wnd_Abort::OnProgressTimer);
    return bound;
  }

 private:
  static void OnProgressTimer() {
    if (shown_)
      shown_->ShowProgress();
    else
      StopWindowTimer(kTimerProgress);
  }
  void ShowProgress() {
    if (prgAbort_ && ProgressValue) prgAbort_->SetValue(double(*ProgressValue));
  }
  HRESULT OnAbortClick(Object* sender, RoutedEventArgs* args) {
    if (!sender || !args) return kHrInvalidArg;
    if (ProgressAbortCallback) ProgressAbortCallback();
    CloseWindow(0);
    return kHrOk;
  }

  static inline Wnd_Abort* shown_ = nullptr;  // the window the timer serves
  plat::xaml::Ref<plat::xaml::Grid> grdAbort_;
  plat::xaml::Ref<plat::xaml::TextBlock> txtAbort_;
  plat::xaml::Ref<plat::xaml::ProgressBar> prgAbort_;
  plat::xaml::Ref<plat::xaml::Button> btnAbortExit_;
  static const ElementBinding kElements[4];
};

const ElementBinding Wnd_Abort::kElements[4] = {
    Bind<&Wnd_Abort::grdAbort_>("grdAbort"),
    Bind<&Wnd_Abort::txtAbort_>("txtAbort"),
    Bind<&Wnd_Abort::prgAbort_>("prgAbort"),
    Bind<&Wnd_Abort::btnAbortExit_>("btnAbortExit"),
};

QAR_USER_CONTROL_FACTORY(Wnd_Abort)
