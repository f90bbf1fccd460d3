// What the remote run commands need of the memory plot, the XY chart format
// and the paper recording's start condition.
//
// The memory plot owns StartMemoryPlot and ResetXyFormat (chart/memory_plot.h);
// the paper run's start condition is still a stand-in (plot_services_seam.cpp).
#pragma once
#include <cstdint>

// The legacy screen id of the trace (chart) screen.
constexpr uint16_t kTraceLegacyScreen = 11;

// Starts a memory plot of the record shown (its state leaves 0).
void StartMemoryPlot();
// The XY format of the chart as a value (100, 200 or 250); the memory plot's
// square back to its 800 dots.
int32_t ResetXyFormat();
// 1 while a paper recording waits for its start condition (started under a
// start condition without saving to disk).
extern uint8_t PaperWaitsForStart;
// The start condition of a waiting paper recording, met by the remote side.
void TriggerFromRemote();
