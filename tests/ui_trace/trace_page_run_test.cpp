// The time-domain page on the running simulated instrument: a run recorded
// with the status bar's record key and stopped with its stop key, then read
// off the screen as the user reads it (the rendered texts of the status
// line, the cursor readout, the arrow label and the time axis) against the
// signals that made the record.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "acquisition/recorder_state.h"
#include "chart/chart_columns.h"
#include "chart/chart_layout.h"
#include "core/channel_set.h"
#include "core/prefs_block.h"
#include "core/setup_rules.h"
#include "platform/hw/instrument.h"
#include "platform/xaml/button.h"
#include "platform/xaml/control.h"
#include "platform/xaml/list_box.h"
#include "platform/xaml/polyline.h"
#include "platform/xaml/radio_button.h"
#include "platform/xaml/text_layout.h"
#include "recording/record_reader.h"
#include "recording/record_run_state.h"
#include "recording/replay_cursors.h"
#include "remote/remote_status.h"
#include "support/command_port.h"
#include "support/engine_harness.h"
#include "support/frame_reading.h"
#include "support/remote_session.h"
#include "support/text_contrast.h"
#include "trace_page_fixture.h"
#include "ui/shell/live_instances.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/user_control_classes.h"

namespace {

using plat::xaml::Rect;
using qar_test::UiDriver;

constexpr int32_t kFiveMilliseconds = 21;  // sampling index
constexpr int kStatusLine1 = 8, kStatusLine2 = 11;
constexpr uint8_t kFa1 = 204;

// The signals of a user's first tries: A1 2 V at 1 Hz, A2 a 1 V square at
// 0.5 Hz, A3 a 3 V triangle at 2 Hz, A4 1.5 V DC; DI1 a 1 s square.
constexpr const char* kHardware =
    "input.A1 = sine 2 1\ninput.A2 = square 1 0.5\ninput.A3 = triangle 3 2\ninput.A4 = dc 1.5\n"
    "logic.DI1 = square 1000\n";

// The time axis's labels read as texts of their own: between two neighbours
// stand a few pixels of the ground, or "959.9ms" and "1.16s" read as one.
void ExpectAxisLabelsApart(const plat::xaml::UIElement* axis, const std::string& what) {
  constexpr float kGap = 3.0f;
  std::vector<Rect> boxes;
  for (const auto* t : qar_test::ShownTexts(axis)) boxes.push_back(qar_test::BoxInRoot(t, t->GlyphBounds()));
  std::sort(boxes.begin(), boxes.end(), [](const Rect& a, const Rect& b) { return a.x < b.x; });
  for (size_t i = 1; i < boxes.size(); i++)
    EXPECT_GE(boxes[i].x - (boxes[i - 1].x + boxes[i - 1].width), kGap)
        << what << ": the labels at x " << boxes[i - 1].x << " and " << boxes[i].x << " touch";
}

// A number as a text shows it, and half a unit of its last decimal.
struct Shown {
  double value = NAN;
  double half_unit = 0;
};

// The number after the first character of `from` in text, in seconds when
// a time unit follows it ("µs", "ms", " s").
Shown NumberIn(const std::string& text, const std::string& from = "=") {
  Shown r;
  const size_t at = text.find(from);
  if (at == std::string::npos) return r;
  const char* start = text.c_str() + at + from.size();
  char* end = nullptr;
  r.value = std::strtod(start, &end);
  if (end == start) return Shown{};
  const char* point = std::find(start, static_cast<const char*>(end), '.');
  const long decimals = point < end ? end - point - 1 : 0;
  r.half_unit = 0.5 * std::pow(10.0, -double(decimals));
  const std::string unit(end, std::min<size_t>(3, std::strlen(end)));
  double scale = 1;
  if (unit.rfind("\xC2\xB5s", 0) == 0)
    scale = 1e-6;  // µs
  else if (unit.rfind("ms", 0) == 0)
    scale = 1e-3;
  r.value *= scale;
  r.half_unit *= scale;
  return r;
}

class TracePageRun : public qar_test::TracePageTest {
 protected:
  void SetUp() override {
    qar_test::TracePageTest::SetUp();
    qar_test::EngineOptions o;
    o.frames = true;
    o.hardware_file = Hardware();
    engine_ = std::make_unique<qar_test::EngineHarness>(o);
    // A1..A4 and FA1 = 1 x A1, the logic inputs, every 5 ms; a file of
    // 100,000 scans.
    ValidAndShown({0, 1, 2, 3, kFa1});
    ::Setup.ValidChannels.FunctionChannelsOn = ::Setup.XyChannels.FunctionChannelsOn = 1;
    ::Setup.ValidChannels.LogicChannelsOn = ::Setup.XyChannels.LogicChannelsOn = 1;
    ::Setup.ValidChannels.LogicChannelCount = 12;
    ::Setup.FunctionSourceA[0] = ::Setup.FunctionSourceB[0] = 0;
    ::Setup.FunctionOperator[0] = 0;
    ::Setup.ChannelCoeffA[kFa1] = 1.0f;
    ::Setup.ChannelCoeffB[kFa1] = ::Setup.ChannelCoeffC[kFa1] = 0.0f;
    for (uint8_t ch = 0; ch < 4; ch++) ::Setup.ChannelSamplePeriod[ch] = 0;
    ::Setup.MemorySamplingIndex = kFiveMilliseconds;
    ::Setup.FileLengthUnit = 0;
    ::Setup.FileLengthMode = 0;
    ::Setup.FileLength = 100.0f;  // thousands of scans
    ApplySetup();
    engine_->AdvanceMs(200);
    StartShell();
    CreateSharedXamlObjects();
    ApplyPaletteBrushes();
    ASSERT_NE(Show(), nullptr);
  }
  void TearDown() override {
    ReleasePages();
    engine_.reset();
    qar_test::TracePageTest::TearDown();
  }
  // The signals of the simulated instrument.
  virtual std::string Hardware() const { return kHardware; }

