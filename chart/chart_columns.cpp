// The chart's column drawing: the drawing pass over the new rows of the
// trace ring, the column pipeline with its three passes, and the small
// drawing primitives.
#include "chart/chart_columns.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "acquisition/channel_scales.h"
#include "acquisition/function_channels.h"
#include "acquisition/module_bus.h"
#include "acquisition/recorder_state.h"
#include "acquisition/run_display.h"
#include "acquisition/text_markers.h"
#include "chart/chart_buffers.h"
#include "chart/chart_layout.h"
#include "chart/chart_overlays.h"
#include "chart/chart_render.h"
#include "chart/chart_services.h"
#include "chart/display_trigger.h"
#include "core/channel_set.h"
#include "core/colour_word.h"
#include "core/engine_locks.h"
#include "core/legacy_draw.h"
#include "core/main_window.h"
#include "core/setup_block.h"
#include "core/startup.h"
#include "recording/recording_services.h"
#include "settings/display_texts.h"
#include "ui/shell/app_shell.h"

std::atomic<uint8_t> ChartRedrawRequest{0};
uint16_t ColumnPos = 0;
uint8_t VerticalChartMode = 0;
uint8_t XyGraphActive = 0;
uint8_t LogicBandShown = 0;
uint8_t LogicLaneCount = 0;
float ColumnTime = 1.0f;
float RowTimeAcc = 0.0f;
float ColumnTimeAcc = 0.0f;
int16_t LastDrawnRow = 0;
int16_t CurrentDrawRow = 0;
uint16_t LastColumnPos = 0;
uint16_t ColumnValues[kTraceRowWords] = {};
uint16_t TraceColumnHistory[kTraceRowWords][kColumnHistorySlots] = {};
uint8_t ColumnSlot = 0;
uint16_t TracePrevPoint[kTraceRowWords] = {};
uint16_t PrevLogicWord = 0;
uint16_t DisplayedValueRing[kTraceRingRows][kTraceRowWords] = {};
int16_t DisplayedValueLastRow = 0;
uint8_t TraceThickness[kTraceRowWords] = {};
uint16_t GridColumnCounter = 0;
std::atomic<ChannelBandQuery> ChartBandQuery{nullptr};
float TimeAxisPhaseMajor = 0.0f;
float TimeAxisPhaseMinor = 0.0f;
// The edition-specific overlay and chart sub-modes of the OEM edition: this
// system is never that edition, so the overlay flag stays 0.
uint8_t OemOverlayFlag = 0;
uint8_t ChartSubMode = 0;

namespace {

// The bands of the channels during one drawing pass: the page's layout does
// not change within a pass, so each channel's band is asked for once per
// pass, not once per row. Per thread: a remote redraw may draw on the
// background thread while the page draws on its own.
struct PassBands {
  bool active = false;
  bool known[kChartChannelCount] = {};
  float height[kChartChannelCount] = {};
  float centre[kChartChannelCount] = {};
  // The samples of the row this thread computed last in the pass (-1: none):
  // a row drawn twice in a row is computed once.
  int samples_pass = -1;
  int samples_row = -1;
  uint16_t samples[kTraceRowWords] = {};
  // The channels a column draws (shown, valid, not past the fitted ones) and
  // the inputs its samples are converted for, in increasing order.
  bool lists_known = false;
  int drawn_count = 0;
  uint8_t drawn[kChartChannelCount] = {};
  int converted_count = 0;
  uint8_t converted[kScaleInputCount] = {};
};
thread_local PassBands t_bands;

void PassChannelBand(uint8_t channel, float* hb, float* cb) {
  PassBands& b = t_bands;
  if (!b.active || channel >= kChartChannelCount) return ChartChannelBand(channel, hb, cb);
  if (!b.known[channel]) {
    ChartChannelBand(channel, &b.height[channel], &b.centre[channel]);
    b.known[channel] = true;
  }
  *hb = b.height[channel];
  *cb = b.centre[channel];
}

// Bands asked for from here to the end of the scope are kept for the pass.
class PassBandScope {
 public:
  PassBandScope() : outer_(t_bands.active) {
    if (outer_) return;
    std::fill(std::begin(t_bands.known), std::end(t_bands.known), false);
    t_bands.samples_pass = t_bands.samples_row = -1;
    t_bands.lists_known = false;
    t_bands.active = true;
  }
  ~PassBandScope() {
    if (!outer_) t_bands.active = false;
  }
  PassBandScope(const PassBandScope&) = delete;
  PassBandScope& operator=(const PassBandScope&) = delete;

