// The traces on paper: the seeding at a recording's start, the extremes
// tracked between two lines, the dots of a line in each channel's band, the
// logic lanes, and the channel list the recording fills.
#include "chart/paper_trace.h"

#include <gtest/gtest.h>

#include "acquisition/channel_scales.h"
#include "acquisition/module_bus.h"
#include "chart/chart_bands.h"
#include "chart/chart_columns.h"
#include "chart/paper_drive.h"
#include "support/acq_support.h"
#include "support/display_side_reset.h"

namespace {

constexpr int kChannels = 3;
constexpr uint8_t kFittedAnalogChannels = 204;  // as the module scan leaves it

class PaperTraceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    acq_test::ResetAcquisitionControl();
    qar_test::ResetDisplaySide();
    AnalogChannelCount = kChannels;
    // -10 .. 10 over the channel's band, 0.001 per word around 32768.
    for (int ch = 0; ch < kChannels; ++ch) {
      ChannelWordGain[ch] = 0.001f;
      ChannelWordOffset[ch] = 32768.0f;
      ChannelMinTable[ch] = -10.0f;
      ChannelMaxTable[ch] = 10.0f;
      TraceThickness[ch] = 1;
    }
    ::Setup.GridLayout.GridCount = 2;
    ::Setup.GridLayout.ChannelGrid[0] = 1;
    ::Setup.GridLayout.ChannelGrid[1] = 2;
    ::Setup.GridLayout.ChannelGrid[2] = 2;
    ::Setup.ValidChannels = acq_test::Channels({0, 1});
  }
  void TearDown() override {
    PaperDriveRunning = 0;
    for (int ch = 0; ch < kChannels; ++ch) TraceThickness[ch] = 0;
    LogicLaneCount = 0;
    AnalogChannelCount = kFittedAnalogChannels;  // the instrument's count again
    acq_test::ResetAcquisitionControl();
  }
  static bool Dot(int d) { return (PrintLine[d / 32] >> (d % 32)) & 1u; }
  // The lowest and highest set dot in [a, b), -1 when none.
  static std::pair<int, int> DotSpan(int a, int b) {
    int lo = -1, hi = -1;
    for (int d = a; d < b; ++d)
      if (Dot(d)) {
        if (lo < 0) lo = d;
        hi = d;
      }
    return {lo, hi};
  }
};

TEST_F(PaperTraceTest, SeedingFillsTheHistoryWithTheCurrentValues) {
  RawChannelWords[0] = 32768;          // 0 V: the middle of the range
  RawChannelWords[1] = 32768 + 5000;   // 5 V
  RawChannelWords[2] = 32768 - 10000;  // the bottom
  RawChannelWords[kPaperLogicWord] = 0x0005;
  PaperTrace.HistoryIndex = 9;
  SeedPaperTracePositions();
  EXPECT_EQ(PaperTrace.HistoryIndex, 0);
  for (int ch = 0; ch < kChannels; ++ch) {
    SCOPED_TRACE(ch);
    const uint16_t screen = RawToScreenValue(static_cast<uint8_t>(ch), RawChannelWords[ch], 0);
    for (int r = 0; r < kPaperHistoryRows; ++r) EXPECT_EQ(PaperTrace.History[r][ch], screen) << r;
    EXPECT_EQ(PaperTrace.TrackedMax[ch], RawChannelWords[ch]);
    EXPECT_EQ(PaperTrace.TrackedMin[ch], RawChannelWords[ch]);
  }
  EXPECT_EQ(PaperTrace.History[0][0], 32768);
  EXPECT_EQ(PaperTrace.History[0][1], 32768 + 16384);
  EXPECT_EQ(PaperTrace.LineLogicWord, 0x0005);
  EXPECT_EQ(PaperTrace.ChangedLogicBits, 0);
}

TEST_F(PaperTraceTest, TheLastMoveDecidesTheDirection) {
  RawChannelWords[0] = 30000;
  SeedPaperTracePositions();
  TrackTraceExtremes();  // the drive stopped: nothing is tracked
  RawChannelWords[0] = 31000;
  TrackTraceExtremes();
  EXPECT_EQ(PaperTrace.TrackedMax[0], 30000);
  PaperDriveRunning = 1;
  TrackTraceExtremes();
  EXPECT_EQ(PaperTrace.Rising[0], 1);
  RawChannelWords[0] = 29000;
  TrackTraceExtremes();
  EXPECT_EQ(PaperTrace.TrackedMax[0], 31000);
  EXPECT_EQ(PaperTrace.TrackedMin[0], 29000);
  EXPECT_EQ(PaperTrace.Rising[0], 0);
  // The line takes the extreme opposite to the last move (the maximum after a
  // fall), and the next one starts from where it ended.
  PrepareChannelTitleRows();
  PlotPaperTraceLine();
  EXPECT_EQ(PaperTrace.HistoryIndex, 1);
  EXPECT_EQ(PaperTrace.History[1][0], RawToScreenValue(0, 31000, 0));
  EXPECT_EQ(PaperTrace.TrackedMax[0], 29000);
  EXPECT_EQ(PaperTrace.TrackedMin[0], 29000);
}

