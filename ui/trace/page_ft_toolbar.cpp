// Page_Ft's display modes: the toolbar of each situation (live chart, held
// chart, armed acquisition, record view, memory output, template editor),
// full screen, the number of chart zones with their graticule and colours,
// the legend panel's fold button and the displayed channels of a replayed
// record.
#include <cstdio>

#include "acquisition/block_descriptor.h"
#include "acquisition/fpga_port.h"
#include "acquisition/memory_blocks.h"
#include "acquisition/recorder_state.h"
#include "acquisition/run_display.h"
#include "core/channel_set.h"
#include "core/engine_locks.h"
#include "core/lang_text.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/startup.h"
#include "core/texts/trace_texts.h"
#include "platform/xaml/grid.h"
#include "recording/recording_services.h"
#include "recording/replay_cursors.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/page_navigation.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui/shell/status_services.h"
#include "ui/shell/ui_utilities.h"
#include "ui/shell/view_full_screen.h"
#include "ui/trace/page_ft.h"
#include "ui/trace/trace_page.h"

namespace {

using plat::xaml::Grid;

constexpr uint16_t kGrdBoutonsFt = FtIndex("grdBoutonsFt");
constexpr uint16_t kGrdBoutonsGabarit = FtIndex("grdBoutonsGabarit");
constexpr uint16_t kPlnTrigger = FtIndex("plnTrigger");
constexpr uint16_t kUsrStatusFt = FtIndex("usrStatusFt");
constexpr uint16_t kBtnPleinEcranFt = FtIndex("btnPleinEcranFt");
constexpr uint16_t kGrdFt = FtIndex("grdFt");
constexpr uint16_t kGrdSlider = FtIndex("grdSlider");
constexpr uint16_t kBtnSlider3 = FtIndex("btngrdSlider_3");
constexpr uint16_t kBtnSlider4 = FtIndex("btngrdSlider_4");
constexpr uint16_t kGrdPlay = FtIndex("grdPlay");
constexpr uint16_t kGrdBargraph = FtIndex("grdBargraph");
constexpr uint16_t kGrdBargraph10 = FtIndex("grdBargraph10");
constexpr uint16_t kGrdBargraphCollapsed = FtIndex("grdBargraphCollapsed");

using namespace ft_toolbar;
constexpr int kTemplateChannelChoice = 0;
constexpr int32_t kLastTriggerSpeedIndex = 24;  // faster time bases have no display trigger
constexpr float kFullScreenTop = 59.0f;         // room for the full-screen button row
constexpr float kChartLeftMargin = 4.0f;
constexpr int kFirstGraticule = 2;  // grdFt children 2..11: the graticules of 1..10 zones
constexpr size_t kCaptionSize = 100;

// Both states count as waiting for a trigger. ApplyDisplayMode asks twice: once to leave the
// live-chart branch, and again to tell an armed acquisition from a plain record view.
bool RecorderArming(uint8_t state) { return state == kRecorderPreparing || state == kRecorderArmed; }

}  // namespace

void Page_Ft::ShowToolbarChild(int i, bool shown) { ShowChild(Get<Grid>(kGrdBoutonsFt), i, shown ? 1 : 0); }

// The keys form one unbroken index range and the mark on the chart goes with them.
// DisplayTriggerShown is not touched here, although UpdateTriggerCaption tests it before writing
// anything.
void Page_Ft::ShowTriggerControls(bool shown) {
  for (int i = kFirstTriggerControl; i <= kLastTriggerControl; i++) ShowToolbarChild(i, shown);
  ShowElementPtr(Element(kPlnTrigger), shown ? 1 : 0);
}

