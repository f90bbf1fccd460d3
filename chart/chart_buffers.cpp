// The chart frame buffers, their scroll and their presentation; the display
// back end's start-up step.
#include "chart/chart_buffers.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "acquisition/recorder_state.h"
#include "chart/chart_columns.h"
#include "chart/chart_render.h"
#include "core/colour_word.h"
#include "core/engine_locks.h"
#include "core/legacy_draw.h"
#include "core/setup_block.h"
#include "platform/os/sync.h"
#include "recording/recording_services.h"
#include "recording/replay_cursors.h"
#include "ui/shell/app_shell.h"

uint16_t FrameWidth = 1024;
uint16_t FrameHeight = 600;
uint16_t BytesPerPixel = 0;
uint32_t FrameBytes = 0;
uint32_t* ChartWorkBuffer = nullptr;
uint32_t* ChartFrameBuffer = nullptr;
uint8_t* GridPatternLines[kGridPatternLineCount] = {};
uint8_t ZoomWindowOpen = 0;
ChartRect ZoomWindowArea = {};
uint32_t FramesPresented = 0;
uint32_t FramesSkipped = 0;

namespace {

// The start-up state of the display back end. The overlay it describes is
// never opened here: the chart reaches the screen through TraceSurface.
struct DisplayBlock {
  uint32_t overlay_width = 800;
  uint32_t overlay_height = 480;
  uint32_t origin_x = 0, origin_y = 0;
  uint32_t offsets[2] = {};
  uint32_t bytes_per_pixel = 4;
  uint32_t line_alignment = 16;
  uint32_t work = 0;
  uint32_t screen_width = 0, screen_height = 0;
  uint32_t initialised = 0;
  uint32_t overlay_open = 0;
};

// The frame buffer starts half a page later, relative to its page, than the
// working buffer and the surface (large allocations, which all start at the
// same offset in their first page). The same pixel of a row in two of them
// then never has the same low 12 address bits, which would stall each row
// copy and compare between them on the store-to-load check (4K aliasing).
constexpr size_t kFrameBufferSkew = 512;

// The columns right of the chart in the chart's rows, while they are known
// to hold `pixel` in the working buffer, the frame buffer and the surface
// (whose state then was `surface`).
struct ChartStrip {
  bool known = false;
  uint32_t pixel = 0;
  size_t first = 0;  // its first column: the chart's width
  size_t rows = 0;
  TraceSurfaceState surface;
};

struct ChartBufferState {
  DisplayBlock display;
  std::vector<uint32_t> work;
  std::vector<uint32_t> frame;
  std::vector<uint8_t> grid[kGridPatternLineCount];
  size_t surface_rows = 0;  // the rows the last presentation covered
  ChartStrip strip;         // under StripLock: a remote redraw presents from the background thread
  // The first rows of each buffer that a redraw has yet to zero.
  size_t work_owed = 0, frame_owed = 0;
};
ChartBufferState B;
plat::ShortLock StripLock;

size_t StripFirstColumn() { return std::min<size_t>(ChartWidth, FrameWidth); }

bool StripColumnsHold(const uint32_t* buffer, size_t rows, size_t first, uint32_t pixel) {
  const size_t width = FrameWidth;
  for (size_t r = 0; r < rows; ++r) {
    const uint32_t* row = buffer + r * width;
    for (size_t x = first; x < width; ++x)
      if (row[x] != pixel) return false;
  }
  return true;
}

// Zeroes the first `*owed` rows of a buffer that a redraw left to be zeroed.
void ZeroOwedRows(uint32_t* buffer, size_t* owed) {
  if (*owed != 0) std::memset(buffer, 0, *owed * FrameWidth * 4);
  *owed = 0;
}

// The copy of PresentFrameColumns, TraceSurfaceLock held and the surface
// present.
void CopyFrameColumns(size_t columns, bool scrolling_pass) {
  // The whole frame lands in the surface; the rows that were already the
  // same are not written again, and the redraw request names the rows that
  // changed, so the screen redraws no more than those.
  // The rows that may differ: the chart's, and once more those of a taller
  // chart before (a redraw clears them).
  const size_t width = FrameWidth;
  const size_t rows = std::min<size_t>(std::max(ChartRowsDrawn(), B.surface_rows), FrameBytes / 4 / width);
  const size_t chart_rows = ChartRowsDrawn();
  B.surface_rows = chart_rows;
  plat::ShortLockHold strip_hold(StripLock);
  ChartStrip& strip = B.strip;
  if (columns < width && !(strip.known && rows == chart_rows && strip.surface == CurrentTraceSurfaceState()))
    columns = width;
  size_t first = rows, last = 0;
  BeginTraceSurfaceWrite();
  for (size_t r = 0; r < rows; ++r) {
    uint32_t* to = TraceSurfacePixels + r * width;
    const uint32_t* from = ChartFrameBuffer + r * width;
    if (std::memcmp(to, from, columns * 4) == 0) continue;
    std::memcpy(to, from, columns * 4);
    first = std::min(first, r);
    last = r;
  }
  if (first < rows) InvalidateTraceSurfaceRows(uint32_t(first), uint32_t(last - first + 1), uint32_t(columns));
  if (scrolling_pass && columns == width) {
    // Whole rows: the surface now holds the frame, whose columns right of the
    // chart the pass copied from the working buffer (or left as they were
    // known to be).
    const uint32_t bg = ColorToArgb(Setup.BackgroundColour);
    const size_t strip_first = StripFirstColumn();
    strip.known =
        strip_first < width && rows == chart_rows && StripColumnsHold(ChartFrameBuffer, chart_rows, strip_first, bg);
    strip.pixel = bg;
    strip.first = strip_first;
    strip.rows = chart_rows;
  } else if (!scrolling_pass) {
    strip.known = false;
  }
  if (strip.known) strip.surface = CurrentTraceSurfaceState();
  EndTraceSurfaceWrite();
  ++FramesPresented;
}

// Copies ChartFrameBuffer into the surface over `columns` columns of each
// row (whole rows once the surface changed under the pass) when
// TraceSurfaceLock is free, else skips the frame. A scrolling pass keeps, or
// learns, what the columns right of the chart hold; any other presentation
// forgets it.
void PresentFrameColumns(size_t columns, bool scrolling_pass) {
  if (!TraceSurfaceLock.TryEnter()) {
    ++FramesSkipped;
    return;
  }
  if (TraceSurfacePixels != nullptr && ChartFrameBuffer != nullptr) CopyFrameColumns(columns, scrolling_pass);
  TraceSurfaceLock.Leave();
}

}  // namespace

