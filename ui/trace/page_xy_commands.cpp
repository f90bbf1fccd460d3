// Page_XY: the thirteen commands of the command bar and the results of the
// popups they open, full-screen display, and the side panel's keys: folding,
// the Y-scale channel of a cell, and paging through the display groups.
#include <algorithm>

#include "acquisition/recorder_state.h"
#include "acquisition/run_display.h"
#include "chart/chart_buffers.h"
#include "core/call_trace.h"
#include "core/channel_groups.h"
#include "core/lang_text.h"
#include "core/setup_block.h"
#include "core/startup.h"
#include "core/texts/trace_texts.h"
#include "platform/xaml/control.h"
#include "platform/xaml/grid.h"
#include "recording/recording_services.h"
#include "recording/replay_cursors.h"
#include "recording/replay_zoom.h"
#include "settings/display_handlers.h"
#include "settings/run_guards.h"
#include "ui/acquisition/channel_pick_exchange.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/call_queue.h"
#include "ui/shell/deferred_calls.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/locked_setters.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/status.h"
#include "ui/shell/user_control_classes.h"
#include "ui/shell/view_full_screen.h"
#include "ui/trace/channel_zoom.h"
#include "ui/trace/page_xy.h"
#include "ui/trace/trace_keys.h"
#include "ui/trace/trace_page.h"

namespace {

using plat::xaml::Grid;

constexpr uint16_t kGrdBoutonsXY = XyIndex("grdBoutonsXY");
constexpr uint16_t kUsrStatusXY = XyIndex("usrStatusXY");
constexpr uint16_t kBtnPleinEcran = XyIndex("btnPleinEcran");
constexpr uint16_t kGrdSlider = XyIndex("grdSlider");
constexpr uint16_t kGrdBargraph = XyIndex("grdBargraph");
constexpr uint16_t kGrdBargraph10 = XyIndex("grdBargraph10");
constexpr uint16_t kGrdBargraphCollapsed = XyIndex("grdBargraphCollapsed");
constexpr uint16_t kBackgroundDmm = XyIndex("backgroundDMM");
constexpr uint16_t kGrdPageNavigation0 = XyIndex("grdPageNavigation_0");
constexpr uint16_t kGrdPageNavigation1 = XyIndex("grdPageNavigation_1");
constexpr uint16_t kGrdPlay = XyIndex("grdPlay");

// The commands by their index in the bar (those the handler acts on).
enum : int {
  // Index 3 is absent here because it is kXyCommandXChannel from page_xy.h. Index 4 has no case in
  // OnCommandButtonClick, so a click on it falls to the default and does nothing.
  kCmdScreenSetup = 0,
  kCmdTrace = 1,
  kCmdClear = 2,
  kCmdReadFile = 5,
  kCmdPlotSetup = 6,
  kCmdCursors = 7,
  kCmdCursorChannel = 8,
  kCmdZoomCursors = 9,
  kCmdRange = 10,
  kCmdFullScreen = 11,
  kCmdZoomBack = 12,
};

// Longest wait for the page mutex when paging; past it StepGroup gives up rather than hold the
// click handler.
constexpr uint32_t kGroupPagingWaitMs = 20;
// The first pair row of channel cells in each side panel.
constexpr int kFirstPairRow = 17;
// Both values are child positions inside the panel. OnChannelButtonClick subtracts them so that
// the first pair row counts as row 0.
constexpr int kFirstPairRow10 = 13;

// Each model has its own picker window and exchange record; results must be read from the record
// of the picker that was opened.
ChannelPickRecord& RunningModelExchange() { return ModelFlag == 0 ? ChannelPickExchange : ChannelPickExchange10; }

// The channel a picker chose, or -1 when its result is no channel (a result
// of -1 would otherwise be stored as channel 255).
int ChosenChannel() {
  const int c = RunningModelExchange().Result;
  // The upper bound also keeps a stored cursor channel within the per-channel zoom tables, such as
  // ChannelZoomSaved.
  return c >= 0 && c < kChannelZoomCount ? c : -1;
}

}  // namespace

// ---- the popups' results ----

void Page_XY::OpenForResult(uint32_t window_id, HRESULT (Page_XY::*handler)(Object*, BoolChangedEventArgs*)) {
  // No window means the popup was not opened; result_ then keeps its former value and no handler
  // is attached.
  plat::xaml::UserControl* window = OpenWindowForResult(window_id);
  if (!window) return;
  // The page keeps the delegate in result_ because TakeResult needs the same pointer to detach it.
  // There is one such slot, so the page follows one popup result at a time.
  result_ = MakeXamlDelegate(this, handler);
  window->IsEnabledChanged.Add(result_.get());
}