TEST_F(PaperTraceTest, EachChannelsDotsStayInItsBand) {
  PrepareChannelTitleRows();
  ASSERT_EQ(AnnotationChannelCount, 2);
  EXPECT_EQ(AnnotationChannelList[0], 0);
  EXPECT_EQ(AnnotationChannelList[1], 1);
  EXPECT_EQ(AnnotationChannelList[2], kAnnotationListEnd);
  // Two equal bands over the 800 chart dots.
  int first, end;
  PaperBandDots(0, &first, &end);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(end, 400);
  PaperBandDots(1, &first, &end);
  EXPECT_EQ(first, 400);
  EXPECT_EQ(end, 800);
  struct Case {
    uint16_t a, b;
    int a_dot, b_dot;  // the dot of each value in its band
  };
  const Case cases[] = {
      {32768, 32768, 200, 600},                // both in the middle
      {32768 - 10000, 32768 + 9999, 0, 799},   // the ends of the ranges
      {32768 + 5000, 32768 - 5000, 300, 500},  // a quarter up and down
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a_dot);
    RawChannelWords[0] = c.a;
    RawChannelWords[1] = c.b;
    SeedPaperTracePositions();
    PlotPaperTraceLine();
    const auto [lo0, hi0] = DotSpan(0, 400);
    const auto [lo1, hi1] = DotSpan(400, 832);
    EXPECT_LE(lo0, c.a_dot);
    EXPECT_GE(hi0, c.a_dot - 1);
    EXPECT_LE(hi0 - lo0, 3);
    EXPECT_LE(lo1, c.b_dot);
    EXPECT_GE(hi1, c.b_dot - 1);
    EXPECT_LE(hi1 - lo1, 3);
    EXPECT_LT(hi1, 800) << "nothing in the margin";
  }
  // A jump joins the two values: the line after a rise still ends at the
  // old value (the extreme opposite to the move), the next one reaches the new.
  RawChannelWords[0] = 32768;
  SeedPaperTracePositions();
  PaperDriveRunning = 1;
  RawChannelWords[0] = 32768 + 5000;
  TrackTraceExtremes();
  PlotPaperTraceLine();
  EXPECT_LE(DotSpan(0, 400).second, 201);
  TrackTraceExtremes();
  PlotPaperTraceLine();
  const auto [lo, hi] = DotSpan(0, 400);
  EXPECT_LE(lo, 200);
  EXPECT_GE(hi, 299);
}

TEST_F(PaperTraceTest, LogicLanesShowLevelsAndTransitions) {
  ::Setup.ValidChannels.LogicChannelsOn = 1;
  LogicLaneCount = 2;
  RawChannelWords[kPaperLogicWord] = 0x0001;
  SeedPaperTracePositions();
  PrepareChannelTitleRows();
  // The bands give way to the two lanes (4 bytes at the end of the chart dots).
  int first, end;
  PaperBandDots(1, &first, &end);
  EXPECT_EQ(end, 96 * 8);
  PlotPaperTraceLine();
  PlotLogicTraceLine();
  const int lane0 = 96 * 8, lane1 = 98 * 8;
  EXPECT_TRUE(Dot(lane0 + 12)) << "lane 0 high";
  EXPECT_FALSE(Dot(lane0 + 2));
  EXPECT_TRUE(Dot(lane1 + 2)) << "lane 1 low";
  EXPECT_FALSE(Dot(lane1 + 12));
  // Lane 1 rises and falls again before the next line: still a transition.
  PaperDriveRunning = 1;
  RawChannelWords[kPaperLogicWord] = 0x0003;
  TrackTraceExtremes();
  RawChannelWords[kPaperLogicWord] = 0x0001;
  TrackTraceExtremes();
  PlotPaperTraceLine();
  PlotLogicTraceLine();
  for (int d = lane1 + 1; d < lane1 + 15; ++d) EXPECT_TRUE(Dot(d)) << d;
  EXPECT_TRUE(Dot(lane0 + 12));
}

TEST_F(PaperTraceTest, TheChannelListIsClearedExceptWhileTheBitmapPrints) {
  PrepareChannelTitleRows();
  ASSERT_EQ(AnnotationChannelCount, 2);
  EXPECT_EQ(static_cast<uint8_t>(PaperLegendText[0]), 138);
  EXPECT_EQ(PaperLegendRepeatCount, 4);
  PrintMode = 2;
  ResetAnnotationChannelList();
  PrepareChannelTitleRows();
  EXPECT_EQ(AnnotationChannelCount, 2) << "kept, not doubled";
  PrintMode = 1;
  ResetAnnotationChannelList();
  EXPECT_EQ(AnnotationChannelCount, 0);
  for (uint8_t c : AnnotationChannelList) EXPECT_EQ(c, kAnnotationListEnd);
  // A memory run prints no legend.
  Prefs.PaperRunning = 1;
  PrepareChannelTitleRows();
  EXPECT_EQ(PaperLegendText[0], '\0');
}

}  // namespace
