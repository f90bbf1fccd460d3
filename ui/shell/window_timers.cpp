/*
 * Keeps one slot per timer id with its callback and period, while the window runs the actual
 * timer. A start with no window yet is marked pending, and StartPendingWindowTimers hands it over
 * once there is one. DispatchWindowTimer then finds the callback by id.
 */
#include "ui/shell/window_timers.h"

#include "ui/shell/app.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/ui_dispatch.h"

namespace {

constexpr uint32_t kTimerSlots = 64;

struct TimerSlot {
  WindowTimerCallback callback = nullptr;
  uint32_t period_ms = 0;
  bool pending = false;  // started before there was a window
};

TimerSlot g_timers[kTimerSlots];

// The id is compared at full width, so a large WM_TIMER id is rejected, not truncated onto a slot.
TimerSlot* SlotOf(uintptr_t id) { return id < kTimerSlots ? &g_timers[id] : nullptr; }

// The window that owns the timers: MainWindow, or before the host is
// started (the cover page starts its timer while it loads) the host's own.
plat::WindowHandle TimerWindow() {
  if (plat::WindowHandle main = MainWindow) return main;
  return VisualHost ? VisualHost->Window() : nullptr;
}

}  // namespace

bool StartWindowTimer(uint32_t id, uint32_t period_ms, WindowTimerCallback callback) {
  TimerSlot* slot = SlotOf(id);
  if (!slot) return false;
  slot->callback = callback;
  slot->period_ms = period_ms;
  plat::WindowHandle w = TimerWindow();
  slot->pending = !w;
  // A waiting timer counts as started, so true does not mean the window already runs it.
  return w ? w->SetTimer(id, period_ms) : true;
}

bool StopWindowTimer(uint32_t id) {
  TimerSlot* slot = SlotOf(id);
  // Read before the flag is cleared, so stopping a timer that was still waiting also returns true.
  const bool was_pending = slot && slot->pending;
  if (slot) slot->pending = false;
  plat::WindowHandle w = TimerWindow();
  return (w && w->KillTimer(id)) || was_pending;
}

bool WindowTimerRunning(uint32_t id) {
  const TimerSlot* slot = SlotOf(id);
  plat::WindowHandle w = TimerWindow();
  return (slot && slot->pending) || (w && w->HasTimer(id));
}

void StartPendingWindowTimers() {
  plat::WindowHandle w = TimerWindow();
  if (!w) return;
  for (uint32_t id = 0; id < kTimerSlots; id++) {
    if (!g_timers[id].pending) continue;
    // One the window refuses stays pending for the next start.
    g_timers[id].pending = !w->SetTimer(id, g_timers[id].period_ms);
  }
}

WindowTimerCallback WindowTimerCallbackOf(uint32_t id) {
  const TimerSlot* slot = SlotOf(id);
  return slot ? slot->callback : nullptr;
}

uint32_t WindowTimerPeriodOf(uint32_t id) {
  const TimerSlot* slot = SlotOf(id);
  return slot ? slot->period_ms : 0;
}

bool DispatchWindowTimer(uintptr_t id) {
  TimerSlot* slot = SlotOf(id);
  if (!slot || !slot->callback) return false;
  UiDispatchScope scope;
  slot->callback();
  return true;
}

void ForgetWindowTimers() {
  plat::WindowHandle w = TimerWindow();
  // Kills all 64 ids, started or not, then empties the slots, so callbacks and periods are lost
  // too.
  for (uint32_t id = 0; id < kTimerSlots; id++) {
    if (w) w->KillTimer(id);
    g_timers[id] = TimerSlot{};
  }
}
