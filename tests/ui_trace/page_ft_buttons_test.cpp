// The buttons of the time-domain page pressed through the headless host:
// every toolbar button that opens a popup opens its window, whose exit key
// runs the page's result handler; the display-mode, freeze, full-screen,
// cursor and zoom buttons; the display-trigger arrows and slope; the two
// buttons of the position-slider bar.
#include <gtest/gtest.h>

#include "acquisition/run_display.h"
#include "chart/display_trigger.h"
#include "core/prefs_block.h"
#include "core/startup.h"
#include "platform/xaml/button.h"
#include "platform/xaml/shape.h"
#include "recording/recording_services.h"
#include "recording/replay_cursors.h"
#include "recording/replay_zoom.h"
#include "ui/acquisition/channel_pick_exchange.h"
#include "ui/channels/channel_choice_exchange.h"
#include "ui/shell/call_queue.h"
#include "ui/shell/deferred_calls.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui/shell/view_full_screen.h"
#include "ui_trace/trace_page_fixture.h"

namespace {

using plat::xaml::Grid;

// Drives a live time-domain page through its bars by child index. A press changes globals, posts
// background calls or opens a popup. The tests then read those globals, the pending queue through
// Posted() and the visibility of named elements. Since the globals are shared by the tests,
// TearDown puts them back before the base class takes the page down.
class TraceButtons : public qar_test::TracePageTest {
 protected:
  void SetUp() override {
    TracePageTest::SetUp();
    // Channels 0 and 1 are set up for every test; the trigger-channel row below picks channel 1.
    ValidAndShown({0, 1});
  }
  void TearDown() override {
    // The run and view state the buttons change, which outlives a page.
    PlotRunning = 0;
    ViewFullScreen = 0;
    RecordViewActive = MemoryOutputActive = 0;
    CursorsShown = 0;
    CursorMode = 0;
    TraceDisplayMode = 0;
    PendingTraceRefresh = 0;
    ModelFlag = 0;
    TracePageTest::TearDown();
  }
  // Can be called more than once in a test, because the shell is started just when no host exists
  // yet. The screen speed is written after the page is shown, so ApplyDisplayMode has to run again
  // for the page to take it in. Returns null, with a failure recorded, when the page did not come
  // up.
  Page_Ft* Open() {
    if (!VisualHost) StartShell();
    Page_Ft* page = Show();
    EXPECT_NE(page, nullptr);
    if (!page) return nullptr;
    ::Setup.ScreenSpeedIndex = 24;  // the live chart with its display trigger
    page->ApplyDisplayMode();
    // Drops what opening the page posted, so that Posted() lists the calls of the test's own
    // presses.
    ResetCallQueueState();
    return page;
  }
  bool Press(Page_Ft* page, const char* bar, int i) { return PressBarChild(page, bar, i); }
  bool Toolbar(Page_Ft* page, int i) { return Press(page, "grdBoutonsFt", i); }
  // PopupDepth is the index of the top popup; the tests read depth 0 as no popup open.
  static uint32_t TopWindow() { return PopupWindowIdAt(PopupDepth); }
  // The exit key of the popup on top.
  bool Exit(const char* key) {
    plat::xaml::UserControl* top = PopupControls[PopupDepth].get();
    if (!top) return false;
    RunBackgroundCalls();  // what the background thread ran meanwhile
    // The result of the tap is kept until the end, since the popup may be gone once time has
    // advanced. The 500 ms let it close and its result handler run, and the second background pass
    // empties the queue of what that handler posted.
    const bool tapped = Tap(Find<plat::xaml::Button>(top, key).get());
    Advance(500);
    RunBackgroundCalls();
    return tapped;
  }
  // Names the waiting calls in queue order without running or removing them, so entries pile up
  // until ResetCallQueueState or a background pass. A call not in the list becomes "other", which
  // makes a comparison with an expected list fail instead of passing unnoticed.
  static std::vector<std::string> Posted() {
    std::vector<std::string> names;
    for (uint8_t i = 0; i < PendingBackgroundCalls(); i++) {
      const BackgroundCall c = PendingBackgroundCallAt(i);
      names.push_back(c == CommitConfig                  ? "CommitConfig"
                      : c == ApplyDisplayTriggerSettings ? "ApplyDisplayTriggerSettings"
                      : c == ZoomOutStep                 ? "ZoomOutStep"
                      : c == ZoomInStep                  ? "ZoomInStep"
                      : c == ShowWholeRecord             ? "ShowWholeRecord"
                                                         : "other");
    }
    return names;
  }
  static bool Visible(Page_Ft* page, const char* name) { return El(page, name)->IsVisible(); }
};

TEST_F(TraceButtons, EachPopupButtonOpensItsWindowAndItsResultRuns) {
  struct Row {
    int button;
    uint32_t window;
    const char* exit;
    // Stands in for the user's choice in the popup: it writes the setting just before the exit
    // key, so the page's handler finds it changed.
    std::function<void()> before_exit;
    bool page_again;  // the handler shows page 10 anew
    std::function<void(Page_Ft*)> check;
  };
  // The rows run in order on one Setup, and what a row sets stays set for the rows after it.
  const std::vector<Row> rows = {
      {0, kWndConfEcran, "btnEcranExit", [] { ::Setup.RunDisplayMode = 0; }, false,
       [](Page_Ft* p) {
         EXPECT_TRUE(Visible(p, "grdBargraphCollapsed"));
         EXPECT_FALSE(Visible(p, "grdBargraph"));
         EXPECT_EQ(El<plat::xaml::Shape>(p, "plnCurseur1")->GetStroke(), CursorBrush.get());
       }},
      {2, kWndValidationVoieCustom, "btnVoieSingleExit_31", [] {}, true, [](Page_Ft*) {}},
      {5, kWndVitesseReticule, "btngrdVitesseReticule_22", [] {}, true, [](Page_Ft*) {}},
      {7, kWndCalcul, "btnCalculExit", [] { ::Setup.MeasurementCount = 2; }, false,
       [](Page_Ft* p) {
         // With a measurement count of 2, cell index 1 is the last one shown and index 2 the first
         // one hidden; the shown cell must also hold text.
         EXPECT_TRUE(Visible(p, "grdCalculFt"));
         EXPECT_TRUE(Child(p, "grdCalculFt", 1)->IsVisible());
         EXPECT_FALSE(Child(p, "grdCalculFt", 2)->IsVisible());
         EXPECT_NE(ChildText(p, "grdCalculFt", 1), "");
       }},
      {12, kWndCalibre, "btngrdFtCalibre_13", [] {}, true, [](Page_Ft*) {}},
      {15, kWndBlocFichier, "btngrdBlocFichier_6", [] {}, false, [](Page_Ft*) {}},
      {16, kWndTraceMemoire, "btngrdTraceMemoire_21", [] { ::Setup.ParameterTablesShown = 0; }, false,
       [](Page_Ft* p) { EXPECT_FALSE(Visible(p, "grdEchelleXFt")); }},
      {17, kWndChoixVoie, "btnChoixVoieExit", [] { ChosenChannel = 1; }, false,
       [](Page_Ft* p) {
         // The index counts from zero, so channel 1 appears as A2 in the button's caption.
         EXPECT_EQ(::Setup.DisplayTriggerChannel, 1);
         EXPECT_EQ(plat::Utf16ToCp1252(qar_test::UiDriver::Text(Child(p, "grdBoutonsFt", 17))).substr(0, 12),
                   "Décl. sur A2");
       }},
  };
  ::Setup.ParameterTablesShown = 1;
  Page_Ft* page = Open();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.button);
    // Fetched anew for each row, as a row with page_again leaves a different page object behind.
    page = dynamic_cast<Page_Ft*>(ShownPage());
    ASSERT_NE(page, nullptr);
    // Holds the old page through the exit. Were it freed, a new page could be given the same
    // address and the comparison of pointers below would prove nothing.
    plat::xaml::Ref<Page_Ft> before(page);
    ASSERT_TRUE(Toolbar(page, r.button));
    ASSERT_EQ(TopWindow(), r.window);
    r.before_exit();
    ASSERT_TRUE(Exit(r.exit));
    EXPECT_EQ(PopupDepth, 0);
    EXPECT_EQ(CurrentPageId, kPageFt);
    Page_Ft* after = dynamic_cast<Page_Ft*>(ShownPage());
    ASSERT_NE(after, nullptr);
    // Checks both ways: a row that should rebuild the page must yield another object, and the
    // others must keep the same one.
    EXPECT_EQ(after != before.get(), r.page_again);
    r.check(after);
  }
}

