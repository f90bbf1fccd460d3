// Peak tracking and the trace columns: the column value of a channel and of
// the logic word, how many columns a frame commits at each column interval,
// the ring's wrap, and the power-network sweep.
#include "acquisition/peak_tracking.h"

#include <gtest/gtest.h>

#include "acquisition/display_trigger.h"
#include "acquisition/frame_chain.h"
#include "acquisition/frame_input.h"
#include "acquisition/run_display.h"
#include "acquisition/trace_columns.h"
#include "acquisition/trace_ring.h"
#include "chart/chart_services.h"
#include "core/startup.h"
#include "support/acq_support.h"
#include "support/display_side_reset.h"

namespace {

class PeakTrackingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    acq_test::ResetAcquisitionControl();
    qar_test::ResetDisplaySide();
    DisplayFrameCounter = 0;
    ChartSubMode = 0;
    CapturedSweepShown = 0;
    ChartColumnTime = 1000.0f;
  }
  void TearDown() override {
    ChartSubMode = 0;
    qar_test::ResetDisplaySide();
  }
  // One frame of the chain: the counter, then the display samples.
  void Frame() {
    ++DisplayFrameCounter;
    ProcessDisplaySamples();
  }
  // Columns committed by one frame.
  int ColumnsOfOneFrame() {
    const int before = RowsWritten();
    Frame();
    return RowsWritten() - before;
  }
  int RowsWritten() { return TraceRingWrapped * TraceColumnCount + TraceRingHead; }
};

TEST_F(PeakTrackingTest, AColumnShowsItsOlderExtremeAndTheNewerStartsTheNext) {
  RawChannelWords[0] = 100;
  InitChannelPeaks(RawChannelWords);
  TrackChannelPeak(300, 0);
  TrackChannelPeak(50, 0);
  CommitTraceColumn();
  EXPECT_EQ(TraceRing[0][0], 300);  // the maximum came first
  EXPECT_EQ(PeakMax[0], 50);
  EXPECT_EQ(PeakMin[0], 50);  // the next column starts from 50
  RawChannelWords[0] = 60;
  CommitTraceColumn();
  EXPECT_EQ(TraceRing[1][0], 50);
}

TEST_F(PeakTrackingTest, PeaksCompareSignedInPowerNetworkAnalysis) {
  RawChannelWords[0] = 0;
  InitChannelPeaks(RawChannelWords);
  TrackChannelPeak(0xFFF0, 0);  // -16 signed: a new minimum
  EXPECT_EQ(PeakMin[0], 0);
  EXPECT_EQ(PeakMax[0], 0xFFF0);
  ::Setup.NetworkAnalysisMode = 1;
  InitChannelPeaks(RawChannelWords);
  TrackChannelPeak(0xFFF0, 0);
  EXPECT_EQ(PeakMin[0], 0xFFF0);
  EXPECT_EQ(PeakMax[0], 0);
}

// A record's chunk: the words of channel 2 among four per scan, tracked as
// a run, leave the extremes and the direction that the words taken one by
// one leave, compared unsigned and signed; the other channels are untouched.
TEST_F(PeakTrackingTest, ARunOfAChannelsWordsTracksAsTheWordsOneByOne) {
  const uint16_t run[] = {500, 900, 200, 0xFFF0, 700, 100, 0x8000, 650, 0x7FFF, 400};
  const int count = int(sizeof run / sizeof run[0]);
  uint16_t chunk[4 * count];
  for (int i = 0; i < 4 * count; ++i) chunk[i] = 1234;
  for (int i = 0; i < count; ++i) chunk[4 * i + 2] = run[i];
  for (int network = 0; network <= 1; ++network) {
    ::Setup.NetworkAnalysisMode = static_cast<uint8_t>(network);
    for (int prefix = 1; prefix <= count; ++prefix) {
      for (int ch = 0; ch < 4; ++ch) RawChannelWords[ch] = 600;
      InitChannelPeaks(RawChannelWords);
      for (int i = 0; i < prefix; ++i) TrackChannelPeak(run[i], 2);
      const uint16_t high = PeakMax[2], low = PeakMin[2];
      const uint8_t direction = PeakDirection[2];
      InitChannelPeaks(RawChannelWords);
      TrackChannelPeaks(&chunk[2], prefix, 4, 2);
      EXPECT_EQ(PeakMax[2], high) << network << " " << prefix;
      EXPECT_EQ(PeakMin[2], low) << network << " " << prefix;
      EXPECT_EQ(PeakDirection[2], direction) << network << " " << prefix;
      EXPECT_EQ(PeakMax[1], 600);
      EXPECT_EQ(PeakMin[3], 600);
    }
  }
  ::Setup.NetworkAnalysisMode = 0;
}