  // Time passes for the engine's threads and the pages' timers alike.
  void Run(uint32_t ms) {
    for (uint32_t t = 0; t < ms; t += 100) {
      engine_->AdvanceMs(100);
      Advance(100);
    }
  }
  static plat::xaml::Ref<plat::xaml::Button> StatusKey(const char* name) {
    auto* status = dynamic_cast<plat::xaml::UserControl*>(StatusControl.get());
    return status ? status->FindName<plat::xaml::Button>(name) : nullptr;
  }
  static std::string StatusLine(int child) {
    auto* status = dynamic_cast<plat::xaml::UserControl*>(StatusControl.get());
    auto grid = status ? status->FindName<plat::xaml::Grid>("grdStatus") : nullptr;
    return grid ? UiDriver::TextUtf8(grid->Children().At(size_t(child))) : "";
  }
  static plat::xaml::UserControl* Top() { return PopupControls[PopupDepth].get(); }
  static plat::xaml::UIElement* TopChild(const char* grid, int i) {
    auto g = Top() ? Top()->FindName<plat::xaml::Grid>(grid) : nullptr;
    return g ? g->Children().At(size_t(i)) : nullptr;
  }
  // A record of `ms` made with the record key and ended with the stop key,
  // then read back as the user does: the toolbar's file key, the file
  // window's record folder and the record, its open key and the OK of the
  // replay question. The page that shows it.
  Page_Ft* Record(uint32_t ms) {
    EXPECT_TRUE(Tap(StatusKey("btngrdStatus_26").get()));  // record
    Run(ms);
    EXPECT_TRUE(Tap(StatusKey("btngrdStatus_22").get()));  // stop
    Run(1000);
    ++records_;
    return Replay(records_);
  }
  Page_Ft* Replay(int number) {
    auto* page = dynamic_cast<Page_Ft*>(ShownPage());
    if (!page || !PressBarChild(page, "grdBoutonsFt", ft_toolbar::kReadFile)) return nullptr;
    Run(100);
    EXPECT_EQ(PopupWindowIdAt(PopupDepth), kWndBlocFichier);
    EXPECT_TRUE(Tap(TopChild("grdBlocFichier", 4)));  // read a file
    Run(100);
    EXPECT_EQ(PopupWindowIdAt(PopupDepth), kWndFichier);
    auto folders = Top()->FindName<plat::xaml::ListBox>("lstDossier");
    auto files = Top()->FindName<plat::xaml::ListBox>("lstFichier");
    if (!folders || folders->ItemCount() < 2) return nullptr;
    EXPECT_TRUE(Tap(folders->ItemAt(1)));  // the record folder
    Run(100);
    char name[64];
    std::snprintf(name, sizeof name, "\\SD card\\FolderREC\\File_Record_%04d.rec", number);
    plat::xaml::UIElement* item = nullptr;
    for (size_t i = 0; i < files->ItemCount(); i++)
      if (UiDriver::NameOf(files->ItemAt(i)->GetContentElement()) == name) item = files->ItemAt(i);
    EXPECT_NE(item, nullptr) << name;
    if (!item) return nullptr;
    EXPECT_TRUE(Tap(item));
    Run(100);
    EXPECT_TRUE(Tap(TopChild("grdFichier", 6)));  // open
    Run(100);
    EXPECT_EQ(PopupWindowIdAt(PopupDepth), kWndPlay);
    EXPECT_TRUE(Tap(TopChild("grdPlay", 2)));  // OK
    Run(1500);
    return dynamic_cast<Page_Ft*>(ShownPage());
  }
  static Page_Ft* WithTimeCursors(Page_Ft* page) {
    if (page && !(CursorsShown == 1 && CursorMode == 0)) {
      EXPECT_TRUE(Tap(Child(page, "grdBoutonsFt", ft_toolbar::kTimeCursors)));
    }
    return page;
  }
  // The two cursors placed (as a drag leaves them) and the readout redrawn.
  void PlaceCursors(Page_Ft* page, uint16_t t1, uint16_t t2) {
    TimeCursor[0] = t1;
    TimeCursor[1] = t2;
    page->ShowCursors();
    Run(300);  // the refresh timer redraws the table
  }
  static std::string Readout(Page_Ft* page, int cell) { return ChildText(page, "grdMesureFt", cell); }
  // T1 and T2 of a legend cell ("T1 1.4999 T2 1.4999").
  static std::pair<Shown, Shown> CellValues(Page_Ft* page, const char* cell) {
    const std::string t = ChildText(page, cell, 3);
    return {NumberIn(t, "T1 "), NumberIn(t, "T2 ")};
  }
  // The graduations under the chart: the graticule's left edge and lines.
  static double GraduationX(Page_Ft* page, int i) {
    auto* graticule = El(page, "grd1Reticule");
    if (i == 0) return graticule->BoundsInRoot().x;
    const Rect line = Child(page, "grd1Reticule", i - 1)->BoundsInRoot();
    return line.x + line.width / 2;
  }
  static double LabelCentre(Page_Ft* page, int i) {
    const Rect b = Child(page, "grdEchelleXFt", i)->BoundsInRoot();
    return b.x + b.width / 2;
  }
  // The labels the axis shows inside the chart, each with its graduation.
  struct Label {
    int index;
    Shown time;
    double x;
  };
  static std::vector<Label> AxisLabels(Page_Ft* page) {
    std::vector<Label> out;
    const double left = El(page, "grdVoieFt")->BoundsInRoot().x, right = left + TraceArea.FtWidth;
    for (int i = 0; i < 10; i++) {
      const std::string text = ChildText(page, "grdEchelleXFt", i);
      const double x = GraduationX(page, i);
      if (text.empty() || x < left - 0.5 || x > right) continue;
      EXPECT_TRUE(Child(page, "grdEchelleXFt", i)->IsVisibleInTree()) << text;
      // Centred under its graduation, or moved in to stand whole on the
      // chart when its graduation is too near an edge.
      const double w = Child(page, "grdEchelleXFt", i)->BoundsInRoot().width;
      EXPECT_NEAR(LabelCentre(page, i), std::clamp(x, left + w / 2, right - w / 2), 1.0)
          << "label " << i << " " << text;
      out.push_back({i, NumberIn(" =" + text), x});
    }
    return out;
  }
  // T1 on a pixel of the chart, and the time it reads.
  Shown TimeAt(Page_Ft* page, double x) {
    const double x0 = El(page, "grdVoieFt")->GetMargin().left + 1 + El(page, "grdFt")->BoundsInRoot().x;
    const double per_mille = std::round((x - x0) * 1000.0 / TraceArea.FtWidth);
    PlaceCursors(page, static_cast<uint16_t>(std::clamp(per_mille, 0.0, 1000.0)), TimeCursor[1]);
    return NumberIn(Readout(page, 1));
  }
  // Each label names the time a cursor reads on its graduation: within the
  // columns a cursor placed there reads off its pixel (the chart's origin one
  // pixel in, its whole column, its per mille steps).
  void ExpectLabelsNameTheirTimes(Page_Ft* page, const char* view) {
    SCOPED_TRACE(view);
    const std::vector<Label> labels = AxisLabels(page);
    ASSERT_GE(labels.size(), 2u);
    const double columns = 2.5 * ColumnTime / 1e6;
    for (const Label& l : labels) {
      const Shown at = TimeAt(page, l.x);
      EXPECT_NEAR(l.time.value, at.value, columns + l.time.half_unit + at.half_unit) << "label " << l.index;
    }
  }