 private:
  bool outer_;
};

// The band of the template lines: that of the first channel in both the
// go/no-go channels and the shown set.
uint8_t TemplateBandChannel() {
  for (int ch = 0; ch < kChartChannelCount; ++ch)
    if (ChannelSetTest(Setup.ChannelSelection4E9C, static_cast<uint8_t>(ch)) &&
        ChannelSetTest(DisplayedChannels[0], static_cast<uint8_t>(ch)))
      return static_cast<uint8_t>(ch);
  return 0;
}

// The inputs a column's samples are converted for: those drawn (shown and
// valid) and, with the function channels on, every source they read. No one
// looks at the others' values: they stay missing.
ChannelSet ConvertedInputs() {
  ChannelSet needed = DisplayedChannels[0].Set;
  ChannelSetAnd(needed, Setup.ValidChannels.Set);
  if (Shared(Setup.ValidChannels.FunctionChannelsOn) != 0) {
    for (int n = 0; n < kFunctionChannelCount; ++n) {
      if (Setup.FunctionSourceA[n] < kScaleInputCount) ChannelSetAdd(needed, Setup.FunctionSourceA[n]);
      if (Setup.FunctionSourceB[n] < kScaleInputCount) ChannelSetAdd(needed, Setup.FunctionSourceB[n]);
    }
  }
  return needed;
}

// The drawn channels and converted inputs of a column, kept for the pass
// (worked out again for a column drawn outside one).
const PassBands& ColumnChannelLists() {
  PassBands& b = t_bands;
  if (b.active && b.lists_known) return b;
  ChannelSet drawn = DisplayedChannels[0].Set;  // shown and valid
  ChannelSetAnd(drawn, Setup.ValidChannels.Set);
  const int fitted = std::min<int>(FittedChannelCount, 200);
  b.drawn_count = 0;
  for (int ch = 0; ch < kChartChannelCount; ++ch) {
    if (ch == fitted && ch < 200) ch = 200;
    if (ChannelSetTest(drawn, static_cast<uint8_t>(ch))) b.drawn[b.drawn_count++] = static_cast<uint8_t>(ch);
  }
  const ChannelSet needed = ConvertedInputs();
  b.converted_count = 0;
  for (int ch = 0; ch < kScaleInputCount; ++ch)
    if (ChannelSetTest(needed, static_cast<uint8_t>(ch))) b.converted[b.converted_count++] = static_cast<uint8_t>(ch);
  b.lists_known = b.active;
  return b;
}

void DrawLogicLanes(uint16_t word) {
  if (LastDrawnColumn == kNoPoint) PrevLogicWord = word;  // no edge from a stale word
  const int lanes = LogicLaneCount;
  if (lanes > 0) {
    int y = static_cast<int>(TraceArea.LogicBandTop);
    const int h = std::max(1, static_cast<int>((TraceArea.LogicBandHeight - 2.0f * lanes) / lanes));
    for (int i = 0; i < lanes; ++i) {
      const uint32_t colour = GetContrastingColour(static_cast<uint8_t>(i));
      const bool now = (word >> i) & 1, before = (PrevLogicWord >> i) & 1;
      auto seg = [&](int a, int b) {
        DrawChartColumnSegment(static_cast<uint16_t>(std::max(0, a)), static_cast<uint16_t>(std::max(0, b)), colour);
      };
      if (now && before)
        seg(y, y + 1);
      else if (!now && !before)
        seg(y + h, y + h + ((ColumnPos & 1) == 0 ? 2 : 1));
      else
        seg(y, y + h);
      y += h + 2;
    }
  }
  PrevLogicWord = word;
}

}  // namespace

void DrawChartColumnSegment(uint16_t from, uint16_t to, uint32_t colour) {
  uint32_t* buf = ChartDrawingBuffer();
  if (buf == nullptr) return;
  to = std::min(to, ChartHeight);
  if (to < from) std::swap(from, to);
  const uint32_t px = ColorToArgb(colour);
  const int fw = FrameWidth, fh = FrameHeight;
  if (VerticalChartMode == 0) {
    const int x = std::clamp(ChartWidth - ColumnPos - 1, 0, fw - 1);
    const int y0 = std::min<int>(from, fh - 1), y1 = std::min<int>(to, fh - 1);
    uint32_t* p = buf + static_cast<size_t>(y0) * fw + x;
    for (int y = y0; y <= y1; ++y, p += fw) *p = px;
  } else {
    const int row = std::min<int>(ColumnPos, fh - 1);
    const int x0 = std::min<int>(from, fw - 1), x1 = std::min<int>(to, fw - 1);
    std::fill(buf + static_cast<size_t>(row) * fw + x0, buf + static_cast<size_t>(row) * fw + x1 + 1, px);
  }
}

