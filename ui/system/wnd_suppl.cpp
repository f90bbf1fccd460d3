// Wnd_Suppl: the supplementary options (window kWndSuppl, layout 172): the
// key beep, the recorder lock, the electrical adjustment, the brightness,
// the start screen and the Modbus TCP server.
//
// The lock asks first; after the yes the window closes and a countdown on
// timer kTimerLockCountdown clicks once a second, and at the tenth second the
// recorder is locked (the lock word set, the lock screen opened).
//
// Children of grdSuppl: 0 key-beep box, 1 lock key, 2 its caption,
// 3 adjustment key, 4 its caption, 5 exit, 6 brightness key, 7 its caption,
// 8 start-screen key, 9 its caption, 10 Modbus key, 11 its caption, 12 title.
#include "acquisition/buzzer.h"
#include "core/file_access.h"
#include "core/lang_text.h"
#include "core/main_window.h"
#include "core/prefs_block.h"
#include "core/texts/system_texts.h"
#include "platform/xaml/button.h"
#include "platform/xaml/check_box.h"
#include "platform/xaml/grid.h"
#include "settings/run_guards.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/custom_user_control.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/popup_result.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/user_control_classes.h"
#include "ui/shell/window_timers.h"
#include "ui/system/system_pages.h"

uint32_t LockCountdownTicks = 0;
uint32_t UnlockPressCount = 0;

void ResetLockState() {
  StopWindowTimer(kTimerLockCountdown);
  LockCountdownTicks = 0;
  UnlockPressCount = 0;
}

namespace {

enum SupplChild : int {
  kKeyBeepBox = 0,
  kLockKey = 1,
  kLockCaption = 2,
  kAdjustmentKey = 3,
  kAdjustmentCaption = 4,
  kBrightnessKey = 6,
  kBrightnessCaption = 7,
  kStartScreenKey = 8,
  kStartScreenCaption = 9,
  kModbusKey = 10,
  kModbusCaption = 11,
  kTitle = 12,
};

constexpr uint32_t kLockTickMs = 1000;
constexpr uint32_t kLockAfterTicks = 10;
// On the USB disk, this file makes the start-screen key show the screen test
// in place of the cover page.
constexpr char kScreenTestMarker[] = "/usb hd/damiervelqor";

void OnLockTimer() {
  if (++LockCountdownTicks >= kLockAfterTicks) {
    StopWindowTimer(kTimerLockCountdown);
    Shared(Prefs.KeyboardLock) = 1;
    OpenWindow(kWndVerrouillage);
    return;
  }
  PendingToneSequence = kToneKeyClick;
}

// After the yes: the question, still fading out, goes at once, then this
// window closes and the countdown starts.
void StartLockCountdown() {
  if (PopupWindowIdAt(PopupDepth) == kWndAttention) RemoveClosedWindow();
  if (PopupWindowIdAt(PopupDepth) == kWndSuppl) CloseWindow(1);
  StopWindowTimer(kTimerLockCountdown);
  LockCountdownTicks = 0;
  StartWindowTimer(kTimerLockCountdown, kLockTickMs, OnLockTimer);
}

}  // namespace

class Wnd_Suppl final : public CustomUserControl {
 protected:
  std::span<const ElementBinding> Bindings() const override { return kElements; }
  void AttachHandlers() override {
    AttachClick(chkgrdSuppl_0_.get(), &Wnd_Suppl::OnKeyBeepClick);
    for (auto& b : items_) AttachClick(b.get(), &Wnd_Suppl::OnItemClick);
    AttachClick(btngrdSuppl_5_.get(), &Wnd_Suppl::OnExit);
    AttachLoaded(grdSuppl_.get(), &Wnd_Suppl::OnGridLoaded);
  }

