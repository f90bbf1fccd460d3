// The user-interface shell seen from tests that drive the engine: the
// popup and message-window stacks as plain state, the message windows'
// closing, the progress window's text and abort, and the reset between
// tests (the App, its headless host and the class registry go, so the next
// CreateApp starts afresh).
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/main_window.h"
#include "platform/screen/screen.h"
#include "ui/shell/app.h"
#include "ui/shell/call_queue.h"
#include "ui/shell/locked_setters.h"
#include "ui/shell/message_exchange.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/status.h"
#include "ui/shell/status_services.h"
#include "ui/shell/window_timers.h"
#include "ui/trace/trace_page.h"

// Closes the message window on top as its own key would (the answer already
// in AttentionAnswer): the result signal runs its handler; a window that no
// handler removes goes at once.
inline void CloseTopMessageWindow() {
  plat::xaml::Ref<plat::xaml::UserControl> top = MessageControls[MessageDepth];
  if (!top) return;
  StopWindowTimer(kTimerAttentionCountdown);
  AttentionCountdownOn = 0;
  top->SetIsEnabled(false);
  top->SetIsEnabled(true);
  if (MessageControls[MessageDepth] == top) RemoveTopMessageWindow();
}

inline size_t MessageWindowDepth() {
  size_t n = 0;
  for (const auto& w : MessageControls) n += w ? 1 : 0;
  return n;
}

// The window ids on the popup stack, bottom first.
inline std::vector<uint32_t> PopupStackIds() {
  std::vector<uint32_t> ids;
  for (uint8_t level = 0; level < kPopupLevels; level++)
    if (PopupControls[level]) ids.push_back(PopupWindowIdAt(level));
  return ids;
}

inline const char16_t* ProgressWindowText() { return ProgressText; }

inline void RunProgressCancel() {
  if (ProgressAbortCallback) ProgressAbortCallback();
}

// Ends the App and forgets the shell's state; the next host is headless.
inline void ResetShellStandIn() {
  ShutdownAppForTests();
  ResetStatusBarState();
  ResetChannelZoomState();
  ResetTriggerEpaPageState();
  ResetMessageExchange();
  ResetCallQueueState();
  ResetLockedSetterState();
  ResetTracePageState();
  plat::screen::SetDefaultMode(plat::screen::Mode::Headless);
}