void DrawChartLine(uint16_t x0, uint16_t y0, uint16_t x1, uint16_t y1, uint32_t colour) {
  if (x1 < x0) {
    std::swap(x0, x1);
    std::swap(y0, y1);
  }
  const int dx = x1 - x0;
  if (dx == 0) {
    ColumnPos = static_cast<uint16_t>(ChartWidth - x0);
    DrawChartColumnSegment(y0, y1, colour);
    return;
  }
  const float slope = static_cast<float>(static_cast<int>(y1) - static_cast<int>(y0)) / static_cast<float>(dx);
  uint16_t prev = y0;
  for (int x = x0; x <= x1; ++x) {
    const auto y = static_cast<uint16_t>(static_cast<int>(y0 + (x - x0) * slope));
    ColumnPos = static_cast<uint16_t>(ChartWidth - x);
    DrawChartColumnSegment(prev, y, colour);
    prev = y;
  }
}

void PutChartPixel(uint16_t x, uint16_t y, uint32_t colour) {
  if (ChartFrameBuffer == nullptr) return;
  ForgetChartStrip();  // any pixel of the frame, right of the chart too
  ChartFrameBuffer[static_cast<size_t>(y) * FrameWidth + x] = ColorToArgb(colour);
}

void DrawGridColumn(uint16_t x, uint8_t pattern) {
  if (pattern == 0 || ChartFrameBuffer == nullptr) return;
  const uint8_t* line = GridPatternLines[std::min<int>(pattern, 4) - 1];
  const uint32_t grid = ColorToArgb(Setup.GridColour);
  const int fw = FrameWidth;
  if (VerticalChartMode == 0) {
    const int col = std::clamp(ChartWidth - x - 1, 0, fw - 1);
    const int rows = std::min<int>(ChartHeight, FrameHeight);
    for (int r = 0; r < rows; ++r)
      if (line[r] != 0) ChartFrameBuffer[static_cast<size_t>(r) * fw + col] = grid;
    for (const ThresholdMark& m : ActiveThresholdMarks())
      if (m.row < FrameHeight) ChartFrameBuffer[static_cast<size_t>(m.row) * fw + col] = m.pixel;
  } else {
    const int row = std::min<int>(x, FrameHeight - 1);
    uint32_t* p = ChartFrameBuffer + static_cast<size_t>(row) * fw;
    const int cols = std::min<int>(ChartWidth, fw);
    for (int c = 0; c < cols; ++c)
      if (line[c] != 0) p[c] = grid;
    for (const ThresholdMark& m : ActiveThresholdMarks())
      if (m.row < fw) p[m.row] = m.pixel;
  }
}

void DrawTimeGridColumn() {
  ++GridColumnCounter;
  if ((GridColumnCounter & 1) == 0) return;
  const float t = GridColumnCounter * ColumnTime;
  uint8_t pattern = ColumnPos == ChartWidth - 1 ? 4 : 2;
  if (t > TimeAxisPhaseMajor) {
    TimeAxisPhaseMajor += MajorTimeStep;
    TimeAxisPhaseMinor += MinorTimeStep;
    pattern = 4;
  } else if (t > TimeAxisPhaseMinor) {
    TimeAxisPhaseMinor += MinorTimeStep;
    pattern = 3;
  }
  DrawGridColumn(ColumnPos, pattern);
}

uint32_t GetContrastingColour(uint8_t n) {
  const uint32_t colour = Setup.LogicColours[n % 16];
  return colour == Setup.BackgroundColour ? Setup.GridColour : colour;
}

uint8_t GetDisplayChannelCount() {
  if (Shared(Setup.NetworkAnalysisMode) != 0 && RecordViewActive != 0)
    return Shared(Setup.NetworkSettings.NetworkChannelCount);
  return Shared(Setup.ValidChannels.FunctionChannelsOn) != 0 ? 244 : 204;
}

