// The legacy record-view menu driven by its keys (the cursor menu opened,
// the cursor and scroll items pressed and stepped, "Retour"), its slots by
// view and cursor mode, and the pointer on the legacy record view: picking,
// moving and dragging the cursors, the window bar, scrolling.
#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "acquisition/block_descriptor.h"
#include "acquisition/replay_window.h"
#include "acquisition/run_display.h"
#include "chart/chart_layout.h"
#include "chart/chart_render.h"
#include "core/prefs_block.h"
#include "core/startup.h"
#include "legacy_pages_fixture.h"
#include "recording/record_view_menu.h"
#include "recording/recording_services.h"
#include "recording/replay_cursors.h"
#include "recording/replay_zoom.h"

namespace {

class LegacyRecordView : public qar_test::LegacyPages {
 protected:
  void SetUp() override {
    LegacyPages::SetUp();
    ResetReplayCursorsState();
    ResetRecordViewMenuState();
    ResetReplayZoomState();
    saved_area_ = TraceArea;
    saved_length_ = RecordLength;
    saved_chart_ = {ChartWidth, ChartHeight, AnalogBandHeight};
    TraceArea.FtWidth = 600.0f;
    ChartWidth = 600;
    ChartHeight = 400;
    AnalogBandHeight = 400;
    LegacyScreenId = kLegacyScreenTrace;
    RecordViewActive = 1;
    ReplayViewComplete = 1;
    CurrentChannel = 2;
    ::Setup.GraphType = 0;
    ChannelSetClear(DisplayedChannels[0].Set);
    for (uint8_t c = 0; c < 4; ++c) ChannelSetAdd(DisplayedChannels[0].Set, c);
  }
  void TearDown() override {
    RecordViewActive = 0;
    ReplayViewComplete = 0;
    TraceArea = saved_area_;
    RecordLength = saved_length_;
    ChartWidth = saved_chart_[0];
    ChartHeight = saved_chart_[1];
    AnalogBandHeight = saved_chart_[2];
    ChannelSetClear(DisplayedChannels[0].Set);
    ResetReplayCursorsState();
    ResetRecordViewMenuState();
    ResetReplayZoomState();
    LegacyPages::TearDown();
  }
  // The pointer on the legacy record view, as the trace screen's input takes it.
  static void Point(int x, int y, uint8_t back = 0) {
    Touch(x, y);
    DispatchLegacyInput(back);
  }
  static void Drag(int x, int y) {
    Touch(x, y);
    HandleMemoryViewKey(kViewMove);
  }
  static std::vector<const MenuItem*> Records(std::initializer_list<MenuRecordId> ids) {
    std::vector<const MenuItem*> items;
    for (MenuRecordId id : ids) items.push_back(MenuRecord(id));
    return items;
  }
  static int Row(int per_mille) { return RecordViewTop() + 400 * per_mille / 1000; }
  TraceAreaGeometry saved_area_{};
  double saved_length_ = 0;
  std::array<uint16_t, 3> saved_chart_{};
};

TEST_F(LegacyRecordView, TheCursorMenuByKeysFromTimeCursorsToScrollingAndBack) {
  OpenZoomCursorMenu();
  EXPECT_EQ(LegacyInputMode, kInputTrace);
  EXPECT_EQ(CursorChannel, 2);
  EXPECT_EQ(CursorsShown, 1);
  EXPECT_EQ(RecordViewScreenMode, 3);
  // Time cursors in the record view: no "Autres" (four channels fit one
  // readout page); "Configuration" "tracé" takes the zoom's slot 5, so the
  // seven keys hold the seven items.
  EXPECT_EQ(Slots(), Records({kMiReturn, kMiViewCursorChoice, kMiViewScroll, kMiViewZoomIn, kMiViewZoomOut,
                              kMiRunTraceConfig, kMiViewCursorMode}));
  EXPECT_EQ(KeyOf(kMiViewCursorMode), 6);
  // "Curseur" "1" / "2": a press takes the other time cursor.
  Press(kMiViewCursorChoice);
  EXPECT_EQ(SavedTimeCursor, 1);
  EXPECT_EQ(ActiveCursor, 1);
  EXPECT_NE(Panel().find("Curseur 2"), std::string::npos) << Panel();
  // "Défilement": scrolling selects no cursor; pressed again, the next step.
  Press(kMiViewScroll);
  EXPECT_EQ(CursorMode, 2);
  EXPECT_EQ(ActiveCursor, 5);
  EXPECT_STREQ(GetLangText(ScrollStepCaption), "1 pixel");
  Press(kMiViewScroll);
  Press(kMiViewScroll);
  EXPECT_EQ(ScrollStep, 2);
  EXPECT_STREQ(GetLangText(ScrollStepCaption), "5 divisions");
  // The cursor-mode item: selected by its key, stepped, applied by its key.
  Press(kMiViewCursorMode);
  Plus();  // an edit key takes the pair of the active cursor
  EXPECT_EQ(CursorMode, 2);
  Press(kMiViewCursorMode);  // pressed again: the item's value is the mode
  EXPECT_EQ(CursorMode, 0);
  EXPECT_EQ(ActiveCursor, 1);  // 2 x mode + the saved time cursor
  // Value cursors: no cursor choice, scroll or zooms on the level.
  SelectValueCursors();
  EXPECT_EQ(RecordViewScreenMode, 4);
  EXPECT_EQ(ActiveCursor, 3);
  EXPECT_EQ(Slots(), Records({kMiReturn, kMiRunTraceConfig, kMiViewCursorMode}));
  PaintMenu();
  EXPECT_NE(Panel().find("Tension"), std::string::npos) << Panel();
  // "Retour" goes back to the run menu.
  Press(kMiReturn);
  EXPECT_EQ(LegacyScreenId, kLegacyScreenRunMenu);
  EXPECT_EQ(MenuSlotItem(0), MenuRecord(kMiRunStop));
}

TEST_F(LegacyRecordView, TheSlotsFollowTheViewTheGraphAndTheChannelCount) {
  // The live view: no scrolling (it becomes time cursors) and no zooms.
  RecordViewActive = 0;
  CursorMode = 2;
  OpenZoomCursorMenu();
  EXPECT_EQ(CursorMode, 0);
  EXPECT_EQ(Slots(), Records({kMiReturn, kMiViewCursorChoice, kMiRunTraceConfig, kMiViewCursorMode}));
  EXPECT_EQ(MenuSlotItem(5), MenuRecord(kMiRunTraceConfig));
  // More channels than a readout page: "Autres" takes slot 6 and steps the page.
  for (uint8_t c = 4; c < 12; ++c) ChannelSetAdd(DisplayedChannels[0].Set, c);
  BuildScrollStepMenu();
  EXPECT_EQ(MenuSlotItem(6), MenuRecord(kMiViewOtherChannels));
  Press(kMiViewOtherChannels);
  EXPECT_EQ(ChannelPage, 1);
  // An XY graph: value cursors only; with the X channel edited, from the bottom.
  ::Setup.GraphType = 1;
  ::Setup.XyChannelX = 2;
  ActiveCursor = 1;
  RecordViewActive = 1;
  BuildScrollStepMenu();
  EXPECT_EQ(CursorMode, 1);
  EXPECT_EQ(ActiveCursor, 3);
  EXPECT_EQ(ValueCursorsFromBottom, 1);
  EXPECT_EQ(MenuSlotItem(6), MenuRecord(kMiViewOtherChannels));
  EXPECT_EQ(MenuSlotItem(5), nullptr);
}

TEST_F(LegacyRecordView, ThePointerPicksMovesAndDragsTheCursors) {
  OpenZoomCursorMenu();
  TimeCursor[0] = 100;  // per mille of 600 columns: x 60
  TimeCursor[1] = 500;  // x 300
  ActiveCursor = 0;
  // Within three pixels of T2: T2 is taken.
  Point(302, Row(500));
  EXPECT_EQ(ActiveCursor, 1);
  EXPECT_EQ(TimeCursor[1], 500);
  // Elsewhere: the other cursor of the pair (T1) comes to the pointer.
  Point(450, Row(500));
  EXPECT_EQ(ActiveCursor, 0);
  EXPECT_EQ(TimeCursor[0], 750);
  Drag(150, Row(500));
  EXPECT_EQ(TimeCursor[0], 250);
  HandleMemoryViewKey(kViewRelease);
  Drag(30, Row(500));  // released: nothing follows the pointer
  EXPECT_EQ(TimeCursor[0], 250);
  // Value cursors on the channel's band (the whole 400-row band here).
  CursorMode = 1;
  ValueCursor[0] = 250;
  ValueCursor[1] = 750;
  ActiveCursor = 2;
  Point(200, Row(600));
  EXPECT_EQ(ActiveCursor, 3);
  EXPECT_EQ(ValueCursor[1], 600);
  EXPECT_EQ(ValueCursorLines[1].Row, Row(600));
  EXPECT_EQ(ValueCursorLines[1].Dashed, 0);  // the active cursor is solid
  EXPECT_EQ(ValueCursorLines[0].Dashed, 1);
  Drag(200, RecordViewBottom() - 1 + 50);  // below the band: held at 1000
  EXPECT_EQ(ValueCursor[1], 1000);
  EXPECT_GT(CursorErasures, 0u);
}

TEST_F(LegacyRecordView, TheBarCentresTheWindowAndScrollingPressesMoveIt) {
  FilledSpan = 1000.0;
  RecordLength = 1000.0;
  Prefs.ZoomStart = 0.0;
  Prefs.ZoomLength = 100.0;
  OpenZoomCursorMenu();
  const int right = MenuColumn();
  Point(right / 2, RecordViewBottom() + 5);  // the middle of the bar
  EXPECT_DOUBLE_EQ(Prefs.ZoomStart, 450.0);
  Point(right - 1, RecordViewBottom() + 5);  // at the end: held within the record
  EXPECT_EQ(Prefs.ZoomStart, 450.0);         // the replay is redrawn first: ignored
  ReplayViewComplete = 1;
  Point(right - 1, RecordViewBottom() + 5);
  EXPECT_DOUBLE_EQ(Prefs.ZoomStart, 900.0);
  // Scrolling by pages: a press forward, a press back.
  CursorMode = 2;
  ScrollStep = 3;
  ReplayViewComplete = 1;
  Point(100, Row(500), 1);
  EXPECT_DOUBLE_EQ(Prefs.ZoomStart, 800.0);
  ReplayViewComplete = 1;
  Point(100, Row(500));
  EXPECT_DOUBLE_EQ(Prefs.ZoomStart, 900.0);
  // With the cursors hidden and no plot, the trace takes nothing.
  CursorsShown = 0;
  PlotRunning = 0;
  ReplayViewComplete = 1;
  Point(100, Row(500), 1);
  EXPECT_DOUBLE_EQ(Prefs.ZoomStart, 900.0);
}

}  // namespace
