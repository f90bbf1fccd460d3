// The trace display pages: the state of the time-domain page that outlives
// its page object, and what the main-window messages call.
#pragma once
#include <atomic>
#include <cstdint>
#include <memory>

#include "core/setup_records.h"
#include "platform/os/sync.h"
#include "recording/replay_cursors.h"  // CursorsShown
#include "ui/shell/app_shell.h"        // TraceDisplayMode
#include "ui/trace/page_ft.h"

// The XY page (page 9): ui/trace/page_xy.h.
class Page_XY;

// The trace page and the XY page while they are shown, else null (the
// pages' object pointers; qualified names, as the classes take the plain ones).
// ShownTracePage is the time-domain page's live-instance reference: set by its
// load, cleared by the page change and by its refresh timer once the page is
// no longer page 10.
extern std::atomic<Page_Ft*> ShownTracePage;
extern std::atomic<Page_XY*> ShownXyPage;

// ---- the time-domain page's state (globals of the page, they outlive it) ----
// The page's copy of the displayed channel group, taken at every load.
struct TracePageGroupCopy {
  int32_t channel[24];  // -1 for an empty slot
  int32_t group;        // the group's identifier (its index in the group table)
  uint8_t shown[24];
};
extern TracePageGroupCopy TracePageGroup;
// Serialises the page's refresh, legend, cursor table and group switch; a new
// one at every load, the previous one released with it. Null before the first load.
plat::Mutex* TracePageMutex();
void RenewTracePageMutex();
extern uint32_t TraceGroupRowCount;  // legend cells used: 24 (20-input modules) or 14
// The channel the page's cursors and readouts follow (the page's own; the
// replay's CursorChannel, recording/replay_cursors.h, is the engine's copy).
extern uint32_t TraceCursorChannel;
extern uint32_t GroupSwitchTick;      // tick count of the last group-button press
extern uint32_t PendingTraceRefresh;  // a trace refresh asked of the refresh timer
// (CursorsShown, the cursors are shown, is the replay cursors' own:
// recording/replay_cursors.h.)
extern uint8_t LogicOutsideZones;  // screen option: the logic band outside the zones
// The channels counted for the chart zones (the displayed ones that are
// valid, in memory output those of the replayed block too); the zones are
// also laid out where the columns are drawn on another thread.
extern std::atomic<uint8_t> ShownCurveCount;
// The actual height of the logic grid above or below the zones (0 when the
// band is laid over the chart), kept by the logic grids' size handlers.
extern float LogicAreaHeight;
// The display-trigger controls of the toolbar are shown.
extern uint8_t DisplayTriggerShown;
extern uint8_t PositionSliderHold;  // the slider stays disabled after a run's end
// 1 while the page runs as the go/no-go template editor (page 17 from the
// acquisition page's template key); the status bar, the home page and the end
// of the memory output clear it (a remote page command on the background
// thread, while the page reads it).
extern std::atomic<uint8_t> TemplateEditMode;
// The channel 0..3 (A1..A4) the go/no-go template editor shows.
constexpr uint32_t kTemplateViewChannels = 4;
extern uint32_t TemplateViewChannel;
// The cursors of the page are the replay cursors (recording/replay_cursors.h):
// TimeCursor and ValueCursor in per mille, CursorMode, and ActiveCursor, which
// counts T1, T2, V1, V2; the page moves one cursor of the shown pair, number
// ActiveCursor & 1. The replay's CursorChannel is the engine's copy of
// TraceCursorChannel, refreshed with the value-cursor labels.
// x of the vertical measure arrow (value cursors, from the chart origin) and
// y of the horizontal one (time cursors).
constexpr float kMeasureLineStartX = 500.0f, kMeasureLineStartY = 300.0f;
extern float MeasureLinePos[2];
// Where the cursor readout panel goes: [1] while the cursors are shown, [0]
// otherwise (left, top, right, bottom); dragging the panel stores into the one in use.
constexpr float kCursorPanelInset = 4.0f;
extern float CursorPanelMargin[2][4];
// Where the measurement panel goes (left, top, right, bottom); dragging the
// panel stores its new margin here, and it is kept until the program ends.
constexpr float kCalcPanelLeft = 4.0f, kCalcPanelTop = 400.0f;
extern float CalcPanelMargin[4];
// The memory-plot window is open (set and cleared by that window).
extern std::atomic<uint8_t> MemoryPlotWindowOpen;

// The refresh cycle's counters (not reset by a page load). The countdown of the
// cursor readouts is ValueRefreshCountdown (acquisition/frame_chain.h), which
// the 5 ms step counts down.
extern uint32_t LegendRefreshTicks;  // starts at 10
extern uint8_t ZoomUpdatePending;    // the position slider armed a deferred zoom update
extern uint32_t ZoomUpdateTicks;
extern uint8_t ComputingShown;  // the computing message of grdPlay is on
extern uint32_t ComputingTicks;

constexpr uint8_t kValueRefreshTicks = 50;     // 5 ms steps between two cursor readouts
constexpr uint32_t kLegendRefreshPeriod = 10;  // legend step every eleventh tick
constexpr uint32_t kZoomUpdateDelay = 10;      // zoom update posted at the eleventh tick
constexpr uint32_t kTraceRefreshMs = 55;       // period of the page's refresh timer

// "Calcul en cours" in the trace page's measurement panel and on the XY page
// (both: ShowComputingMessages, app_shell.h).
void ShowComputingMessage();
void ShowXyComputingMessage();
// (UpdateMeasurementPanel, which the main window's messages call, and
// PostCurveRebuild, which the chart calls after each pass, are in app_shell.h.)
// The zoom window clipped to the record, no cursor placed (a background call).
void DeferredUpdateZoomWindow();

// ---- the chart zones and the logic band ----
// A zone's list of channels (-1 after the last), as the Y scales build them.
constexpr int kZoneListSize = 24;
// 1 when an entry of the list is the channel (compared as 16-bit values);
// the third argument is not used.
int ZoneListHasChannel(const int16_t list[kZoneListSize], int32_t channel, int32_t unused);
// The number of chart zones the setup asks for, read as 1..10 (a zone count
// of 0 or above 10 from a setup image would divide by zero or overrun the
// ten zones).
uint32_t SetupZoneCount();
// The zone of a channel on the time-domain chart: its height (2 pixels less
// than the zone's) and its centre, from the top of the chart. The chart
// renderer asks it while page 10 or 17 is shown; a channel that no zone
// holds is given the zone of the last channel placed (zone 0 when none is).
void PrepareCurvePoints(uint8_t channel, float* zone_height, float* zone_centre);
// Where the renderer begins the logic band (TraceArea.LogicBandTop).
void ComputeLogicBandTop();
// The slot's place among the valid channels of the current group; -1 when
// none up to it is valid.
int32_t ShownChannelIndexOfSlot(int slot);
// Keeps the digits and points of the first `length` characters (at most 9),
// and a minus sign before them, as a terminated text in place.
void KeepDigitsAndPoint(char* text, int length);
// The graduated labels of the live page's time axis, and the graticule moved
// under them (nothing without a live page, or without a usable column time or
// major step).
void UpdateTimeAxisLabels();
// The recorded data shown again, and the page's texts that follow the view.
void RefreshRecordedView();

// Tests: the page state back to its start (the mutex released).
void ResetTracePageState();
