// The chart overlays and the threshold marks.
#include "chart/chart_overlays.h"

#include <algorithm>
#include <cmath>

#include "acquisition/channel_scales.h"
#include "acquisition/recorder_state.h"
#include "acquisition/run_display.h"
#include "acquisition/trigger_condition.h"
#include "chart/chart_buffers.h"
#include "chart/chart_columns.h"
#include "chart/chart_layout.h"
#include "chart/chart_render.h"
#include "chart/chart_services.h"
#include "core/channel_set.h"
#include "core/colour_word.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/setup_rules.h"
#include "core/startup.h"
#include "recording/recording_services.h"

// Turns channel thresholds into chart rows, divides the logic band into lanes, and draws the grid,
// threshold marks and go/no-go template over the finished frame. ComputeThresholdMarks fills a
// table of rows, which DrawChartOverlays gathers with their colours at the start of a pass, so the
// rows must be computed before drawing. Lane layout is a separate path: LayoutLogicLanes builds on
// the lane height and lane count that ComputeTextRowCount settles.
uint8_t PrintRowLimit = 0;  // 250 from start-up (SetChannelByteLimits)
uint8_t PaperGraduationMode = 0;

uint16_t ThresholdMarkRows[kChartChannelCount][2] = {};
LogicLaneRows LogicLaneLayout[kLogicLaneSlots] = {};

namespace {
// Rebuilt by GatherMarks on each overlay pass; references to its elements do not outlive the next
// one.
std::vector<ThresholdMark> Marks;

void GatherMarks() {
  Marks.clear();
  for (int ch = 0; ch < kChartChannelCount; ++ch)
    for (int k = 0; k < 2; ++k)
      if (ThresholdMarkRows[ch][k] != kNoPoint)
        Marks.push_back({ThresholdMarkRows[ch][k], ColorToArgb(GetChannelTraceColor(static_cast<uint8_t>(ch)))});
}

// In the XY graph the X channel's thresholds are vertical lines drawn by DrawChartOverlays, so
// that channel gets no row mark here.
bool ThresholdVisible(uint8_t n) {
  if (XyGraphActive == 0) return ChannelSetTest(DisplayedChannels[0], n) != 0;
  if (Setup.XyFlag != 0) return ChannelSetTest(DisplayedChannels[0], n) != 0 && n != Shared(Setup.XyChannelX);
  return n == Setup.XyChannelY;
}
}  // namespace

const std::vector<ThresholdMark>& ActiveThresholdMarks() { return Marks; }

// A quotient at or above 1, at or below 0, or NaN gives 65535: the threshold
// is outside the channel's display range.
void ComputeThresholdMarks(uint8_t n) {
  // Both entries start as 65535, so every early exit below leaves the threshold unmarked. With
  // limits -10 and 10, a threshold of 5 gives f = 0.75 and raw 49152; in a band of height 480
  // centred at 240 it lands on row 120, since rows count downwards.
  if (n >= kChartChannelCount) return;
  for (int k = 0; k < 2; ++k) {
    ThresholdMarkRows[n][k] = kNoPoint;
    ThresholdRawTable[n][k] = kNoPoint;
    const float f = (Setup.ChannelThresholds[n][k] - ChannelMinTable[n]) / (ChannelMaxTable[n] - ChannelMinTable[n]);
    if (Shared(Setup.NetworkAnalysisMode) != 0 && RecordViewActive == 0) continue;
    // Written as a negated test so that NaN, from equal limits, is rejected too.
    if (!(f > 0.0f && f < 1.0f)) continue;
    // The raw value is stored even when the mark is switched off or its trace hidden; only the row
    // depends on those.
    ThresholdRawTable[n][k] = static_cast<uint16_t>(static_cast<uint32_t>(f * 65536.0f));
    float hb = 0.0f, cb = 0.0f;
    ChartChannelBand(n, &hb, &cb);
    const int top = static_cast<int>(std::trunc(cb - hb / 2.0f));
    const int row = static_cast<int>((1.0f - f) * hb) + top;
    if (Setup.ChannelThresholdFlags[n][k] == 1 && ThresholdVisible(n))
      ThresholdMarkRows[n][k] = static_cast<uint16_t>(std::clamp(row, 0, 65534));
  }
}

void ComputeThresholdMarksAll() {
  for (int ch = 0; ch < kChartChannelCount; ++ch) ComputeThresholdMarks(static_cast<uint8_t>(ch));
}

