// Page_Ft's time axis: the time-base caption of the scrolling chart, or the
// graduated labels (relative to the trigger or clock time) of a still chart
// with the graticule moved under them; and the display trigger's caption on
// the toolbar with its mark on the chart.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "acquisition/recorder_state.h"
#include "acquisition/replay_window.h"
#include "acquisition/run_display.h"
#include "chart/chart_columns.h"
#include "chart/chart_layout.h"
#include "chart/chart_render.h"
#include "core/call_trace.h"
#include "core/channel_set.h"
#include "core/engine_locks.h"
#include "core/lang_text.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/texts/trace_texts.h"
#include "platform/xaml/control.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/polyline.h"
#include "platform/xaml/text_block.h"
#include "platform/xaml/text_layout.h"
#include "recording/recording_services.h"
#include "settings/display_texts.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/page_navigation.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui/shell/status.h"
#include "ui/trace/page_ft.h"
#include "ui/trace/trace_page.h"

namespace {

using plat::xaml::Grid;
using plat::xaml::Thickness;

constexpr uint16_t kGrdEchelleXFt = FtIndex("grdEchelleXFt");
constexpr uint16_t kGrdVoieFt = FtIndex("grdVoieFt");
constexpr uint16_t kGrdBoutonsFt = FtIndex("grdBoutonsFt");
constexpr uint16_t kUsrStatusFt = FtIndex("usrStatusFt");
constexpr uint16_t kPlnTrigger = FtIndex("plnTrigger");
constexpr uint16_t kReticules[10] = {FtIndex("grd1Reticule"), FtIndex("grd2Reticule"), FtIndex("grd3Reticule"),
                                     FtIndex("grd4Reticule"), FtIndex("grd5Reticule"), FtIndex("grd6Reticule"),
                                     FtIndex("grd7Reticule"), FtIndex("grd8Reticule"), FtIndex("grd9Reticule"),
                                     FtIndex("grd10Reticule")};

constexpr int kAxisLabelCount = 11;
constexpr int kLiveCaptionLabel = 5;  // the label that carries the time base
constexpr int kTimeBaseButton = 5;
constexpr int kTriggerButton = 17;
constexpr int kRisingSlopeButton = 22;
constexpr int kFallingSlopeButton = 23;
constexpr double kEdgeTolerance = 1e-3;     // of a division
constexpr float kLastColumnWidth = 100.0f;  // the axis's last column, beyond the chart
constexpr int32_t kFirstSpeedIndex = 10;    // speed index of entry 0 of the time-per-division list
constexpr int32_t kTimePerDivisionEntries = 30;
constexpr size_t kCaptionSize = 30;
constexpr size_t kClockLabelSize = 32;
constexpr size_t kTriggerCaptionSize = 100;
constexpr float kMarkSize = 5.0f;
constexpr float kMarkHalfHeight = 2.5f;
constexpr double kLabelGap = 6.0;  // pixels between two labels of the axis

// The time-per-division text of a speed index; one beyond the list reads its
// nearest end.
const char* TimePerDivisionText(int32_t speed_index) {
  const int32_t n = std::clamp(speed_index - kFirstSpeedIndex, 0, kTimePerDivisionEntries - 1);
  return GetLangTextItem(TxtFtTimePerDivision, static_cast<uint8_t>(n));
}

bool Usable(float quantity) { return std::isfinite(quantity) && quantity != 0.0f; }

// Each label is placed as wide as its text, centred under its graduation,
// and moved in only as far as it takes to stand whole on the chart: a label
// at or near an edge would be cut by its column otherwise (the legend and
// the button column stand beside the chart). x runs from the chart's left
// edge; column c of the axis starts at axis_left + c x division. Where an
// end label moved in would run into its neighbour, the neighbour is left
// out (the two would read as one text, "959.9ms1.16s"): the ends of the
// view keep their times.
void PlaceLabels(Grid* axis, double division, double grid_left, double axis_left, double width) {
  using plat::xaml::HorizontalAlignment;
  using plat::xaml::TextBlock;
  int count = 0;
  if (HrFailed(GetChildCount(axis, &count))) return;
  const int labels = std::min(count, kAxisLabelCount);
  struct Placed {
    int index;
    double left, text;
  };
  std::vector<Placed> shown;
  for (int i = 0; i < labels; i++) {
    plat::xaml::Ref<TextBlock> label;
    if (GetChildTextBlock(axis, i, &label) != kHrOk || label->GetText().empty()) continue;
    const double text = plat::xaml::MeasureText(label->GetText(), plat::xaml::ResolveFont(label.get())).width;
    const double graduation = grid_left + i * division;
    shown.push_back({i, std::clamp(graduation - text / 2.0, 0.0, std::max(0.0, width - text)), text});
  }
  const auto crowded = [](const Placed& a, const Placed& b) { return a.left + a.text + kLabelGap > b.left; };
  if (shown.size() >= 3 && crowded(shown[0], shown[1])) {
    SetChildText(axis, shown[1].index, "");
    shown.erase(shown.begin() + 1);
  }
  if (shown.size() >= 3 && crowded(shown[shown.size() - 2], shown.back())) {
    SetChildText(axis, shown[shown.size() - 2].index, "");
    shown.erase(shown.end() - 2);
  }
  for (const Placed& p : shown) {
    plat::xaml::Ref<TextBlock> label;
    if (GetChildTextBlock(axis, p.index, &label) != kHrOk) continue;
    const double text = p.text, left = p.left;
    // The columns the label stands in (the live caption's spans three).
    const int first = label->GetGridColumn(), end = first + std::max(1, label->GetGridColumnSpan());
    const double column_left = axis_left + first * division;
    const double column_right =
        axis_left + std::min(end, kAxisLabelCount - 1) * division + (end >= kAxisLabelCount ? kLastColumnWidth : 0.0);
    label->SetHorizontalAlignment(HorizontalAlignment::Left);
    label->SetMargin(
        Thickness(static_cast<float>(left - column_left), 0.0f, static_cast<float>(column_right - left - text), 0.0f));
  }
}

// The live caption stands centred in its columns, as the layout has it.
void CentreLabels(Grid* axis) {
  int labels = 0;
  GetChildCount(axis, &labels);
  for (int i = 0; i < labels; i++) {
    plat::xaml::Ref<plat::xaml::TextBlock> label;
    if (GetChildTextBlock(axis, i, &label) != kHrOk) continue;
    label->SetHorizontalAlignment(plat::xaml::HorizontalAlignment::Center);
    label->SetMargin(Thickness());
  }
}

void ShowEveryLabel(Grid* axis) {
  int labels = 0;
  GetChildCount(axis, &labels);
  for (int i = 0; i < labels; i++) ShowChild(axis, i, 1);
}

}  // namespace

