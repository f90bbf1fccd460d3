// Page_Ft's buttons: the toolbar (screen set-up, display mode, channel
// validity, freeze and restart, time base, full screen, measurements,
// cursors, range, zoom, block or file, plot set-up), the display-trigger
// arrows and slope, the two buttons of the position-slider bar, and the
// result handlers of the popups they open.
#include <algorithm>

#include "acquisition/run_display.h"
#include "chart/display_trigger.h"
#include "core/setup_block.h"
#include "core/startup.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/shape.h"
#include "platform/xaml/text_block.h"
#include "recording/recording_services.h"
#include "recording/replay_cursors.h"
#include "recording/replay_zoom.h"
#include "ui/acquisition/channel_pick_exchange.h"
#include "ui/channels/channel_choice_exchange.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/call_queue.h"
#include "ui/shell/deferred_calls.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/locked_setters.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui/shell/status.h"
#include "ui/shell/status_services.h"
#include "ui/shell/user_control_classes.h"
#include "ui/shell/view_full_screen.h"
#include "ui/trace/page_ft.h"
#include "ui/trace/trace_page.h"

namespace {

using namespace ft_toolbar;

// The FtIndex constants turn element names into indices at compile time, and Element and Get take
// those indices. The element type is named only at the Get call, so it has to be checked there.
constexpr uint16_t kGrdSlider = FtIndex("grdSlider");
constexpr uint16_t kGrdMesureFt = FtIndex("grdMesureFt");
constexpr uint16_t kUsrStatusFt = FtIndex("usrStatusFt");
constexpr uint16_t kGrdBoutonsFt = FtIndex("grdBoutonsFt");
constexpr uint16_t kBtnPleinEcranFt = FtIndex("btnPleinEcranFt");
constexpr uint16_t kBackgroundDmm = FtIndex("backgroundDMM");
constexpr uint16_t kGrdBargraph = FtIndex("grdBargraph");
constexpr uint16_t kGrdBargraphCollapsed = FtIndex("grdBargraphCollapsed");
constexpr uint16_t kTxtCurseurFt = FtIndex("txtCurseurFt");
constexpr uint16_t kTxtCurseurV1 = FtIndex("txtCurseurV1");
constexpr uint16_t kTxtCurseurV2 = FtIndex("txtCurseurV2");
constexpr uint16_t kPlnMesure = FtIndex("plnMesure");
constexpr uint16_t kPlnCurseur1 = FtIndex("plnCurseur1");
constexpr uint16_t kPlnCurseur2 = FtIndex("plnCurseur2");

// These are child positions inside grdSlider, compared with what GetButtonIndexInParent returns,
// so reordering the children of that grid means changing these numbers too.
constexpr int kWholeRecordButton = 3;  // children of grdSlider
constexpr int kAcquiredChannelsButton = 4;
constexpr uint8_t kXyGraph = 1;
constexpr int kLevelMin = -100, kLevelMax = 100;
constexpr int kPositionMax = 10;  // tenths of the chart width
// The cursor code of this page compares CursorMode with the same two values, 0 for time and 1 for
// value cursors; both sets of constants have to stay equal.
constexpr uint8_t kTimeCursorMode = 0, kValueCursorMode = 1;

}  // namespace

// Nothing opened: the popup below keeps its own delegate.
void Page_Ft::OpenForResult(uint32_t window_id, ResultHandler handler) { result_.Open(this, window_id, handler); }

// Each popup handler calls this before it does anything else and gives up with kHrFail when it
// returns false. A handler added later should keep that order, so that no setting is applied for a
// result that was not accepted.
bool Page_Ft::TakeResult(Object* sender, BoolChangedEventArgs* args) { return result_.Take(sender, args) == kHrOk; }

// Choosing the mode that is already on hides the cursors; choosing the other mode keeps them shown
// and only switches. With time cursors on, a request for value cursors therefore leaves
// CursorsShown at 1 and changes CursorMode from 0 to 1.
void Page_Ft::ToggleCursors(uint8_t mode) {
  if (CursorsShown == 1 && CursorMode == mode) {
    CursorsShown = 0;
    ShowElementPtr(Element(kGrdMesureFt), 0);
  } else {
    CursorsShown = 1;
    // The table has to be made visible before RefreshCursorTable runs, because that method never
    // shows the table itself: it fills a visible one or hides it, for instance with value cursors
    // on a recorded view.
    ShowElementPtr(Element(kGrdMesureFt), 1);
  }
  // The new mode must be stored before the two calls below, since RefreshCursorTable decides from
  // CursorMode whether the table may stay.
  CursorMode = mode;
  ApplyDisplayMode();
  RefreshCursorTable();
}

