// Setting-handler services used by the setup code.
#pragma once
#include <cstdint>

// The highest chart-speed index the chart-speed setting accepts (18 after a check).
extern uint8_t MaxPaperSpeedIndex;
// While an acquisition or a chart recording runs: posts the stop-first warning and
// returns non-zero; otherwise 0.
uint8_t PostWarnIfRunning();
