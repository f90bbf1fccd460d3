// Wnd_Capteur: the external sensor of channel CurrentChannel (window
// kWndCapteur): a 4-20 mA current loop, a 0-10 V sensor or none, the three
// radios at children 0, 3 and 6 of "grdCapteur" (their pictures at 1 and 4,
// their captions at 2, 5 and 7). OK (in "grdHorloge") applies the pending
// choice in one step: input type, shunt, two-point scaling and its unit;
// cancel stores nothing. Both close the window with the result signal.
//
// The window opens on the option matching the channel's settings and makes
// it the pending choice, so OK applies what the screen shows.
#include <cstdio>
#include <cstring>

#include "core/setup_block.h"
#include "core/texts/channels_texts.h"
#include "platform/xaml/button.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/radio_button.h"
#include "ui/channels/channel_popup_exchange.h"
#include "ui/channels/current_channel.h"
#include "ui/shell/custom_user_control.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/user_control_classes.h"

namespace {

constexpr int kCurrentLoopChild = 0, kVoltageChild = 3, kWithoutChild = 6;
constexpr int kCurrentLoopCaption = 2, kVoltageCaption = 5, kWithoutCaption = 7;
constexpr uint8_t kInputVoltage = 0, kInputCurrent = 1;
constexpr uint8_t kFunctionNone = 0, kFunctionTwoPoint = 1;
constexpr float kLoopShuntOhms = 50.0f;

// What each choice stores, in the order of the stores.
struct SensorSetting {
  uint8_t input_type;
  bool shunt;  // the 50-ohm shunt of the current loop
  uint8_t function;
  bool whole_points;  // the measured points are whole numbers (stored from integers)
  double x1, x2;      // the measured points
  int32_t y1, y2;     // the values shown for them
};
constexpr SensorSetting kCurrentLoop{kInputCurrent, true, kFunctionTwoPoint, false, 0.004, 0.02, 0, 1};
constexpr SensorSetting kVoltage{kInputVoltage, false, kFunctionTwoPoint, true, 0, 10, 0, 1};
constexpr SensorSetting kWithout{kInputVoltage, false, kFunctionNone, true, 0, 10, 0, 0};
// The unit of the scaled channel for every choice: "A" and zero bytes.
constexpr char kSensorUnit[sizeof Setup.ChannelUserUnits[0]] = "A";

const SensorSetting* SettingOf(uint32_t choice) {
  switch (choice) {
    case kSensorCurrentLoop: return &kCurrentLoop;
    case kSensorVoltage: return &kVoltage;
    case kSensorWithout: return &kWithout;
    default: return nullptr;
  }
}

void ApplySensor(uint8_t n, const SensorSetting& s) {
  SetConfigByteLocked(&Setup.ChannelType[n], s.input_type);
  if (s.shunt) {
    uint32_t pattern;
    std::memcpy(&pattern, &kLoopShuntOhms, sizeof pattern);
    SetConfigRaw32Locked(&Setup.ChannelShunt[n], pattern);
  }
  SetConfigByteLocked(&Setup.ChannelFunction[n], s.function);
  if (s.whole_points) {
    SetConfigFloatFromIntLocked(&Setup.ChannelCoeffB[n], int32_t(s.x1));
    SetConfigFloatFromIntLocked(&Setup.ChannelCoeffA[n], int32_t(s.x2));
  } else {
    SetConfigFloatLocked(&Setup.ChannelCoeffB[n], s.x1);
    SetConfigFloatLocked(&Setup.ChannelCoeffA[n], s.x2);
  }
  CopyConfigLocked(Setup.ChannelUserUnits[n], kSensorUnit, sizeof kSensorUnit);
  SetConfigFloatFromIntLocked(&Setup.ChannelCoeffC[n], s.y1);
  SetConfigFloatFromIntLocked(&Setup.ChannelCoeffD[n], s.y2);
}

}  // namespace

class Wnd_Capteur final : public CustomUserControl {
 protected:
  std::span<const ElementBinding> Bindings() const override { return kElements; }
  void AttachHandlers() override {
    for (auto& option : btngrdCapteur_) AttachClick(option.get(), &Wnd_Capteur::OnOptionClick);
    AttachLoaded(grdCapteur_.get(), &Wnd_Capteur::OnGridLoaded);
    AttachClick(btngrdCopieVoie_6_.get(), &Wnd_Capteur::OnOkClick);
    AttachClick(btngrdCopieVoie_7_.get(), &Wnd_Capteur::OnCancelClick);
  }