// The sender's position among its parent's children picks the action, so one handler serves the
// whole toolbar. Popup buttons only open a window here, and their effect comes later in the
// matching closed handler. An unknown position is ignored and still returns kHrOk.
HRESULT Page_Ft::OnToolbarButtonClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  const auto show = [this](uint16_t i, uint8_t on) { ShowElementPtr(Element(i), on); };
  switch (GetButtonIndexInParent(sender)) {
    case kScreenSetup: OpenForResult(kWndConfEcran, &Page_Ft::OnScreenConfigClosed); break;
    case kDisplayMode:
      // Any value other than 1 becomes 1, so a first press always enters mode 1, even from an
      // unexpected value.
      TraceDisplayMode = TraceDisplayMode == 1 ? 0 : 1;
      ApplyDisplayMode();
      show(kGrdSlider, TraceDisplayMode == 1);
      UpdateStatusIcons(Get<plat::xaml::UserControl>(kUsrStatusFt));
      if (TraceDisplayMode == 1) {
        UpdateStatusViewRange();
        // The zoom step is queued rather than run here, so this handler goes on without waiting
        // for it.
        PostBackgroundCall(ZoomOutStep);
        show(kGrdMesureFt, 1);
      } else {
        show(kGrdMesureFt, 0);
      }
      break;
    case kChannelValidation:
      // The group mode is cleared before the popup opens, so a value left by an earlier use cannot
      // carry over into this one.
      CustomGroupMode = 0;
      OpenForResult(ModelFlag == 0 ? kWndValidationVoieCustom : kWndValidationVoieCustom10Channels,
                    &Page_Ft::OnChannelValidationClosed);
      break;
    // Freeze and restart both go through TogglePlot and differ in the state they write afterwards:
    // PlotRunning becomes 1 here and 0 on restart. It is written before ApplyDisplayMode in both
    // cases.
    case kFreeze:
      TogglePlot();
      PlotRunning = 1;
      ApplyDisplayMode();
      break;
    case kRestart:
      TogglePlot();
      show(kGrdMesureFt, 0);
      ApplySpeedChange();
      PlotRunning = 0;
      // Restart also drops the cursors. CursorsShown is cleared before ApplyDisplayMode and
      // RefreshCursorTable, so both work with the cursors already off.
      CursorsShown = 0;
      ApplyDisplayMode();
      RefreshCursorTable();
      break;
    case kTimeBase: OpenForResult(kWndVitesseReticule, &Page_Ft::OnTimeBaseClosed); break;
    case kFullScreen:
      ViewFullScreen = 1;
      show(kUsrStatusFt, 0);
      show(kGrdBoutonsFt, 0);
      show(kBtnPleinEcranFt, 1);
      show(kBackgroundDmm, 1);
      // In display mode 1 the refresh is only marked as pending through PendingTraceRefresh; in
      // the other mode it is requested at once.
      if (TraceDisplayMode == 1)
        PendingTraceRefresh = 1;
      else
        RequestTraceRefresh();
      break;
    case kMeasurements: OpenForResult(kWndCalcul, &Page_Ft::OnCalculationClosed); break;
    case kTimeCursors: ToggleCursors(kTimeCursorMode); break;
    case kValueCursors: ToggleCursors(kValueCursorMode); break;
    case kRangePosition: OpenForResult(kWndCalibre, &Page_Ft::OnRangeClosed); break;
    case kZoomOut: PostBackgroundCall(ZoomOutStep); break;
    case kZoomIn:
      // Zooming in forces display mode 1 and shows the slider bar whatever the mode was before,
      // while zooming out leaves both untouched.
      TraceDisplayMode = 1;
      show(kGrdSlider, 1);
      PostBackgroundCall(ZoomInStep);
      break;
    case kReadFile: OpenForResult(kWndBlocFichier, &Page_Ft::OnBlockFileClosed); break;
    case kPlotSetup: OpenForResult(kWndTraceMemoire, &Page_Ft::OnTraceConfigClosed); break;
    case kTriggerChannel: OpenForResult(kWndChoixVoie, &Page_Ft::OnTriggerChannelClosed); break;
    case kCursorChannel: ChooseCursorChannel(); break;
    case kZoomCursors: ZoomBetweenCursors(); break;  // may show the page anew: the last step
    case kParamMax: OpenParamRangeKeypad(true); break;
    case kParamMin: OpenParamRangeKeypad(false); break;
    case kReturn: UndoChannelZoom(); break;  // shows the page anew after a channel zoom
    default: break;
  }
  return kHrOk;
}

