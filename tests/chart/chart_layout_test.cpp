// The chart layout and the time-axis graduation: the steps of the scrolling
// and the frame-mode axis, the clock alignment, the chart area of each page,
// the XY graph's modes and the logic band.
#include "chart/chart_layout.h"

#include <gtest/gtest.h>

#include "acquisition/block_descriptor.h"
#include "acquisition/recorder_state.h"
#include "chart/chart_columns.h"
#include "chart/chart_overlays.h"
#include "chart/chart_render.h"
#include "chart/chart_services.h"
#include "core/setup_block.h"
#include "core/startup.h"
#include "recording/recording_services.h"
#include "support/display_side_reset.h"
#include "ui/shell/app_shell.h"

namespace chart_test {

class ChartLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    qar_test::ResetDisplaySide();
    ResetChartColumnsState();
    ResetChartLayoutState();
    CurrentPageId = kPageFt;
    TraceColumnCount = 1000;
    ChartWidth = 1000;
    FrameDrawMode = 0;
    ::Setup.TimeAxisMode = 0;
    CurrentBlock.BlockSamplePeriod = 0.0f;
  }
  void TearDown() override {
    FrameDrawMode = 0;
    RecordViewActive = 0;
    ::Setup.TimeAxisMode = 0;
    CurrentBlock = {};
    ResetChartLayoutState();
    qar_test::ResetDisplaySide();
  }
  // A screen of s microseconds (1000 rows).
  static void Screen(float s_us) { ChartColumnTime = s_us / 1000.0f; }
};

TEST_F(ChartLayout, GraduationSteps) {
  struct Case {
    float screen_us;
    uint8_t frame_mode;
    float major, minor;
  } cases[] = {
      {9e6f, 1, 1e6f, 250e3f},      // 0.9 s -> normalised 9.0 -> 1 s
      {10e6f, 1, 2e6f, 500e3f},     // exactly 1 s -> the first entry above it
      {20e6f, 1, 5e6f, 1.25e6f},    // exactly 2 s -> 5 s
      {15e6f, 1, 2e6f, 500e3f},     // 1.5 s -> 2 s
      {30e6f, 1, 5e6f, 1.25e6f},    // 3 s -> 5 s
      {0.51e6f, 1, 0.1e6f, 25e3f},  // 51 ms -> 100 ms
      {0.3e6f, 1, 0.05e6f, 12.5e3f},
      {9e6f, 0, 0.9e6f, 0.225e6f},               // scrolling: as computed
      {864e12f * 2, 1, 8640000e6f, 2160000e6f},  // beyond the table: 100 days
  };
  for (const Case& c : cases) {
    FrameDrawMode = c.frame_mode;
    Screen(c.screen_us);
    ComputeTimeAxisGraduation();
    EXPECT_FLOAT_EQ(MajorTimeStep, c.major) << c.screen_us << " " << int(c.frame_mode);
    EXPECT_FLOAT_EQ(MinorTimeStep, c.minor) << c.screen_us;
    EXPECT_FLOAT_EQ(ColumnTime, c.screen_us / 1000.0f);
  }
}

TEST_F(ChartLayout, NoScreenTimeAndNoChartArea) {
  Screen(0.0f);
  ComputeTimeAxisGraduation();
  EXPECT_FLOAT_EQ(ColumnTime, 1.0f / 1000.0f);
  // No published geometry: nothing is divided by zero, the steps stay.
  ChartWidth = 0;
  MajorTimeStep = 123.0f;
  Screen(9e6f);
  ComputeTimeAxisGraduation();
  EXPECT_FLOAT_EQ(MajorTimeStep, 123.0f);
}