  std::unique_ptr<qar_test::EngineHarness> engine_;
  int records_ = 0;
};

// The values at the cursors are those of the curves, in the channels' units:
// 1.5 V DC, a square of +-1 V, and FA1 = 1 x A1 the value of A1.
TEST_F(TracePageRun, TheCursorReadoutReadsTheSignals) {
  Page_Ft* page = WithTimeCursors(Record(3000));
  ASSERT_NE(page, nullptr);
  for (const auto& [t1, t2] : {std::pair<uint16_t, uint16_t>{100, 200}, {420, 870}, {650, 333}}) {
    SCOPED_TRACE(t1);
    PlaceCursors(page, t1, t2);
    const auto [a4_t1, a4_t2] = CellValues(page, "grdA4_1");
    EXPECT_NEAR(a4_t1.value, 1.5, 2 * a4_t1.half_unit + 1e-4);
    EXPECT_NEAR(a4_t2.value, 1.5, 2 * a4_t2.half_unit + 1e-4);
    const auto [a2_t1, a2_t2] = CellValues(page, "grdA2_1");
    EXPECT_NEAR(std::fabs(a2_t1.value), 1.0, 2 * a2_t1.half_unit + 1e-4);
    EXPECT_NEAR(std::fabs(a2_t2.value), 1.0, 2 * a2_t2.half_unit + 1e-4);
    const auto [a1_t1, a1_t2] = CellValues(page, "grdA1_0");
    const auto [fa1_t1, fa1_t2] = CellValues(page, "grdFA1_0");
    EXPECT_LE(std::fabs(a1_t1.value), 2.0 + a1_t1.half_unit);
    EXPECT_NEAR(fa1_t1.value, a1_t1.value, fa1_t1.half_unit + a1_t1.half_unit + 2e-3);
    EXPECT_NEAR(fa1_t2.value, a1_t2.value, fa1_t2.half_unit + a1_t2.half_unit + 2e-3);
    const auto [a3_t1, a3_t2] = CellValues(page, "grdA3_0");
    EXPECT_LE(std::fabs(a3_t1.value), 3.0 + a3_t1.half_unit);
  }
  for (uint8_t language : {kLangFrench, kLangEnglish}) {
    ShowInLanguage(language);
    page = WithTimeCursors(dynamic_cast<Page_Ft*>(ShownPage()));
    ASSERT_NE(page, nullptr);
    PlaceCursors(page, 250, 600);
    EXPECT_TRUE(VisualHost->SavePng(QAR_BINARY_DIR "/ui_trace_run_cursors_" +
                                    std::string(language == kLangEnglish ? "en" : "fr") + ".png"));
    // The readout's times name their cursors and read whole on their panel
    // over the traces.
    auto* table = El<plat::xaml::Grid>(page, "grdMesureFt");
    const char* names[] = {" T1=", " T2=", " dT="};
    for (size_t i = 1; i < 4; i++) {
      const std::string text = qar_test::UiDriver::TextUtf8(table->Children().At(i));
      EXPECT_EQ(text.rfind(" | ", 0), 0u) << text;
      EXPECT_NE(text.find(names[i - 1]), std::string::npos) << text;
      qar_test::ExpectReadable(VisualHost->Frame(), table->Children().At(i), text, qar_test::Under::kShowsThrough);
    }
  }
}

// A channel of the setup that the record shown does not hold reads as a
// channel not recorded at the cursors, "-" and "-": never the cursors' names
// with nothing after them ("T1  T2 ").
TEST_F(TracePageRun, AChannelTheRecordDoesNotHoldShowsDashesAtTheCursors) {
  Page_Ft* page = WithTimeCursors(Record(2000));
  ASSERT_NE(page, nullptr);
  ChannelSetAdd(::Setup.ValidChannels.Set, 4);  // A5
  PlaceCursors(page, 200, 700);
  EXPECT_EQ(ChildText(page, "grdA5_0", 2), "-");
  EXPECT_EQ(ChildText(page, "grdA5_0", 3), "-");
  EXPECT_NE(ChildText(page, "grdA4_1", 3).find("T1 1."), std::string::npos);  // a recorded one reads on
}

// The value cursors' difference label with the measure line at the chart's
// right edge, over the recorded traces: whole inside the chart, on its own
// ground, readable, in both languages.
TEST_F(TracePageRun, TheValueDifferenceLabelStaysInsideTheChartAndReads) {
  Page_Ft* page = Record(3000);
  ASSERT_NE(page, nullptr);
  for (uint8_t language : {kLangFrench, kLangEnglish}) {
    SCOPED_TRACE(int(language));
    ShowInLanguage(language);
    page = dynamic_cast<Page_Ft*>(ShownPage());
    ASSERT_NE(page, nullptr);
    if (!(CursorsShown == 1 && CursorMode == 1)) {
      ASSERT_TRUE(Tap(Child(page, "grdBoutonsFt", ft_toolbar::kValueCursors)));
    }
    ASSERT_EQ(CursorMode, 1);
    ValueCursor[0] = 300;
    ValueCursor[1] = 700;
    MeasureLinePos[0] = TraceArea.FtWidth - 1.0f;
    page->ShowCursors();
    Run(300);
    auto* label = El(page, "txtCurseurFt");
    ASSERT_TRUE(label->IsVisibleInTree());
    const std::string text = qar_test::UiDriver::TextUtf8(label);
    ASSERT_EQ(text.rfind("\xCE\x94", 0), 0u) << text;
    const Rect at = label->BoundsInRoot();
    const Rect chart = El(page, "grdVoieFt")->BoundsInRoot();
    const float drawn = plat::xaml::MeasureText(qar_test::UiDriver::Text(label), plat::xaml::ResolveFont(label)).width;
    EXPECT_LE(at.x + drawn, chart.x + chart.width + 1.0f) << text;
    EXPECT_GE(at.x, chart.x - 1.0f);
    const Rect ground = El(page, "recCurseurFt")->BoundsInRoot();
    EXPECT_LE(ground.x, at.x);
    EXPECT_GE(ground.x + ground.width, at.x + drawn);
    const qar_test::TextReading r = qar_test::ReadText(VisualHost->Frame(), {at.x, at.y, drawn, at.height});
    EXPECT_GE(r.contrast, 4.5) << text;
    EXPECT_TRUE(VisualHost->SavePng(QAR_BINARY_DIR "/ui_trace_run_value_cursors_" +
                                    std::string(language == kLangEnglish ? "en" : "fr") + ".png"));
  }
}

// The difference shown is the difference of the two times shown, whatever
// the order of the cursors; the arrow's label says the same.
// The span between the cursors is their distance in per mille of the chart
// width times the column time, not cut to whole columns: within a column of
// the difference of the two times shown.
TEST_F(TracePageRun, DeltaTIsTheCursorsDistanceInColumnTime) {
  Page_Ft* page = WithTimeCursors(Record(3000));
  ASSERT_NE(page, nullptr);
  const std::pair<uint16_t, uint16_t> pairs[] = {{100, 200}, {209, 418}, {977, 419}, {0, 1000}, {503, 504}};
  for (const auto& [t1, t2] : pairs) {
    SCOPED_TRACE(std::to_string(t1) + " " + std::to_string(t2));
    PlaceCursors(page, t1, t2);
    const Shown a = NumberIn(Readout(page, 1)), b = NumberIn(Readout(page, 2)), d = NumberIn(Readout(page, 3));
    ASSERT_FALSE(std::isnan(a.value) || std::isnan(b.value) || std::isnan(d.value)) << Readout(page, 3);
    const double span = (double(t2) - t1) / 1000.0 * TraceArea.FtWidth * ColumnTime / 1e6;
    EXPECT_NEAR(d.value, span, d.half_unit);
    EXPECT_NEAR(d.value, b.value - a.value, a.half_unit + b.half_unit + d.half_unit + ColumnTime / 1e6);
    const Shown arrow = NumberIn(UiDriver::TextUtf8(El(page, "txtCurseurFt")));
    EXPECT_DOUBLE_EQ(arrow.value, d.value);
  }
}

// Each label of the time axis stands centred under its graduation and names
// the time a cursor reads there: in the whole record, after the zoom between
// the cursors, and after the slider bar's whole-record key.
TEST_F(TracePageRun, TheTimeAxisLabelsNameTheirGraduations) {
  ::Setup.GridLayout.GridCount = 1;
  Page_Ft* page = WithTimeCursors(Record(6000));
  ASSERT_NE(page, nullptr);
  ExpectLabelsNameTheirTimes(page, "whole record");
  const std::string first_label = ChildText(page, "grdEchelleXFt", 0);
  // The channel zoom's undo key stays away with the time cursors.
  EXPECT_FALSE(Child(page, "grdBoutonsFt", ft_toolbar::kReturn)->IsVisibleInTree());

  PlaceCursors(page, 400, 600);
  const Shown t1 = NumberIn(Readout(page, 1)), t2 = NumberIn(Readout(page, 2));
  const double column = ColumnTime / 1e6;  // a cursor's time is its whole column's
  ASSERT_TRUE(Tap(Child(page, "grdBoutonsFt", ft_toolbar::kZoomCursors)));
  Run(1000);
  page = dynamic_cast<Page_Ft*>(ShownPage());
  ASSERT_NE(page, nullptr);
  ExpectLabelsNameTheirTimes(page, "zoomed");
  // The window is the stretch between the cursors: its labels lie in it.
  const std::vector<Label> zoomed = AxisLabels(page);
  ASSERT_FALSE(zoomed.empty());
  EXPECT_NEAR(zoomed.front().time.value, t1.value, column + t1.half_unit + zoomed.front().time.half_unit);
  EXPECT_LE(zoomed.back().time.value, t2.value + column + t2.half_unit);

  ASSERT_TRUE(Tap(El(page, "btngrdSlider_3")));
  Run(1000);
  page = dynamic_cast<Page_Ft*>(ShownPage());
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(ChildText(page, "grdEchelleXFt", 0), first_label);
  ExpectLabelsNameTheirTimes(page, "whole record again");
}

// Every label of the time axis reads whole on the frame, on its ground and
// apart from its neighbours: in the whole record, after zooms between
// cursors placed anywhere, and after the zoom keys, in both languages.
TEST_F(TracePageRun, EveryTimeAxisLabelReadsWholeAtEveryZoom) {
  ::Setup.GridLayout.GridCount = 1;
  ASSERT_NE(Record(6000), nullptr);
  const auto expect_axis_reads = [&](const std::string& view) {
    SCOPED_TRACE(view);
    auto* page = dynamic_cast<Page_Ft*>(ShownPage());
    ASSERT_NE(page, nullptr);
    const auto texts = qar_test::ShownTexts(El(page, "grdEchelleXFt"));
    ASSERT_GE(texts.size(), 2u);
    const uint32_t* frame = VisualHost->Frame();
    for (const auto* t : texts) qar_test::ExpectReadable(frame, t, view);
    qar_test::ExpectApart(texts, view);
    ExpectAxisLabelsApart(El(page, "grdEchelleXFt"), view);
  };
  const std::pair<uint16_t, uint16_t> windows[] = {{137, 291}, {3, 977}, {402, 430}, {0, 1000}};
  for (uint8_t language : {kLangFrench, kLangEnglish}) {
    SCOPED_TRACE(int(language));
    ShowInLanguage(language);
    Page_Ft* page = WithTimeCursors(dynamic_cast<Page_Ft*>(ShownPage()));
    ASSERT_NE(page, nullptr);
    expect_axis_reads("whole record");
    for (const auto& [t1, t2] : windows) {
      PlaceCursors(page, t1, t2);
      ASSERT_TRUE(Tap(Child(page, "grdBoutonsFt", ft_toolbar::kZoomCursors)));
      Run(1000);
      page = WithTimeCursors(dynamic_cast<Page_Ft*>(ShownPage()));
      ASSERT_NE(page, nullptr);
      expect_axis_reads("between " + std::to_string(t1) + " and " + std::to_string(t2));
    }
    for (int key : {ft_toolbar::kZoomOut, ft_toolbar::kZoomOut, ft_toolbar::kZoomIn, ft_toolbar::kZoomIn}) {
      ASSERT_TRUE(Tap(Child(page, "grdBoutonsFt", key)));
      Run(1000);
      page = dynamic_cast<Page_Ft*>(ShownPage());
      ASSERT_NE(page, nullptr);
      expect_axis_reads(key == ft_toolbar::kZoomIn ? "zoom in" : "zoom out");
    }
  }
}

// During a 5 ms run the status line gives the run's period and the time
// left at that period: the scans the file still takes, 5 ms each.
TEST_F(TracePageRun, TheStatusLineFollowsThePeriodOfTheRun) {
  for (uint8_t language : {kLangFrench, kLangEnglish}) {
    SCOPED_TRACE(int(language));
    ShowInLanguage(language);
    ASSERT_TRUE(Tap(StatusKey("btngrdStatus_26").get()));
    Run(2000);
    const std::string line1 = StatusLine(kStatusLine1), line2 = StatusLine(kStatusLine2);
    EXPECT_NE(line1.find(" 5ms "), std::string::npos) << line1;
    const Shown scans = NumberIn(" =" + line2);  // "1.000 Ks ...": thousands of scans
    const std::string left_word = language == kLangEnglish ? "left : " : "reste : ";
    const size_t at = line2.find(left_word);
    ASSERT_NE(at, std::string::npos) << line2;
    // "8min10s": minutes and seconds.
    const std::string left = line2.substr(at + left_word.size());
    int minutes = 0, seconds = 0;
    ASSERT_EQ(std::sscanf(left.c_str(), "%dmin%ds", &minutes, &seconds), 2) << left;
    const double total = double(FileSampleLimit) / FileWordsPerScan;
    const double expected = (total - scans.value * 1000.0) * 0.005;
    EXPECT_NEAR(minutes * 60 + seconds, expected, 1.0 + scans.half_unit * 1000.0 * 0.005) << line2;
    EXPECT_TRUE(VisualHost->SavePng(QAR_BINARY_DIR "/ui_trace_run_status_" +
                                    std::string(language == kLangEnglish ? "en" : "fr") + ".png"));
    ASSERT_TRUE(Tap(StatusKey("btngrdStatus_22").get()));
    Run(1000);
    EXPECT_NE(StatusLine(kStatusLine1).find(" 5ms "), std::string::npos) << StatusLine(kStatusLine1);
  }
}

}  // namespace

