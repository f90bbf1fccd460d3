// The XY page's command bar through its keys: the channel pickers' results,
// the zoom between the cursors and its undo (each rebuilding the page),
// full screen, the screen set-up's page choice, the read-file, memory-plot
// and range popups' results; the side panel's fold keys, its cells on both
// models and the group paging; the computing message.
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <thread>

#include "acquisition/run_display.h"
#include "core/call_trace.h"
#include "core/main_window.h"
#include "core/startup.h"
#include "platform/os/codepage.h"
#include "recording/recording_services.h"
#include "recording/replay_cursors.h"
#include "support/shell_test_support.h"
#include "ui/acquisition/channel_pick_exchange.h"
#include "ui/shell/call_queue.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/user_control_classes.h"
#include "ui/shell/view_full_screen.h"
#include "ui/trace/channel_zoom.h"
#include "ui/trace/trace_keys.h"
#include "ui_trace/xy_page_fixture.h"

namespace {

using qar_test::UiDriver;

class XyCommands : public qar_test::XyPageTest {
 protected:
  void TearDown() override {
    XyPageTest::TearDown();
    ResetReplayCursorsState();
    MemoryOutputActive = 0;
    RecordViewActive = 0;
    ViewFullScreen = 0;
    ModelFlag = 0;
    std::fill(std::begin(ChannelZoomSaved), std::end(ChannelZoomSaved), uint8_t(0));
  }
  Page_XY* ShowRecorded() {
    MemoryOutputActive = 1;
    return ShowXy();
  }
  static plat::xaml::UIElement* Key(Page_XY* page, int i) { return Child(page, "grdBoutonsXY", i); }
  // Whether a command key is on; a key turned off is drawn dimmed.
  static bool KeyOn(Page_XY* page, int i) {
    const bool on = UiDriver::Enabled(Key(page, i));
    EXPECT_FLOAT_EQ(UiDriver::Opacity(Key(page, i)), on ? 1.0f : kTraceKeyOffOpacity) << "key " << i;
    return on;
  }
  static std::string CommandCaption(Page_XY* page, int i) { return KeyCaption(Key(page, i)); }
  // Closes the top popup with its result signal.
  void Accept() {
    Advance(100);  // the opening fade over
    CloseWindow(1);
    Advance(100);
  }
  // A key of the bar tapped, and what it handed to the engine run.
  bool Press(Page_XY* page, int key) {
    const bool tapped = Tap(Key(page, key));
    RunBackgroundCalls();
    return tapped;
  }
  static bool CommitPending() {
    for (uint8_t i = 0; i < PendingBackgroundCalls(); i++)
      if (PendingBackgroundCallAt(i) == CommitConfig) return true;
    return false;
  }
};

TEST_F(XyCommands, TheXChannelPickerStoresAValidChoiceOnly) {
  StartShell();
  ::Setup.XyChannelX = 0;
  Page_XY* page = ShowRecorded();
  ASSERT_TRUE(Tap(Key(page, 3)));
  ASSERT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndValidationVoieSingleAndFunction});
  EXPECT_EQ(ChannelPickExchange.Initial, 0);
  ChannelPickExchange.Result = 3;
  ResetCallQueueState();
  Accept();
  EXPECT_EQ(::Setup.XyChannelX, 3);
  EXPECT_TRUE(CommitPending());
  // No channel (-1, read as the byte 255 it would store): nothing changes.
  ASSERT_TRUE(Tap(Key(page, 3)));
  ChannelPickExchange.Result = -1;
  ResetCallQueueState();
  Accept();
  EXPECT_EQ(::Setup.XyChannelX, 3);
  EXPECT_FALSE(CommitPending());
  // A refused picker changes nothing either.
  ASSERT_TRUE(Tap(Key(page, 3)));
  ChannelPickExchange.Result = 5;
  Advance(100);
  CloseWindow(0);
  Advance(100);
  EXPECT_EQ(::Setup.XyChannelX, 3);
}

TEST_F(XyCommands, TheCursorChannelEnablesTheZoomUndoByItsZoom) {
  StartShell();
  ::Setup.XyChannelX = 0;
  XyCursorsShown = 1;
  Page_XY* page = ShowRecorded();
  ChannelZoomSaved[2] = 1;
  for (auto [channel, enabled] : {std::pair{2, true}, std::pair{1, false}}) {
    ASSERT_TRUE(Tap(Key(page, 8)));
    ASSERT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndValidationVoieSingleAndFunction});
    ChannelPickExchange.Result = int16_t(channel);
    Accept();
    EXPECT_EQ(XyCursorChannel, uint32_t(channel));
    EXPECT_EQ(CursorMode, 1);  // value cursors: not the X channel
    EXPECT_EQ(KeyOn(page, 12), enabled) << channel;
  }
  // -1: the cursor channel stays.
  ASSERT_TRUE(Tap(Key(page, 8)));
  ChannelPickExchange.Result = -1;
  Accept();
  EXPECT_EQ(XyCursorChannel, 1u);
}

