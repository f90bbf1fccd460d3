// The time-domain page's time axis: the time-base caption of the scrolling
// chart, the graduated labels of a still chart, and the display trigger's
// caption and mark.
#include <gtest/gtest.h>
#include <limits>
#include <string>

#include "acquisition/block_descriptor.h"
#include "acquisition/channel_scales.h"
#include "acquisition/input_types.h"
#include "acquisition/memory_blocks.h"
#include "acquisition/recorder_state.h"
#include "acquisition/replay_window.h"
#include "acquisition/run_display.h"
#include "chart/chart_columns.h"
#include "chart/chart_layout.h"
#include "chart/chart_render.h"
#include "core/prefs_block.h"
#include "platform/xaml/polyline.h"
#include "platform/xaml/radio_button.h"
#include "platform/xaml/visual_host.h"
#include "record_view_fixture.h"
#include "recording/recording_services.h"
#include "settings/display_texts.h"
#include "support/ui_driver.h"
#include "trace_page_fixture.h"
#include "ui/shell/page_navigation.h"
#include "ui/trace/trace_page.h"

namespace {

using qar_test::UiDriver;

class TraceTimeAxis : public qar_test::TracePageTest {
 protected:
  void TearDown() override {
    FrameDrawMode = 0;
    qar_test::TracePageTest::TearDown();
  }
  static std::string Label(Page_Ft* page, int i) { return ChildText(page, "grdEchelleXFt", i); }
  static bool LabelShown(Page_Ft* page, int i) { return Child(page, "grdEchelleXFt", i)->IsVisible(); }
  // A still chart of the record view with these graduation quantities (µs).
  static void Graduated(float column, float major, float phase) {
    FrameDrawMode = 1;
    ::Setup.FileRecording = 0;
    ColumnTime = column;
    MajorTimeStep = major;
    TimeAxisClockOffset = phase;
    TriggerTimeOffset = 0.0f;
  }
};

TEST_F(TraceTimeAxis, TheLiveCaptionIsTheTimeBaseInTheLanguage) {
  StartShell();
  struct Row {
    uint8_t language;
    uint32_t speed_index;
    const char* per_division;
    const char* button;
  };
  const Row rows[] = {
      {kLangGerman, 34, "1 Min/div.", "Zeitbasis\r1 Min/div."},
      {kLangEnglish, 39, "1 hour/div.", "Time base\r1 hour/div."},
      {kLangFrench, 25, "100 ms/div.", "Base de temps\r100 ms/div."},
      // Beyond the list: its nearest end.
      {kLangEnglish, 45, "1 hour/div.", "Time base\r1 hour/div."},
      {kLangFrench, 3, "1 \xC2\xB5s/div.", "Base de temps\r1 \xC2\xB5s/div."},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.per_division);
    SetCurrentLanguage(r.language);
    ::Setup.ScreenSpeedIndex = r.speed_index;
    Page_Ft* page = Show();
    ASSERT_NE(page, nullptr);
    page->UpdateTimeBaseCaption();
    EXPECT_EQ(Label(page, 5), r.per_division);
    EXPECT_EQ(ChildText(page, "grdBoutonsFt", 5), r.button);
    for (int i = 0; i < 11; i++) EXPECT_EQ(LabelShown(page, i), i == 5) << i;
  }
}

TEST_F(TraceTimeAxis, AFileRecordingKeepsTheLiveCaptionInARecordView) {
  StartShell();
  Page_Ft* page = Show();
  ASSERT_NE(page, nullptr);
  for (uint8_t state : {uint8_t(1), kRecorderArmed}) {
    Graduated(1000.0f, 100000.0f, 0.0f);
    ::Setup.FileRecording = 1;
    Prefs.RecorderState = state;
    page->UpdateTimeBaseCaption();
    EXPECT_FALSE(LabelShown(page, 0)) << int(state);
    EXPECT_TRUE(LabelShown(page, 5));
  }
  // A triggered run graduates the axis; message 28 shows every label again.
  Prefs.RecorderState = kRecorderTriggered;
  page->UpdateTimeBaseCaption();
  std::string zero;
  FormatTimeValue(zero.assign(32, '\0').data(), 0.0f);
  EXPECT_EQ(Label(page, 0), zero.c_str());
  page->ShowAllTimeAxisLabels();
  for (int i = 0; i < 11; i++) EXPECT_TRUE(LabelShown(page, i)) << i;
  Prefs.RecorderState = kRecorderIdle;
}

