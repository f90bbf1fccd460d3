// The trace parameters of a run: the block description from the setup, the
// start stamp, the power-network analysis block, the sampling periods and
// the colour edit of the remote colour commands.
#include "acquisition/trace_parameters.h"

#include <cstring>
#include <gtest/gtest.h>

#include "acquisition/block_descriptor.h"
#include "acquisition/channel_scales.h"
#include "acquisition/fpga_port.h"
#include "acquisition/recorder_state.h"
#include "acquisition/sample_periods.h"
#include "analysis/network_quantities.h"
#include "chan_engine_support.h"
#include "core/legacy_draw.h"
#include "core/measure_text.h"
#include "recording/record_header.h"
#include "support/clock_at.h"

namespace {

// Sets channel, sampling and network settings in the global setup, runs SetupTraceParameters, and
// reads the result back from CurrentBlock and NetworkBlock. The fixture starts each of its tests
// with a zeroed CurrentBlock and puts the sampling index back afterwards. With network analysis
// on, the same call fills NetworkBlock and takes the block's channels from the live parameter
// words instead of the valid channels. Channel words, colour percentages and the period lookup are
// also tested by calling their functions directly.
class TraceParameters : public chan_test::EngineState {
 protected:
  void SetUp() override {
    EngineState::SetUp();
    std::memset(&CurrentBlock, 0, sizeof CurrentBlock);
    saved_index_ = SamplingIndex;
  }
  // Undoes the test's changes before the base teardown, the reverse of SetUp; a parameter count
  // left at 3 would otherwise outlive the network test.
  void TearDown() override {
    SamplingIndex = saved_index_;
    AnalysisParamCount = 0;
    EngineState::TearDown();
  }
  int32_t saved_index_ = 0;
};

TEST_F(TraceParameters, ChannelWordsDescribeTypeOptionWiringSensorAndUnit) {
  const struct {
    uint8_t type, option, wiring, thermo, cold, unit;
    uint16_t word;
  } cases[] = {
      {0, 1, 0, 0, 0, 0, 0x0800},  // voltage, option 1 in bits 11..13
      {1, 3, 0, 0, 0, 0, 0x1801},  // current
      {2, 0, 1, 0, 0, 2, 0x9902},  // PT100 three wires, kelvin; option bits kept
      {3, 0, 0, 9, 1, 1, 0x4903},  // thermocouple R (9 AND 7), not compensated, degF
      {8, 0, 0, 0, 0, 0, 0x4900},  // resistance: type 0, the rest kept from before
  };
  // Each result is fed into the next call, so the order of the rows matters. The PT100 row keeps
  // option 3 from the current row in bits 11..13: 0x0002 for the type, 0x0100 for the wiring,
  // 0x1800 kept and 0x8000 for kelvin make 0x9902.
  uint16_t word = 0;
  for (const auto& c : cases) {
    ::Setup.ChannelType[0] = c.type;
    ::Setup.ChannelOption[0] = c.option;
    ::Setup.ChannelRtdWiring[0] = c.wiring;
    ::Setup.ChannelThermoType[0] = c.thermo;
    ::Setup.ChannelColdJunction[0] = c.cold;
    ::Setup.ChannelTempUnit[0] = c.unit;
    word = BuildBlockChannelWord(0, word);
    EXPECT_EQ(word, c.word) << int(c.type);
  }
}

TEST_F(TraceParameters, TheBlockTakesTheChannelsScalesAndTheSamplingPeriod) {
  ::Setup.ChannelType[0] = 3;
  ::Setup.ChannelThermoType[0] = 9;
  ::Setup.ChannelType[1] = 8;
  // The 4, 1 and 50 come back below as the block's display span, level and screen position.
  Configure(5, 0, 4, 1, 50);
  ::Setup.ValidChannels.LogicChannelsOn = 1;
  ::Setup.ValidChannels.Set.Words[0] = 0x21;
  SamplingIndex = 22;
  RunStartTime = qar_test::ClockAt(2026, 11, 8, 7, 6, 5, 250);
  // A non-zero start value, so the 0 expected below proves that the setup writes this field.
  CurrentBlock.BlockTriggerPosition = 99;
  SetupTraceParameters();
  const BlockDescriptor& b = CurrentBlock;
  EXPECT_EQ((b.BlockChannelWords[0] >> 8) & 7, 1);  // type R
  EXPECT_EQ(b.BlockChannelWords[1] & 7, 0);         // 8 AND 7
  EXPECT_EQ((b.BlockChannelWords[1] >> 8) & 7, 1);  // kept from channel 0
  EXPECT_FLOAT_EQ(b.BlockWordGains[5], ChannelWordGain[5]);
  EXPECT_FLOAT_EQ(b.BlockWordOffsets[5], ChannelWordOffset[5]);
  EXPECT_FLOAT_EQ(b.BlockDisplaySpans[5], 4.0f);
  EXPECT_FLOAT_EQ(b.BlockDisplayLevels[5], 1.0f);
  EXPECT_EQ(b.BlockScreenPositions[5], 50);
  EXPECT_FLOAT_EQ(TraceMinTable[5], ChannelMinTable[5]);
  EXPECT_FLOAT_EQ(b.BlockSamplePeriod, 10000.0f);
  EXPECT_EQ(std::memcmp(&b.BlockChannels, &::Setup.ValidChannels, sizeof b.BlockChannels), 0);
  EXPECT_EQ(b.BlockChannels.LogicChannelsOn, 1);
  EXPECT_EQ(b.BlockTriggerPosition, 0);
  // Second, minute, hour, day, month, then the year without its century: 2026 is stored as 26.
  const uint8_t stamp[6] = {5, 6, 7, 8, 11, 26};
  EXPECT_EQ(std::memcmp(b.BlockStartTime, stamp, 6), 0);
  EXPECT_EQ(b.BlockStartMilliseconds, 250);
  // The external sampling clock has no period.
  ::Setup.MemorySpeedExt = 1;
  SetupTraceParameters();
  EXPECT_FLOAT_EQ(CurrentBlock.BlockSamplePeriod, 0.0f);
}

TEST_F(TraceParameters, PowerNetworkAnalysisFillsTheAnalysisBlock) {
  ::Setup.NetworkAnalysisMode = 1;
  ::Setup.NetworkSettings.NetworkType = 1;
  ::Setup.NetworkSettings.DeltaFlag = 2;
  ::Setup.NetworkVoltageUnit[0] = 3;
  ::Setup.NetworkCurrentUnit[0] = 4;
  ::Setup.NetworkNominalVoltage[0] = 230.7f;
  ::Setup.NetworkNominalCurrent[0] = -5.0f;  // no negative count: 0
  AnalysisParamCount = 3;
  LiveEpaParamWords[0] = 7 | (12u << 10);  // input channel 12
  LiveEpaParamWords[1] = 3;
  LiveEpaParamWords[2] = 8;  // the logic inputs
  QuantityRangeLow[1] = -100;
  QuantityRangeHigh[1] = 100;
  ::Setup.EpaParamMin[1] = 2500;  // hundredths of a percent of the range
  ::Setup.EpaParamMax[1] = 7500;
  QuantityScales[1] = 0.5f;
  std::strcpy(MeasureLabels[1], "Urms");
  std::memcpy(QuantityUnitTexts[1], "kV\0\0\0\0", 6);
  // Set beforehand because this path must leave the period alone; the last check finds 123 again.
  CurrentBlock.BlockSamplePeriod = 123.0f;
  SetupTraceParameters();
  const NetworkAnalysisBlock& nb = NetworkBlock;
  EXPECT_EQ(nb.NetworkType, 1);
  EXPECT_EQ(nb.NetworkByte2, 2);
  EXPECT_EQ(nb.QuantityCount, 3);
  EXPECT_EQ(nb.NetworkByte5, 3);
  EXPECT_EQ(nb.NetworkByte6, 4);
  EXPECT_EQ(nb.NetworkValue8, 230);
  EXPECT_EQ(nb.NetworkValue10, 0);
  // Only the first parameter word carries an input channel, 12 in the bits from 10 up, so bit 12
  // alone is set.
  EXPECT_EQ(nb.InputChannels.Set.Words[0], 1u << 12);
  // The range from -100 to 100 spans 200; 2500 is 25 percent of it, or 50, which gives -100 + 50 =
  // -50. In the same way 7500 gives 50.
  EXPECT_FLOAT_EQ(nb.Quantities[1].RangeLow, -50.0f);
  EXPECT_FLOAT_EQ(nb.Quantities[1].RangeHigh, 50.0f);
  EXPECT_FLOAT_EQ(nb.Quantities[1].Scale, 0.5f);
  EXPECT_STREQ(nb.Quantities[1].Name, "Urms");
  EXPECT_EQ(std::memcmp(nb.Quantities[1].Unit, "kV", 2), 0);
  // The block's channels are the parameters other than the logic inputs.
  EXPECT_EQ(CurrentBlock.BlockChannels.Set.Words[0], 0x3u);
  // Parameter 2, whose word is 8, sets this flag instead of a third channel bit.
  EXPECT_EQ(CurrentBlock.BlockChannels.LogicChannelsOn, 1);
  EXPECT_FLOAT_EQ(CurrentBlock.BlockSamplePeriod, 123.0f);
}

TEST_F(TraceParameters, ColourPercentages) {
  uint32_t colour = 0;
  ColourEditTarget = &colour;
  // Percentages above 100 do not share one result: 150 gives 255 but 250 gives 0. 50 percent is
  // 127.5, cut to 127.
  ColourEditPercent[0] = 150;
  ColourEditPercent[1] = 250;
  ColourEditPercent[2] = 50;
  SetColourFromPercent();
  EXPECT_EQ(ColourRed(colour), 255);
  EXPECT_EQ(ColourGreen(colour), 0);
  EXPECT_EQ(ColourBlue(colour), 127);
  // The target points at a local variable, so it must be cleared before the test returns.
  ColourEditTarget = nullptr;
  SetColourFromPercent();  // no target: nothing
}

TEST(SamplePeriods, TheTableAndItsClampedLookup) {
  EXPECT_FLOAT_EQ(GetSamplePeriod(0), 0.1f);
  EXPECT_FLOAT_EQ(GetSamplePeriod(7), 0.1f);
  EXPECT_FLOAT_EQ(GetSamplePeriod(1), 0.001f);
  EXPECT_FLOAT_EQ(GetSamplePeriod(19), 1000.0f);
  EXPECT_FLOAT_EQ(GetSamplePeriod(31), 1e7f);
  EXPECT_FLOAT_EQ(GetSamplePeriod(33), 3e7f);
  EXPECT_FLOAT_EQ(GetSamplePeriod(39), 1.8e9f);
  EXPECT_FLOAT_EQ(GetSamplePeriod(40), 3.6e9f);
  // Indexes past 40 get the period of index 40.
  EXPECT_FLOAT_EQ(GetSamplePeriod(41), 3.6e9f);
  EXPECT_FLOAT_EQ(GetSamplePeriod(255), 3.6e9f);
  // Starts with the pair 1 and 2, because index 0 yields 0.1, more than the 0.001 of index 1.
  for (int i = 2; i < kSamplePeriodCount; ++i) EXPECT_GT(SamplePeriodTable[i], SamplePeriodTable[i - 1]) << i;
}

}  // namespace
