// The XY page as the user reaches it (the home page's XY key, main-window
// messages 22 and 35): its layout's names, kinds and child orders, the 176
// bound elements and their handlers, the load's cases, the command bar by the
// state of the view, the refresh timer, the plot square and the trace
// surface, the measurement panel's drag, and leaving the page.
#include "ui/trace/page_xy.h"

#include <cstring>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

#include "acquisition/channel_scales.h"
#include "acquisition/frame_input.h"
#include "acquisition/input_types.h"
#include "acquisition/recorder_state.h"
#include "acquisition/run_display.h"
#include "acquisition/trace_columns.h"
#include "chart/chart_buffers.h"
#include "chart/chart_layout.h"
#include "chart/chart_render.h"
#include "core/channel_groups.h"
#include "core/channel_set.h"
#include "core/colour_word.h"
#include "core/lang_text.h"
#include "core/main_window.h"
#include "core/prefs_block.h"
#include "core/startup.h"
#include "platform/xaml/button.h"
#include "platform/xaml/control.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/image.h"
#include "platform/xaml/polyline.h"
#include "platform/xaml/range_base.h"
#include "recording/recording_services.h"
#include "support/call_recorder.h"
#include "support/element_table.h"
#include "support/engine_harness.h"
#include "support/nominal_calibration.h"
#include "support/ui_driver.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/page_navigation.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui/shell/status_services.h"
#include "ui/shell/view_full_screen.h"
#include "ui/shell/window_timers.h"
#include "ui/trace/trace_page.h"
#include "ui_trace/trace_page_fixture.h"

