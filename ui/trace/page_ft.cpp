// Page_Ft: the time-domain trace page. Its elements and their handlers, its
// load (the set-up in its order), the attachment of the trace surface and the
// measurement of the chart area the renderer draws into. The refresh cycle is
// in page_ft_refresh.cpp.
#include "ui/trace/page_ft.h"

#include <cstdio>

#include "acquisition/frame_chain.h"
#include "acquisition/memory_blocks.h"
#include "acquisition/recorder_state.h"
#include "acquisition/run_display.h"
#include "chart/chart_buffers.h"
#include "chart/chart_columns.h"
#include "chart/chart_layout.h"
#include "chart/chart_render.h"
#include "core/channel_groups.h"
#include "core/channel_set.h"
#include "core/engine_locks.h"
#include "core/lang_text.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/startup.h"
#include "core/texts/trace_texts.h"
#include "platform/os/process.h"
#include "platform/xaml/button.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/image.h"
#include "platform/xaml/polyline.h"
#include "platform/xaml/radio_button.h"
#include "platform/xaml/rectangle.h"
#include "platform/xaml/repeat_button.h"
#include "platform/xaml/slider.h"
#include "platform/xaml/text_block.h"
#include "recording/gonogo_template.h"
#include "recording/recording_services.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/page_navigation.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui/shell/status.h"
#include "ui/shell/status_services.h"
#include "ui/shell/user_control_classes.h"
#include "ui/shell/view_full_screen.h"
#include "ui/shell/window_timers.h"
#include "ui/trace/trace_page.h"