TEST_F(TraceTimeAxis, TheGraduatedLabelsStandUnderTheirDivisions) {
  ::Setup.ParameterTablesShown = 1;  // the scales, the time axis among them
  StartShell();
  Page_Ft* page = Show();
  ASSERT_NE(page, nullptr);
  const float w = TraceArea.FtWidth;
  auto* graticule = El(page, "grd1Reticule");
  ::Setup.GridLayout.GridCount = 1;

  // Each label stands centred under graduation i of the graticule: the
  // graticule's left edge and its nine lines.
  const auto graduation_x = [&](int i) {
    if (i == 0) return graticule->BoundsInRoot().x;
    const plat::xaml::Rect line = Child(page, "grd1Reticule", i - 1)->BoundsInRoot();
    return line.x + line.width / 2;
  };
  const auto label_centre = [&](int i) {
    const plat::xaml::Rect b = Child(page, "grdEchelleXFt", i)->BoundsInRoot();
    return b.x + b.width / 2;
  };

  // Ten divisions from the left edge, no phase.
  Graduated(1000.0f, w * 100.0f, 0.0f);
  page->UpdateTimeBaseCaption();
  Pump();
  EXPECT_EQ(graticule->GetMargin().left, 0.0f);
  EXPECT_FLOAT_EQ(graticule->GetWidth(), w);
  // "514.8ms" would run into "572ms", the end label moved in to stand whole:
  // it is left out, and the view's end keeps its time.
  for (int i = 0; i <= 10; i++) {
    char text[32] = {};
    FormatTimeValue(text, float(i * w * 100.0));
    EXPECT_EQ(Label(page, i), i == 9 ? "" : text) << i;
    if (i > 0 && i < 9) {
      EXPECT_NEAR(label_centre(i), graduation_x(i), 1.0) << i;
    }
  }
  EXPECT_LT(Child(page, "grdEchelleXFt", 8)->BoundsInRoot().x + Child(page, "grdEchelleXFt", 8)->BoundsInRoot().width,
            Child(page, "grdEchelleXFt", 10)->BoundsInRoot().x);
  // The two edge labels stand inside the chart, from and to their edge,
  // where the legend and the buttons hide nothing of them.
  const plat::xaml::Rect first = Child(page, "grdEchelleXFt", 0)->BoundsInRoot();
  const plat::xaml::Rect last = Child(page, "grdEchelleXFt", 10)->BoundsInRoot();
  const plat::xaml::Rect chart = graticule->BoundsInRoot();
  EXPECT_NEAR(first.x, chart.x, 1.0);
  EXPECT_GT(first.width, 0.0f);
  EXPECT_NEAR(last.x + last.width, chart.x + chart.width, 1.0);
  EXPECT_GT(last.width, 0.0f);

  // Five divisions on the chart: the labels beyond are empty.
  Graduated(1000.0f, w * 200.0f, 0.0f);
  page->UpdateTimeBaseCaption();
  EXPECT_NE(Label(page, 5), "");
  for (int i = 6; i <= 10; i++) EXPECT_EQ(Label(page, i), "") << i;

  // A clock-aligned phase moves the graticule left, and the labels with it.
  Graduated(1000.0f, w * 100.0f, -w * 30.0f);
  page->UpdateTimeBaseCaption();
  Pump();
  EXPECT_FLOAT_EQ(graticule->GetMargin().left, -w * 0.03f);
  for (int i = 1; i < 10; i++)
    if (!Label(page, i).empty()) {
      EXPECT_NEAR(label_centre(i), graduation_x(i), 1.0) << i;
    }
  // The last graduation is inside the chart now, too near its right edge for
  // a label centred under it to stand whole: the label ends at the edge.
  const plat::xaml::Rect moved = graticule->BoundsInRoot();
  const plat::xaml::Rect last_moved = Child(page, "grdEchelleXFt", 10)->BoundsInRoot();
  EXPECT_NEAR(last_moved.x + last_moved.width, chart.x + chart.width, 1.0);
  EXPECT_LT(label_centre(10), moved.x + moved.width);

  // Clock-time labels: the date, then the time of day.
  ::Setup.ChartDateOn = 1;
  page->UpdateTimeBaseCaption();
  char date[32] = {}, time[32] = {};
  EXPECT_NE(Label(page, 1).find('\n'), std::string::npos) << Label(page, 1);
  FormatAbsoluteTime(date, time, float((-w * 30.0f + w * 100.0f) / 1e6));
  EXPECT_EQ(Label(page, 1), std::string(date) + "\n" + time);
  ::Setup.ChartDateOn = 0;

  // No usable column time or major step: the labels stay as they are.
  const std::string before = Label(page, 3);
  for (float column : {0.0f, std::numeric_limits<float>::infinity()}) {
    Graduated(column, 5.0f, 0.0f);
    page->UpdateTimeBaseCaption();
    EXPECT_EQ(Label(page, 3), before);
  }
  Graduated(1000.0f, 0.0f, 0.0f);
  page->UpdateTimeBaseCaption();
  EXPECT_EQ(Label(page, 3), before);
}

