// The run display state: the time base of the live chart and the time per
// chart column, the trace sources and colours, the run view mode, the
// full-screen and plot-running flags, the trace ring and the channels shown;
// and the operations that keep them consistent at the start and end of runs,
// for the plot toggle and for the record view.
//
// Threads: the UI thread (pages, run key) and the background thread (remote
// commands, the service tick). What the tick's trace columns also use (the
// ring and its positions, the plot flag, the trace source) changes under
// ChannelSetupLock (trace_ring.h); RunToggleBusy tells the chart that
// ApplyRunDisplaySettings is under way.
#pragma once
#include <atomic>
#include <cstdint>

#include "acquisition/trace_sources.h"
#include "core/setup_records.h"

// Index into SamplePeriodTable of the time per division of the live chart
// (10 divisions span it): 25..38, from 23 in power-network analysis. The tick
// takes it for its column interval while the pages and the remote commands
// change it: each writer stores its final value once.
extern std::atomic<int32_t> TimeBaseIndex;
// The chart column of the last point the chart drew (its ColumnPos): the
// chart joins its next point to it with a line; 65535 = none, so the next
// point starts a new line (a trace refresh, a replay reload, a run reset).
// Cleared from the pages, the remote commands and the run start while the
// chart draws.
extern std::atomic<uint16_t> LastDrawnColumn;
extern uint8_t StatusRedrawFlags;  // bit 0 file progress, bit 1 record information
// 1 while the view page covers the whole screen (no status bar, a clear exit
// key over the view): written by the pages' full-screen keys and popups and
// by the remote screen command (background thread), read by the pages.
extern std::atomic<uint8_t> FullScreenFlag;
extern uint16_t LegacyMenuScreen;
// 1 while the chart shows its stopped plot; the remote display commands change
// it on the background thread while the pages read it.
extern std::atomic<uint8_t> PlotRunning;
extern uint8_t RecordCursorView;
extern uint8_t RunViewMode;
extern std::atomic<uint8_t> RunMeasurementFlag;  // set by the pages and the remote display commands
extern uint8_t PendingGraphType;                 // graph type for the next run reset, + 1; 0 none
// Row of the trace ring that the next column fills (the replay and the run
// display set it to the newest row they placed); see trace_ring.h.
extern int16_t TraceRingHead;
extern uint8_t TraceRingWrapped;    // 1 while the rows are not in time order from row 0
extern int32_t TraceColumnCounter;  // columns drawn since the last reset
// Channels the trace shows; [1] is the copy kept for the power-network view.
// (Qualified: the setup's channels of the XY page are SetupBlock::XyChannels.)
extern ChannelSelection DisplayedChannels[2];
// Colour words of the traces: the setup's ChannelColour, or the power-network
// parameter colours in a power-network record view.
extern const uint32_t* TraceColourTable;

void LoadSpeedIndex();
void ApplyTimeBase();
void ApplySpeedChange();
void LoadRunOptionFlag();
void ResetTraceScreen(uint8_t mode);
void ApplyRunDisplaySettings();
void ResetRunState();
void RequestTraceRefresh();
// The legacy run menu left for the trace screen: the run-menu byte and the
// menu tree cleared, the trace screen's id and input mode, the trace drawn
// again. Only legacy menu items call it.
void LeaveRunMenu();
void ToggleFullScreen();
void TogglePlot();
void UnrollTraceRing();
void PrepareLiveTraceView();
// The waiting display of a run whose record view opens at the trigger.
void DrawWaitStatus();
void RedrawTraceView();
void RedrawAfterValueChange();
// The chart laid out (and cleared) again, then redrawn after a value change.
void ClearAndRedrawAfterValueChange();
void SetXyModeFlagAndRefresh();
uint32_t GetChannelColor(uint8_t channel);
// The channel's colour, or the grid colour when it equals the background.
uint32_t GetChannelTraceColor(uint8_t channel);
uint32_t GetChannelTraceColorAlias(uint8_t channel);

// The status zone (status_zone.h): the four run status lines.
void FormatRunStatusLines();
void FormatStatusLine(uint8_t n);
void DrawStatusZone();
void RedrawStatusZone();

// Values nothing in this system uses: no effect.
void MeasureStatusTextWidth();
void ComputeRateCode();

// Tests: the run display back to its start-up state.
void ResetRunDisplayState();
