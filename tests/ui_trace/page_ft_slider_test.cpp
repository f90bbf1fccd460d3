// The time-domain page's position slider: the window start in per mille of
// the free range both ways, the arrows' one-percent steps, the hold, and the
// blanking and deferred redraw of a drag.
#include <algorithm>
#include <gtest/gtest.h>
#include <string>

#include "acquisition/recorder_state.h"
#include "chart/chart_buffers.h"
#include "core/prefs_block.h"
#include "core/startup.h"
#include "platform/screen/screen.h"
#include "platform/xaml/control.h"
#include "platform/xaml/slider.h"
#include "recording/recording_services.h"
#include "trace_page_fixture.h"
#include "ui/shell/call_queue.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui/shell/status_services.h"
#include "ui/trace/trace_page.h"

namespace {

constexpr double kRecord = 1.0e9, kWindow = 1.0e8, kFree = kRecord - kWindow;

class TraceSlider : public qar_test::TracePageTest {
 protected:
  // A record in the record view, partial display, the window at its start.
  Page_Ft* ShowRecord() {
    StartShell();
    RecordViewActive = 1;
    TraceDisplayMode = 1;
    Page_Ft* page = Show();
    RecordLength = kRecord;
    Prefs.ZoomLength = kWindow;
    Prefs.ZoomStart = 0.0;
    ZoomUpdatePending = 0;
    ZoomUpdateTicks = 0;
    RunBackgroundCalls();
    return page;
  }
  void TearDown() override {
    RecordViewActive = 0;
    TraceDisplayMode = 0;
    qar_test::TracePageTest::TearDown();
  }
  static plat::xaml::Slider* SliderOf(Page_Ft* page) { return El<plat::xaml::Slider>(page, "sldgrdSlider_1"); }
  static bool Enabled(Page_Ft* page, const char* name) { return El<plat::xaml::Control>(page, name)->GetIsEnabled(); }
  static int ZoomUpdatesQueued() {
    int n = 0;
    for (uint8_t i = 0; i < PendingBackgroundCalls(); i++) n += PendingBackgroundCallAt(i) == &DeferredUpdateZoomWindow;
    return n;
  }
};

TEST_F(TraceSlider, TheSliderShowsWhereTheWindowStarts) {
  Page_Ft* page = ShowRecord();
  ASSERT_NE(page, nullptr);
  page->UpdatePositionSlider();
  for (const char* name : {"sldgrdSlider_1", "rbtngrdSlider_0", "rbtngrdSlider_2"}) EXPECT_TRUE(Enabled(page, name));
  EXPECT_EQ(SliderOf(page)->GetValue(), 0.0);
  Prefs.ZoomStart = kFree / 4;
  page->UpdatePositionSlider();
  EXPECT_FLOAT_EQ(float(SliderOf(page)->GetValue()), 250.0f);
  EXPECT_EQ(Prefs.ZoomStart, kFree / 4);  // the page's own setting moved nothing

  // The hold keeps everything disabled, at 0.
  PositionSliderHold = 1;
  page->UpdatePositionSlider();
  for (const char* name : {"sldgrdSlider_1", "rbtngrdSlider_0", "rbtngrdSlider_2"}) EXPECT_FALSE(Enabled(page, name));
  EXPECT_EQ(SliderOf(page)->GetValue(), 0.0);
  PositionSliderHold = 0;

  // A window over the whole record cannot move.
  Prefs.ZoomStart = 0.0;
  Prefs.ZoomLength = kRecord;
  page->UpdatePositionSlider();
  EXPECT_FALSE(Enabled(page, "sldgrdSlider_1"));
}

// Shown, the slider bar stands under the chart and its time scale: it covers
// neither the traces nor the lowest Y-scale labels, and the chart has its
// whole height back when the bar folds.
TEST_F(TraceSlider, TheBarStandsUnderTheChartAndItsScales) {
  ::Setup.ParameterTablesShown = 1;
  ::Setup.ScaleLabelsShown = 1;
  Page_Ft* page = ShowRecord();
  ASSERT_NE(page, nullptr);
  auto* bar = El(page, "grdSlider");
  bar->SetVisibility(plat::xaml::Visibility::Visible);
  Pump();
  ASSERT_TRUE(bar->IsVisibleInTree());
  const plat::xaml::Rect b = bar->BoundsInRoot();
  const plat::xaml::Rect chart = El(page, "grdVoieFt")->BoundsInRoot();
  const plat::xaml::Rect times = El(page, "grdEchelleXFt")->BoundsInRoot();
  EXPECT_GE(b.y, chart.y + chart.height);
  EXPECT_GE(b.y, times.y + times.height);
  EXPECT_LE(b.y + b.height, float(plat::screen::kHeight));
  const plat::xaml::Rect scales = El(page, "grdEchelleYFt")->BoundsInRoot();
  EXPECT_LE(scales.y + scales.height, b.y);
  bar->SetVisibility(plat::xaml::Visibility::Collapsed);
  Pump();
  EXPECT_GE(El(page, "grdVoieFt")->BoundsInRoot().height, chart.height + b.height);
  for (uint8_t language : {kLangFrench, kLangEnglish}) {
    SetCurrentLanguage(language);
    page = Show();
    El(page, "grdSlider")->SetVisibility(plat::xaml::Visibility::Visible);
    Advance(60);
    EXPECT_TRUE(VisualHost->SavePng(QAR_BINARY_DIR "/ui_trace_slider_" +
                                    std::string(language == kLangEnglish ? "en" : "fr") + ".png"));
  }
}

// Setting the value the slider already has raises no value change: the
// user's next move is not taken for the page's own.
TEST_F(TraceSlider, AnUnchangedValueLeavesTheNextMoveToTheUser) {
  Page_Ft* page = ShowRecord();
  ASSERT_NE(page, nullptr);
  Prefs.ZoomStart = kFree / 2;
  page->UpdatePositionSlider();
  page->UpdatePositionSlider();  // 500 again
  SliderOf(page)->SetValue(600);
  EXPECT_DOUBLE_EQ(Prefs.ZoomStart, 600 * kFree / 1000);
}

TEST_F(TraceSlider, TheArrowsStepOnePercentUpToTheEnds) {
  Page_Ft* page = ShowRecord();
  ASSERT_NE(page, nullptr);
  struct Row {
    double value;
    const char* arrow;
    double start;
  };
  const Row rows[] = {{995, "rbtngrdSlider_2", kFree},
                      {5, "rbtngrdSlider_0", 0.0},
                      {500, "rbtngrdSlider_2", 510 * kFree / 1000},
                      {500, "rbtngrdSlider_0", 490 * kFree / 1000}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.arrow);
    SliderOf(page)->SetValue(r.value);
    ASSERT_TRUE(Tap(El(page, r.arrow)));
    EXPECT_NEAR(Prefs.ZoomStart, r.start, 1.0);
    EXPECT_NEAR(SliderOf(page)->GetValue(), 1000 * r.start / kFree, 1e-3);
  }
}

