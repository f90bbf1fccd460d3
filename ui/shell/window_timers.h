// The window timers of the user interface: every one is a timer of
// MainWindow (the host's window), known by its id (one id per owner, 2..26), firing a callback on
// the UI thread. The host's hook procedure hands WM_TIMER to
// DispatchWindowTimer.
#pragma once
#include <cstdint>

using WindowTimerCallback = void (*)();

// Starts (or restarts) timer id with the period and callback; false for an
// id beyond the table. A timer started before the host window exists (the
// cover page loads before its host is made) starts with the host.
bool StartWindowTimer(uint32_t id, uint32_t period_ms, WindowTimerCallback callback);
// Starts the timers that waited for the host window.
void StartPendingWindowTimers();
// Stops timer id; true when it was running.
bool StopWindowTimer(uint32_t id);
bool WindowTimerRunning(uint32_t id);
// What the timer was last started with (the callback stays known after a
// stop, so a suspended timer can be started again).
WindowTimerCallback WindowTimerCallbackOf(uint32_t id);
uint32_t WindowTimerPeriodOf(uint32_t id);
// Runs the callback of a WM_TIMER of MainWindow; false for an id without
// one (it is then not a timer of the user interface).
bool DispatchWindowTimer(uintptr_t id);
// Forgets every timer (tests).
void ForgetWindowTimers();
