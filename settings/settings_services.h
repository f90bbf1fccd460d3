// Setting handlers and the legacy menu state: what the core uses.
#pragma once
#include <atomic>
#include <cstdint>

#include "settings/config_handlers.h"  // DrawModeBanner, ClearStatusLines
#include "settings/paper_speed.h"      // MaxPaperSpeedIndex
#include "settings/run_guards.h"       // PostWarnIfRunning

// Id of the legacy screen state: 10 the run menu, 11 the trace screen, 13
// and 14 the adjustment screens, 18 the go/no-go template view; 0 = none.
extern std::atomic<uint8_t> LegacyScreenId;
constexpr uint8_t kLegacyTraceScreen = 11;
constexpr uint8_t kLegacyTemplateScreen = 18;

// Opens BasePath + "mathfile" (created empty when missing) and reads its
// first 10 bytes.
void LoadMathFile();

// 1: the adjustment values are to be redrawn (set after a remote adjustment);
// the background service redraws them and clears it.
extern uint8_t AdjustRefreshPending;
// Redraws the adjustment values.
void RefreshAdjustmentValues();

// ---- what the run control and the record view use ----
// Main-window code 23 (the trace page's time-base caption).
void PostTimeBaseRefresh();
// Frees the legacy file lists.
void ReleaseFileLists();
// Redraws the trace area (1: whole).
void RefreshTraceArea(uint8_t whole);
// The legacy screen-mode word (8: the run screen without the record view).
extern uint16_t LegacyScreenMode;

// ---- the legacy menus ----
// The legacy trigger menu; it draws nothing, so opening it does nothing.
void OpenTriggerMenu();
// The routine the legacy menu engine runs after it paints a page (null: none).
extern void (*MenuAfterPaintHook)();
