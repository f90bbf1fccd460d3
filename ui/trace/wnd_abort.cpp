// Wnd_Abort: the progress window (window 50) of the trace display pages,
// minimal for now (no progress bar yet): it shows ProgressText, and its
// abort key, shown only when there is an abort callback, calls it once
// and closes the window without a result.
#include "ui/shell/message_exchange.h"
#include "ui/shell/minimal_user_control.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/user_control_classes.h"

class Wnd_Abort final : public MinimalWindow {
 public:
  Wnd_Abort() : MinimalWindow(false, true) {}

 protected:
  HRESULT SetUp(HRESULT bound) override {
    if (MessageText()) MessageText()->SetText(ProgressText);
    if (ExitKey())
      ExitKey()->SetVisibility(ProgressAbortCallback ? plat::xaml::Visibility::Visible
                                                     : plat::xaml::Visibility::Collapsed);
    return bound;
  }
  HRESULT OnExitClick(Object* sender, RoutedEventArgs* args) override {
    if (!sender || !args) return kHrInvalidArg;
    if (ProgressAbortCallback) ProgressAbortCallback();
    CloseWindow(0);
    return kHrOk;
  }
};

QAR_USER_CONTROL_FACTORY(Wnd_Abort)