 private:
  HRESULT OnGridLoaded(Object* sender, RoutedEventArgs* args) {
    if (!sender || !args) return kHrInvalidArg;
    plat::xaml::Grid* grid = grdCapteur_.get();
    const char* sensor = GetLangText(TxtSensor);
    char caption[64];
    std::snprintf(caption, sizeof caption, "%s 4-20mA", sensor);
    SetChildText(grid, kCurrentLoopCaption, caption);
    std::snprintf(caption, sizeof caption, "%s 0-10V", sensor);
    SetChildText(grid, kVoltageCaption, caption);
    SetChildText(grid, kWithoutCaption, GetLangTextItem(TxtNoSensorList, 0));

    // The input type decides before the scaling function.
    uint32_t shown = kSensorWithout;
    if (CurrentChannel < std::size(Setup.ChannelType)) {
      if (Setup.ChannelType[CurrentChannel] == kInputCurrent)
        shown = kSensorCurrentLoop;
      else if (Setup.ChannelFunction[CurrentChannel] == kFunctionTwoPoint)
        shown = kSensorVoltage;
    }
    const int child = shown == kSensorCurrentLoop ? kCurrentLoopChild
                      : shown == kSensorVoltage   ? kVoltageChild
                                                  : kWithoutChild;
    SetChildChecked(grid, child, 1);
    PendingSensorChoice = shown;
    return kHrOk;
  }
  HRESULT OnOptionClick(Object* sender, RoutedEventArgs* args) {
    auto* option = dynamic_cast<plat::xaml::RadioButton*>(sender);
    if (!option || !args) return kHrInvalidArg;
    switch (GetRadioIndexInParent(option)) {
      case kCurrentLoopChild: PendingSensorChoice = kSensorCurrentLoop; break;
      case kVoltageChild: PendingSensorChoice = kSensorVoltage; break;
      case kWithoutChild: PendingSensorChoice = kSensorWithout; break;
      default: break;
    }
    return kHrOk;
  }
  // OK and cancel act whatever their arguments.
  HRESULT OnOkClick(Object*, RoutedEventArgs*) {
    const SensorSetting* setting = SettingOf(PendingSensorChoice);
    if (setting && CurrentChannel < std::size(Setup.ChannelType)) ApplySensor(CurrentChannel, *setting);
    PostBackgroundCall(CommitConfig);
    CloseWindow(1);
    return kHrOk;
  }
  HRESULT OnCancelClick(Object*, RoutedEventArgs*) {
    CloseWindow(1);
    return kHrOk;
  }

  plat::xaml::Ref<plat::xaml::Grid> grdCapteur_;
  plat::xaml::Ref<plat::xaml::RadioButton> btngrdCapteur_[3];
  plat::xaml::Ref<plat::xaml::Grid> grdHorloge_;
  plat::xaml::Ref<plat::xaml::Button> btngrdCopieVoie_6_;
  plat::xaml::Ref<plat::xaml::Button> btngrdCopieVoie_7_;
  static const ElementBinding kElements[7];
};

const ElementBinding Wnd_Capteur::kElements[7] = {
    Bind<&Wnd_Capteur::grdCapteur_>("grdCapteur"),
    BindAt<&Wnd_Capteur::btngrdCapteur_, 0>("btngrdCapteur_0"),
    BindAt<&Wnd_Capteur::btngrdCapteur_, 1>("btngrdCapteur_1"),
    BindAt<&Wnd_Capteur::btngrdCapteur_, 2>("btngrdCapteur_2"),
    Bind<&Wnd_Capteur::grdHorloge_>("grdHorloge"),
    Bind<&Wnd_Capteur::btngrdCopieVoie_6_>("btngrdCopieVoie_6"),
    Bind<&Wnd_Capteur::btngrdCopieVoie_7_>("btngrdCopieVoie_7"),
};

QAR_USER_CONTROL_FACTORY(Wnd_Capteur)