void Page_Ft::UpdateTimeBaseCaption() {
  NoteCall("TracePage", "Page_Ft::UpdateTimeBaseCaption");
  auto* const axis = Get<Grid>(kGrdEchelleXFt);
  int labels = 0;
  GetChildCount(axis, &labels);
  const uint8_t state = SharedField(Shared(Prefs.RecorderState));
  const bool memory_output = MemoryOutputActive != 0;
  const bool not_recording =
      memory_output || (state != kRecorderIdle && state != 1 && state != kRecorderArmed) || Setup.FileRecording == 0;
  const bool template_mode = Setup.MemoryMode == 1 && Setup.GoNoGoMode == 1;
  const bool still_chart = (FrameDrawMode != 0 && !template_mode) || TracePageSecondMode == 1 || memory_output;
  if (not_recording && still_chart) {
    // The labels the live caption collapsed come back with their times: a
    // record view reached without a trigger (a record read, a run stopped)
    // would show the one label of the caption otherwise.
    ShowEveryLabel(axis);
    UpdateTimeAxisLabels();
  } else {
    LoadSpeedIndex();
    CentreLabels(axis);
    for (int i = 0; i < labels; i++) ShowChild(axis, i, i == kLiveCaptionLabel ? 1 : 0);
    const char* per_division = TimePerDivisionText(TimeBaseIndex);
    SetChildText(axis, kLiveCaptionLabel, per_division);
    char caption[kCaptionSize];
    std::snprintf(caption, sizeof caption, "%s\r%s", GetLangText(TxtFtTimeBase), per_division);
    SetChildText(Get<Grid>(kGrdBoutonsFt), kTimeBaseButton, caption);
  }
  UpdateStatusIcons(Get<plat::xaml::UserControl>(kUsrStatusFt));
}