namespace {

using plat::xaml::FrameworkElement;
using plat::xaml::Grid;
using plat::xaml::UIElement;
using qar_test::CallRecorder;
using qar_test::UiDriver;

class XyPage : public qar_test::TraceShellTest {
 protected:
  void TearDown() override {
    TraceShellTest::TearDown();
    ResetXyPageState();
    ViewFullScreen = 0;
    MemoryOutputActive = 0;
    RecordViewActive = 0;
  }
  Page_XY* Show(uint32_t id = kPageXY) { return ShowAs<Page_XY>(id); }
  template <class T = FrameworkElement>
  static T* El(Page_XY* page, const char* name) {
    return qar_test::NamedElement<T>(page, kXyElements, name);
  }
  static UIElement* Command(Page_XY* page, int i) { return El<Grid>(page, "grdBoutonsXY")->Children().At(i); }
  static std::string CommandCaption(Page_XY* page, int i) { return KeyCaption(Command(page, i)); }
  // The commands shown, by index.
  // Every command key shown lies inside the bar, and so on the screen.
  static void ExpectCommandsInsideTheBar(Page_XY* page) {
    Pump();
    const plat::xaml::Rect bar = El<Grid>(page, "grdBoutonsXY")->BoundsInRoot();
    EXPECT_LE(bar.y + bar.height, 600.0f);
    for (int i : ShownCommands(page)) {
      const plat::xaml::Rect b = Command(page, i)->BoundsInRoot();
      EXPECT_LE(b.y + b.height, bar.y + bar.height + 0.5f) << i;
      EXPECT_GE(b.x, bar.x - 0.5f) << i;
      EXPECT_LE(b.x + b.width, bar.x + bar.width + 0.5f) << i;
    }
  }
  static std::vector<int> ShownCommands(Page_XY* page) {
    std::vector<int> shown;
    for (int i = 0; i < kXyCommandCount; i++)
      if (Command(page, i)->IsVisible()) shown.push_back(i);
    return shown;
  }
};

// ---- layout conformance ----

TEST_F(XyPage, TheLayoutHasEveryNameKindAndChildIndexThePageUses) {
  StartShell();
  plat::xaml::Ref<plat::xaml::UserControl> raw = qar_test::LoadBareLayout(124);
  ASSERT_FALSE(HasFailure());

  EXPECT_EQ(kXyElementCount, 176);
  // Every entry of the element table, by name and kind.
  const char* const kinds[] = {"Grid",     "TextBlock", "Button", "RepeatButton", "Rectangle",
                               "Polyline", "Image",     "Slider", "Status"};
  ASSERT_NO_FATAL_FAILURE(qar_test::ExpectTableKinds(raw.get(), kXyElements, kinds));

  ASSERT_NO_FATAL_FAILURE(qar_test::ExpectChildren(raw.get(), {
                                                                  {"grdBargraph", 0, "btngrdHideDMM"},
                                                                  {"grdBargraph", 1, "grdPageNavigation_0"},
                                                                  {"grdBargraph", 17, "grdA1A2_1"},
                                                                  {"grdBargraph", 26, "grdA19A20_10"},
                                                                  {"grdBargraph", 27, "grdFA1FA2_11"},
                                                                  {"grdBargraph", 28, "grdFA3FA4_12"},
                                                                  {"grdBargraph10", 0, "btngrdHideDMM_2"},
                                                                  {"grdBargraph10", 1, "grdPageNavigation_1"},
                                                                  {"grdBargraph10", 13, "grdA1A2_2"},
                                                                  {"grdBargraph10", 17, "grdA9A10_6"},
                                                                  {"grdBargraph10", 19, "grdFA3FA4_13"},
                                                                  {"grdPageNavigation_0", 1, "LabelTitle_0"},
                                                                  {"grdPageNavigation_1", 1, "LabelTitle_1"},
                                                                  {"grdA1A2_1", 1, "grdA1_0"},
                                                                  {"grdA1A2_1", 2, "btngrdA1_5"},
                                                                  {"grdA1A2_1", 3, "grdA2_1"},
                                                                  {"grdA1A2_1", 4, "btngrdA2_5"},
                                                                  {"grdFA3FA4_12", 3, "grdFA4_1"},
                                                                  {"grdFA3FA4_12", 4, "btngrdFA4_5"},
                                                                  {"grdA9A10_6", 1, "grdA9_1"},
                                                                  {"grdFA3FA4_13", 4, "btngrdFA4_6"},
                                                                  {"grdA1_0", 0, "___Rectangle__0"},
                                                                  {"grdA1_1", 3, "___TextBlock__4"},
                                                                  {"grdReticule", 0, "imgXYBMP"},
                                                                  {"grdReticule", 1, "imgXY"},
                                                                  {"grdSlider", 1, "sldgrdSlider_1"},
                                                              }));
  // Every pair row: its cells and buttons at 1..4, its index less 17 (or 13) the pair.
  for (const auto& [panel, first, rows] : {std::tuple{"grdBargraph", 17, 12}, std::tuple{"grdBargraph10", 13, 7}}) {
    auto* g = dynamic_cast<Grid*>(raw->FindInScope(panel));
    for (int k = 0; k < rows; k++) {
      auto* row = dynamic_cast<Grid*>(g->Children().At(first + k));
      ASSERT_NE(row, nullptr) << panel << " pair " << k;
      EXPECT_EQ(UiDriver::NameOf(row).rfind("grd", 0), 0u);
      for (int c : {1, 3}) EXPECT_NE(dynamic_cast<Grid*>(row->Children().At(c)), nullptr) << UiDriver::NameOf(row) << c;
      for (int c : {2, 4})
        EXPECT_EQ(UiDriver::NameOf(row->Children().At(c)).rfind("btngrd", 0), 0u) << UiDriver::NameOf(row) << c;
    }
  }
  // The commands are children 0..12 of the command bar.
  auto* bar = dynamic_cast<Grid*>(raw->FindInScope("grdBoutonsXY"));
  for (int i = 0; i < kXyCommandCount; i++)
    EXPECT_EQ(UiDriver::NameOf(bar->Children().At(i)), "btngrdBoutonsXY_" + std::to_string(i));
  // The graticule: the two images, then 22 lines.
  auto* reticule = dynamic_cast<Grid*>(raw->FindInScope("grdReticule"));
  ASSERT_EQ(reticule->Children().Count(), 24u);
  for (size_t i = 2; i < 24; i++) EXPECT_NE(dynamic_cast<plat::xaml::Rectangle*>(reticule->Children().At(i)), nullptr);
  // The Y scale: ten blocks of three, the caption third.
  auto* scale = dynamic_cast<Grid*>(raw->FindInScope("grdEchelleY"));
  ASSERT_EQ(scale->Children().Count(), 30u);
  for (int k = 0; k < 10; k++)
    EXPECT_EQ(UiDriver::NameOf(scale->Children().At(3 * k + 2)), "txtgrdEchelleY_" + std::to_string(3 * k + 2));
  // The computing message: the text and the percentage.
  auto* play = dynamic_cast<Grid*>(raw->FindInScope("grdPlay"));
  ASSERT_EQ(play->Children().Count(), 2u);
  for (size_t i = 0; i < 2; i++) EXPECT_NE(dynamic_cast<plat::xaml::TextBlock*>(play->Children().At(i)), nullptr);
  EXPECT_EQ(raw->FindInScope("txtClassName"), nullptr);
}

// ---- reaching the page and its load ----

TEST_F(XyPage, TheHomeKeyAndMessages22And35ShowTheLoadedPage) {
  StartShell();
  ::Setup.XyChannelX = 7;
  ::Setup.XyOutput = 0;
  ::Setup.GraphType = 0;
  ChannelSetRemove(::Setup.ValidChannels.Set, 7);
  ASSERT_EQ(ShowPage(kPageHome), kHrOk);
  Pump();
  ASSERT_TRUE(Tap(Find<UIElement>(ShownPage(), "btngrdVisu_0").get()));
  auto* page = dynamic_cast<Page_XY*>(ShownPage());
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(CurrentPageId, kPageXY);
  EXPECT_EQ(ShownXyPage, page);
  const auto* sb = reinterpret_cast<const uint8_t*>(&::Setup);
  EXPECT_EQ(sb[0x5b99], 1);
  EXPECT_EQ(sb[0x46f5], 1);
  EXPECT_TRUE(ChannelSetTest(::Setup.ValidChannels.Set, 7));
  EXPECT_EQ(page->BoundElementCount(), 176);
  // 1 + 3 + 10 + 15 + 4 + 3 + 13 + 1 + 38 + 3 + 2 + 2 + 1 + the root's Loaded.
  EXPECT_EQ(qar_test::AttachedHandlerCount(page, kXyElements, kXyStatus), 97u);
  EXPECT_TRUE(WindowTimerRunning(kTimerXyRefresh));
  EXPECT_EQ(WindowTimerPeriodOf(kTimerXyRefresh), 56u);
  EXPECT_EQ(WindowTimerCallbackOf(kTimerXyRefresh), &Page_XY::OnRefreshTimer);
  EXPECT_NE(XyPageMutex(), nullptr);
  plat::Mutex* const mutex = XyPageMutex();

  // Message 22 with the XY graph chosen, and 35, load it anew; the mutex stays.
  ASSERT_EQ(ShowPage(kPageHome), kHrOk);
  ASSERT_TRUE(PostAppMessage(kMsgShowDisplayPage));
  Pump();
  auto* again = dynamic_cast<Page_XY*>(ShownPage());
  ASSERT_NE(again, nullptr);
  ASSERT_TRUE(PostAppMessage(kMsgReloadPage));
  Pump();
  auto* reloaded = dynamic_cast<Page_XY*>(ShownPage());
  ASSERT_NE(reloaded, nullptr);
  EXPECT_NE(reloaded, again);
  EXPECT_EQ(ShownXyPage, reloaded);
  EXPECT_EQ(XyPageMutex(), mutex);
}

TEST_F(XyPage, AMissingElementFailsTheLoadBeforeAnyHandler) {
  StartShell();
  UseResourcesWithEditedLayout("124_Page_XY.xaml",
                               [](std::string* text) { qar_test::RenameElementAway(text, "btngrdSlider_5"); });
  plat::xaml::Ref<Page_XY> page(new Page_XY);
  ASSERT_EQ(XamlApplication->LoadComponent(page.get(), 124), kHrOk);
  EXPECT_EQ(page->OnLoaded(), kHrFail);
  EXPECT_EQ(page->BoundElementCount(), 175);
  EXPECT_EQ(qar_test::AttachedHandlerCount(page.get(), kXyElements, kXyStatus), 0u);
  EXPECT_EQ(ShownXyPage, nullptr);
  EXPECT_FALSE(WindowTimerRunning(kTimerXyRefresh));
}

TEST_F(XyPage, TheLoadFollowsTheModelTheFullScreenAndTheRecorder) {
  StartShell();
  struct Case {
    uint32_t model;
    uint32_t rows;
    const char *shown, *hidden, *title_row;
  } models[] = {{1, 14, "grdBargraph10", "grdBargraph", "grdPageNavigation_1"},
                {0, 24, "grdBargraph", "grdBargraph10", "grdPageNavigation_0"}};
  for (const Case& c : models) {
    SCOPED_TRACE(c.model);
    ModelFlag = c.model;
    Page_XY* page = Show();
    EXPECT_EQ(XyPanelRowCount, c.rows);
    EXPECT_TRUE(UiDriver::Visible(El(page, c.shown)));
    EXPECT_FALSE(El(page, c.hidden)->IsVisible());
    char name[kGroupNameSize] = {};
    GetGroupName(XyGroupId, name);
    EXPECT_EQ(UiDriver::Text(El<Grid>(page, c.title_row)->Children().At(1)), plat::Cp1252ToUtf16(name));
  }
  ModelFlag = 0;
  // The group's channels are the page's copy and join the displayed channels.
  ChannelGroup group{};
  GetCurrentGroup(&group);
  for (int s = 0; s < kGroupSlotCount; s++) {
    EXPECT_EQ(XyGroupChannels[s], group.Slots[s]);
    if (group.Slots[s] >= 0) {
      EXPECT_TRUE(ChannelSetTest(::Setup.XyChannels.Set, uint8_t(group.Slots[s])));
    }
  }
  // No numeric values, or the memory output: the folded strip.
  ::Setup.RunDisplayMode = 0;
  Page_XY* page = Show();
  EXPECT_TRUE(El(page, "grdBargraphCollapsed")->IsVisible());
  EXPECT_FALSE(El(page, "grdBargraph")->IsVisible());
  ::Setup.RunDisplayMode = 1;

  // Full screen: no status bar, no command bar, the leave key alone, in the
  // memory output and in the live view alike (the live view's run reset
  // clears the chart's own full-screen byte, not the pages' state).
  MemoryOutputActive = 1;
  ViewFullScreen = 1;
  page = Show();
  EXPECT_FALSE(El(page, "usrStatusXY")->IsVisible());
  EXPECT_FALSE(El(page, "grdBoutonsXY")->IsVisible());
  EXPECT_TRUE(UiDriver::Visible(El(page, "btnPleinEcran")));
  EXPECT_TRUE(El(page, "grdBargraphCollapsed")->IsVisible());
  EXPECT_FALSE(El(page, "backgroundDMM")->IsVisible());
  MemoryOutputActive = 0;
  page = Show();
  EXPECT_EQ(ViewFullScreen, 1);
  EXPECT_FALSE(El(page, "usrStatusXY")->IsVisible());
  EXPECT_TRUE(UiDriver::Visible(El(page, "btnPleinEcran")));
  ViewFullScreen = 0;
  page = Show();
  EXPECT_TRUE(El(page, "usrStatusXY")->IsVisible());
  EXPECT_FALSE(El(page, "btnPleinEcran")->IsVisible());

  // The command bar only while idle or at a run's end.
  for (uint8_t state : {kRecorderIdle, kRecorderPreparing, kRecorderArmed, kRecorderTriggered, kRecorderEnding}) {
    Prefs.RecorderState = state;
    page = Show();
    EXPECT_EQ(El(page, "grdBoutonsXY")->IsVisible(), state == kRecorderIdle || state == kRecorderEnding) << int(state);
  }
  Prefs.RecorderState = kRecorderIdle;
}

// ---- the command bar by the state of the view ----

TEST_F(XyPage, TheCommandBarFollowsTheView) {
  StartShell();
  // Live view: plotting and clearing, no cursors.
  XyCursorsShown = 1;
  Page_XY* page = Show();
  EXPECT_EQ(ShownCommands(page), (std::vector<int>{0, 1, 2, 3, 6, 11}));
  EXPECT_EQ(XyCursorsShown, 0);
  EXPECT_EQ(CommandCaption(page, 0), "Configuration\nécran");
  EXPECT_EQ(CommandCaption(page, 1), "Tracé oui");
  EXPECT_EQ(CommandCaption(page, 2), "Effacer");
  EXPECT_EQ(CommandCaption(page, 3), "Voie X");
  EXPECT_EQ(CommandCaption(page, 5), "Lire fichier");
  EXPECT_EQ(CommandCaption(page, 9), "Zoom\nentre curseurs");
  EXPECT_EQ(CommandCaption(page, 10), "Calibre /\nPosition");
  EXPECT_EQ(CommandCaption(page, 11), "Plein écran");
  EXPECT_EQ(CommandCaption(page, 12), "Retour zoom");
  XyTraceEnabled = 0;
  page = Show();
  EXPECT_EQ(CommandCaption(page, 1), "Tracé non ");
  XyTraceEnabled = 1;

  // Record view: the cursor commands; "Retour zoom" only with a saved zoom.
  RecordViewActive = 1;
  XyCursorChannel = 4;
  for (uint8_t zoomed : {0, 1}) {
    ChannelZoomSaved[4] = zoomed;
    page = Show();
    EXPECT_EQ(ShownCommands(page), (std::vector<int>{0, 3, 6, 7, 8, 9, 11, 12})) << int(zoomed);
    ExpectCommandsInsideTheBar(page);
    EXPECT_EQ(dynamic_cast<plat::xaml::Control*>(Command(page, 12))->GetIsEnabled(), zoomed == 1);
  }
  ChannelZoomSaved[4] = 0;

  // Memory output: cursors off, then on with the cursor channel A1.
  MemoryOutputActive = 1;
  RecordTypeWord = 1234;
  XyCursorChannel = 0;
  XyCursorsShown = 0;
  page = Show();
  EXPECT_EQ(ShownCommands(page), (std::vector<int>{0, 3, 5, 6, 7, 11}));
  EXPECT_EQ(CommandCaption(page, 5), "Lire bloc\nou fichier");
  XyCursorsShown = 1;
  ::Setup.XyChannelX = 0;
  page = Show();
  EXPECT_EQ(ShownCommands(page), (std::vector<int>{0, 3, 5, 6, 7, 8, 9, 10, 11, 12}));
  ExpectCommandsInsideTheBar(page);
  EXPECT_EQ(CommandCaption(page, 8), "Curseurs\nsur voie A1");
  EXPECT_EQ(CursorMode, 0);  // the cursor channel is the X channel: time cursors
  // The load shows and draws them.
  EXPECT_TRUE(UiDriver::Visible(El(page, "plnCurseur2")));
  EXPECT_EQ(El<plat::xaml::Polyline>(page, "plnCurseur2")->GetPoints()->Count(), 2u);
  RecordTypeWord = 0;

  // In English.
  MemoryOutputActive = 0;
  RecordViewActive = 0;
  SetCurrentLanguage(kLangEnglish);
  page = Show();
  EXPECT_EQ(CommandCaption(page, 1), "Plot on");
  EXPECT_EQ(CommandCaption(page, 2), "Clear");
}

// ---- the refresh timer ----

TEST_F(XyPage, TheTimerPresentsRefreshesTheSidePanelAndWaitsForTheSliderBurst) {
  StartShell();
  Page_XY* page = Show();
  ASSERT_NE(page, nullptr);
  ASSERT_GT(XyPlotSide, 0.0f);
  // Plotting off in the live view: no presentation, the side panel every sixth tick.
  XyTraceEnabled = 0;
  XyPanelRefreshTicks = 0;
  {
    const uint64_t presented = FramesPresented;
    // Before each tick logic input 1 turns to the state its lamp does not
    // show: the lamp follows on the ticks that refresh the panel only.
    UIElement* lamp = El<Grid>(page, "grdValeurLogiqueDMM")->Children().At(0);
    std::vector<int> refreshed;
    for (int i = 0; i < 12; i++) {
      const bool lit = lamp->GetOpacity() == 1.0f;
      LogicInputWord = lit ? 0 : 1;
      Page_XY::OnRefreshTimer();
      if ((lamp->GetOpacity() == 1.0f) != lit) refreshed.push_back(i);
    }
    LogicInputWord = 0;
    EXPECT_EQ(FramesPresented, presented);
    EXPECT_EQ(refreshed, (std::vector<int>{5, 11}));
    EXPECT_EQ(XyPointRequest, 0);
  }
  // On: every tick presents, and asks the live step for points.
  XyTraceEnabled = 1;
  {
    const uint64_t presented = FramesPresented;
    Page_XY::OnRefreshTimer();
    EXPECT_GT(FramesPresented, presented);
    EXPECT_EQ(XyPointRequest, 1);
  }
  // Memory output: a burst of slider moves gets one full redraw, on the eleventh tick.
  MemoryOutputActive = 1;
  XySliderRedrawPending = 1;
  XySliderRedrawTicks = 0;
  // The recorded data view takes the file context of the memory, and its trace
  // screen reset, releasing the file lists, hands back the recording context.
  Prefs.FileContext = 0;
  for (int tick = 1; tick <= 11; tick++) {
    if (tick < 5) XySliderRedrawPending = 1;  // the burst goes on for a while
    Page_XY::OnRefreshTimer();
    EXPECT_EQ(Prefs.FileContext == 1, tick == 11) << tick;
  }
  EXPECT_EQ(XySliderRedrawPending, 0);
  EXPECT_EQ(XySliderRedrawTicks, 0u);
}

TEST_F(XyPage, LeavingThePageStopsTheTimerAndMessage25) {
  StartShell();
  Page_XY* page = Show();
  ASSERT_NE(page, nullptr);
  {
    CallRecorder rec;
    ASSERT_TRUE(PostAppMessage(kMsgComputing));
    Pump();
    EXPECT_EQ(rec.Count("ShowXyComputingMessage"), 1);
  }
  ASSERT_EQ(ShowPage(kPageHome), kHrOk);
  Pump();
  EXPECT_FALSE(WindowTimerRunning(kTimerXyRefresh));
  EXPECT_EQ(ShownXyPage, nullptr);
  CallRecorder rec;
  ASSERT_TRUE(PostAppMessage(kMsgComputing));
  Pump();
  EXPECT_EQ(rec.Count("ShowXyComputingMessage"), 0);
  // A late tick finds another page, stops the timer and lets the page go.
  ShownXyPage = page;
  StartWindowTimer(kTimerXyRefresh, kXyRefreshMs, &Page_XY::OnRefreshTimer);
  Page_XY::OnRefreshTimer();
  EXPECT_FALSE(WindowTimerRunning(kTimerXyRefresh));
  EXPECT_EQ(ShownXyPage, nullptr);
}

// ---- the plot area ----

TEST_F(XyPage, ThePlotSquareFollowsTheGridAndNeedsAHeight) {
  StartShell();
  Page_XY* page = Show();
  auto* xy = El(page, "grdXY");
  auto* band = El(page, "grdEchelleX");
  const float side = xy->GetActualHeight() - band->GetActualHeight();
  ASSERT_GT(side, 100.0f);
  EXPECT_EQ(XyPlotSide, side);
  EXPECT_EQ(El(page, "grdVoieXY")->GetWidth(), side);
  EXPECT_EQ(El(page, "grdReticule")->GetHeight(), side);
  EXPECT_EQ(ChartWidth, uint16_t(side));
  EXPECT_EQ(ChartHeight, uint16_t(side));
  // The trace surface is the frame's size, shown by imgXY.
  auto* image = El<plat::xaml::Image>(page, "imgXY");
  EXPECT_EQ(image->GetSource(), TraceSurface.get());
  EXPECT_EQ(image->GetWidth(), float(FrameWidth));
  EXPECT_NE(TraceSurfacePixels, nullptr);
  ::Setup.BackgroundColour = 0x123456;
  ClearTraceSurface();
  EXPECT_EQ(TraceSurfacePixels[0], 0xFF563412u);
  EXPECT_EQ(TraceSurfacePixels[size_t(FrameWidth) * FrameHeight - 1], 0xFF563412u);

  // grdXY no taller than the scale band: no square, nothing re-laid out, no presentation.
  ChartWidth = 77;
  xy->SetHeight(band->GetActualHeight());
  Pump();
  EXPECT_EQ(XyPlotSide, 0.0f);
  EXPECT_EQ(El(page, "grdVoieXY")->GetWidth(), side);
  EXPECT_EQ(ChartWidth, 77);
  const uint64_t presented = FramesPresented;
  Page_XY::OnRefreshTimer();
  EXPECT_EQ(FramesPresented, presented);

  // Grown again during the memory output: the recorded data redrawn.
  MemoryOutputActive = 1;
  Prefs.FileContext = 0;
  xy->SetHeight(400.0f);
  Pump();
  EXPECT_EQ(XyPlotSide, 400.0f - band->GetActualHeight());
  EXPECT_EQ(Prefs.FileContext, 1);  // the recorded data view ran
}

TEST_F(XyPage, TheMeasurementPanelIsDraggedInsideThePlot) {
  StartShell();
  Page_XY* page = Show();
  auto* panel = El(page, "grdMesureXY");
  auto* xy = El(page, "grdXY");
  panel->SetVisibility(plat::xaml::Visibility::Visible);
  panel->SetMargin(plat::xaml::Thickness(60, 40, 0, 0));
  Pump();
  const auto drag = [&](float dx, float dy) {
    const plat::xaml::Rect b = panel->BoundsInRoot();
    const int x = int(b.x + b.width / 2), y = int(b.y + b.height / 2);
    EXPECT_TRUE(plat::PostMessage(MainWindow, plat::WM_LBUTTONDOWN, plat::MK_LBUTTON, plat::MakeMouseLParam(x, y)));
    EXPECT_TRUE(plat::PostMessage(MainWindow, plat::WM_MOUSEMOVE, plat::MK_LBUTTON,
                                  plat::MakeMouseLParam(int(x + dx), int(y + dy))));
    EXPECT_TRUE(plat::PostMessage(MainWindow, plat::WM_LBUTTONUP, 0, plat::MakeMouseLParam(int(x + dx), int(y + dy))));
    Pump();
  };
  drag(30, 20);
  EXPECT_EQ(panel->GetMargin().left, 90.0f);
  EXPECT_EQ(panel->GetMargin().top, 60.0f);
  EXPECT_EQ(XyMeasurePanelMargin[0], 90.0f);
  EXPECT_EQ(XyMeasurePanelMargin[1], 60.0f);
  // Past the top-left corner: flush with it.
  drag(-500, -500);
  EXPECT_EQ(panel->GetMargin().left, 0.0f);
  EXPECT_EQ(panel->GetMargin().top, 0.0f);
  // Past the bottom-right corner: flush with it.
  drag(900, 900);
  EXPECT_EQ(panel->GetMargin().left, xy->GetActualWidth() - panel->GetActualWidth());
  EXPECT_EQ(panel->GetMargin().top, xy->GetActualHeight() - panel->GetActualHeight());
  // A panel larger than the plot: a negative margin, the difference.
  panel->SetMargin(plat::xaml::Thickness(0, 0, 0, 0));
  panel->SetWidth(xy->GetActualWidth() + 50);
  panel->SetHeight(xy->GetActualHeight() + 30);
  Pump();
  drag(10, 10);
  EXPECT_EQ(panel->GetMargin().left, -50.0f);
  EXPECT_EQ(panel->GetMargin().top, -30.0f);
}

TEST_F(XyPage, TheYScaleCaptionsStayCentredAndHandlersCheckTheirArguments) {
  StartShell();
  ::Setup.ParameterTablesShown = 1;  // the graduated Y scale shown
  ::Setup.ScaleLabelsShown = 1;
  Page_XY* page = Show();
  auto* caption = El<plat::xaml::TextBlock>(page, "txtgrdEchelleY_5");
  caption->SetVisibility(plat::xaml::Visibility::Visible);  // the blocks after the first are kept hidden
  caption->SetText(u"-12.5");
  Pump();
  const float w = caption->GetActualWidth(), h = caption->GetActualHeight();
  EXPECT_EQ(caption->GetMargin().left, (h - w) / 2 + 4);
  EXPECT_EQ(caption->GetMargin().right, (h - w) / 2);
  plat::xaml::SizeChangedEventArgs size;
  plat::xaml::MouseEventArgs mouse;
  plat::xaml::RoutedEventArgs routed;
  EXPECT_EQ(page->OnPlotSizeChanged(nullptr, &size), kHrInvalidArg);
  EXPECT_EQ(page->OnYScaleCaptionSizeChanged(caption, nullptr), kHrInvalidArg);
  EXPECT_EQ(page->OnMeasurePanelMove(nullptr, &mouse), kHrInvalidArg);
  EXPECT_EQ(page->OnRootLoaded(page, nullptr), kHrInvalidArg);
  EXPECT_EQ(page->OnRootLoaded(page, &routed), kHrOk);
}

// The page as it looks, in French and in English.
TEST_F(XyPage, ThePageIsTheRealPageInBothLanguages) {
  StartShell();
  for (uint8_t language : {kLangFrench, kLangEnglish}) {
    SetCurrentLanguage(language);
    Page_XY* page = Show();
    ASSERT_NE(page, nullptr);
    for (int i = 0; i < 5; i++) Advance(56);
    EXPECT_EQ(page->FindInScope("txtClassName"), nullptr);
    EXPECT_EQ(CommandCaption(page, 3), language == kLangEnglish ? "X channel" : "Voie X");
    EXPECT_EQ(UiDriver::TextUtf8(El(page, "___TextBlock__1")), "A1 ");
    const std::string png =
        QAR_BINARY_DIR "/ui_xy_page_" + std::string(language == kLangEnglish ? "en" : "fr") + ".png";
    EXPECT_TRUE(VisualHost->SavePng(png));
  }
}

// ---- on the running simulated instrument ----

// Its inputs are 1 V sines at 1 Hz, 18 degrees apart: A3 against A2 is a
// narrow ellipse along the square's rising diagonal, drawn in A3's colour
// inside the plot square and nowhere else.
class XyPageOnTheInstrument : public XyPage {};

TEST_F(XyPageOnTheInstrument, A3AgainstA2IsAnEllipseInsideThePlotSquare) {
  qar_test::EngineOptions o;
  o.frames = true;
  qar_test::EngineHarness engine(o);
  ChannelSelection& valid = ::Setup.ValidChannels;
  std::memset(&valid.Set, 0, sizeof valid.Set);
  for (uint8_t ch : {0, 1, 2}) {
    ::Setup.ChannelType[ch] = kInputVoltage;
    ::Setup.ChannelFunction[ch] = 0;
    ::Setup.ChannelDisplaySpan[ch] = 2.5f;  // -1.25 V .. 1.25 V
    ::Setup.ChannelDisplayLevel[ch] = 0;
    ::Setup.ChannelScreenPosition[ch] = 0;
    ChannelSetAdd(valid.Set, ch);
  }
  constexpr uint32_t kColour = 0x3C82D2;  // A3's trace: a colour nothing else on the page has
  ::Setup.ChannelColour[2] = kColour;
  ::Setup.XyChannelX = 1;
  ::Setup.XyFlag = 0;
  ::Setup.RunDisplayMode = 1;
  ::Setup.ParameterTablesShown = 0;  // no scale or bound label in the channels' colours beside the square
  qar_test::NominalCalibration();
  ApplyAllChannelSettings();
  engine.AdvanceMs(100);
  RecordViewActive = 0;  // the live view
  StartShell();
  CreateSharedXamlObjects();
  ApplyPaletteBrushes();
  SetCurrentLanguage(kLangEnglish);
  Page_XY* page = Show();
  ASSERT_NE(page, nullptr);
  const uint32_t want = ColorToArgb(kColour) & 0xFFFFFF;
  // Whether the curve has crossed the square's middle column above and below
  // its centre: a whole period is drawn.
  const auto both_crossings = [&] {
    const plat::xaml::Rect sq = El(page, "grdVoieXY")->BoundsInRoot();
    const uint32_t* frame = VisualHost->Frame();
    const int mx = int(sq.x + sq.width / 2), my = int(sq.y + sq.height / 2);
    bool up = false, down = false;
    for (int y = int(sq.y); y < int(sq.y + sq.height); y++)
      for (int x = mx - 6; x <= mx + 6; x++)
        if ((frame[size_t(y) * plat::screen::kWidth + x] & 0xFFFFFF) == want) (y < my ? up : down) = true;
    return up && down;
  };
  // 1.4 s at least (more than a period), and on until the period is drawn
  // whole (the engine's threads share the machine with other work).
  for (int i = 0; i < 25 || (i < 100 && !both_crossings()); i++) {
    engine.AdvanceMs(kXyRefreshMs);
    Advance(kXyRefreshMs);
  }
  const plat::xaml::Rect square = El(page, "grdVoieXY")->BoundsInRoot();
  ASSERT_GT(square.width, 100.0f);
  const uint32_t* f = VisualHost->Frame();
  // The plot area around the square (the side panel shows A3's colour too).
  const plat::xaml::Rect area = El(page, "grdXY")->BoundsInRoot();
  int inside = 0, outside = 0;
  int min_x = 1 << 20, max_x = -1, min_y = 1 << 20, max_y = -1;
  std::vector<int> centre_column;  // rows of the curve about the square's middle column
  const int cx = int(square.x + square.width / 2), cy = int(square.y + square.height / 2);
  for (int y = int(area.y); y < int(area.y + area.height); y++)
    for (int x = int(area.x); x < int(area.x + area.width); x++) {
      if ((f[size_t(y) * plat::screen::kWidth + x] & 0xFFFFFF) != want) continue;
      const bool in = x >= square.x && x < square.x + square.width && y >= square.y && y < square.y + square.height;
      (in ? inside : outside)++;
      min_x = std::min(min_x, x), max_x = std::max(max_x, x);
      min_y = std::min(min_y, y), max_y = std::max(max_y, y);
      if (std::abs(x - cx) <= 6) centre_column.push_back(y);
    }
  EXPECT_TRUE(VisualHost->SavePng(QAR_BINARY_DIR "/ui_xy_page_ellipse.png"));
  ASSERT_GT(inside, 100);
  EXPECT_EQ(outside, 0);
  // 1 V of 1.25 V each way: 80 % of the side in x and in y.
  EXPECT_NEAR(max_x - min_x, 0.8 * square.width, 0.06 * square.width);
  EXPECT_NEAR(max_y - min_y, 0.8 * square.height, 0.06 * square.height);
  // Through the middle column the curve passes above and below the centre,
  // sin 18 degrees of 80 % of the half side away, and not through it.
  const float gap = 0.8f * 0.309f * square.height / 2;
  int above = 0, below = 0;
  for (int y : centre_column) {
    EXPECT_GT(std::abs(y - cy), gap / 2) << y;
    above += y < cy - gap / 2;
    below += y > cy + gap / 2;
  }
  EXPECT_GT(above, 0);
  EXPECT_GT(below, 0);
  // The rising diagonal: the rightmost points are the topmost ones.
  int right_y = 0, right_n = 0;
  for (int y = 0; y < plat::screen::kHeight; y++)
    for (int x = max_x - 3; x <= max_x; x++)
      if ((f[size_t(y) * plat::screen::kWidth + x] & 0xFFFFFF) == want) right_y += y, right_n++;
  ASSERT_GT(right_n, 0);
  EXPECT_LT(right_y / right_n, cy);
  ReleasePages();
}

}  // namespace