namespace {

// The memory plot window counts the points of the record as the status line
// does: its scans, one word per channel each.
TEST_F(TracePageRun, TheMemoryPlotWindowCountsTheScansOfTheRecord) {
  Page_Ft* page = Record(3000);
  ASSERT_NE(page, nullptr);
  const std::string line = StatusLine(kStatusLine2);  // "1.203 Kpoints/voie"
  ASSERT_NE(line.find("Kpoints/voie"), std::string::npos) << line;
  const Shown status = NumberIn(" =" + line);
  RecordFileReader reader;
  ASSERT_EQ(reader.Open("\\SD card\\FolderREC\\File_Record_0001.rec", false), kRecordReadOk);
  EXPECT_NEAR(status.value * 1000.0, double(reader.Image().scan_count), 1000.0 * status.half_unit);
  reader.Close();
  ASSERT_TRUE(PressBarChild(page, "grdBoutonsFt", ft_toolbar::kPlotSetup));
  Run(100);
  ASSERT_EQ(PopupWindowIdAt(PopupDepth), kWndTraceMemoire);
  const std::string points = UiDriver::TextUtf8(TopChild("grdTraceMemoire", 3));  // "1.203 K points/voie"
  EXPECT_EQ(NumberIn(" =" + points).value, status.value) << points << " / " << line;
}

// Runs, stops and replays one after the other: each replay, and a replay of
// the first record after the others, reads the signals that made it (A4 at
// 1.5 V, A2 at +-1 V), never a flat line at the bottom of the range.
TEST_F(TracePageRun, EveryReplayReadsItsRecordRunAfterRun) {
  const auto expect_signals = [&](Page_Ft* page, const std::string& what) {
    SCOPED_TRACE(what);
    ASSERT_NE(page, nullptr);
    WithTimeCursors(page);
    PlaceCursors(page, 300, 700);
    const auto [a4_t1, a4_t2] = CellValues(page, "grdA4_1");
    EXPECT_NEAR(a4_t1.value, 1.5, 2e-4);
    EXPECT_NEAR(a4_t2.value, 1.5, 2e-4);
    const auto [a2_t1, a2_t2] = CellValues(page, "grdA2_1");
    EXPECT_NEAR(std::fabs(a2_t1.value), 1.0, 2e-4);
    EXPECT_NEAR(std::fabs(a2_t2.value), 1.0, 2e-4);
  };
  for (int run = 1; run <= 4; run++) {
    Page_Ft* page = Record(1500 + 500 * run);
    expect_signals(page, "run " + std::to_string(run));
    // The record shown while the next run starts and stops at once.
    expect_signals(Replay(1), "the first record after run " + std::to_string(run));
  }
}

}  // namespace

