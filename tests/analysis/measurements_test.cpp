// The automatic measurements over trace rings written here: the span of the
// copied columns, the histogram levels and their edge cases, the crossings
// and the times they give, the statistics, and the cursor span.
#include "analysis/measurements.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>

#include "acquisition/channel_scales.h"
#include "acquisition/recorder_state.h"
#include "acquisition/run_display.h"
#include "acquisition/trace_ring.h"
#include "analysis/network_quantities.h"
#include "chart/display_trigger.h"
#include "core/setup_block.h"
#include "core/setup_rules.h"
#include "recording/cursor_columns.h"
#include "support/display_side_reset.h"

namespace {

constexpr uint8_t kA1 = 0;
constexpr uint8_t kFa1 = 204;  // a function channel: its words are its display words

class Measurements : public ::testing::Test {
 protected:
  void SetUp() override {
    InitSetupDefaults();
    qar_test::ResetDisplaySide();
    ResetMeasurementState();
    ChartColumnTime = 1000.0f;  // 1 ms per column
    CapturedSweepShown = 0;
    CursorColumnT1 = CursorColumnT2 = 0;
    // FA1 spans 0..65,536 physical units: a word is its own physical value.
    ChannelMinTable[kFa1] = 0.0f;
    ChannelMaxTable[kFa1] = 65536.0f;
  }
  void TearDown() override {
    ::Setup.NetworkAnalysisMode = 0;
    ResetMeasurementState();
    std::memset(TraceRing, 0, sizeof TraceRing);
  }
  // A full ring whose rows are in time order from row 0 (newest row 999):
  // buffer entry k is row k, the span is entries 1..998.
  void FullRing(uint8_t channel, const std::function<uint16_t(int)>& value) {
    for (int row = 0; row < kTraceRingRows; ++row) TraceRing[row][channel] = value(row);
    TraceRingWrapped = 1;
    TraceRingNewest = kTraceRingRows - 1;
  }
  void Slot(uint8_t channel, uint8_t kind) {
    ::Setup.MeasurementSlots[0][0] = channel;
    ::Setup.MeasurementSlots[0][1] = kind;
  }
  const MeasureResultRecord& Measure(uint8_t channel, uint8_t kind, uint8_t cursors = 0) {
    Slot(channel, kind);
    MeasureDispatch(0, cursors);
    return MeasureResults;
  }
};

// A square wave: `high` for the first `on` columns of every `period`.
std::function<uint16_t(int)> Square(int period, int on, uint16_t low, uint16_t high) {
  return [=](int i) { return static_cast<uint16_t>(i % period < on ? high : low); };
}

TEST_F(Measurements, AnEmptySpanLeavesEveryResultAtItsMarker) {
  TraceRingWrapped = 0;
  TraceRingNewest = 0;
  const MeasureResultRecord& r = Measure(kA1, kMeasurePeriod);
  EXPECT_EQ(r.Max, 0);
  EXPECT_EQ(r.Min, 65535);
  EXPECT_EQ(RisingCrossingCount + FallingCrossingCount, 0);
  EXPECT_FLOAT_EQ(r.Period, 0.0f);
  EXPECT_FLOAT_EQ(r.PositiveWidth, -1.0f);
  EXPECT_FLOAT_EQ(r.NegativeWidth, -1.0f);
  EXPECT_FLOAT_EQ(r.PositiveDuty, -1.0f);
  EXPECT_FLOAT_EQ(r.NegativeDuty, -1.0f);
  EXPECT_FLOAT_EQ(Measure(kA1, kMeasureRiseEdge).RiseTime, -1.0f);
  EXPECT_FLOAT_EQ(Measure(kA1, kMeasureFallEdge).FallTime, -1.0f);
  // The mean of nothing is not a number, which no readout shows.
  EXPECT_FALSE(Measure(kA1, kMeasureMean).Mean >= 0.0f);
}

TEST_F(Measurements, TheRingIsCopiedOldestFirst) {
  // Wrapped at row 500: the oldest row is 501.
  for (int row = 0; row < kTraceRingRows; ++row) TraceRing[row][kA1] = static_cast<uint16_t>(row);
  TraceRingWrapped = 1;
  TraceRingNewest = 500;
  PrepareMeasurementColumns(kA1);
  EXPECT_EQ(MeasureSampleBuffer[0], 501);
  EXPECT_EQ(MeasureSampleBuffer[498], 999);
  EXPECT_EQ(MeasureSampleBuffer[499], 0);
  EXPECT_EQ(MeasureSampleBuffer[998], 499);
  EXPECT_EQ(MeasureRangeStart, 1);
  EXPECT_EQ(MeasureRangeEnd, 999);
  // Not wrapped: rows 0 up to the newest.
  TraceRingWrapped = 0;
  TraceRingNewest = 300;
  PrepareMeasurementColumns(kA1);
  EXPECT_EQ(MeasureSampleBuffer[299], 299);
  EXPECT_EQ(MeasureSampleBuffer[300], 0);
  EXPECT_EQ(MeasureRangeEnd, 300);
}

TEST_F(Measurements, TwoFlatLevelsGiveTheHistogramPeaks) {
  const uint16_t low = 78 * 128 + 20, high = 390 * 128 + 10;  // within 32 units of the levels
  FullRing(kA1, Square(100, 50, low, high));
  const MeasureResultRecord& r = Measure(kA1, kMeasurePositiveOvershoot);
  EXPECT_EQ(r.Top, 390 * 128);
  EXPECT_EQ(r.Base, 78 * 128 + 31);
  EXPECT_EQ(r.Max, high);
  EXPECT_EQ(r.Min, low);
  EXPECT_EQ(r.Mid, (r.Top + r.Base) / 2);
  EXPECT_FLOAT_EQ(r.PositiveOvershoot, 0.0f);
  EXPECT_FLOAT_EQ(Measure(kA1, kMeasureNegativeOvershoot).NegativeOvershoot, 0.0f);
  // A spike above the top level is an overshoot of the amplitude.
  TraceRing[10][kA1] = 390 * 128 + 5000;
  EXPECT_NEAR(Measure(kA1, kMeasurePositiveOvershoot).PositiveOvershoot, 5000.0 * 100 / (390 * 128 - (78 * 128 + 31)),
              0.01);
}

TEST_F(Measurements, LevelsCloseToTheCentreFallBackToTheExtremes) {
  // Every sample within bins 0..3: Max is less than 5 bins above the centre
  // (Top = Max) and Min sits in bin 0 (Base = 31).
  FullRing(kA1, Square(20, 10, 100, 400));
  const MeasureResultRecord& r = Measure(kA1, kMeasureAmplitude);
  EXPECT_EQ(r.TopFound, 0);
  EXPECT_EQ(r.Top, 400);
  EXPECT_EQ(r.Base, 31);
  // Min in a higher bin, less than 5 bins below the centre: Base = Min.
  FullRing(kA1, Square(20, 10, 10000, 10400));
  EXPECT_EQ(Measure(kA1, kMeasureLow).Base, 10000);
}

TEST_F(Measurements, CursorsInEitherOrderMeasureTheSameSpan) {
  FullRing(kA1, [](int i) { return static_cast<uint16_t>(i * 10); });
  CursorColumnT1 = 200;
  CursorColumnT2 = 600;
  const MeasureResultRecord a = Measure(kA1, kMeasureMax, 1);
  EXPECT_EQ(a.Min, 2000);
  EXPECT_EQ(a.Max, 5990);
  CursorColumnT1 = 600;
  CursorColumnT2 = 200;
  const MeasureResultRecord b = Measure(kA1, kMeasureMax, 1);
  EXPECT_EQ(b.Min, a.Min);
  EXPECT_EQ(b.Max, a.Max);
  // Both cursors on one column: an empty span.
  CursorColumnT1 = CursorColumnT2 = 300;
  EXPECT_EQ(Measure(kA1, kMeasureMax, 1).Max, 0);
  EXPECT_EQ(MeasureResults.Min, 65535);
}

TEST_F(Measurements, CursorColumnsBeyondTheBufferAreHeldToIt) {
  FullRing(kFa1, [](int) { return uint16_t{1000}; });
  CursorColumnT1 = 1023;
  CursorColumnT2 = 900;
  for (uint8_t kind : {kMeasureMax, kMeasurePeriod, kMeasureRiseEdge, kMeasureMean, kMeasureRms, kMeasureStdDev})
    Measure(kFa1, kind, 1);
  EXPECT_EQ(MeasureRangeStart, 900);
  EXPECT_EQ(MeasureRangeEnd, kMeasureBufferSize - 1);
}

TEST_F(Measurements, ThePeriodComesFromTheLongerCrossingList) {
  // One rising crossing only: period 0.0.
  FullRing(kA1, [](int i) { return static_cast<uint16_t>(i < 500 ? 10000 : 50000); });
  EXPECT_FLOAT_EQ(Measure(kA1, kMeasureFrequency).Period, 0.0f);
  EXPECT_EQ(RisingCrossingCount, 1);
  // Three falling crossings 200 columns apart, two rising ones 300 apart:
  // the falling list drives the period.
  FullRing(kA1, [](int i) {
    const bool high = i < 100 || (i >= 200 && i < 300) || (i >= 500 && i < 600);
    return static_cast<uint16_t>(high ? 50000 : 10000);  // falls at 99, 299, 599; rises at 199, 499
  });
  Measure(kA1, kMeasurePeriod);
  ASSERT_GT(FallingCrossingCount, RisingCrossingCount);
  EXPECT_EQ(FallingCrossingCount, 3);
  EXPECT_NEAR(MeasureResults.Period, 0.25, 1e-6);
  // Equal counts (rising at 99, 299, .., falling at 149, 349, ..): the rising list.
  FullRing(kA1, [](int i) { return static_cast<uint16_t>(i % 200 >= 100 && i % 200 < 150 ? 50000 : 10000); });
  Measure(kA1, kMeasurePeriod);
  ASSERT_EQ(RisingCrossingCount, FallingCrossingCount);
  EXPECT_FLOAT_EQ(MeasureResults.Period,
                  (RisingCrossings[RisingCrossingCount - 1] - RisingCrossings[0]) * 0.001f / (RisingCrossingCount - 1));
}

TEST_F(Measurements, TextbookSignals) {
  // A square of 100 columns (0.1 s): 10 Hz.
  FullRing(kA1, Square(100, 50, 10000, 50000));
  EXPECT_NEAR(Measure(kA1, kMeasureFrequency).Period, 0.1, 0.001);
  // A PWM signal of 30 % on: the duty cycles and widths, within one column.
  FullRing(kA1, Square(100, 30, 10000, 50000));
  const MeasureResultRecord& r = Measure(kA1, kMeasurePositiveDuty);
  EXPECT_NEAR(r.PositiveDuty, 30.0, 1.0);
  EXPECT_NEAR(r.NegativeDuty, 70.0, 1.0);
  EXPECT_NEAR(r.PositiveWidth, 0.030, 0.001);
  EXPECT_NEAR(r.NegativeWidth, 0.070, 0.001);
  // A ramp from 0 to 64,000 over 640 columns after 100 low columns: the
  // 10-90 % rise takes 80 % of the ramp, within one column.
  FullRing(kA1, [](int i) {
    if (i < 100) return uint16_t{0};
    if (i >= 740) return uint16_t{64000};
    return static_cast<uint16_t>((i - 100) * 100);
  });
  const MeasureResultRecord& e = Measure(kA1, kMeasureRiseEdge);
  const double levels = (e.Level90 - e.Level10) / 100.0;  // columns between the two levels
  EXPECT_NEAR(e.RiseTime, levels * 0.001, 0.0011);
  EXPECT_NEAR(e.RiseTime, 0.512, 0.02);
}

TEST_F(Measurements, TheStatisticsOfASquare) {
  // Levels 1,000 and 3,000 half the time each: mean 2,000, rms sqrt(5e6),
  // population standard deviation 1,000.
  FullRing(kFa1, Square(2, 1, 1000, 3000));
  EXPECT_NEAR(Measure(kFa1, kMeasureMean).Mean, 2000.0, 128.0 / 2);
  EXPECT_NEAR(Measure(kFa1, kMeasureRms).Rms, std::sqrt(5.0e6), 3.0);
  EXPECT_NEAR(Measure(kFa1, kMeasureStdDev).StdDev, 1000.0, 1.0);
  EXPECT_STRNE(MeasureResults.RmsText, "");
}

TEST_F(Measurements, AHalfFilledRingOfASteadyLevelHasThatMean) {
  for (int row = 0; row < 500; ++row) TraceRing[row][kFa1] = 20000;
  TraceRingWrapped = 0;
  TraceRingNewest = 500;
  EXPECT_NEAR(Measure(kFa1, kMeasureMean).Mean, 20000.0, 0.5);
  EXPECT_NEAR(Measure(kFa1, kMeasureRms).Rms, 20000.0, 1.0);
  EXPECT_NEAR(Measure(kFa1, kMeasureStdDev).StdDev, 0.0, 0.5);
}

TEST_F(Measurements, SignedSamplesAreBinnedWithoutNegativeBins) {
  // Network-analysis mode on a parameter that is not an input channel: the
  // words are signed.
  ::Setup.NetworkAnalysisMode = 1;
  AnalysisParamCount = 2;
  LiveEpaParamWords[0] = 1;
  FullRing(kA1, Square(100, 50, static_cast<uint16_t>(-20000), 20000));
  const MeasureResultRecord& r = Measure(kA1, kMeasureAmplitude);
  EXPECT_EQ(r.Min, -20000);
  EXPECT_EQ(r.Max, 20000);
  EXPECT_NEAR(r.Top, 20000, 128);
  EXPECT_NEAR(r.Base, -20000, 128);
  EXPECT_EQ(MeasureUnsignedSamples, 0);
  ResetNetworkQuantityState();
}

}  // namespace
