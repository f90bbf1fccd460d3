// The XY page's replay position: the slider set from the shown part of the
// record when the page loads (disabled at 0 when that part cannot move), a
// value change moving the part and asking for the full redraw once, and the
// position bar's look (the page keeps it collapsed: the test shows it), and
// the plot square sized to the plot area.
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

#include "chart/chart_buffers.h"
#include "core/colour_word.h"
#include "core/prefs_block.h"
#include "core/startup.h"
#include "platform/screen/screen.h"
#include "platform/xaml/control.h"
#include "platform/xaml/slider.h"
#include "recording/recording_services.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui/shell/status_services.h"
#include "ui/trace/trace_keys.h"
#include "ui/trace/trace_page.h"
#include "ui_trace/xy_page_fixture.h"

namespace {

using qar_test::UiDriver;

constexpr double kRecord = 1.0e9, kWindow = 1.0e8, kFree = kRecord - kWindow;
constexpr const char* kSliderParts[] = {"sldgrdSlider_1", "rbtngrdSlider_0", "rbtngrdSlider_2"};

class XySlider : public qar_test::XyPageTest {
 protected:
  void TearDown() override {
    XyPageTest::TearDown();
    MemoryOutputActive = 0;
  }
  // The acquisition memory shown with its window at start (of the record's length).
  Page_XY* ShowWindow(double start, double length = kWindow, double record = kRecord) {
    MemoryOutputActive = 1;
    RecordLength = record;
    Prefs.ZoomLength = length;
    Prefs.ZoomStart = start;
    Page_XY* page = ShowXy();
    EXPECT_NE(page, nullptr);
    return page;
  }
  static plat::xaml::Slider* SliderOf(Page_XY* page) { return El<plat::xaml::Slider>(page, "sldgrdSlider_1"); }
  // Whether the slider and its arrows are all on (or all off and dimmed).
  static bool AllEnabled(Page_XY* page, bool enabled) {
    bool all = true;
    for (const char* name : kSliderParts) {
      const auto* part = El<plat::xaml::Control>(page, name);
      all = all && part->GetIsEnabled() == enabled && part->GetOpacity() == (enabled ? 1.0f : kTraceKeyOffOpacity);
    }
    return all;
  }
  static bool SurfaceIs(uint32_t argb) {
    return TraceSurfacePixels && TraceSurfacePixels[0] == argb &&
           TraceSurfacePixels[size_t(FrameWidth) * FrameHeight - 1] == argb;
  }
};

TEST_F(XySlider, TheLoadSetsTheSliderAtTheWindowsStart) {
  StartShell();
  Page_XY* page = ShowWindow(kFree / 2);
  EXPECT_TRUE(AllEnabled(page, true));
  EXPECT_FLOAT_EQ(float(SliderOf(page)->GetValue()), 500.0f);
  // Its own value change puts the window back where it was and asks for the redraw.
  EXPECT_DOUBLE_EQ(Prefs.ZoomStart, kFree / 2);
  EXPECT_EQ(XySliderRedrawPending, 1);
  // The window at the record's very end, and one starting at 0 short of the end.
  page = ShowWindow(kFree);
  EXPECT_FLOAT_EQ(float(SliderOf(page)->GetValue()), 1000.0f);
  page = ShowWindow(0.0);
  EXPECT_TRUE(AllEnabled(page, true));
  EXPECT_EQ(SliderOf(page)->GetValue(), 0.0);
}

TEST_F(XySlider, AWindowThatCannotMoveLeavesTheSliderDisabledAtZero) {
  StartShell();
  struct Row {
    const char* what;
    double start, length, record;
    uint8_t hold;
  };
  const Row rows[] = {
      {"the whole record, ending within 1.0 of its end", 0.0, kRecord - 0.5, kRecord, 0},
      {"the record shown at a run's end", kFree / 2, kWindow, kRecord, 1},
      // The record no longer than the window: nothing to divide by.
      {"a window as long as the record", 5.0, 100.0, 100.0, 0},
      {"a window longer than the record", 5.0, 200.0, 100.0, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    PositionSliderHold = 0;
    Page_XY* page = ShowWindow(kFree / 4);  // the slider away from 0 first
    ASSERT_FLOAT_EQ(float(SliderOf(page)->GetValue()), 250.0f);
    PositionSliderHold = r.hold;
    RecordLength = r.record;
    Prefs.ZoomLength = r.length;
    Prefs.ZoomStart = r.start;
    page->UpdatePositionSlider();
    EXPECT_TRUE(AllEnabled(page, false));
    EXPECT_EQ(SliderOf(page)->GetValue(), 0.0);
    EXPECT_TRUE(std::isfinite(Prefs.ZoomStart));
    EXPECT_GE(Prefs.ZoomStart, 0.0);
  }
  PositionSliderHold = 0;
}

TEST_F(XySlider, AMoveShiftsTheWindowBlanksThePlotOnceAndTheTimerRedraws) {
  ::Setup.BackgroundColour = 0x203040;
  StartShell();
  Page_XY* page = ShowWindow(0.0);
  const uint32_t background = ColorToArgb(::Setup.BackgroundColour);
  // A move at the start of a burst: the plot blanked, the window moved.
  XySliderRedrawPending = 0;
  XySliderRedrawTicks = 0;
  std::fill(TraceSurfacePixels, TraceSurfacePixels + size_t(FrameWidth) * FrameHeight, 0xFF00FF00u);
  SliderOf(page)->SetValue(250);
  EXPECT_DOUBLE_EQ(Prefs.ZoomStart, 250 * kFree / 1000);
  EXPECT_TRUE(SurfaceIs(background));
  EXPECT_EQ(XySliderRedrawPending, 1);
  EXPECT_EQ(XySliderRedrawTicks, 0u);
  // Later in the burst: the count goes on and the plot is not blanked again.
  XySliderRedrawTicks = 4;
  std::fill(TraceSurfacePixels, TraceSurfacePixels + size_t(FrameWidth) * FrameHeight, 0xFF00FF00u);
  SliderOf(page)->SetValue(600);
  EXPECT_DOUBLE_EQ(Prefs.ZoomStart, 600 * kFree / 1000);
  EXPECT_EQ(XySliderRedrawTicks, 4u);
  EXPECT_TRUE(SurfaceIs(0xFF00FF00u));
  // The refresh ticks on to the full redraw.
  for (int i = 0; i < 8 && XySliderRedrawPending == 1; i++) Advance(kXyRefreshMs);
  EXPECT_EQ(XySliderRedrawPending, 0);
  plat::xaml::ValueChangedEventArgs changed;
  EXPECT_EQ(page->OnSliderValueChanged(nullptr, &changed), kHrInvalidArg);
}

// The position bar in French and English, its slider at the window's start
// and then disabled at 0.
TEST_F(XySlider, ThePositionBarInBothLanguages) {
  ::Setup.GridColour = 0x505050;
  ApplyPaletteBrushes();
  StartShell();
  for (uint8_t language : {kLangFrench, kLangEnglish}) {
    SetCurrentLanguage(language);
    const std::string suffix = language == kLangEnglish ? "en" : "fr";
    int brightest[2] = {};  // the brightest pixel of the "<" key: movable, held
    for (bool movable : {true, false}) {
      PositionSliderHold = movable ? 0 : 1;
      Page_XY* page = ShowWindow(kFree * 0.3);
      ShowElementPtr(El(page, "grdSlider"), 1);
      for (int i = 0; i < 3; i++) Advance(kXyRefreshMs);
      VisualHost->UpdateLayoutNow();
      const plat::xaml::Rect bar = El(page, "grdSlider")->BoundsInRoot();
      EXPECT_LE(bar.y + bar.height, 600.0f);
      EXPECT_EQ(AllEnabled(page, movable), true);
      EXPECT_TRUE(VisualHost->SavePng(QAR_BINARY_DIR "/ui_xy_slider_" + suffix + (movable ? "" : "_held") + ".png"));
      const plat::xaml::Rect key = El(page, "rbtngrdSlider_0")->BoundsInRoot();
      const uint32_t* frame = VisualHost->Frame();
      for (int y = int(key.y); y < int(key.y + key.height); y++)
        for (int x = int(key.x); x < int(key.x + key.width); x++)
          for (int shift : {0, 8, 16})
            brightest[movable ? 0 : 1] = std::max(brightest[movable ? 0 : 1],
                                                  int((frame[size_t(y) * plat::screen::kWidth + x] >> shift) & 0xFF));
      // As the page keeps it, the bar hidden: the square is the plot area's
      // height less the X scale band, down to the plot area's bottom.
      ShowElementPtr(El(page, "grdSlider"), 0);
      VisualHost->UpdateLayoutNow();
      const plat::xaml::Rect area = El(page, "grdXY")->BoundsInRoot(), square = El(page, "grdVoieXY")->BoundsInRoot();
      EXPECT_EQ(XyPlotSide, area.height - El(page, "grdEchelleX")->GetActualHeight());
      EXPECT_EQ(square.height, XyPlotSide);
      EXPECT_EQ(square.y + square.height, area.y + area.height);
    }
    // The held key is drawn dimmed: its caption well below the movable one's.
    EXPECT_LT(brightest[1], brightest[0] - 60) << brightest[0] << " " << brightest[1];
  }
  PositionSliderHold = 0;
}

}  // namespace
