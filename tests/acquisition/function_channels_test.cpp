// Function channels: F = A X op C Y + B on display values, as display words.
#include "acquisition/function_channels.h"

#include <cstring>
#include <gtest/gtest.h>

#include "acquisition/channel_scales.h"
#include "chan_engine_support.h"

namespace {

// Checks function channels computed on an array of 16-bit display words. A test writes source
// values into words_ with WordOf, sets up function channel n in the global Setup through Define,
// calls ComputeFunctionChannels and looks at word 204 + n. A word has a meaning only with its
// slot's range, so SetUp gives all 244 slots 0 to 10, and a test that needs another range calls
// Range before it converts values.
class FunctionChannels : public chan_test::EngineState {
 protected:
  void SetUp() override {
    EngineState::SetUp();
    std::memset(words_, 0, sizeof words_);
    for (int k = 0; k < 244; ++k) Range(k, 0.0f, 10.0f);
  }
  static void Range(int k, float min, float max) {
    ChannelMinTable[k] = min;
    ChannelMaxTable[k] = max;
  }
  // The display word of value v in slot k's range.
  static uint16_t WordOf(int k, float v) {
    // The fraction is cut off: 2.0 in 0 to 10 gives 13107.2, stored as 13107. v must stay below
    // the maximum, which would give 65536 and not fit.
    return static_cast<uint16_t>((v - ChannelMinTable[k]) * 65536.0f / (ChannelMaxTable[k] - ChannelMinTable[k]));
  }
  static float ValueOf(int k, uint16_t w) {
    return w * (ChannelMaxTable[k] - ChannelMinTable[k]) / 65536.0f + ChannelMinTable[k];
  }
  static void Define(int n, uint8_t x, uint8_t y, uint8_t op, float a = 1, float c = 1, float b = 0) {
    ::Setup.FunctionSourceA[n] = x;
    ::Setup.FunctionSourceB[n] = y;
    ::Setup.FunctionOperator[n] = op;
    ::Setup.ChannelCoeffA[204 + n] = a;
    ::Setup.ChannelCoeffC[204 + n] = c;
    ::Setup.ChannelCoeffB[204 + n] = b;
  }
  uint16_t words_[244];
};

TEST_F(FunctionChannels, TheFourOperatorsWithTheirCoefficients) {
  words_[0] = WordOf(0, 2.0f);
  words_[1] = WordOf(1, 0.5f);
  // With X = 2 and Y = 0.5 the fifth case gives 2 x 2 + 3 x 0.5 + 1 = 6.5. In the last one B is
  // still added though the Y term is dropped.
  const struct {
    uint8_t op;
    float a, c, b, want;
  } cases[] = {{0, 1, 1, 0, 2.5f}, {1, 1, 1, 0, 1.5f}, {2, 1, 1, 0, 1.0f},
               {3, 1, 1, 0, 4.0f}, {0, 2, 3, 1, 6.5f}, {7, 1, 1, 0.5f, 2.5f}};  // an unknown operator keeps A X
  for (const auto& c : cases) {
    Define(0, 0, 1, c.op, c.a, c.c, c.b);
    ComputeFunctionChannels(words_);
    EXPECT_NEAR(ValueOf(204, words_[204]), c.want, 1e-3) << int(c.op);
  }
}

TEST_F(FunctionChannels, ResultsBeyondTheRangeAndDivisionsByZero) {
  words_[0] = WordOf(0, 2.0f);
  words_[1] = 0;  // Y = 0
  Define(0, 0, 1, 3);
  ComputeFunctionChannels(words_);
  EXPECT_EQ(words_[204], 65535);  // infinite
  words_[0] = 0;
  ComputeFunctionChannels(words_);
  EXPECT_EQ(words_[204], 0);  // 0 / 0: not a number
  words_[0] = WordOf(0, 8.0f);
  words_[1] = WordOf(1, 8.0f);
  Define(0, 0, 1, 0);  // 16 above the maximum 10
  ComputeFunctionChannels(words_);
  EXPECT_EQ(words_[204], 65535);
  Define(0, 0, 1, 1, 1, 1, -1);  // -1 below the minimum 0
  ComputeFunctionChannels(words_);
  EXPECT_EQ(words_[204], 0);
}

TEST_F(FunctionChannels, EachSlotHasItsOwnRangeAndALaterOneSeesAnEarlierOnesNewWord) {
  Range(204, -100, 100);
  Range(205, 0, 1000);
  words_[0] = WordOf(0, 3.0f);
  words_[1] = WordOf(1, 4.0f);
  // In this range word 0 means -100: used by FA2 it would give 10 x -100 x 3 = -3000, held at 0
  // instead of 360.
  words_[204] = 0;              // the old word of function channel 0
  Define(0, 0, 1, 2);           // FA1 = X Y = 12
  Define(1, 204, 0, 2, 10, 1);  // FA2 = 10 FA1 x X = 360
  ComputeFunctionChannels(words_);
  EXPECT_NEAR(ValueOf(204, words_[204]), 12.0f, 0.01f);
  EXPECT_NEAR(ValueOf(205, words_[205]), 360.0f, 0.5f);  // through FA1's word
}

TEST_F(FunctionChannels, ASlotSwitchedToItsOwnWordKeepsItsValue) {
  Range(204, -50, 50);
  words_[204] = 40000;
  ::Setup.FunctionChannelOn[0] = 1;
  ComputeFunctionChannels(words_);
  EXPECT_EQ(words_[204], 40000);
}

TEST_F(FunctionChannels, NothingChangesInPowerNetworkAnalysis) {
  words_[0] = WordOf(0, 2.0f);
  words_[204] = 1234;
  // Outside this mode X + X = 4 would be stored as word 26214.
  Define(0, 0, 0, 0);
  ::Setup.NetworkAnalysisMode = 1;
  ComputeFunctionChannels(words_);
  EXPECT_EQ(words_[204], 1234);
}

TEST_F(FunctionChannels, ASourceOutsideTheEarlierSlotsReadsTheSlotItself) {
  Range(204, 0, 10);
  words_[204] = WordOf(204, 3.0f);
  // Neither 250 nor 240 lies before slot 204, so X and Y both become the slot's own 3.0 and the
  // sum is 6.
  Define(0, 250, 240, 0);  // beyond every array: never read
  ComputeFunctionChannels(words_);
  EXPECT_NEAR(ValueOf(204, words_[204]), 6.0f, 1e-3);
}

}  // namespace