// The tests run in order of precedence: the template editor first, then the live chart, then a
// record view or armed acquisition, and last the memory output, which wins over RecordViewActive
// when both are set. Keys that a branch does not name keep the visibility they had, so a new key
// needs an entry in each situation where it must change.
void Page_Ft::ApplyDisplayMode() {
  const bool template_on = Setup.GoNoGoMode == 1;
  // With a go/no-go template in use on the ordinary page, the whole toolbar goes. The return also
  // skips the template bar, the measurement panel and the cursors, which stay as they were.
  if (Setup.MemoryMode == 1 && template_on && TracePageSecondMode == 0 && MemoryOutputActive == 0) {
    ShowElementPtr(Element(kGrdBoutonsFt), 0);
    return;
  }
  ShowElementPtr(Element(kGrdBoutonsFt), 1);
  const auto show = [this](std::initializer_list<int> children, bool shown) {
    for (int i : children) ShowToolbarChild(i, shown);
  };

  if (TemplateEditMode == 1) {
    CursorsShown = 0;
    ShowCursors();
    RefreshCursorTable();
    // The channel key is shown only from a count of two upwards, as one channel or none leaves
    // nothing to choose.
    ShowChild(Get<Grid>(kGrdBoutonsGabarit), kTemplateChannelChoice, CountChannelsInFirstFour() >= 2 ? 1 : 0);
    ShowElementPtr(Element(kGrdBoutonsGabarit), 1);
    ShowElementPtr(Element(kGrdBoutonsFt), 0);
    ShowElementPtr(Element(kPlnTrigger), 0);
    ShowTemplateMargins();
    SelectTemplateViewChannel();
  } else {
    ShowElementPtr(Element(kGrdBoutonsGabarit), 0);
    ShowElementPtr(Element(kGrdBoutonsFt), 1);
    char caption[kCaptionSize];
    // Item 0 of the list is the heading and the modes follow it, hence the + 1: mode 0 reads item
    // 1, mode 1 reads item 2.
    std::snprintf(caption, sizeof caption, "%s\n%s", GetLangTextItem(TxtFtDisplayModes, 0),
                  GetLangTextItem(TxtFtDisplayModes, static_cast<uint8_t>(TraceDisplayMode + 1)));
    SetChildText(Get<Grid>(kGrdBoutonsFt), kDisplayMode, caption);

    // Read once into a local, so that the choice of branch and to_file below agree even if the
    // recorder changes state in between.
    const uint8_t state = SharedField(Shared(Prefs.RecorderState));
    if (MemoryOutputActive != 1 && RecordViewActive != 1 && !RecorderArming(state)) {
      // The live chart.
      show({kDisplayMode, kReadFile, kPlotSetup}, false);
      show({kChannelValidation}, true);
      // Non-zero is the held chart: restart takes the place of freeze, and the cursor keys are
      // offered. Zero is the scrolling chart, which has freeze and the time base but no cursors.
      if (PlotRunning != 0) {
        show({kFreeze, kTimeBase}, false);
        show({kRestart, kFullScreen, kTimeCursors, kValueCursors}, true);
        ShowTriggerControls(false);
        ShowCursorButtons();
      } else {
        show({kFreeze, kTimeBase, kFullScreen}, true);
        show({kRestart, kTimeCursors, kValueCursors, kCursorChannel, kZoomCursors, kRangePosition, kZoomOut, kZoomIn,
              kReturn},
             false);
        // Only the flag changes here; the ShowCursors call at the end of the method runs with it.
        CursorsShown = 0;
        // The limit itself still has a trigger: index 24 shows the controls, 25 hides them.
        if (static_cast<int32_t>(Shared(Setup.ScreenSpeedIndex)) > kLastTriggerSpeedIndex) {
          ShowTriggerControls(false);
        } else {
          // Must be set before UpdateTriggerCaption, which returns at once while the flag is 0 and
          // would leave the old caption and mark.
          DisplayTriggerShown = 1;
          ShowTriggerControls(true);
          UpdateTriggerCaption();
        }
      }
    } else if (MemoryOutputActive != 1) {
      // The record view, or an acquisition waiting for its trigger.
      const bool to_file = RecorderArming(state) && Setup.FileRecording != 0;
      if (to_file)
        show({kScreenSetup, kDisplayMode}, false);
      else
        show({kDisplayMode}, true);
      show({kChannelValidation, kReadFile, kPlotSetup}, false);
      // From here on UpdateTriggerCaption does nothing, so a later call cannot rewrite the caption
      // or move the hidden mark.
      DisplayTriggerShown = 0;
      show({kFreeze, kRestart}, false);
      show({kTimeBase}, to_file);
      show({kFullScreen}, true);
      show({kTimeCursors, kValueCursors, kCursorChannel, kRangePosition}, false);
      const bool partial = TraceDisplayMode != 0;
      // The display mode decides the cursors here, whatever they were before: mode 0 turns them
      // off along with the zoom keys, and any other mode turns them on in cursor mode 0. Both
      // values are set before ShowCursors and RefreshCursorTable run.
      CursorsShown = partial ? 1 : 0;
      if (partial) CursorMode = 0;
      ShowCursors();
      RefreshCursorTable();
      show({kZoomCursors, kZoomOut, kZoomIn}, partial);
      ShowTriggerControls(false);
      ShowCursorButtons();
    } else {
      // The memory output.
      show({kDisplayMode, kFreeze, kRestart, kTimeBase, kPlotSetup}, false);
      show({kChannelValidation, kFullScreen, kTimeCursors, kValueCursors, kReadFile}, true);
      // Unlike the record view, the memory output keeps the cursor state it finds. The zoom keys
      // need cursors in mode 0, while the key on the next line needs only cursors, in whichever
      // mode.
      show({kZoomOut, kZoomIn}, CursorsShown == 1 && CursorMode == 0);
      show({kZoomCursors}, CursorsShown == 1);
      ShowTriggerControls(false);
      ShowCursorButtons();
    }
  }
  ShowMeasurementPanel();
  ShowCursors();
}

