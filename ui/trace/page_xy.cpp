// Page_XY: the XY graph. Its elements and their handlers, its load (the
// set-up in its order), the refresh timer, the command bar by the state of the
// view, and the plot area: the square, the trace surface, the measurement
// panel's drag and the rotated Y-scale captions.
#include "ui/trace/page_xy.h"

#include <algorithm>
#include <memory>

#include "acquisition/memory_blocks.h"
#include "acquisition/recorder_state.h"
#include "acquisition/run_display.h"
#include "acquisition/trace_columns.h"
#include "chart/chart_buffers.h"
#include "chart/chart_layout.h"
#include "core/channel_groups.h"
#include "core/channel_set.h"
#include "core/colour_word.h"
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
#include "platform/xaml/rectangle.h"
#include "platform/xaml/repeat_button.h"
#include "platform/xaml/slider.h"
#include "platform/xaml/text_block.h"
#include "recording/recording_services.h"
#include "recording/replay_cursors.h"
#include "settings/display_texts.h"
#include "ui/shell/call_queue.h"
#include "ui/shell/deferred_calls.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/locked_setters.h"
#include "ui/shell/page_navigation.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui/shell/status.h"
#include "ui/shell/status_services.h"
#include "ui/shell/user_control_classes.h"
#include "ui/shell/view_full_screen.h"
#include "ui/shell/window_timers.h"
#include "ui/trace/channel_zoom.h"
#include "ui/trace/trace_keys.h"
#include "ui/trace/trace_page.h"

// ---- the page's state ----

std::atomic<Page_XY*> ShownXyPage = nullptr;
int32_t XyGroupChannels[24] = {};
uint32_t XyGroupId = 0;
// Follows ModelFlag, set by OnLoaded: 24 for a flag of 0, otherwise 14.
uint32_t XyPanelRowCount = 24;
// Ticks since the side panel's values were last written, counted by OnRefreshTimer.
int32_t XyPanelRefreshTicks = 10;
// Side of the square plot. 0 means it has no size yet: the timer then draws nothing and
// LayoutPlotArea stops early.
float XyPlotSide = 0.0f;
uint8_t XyTraceEnabled = 1;
// A pending redraw of the recorded view waits in OnRefreshTimer until the tick count below has
// passed its delay.
uint8_t XySliderRedrawPending = 0;
uint32_t XySliderRedrawTicks = 0;
uint8_t XyCursorsShown = 0;
uint32_t XyCursorChannel = 0;
// Left, top, right, bottom. The drag writes the last two as 0, since the panel is placed by its
// top-left corner.
float XyMeasurePanelMargin[4] = {};