TEST_F(ChartLayout, ClockAlignedAxis) {
  // A record started at 10:00:07 with a 10 s step: the first major line 7 s
  // before column 0 when column 0 is at the trigger.
  CurrentBlock.BlockStartTime[0] = 7;
  CurrentBlock.BlockStartTime[1] = 0;
  CurrentBlock.BlockStartTime[2] = 10;
  CurrentBlock.BlockStartTime[3] = 14;
  CurrentBlock.BlockStartTime[4] = 5;
  CurrentBlock.BlockStartTime[5] = 26;
  CurrentBlock.BlockSamplePeriod = 1000.0f;
  EXPECT_FLOAT_EQ(ClockAlignmentOffset(10e6f, 0.0f), -7e6f);
  EXPECT_FLOAT_EQ(ClockAlignmentOffset(10e6f, 5e6f), -2e6f);
  EXPECT_FLOAT_EQ(ClockAlignmentOffset(1e6f, 0.0f), 0.0f);  // a one-second step needs no alignment
  ::Setup.TimeAxisMode = 1;
  RecordViewActive = 1;
  FrameDrawMode = 1;
  Screen(70e6f);  // M = 70 s / 7 = 10 s
  ComputeTimeAxisGraduation();
  EXPECT_FLOAT_EQ(MajorTimeStep, 20e6f);
  EXPECT_FLOAT_EQ(MinorTimeStep, 2e6f);
  EXPECT_FLOAT_EQ(TimeAxisPhaseMajor, -7e6f);  // 10:00:07 is 7 s past a multiple of 20 s
  EXPECT_FLOAT_EQ(TimeAxisPhaseMinor, -7e6f);
}

TEST_F(ChartLayout, ChartAreaOfEachPage) {
  TraceArea.FtWidth = 900.5f;
  TraceArea.FtHeight = 700.0f;  // more than the frame
  TraceArea.XySize = 420.0f;
  TraceArea.PowerWidth = 800.0f;
  TraceArea.PowerHeight = 300.0f;
  SetupChartLayout();
  EXPECT_EQ(ChartWidth, 900);
  EXPECT_EQ(ChartHeight, 600);
  CurrentPageId = kPageXY;
  SetupChartLayout();
  EXPECT_EQ(ChartWidth, 420);
  EXPECT_EQ(ChartHeight, 420);
  CurrentPageId = kPageVisualisationEPA;
  SetupChartLayout();
  EXPECT_EQ(ChartWidth, 800);
  EXPECT_EQ(ChartHeight, 300);
}

TEST_F(ChartLayout, TheXyGraphSwitchesTheOtherModesOff) {
  ::Setup.GraphType = 1;
  FrameDrawMode = 1;
  TemplateOverlayShown = 1;
  RecordViewActive = 1;
  SetupChartLayout();
  EXPECT_EQ(XyGraphActive, 1);
  EXPECT_EQ(VerticalChartMode, 0);
  EXPECT_EQ(FrameDrawMode, 0);
  EXPECT_EQ(TemplateOverlayShown, 0);
  ::Setup.GraphType = 0;
  SetupChartLayout();
  EXPECT_EQ(XyGraphActive, 0);
  RecordViewActive = 0;
}

TEST_F(ChartLayout, LogicBandAndBands) {
  TraceArea.FtHeight = 500.0f;
  ::Setup.ValidChannels.LogicChannelsOn = 1;
  ::Setup.ValidChannels.LogicChannelCount = 4;
  ::Setup.LogicTraceHeight = 50;
  SetupChartLayout();
  EXPECT_EQ(LogicBandShown, 1);
  EXPECT_EQ(LogicBandRows, 100);     // 50 x 500 / 250
  EXPECT_EQ(AnalogBandHeight, 400);  // 400, a multiple of 8
  EXPECT_EQ(LogicLaneCount, 4);
  float hb = 0, cb = 0;
  ChartChannelBand(0, &hb, &cb);  // no band from the page: the whole analog band
  EXPECT_FLOAT_EQ(hb, 400.0f);
  EXPECT_FLOAT_EQ(cb, 300.0f);
  ::Setup.ValidChannels.LogicChannelsOn = 0;
  SetupChartLayout();
  EXPECT_EQ(LogicBandShown, 0);
  EXPECT_EQ(AnalogBandHeight, 496);
  // A lane below 3 rows lowers the lane count.
  ::Setup.ValidChannels.LogicChannelCount = 16;
  ::Setup.LogicTraceHeight = 30;
  EXPECT_EQ(ComputeTextRowCount(), 3);
  EXPECT_EQ(LogicLaneCount, 10);
}

}  // namespace chart_test