// Adjusts the toolbar for a record view and does nothing outside one. The keys are withheld only
// when RecordTypeWord and SampleSource are both 0 and the slider is not held; a PositionSliderHold
// of 1 is enough to keep them.
void Page_Ft::ShowToolbarButtons() {
  if (RecordViewActive == 0) return;
  const bool enabled = !(RecordTypeWord == 0 && SampleSource == 0 && PositionSliderHold != 1);
  for (int i : {kScreenSetup, kTimeCursors, kValueCursors}) ShowToolbarChild(i, enabled);
  for (int i : {kZoomOut, kZoomIn}) ShowToolbarChild(i, enabled && CursorsShown != 0 && CursorMode == 0);
  for (int i : {kPlotSetup, kDisplayMode}) ShowToolbarChild(i, false);
  // With the flag at 0 the measurement key is left as it is, not hidden.
  if (RunMeasurementFlag != 0) ShowToolbarChild(kMeasurements, enabled);
  ShowElementPtr(Element(kGrdSlider), RecordViewActive == 1 && ViewFullScreen == 0 ? 1 : 0);
  for (uint16_t i : {kBtnSlider3, kBtnSlider4}) ShowElementPtr(Element(i), enabled ? 1 : 0);
}

// Lays the page out for the given state but does not write ViewFullScreen, which is the caller's
// task. While on, toolbar and chart both get the 59-pixel top margin, and the slider is hidden
// whatever the record view says.
void Page_Ft::SetFullScreen(uint8_t on) {
  plat::xaml::Thickness margin(0.0f, on == 1 ? kFullScreenTop : 0.0f, 0.0f, 0.0f);
  ShowStatusControl(Get<plat::xaml::UserControl>(kUsrStatusFt), on == 0 ? 1 : 0);
  ShowElementPtr(Element(kGrdBoutonsFt), on == 0 ? 1 : 0);
  if (plat::xaml::FrameworkElement* toolbar = Element(kGrdBoutonsFt)) toolbar->SetMargin(margin);
  // The toolbar already has its margin; only the chart gets the extra 4 pixels on the left.
  margin.left = kChartLeftMargin;
  if (plat::xaml::FrameworkElement* chart = Element(kGrdFt)) chart->SetMargin(margin);
  ShowElementPtr(Element(kBtnPleinEcranFt), on == 1 ? 1 : 0);
  const bool slider = RecordViewActive == 1 && (MemoryOutputActive == 1 || TraceDisplayMode == 1) && on == 0;
  ShowElementPtr(Element(kGrdSlider), slider ? 1 : 0);
}