uint16_t RawToScreenValue(uint8_t channel, uint16_t raw, uint8_t source) {
  if (Shared(Setup.NetworkAnalysisMode) == 1) {
    constexpr int kEntries = sizeof Setup.EpaParamWords / sizeof Setup.EpaParamWords[0];
    const uint32_t word = channel < kEntries ? Setup.EpaParamWords[channel] : 0;
    if ((word & 0xFu) != 7u) return ScaleToScreenU16(static_cast<int16_t>(raw), channel < kEntries ? channel : 0);
    channel = static_cast<uint8_t>((word >> 10) & 0x7Fu);
  }
  return RawToDisplayWordWithSource(channel, raw, source);
}

namespace {

// The row a pass reads: the trace ring's, or the second block's.
uint16_t* PassRow(uint8_t pass, uint16_t row) { return pass == kLivePass ? TraceRing[row] : OverlayRowBuffer[row]; }

// What a computed column leaves besides ColumnValues: the function channels
// written back into the pass's row, and for the live pass the displayed
// values.
void LeaveColumnSamples(uint8_t pass, uint16_t row) {
  if (Shared(Setup.ValidChannels.FunctionChannelsOn) != 0)
    std::copy(ColumnValues + kScaleInputCount, ColumnValues + kChartChannelCount,
              PassRow(pass, row) + kScaleInputCount);
  if (pass == kLivePass) {
    std::memcpy(DisplayedValueRing[row], ColumnValues, sizeof ColumnValues);
    DisplayedValueLastRow = static_cast<int16_t>(row);
  }
}

}  // namespace

void ComputeColumnSamples(uint8_t pass, uint16_t row) {
  if (pass == kTemplatePass) {
    ColumnValues[0] = GoNoGoTemplateImage[0][row % 1000];
    ColumnValues[1] = GoNoGoTemplateImage[1][row % 1000];
    return;
  }
  const uint16_t* src = PassRow(pass, row);
  const PassBands& lists = ColumnChannelLists();
  std::fill_n(ColumnValues, kScaleInputCount, kNoPoint);
  // A viewed power-network record holds analysis entries, not channels.
  const bool network_record = Shared(Setup.NetworkAnalysisMode) != 0 && RecordViewActive != 0;
  for (int i = 0; i < lists.converted_count; ++i) {
    // A missing value stays missing; a real value of 65535 becomes 65534.
    const uint8_t ch = lists.converted[i];
    const uint16_t raw = src[ch];
    if (raw == kNoPoint) continue;
    uint16_t v =
        network_record ? RawToScreenValue(ch, raw, PlotRunning) : RawToDisplayWordWithSource(ch, raw, PlotRunning);
    if (v == kNoPoint) v = kNoPoint - 1;
    ColumnValues[ch] = v;
  }
  ColumnValues[kTraceRowWords - 1] = src[kTraceRowWords - 1];
  if (Shared(Setup.ValidChannels.FunctionChannelsOn) != 0) {
    ComputeFunctionChannels(ColumnValues);
    for (int ch = kScaleInputCount; ch < kChartChannelCount; ++ch)
      if (ColumnValues[ch] == kNoPoint) ColumnValues[ch] = kNoPoint - 1;
  } else {
    for (int ch = kScaleInputCount; ch < kChartChannelCount; ++ch) ColumnValues[ch] = src[ch];
  }
  LeaveColumnSamples(pass, row);
}

