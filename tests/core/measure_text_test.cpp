#include "core/measure_text.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "acquisition/channel_scales.h"
#include "acquisition/module_bus.h"
#include "analysis/network_quantities.h"
#include "core/channel_set.h"
#include "core/lang_text.h"
#include "core/legacy_draw.h"
#include "core/service_files.h"
#include "core/setup_block.h"
#include "core/startup.h"

namespace {

uint32_t Quantity(uint32_t kind, uint32_t sub = 0, uint32_t phase = 0, uint32_t source = 0, uint32_t rank = 0,
                  uint32_t trace = 0) {
  return kind | sub << 4 | phase << 8 | source << 10 | rank << 19 | trace << 25;
}

class MeasureText : public ::testing::Test {
 protected:
  void SetUp() override {
    std::memset(&::Setup, 0, sizeof ::Setup);
    std::memset(LiveEpaParamWords, 0, sizeof LiveEpaParamWords);
    std::memset(QuantityUnitTexts, 0, sizeof QuantityUnitTexts);
    SetCurrentLanguage(kLangFrench);
    ModuleCount = 3;
    ModelFlag = 0;
  }
  void TearDown() override {
    SetCurrentLanguage(kLangFrench);
    SetLegacyDrawingDc(nullptr);
  }
  static std::string Label(uint32_t word, uint8_t with_statistic = 1, uint8_t n = 0) {
    LiveEpaParamWords[n] = word;
    char t[kMeasureLabelSize];
    BuildMeasureLabel(t, n, with_statistic);
    EXPECT_STREQ(MeasureLabels[n], t);
    return t;
  }
  static void Nominal(float volts, float amps) {
    ::Setup.NetworkNominalVoltage[0] = volts;
    ::Setup.NetworkNominalCurrent[0] = amps;
    ::Setup.NetworkVoltageUnit[0] = 1;
    ::Setup.NetworkCurrentUnit[0] = 1;
  }
};

TEST_F(MeasureText, Labels) {
  // Network type 0: phase letters "12Tm", no sub-kind names.
  EXPECT_EQ(Label(Quantity(0, 0, 0)), "U1");
  EXPECT_EQ(Label(Quantity(1, 0, 3)), "Im");
  EXPECT_EQ(Label(Quantity(0, 0, 0, 2)), "U1.max");
  EXPECT_EQ(Label(Quantity(0, 0, 0, 2), 0), "U1") << "statistic not asked for";
  EXPECT_EQ(Label(Quantity(5, 0, 0, 3)), "Freq.ave");
  EXPECT_EQ(Label(Quantity(3, 0, 1)), "E 2");
  EXPECT_EQ(Label(Quantity(4, 0, 2)), "P.FT");
  EXPECT_EQ(Label(Quantity(2, 3, 0)), "Qc1");
  EXPECT_EQ(Label(Quantity(6, 0, 0, 0, 5, 0)), "U1.Harm.5");
  EXPECT_EQ(Label(Quantity(6, 0, 0, 0, 12, 3)), "I2.Harm.12");
  EXPECT_EQ(Label(Quantity(7, 0, 0, 21)), "Voie B2");
  EXPECT_EQ(Label(Quantity(8, 0, 0, 1)), "V.Log") << "no statistic for logic inputs";
  SetCurrentLanguage(kLangGerman);
  EXPECT_EQ(Label(Quantity(7, 0, 0, 0)), "Kanal A1");
  EXPECT_EQ(Label(Quantity(8)), "Log.-Kan\xE4");

  // Three-phase: "123T" and the sub-kind names; the statistic is not added.
  ::Setup.NetworkSettings.NetworkType = 2;
  EXPECT_EQ(Label(Quantity(0, 0, 0, 1)), "U1rms");
  EXPECT_EQ(Label(Quantity(1, 1, 2)), "I3dc");
  EXPECT_EQ(Label(Quantity(0, 4, 3)), "UTTHD");
  EXPECT_EQ(Label(Quantity(2, 0, 0)), "P1");
  // Network type 1: "C" for quantities from 3 on, then the power letter.
  ::Setup.NetworkSettings.NetworkType = 1;
  EXPECT_EQ(Label(Quantity(2, 1, 0), 1, 4), "CQ");
  EXPECT_EQ(Label(Quantity(2, 1, 0), 1, 2), "Q");
}

TEST_F(MeasureText, RoundFullScales) {
  struct Case {
    float in;
    float full_scale;
    int exponent;
    int decimals;
    float unit;
  } cases[] = {
      {312.0f, 400.0f, 0, 1, 1.0f},     {0.05f, 50.0f, -1, 2, 0.001f}, {0.9f, 1000.0f, -1, 1, 0.001f},
      {299.0f, 400.0f, 0, 1, 1.0f},     {6.5f, 8.0f, 0, 3, 1.0f},      {2.1f, 4.0f, 0, 3, 1.0f},
      {15000.0f, 20.0f, 1, 2, 1000.0f}, {0.0f, 1.0f, 0, 3, 1.0f},      {0.002f, 2.0f, -1, 3, 0.001f},
  };
  for (const auto& c : cases) {
    float x = c.in;
    int8_t e = 99, d = 99;
    const float unit = ChooseMeasureDecimals(x, &e, &d);
    EXPECT_NEAR(x, c.full_scale, c.full_scale * 1e-5f) << c.in;
    EXPECT_EQ(e, c.exponent) << c.in;
    EXPECT_EQ(d, c.decimals) << c.in;
    EXPECT_FLOAT_EQ(unit, c.unit) << c.in;
  }
}

TEST_F(MeasureText, RangesAndInputRangesFromTheNominalValues) {
  Nominal(230.0f, 5.0f);
  uint8_t kv = 0, ki = 0;
  float vf = 0, cf = 0;
  ComputeMeasureScales(&kv, &ki, &vf, &cf);
  const MeasureRanges& r = MeasureRangeState;
  EXPECT_FLOAT_EQ(r.voltage.full_scale, 400.0f);
  EXPECT_EQ(r.voltage.decimals, 1);
  EXPECT_STREQ(r.voltage_unit, "V");
  EXPECT_FLOAT_EQ(r.current.full_scale, 8.0f);
  EXPECT_EQ(r.current.decimals, 3);
  EXPECT_STREQ(r.current_unit, "A");
  EXPECT_FLOAT_EQ(r.phase_power.full_scale, 2.0f);  // 1495 W -> 2 kW
  EXPECT_EQ(r.phase_power.exponent, 1);
  EXPECT_FLOAT_EQ(r.phase_energy.full_scale, 20.0f);  // 14950 -> 20 k
  EXPECT_EQ(r.phase_energy.decimals, 3);              // 2 of the rounding, one more
  // 230 x 4 = 920 V: the first range at least that is 1000 (index 19).
  EXPECT_EQ(kv, 19);
  EXPECT_FLOAT_EQ(vf, 1000.0f);
  // 5 x 4 = 20 A with sensor ratio 1: index 14.
  ::Setup.NetworkCurrentSensorMode[0] = 1;
  ComputeMeasureScales(&kv, &ki, &vf, &cf);
  EXPECT_EQ(ki, 14);
  EXPECT_FLOAT_EQ(cf, 20.0f);
  // A voltage transformer of 100 x 10^1 brings the input down to 0.92 V.
  ::Setup.NetworkVoltageRatioOn[0] = 1;
  ::Setup.NetworkRatio[0] = 100.0f;
  ::Setup.NetworkVoltageRatioExponent[0] = 3;
  ComputeMeasureScales(&kv, &ki, &vf, &cf);
  EXPECT_EQ(kv, 10);
  EXPECT_FLOAT_EQ(vf, 1000.0f);
  // Millivolts as the nominal unit step 0 ... kilovolts as step 2.
  Nominal(0.4f, 1.0f);
  ::Setup.NetworkVoltageUnit[0] = 2;
  ComputeMeasureRanges();
  EXPECT_STREQ(MeasureRangeState.voltage_unit, "V");
  EXPECT_FLOAT_EQ(MeasureRangeState.voltage.full_scale, 800.0f);
  ::Setup.NetworkNominalVoltage[0] = 1.0f;
  ComputeMeasureRanges();
  EXPECT_STREQ(MeasureRangeState.voltage_unit, "kV");
}

TEST_F(MeasureText, ValuesWithTheDecimalsOfTheirKind) {
  Nominal(230.0f, 5.0f);
  ComputeMeasureRanges();
  std::memcpy(QuantityUnitTexts[0], "\0\0\0\0\0\0", 6);
  LiveEpaParamWords[0] = Quantity(4);  // power factor
  char t[kValueTextSize];
  FormatMeasureValue(t, 0, 0.87f, 0);
  EXPECT_STREQ(t, "0.870");
  FormatMeasureValueTrimmed(t, 0, 0.87f, 0);
  EXPECT_STREQ(t, "0.87 ");
  FormatMeasureValueTrimmed(t, 0, 0.0f, 0);
  EXPECT_STREQ(t, "0 ");

  LiveEpaParamWords[1] = Quantity(0);  // voltage: 1 decimal
  std::memcpy(QuantityUnitTexts[1], "V\0\0\0\0\0", 6);
  FormatMeasureValue(t, 1, 231.26f, 0);
  EXPECT_STREQ(t, "231.3");
  FormatMeasureValue(t, 1, 2.5f, 0);
  EXPECT_STREQ(t, "2.5") << "left-aligned, trailing blanks removed";
  FormatMeasureValue(t, 1, 2.5f, 2);
  EXPECT_STREQ(t, "002.5") << "mode 2 zero-padded";
  FormatMeasureValueAndUnit(t, 1, 231.26f, 0);
  EXPECT_STREQ(t, "231.3 V");
  FormatMeasureValueAndUnit(t, 1, 231.26f, 0, {true, false, true});
  EXPECT_STREQ(t, "231.3");

  struct Case {
    uint32_t word;
    float v;
    const char* out;
  } cases[] = {
      {Quantity(1), 4.12345f, "4.123"}, {Quantity(0, 3), 1.41421f, "1.414"},
      {Quantity(1, 4), 3.14f, "3.1"},   {Quantity(0, 5), 2.06f, "2.1"},
      {Quantity(5), 50.01f, "50.010"},  {Quantity(6), 12.34f, "12.3"},
      {Quantity(7), 5.0f, ""},          {Quantity(8), 1.0f, ""},
  };
  for (const auto& c : cases) {
    LiveEpaParamWords[2] = c.word;
    FormatMeasureValue(t, 2, c.v, 0);
    EXPECT_STREQ(t, c.out) << std::hex << c.word;
  }
}

TEST_F(MeasureText, MeasurementLines) {
  Nominal(230.0f, 5.0f);
  ComputeMeasureRanges();
  LiveEpaParamWords[0] = Quantity(0);
  std::memcpy(QuantityUnitTexts[0], "V\0\0\0\0\0", 6);
  NetworkValues.Rms[0] = 2312;  // the line takes the sample from the measurement tables
  QuantityScales[0] = 0.1f;
  char line[128];
  FormatMeasureLine(line, 0);
  EXPECT_STREQ(line, "U1= 231.2 V");
  EXPECT_EQ(QuantitySamples[0], 2312);
  NetworkValues = {};

  LiveEpaParamWords[1] = Quantity(7, 0, 0, 21);
  FormatMeasureLine(line, 1);
  EXPECT_EQ(std::string(line).substr(0, 2), "B2");
  EXPECT_STREQ(MeasureLabels[1], "Voie B2");
}

TEST_F(MeasureText, RefreshCorrectsTheSetupAndKeepsTheAnalysisModeOff) {
  FixedWidthTextMetrics metrics(7);
  SetLegacyDrawingDc(&metrics);
  ::Setup.NetworkSettings.NetworkType = 2;
  ::Setup.NetworkSettings.DeltaFlag = 2;
  ::Setup.SecondaryValue[0] = 3.0f;
  ::Setup.XyOutput = 1;
  ::Setup.NetworkCurrentSensorMode[0] = 2;
  ::Setup.NetworkSettings.NetworkChannelCount = 5;
  ::Setup.EpaParamWords[3] = Quantity(5);
  struct Bounds {
    float min, max, new_min, new_max;
  } bounds[] = {{12000, 5000, 4999, 5000},   {NAN, INFINITY, 0, 10000}, {-5, 0, 0, 1},
                {20000, 30000, 9999, 10000}, {10, 20, 10, 20},          {0.9f, 0.5f, 0, 0.5f}};
  for (int n = 0; n < 6; ++n) {
    ::Setup.EpaParamMin[n] = bounds[n].min;
    ::Setup.EpaParamMax[n] = bounds[n].max;
  }
  BuildMeasureDisplayText();
  EXPECT_EQ(::Setup.NetworkSettings.NetworkType, 0) << "whatever the file held";
  EXPECT_EQ(::Setup.NetworkSettings.DeltaFlag, 1);
  EXPECT_EQ(::Setup.SecondaryValue[0], 0.0f);
  EXPECT_EQ(::Setup.XyOutput, 0);
  EXPECT_EQ(::Setup.NetworkCurrentSensorMode[0], 0);
  EXPECT_EQ(NetworkDisplayBytes[0], 10);
  EXPECT_EQ(MeasureRangeState.template_width, 12 * 7);
  EXPECT_EQ(LiveEpaParamWords[3], Quantity(5));
  EXPECT_EQ(AnalysisParamCount, 5);
  for (int n = 0; n < 6; ++n) {
    EXPECT_FLOAT_EQ(::Setup.EpaParamMin[n], bounds[n].new_min) << n;
    EXPECT_FLOAT_EQ(::Setup.EpaParamMax[n], bounds[n].new_max) << n;
  }
  EXPECT_EQ(GetNetworkTraceCount(), 0);
  ::Setup.NetworkAnalysisMode = 1;
  EXPECT_EQ(ClearNetworkMode(), 0);
  EXPECT_EQ(::Setup.NetworkAnalysisMode, 0);
}

// Every pair of bounds settles in one refresh (the setup check must be
// idempotent): 0 <= min <= max <= 10000 and min below 10000 afterwards, and a
// second refresh changes none of them.
TEST_F(MeasureText, OneRefreshSettlesEveryPairOfBounds) {
  FixedWidthTextMetrics metrics(7);
  SetLegacyDrawingDc(&metrics);
  const float values[] = {NAN,  -INFINITY, -5.0f,   -0.5f,   -0.0f, 0.0f,     0.25f,   0.5f,  0.99f,   1.0f,
                          1.5f, 9998.5f,   9999.0f, 9999.5f, 1e4f,  10000.5f, 12000.f, 3e38f, INFINITY};
  std::vector<std::pair<float, float>> pairs;
  for (float min : values)
    for (float max : values) pairs.emplace_back(min, max);
  for (size_t first = 0; first < pairs.size(); first += kAnalysisQuantityCount) {
    const size_t count = std::min<size_t>(kAnalysisQuantityCount, pairs.size() - first);
    for (size_t n = 0; n < count; ++n) {
      ::Setup.EpaParamMin[n] = pairs[first + n].first;
      ::Setup.EpaParamMax[n] = pairs[first + n].second;
    }
    BuildMeasureDisplayText();
    float min[kAnalysisQuantityCount], max[kAnalysisQuantityCount];
    std::memcpy(min, ::Setup.EpaParamMin, sizeof min);
    std::memcpy(max, ::Setup.EpaParamMax, sizeof max);
    BuildMeasureDisplayText();
    for (size_t n = 0; n < count; ++n) {
      const auto [from_min, from_max] = pairs[first + n];
      EXPECT_EQ(std::memcmp(&min[n], &::Setup.EpaParamMin[n], 4), 0) << from_min << " " << from_max;
      EXPECT_EQ(std::memcmp(&max[n], &::Setup.EpaParamMax[n], 4), 0) << from_min << " " << from_max;
      EXPECT_TRUE(min[n] >= 0.0f && min[n] <= max[n] && max[n] <= 10000.0f && min[n] < 10000.0f)
          << from_min << " " << from_max << " -> " << min[n] << " " << max[n];
    }
  }
}

TEST_F(MeasureText, AnalysisModeRefreshScalesAndNormalises) {
  // Reached only with the mode on, which the setup check never leaves on.
  Nominal(230.0f, 5.0f);
  ::Setup.NetworkAnalysisMode = 1;
  ::Setup.NetworkCurrentSensorMode[0] = 1;
  ::Setup.NetworkSettings.NetworkChannelCount = 3;
  CalibrationBlock.Gain[18] = 50000;  // range 19
  CalibrationBlock.Offset[18] = -100;
  CalibrationBlock.Gain[13] = 40000;  // range 14
  CalibrationBlock.Offset[13] = 20;
  ::Setup.EpaParamWords[0] = Quantity(4, 5, 2, 9, 60, 7);  // power factor: becomes an input copy
  ::Setup.EpaParamWords[1] = Quantity(8);                  // logic inputs not at the end
  ::Setup.EpaParamWords[2] = Quantity(12);                 // unknown kind
  ChannelSetAdd(::Setup.NetworkChannelSet.Set, 1);
  ChannelSetAdd(::Setup.NetworkChannelSet.Set, 5);
  BuildMeasureDisplayText();
  EXPECT_FLOAT_EQ(ChannelScaleSlots[0], 1000.0f / 50000);
  EXPECT_FLOAT_EQ(ChannelScaleSlots[7], 20.0f / 40000);
  EXPECT_EQ(ChannelZeroWord[2], 32668);
  EXPECT_EQ(ChannelZeroWord[3], 32788);
  EXPECT_EQ(MeasureRangeState.voltage_input_range, 19);
  // Network type 0 (forced by the refresh): trace count 2.
  const uint32_t w0 = ::Setup.EpaParamWords[0];
  EXPECT_EQ(w0 & 0xF, 7u);
  EXPECT_EQ((w0 >> 10) & 0x7F, 9u) << "the input is kept";
  EXPECT_EQ((w0 >> 19) & 0x3F, 50u) << "rank clamped";
  EXPECT_EQ((w0 >> 25) & 0x7, 0u) << "trace beyond the count";
  EXPECT_EQ((w0 >> 4) & 0xF, 0u);
  EXPECT_EQ((w0 >> 8) & 0x3, 0u);
  EXPECT_EQ(::Setup.EpaParamWords[1] & 0xF, 0u);
  EXPECT_EQ(::Setup.EpaParamWords[2] & 0xF, 0u);
  EXPECT_STREQ(MeasureLabels[0], "Voie A10");
  EXPECT_EQ(ChannelSetTest(::Setup.NetworkChannelSet, 1), 1);
  EXPECT_EQ(ChannelSetTest(::Setup.NetworkChannelSet, 5), 0);
  EXPECT_EQ(GetNetworkTraceCount(), 2);
}

TEST(MeasureHelpers, SmallOnes) {
  EXPECT_EQ(ConstantTrue(17), 1);
  EXPECT_FLOAT_EQ(Pow10f(3), 1000.0f);
  EXPECT_FLOAT_EQ(Pow10f(-2), 0.01f);
  EXPECT_EQ(TwiceByte(3), 6);
  EXPECT_EQ(TwicePlusOne(3), 7);
}

}  // namespace
