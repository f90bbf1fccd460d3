// What the remote run commands need of the memory plot and the XY chart
// format (their owner is the memory plot, chart/memory_plot.h).
#pragma once
#include <cstdint>

// The legacy screen id of the trace (chart) screen.
constexpr uint16_t kTraceLegacyScreen = 11;

// Starts a memory plot of the record shown (its state leaves 0).
void StartMemoryPlot();
// The XY format of the chart as a value (100, 200 or 250); the memory plot's
// square back to its 800 dots.
int32_t ResetXyFormat();