void RenderChartColumn(uint8_t pass, uint16_t row) {
  // Within a pass the ring row and the set-up stay as they are, so the same
  // row drawn again has the samples already computed.
  PassBands& memo = t_bands;
  if (memo.active && pass != kTemplatePass && memo.samples_pass == pass && memo.samples_row == row) {
    // What the computation leaves, as it left it.
    std::memcpy(ColumnValues, memo.samples, sizeof ColumnValues);
    LeaveColumnSamples(pass, row);
  } else {
    ComputeColumnSamples(pass, row);
    memo.samples_pass = memo.active && pass != kTemplatePass ? pass : -1;
    memo.samples_row = row;
    if (memo.samples_pass >= 0) std::memcpy(memo.samples, ColumnValues, sizeof ColumnValues);
  }
  if (LogicBandShown != 0 && pass != kTemplatePass) DrawLogicLanes(ColumnValues[kTraceRowWords - 1]);
  const uint8_t template_channel = pass == kTemplatePass ? TemplateBandChannel() : 0;
  // The template's two lines (as far as the fitted channels go), or the
  // drawn channels.
  static constexpr uint8_t kTemplateBandChannels[] = {0, 1};
  const PassBands* lists = pass == kTemplatePass ? nullptr : &ColumnChannelLists();
  const uint8_t* channels = lists ? lists->drawn : kTemplateBandChannels;
  const int count = lists ? lists->drawn_count : std::clamp<int>(FittedChannelCount, 0, 2);
  for (int n = 0; n < count; ++n) {
    const uint8_t ch = channels[n];
    const uint16_t value = ColumnValues[ch];
    if (pass == kTemplatePass) {
      if (value == kNoPoint) return;  // the template ends here
    } else if (value == kNoPoint) {
      continue;
    }
    uint32_t colour;
    if (pass == kLivePass)
      colour = GetChannelTraceColor(static_cast<uint8_t>(ch));
    else if (pass == kSecondBlockPass)
      colour = ScaleColour(GetChannelTraceColor(static_cast<uint8_t>(ch)), 500);
    else
      colour = Setup.ChartColour4E7C;
    float hb = 0.0f, cb = 0.0f;
    PassChannelBand(pass == kTemplatePass ? template_channel : static_cast<uint8_t>(ch), &hb, &cb);
    const int band_top = static_cast<int>(std::trunc(cb - hb / 2.0f));
    const uint32_t v = 65535u - value;
    const auto y = static_cast<uint16_t>(static_cast<int>(std::trunc(v * hb / 65536.0)) + band_top);
    uint16_t top = y, bottom = y;
    if (pass == kLivePass) {
      uint16_t* hist = TraceColumnHistory[ch];
      hist[ColumnSlot] = y;
      const int t = std::max<int>(TraceThickness[ch], 1);
      int k = ColumnSlot;
      for (int i = 0; i < t && i < kColumnHistorySlots; ++i) {
        k = k == 0 ? kColumnHistorySlots - 1 : k - 1;
        if (hist[k] == kNoPoint) continue;
        top = std::min(top, hist[k]);
        bottom = std::max(bottom, hist[k]);
      }
      if (t - 1 > 0) {
        const int half = (t - 1) / 2;
        top = top < band_top + half ? static_cast<uint16_t>(std::max(band_top, 0)) : static_cast<uint16_t>(top - half);
        bottom = static_cast<uint16_t>(std::min<int>(bottom + (t - half), band_top + static_cast<int>(hb)));
      }
    } else {
      top = TracePrevPoint[ch] == kNoPoint ? y : TracePrevPoint[ch];
      TracePrevPoint[ch] = y;
    }
    DrawChartColumnSegment(top, bottom, colour);
  }
}

namespace {

void ForgetTracePoints() {
  std::fill(&TraceColumnHistory[0][0], &TraceColumnHistory[0][0] + sizeof TraceColumnHistory / 2, kNoPoint);
  std::fill(std::begin(TracePrevPoint), std::end(TracePrevPoint), kNoPoint);
}

}  // namespace

void DrawChartColumn(uint16_t row) {
  // The column joins the points of the column drawn last, unless a trace
  // refresh, a reload or a reset has cleared it since: then every trace
  // starts a new line here.
  uint16_t joined = LastDrawnColumn;
  if (joined == kNoPoint) ForgetTracePoints();
  if (BlockOverlay != 0) RenderChartColumn(kSecondBlockPass, row);
  RenderChartColumn(kLivePass, row);
  ColumnSlot = static_cast<uint8_t>((ColumnSlot + 1) % kColumnHistorySlots);
  // A clear made by another thread while this column was drawn holds for
  // the next one.
  LastDrawnColumn.compare_exchange_strong(joined, ColumnPos);
}

void ResetTraceColumnState() {
  LastDrawnColumn = kNoPoint;
  ForgetTracePoints();
}

void ResetChartTimeBase() {
  LastDrawnRow = 0;
  if (TraceRingWrapped != 0) {
    const int oldest = TraceRingNewest + 1;
    LastDrawnRow = static_cast<int16_t>(oldest >= ChartRingRows() ? 0 : oldest);
  }
  ResetTraceColumnState();
  RowTimeAcc = ColumnTimeAcc = 0.0f;
  GridColumnCounter = 0;
  TimeAxisPhaseMajor = TimeAxisPhaseMinor = TimeAxisClockOffset;
}