namespace {

using plat::xaml::Grid;

// Made by the first load, kept for every later visit.
std::unique_ptr<plat::Mutex> PageMutex;

// Positions in kXyElements, found by name at compile time. elements_ is filled in the same order,
// so each constant also serves as the index for Element and Get.
constexpr uint16_t kGrdPgXY = XyIndex("grdPgXY");
constexpr uint16_t kGrdBargraphCollapsed = XyIndex("grdBargraphCollapsed");
constexpr uint16_t kBtnDisplayDmm = XyIndex("btngrdDisplayDMM");
constexpr uint16_t kGrdBargraph = XyIndex("grdBargraph");
constexpr uint16_t kBtnHideDmm = XyIndex("btngrdHideDMM");
constexpr uint16_t kGrdPageNavigation0 = XyIndex("grdPageNavigation_0");
constexpr uint16_t kBtnLeft = XyIndex("btngrdLeft");
constexpr uint16_t kBtnRight = XyIndex("btngrdRight");
constexpr uint16_t kGrdBargraph10 = XyIndex("grdBargraph10");
constexpr uint16_t kBtnHideDmm2 = XyIndex("btngrdHideDMM_2");
constexpr uint16_t kGrdPageNavigation1 = XyIndex("grdPageNavigation_1");
constexpr uint16_t kBtnLeft1 = XyIndex("btngrdLeft1");
constexpr uint16_t kBtnRight1 = XyIndex("btngrdRight1");
constexpr uint16_t kBackgroundDmm = XyIndex("backgroundDMM");
constexpr uint16_t kGrdXY = XyIndex("grdXY");
constexpr uint16_t kRecGrdXY = XyIndex("recgrdXY_0");
constexpr uint16_t kGrdReticule = XyIndex("grdReticule");
constexpr uint16_t kImgXYBMP = XyIndex("imgXYBMP");
constexpr uint16_t kImgXY = XyIndex("imgXY");
constexpr uint16_t kGrdVoieXY = XyIndex("grdVoieXY");
constexpr uint16_t kGrdEchelleX = XyIndex("grdEchelleX");
constexpr uint16_t kGrdMesureXY = XyIndex("grdMesureXY");
constexpr uint16_t kPlnCurseur1 = XyIndex("plnCurseur1");
constexpr uint16_t kPlnCurseur2 = XyIndex("plnCurseur2");
constexpr uint16_t kPlnMesure = XyIndex("plnMesure");
constexpr uint16_t kTxtCurseurXY = XyIndex("txtCurseurXY");
constexpr uint16_t kBtnPleinEcran = XyIndex("btnPleinEcran");
constexpr uint16_t kGrdBoutonsXY = XyIndex("grdBoutonsXY");
constexpr uint16_t kGrdSlider = XyIndex("grdSlider");
constexpr uint16_t kSldSlider1 = XyIndex("sldgrdSlider_1");
constexpr uint16_t kUsrStatusXY = XyIndex("usrStatusXY");

// The commands of grdBoutonsXY by child index.
enum Command : int {
  // The numbers are positions among the bar's children, so a child added or removed in the middle
  // shifts those after it. Child 6 has no command here.
  kCmdScreenSetup = 0,
  kCmdTrace = 1,
  kCmdClear = 2,
  kCmdXChannel = kXyCommandXChannel,
  kCmdHidden = 4,
  kCmdReadFile = 5,
  kCmdCursors = 7,
  kCmdCursorChannel = 8,
  kCmdZoomCursors = 9,
  kCmdRangePosition = 10,
  kCmdFullScreen = 11,
  kCmdZoomBack = 12,
};

// Captions the load writes, in its order (the read-file key's follows the memory blocks).
struct Caption {
  int command;
  const LangText* text;
};
constexpr Caption kLoadCaptions[] = {
    {kCmdScreenSetup, &TxtFtScreenSetup},     {kCmdClear, &TxtXyClear},
    {kCmdXChannel, &TxtXyXChannel},           {kCmdZoomCursors, &TxtFtZoomCursors},
    {kCmdRangePosition, &TxtFtRangePosition}, {kCmdZoomBack, &TxtXyZoomBack},
    {kCmdFullScreen, &TxtFtFullScreen},
};

// Tests the real type behind the pointer. A null element fails every case, because a dynamic_cast
// of null gives null, so BindElements treats absent and wrongly typed elements alike.
bool KindMatches(plat::xaml::FrameworkElement* e, XyKind kind) {
  using namespace plat::xaml;
  switch (kind) {
    case kXyGrid: return dynamic_cast<Grid*>(e) != nullptr;
    case kXyTextBlock: return dynamic_cast<TextBlock*>(e) != nullptr;
    case kXyButton: return dynamic_cast<Button*>(e) != nullptr;
    case kXyRepeatButton: return dynamic_cast<RepeatButton*>(e) != nullptr;
    case kXyRectangle: return dynamic_cast<Rectangle*>(e) != nullptr;
    case kXyPolyline: return dynamic_cast<Polyline*>(e) != nullptr;
    case kXyImage: return dynamic_cast<Image*>(e) != nullptr;
    case kXySlider: return dynamic_cast<Slider*>(e) != nullptr;
    // The status bar is known by the class name it reports, as several user controls share the
    // UserControl type.
    case kXyStatus: {
      auto* uc = dynamic_cast<UserControl*>(e);
      return uc && uc->ClassName() == "Status";
    }
  }
  return false;
}

HRESULT ArgsChecked(const void* sender, const void* args) { return sender && args ? kHrOk : kHrInvalidArg; }

// An absent element counts as 0 high, so the layout sums need no null test of their own.
float ActualHeight(const plat::xaml::FrameworkElement* e) { return e ? e->GetActualHeight() : 0.0f; }
float ActualWidth(const plat::xaml::FrameworkElement* e) { return e ? e->GetActualWidth() : 0.0f; }

const char* ChannelLabelOf(uint32_t channel) { return channel < kLabelledChannelCount ? ChannelLabels[channel] : ""; }

// A channel beyond the zoom table counts as not zoomed, which leaves the zoom-back key disabled.
uint8_t ZoomSavedFor(uint32_t channel) { return channel < kChannelZoomCount ? ChannelZoomSaved[channel] : 0; }

}  // namespace