 private:
  HRESULT OnGridLoaded(Object* sender, RoutedEventArgs* args) {
    if (!sender || !args) return kHrInvalidArg;
    plat::xaml::Grid* g = grdSuppl_.get();
    SetChildText(g, kKeyBeepBox, GetLangText(TxtKeyBeep));
    SetChildChecked(g, kKeyBeepBox, Shared(Prefs.KeyClickOn) == 1 ? 1 : 0);
    SetChildText(g, kLockCaption, GetLangText(TxtRecorderLock));
    SetChildText(g, kAdjustmentCaption, GetLangText(TxtElectricalAdjustment));
    SetChildText(g, kBrightnessCaption, GetLangText(TxtScreenBrightness));
    SetChildText(g, kStartScreenCaption, GetLangText(TxtStartScreen));
    SetChildText(g, kModbusCaption, GetLangText(TxtModbusServerOption));
    SetChildText(g, kTitle, GetLangText(TxtAdditionalOption));
    return kHrOk;
  }
  HRESULT OnKeyBeepClick(Object* sender, RoutedEventArgs* args) {
    if (!sender || !args || !chkgrdSuppl_0_) return kHrInvalidArg;
    Shared(Prefs.KeyClickOn) = chkgrdSuppl_0_->GetIsChecked() ? 1 : 0;
    return kHrOk;
  }
  HRESULT OnItemClick(Object* sender, RoutedEventArgs* args) {
    auto* key = dynamic_cast<plat::xaml::UIElement*>(sender);
    if (!key || !args) return kHrInvalidArg;
    switch (GetButtonIndexInParent(key)) {
      case kLockKey:
        if (ShowAttention(GetLangText(TxtLockWarning)) == kHrOk && PopupWindowIdAt(PopupDepth) == kWndAttention)
          result_.Attach(this, PopupControls[PopupDepth].get(), &Wnd_Suppl::OnLockAnswer);
        break;
      case kAdjustmentKey:
        if (!WarnIfRunning()) OpenWindow(kWndAjustage);
        break;
      case kBrightnessKey: OpenWindow(kWndLumin); break;
      case kStartScreenKey: ShowPage(FileMissing(kScreenTestMarker) ? kPageGarde : kPageDamier); break;
      case kModbusKey: OpenWindow(kWndModbus); break;
      default: break;
    }
    return kHrOk;
  }
  HRESULT OnLockAnswer(Object* sender, BoolChangedEventArgs* args) {
    if (HRESULT hr = result_.Take(sender, args); hr != kHrOk) return kHrFail;
    if (AttentionAnswer != 1) return kHrOk;
    // The question closes after this handler: the countdown starts after it.
    return PostUiCall(StartLockCountdown) ? kHrOk : kHrFail;
  }
  HRESULT OnExit(Object* sender, RoutedEventArgs* args) {
    if (!sender || !args) return kHrInvalidArg;
    CloseWindow(1);
    return kHrOk;
  }

  plat::xaml::Ref<plat::xaml::Grid> grdSuppl_;
  plat::xaml::Ref<plat::xaml::CheckBox> chkgrdSuppl_0_;
  plat::xaml::Ref<plat::xaml::Button> items_[5], btngrdSuppl_5_;
  PopupResult result_;
  static const ElementBinding kElements[8];
};

const ElementBinding Wnd_Suppl::kElements[8] = {
    Bind<&Wnd_Suppl::grdSuppl_>("grdSuppl"),           Bind<&Wnd_Suppl::chkgrdSuppl_0_>("chkgrdSuppl_0"),
    BindAt<&Wnd_Suppl::items_, 0>("btngrdSuppl_1"),    BindAt<&Wnd_Suppl::items_, 1>("btngrdSuppl_3"),
    Bind<&Wnd_Suppl::btngrdSuppl_5_>("btngrdSuppl_5"), BindAt<&Wnd_Suppl::items_, 2>("btngrdSuppl_6"),
    BindAt<&Wnd_Suppl::items_, 3>("btngrdSuppl_7"),    BindAt<&Wnd_Suppl::items_, 4>("btngrdSuppl_8"),
};

QAR_USER_CONTROL_FACTORY(Wnd_Suppl)