namespace {

// The record view's cursors as the user moves the view and the cursors: the
// captions and readouts against the time axis, the record and the Y scale.
class RecordViewCursors : public TracePageRun {
 protected:
  static std::vector<Label> SortedAxisLabels(Page_Ft* page) {
    std::vector<Label> labels = AxisLabels(page);
    std::sort(labels.begin(), labels.end(), [](const Label& a, const Label& b) { return a.x < b.x; });
    return labels;
  }
  // The time the axis gives a pixel: read from the label whose text is the
  // most precise, at the slope of the two labels that fix it best; its
  // half_unit is the reading's uncertainty.
  static Shown AxisTimeAt(const std::vector<Label>& labels, double x) {
    size_t a = 0, b = 1;
    double best = INFINITY;
    for (size_t i = 0; i < labels.size(); i++)
      for (size_t j = i + 1; j < labels.size(); j++) {
        const double e = (labels[i].time.half_unit + labels[j].time.half_unit) / std::fabs(labels[j].x - labels[i].x);
        if (e < best) best = e, a = i, b = j;
      }
    const double slope = (labels[b].time.value - labels[a].time.value) / (labels[b].x - labels[a].x);
    const Label* ref = &labels[0];
    for (const Label& l : labels)
      if (l.time.half_unit < ref->time.half_unit) ref = &l;
    return {ref->time.value + (x - ref->x) * slope, ref->time.half_unit + std::fabs(x - ref->x) * best};
  }
  static double LineX(Page_Ft* page, int n) {
    auto* line = El<plat::xaml::Polyline>(page, n == 0 ? "plnCurseur1" : "plnCurseur2");
    return El(page, "grdFt")->BoundsInRoot().x + line->GetPoints()->At(0).x;
  }
  static double LineY(Page_Ft* page, int n) {
    auto* line = El<plat::xaml::Polyline>(page, n == 0 ? "plnCurseur1" : "plnCurseur2");
    return El(page, "grdFt")->BoundsInRoot().y + line->GetPoints()->At(0).y;
  }