// Null until the first load of the page has made the mutex.
plat::Mutex* XyPageMutex() { return PageMutex.get(); }

// Repeats the start values given at the definitions above, so a changed default must be changed in
// both places. PageMutex is left alone, as it outlives a single visit.
void ResetXyPageState() {
  ShownXyPage = nullptr;
  std::fill(std::begin(XyGroupChannels), std::end(XyGroupChannels), 0);
  XyGroupId = 0;
  XyPanelRowCount = 24;
  XyPanelRefreshTicks = 10;
  XyPlotSide = 0.0f;
  XyTraceEnabled = 1;
  XySliderRedrawPending = 0;
  XySliderRedrawTicks = 0;
  XyCursorsShown = 0;
  XyCursorChannel = 0;
  std::fill(std::begin(XyMeasurePanelMargin), std::end(XyMeasurePanelMargin), 0.0f);
  XyMeasureLineY = 300.0f;
  XyMeasureLineX = 500.0f;
  ResetChannelZoomState();
}

// ---- elements and handlers ----

HRESULT Page_XY::BindElements() {
  // An element found under the right name but of another kind is stored as null, so that it fails
  // the check below just like one that was not found.
  for (int i = 0; i < kXyElementCount; i++) {
    plat::xaml::FrameworkElement* found = FindInScope(kXyElements[i].name);
    elements_[i] = found && KindMatches(found, kXyElements[i].kind)
                       ? plat::xaml::Ref<plat::xaml::FrameworkElement>(found)
                       : nullptr;
  }
  // The root first, then every other pointer.
  if (!elements_[kGrdPgXY]) return kHrFail;
  // Every element is required. The first gap is reported by name and fails the binding, and
  // OnLoaded then returns before a handler is attached.
  for (int i = 0; i < kXyElementCount; i++) {
    if (elements_[i]) continue;
    plat::DebugPrint("Page_XY: no element \"%s\" of the expected kind\n", kXyElements[i].name);
    return kHrFail;
  }
  return kHrOk;
}

int Page_XY::BoundElementCount() const {
  int n = 0;
  for (const auto& e : elements_) n += e != nullptr;
  return n;
}

