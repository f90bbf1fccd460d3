// The time-domain page's cursors: the lines, the measure arrow and its
// labels on a measured chart, the toolbar buttons and captions that go with
// them, and the cursor readout panel.
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "acquisition/channel_scales.h"
#include "acquisition/input_types.h"
#include "acquisition/run_display.h"
#include "analysis/network_quantities.h"
#include "core/prefs_block.h"
#include "platform/screen/screen.h"
#include "platform/xaml/control.h"
#include "platform/xaml/polyline.h"
#include "platform/xaml/text_block.h"
#include "recording/recording_services.h"
#include "recording/replay_cursors.h"
#include "support/text_contrast.h"
#include "support/ui_driver.h"
#include "trace_page_fixture.h"
#include "ui/shell/status_services.h"
#include "ui/shell/text_colours.h"
#include "ui/trace/trace_page.h"

namespace {

using plat::xaml::Point;
using plat::xaml::Polyline;
using qar_test::UiDriver;

class TraceCursors : public qar_test::TracePageTest {
 protected:
  void TearDown() override {
    ResetReplayCursorsState();
    ResetRunDisplayState();  // the held chart
    qar_test::TracePageTest::TearDown();
  }
  Page_Ft* ShowWithCursors(uint8_t mode) {
    StartShell();
    Page_Ft* page = Show();
    CursorsShown = 1;
    CursorMode = mode;
    ActiveCursor = 0;
    return page;
  }
  // The page shown anew with the cursors of that kind at their positions,
  // the labels placed by their measured sizes.
  Page_Ft* ShowPlacedCursors(uint8_t mode) {
    Page_Ft* page = Show();
    if (!page) return nullptr;
    CursorsShown = 1;
    CursorMode = mode;
    ActiveCursor = 0;
    page->ShowCursors();
    Pump();
    page->UpdateCursorLabels();
    Pump();
    return page;
  }
  static std::vector<Point> PointsOf(Page_Ft* page, const char* name) {
    auto* line = El<Polyline>(page, name);
    return line && line->GetPoints() ? line->GetPoints()->Points() : std::vector<Point>{};
  }
  static std::vector<double> DashesOf(Page_Ft* page, const char* name) {
    auto* line = El<Polyline>(page, name);
    return line && line->GetStrokeDashArray() ? line->GetStrokeDashArray()->Values() : std::vector<double>{};
  }
  static float ChartX0(Page_Ft* page) { return El(page, "grdVoieFt")->GetMargin().left + 1.0f; }
  static std::string Text(Page_Ft* page, const char* name) { return UiDriver::TextUtf8(El(page, name)); }
  static bool ToolbarShown(Page_Ft* page, int child) { return Child(page, "grdBoutonsFt", child)->IsVisible(); }
};

TEST_F(TraceCursors, TimeCursorsStandAtTheirPerMilleWithTheArrowBetween) {
  Page_Ft* page = ShowWithCursors(0);
  ASSERT_NE(page, nullptr);
  const float w = TraceArea.FtWidth, x0 = ChartX0(page);
  ASSERT_GT(w, 100.0f);
  TimeCursor[0] = 100;
  TimeCursor[1] = 200;
  MeasureLinePos[1] = 50.0f;
  page->ShowCursors();
  const float x1 = x0 + w * 100 / 1000, x2 = x0 + w * 200 / 1000;
  const float height = El(page, "grdFt")->GetActualHeight();
  EXPECT_EQ(PointsOf(page, "plnCurseur1"), (std::vector<Point>{{x1, 0}, {x1, height}}));
  EXPECT_EQ(PointsOf(page, "plnCurseur2"), (std::vector<Point>{{x2, 0}, {x2, height}}));
  EXPECT_EQ(DashesOf(page, "plnCurseur1"), (std::vector<double>{1, 0}));
  EXPECT_EQ(DashesOf(page, "plnCurseur2"), (std::vector<double>{2}));
  // A shaft with a tip at each end, 2 pixels inside the lines.
  const float a = x1 + 2, b = x2 - 2, y = 50;
  EXPECT_EQ(PointsOf(page, "plnMesure"), (std::vector<Point>{{a + 5, y},
                                                             {a + 5, y - 2.5f},
                                                             {a, y},
                                                             {a + 5, y + 2.5f},
                                                             {a + 5, y},
                                                             {b - 5, y},
                                                             {b - 5, y - 2.5f},
                                                             {b, y},
                                                             {b - 5, y + 2.5f},
                                                             {b - 5, y}}));
  for (const char* name : {"plnCurseur1", "plnCurseur2", "plnMesure", "txtCurseurFt"})
    EXPECT_TRUE(El(page, name)->IsVisible()) << name;
  EXPECT_FALSE(El(page, "txtCurseurV1")->IsVisible());
  const std::string label = Text(page, "txtCurseurFt");
  EXPECT_EQ(label.rfind("\xCE\x94", 0), 0u) << label;  // "Δ"
  EXPECT_EQ(label.find('-'), std::string::npos) << label;

  // The other cursor active: line 1 dashed, line 2 solid.
  ActiveCursor = 1;
  page->PlaceCursorLine(0);
  EXPECT_EQ(DashesOf(page, "plnCurseur1"), (std::vector<double>{2}));
  EXPECT_EQ(DashesOf(page, "plnCurseur2"), (std::vector<double>{1, 0}));

  // T2 left of T1: a negative span, the arrow still from left to right.
  TimeCursor[0] = 600;
  TimeCursor[1] = 300;
  page->ShowCursors();
  EXPECT_NE(Text(page, "txtCurseurFt").find('-'), std::string::npos) << Text(page, "txtCurseurFt");
  const std::vector<Point> arrow = PointsOf(page, "plnMesure");
  ASSERT_EQ(arrow.size(), 10u);
  EXPECT_FLOAT_EQ(arrow[2].x, x0 + w * 300 / 1000 + 2);
  EXPECT_FLOAT_EQ(arrow[7].x, x0 + w * 600 / 1000 - 2);

  // On one position the tips cross.
  TimeCursor[1] = 600;
  page->ShowCursors();
  const std::vector<Point> crossed = PointsOf(page, "plnMesure");
  ASSERT_EQ(crossed.size(), 10u);
  EXPECT_GT(crossed[2].x, crossed[7].x);

  CursorsShown = 0;
  page->ShowCursors();
  for (const char* name : {"plnCurseur1", "plnCurseur2", "plnMesure", "txtCurseurFt", "txtCurseurV1", "txtCurseurV2"})
    EXPECT_FALSE(El(page, name)->IsVisible()) << name;
}

// Folding the channel legend widens the chart: the cursors keep their per
// mille places on the wider chart, and come back when the legend unfolds.
TEST_F(TraceCursors, TheCursorsFollowTheChartWhenTheLegendFolds) {
  StartShell();
  ::Setup.CursorColour = 0x00FFFF;  // yellow, as 0xBBGGRR
  ApplyPaletteBrushes();
  Page_Ft* page = Show();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(PressBarChild(page, "grdBoutonsFt", 3));  // the chart held
  ASSERT_TRUE(PressBarChild(page, "grdBoutonsFt", 8));  // the time cursors
  ASSERT_EQ(CursorsShown, 1);
  ASSERT_EQ(CursorMode, 0);
  TimeCursor[0] = 250;
  TimeCursor[1] = 750;
  page->ShowCursors();
  const auto expect_cursors_at = [&](const char* when) {
    SCOPED_TRACE(when);
    const float w = TraceArea.FtWidth, x0 = ChartX0(page);
    const std::vector<Point> c1 = PointsOf(page, "plnCurseur1"), c2 = PointsOf(page, "plnCurseur2");
    ASSERT_EQ(c1.size(), 2u);
    ASSERT_EQ(c2.size(), 2u);
    EXPECT_FLOAT_EQ(c1[0].x, x0 + w * 250 / 1000);
    EXPECT_FLOAT_EQ(c2[0].x, x0 + w * 750 / 1000);
    const std::vector<Point> arrow = PointsOf(page, "plnMesure");
    ASSERT_EQ(arrow.size(), 10u);
    EXPECT_FLOAT_EQ(arrow[2].x, c1[0].x + 2);  // the arrow's tips just inside the lines
    EXPECT_FLOAT_EQ(arrow[7].x, c2[0].x - 2);
  };
  expect_cursors_at("legend unfolded");
  const float unfolded = TraceArea.FtWidth;
  ASSERT_TRUE(Tap(El(page, "btngrdHideDMM")));
  Pump();
  ASSERT_GT(TraceArea.FtWidth, unfolded + 50.0f);
  expect_cursors_at("legend folded");
  for (uint8_t lang : {kLangFrench, kLangEnglish}) {
    ShowInLanguage(lang);
    page = dynamic_cast<Page_Ft*>(ShownPage());
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(VisualHost->SavePng(QAR_BINARY_DIR "/ui_ft_cursors_folded" +
                                    std::string(lang == kLangFrench ? "_fr" : "_en") + ".png"));
  }
  expect_cursors_at("page shown again");
  ASSERT_TRUE(Tap(El(page, "btngrdDisplayDMM")));
  Pump();
  EXPECT_FLOAT_EQ(TraceArea.FtWidth, unfolded);
  expect_cursors_at("legend unfolded again");
}

TEST_F(TraceCursors, ValueCursorsLieInTheCursorChannelsZone) {
  Page_Ft* page = ShowWithCursors(1);
  ASSERT_NE(page, nullptr);
  TraceCursorChannel = 0;
  ValueCursor[0] = 333;
  ValueCursor[1] = 666;
  MeasureLinePos[0] = 40.0f;
  page->ShowCursors();
  float h = 0, c = 0;
  PrepareCurvePoints(0, &h, &c);
  const float x0 = ChartX0(page), w = TraceArea.FtWidth;
  const float y1 = c - h / 2 + h * 333 / 1000, y2 = c - h / 2 + h * 666 / 1000;
  EXPECT_EQ(PointsOf(page, "plnCurseur1"), (std::vector<Point>{{x0, y1}, {x0 + w, y1}}));
  EXPECT_EQ(PointsOf(page, "plnCurseur2"), (std::vector<Point>{{x0, y2}, {x0 + w, y2}}));
  const std::vector<Point> arrow = PointsOf(page, "plnMesure");
  ASSERT_EQ(arrow.size(), 10u);
  EXPECT_EQ(arrow[2], (Point{x0 + 40, y1 + 2}));
  EXPECT_EQ(arrow[7], (Point{x0 + 40, y2 - 2}));
  EXPECT_EQ(CursorChannel.load(), 0);  // the engine's copy follows
  EXPECT_TRUE(El(page, "txtCurseurV1")->IsVisible());
  EXPECT_EQ(Text(page, "txtCurseurV1").rfind("V1=", 0), 0u) << Text(page, "txtCurseurV1");
  EXPECT_EQ(Text(page, "txtCurseurV2").rfind("V2=", 0), 0u) << Text(page, "txtCurseurV2");
  EXPECT_EQ(Text(page, "txtCurseurFt").rfind("\xCE\x94 V=", 0), 0u) << Text(page, "txtCurseurFt");
  // The value labels sit at the left, on their lines, within the chart.
  const auto* v1 = El(page, "txtCurseurV1");
  EXPECT_FLOAT_EQ(v1->GetMargin().left, 10.0f);
  EXPECT_LE(v1->GetMargin().top, y1);
}

TEST_F(TraceCursors, TheButtonsFollowTheCursorKind) {
  Page_Ft* page = ShowWithCursors(0);
  ASSERT_NE(page, nullptr);
  ValidAndShown({0, 1, 2});
  TraceCursorChannel = 1;
  struct Row {
    const char* name;
    uint8_t shown, mode, record_view, network;
    uint32_t kind;
    std::vector<int> visible, collapsed;
  };
  const Row rows[] = {
      {"time cursors, record view", 1, 0, 1, 0, 0, {11}, {10, 12, 26, 27, 28}},
      {"time cursors, live", 1, 0, 0, 0, 0, {}, {10, 11, 12, 26, 27, 28}},
      {"value cursors", 1, 1, 0, 0, 0, {10, 11, 12, 28}, {26, 27}},
      {"value cursors, analysis, channel trace", 1, 1, 0, 1, 7, {10, 11, 12, 28}, {26, 27}},
      {"value cursors, analysis, other kind", 1, 1, 0, 1, 2, {10, 11, 26, 27, 28}, {12}},
      {"hidden: 26 and 27 stay as they were", 0, 1, 0, 1, 2, {26, 27}, {10, 11, 12, 28}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    CursorsShown = r.shown;
    CursorMode = r.mode;
    RecordViewActive = r.record_view;
    ::Setup.NetworkAnalysisMode = r.network;
    ChannelSetClear(::Setup.NetworkShownSet.Set);
    ChannelSetAdd(::Setup.NetworkShownSet.Set, 1);
    LiveEpaParamWords[1] = r.kind;
    ::Setup.EpaParamWords[1] = r.kind;
    ::Setup.EpaParamMax[1] = 5000;
    ::Setup.EpaParamMin[1] = 1000;
    page->ShowCursorButtons();
    for (int c : r.visible) EXPECT_TRUE(ToolbarShown(page, c)) << c;
    for (int c : r.collapsed) EXPECT_FALSE(ToolbarShown(page, c)) << c;
    if (r.network == 1 && r.kind != 7 && r.shown == 1) {
      EXPECT_EQ(ChildText(page, "grdBoutonsFt", 26).rfind("Max. ", 0), 0u) << ChildText(page, "grdBoutonsFt", 26);
      EXPECT_EQ(ChildText(page, "grdBoutonsFt", 27).rfind("Min. ", 0), 0u) << ChildText(page, "grdBoutonsFt", 27);
      EXPECT_EQ(ChildText(page, "grdBoutonsFt", 27).back(), ' ');
    }
  }
  ::Setup.NetworkAnalysisMode = 0;
  // Button 28 undoes a channel zoom that was saved.
  CursorsShown = 1;
  CursorMode = 1;
  ChannelZoomSaved[1] = 1;
  page->ShowCursorButtons();
  EXPECT_TRUE(dynamic_cast<plat::xaml::Control*>(Child(page, "grdBoutonsFt", 28))->GetIsEnabled());
  ChannelZoomSaved[1] = 0;
  page->ShowCursorButtons();
  EXPECT_FALSE(dynamic_cast<plat::xaml::Control*>(Child(page, "grdBoutonsFt", 28))->GetIsEnabled());
}

TEST_F(TraceCursors, TheCursorChannelFollowsTheDisplayedChannels) {
  Page_Ft* page = ShowWithCursors(1);
  ASSERT_NE(page, nullptr);
  ValidAndShown({3, 7});
  TraceCursorChannel = 5;
  page->UpdateCursorChannelCaption();
  EXPECT_EQ(TraceCursorChannel, 3u);
  EXPECT_EQ(ChildText(page, "grdBoutonsFt", 10), "Curseurs\nsur voie A4");
  ::Setup.XyChannels.Set = {};
  page->UpdateCursorChannelCaption();
  EXPECT_EQ(TraceCursorChannel, 204u);
  // In power-network analysis the first shown quantity.
  ::Setup.NetworkAnalysisMode = 1;
  ChannelSetClear(::Setup.NetworkShownSet.Set);
  ChannelSetAdd(::Setup.NetworkShownSet.Set, 4);
  page->UpdateCursorChannelCaption();
  EXPECT_EQ(TraceCursorChannel, 4u);
  EXPECT_EQ(ChildText(page, "grdBoutonsFt", 10).rfind("Curseur ", 0), 0u);
  ChannelSetClear(::Setup.NetworkShownSet.Set);
  page->UpdateCursorChannelCaption();
  EXPECT_EQ(TraceCursorChannel, 14u);
  ::Setup.NetworkAnalysisMode = 0;
}

// A channel-trace quantity takes its bounds from its channel's window.
TEST_F(TraceCursors, AChannelTraceQuantityTakesItsChannelsWindow) {
  Page_Ft* page = ShowWithCursors(1);
  ASSERT_NE(page, nullptr);
  TraceCursorChannel = 2;
  ::Setup.EpaParamWords[2] = 7u | (3u << 10);  // the trace of channel 3
  ::Setup.ChannelDisplayLevel[3] = 2.0f;
  ::Setup.ChannelDisplaySpan[3] = 8.0f;
  page->UpdateParamRangeButtons();
  EXPECT_FLOAT_EQ(::Setup.EpaParamMax[2], 6.0f);
  EXPECT_FLOAT_EQ(::Setup.EpaParamMin[2], -2.0f);
  EXPECT_EQ(ChildText(page, "grdBoutonsFt", 26).rfind("Max. ", 0), 0u);
}

TEST_F(TraceCursors, TheLabelPressCapturesAndTheReleaseLetsGo) {
  Page_Ft* page = ShowWithCursors(0);
  ASSERT_NE(page, nullptr);
  auto* label = El(page, "txtCurseurFt");
  CursorsShown = 1;
  page->ShowCursors();
  Pump();
  const plat::xaml::Rect b = label->BoundsInRoot();
  const intptr_t at = plat::MakeMouseLParam(int(b.x + b.width / 2), int(b.y + b.height / 2));
  EXPECT_TRUE(plat::PostMessage(MainWindow, plat::WM_LBUTTONDOWN, plat::MK_LBUTTON, at));
  Pump();
  EXPECT_TRUE(label->HasMouseCapture());
  EXPECT_TRUE(plat::PostMessage(MainWindow, plat::WM_LBUTTONUP, 0, at));
  Pump();
  EXPECT_FALSE(label->HasMouseCapture());
}

TEST_F(TraceCursors, TheReadoutPanelStaysOnlyWhereItMay) {
  Page_Ft* page = ShowWithCursors(0);
  ASSERT_NE(page, nullptr);
  auto* table = El<plat::xaml::Grid>(page, "grdMesureFt");
  const auto cell = [&](int i) { return table->Children().At(size_t(i))->IsVisible(); };
  struct Row {
    const char* name;
    uint32_t template_edit;
    uint8_t memory_output, cursors, mode, numeric, visible_before;
    bool stays;
  };
  const Row rows[] = {
      {"template editor", 1, 0, 1, 0, 1, 1, false},
      {"memory output, cursors hidden, numeric display", 0, 1, 0, 0, 1, 1, false},
      {"collapsed stays collapsed", 0, 0, 1, 0, 1, 0, false},
      {"time cursors", 0, 0, 1, 0, 0, 1, true},
      {"cursors hidden, numeric display", 0, 0, 0, 0, 1, 1, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    TemplateEditMode = r.template_edit;
    MemoryOutputActive = r.memory_output;
    CursorsShown = r.cursors;
    CursorMode = r.mode;
    ::Setup.RunDisplayMode = r.numeric;
    table->SetVisibility(r.visible_before ? plat::xaml::Visibility::Visible : plat::xaml::Visibility::Collapsed);
    page->RefreshCursorTable();
    EXPECT_EQ(table->IsVisible(), r.stays);
  }
  TemplateEditMode = 0;
  MemoryOutputActive = 0;

  // Time cursors: the header in the grid colour at the margin of the shown state.
  CursorPanelMargin[1][0] = 120;
  CursorPanelMargin[1][1] = 30;
  CursorsShown = 1;
  CursorMode = 0;
  table->SetVisibility(plat::xaml::Visibility::Visible);
  page->RefreshCursorTable();
  EXPECT_EQ(table->GetMargin().left, 120);
  EXPECT_EQ(table->GetMargin().top, 30);
  for (int i = 0; i < 4; i++) {
    EXPECT_TRUE(cell(i)) << i;
    auto* text = dynamic_cast<plat::xaml::TextBlock*>(table->Children().At(size_t(i)));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetForeground(), FloatingTextBrushFor(GridBrush.get(), table)) << i;
  }
  // The time-cursor filling wrote the captions after " | " (the live chart's
  // "  T1" and "  T2").
  EXPECT_EQ(UiDriver::TextUtf8(table->Children().At(1)), " |   T1");
  EXPECT_EQ(UiDriver::TextUtf8(table->Children().At(2)), " |   T2");

  // Value cursors on the slot-0 channel: cells 2 and 3 collapse, cell 1 stays.
  ::Setup.RunDisplayMode = 1;
  CursorMode = 1;
  TraceCursorChannel = uint32_t(TracePageGroup.channel[0]);
  page->RefreshCursorTable();
  EXPECT_TRUE(cell(1));
  EXPECT_FALSE(cell(2));
  EXPECT_FALSE(cell(3));
  // The hidden state keeps its own margin.
  CursorsShown = 0;
  page->RefreshCursorTable();
  EXPECT_EQ(table->GetMargin().left, 4);
  for (int i = 0; i < 4; i++) EXPECT_FALSE(cell(i)) << i;
}

// The page with time cursors drawn, in both languages: the two lines in the
// cursor colour at their columns and the difference label.
TEST_F(TraceCursors, TheCursorsAreDrawnInTheCursorColour) {
  StartShell();
  ::Setup.CursorColour = 0x00FFFF;  // yellow, as 0xBBGGRR
  ApplyPaletteBrushes();
  ::Setup.ScreenSpeedIndex = 25;  // 100 ms/div.
  for (uint8_t language : {kLangFrench, kLangEnglish}) {
    SetCurrentLanguage(language);
    TimeCursor[0] = 250;
    TimeCursor[1] = 600;
    MeasureLinePos[1] = 120.0f;
    Page_Ft* page = ShowPlacedCursors(0);
    ASSERT_NE(page, nullptr);
    const plat::xaml::Rect grid = El(page, "grdFt")->BoundsInRoot();
    const uint32_t* frame = VisualHost->Frame();
    // Yellow, perhaps blended with the black background where the line
    // falls between two pixel columns.
    const auto yellowish = [](uint32_t p) {
      const uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
      return r > 0x40 && r == g && b < 0x20;
    };
    ASSERT_EQ(CursorBrush->GetColor().argb & 0xFFFFFFu, 0xFFFF00u);
    for (uint16_t t : {250, 600}) {
      const int x = int(grid.x + ChartX0(page) + TraceArea.FtWidth * t / 1000);
      int hits = 0;
      for (int y = int(grid.y) + 200; y < int(grid.y) + 300; y++)
        for (int dx = -1; dx <= 1; dx++) hits += yellowish(frame[size_t(y) * plat::screen::kWidth + x + dx]);
      EXPECT_GT(hits, 20) << "no cursor line at column " << x;
    }
    const std::string label = UiDriver::TextUtf8(El(page, "txtCurseurFt"));
    EXPECT_EQ(label.rfind("\xCE\x94", 0), 0u);
    EXPECT_TRUE(El(page, "txtCurseurFt")->IsVisible());
    EXPECT_TRUE(VisualHost->SavePng(QAR_BINARY_DIR "/ui_trace_cursors_" +
                                    std::string(language == kLangEnglish ? "en" : "fr") + ".png"));
  }
}

// Value cursors on a chart that traces of the labels' own colour cover: the
// difference label and the V1 and V2 labels each read on the frame, in both
// languages, and give the values of their heights in A1's -10 .. 10 V: V1 at
// three tenths from the top 4 V, V2 at seven tenths -4 V, 8 V between them.
TEST_F(TraceCursors, TheValueLabelsReadOverTracesOfTheirColour) {
  StartShell();
  ValidAndShown({0, 1});
  ::Setup.ChannelType[0] = kInputVoltage;
  ::Setup.ChannelDisplayLevel[0] = 0.0f;
  ::Setup.ChannelDisplaySpan[0] = 20.0f;
  ::Setup.ChannelScreenPosition[0] = 0;
  UpdateChannelScaleRange(0);
  for (uint8_t language : {kLangFrench, kLangEnglish}) {
    SCOPED_TRACE(int(language));
    SetCurrentLanguage(language);
    TraceCursorChannel = 0;
    ValueCursor[0] = 300;
    ValueCursor[1] = 700;
    MeasureLinePos[0] = 200.0f;
    Page_Ft* page = ShowPlacedCursors(1);
    ASSERT_NE(page, nullptr);
    auto* v1 = dynamic_cast<plat::xaml::TextBlock*>(El(page, "txtCurseurV1"));
    ASSERT_NE(v1, nullptr);
    CoverChart(UiDriver::BrushColor(v1->GetForeground()) | 0xFF000000u);
    Advance(100);
    EXPECT_TRUE(VisualHost->SavePng(QAR_BINARY_DIR "/ui_trace_value_cursors_" +
                                    std::string(language == kLangEnglish ? "en" : "fr") + ".png"));
    const uint32_t* frame = VisualHost->Frame();
    // The label's colour against the ground it is drawn on (the lines that
    // cross its box are no ground).
    for (const char* name : {"txtCurseurFt", "txtCurseurV1", "txtCurseurV2"}) {
      SCOPED_TRACE(name);
      auto* label = dynamic_cast<plat::xaml::TextBlock*>(El(page, name));
      ASSERT_TRUE(UiDriver::Visible(label));
      EXPECT_FALSE(Text(page, name).empty());
      const uint32_t ground = qar_test::ReadText(frame, label->BoundsInRoot()).ground;
      const uint32_t colour = UiDriver::BrushColor(label->GetForeground());
      EXPECT_GE(qar_test::Contrast(colour, ground), kLeastTextContrast) << std::hex << colour << " on " << ground;
    }
    // "V2=- 4.000 V": the number after the equals sign, its sign and the
    // blanks that pad it before its digits.
    const auto value = [&](const char* name) -> double {
      const std::string t = Text(page, name);
      const size_t at = t.find('=');
      if (at == std::string::npos) return NAN;
      std::string number;
      for (size_t i = at + 1; i < t.size() && (t[i] != ' ' || number.find_first_of("0123456789") == std::string::npos);
           i++)
        if (t[i] != ' ') number += t[i];
      return std::strtod(number.c_str(), nullptr);
    };
    EXPECT_NEAR(value("txtCurseurV1"), 4.0, 0.01) << Text(page, "txtCurseurV1");
    EXPECT_NEAR(value("txtCurseurV2"), -4.0, 0.01) << Text(page, "txtCurseurV2");
    // The difference: its magnitude, a blank for V2 below V1 ("Δ V= 8.0 V").
    const std::string delta = Text(page, "txtCurseurFt");
    EXPECT_NE(delta.find("V= "), std::string::npos) << delta;
    EXPECT_NEAR(value("txtCurseurFt"), 8.0, 0.01) << delta;
  }
}

}  // namespace
