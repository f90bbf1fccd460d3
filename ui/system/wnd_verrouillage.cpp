// Wnd_Verrouillage: the lock screen (window kWndVerrouillage, layout 188).
// It covers the instrument until its one key, at the top right, is pressed
// five times, each press within a second of the one before: a pause of a
// second (timer kTimerLockCountdown, shared with the options window's
// countdown, which has ended by then) starts the count again. The remote
// unlock command closes it too.
#include "core/prefs_block.h"
#include "platform/xaml/button.h"
#include "platform/xaml/grid.h"
#include "ui/shell/custom_user_control.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/user_control_classes.h"
#include "ui/shell/window_timers.h"
#include "ui/system/system_pages.h"

namespace {

constexpr uint32_t kUnlockPresses = 5;
constexpr uint32_t kPressTimeoutMs = 1000;

void OnTimeoutTimer() {
  UnlockPressCount = 0;
  StopWindowTimer(kTimerLockCountdown);
}

}  // namespace

class Wnd_Verrouillage final : public CustomUserControl {
 protected:
  std::span<const ElementBinding> Bindings() const override { return kElements; }
  void AttachHandlers() override { AttachClick(btngrdVerrouillage_0_.get(), &Wnd_Verrouillage::OnUnlockPress); }

 private:
  HRESULT OnUnlockPress(Object* sender, RoutedEventArgs* args) {
    if (!sender || !args) return kHrInvalidArg;
    StopWindowTimer(kTimerLockCountdown);
    if (++UnlockPressCount < kUnlockPresses) {
      StartWindowTimer(kTimerLockCountdown, kPressTimeoutMs, OnTimeoutTimer);
      return kHrOk;
    }
    UnlockPressCount = 0;
    Shared(Prefs.KeyboardLock) = 0;
    CloseWindow(1);
    return kHrOk;
  }

  plat::xaml::Ref<plat::xaml::Grid> grdVerrouillage_;
  plat::xaml::Ref<plat::xaml::Button> btngrdVerrouillage_0_;
  static const ElementBinding kElements[2];
};

const ElementBinding Wnd_Verrouillage::kElements[2] = {
    Bind<&Wnd_Verrouillage::grdVerrouillage_>("grdVerrouillage"),
    Bind<&Wnd_Verrouillage::btngrdVerrouillage_0_>("btngrdVerrouillage_0"),
};

QAR_USER_CONTROL_FACTORY(Wnd_Verrouillage)
