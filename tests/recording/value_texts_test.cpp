#include "recording/value_texts.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <string>
#include <utility>

#include "acquisition/channel_scales.h"
#include "acquisition/channel_values.h"
#include "acquisition/tick.h"
#include "analysis/network_quantities.h"
#include "core/measure_text.h"
#include "core/setup_block.h"
#include "recording/record_header.h"
#include "settings/settings_services.h"

namespace {

TEST(FloatCompare, EqualityToleranceAndNotANumber) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float above_one = std::nextafter(1.0f, 2.0f);
  struct Case {
    const char* what;
    uint8_t got, want;
  };
  const Case cases[] = {
      {"1 and the next float above", FloatEqual(1.0f, above_one), 0},
      {"1 and 1", FloatEqual(1.0f, 1.0f), 1},
      {"two tiny values", FloatEqual(1e-25f, 2e-25f), 1},
      {"0 and 1e-19", FloatEqual(0.0f, 1e-19f), 0},
      {"not equal", FloatNotEqual(1.0f, above_one), 1},
      {"alias", FloatEqualAlias(1e-25f, 2e-25f), 1},
      {"NaN equals anything", FloatEqual(nan, 1.0f), 1},
      {"NaN is less", FloatLess(nan, 1.0f), 1},
      {"NaN is less or equal", FloatLessOrEqual(1.0f, nan), 1},
      {"NaN is not greater", FloatGreater(nan, 1.0f), 0},
      {"NaN is not greater or equal", FloatGreaterOrEqual(nan, 1.0f), 0},
      {"1 < 2", FloatLess(1.0f, 2.0f), 1},
      {"2 < 1", FloatLess(2.0f, 1.0f), 0},
      {"1 <= 1", FloatLessOrEqual(1.0f, 1.0f), 1},
      {"2 > 1", FloatGreater(2.0f, 1.0f), 1},
      {"1 >= 1", FloatGreaterOrEqual(1.0f, 1.0f), 1},
      {"1 > 1", FloatGreater(1.0f, 1.0f), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

class ValueTextsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = std::make_unique<SetupBlock>(::Setup);
    for (int ch = 0; ch < 244; ++ch) {
      ChannelMinTable[ch] = -10.0f;
      ChannelMaxTable[ch] = 10.0f;
      ChannelDecimals[ch] = 2;
    }
    // A channel word is its own display word: physical = word x 20 / 65536 - 10.
    for (int ch = 0; ch < 204; ++ch) {
      ChannelWordGain[ch] = RecordWordGain[ch] = 20.0f / 65536.0f;
      ChannelWordOffset[ch] = RecordWordOffset[ch] = 32768.0f;
    }
  }
  void TearDown() override {
    ::Setup = *saved;
    LegacyScreenId = 0;
    std::memset(LiveEpaParamWords, 0, sizeof LiveEpaParamWords);
  }
  std::unique_ptr<SetupBlock> saved;
};

std::string Text(void (*f)(char*, uint8_t, int32_t), uint8_t n, int32_t v) {
  char t[kValueTextSize];
  std::memset(t, 'x', sizeof t);
  f(t, n, v);
  return t;
}

std::string Raw(uint8_t n, int32_t raw) {
  char t[kValueTextSize];
  FormatRawValue(t, n, raw);
  return t;
}

std::string Delta(uint8_t n, int32_t d) {
  char t[kValueTextSize];
  FormatRawDelta(t, n, d);
  return t;
}

TEST_F(ValueTextsTest, CurrentValueOfAChannelAndOfTheLogicInputs) {
  RawChannelWords[3] = 40000;
  LogicInputWord = 0xFABC;
  char t[kValueTextSize];
  FormatChannelRawText(3, t);
  EXPECT_EQ(std::string(t), Raw(3, 40000));
  FormatChannelRawText(244, t);
  char hex[kValueTextSize];
  FormatHexValue(hex, 244, 0x0ABC);  // the twelve inputs only
  EXPECT_STREQ(t, hex);
  FormatChannelRawText(250, t);  // no such channel: nothing read past the values
  EXPECT_STREQ(t, "");
}

TEST_F(ValueTextsTest, ValueBySourceMarksTheRangeEnds) {
  char t[kValueTextSize];
  FormatValueBySource(t, 3, 65535, 0);
  EXPECT_EQ(t[0], '>');
  FormatValueBySource(t, 3, 0, 0);
  EXPECT_EQ(t[0], '<');
  FormatValueBySource(t, 3, 30000, 1);
  EXPECT_EQ(t[0], '=');
  char want[kValueTextSize];
  FormatCounterValue(want, 3, RawToDisplayWordWithSource(3, 30000, 1), 1, 1);
  EXPECT_STREQ(t, want);
  // Function channels take the raw word as it is.
  FormatValueBySource(t, 210, 12345, 1);
  FormatCounterValue(want, 210, 12345, 1, 1);
  EXPECT_STREQ(t, want);
}

TEST_F(ValueTextsTest, ChannelValuesOutsideNetworkAnalysis) {
  ::Setup.NetworkAnalysisMode = 0;
  EXPECT_EQ(Text(FormatChannelValue, 7, 49152), Raw(7, 49152));
  EXPECT_EQ(Text(FormatChannelValueDelta, 7, 16384), Delta(7, 16384));
  EXPECT_EQ(Text(FormatChannelValue, 250, 1), "");
  // The difference of two words has no sign: swapping them gives the same text.
  char ab[kValueTextSize], ba[kValueTextSize];
  FormatChannelRawDifference(ab, 7, 1000, 9000, 0);
  FormatChannelRawDifference(ba, 7, 9000, 1000, 0);
  EXPECT_STREQ(ab, ba);
  EXPECT_EQ(std::string(ab), Delta(7, 8000));
}

TEST_F(ValueTextsTest, TracesOfNetworkAnalysis) {
  ::Setup.NetworkAnalysisMode = 1;
  LiveEpaParamWords[0] = 8;               // no trace
  LiveEpaParamWords[1] = 7 | (9u << 10);  // input channel 9
  LiveEpaParamWords[2] = 0;               // a voltage quantity
  QuantityRangeLow[2] = 0.0f;
  QuantityRangeHigh[2] = 400.0f;
  ::Setup.EpaParamMin[2] = 2500.0f;  // the window shows 100 .. 300
  ::Setup.EpaParamMax[2] = 7500.0f;
  std::memcpy(QuantityUnitTexts[2], "V\0\0\0\0\0", 6);
  NetworkBlock.Quantities[2].Scale = 0.5f;

  EXPECT_EQ(Text(FormatChannelValue, 0, 1234), "");
  EXPECT_EQ(Text(FormatChannelValue, 1, 1234), Raw(9, 1234));
  char want[kValueTextSize];
  FormatMeasureValue(want, 2, 200.0f, 0);  // the middle of the window
  EXPECT_EQ(Text(FormatChannelValue, 2, 32768), std::string(want) + " V");
  EXPECT_EQ(Text(FormatChannelValue, 70, 1), "");  // no such quantity

  EXPECT_EQ(Text(FormatChannelValueDelta, 1, 100), Delta(9, 100));
  // A quarter of the window: a quarter of (7500 - 2500) / 10000 of the 400 V range.
  FormatMeasureValueAndUnit(want, 2, 50.0f, 0);
  EXPECT_EQ(Text(FormatChannelValueDelta, 2, 16384), std::string(want));
  // On the channel menu screen the delta is the channel's own.
  LegacyScreenId = 4;
  EXPECT_EQ(Text(FormatChannelValueDelta, 2, 100), Delta(2, 100));

  // A quantity's sample: signed, times its scale in the loaded analysis block.
  for (const auto& [raw, value] : {std::pair<int32_t, float>{400, 200.0f}, {0xFF38, -100.0f}, {0, 0.0f}}) {
    SCOPED_TRACE(raw);
    char got[kValueTextSize];
    FormatQuantitySampleValue(got, 2, raw);
    FormatMeasureValueAndUnit(want, 2, value, 0);
    EXPECT_STREQ(got, want);
  }
  FormatQuantitySampleValue(want, 70, 1);  // no such quantity
  EXPECT_STREQ(want, "");

  // A quantity difference: |(b - a) x scale| from the loaded analysis block.
  char ab[kValueTextSize], ba[kValueTextSize];
  FormatChannelRawDifference(ab, 2, 100, 40, 0);
  FormatChannelRawDifference(ba, 2, 40, 100, 0);
  FormatMeasureValueAndUnit(want, 2, 30.0f, 0);
  EXPECT_STREQ(ab, want);
  EXPECT_STREQ(ba, want);
  // A kind-7 trace: the difference of its input channel.
  FormatChannelRawDifference(ab, 1, 100, 40, 0);
  EXPECT_EQ(std::string(ab), Delta(9, 60));
}

}  // namespace