// Relies on a successful BindElements: the handlers go onto the elements stored in elements_.
void Page_XY::AttachHandlers() {
  using plat::xaml::ButtonBase;
  using plat::xaml::UIElement;
  const auto button = [this](uint16_t i) { return Get<ButtonBase>(i); };
  // The arguments come in the order down, up, move. All three have the same type, so a swap would
  // still compile.
  const auto pointer = [this](uint16_t i, HRESULT (Page_XY::*down)(Object*, MouseEventArgs*),
                              HRESULT (Page_XY::*up)(Object*, MouseEventArgs*),
                              HRESULT (Page_XY::*move)(Object*, MouseEventArgs*)) {
    UIElement* e = Element(i);
    if (!e) return;
    AttachMouseDown(e, down);
    AttachMouseUp(e, up);
    AttachMouseMove(e, move);
  };

  // The plot area: the square is its height less the X scale band.
  AttachSizeChanged(Element(kGrdXY), &Page_XY::OnPlotSizeChanged);
  pointer(kGrdMesureXY, &Page_XY::OnMeasurePanelDown, &Page_XY::OnMeasurePanelUp, &Page_XY::OnMeasurePanelMove);
  for (uint16_t i : kXyScaleCaptions) AttachSizeChanged(Element(i), &Page_XY::OnYScaleCaptionSizeChanged);
  // The frame, both images and both cursor lines share one set of handlers, so a press that lands
  // on a cursor line is handled like one on the plot beneath it.
  for (uint16_t i : {kRecGrdXY, kImgXY, kImgXYBMP, kPlnCurseur1, kPlnCurseur2})
    pointer(i, &Page_XY::OnPlotPointerDown, &Page_XY::OnPlotPointerUp, &Page_XY::OnPlotPointerMove);
  pointer(kPlnMesure, &Page_XY::OnMeasureLineDown, &Page_XY::OnMeasureLineUp, &Page_XY::OnMeasureLineMove);
  AttachSizeChanged(Element(kPlnMesure), &Page_XY::OnMeasureLineSizeChanged);
  // The readout has its own press and release but drags through the measure line's move handler.
  pointer(kTxtCurseurXY, &Page_XY::OnReadoutDown, &Page_XY::OnReadoutUp, &Page_XY::OnMeasureLineMove);
  for (uint16_t i : kXyCommandButtons) AttachClick(button(i), &Page_XY::OnCommandButtonClick);
  AttachClick(button(kBtnPleinEcran), &Page_XY::OnExitFullScreenClick);
  // Both models' channel buttons are wired, whichever of the two panels OnLoaded shows.
  for (uint16_t i : kXyChannelButtons) AttachClick(button(i), &Page_XY::OnChannelButtonClick);
  for (uint16_t i : kXyChannelButtons10) AttachClick(button(i), &Page_XY::OnChannelButtonClick);
  for (uint16_t i : {kBtnDisplayDmm, kBtnHideDmm, kBtnHideDmm2})
    AttachClick(button(i), &Page_XY::OnToggleSidePanelClick);
  for (uint16_t i : {kBtnLeft, kBtnLeft1}) AttachClick(button(i), &Page_XY::OnPreviousGroupClick);
  for (uint16_t i : {kBtnRight, kBtnRight1}) AttachClick(button(i), &Page_XY::OnNextGroupClick);
  AttachValueChanged(Get<plat::xaml::RangeBase>(kSldSlider1), &Page_XY::OnSliderValueChanged);
  AttachLoaded(Element(kGrdPgXY), &Page_XY::OnRootLoaded);
}

// ---- the load ----