TEST_F(XyCommands, TwoZoomsAndOneUndoGiveBackTheFirstScale) {
  StartShell();
  ::Setup.XyChannelX = 0;
  Channel(1, -5.0f, 10.0f, 0, "A2");
  XyCursorsShown = 1;
  XyCursorChannel = 1;
  Page_XY* page = ShowRecorded();
  ValueCursor[0] = 200;
  ValueCursor[1] = 700;
  ASSERT_TRUE(Press(page, 9));
  Page_XY* rebuilt = dynamic_cast<Page_XY*>(ShownPage());
  ASSERT_NE(rebuilt, nullptr);
  EXPECT_EQ(ChannelZoomSaved[1], 1);
  const float once = ::Setup.ChannelDisplaySpan[1];
  EXPECT_NE(once, 10.0f);
  EXPECT_TRUE(KeyOn(rebuilt, 12));
  ValueCursor[0] = 100;
  ValueCursor[1] = 400;
  ASSERT_TRUE(Press(rebuilt, 9));
  rebuilt = dynamic_cast<Page_XY*>(ShownPage());
  EXPECT_NE(::Setup.ChannelDisplaySpan[1], once);
  ASSERT_TRUE(Press(rebuilt, 12));
  rebuilt = dynamic_cast<Page_XY*>(ShownPage());
  ASSERT_NE(rebuilt, nullptr);
  EXPECT_EQ(::Setup.ChannelDisplaySpan[1], 10.0f);
  EXPECT_EQ(::Setup.ChannelDisplayLevel[1], -5.0f);
  EXPECT_EQ(::Setup.ChannelScreenPosition[1], 0);
  EXPECT_EQ(ChannelZoomSaved[1], 0);
  EXPECT_FALSE(KeyOn(rebuilt, 12));
}

TEST_F(XyCommands, TheUndoWithoutAZoomStillRefreshesAndReloads) {
  StartShell();
  XyCursorsShown = 1;
  XyCursorChannel = 1;
  Channel(1, -5.0f, 10.0f, 0, "A2");
  Page_XY* page = ShowRecorded();
  ResetCallQueueState();
  Prefs.FileContext = 0;
  page->OnCommandButtonClick(Key(page, 12), nullptr);  // arguments checked first
  EXPECT_EQ(::Setup.ChannelDisplaySpan[1], 10.0f);
  plat::xaml::RoutedEventArgs routed;
  page->OnCommandButtonClick(Key(page, 12), &routed);
  RunBackgroundCalls();
  EXPECT_NE(ShownPage(), page);  // built anew
  EXPECT_NE(dynamic_cast<Page_XY*>(ShownPage()), nullptr);
  EXPECT_EQ(::Setup.ChannelDisplaySpan[1], 10.0f);
}

TEST_F(XyCommands, FullScreenAndItsLeaveKey) {
  StartShell();
  for (uint8_t model : {0, 1}) {
    ModelFlag = model;
    Page_XY* page = ShowXy();
    ASSERT_TRUE(Tap(Key(page, 11)));
    EXPECT_EQ(ViewFullScreen, 1);
    EXPECT_FALSE(UiDriver::Visible(El(page, "usrStatusXY")));
    EXPECT_FALSE(UiDriver::Visible(El(page, "grdBoutonsXY")));
    EXPECT_EQ(UiDriver::Visible(El(page, "backgroundDMM")), model == 0) << int(model);
    ASSERT_TRUE(Tap(El(page, "btnPleinEcran")));
    EXPECT_EQ(ViewFullScreen, 0);
    EXPECT_TRUE(UiDriver::Visible(El(page, "grdBoutonsXY")));
    EXPECT_TRUE(UiDriver::Visible(El(page, "usrStatusXY")));
    EXPECT_FALSE(UiDriver::Visible(El(page, "btnPleinEcran")));
  }
}

TEST_F(XyCommands, TheScreenSetupShowsThePageOfTheGraphType) {
  StartShell();
  for (auto [type, page_id] : {std::pair{uint8_t(1), kPageXY}, std::pair{uint8_t(0), kPageFt}}) {
    Page_XY* page = ShowXy();
    ASSERT_TRUE(Tap(Key(page, 0)));
    ASSERT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndConfEcran});
    ::Setup.GraphType = type;
    Accept();
    EXPECT_EQ(CurrentPageId, page_id);
    if (page_id == kPageXY) {
      EXPECT_NE(ShownPage(), page);
    }
  }
}