TEST_F(TraceTimeAxis, TheTriggerMarkPointsAtItsLevelAndPosition) {
  StartShell();
  Page_Ft* page = Show();
  ASSERT_NE(page, nullptr);
  auto* mark = El<plat::xaml::Polyline>(page, "plnTrigger");
  ::Setup.DisplayTriggerChannel = 0;
  ::Setup.DisplayTriggerLevel = 0;
  ::Setup.DisplayTriggerPosition = 5;
  ::Setup.DisplayTriggerEdge = 0;
  DisplayTriggerShown = 0;
  mark->GetPoints()->Clear();
  page->UpdateTriggerCaption();  // not shown: nothing touched
  EXPECT_EQ(mark->GetPoints()->Count(), 0u);

  DisplayTriggerShown = 1;
  page->UpdateTriggerCaption();
  float h = 0, c = 0;
  PrepareCurvePoints(0, &h, &c);
  const float x = 5 * TraceArea.FtWidth / 10 + El(page, "grdVoieFt")->GetMargin().left + 1;
  ASSERT_EQ(mark->GetPoints()->Count(), 5u);
  EXPECT_EQ(mark->GetPoints()->At(2), (plat::xaml::Point{x, c + 2.5f}));  // the tip, mid-zone
  EXPECT_EQ(mark->GetPoints()->At(0), (plat::xaml::Point{x - 5, c + 2.5f}));
  EXPECT_EQ(mark->GetStroke(), ChannelBrushes[0].get());
  EXPECT_EQ(ChildText(page, "grdBoutonsFt", 17),
            "D\xC3\xA9"
            "cl. sur A1\n0% 5 div.");
  auto* falling = dynamic_cast<plat::xaml::RadioButton*>(Child(page, "grdBoutonsFt", 23));
  ASSERT_NE(falling, nullptr);
  EXPECT_TRUE(falling->GetIsChecked());

  ::Setup.DisplayTriggerLevel = 100;  // the top of the zone
  page->UpdateTriggerMark();
  EXPECT_FLOAT_EQ(mark->GetPoints()->At(2).y, c - h / 2 + 2.5f);
  DisplayTriggerShown = 0;
}

// A record recorded at 1 ms opened from the file window: the axis of the
// whole record reads the times of its scans from the trigger, which lies a
// second into it.
class RecordTimeAxis : public qar_test::RecordViewTest<qar_test::TracePageTest> {
 protected:
  static std::string Label(Page_Ft* page, int i) { return ChildText(page, "grdEchelleXFt", i); }
};

TEST_F(RecordTimeAxis, ARecordAtOneMillisecondReadsTheTimesOfItsScans) {
  StartShell();
  ValidAndShown({0, 1});
  // Both channels over the record's swing, the time scale under the chart.
  for (uint8_t c : {0, 1}) {
    ::Setup.ChannelType[c] = kInputVoltage;
    ::Setup.ChannelDisplayLevel[c] = 0.0f;
    ::Setup.ChannelDisplaySpan[c] = 10.0f;
    UpdateChannelScaleRange(c);
  }
  ::Setup.ParameterTablesShown = 1;
  ::Setup.GraphType = 0;
  for (uint8_t language : {kLangFrench, kLangEnglish}) {
    SCOPED_TRACE(int(language));
    SetCurrentLanguage(language);
    Page_Ft* page = Show();
    ASSERT_NE(page, nullptr);
    OpenRecord([&] { return PressBarChild(page, "grdBoutonsFt", ft_toolbar::kReadFile); });
    ASSERT_EQ(CurrentPageId.load(), kPageFt);
    page = dynamic_cast<Page_Ft*>(ShownPage());
    ASSERT_NE(page, nullptr);
    for (int i = 0; i < 20; i++) {
      Advance(100);
      RunBackgroundCalls();
    }
    ASSERT_EQ(RecordLoaded, 1);
    EXPECT_EQ(CurrentBlock.BlockSamplePeriod, 1000.0f) << "the record's period";
    const std::string suffix = language == kLangEnglish ? "en" : "fr";
    EXPECT_TRUE(VisualHost->SavePng(QAR_BINARY_DIR "/ui_ft_record_axis_" + suffix + ".png"));
    // Two seconds on the screen, the trigger at its middle: a second before
    // it at the left edge of the first division, then one every 200 ms.
    EXPECT_FLOAT_EQ(TriggerTimeOffset, 1.0e6f);
    // The last graduation, on the chart's right edge, is named too.
    const char* want[] = {"-1s",   "-800ms", "-600ms", "-400ms", "-200ms", "0s",
                          "200ms", "400ms",  "600ms",  "800ms",  "1s"};
    for (int i = 0; i < 11; i++) EXPECT_EQ(Label(page, i), want[i]) << i;
  }
}

}  // namespace
