// Page_Ft's touch handling and layout events: the two floating panels, the
// measure line and the cursors or the display-trigger mark moved with a
// finger, the way back from full screen, and the size changes of the chart
// grid, the logic grids and the Y-scale caption cells.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "acquisition/memory_blocks.h"
#include "acquisition/run_display.h"
#include "chart/chart_layout.h"
#include "chart/display_trigger.h"
#include "core/setup_block.h"
#include "platform/xaml/grid.h"
#include "recording/gonogo_template.h"
#include "recording/recording_services.h"
#include "recording/replay_cursors.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/call_queue.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/locked_setters.h"
#include "ui/shell/status_services.h"
#include "ui/shell/user_control_classes.h"
#include "ui/shell/view_full_screen.h"
#include "ui/trace/page_ft.h"
#include "ui/trace/trace_page.h"

namespace {

using plat::xaml::FrameworkElement;
using plat::xaml::Grid;
using plat::xaml::Point;
using plat::xaml::Thickness;

constexpr uint16_t kGrdFt = FtIndex("grdFt");
constexpr uint16_t kGrdEchelleXFt = FtIndex("grdEchelleXFt");
constexpr uint16_t kGrdMesureFt = FtIndex("grdMesureFt");
constexpr uint16_t kGrdCalculFt = FtIndex("grdCalculFt");
constexpr uint16_t kTxtCurseurFt = FtIndex("txtCurseurFt");
constexpr uint16_t kUsrStatusFt = FtIndex("usrStatusFt");
constexpr uint16_t kGrdBoutonsFt = FtIndex("grdBoutonsFt");
constexpr uint16_t kBtnPleinEcranFt = FtIndex("btnPleinEcranFt");
constexpr uint16_t kGrdSlider = FtIndex("grdSlider");
constexpr uint16_t kGrdVoieLogiqueH = FtIndex("grdVoieLogiqueH");
constexpr uint16_t kGrdVoieLogiqueL = FtIndex("grdVoieLogiqueL");

constexpr uint8_t kTimeCursors = 0;
constexpr uint8_t kValueCursors = 1;
constexpr int kNearCursor = 25;  // per mille: a press this near a cursor takes it
constexpr float kLevelTop = 100.0f, kLevelSpan = 200.0f;
constexpr float kPositionSteps = 10.0f;  // the trigger position in tenths of the chart
constexpr float kCaptionInset = 4.0f;    // rotated scale captions stand this far from the zone

float Height(const FrameworkElement* e) { return e ? e->GetActualHeight() : 0.0f; }
float Width(const FrameworkElement* e) { return e ? e->GetActualWidth() : 0.0f; }

bool ChartMeasured() { return TraceArea.FtWidth != 0.0f && TraceArea.FtHeight != 0.0f; }

// A per mille value of a float, truncated as the locked setters truncate
// (negative values and NaN give 0).
uint16_t PerMille(float v) { return static_cast<uint16_t>(std::min<uint32_t>(TruncateToU32(v), 0xFFFFu)); }

}  // namespace

// The usable height of the chart: grdFt without its time scale.
float Page_Ft::UsableChartHeight() const { return Height(Element(kGrdFt)) - Height(Element(kGrdEchelleXFt)); }

// ---- the floating panels ----

HRESULT Page_Ft::OnMeasureGridMouseDown(Object* sender, MouseEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  if (auto* panel = dynamic_cast<FrameworkElement*>(sender)) panel->CaptureMouse();
  panel_drag_ = 1;
  last_point_ = PointToChart(*args);
  return kHrOk;
}

HRESULT Page_Ft::OnMeasureGridMouseMove(Object* sender, MouseEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  auto* const panel = dynamic_cast<FrameworkElement*>(sender);
  if (panel_drag_ != 1 || !panel) return kHrOk;
  panel->CaptureMouse();
  const Point p = PointToChart(*args);
  const Thickness m = panel->GetMargin();
  float left = m.left + (p.x - last_point_.x), top = m.top + (p.y - last_point_.y);
  top = std::max(top, 0.0f);
  top = std::min(top, UsableChartHeight() - Height(panel));
  left = std::max(left, 0.0f);
  left = std::min(left, TraceArea.FtWidth - Width(panel));
  panel->SetMargin(Thickness(left, top, 0.0f, 0.0f));
  float* const saved = panel == Element(kGrdMesureFt)   ? CursorPanelMargin[CursorsShown == 1 ? 1 : 0]
                       : panel == Element(kGrdCalculFt) ? CalcPanelMargin
                                                        : nullptr;
  if (saved) {
    saved[0] = left;
    saved[1] = top;
    saved[2] = saved[3] = 0.0f;
  }
  last_point_ = p;
  return kHrOk;
}

