// The one-shot result delegate an opener attaches to the popup it opened:
// the popup hands its result back by switching its enabled state off and on
// (CloseWindow(1)); the delegate ignores the first change and detaches
// itself on the second, then acts. An opener keeps one of these for the one
// popup it waits for.
#pragma once
#include <cstdint>

#include "platform/xaml/control.h"
#include "platform/xaml/events.h"
#include "platform/xaml/user_control.h"
#include "ui/shell/custom_user_control.h"
#include "ui/shell/hresult.h"
#include "ui/shell/popup_stack.h"

class PopupResult {
 public:
  using Object = plat::xaml::Object;
  using Args = plat::xaml::BoolChangedEventArgs;

  // Opens the window and attaches opener's handler as its result delegate;
  // false (nothing attached) when no popup opened.
  template <class C>
  bool Open(C* opener, uint32_t window_id, HRESULT (C::*handler)(Object*, Args*)) {
    return Attach(opener, OpenWindowForResult(window_id), handler);
  }
  // The same for a popup already open (a question window shown by its
  // helper); false when there is none.
  template <class C>
  bool Attach(C* opener, plat::xaml::UserControl* window, HRESULT (C::*handler)(Object*, Args*)) {
    if (!window) return false;
    delegate_ = MakeXamlDelegate(opener, handler);
    window->IsEnabledChanged.Add(delegate_.get());
    return true;
  }
  // The first step of the handler: E_INVALIDARG without a sender or
  // arguments, E_FAIL on the change to disabled; on the change to enabled
  // the delegate is detached and 0 is returned.
  HRESULT Take(Object* sender, Args* args) {
    if (!sender || !args) return kHrInvalidArg;
    if (!args->new_value) return kHrFail;
    if (auto* popup = dynamic_cast<plat::xaml::Control*>(sender)) popup->IsEnabledChanged.Remove(delegate_.get());
    return kHrOk;
  }

 private:
  plat::xaml::Ref<plat::xaml::Delegate<Args>> delegate_;
};