TEST_F(TraceButtons, TheModelChoosesTheChannelWindows) {
  for (uint32_t model : {0u, 1u}) {
    SCOPED_TRACE(model);
    ModelFlag = model;
    Page_Ft* page = Open();
    ASSERT_TRUE(Toolbar(page, 2));
    EXPECT_EQ(TopWindow(), model ? kWndValidationVoieCustom10Channels : kWndValidationVoieCustom);
    EXPECT_EQ(CustomGroupMode, 0);
    // Closes the channel window without its exit key, then leaves time for it to go before the
    // slider bar is pressed.
    CloseAllWindows();
    Advance(500);
    ASSERT_TRUE(Press(page, "grdSlider", 4));
    EXPECT_EQ(TopWindow(), model ? kWndAcquisitionVoie10Channels : kWndAcquisitionVoie);
    // Each model has its own restriction flag. It is 1 while the window opened from the slider bar
    // is up and must be back at 0 after the exit key, or a later opening would still be
    // restricted.
    EXPECT_EQ(model ? AcquisitionRestrictToBlock10 : AcquisitionRestrictToBlock, 1);
    ASSERT_TRUE(Exit("btnAcquisitionExit"));
    EXPECT_EQ(model ? AcquisitionRestrictToBlock10 : AcquisitionRestrictToBlock, 0);
    EXPECT_EQ(CurrentPageId, kPageFt);
    // Leaves the page so that the next pass opens it again under the other model.
    ShowPage(kPageHome);
    Advance(50);
  }
}