void CloseOverlay() {
  // Nothing opens the overlay, so there is never one to close.
  B.display.overlay_open = 0;
}

void InitDisplay() {
  CloseOverlay();
  const uint32_t initialised = B.display.initialised;
  const uint32_t sw = B.display.screen_width, sh = B.display.screen_height;
  B.display = DisplayBlock{};
  B.display.initialised = initialised;
  B.display.screen_width = sw;
  B.display.screen_height = sh;
  if (B.display.initialised == 0) {
    B.display.screen_width = ScreenWidth;
    B.display.screen_height = ScreenHeight;
    B.display.initialised = 1;
  }
}

void AllocDrawingBuffers() {
  InitDisplay();
  if (ScreenWidth != 0 && ScreenHeight != 0) {
    FrameWidth = ScreenWidth;
    FrameHeight = ScreenHeight;
  }
  const size_t pixels = static_cast<size_t>(FrameWidth) * FrameHeight;
  FrameBytes = static_cast<uint32_t>(pixels * 4);
  B.work.assign(pixels, 0);
  for (auto& line : B.grid) line.assign(FrameWidth, 0);
  BytesPerPixel = 4;
  B.frame.assign(pixels + kFrameBufferSkew, 0);
  B.surface_rows = FrameHeight;  // whatever the surface held is shown clear once
  B.work_owed = B.frame_owed = 0;
  ForgetChartStrip();
  ChartWorkBuffer = B.work.data();
  ChartFrameBuffer = B.frame.data() + kFrameBufferSkew;
  for (int i = 0; i < kGridPatternLineCount; ++i) GridPatternLines[i] = B.grid[i].data();
}

void ClearChartBuffers() {
  // The background thread redraws the buffers under the channel set-up lock
  // (the replay steps, a run's reset), while a page clears them on the user
  // interface thread (a size change of the XY plot cleared them under a
  // redraw of the replay).
  CriticalSectionHold hold(ChannelSetupLock);
  if (ChartWorkBuffer != nullptr) {
    std::memset(ChartWorkBuffer, 0, FrameBytes);
    std::memset(ChartFrameBuffer, 0, FrameBytes);
  }
  B.work_owed = B.frame_owed = 0;
  ForgetChartStrip();
  ColumnPos = 0;
  LastColumnPos = 0;
}

