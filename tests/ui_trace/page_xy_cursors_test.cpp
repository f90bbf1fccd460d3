// The XY page's cursors through the pointer: the touch that picks and moves
// a cursor, the release that switches it, the drag bounded to the square,
// the lines' dash patterns, the ten-point arrow and the difference readout.
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

#include "acquisition/run_display.h"
#include "platform/xaml/collections.h"
#include "platform/xaml/polyline.h"
#include "recording/recording_services.h"
#include "recording/replay_cursors.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui/shell/view_full_screen.h"
#include "ui_trace/xy_page_fixture.h"

namespace {

using plat::xaml::Polyline;
using qar_test::UiDriver;

class XyCursors : public qar_test::XyPageTest {
 protected:
  void TearDown() override {
    XyPageTest::TearDown();
    ResetReplayCursorsState();
    MemoryOutputActive = 0;
    ViewFullScreen = 0;
  }
  // The page on the recorded data with the cursors shown (command 7).
  Page_XY* ShowWithCursors() {
    MemoryOutputActive = 1;
    Page_XY* page = ShowXy();
    EXPECT_NE(page, nullptr);
    EXPECT_TRUE(Tap(Child(page, "grdBoutonsXY", 7)));
    EXPECT_EQ(XyCursorsShown, 1);
    return page;
  }
  // A pointer message at (x, y) of the plot square.
  void Pointer(Page_XY* page, uint32_t message, float x, float y) {
    auto* square = El(page, "grdVoieXY");
    VisualHost->UpdateLayoutNow();
    const plat::xaml::Rect b = square->BoundsInRoot();
    EXPECT_TRUE(plat::PostMessage(MainWindow, message, message == plat::WM_LBUTTONUP ? 0 : plat::MK_LBUTTON,
                                  plat::MakeMouseLParam(int(b.x + x), int(b.y + y))));
    Pump();
  }
  void TapAt(Page_XY* page, float x, float y) {
    Advance(600);  // apart enough to be two taps
    Pointer(page, plat::WM_LBUTTONDOWN, x, y);
    Pointer(page, plat::WM_LBUTTONUP, x, y);
  }
  static std::vector<plat::xaml::Point> Points(Page_XY* page, const char* line) {
    auto* pts = El<Polyline>(page, line)->GetPoints();
    return pts ? pts->Points() : std::vector<plat::xaml::Point>{};
  }
  static std::vector<double> Dashes(Page_XY* page, const char* line) {
    auto* d = El<Polyline>(page, line)->GetStrokeDashArray();
    return d ? d->Values() : std::vector<double>{};
  }
};

TEST_F(XyCursors, TheSeventhCommandShowsTheLinesTheArrowAndTheReadout) {
  StartShell();
  Page_XY* page = ShowWithCursors();
  const float s = XyPlotSide;
  ASSERT_GT(s, 100.0f);
  for (const char* name : {"plnCurseur1", "plnCurseur2", "plnMesure", "txtCurseurXY"})
    EXPECT_TRUE(UiDriver::Visible(El(page, name))) << name;
  // The X channel is the cursor channel: vertical lines at 100 and 200 per mille.
  EXPECT_EQ(CursorMode, 0);
  const auto c1 = Points(page, "plnCurseur1");
  ASSERT_EQ(c1.size(), 2u);
  EXPECT_FLOAT_EQ(c1[0].x, s * 100 / 1000);
  EXPECT_FLOAT_EQ(c1[1].x, s * 100 / 1000);
  EXPECT_FLOAT_EQ(c1[1].y - c1[0].y, s);
  EXPECT_FLOAT_EQ(Points(page, "plnCurseur2")[0].x, s * 200 / 1000);
  // The active cursor solid, the other dashed.
  EXPECT_EQ(Dashes(page, "plnCurseur1"), (std::vector<double>{1, 0}));
  EXPECT_EQ(Dashes(page, "plnCurseur2"), (std::vector<double>{2}));
  // The arrow: ten points between the lines, its tips 2 px inside them.
  const auto arrow = Points(page, "plnMesure");
  ASSERT_EQ(arrow.size(), 10u);
  EXPECT_FLOAT_EQ(arrow[2].x, s * 100 / 1000 + 2);
  EXPECT_FLOAT_EQ(arrow[7].x, s * 200 / 1000 - 2);
  EXPECT_FLOAT_EQ(arrow[0].y, 300.0f);
  EXPECT_FLOAT_EQ(arrow[1].y, 297.5f);
  EXPECT_EQ(UiDriver::TextUtf8(El(page, "txtCurseurXY")).rfind("\xCE\x94 V=", 0), 0u);
  // Command 7 again hides them all.
  ASSERT_TRUE(Tap(Child(page, "grdBoutonsXY", 7)));
  EXPECT_EQ(XyCursorsShown, 0);
  for (const char* name : {"plnCurseur1", "plnCurseur2", "plnMesure", "txtCurseurXY"})
    EXPECT_FALSE(UiDriver::Visible(El(page, name))) << name;
}

TEST_F(XyCursors, TapsPickTheNearCursorOrMoveThemInTurn) {
  StartShell();
  Page_XY* page = ShowWithCursors();
  const float s = XyPlotSide;
  // Within 24 per mille of both (cursors at 100 and 120): cursor 1 is taken.
  TimeCursor[1] = 120;
  TapAt(page, s * 0.110f, 53);
  EXPECT_EQ(TimeCursor[0], 100);
  EXPECT_NEAR(TimeCursor[1], 110, 2);
  EXPECT_EQ(ActiveCursor, 0);  // switched by the release
  // Far from both: cursor 0, then 1, then 0.
  // (Between the graticule's lines, which take the touches on them.)
  TapAt(page, s * 0.55f, 53);
  EXPECT_NEAR(TimeCursor[0], 550, 2);
  TapAt(page, s * 0.83f, 53);
  EXPECT_NEAR(TimeCursor[1], 830, 2);
  TapAt(page, s * 0.33f, 53);
  EXPECT_NEAR(TimeCursor[0], 330, 2);
  EXPECT_FLOAT_EQ(Points(page, "plnCurseur1")[0].x, s * TimeCursor[0] / 1000);
}

TEST_F(XyCursors, OutsideTheSquareNothingMovesAndDragsStopAtItsEdges) {
  StartShell();
  Page_XY* page = ShowWithCursors();
  const float s = XyPlotSide;
  // Right of the square: nothing moves, the release still switches.
  ActiveCursor = 0;
  TapAt(page, s + 6, 40);
  EXPECT_EQ(TimeCursor[0], 100);
  EXPECT_EQ(TimeCursor[1], 200);
  EXPECT_EQ(ActiveCursor, 1);
  // A drag of cursor 1 beyond the right edge, then of cursor 0 beyond the left.
  Pointer(page, plat::WM_LBUTTONDOWN, s * 0.2f, 40);
  Pointer(page, plat::WM_MOUSEMOVE, s + 30, 40);
  EXPECT_EQ(TimeCursor[1], 1000);
  EXPECT_NEAR(Points(page, "plnCurseur2")[0].x, s, 0.01f);
  Pointer(page, plat::WM_LBUTTONUP, s + 30, 40);
  Pointer(page, plat::WM_LBUTTONDOWN, s * 0.1f, 40);
  Pointer(page, plat::WM_MOUSEMOVE, -30, 40);
  EXPECT_EQ(TimeCursor[0], 0);
  Pointer(page, plat::WM_LBUTTONUP, -30, 40);
  // Any other active cursor (a value cursor of the trace page) counts as 0.
  ActiveCursor = 3;
  TapAt(page, s * 0.63f, 43);
  EXPECT_NEAR(TimeCursor[0], 630, 2);
  EXPECT_EQ(TimeCursor[1], 1000);
}

TEST_F(XyCursors, EqualCursorsReadAZeroDifference) {
  StartShell();
  Page_XY* page = ShowWithCursors();
  TimeCursor[0] = TimeCursor[1] = 400;
  page->ShowCursors();
  const std::string text = UiDriver::TextUtf8(El(page, "txtCurseurXY"));
  EXPECT_EQ(text.rfind("\xCE\x94 V= ", 0), 0u) << text;
  EXPECT_NE(text.find("0.0"), std::string::npos) << text;
  // The tips cross over between equal lines.
  const auto arrow = Points(page, "plnMesure");
  EXPECT_GT(arrow[2].x, arrow[7].x);
}

TEST_F(XyCursors, AnotherCursorChannelGivesHorizontalLinesAndAVerticalArrow) {
  StartShell();
  Page_XY* page = ShowWithCursors();
  const float s = XyPlotSide;
  XyCursorChannel = ::Setup.XyChannelX + 1;
  page->UpdateCursorCommand();
  EXPECT_EQ(CursorMode, 1);
  const auto c1 = Points(page, "plnCurseur1");
  EXPECT_FLOAT_EQ(c1[0].y, s * 333 / 1000);
  EXPECT_FLOAT_EQ(c1[1].x - c1[0].x, s);
  const auto arrow = Points(page, "plnMesure");
  ASSERT_EQ(arrow.size(), 10u);
  // x of the arrow 500 from the square's left edge, bounded to the square.
  EXPECT_FLOAT_EQ(arrow[0].x, std::min(500.0f, s));
  EXPECT_FLOAT_EQ(arrow[2].y, s * 333 / 1000 + 2);
  // A touch moves the value cursor by the y of the touch.
  ActiveCursor = 0;
  TapAt(page, 53, s * 0.73f);
  EXPECT_NEAR(ValueCursor[0], 730, 2);
}

TEST_F(XyCursors, ATouchInFullScreenOnlyLeavesIt) {
  StartShell();
  Page_XY* page = ShowWithCursors();
  ASSERT_TRUE(Tap(Child(page, "grdBoutonsXY", 11)));
  EXPECT_EQ(ViewFullScreen, 1);
  EXPECT_FALSE(UiDriver::Visible(El(page, "grdBoutonsXY")));
  EXPECT_TRUE(UiDriver::Visible(El(page, "btnPleinEcran")));
  TapAt(page, XyPlotSide * 0.7f, 40);
  EXPECT_EQ(ViewFullScreen, 0);
  EXPECT_EQ(TimeCursor[0], 100);
  EXPECT_EQ(TimeCursor[1], 200);
  EXPECT_TRUE(UiDriver::Visible(El(page, "grdBoutonsXY")));
  EXPECT_FALSE(UiDriver::Visible(El(page, "btnPleinEcran")));
}

// The page with its cursors, arrow and readout, in French and English: the
// lines at a quarter and at seven tenths of the X channel's 20 V read
// 9 V apart.
TEST_F(XyCursors, ThePageWithItsCursorsInBothLanguages) {
  ::Setup.CursorColour = 0xFFFFFF;
  ::Setup.GridColour = 0x505050;
  ApplyPaletteBrushes();
  StartShell();
  Channel(::Setup.XyChannelX, 0.0f, 20.0f, 0, "X");
  for (uint8_t language : {kLangFrench, kLangEnglish}) {
    SetCurrentLanguage(language);
    Page_XY* page = ShowWithCursors();
    TimeCursor[0] = 250;
    TimeCursor[1] = 700;
    page->ShowCursors();
    for (int i = 0; i < 3; i++) Advance(56);
    const std::string png =
        QAR_BINARY_DIR "/ui_xy_cursors_" + std::string(language == kLangEnglish ? "en" : "fr") + ".png";
    EXPECT_TRUE(VisualHost->SavePng(png));
    const std::string readout = UiDriver::TextUtf8(El(page, "txtCurseurXY"));
    const size_t at = readout.find("V=");
    ASSERT_NE(at, std::string::npos) << readout;
    EXPECT_NEAR(std::strtod(readout.c_str() + at + 3, nullptr), 9.0, 0.01) << readout;
    EXPECT_EQ(readout[at + 2], ' ') << readout;  // T2 right of T1
    // The plot stands in the middle of its area: no band left on one side.
    const plat::xaml::Rect area = El(page, "grdXY")->BoundsInRoot();
    const plat::xaml::Rect square = El(page, "grdReticule")->BoundsInRoot();
    EXPECT_GT(square.x - area.x, 100.0f);
    EXPECT_NEAR(square.x - area.x, area.x + area.width - (square.x + square.width), 3.0f);  // its 2-pixel gap
    ASSERT_TRUE(Tap(Child(page, "grdBoutonsXY", 7)));  // hidden again for the next load
  }
}

}  // namespace
