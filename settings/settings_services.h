// Setting handlers and the legacy menu state: what the core uses.
#pragma once
#include <cstdint>

// Id of the legacy screen state: 10 the run menu, 11 the trace screen, 13
// and 14 the adjustment screens; 0 = none.
extern volatile uint8_t LegacyScreenId;

// Opens BasePath + "mathfile" (created empty when missing) and reads its
// first 10 bytes.
void LoadMathFile();

// The highest chart-speed index the chart-speed setting accepts (18 after a check).
extern uint8_t MaxPaperSpeedIndex;
// While an acquisition or a chart recording runs: posts the stop-first warning and
// returns non-zero; otherwise 0.
uint8_t PostWarnIfRunning();

// 1: the adjustment values are to be redrawn (set after a remote adjustment);
// the background service redraws them and clears it.
extern uint8_t AdjustRefreshPending;
// Redraws the adjustment values.
void RefreshAdjustmentValues();

// ---- what the run control and the record view use ----
// The recording mode banner of the status zone.
void DrawModeBanner();
// Main-window code 23 (the trace page's time-base caption).
void PostTimeBaseRefresh();
// Frees the legacy file lists.
void ReleaseFileLists();
// Empties the status lines of the legacy screen.
void ClearStatusLines();
// Redraws the trace area (1: whole).
void RefreshTraceArea(uint8_t whole);
// The legacy screen-mode word (8: the run screen without the record view).
extern uint16_t LegacyScreenMode;
