// The unit and scale-prefix texts of a channel and the largest magnitude of
// its display window.
#include "ui/shell/value_text.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>

#include "acquisition/channel_scales.h"
#include "core/channel_set.h"
#include "core/setup_block.h"
#include "ui/shell/num_pad_exchange.h"

namespace {

// Checks the texts that go with a channel's values (its unit, the scale prefix, a duration) and
// the largest magnitude its display window reaches. The formatters read global state, so the
// fixture zeroes the setup, the keypad record and the format modes before and after a case. The
// helpers then write just the fields a case needs, and the result is compared with a fixed text or
// number.
class ValueText : public ::testing::Test {
 protected:
  void SetUp() override {
    std::memset(&::Setup, 0, sizeof ::Setup);
    std::memset(&NumPadExchange, 0, sizeof NumPadExchange);
    std::memset(ChannelFormatMode, 0, sizeof ChannelFormatMode);
  }
  void TearDown() override { SetUp(); }
  static std::string Unit(uint16_t ch) {
    char out[16];
    // Filled with '#' so that a text left unwritten cannot pass for an empty one.
    std::memset(out, '#', sizeof out);
    FormatChannelUnit(ch, out, sizeof out);
    return out;
  }
  static void UserUnit(uint16_t ch, const char* unit) {
    // Copies no terminator: the zeroed setup supplies it, and a shorter unit written over a longer
    // one would keep the old tail.
    std::memcpy(::Setup.ChannelUserUnits[ch], unit, std::strlen(unit));
  }
  // With on set, mode 1 gives Hz and modes 0 and 2 take the unit of the source; with on clear the
  // slot shows its own unit.
  static void FunctionSlot(int n, uint8_t on, uint8_t mode, uint8_t source) {
    ::Setup.FunctionChannelOn[n] = on;
    ::Setup.FunctionUnitMode[n] = mode;
    ::Setup.FunctionSourceA[n] = source;
  }
};

TEST_F(ValueText, ChannelUnits) {
  ::Setup.ChannelType[0] = 1;  // a current input
  EXPECT_EQ(Unit(0), "A");
  ::Setup.ChannelFunction[1] = 2;  // scaled: its user unit, trailing spaces gone
  UserUnit(1, "bar   ");
  EXPECT_EQ(Unit(1), "bar");
  EXPECT_EQ(NumPadExchange.unitGiven, 0);
  // A scaled input without a unit tells the keypad.
  ::Setup.ChannelFunction[2] = 2;
  // Put there beforehand so that the clearing can be seen.
  std::strcpy(NumPadExchange.unitText, "V");
  EXPECT_EQ(Unit(2), "");
  EXPECT_EQ(NumPadExchange.unitGiven, 1);
  EXPECT_STREQ(NumPadExchange.unitText, "");

  const int f = kFunctionChannelFirst;
  FunctionSlot(0, 1, 1, 0);
  EXPECT_EQ(Unit(f), "Hz");
  FunctionSlot(1, 1, 0, 1);  // the unit of its source
  EXPECT_EQ(Unit(f + 1), "bar");
  FunctionSlot(2, 1, 2, uint8_t(f + 1));  // through another slot
  EXPECT_EQ(Unit(f + 2), "bar");
  FunctionSlot(3, 0, 0, 1);  // computed from its sources: its own unit
  UserUnit(f + 3, "W");
  EXPECT_EQ(Unit(f + 3), "W");
}

TEST_F(ValueText, AFunctionUnitLoopEndsAtTheFirstRepeatedChannel) {
  const int f = kFunctionChannelFirst;
  FunctionSlot(0, 1, 0, uint8_t(f + 1));
  FunctionSlot(1, 1, 0, uint8_t(f));
  UserUnit(f + 1, "rpm");
  EXPECT_EQ(Unit(f), "rpm");              // f -> f+1 -> f again: f+1 keeps its own unit
  FunctionSlot(2, 1, 2, uint8_t(f + 2));  // its own source
  UserUnit(f + 2, "N");
  EXPECT_EQ(Unit(f + 2), "N");
}

TEST_F(ValueText, TheUnitIsCutToTheBuffer) {
  ::Setup.ChannelFunction[1] = 2;
  UserUnit(1, "kWh/m2");
  // Room for three characters and the terminator.
  char out[4];
  FormatChannelUnit(1, out, sizeof out);
  EXPECT_STREQ(out, "kWh");
}

TEST_F(ValueText, LargestMagnitudeOfTheDisplayWindow) {
  const struct {
    float centre, span;
    // The larger absolute end of centre ± span / 2: centre -5 with span 2 covers -6 to -4, so 6.
    // The last bound is computed from floats because 0.2f widened differs from the double 0.2.
    double bound;
  } cases[] = {{0, 20, 10}, {5, 2, 6}, {-5, 2, 6}, {0.1f, 0.2f, double(0.1f + 0.2f / 2)}};
  for (const auto& c : cases) {
    ::Setup.ChannelDisplayLevel[7] = c.centre;
    ::Setup.ChannelDisplaySpan[7] = c.span;
    EXPECT_DOUBLE_EQ(ChannelMaxAbsBound(7), c.bound) << c.centre << " " << c.span;
  }
}

TEST_F(ValueText, ScalePrefixesByNotation) {
  const struct {
    uint8_t notation;
    double value;
    const char* prefix;
  } cases[] = {
      {0, 1500, "k"},     {0, 0.05, "m"},   {0, 0.1, "m"}, {0, 0.5, ""},  {0, 2e12, "10E12"}, {0, 2e-6, "\xB5"},
      {2, 1500, "E + 3"}, {2, 0.05, "E-3"}, {2, 5, ""},    {1, 1500, ""}, {3, 1500, ""},
  };
  for (const auto& c : cases) {
    ChannelFormatMode[3] = c.notation;
    // Starts with junk so that "no prefix" has to be written as an empty text.
    char out[20] = "junk";
    FormatValueByFormat(3, c.value, out, sizeof out);
    EXPECT_STREQ(out, c.prefix) << int(c.notation) << " " << c.value;
  }
}

// Up to 60 s the text is in seconds with three decimals; above that the two largest units are kept
// and the rest is dropped, so 61500 ms loses its half second.
TEST_F(ValueText, DurationsInTheInterfaceLanguage) {
  const struct {
    double ms;
    const char* text;
  } cases[] = {
      {1500, "1.500 s"},
      {60000, "60.000 s"},
      {61500, "1 mn 1 s"},
      {3600000 + 59 * 60000 + 59000, "1 h 59 mn"},
      {86400000.0 * 2 + 3600000 * 3.5, "2 j 3 h"},
  };
  for (const auto& c : cases) {
    char out[32];
    FormatDuration(c.ms, out, sizeof out);
    EXPECT_STREQ(out, c.text) << c.ms;
  }
  char cut[4];
  FormatDuration(1500, cut, sizeof cut);
  EXPECT_STREQ(cut, "1.5");
}

}  // namespace
