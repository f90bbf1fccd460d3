// The power-analysis parameters as channels, with the analysis mode forced on:
// their samples from the measurement tables, their scales, ranges and units,
// and the texts of a value in their range and of the range's bounds.
#include "analysis/network_quantities.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <string>

#include "acquisition/channel_scales.h"
#include "acquisition/frame_input.h"
#include "analysis/harmonic_analysis.h"
#include "analysis/network_defaults.h"
#include "core/measure_text.h"
#include "core/value_format.h"
#include "support/recording_fixture.h"

namespace {

// Phases 0 to 2 name a single phase; kEpaTotal selects entry 3 of the tables, as the apparent
// power below shows.
constexpr uint32_t W(uint32_t quantity, uint32_t form, uint32_t phase) {
  return MakeEpaParamWord(quantity, form, phase);
}

// The tests fill the measurement tables by hand, describe a parameter with Param and read its
// 16-bit sample with Sample. The sample times QuantityScales gives the value in the parameter's
// unit.
class NetworkQuantities : public qar_test::RecordingFixture {
 protected:
  // The resets come before the test's own settings so that nothing they clear is lost. The mode
  // has to be on, since the same channel numbers otherwise mean recorder channels.
  void SetUp() override {
    RecordingFixture::SetUp();
    ResetHarmonicAnalysisState();
    ResetNetworkQuantityState();
    ::Setup.NetworkAnalysisMode = 1;
    ComputeMeasureRanges();
    for (int i = 0; i < 8; ++i) ChannelScaleSlots[i] = i % 2 == 0 ? 0.02f : 0.005f;
  }
  // The mode and both analysis states are global, so they are put back before the base fixture
  // ends; a later test would otherwise start in analysis mode.
  void TearDown() override {
    ::Setup.NetworkAnalysisMode = 0;
    ResetNetworkQuantityState();
    ResetHarmonicAnalysisState();
    RecordingFixture::TearDown();
  }
  // Parameter n with the descriptor w and its units.
  void Param(uint8_t n, uint32_t w) {
    // The word has to be in place before QuantityUnits, which takes the unit, scale and range from
    // it. Changing the word alone would leave those of the previous quantity.
    LiveEpaParamWords[n] = w;
    QuantityUnits(n);
  }
  int16_t Sample(uint8_t n) {
    // One call fills the live and the recorded array, and both must hold the same sample. The
    // value returned is the live one.
    ComputeNetworkChannelSample(n);
    EXPECT_EQ(QuantitySamples[n], QuantitySamplesRecorded[n]) << "both arrays";
    return QuantitySamples[n];
  }
};

TEST_F(NetworkQuantities, PowerSamplesAreLimited) {
  Param(0, W(kEpaPower, kEpaActive, 0));
  Param(1, W(kEpaPower, kEpaReactive, 1));
  Param(2, W(kEpaPower, kEpaApparent, kEpaTotal));
  // A power sample is the value divided by 16384, cut towards zero and held within -32000 to
  // 32000: 100.5 * 16384 gives 100 and the negative gives -100. The limit has to be applied before
  // the conversion to 16 bits, because converting an out-of-range float to an integer is undefined
  // in C++.
  struct Case {
    float value;
    int16_t sample;
  } const cases[] = {{-32001.0f * 16384, -32000},
                     {32001.0f * 16384, 32000},
                     {-1e30f, -32000},
                     {100.5f * 16384, 100},
                     {-100.5f * 16384, -100},
                     {0.0f, 0},
                     {std::numeric_limits<float>::infinity(), 32000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    NetworkValues.ActivePower[0] = c.value;
    NetworkValues.ReactivePower[1] = c.value;
    NetworkValues.ApparentPower[3] = c.value;
    EXPECT_EQ(Sample(0), c.sample);
    EXPECT_EQ(Sample(1), c.sample);
    EXPECT_EQ(Sample(2), c.sample);
  }
  // Compares the last three characters, as a prefix for the range may stand before VAR. The text
  // must be at least three characters long for this pointer to be valid.
  EXPECT_STREQ(QuantityUnitTexts[1] + std::strlen(QuantityUnitTexts[1]) - 3, "VAR");
  // Power can flow both ways, so its range is symmetric about zero.
  EXPECT_EQ(QuantityRangeLow[0], -QuantityRangeHigh[0]);
}

TEST_F(NetworkQuantities, FrequencyPowerFactorAndHarmonicSamples) {
  Param(0, W(kEpaFrequency, 0, 0));
  NetworkValues.Frequency = 50.0f;
  // One step is 0.005 Hz: 50 / 0.005 = 10000.
  EXPECT_EQ(Sample(0), 10000);
  EXPECT_FLOAT_EQ(QuantitySamples[0] * QuantityScales[0], 50.0f);
  EXPECT_STREQ(QuantityUnitTexts[0], "Hz");

  Param(1, W(kEpaPowerFactor, 0, kEpaTotal));
  NetworkValues.PowerFactor[3] = -0.5f;
  // A power factor of 1 corresponds to 2500 steps, so -0.5 gives -1250 and the sign is kept.
  EXPECT_EQ(Sample(1), -1250);

  // The rank sits from bit 19 and the series from bit 25. Ranks count from 1 but the table from 0,
  // so rank 5 of series 2 is read at [2][4].
  Param(2, W(kEpaHarmonic, 0, 0) | 5u << 19 | 2u << 25);  // harmonic 5 of series 2
  HarmonicAnalysis.HarmonicLevels[2][4] = 123;
  EXPECT_EQ(Sample(2), 123);
  char text[64];
  FormatMeasureValueAndUnit(text, 2, QuantitySamples[2] * QuantityScales[2], 0);
  // Levels are in tenths of a percent, so 123 must read 12.3 and not 123.
  EXPECT_EQ(std::string(text).substr(0, 4), "12.3") << text;
  EXPECT_NE(std::strchr(text, '%'), nullptr) << text;

  Param(3, W(kEpaHarmonic, 0, 0) | 51u << 19);  // a rank beyond 50 has no level
  EXPECT_EQ(Sample(3), 0);
}

TEST_F(NetworkQuantities, VoltageAndCurrentFormsReadTheirTables) {
  NetworkValues.Rms[2] = 20000;
  NetworkValues.Peak[2] = 30000;
  NetworkValues.Dc[3] = 1234;
  NetworkValues.Fundamental[3] = 4321;
  NetworkValues.NetworkVoltage = 777;
  NetworkValues.NeutralCurrent = 555;
  HarmonicAnalysis.ThdTable[2] = 500;
  // Ratios are in thousandths. The crest factor is 30000 * 1000 / 20000 = 1500. A THD of 500 is
  // 0.5, and the distortion is 0.5 / sqrt(1 + 0.25) = 0.447, giving 447.
  struct Case {
    uint32_t w;
    int expected;
  } const cases[] = {
      {W(kEpaVoltage, kEpaRms, 1), 20000},        {W(kEpaVoltage, kEpaPeak, 1), 30000},
      {W(kEpaVoltage, kEpaCrest, 1), 1500},       {W(kEpaVoltage, kEpaThd, 1), 500},
      {W(kEpaVoltage, kEpaDistortion, 1), 447},   {W(kEpaCurrent, kEpaDc, 1), 1234},
      {W(kEpaCurrent, kEpaFundamental, 1), 4321}, {W(kEpaVoltage, kEpaRms, kEpaTotal), 777},
      {W(kEpaCurrent, kEpaRms, kEpaTotal), 555},  {W(kEpaCurrent, kEpaCrest, 0), 0},  // rms 0: no crest factor
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.w);
    Param(0, c.w);
    // Both sides are compared as unsigned because raw words use all 16 bits: 54321 held in an
    // int16_t reads as -11215.
    EXPECT_EQ(static_cast<uint16_t>(Sample(0)), static_cast<uint16_t>(c.expected));
  }
  // The recorder input's number sits from bit 10 of the descriptor, and its raw word is passed on
  // unscaled.
  RawChannelWords[17] = 54321;
  Param(1, W(kEpaInputChannel, 0, 0) | 17u << 10);
  EXPECT_EQ(static_cast<uint16_t>(Sample(1)), 54321);
  LogicInputWord = 0x0A0F;
  Param(2, W(kEpaLogicInputs, 0, 0));
  EXPECT_EQ(Sample(2), 0x0A0F);
}

TEST_F(NetworkQuantities, UnitsScalesAndRanges) {
  const MeasureRanges& r = MeasureRangeState;
  Param(0, W(kEpaVoltage, kEpaRms, 0));
  EXPECT_STREQ(QuantityUnitTexts[0], r.voltage_unit);
  EXPECT_FLOAT_EQ(QuantityRangeHigh[0], r.voltage.full_scale);
  // The exponent counts groups of three decades, so exponent 1 divides by 1000 and the value is
  // then shown in the next larger unit.
  EXPECT_FLOAT_EQ(QuantityScales[0], 0.02f / std::pow(10.0f, 3.0f * r.voltage.exponent));
  Param(1, W(kEpaCurrent, kEpaDc, 2));
  // The DC form has a tenth of the RMS range, but on both sides of zero.
  EXPECT_FLOAT_EQ(QuantityRangeHigh[1], r.current.full_scale / 10);
  EXPECT_FLOAT_EQ(QuantityRangeLow[1], -QuantityRangeHigh[1]);
  Param(2, W(kEpaVoltage, kEpaPeak, 0));
  EXPECT_FLOAT_EQ(QuantityRangeHigh[2], 2 * r.voltage.full_scale);
  Param(3, W(kEpaCurrent, kEpaThd, 0));
  EXPECT_STREQ(QuantityUnitTexts[3], "%");
  EXPECT_FLOAT_EQ(QuantityRangeHigh[3], 600.0f);
  Param(4, W(kEpaVoltage, kEpaCrest, 0));
  EXPECT_STREQ(QuantityUnitTexts[4], "");
  EXPECT_FLOAT_EQ(QuantityScales[4], 0.001f);
  Param(5, W(kEpaPower, kEpaApparent, kEpaTotal));
  // The factor 16384 undoes the division made when the sample is computed, and the 3 covers three
  // phases: 0.02 * 3 * 0.005 * 16384 = 4.9152 per step before the prefix.
  EXPECT_FLOAT_EQ(QuantityScales[5], 0.02f * 3.0f * 0.005f * 16384 / std::pow(10.0f, 3.0f * r.total_power.exponent));
  EXPECT_EQ(std::string(QuantityUnitTexts[5]).substr(std::strlen(QuantityUnitTexts[5]) - 2), "VA");
  // An energy parameter takes its scale from its limits.
  ::Setup.EpaParamMin[6] = 2000.0f;  // -60 % of the range
  ::Setup.EpaParamMax[6] = 6000.0f;  // +20 %
  // The limits must be set before this call, which reads them. 0 to 10000 spans -max to +max, so
  // 2000 is -0.6 max and 6000 is +0.2 max; the larger size, 0.6 max, is spread over 32768 steps.
  Param(6, W(kEpaEnergy, 0, 0));
  const float max = r.phase_energy.full_scale;
  EXPECT_FLOAT_EQ(QuantityScales[6], 0.6f * max / 32768.0f) << "the larger of the upper bound and minus the lower";
  EXPECT_EQ(std::string(QuantityUnitTexts[6]).substr(std::strlen(QuantityUnitTexts[6]) - 2), "Wh");
  // A zero scale gives a defined sample.
  QuantityScales[6] = 0.0f;
  NetworkValues.Energy[0] = -5.0f;
  // The sign of the energy decides which limit a zero scale ends at: -5 goes to the lower one.
  EXPECT_EQ(Sample(6), -32000);
}

TEST_F(NetworkQuantities, TheValueAtAFractionOfTheRange) {
  char text[64], want[64];
  Param(0, W(kEpaInputChannel, 0, 0) | 3u << 10);
  // For a recorder input 1000 means the top of the range; for the other quantities below it is a
  // tenth, as they count in ten-thousandths.
  FormatChannelValueAtFraction(text, 1000.0f, 0, 1);
  FormatRawValueCompact(want, 3, 65536);
  EXPECT_STREQ(text, want) << "the top of the input's range, in thousandths";
  Param(1, W(kEpaFrequency, 0, 0));
  FormatChannelValueAtFraction(text, 1000.0f, 1, 0);
  // 10 + 0.1 * (500 - 10) = 59 Hz.
  FormatMeasureValueTrimmed(want, 1, 59.0f, 0);
  EXPECT_STREQ(text, want) << "a tenth of 10..500 Hz";
  FormatSwitches bare;
  bare.unit_text_off = true;
  // The last argument set to 1 drops the unit from the text.
  FormatChannelValueAtFraction(text, 1000.0f, 1, 1);
  FormatMeasureValueTrimmed(want, 1, 59.0f, 0, bare);
  EXPECT_STREQ(text, want);
  EXPECT_EQ(std::strstr(text, "Hz"), nullptr);
}

TEST_F(NetworkQuantities, TheBoundsOfTheRange) {
  char lower[64], upper[64], want[64];
  Param(0, W(kEpaLogicInputs, 0, 0));
  // Both buffers start non-empty, so the empty results prove that the call wrote them: logic
  // inputs have no bounds to show.
  std::strcpy(lower, "x");
  std::strcpy(upper, "x");
  FormatChannelRangeBounds(lower, upper, 0, 0);
  EXPECT_STREQ(lower, "");
  EXPECT_STREQ(upper, "");

  Param(1, W(kEpaFrequency, 0, 0));
  ::Setup.EpaParamMin[1] = 0.0f;
  ::Setup.EpaParamMax[1] = 5000.0f;
  // Limits 0 and 5000 cover the lower half of 10 to 500 Hz: 10, and 10 + 0.5 * 490 = 255. The last
  // argument takes the unit from the lower text but not from the upper one.
  FormatChannelRangeBounds(lower, upper, 1, 1);
  FormatSwitches bare;
  bare.unit_text_off = true;
  FormatMeasureValueTrimmed(want, 1, 10.0f, 0, bare);
  EXPECT_STREQ(lower, want);
  FormatMeasureValueTrimmed(want, 1, 255.0f, 0);
  EXPECT_STREQ(upper, want) << "the upper text keeps its unit";

  // Outside the mode q is a recorder channel.
  ::Setup.NetworkAnalysisMode = 0;
  // The same index 1 now means recorder input 1, and its bounds are the ends of the raw range, 0
  // and 65536, whatever the parameter limits say.
  FormatChannelRangeBounds(lower, upper, 1, 0);
  FormatRawValueCompact(want, 1, 0);
  EXPECT_STREQ(lower, want);
  FormatRawValueCompact(want, 1, 65536);
  EXPECT_STREQ(upper, want);
}

}  // namespace
