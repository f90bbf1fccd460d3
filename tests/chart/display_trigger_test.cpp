// The chart's display trigger: where the crossing sits in the sweep for each
// position, the raw level of each level setting, the row-by-row test with
// its start side, crossing, post-trigger rows and time-out, the sweep shown
// and re-armed, and the disarm.
#include "chart/display_trigger.h"

#include <gtest/gtest.h>

#include "acquisition/channel_scales.h"
#include "acquisition/frame_input.h"
#include "acquisition/peak_tracking.h"
#include "acquisition/run_display.h"
#include "acquisition/trace_columns.h"
#include "support/acq_support.h"
#include "support/display_side_reset.h"

namespace {

constexpr uint8_t kChannel = 2;

class DisplayTriggerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    acq_test::ResetAcquisitionControl();
    qar_test::ResetDisplaySide();
    // Channel 2: -10 .. 10 on the screen, 0.001 per word around 32768.
    ChannelWordGain[kChannel] = 0.001f;
    ChannelWordOffset[kChannel] = 32768.0f;
    ChannelMinTable[kChannel] = -10.0f;
    ChannelMaxTable[kChannel] = 10.0f;
    ::Setup.DisplayTriggerChannel = kChannel;
    TimeBaseIndex = 25;
    CapturedSweepShown = 1;
  }
  void TearDown() override {
    CapturedSweepShown = 0;
    qar_test::ResetDisplaySide();
  }
  void Arm(int8_t level, uint8_t position, uint8_t edge = 0) {
    ::Setup.DisplayTriggerLevel = level;
    ::Setup.DisplayTriggerPosition = position;
    ::Setup.DisplayTriggerEdge = edge;
    ApplyDisplayTriggerSettings();
  }
  // n committed columns with channel 2 at word w.
  void Rows(int n, uint16_t w) {
    RawChannelWords[kChannel] = w;
    for (int i = 0; i < n; ++i) CommitTraceColumn();
  }
};

TEST_F(DisplayTriggerTest, ThePositionPlacesTheCrossingInTheSweep) {
  struct Row {
    uint8_t position;
    uint16_t before, after;
  };
  const Row rows[] = {{0, 0, 1000}, {5, 500, 500}, {9, 900, 100}, {10, 999, 1}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.position);
    Arm(0, r.position);
    EXPECT_EQ(RowsBeforeTest, r.before);
    EXPECT_EQ(RowsAfterCrossing, r.after);
    EXPECT_EQ(ChartTriggerState, kChartTriggerArmed);
    EXPECT_EQ(TraceRingNewest, 0);  // arming empties the ring
    EXPECT_EQ(TraceRingHead, 0);
  }
}

TEST_F(DisplayTriggerTest, TheLevelIsAShareOfTheDisplayRange) {
  struct Row {
    int8_t level;
    uint16_t raw;
  };
  const Row rows[] = {{-100, 22768}, {0, 32768}, {50, 37768}, {100, 42768}};
  for (const Row& r : rows) {
    SCOPED_TRACE(static_cast<int>(r.level));
    Arm(r.level, 0);
    EXPECT_NEAR(TriggerLevelRaw, r.raw, 1);
  }
}

TEST_F(DisplayTriggerTest, ARisingCrossingFiresAndThePostTriggerRowsCompleteTheSweep) {
  Arm(0, 5);
  Rows(500, 40000);  // the pre-trigger part fills first, untested
  EXPECT_EQ(ChartTriggerState, kChartTriggerArmed);
  Rows(3, 40000);  // already above the level: the start side comes first
  EXPECT_EQ(ChartTriggerState, kChartTriggerArmed);
  Rows(1, 20000);
  EXPECT_EQ(ChartTriggerState, kChartTriggerWaiting);
  Rows(1, 32768);  // at the level is not above it
  EXPECT_EQ(ChartTriggerState, kChartTriggerWaiting);
  Rows(1, 32769);
  EXPECT_EQ(ChartTriggerState, kChartTriggerFired);
  Rows(499, 32769);
  EXPECT_EQ(SweepCaptured, 0);
  Rows(1, 32769);
  EXPECT_EQ(ChartTriggerState, kChartTriggerCaptured);
  EXPECT_EQ(SweepCaptured, 1);
  // The captured sweep holds the ring until it is shown.
  const int16_t head = TraceRingHead;
  ++DisplayFrameCounter;
  ProcessDisplaySamples();
  EXPECT_EQ(TraceRingHead, head);
  ShowTriggeredSweep();
  EXPECT_EQ(ChartTriggerState, kChartTriggerArmed);  // re-armed for the next sweep
  EXPECT_EQ(TraceRingCopy[999][kChannel], 32769);    // the sweep in time order, kept as the backup
}