  // The recorded values of channel `ch` in volts, scan by scan, and the
  // scan of the trigger (time 0 of the cursor times).
  struct Recorded {
    std::vector<double> volts;
    int64_t trigger_scan = 0;
  };
  static Recorded ReadRecord(int number, uint8_t ch) {
    Recorded r;
    RecordFileReader reader;
    char name[64];
    std::snprintf(name, sizeof name, "\\SD card\\FolderREC\\File_Record_%04d.rec", number);
    EXPECT_EQ(reader.Open(name, false), kRecordReadOk);
    if (!reader.IsOpen()) return r;
    const RecordFileImage& im = reader.Image();
    // Its entry, and its word in a scan: after those of the inputs before it.
    uint32_t entry = 0;
    int word = 0;
    for (; entry < im.entry_count && im.entry_channel[entry] != ch; entry++)
      if (im.entry_channel[entry] < 204) word++;
    EXPECT_LT(entry, im.entry_count) << "channel " << int(ch) << " is not in the record";
    if (entry >= im.entry_count) return r;
    std::vector<uint16_t> scan(im.words_per_scan);
    for (uint64_t s = 0; s < im.scan_count && reader.ReadScans(s, 1, scan.data()); s++)
      r.volts.push_back((scan[size_t(word)] - im.entries[entry].Offset) * im.entries[entry].Gain);
    r.trigger_scan = im.header.TriggerField * 2;
    reader.Close();
    return r;
  }

  // Each time cursor's caption names the time the axis gives where its line
  // stands; the difference is T2 - T1 as shown and the arrow's label says
  // the same; A3's value at T1 is one the record holds within a column of
  // the caption's time.
  void ExpectCursorsNameTheirLines(Page_Ft* page, const Recorded& a3, const std::string& what) {
    SCOPED_TRACE(what);
    const std::vector<Label> labels = SortedAxisLabels(page);
    ASSERT_GE(labels.size(), 2u);
    const double column = ColumnTime / 1e6;
    Shown caption[2];
    for (int n = 0; n < 2; n++) {
      caption[n] = NumberIn(Readout(page, 1 + n));
      ASSERT_FALSE(std::isnan(caption[n].value)) << Readout(page, 1 + n);
      const Shown axis = AxisTimeAt(labels, LineX(page, n));
      // Within the line's pixel, its whole column, the chart's origin one
      // pixel in and the graduation's pixel.
      EXPECT_NEAR(caption[n].value, axis.value, 3 * column + axis.half_unit + caption[n].half_unit)
          << "T" << n + 1 << " reads " << Readout(page, 1 + n) << " where the axis reads " << axis.value << " s";
    }
    // The span is the cursors' distance in per mille of the chart width times
    // the column time: within a column of the difference of the two captions.
    const Shown d = NumberIn(Readout(page, 3));
    const double span = (double(TimeCursor[1]) - TimeCursor[0]) / 1000.0 * TraceArea.FtWidth * ColumnTime / 1e6;
    EXPECT_NEAR(d.value, span, d.half_unit + 1e-6) << Readout(page, 3);
    EXPECT_NEAR(d.value, caption[1].value - caption[0].value,
                caption[0].half_unit + caption[1].half_unit + d.half_unit + column)
        << Readout(page, 3);
    EXPECT_DOUBLE_EQ(NumberIn(UiDriver::TextUtf8(El(page, "txtCurseurFt"))).value, d.value);
    const Shown shown = CellValues(page, "grdA3_0").first;
    ASSERT_FALSE(std::isnan(shown.value)) << ChildText(page, "grdA3_0", 3);
    const double period = 0.005;
    const int64_t first = a3.trigger_scan + int64_t(std::floor((caption[0].value - column) / period)) - 1;
    const int64_t last = a3.trigger_scan + int64_t(std::ceil((caption[0].value + column) / period)) + 1;
    double lo = INFINITY, hi = -INFINITY;
    for (int64_t s = std::max<int64_t>(first, 0); s <= last && s < int64_t(a3.volts.size()); s++)
      lo = std::min(lo, a3.volts[size_t(s)]), hi = std::max(hi, a3.volts[size_t(s)]);
    EXPECT_GE(shown.value, lo - shown.half_unit - 1e-4) << "A3 at T1";
    EXPECT_LE(shown.value, hi + shown.half_unit + 1e-4) << "A3 at T1";
  }

