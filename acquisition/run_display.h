// The run display state the recorder state machine and the record view
// touch: status zone, chart plot, view modes and the channels shown.
//
// Stand-in: the run display owns these names (run_display_seam.cpp goes when
// it is built).
#pragma once
#include <cstdint>

#include "core/setup_records.h"

extern uint16_t LastDrawnColumn;    // 65535 = none: the next point starts a new line
extern uint8_t StatusRedrawFlags;   // bit 0 file progress, bit 1 record information
extern uint8_t FullScreenFlag;
extern uint16_t LegacyMenuScreen;
extern uint8_t PlotRunning;
extern uint8_t RecordCursorView;
extern uint8_t RunViewMode;
extern uint8_t RunMeasurementFlag;
extern uint8_t PendingGraphType;    // graph type for the next run reset, + 1; 0 none
extern int16_t TraceRingHead;
// Channels the trace shows; [1] is the copy kept for the power-network view.
extern ChannelSelection DisplayedChannels[2];

void RedrawStatusZone();
void MeasureStatusTextWidth();
void ComputeRateCode();
// The waiting texts of a run whose record view opens at the trigger.
void DrawWaitStatus();
void PrepareLiveTraceView();
void ResetTraceScreen(uint8_t mode);
void LoadRunOptionFlag();
// The paper XY flag follows GraphType (1 = XY), then the run display refreshes.
void SetXyModeFlagAndRefresh();
// Marks the last drawn column invalid and, outside the record view, re-applies
// the run display settings.
void RequestTraceRefresh();