HRESULT Page_XY::OnLoaded() {
  // The X channel is always a valid channel. (Every store of the load goes
  // through the locked setters: the background thread's commit copies the
  // setup under the same lock.)
  SetConfigBitLocked(&Setup.ValidChannels.Set, Shared(Setup.XyChannelX), 1);
  // The rest of the load needs the complete set of elements; LayoutPlotArea, for one, uses
  // Element(i) without a null test.
  const HRESULT bound = BindElements();
  if (bound != kHrOk) return bound;
  AttachHandlers();
  PostBackgroundCall(CommitConfig);
  SetConfigByteLocked(&Setup.GraphType, 1);
  // With the memory output active the run state is kept as it is.
  if (MemoryOutputActive == 0) ResetRunState();

  XyPanelRowCount = ModelFlag == 0 ? 24 : 14;
  ShowElementPtr(Element(kGrdBargraph), ModelFlag == 0 ? 1 : 0);
  ShowElementPtr(Element(kGrdBargraph10), ModelFlag == 0 ? 0 : 1);
  SetConfigByteLocked(&Setup.XyOutput, 1);
  SetConfigByteLocked(&Setup.GraphType, 1);

  auto* const bar = Get<Grid>(kGrdBoutonsXY);
  // Hidden once here; none of the modes in ApplyCommandBarMode shows it again.
  ShowCommand(kCmdHidden, false);
  for (const Caption& c : kLoadCaptions) SetChildText(bar, c.command, GetLangText(*c.text));
  SetChildText(bar, kCmdReadFile, GetLangText(RecordTypeWord == 0 ? TxtFtReadFile : TxtFtReadBlockOrFile));
  // The record view shows the cursor-channel key without the cursors: its
  // caption in the language of the page from the start.
  SetChildText(bar, kCmdCursorChannel, GetLangText(TxtXyCursorsOnChannel), ChannelLabelOf(XyCursorChannel));

  ShowFullScreenForm();

  ChannelGroup group{};
  GetCurrentGroup(&group);
  for (int s = 0; s < kGroupSlotCount; s++) {
    XyGroupChannels[s] = group.Slots[s];
    // This loop only sets bits: channels marked earlier, for instance by another group, stay
    // marked.
    SetConfigBitLocked(&Setup.XyChannels.Set, static_cast<uint8_t>(group.Slots[s]), 1);
  }
  XyGroupId = group.GroupIndex;
  if (!PageMutex) PageMutex = std::make_unique<plat::Mutex>();

  for (uint16_t i : {kPlnCurseur1, kPlnCurseur2, kPlnMesure})
    if (auto* line = Get<plat::xaml::Shape>(i)) line->SetStroke(CursorBrush.get());
  if (auto* arrow = Get<plat::xaml::Shape>(kPlnMesure)) arrow->SetFill(CursorBrush.get());

  // Must come before LayoutPlotArea. Outside the memory output and the record view it clears
  // XyCursorsShown, which the layout tests before it draws the cursor lines.
  ApplyCommandBarMode();
  ClearChart();
  UpdateTraceCommandCaption();
  ApplyScaleVisibility();
  ApplyMeasurePanel();
  ApplyPlotColours();
  ShowElementPtr(Element(kGrdSlider), 0);
  ShowElementPtr(Element(kGrdMesureXY), 0);
  SetConfigByteLocked(&Setup.GraphType, 1);

  // If the grids have no height yet, this only stores a side of 0; OnPlotSizeChanged does the
  // layout once they are measured.
  LayoutPlotArea();
  PostBackgroundCall(CommitConfig);
  AttachTraceSurface();
  UpdatePositionSlider();
  // Set once the plot is laid out and the surface attached, and before the timer starts, because
  // each tick finds its page through this pointer.
  ShownXyPage = this;
  StartWindowTimer(kTimerXyRefresh, kXyRefreshMs, &Page_XY::OnRefreshTimer);

  ShowSidePanelForm();
  ColourSidePanel();
  char name[kGroupNameSize] = {};
  GetGroupName(XyGroupId, name);
  SetChildText(Get<Grid>(ModelFlag == 0 ? kGrdPageNavigation0 : kGrdPageNavigation1), 1, name);
  // Fills the values at once instead of leaving them to the timer's next panel refresh.
  RefreshSidePanelValues();
  return bound;
}

// Full screen: only the leave key; otherwise the status bar, and the command
// bar unless an acquisition runs.
void Page_XY::ShowFullScreenForm() {
  if (ViewFullScreen == 1) {
    ShowStatusControl(Get<plat::xaml::UserControl>(kUsrStatusXY), 0);
    ShowElementPtr(Element(kGrdBoutonsXY), 0);
    ShowElementPtr(Element(kBtnPleinEcran), 1);
    return;
  }
  ShowStatusControl(Get<plat::xaml::UserControl>(kUsrStatusXY), 1);
  UpdateStatusIcons(Get<plat::xaml::UserControl>(kUsrStatusXY));
  ShowElementPtr(Element(kBtnPleinEcran), 0);
  // Read once into a local, so both comparisons below judge the same state even if the recorder
  // changes it in between.
  const uint8_t state = SharedField(Shared(Prefs.RecorderState));
  ShowElementPtr(Element(kGrdBoutonsXY), state == kRecorderIdle || state == kRecorderEnding ? 1 : 0);
}

// The side panel of the model, or its folded strip in the memory output and
// when the numeric values are off.
void Page_XY::ShowSidePanelForm() {
  const uint16_t panel = ModelFlag == 0 ? kGrdBargraph : kGrdBargraph10;
  // Both panels are hidden here, not just the model's own, so the folded strip never stands beside
  // an open panel.
  if (MemoryOutputActive == 1 || Shared(Setup.RunDisplayMode) == 0) {
    ShowElementPtr(Element(kGrdBargraph), 0);
    ShowElementPtr(Element(kGrdBargraph10), 0);
    ShowElementPtr(Element(kGrdBargraphCollapsed), 1);
    if (MemoryOutputActive == 1) ShowElementPtr(Element(kBackgroundDmm), 0);
    return;
  }
  ShowElementPtr(Element(kGrdBargraphCollapsed), 0);
  ShowElementPtr(Element(panel), 1);
}