TEST_F(XyCommands, TraceAndClearKeys) {
  StartShell();
  Page_XY* page = ShowXy();
  ASSERT_TRUE(Tap(Key(page, 1)));
  EXPECT_EQ(XyTraceEnabled, 0);
  EXPECT_EQ(CommandCaption(page, 1), "Tracé non ");
  ASSERT_TRUE(Tap(Key(page, 1)));
  EXPECT_EQ(XyTraceEnabled, 1);
  EXPECT_EQ(CommandCaption(page, 1), "Tracé oui");
}

TEST_F(XyCommands, TheFoldKeysSwapThePanels) {
  StartShell();
  Page_XY* page = ShowXy();
  ASSERT_TRUE(UiDriver::Visible(El(page, "grdBargraph")));
  ASSERT_TRUE(Tap(El(page, "btngrdHideDMM")));
  EXPECT_EQ(::Setup.RunDisplayMode, 0);
  EXPECT_FALSE(UiDriver::Visible(El(page, "grdBargraph")));
  EXPECT_TRUE(UiDriver::Visible(El(page, "grdBargraphCollapsed")));
  ASSERT_TRUE(Tap(El(page, "btngrdDisplayDMM")));
  EXPECT_EQ(::Setup.RunDisplayMode, 1);
  EXPECT_TRUE(UiDriver::Visible(El(page, "grdBargraph")));
  EXPECT_FALSE(UiDriver::Visible(El(page, "grdBargraphCollapsed")));
}

TEST_F(XyCommands, ACellGivesTheYScaleOfItsChannelButNotOfTheXChannel) {
  StartShell();
  ValidAndShown({0, 1, 2});
  ::Setup.XyChannelX = 0;
  Channel(0, -1.0f, 2.0f, 0, "XX");
  Channel(1, -1.0f, 2.0f, 0, "ZZ");
  Channel(2, -50.0f, 100.0f, 0, "YY");
  Page_XY* page = ShowXy();
  const std::string before = ChildText(page, "grdEchelleY", 2);
  ASSERT_TRUE(Tap(El(page, "btngrdA1_5")));  // the X channel: nothing
  EXPECT_EQ(ChildText(page, "grdEchelleY", 2), before);
  ASSERT_TRUE(Tap(El(page, "btngrdA3_5")));  // slot 2
  EXPECT_NE(ChildText(page, "grdEchelleY", 2).find("YY"), std::string::npos) << ChildText(page, "grdEchelleY", 2);
}

// Every cell gives the Y scale of its own slot's channel: 24 cells for slots
// 0..23 on the 20-input model, 14 for slots 0..13 on the 10-input model. The
// group holds the channels in reverse, so a cell read as its channel number
// shows another name.
TEST_F(XyCommands, EachCellIsTheSlotOfItsRowInBothModels) {
  StartShell();
  for (uint8_t model : {0, 1}) {
    SCOPED_TRACE(model == 0 ? "20 inputs" : "10 inputs");
    ModelFlag = model;
    BuildDefaultGroups(model != 0, 2);
    const size_t cells = model == 0 ? std::size(kXyChannelButtons) : std::size(kXyChannelButtons10);
    for (uint32_t s = 0; s < kGroupSlotCount; s++) {
      SetCustomGroupSlot(0, s < cells ? int32_t(cells - 1 - s) : -1, s);
      SetCustomGroupSlotB(0, -1, s);
    }
    GoToGroup(0);
    for (uint8_t c = 0; c < cells; c++) Channel(c, -1.0f, 2.0f, 0, ("K" + std::to_string(c) + "K").c_str());
    ::Setup.XyChannelX = 39;  // in no slot
    Page_XY* page = ShowXy();
    ASSERT_NE(page, nullptr);
    for (size_t cell = 0; cell < cells; cell++) {
      const uint16_t button = model == 0 ? kXyChannelButtons[cell] : kXyChannelButtons10[cell];
      ASSERT_TRUE(Tap(page->Element(button))) << cell;
      const std::string want = "K" + std::to_string(cells - 1 - cell) + "K";
      EXPECT_NE(ChildText(page, "grdEchelleY", 2).find(want), std::string::npos)
          << "cell " << cell << ": " << ChildText(page, "grdEchelleY", 2);
    }
  }
  ModelFlag = 0;
}

