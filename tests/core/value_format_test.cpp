/*
 * Checks how channel values become display text: raw words are scaled to physical values, and
 * these are written as short strings with a prefix and a unit. The formatters read global tables
 * as well as their arguments, so a fixture test sets the type, range, decimals or format mode
 * first and formats afterwards. Blanks, sign slot and cut-off digits are part of the expected
 * strings, because the text is compared exactly. The plain ValueText tests cover number helpers
 * that are called without any channel setup. One test runs two threads to show that switches
 * belong to a single call.
 */
#include "core/value_format.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

#include "acquisition/channel_scales.h"
#include "chart/print_state.h"
#include "core/channel_set.h"
#include "core/setup_block.h"
#include "ui/channels/current_channel.h"
#include "ui/shell/value_text.h"

namespace {

// A clean setup and channel-scale state for each test; channel 0 is a
// voltage input of -10..10 V, channel 1 a thermocouple in Celsius.
class ValueFormat : public ::testing::Test {
 protected:
  // The tables are globals that outlive a test, so what one test writes would otherwise reach the
  // next. Channel 0 needs no type of its own, since the cleared value 0 is the voltage type.
  // ValueTextTable and its width are not reset here; the test that uses them fills them itself.
  void SetUp() override {
    std::memset(&::Setup, 0, sizeof ::Setup);
    std::memset(ChannelMinTable, 0, sizeof ChannelMinTable);
    std::memset(ChannelMaxTable, 0, sizeof ChannelMaxTable);
    std::memset(ChannelFormatMode, 0, sizeof ChannelFormatMode);
    std::memset(ChannelPrefixPower, 0, sizeof ChannelPrefixPower);
    std::memset(ChannelDecimals, 0, sizeof ChannelDecimals);
    CurrentChannel = 0;
    PrintMode = 0;
    Range(0, -10, 10);
    ::Setup.ChannelType[1] = 3;
    Range(1, -100, 1300);
  }
  static void Range(int ch, float min, float max) {
    ChannelMinTable[ch] = min;
    ChannelMaxTable[ch] = max;
  }
  // Copies exactly six bytes and no terminator, so the text must be padded with blanks to six, as
  // in "kg    ".
  static void UserUnit(int ch, const char* six) { std::memcpy(::Setup.ChannelUserUnits[ch], six, 6); }
  char t[kValueTextSize] = {};
};

TEST_F(ValueFormat, RawWordsToPhysicalValues) {
  // The range spans 65536 steps, not 65535: 32768 gives -10 + 20 * 32768 / 65536 = 0, and only
  // 65536 reaches 10.
  EXPECT_FLOAT_EQ(RawToPhysical(32768, 0), 0.0f);
  EXPECT_FLOAT_EQ(RawToPhysical(0, 0), -10.0f);
  EXPECT_FLOAT_EQ(RawToPhysical(65536, 0), 10.0f);
  // The checked form takes both end words, 0 and 65535, and negative words as invalid, although
  // the unchecked form turns 0 into -10 V.
  EXPECT_TRUE(IsInvalidValue(RawToPhysicalChecked(0, 0)));
  EXPECT_TRUE(IsInvalidValue(RawToPhysicalChecked(65535, 0)));
  EXPECT_TRUE(IsInvalidValue(RawToPhysicalChecked(-3, 0)));
  EXPECT_FALSE(IsInvalidValue(RawToPhysicalChecked(1, 0)));
  // NaN compares unequal even to itself, so an invalid value has to be found with IsInvalidValue
  // and not with ==.
  EXPECT_TRUE(std::isnan(InvalidValue()));
}

TEST_F(ValueFormat, UnitOfEachInputType) {
  struct Case {
    // For type 0 the option changes the unit (2 gives "V/s", 3 gives "Vs"); for the temperature
    // types temp picks C, F or K.
    uint8_t type, option, temp;
    // The degree byte and its letter are separate literals because a hex escape takes in every hex
    // digit that follows: C and F would become part of it. S is no hex digit, so "\xB5S" can stay
    // whole.
    const char* unit;
  } cases[] = {
      {0, 0, 0, "V"},
      {0, 2, 0, "V/s"},
      {0, 3, 0, "Vs"},
      {1, 0, 0, "A"},
      {2, 0, 0,
       "\xB0"
       "C"},
      {3, 0, 1,
       "\xB0"
       "F"},
      {7, 0, 2,
       "\xB0"
       "K"},
      {4, 0, 0, "Hz"},
      {5, 0, 0, "\xB5S"},
      {6, 0, 0, " "},
      {8, 0, 0, "ohm"},
      {9, 0, 0, "%"},
      {10, 0, 0, ""},
  };
  for (const auto& c : cases) {
    ::Setup.ChannelType[5] = c.type;
    ::Setup.ChannelOption[5] = c.option;
    ::Setup.ChannelTempUnit[5] = c.temp;
    // The text starts as "x" to show that the unit is appended and what was there is kept.
    char text[16] = "x";
    WriteTypeUnit(5, text, 0);
    EXPECT_EQ(std::string(text), std::string("x") + c.unit) << int(c.type);
  }
  // Function channels have no type: their unit is the user unit.
  char text[16] = "";
  WriteTypeUnit(210, text, -1);
  EXPECT_STREQ(text, "");
  UserUnit(210, "kg    ");
  AppendChannelUnit(text, 210);
  EXPECT_STREQ(text, "kg");

  // Indexed by type: the three temperature types 2, 3 and 7 share class 2, and types 0, 1 and 9
  // share class 0.
  const uint8_t classes[] = {0, 0, 2, 2, 3, 4, 5, 2, 6, 0};
  for (uint8_t type = 0; type < 10; ++type) {
    ::Setup.ChannelType[5] = type;
    EXPECT_EQ(GetTypeUnitClass(5), classes[type]) << int(type);
  }
}

TEST_F(ValueFormat, PrefixAndUnit) {
  struct Case {
    uint8_t format_mode;
    // Counts steps of a thousand, not of ten: -1 is "m" and 4 is "T". Format mode 2 writes three
    // times the number, so -2 becomes "E-6". With 0 a blank takes the place of the prefix.
    int8_t exponent;
    // The first switch drops prefix and unit together, the second only the unit. The third adds a
    // decimal in the fixed-point form and has no effect on these rows.
    FormatSwitches sw;
    const char* out;
  } cases[] = {
      {0, -1, {}, "mV"},
      {0, 0, {}, " V"},
      {0, 4, {}, "TV"},
      {0, -3, {}, "nV"},
      {0, -2, {}, "\xB5V"},
      {2, 1, {}, "E+3V"},
      {2, -2, {}, "E-6V"},
      {2, 4, {}, "E+12V"},
      {2, -4, {}, "E-12V"},
      {2, 0, {}, " V"},
      {0, -1, {true, false, true}, ""},
      {0, 1, {false, true, true}, "k"},
  };
  for (const auto& c : cases) {
    ChannelFormatMode[0] = c.format_mode;
    char text[16] = "";
    AppendPrefixAndUnit(text, 0, c.exponent, c.sw);
    EXPECT_STREQ(text, c.out) << int(c.format_mode) << " " << int(c.exponent);
  }
  ChannelFormatMode[0] = 0;
  // Scaled inputs and bench mode 2 take the user unit; trailing blanks go.
  UserUnit(0, "bar   ");
  ::Setup.ChannelFunction[0] = 3;
  char text[16] = "";
  AppendPrefixAndUnit(text, 0, 0);
  EXPECT_STREQ(text, " bar");
  ::Setup.ChannelFunction[0] = 0;
  ::Setup.BenchMode = 2;
  text[0] = '\0';
  AppendPrefixAndUnit(text, 0, 1);
  EXPECT_STREQ(text, "kbar");

  ::Setup.BenchMode = 0;
  // The unit comes from channel 1, the thermocouple, even though the number is written in
  // hexadecimal.
  FormatHexValue(t, 1, 0x1A2B);
  EXPECT_STREQ(t,
               " 0x1a2b \xB0"
               "C");
}

struct FieldCase {
  const char* what;
  uint8_t type;
  float value;
  uint8_t mode;
  const char* out;
};

TEST_F(ValueFormat, ValueFieldOfTheCurrentChannel) {
  // Four significant digits follow a sign slot that is blank for positive values. 0.0123 is scaled
  // once to 12.30 with "m". 1e16 is divided by 1000 four times and stays at 10000 T, as no larger
  // prefix follows; 2e-13 stops at pico and shows 0.200. 0.9999996 would round to 1000 m, so it
  // moves up to 1.000 V. Temperatures take no kilo prefix.
  const FieldCase cases[] = {
      {"milli", 0, 0.0123f, 0, " 12.30mV"},
      {"zero keeps no prefix", 0, 0.0f, 0, " 0.000 V"},
      {"exponent mode", 0, 45000.0f, 2, " 45.00E+3"},
      {"negative", 0, -2.5f, 0, "-2.500 V"},
      {"kilo", 0, 1500.0f, 1, " 1.500kV"},
      {"stops at tera", 0, 1e16f, 0, " 10000TV"},
      {"rounds up to the next prefix", 0, 0.9999996f, 0, " 1.000 V"},
      {"temperature above 1000", 3, 1234.5f, 0,
       " 1234  \xB0"
       "C"},
      {"temperature", 3, 23.45f, 0,
       " 23.45 \xB0"
       "C"},
      {"type 5 form", 5, 123.456f, 0, " 123.5 \xB5S"},
      {"counter in FormatValueField", 6, 4500.0f, 0, " 4.500k "},
      {"small", 1, 2e-13f, 0, " 0.200pA"},
  };
  for (const auto& c : cases) {
    ::Setup.ChannelType[0] = c.type;
    // The function has no channel argument: it formats by CurrentChannel, which SetUp leaves at 0,
    // the channel whose type was just set.
    FormatValueField(t, c.value, c.mode);
    EXPECT_STREQ(t, c.out) << c.what;
  }
  FormatValueField(t, 0.0123f, 0, {true, false, true});
  EXPECT_STREQ(t, " 12.30") << "bare number";
}

TEST_F(ValueFormat, FunctionChannelsInMode1UseTheirNumberFormat) {
  CurrentChannel = 205;
  UserUnit(205, "rpm   ");
  FormatValueField(t, 1500.0f, 1);
  EXPECT_STREQ(t, " 1.500krpm");
  // Format mode 3 switches the prefix off: 1500 keeps its four digits where mode 0 wrote 1.500k.
  ChannelFormatMode[205] = 3;
  FormatValueField(t, 1500.0f, 1);
  EXPECT_STREQ(t, " 1500 rpm");
  FormatValueField(t, 12.5f, 1);
  EXPECT_STREQ(t, " 12.50 rpm");
}

TEST_F(ValueFormat, ChannelValueFieldDiffers) {
  ::Setup.ChannelType[7] = 6;  // counter
  // For a counter the fraction is cut, not rounded, and no prefix is used: 4500.7 gives 4500.
  // FormatValueField writes 4.500k for the same type.
  FormatChannelValueField(t, 4500.7f, 7, 0);
  EXPECT_STREQ(t, " 4500  ");
  // At most three divisions and no rounding up to the next prefix.
  FormatChannelValueField(t, 1e16f, 0, 0);
  EXPECT_STREQ(t, " 10000GV");
  // The prefix is chosen before rounding: 0.9999996 becomes 999.9996 m, and four digits of that
  // leave "1000." with its point.
  FormatChannelValueField(t, 0.9999996f, 0, 0);
  EXPECT_STREQ(t, " 1000.mV");
  // In mode 2 the form follows the unit class.
  FormatChannelValueField(t, 1234.5f, 1, 2);
  EXPECT_STREQ(t, " 1234 ");
  FormatValueField(t, 1234.5f, 2);  // channel 0: the engineering form
  EXPECT_STREQ(t, " 1.235E+3");
}

TEST_F(ValueFormat, FixedPointForm) {
  ChannelDecimals[0] = 2;
  ChannelPrefixPower[0] = 0;
  // Two decimals plus the extra one from the default switches make three; the next call turns the
  // extra one off and gets 3.14.
  FormatChannelValueFixed(t, 3.14159f, 0, 0);
  EXPECT_STREQ(t, "  3.142 V") << "width 6 with the extra decimal";
  FormatChannelValueFixed(t, 3.14159f, 0, 0, {false, false, false});
  EXPECT_STREQ(t, "  3.14 V");
  // The last argument picks the form: 1 drops trailing zeros, so 2.500 becomes 2.5, and 2 fills
  // the width with zeros, as in -02.500.
  FormatChannelValueFixed(t, 2.5f, 0, 1);
  EXPECT_STREQ(t, "  2.5 V");
  FormatChannelValueFixed(t, -2.5f, 0, 2);
  EXPECT_STREQ(t, "-02.500 V");
  ChannelDecimals[0] = 0;
  FormatChannelValueFixed(t, 7.0f, 0, 1, {false, false, false});
  EXPECT_STREQ(t, "   7 V") << "width 4, point removed";
  ChannelDecimals[0] = 1;
  // The prefix is fixed by the channel here and not by the size of the value: power -1 turns -0.25
  // into -250 m, with 1 + 1 decimals.
  ChannelPrefixPower[0] = -1;
  FormatChannelValueFixed(t, -0.25f, 0, 0);
  EXPECT_STREQ(t, "-250.00mV");
  FormatChannelValueAuto(t, -0.25f, 0, 0, 0);
  EXPECT_STREQ(t, "-250.00");
  // Above the range, or not a number: the engineering form with prefix.
  FormatChannelValueFixed(t, 15000.0f, 0, 0);
  EXPECT_STREQ(t, " 15.00kV");
  FormatChannelValueFixed(t, InvalidValue(), 0, 0);
  EXPECT_NE(std::string(t).find("nan"), std::string::npos);
  // Calls that name their channel must leave CurrentChannel as it was, since FormatValueField
  // formats by it.
  EXPECT_EQ(CurrentChannel, 0);
}

TEST_F(ValueFormat, RawValuesCountsAndDeltas) {
  // Three decimals plus the extra one give 5.0000. The word 49152 is three quarters of the range:
  // -10 + 15 = 5.
  ChannelDecimals[0] = 3;
  FormatRawValue(t, 0, 49152);
  EXPECT_STREQ(t, " 5.0000 V");
  FormatRawValueCompact(t, 0, 49152);
  EXPECT_STREQ(t, " 5 V");
  FormatRawValueCompactF(t, 0, 40960.0f);
  EXPECT_STREQ(t, " 2.5 V");
  // A delta is scaled by the span without adding the minimum: 3277 * 20 / 65536 = 1.00006, shown
  // as 1.0001.
  FormatRawDelta(t, 0, 3277);
  EXPECT_STREQ(t, " 1.0001 V");

  // The fourth argument turns the unit on and the fifth the leading mark. A word outside the range
  // shows the limit itself behind ">" or "<", not a value computed from the word.
  FormatCounterValue(t, 0, 70000, 1, 1);
  EXPECT_STREQ(t, "> 10.0000 V") << "the maximum of the range";
  FormatCounterValue(t, 0, 0, 1, 1);
  EXPECT_STREQ(t, "<-10.0000 V") << "the minimum";
  FormatCounterValue(t, 0, 32768, 0, 1);
  EXPECT_STREQ(t, "= 0.0000");
  FormatCounterValue(t, 0, 32768, 1, 0);
  EXPECT_STREQ(t, " 0.0000 V");
}

TEST_F(ValueFormat, ValueTextWithSuffix) {
  char d[32];
  FormatChannelValueText(1, 23.456, " max", d, sizeof d);  // thermocouple: the plain number
  EXPECT_STREQ(d, "23.456 max");
  ::Setup.NetworkAnalysisMode = 1;
  FormatChannelValueText(1, 12500.0, "", d, sizeof d);  // engineering form
  EXPECT_STREQ(d, "12.5 k");
  ::Setup.NetworkAnalysisMode = 0;
  FormatChannelValueText(0, 0.05, "/s", d, sizeof d);
  EXPECT_STREQ(d, "50 m/s");
  // Six bytes hold five characters and the terminator, so "50 m suffix" is cut after the blank.
  char small[6];
  FormatChannelValueText(0, 0.05, " suffix", small, sizeof small);
  EXPECT_STREQ(small, "50 m ");
}

TEST(ValueText, CompactFloats) {
  struct Case {
    float v;
    // 10000 is still written out while 20000 and 0.0002 take the exponent form. Zero stays plain
    // although it is smaller than 0.0002.
    const char* out;
  } cases[] = {{12.5f, "  12.5"},   {20000.0f, "2.000E+04"}, {0.0002f, "2.000E-04"}, {0.0f, "   0"},
               {-3.25f, "  -3.25"}, {10000.0f, "10000"},     {100.0f, " 100"}};
  for (const auto& c : cases) {
    char t[kValueTextSize];
    EXPECT_EQ(FormatFloatCompact(t, c.v), static_cast<int>(std::strlen(c.out))) << c.v;
    EXPECT_STREQ(t, c.out) << c.v;
  }
  const char* path = "\\SD card\\FolderREC\\File_Record_0001.rec";
  // The result points at the separator itself, so a caller that wants the bare file name has to
  // step over it.
  EXPECT_STREQ(FindLastChar(path, '\\'), "\\File_Record_0001.rec");
  EXPECT_EQ(FindLastChar("abc", '\\'), nullptr);
}

TEST(ValueText, DecimalSeparatorByLanguage) {
  for (uint8_t lang = 0; lang < 6; ++lang) {
    // An array, because the text is changed in place, and a new one in each pass. Only the first
    // point is replaced; language 1 keeps it.
    char t[] = "12.5 1.5";
    LocaliseDecimalSeparator(t, lang);
    EXPECT_STREQ(t, lang == 1 ? "12.5 1.5" : "12,5 1.5") << int(lang);
  }
}

TEST(ValueText, DoubleAutoAndEngineering) {
  struct Case {
    double v;
    // Decimals shrink as the value grows (0.123, 1234.6, 12346) and trailing zeros go, so 99.9996
    // rounds to "100".
    const char16_t* out;
  } cases[] = {{0, u"0"},           {12.5, u"12.5"}, {0.1234, u"0.123"}, {99.9996, u"100"}, {1234.56, u"1234.6"},
               {12345.6, u"12346"}, {-0.5, u"-0.5"}, {100, u"100"}};
  for (const auto& c : cases) {
    char16_t w[32];
    FormatDoubleAuto(c.v, w, sizeof w);
    EXPECT_EQ(std::u16string(w), c.out) << c.v;
  }
  // The size is given in bytes: six bytes are three char16_t, which leaves two digits and the
  // terminator.
  char16_t tiny[3];
  FormatDoubleAuto(12345.6, tiny, sizeof tiny);
  EXPECT_EQ(std::u16string(tiny), u"12");

  struct Exp {
    double v;
    // A multiple of three. The step down comes late: 0.5 keeps 0, but 0.1 takes -3 and reads as
    // 100 m.
    int e;
  } exps[] = {{1500, 3},    {999, 0},      {0.5, 0},  {0.1, -3},  {0.05, -3},
              {0.0005, -3}, {0.00005, -6}, {1e10, 9}, {1e12, 12}, {0, 0}};
  for (const auto& x : exps) EXPECT_EQ(GetEngineeringExponent(x.v), x.e) << x.v;

  char o[32];
  // Writes only the prefix and the unit; the exponent is returned so that the caller can scale the
  // number. For 12 the power is spelled out instead of a letter.
  EXPECT_EQ(FormatEngineering(1500, "V", o, sizeof o), 3);
  EXPECT_STREQ(o, "kV");
  EXPECT_EQ(FormatEngineering(0.5, "V", o, sizeof o), 0);
  EXPECT_STREQ(o, "V");
  EXPECT_EQ(FormatEngineering(2e12, "V", o, sizeof o), 12);
  EXPECT_STREQ(o, "10E12V");
  FormatValueEng(o, sizeof o, 0.0125);
  EXPECT_STREQ(o, "12.5mV");
}

TEST_F(ValueFormat, EngineeringFormsOfAChannel) {
  char o[32];
  FormatChannelValueEng(0, 12500, o, sizeof o);
  EXPECT_STREQ(o, "12.5 k");
  FormatChannelValueEng(0, 5, o, sizeof o);
  EXPECT_STREQ(o, "5 ");
  // Mode 2 writes the exponent, with blanks round a plus sign but none round a minus. Mode 3 gives
  // six decimals and no prefix, and mode 1 leaves an empty string.
  ChannelFormatMode[0] = 2;
  FormatChannelValueEng(0, 0.05, o, sizeof o);
  EXPECT_STREQ(o, "50E-3");
  FormatChannelValueEng(0, 1500, o, sizeof o);
  EXPECT_STREQ(o, "1.5E + 3");
  ChannelFormatMode[0] = 3;
  FormatChannelValueEng(0, 1.5, o, sizeof o);
  EXPECT_STREQ(o, "1.500000");
  ChannelFormatMode[0] = 1;
  FormatChannelValueEng(0, 1.5, o, sizeof o);
  EXPECT_STREQ(o, "");
}

TEST_F(ValueFormat, SwitchesOfOneCallerDoNotReachAnother) {
  // One thread formats bare numbers while another formats with units: each
  // sees only its own switches.
  std::atomic<bool> wrong{false};
  // Each thread has its own text buffer, and the channel tables are only read while both run, so a
  // mismatch can come only from state kept inside the formatter.
  auto run = [&](FormatSwitches sw, const char* expected) {
    char text[kValueTextSize];
    for (int i = 0; i < 5000; ++i) {
      FormatChannelValueField(text, 0.0123f, 0, 1, sw);
      if (std::strcmp(text, expected) != 0) wrong = true;
    }
  };
  std::thread a(run, FormatSwitches{true, false, true}, " 12.30");
  std::thread b(run, FormatSwitches{}, " 12.30mV");
  // Both threads use the flag by reference, so they must end before it is read and goes out of
  // scope.
  a.join();
  b.join();
  EXPECT_FALSE(wrong);
}

TEST_F(ValueFormat, BenchModeCoefficientTable) {
  // Outside bench mode the table is left as it is (whatever an earlier build left).
  std::memset(ValueTextTable, 'x', sizeof ValueTextTable);
  ValueTextTableWidth = 7;
  BuildValueTextTable();
  EXPECT_EQ(ValueTextTableWidth, 7) << "nothing outside bench mode";
  EXPECT_EQ(ValueTextTable[0][0], 'x');
  ::Setup.BenchMode = 1;
  // Each channel has two rows, 2 * 21 = 42 for the label and 43 for the user unit. Row 0 belongs
  // to a channel outside the set and comes out blank.
  ChannelSetAdd(::Setup.ValidChannels.Set, 21);
  ::Setup.ChannelCoeffA[21] = 2.5f;
  ::Setup.ChannelCoeffB[21] = 0.5f;
  std::memcpy(::Setup.ChannelNames[21], "Pressure (bar)            ", 26);
  std::memcpy(::Setup.ChannelUserUnits[21], "bar   ", 6);
  BuildValueTextTable();
  // The label row gets a dotted leader from column 27 to the right edge.
  EXPECT_EQ(std::string(ValueTextTable[42], kValueTextWidth),
            "   2.5__B2 Pressure " + std::string(7, ' ') + "_ _ _ _ _ _ _ _ _ _ _ _");
  EXPECT_EQ(std::string(ValueTextTable[43], kValueTextWidth), "   3__bar " + std::string(40, ' '));
  EXPECT_EQ(std::string(ValueTextTable[0], kValueTextWidth), std::string(50, ' '));
  EXPECT_EQ(ValueTextTableWidth, 50);
  // Print mode 5 leaves out the leader, so the width shrinks from 50 to 19, the length of "
  // 2.5__B2 Pressure".
  PrintMode = 5;
  BuildValueTextTable();
  EXPECT_EQ(std::string(ValueTextTable[42], kValueTextWidth), "   2.5__B2 Pressure " + std::string(30, ' '));
  EXPECT_EQ(ValueTextTableWidth, 19);
}

}  // namespace