namespace {

using plat::xaml::Grid;

// The elements the page's own code reaches.
constexpr uint16_t kGrdPgFT = FtIndex("grdPgFT");
// These indexes are constexpr, so the names are looked up at compile time and the running page
// goes straight to elements_[index].
constexpr uint16_t kGrdBargraphCollapsed = FtIndex("grdBargraphCollapsed");
constexpr uint16_t kBtnDisplayDmm = FtIndex("btngrdDisplayDMM");
constexpr uint16_t kGrdBargraph = FtIndex("grdBargraph");
constexpr uint16_t kBtnHideDmm = FtIndex("btngrdHideDMM");
constexpr uint16_t kGrdPageNavigation0 = FtIndex("grdPageNavigation_0");
constexpr uint16_t kBtnLeft = FtIndex("btngrdLeft");
constexpr uint16_t kBtnRight = FtIndex("btngrdRight");
constexpr uint16_t kBtnLogique3 = FtIndex("btngrdLogique_3");
// From here to kBtnLogique4 stands the second legend's set, shown when ModelFlag is not 0, with
// its own hide key, group arrows and logic key. The collapsed strip grdBargraphCollapsed serves
// both legends.
constexpr uint16_t kGrdBargraph10 = FtIndex("grdBargraph10");
constexpr uint16_t kBtnHideDmm2 = FtIndex("btngrdHideDMM2");
constexpr uint16_t kGrdPageNavigation1 = FtIndex("grdPageNavigation_1");
constexpr uint16_t kBtnLeft1 = FtIndex("btngrdLeft1");
constexpr uint16_t kBtnRight1 = FtIndex("btngrdRight1");
constexpr uint16_t kBtnLogique4 = FtIndex("btngrdLogique_4");
constexpr uint16_t kBackgroundDmm = FtIndex("backgroundDMM");
constexpr uint16_t kGrdFt = FtIndex("grdFt");
constexpr uint16_t kRecGrdFt = FtIndex("recgrdFt_1");
constexpr uint16_t kImageVoies = FtIndex("ImageVoies");
constexpr uint16_t kGrdEchelleXFt = FtIndex("grdEchelleXFt");
constexpr uint16_t kGrdVoieFt = FtIndex("grdVoieFt");
constexpr uint16_t kGrdEchelleYFt = FtIndex("grdEchelleYFt");
constexpr uint16_t kGrdVoieLogiqueH = FtIndex("grdVoieLogiqueH");
constexpr uint16_t kGrdVoieLogiqueL = FtIndex("grdVoieLogiqueL");
constexpr uint16_t kGrdMesureFt = FtIndex("grdMesureFt");
constexpr uint16_t kGrdCalculFt = FtIndex("grdCalculFt");
constexpr uint16_t kGrdPlay = FtIndex("grdPlay");
constexpr uint16_t kPlnCurseur1 = FtIndex("plnCurseur1");
constexpr uint16_t kPlnCurseur2 = FtIndex("plnCurseur2");
constexpr uint16_t kPlnMesure = FtIndex("plnMesure");
constexpr uint16_t kTxtCurseurFt = FtIndex("txtCurseurFt");
constexpr uint16_t kPlnTrigger = FtIndex("plnTrigger");
constexpr uint16_t kBtnPleinEcranFt = FtIndex("btnPleinEcranFt");
constexpr uint16_t kGrdBoutonsFt = FtIndex("grdBoutonsFt");
constexpr uint16_t kBtnBoutonFt28 = FtIndex("btngrdBoutonFt_28");
constexpr uint16_t kGrdBoutonsGabarit = FtIndex("grdBoutonsGabarit");
constexpr uint16_t kRbtnSlider0 = FtIndex("rbtngrdSlider_0");
constexpr uint16_t kSldSlider1 = FtIndex("sldgrdSlider_1");
constexpr uint16_t kRbtnSlider2 = FtIndex("rbtngrdSlider_2");
constexpr uint16_t kBtnSlider3 = FtIndex("btngrdSlider_3");
constexpr uint16_t kBtnSlider4 = FtIndex("btngrdSlider_4");
constexpr uint16_t kUsrStatusFt = FtIndex("usrStatusFt");

// Toolbar and template-bar captions the set-up writes (child index, text).
struct Caption {
  // Position among the children of the bar's grid, not an index into the element table.
  int child;
  const LangText* text;
};
// Children 1 and 15 are left out because their texts depend on TraceDisplayMode and
// RecordTypeWord; SetUpCaptions writes them separately after going through this table.
constexpr Caption kToolbarCaptions[] = {
    {0, &TxtFtScreenSetup},  {2, &TxtFtChannelValidation}, {3, &TxtFtFreeze},
    {4, &TxtFtRestart},      {6, &TxtFtFullScreen},        {7, &TxtFtMathCalculation},
    {11, &TxtFtZoomCursors}, {12, &TxtFtRangePosition},    {16, &TxtFtPlotSetup},
};
constexpr int kDisplayModeButton = 1;
constexpr int kReadFileButton = 15;
constexpr Caption kTemplateCaptions[] = {
    {0, &TxtFtTemplateChannel}, {1, &TxtFtTemplateColour}, {14, &TxtFtTemplateSave}};

// Tells whether an element found by name has the class the table expects. dynamic_cast also
// accepts subclasses, and a null element matches no kind.
bool KindMatches(plat::xaml::FrameworkElement* e, FtKind kind) {
  using namespace plat::xaml;
  switch (kind) {
    case kFtGrid: return dynamic_cast<Grid*>(e) != nullptr;
    case kFtTextBlock: return dynamic_cast<TextBlock*>(e) != nullptr;
    case kFtButton: return dynamic_cast<Button*>(e) != nullptr;
    case kFtRepeatButton: return dynamic_cast<RepeatButton*>(e) != nullptr;
    case kFtRectangle: return dynamic_cast<Rectangle*>(e) != nullptr;
    case kFtPolyline: return dynamic_cast<Polyline*>(e) != nullptr;
    case kFtRadioButton: return dynamic_cast<RadioButton*>(e) != nullptr;
    case kFtImage: return dynamic_cast<Image*>(e) != nullptr;
    case kFtSlider: return dynamic_cast<Slider*>(e) != nullptr;
    // The status bar is told from other user controls by its class name, since the cast alone
    // would accept every UserControl.
    case kFtStatus: {
      auto* uc = dynamic_cast<UserControl*>(e);
      return uc && uc->ClassName() == "Status";
    }
  }
  return false;
}

// The range test must come before the cast: without it channel 256 would wrap to 0 and be looked
// up as another channel.
bool ValidChannel(uint32_t channel) {
  return channel < 256 && ChannelSetHas(Setup.ValidChannels, static_cast<uint8_t>(channel)) != 0;
}

// The argument check shared by handlers that have no work of their own: both pointers must be set.
HRESULT ArgsChecked(const void* sender, const void* args) { return sender && args ? kHrOk : kHrInvalidArg; }

}  // namespace

// ---- elements and handlers ----

HRESULT Page_Ft::OnLoaded() {
  // Binding comes first because the other two steps reach the elements through elements_. A failed
  // binding does not stop the load: the handlers are attached and the page set up with what was
  // found, and SetUp hands the failure back as its result.
  const HRESULT bound = BindElements();
  AttachHandlers();
  return SetUp(bound);
}