HRESULT Page_Ft::OnMeasureGridMouseUp(Object* sender, MouseEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  if (auto* panel = dynamic_cast<FrameworkElement*>(sender)) panel->ReleaseMouseCapture();
  panel_drag_ = 0;
  if (PlotRunning == 0 && RecordViewActive == 0) RequestTraceRefresh();
  return kHrOk;
}

// ---- the measure line ----

HRESULT Page_Ft::OnMeasureLineMouseDown(Object* sender, MouseEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  if (auto* line = dynamic_cast<FrameworkElement*>(sender)) line->CaptureMouse();
  line_drag_ = 1;
  last_point_ = PointToChart(*args);
  return kHrOk;
}

HRESULT Page_Ft::OnMeasureLineMouseUp(Object* sender, MouseEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  if (auto* line = dynamic_cast<FrameworkElement*>(sender)) line->ReleaseMouseCapture();
  line_drag_ = 0;
  return kHrOk;
}

// Across the time cursors the line moves up and down, along the value
// cursors left and right.
HRESULT Page_Ft::OnMeasureLineMouseMove(Object* sender, MouseEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  if (line_drag_ != 1) return kHrOk;
  if (auto* e = dynamic_cast<FrameworkElement*>(sender)) e->CaptureMouse();
  const Point p = PointToChart(*args);
  const float dx = CursorMode == kTimeCursors ? 0.0f : p.x - last_point_.x;
  const float dy = CursorMode == kTimeCursors ? p.y - last_point_.y : 0.0f;
  float x = MeasureLinePos[0] + dx, y = MeasureLinePos[1] + dy;
  if (x < 0.0f) x = 0.0f;
  if (x >= TraceArea.FtWidth) x = TraceArea.FtWidth - 1.0f;
  const float label = Height(Element(kTxtCurseurFt)), usable = UsableChartHeight();
  if (y < label) y = label;
  if (y > usable) y = usable;
  MeasureLinePos[0] = x;
  MeasureLinePos[1] = y;
  DrawMeasureArrow();
  last_point_ = p;
  return kHrOk;
}

// ---- the chart: cursors and the display-trigger mark ----

void Page_Ft::LeaveFullScreenByTouch() {
  ViewFullScreen = 0;
  ShowStatusControl(Get<plat::xaml::UserControl>(kUsrStatusFt), 1);
  SetFullScreen(0);
  ShowElementPtr(Element(kGrdBoutonsFt), 1);
  ShowElementPtr(Element(kBtnPleinEcranFt), 0);
  ShowElementPtr(Element(kGrdSlider), RecordViewActive == 1 ? 1 : 0);
}

void Page_Ft::MoveCursorByTouch(Point p, bool take_nearer) {
  float h = 0.0f, c = 0.0f;
  PrepareCurvePoints(static_cast<uint8_t>(TraceCursorChannel), &h, &c);
  const float y = std::clamp(p.y, c - h / 2.0f, c + h / 2.0f);
  const uint16_t x_pm = PerMille(p.x * 1000.0f / TraceArea.FtWidth);
  const uint16_t y_pm = PerMille((y + h / 2.0f - c) * 1000.0f / h);
  std::atomic<uint16_t>* pair = nullptr;
  uint16_t at = 0;
  if (CursorMode == kTimeCursors) {
    pair = TimeCursor;
    at = x_pm;
  } else if (CursorMode == kValueCursors) {
    pair = ValueCursor;
    at = y_pm;
  } else {
    return;
  }
  if (take_nearer) {
    // The second cursor wins when both are near.
    if (std::abs(int(at) - int(pair[0].load())) < kNearCursor) SelectCursorOfPair(0);
    if (std::abs(int(at) - int(pair[1].load())) < kNearCursor) SelectCursorOfPair(1);
  }
  const int n = ActiveCursor & 1;
  pair[n] = at;
  PlaceCursorLine(n);
  DrawMeasureArrow();
}

void Page_Ft::MoveDisplayTriggerByTouch(Point p) {
  float h = 0.0f, c = 0.0f;
  TriggerMarkZone(&h, &c);
  const float y = std::clamp(p.y, c - h / 2.0f, c + h / 2.0f);
  // Kept within the ranges of the two bytes; a zone without height gives
  // no number, which the setter stores as 0.
  const float position = std::min(p.x * kPositionSteps / TraceArea.FtWidth, kPositionSteps);
  const float level = std::clamp(kLevelTop - (y + h / 2.0f - c) * kLevelSpan / h, -kLevelTop, kLevelTop);
  SetConfigUByteFromFloatLocked(&Setup.DisplayTriggerPosition, position);
  SetConfigSByteFromFloatLocked(&Setup.DisplayTriggerLevel, level);
  PostBackgroundCall(CommitConfig);
  if (CursorsShown == 0) PostBackgroundCall(ApplyDisplayTriggerSettings);
  UpdateTriggerCaption();
}