  // The value the zone's Y scale gives a height: its top and bottom labels
  // (numbers), linear between them.
  static Shown ScaleValueAt(Page_Ft* page, double y) {
    auto* scales = El<plat::xaml::Panel>(page, "grdEchelleYFt");
    auto* layout = dynamic_cast<plat::xaml::Panel*>(scales->Children().At(page->ZoneCount() - 1));
    auto* zone = layout ? dynamic_cast<plat::xaml::Panel*>(layout->Children().At(0)) : nullptr;
    auto* labels = zone ? dynamic_cast<plat::xaml::Panel*>(zone->Children().At(1)) : nullptr;
    std::vector<std::pair<double, Shown>> at;  // label centre y, its number
    for (size_t j = 0; labels && j < labels->Children().Count(); j++) {
      plat::xaml::UIElement* l = labels->Children().At(j);
      const Shown v = NumberIn(" =" + UiDriver::TextUtf8(l));
      if (!l->IsVisibleInTree() || std::isnan(v.value)) continue;
      const Rect b = l->BoundsInRoot();
      at.emplace_back(b.y + b.height / 2, v);
    }
    EXPECT_GE(at.size(), 2u) << "no Y scale";
    if (at.size() < 2) return {};
    const auto& [y0, v0] = at.front();
    const auto& [y1, v1] = at.back();
    const double per_pixel = (v1.value - v0.value) / (y1 - y0);
    return {v0.value + (y - y0) * per_pixel, v0.half_unit + v1.half_unit + 1.5 * std::fabs(per_pixel)};
  }
};

TEST_F(RecordViewCursors, EachCursorNamesTheTimeWhereItsLineStandsAfterEveryMove) {
  ::Setup.GridLayout.GridCount = 1;
  Page_Ft* page = WithTimeCursors(Record(6000));
  ASSERT_NE(page, nullptr);
  const Recorded a3 = ReadRecord(1, 2);
  ASSERT_GT(a3.volts.size(), 1000u);
  ExpectCursorsNameTheirLines(page, a3, "whole record");
  const auto tap_key = [this](int key) {
    return [this, key](Page_Ft* p) { ASSERT_TRUE(Tap(Child(p, "grdBoutonsFt", key))); };
  };
  const auto scroll = [this](Page_Ft* p) {
    for (int i = 0; i < 3; i++) ASSERT_TRUE(Tap(El(p, "rbtngrdSlider_2")));
  };
  // T1 taken by the finger near its line and dragged to 70 % of the chart;
  // the release hands the next move (and the zoom steps) to T2.
  const auto drag_t1 = [this](Page_Ft* p) {
    const double y = El(p, "grdFt")->BoundsInRoot().y + 200;
    const double to = El(p, "grdFt")->BoundsInRoot().x + 0.7 * TraceArea.FtWidth;
    const int x0 = int(std::lround(LineX(p, 0))), x1 = int(std::lround(to)), yy = int(y);
    EXPECT_TRUE(plat::PostMessage(MainWindow, plat::WM_LBUTTONDOWN, plat::MK_LBUTTON, plat::MakeMouseLParam(x0, yy)));
    for (int i = 1; i <= 8; i++)
      EXPECT_TRUE(plat::PostMessage(MainWindow, plat::WM_MOUSEMOVE, plat::MK_LBUTTON,
                                    plat::MakeMouseLParam(x0 + (x1 - x0) * i / 8, yy)));
    EXPECT_TRUE(plat::PostMessage(MainWindow, plat::WM_LBUTTONUP, 0, plat::MakeMouseLParam(x1, yy)));
    Pump();
    EXPECT_EQ(ActiveCursor & 1, 1);
  };
  struct Move {
    const char* what;
    std::function<void(Page_Ft*)> act;
  };
  const Move moves[] = {{"Zoom +", tap_key(ft_toolbar::kZoomIn)},
                        {"Zoom + again", tap_key(ft_toolbar::kZoomIn)},
                        {"Zoom -", tap_key(ft_toolbar::kZoomOut)},
                        {"scrolled", scroll},
                        {"T1 dragged", drag_t1},
                        {"Zoom + on T2", tap_key(ft_toolbar::kZoomIn)},
                        {"Zoom + on T2 again", tap_key(ft_toolbar::kZoomIn)},
                        {"scrolled back", [this](Page_Ft* p) { ASSERT_TRUE(Tap(El(p, "rbtngrdSlider_0"))); }}};
  const uint16_t before[2] = {TimeCursor[0], TimeCursor[1]};
  for (const Move& m : moves) {
    m.act(page);
    Run(1000);
    page = dynamic_cast<Page_Ft*>(ShownPage());
    ASSERT_NE(page, nullptr);
    ExpectCursorsNameTheirLines(page, a3, m.what);
    ExpectAxisLabelsApart(El(page, "grdEchelleXFt"), m.what);
  }
  // The zoom steps did move the active cursors within the window.
  EXPECT_NE(TimeCursor[0], before[0]);
  EXPECT_NE(TimeCursor[1], before[1]);
  for (uint8_t language : {kLangFrench, kLangEnglish}) {
    ShowInLanguage(language);
    Run(500);
    page = dynamic_cast<Page_Ft*>(ShownPage());
    ASSERT_NE(page, nullptr);
    ExpectCursorsNameTheirLines(page, a3, language == kLangEnglish ? "English" : "French");
    ExpectAxisLabelsApart(El(page, "grdEchelleXFt"), language == kLangEnglish ? "English" : "French");
    EXPECT_TRUE(VisualHost->SavePng(QAR_BINARY_DIR "/ui_record_view_zoomed_cursors_" +
                                    std::string(language == kLangEnglish ? "en" : "fr") + ".png"));
  }
}

// The value cursors of a record view read the value the channel's Y scale
// gives the height of their lines, in both languages, also after the XY view
// of the same record (whose X channel counts its value cursors from the
// bottom); the difference label is the distance between the two.
TEST_F(RecordViewCursors, EachValueCursorReadsTheValueAtItsHeight) {
  Page_Ft* page = Record(3000);
  ASSERT_NE(page, nullptr);
  const auto expect_values = [&](const std::string& what) {
    SCOPED_TRACE(what);
    page = dynamic_cast<Page_Ft*>(ShownPage());
    ASSERT_NE(page, nullptr);
    if (!(CursorsShown == 1 && CursorMode == 1)) {
      ASSERT_TRUE(Tap(Child(page, "grdBoutonsFt", ft_toolbar::kValueCursors)));
    }
    Run(300);
    ASSERT_EQ(TraceCursorChannel, 0u);  // on A1, the zone's scale
    Shown v[2];
    for (int n = 0; n < 2; n++) {
      const std::string text = UiDriver::TextUtf8(El(page, n == 0 ? "txtCurseurV1" : "txtCurseurV2"));
      v[n] = NumberIn(text);
      ASSERT_FALSE(std::isnan(v[n].value)) << text;
      const Shown scale = ScaleValueAt(page, LineY(page, n));
      EXPECT_NEAR(v[n].value, scale.value, scale.half_unit + v[n].half_unit) << text;
    }
    EXPECT_GT(v[0].value, v[1].value);  // V1 stands above V2
    const Shown d = NumberIn(UiDriver::TextUtf8(El(page, "txtCurseurFt")));
    EXPECT_NEAR(std::fabs(d.value), v[0].value - v[1].value, v[0].half_unit + v[1].half_unit + d.half_unit);
  };
  for (uint8_t language : {kLangFrench, kLangEnglish}) {
    ShowInLanguage(language);
    expect_values(language == kLangEnglish ? "English" : "French");
  }
  // The XY view of the record through the screen setup, and back.
  for (const char* graph : {"rbtgrdFtXY_1", "rbtgrdFtXY_0"}) {
    auto bar = ShownPage()->FindName<plat::xaml::Grid>(CurrentPageId == kPageXY ? "grdBoutonsXY" : "grdBoutonsFt");
    ASSERT_TRUE(bar);
    ASSERT_TRUE(Tap(bar->Children().At(0)));  // the screen setup
    Run(100);
    ASSERT_EQ(PopupWindowIdAt(PopupDepth), kWndConfEcran);
    ASSERT_TRUE(Tap(Top()->FindName<plat::xaml::RadioButton>(graph).get()));
    Run(1000);
    if (PopupDepth > 0) {
      ASSERT_TRUE(Tap(Top()->FindName<plat::xaml::Button>("btnEcranExit").get()));
    }
    Run(1000);
  }
  ASSERT_EQ(CurrentPageId.load(), kPageFt);
  for (uint8_t language : {kLangEnglish, kLangFrench}) {
    ShowInLanguage(language);
    expect_values(std::string("after the XY view, ") + (language == kLangEnglish ? "English" : "French"));
    EXPECT_TRUE(VisualHost->SavePng(QAR_BINARY_DIR "/ui_record_view_value_cursors_" +
                                    std::string(language == kLangEnglish ? "en" : "fr") + ".png"));
  }
}

// The legend's difference of a channel is T1 - T2 of the values it shows.
// The signals give short value texts too: a square between -3 V and 3 V and
// one between 0 V and 3 V ("-  3 V ", "   0 V "), a triangle, a DC input.
class ShortValueRun : public RecordViewCursors {
 protected:
  std::string Hardware() const override {
    return "input.A1 = square 3 0.5\ninput.A2 = square 1.5 0.5 offset 1.5\ninput.A3 = triangle 3 2\n"
           "input.A4 = dc 1.5\n";
  }
};

TEST_F(ShortValueRun, TheLegendDifferenceIsThatOfTheShownValues) {
  Page_Ft* page = WithTimeCursors(Record(6000));
  ASSERT_NE(page, nullptr);
  bool levels_apart[2] = {};
  for (const auto& [t1, t2] : {std::pair<uint16_t, uint16_t>{100, 200}, {150, 420}, {420, 150}, {300, 700}}) {
    SCOPED_TRACE(std::to_string(t1) + " " + std::to_string(t2));
    PlaceCursors(page, t1, t2);
    for (const char* cell : {"grdA1_0", "grdA2_1", "grdA3_0", "grdA4_1"}) {
      SCOPED_TRACE(cell);
      const auto [a, b] = CellValues(page, cell);
      const Shown d = NumberIn(" =" + ChildText(page, cell, 2));
      ASSERT_FALSE(std::isnan(a.value) || std::isnan(b.value) || std::isnan(d.value)) << Cell(page, cell);
      EXPECT_NEAR(d.value, a.value - b.value, a.half_unit + b.half_unit + d.half_unit) << Cell(page, cell);
    }
    // The squares read their levels, whole numbers.
    for (int k = 0; k < 2; k++) {
      const auto [a, b] = CellValues(page, k == 0 ? "grdA1_0" : "grdA2_1");
      for (const Shown& v : {a, b}) {
        EXPECT_TRUE(k == 0 ? std::fabs(std::fabs(v.value) - 3.0) < 1e-3
                           : v.value == 0.0 || std::fabs(v.value - 3.0) < 1e-3)
            << v.value;
      }
      levels_apart[k] = levels_apart[k] || a.value != b.value;
    }
  }
  EXPECT_TRUE(levels_apart[0] && levels_apart[1]) << "a square read one level at every pair";
  for (uint8_t language : {kLangFrench, kLangEnglish}) {
    ShowInLanguage(language);
    page = WithTimeCursors(dynamic_cast<Page_Ft*>(ShownPage()));
    ASSERT_NE(page, nullptr);
    PlaceCursors(page, 150, 420);
    const auto [a, b] = CellValues(page, "grdA1_0");
    EXPECT_NEAR(NumberIn(" =" + ChildText(page, "grdA1_0", 2)).value, a.value - b.value, 1e-3) << Cell(page, "grdA1_0");
    EXPECT_TRUE(VisualHost->SavePng(QAR_BINARY_DIR "/ui_record_view_short_values_" +
                                    std::string(language == kLangEnglish ? "en" : "fr") + ".png"));
  }
}

}  // namespace