void ResetChartScroll() {
  CriticalSectionHold hold(ChannelSetupLock);  // the tick commits its columns to the ring
  TraceRingNewest = 0;
  TraceRingHead = 0;
  TraceRingWrapped = 0;
  PlotRunning = 0;
  LastDrawnRow = 0;
  ChartSubMode = 0;
  if (Setup.MemoryMode == 0 && Setup.SetupByte4E8F == 1) ChartSubMode = 1;
  ResetChartTimeBase();
}

void DrawNewChartColumns() {
  const int16_t newest = TraceRingNewest;
  if (LastDrawnRow == newest) return;
  const int rows = ChartRingRows();
  if (newest < 0 || newest >= rows) return;
  int new_rows = newest - LastDrawnRow;
  if (newest < LastDrawnRow) new_rows += rows;
  const float row_time = ChartColumnTime;
  const float target = RowTimeAcc + static_cast<float>(new_rows) * row_time;
  int n = 0;
  while (n < kMaxRowsPerPass + 1 && ColumnTimeAcc + static_cast<float>(n) * ColumnTime < target) ++n;
  if (n > ChartWidth) n = ChartWidth - 1;
  // The columns of each row this pass scrolls, copies and presents.
  const size_t pass_width = ScrollingPassWidth();
  if (n > 0 && FrameDrawMode == 0) {
    if (pass_width < FrameWidth)
      ScrollChartColumns(static_cast<uint16_t>(n), pass_width);
    else
      ScrollChartBuffer(static_cast<uint16_t>(n));
  }
  const PassBandScope bands;
  CurrentDrawRow = LastDrawnRow >= 0 && LastDrawnRow < rows ? LastDrawnRow : 0;
  LastDrawnRow = newest;
  if (FrameDrawMode == 0) ColumnPos = static_cast<uint16_t>(n + 1);
  auto open_column = [] {
    if (ColumnPos == 0) {
      if (FrameDrawMode != 0) ColumnPos = static_cast<uint16_t>(ChartWidth - 1);
    } else {
      --ColumnPos;
    }
    ColumnTimeAcc += ColumnTime;
  };
  for (int done = 0; done < kMaxRowsPerPass && CurrentDrawRow != newest; ++done) {
    RowTimeAcc += row_time;
    if (RowTimeAcc > ColumnTimeAcc) {
      open_column();
      while (RowTimeAcc > ColumnTimeAcc && ColumnPos != 0) {
        DrawChartColumn(static_cast<uint16_t>(CurrentDrawRow));
        open_column();
      }
    } else {
      DrawChartColumn(static_cast<uint16_t>(CurrentDrawRow));
    }
    DrawChartColumn(static_cast<uint16_t>(CurrentDrawRow));
    CurrentDrawRow = static_cast<int16_t>(CurrentDrawRow + 1 >= rows ? 0 : CurrentDrawRow + 1);
  }
  LastColumnPos = ColumnPos;
  RowTimeAcc = target;
  if (RowTimeAcc >= ColumnTimeAcc) {
    RowTimeAcc -= ColumnTimeAcc;
    ColumnTimeAcc = 0.0f;
  } else {
    ColumnTimeAcc -= RowTimeAcc;
    RowTimeAcc = 0.0f;
  }
  if (FrameDrawMode == 0) {
    CopyChartColumns(pass_width);
    DrawChartOverlays();
    PresentScrollingPass(pass_width);
  } else {
    DrawTextMarkers();
    PresentDrawingBuffer();
  }
  PostCurveRebuild();
}

void RedrawChart() {
  LastDrawnRow = 0;
  ResetTraceColumnState();
  BeginChartRedraw();
  DrawNewChartColumns();
  EndChartRedraw();
}

void ResetChartColumnsState() {
  ChartRedrawRequest = 0;
  ColumnPos = LastColumnPos = 0;
  VerticalChartMode = XyGraphActive = LogicBandShown = LogicLaneCount = 0;
  ColumnTime = 1.0f;
  RowTimeAcc = ColumnTimeAcc = 0.0f;
  LastDrawnRow = CurrentDrawRow = 0;
  std::memset(ColumnValues, 0, sizeof ColumnValues);
  ResetTraceColumnState();
  ColumnSlot = 0;
  PrevLogicWord = 0;
  std::memset(DisplayedValueRing, 0, sizeof DisplayedValueRing);
  DisplayedValueLastRow = 0;
  std::fill(std::begin(TraceThickness), std::end(TraceThickness), 1);
  GridColumnCounter = 0;
  ChartBandQuery = nullptr;
}