// Returns the rows per lane and also sets LogicLaneCount. A lane has at least 3 rows: a band of 20
// with 8 lanes would give 2, so the count drops to 6 and 3 is returned.
int16_t ComputeTextRowCount() {
  LogicLaneCount = Shared(Setup.ValidChannels.LogicChannelCount);
  // The logic band on the scale of the chart and print-out rows: the
  // height, within 3 .. its limit, taken from the setup's scale (its limit)
  // to the rows' (PrintRowLimit); both are 250 in this edition.
  const int limit = std::max<int>(LogicTraceHeightLimit, 3);
  const int rows = PrintRowLimit != 0 ? PrintRowLimit : limit;
  const int band = std::clamp<int>(Shared(Setup.LogicTraceHeight), 3, limit) * rows / limit;
  if (LogicLaneCount == 0) return static_cast<int16_t>(band);
  const int lane = band / LogicLaneCount;
  if (lane < 3) {
    LogicLaneCount = static_cast<uint8_t>(band / 3);
    return 3;
  }
  return static_cast<int16_t>(lane);
}

void LayoutLogicLanes() {
  // Must come first, because the call updates the LogicLaneCount read next.
  const int lane = ComputeTextRowCount();
  const int lanes = std::min<int>(LogicLaneCount, kLogicLaneSlots);
  const int limit = PrintRowLimit != 0 ? PrintRowLimit : std::max<int>(LogicTraceHeightLimit, 3);
  const bool at_bottom = Shared(Setup.LogicGridOn) != 0;
  const int offset = at_bottom ? limit - lanes * lane : 0;
  for (int i = 0; i < lanes; ++i) {
    // Rows are 1-based and inclusive. With 8 lanes of 31 rows and a limit of 250, the bottom
    // layout has offset 2: entry 0 takes rows 3 to 33, entry 7 rows 220 to 250.
    const int top = lane * i + offset + 1;
    LogicLaneLayout[at_bottom ? i : lanes - 1 - i] = {static_cast<int16_t>(top), static_cast<int16_t>(top + lane - 1)};
  }
}

void DrawChartOverlays() {
  if (ChartFrameBuffer == nullptr) return;
  // The XY page's own grid picture takes the place of every overlay.
  if (XyGraphActive != 0 && Prefs.ChartImageOn == 1) return;
  // Forgets the previous points so the template's two lines do not join to an earlier trace.
  if (TemplateOverlayShown != 0) TracePrevPoint[0] = TracePrevPoint[1] = kNoPoint;
  GatherMarks();
  if (FrameDrawMode == 0 || XyGraphActive != 0) {
    const uint8_t* patterns = GridPatternLines[4];
    const int rows = ChartRingRows();
    for (int x = 0; x < ChartWidth && x < FrameWidth; ++x) {
      DrawGridColumn(static_cast<uint16_t>(x), patterns[x]);
      if (TemplateOverlayShown != 0 && ChartWidth != 0) {
        const uint16_t saved_pos = ColumnPos;
        const uint8_t saved_mode = FrameDrawMode;
        ColumnPos = static_cast<uint16_t>(x);
        // Frame mode sends column segments to the frame buffer instead of the working buffer; both
        // globals are restored after the column.
        FrameDrawMode = 1;
        // Position 0 is the right edge and takes the last row: with 1000 rows and width 500, x = 0
        // gives 1000, clamped to 999, and x = 499 gives 2.
        RenderChartColumn(kTemplatePass, static_cast<uint16_t>(std::clamp(rows - x * rows / ChartWidth, 0, rows - 1)));
        ColumnPos = saved_pos;
        FrameDrawMode = saved_mode;
      }
    }
  } else {
    const int last = RecordViewActive != 0 ? ChartWidth : ChartWidth - 1;
    // The global ColumnPos is the loop variable because DrawTimeGridColumn takes no position
    // argument.
    for (ColumnPos = 0; ColumnPos <= last; ++ColumnPos) DrawTimeGridColumn();
    TimeAxisPhaseMajor = MajorTimeStep;
    TimeAxisPhaseMinor = MinorTimeStep;
    ColumnPos = 0;
    GridColumnCounter = 0;
  }
  if (XyGraphActive != 0) {
    const uint8_t c = SharedIndexBelow(Setup.XyChannelX, kChartChannelCount);
    const uint32_t px = ColorToArgb(GetChannelColor(c));
    // The dotted line stays inside the chart and the frame.
    const int rows = std::min<int>({ChartWidth, ChartHeight, FrameHeight});
    for (int k = 0; k < 2; ++k) {
      const float f = (Setup.ChannelThresholds[c][k] - ChannelMinTable[c]) / (ChannelMaxTable[c] - ChannelMinTable[c]);
      if (Setup.ChannelThresholdFlags[c][k] != 1 || !(f > 0.0f && f < 1.0f)) continue;
      const int x = std::min<int>(static_cast<int>(f * ChartWidth), FrameWidth - 1);
      // Every second row is skipped, which makes the line dotted.
      for (int r = 0; r < rows; r += 2) ChartFrameBuffer[static_cast<size_t>(r) * FrameWidth + x] = px;
    }
  }
}

void RefreshChartMarkMode() {
  // The paper's graduation mode belongs to the customer edition's bench
  // mode; this system is never that edition.
  PaperGraduationMode = 0;
  ChartRefreshHook();
}

void ChartRefreshHook() {}
