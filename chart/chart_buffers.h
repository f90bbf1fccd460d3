// The chart's two off-screen frame buffers, the grid pattern lines, the
// scroll of the working buffer and the presentation of a finished frame
// into the trace pages' bitmap (TraceSurface).
//
// Columns are drawn into ChartWorkBuffer, which scrolls; each pass copies it
// whole into ChartFrameBuffer (but for the columns right of the chart once
// they are known to hold the background, below), which takes the overlays
// and is the only buffer presented. Pixels are ColorToArgb of a colour word (core/colour_word.h);
// a cleared pixel is 0, transparent black.
//
// Threads: drawn on the UI thread, and by the background's replay steps and run resets under
// ChannelSetupLock (ClearChartBuffers takes it); TraceSurfaceLock guards only the TraceSurface copy.
#pragma once
#include <cstddef>
#include <cstdint>

#include "chart/drawing_buffers.h"

extern uint16_t FrameWidth;     // 1024
extern uint16_t FrameHeight;    // 600
extern uint16_t BytesPerPixel;  // 4 once allocated
extern uint32_t FrameBytes;     // FrameWidth x 4 x FrameHeight
extern uint32_t* ChartWorkBuffer;
extern uint32_t* ChartFrameBuffer;
constexpr int kGridPatternLineCount = 5;
// Lines 1..4 (indexes 0..3): a pattern for one column (non-zero byte r paints
// row r in the grid colour); index 4: the pattern number 0..4 of each column.
extern uint8_t* GridPatternLines[kGridPatternLineCount];
// A legacy zoom window over the chart: never set, so presentations are whole.
extern uint8_t ZoomWindowOpen;
// A rectangle of the frame, in pixels.
struct ChartRect {
  uint16_t x, y, width, height;
};
// Where the legacy zoom window lies over the chart: x along the time axis
// (chart columns; rows down the vertical chart), y across it.
extern ChartRect ZoomWindowArea;

// The display back end's start-up step (the overlay surface is never opened).
void InitDisplay();
void CloseOverlay();

// Both buffers to 0; ColumnPos and LastColumnPos to 0.
void ClearChartBuffers();
// The clearing of a redraw (RedrawChart), which a drawing pass follows at
// once: as ClearChartBuffers, except that rows the pass writes whole anyway
// (the scrolling chart's rows, through its scroll of the working buffer and
// its copy into the frame buffer) are not zeroed first, and that the working
// buffer, which a pass of the fixed time axis does not use, is zeroed only
// when something uses it next. Whatever writes or reads them first zeroes
// what is still owed (SettleChartWork for the working buffer);
// EndChartRedraw zeroes what is owed of the frame buffer. The pixels are
// those of a ClearChartBuffers and the pass.
void BeginChartRedraw();
void SettleChartWork();
void EndChartRedraw();
// The buffer the column drawing writes into: the frame buffer while the time
// axis is fixed, else the working buffer (zeroed first where a redraw owes
// it).
uint32_t* ChartDrawingBuffer();
// Moves the working buffer n columns left (rows down in the vertical chart)
// and paints the uncovered strip with the background colour.
// The frame rows the chart draws in: the chart's own in the horizontal chart
// (nothing draws below them), every row in the vertical one.
size_t ChartRowsDrawn();
void ScrollChartBuffer(uint16_t n);
// Copies ChartFrameBuffer into TraceSurface when its lock is free, else skips
// the frame.
void PresentDrawingBuffer();

// The scrolling chart's pass (FrameDrawMode 0) in the columns it covers.
// Right of the chart (columns ChartWidth .. FrameWidth - 1 of the chart's
// rows) nothing draws: the scroll fills those columns with the background.
// Once the pass has seen the working buffer, the frame buffer and the
// surface all hold the background there, and for as long as nothing else
// writes them, the pass leaves them out of its scroll, copy and presentation,
// with the same pixels as a pass over whole rows.
// The columns of each row the pass covers: FrameWidth, or ChartWidth while
// the columns right of it are known to hold the background everywhere.
size_t ScrollingPassWidth();
// ScrollChartBuffer in the horizontal chart within the first `width` columns.
void ScrollChartColumns(uint16_t n, size_t width);
// The pass's copy of ChartWorkBuffer into ChartFrameBuffer (the chart's rows).
void CopyChartColumns(size_t width);
// The pass's presentation: as PresentDrawingBuffer, over `width` columns
// while no one changed the surface since the last pass, else whole rows.
void PresentScrollingPass(size_t width);
// Something wrote the buffers or the surface right of the chart (or may
// have): the next pass covers whole rows again.
void ForgetChartStrip();
void PresentChartRegions();
// Ten presentations, each followed by the four cursors (DrawAllCursors(4))
// while the replay view redraws its cursors (CursorRedrawFlag), and the
// cursors once more after the last (the trace window).
void PresentChartInSlices();

// ---- routines of the older presentation that nothing calls ----
// Both chart buffers painted whole with the background pixel.
void FillChartBuffersBackground();
// The rightmost n columns (at most the frame's width) of the chart's first
// ChartHeight rows of ChartWorkBuffer painted with the background colour.
void PaintChartRightColumns(uint16_t n);
// The older region presenter: the rectangles of the chart around
// ZoomWindowArea (above, below, left and right of it; in the vertical chart
// the window's x runs down the rows), each presented. Empty rectangles are
// left out; returns how many there are in regions.
int PresentRegionsAroundZoomWindow(ChartRect regions[4]);

// Frames presented and frames skipped because TraceSurfaceLock was busy.
extern uint32_t FramesPresented;
extern uint32_t FramesSkipped;

// Tests: buffers freed, geometry back to its start.
void ResetChartBuffersState();
