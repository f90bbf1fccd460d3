// Setting handlers and the legacy menu state: what the core uses.
#pragma once
#include <atomic>
#include <cstdint>

#include "settings/adjustment_handlers.h"  // AdjustRefreshPending, RefreshAdjustmentValues
#include "settings/config_handlers.h"      // DrawModeBanner, ClearStatusLines
#include "settings/legacy_menu.h"          // LegacyScreenId, LegacyInputMode, ReleaseFileLists
#include "settings/math_file.h"            // LoadMathFile, MeasurementFileName
#include "settings/paper_speed.h"          // MaxPaperSpeedIndex
#include "settings/run_guards.h"           // PostWarnIfRunning

// Legacy screen ids that live code tests (settings/legacy_menu.h has them all).
constexpr uint8_t kLegacyTraceScreen = kLegacyScreenTrace;
constexpr uint8_t kLegacyTemplateScreen = 18;

// ---- what the run control and the record view use ----
// Main-window code 23 (the trace page's time-base caption).
void PostTimeBaseRefresh();
// Redraws the trace area (1: whole).
void RefreshTraceArea(uint8_t whole);

// ---- the legacy menus ----
// The legacy trigger menu; it draws nothing, so opening it does nothing.
void OpenTriggerMenu();