// Each popup handler calls this before acting. A change to disabled returns false with the
// delegate still attached; a change to enabled detaches it, so the handler runs its work once per
// opening.
bool Page_XY::TakeResult(Object* sender, BoolChangedEventArgs* args) {
  if (!args->new_value) return false;
  if (auto* popup = dynamic_cast<plat::xaml::Control*>(sender)) popup->IsEnabledChanged.Remove(result_.get());
  return true;
}

HRESULT Page_XY::OnScreenSetupWindowClosed(Object* sender, BoolChangedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  if (!TakeResult(sender, args)) return kHrFail;
  // The page is loaded again even when the graph type is unchanged, which lets the new screen
  // settings take effect. Graph type 0 leaves for the other trace page.
  ShowPage(Shared(Setup.GraphType) == 0 ? kPageFt : kPageXY);
  return kHrOk;
}

HRESULT Page_XY::OnXChannelChosen(Object* sender, BoolChangedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  if (!TakeResult(sender, args)) return kHrFail;
  const int channel = ChosenChannel();
  // No valid choice leaves the chart, the settings and the scales untouched and still counts as
  // success.
  if (channel < 0) return kHrOk;
  // The curves on the chart were plotted against the old X channel, so they are cleared before the
  // new one is stored.
  ClearChart();
  SetConfigByteLocked(&Setup.XyChannelX, channel);
  ApplyScaleVisibility();
  PostBackgroundCall(CommitConfig);
  // The clearing above also removed recorded curves; in memory output they are drawn again, now
  // against the new X channel.
  if (MemoryOutputActive == 1) ShowRecordedDataView();
  // Whether the cursors are vertical or horizontal depends on the cursor channel being the X
  // channel, so a new X channel can change the cursor command too.
  UpdateCursorCommand();
  return kHrOk;
}

HRESULT Page_XY::OnBlockFileWindowClosed(Object* sender, BoolChangedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  if (!TakeResult(sender, args)) return kHrFail;
  UpdateStatusIcons(Get<plat::xaml::UserControl>(kUsrStatusXY));
  return kHrOk;
}

HRESULT Page_XY::OnPlotSetupWindowClosed(Object* sender, BoolChangedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  if (!TakeResult(sender, args)) return kHrFail;
  ApplyScaleVisibility();
  return kHrOk;
}

HRESULT Page_XY::OnRangeWindowClosed(Object* sender, BoolChangedEventArgs* args) {
  // A range change and a plot set-up change need the same work: the result taken and the scales
  // rebuilt.
  return OnPlotSetupWindowClosed(sender, args);
}

HRESULT Page_XY::OnCursorChannelChosen(Object* sender, BoolChangedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  if (!TakeResult(sender, args)) return kHrFail;
  const int channel = ChosenChannel();
  if (channel < 0) return kHrOk;
  XyCursorChannel = static_cast<uint32_t>(channel);
  UpdateCursorCommand();
  ShowCursors();
  ApplyMeasurePanel();
  // A zoom is saved per channel, so with horizontal cursors the zoom-back key must follow the
  // newly chosen channel: enabled only if that channel has a saved zoom to return to.
  if (CursorMode == 1)
    EnableTraceBarKey(Get<Grid>(kGrdBoutonsXY), kCmdZoomBack, ChannelZoomSaved[XyCursorChannel] == 1 ? 1 : 0);
  return kHrOk;
}

// ---- the commands ----

void Page_XY::ZoomCursorChannel() {
  const uint32_t ch = XyCursorChannel;
  if (ch >= kChannelZoomCount) return;
  // The flag is tested before SaveChannelZoom runs; a channel already marked as saved does not
  // have its key enabled again.
  if (ChannelZoomSaved[ch] != 1) EnableTraceBarKey(Get<Grid>(kGrdBoutonsXY), kCmdZoomBack, 1);
  SaveChannelZoom(ch);
  // The zoom calls below take no channel argument, so the current channel is set before them.
  CurrentChannel = static_cast<uint8_t>(ch);
  // Read once, so that the zoom and the scale refreshed after it follow the same cursor direction:
  // horizontal lines zoom and refresh the Y scale, vertical lines the X scale.
  const bool value_cursors = CursorMode == 1;
  if (value_cursors)
    ZoomChannelToCursors();
  else
    ZoomChannelToCursorPair();
  // Posted after the zoom has changed the settings, so the commit covers the new range.
  PostBackgroundCall(CommitConfig);
  PostBackgroundCall(DeferredUpdateSelectedChannel);
  if (value_cursors)
    ShowYScale(-1);
  else
    ShowXScale();
}