// Goes through the whole table even after a miss, so one load reports each missing or mistyped
// element. A single miss is enough to make the result kHrFail.
HRESULT Page_Ft::BindElements() {
  HRESULT hr = kHrOk;
  for (int i = 0; i < kFtElementCount; i++) {
    plat::xaml::FrameworkElement* found = FindInScope(kFtElements[i].name);
    if (found && KindMatches(found, kFtElements[i].kind)) {
      elements_[i] = plat::xaml::Ref<plat::xaml::FrameworkElement>(found);
      continue;
    }
    // Cleared so that binding again cannot leave an element of an earlier binding here. Element
    // and Get then return null for this index, which callers have to expect.
    elements_[i] = nullptr;
    plat::DebugPrint("Page_Ft: no element \"%s\" of the expected kind\n", kFtElements[i].name);
    hr = kHrFail;
  }
  return hr;
}

// Counts the non-null entries, each comparison adding 0 or 1; equal to kFtElementCount when the
// binding was complete.
int Page_Ft::BoundElementCount() const {
  int n = 0;
  for (const auto& e : elements_) n += e != nullptr;
  return n;
}

// Connects the bound elements to the handlers, so it needs BindElements to have run. Many elements
// share one handler, which has to tell them apart by its sender.
void Page_Ft::AttachHandlers() {
  using plat::xaml::ButtonBase;
  using plat::xaml::UIElement;
  // Looks up by the common base class, so that push, repeat and radio buttons all go through the
  // same helper. It gives null when the element is missing or is no button.
  const auto button = [this](uint16_t i) { return Get<ButtonBase>(i); };
  const auto element = [this](uint16_t i) { return Element(i); };
  // Attaches press, release and move as a set, so that a drag begun on an element can also be
  // followed and ended there. A missing element is skipped.
  const auto mouse = [this](UIElement* e, HRESULT (Page_Ft::*down)(Object*, MouseEventArgs*),
                            HRESULT (Page_Ft::*up)(Object*, MouseEventArgs*),
                            HRESULT (Page_Ft::*move)(Object*, MouseEventArgs*)) {
    if (!e) return;
    AttachMouseDown(e, down);
    AttachMouseUp(e, up);
    AttachMouseMove(e, move);
  };

  AttachClick(button(kBtnPleinEcranFt), &Page_Ft::OnPleinEcranClick);
  AttachSizeChanged(element(kGrdVoieFt), &Page_Ft::OnVoieGridSizeChanged);
  for (uint16_t i : {kGrdMesureFt, kGrdCalculFt})
    mouse(element(i), &Page_Ft::OnMeasureGridMouseDown, &Page_Ft::OnMeasureGridMouseUp,
          &Page_Ft::OnMeasureGridMouseMove);
  for (uint16_t i : kFtToolbarButtons) AttachClick(button(i), &Page_Ft::OnToolbarButtonClick);
  for (uint16_t i : kFtToolbarRepeatButtons) AttachClick(button(i), &Page_Ft::OnToolbarRepeatButtonClick);
  for (uint16_t i : kFtToolbarRadioButtons) AttachClick(button(i), &Page_Ft::OnToolbarRadioButtonClick);
  for (uint16_t i : kFtTemplateBarKeys) AttachClick(button(i), &Page_Ft::OnTemplateButtonClick);
  mouse(element(kRecGrdFt), &Page_Ft::OnChartMouseDown, &Page_Ft::OnChartMouseUp, &Page_Ft::OnChartMouseMove);
  for (uint16_t i : kFtCaptionCells) AttachSizeChanged(element(i), &Page_Ft::OnTableCellSizeChanged);
  AttachSizeChanged(element(kGrdEchelleYFt), &Page_Ft::OnScaleGridSizeChanged);
  // Moving on the cursor label runs the measure line's handler, so both drag alike, while press
  // and release have handlers of their own.
  if (UIElement* cursor_label = element(kTxtCurseurFt)) {
    AttachMouseMove(cursor_label, &Page_Ft::OnMeasureLineMouseMove);
    AttachMouseUp(cursor_label, &Page_Ft::OnCursorLabelMouseUp);
    AttachMouseDown(cursor_label, &Page_Ft::OnCursorLabelMouseDown);
  }
  AttachSizeChanged(element(kPlnMesure), &Page_Ft::OnMeasureLineSizeChanged);
  mouse(element(kPlnMesure), &Page_Ft::OnMeasureLineMouseDown, &Page_Ft::OnMeasureLineMouseUp,
        &Page_Ft::OnMeasureLineMouseMove);
  AttachSizeChanged(element(kTxtCurseurFt), &Page_Ft::OnCursorLabelSizeChanged);
  // The cursor lines take the chart grid's own handlers, so a finger landing on a line acts as one
  // on the chart. The trigger line and the curve image below are treated the same way.
  for (uint16_t i : {kPlnCurseur1, kPlnCurseur2})
    mouse(element(i), &Page_Ft::OnChartMouseDown, &Page_Ft::OnChartMouseUp, &Page_Ft::OnChartMouseMove);
  AttachLoaded(element(kGrdPgFT), &Page_Ft::OnRootGridLoaded);
  for (uint16_t i : {kPlnTrigger, kImageVoies})
    mouse(element(i), &Page_Ft::OnChartMouseDown, &Page_Ft::OnChartMouseUp, &Page_Ft::OnChartMouseMove);
  for (uint16_t i : {kRbtnSlider0, kRbtnSlider2}) AttachClick(button(i), &Page_Ft::OnSliderArrowClick);
  AttachValueChanged(Get<plat::xaml::RangeBase>(kSldSlider1), &Page_Ft::OnPositionSliderValueChanged);
  for (uint16_t i : {kBtnSlider3, kBtnSlider4}) AttachClick(button(i), &Page_Ft::OnSliderButtonClick);
  AttachSizeChanged(element(kGrdVoieLogiqueH), &Page_Ft::OnLogicGridHSizeChanged);
  AttachSizeChanged(element(kGrdVoieLogiqueL), &Page_Ft::OnLogicGridLSizeChanged);
  AttachClick(button(kBtnBoutonFt28), &Page_Ft::OnToolbarButtonClick);
  // The two module legends share their handlers.
  AttachLoaded(element(kGrdBargraph), &Page_Ft::OnBargraphGridLoaded);
  AttachClick(button(kBtnLeft), &Page_Ft::OnGroupLeftClick);
  AttachClick(button(kBtnRight), &Page_Ft::OnGroupRightClick);
  AttachClick(button(kBtnLogique3), &Page_Ft::OnLogiqueButtonClick);
  for (uint16_t i : kFtLegendButtons) AttachClick(button(i), &Page_Ft::OnChannelButtonClick);
  for (uint16_t i : {kBtnDisplayDmm, kBtnHideDmm}) AttachClick(button(i), &Page_Ft::OnDmmPanelButtonClick);
  AttachLoaded(element(kGrdBargraph10), &Page_Ft::OnBargraphGridLoaded);
  AttachClick(button(kBtnHideDmm2), &Page_Ft::OnDmmPanelButtonClick);
  AttachClick(button(kBtnLeft1), &Page_Ft::OnGroupLeftClick);
  AttachClick(button(kBtnRight1), &Page_Ft::OnGroupRightClick);
  for (uint16_t i : kFtLegendButtons10) AttachClick(button(i), &Page_Ft::OnChannelButtonClick);
  AttachClick(button(kBtnLogique4), &Page_Ft::OnLogiqueButtonClick);
}

