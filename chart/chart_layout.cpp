// The chart layout and the time-axis graduation.
#include "chart/chart_layout.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "acquisition/block_descriptor.h"
#include "acquisition/recorder_state.h"
#include "acquisition/replay_window.h"
#include "chart/chart_buffers.h"
#include "chart/chart_columns.h"
#include "chart/chart_overlays.h"
#include "chart/chart_render.h"
#include "chart/chart_services.h"
#include "chart/scale_labels.h"
#include "core/engine_locks.h"
#include "core/setup_block.h"
#include "core/setup_rules.h"
#include "core/startup.h"
#include "recording/recording_services.h"
#include "settings/display_texts.h"
#include "ui/shell/app_shell.h"

TraceAreaGeometry TraceArea;
uint16_t AnalogBandHeight = 0;
uint16_t LogicBandRows = 0;
uint8_t LogicBandAtBottom = 0;
uint16_t LogicBandStartRow = 0;
float TimeAxisClockOffset = 0.0f;
uint16_t ChartWidth = 1000;
uint16_t ChartHeight = 480;
float MajorTimeStep = 1.0f;
float MinorTimeStep = 1.0f;

const double GraduationSteps[24] = {1e6,     2e6,     5e6,      10e6,     20e6,     30e6,      60e6,      120e6,
                                    300e6,   600e6,   1200e6,   1800e6,   3600e6,   7200e6,    18000e6,   36000e6,
                                    72000e6, 86400e6, 172800e6, 432000e6, 864000e6, 1728000e6, 4320000e6, 8640000e6};

namespace {
// The kind of an analysis entry (low four bits of its parameter word) that
// stands for the logic inputs.
constexpr uint32_t kLogicEntryKind = 8;

// Power-network analysis: the last analysis entry is the logic inputs and is
// shown.
bool NetworkLogicEntryShown() {
  const int count = std::min<int>(Shared(Setup.NetworkSettings.NetworkChannelCount), std::size(Setup.EpaParamWords));
  if (count <= 0) return false;
  const auto last = static_cast<uint8_t>(count - 1);
  return (Setup.EpaParamWords[last] & 0xFu) == kLogicEntryKind && ChannelSetTest(Setup.NetworkShownSet, last);
}

// The frame-mode step above or at 1 s: the first table entry greater than M.
float TableStep(float m) {
  for (double step : GraduationSteps)
    if (step > m) return static_cast<float>(step);
  return static_cast<float>(GraduationSteps[23]);
}

// The frame-mode step below 1 s: 2, 5 or 10 of the decade.
float DecadeStep(float m) {
  if (!std::isfinite(m)) m = 1.0f;
  if (!(m > 0.0f)) return 1.0f;
  double scale = 1.0, v = m;
  while (v > 10.0) v /= 10.0, scale *= 10.0;
  while (v <= 1.0) v *= 10.0, scale /= 10.0;
  const int k = static_cast<int>(v * 10.0);
  const int step = k <= 20 ? 20 : k <= 50 ? 50 : 100;
  return static_cast<float>(step * scale / 10.0);
}
}  // namespace

int ChartRingRows() { return std::clamp<int>(TraceColumnCount, 1, kTraceRingRows); }

float ChartScreenTime() { return static_cast<float>(ChartRingRows()) * ChartColumnTime; }

void ChartChannelBand(uint8_t channel, float* hb, float* cb) {
  const bool time_domain = CurrentPageId == kPageFt || CurrentPageId == kPageFtSecondMode;
  if (const ChannelBandQuery query = ChartBandQuery.load(); time_domain && query != nullptr) {
    query(channel, hb, cb);
    return;
  }
  const float h = AnalogBandHeight != 0 ? AnalogBandHeight : ChartHeight;
  *hb = h;
  *cb = h / 2.0f + (LogicBandShown != 0 && LogicBandAtBottom == 0 ? LogicBandRows : 0);
}

void ComputeScreenBands() {
  LogicBandShown = 0;
  LogicBandRows = 0;
  if (XyGraphActive != 0) return;
  uint32_t analog = ChartHeight;
  if (Shared(Setup.NetworkAnalysisMode) == 0)
    LogicBandShown = Shared(Setup.ValidChannels.LogicChannelsOn) == 1 &&
                     (RecordViewActive == 0 || CurrentBlock.BlockChannels.LogicChannelsOn != 0) &&
                     ReplayReloadFlag == 0;
  else
    LogicBandShown = RecordViewActive != 0 && NetworkLogicEntryShown();
  if (LogicBandShown != 0) {
    // The band's size is in parts of the edition's scale (its limit).
    const uint32_t divisor = LogicTraceHeightLimit != 0 ? LogicTraceHeightLimit : 1;
    LogicBandRows = static_cast<uint16_t>(Shared(Setup.LogicTraceHeight) * analog / divisor);
    analog -= std::min<uint32_t>(LogicBandRows, analog);
  }
  AnalogBandHeight = static_cast<uint16_t>(analog & 0xFF8u);
  if (LogicBandAtBottom != 0) LogicBandStartRow = static_cast<uint16_t>(ChartHeight - LogicBandRows);
}

