// What the popups of the channel pages share: the one hand-over of a change
// to the engine, and the numeric keypad opened for an entry with the
// popup's one-shot result delegate on it.
//
// A change is stored at once through a locked setter; then PostChannelChange
// hands it over (CommitConfig, then DeferredUpdateSelectedChannel for the
// channel CurrentChannel), once per change: the call queue holds three.
#pragma once
#include "platform/xaml/events.h"
#include "platform/xaml/user_control.h"
#include "ui/shell/custom_user_control.h"

class ChannelPopup : public CustomUserControl {
 protected:
  // An entry on the keypad (window kWndNum).
  struct KeypadEntry {
    const char* legend = "";        // the prompt line
    double value = 0;               // the start value; its sign becomes the sign text
    const char* unit = "";          // shown as given ("ohm" as the ohm sign)
    const char* range_hint = "";    // the hint line; empty: none
    bool unsigned_entry = false;    // no sign key
    bool plain_unit = false;        // no prefix or exponent keys
    bool hide_prefix_keys = false;  // the prefix keys hidden
    // The keypad takes the unit itself (unit then ignored): the unit of
    // CurrentChannel, or with of_input_type that of its input type.
    bool channel_unit = false;
    bool of_input_type = false;
  };

  ChannelPopup() = default;

  // Fills NumPadExchange from a cleared record, opens the keypad and
  // attaches the handler to its result signal; false when nothing opened.
  template <class C>
  bool OpenKeypad(const KeypadEntry& entry, HRESULT (C::*handler)(Object*, BoolChangedEventArgs*)) {
    plat::xaml::UserControl* pad = OpenKeypadWindow(entry);
    if (!pad) return false;
    keypad_result_ = MakeXamlDelegate(static_cast<C*>(this), handler);
    pad->IsEnabledChanged.Add(keypad_result_.get());
    return true;
  }
  // The first step of the result handler: E_INVALIDARG without a sender or
  // arguments, E_FAIL on the change to disabled (nothing done). On the
  // change to enabled the handler is detached; then E_FAIL when the keypad
  // was cancelled, 0 with the signed value when it was accepted.
  HRESULT TakeKeypadValue(Object* sender, BoolChangedEventArgs* args, double* value);

  static void PostChannelChange();
  // The exit key: closes with the result signal for the opener.
  HRESULT OnExitClick(Object* sender, RoutedEventArgs* args);

 private:
  static plat::xaml::UserControl* OpenKeypadWindow(const KeypadEntry& entry);

  plat::xaml::Ref<plat::xaml::Delegate<BoolChangedEventArgs>> keypad_result_;
};