TEST_F(DisplayTriggerTest, AFallingEdgeFiresAtOrBelowTheLevel) {
  Arm(0, 0, 1);
  Rows(1, 20000);  // below: the start side of a falling edge is above
  EXPECT_EQ(ChartTriggerState, kChartTriggerArmed);
  Rows(1, 40000);
  EXPECT_EQ(ChartTriggerState, kChartTriggerWaiting);
  Rows(1, 32768);
  EXPECT_EQ(ChartTriggerState, kChartTriggerFired);
}

TEST_F(DisplayTriggerTest, InAMemoryAcquisitionEverySweepComesFromTheTimeOut) {
  ::Setup.MemoryMode = 1;
  Prefs.RecorderState = 1;
  Arm(0, 0);
  RawChannelWords[kChannel] = 20000;
  for (int i = 0; i < 999; ++i) {
    RawChannelWords[kChannel] = i % 2 ? 40000 : 20000;  // crossings that do not count
    CommitTraceColumn();
  }
  EXPECT_EQ(ChartTriggerState, kChartTriggerWaiting);
  CommitTraceColumn();
  EXPECT_EQ(ChartTriggerState, kChartTriggerFired);  // the 1000th row without a crossing
}

TEST_F(DisplayTriggerTest, DisarmAndRestoreMarkTheRingFull) {
  Arm(0, 5);
  DisarmDisplayTrigger();
  EXPECT_EQ(ChartTriggerState, kChartTriggerIdle);
  EXPECT_EQ(TraceRingNewest, 999);
  EXPECT_EQ(FpgaStatusWord(kStatusAcqControl), 0);
  Arm(0, 5);
  TraceRingCopy[10][0] = 1234;
  RestoreSweepBackup();
  EXPECT_EQ(CapturedSweepShown, 0);
  EXPECT_EQ(TraceRing[10][0], 1234);
  EXPECT_EQ(TraceRingNewest, 999);
  EXPECT_EQ(ChartTriggerState, kChartTriggerIdle);
}

TEST_F(DisplayTriggerTest, TheFastestSpeedsLetTheFpgaCaptureTheSweep) {
  ::Setup.ValidChannels = acq_test::Channels({0, kChannel});
  TimeBaseIndex = 21;
  Arm(0, 5);
  EXPECT_EQ(ChartTriggerCapturing, 1);
  EXPECT_EQ(CaptureWordsPerScan, 2);
  EXPECT_EQ(CaptureReleaseMark, 2048 - 500);
  EXPECT_EQ(FpgaStatusWord32(plat::hw::kStatusScansPerBlock), 2048u);
  // The row test is off; the poll forces a capture that does not end.
  SetFpgaStatusWord(kStatusAcqStatus, kAcqStatusRunning);
  Rows(600, 40000);
  EXPECT_EQ(ChartTriggerState, kChartTriggerArmed);
  Tick5msCount += 201;
  CheckDisplayTriggerCapture();
  EXPECT_EQ(FpgaStatusWord(kStatusAcqControl) & kAcqTrigger, kAcqTrigger);
  SetFpgaStatusWord(kStatusAcqStatus, 0);
  CheckDisplayTriggerCapture();
  EXPECT_EQ(SweepCaptured, 1);
}

}  // namespace
