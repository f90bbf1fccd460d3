// The toolbar of the time-domain page in each situation, full screen, the
// zone count, the graticule, the legend's fold buttons and the displayed
// channels of a replayed record.
#include <gtest/gtest.h>

#include "acquisition/block_descriptor.h"
#include "acquisition/recorder_state.h"
#include "acquisition/run_display.h"
#include "analysis/network_quantities.h"
#include "core/prefs_block.h"
#include "recording/recording_services.h"
#include "recording/replay_cursors.h"
#include "support/call_recorder.h"
#include "ui/shell/call_queue.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui/shell/status_services.h"
#include "ui/shell/view_full_screen.h"
#include "ui_trace/trace_page_fixture.h"

namespace {

using qar_test::UiDriver;

// The chart and cursor state these tests change lives in globals that outlive a test and its page,
// so each test starts from a reset and then sets just the situation it needs.
class TraceToolbar : public qar_test::TracePageTest {
 protected:
  // No cursors, of neither kind, and no held chart left from another test.
  void SetUp() override {
    qar_test::TracePageTest::SetUp();
    // Runs after the base set-up, so these resets have the last word on the cursors and the held
    // chart.
    ResetReplayCursorsState();
    PlotRunning = 0;
  }
  // The number is the key's position among the children of grdBoutonsFt. The lists below use the
  // same positions, so a key inserted in the middle of the bar shifts every later number.
  static bool Shown(Page_Ft* page, int child) { return Child(page, "grdBoutonsFt", child)->IsVisible(); }
};

// Table-driven: each row puts the globals into one situation, lets ApplyDisplayMode() work out the
// bar from them, and compares the keys, the trigger mark and the layout with what the row expects.
TEST_F(TraceToolbar, EachSituationHasItsButtons) {
  StartShell();
  // A row need not name every key: one in neither list is free to be shown or hidden, but if shown
  // it must still fit the bar. The optional check looks at globals that ApplyDisplayMode() itself
  // should have changed.
  struct Row {
    const char* name;
    std::function<void()> prepare;
    std::vector<int> shown, hidden;
    bool trigger_mark;
    std::function<void()> check = [] {};
  };
  // The first two rows sit on either side of a limit: speed index 24 still has the trigger keys
  // and the mark, 25 has neither.
  const std::vector<Row> rows = {
      {"live at speed index 24: the display trigger",
       [] { ::Setup.ScreenSpeedIndex = 24; },
       {2, 3, 5, 6, 17, 18, 21, 22, 25},
       {1, 4, 8, 9, 14, 15, 16, 28},
       true,
       [] { EXPECT_EQ(DisplayTriggerShown, 1); }},
      {"live at speed index 25: no display trigger",
       [] { ::Setup.ScreenSpeedIndex = 25; },
       {2, 3, 5, 6},
       {1, 4, 17, 20, 25},
       false},
      {"live, chart held", [] { PlotRunning = 1; }, {2, 4, 6, 8, 9}, {1, 3, 5, 15, 16, 17, 25}, false},
      {"armed, recording to a file",
       [] {
         Prefs.RecorderState = kRecorderArmed;
         ::Setup.FileRecording = 1;
       },
       {5, 6},
       {0, 1, 2, 3, 4, 8, 9, 10, 12, 15, 16, 17},
       false},
      {"record view in total display",
       [] {
         RecordViewActive = 1;
         TraceDisplayMode = 0;
       },
       {1, 6},
       {2, 3, 4, 5, 11, 13, 14, 15, 16},
       false,
       [] { EXPECT_EQ(CursorsShown.load(), 0); }},
      {"record view in partial display",
       [] {
         RecordViewActive = 1;
         TraceDisplayMode = 1;
         // Starts in the value mode with CursorsShown not set by the row, so the check can tell
         // that ApplyDisplayMode() both turns the cursors on and returns them to mode 0, the time
         // cursors.
         CursorMode = 1;
       },
       {1, 6, 11, 13, 14},
       {2, 5},
       false,
       [] {
         EXPECT_EQ(CursorsShown.load(), 1);
         EXPECT_EQ(CursorMode.load(), 0);
       }},
      {"memory output with time cursors",
       [] {
         MemoryOutputActive = 1;
         RecordViewActive = 1;  // the memory output views the record
         CursorsShown = 1;
         CursorMode = 0;
       },
       {2, 6, 8, 9, 11, 13, 14, 15},
       {1, 3, 4, 5, 16, 17},
       false},
      // The fullest bars: the measurement key with the display trigger, and
      // with every value-cursor key (an analysis quantity's two bounds).
      {"live at speed index 24 with measurements",
       [] {
         ::Setup.ScreenSpeedIndex = 24;
         ::Setup.MeasurementCount = 1;
       },
       {0, 2, 3, 5, 6, 7, 17, 18, 19, 20, 21, 22, 23},
       {1, 4, 8, 9},
       true},
      {"chart held, value cursors on an analysis quantity (no measurements in that mode)",
       [] {
         PlotRunning = 1;
         ::Setup.MeasurementCount = 1;
         CursorsShown = 1;
         CursorMode = 1;
         ::Setup.NetworkAnalysisMode = 1;
         // Channel 1 becomes the sole member of the shown set and is also the cursor channel
         // below, so the value cursors stand on a quantity that is displayed.
         ChannelSetClear(::Setup.NetworkShownSet.Set);
         ChannelSetAdd(::Setup.NetworkShownSet.Set, 1);
         TraceCursorChannel = 1;
         // The setting and its live copy get the same value, so the two cannot disagree about the
         // quantity's parameters.
         LiveEpaParamWords[1] = ::Setup.EpaParamWords[1] = 2;
       },
       {0, 2, 4, 6, 8, 9, 10, 11, 26, 27, 28},
       {1, 3, 5, 7, 12, 17},
       false},
      {"memory output with value cursors and measurements",
       [] {
         MemoryOutputActive = 1;
         RecordViewActive = 1;
         ::Setup.MeasurementCount = 1;
         CursorsShown = 1;
         CursorMode = 1;
       },
       {0, 2, 6, 7, 8, 9, 10, 11, 12, 15, 28},
       {1, 3, 4, 5, 13, 14, 16, 17},
       false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // The page is loaded before the row's state is set, so the expected bar has to come from the
    // ApplyDisplayMode() call and not from the page's loading.
    Page_Ft* page = Show();
    ASSERT_NE(page, nullptr);
    r.prepare();
    page->ApplyDisplayMode();
    EXPECT_TRUE(El(page, "grdBoutonsFt")->IsVisible());
    EXPECT_FALSE(El(page, "grdBoutonsGabarit")->IsVisible());
    for (int c : r.shown) EXPECT_TRUE(Shown(page, c)) << c;
    for (int c : r.hidden) EXPECT_FALSE(Shown(page, c)) << c;
    EXPECT_EQ(El(page, "plnTrigger")->IsVisible(), r.trigger_mark);
    // Every key shown lies inside the bar, and so on the screen.
    Pump();
    // Read after Pump(), since the rectangles follow the new visibility only once the layout has
    // run.
    const plat::xaml::Rect bar = El(page, "grdBoutonsFt")->BoundsInRoot();
    // An assertion that stops the test: the keys are measured against the bar, which says nothing
    // about the screen unless the bar itself ends by 600.
    ASSERT_LE(bar.y + bar.height, 600.0f);
    for (int c = 0; c < 29; c++) {
      if (!Shown(page, c)) continue;
      const plat::xaml::Rect b = Child(page, "grdBoutonsFt", c)->BoundsInRoot();
      // Half a unit of tolerance absorbs layout rounding: with the bar ending at 600, a key may
      // end at 600.5 but not at 601.
      EXPECT_LE(b.y + b.height, bar.y + bar.height + 0.5f) << c;
      EXPECT_GE(b.x, bar.x - 0.5f) << c;
      EXPECT_LE(b.x + b.width, bar.x + bar.width + 0.5f) << c;
    }
    // Has to come before the clean-up below, which overwrites the globals that the checks read.
    r.check();
    // Undoes what the rows switch on, so that the next Show() starts from a live, idle chart.
    // ScreenSpeedIndex and CursorMode are not restored here, so a row that depends on either must
    // set it itself.
    Prefs.RecorderState = kRecorderIdle;
    ::Setup.FileRecording = 0;
    PlotRunning = 0;
    RecordViewActive = MemoryOutputActive = 0;
    CursorsShown = 0;
    TraceDisplayMode = 0;
    ::Setup.MeasurementCount = 0;
    ::Setup.NetworkAnalysisMode = 0;
  }
}

// The fullest bar on screen, in both languages: every caption on its key.
TEST_F(TraceToolbar, TheFullestBarOnScreen) {
  StartShell();
  for (uint8_t language : {kLangEnglish, kLangFrench}) {
    // The language and the whole situation are set before Show(), so the page is already loaded
    // with them, unlike in the table test above.
    SetCurrentLanguage(language);
    MemoryOutputActive = 1;
    RecordViewActive = 1;
    ::Setup.MeasurementCount = 1;
    CursorsShown = 1;
    CursorMode = 1;
    Page_Ft* page = Show();
    ASSERT_NE(page, nullptr);
    page->ApplyDisplayMode();
    Pump();
    // The suffix gives each language its own picture; with one name the second pass would
    // overwrite the first.
    const std::string png =
        QAR_BINARY_DIR "/ui_trace_toolbar_full_" + std::string(language == kLangEnglish ? "en" : "fr") + ".png";
    EXPECT_TRUE(VisualHost->SavePng(png));
    const plat::xaml::Rect bar = El(page, "grdBoutonsFt")->BoundsInRoot();
    for (int c = 0; c < 29; c++) {
      if (!Shown(page, c)) continue;
      const plat::xaml::Rect b = Child(page, "grdBoutonsFt", c)->BoundsInRoot();
      EXPECT_LE(b.y + b.height, bar.y + bar.height + 0.5f) << c;
    }
    MemoryOutputActive = RecordViewActive = 0;
    CursorsShown = 0;
    ::Setup.MeasurementCount = 0;
  }
  // The language is global too. The loop already ends in French, but this keeps the final state
  // independent of the order of its list.
  SetCurrentLanguage(kLangFrench);
}

TEST_F(TraceToolbar, MemoryModeWithTheTemplateOnPage10FoldsTheToolbar) {
  StartShell();
  Page_Ft* page = Show();
  ::Setup.MemoryMode = 1;
  ::Setup.GoNoGoMode = 1;
  // Created after the page is shown, so the empty list below speaks for ApplyDisplayMode() and not
  // for the page's loading.
  qar_test::CallRecorder rec;
  page->ApplyDisplayMode();
  EXPECT_FALSE(El(page, "grdBoutonsFt")->IsVisible());
  EXPECT_EQ(rec.Calls(), std::vector<std::string>{});  // nothing else
  // In the template editor its own bar replaces the toolbar.
  MemoryOutputActive = 1;
  // MemoryMode and GoNoGoMode are still 1 here, so the editor's bar must appear even in the
  // settings that fold the toolbar.
  TemplateEditMode = 1;
  page->ApplyDisplayMode();
  EXPECT_FALSE(El(page, "grdBoutonsFt")->IsVisible());
  EXPECT_TRUE(El(page, "grdBoutonsGabarit")->IsVisible());
  EXPECT_FALSE(El(page, "plnTrigger")->IsVisible());
  TemplateEditMode = 0;
  MemoryOutputActive = 0;
}

// The zone count is the setting limited to the number of displayed channels, and at least one: 6
// with two channels gives 2, 6 with none gives 1, 3 with five stays 3, and 0 with two is raised to
// 1.
TEST_F(TraceToolbar, TheZoneCountFollowsTheDisplayedChannels) {
  StartShell();
  Page_Ft* page = Show();
  struct Row {
    uint8_t setting;
    std::initializer_list<uint8_t> shown;
    uint8_t result;
  } rows[] = {{6, {0, 1}, 2}, {6, {}, 1}, {3, {0, 1, 2, 3, 4}, 3}, {0, {0, 1}, 1}};
  for (const Row& r : rows) {
    ::Setup.GridLayout.GridCount = r.setting;
    ::Setup.XyChannels.Set = {};
    for (uint8_t c : r.shown) ChannelSetAdd(::Setup.XyChannels.Set, c);
    page->ApplyZoneCount();
    // ApplyZoneCount() writes the limited count back into the setting, which is why each row sets
    // GridCount afresh.
    EXPECT_EQ(::Setup.GridLayout.GridCount, r.result) << int(r.setting);
    EXPECT_EQ(page->ZoneCount(), r.result);
    // The graticule of that many zones, in the grid colour.
    ::Setup.GridColour = 0x00FF00;
    page->ApplyChartColours();
    // The graticule for z zones is child z + 1 of grdFt, so two zones show child 3. Exactly one of
    // the ten may be visible.
    for (int z = 1; z <= 10; z++) EXPECT_EQ(Child(page, "grdFt", z + 1)->IsVisible(), z == r.result) << z;
    auto* graticule = dynamic_cast<plat::xaml::Panel*>(Child(page, "grdFt", r.result + 1));
    auto* line = dynamic_cast<plat::xaml::Shape*>(graticule->Children().At(0));
    ASSERT_NE(line, nullptr);
    // Compares the brush object, not just its colour: the line has to use the shared GridBrush.
    EXPECT_EQ(line->GetStroke(), GridBrush.get());
    // The setting 0x00FF00 carries no alpha; the brush adds a full one in front, giving
    // 0xFF00FF00.
    EXPECT_EQ(UiDriver::BrushColor(GridBrush.get()), 0xFF00FF00u);
  }
}

TEST_F(TraceToolbar, FullScreenAndBack) {
  StartShell();
  ViewFullScreen = 1;
  Page_Ft* page = Show();
  page->SetFullScreen(1);
  // The toolbar gets the 59 margin although it is hidden. Leaving full screen has to take it back
  // to 0, as checked below, or the bar would return 59 too low.
  EXPECT_EQ(El(page, "grdBoutonsFt")->GetMargin().top, 59.0f);
  const plat::xaml::Thickness chart = El(page, "grdFt")->GetMargin();
  EXPECT_EQ(chart.left, 4.0f);
  EXPECT_EQ(chart.top, 59.0f);
  EXPECT_FALSE(UiDriver::Visible(El(page, "usrStatusFt")));
  EXPECT_FALSE(UiDriver::Visible(El(page, "grdBoutonsFt")));
  // The full-screen button brings back the status bar and the toolbar.
  ASSERT_TRUE(Tap(El(page, "btnPleinEcranFt")));
  EXPECT_EQ(ViewFullScreen, 0);
  EXPECT_TRUE(UiDriver::Visible(El(page, "usrStatusFt")));
  EXPECT_TRUE(UiDriver::Visible(El(page, "grdBoutonsFt")));
  EXPECT_FALSE(El(page, "btnPleinEcranFt")->IsVisible());
  EXPECT_EQ(El(page, "grdBoutonsFt")->GetMargin().top, 0.0f);
  EXPECT_EQ(El(page, "grdFt")->GetMargin().top, 0.0f);
  EXPECT_EQ(El(page, "grdFt")->GetMargin().left, 4.0f);
}

// RunDisplayMode 0 is the folded legend and 1 the unfolded one; the two panels swap, so one is
// visible while the other is hidden.
TEST_F(TraceToolbar, TheFoldButtonsFoldAndUnfoldTheLegend) {
  StartShell();
  Page_Ft* page = Show();
  ASSERT_TRUE(UiDriver::Visible(El(page, "grdBargraph")));
  ASSERT_TRUE(Tap(El(page, "btngrdHideDMM")));
  EXPECT_EQ(::Setup.RunDisplayMode, 0);
  EXPECT_FALSE(El(page, "grdBargraph")->IsVisible());
  EXPECT_TRUE(El(page, "grdBargraphCollapsed")->IsVisible());
  ASSERT_TRUE(Tap(El(page, "btngrdDisplayDMM")));
  EXPECT_EQ(::Setup.RunDisplayMode, 1);
  EXPECT_TRUE(El(page, "grdBargraph")->IsVisible());
  EXPECT_FALSE(El(page, "grdBargraphCollapsed")->IsVisible());
  // The next load keeps the choice.
  ASSERT_TRUE(Tap(El(page, "btngrdHideDMM")));
  // Takes the pointer anew, because the checks must look at the page now loaded and not at the one
  // tapped before.
  page = Show();
  EXPECT_TRUE(El(page, "grdBargraphCollapsed")->IsVisible());
}

// A replayed file's block lacks channels: those of 0..100 and 204..207 leave
// the displayed channels, the others stay (and are drawn for no block).
TEST_F(TraceToolbar, AReplayedFileTakesOutTheChannelsItDidNotRecord) {
  StartShell();
  Page_Ft* page = Show();
  ::Setup.XyChannels.Set = {};
  CurrentBlock.BlockChannels.Set = {};
  // The values straddle the edges of both ranges: 100 and 101, 203 and 204, 207 and 208. Channel 5
  // lies inside the first range but is in the block, so it tests that a recorded channel stays.
  const uint8_t displayed[] = {5, 100, 101, 150, 203, 204, 207, 208, 230};
  for (uint8_t c : displayed) ChannelSetAdd(::Setup.XyChannels.Set, c);
  ChannelSetAdd(CurrentBlock.BlockChannels.Set, 5);
  ReplayFileName[0] = '\0';
  page->PruneReplayDisplaySet();  // no replayed file: nothing
  EXPECT_EQ(ChannelSetCountAll(::Setup.XyChannels), 9);
  std::strcpy(ReplayFileName, "REC0001.REC");
  page->PruneReplayDisplaySet();
  for (uint8_t c : displayed) {
    // Of the nine, 100, 204 and 207 leave; 5 stays as recorded, and 101, 150, 203, 208 and 230
    // stay as outside both ranges.
    const bool pruned = c != 5 && (c <= 100 || (c >= 204 && c <= 207));
    EXPECT_EQ(ChannelSetTest(::Setup.XyChannels.Set, c), pruned ? 0 : 1) << int(c);
  }
  // The name is a global, and left set it would make later tests look like a replay.
  ReplayFileName[0] = '\0';
}

}  // namespace