TEST_F(PeakTrackingTest, ALogicPulseWithinAColumnShowsInThatColumnOnly) {
  LogicInputWord = 0;
  InitChannelPeaks(RawChannelWords);
  for (uint16_t w : {0, 1, 0}) UpdateLogicInputWord(w);
  EXPECT_EQ(SetLogicWordBaseline(), 1);
  // The next column: still 0, so the bit flips back.
  UpdateLogicInputWord(0);
  EXPECT_EQ(SetLogicWordBaseline(), 0);
  // A bit that stays changed keeps its new value.
  UpdateLogicInputWord(4);
  EXPECT_EQ(SetLogicWordBaseline(), 4);
  UpdateLogicInputWord(4);
  EXPECT_EQ(SetLogicWordBaseline(), 4);
}

TEST_F(PeakTrackingTest, IdleChartColumnsPerFrameFollowTheColumnInterval) {
  struct Row {
    float interval_us;
    int columns;
  };
  // The interval doubles per extra column within a frame.
  const Row rows[] = {{2000.0f, 1}, {1000.0f, 1}, {500.0f, 2}, {250.0f, 3}, {125.0f, 4}, {100.0f, 5}};
  ChartSubMode = 2;  // the column time itself is the interval
  for (const Row& r : rows) {
    SCOPED_TRACE(r.interval_us);
    ResetPeakTracking();
    TraceRingWrapped = 0;
    ChartColumnTime = r.interval_us;
    EXPECT_EQ(ColumnsOfOneFrame(), r.columns);
  }
}

TEST_F(PeakTrackingTest, TheTimeBaseIndexSetsTheIdleColumnInterval) {
  struct Row {
    int32_t index;
    int columns_in_ten_frames;
  };
  // 10 x period / 1000 columns: index 25 1,000 us, 26 2,000 us, 23 200 us
  // (four per frame), 22 100 us (five). Index 24 alternates 0 and 1,000 us:
  // the 0 counts as 1,000 us, one column per frame.
  const Row rows[] = {{25, 10}, {26, 5}, {27, 2}, {23, 4 * 10 / 2}, {22, 5 * 10 / 2}, {24, 10}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.index);
    ResetPeakTracking();
    TraceRingWrapped = 0;
    TimeBaseIndex = r.index;
    int columns = 0;
    for (int f = 0; f < 10; ++f) columns += ColumnsOfOneFrame();
    EXPECT_EQ(columns, r.columns_in_ten_frames);
  }
}

TEST_F(PeakTrackingTest, TheInterval0OfIndex24NeverLoops) {
  uint8_t alternation = 0;
  EXPECT_FLOAT_EQ(IdleColumnInterval(24, 0, &alternation), 1000.0f);
  EXPECT_FLOAT_EQ(IdleColumnInterval(24, 0, &alternation), 1000.0f);  // the 0 of every second time
  EXPECT_FLOAT_EQ(IdleColumnInterval(25, 0, &alternation), 1000.0f);
  EXPECT_FLOAT_EQ(IdleColumnInterval(23, 0, &alternation), 200.0f);
}

TEST_F(PeakTrackingTest, ARunCommitsItsColumnsOnItsOwnClock) {
  Prefs.RecorderState = 1;
  ChartColumnTime = 250.0f;  // four columns per millisecond frame
  DisplayFrameCounter = 500;
  PlotRunning = 1;
  ProcessDisplaySamples();  // the run's first column resets the clock and the plot
  EXPECT_EQ(DisplayFrameCounter, 0u);
  EXPECT_EQ(PlotRunning, 0);
  EXPECT_EQ(RunColumnCounter, 1u);
  for (int f = 0; f < 10; ++f) Frame();
  EXPECT_EQ(RunColumnCounter, 41u);  // 4 per frame, the next due at 10.25 frames
  EXPECT_DOUBLE_EQ(NextColumnTime, 41 * 0.25);
  // Between columns a slow clock only tracks the peaks.
  ChartColumnTime = 100000.0f;
  ResetPeakTracking();
  RawChannelWords[0] = 7;
  Frame();
  const uint32_t columns = RunColumnCounter;
  RawChannelWords[0] = 9000;
  Frame();
  EXPECT_EQ(RunColumnCounter, columns);
  EXPECT_EQ(PeakMax[0], 9000);
  // A column time of 0 commits one column per frame, not the loop's bound.
  ChartColumnTime = 0.0f;
  ResetPeakTracking();
  Frame();
  Frame();
  EXPECT_EQ(RunColumnCounter, 2u);
}