// ---- the load ----

HRESULT Page_Ft::SetUp(HRESULT bound) {
  // The two flags differ: with GoNoGoMode 1 and MemoryMode 0 only template_on is true, while
  // MemoryMode 1 without the go/no-go mode leaves both false.
  const bool template_on = Setup.GoNoGoMode == 1;
  const bool memory_template = Setup.MemoryMode == 1 && template_on;

  if (template_on) LoadGoNoGoTemplate();
  SetConfigByteLocked(&Setup.XyOutput, 0);
  // ModelFlag 0 gives 24 rows (20 inputs and 4 function channels), other values 14 (10 and 4),
  // matching the legend shown just below.
  TraceGroupRowCount = ModelFlag == 0 ? 24 : 14;
  ShowElementPtr(Element(kGrdBargraph), ModelFlag == 0 ? 1 : 0);
  ShowElementPtr(Element(kGrdBargraph10), ModelFlag != 0 ? 1 : 0);
  SetUpCaptions();

  ClearCurvePoints();
  ChartBandQuery = &PrepareCurvePoints;  // the renderer's zones are this page's
  ApplyZoneCount();
  SetUpScreenParts();
  SetConfigByteLocked(&Setup.GraphType, 0);
  SetUpCursorLines();
  if (MemoryOutputActive == 1) PruneReplayDisplaySet();
  // Has to run before SetUpLegend and TakeValidCursorChannel, which read the group number and the
  // channels it stores in TracePageGroup.
  TakeCurrentGroup();

  RenewTracePageMutex();
  // A logic band outside the zones needs logic channels to show. The option is dropped before the
  // chart is set up, and nothing in this set-up turns it back on.
  if (LogicOutsideZones == 1 && Shared(Setup.ValidChannels.LogicChannelsOn) == 0) LogicOutsideZones = 0;
  SetUpChart(memory_template, template_on);

  // Collapsed by default; it comes back a few steps below only if CursorsShown is 1.
  ShowElementPtr(Element(kGrdMesureFt), 0);
  // Published before the timer starts, whose handler is static and receives no page, and before
  // SetUpLegend, which switches the legend panels only through this pointer.
  ShownTracePage = this;
  if (MemoryOutputActive == 1) {
    ShowToolbarButtons();
    UpdatePositionSlider();
    PositionSliderHold = 0;
  }
  if (CursorsShown == 1) ShowElementPtr(Element(kGrdMesureFt), 1);
  ShowElementPtr(Element(kGrdPlay), 0);

  // Either the replay view or the periodic refresh: a memory template in the second mode, outside
  // network analysis, enters the replay view and this method starts no timer. With
  // TracePageSecondMode 0 the same template gets the timer.
  if (Shared(Setup.NetworkAnalysisMode) == 0 && memory_template && TracePageSecondMode == 1)
    EnterReplayView();
  else
    StartWindowTimer(kTimerTraceRefresh, kTraceRefreshMs, &Page_Ft::OnRefreshTimer);

  SetUpLegend();
  TakeValidCursorChannel();
  GroupSwitchTick = 0;
  // The result of the binding, unchanged: no step of the set-up alters it.
  return bound;
}

