// The chart frame buffers, their scroll and their presentation; the display
// back end's start-up step.
#include "chart/chart_buffers.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "chart/chart_columns.h"
#include "chart/chart_render.h"
#include "core/colour_word.h"
#include "core/engine_locks.h"
#include "core/legacy_draw.h"
#include "core/setup_block.h"
#include "ui/shell/app_shell.h"

uint16_t FrameWidth = 1024;
uint16_t FrameHeight = 600;
uint16_t BytesPerPixel = 0;
uint32_t FrameBytes = 0;
uint32_t* ChartWorkBuffer = nullptr;
uint32_t* ChartFrameBuffer = nullptr;
uint8_t* GridPatternLines[kGridPatternLineCount] = {};
uint8_t ZoomWindowOpen = 0;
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

struct ChartBufferState {
  DisplayBlock display;
  std::vector<uint32_t> work;
  std::vector<uint32_t> frame;
  std::vector<uint8_t> grid[kGridPatternLineCount];
  size_t surface_rows = 0;  // the rows the last presentation covered
};
ChartBufferState B;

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
  B.frame.assign(pixels, 0);
  B.surface_rows = FrameHeight;  // whatever the surface held is shown clear once
  ChartWorkBuffer = B.work.data();
  ChartFrameBuffer = B.frame.data();
  for (int i = 0; i < kGridPatternLineCount; ++i) GridPatternLines[i] = B.grid[i].data();
}

void ClearChartBuffers() {
  if (ChartWorkBuffer != nullptr) {
    std::memset(ChartWorkBuffer, 0, FrameBytes);
    std::memset(ChartFrameBuffer, 0, FrameBytes);
  }
  ColumnPos = 0;
  LastColumnPos = 0;
}

size_t ChartRowsDrawn() {
  return VerticalChartMode == 0 ? std::min<size_t>(ChartHeight, FrameHeight) : FrameHeight;
}

void ScrollChartBuffer(uint16_t n) {
  if (ChartWorkBuffer == nullptr || n == 0) return;
  const size_t fw = FrameWidth, total = static_cast<size_t>(FrameWidth) * FrameHeight;
  const uint32_t bg = ColorToArgb(Setup.BackgroundColour);
  const size_t rows = ChartRowsDrawn();
  if (VerticalChartMode == 0) {
    // Only the chart's rows hold traces: the rows below it are never drawn
    // and stay as they were.
    n = static_cast<uint16_t>(std::min<size_t>(n, fw));
    for (size_t r = 0; r < rows; ++r) {
      uint32_t* line = ChartWorkBuffer + r * fw;
      std::memmove(line, line + n, (fw - n) * sizeof(uint32_t));
      std::fill_n(line + (fw - n), n, bg);
    }
  } else {
    n = static_cast<uint16_t>(std::min<size_t>(n, FrameHeight));
    std::memmove(ChartWorkBuffer + n * fw, ChartWorkBuffer, (total - n * fw) * sizeof(uint32_t));
    std::fill_n(ChartWorkBuffer, n * fw, bg);
  }
}

void PresentDrawingBuffer() {
  if (!TraceSurfaceLock.TryEnter()) {
    ++FramesSkipped;
    return;
  }
  if (TraceSurfacePixels != nullptr && ChartFrameBuffer != nullptr) {
    // The whole frame lands in the surface; the rows that were already the
    // same are not written again, and the redraw request names the rows
    // that changed, so the screen redraws no more than those.
    // The rows that may differ: the chart's, and once more those of a
    // taller chart before (a redraw clears them).
    const size_t width = FrameWidth;
    const size_t rows = std::min<size_t>(std::max(ChartRowsDrawn(), B.surface_rows), FrameBytes / 4 / width);
    B.surface_rows = ChartRowsDrawn();
    size_t first = rows, last = 0;
    BeginTraceSurfaceWrite();
    for (size_t r = 0; r < rows; ++r) {
      uint32_t* to = TraceSurfacePixels + r * width;
      const uint32_t* from = ChartFrameBuffer + r * width;
      if (std::memcmp(to, from, width * 4) == 0) continue;
      std::memcpy(to, from, width * 4);
      first = std::min(first, r);
      last = r;
    }
    if (first < rows) InvalidateTraceSurfaceRows(uint32_t(first), uint32_t(last - first + 1));
    EndTraceSurfaceWrite();
    ++FramesPresented;
  }
  TraceSurfaceLock.Leave();
}

void PresentChartRegions() { PresentDrawingBuffer(); }

void PresentChartInSlices() {
  for (int slice = 0; slice < 10; ++slice) PresentDrawingBuffer();
}

void ResetChartBuffersState() {
  B = ChartBufferState{};
  FrameWidth = 1024;
  FrameHeight = 600;
  BytesPerPixel = 0;
  FrameBytes = 0;
  ChartWorkBuffer = ChartFrameBuffer = nullptr;
  for (auto& line : GridPatternLines) line = nullptr;
  ZoomWindowOpen = 0;
  FramesPresented = FramesSkipped = 0;
}

// The overlay window of the presentation is never opened; nothing to clear
// beyond its flag.
void ClearOverlayWindowFlag() { ZoomWindowOpen = 0; }