// ---- the refresh cycle ----

void Page_XY::OnRefreshTimer() {
  // The tick itself notices that another page is current and ends the cycle. Clearing
  // XyPointRequest withdraws the request for live points, which would otherwise stay set with no
  // tick left to renew it.
  if (CurrentPageId != kPageXY) {
    StopWindowTimer(kTimerXyRefresh);
    ShownXyPage = nullptr;
    XyPointRequest = 0;
    return;
  }
  // Kept alive for the whole tick.
  const plat::xaml::Ref<Page_XY> page(ShownXyPage.load());
  // No page, or a plot without a size: there is nothing to draw into, and the counters below stand
  // still as well.
  if (!page || XyPlotSide == 0.0f) return;
  // The live XY step draws a new point while plotting is on.
  XyPointRequest = XyTraceEnabled == 1 ? 1 : 0;
  // The memory output is redrawn even with the trace switched off, since XyTraceEnabled governs
  // only the live drawing.
  if (XyTraceEnabled == 1 || MemoryOutputActive == 1) {
    RedrawTraceWindow();
    CapturedSweepShown = 0;
  }
  // The counter stands last in the condition, so it advances only while a redraw is pending in the
  // memory output. With a delay of 3 the view is redrawn on the fourth tick.
  if (XySliderRedrawPending == 1 && MemoryOutputActive == 1 && ++XySliderRedrawTicks > kXySliderRedrawDelay) {
    ShowRecordedDataView();
    XySliderRedrawTicks = 0;
    XySliderRedrawPending = 0;
  }
  // The count restarts at 0 after a refresh, so the values are written every kXyPanelRefreshPeriod
  // + 1 ticks: with a period of 3, on every fourth.
  if (XyPanelRefreshTicks >= kXyPanelRefreshPeriod) {
    page->RefreshSidePanelValues();
    XyPanelRefreshTicks = 0;
  } else {
    XyPanelRefreshTicks++;
  }
}

// ---- the command bar ----

void Page_XY::ShowCommand(int command, bool shown) { ShowChild(Get<Grid>(kGrdBoutonsXY), command, shown ? 1 : 0); }

// Chooses one of three sets of keys. The memory output is tested before the record view, so it
// wins when both flags are set.
void Page_XY::ApplyCommandBarMode() {
  auto* const bar = Get<Grid>(kGrdBoutonsXY);
  const uint8_t zoomed = ZoomSavedFor(XyCursorChannel) == 1 ? 1 : 0;
  if (MemoryOutputActive == 1) {
    for (int c : {kCmdXChannel, kCmdReadFile, kCmdCursors, kCmdZoomBack}) ShowCommand(c, true);
    for (int c : {kCmdTrace, kCmdClear}) ShowCommand(c, false);
    EnableTraceBarKey(bar, kCmdZoomBack, zoomed);
    // Has to follow the lines above: it decides on the zoom-back key again and hides it while the
    // cursors are off.
    ShowCursorCommands();
  } else if (RecordViewActive == 1) {
    // The record view offers the cursor keys whatever XyCursorsShown says, unlike the memory
    // output.
    for (int c : {kCmdCursors, kCmdCursorChannel, kCmdZoomCursors, kCmdZoomBack}) ShowCommand(c, true);
    for (int c : {kCmdTrace, kCmdClear, kCmdReadFile, kCmdRangePosition}) ShowCommand(c, false);
    EnableTraceBarKey(bar, kCmdZoomBack, zoomed);
  } else {
    for (int c : {kCmdTrace, kCmdClear}) ShowCommand(c, true);
    for (int c : {kCmdReadFile, kCmdCursors, kCmdCursorChannel, kCmdZoomCursors, kCmdRangePosition, kCmdZoomBack})
      ShowCommand(c, false);
    // The live view has no cursors. The flag is cleared before ShowCursors below, so that call
    // works from the new state.
    XyCursorsShown = 0;
  }
  ShowCursors();
}