// The toolbar's and the template bar's captions in the current language.
void Page_Ft::SetUpCaptions() {
  auto* const toolbar = Get<Grid>(kGrdBoutonsFt);
  for (const Caption& c : kToolbarCaptions) SetChildText(toolbar, c.child, GetLangText(*c.text));
  // Item 0 is a fixed first text and the mode's own text sits one past its number: mode 0 takes
  // item 1, mode 1 takes item 2.
  SetChildText(toolbar, kDisplayModeButton, GetLangTextItem(TxtFtDisplayModes, 0),
               GetLangTextItem(TxtFtDisplayModes, static_cast<uint8_t>(TraceDisplayMode + 1)));
  SetChildText(toolbar, kReadFileButton, GetLangText(RecordTypeWord == 0 ? TxtFtReadFile : TxtFtReadBlockOrFile));
  for (const Caption& c : kTemplateCaptions) SetChildText(Get<Grid>(kGrdBoutonsGabarit), c.child, GetLangText(*c.text));
}

// Full screen: the chart alone with its exit key. Otherwise the status bar,
// the display mode, and the toolbar while no run is being prepared.
void Page_Ft::SetUpScreenParts() {
  const auto show = [this](uint16_t i, bool shown) { ShowElementPtr(Element(i), shown ? 1 : 0); };
  if (ViewFullScreen == 1) {
    show(kUsrStatusFt, false);
    show(kGrdBoutonsFt, false);
    show(kBtnPleinEcranFt, true);
    show(kBackgroundDmm, true);
    if (TraceDisplayMode == 1)
      PendingTraceRefresh = 1;
    else
      RequestTraceRefresh();
  } else {
    show(kUsrStatusFt, true);
    UpdateStatusIcons(Get<plat::xaml::UserControl>(kUsrStatusFt));
    show(kBtnPleinEcranFt, false);
    // ViewFullScreen is not 1 in this branch, so this applies the windowed state.
    SetFullScreen(ViewFullScreen);
    ApplyDisplayMode();
    // Read once into a local, so that the three comparisons below judge the same state even if the
    // recorder changes it meanwhile. In states other than these three the toolbar is collapsed.
    const uint8_t state = SharedField(Shared(Prefs.RecorderState));
    show(kGrdBoutonsFt, state == kRecorderIdle || state == kRecorderTriggered || state == kRecorderEnding);
  }
}

