// The chart layout and the time-axis graduation: the steps of the scrolling
// and the frame-mode axis, the clock alignment, the chart area of each page,
// the XY graph's modes and the logic band.
#include "chart/chart_layout.h"

#include <gtest/gtest.h>
#include <memory>

#include "acquisition/block_descriptor.h"
#include "acquisition/recorder_state.h"
#include "chart/chart_columns.h"
#include "chart/chart_overlays.h"
#include "chart/chart_render.h"
#include "chart/chart_services.h"
#include "core/channel_set.h"
#include "core/setup_block.h"
#include "core/setup_rules.h"
#include "core/startup.h"
#include "recording/recording_services.h"
#include "support/display_side_reset.h"
#include "ui/shell/app_shell.h"

namespace chart_test {

class ChartLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = std::make_unique<SetupBlock>(::Setup);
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
    ::Setup = *saved_;
  }
  std::unique_ptr<SetupBlock> saved_;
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

// The drawing modes in the layout's order: the setup's vertical chart, the
// XY graph over it, the replayed file of the last run, the live chart, the
// template overlay and the live power-network analysis.
TEST_F(ChartLayout, TheDrawingModesFollowTheSetupAndTheView) {
  struct Case {
    const char* what;
    uint8_t vertical, xy, replay, record_view, overlay, network;
    uint8_t want_xy, want_vertical, want_frame, want_overlay;
  };
  const Case cases[] = {
      {"a viewed record keeps the still frame", 0, 0, 0, 1, 0, 0, 0, 0, 1, 0},
      {"the setup's vertical chart", 1, 0, 0, 1, 0, 0, 0, 1, 1, 0},
      {"the XY graph over the vertical chart", 1, 1, 0, 1, 1, 0, 1, 0, 0, 0},
      {"the replayed file of the last run", 0, 0, 1, 1, 0, 0, 0, 0, 0, 0},
      {"the replayed file on the XY graph", 0, 1, 1, 1, 0, 0, 0, 0, 0, 0},
      {"the live chart", 1, 0, 0, 0, 0, 0, 0, 1, 0, 0},
      {"the template overlay", 0, 0, 0, 1, 1, 0, 0, 0, 0, 1},
      {"the live power-network analysis", 1, 1, 0, 0, 1, 1, 0, 0, 0, 0},
      {"a viewed power-network record", 1, 0, 0, 1, 0, 1, 0, 1, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ::Setup.SetupByte49EC = c.vertical;
    ::Setup.GraphType = c.xy;
    ::Setup.NetworkAnalysisMode = c.network;
    ReplayReloadFlag = c.replay;
    RecordViewActive = c.record_view;
    TemplateOverlayShown = c.overlay;
    FrameDrawMode = 1;  // set by the run and record-view code; the layout only clears it
    SetupChartLayout();
    EXPECT_EQ(XyGraphActive, c.want_xy);
    EXPECT_EQ(VerticalChartMode, c.want_vertical);
    EXPECT_EQ(FrameDrawMode, c.want_frame);
    EXPECT_EQ(TemplateOverlayShown, c.want_overlay);
  }
  ::Setup.SetupByte49EC = ::Setup.GraphType = ::Setup.NetworkAnalysisMode = 0;
  ReplayReloadFlag = 0;
  TemplateOverlayShown = 0;
}

// The logic band: its size in parts of the edition's scale; hidden while
// the last run's file is replayed; in the power-network analysis only in a
// viewed record whose last entry is the logic inputs and is shown.
TEST_F(ChartLayout, TheLogicBandByEditionReplayAndNetworkAnalysis) {
  TraceArea.FtHeight = 400.0f;
  ::Setup.ValidChannels.LogicChannelsOn = 1;
  ::Setup.ValidChannels.LogicChannelCount = 2;
  ::Setup.LogicTraceHeight = 50;
  const uint8_t saved_limit = LogicTraceHeightLimit;
  struct Edition {
    uint8_t limit;
    uint16_t rows, analog;
  };
  for (const Edition& e : {Edition{250, 80, 320}, Edition{200, 100, 296}, Edition{100, 200, 200}}) {
    LogicTraceHeightLimit = e.limit;
    SetupChartLayout();
    EXPECT_EQ(LogicBandRows, e.rows) << int(e.limit);
    EXPECT_EQ(AnalogBandHeight, e.analog) << int(e.limit) << ": cut to a multiple of 8";
  }
  LogicTraceHeightLimit = saved_limit;
  ReplayReloadFlag = 1;
  RecordViewActive = 1;
  CurrentBlock.BlockChannels.LogicChannelsOn = 1;
  SetupChartLayout();
  EXPECT_EQ(LogicBandShown, 0) << "the replayed file of the last run";
  ReplayReloadFlag = 0;

  ::Setup.NetworkAnalysisMode = 1;
  ::Setup.NetworkSettings.NetworkChannelCount = 3;
  ::Setup.EpaParamWords[2] = 8u;  // the last entry: the logic inputs
  ::Setup.NetworkShownSet = {};
  ChannelSetAdd(::Setup.NetworkShownSet.Set, 2);
  struct Case {
    const char* what;
    uint8_t record_view;
    uint32_t last_word;
    bool shown_in_set;
    uint8_t shown;
  };
  const Case cases[] = {
      {"a viewed record with the logic entry shown", 1, 8u, true, 1},
      {"the live analysis", 0, 8u, true, 0},
      {"the last entry is a quantity", 1, 7u | (3u << 10), true, 0},
      {"the logic entry is not shown", 1, 8u, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecordViewActive = c.record_view;
    ::Setup.EpaParamWords[2] = c.last_word;
    ::Setup.NetworkShownSet = {};
    if (c.shown_in_set) ChannelSetAdd(::Setup.NetworkShownSet.Set, 2);
    ComputeScreenBands();
    EXPECT_EQ(LogicBandShown, c.shown);
  }
  ::Setup.NetworkAnalysisMode = 0;
  ::Setup.ValidChannels.LogicChannelsOn = 0;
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

// The logic lanes in rows of the print-out layout: from the top with input 1
// nearest the analog traces, or from the bottom of the layout in input
// order; in the two editions with other limits on their own scale.
TEST_F(ChartLayout, TheLogicLanesLaidOutFromTheTopOrTheBottom) {
  const uint8_t saved_limits[2] = {LogicTraceHeightLimit, PrintRowLimit};
  ::Setup.ValidChannels.LogicChannelCount = 4;
  ::Setup.LogicTraceHeight = 50;
  struct Case {
    uint8_t height_limit, row_limit, at_bottom;
    LogicLaneRows lanes[4];  // by index
  };
  const Case cases[] = {
      {250, 250, 0, {{37, 48}, {25, 36}, {13, 24}, {1, 12}}},  // lanes of 12 rows from row 1
      {250, 250, 1, {{203, 214}, {215, 226}, {227, 238}, {239, 250}}},
      {200, 100, 1, {{77, 82}, {83, 88}, {89, 94}, {95, 100}}},  // 50 of 200 is 25 rows: lanes of 6
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.height_limit) << "/" << int(c.row_limit) << " bottom "
                                    << int(c.at_bottom));
    LogicTraceHeightLimit = c.height_limit;
    PrintRowLimit = c.row_limit;
    ::Setup.LogicGridOn = c.at_bottom;
    LayoutLogicLanes();
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(LogicLaneLayout[i].Top, c.lanes[i].Top) << i;
      EXPECT_EQ(LogicLaneLayout[i].Bottom, c.lanes[i].Bottom) << i;
    }
  }
  LogicTraceHeightLimit = saved_limits[0];
  PrintRowLimit = saved_limits[1];
  ::Setup.LogicGridOn = 0;
  ::Setup.ValidChannels.LogicChannelCount = 0;
}

}  // namespace chart_test
