// What the network, Wi-Fi and Modbus windows share: one one-shot result
// delegate for the popup they open over themselves (the keypad, the text
// keyboard, the attention question), and their close key.
#pragma once
#include "platform/xaml/events.h"
#include "platform/xaml/user_control.h"
#include "ui/shell/custom_user_control.h"

class SystemWindow : public CustomUserControl {
 protected:
  SystemWindow() = default;

  // Attaches the handler to the popup's result signal; false for no popup.
  template <class C>
  bool AttachResult(plat::xaml::UserControl* popup, HRESULT (C::*handler)(Object*, BoolChangedEventArgs*)) {
    if (!popup) return false;
    result_ = MakeXamlDelegate(static_cast<C*>(this), handler);
    popup->IsEnabledChanged.Add(result_.get());
    return true;
  }
  // The first step of a result handler: false on the change to disabled
  // (nothing done); on the change to enabled the handler is detached and the
  // result is true.
  bool TakeResult(Object* sender, BoolChangedEventArgs* args);
  // The attention question with the text (Windows-1252), its popup or null.
  static plat::xaml::UserControl* AskQuestion(const char* text);
  // The close key: closes with the result signal for the opener.
  HRESULT OnCloseClick(Object* sender, RoutedEventArgs* args);

 private:
  plat::xaml::Ref<plat::xaml::Delegate<BoolChangedEventArgs>> result_;
};
