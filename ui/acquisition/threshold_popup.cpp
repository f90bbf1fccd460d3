/*
 * Turns clicks in a popup with two thresholds into changes of the shared setup. The S1 and S2
 * handlers differ only in passing threshold number 0 or 1 to a common routine, while the derived
 * class supplies the condition, the channel, the texts and the redrawing. An enable click stores,
 * commits and redraws at once. A value takes two steps: NumPadExchange is filled and the keypad
 * opened, then the same record is read when the keypad's result arrives.
 */
#include "ui/acquisition/threshold_popup.h"

#include <cmath>
#include <cstdio>

#include "acquisition/trigger_condition.h"
#include "core/setup_block.h"
#include "ui/acquisition/condition_editing.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/locked_setters.h"
#include "ui/shell/num_pad_exchange.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/user_control_classes.h"
#include "ui/shell/wnd_num.h"

void ThresholdPopup::AttachHandlers() {
  using T = ThresholdPopup;
  AttachClick(boxes_[0].get(), &T::OnS1EnableClick);
  AttachClick(boxes_[1].get(), &T::OnS2EnableClick);
  // directions_ is one flat array: with four buttons per panel, S1 takes entries 0 to 3 and S2
  // entries 4 to 7. More than four per panel would run past its eight entries.
  for (int i = 0; i < directions_per_panel_; i++) {
    AttachClick(directions_[i].get(), &T::OnS1DirectionClick);
    AttachClick(directions_[directions_per_panel_ + i].get(), &T::OnS2DirectionClick);
  }
  AttachClick(value_keys_[0].get(), &T::OnS1ValueClick);
  AttachClick(value_keys_[1].get(), &T::OnS2ValueClick);
  AttachClick(exit_.get(), &T::OnExitClick);
  AttachLoaded(root_.get(), &T::OnGridLoaded);
}

HRESULT ThresholdPopup::OnGridLoaded(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  SetTexts();
  Refresh();
  return kHrOk;
}

void ThresholdPopup::StoreEnabled(uint8_t n) {
  plat::xaml::CheckBox* box = boxes_[n].get();
  if (!box) return;
  // Click arrives after the check box has toggled, so GetIsChecked already gives the state to
  // store.
  SetConfigBitLocked(&Edited().SlotChannels[n].Set, EditedChannel(), box->GetIsChecked() ? 1 : 0);
  PostConfigCommit();
  Refresh();
}

HRESULT ThresholdPopup::OnS1EnableClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  StoreEnabled(0);
  return kHrOk;
}

HRESULT ThresholdPopup::OnS2EnableClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  StoreEnabled(1);
  return kHrOk;
}

HRESULT ThresholdPopup::OnS1DirectionClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  return StoreDirection(0, GetRadioIndexInParent(sender));
}

HRESULT ThresholdPopup::OnS2DirectionClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  return StoreDirection(1, GetRadioIndexInParent(sender));
}

// The keypad starts from a clean exchange, so that what another keypad
// entry set (an integer or unsigned entry, a unit of its own) does not
// carry over to a threshold.
void ThresholdPopup::OpenValueKeypad(uint8_t n) {
  const uint8_t ch = EditedChannel();
  const float value = Setup.ChannelThresholds[ch][n];
  // The reset has to precede the legend, sign and value, which it would otherwise wipe.
  ResetNumPadExchange();
  NumPadExchangeRecord& x = NumPadExchange;
  FormatLegend(n, x.legend, sizeof x.legend);
  // Sign and magnitude go in separately: -2.5 becomes "-" and 2.5, zero becomes "+" and 0.
  std::snprintf(x.signText, sizeof x.signText, "%s", value < 0 ? "-" : "+");
  x.value = std::fabs(double(value));
  if (KeypadOnEditedChannel()) CurrentChannel = ch;
  // The exchange is not given the threshold number, so the choice of handler is what brings n back
  // to StoreEntered.
  result_.Open(this, kWndNum, n == 0 ? &ThresholdPopup::OnS1ValueEntered : &ThresholdPopup::OnS2ValueEntered);
}

HRESULT ThresholdPopup::OnS1ValueClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  OpenValueKeypad(0);
  return kHrOk;
}

HRESULT ThresholdPopup::OnS2ValueClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  OpenValueKeypad(1);
  return kHrOk;
}

HRESULT ThresholdPopup::StoreEntered(uint8_t n, Object* sender, BoolChangedEventArgs* args) {
  if (const HRESULT hr = result_.Take(sender, args); hr != kHrOk) return hr;
  if (NumPadExchange.accepted != 1) return kHrOk;
  const uint8_t ch = EditedChannel();
  SetConfigFloatLocked(&Setup.ChannelThresholds[ch][n], NumPadExchange.value);
  // The raw word is derived from the float read back from the setup, so it follows the value as
  // stored, after any rounding to float.
  StoreThresholdRaw(ch, n, Setup.ChannelThresholds[ch][n]);
  PostConfigCommit();
  Refresh();
  return kHrOk;
}

HRESULT ThresholdPopup::OnS1ValueEntered(Object* sender, BoolChangedEventArgs* args) {
  return StoreEntered(0, sender, args);
}

HRESULT ThresholdPopup::OnS2ValueEntered(Object* sender, BoolChangedEventArgs* args) {
  return StoreEntered(1, sender, args);
}

void ThresholdPopup::ShowWarning(plat::xaml::Grid* panel, int image, const char* text) {
  const bool shown = text && text[0];
  // The text is set before the pair is shown, so an earlier message does not appear first.
  SetChildText(panel, image + 1, shown ? text : "");
  ShowChild(panel, image, shown ? 1 : 0);
  ShowChild(panel, image + 1, shown ? 1 : 0);
}

HRESULT ThresholdPopup::OnExitClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  CloseWindow(1);
  return kHrOk;
}