TEST_F(TraceSlider, ADragBlanksOnceAndRedrawsElevenTicksAfterTheFirstMove) {
  Page_Ft* page = ShowRecord();
  ASSERT_NE(page, nullptr);
  ::Setup.BackgroundColour = 0x102030;
  const uint32_t background = 0xFF302010u;  // ARGB of the setup's 0xBBGGRR
  const auto paint = [] { std::fill(TraceSurfacePixels, TraceSurfacePixels + 100, 0xFF00FF00u); };
  ASSERT_NE(TraceSurfacePixels, nullptr);
  paint();
  SliderOf(page)->SetValue(100);
  EXPECT_EQ(TraceSurfacePixels[0], background);
  EXPECT_DOUBLE_EQ(Prefs.ZoomStart, 100 * kFree / 1000);
  EXPECT_EQ(ZoomUpdatePending, 1);
  for (int tick = 1; tick <= 11; tick++) {
    if (tick == 4) {
      paint();
      SliderOf(page)->SetValue(200);  // the count goes on; no second blanking
      EXPECT_EQ(TraceSurfacePixels[0], 0xFF00FF00u);
      EXPECT_DOUBLE_EQ(Prefs.ZoomStart, 200 * kFree / 1000);
    }
    Page_Ft::OnRefreshTimer();
    EXPECT_EQ(ZoomUpdatesQueued(), tick == 11 ? 1 : 0) << tick;
  }
  EXPECT_EQ(ZoomUpdatePending, 0);
  RunBackgroundCalls();
}

// A full call queue refuses the deferred update: it is lost with its flag,
// and no later tick posts it.
TEST_F(TraceSlider, ARefusedZoomUpdateIsLost) {
  Page_Ft* page = ShowRecord();
  ASSERT_NE(page, nullptr);
  ZoomUpdatePending = 1;
  ZoomUpdateTicks = 10;
  for (int i = 0; i < kCallQueueSlots; i++) PostBackgroundCall([] {});
  Page_Ft::OnRefreshTimer();
  EXPECT_EQ(ZoomUpdatePending, 0);
  EXPECT_EQ(ZoomUpdateTicks, 0);
  EXPECT_EQ(ZoomUpdatesQueued(), 0);
  RunBackgroundCalls();
  for (int i = 0; i < 12; i++) Page_Ft::OnRefreshTimer();
  EXPECT_EQ(ZoomUpdatesQueued(), 0);
  RunBackgroundCalls();
}

}  // namespace
