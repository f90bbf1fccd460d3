// The chart's layout: the chart area of the page that shows it, the drawing
// modes, the logic band, and the time-axis graduation (time per column, the
// major and minor steps, their wall-clock alignment).
//
// The chart area itself is ChartWidth x ChartHeight (chart_render.h, u16,
// from TraceArea). The page's measured chart grid, f32, is published here as
// TraceArea.FtWidth / FtHeight.
#pragma once
#include <cstdint>

#include "core/channel_set.h"

// The trace-area geometry the pages publish when they load (pixels), under
// ChannelSetupLock: the chart layout reads it also on the background thread
// (the remote display commands) and on the tick thread (a record view).
struct TraceAreaGeometry {
  float FtWidth = 1000.0f;  // time-domain page: the chart grid
  float FtHeight = 480.0f;
  float LogicBandTop = 0.0f;
  float LogicBandHeight = 0.0f;
  uint8_t FtShowsLogicBand = 0;
  float PowerWidth = 1000.0f;  // power-analysis view
  float PowerHeight = 480.0f;
  float XySize = 480.0f;  // XY page: one square
};
extern TraceAreaGeometry TraceArea;

// The analog band height in rows (a multiple of 8), the logic band height in
// rows, and where a bottom logic band begins.
extern uint16_t AnalogBandHeight;
extern uint16_t LogicBandRows;
extern uint8_t LogicBandAtBottom;
extern uint16_t LogicBandStartRow;
// The wall-clock alignment of the time axis (0 or negative, microseconds).
extern float TimeAxisClockOffset;

// The 24 steps of the frame-mode time axis, microseconds (1 s .. 100 days).
extern const double GraduationSteps[24];

void SetupChartLayout();
void ComputeScreenBands();
// The trace ring's row count (TraceColumnCount within 1..1000): the columns
// of the trace area, one ring row each.
int ChartRingRows();
// The time the trace area spans, in microseconds: its ChartRingRows() columns
// of ChartColumnTime each (the time per chart sample, a ring row). The
// time-axis graduation divides it, the replay window places the trigger in it.
float ChartScreenTime();
// The band of a channel: height and centre in pixels. The time-domain page's
// own query while it is shown and supplies one, else the whole analog band.
void ChartChannelBand(uint8_t channel, float* height, float* centre);

// Tests: the layout back to its start.
void ResetChartLayoutState();

// The alignment offset of a clock-aligned axis: minus the wall-clock second
// of column 0 modulo the whole-second major step, in microseconds.
float ClockAlignmentOffset(float major_step, float column0_us);
