// The dispatch of user-interface code on the UI thread: every event
// handler, window-timer callback and main-window message runs inside a
// UiDispatchScope. Elements that leave the tree while such code runs (a page
// replaced from its own button's handler, a popup closed from its own
// handler) are kept alive until the outermost scope ends, so no handler
// ever runs on a freed object.
#pragma once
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