// Every change of level, position or slope made on this page ends here: the commit of the set-up
// is queued first, then the call that applies the trigger settings. The caller must have stored
// the new value already.
void Page_Ft::PostDisplayTriggerChange() {
  PostBackgroundCall(CommitConfig);
  PostBackgroundCall(ApplyDisplayTriggerSettings);
}

// Each click or repeat moves the level or the position by one step and stops at the end of the
// range. A button outside the run from kLevelDown to kPositionRight is ignored.
HRESULT Page_Ft::OnToolbarRepeatButtonClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  const int i = GetRepeatButtonIndexInParent(sender);
  if (i < kLevelDown || i > kPositionRight) return kHrOk;
  // The stored values stay within their ranges, also when an older setup
  // image brought one outside them.
  if (i == kLevelDown || i == kLevelUp) {
    int level = Setup.DisplayTriggerLevel;
    // The step is taken only inside the range, and the clamp below handles values that began
    // outside it. A stored level of 130 goes to 129 on a step down and is then stored as 100; on a
    // step up it is not raised, and is stored as 100 as well.
    if (i == kLevelDown && level > kLevelMin) level--;
    if (i == kLevelUp && level < kLevelMax) level++;
    SetConfigByteLocked(reinterpret_cast<uint8_t*>(&Setup.DisplayTriggerLevel),
                        std::clamp(level, kLevelMin, kLevelMax));
  } else {
    int position = Shared(Setup.DisplayTriggerPosition);
    if (i == kPositionLeft && position > 0) position--;
    if (i == kPositionRight && position < kPositionMax) position++;
    SetConfigByteLocked(&Setup.DisplayTriggerPosition, std::clamp(position, 0, kPositionMax));
  }
  PostDisplayTriggerChange();
  UpdateTriggerCaption();
  return kHrOk;
}

HRESULT Page_Ft::OnToolbarRadioButtonClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  const int i = GetRadioIndexInParent(sender);
  if (i != kRising && i != kFalling) return kHrOk;
  // Rising is stored as 1 and falling as 0; the test above has already turned away every other
  // radio button.
  SetConfigByteLocked(&Setup.DisplayTriggerEdge, i == kRising ? 1 : 0);
  PostDisplayTriggerChange();
  return kHrOk;
}

HRESULT Page_Ft::OnSliderButtonClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  switch (GetButtonIndexInParent(sender)) {
    case kWholeRecordButton: ShowWholeRecordView(); break;
    case kAcquiredChannelsButton:
      // In network analysis the button leads to a page of its own, so neither the restriction flag
      // nor the popup is touched.
      if (Shared(Setup.NetworkAnalysisMode) != 0) {
        ShowPage(kPageTriggerEPA);
        break;
      }
      (ModelFlag == 0 ? AcquisitionRestrictToBlock : AcquisitionRestrictToBlock10) = 1;
      // The restriction flag is raised before the window opens, and OnChannelValidationClosed
      // lowers the flag of the same model once the result is taken.
      OpenForResult(ModelFlag == 0 ? kWndAcquisitionVoie : kWndAcquisitionVoie10Channels,
                    &Page_Ft::OnChannelValidationClosed);
      break;
    default: break;
  }
  return kHrOk;
}

// ---- result handlers ----

void Page_Ft::RefreshTraceArea() {
  ClearCurvePoints();
  RefreshCursorTable();
  ShowMeasurementPanel();
  ShowScaleBounds();
  UpdateTimeBaseCaption();
  MeasureChartArea();
  BuildLogicRows();
  LayoutLogicBand();
  ComputeLogicBandTop();
}