TEST_F(PeakTrackingTest, TheRingWrapsFromItsLastRow) {
  TraceRingHead = 999;
  CommitTraceColumn();
  EXPECT_EQ(TraceRingHead, 0);
  EXPECT_EQ(TraceRingWrapped, 1);
}

TEST_F(PeakTrackingTest, NothingIsTrackedWhileADisplayTriggerOwnsTheRing) {
  DisplayTriggerFastMode = 1;
  Frame();
  Frame();
  EXPECT_EQ(TraceRingHead, 0);
  DisplayTriggerFastMode = 0;
  ::Setup.NetworkModeRequest = 1;
  DisplayTriggerDone = 1;
  Frame();
  EXPECT_EQ(TraceRingHead, 0);
}

TEST_F(PeakTrackingTest, ANetworkSweepAtASlowTimeBaseEndsAfterTheColumnCount) {
  ::Setup.NetworkModeRequest = 1;
  ::Setup.NetworkAnalysisMode = 1;
  TimeBaseIndex = 25;
  CapturedSweepShown = 1;
  PrepareDisplayTrigger();
  EXPECT_EQ(DisplayTriggerFastMode, 0);
  EXPECT_EQ(DisplayTriggerState, kNetworkTriggerArmed);
  for (int c = 0; c < 999; ++c) CommitTraceColumn();
  EXPECT_EQ(DisplayTriggerDone, 0);
  CommitTraceColumn();
  EXPECT_EQ(DisplayTriggerState, kNetworkSweepComplete);
  EXPECT_EQ(DisplayTriggerDone, 1);
  Frame();  // the complete sweep holds the ring
  EXPECT_EQ(TraceRingHead, 0);
}

TEST_F(PeakTrackingTest, TheFastNetworkSweepArmsTheCaptureAndIsForcedWhenItDoesNotEnd) {
  ::Setup.NetworkModeRequest = 1;
  ::Setup.NetworkAnalysisMode = 1;
  ::Setup.ValidChannels = acq_test::Channels({0, 1});
  ::Setup.ValidChannels.LogicChannelsOn = 1;
  TimeBaseIndex = 21;
  CapturedSweepShown = 1;
  PrepareDisplayTrigger();
  EXPECT_EQ(DisplayTriggerFastMode, 1);
  EXPECT_EQ(FpgaStatusWord(plat::hw::kStatusSamplingIndex), 2);
  EXPECT_EQ(FastChannelCount, 3);
  EXPECT_EQ(FpgaStatusWord(plat::hw::kStatusRecordedMask), (0x3 | BitMask16(204)) * 2);
  EXPECT_EQ(FpgaStatusWord32(plat::hw::kStatusScansPerBlock), 1024u);
  EXPECT_EQ(FpgaStatusWord32(plat::hw::kStatusPostTrigger), 1000u);
  EXPECT_EQ(FpgaStatusWord32(plat::hw::kStatusPreTrigger), 24u);
  EXPECT_EQ(FpgaStatusWord(plat::hw::kStatusLastPageBytes), 1024);  // 3 x 1024 words: 2 whole pages and a full last one
  EXPECT_EQ(FpgaStatusWord(plat::hw::kStatusWholePages), 4);
  EXPECT_EQ(FpgaStatusWord(kStatusAcqMode), 3);
  EXPECT_EQ(FpgaStatusWord(kStatusAcqControl) & kAcqRun, kAcqRun);
  // The capture runs on: the check forces it once its time is up, and the
  // sweep is complete when the running bit drops.
  SetFpgaStatusWord(kStatusAcqStatus, kAcqStatusRunning);
  CheckFastDisplayTrigger();
  EXPECT_EQ(FpgaStatusWord(kStatusAcqControl) & kAcqTrigger, 0);
  Tick5msCount += 101;
  CheckFastDisplayTrigger();
  EXPECT_EQ(FpgaStatusWord(kStatusAcqControl) & kAcqTrigger, kAcqTrigger);
  SetFpgaStatusWord(kStatusAcqStatus, 0);
  CheckFastDisplayTrigger();
  EXPECT_EQ(DisplayTriggerState, kNetworkSweepComplete);
  EXPECT_EQ(DisplayTriggerDone, 1);
}

}  // namespace