HRESULT Page_Ft::OnChartMouseDown(Object* sender, MouseEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  if (ViewFullScreen != 0) {
    LeaveFullScreenByTouch();
    return kHrOk;
  }
  if ((CursorsShown == 0 && DisplayTriggerShown == 0) || !ChartMeasured()) return kHrOk;
  Point p = PointToChart(*args);
  p.x = std::max(p.x, 0.0f);
  if (p.x >= TraceArea.FtWidth) return kHrOk;
  if (auto* e = dynamic_cast<FrameworkElement*>(sender)) e->CaptureMouse();
  line_drag_ = 1;
  if (CursorsShown == 1) MoveCursorByTouch(p, true);
  if (DisplayTriggerShown == 1) MoveDisplayTriggerByTouch(p);
  return kHrOk;
}

HRESULT Page_Ft::OnChartMouseMove(Object* sender, MouseEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  if (line_drag_ != 1 || (CursorsShown == 0 && DisplayTriggerShown == 0) || !ChartMeasured()) return kHrOk;
  if (auto* e = dynamic_cast<FrameworkElement*>(sender)) e->CaptureMouse();
  Point p = PointToChart(*args);
  p.x = std::max(p.x, 0.0f);
  if (p.x >= TraceArea.FtWidth) p.x = TraceArea.FtWidth - 1.0f;
  if (CursorsShown == 1) MoveCursorByTouch(p, false);
  if (DisplayTriggerShown == 1) MoveDisplayTriggerByTouch(p);
  return kHrOk;
}

// Each release hands the next touch to the other cursor of the pair.
HRESULT Page_Ft::OnChartMouseUp(Object* sender, MouseEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  if (CursorsShown == 0 && DisplayTriggerShown == 0) return kHrOk;
  if (auto* e = dynamic_cast<FrameworkElement*>(sender)) e->ReleaseMouseCapture();
  line_drag_ = 0;
  if (CursorsShown == 1) SelectCursorOfPair((ActiveCursor & 1) == 0 ? 1 : 0);
  return kHrOk;
}

// ---- layout events ----

HRESULT Page_Ft::OnVoieGridSizeChanged(Object* sender, SizeChangedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  if (MeasureChartArea() == 1) {
    LayoutLogicBand();
    if (TemplateEditMode == 1) DrawTemplateTestCurve();
  }
  ComputeLogicBandTop();
  SetupChartLayout();
  PlaceThresholdLines();
  RebuildCurves();
  if (MemoryOutputActive == 1) {
    ViewReloadState = 0;
    RefreshRecordedView();
  } else if (Setup.MemoryMode == 1 && Setup.GoNoGoMode == 1 && CurrentPageId == kPageFtSecondMode) {
    // The template editor builds its template on the cursor channel.
    TemplateChannel = CursorChannel;
    RebuildGoNoGoTemplate();
    UpdateTimeBaseCaption();
  }
  UpdateTriggerCaption();
  return kHrOk;
}

// The logic grid above (H) or below (L) the zones: its height moves the zones,
// and with them the display-trigger mark (the chart's own size event may have
// placed it before the band was measured).
HRESULT Page_Ft::OnLogicGridHSizeChanged(Object* sender, SizeChangedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  if (LogicOutsideZones == 1 && Shared(Setup.LogicGridOn) == 0) {
    LogicAreaHeight = Height(Element(kGrdVoieLogiqueH));
    if (DisplayTriggerShown == 1) UpdateTriggerMark();
  }
  return kHrOk;
}

HRESULT Page_Ft::OnLogicGridLSizeChanged(Object* sender, SizeChangedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  if (LogicOutsideZones == 1 && Shared(Setup.LogicGridOn) == 1) {
    LogicAreaHeight = Height(Element(kGrdVoieLogiqueL));
    if (DisplayTriggerShown == 1) UpdateTriggerMark();
  }
  return kHrOk;
}

// The Y scales took another width: the logic names keep beside them.
HRESULT Page_Ft::OnScaleGridSizeChanged(Object* sender, SizeChangedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  PlaceLogicNames();
  return kHrOk;
}

void Page_Ft::UpdateLogicAreaHeight() {
  if (LogicOutsideZones == 1 && Shared(Setup.LogicGridOn) == 0)
    LogicAreaHeight = Height(Element(kGrdVoieLogiqueH));
  else if (LogicOutsideZones == 0 && Shared(Setup.LogicGridOn) <= 1)
    LogicAreaHeight = 0.0f;
}

// The Y-scale captions stand turned a quarter: the cell's margin centres the
// turned text on the cell and keeps it off the zone's edge.
HRESULT Page_Ft::OnTableCellSizeChanged(Object* sender, SizeChangedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  if (auto* cell = dynamic_cast<FrameworkElement*>(sender)) {
    const float half = (Height(cell) - Width(cell)) / 2.0f;
    cell->SetMargin(Thickness(half + kCaptionInset, 0.0f, half, 0.0f));
  }
  return kHrOk;
}