void Page_XY::UndoCursorChannelZoom() {
  // The key goes dark only when a zoom was really restored. The readout, scales and settings below
  // are refreshed in either case.
  if (RestoreChannelZoom(XyCursorChannel)) EnableTraceBarKey(Get<Grid>(kGrdBoutonsXY), kCmdZoomBack, 0);
  UpdateCursorReadout();
  ApplyScaleVisibility();
  ApplyChannelSettingIfIdle();
  if (MemoryOutputActive == 1) ShowRecordedDataView();
  PostBackgroundCall(CommitConfig);
  PostBackgroundCall(DeferredUpdateSelectedChannel);
}

HRESULT Page_XY::OnCommandButtonClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  // The button's place in the bar selects the command, so the order of buttons in the layout must
  // match the enum.
  switch (GetButtonIndexInParent(sender)) {
    case kCmdScreenSetup: OpenForResult(kWndConfEcran, &Page_XY::OnScreenSetupWindowClosed); break;
    case kCmdTrace:
      XyTraceEnabled = XyTraceEnabled == 0 ? 1 : 0;
      UpdateTraceCommandCaption();
      break;
    case kCmdClear:
      ResetAndRedrawTrace();
      PresentChartRegions();
      break;
    case kXyCommandXChannel:
      // ChannelPickExchange gets the present X channel on both models; the 10-input picker's own
      // record is filled as well in the branch below.
      ChannelPickExchange.Initial = static_cast<int16_t>(Shared(Setup.XyChannelX));
      if (ModelFlag == 0) {
        OpenForResult(kWndValidationVoieSingleAndFunction, &Page_XY::OnXChannelChosen);
      } else {
        ChannelPickExchange10.Initial = static_cast<int16_t>(Shared(Setup.XyChannelX));
        OpenForResult(kWndValidationVoieSingleAndFunction10Channels, &Page_XY::OnXChannelChosen);
      }
      break;
    case kCmdReadFile: OpenForResult(kWndBlocFichier, &Page_XY::OnBlockFileWindowClosed); break;
    case kCmdPlotSetup: OpenForResult(kWndTraceMemoire, &Page_XY::OnPlotSetupWindowClosed); break;
    case kCmdCursors:
      // Any value other than 1 counts as hidden and turns to 1.
      XyCursorsShown = XyCursorsShown == 1 ? 0 : 1;
      ApplyCommandBarMode();
      ApplyMeasurePanel();
      break;
    case kCmdCursorChannel: {
      ChannelPickRecord& exchange = RunningModelExchange();
      exchange.FunctionOption = exchange.ViewOption = 1;
      // Result starts as the present cursor channel, so a picker closed without writing a result
      // hands back the same channel and the choice stays as it was.
      exchange.Result = exchange.Initial = static_cast<int16_t>(XyCursorChannel);
      OpenForResult(
          ModelFlag == 0 ? kWndValidationVoieSingleAndFunction : kWndValidationVoieSingleAndFunction10Channels,
          &Page_XY::OnCursorChannelChosen);
      break;
    }
    case kCmdZoomCursors:
      ZoomCursorChannel();
      // The page is built anew: nothing of this one is used after.
      ShowPage(kPageXY);
      break;
    case kCmdRange: OpenForResult(kWndCalibre, &Page_XY::OnRangeWindowClosed); break;
    case kCmdFullScreen: EnterFullScreen(); break;
    case kCmdZoomBack:
      UndoCursorChannelZoom();
      ShowPage(kPageXY);
      break;
    default: break;
  }
  return kHrOk;
}

// ---- full-screen display ----

void Page_XY::EnterFullScreen() {
  ViewFullScreen = 1;
  ShowStatusControl(Get<plat::xaml::UserControl>(kUsrStatusXY), 0);
  ShowElementPtr(Element(kGrdBoutonsXY), 0);
  // With the command bar hidden, the full-screen command is out of reach; this key and
  // OnExitFullScreenClick are the way back.
  ShowElementPtr(Element(kBtnPleinEcran), 1);
  // The dimming behind the leave key follows the 20-input panel (hidden on
  // the 10-input model).
  ShowElementPtr(Element(kBackgroundDmm), ::IsVisible(Element(kGrdBargraph)));
  ShowElementPtr(Element(kGrdSlider), 0);
}

void Page_XY::LeaveFullScreen() {
  ViewFullScreen = 0;
  ShowStatusControl(Get<plat::xaml::UserControl>(kUsrStatusXY), 1);
  ShowElementPtr(Element(kGrdBoutonsXY), 1);
  ShowElementPtr(Element(kBtnPleinEcran), 0);
  ShowElementPtr(Element(kGrdSlider), 0);
}

HRESULT Page_XY::OnExitFullScreenClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  LeaveFullScreen();
  return kHrOk;
}

// ---- the side panel ----