// The result is taken first, then the page is rebuilt from the stored set-up: zones, colours and
// curves, then the chart area, then the cursors that are placed on it. An XY graph type leaves for
// its own page before any of this work.
HRESULT Page_Ft::OnScreenConfigClosed(Object* sender, BoolChangedEventArgs* args) {
  if (!TakeResult(sender, args)) return kHrFail;
  if (Shared(Setup.GraphType) == kXyGraph) {
    ShowPage(kPageXY);
    return kHrOk;
  }
  const auto show = [this](uint16_t i, uint8_t on) { ShowElementPtr(Element(i), on); };
  // The full-screen layout is put back here, this time with the slider bar hidden too.
  if (ViewFullScreen != 0) {
    show(kUsrStatusFt, 0);
    show(kGrdBoutonsFt, 0);
    show(kBtnPleinEcranFt, 1);
    show(kGrdSlider, 0);
  }
  ApplyZoneCount();
  ApplyChartColours();
  UpdateLogicAreaHeight();
  PlaceThresholdLines();
  RebuildCurves();
  // The chart area is measured inside this call, so the cursor lines placed further down use the
  // new width and height.
  RefreshTraceArea();
  const bool values = Shared(Setup.RunDisplayMode) != 0;
  show(kGrdBargraphCollapsed, values ? 0 : 1);
  show(kGrdBargraph, values ? 1 : 0);
  for (uint16_t i : {kTxtCurseurFt, kTxtCurseurV1, kTxtCurseurV2})
    SetTextBlockForeground(Get<plat::xaml::TextBlock>(i), CursorBrush.get());
  for (uint16_t i : {kPlnMesure, kPlnCurseur1, kPlnCurseur2})
    if (auto* line = Get<plat::xaml::Shape>(i)) line->SetStroke(CursorBrush.get());
  // Both lines must be placed before the arrow is drawn, because DrawMeasureArrow reads its ends
  // from the first point of each line.
  PlaceCursorLine(0);
  PlaceCursorLine(1);
  DrawMeasureArrow();
  if (MemoryOutputActive == 1)
    RefreshRecordedView();
  else
    RequestTraceRefresh();
  return kHrOk;
}

// Shared by the channel validation popup and the acquired-channels popup, which is why the
// restriction flag is cleared here even if the toolbar button opened the window.
HRESULT Page_Ft::OnChannelValidationClosed(Object* sender, BoolChangedEventArgs* args) {
  if (!TakeResult(sender, args)) return kHrFail;
  (ModelFlag == 0 ? AcquisitionRestrictToBlock : AcquisitionRestrictToBlock10) = 0;
  RequestTraceRefresh();
  ShowPage(kPageFt);
  return kHrOk;
}

HRESULT Page_Ft::OnTimeBaseClosed(Object* sender, BoolChangedEventArgs* args) {
  if (!TakeResult(sender, args)) return kHrFail;
  // The speed index is loaded before the caption and the speed change that follow it.
  LoadSpeedIndex();
  UpdateTimeBaseCaption();
  ApplyDisplayMode();
  ApplySpeedChange();
  ShowPage(kPageFt);
  return kHrOk;
}

HRESULT Page_Ft::OnCalculationClosed(Object* sender, BoolChangedEventArgs* args) {
  if (!TakeResult(sender, args)) return kHrFail;
  UpdateMeasurementPanel();
  ShowMeasurementPanel();
  return kHrOk;
}

HRESULT Page_Ft::OnRangeClosed(Object* sender, BoolChangedEventArgs* args) {
  if (!TakeResult(sender, args)) return kHrFail;
  ShowScaleBounds();
  ShowPage(kPageFt);
  return kHrOk;
}

HRESULT Page_Ft::OnBlockFileClosed(Object* sender, BoolChangedEventArgs* args) {
  return TakeResult(sender, args) ? kHrOk : kHrFail;
}

HRESULT Page_Ft::OnTraceConfigClosed(Object* sender, BoolChangedEventArgs* args) {
  if (!TakeResult(sender, args)) return kHrFail;
  ShowScaleBounds();
  return kHrOk;
}

HRESULT Page_Ft::OnTriggerChannelClosed(Object* sender, BoolChangedEventArgs* args) {
  if (!TakeResult(sender, args)) return kHrFail;
  // ChosenChannel carries the popup's choice; it is stored before the caption is rebuilt.
  SetConfigByteLocked(&Setup.DisplayTriggerChannel, ChosenChannel);
  UpdateTriggerCaption();
  return kHrOk;
}