namespace {

// A run started while the record view shows the time cursors: from the first
// refresh on, the legend reads the new run's signals (A4 turned from 1.5 V to
// 0.7 V before the start), as live values or as readings at cursors of the
// new run; never the cursor readings of the record shown before.
class LegendAfterStart : public TracePageRun {
 protected:
  static constexpr double kBefore = 1.5, kNow = 0.7;
  // The record of the previous run with its cursors shown, then A4 changed
  // and the live readings settled.
  void RecordWithCursorsThenChangeA4() {
    Page_Ft* page = WithTimeCursors(Record(2000));
    ASSERT_NE(page, nullptr);
    PlaceCursors(page, 300, 700);
    ASSERT_NE(ChildText(page, "grdA4_1", 3).find("T1 1.4999"), std::string::npos) << ChildText(page, "grdA4_1", 3);
    ASSERT_TRUE(plat::hw::SetInputSignal(3, "dc 0.7"));
    Run(500);
  }
  // A4's legend cell as the user reads it after each refresh of `step`, for
  // about 3 s of the new run.
  void ExpectTheNewRunsValues(const std::function<void()>& step, uint32_t step_ms, const std::string& what) {
    SCOPED_TRACE(what);
    bool live = false, cursors = false;
    for (uint32_t t = 0; t < 3000; t += step_ms) {
      step();
      auto* page = dynamic_cast<Page_Ft*>(ShownPage());
      ASSERT_NE(page, nullptr);
      const std::string value = ChildText(page, "grdA4_1", 2), unit = ChildText(page, "grdA4_1", 3);
      if (unit.rfind("T1 ", 0) == 0) {
        cursors = true;
        const auto [t1, t2] = CellValues(page, "grdA4_1");
        EXPECT_NEAR(t1.value, kNow, 2 * t1.half_unit + 1e-4) << "at " << t << " ms: " << unit;
        EXPECT_NEAR(t2.value, kNow, 2 * t2.half_unit + 1e-4) << "at " << t << " ms: " << unit;
      } else if (value != "-") {
        live = true;
        const Shown v = NumberIn(value);
        EXPECT_NEAR(v.value, kNow, 2 * v.half_unit + 1e-4) << "at " << t << " ms: " << value << " " << unit;
      }
    }
    EXPECT_TRUE(live || cursors) << "the legend read nothing";
  }
};

TEST_F(LegendAfterStart, TheRunKeyFromARecordWithCursors) {
  RecordWithCursorsThenChangeA4();
  ASSERT_TRUE(Tap(StatusKey("btngrdStatus_26").get()));
  ExpectTheNewRunsValues([this] { Run(55); }, 55, "run key");
}

// The start of a client of the command port: the page is not shown again
// for it, the run's own refreshes hand the legend over.
TEST_F(LegendAfterStart, ARemoteStartFromARecordWithCursors) {
  RecordWithCursorsThenChangeA4();
  qar_test::CommandPort port([this](uint32_t ms) {
    engine_->AdvanceMs(ms);
    Advance(ms);
  });
  qar_test::RemoteSession client("socket", port.port(), [&port] { port.Pass(); });
  ASSERT_TRUE(client.ready());
  ASSERT_TRUE(port.WaitFor([] { return RemoteActiveFlag.load() == 1; }));
  client.Send("RECord ON");
  ASSERT_TRUE(port.WaitFor([] { return SharedField(Shared(Prefs.RecorderState)) != kRecorderIdle; }));
  ExpectTheNewRunsValues([&port] { port.Pass(3); }, 3 * qar_test::CommandPort::kPassMs, "remote start");
}

}  // namespace
