// The chart's column drawing: the rows of the trace ring become chart
// columns. A pass measures the time the new rows cover with two float
// accumulators (one per row, one per column), scrolls the working buffer by
// the matching column count, draws each new row into its column for every
// displayed trace and the logic lanes, copies the working buffer into the
// frame buffer, adds the overlays and presents the frame.
//
// Column positions count from the right edge of the chart area: pixel column
// x = ChartWidth - 1 - ColumnPos (in the vertical chart ColumnPos is the row).
//
// Threads: the UI thread only (background and tick threads request redraws).
#pragma once
#include <atomic>
#include <cstdint>

#include "acquisition/trace_ring.h"
#include "chart/chart_lines.h"
#include "recording/gonogo_template.h"

constexpr uint16_t kNoPoint = 65535;
constexpr int kColumnHistorySlots = 8;
constexpr int kChartChannelCount = 244;
// A pass draws at most this many rows.
constexpr int kMaxRowsPerPass = 10000;

// 1: the whole chart is drawn again at the trace page's next refresh tick
// (RedrawTraceView, which clears it). Set from other threads (a remote page
// command); the chart's freeze clears it too.
extern std::atomic<uint8_t> ChartRedrawRequest;

// Chart geometry and modes (set by the layout step, chart_layout.h).
extern uint8_t VerticalChartMode;
extern uint8_t XyGraphActive;
extern uint8_t LogicBandShown;
extern uint8_t LogicLaneCount;

// Microseconds per chart column (the row time is ChartColumnTime of the
// acquisition side, the time per trace ring row).
extern float ColumnTime;
extern float RowTimeAcc;
extern float ColumnTimeAcc;
extern int16_t LastDrawnRow;
extern int16_t CurrentDrawRow;
extern uint16_t LastColumnPos;
extern uint16_t ColumnValues[kTraceRowWords];
// The last screen rows of each trace (65535 none) and the previous point of
// the thin lines: a column joins them while LastDrawnColumn (run_display.h)
// names the column drawn last; once it is 65535 they are stale, and the next
// column forgets them and starts every trace and logic lane anew.
extern uint16_t TraceColumnHistory[kTraceRowWords][kColumnHistorySlots];
extern uint8_t ColumnSlot;
extern uint16_t TracePrevPoint[kTraceRowWords];
extern uint16_t PrevLogicWord;
// Every drawn row in the screen scale (the logic word last), and the index of
// the last one: the remote cyclic read takes them.
extern uint16_t DisplayedValueRing[kTraceRingRows][kTraceRowWords];
extern int16_t DisplayedValueLastRow;
// Line thickness of each trace in pixels (1 = consecutive points joined).
extern uint8_t TraceThickness[kTraceRowWords];
// Rows of each channel's threshold lines S1, S2 (65535 none), chart_overlays.h.
extern uint16_t ThresholdMarkRows[kChartChannelCount][2];
// Counter of the frame-mode time grid.
extern uint16_t GridColumnCounter;

// The band of a channel on the chart: height hb and centre cb in pixels. The
// time-domain page installs its query while it is shown; without one every
// channel takes the whole analog band. The columns are drawn on any thread
// (a run's end redraws them on the background thread) while the page sets it.
using ChannelBandQuery = void (*)(uint8_t channel, float* height, float* centre);
extern std::atomic<ChannelBandQuery> ChartBandQuery;

// The go/no-go template the overlay draws in pass 2 (GoNoGoTemplateImage,
// TemplateOverlayShown) comes from recording/gonogo_template.h; its colour is
// the setup's ChartColour4E7C.

// One pixel of the frame buffer, unclamped.
void PutChartPixel(uint16_t x, uint16_t y, uint32_t colour);
// Pattern 1..4 of GridPatternLines and the threshold marks in column x.
void DrawGridColumn(uint16_t x, uint8_t pattern);
void DrawTimeGridColumn();
// The logic colour n: the setup's logic colour, or the grid colour when it
// equals the background.
uint32_t GetContrastingColour(uint8_t n);
uint8_t GetDisplayChannelCount();
// A raw sample word in the screen scale 0..65535: the channel's display range
// (source set: a viewed record's own offsets and gains); in power-network
// analysis a quantity entry is scaled as a signed value, and an entry that
// traces a channel takes that channel's range.
uint16_t RawToScreenValue(uint8_t channel, uint16_t raw, uint8_t source);
// The passes of the column pipeline.
enum ColumnPass : uint8_t {
  kLivePass = 0,         // the trace ring
  kSecondBlockPass = 1,  // the second memory block, at half brightness
  kTemplatePass = 2,     // the go/no-go template's two lines
};
void ComputeColumnSamples(uint8_t pass, uint16_t row);
void RenderChartColumn(uint8_t pass, uint16_t row);
void DrawChartColumn(uint16_t row);

// Tests: the column state back to its start.
void ResetChartColumnsState();
