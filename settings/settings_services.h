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