// The cursor lines and the measure arrow in the cursor colour.
void Page_Ft::SetUpCursorLines() {
  for (uint16_t i : {kPlnCurseur1, kPlnCurseur2, kPlnMesure})
    if (auto* line = Get<plat::xaml::Shape>(i)) line->SetStroke(CursorBrush.get());
  // The measure arrow is filled as well as stroked; the two cursor lines take the stroke alone.
  // CursorBrush is the brush TakeChartColour recolours for the cursor key.
  if (auto* arrow = Get<plat::xaml::Shape>(kPlnMesure)) arrow->SetFill(CursorBrush.get());
}

// The current group's channels for the page and as the XY channels.
void Page_Ft::TakeCurrentGroup() {
  // Copies the group into TracePageGroup, from which the rest of the page takes its channels, then
  // builds the XY channel set from the same slots.
  ChannelGroup group{};
  GetCurrentGroup(&group);
  for (int s = 0; s < kGroupSlotCount; s++) {
    TracePageGroup.channel[s] = group.Slots[s];
    TracePageGroup.shown[s] = group.SlotFlags[s];
  }
  TracePageGroup.group = static_cast<int32_t>(group.GroupIndex);
  // Stored through the locked setters: the REST bodies copy the setup meanwhile.
  ChannelSet xy{};
  GetCurrentGroup(&group);
  for (int s = 0; s < kGroupSlotCount; s++) ChannelSetAdd(xy, static_cast<uint8_t>(group.Slots[s]));
  // The set is completed in a local and stored in one locked copy, so a reader that takes the lock
  // never meets a half-filled set.
  CopyConfigLocked(&Setup.XyChannels.Set, &xy, sizeof xy);
  SetConfigByteLocked(&Setup.XyChannels.FunctionChannelsOn, Shared(Setup.ValidChannels.FunctionChannelsOn));
}

// The chart's colours, curves, scales, cursor table and measurements on the
// trace surface; the time base unless a memory template waits for its run.
void Page_Ft::SetUpChart(bool memory_template, bool template_on) {
  ApplyChartColours();
  RebuildCurves();
  ShowScaleBounds();
  RefreshCursorTable();
  ShowMeasurementPanel();
  UpdateTimeBaseCaption();
  AttachTraceSurface();
  // Skipped only for a memory template in mode 0; the same template with TracePageSecondMode 1
  // goes through this branch.
  if (!(memory_template && TracePageSecondMode == 0)) {
    // The run state is reset only for live display without a template; during memory output or
    // with a template it is kept.
    if (MemoryOutputActive == 0 && !template_on) ResetRunState();
    // While a record is viewed the time base is not applied anew, but the axis graduation is still
    // computed.
    if (RecordViewActive == 0) ApplyTimeBase();
    ComputeTimeAxisGraduation();
    // Written a second time because the call above came before the time base and the graduation
    // were settled. When this branch is skipped, the first caption stands.
    UpdateTimeBaseCaption();
  }
}

// The legend (through the live-instance reference), its colours, the group
// name and the zoom window.
void Page_Ft::SetUpLegend() {
  // Decides which side panel is visible, overriding what SetUp showed by model. The steps after
  // this block run even without a live page.
  if (Page_Ft* const live = ShownTracePage) {
    // Run display mode 0 collapses both legends and leaves only the narrow strip in their place.
    if (Shared(Setup.RunDisplayMode) == 0) {
      ShowElementPtr(live->Element(kGrdBargraph), 0);
      ShowElementPtr(live->Element(kGrdBargraph10), 0);
      ShowElementPtr(live->Element(kGrdBargraphCollapsed), 1);
    } else {
      ShowElementPtr(live->Element(kGrdBargraphCollapsed), 0);
      // Only the model's own legend is shown; the other was collapsed at the start of SetUp.
      ShowElementPtr(live->Element(ModelFlag == 0 ? kGrdBargraph : kGrdBargraph10), 1);
    }
  }
  ColourLegendCells();
  // Zeroed first, so that the caption is an empty string if no name is written into it.
  char name[kGroupNameSize] = {};
  GetGroupName(static_cast<uint32_t>(TracePageGroup.group), name);
  SetChildText(Get<Grid>(ModelFlag == 0 ? kGrdPageNavigation0 : kGrdPageNavigation1), 1, name);
  UpdateChannelLegend();
  if (TraceDisplayMode == 1) UpdateZoomWindow(-1);
}