// The read-file key (window 39), the memory-plot key (34) and the range key
// (38): each popup's acceptance refreshes what it may have changed, a refusal
// nothing.
TEST_F(XyCommands, TheReadFileKeyRefreshesTheStatusIcons) {
  StartShell();
  Page_XY* page = ShowRecorded();
  ASSERT_TRUE(UiDriver::Visible(Key(page, 5)));
  auto* status = El<plat::xaml::UserControl>(page, "usrStatusXY");
  auto* play = status->FindName<plat::xaml::FrameworkElement>("grdPlay").get();
  ASSERT_NE(play, nullptr);
  ASSERT_FALSE(UiDriver::Visible(play));
  for (uint8_t accepted : {0, 1}) {
    ASSERT_TRUE(Tap(Key(page, 5)));
    ASSERT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndBlocFichier});
    RecordViewActive = 1;  // what the window would have read
    Advance(100);
    CloseWindow(accepted);
    Advance(100);
    EXPECT_EQ(UiDriver::Visible(play), accepted == 1) << int(accepted);
  }
}

TEST_F(XyCommands, ThePlotAndRangeKeysReapplyTheScales) {
  StartShell();
  ValidAndShown({0, 1});
  ::Setup.XyChannelX = 0;
  Channel(1, -5.0f, 10.0f, 0, "A2");
  XyCursorsShown = 1;  // the range key shows with the cursors
  for (auto [key, window] : {std::pair{6, kWndTraceMemoire}, std::pair{10, kWndCalibre}}) {
    SCOPED_TRACE(key);
    ::Setup.ParameterTablesShown = 0;
    Page_XY* page = ShowRecorded();
    ASSERT_FALSE(UiDriver::Visible(El(page, "grdEchelleX")));
    for (uint8_t accepted : {0, 1}) {
      ASSERT_TRUE(Tap(Key(page, key)));
      ASSERT_EQ(PopupStackIds(), std::vector<uint32_t>{uint32_t(window)});
      // What the window would have set: both scales shown.
      ::Setup.ParameterTablesShown = 1;
      ::Setup.ScaleLabelsShown = 1;
      Advance(100);
      CloseWindow(accepted);
      Advance(100);
      EXPECT_EQ(UiDriver::Visible(El(page, "grdEchelleX")), accepted == 1);
      EXPECT_EQ(UiDriver::Visible(El(page, "grdEchelleY")), accepted == 1);
    }
    EXPECT_NE(ChildText(page, "grdEchelleY", 2).find("A2"), std::string::npos);
  }
}

TEST_F(XyCommands, GroupPagingWrapsAndWaitsForThePage) {
  StartShell();
  Page_XY* page = ShowXy();
  ChannelGroup g{};
  GetCurrentGroup(&g);
  const uint32_t first = g.GroupIndex;
  // Forward through every group back to the first.
  std::vector<uint32_t> seen;
  for (int i = 0; i < kChannelGroupCount + 1 && (seen.empty() || seen.back() != first); i++) {
    ASSERT_TRUE(Tap(El(page, "btngrdRight")));
    seen.push_back(XyGroupId);
    char name[kGroupNameSize] = {};
    GetGroupName(XyGroupId, name);
    EXPECT_EQ(ChildText(page, "grdPageNavigation_0", 1), plat::Cp1252ToUtf8(name));
  }
  EXPECT_EQ(seen.back(), first);
  ASSERT_TRUE(Tap(El(page, "btngrdLeft")));
  EXPECT_EQ(XyGroupId, seen[seen.size() - 2]);
  // The page's mutex held elsewhere: the current group moves on, the page
  // keeps showing the group it had (title too) until it reloads.
  const uint32_t shown = XyGroupId;
  const std::string title = ChildText(page, "grdPageNavigation_0", 1);
  std::atomic<bool> held{false}, done{false};
  std::thread holder([&] {
    static_cast<void>(XyPageMutex()->Lock());  // an endless wait ends holding it
    held = true;
    while (!done) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    XyPageMutex()->Unlock();
  });
  while (!held) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  plat::xaml::RoutedEventArgs routed;
  EXPECT_EQ(page->OnNextGroupClick(El(page, "btngrdRight"), &routed), kHrInvalidArg);
  done = true;
  holder.join();
  EXPECT_EQ(XyGroupId, shown);
  EXPECT_EQ(ChildText(page, "grdPageNavigation_0", 1), title);
  GetCurrentGroup(&g);
  EXPECT_EQ(g.GroupIndex, seen.back()) << "the group after the shown one";
}

TEST_F(XyCommands, TheComputingMessageNeedsTheLoadedPage) {
  StartShell();
  Page_XY* page = ShowXy();
  ShowXyComputingMessage();
  EXPECT_TRUE(UiDriver::Visible(El(page, "grdPlay")));
  EXPECT_EQ(ChildText(page, "grdPlay", 0), "Calcul en cours  : ");
  EXPECT_EQ(ChildText(page, "grdPlay", 1), "0 %");
  ShownXyPage = nullptr;
  ShowXyComputingMessage();  // nothing, and no crash
  ShownXyPage = page;
}

}  // namespace