void UpdateTimeAxisLabels() {
  Page_Ft* const page = ShownTracePage;
  if (!page) return;
  // The renderer keeps both positive; anything else would give no pixel size.
  float column_time, major_step, clock_offset, trigger_offset;
  {
    // The graduation is written by whichever thread lays the chart out.
    CriticalSectionHold hold(ChannelSetupLock);
    column_time = ColumnTime, major_step = MajorTimeStep, clock_offset = TimeAxisClockOffset;
    trigger_offset = TriggerTimeOffset;
  }
  if (!Usable(column_time) || !Usable(major_step) || !std::isfinite(clock_offset)) return;
  const double column = column_time, major = major_step, phase = clock_offset;
  const double width = TraceArea.FtWidth;
  const double d = major / column;
  double o = phase / column;
  const double n = width / d;
  double t = phase - static_cast<double>(trigger_offset) - major;
  if (o < 0.0) {
    t += major;
    o += d;
  }
  double grid_left = 0.0;
  if (std::fabs(phase) > 1e-20) {
    grid_left = o - d;
    t -= major;
  }
  // Ten columns of one division each and the last 100-pixel one, the axis
  // half a division to the left of the graticule: each label, centred in its
  // column, stands centred under the graduation whose time it gives.
  const double axis_left = grid_left - d / 2.0;
  const double axis_right = -kLastColumnWidth - (10.0 * d - (width - grid_left)) + d / 2.0;
  auto* const axis = page->Get<Grid>(kGrdEchelleXFt);
  if (axis) axis->SetMargin(Thickness(static_cast<float>(axis_left), 0.0f, static_cast<float>(axis_right), 0.0f));
  const uint32_t zones = Shared(Setup.GridLayout.GridCount);
  if (zones >= 1 && zones <= std::size(kReticules))
    if (auto* grid = page->Get<Grid>(kReticules[zones - 1])) {
      // The right margin leaves the graticule exactly its ten divisions from
      // its left margin on: a narrower one is not centred away from the axis.
      grid->SetMargin(
          Thickness(static_cast<float>(grid_left), 0.0f, static_cast<float>(width - grid_left - 10.0 * d), 0.0f));
      grid->SetWidth(static_cast<float>(10.0 * d));
    }
  for (int i = 0; i < kAxisLabelCount; i++) {
    t += major;
    // A graduation on the chart's right edge is on the chart, whatever the
    // rounding of the division's width says. One left of the chart (the
    // first, when the graduation has a phase) has no label: half of it would
    // stand under the legend, or it would crowd the next one when moved in.
    const double x = grid_left + i * d;
    if (i > n + kEdgeTolerance || x < -kEdgeTolerance * d) {
      SetChildText(axis, i, "");
      continue;
    }
    char text[kClockLabelSize] = {};
    if (Shared(Setup.ChartDateOn) == 1) {
      char date[kClockLabelSize] = {}, time[kClockLabelSize] = {};
      FormatAbsoluteTime(date, time, static_cast<float>(t / 1000000.0));
      std::snprintf(text, sizeof text, "%s\n%s", date, time);
    } else {
      FormatTimeValue(text, static_cast<float>(t));
    }
    SetChildText(axis, i, text);
  }
  PlaceLabels(axis, d, grid_left, axis_left, width);
}

void Page_Ft::ShowAllTimeAxisLabels() {
  NoteCall("TracePage", "Page_Ft::ShowAllTimeAxisLabels");
  ShowEveryLabel(Get<Grid>(kGrdEchelleXFt));
}

void Page_Ft::UpdateTriggerCaption() {
  if (DisplayTriggerShown == 0) return;
  auto* const toolbar = Get<Grid>(kGrdBoutonsFt);
  const uint8_t channel = Shared(Setup.DisplayTriggerChannel);
  char caption[kTriggerCaptionSize];
  std::snprintf(caption, sizeof caption, "%s %s\n%d%% %d %s", GetLangText(TxtFtTriggerOn),
                channel < kLabelledChannelCount ? ChannelLabels[channel] : "", Setup.DisplayTriggerLevel,
                int(Shared(Setup.DisplayTriggerPosition)), GetLangText(TxtFtDivisions));
  SetChildText(toolbar, kTriggerButton, caption);
  if (Shared(Setup.DisplayTriggerEdge) == 1) SetChildChecked(toolbar, kRisingSlopeButton, 1);
  if (Shared(Setup.DisplayTriggerEdge) == 0) SetChildChecked(toolbar, kFallingSlopeButton, 1);
  UpdateTriggerMark();
}

// The display-trigger channel's zone, raised by the logic band above the zones.
void Page_Ft::TriggerMarkZone(float* height, float* centre) const {
  PrepareCurvePoints(Shared(Setup.DisplayTriggerChannel), height, centre);
  if (LogicOutsideZones == 1 && Shared(Setup.LogicGridOn) == 0) *centre -= TraceArea.LogicBandHeight;
}

void Page_Ft::UpdateTriggerMark() {
  if (TraceArea.FtHeight == 0.0f) return;
  auto* const mark = Get<plat::xaml::Polyline>(kPlnTrigger);
  if (!mark) return;
  const uint8_t channel = Shared(Setup.DisplayTriggerChannel);
  plat::xaml::SolidColorBrush* brush = ChannelBrushes[channel].get();
  mark->SetStroke(brush);
  mark->SetFill(brush);
  auto* const voie = Get<Grid>(kGrdVoieFt);
  const float x = static_cast<float>(Shared(Setup.DisplayTriggerPosition)) * TraceArea.FtWidth / 10.0f +
                  (voie ? voie->GetMargin().left : 0.0f) + 1.0f;
  float h = 0.0f, c = 0.0f;
  TriggerMarkZone(&h, &c);
  const float y = c - h / 2.0f + h * static_cast<float>(100 - Setup.DisplayTriggerLevel) / 200.0f + kMarkHalfHeight;
  plat::xaml::PointCollection* points = mark->GetPoints();
  points->Assign({{x - kMarkSize, y},
                  {x - kMarkSize, y - kMarkHalfHeight},
                  {x, y},
                  {x - kMarkSize, y + kMarkHalfHeight},
                  {x - kMarkSize, y}});
  mark->SetPoints(points);
}