void BeginChartRedraw() {
  if (ChartWorkBuffer == nullptr || (VerticalChartMode != 0 && FrameDrawMode == 0)) {
    ClearChartBuffers();
    return;
  }
  const size_t fw = FrameWidth, height = FrameBytes / 4 / fw;
  if (FrameDrawMode != 0) {
    // The pass draws into the frame buffer alone: the working buffer is
    // zeroed when something next uses it.
    std::memset(ChartFrameBuffer, 0, FrameBytes);
    B.work_owed = height;
    B.frame_owed = 0;
  } else {
    // The horizontal scrolling chart's pass scrolls and copies the chart's
    // rows whole.
    const size_t owed = std::min(ChartRowsDrawn(), height);
    std::memset(ChartWorkBuffer + owed * fw, 0, (height - owed) * fw * 4);
    std::memset(ChartFrameBuffer + owed * fw, 0, (height - owed) * fw * 4);
    B.work_owed = B.frame_owed = owed;
  }
  ForgetChartStrip();
  ColumnPos = 0;
  LastColumnPos = 0;
}

void SettleChartWork() { ZeroOwedRows(ChartWorkBuffer, &B.work_owed); }

uint32_t* ChartDrawingBuffer() {
  if (FrameDrawMode != 0) return ChartFrameBuffer;
  SettleChartWork();
  return ChartWorkBuffer;
}

// The frame buffer is presented and drawn over from elsewhere: it is whole
// again when the redraw ends.
void EndChartRedraw() { ZeroOwedRows(ChartFrameBuffer, &B.frame_owed); }

size_t ChartRowsDrawn() { return VerticalChartMode == 0 ? std::min<size_t>(ChartHeight, FrameHeight) : FrameHeight; }

void ScrollChartBuffer(uint16_t n) {
  if (ChartWorkBuffer == nullptr || n == 0) return;
  const size_t fw = FrameWidth, total = static_cast<size_t>(FrameWidth) * FrameHeight;
  const uint32_t bg = ColorToArgb(Setup.BackgroundColour);
  if (VerticalChartMode == 0) {
    {
      // The columns right of the chart take the background.
      plat::ShortLockHold hold(StripLock);
      if (B.strip.pixel != bg) B.strip.known = false;
    }
    ScrollChartColumns(n, fw);
  } else {
    SettleChartWork();
    ForgetChartStrip();
    n = static_cast<uint16_t>(std::min<size_t>(n, FrameHeight));
    std::memmove(ChartWorkBuffer + n * fw, ChartWorkBuffer, (total - n * fw) * sizeof(uint32_t));
    std::fill_n(ChartWorkBuffer, n * fw, bg);
  }
}

void ScrollChartColumns(uint16_t n, size_t width) {
  if (ChartWorkBuffer == nullptr) return;
  const size_t fw = FrameWidth;
  const size_t rows = ChartRowsDrawn();
  if (n == 0 || B.work_owed > rows) SettleChartWork();
  if (n == 0) return;
  const uint32_t bg = ColorToArgb(Setup.BackgroundColour);
  width = std::min(width, fw);
  // Only the chart's rows hold traces: the rows below it are never drawn
  // and stay as they were. A row a redraw has yet to zero scrolls in zeros.
  n = static_cast<uint16_t>(std::min<size_t>(n, width));
  for (size_t r = 0; r < rows; ++r) {
    uint32_t* line = ChartWorkBuffer + r * fw;
    if (r < B.work_owed) {
      std::memset(line, 0, (width - n) * sizeof(uint32_t));
      std::memset(line + width, 0, (fw - width) * sizeof(uint32_t));
    } else {
      std::memmove(line, line + n, (width - n) * sizeof(uint32_t));
    }
    std::fill_n(line + (width - n), n, bg);
  }
  B.work_owed = 0;
}

size_t ScrollingPassWidth() {
  const size_t first = StripFirstColumn();
  if (VerticalChartMode != 0 || XyGraphActive != 0 || FrameDrawMode != 0) return FrameWidth;
  plat::ShortLockHold hold(StripLock);
  const ChartStrip& strip = B.strip;
  const bool same = strip.known && strip.first == first && strip.rows == ChartRowsDrawn() &&
                    strip.pixel == ColorToArgb(Setup.BackgroundColour);
  return same ? first : FrameWidth;
}

void CopyChartColumns(size_t width) {
  if (ChartWorkBuffer == nullptr || ChartFrameBuffer == nullptr) return;
  const size_t fw = FrameWidth, rows = ChartRowsDrawn();
  // The copy reads the working buffer's rows, and writes whole rows of the
  // frame buffer only when it covers every owed row.
  SettleChartWork();
  if (width < fw || B.frame_owed > rows) ZeroOwedRows(ChartFrameBuffer, &B.frame_owed);
  B.frame_owed = 0;
  if (width >= fw) {
    std::memcpy(ChartFrameBuffer, ChartWorkBuffer, static_cast<size_t>(BytesPerPixel) * fw * rows);
    return;
  }
  for (size_t r = 0; r < rows; ++r) std::memcpy(ChartFrameBuffer + r * fw, ChartWorkBuffer + r * fw, width * 4);
}