// The chart's geometry and its ring position are the tick's too: laid out
// under the set-up lock, which the tick holds for its frame input.
void SetupChartLayout() {
  CriticalSectionHold hold(ChannelSetupLock);
  ComputeTextRowCount();
  float w = TraceArea.FtWidth, h = TraceArea.FtHeight;
  if (CurrentPageId == kPageVisualisationEPA)
    w = TraceArea.PowerWidth, h = TraceArea.PowerHeight;
  else if (CurrentPageId == kPageXY)
    w = h = TraceArea.XySize;
  int height = static_cast<int>(std::max(h, 0.0f));
  if (CurrentPageId == kPageFt && Shared(Setup.ValidChannels.LogicChannelsOn) == 1 && TraceArea.FtShowsLogicBand != 0)
    height += static_cast<int>(TraceArea.LogicBandHeight);
  ChartHeight = static_cast<uint16_t>(std::min<int>(height, FrameHeight));
  ChartWidth = static_cast<uint16_t>(std::max(w, 0.0f));
  XyGraphActive = 0;
  VerticalChartMode = Setup.SetupByte49EC != 0 ? 1 : 0;  // the setup's vertical-chart setting
  if (Shared(Setup.GraphType) == 1) {
    XyGraphActive = 1;
    VerticalChartMode = 0;
    FrameDrawMode = 0;
    TemplateOverlayShown = 0;
  }
  // The recorded data of the last run replayed from its file.
  if (ReplayReloadFlag != 0) FrameDrawMode = XyGraphActive = 0;
  if (RecordViewActive == 0) FrameDrawMode = 0;
  if (TemplateOverlayShown != 0) FrameDrawMode = 0;
  if (RecordViewActive == 0 && Shared(Setup.NetworkAnalysisMode) != 0)
    XyGraphActive = VerticalChartMode = FrameDrawMode = TemplateOverlayShown = 0;
  ComputeScreenBands();
  LabelColumnWidth = MeasureScaleLabelWidth(0, 0);
  ComputeTimeAxisGraduation();
}

// The layout again after a change of the chart area or its content: the
// geometry, the edition overlay (this system has no customer edition, so it
// is never drawn), the buffers cleared outside the XY graph, and the
// displayed channels rebuilt from the setup.
void RefreshChartLayout() {
  SetupChartLayout();
  RefreshChartMarkMode();
  OemOverlayFlag = 0;
  if (Shared(Setup.GraphType) != 1) ClearChartBuffers();
  SelectDisplayedChannels();
}

void ComputeTimeAxisGraduation() {
  // The background's replay steps graduate the axis that the trace page
  // labels on the interface thread: both under the channel set-up lock.
  CriticalSectionHold hold(ChannelSetupLock);
  // No chart area published yet: nothing to graduate.
  if (ChartWidth == 0) return;
  float s = ChartScreenTime();
  if (!(s >= 1e-20f)) s = 1.0f;
  ColumnTime = s / ChartWidth;
  const bool clock_axis = Setup.TimeAxisMode == 1 && CurrentBlock.BlockSamplePeriod != 0.0f;
  float m = clock_axis && RecordViewActive != 0 ? s / 7.0f : s / 10.0f;
  TimeAxisPhaseMajor = TimeAxisPhaseMinor = TimeAxisClockOffset;
  if (FrameDrawMode != 0) m = m >= 1e6f ? TableStep(m) : DecadeStep(m);
  MajorTimeStep = m;
  MinorTimeStep = m / 4.0f;
  if (FrameDrawMode != 0 && clock_axis) {
    MinorTimeStep = m / 10.0f;
    TimeAxisClockOffset = ClockAlignmentOffset(m, -TriggerTimeOffset);
  }
  ResetChartTimeBase();
}

// The second of the day of column 0 in whole steps of the major step: the
// first major line falls on a wall-clock multiple of the step.
float ClockAlignmentOffset(float major_step, float column0_us) {
  const int64_t seconds =
      plat::SystemTimeToMs(BlockStartDate(CurrentBlock)) / 1000 + static_cast<int64_t>((column0_us + 0.5f) / 1e6f);
  const int64_t n = static_cast<int64_t>(major_step / 1e6f + 0.5f);
  if (n <= 1) return 0.0f;
  return -static_cast<float>((seconds % n) * 1000000);
}

void ResetChartLayoutState() {
  TraceArea = TraceAreaGeometry{};
  AnalogBandHeight = LogicBandRows = LogicBandStartRow = 0;
  LogicBandAtBottom = 0;
  TimeAxisClockOffset = 0.0f;
  ChartWidth = 1000;
  ChartHeight = 480;
  MajorTimeStep = MinorTimeStep = 1.0f;
}