TEST_F(TraceButtons, ACancelledOrIgnoredPopupRunsNoHandler) {
  ::Setup.ParameterTablesShown = 1;
  Page_Ft* page = Open();
  ASSERT_TRUE(Toolbar(page, 16));
  ASSERT_EQ(TopWindow(), kWndTraceMemoire);
  plat::xaml::UserControl* plot_setup = PopupControls[PopupDepth].get();
  // The number of handlers on this event shows whether a press attached a result handler to the
  // window.
  const size_t attached = plot_setup->IsEnabledChanged.Count();
  // While a second window fades in, a further opening is ignored: the
  // calculation button attaches nothing, least of all to a window below.
  ASSERT_EQ(OpenWindow(kWndBlocFichier), kHrOk);
  const uint8_t depth = PopupDepth;
  plat::xaml::UserControl* block_file = PopupControls[PopupDepth].get();
  const size_t attached_above = block_file->IsEnabledChanged.Count();
  // Raises the click directly on the button, which now lies under two popups, instead of tapping
  // it as Toolbar does.
  El<plat::xaml::Button>(page, "btngrdBoutonFt_7")->PerformClick();
  EXPECT_EQ(PopupDepth, depth);
  EXPECT_EQ(block_file->IsEnabledChanged.Count(), attached_above);
  EXPECT_EQ(plot_setup->IsEnabledChanged.Count(), attached);
  Advance(50);
  // An argument of 1 closes with the result signal, 0 without it. The plot set-up window below
  // must stay open and must not take this result as its own.
  CloseWindow(1);  // the block window's own result: not the page's
  Advance(500);
  ASSERT_EQ(TopWindow(), kWndTraceMemoire);
  // The plot set-up closed without the result signal: its handler does not run.
  ::Setup.ParameterTablesShown = 0;
  CloseWindow(0);
  Advance(500);
  EXPECT_EQ(PopupDepth, 0);
  // Had the handler run, it would have hidden the scales for ParameterTablesShown 0, as the row
  // for button 16 shows in the first test.
  EXPECT_TRUE(Visible(page, "grdEchelleXFt"));
}

TEST_F(TraceButtons, ScreenSetupWithTheXyGraphShowsTheXyPage) {
  Page_Ft* page = Open();
  ASSERT_TRUE(Toolbar(page, 0));
  ::Setup.GraphType = 1;
  // The same button and exit key as in the first table row, but with GraphType 1 the handler
  // leaves for another page instead of refreshing this one.
  ASSERT_TRUE(Exit("btnEcranExit"));
  EXPECT_EQ(CurrentPageId, kPageXY);
}

