// Wnd_VoiesSpeciales: the measurement of the special input CurrentChannel
// (K1..K4, window kWndVoiesSpeciales): frequency, rotation speed in
// revolutions per minute (the frequency scaled by a = 60, b = 0), counter or
// PWM. A press stores the type with every field that follows from it, all
// under one hold of ConfigMutex, and hands the change to the engine; the
// popup stays open until its exit key, which closes with the result signal.
//
// The scale and thresholds are multiplied by 60 for rotation speed and
// divided by 60 for the other three on every press, whatever the mode was
// before: pressing "Fréquence" twice divides twice. That is the instrument's
// behaviour, kept as it is.

#include "acquisition/counter_inputs.h"
#include "acquisition/input_types.h"
#include "core/lang_text.h"
#include "core/setup_block.h"
#include "core/texts/channels_texts.h"
#include "platform/xaml/button.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/radio_button.h"
#include "ui/channels/channel_edits.h"
#include "ui/channels/channel_popup.h"
#include "ui/channels/current_channel.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/locked_setters.h"
#include "ui/shell/user_control_classes.h"

namespace {

// Children 0..3 of grdVoies.
enum Mode : int { kModeFrequency = 0, kModeRotationSpeed = 1, kModeCounter = 2, kModePwm = 3 };
constexpr int kModeCount = 4;

bool IsSpecialInput(uint8_t ch) { return ch >= kFirstSpecialChannel && ch < kFirstSpecialChannel + kSpecialInputCount; }

bool InRotationSpeedMode(uint8_t ch) { return Setup.ChannelType[ch] == kInputFrequency && InRotationSpeedScaling(ch); }

// The mode shown checked; -1 for none.
int ModeOf(uint8_t ch) {
  switch (Setup.ChannelType[ch]) {
    case kInputFrequency: return InRotationSpeedMode(ch) ? kModeRotationSpeed : kModeFrequency;
    case kInputCounter: return kModeCounter;
    case kInputPwm: return kModePwm;
    default: return -1;
  }
}

// The fields of one mode, for an input of the special inputs.
void ApplyMode(uint8_t ch, int mode) {
  const uint8_t type = mode == kModeCounter ? kInputCounter : mode == kModePwm ? kInputPwm : kInputFrequency;
  const bool held = LockConfigForStore();  // the setters below take it again
  SetConfigByteLocked(&Setup.ChannelType[ch], type);
  StoreRotationSpeedScaling(ch, mode == kModeRotationSpeed);
  UnlockConfigAfterStore(held);
  if (mode == kModeCounter) ResetCounterSlot(uint8_t(ch - kFirstSpecialChannel));
}

}  // namespace

class Wnd_VoiesSpeciales final : public ChannelPopup {
 protected:
  std::span<const ElementBinding> Bindings() const override { return kElements; }
  void AttachHandlers() override;

 private:
  HRESULT OnGridLoaded(Object* sender, RoutedEventArgs* args);
  HRESULT OnTypeClick(Object* sender, RoutedEventArgs* args);

  plat::xaml::Ref<plat::xaml::Grid> grdVoies_;
  plat::xaml::Ref<plat::xaml::RadioButton> rbtgrdVoieType_[kModeCount];
  plat::xaml::Ref<plat::xaml::Button> btngrdVoieType_3_;
  static const ElementBinding kElements[6];
};

const ElementBinding Wnd_VoiesSpeciales::kElements[6] = {
    Bind<&Wnd_VoiesSpeciales::grdVoies_>("grdVoies"),
    BindAt<&Wnd_VoiesSpeciales::rbtgrdVoieType_, 0>("rbtgrdVoieType_0"),
    BindAt<&Wnd_VoiesSpeciales::rbtgrdVoieType_, 1>("rbtgrdVoieType_1"),
    BindAt<&Wnd_VoiesSpeciales::rbtgrdVoieType_, 2>("rbtgrdVoieType_2"),
    BindAt<&Wnd_VoiesSpeciales::rbtgrdVoieType_, 3>("rbtgrdVoieType_3"),
    Bind<&Wnd_VoiesSpeciales::btngrdVoieType_3_>("btngrdVoieType_3"),
};

void Wnd_VoiesSpeciales::AttachHandlers() {
  AttachLoaded(grdVoies_.get(), &Wnd_VoiesSpeciales::OnGridLoaded);
  for (auto& key : rbtgrdVoieType_) AttachClick(key.get(), &Wnd_VoiesSpeciales::OnTypeClick);
  AttachClick(btngrdVoieType_3_.get(), &Wnd_VoiesSpeciales::OnExitClick);
}

HRESULT Wnd_VoiesSpeciales::OnGridLoaded(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  const std::string rpm = std::string(GetLangText(TxtInputTypeFrequency)) + " " + GetLangText(TxtRotationSpeedUnit);
  SetChildText(grdVoies_.get(), kModeFrequency, GetLangText(TxtInputTypeFrequency));
  SetChildText(grdVoies_.get(), kModeRotationSpeed, rpm.c_str());
  SetChildText(grdVoies_.get(), kModeCounter, GetLangText(TxtInputTypeCounter));
  SetChildText(grdVoies_.get(), kModePwm, GetLangText(TxtInputTypePwm));
  const uint8_t ch = CurrentChannel;
  if (IsSpecialInput(ch))
    if (const int mode = ModeOf(ch); mode >= 0) SetChildChecked(grdVoies_.get(), mode, 1);
  return kHrOk;
}

HRESULT Wnd_VoiesSpeciales::OnTypeClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  const uint8_t ch = CurrentChannel;
  const int mode = GetRadioIndexInParent(sender);
  if (!IsSpecialInput(ch) || mode < 0 || mode >= kModeCount) return kHrOk;
  ApplyMode(ch, mode);
  PostChannelChange();
  return kHrOk;
}

QAR_USER_CONTROL_FACTORY(Wnd_VoiesSpeciales)
