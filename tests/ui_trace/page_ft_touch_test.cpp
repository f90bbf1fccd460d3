// The time-domain page under a finger: the cursors, the display-trigger mark,
// the measure line and the floating panels moved through the headless host's
// touches, the way back from full screen, and the caption cells' margins.
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "acquisition/run_display.h"
#include "chart/chart_layout.h"
#include "chart/display_trigger.h"
#include "core/main_window.h"
#include "core/setup_block.h"
#include "platform/os/window.h"
#include "platform/xaml/polyline.h"
#include "recording/recording_services.h"
#include "recording/replay_cursors.h"
#include "ui/shell/call_queue.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/page_navigation.h"
#include "ui/shell/view_full_screen.h"
#include "ui/trace/trace_page.h"
#include "ui_trace/trace_page_fixture.h"

namespace {

using plat::xaml::Point;
using plat::xaml::Polyline;

class TraceTouch : public qar_test::TracePageTest {
 public:
  void SetUp() override {
    TracePageTest::SetUp();
    ValidAndShown({0, 1});
    ResetTouched();
  }
  void TearDown() override {
    ResetTouched();
    TracePageTest::TearDown();
  }
  // What the touches change, as the program starts with it.
  static void ResetTouched() {
    CursorsShown = 0;
    CursorMode = 0;
    ActiveCursor = 0;
    TimeCursor[0] = 100;
    TimeCursor[1] = 200;
    ValueCursor[0] = 333;
    ValueCursor[1] = 666;
    ViewFullScreen = 0;
    PlotRunning = 0;
    ::Setup.ScreenSpeedIndex = 0;
  }
  // The page with the chart held, as the user holds it to read its cursors;
  // `cursors` shows them (mode 0 time, 1 value), else the live chart with
  // its display-trigger controls.
  Page_Ft* Open(bool cursors, uint8_t mode = 0) {
    if (!VisualHost) StartShell();
    Page_Ft* page = Show();
    if (!page) return nullptr;
    if (cursors) {
      PlotRunning = 1;
      page->ApplyDisplayMode();
      CursorsShown = 1;
      CursorMode = mode;
      DisplayTriggerShown = 0;
      page->ShowCursors();
    } else {
      ::Setup.ScreenSpeedIndex = 24;  // a time base with the display trigger
      page->ApplyDisplayMode();
    }
    ActiveCursor = static_cast<uint8_t>(2 * mode);
    ShowElementPtr(El(page, "grdMesureFt"), 0);  // the panel leaves the chart free
    Pump();
    ResetCallQueueState();
    return page;
  }
  // A point of the chart (grdFt's coordinates) on the screen.
  static Point At(Page_Ft* page, float x, float y) {
    const plat::xaml::Rect b = El(page, "grdFt")->BoundsInRoot();
    return Point{b.x + x, b.y + y};
  }
  // A point of the chart at a per mille of its width, halfway down (away
  // from the graticule's lines, every 100 per mille, which take a touch).
  static Point AtPerMille(Page_Ft* page, int per_mille) {
    return At(page, TraceArea.FtWidth * static_cast<float>(per_mille) / 1000.0f, TraceArea.FtHeight / 2.0f);
  }
  // A finger on the screen, through the main window as the touch panel posts it.
  static void Post(uint32_t msg, uintptr_t keys, Point p) {
    EXPECT_TRUE(plat::PostMessage(MainWindow, msg, keys, plat::MakeMouseLParam(int(p.x), int(p.y))));
    Pump();
  }
  static void Press(Point p) { Post(plat::WM_LBUTTONDOWN, plat::MK_LBUTTON, p); }
  static void Move(Point p) { Post(plat::WM_MOUSEMOVE, plat::MK_LBUTTON, p); }
  static void Release(Point p) { Post(plat::WM_LBUTTONUP, 0, p); }
  static void Drag(Point from, Point to, int steps = 8) {
    Press(from);
    for (int i = 1; i <= steps; i++)
      Move(Point{from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
    Release(to);
  }
  static Point Centre(const plat::xaml::UIElement* e) {
    VisualHost->UpdateLayoutNow();
    const plat::xaml::Rect b = e->BoundsInRoot();
    return Point{b.x + b.width / 2, b.y + b.height / 2};
  }
  void TouchAt(Point p) {
    Press(p);
    Release(p);
  }
  static std::vector<Point> PointsOf(Page_Ft* page, const char* name) {
    auto* line = El<Polyline>(page, name);
    return line && line->GetPoints() ? line->GetPoints()->Points() : std::vector<Point>{};
  }
  static float UsableHeight(Page_Ft* page) {
    return El(page, "grdFt")->GetActualHeight() - El(page, "grdEchelleXFt")->GetActualHeight();
  }
};

TEST_F(TraceTouch, TheChartUnderAFinger) {
  struct Row {
    const char* what;
    bool cursors;
    std::function<void(TraceTouch&, Page_Ft*)> act;
  };
  const std::vector<Row> rows = {
      {"a press exactly at the chart's width does nothing, and no move follows it", true,
       [](TraceTouch& t, Page_Ft* page) {
         const float w = TraceArea.FtWidth;
         ASSERT_EQ(w, std::floor(w)) << "the host touches whole pixels";
         t.Press(At(page, w, TraceArea.FtHeight / 2.0f));
         t.Move(AtPerMille(page, 530));
         t.Release(AtPerMille(page, 530));
         EXPECT_EQ(TimeCursor[0], 100);
         EXPECT_EQ(TimeCursor[1], 200);
       }},
      {"a move beyond the right edge puts the cursor on the last column", true,
       [](TraceTouch& t, Page_Ft* page) {
         const float w = TraceArea.FtWidth;
         t.Press(AtPerMille(page, 530));
         t.Move(At(page, w + 40.0f, TraceArea.FtHeight / 2.0f));
         EXPECT_EQ(TimeCursor[0], static_cast<uint16_t>((w - 1.0f) * 1000.0f / w));
         t.Release(At(page, w + 40.0f, TraceArea.FtHeight / 2.0f));
       }},
      {"a press near both time cursors takes the second", true,
       [](TraceTouch& t, Page_Ft* page) {
         TimeCursor[0] = 490;
         TimeCursor[1] = 520;
         t.Press(AtPerMille(page, 505));
         EXPECT_EQ(ActiveCursor & 1, 1);
         EXPECT_EQ(TimeCursor[0], 490);
         EXPECT_NEAR(TimeCursor[1], 505, 3);
         t.Release(AtPerMille(page, 505));
       }},
      {"presses away from both cursors move T1, T2 and T1 in turn", true,
       [](TraceTouch& t, Page_Ft* page) {
         t.TouchAt(AtPerMille(page, 530));
         EXPECT_NEAR(TimeCursor[0], 530, 3);
         t.TouchAt(AtPerMille(page, 730));
         EXPECT_NEAR(TimeCursor[1], 730, 3);
         t.TouchAt(AtPerMille(page, 870));
         EXPECT_NEAR(TimeCursor[0], 870, 3);
         EXPECT_NEAR(TimeCursor[1], 730, 3);
       }},
      {"without cursors or trigger controls nothing is captured or switched", true,
       [](TraceTouch& t, Page_Ft* page) {
         CursorsShown = 0;
         DisplayTriggerShown = 0;
         page->ShowCursors();
         t.Press(AtPerMille(page, 530));
         EXPECT_FALSE(El(page, "ImageVoies")->HasMouseCapture());
         t.Release(AtPerMille(page, 530));
         EXPECT_EQ(ActiveCursor, 0);
         EXPECT_EQ(TimeCursor[0], 100);
       }},
      {"a press in full screen only brings the view back; the next moves a cursor", true,
       [](TraceTouch& t, Page_Ft* page) {
         ViewFullScreen = 1;
         page->SetFullScreen(1);
         t.Pump();
         t.TouchAt(AtPerMille(page, 530));
         EXPECT_EQ(ViewFullScreen, 0);
         EXPECT_TRUE(El(page, "usrStatusFt")->IsVisible());
         EXPECT_TRUE(El(page, "grdBoutonsFt")->IsVisible());
         EXPECT_FALSE(El(page, "btnPleinEcranFt")->IsVisible());
         EXPECT_EQ(TimeCursor[0], 100);
         EXPECT_EQ(TimeCursor[1], 200);
         // Its release handed the next touch to T2.
         t.TouchAt(AtPerMille(page, 530));
         EXPECT_NEAR(TimeCursor[1], 530, 3);
       }},
      {"the display trigger: 100 at the zone's top, -100 at its bottom, position 0 at the left edge", false,
       [](TraceTouch& t, Page_Ft* page) {
         ASSERT_EQ(DisplayTriggerShown, 1);
         float h = 0, c = 0;
         page->TriggerMarkZone(&h, &c);
         ASSERT_GT(h, 20.0f);
         t.TouchAt(At(page, 3.0f, c));  // at the left edge (its frame line aside), halfway down
         EXPECT_EQ(::Setup.DisplayTriggerPosition, 0);
         EXPECT_NEAR(::Setup.DisplayTriggerLevel, 0, 1);
         ASSERT_GE(c - h / 2.0f, 0.0f);
         // Held on the chart and moved above it: the zone's top; below it: its bottom.
         const float x = TraceArea.FtWidth * 0.53f;
         ResetCallQueueState();
         t.Press(At(page, x, c));
         ResetCallQueueState();
         t.Move(At(page, x, -40.0f));
         EXPECT_EQ(::Setup.DisplayTriggerLevel, 100);
         EXPECT_EQ(::Setup.DisplayTriggerPosition, 5);
         ResetCallQueueState();
         t.Move(At(page, x, UsableHeight(page) + 40.0f));
         t.Release(At(page, x, UsableHeight(page) + 40.0f));
         EXPECT_EQ(::Setup.DisplayTriggerLevel, -100);
         // Stored, then handed to the engine with the caption refreshed.
         EXPECT_EQ(PendingBackgroundCalls(), 2);
         EXPECT_EQ(PendingBackgroundCallAt(0), CommitConfig);
         EXPECT_EQ(PendingBackgroundCallAt(1), ApplyDisplayTriggerSettings);
         EXPECT_NE(qar_test::UiDriver::TextUtf8(Child(page, "grdBoutonsFt", 17)).find("-100%"), std::string::npos);
       }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    ::Setup.DisplayTriggerLevel = 0;
    ::Setup.DisplayTriggerPosition = 3;
    Page_Ft* page = Open(r.cursors);
    ASSERT_NE(page, nullptr);
    ASSERT_GT(TraceArea.FtWidth, 100.0f);
    r.act(*this, page);
    ResetTouched();
  }
}

TEST_F(TraceTouch, ADragOnTheChartMovesTheActiveCursorLine) {
  Page_Ft* page = Open(true);
  ASSERT_NE(page, nullptr);
  const std::vector<Point> before = PointsOf(page, "plnCurseur1");
  Drag(AtPerMille(page, 330), AtPerMille(page, 630));
  EXPECT_NEAR(TimeCursor[0], 630, 3);
  const std::vector<Point> after = PointsOf(page, "plnCurseur1");
  ASSERT_EQ(after.size(), 2u);
  EXPECT_GT(after[0].x, before[0].x + TraceArea.FtWidth * 0.4f);
  EXPECT_EQ(after[0].x, after[1].x);  // still upright
  // The release handed the next touch to T2.
  EXPECT_EQ(ActiveCursor & 1, 1);
}

TEST_F(TraceTouch, ValueCursorsFollowTheCursorChannelsZone) {
  Page_Ft* page = Open(true, 1);
  ASSERT_NE(page, nullptr);
  float h = 0, c = 0;
  PrepareCurvePoints(static_cast<uint8_t>(TraceCursorChannel), &h, &c);
  TouchAt(At(page, 200.0f, c));  // halfway down the zone
  EXPECT_NEAR(ValueCursor[0], 500, 2);
  // V2 held and moved below the zone: its bottom.
  Press(At(page, 200.0f, c - h / 4.0f));
  EXPECT_NEAR(ValueCursor[1], 250, 3);
  Move(At(page, 200.0f, c + h));
  Release(At(page, 200.0f, c + h));
  EXPECT_EQ(ValueCursor[1], 1000);
  EXPECT_EQ(ActiveCursor, 2);  // V1 again, in the value pair
}

TEST_F(TraceTouch, TheMeasureLineMovesAcrossItsCursorsOnly) {
  Page_Ft* page = Open(true, 0);
  ASSERT_NE(page, nullptr);
  MeasureLinePos[0] = 500;
  MeasureLinePos[1] = 100;
  page->ShowCursors();
  auto* arrow = El<Polyline>(page, "plnMesure");
  const Point grip = arrow->GetPoints()->At(5);  // on the shaft
  const Point from = At(page, grip.x, grip.y);
  Drag(from, Point{from.x + 60, from.y + 50});
  EXPECT_EQ(MeasureLinePos[0], 500);  // across the time cursors: only up and down
  EXPECT_NEAR(MeasureLinePos[1], 150, 3);
  EXPECT_NEAR(arrow->GetPoints()->At(5).y, 150, 3);
  // Dragged far down it stops at the time scale.
  Drag(At(page, grip.x, 150), At(page, grip.x, 5000));
  EXPECT_EQ(MeasureLinePos[1], UsableHeight(page));
}

TEST_F(TraceTouch, APanelKeepsItsPlaceAndStopsAtTheTimeScale) {
  Page_Ft* page = Open(true);
  ASSERT_NE(page, nullptr);
  auto* panel = El(page, "grdMesureFt");
  ShowElementPtr(panel, 1);
  page->RefreshCursorTable();
  Pump();
  const float height = panel->GetActualHeight();
  ASSERT_GT(height, 0.0f);
  const plat::xaml::Thickness start = panel->GetMargin();
  Point grip = Centre(panel);
  Drag(grip, Point{grip.x + 30, grip.y + 120});
  EXPECT_EQ(panel->GetMargin().left, start.left + 30);
  EXPECT_EQ(panel->GetMargin().top, start.top + 120);
  EXPECT_EQ(CursorPanelMargin[1][0], start.left + 30);  // kept for the cursors shown
  EXPECT_EQ(CursorPanelMargin[1][1], start.top + 120);
  EXPECT_EQ(CursorPanelMargin[0][1], kCursorPanelInset);
  // The page shown again (the cursors still shown) lays the panel out where
  // it was left.
  page = Show();
  ASSERT_NE(page, nullptr);
  panel = El(page, "grdMesureFt");
  EXPECT_TRUE(panel->IsVisible());
  EXPECT_EQ(panel->GetMargin().left, start.left + 30);
  EXPECT_EQ(panel->GetMargin().top, start.top + 120);
  // Dragged past the bottom (and the left edge) it stops with its lower
  // edge on the time scale.
  grip = Centre(panel);
  Drag(grip, Point{grip.x - 500, grip.y + 2000}, 1);
  EXPECT_EQ(panel->GetMargin().top, UsableHeight(page) - height);
  EXPECT_EQ(panel->GetMargin().left, 0.0f);
}

TEST_F(TraceTouch, AScaleCaptionCellIsCentredOnItsTurnedText) {
  ::Setup.ParameterTablesShown = 1;  // the Y scales
  ::Setup.ScaleLabelsShown = 1;
  Page_Ft* page = Open(true);
  ASSERT_NE(page, nullptr);
  plat::xaml::FrameworkElement* cell = nullptr;
  for (uint16_t i : kFtCaptionCells)
    if (page->Element(i) && page->Element(i)->IsVisibleInTree()) cell = page->Element(i);
  ASSERT_NE(cell, nullptr) << "no scale caption on the screen";
  cell->SetWidth(100);
  cell->SetHeight(20);
  Pump();
  const plat::xaml::Thickness m = cell->GetMargin();
  EXPECT_EQ(m.left, -36.0f);
  EXPECT_EQ(m.top, 0.0f);
  EXPECT_EQ(m.right, -40.0f);
  EXPECT_EQ(m.bottom, 0.0f);
  ::Setup.ParameterTablesShown = ::Setup.ScaleLabelsShown = 0;
}

TEST_F(TraceTouch, TheLogicAreaHeightFollowsTheLogicBandPlace) {
  Page_Ft* page = Open(true);
  ASSERT_NE(page, nullptr);
  struct Row {
    uint8_t outside, position;
    float start, result;
  } rows[] = {{1, 0, 7, El(page, "grdVoieLogiqueH")->GetActualHeight()}, {1, 1, 7, 7}, {0, 0, 7, 0}, {0, 1, 7, 0}};
  for (const Row& r : rows) {
    LogicOutsideZones = r.outside;
    ::Setup.LogicGridOn = r.position;
    LogicAreaHeight = r.start;
    page->UpdateLogicAreaHeight();
    EXPECT_EQ(LogicAreaHeight, r.result) << int(r.outside) << int(r.position);
  }
  LogicOutsideZones = 0;
  ::Setup.LogicGridOn = 0;
}

// With the logic band above the zones, the display-trigger mark lands at the
// same place whether or not the band had been measured before the page
// opened: the band's own size event places it again.
TEST_F(TraceTouch, TheTriggerMarkFollowsTheLogicBandAboveTheZones) {
  ::Setup.ValidChannels.LogicChannelsOn = 1;
  ::Setup.ValidChannels.LogicChannelCount = 4;
  ::Setup.LogicTraceHeight = 16;
  ::Setup.LogicGridOn = 0;
  ::Setup.DisplayTriggerChannel = 0;
  ::Setup.DisplayTriggerLevel = 0;
  ::Setup.ScreenSpeedIndex = 24;  // a time base with the display trigger
  LogicOutsideZones = 1;
  const auto tip = [](Page_Ft* page) { return dynamic_cast<Polyline*>(El(page, "plnTrigger"))->GetPoints()->At(2); };
  StartShell();
  LogicAreaHeight = 0;  // nothing measured yet
  Page_Ft* page = Show();
  ASSERT_NE(page, nullptr);
  Advance(100);
  ASSERT_TRUE(El(page, "plnTrigger")->IsVisible());
  const Point first = tip(page);
  page = Show();  // again, the band's height now known from the start
  ASSERT_NE(page, nullptr);
  Advance(100);
  const Point second = tip(page);
  EXPECT_FLOAT_EQ(first.x, second.x);
  EXPECT_FLOAT_EQ(first.y, second.y);
  LogicOutsideZones = 0;
}

}  // namespace