void Page_XY::ShowCursorCommands() {
  // Only the memory output ties these keys to the cursors; in the other modes ApplyCommandBarMode
  // has already settled them.
  if (MemoryOutputActive != 1) return;
  const bool shown = XyCursorsShown == 1;
  for (int c : {kCmdCursorChannel, kCmdZoomCursors, kCmdRangePosition, kCmdZoomBack}) ShowCommand(c, shown);
  if (shown) UpdateCursorCommand();
}

void Page_XY::UpdateCursorCommand() {
  SetChildText(Get<Grid>(kGrdBoutonsXY), kCmdCursorChannel, GetLangText(TxtXyCursorsOnChannel),
               ChannelLabelOf(XyCursorChannel));
  // The channel on the X axis gives mode 0, another channel mode 1: with XyChannelX at 2, cursor
  // channel 2 gives 0 and channel 5 gives 1. It is set before the lines are drawn, so they are
  // drawn for the new mode.
  CursorMode = XyCursorChannel != Shared(Setup.XyChannelX) ? 1 : 0;
  DrawCursorLine(0);
  DrawCursorLine(1);
  DrawMeasureArrow();
}

// The key's text follows XyTraceEnabled, so this has to be called after each change of that flag.
void Page_XY::UpdateTraceCommandCaption() {
  SetChildText(Get<Grid>(kGrdBoutonsXY), kCmdTrace, GetLangText(XyTraceEnabled == 0 ? TxtXyTraceOff : TxtXyTraceOn));
}

void Page_XY::ClearChart() { ClearChartBuffers(); }

// ---- the plot area ----

void Page_XY::LayoutPlotArea() {
  // The square takes the height left by the X scale: 480 for the grid and 40 for the scale give a
  // side of 440.
  const float side = ActualHeight(Element(kGrdXY)) - ActualHeight(Element(kGrdEchelleX));
  XyPlotSide = side;
  if (side == 0.0f) return;
  for (uint16_t i : {kGrdReticule, kGrdVoieXY}) {
    Element(i)->SetWidth(side);
    Element(i)->SetHeight(side);
  }
  PlaceSquare(squareBesideScale);
  FitScalesToPlot(side);
  // The lines were placed for the former side, so cursors on show are drawn again.
  if (XyCursorsShown != 0) {
    DrawCursorLine(0);
    DrawCursorLine(1);
    DrawMeasureArrow();
  }
  {
    CriticalSectionHold hold(ChannelSetupLock);  // the chart layout may read it on another thread
    // The braces end the hold right after the store, so the lock is not kept while
    // SetupChartLayout runs.
    TraceArea.XySize = side;
  }
  // The layout follows the store of the new side, and the buffers are cleared last, as their
  // contents belong to the former size.
  SetupChartLayout();
  ClearChartBuffers();
}

HRESULT Page_XY::OnPlotSizeChanged(Object* sender, SizeChangedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  // Stays 0 until LayoutPlotArea has stored the new side, so no earlier size can pass for the
  // present one.
  XyPlotSide = 0.0f;
  LayoutPlotArea();
  // LayoutPlotArea has just emptied the chart buffers, and recorded data has to be drawn into them
  // again; live points come with the timer.
  if (MemoryOutputActive != 0) {
    ShowRecordedDataView();
    if (auto* status = Get<Status>(kUsrStatusXY)) status->UpdateViewRange();
  }
  return kHrOk;
}

// Shifts a window position to the plot: x counts from the left margin of grdVoieXY, y from below
// the status bar and the X scale band. With a margin of 60, a status bar of 30 and a band of 40,
// (200, 170) becomes (140, 100).
void Page_XY::ToPlotCoordinates(float* x, float* y) const {
  *x -= Element(kGrdVoieXY)->GetMargin().left;
  *y -= ActualHeight(Element(kUsrStatusXY)) + ActualHeight(Element(kGrdEchelleX));
}

