// Wnd_Reglage: one of the two service adjustments of "ConfApp.bin", chosen
// by ReglageTarget: the battery-voltage coefficient beside the live battery
// voltage (refreshed by timer 5 while the window is open), or the minimum
// backlight level, applied to the screen at each step. The steps change the
// block in memory (the battery monitor takes the coefficient from its next
// reading); OK saves the file and closes.
#include <cstdio>

#include "acquisition/background_services.h"
#include "core/battery.h"
#include "core/lang_text.h"
#include "core/service_files.h"
#include "core/texts/service_texts.h"
#include "platform/xaml/button.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/repeat_button.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/live_instances.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/user_control_classes.h"
#include "ui/shell/window_timers.h"
#include "ui/system/service_pages.h"
#include "ui/system/system_window.h"

namespace {

// Children of grdReglage.
constexpr int kBatteryPicture = 0;
constexpr int kBacklightPicture = 1;
// This picture is hidden for both adjustments.
constexpr int kSparePicture = 2;
constexpr int kMinusKey = 3;
constexpr int kPlusKey = 4;
constexpr int kValueText = 5;

// Both limits fit the int8_t that holds the coefficient (-128..127), so a step inside them cannot
// overflow it.
constexpr int kCoefficientMin = -100, kCoefficientMax = 100;
// The screen is given the level plus one, so 62 here means 63 there, the top of the brightness
// slider's range.
constexpr int kBacklightMax = 62;
constexpr uint32_t kBatteryRefreshMs = 330;

}  // namespace

class Wnd_Reglage final : public SystemWindow {
 public:
  // Timer 5: the battery text of the open window.
  static void OnRefreshTimer();

 protected:
  std::span<const ElementBinding> Bindings() const override { return kElements; }
  void AttachHandlers() override;

 private:
  HRESULT OnGridLoaded(Object* sender, RoutedEventArgs* args);
  HRESULT OnStep(Object* sender, RoutedEventArgs* args);
  HRESULT OnOk(Object* sender, RoutedEventArgs* args);
  void RefreshBatteryText();
  void RefreshBacklightText();

  plat::xaml::Ref<plat::xaml::Grid> grdReglage_;
  plat::xaml::Ref<plat::xaml::RepeatButton> rbtngrdReglage_3_, rbtngrdReglage_4_;
  plat::xaml::Ref<plat::xaml::Button> btngrdReglage_5_;
  static const ElementBinding kElements[4];
};

const ElementBinding Wnd_Reglage::kElements[4] = {
    Bind<&Wnd_Reglage::grdReglage_>("grdReglage"),
    Bind<&Wnd_Reglage::rbtngrdReglage_3_>("rbtngrdReglage_3"),
    Bind<&Wnd_Reglage::rbtngrdReglage_4_>("rbtngrdReglage_4"),
    Bind<&Wnd_Reglage::btngrdReglage_5_>("btngrdReglage_5"),
};

void Wnd_Reglage::AttachHandlers() {
  AttachLoaded(grdReglage_.get(), &Wnd_Reglage::OnGridLoaded);
  AttachClick(rbtngrdReglage_3_.get(), &Wnd_Reglage::OnStep);
  AttachClick(rbtngrdReglage_4_.get(), &Wnd_Reglage::OnStep);
  AttachClick(btngrdReglage_5_.get(), &Wnd_Reglage::OnOk);
}

HRESULT Wnd_Reglage::OnGridLoaded(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  plat::xaml::Grid* g = grdReglage_.get();
  // Any target other than the battery is treated as the backlight, here and in OnStep.
  const bool battery = ReglageTarget == kReglageBattery;
  ShowChild(g, kBatteryPicture, battery ? 1 : 0);
  ShowChild(g, kBacklightPicture, battery ? 0 : 1);
  ShowChild(g, kSparePicture, 0);
  if (battery) {
    // The timer's callback finds the window through this reference, so it is set before the timer
    // starts.
    AdjustWindowInstance = UserControlRef(this);
    RefreshBatteryText();
    // Stopping first means that a timer still running from an earlier load is replaced, not
    // doubled.
    StopWindowTimer(kTimerReglageBattery);
    StartWindowTimer(kTimerReglageBattery, kBatteryRefreshMs, &Wnd_Reglage::OnRefreshTimer);
  } else {
    RefreshBacklightText();
  }
  return kHrOk;
}

// The callback is static and has no window of its own. If the reference is empty or holds another
// type, the cast gives null and the tick does nothing.
void Wnd_Reglage::OnRefreshTimer() {
  if (auto* w = dynamic_cast<Wnd_Reglage*>(AdjustWindowInstance.get())) w->RefreshBatteryText();
}

void Wnd_Reglage::RefreshBatteryText() {
  // This is a reference into the configuration, so the clamp corrects the stored value as well as
  // the text: 120 becomes 100, and OK would then save 100.
  int8_t& coefficient = AppConfig.BatteryOffset;
  if (coefficient < kCoefficientMin) coefficient = kCoefficientMin;
  if (coefficient > kCoefficientMax) coefficient = kCoefficientMax;
  // The voltage is read once, so that volts and millivolts come from the same reading even if the
  // monitor updates it meanwhile. The padding matters: 7005 must read 7.005, not 7.5.
  const unsigned mv = BatteryMillivolts.load();
  char text[100];
  std::snprintf(text, sizeof text, "%s %u.%03u V\n%s %d", GetLangText(TxtBatteryVoltage), mv / 1000, mv % 1000,
                GetLangText(TxtBatteryCoefficient), int(coefficient));
  SetChildText(grdReglage_.get(), kValueText, text);
}

void Wnd_Reglage::RefreshBacklightText() {
  uint8_t& level = AppConfig.MinimumBacklight;
  if (level > kBacklightMax) level = kBacklightMax;
  char text[40];
  std::snprintf(text, sizeof text, "%s %u", GetLangText(TxtMinimumBacklight), unsigned(level));
  SetChildText(grdReglage_.get(), kValueText, text);
  // The stored range 0..62 becomes 1..63, so the lowest setting still sends 1 and never 0. As the
  // call is made here, the level takes effect on opening the window and after each step.
  SetBacklightLevel(static_cast<uint8_t>(level + 1));
}

HRESULT Wnd_Reglage::OnStep(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  // A held repeat button raises its click again and again, so each call moves the value by one. A
  // sender that is neither key is ignored without an error.
  const int index = GetRepeatButtonIndexInParent(sender);
  if (index != kMinusKey && index != kPlusKey) return kHrOk;
  const bool up = index == kPlusKey;
  if (ReglageTarget == kReglageBattery) {
    // The limit is tested before the step, so at 100 a further plus changes nothing; the refresh
    // then shows the value.
    int8_t& c = AppConfig.BatteryOffset;
    if (up && c < kCoefficientMax) ++c;
    if (!up && c > kCoefficientMin) --c;
    RefreshBatteryText();
  } else {
    uint8_t& level = AppConfig.MinimumBacklight;
    if (up && level < kBacklightMax) ++level;
    if (!up && level > 0) --level;
    RefreshBacklightText();
  }
  return kHrOk;
}

HRESULT Wnd_Reglage::OnOk(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  // The steps are already in memory, so the save needs no values passed to it. The timer is
  // stopped before the reference is dropped and the window closed, so that no tick is left to look
  // for it. The backlight adjustment takes the same path, though it started no timer.
  SaveConfApp();
  StopWindowTimer(kTimerReglageBattery);
  AdjustWindowInstance.reset();
  CloseWindow(0);
  return kHrOk;
}

QAR_USER_CONTROL_FACTORY(Wnd_Reglage)