// The cursor's channel: the first valid one of the group when it is no
// valid channel.
void Page_Ft::TakeValidCursorChannel() {
  // A cursor channel that is still valid is kept even when it lies outside the current group.
  if (ValidChannel(TraceCursorChannel)) return;
  // Takes the first usable slot in order: with slots -1, 3, 5 and only 5 valid, the cursor goes to
  // 5. Negative slots are passed over, and when none is valid the old channel stays.
  for (int32_t ch : TracePageGroup.channel) {
    if (ch >= 0 && ValidChannel(static_cast<uint32_t>(ch))) {
      TraceCursorChannel = static_cast<uint32_t>(ch);
      return;
    }
  }
}

void Page_Ft::AttachTraceSurface() { AttachTraceSurfaceTo(Get<plat::xaml::Image>(kImageVoies)); }

// The curve panel's measured size is the chart area the renderer draws.
int Page_Ft::MeasureChartArea() {
  // Publishes the panel's size in TraceArea, then places again the lines that depend on it.
  // Returns 1 once the size is published.
  auto* const voie = Get<Grid>(kGrdVoieFt);
  const float w = voie ? voie->GetActualWidth() : 0.0f, h = voie ? voie->GetActualHeight() : 0.0f;
  // A panel not laid out yet measures 0: the curve points and the former TraceArea are left
  // untouched, and the caller learns it from the 0.
  if (w == 0.0f || h == 0.0f) return 0;
  // The stored points belong to the former size, so they are dropped before the new one is
  // published.
  ClearCurvePoints();
  auto* const ft = Get<Grid>(kGrdFt);
  auto* const axis = Get<Grid>(kGrdEchelleXFt);
  // Height of the chart without its time axis, the base of the logic band's percentage. With 500
  // for the grid, 40 for the axis and LogicTraceHeight 20, the band gets 460 * 20 / 100 = 92.
  const float usable = (ft ? ft->GetActualHeight() : 0.0f) - (axis ? axis->GetActualHeight() : 0.0f);
  {
    // One hold covers the three fields, so that a reader under the same lock cannot pair a new
    // height with an old width. It ends with the block, before the lines are placed.
    CriticalSectionHold hold(ChannelSetupLock);  // the chart layout may read it on another thread
    TraceArea.FtHeight = h;
    TraceArea.FtWidth = w;
    TraceArea.LogicBandHeight = usable * static_cast<float>(Shared(Setup.LogicTraceHeight)) / 100.0f;
  }
  // While a template is edited, neither the threshold lines nor the cursors are placed here.
  if (TemplateEditMode != 1) {
    PlaceThresholdLines();
    // The cursors keep their per mille places on the new size.
    if (CursorsShown == 1) {
      PlaceCursorLine(0);
      PlaceCursorLine(1);
      DrawMeasureArrow();
    }
  }
  return 1;
}

// ---- handlers of this page's own ----

HRESULT Page_Ft::OnRootGridLoaded(Object* sender, RoutedEventArgs* args) { return ArgsChecked(sender, args); }

// Attached to the measure line, but a change of its size needs no work here: only the arguments
// are checked.
HRESULT Page_Ft::OnMeasureLineSizeChanged(Object* sender, SizeChangedEventArgs* args) {
  return ArgsChecked(sender, args);
}

// Unlike the logic key's handler below, this one acts only after its arguments have passed the
// check.
HRESULT Page_Ft::OnCursorLabelSizeChanged(Object* sender, SizeChangedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  UpdateCursorLabels();
  return kHrOk;
}

// Both module legends are attached to this handler, which does no work when they load; SetUpLegend
// chooses and fills them.
HRESULT Page_Ft::OnBargraphGridLoaded(Object* sender, RoutedEventArgs* args) {
  return sender && args ? kHrNotImpl : kHrInvalidArg;
}

// The logic inputs' page, whatever the arguments.
HRESULT Page_Ft::OnLogiqueButtonClick(Object* sender, RoutedEventArgs* args) {
  // The page change comes before the check, so even a kHrInvalidArg result follows a page that was
  // shown. After this call only the arguments are looked at, no member of the page.
  ShowPage(kPageVoieLogique);
  return sender && args ? kHrNotImpl : kHrInvalidArg;
}

QAR_USER_CONTROL_FACTORY(Page_Ft)
