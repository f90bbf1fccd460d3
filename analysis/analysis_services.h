// Power-network analysis: what the core calls.
#pragma once
#include <cstdint>

// Reads the size of the status bitmap and derives the layout bytes.
void MeasureStatusBitmap();
// One step of the harmonic analysis (background cycle); nothing while idle.
void HarmonicAnalysisStep();

// The power-analysis guard: 0 outside network-analysis mode; inside, the
// answer of PostWarnIfRunning, and when busy PlotRunning is also cleared.
uint8_t IsNetworkChangeBlocked();
// Recomputes the automatic measurements of every MeasurementSlots entry and
// redraws them; removed: the list has just lost an entry.
void RefreshAllMeasurements(uint8_t removed = 0);
// The network channel menu of the power-analysis mode (the legacy page
// "VOIES RESEAU"): its position and level count prepared, then the page opened.
void EnterNetworkChannelsMenu();
void OpenNetworkChannelsMenu();