void ForgetChartStrip() {
  plat::ShortLockHold hold(StripLock);
  B.strip.known = false;
}

void PresentDrawingBuffer() { PresentFrameColumns(FrameWidth, false); }

void PresentScrollingPass(size_t width) { PresentFrameColumns(width, true); }

void PresentChartRegions() { PresentDrawingBuffer(); }

void PresentChartInSlices() {
  // Ten slices of the chart's height; each presentation copies the whole
  // frame, so the slicing changes nothing else.
  constexpr int kSlices = 10;
  constexpr uint8_t kAllCursors = 4;
  for (int slice = 0; slice < kSlices; ++slice) {
    PresentDrawingBuffer();
    if (CursorRedrawFlag != 0) DrawAllCursors(kAllCursors);
  }
  if (CursorRedrawFlag != 0) DrawAllCursors(kAllCursors);
}

void FillChartBuffersBackground() {
  if (ChartWorkBuffer == nullptr) return;
  const uint32_t bg = ColorToArgb(Setup.BackgroundColour);
  const size_t pixels = FrameBytes / 4;
  std::fill_n(ChartWorkBuffer, pixels, bg);
  std::fill_n(ChartFrameBuffer, pixels, bg);
  B.work_owed = B.frame_owed = 0;  // nothing is left to zero
  ForgetChartStrip();
}

void PaintChartRightColumns(uint16_t n) {
  if (ChartWorkBuffer == nullptr) return;
  SettleChartWork();
  const size_t fw = FrameWidth;
  const size_t columns = std::min<size_t>(n, fw);
  const size_t rows = std::min<size_t>(ChartHeight, FrameBytes / 4 / fw);
  const uint32_t bg = ColorToArgb(Setup.BackgroundColour);
  for (size_t r = 0; r < rows; ++r) std::fill_n(ChartWorkBuffer + r * fw + (fw - columns), columns, bg);
  ForgetChartStrip();
}

int PresentRegionsAroundZoomWindow(ChartRect regions[4]) {
  // The chart and the window in frame pixels: in the vertical chart the
  // time axis runs down the rows, so the window's x is a row.
  const bool vertical = VerticalChartMode != 0;
  const int chart_w = std::min<int>(vertical ? ChartHeight : ChartWidth, FrameWidth);
  const int chart_h = std::min<int>(vertical ? ChartWidth : ChartHeight, FrameHeight);
  const ChartRect& z = ZoomWindowArea;
  const int wx = vertical ? z.y : z.x, wy = vertical ? z.x : z.y;
  const int ww = vertical ? z.height : z.width, wh = vertical ? z.width : z.height;
  const int left = std::clamp(wx, 0, chart_w), right = std::clamp(wx + ww, left, chart_w);
  const int top = std::clamp(wy, 0, chart_h), bottom = std::clamp(wy + wh, top, chart_h);
  const ChartRect all[4] = {
      {0, 0, uint16_t(chart_w), uint16_t(top)},                                             // above
      {0, uint16_t(bottom), uint16_t(chart_w), uint16_t(chart_h - bottom)},                 // below
      {0, uint16_t(top), uint16_t(left), uint16_t(bottom - top)},                           // left
      {uint16_t(right), uint16_t(top), uint16_t(chart_w - right), uint16_t(bottom - top)},  // right
  };
  int count = 0;
  for (const ChartRect& r : all) {
    if (r.width == 0 || r.height == 0) continue;
    regions[count++] = r;
    // The rectangle is the region to show; the presentation copies the
    // whole frame.
    PresentDrawingBuffer();
  }
  return count;
}

void ResetChartBuffersState() {
  plat::ShortLockHold hold(StripLock);
  B = ChartBufferState{};
  FrameWidth = 1024;
  FrameHeight = 600;
  BytesPerPixel = 0;
  FrameBytes = 0;
  ChartWorkBuffer = ChartFrameBuffer = nullptr;
  for (auto& line : GridPatternLines) line = nullptr;
  ZoomWindowOpen = 0;
  ZoomWindowArea = {};
  FramesPresented = FramesSkipped = 0;
}

// The overlay window of the presentation is never opened; nothing to clear
// beyond its flag.
void ClearOverlayWindowFlag() { ZoomWindowOpen = 0; }
