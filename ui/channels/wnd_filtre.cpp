// Wnd_Filtre: the low-pass filter of the input CurrentChannel (window
// kWndFiltre), off ("Sans") or on ("Avec") with its cut-off frequency, typed
// on the keypad and held to 0.01..10 Hz. Every choice is stored at once and
// handed to the engine; the exit key closes with the result signal.
#include <cmath>
#include <cstdio>

#include "core/channel_set.h"
#include "core/lang_text.h"
#include "core/setup_block.h"
#include "core/texts/channels_texts.h"
#include "platform/xaml/button.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/radio_button.h"
#include "ui/channels/channel_popup.h"
#include "ui/channels/current_channel.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/locked_setters.h"
#include "ui/shell/user_control_classes.h"

namespace {

// Children of grdFiltre.
constexpr int kChoiceOff = 0;
constexpr int kChoiceOn = 1;
constexpr int kCutoffKey = 2;
// The filter's values: 0 off, 1 on; a stored value of the grid's child count
// (4) or more is repaired to 0, 2 and 3 are kept (neither choice is ticked).
constexpr double kCutoffMinHz = 0.01;
constexpr double kCutoffMaxHz = 10.0;

}  // namespace

class Wnd_Filtre final : public ChannelPopup {
 protected:
  std::span<const ElementBinding> Bindings() const override { return kElements; }
  void AttachHandlers() override;

 private:
  HRESULT OnGridLoaded(Object* sender, RoutedEventArgs* args);
  HRESULT OnFilterChoice(Object* sender, RoutedEventArgs* args);
  HRESULT OnCutoffClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnCutoffEntered(Object* sender, BoolChangedEventArgs* args);
  // Shows the stored state of the channel; repairs a filter value past the
  // grid's children.
  void Refresh();

  plat::xaml::Ref<plat::xaml::Grid> grdFiltre_;
  plat::xaml::Ref<plat::xaml::RadioButton> rbtgrdFiltre_[2];
  plat::xaml::Ref<plat::xaml::Button> btngrdEntreeFiltre_2_, btngrdFiltre_9_;
  static const ElementBinding kElements[5];
};

const ElementBinding Wnd_Filtre::kElements[5] = {
    Bind<&Wnd_Filtre::grdFiltre_>("grdFiltre"),
    BindAt<&Wnd_Filtre::rbtgrdFiltre_, 0>("rbtgrdFiltre_0"),
    BindAt<&Wnd_Filtre::rbtgrdFiltre_, 1>("rbtgrdFiltre_1"),
    Bind<&Wnd_Filtre::btngrdEntreeFiltre_2_>("btngrdEntreeFiltre_2"),
    Bind<&Wnd_Filtre::btngrdFiltre_9_>("btngrdFiltre_9"),
};

void Wnd_Filtre::AttachHandlers() {
  AttachLoaded(grdFiltre_.get(), &Wnd_Filtre::OnGridLoaded);
  for (auto& choice : rbtgrdFiltre_) AttachClick(choice.get(), &Wnd_Filtre::OnFilterChoice);
  AttachClick(btngrdEntreeFiltre_2_.get(), &Wnd_Filtre::OnCutoffClick);
  AttachClick(btngrdFiltre_9_.get(), &Wnd_Filtre::OnExitClick);
}

HRESULT Wnd_Filtre::OnGridLoaded(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  SetChildText(grdFiltre_.get(), kChoiceOff, GetLangTextItem(TxtFilterChoices, 0));
  SetChildText(grdFiltre_.get(), kChoiceOn, GetLangTextItem(TxtFilterChoices, 1));
  Refresh();
  PostChannelChange();
  return kHrOk;
}

void Wnd_Filtre::Refresh() {
  const uint8_t ch = CurrentChannel;
  if (ch >= kInputChannelCount) return;
  uint8_t& on = Setup.ChannelFilterOn[ch];
  if (grdFiltre_ && on >= grdFiltre_->Children().Count()) SetConfigByteLocked(&on, 0);
  SetChildChecked(grdFiltre_.get(), on, 1);  // no choice ticked for 2 and 3
  if (on == 1) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f Hz", double(Setup.ChannelFilterCutoff[ch]));
    ShowChild(grdFiltre_.get(), kCutoffKey, 1);
    SetChildText(grdFiltre_.get(), kCutoffKey, text);
  } else {
    ShowChild(grdFiltre_.get(), kCutoffKey, 0);
  }
}

HRESULT Wnd_Filtre::OnFilterChoice(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  const uint8_t ch = CurrentChannel;
  const int i = GetRadioIndexInParent(sender);
  if (ch >= kInputChannelCount || (i != kChoiceOff && i != kChoiceOn)) return kHrFail;
  ShowChild(grdFiltre_.get(), kCutoffKey, i == kChoiceOn ? 1 : 0);
  SetConfigByteLocked(&Setup.ChannelFilterOn[ch], i);
  Refresh();
  PostChannelChange();
  return kHrOk;
}

HRESULT Wnd_Filtre::OnCutoffClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  const uint8_t ch = CurrentChannel;
  if (ch >= kInputChannelCount) return kHrFail;
  char legend[100], hint[100];
  std::snprintf(legend, sizeof legend, "%s %s", GetLangText(TxtFilter), ChannelLabels[ch]);
  std::snprintf(hint, sizeof hint, "Min = %.2f, Max = %.2f", kCutoffMinHz, kCutoffMaxHz);
  KeypadEntry entry;
  entry.legend = legend;
  entry.value = Setup.ChannelFilterCutoff[ch];
  entry.unit = "Hz";
  entry.range_hint = hint;
  return OpenKeypad(entry, &Wnd_Filtre::OnCutoffEntered) ? kHrOk : kHrFail;
}

HRESULT Wnd_Filtre::OnCutoffEntered(Object* sender, BoolChangedEventArgs* args) {
  double v = 0;
  if (const HRESULT hr = TakeKeypadValue(sender, args, &v); HrFailed(hr)) return hr;
  const uint8_t ch = CurrentChannel;
  if (ch >= kInputChannelCount) return kHrFail;
  if (v > kCutoffMaxHz) v = kCutoffMaxHz;
  if (!(v >= kCutoffMinHz)) v = kCutoffMinHz;  // below, or not a number
  SetConfigFloatLocked(&Setup.ChannelFilterCutoff[ch], v);
  Refresh();
  PostChannelChange();
  return kHrOk;
}

QAR_USER_CONTROL_FACTORY(Wnd_Filtre)