HRESULT Page_XY::OnToggleSidePanelClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  plat::xaml::UIElement* const panel = Element(ModelFlag == 0 ? kGrdBargraph : kGrdBargraph10);
  // Folding needs both a visible panel and a stored mode of 1. If the panel is visible but the
  // mode is 0, the click counts as unfolding: the panel stays shown and the mode becomes 1.
  const bool unfold = ::IsVisible(panel) == 0 || Shared(Setup.RunDisplayMode) != 1;
  ShowElementPtr(Element(kGrdBargraphCollapsed), unfold ? 0 : 1);
  ShowElementPtr(panel, unfold ? 1 : 0);
  // ApplyMeasurePanel tests the same setting, so folding the side panel also hides the measurement
  // panel the next time that method runs.
  SetConfigByteLocked(&Setup.RunDisplayMode, unfold ? 1 : 0);
  return kHrOk;
}

HRESULT Page_XY::OnChannelButtonClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  // The buttons lie in their pair row, after the cells they cover.
  auto* const button = dynamic_cast<plat::xaml::UIElement*>(sender);
  auto* const pair = button ? button->Parent() : nullptr;
  if (!pair) return kHrOk;
  // Integer division maps button indexes 2 and 3 to the left cell, 4 and 5 to the right one, and
  // each row adds two slots. On the 20-input model, index 4 in row 18 gives 4 / 2 - 1 + 2 * (18 -
  // 17) = slot 3.
  const int slot = GetButtonIndexInParent(button) / 2 - 1 +
                   2 * (GetIndexInParent(pair) - (ModelFlag == 0 ? kFirstPairRow : kFirstPairRow10));
  // The slot comes from layout positions, so it is checked before it indexes the group's slots.
  if (slot < 0 || slot >= kGroupSlotCount) return kHrOk;
  ChannelGroup group{};
  // A fresh local copy of the group is read, not XyGroupChannels, so the page mutex is not needed
  // here.
  GetCurrentGroup(&group);
  // An empty slot holds -1, which ShowYScale takes as a request for the group's first valid
  // channel other than X.
  const int32_t channel = group.Slots[slot];
  // The X channel already has the X scale and is not offered as a Y scale.
  if (channel == Shared(Setup.XyChannelX)) return kHrOk;
  ShowYScale(channel);
  Shared(Setup.XyChannels.FunctionChannelsOn) = uint8_t(Shared(Setup.ValidChannels.FunctionChannelsOn));
  return kHrOk;
}

// The current group steps first; a wait for the page's mutex that times out
// leaves it moved while the page shows the previous group until it reloads.
HRESULT Page_XY::StepGroup(int (*step)(ChannelGroup*)) {
  ChannelGroup group{};
  step(&group);
  plat::Mutex* const mutex = XyPageMutex();
  if (!mutex || !mutex->Lock(kGroupPagingWaitMs)) return kHrInvalidArg;
  // The slots and the identifier change under one lock, so a reader holding the mutex never sees
  // the channels of one group with the number of another.
  std::copy(std::begin(group.Slots), std::end(group.Slots), std::begin(XyGroupChannels));
  XyGroupId = group.GroupIndex;
  // The lock covers just the copy. The slower name, colour and redraw work comes after it, which
  // keeps the side-panel refresh from missing its short wait.
  if (!mutex->Unlock()) return kHrInvalidArg;
  char name[kGroupNameSize] = {};
  GetGroupName(XyGroupId, name);
  SetChildText(Get<Grid>(ModelFlag == 0 ? kGrdPageNavigation0 : kGrdPageNavigation1), 1, name);
  ColourSidePanel();
  // The channel on the Y scale may not belong to the new group, so the scale is chosen afresh.
  ShowYScale(-1);
  // The plotted curves are the group's channels; those of the previous group must give way.
  ResetAndRedrawTrace();
  return kHrOk;
}

HRESULT Page_XY::OnPreviousGroupClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  return StepGroup(PrevChannelGroup);
}

HRESULT Page_XY::OnNextGroupClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  return StepGroup(NextChannelGroup);
}

// ---- the computing message ----

void ShowXyComputingMessage() {
  NoteCall("TracePage", "ShowXyComputingMessage");
  // The message may be asked for while another page is shown; then there is nothing to update.
  Page_XY* const page = ShownXyPage;
  if (!page) return;
  plat::xaml::FrameworkElement* const play = page->Element(kGrdPlay);
  ShowElementPtr(play, 1);
  SetChildText(dynamic_cast<Grid*>(play), 0, GetLangText(TxtComputing), " : ");
  // Child 1 holds the progress figure and restarts at zero on each call. Children 0 and 1 are the
  // two texts that ApplyPlotColours paints in the grid colour.
  SetChildText(dynamic_cast<Grid*>(play), 1, "0 %");
}