// Leaves full screen: the status bar and the toolbar come back.
HRESULT Page_Ft::OnPleinEcranClick(Object* sender, RoutedEventArgs* args) {
  // The arguments affect only the returned value: full screen is left even when one of them is
  // null.
  ViewFullScreen = 0;
  ShowStatusControl(Get<plat::xaml::UserControl>(kUsrStatusFt), 1);
  SetFullScreen(0);
  ShowElementPtr(Element(kGrdBoutonsFt), 1);
  ShowElementPtr(Element(kBtnPleinEcranFt), 0);
  // Has to follow the lines that show the toolbar unconditionally, since it hides the toolbar
  // again for the template editor or a go/no-go template.
  ApplyDisplayMode();
  if (MemoryOutputActive == 1) ShowElementPtr(Element(kGrdSlider), RecordViewActive == 1 ? 1 : 0);
  if (PlotRunning == 1)
    PendingTraceRefresh = 1;
  else
    RequestTraceRefresh();
  return sender && args ? kHrOk : kHrInvalidArg;
}

void Page_Ft::ApplyZoneCount() {
  // The editor uses one zone without writing the setup, so the user's own zone count is still
  // there afterwards.
  if (TemplateEditMode == 1) {
    zone_count_ = 1;
    return;
  }
  if (Shared(Setup.NetworkAnalysisMode) == 0) {
    ShownCurveCount = static_cast<uint8_t>(ChannelSetCountWithExtra(Setup.XyChannels));
  } else {
    uint32_t count = ChannelSetCountAll(Setup.NetworkShownSet);
    if (count > 0 && NetworkShowsLogic()) count--;  // the logic trace takes no zone
    // The cap comes after the logic trace is taken off: 11 members including logic give 10 curves,
    // where capping first would give 9.
    ShownCurveCount = static_cast<uint8_t>(std::min<uint32_t>(count, 10));
  }
  // The zone count is lowered to the number of curves but not raised: 5 zones with 3 curves become
  // 3, and 2 zones stay 2. With no curves it falls to 0, which the next test lifts to 1.
  if (Shared(Setup.GridLayout.GridCount) > ShownCurveCount)
    SetConfigByteLocked(&Setup.GridLayout.GridCount, ShownCurveCount);
  if (Shared(Setup.GridLayout.GridCount) == 0) SetConfigByteLocked(&Setup.GridLayout.GridCount, 1);
  zone_count_ = SetupZoneCount();
  PostBackgroundCall(CommitConfig);
}

// Uses zone_count_ as ApplyZoneCount left it, so a changed count has to go through that method
// first.
void Page_Ft::ApplyChartColours() {
  auto* const chart = Get<Grid>(kGrdFt);
  // Only the background under the chart: the frame rectangle lies over the
  // chart image, and a fill would hide the traces.
  SetChildFill(chart, 0, BackgroundBrush.get(), 0);
  auto* const play = Get<Grid>(kGrdPlay);
  for (int i : {0, 1}) SetChildColor(play, i, GridBrush.get(), 0);
  // One zone is child 2 and ten zones are child 11. A zone count of 0 gives 1, which matches no
  // graticule: all ten are hidden and the range test below skips the strokes.
  const int shown = static_cast<int>(zone_count_) + 1;
  for (int i = kFirstGraticule; i < kFirstGraticule + 10; i++) ShowChild(chart, i, i == shown ? 1 : 0);
  SetBrushColor(Setup.GridColour, GridBrush.get());
  // The cursor table's header follows the grid's colour: one read before
  // this colour came (a record's own setup) may not read on its panel.
  ColourCursorTableHeader();
  plat::xaml::Ref<Grid> graticule;
  if (shown >= kFirstGraticule && shown < kFirstGraticule + 10 && GetChildAt(chart, shown, &graticule) == kHrOk) {
    int lines = 0;
    GetChildCount(graticule.get(), &lines);
    // Only the visible graticule's lines are given the brush; another one gets it when a later
    // call shows it.
    for (int i = 0; i < lines; i++) SetChildStroke(graticule.get(), i, GridBrush.get(), 0);
  }
  CountShownChannels();
}

