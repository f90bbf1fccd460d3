// Resistance measurement, platinum probes and the lead measurement of
// three-wire probes.
#include "acquisition/rtd.h"

#include <cmath>
#include <gtest/gtest.h>

#include "acquisition/channel_scales.h"
#include "acquisition/input_types.h"
#include "chan_engine_support.h"
#include "platform/hw/signals.h"

namespace {

using chan_test::ResistanceWord;

TEST(RtdTable, HoldsTheIec60751ResistancesBetweenItsClampRows) {
  EXPECT_FLOAT_EQ(RtdTable[0].ohms, 10.0f);
  EXPECT_FLOAT_EQ(RtdTable[0].celsius, -219.415f);
  EXPECT_FLOAT_EQ(RtdTable[kRtdTableSize - 1].ohms, 500.0f);
  EXPECT_FLOAT_EQ(RtdTable[kRtdTableSize - 1].celsius, 850.0f);
  const struct { float celsius, ohms; } rows[] = {{-200, 18.52f}, {0, 100.0f}, {100, 138.51f}, {850, 390.48f}};
  for (const auto& r : rows) {
    int i = 0;
    while (i < kRtdTableSize - 1 && RtdTable[i].celsius != r.celsius) ++i;
    EXPECT_FLOAT_EQ(RtdTable[i].ohms, r.ohms) << r.celsius;
  }
  for (int i = 1; i < kRtdTableSize - 1; ++i) {
    EXPECT_GT(RtdTable[i].ohms, RtdTable[i - 1].ohms);
    EXPECT_NEAR(RtdTable[i].ohms, plat::hw::PlatinumResistance(100.0, RtdTable[i].celsius), 0.005);
  }
}

TEST(RtdTable, ResistanceToTemperatureFollowsTheProbeAndClamps) {
  for (double t = -200; t <= 850; t += 5)
    EXPECT_NEAR(RtdTemperatureFromResistance(static_cast<float>(plat::hw::PlatinumResistance(100.0, t))), t, 0.1) << t;
  EXPECT_FLOAT_EQ(RtdTemperatureFromResistance(600.0f), 850.0f);
  EXPECT_FLOAT_EQ(RtdTemperatureFromResistance(5.0f), -219.415f);
  EXPECT_FLOAT_EQ(RtdTemperatureFromResistance(10.0f), -219.415f);
}

TEST(ResistanceCorrection, MapsMeasuredToTrueWithinItsLimits) {
  EXPECT_FLOAT_EQ(CorrectResistance(4004.0f), 4000.0f);
  EXPECT_FLOAT_EQ(CorrectResistance(7509.0f), 7500.0f);
  EXPECT_FLOAT_EQ(CorrectResistance(17.0f), 20.0f);
  EXPECT_NEAR(CorrectResistance(3504.0f), 3500.0f, 1e-3);
  EXPECT_NEAR(CorrectResistance(0.0f), 0.1f * 20.0f / 17.0f, 1e-6);  // limited to 0.1
  EXPECT_FLOAT_EQ(CorrectResistance(1e6f), 100000.0f);
  EXPECT_NEAR(CorrectResistance(NAN), 0.1f * 20.0f / 17.0f, 1e-6);
}

class Resistance : public chan_test::EngineState {};

TEST_F(Resistance, CalibrationPointsGiveTheOhmsOfEachSegment) {
  Configure(0, kInputResistance, 2000, 1000);  // a span of 2000 ohms: the tenfold range
  Configure(1, kInputResistance, 500, 250);
  ASSERT_EQ(ChannelResistanceRange[0], 1);
  ASSERT_EQ(ChannelResistanceRange[1], 0);
  for (double ohms : {100.0, 150.0, 199.0, 350.0, 499.0, 800.0, 999.0, 1100.0})
    EXPECT_NEAR(ResistanceFromRaw(1, ResistanceWord(ohms)), ohms, 0.1) << ohms;
  // The tenfold range works in units of ten ohms, through the correction.
  EXPECT_NEAR(ResistanceFromRaw(0, ResistanceWord(2000, true)), 200.0, 0.05);
  EXPECT_NEAR(ConvertResistanceValue(0, ResistanceWord(4004, true)), 4000.0, 1.5);
  EXPECT_NEAR(LastResistance[0], 4000.0, 1.5);
  // Other range bytes have no calibration points.
  ChannelResistanceRange[1] = 2;
  EXPECT_TRUE(std::isnan(ResistanceFromRaw(1, 40000)));
}

TEST_F(Resistance, NoResistanceBelowZero) {
  Configure(0, kInputResistance, 500, 250);
  EXPECT_FLOAT_EQ(ConvertResistanceValue(0, 100), 0.0f);  // far below the 100 ohm point
  // An uncalibrated unit (all reference words 0) gives no value but no fault.
  std::memset(CalibrationBlock.Reference, 0, sizeof CalibrationBlock.Reference);
  EXPECT_FLOAT_EQ(ConvertResistanceValue(0, 40000), 0.0f);
  EXPECT_EQ(Convert(0, 40000), 0);
}

TEST_F(Resistance, TwoWireProbesLoseTheirLeads) {
  Configure(0, kInputPt100, 200, 100);
  Configure(1, kInputPt1000, 200, 100);
  ::Setup.ChannelLeadResistance[0] = 150.0f;  // 1.5 ohm a lead
  ::Setup.ChannelLeadResistance[1] = 150.0f;
  const double r100 = plat::hw::PlatinumResistance(100, 100.0);
  EXPECT_NEAR(ConvertRtdValue(0, ResistanceWord(r100 + 3.0)), 100.0, 0.1);
  // The PT1000 is read in the tenfold range: its leads count a tenth.
  const double r1000 = plat::hw::PlatinumResistance(1000, 100.0);
  EXPECT_NEAR(ConvertRtdValue(1, ResistanceWord(r1000 + 3.0, true)), 100.0, 0.15);
  // Units.
  ::Setup.ChannelTempUnit[0] = 1;
  EXPECT_NEAR(ConvertRtdValue(0, ResistanceWord(r100 + 3.0)), 212.0, 0.2);
  ::Setup.ChannelTempUnit[0] = 2;
  EXPECT_NEAR(ConvertRtdValue(0, ResistanceWord(r100 + 3.0)), 373.15, 0.1);
}

TEST_F(Resistance, ThreeWireProbesMeasureTheirLeadAsARunningMean) {
  Configure(0, kInputPt100, 200, 100);
  ::Setup.ChannelRtdWiring[0] = 1;
  const double r = plat::hw::PlatinumResistance(100, 50.0);
  const double lead = 2.0;
  // Main word: the probe and one lead; lead word: the probe and two leads.
  for (int i = 0; i < 40; ++i) {
    ConvertRtdValue(0, ResistanceWord(r + lead));
    ConvertFrameChannelValue(0, ResistanceWord(r + 2 * lead));
  }
  EXPECT_NEAR(LeadResistance[0], lead, 0.05);
  EXPECT_NEAR(ConvertRtdValue(0, ResistanceWord(r + lead)), 50.0, 0.15);
  // The option board adds 0.2 ohm to a three-wire PT100.
  BoardRevision = 1;
  EXPECT_NEAR(ConvertRtdValue(0, ResistanceWord(r + lead - 0.2)), 50.0, 0.15);
}

TEST_F(Resistance, TwoSuccessiveLeadJumpsRestartTheMeanOneDoesNot) {
  Configure(0, kInputPt100, 200, 100);
  ::Setup.ChannelRtdWiring[0] = 1;
  const double r = 120.0;
  auto lead_frame = [&](double lead) {
    ConvertRtdValue(0, ResistanceWord(r + 1.0));  // main: one lead of 1 ohm
    ConvertFrameChannelValue(0, ResistanceWord(r + 1.0 + lead));
  };
  for (int i = 0; i < 60; ++i) lead_frame(1.0);
  ASSERT_NEAR(LeadResistance[0], 1.0, 0.05);
  // One jump: the mean moves by a sixteenth of it only.
  lead_frame(5.0);
  const float after_one = LeadResistance[0];
  EXPECT_NEAR(after_one, 1.0, 0.05);
  lead_frame(1.0);
  EXPECT_NEAR(LeadResistance[0], 1.25, 0.05);
  EXPECT_EQ(LeadJumpCount[0], 0);
  // Two in a row: the mean restarts with the second.
  for (int i = 0; i < 60; ++i) lead_frame(1.0);
  lead_frame(5.0);
  EXPECT_EQ(LeadJumpCount[0], 1);
  lead_frame(5.0);
  EXPECT_EQ(LeadJumpCount[0], 0);
  EXPECT_NEAR(LeadResistance[0], 5.0, 0.05);
  EXPECT_FLOAT_EQ(LeadAccumulator[0], 16 * LeadResistance[0]);  // the mean starts from this value
  // A reset restarts it too.
  ResetChannelConversionState(0);
  EXPECT_FLOAT_EQ(LeadAccumulator[0], -1.0f);
  EXPECT_FLOAT_EQ(LeadResistance[0], 0.0f);
}

TEST_F(Resistance, APt1000LeadCountsATenth) {
  Configure(0, kInputPt1000, 200, 100);
  ::Setup.ChannelRtdWiring[0] = 1;
  const double r = plat::hw::PlatinumResistance(1000, 20.0);
  for (int i = 0; i < 40; ++i) {
    ConvertRtdValue(0, ResistanceWord(r + 5.0, true));
    ConvertFrameChannelValue(0, ResistanceWord(r + 10.0, true));
  }
  EXPECT_NEAR(LeadResistance[0], 0.05, 0.01);  // 5 ohms in units of ten ohms, tenth again
}

}  // namespace