void Page_XY::AttachTraceSurface() { AttachTraceSurfaceTo(Get<plat::xaml::Image>(kImgXY)); }

void ClearTraceSurface() {
  // Held from the null test to the Invalidate, so the surface and its pixels can't be exchanged by
  // another holder of the lock halfway through. A return added in between would have to leave the
  // lock first.
  TraceSurfaceLock.Enter();
  if (TraceSurface && TraceSurfacePixels) {
    const uint32_t pixel = ColorToArgb(Setup.BackgroundColour);
    // The fill treats the pixels as one unbroken run of FrameWidth * FrameHeight, without padding
    // between rows. The cast makes the product a size_t before it can overflow a narrower type.
    std::fill(TraceSurfacePixels, TraceSurfacePixels + static_cast<size_t>(FrameWidth) * FrameHeight, pixel);
    TraceSurface->Invalidate();
  }
  TraceSurfaceLock.Leave();
}

HRESULT Page_XY::OnMeasurePanelDown(Object* sender, MouseEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  // With the capture, the moves and the release still reach the panel when the pointer slips off
  // it.
  Element(kGrdMesureXY)->CaptureMouse();
  panelDragActive = true;
  const plat::xaml::Point p = args->GetPosition(nullptr);
  lastPointerX = p.x;
  lastPointerY = p.y;
  // The start point is kept in the same coordinates that OnMeasurePanelMove works out, since the
  // drag is the difference of the two.
  ToPlotCoordinates(&lastPointerX, &lastPointerY);
  return kHrOk;
}

HRESULT Page_XY::OnMeasurePanelUp(Object* sender, MouseEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  Element(kGrdMesureXY)->ReleaseMouseCapture();
  panelDragActive = false;
  return kHrOk;
}

// The panel follows the pointer inside grdXY, flush with an edge it would
// pass; a panel larger than grdXY keeps its top-left corner at the
// difference (the lower bound first).
HRESULT Page_XY::OnMeasurePanelMove(Object* sender, MouseEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  // Moves also arrive while the pointer merely passes over the panel; without a press they change
  // nothing.
  if (!panelDragActive) return kHrOk;
  const plat::xaml::Point at = args->GetPosition(nullptr);
  float x = at.x, y = at.y;
  ToPlotCoordinates(&x, &y);
  plat::xaml::FrameworkElement* const panel = Element(kGrdMesureXY);
  plat::xaml::FrameworkElement* const plot = Element(kGrdXY);
  const plat::xaml::Thickness m = panel->GetMargin();
  // A top margin of 20 and a pointer going from 100 to 70 give -10, held at 0. With a plot 400
  // high and a panel of 150 the top can't exceed 250.
  float top = std::max(m.top + (y - lastPointerY), 0.0f);
  top = std::min(top, ActualHeight(plot) - ActualHeight(panel));
  float left = std::max(m.left + (x - lastPointerX), 0.0f);
  left = std::min(left, ActualWidth(plot) - ActualWidth(panel));
  panel->SetMargin(plat::xaml::Thickness(left, top, 0.0f, 0.0f));
  // Kept outside the page object, so the position outlives this visit to the page.
  XyMeasurePanelMargin[0] = left;
  XyMeasurePanelMargin[1] = top;
  XyMeasurePanelMargin[2] = XyMeasurePanelMargin[3] = 0.0f;
  // The reference follows the pointer even while the panel is held at an edge. A pointer that went
  // 50 past the edge and comes back 10 therefore moves the panel 10 at once.
  lastPointerX = x;
  lastPointerY = y;
  return kHrOk;
}

HRESULT Page_XY::OnYScaleCaptionSizeChanged(Object* sender, SizeChangedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  return SetMarginFromActualSize(dynamic_cast<plat::xaml::FrameworkElement*>(sender));
}

// Only checks its arguments; the set-up itself is done in OnLoaded.
HRESULT Page_XY::OnRootLoaded(Object* sender, RoutedEventArgs* args) { return ArgsChecked(sender, args); }

QAR_USER_CONTROL_FACTORY(Page_XY)