// The legend panel with the channels' values, folded to a strip or unfolded.
HRESULT Page_Ft::OnDmmPanelButtonClick(Object* sender, RoutedEventArgs* args) {
  const HRESULT result = sender && args ? kHrNotImpl : kHrInvalidArg;
  Page_Ft* const live = ShownTracePage;
  if (!live) return result;
  const uint16_t panel = ModelFlag != 0 ? kGrdBargraph10 : kGrdBargraph;
  const uint16_t other = ModelFlag != 0 ? kGrdBargraph : kGrdBargraph10;
  plat::xaml::FrameworkElement* const legend = live->Element(panel);
  bool unfolded = false;
  // Folds only when the panel is visible and the setup agrees. If the two differ, the click
  // unfolds, which brings them back in step.
  if (::IsVisible(legend) && Shared(Setup.RunDisplayMode) == 1) {
    ShowElementPtr(live->Element(kGrdBargraph), 0);
    ShowElementPtr(live->Element(kGrdBargraph10), 0);
    ShowElementPtr(live->Element(kGrdBargraphCollapsed), 1);
    SetConfigByteLocked(&Setup.RunDisplayMode, 0);
  } else {
    ShowElementPtr(live->Element(kGrdBargraphCollapsed), 0);
    ShowElementPtr(live->Element(other), 0);
    ShowElementPtr(legend, 1);
    SetConfigByteLocked(&Setup.RunDisplayMode, 1);
    unfolded = true;
  }
  // Folding a held chart without cursors in display mode 1 does not set the pending flag; it gets
  // only the request below.
  if ((CursorsShown == 1 && TraceDisplayMode == 1) || (PlotRunning == 1 && unfolded)) PendingTraceRefresh = 1;
  RequestTraceRefresh();
  return result;
}

// The displayed channels of a replayed record file: those its block did not
// record are taken out.
void Page_Ft::PruneReplayDisplaySet() {
  if (ReplayFileName[0] == '\0') return;
  // Channels 0..100 and then 204..207; the curves draw only the block's
  // channels in memory output, whatever else the set keeps.
  const auto prune = [](uint32_t first, uint32_t last) {
    // A channel is cleared only if it is displayed and absent from the block, so the locked write
    // is made just for real changes. With 0 and 2 recorded and 0, 1, 2 and 205 displayed, 1 and
    // 205 are cleared.
    for (uint32_t ch = first; ch <= last; ch++)
      if (ChannelSetTest(CurrentBlock.BlockChannels.Set, static_cast<uint8_t>(ch)) == 0 &&
          ChannelSetTest(Setup.XyChannels.Set, static_cast<uint8_t>(ch)) != 0)
        SetConfigBitLocked(&Setup.XyChannels.Set, ch, 0);
  };
  prune(0, 100);
  prune(204, 207);
  PostBackgroundCall(CommitConfig);
}

void RefreshRecordedView() {
  // The captions read the block descriptor the replay steps rewrite.
  CriticalSectionHold hold(ChannelSetupLock);
  // The lock stays held to the end of the function, and UpdateTimeBaseCaption can reach
  // UpdateTimeAxisLabels, which enters the same lock again. It must therefore remain one that its
  // owning thread can enter twice.
  ShowRecordedDataView();
  Page_Ft* const page = ShownTracePage;
  if (!page) return;
  UpdateStatusViewRange();
  page->UpdateTimeBaseCaption();
  if (CursorsShown == 1) page->UpdateCursorLabels();
}