TEST_F(TraceButtons, DisplayModeFreezeAndFullScreen) {
  Page_Ft* page = Open();
  // From the partial display back to the whole record: nothing posted.
  RecordViewActive = 1;
  TraceDisplayMode = 1;
  page->ApplyDisplayMode();
  // Both elements are shown by hand first, so that finding them hidden after the press is the
  // button's doing.
  ShowElementPtr(El(page, "grdSlider"), 1);
  ShowElementPtr(El(page, "grdMesureFt"), 1);
  ASSERT_TRUE(Toolbar(page, 1));
  EXPECT_EQ(TraceDisplayMode.load(), 0);
  EXPECT_FALSE(Visible(page, "grdSlider"));
  EXPECT_FALSE(Visible(page, "grdMesureFt"));
  EXPECT_TRUE(Posted().empty());
  // And to the partial display again: a zoom step out, the readout table shown.
  ASSERT_TRUE(Toolbar(page, 1));
  EXPECT_EQ(TraceDisplayMode.load(), 1);
  EXPECT_TRUE(Visible(page, "grdSlider"));
  EXPECT_TRUE(Visible(page, "grdMesureFt"));
  EXPECT_EQ(Posted(), (std::vector<std::string>{"ZoomOutStep"}));
  // Full screen from the partial display leaves the refresh to the timer.
  PendingTraceRefresh = 0;
  ASSERT_TRUE(Toolbar(page, 6));
  EXPECT_EQ(ViewFullScreen, 1);
  EXPECT_EQ(PendingTraceRefresh, 1u);
  EXPECT_FALSE(Visible(page, "grdBoutonsFt"));
  EXPECT_FALSE(Visible(page, "usrStatusFt"));
  EXPECT_TRUE(Visible(page, "btnPleinEcranFt"));
  EXPECT_TRUE(Visible(page, "backgroundDMM"));
  ViewFullScreen = 0;

  // Zoom in and out.
  ResetCallQueueState();
  // Starts from the whole record, so the zoom-in press is seen to switch to the partial display by
  // itself.
  TraceDisplayMode = 0;
  ASSERT_TRUE(Toolbar(page, 14));
  EXPECT_EQ(TraceDisplayMode.load(), 1);
  EXPECT_TRUE(Visible(page, "grdSlider"));
  ASSERT_TRUE(Toolbar(page, 13));
  // Both presses are listed because the queue was not reset between them.
  EXPECT_EQ(Posted(), (std::vector<std::string>{"ZoomInStep", "ZoomOutStep"}));
}

TEST_F(TraceButtons, FreezeAndRestart) {
  Page_Ft* page = Open();
  ASSERT_TRUE(Toolbar(page, 3));
  // Despite its name, PlotRunning is 1 while the chart is held and 0 while it runs.
  EXPECT_EQ(PlotRunning, 1);
  EXPECT_TRUE(Child(page, "grdBoutonsFt", 4)->IsVisible());  // the restart button instead
  EXPECT_FALSE(Child(page, "grdBoutonsFt", 3)->IsVisible());
  // Set by hand so that the restart can be seen to clear the cursors and hide the readout table.
  CursorsShown = 1;
  ASSERT_TRUE(Toolbar(page, 4));
  EXPECT_EQ(PlotRunning, 0);
  EXPECT_EQ(CursorsShown.load(), 0);
  EXPECT_FALSE(Visible(page, "grdMesureFt"));
  EXPECT_TRUE(Child(page, "grdBoutonsFt", 3)->IsVisible());
}

