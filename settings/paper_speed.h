// The chart (paper) speed: one index shared by the screen chart and the paper
// drive, the setup's PaperSpeedIndex (0 slowest .. MaxPaperSpeedIndex
// fastest). The paper path's own run-time index is the chart's PaperSpeedIndex
// (chart/chart_services.h).
#pragma once
#include <cstdint>

// The highest index the chart-speed setting accepts (18 after a setup check).
extern uint8_t MaxPaperSpeedIndex;

// Stores a new speed index (source 0 the speed page, 1 the other callers; the
// result is the same). Indexes one or two past MaxPaperSpeedIndex become
// MaxPaperSpeedIndex, higher ones (a step below 0 arrives as 255) become 0.
// While a plot runs, an index above 15 is refused when the plot also records
// (SaveOnRunKey) or a record file is open: nothing is stored. Otherwise the
// index is stored and, unless the run key holds the paper (Prefs byte 3), a
// running plot's paper restarts. The speed page's deferred call runs it under
// ConfigMutex, a remote command without it.
void SetPaperSpeed(uint8_t source, uint8_t index);
// Direct mode only (MemoryMode 0): 18 becomes 17 while a record file is open,
// then SetPaperSpeed(1, index). Ignored in the memory modes.
void SetPaperSpeedIndexChecked(uint8_t index);
// After the remote base speed (BaseSpeed) was stored: a low byte of 16..127
// becomes 16 (128, "none", stays); a running paper recording is re-programmed.
void ApplyPaperSpeedLimits();
// A running plot's paper (TraceState 1, the drive on) restarts at the new speed.
void RestartPaperAfterSpeedChange();
// In network-analysis mode the numeric chart and the paper XY output go off.
void ClearNetworkRecordFlags();
// Hooks still called after paper and quantity changes: nothing to do.
void OpenPaperMenu();
void NotifyQuantityMenu();
