// The dispatch of user-interface code on the UI thread: every event
// handler, window-timer callback and main-window message runs inside a
// UiDispatchScope. Elements that leave the tree while such code runs (a page
// replaced from its own button's handler, a popup closed from its own
// handler) are kept alive until the outermost scope ends, so no handler
// ever runs on a freed object.
#pragma once
#include <cstdint>

#include "platform/os/window.h"
#include "platform/xaml/ui_element.h"

class UiDispatchScope {
 public:
  UiDispatchScope();
  ~UiDispatchScope();
  UiDispatchScope(const UiDispatchScope&) = delete;
  UiDispatchScope& operator=(const UiDispatchScope&) = delete;
};

// Keeps the element alive until the running dispatch ends (released at once
// when none runs).
void KeepAliveUntilDispatchEnds(plat::xaml::UIElement* element);
// How many elements wait for the end of the dispatch (tests).
size_t ElementsKeptAlive();

// Work of another thread on elements goes to the UI thread: the call is
// posted to MainWindow (private message kWmUiCall, the call's address as its
// first parameter) and the host's hook runs it inside a dispatch. False when
// there is no MainWindow to post to (the call is not made).
constexpr uint32_t kWmUiCall = plat::WM_USER + 0x100;  // clear of the application codes 1..35
bool PostUiCall(void (*call)());
// The host's hook: runs a posted call; false for any other message.
bool RunPostedUiCall(uint32_t msg, uintptr_t wparam);