TEST_F(TraceButtons, CursorButtonsSwitchAndHide) {
  Page_Ft* page = Open();
  PlotRunning = 1;  // the held chart offers the cursors
  CursorsShown = 1;
  CursorMode = 1;
  page->ApplyDisplayMode();
  // Button 8 stands for mode 0 and button 9 for mode 1. Pressed while the other mode is in use,
  // button 8 switches the mode and keeps the cursors; pressed again in its own mode, it hides
  // them. Button 9 then brings them back in mode 1.
  ASSERT_TRUE(Toolbar(page, 8));
  EXPECT_EQ(CursorsShown.load(), 1);
  EXPECT_EQ(CursorMode.load(), 0);
  EXPECT_TRUE(Visible(page, "grdMesureFt"));
  ASSERT_TRUE(Toolbar(page, 8));
  EXPECT_EQ(CursorsShown.load(), 0);
  EXPECT_FALSE(Visible(page, "grdMesureFt"));
  ASSERT_TRUE(Toolbar(page, 9));
  EXPECT_EQ(CursorsShown.load(), 1);
  EXPECT_EQ(CursorMode.load(), 1);
}

TEST_F(TraceButtons, DisplayTriggerArrowsStayWithinTheirRanges) {
  Page_Ft* page = Open();
  // The arrows need the display trigger on screen, which the speed index set in Open provides.
  ASSERT_EQ(DisplayTriggerShown, 1);
  struct Row {
    int button;
    // Range -100 to 100, moved by one with 19 (up) and 18 (down). A stored -128 is the lowest
    // int8_t, so a plain decrement would not fit the type; the result must be -100.
    int8_t level;
    // Range 0 to 10, moved by one with 21 (up) and 20 (down). At 0 a plain decrement would wrap an
    // unsigned byte to 255, so it must stay 0; a stored 200 comes back to 10.
    uint8_t position;
    int8_t level_after;
    uint8_t position_after;
  } rows[] = {
      {19, 100, 5, 100, 5},  // at the top: no change
      {19, 99, 5, 100, 5},
      {18, -100, 5, -100, 5},
      {18, 0, 5, -1, 5},
      {19, 120, 5, 100, 5},  // from an older image:
                             // brought back into
                             // range
      {18, -128, 5, -100, 5},
      {21, 0, 10, 0, 10},
      {21, 0, 9, 0, 10},
      {20, 0, 0, 0, 0},
      {20, 0, 3, 0, 2},
      {21, 0, 200, 0, 10},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.button << " " << int(r.level) << " " << int(r.position));
    ::Setup.DisplayTriggerLevel = r.level;
    ::Setup.DisplayTriggerPosition = r.position;
    // A marker text: the caption must be rewritten on every arrow press, even when the value was
    // already at its limit and did not move.
    SetChildText(El<Grid>(page, "grdBoutonsFt"), 17, "x");
    ResetCallQueueState();
    ASSERT_TRUE(Toolbar(page, r.button));
    EXPECT_EQ(::Setup.DisplayTriggerLevel, r.level_after);
    EXPECT_EQ(::Setup.DisplayTriggerPosition, r.position_after);
    // The same two calls are expected in this order for every row, including those where nothing
    // changed.
    EXPECT_EQ(Posted(), (std::vector<std::string>{"CommitConfig", "ApplyDisplayTriggerSettings"}));
    EXPECT_NE(ChildText(page, "grdBoutonsFt", 17), "x");
  }
  // The slope: rising on 22, falling on 23; the caption is left alone.
  for (auto [button, edge] : {std::pair{22, 1}, std::pair{23, 0}, std::pair{22, 1}}) {
    ResetCallQueueState();
    ASSERT_TRUE(Toolbar(page, button));
    // Button 22 comes twice, so rising is also checked as a change from falling, whatever the edge
    // was at the start.
    EXPECT_EQ(::Setup.DisplayTriggerEdge, edge);
    EXPECT_EQ(Posted(), (std::vector<std::string>{"CommitConfig", "ApplyDisplayTriggerSettings"}));
  }
}

TEST_F(TraceButtons, SliderBarButtons) {
  Page_Ft* page = Open();
  ASSERT_TRUE(Press(page, "grdSlider", 3));
  EXPECT_EQ(Posted(), (std::vector<std::string>{"ShowWholeRecord"}));
  // In power-network analysis the acquired-channel key shows the set-up page.
  ::Setup.NetworkAnalysisMode = 1;
  // The same key opens the acquired-channel window when network analysis is off; here no popup may
  // appear and the page itself changes.
  ASSERT_TRUE(Press(page, "grdSlider", 4));
  EXPECT_EQ(PopupDepth, 0);
  EXPECT_EQ(CurrentPageId, kPageTriggerEPA);
}

}  // namespace
