// The power-network analysis's share of the tick chain.
#pragma once
#include <atomic>
#include <cstdint>

// Every 5 ms: a harmonics line to the export file when one is due.
void WriteHarmonicsExportLine();
// Set every 640 ms by the 5 ms chain; the network view clears it.
extern std::atomic<uint8_t> NetworkViewRefreshRequest;

// ---- what the run display and the chart's display trigger use ----
#include "core/setup_records.h"

// The power-network sample words the trace draws in a power-network record view.
extern uint16_t NetworkTraceWords[245];
// The graph type of the power-network views back to its start.
void ResetNetworkGraphType();
void RefreshHarmonicsDisplay();
// The measured fundamental frequency of the network (Hz).
float NetworkFundamentalHz();
