#include "recording/time_texts.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>

#include "acquisition/block_descriptor.h"
#include "acquisition/clock_time.h"
#include "core/lang_text.h"
#include "support/clock_at.h"

namespace {

class TimeTextsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    SetCurrentLanguage(kLangFrench);
    CurrentBlock = BlockDescriptor{};
  }
};

std::string Span(float seconds, uint8_t bare) {
  char out[64];
  std::memset(out, 'x', sizeof out);  // the text must not depend on what the buffer held
  FormatTimeSpan(out, seconds, bare);
  return out;
}

// Leading and inner blanks belong to the texts.
TEST_F(TimeTextsTest, TimeSpanExamples) {
  struct Case {
    float seconds;
    uint8_t bare;
    const char* text;
    int32_t mantissa;
    uint8_t unit;
  };
  const Case cases[] = {
      {0.0025f, 0, " T=2.500ms", 2, 1},
      {12.34f, 0, " T=12.34 s", 12, 2},
      {150.0f, 0, " T=2min30s", 2, 3},
      {3725.0f, 0, " T=1H02min05s", 1, 4},
      {90000.0f, 0, " T=1J01H00min", 1, 5},
      {2.0f, 1, "2 s", 2, 2},
      {2.5f, 1, "2.5 s", 2, 2},
      {75.5f, 1, "1min15.5s", 1, 3},
      // Edges of the unit bands.
      {0.000999f, 0, " T=999.0\xB5s", 999, 0},
      {0.001f, 0, " T=1.000ms", 1, 1},
      {59.99f, 0, " T=59.99 s", 59, 2},
      {60.0f, 0, " T=1min00s", 1, 3},
      // Minus sign inside the plain number, in front of the compound one.
      {-0.0025f, 0, " T=-2.500ms", -2, 1},
      {-150.0f, 0, " T=-2min30s", 2, 3},
      // Exactly one day: hours and minutes always, seconds never.
      {86400.0f, 0, " T=1J00H00min", 1, 5},
      // From 1,000 days on the day count alone, without a unit.
      {1000.0f * 86400.0f, 0, " T=1000J", 1000, 5},
      // The mantissa is truncated toward zero.
      {0.002999f, 0, " T=2.999ms", 2, 1},
      // 119.995 s rounds to the next minute rather than showing 1min59.9s.
      {119.995f, 1, "2min00s", 2, 3},
      // The tenth is dropped once hours are shown.
      {3661.5f, 1, "1H01min01s", 1, 4},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Span(c.seconds, c.bare), c.text) << c.seconds;
    EXPECT_EQ(TimeSpanMantissa, c.mantissa) << c.seconds;
    EXPECT_EQ(TimeSpanUnit, c.unit) << c.seconds;
  }
}

TEST_F(TimeTextsTest, DayLetterFollowsTheLanguage) {
  const char* const letters[] = {"J", "D", "T", "D", "G", "D"};
  for (uint8_t lang = 0; lang < kLanguageCount; ++lang) {
    SetCurrentLanguage(lang);
    EXPECT_EQ(Span(90000.0f, 0), std::string(" T=1") + letters[lang] + "01H00min") << int(lang);
  }
}

TEST_F(TimeTextsTest, TimeSpanStaysBoundedForExtremeValues) {
  // Beyond every count the instrument makes: no overflow, a bounded text.
  for (float v : {3.0e38f, -3.0e38f, 1.0e-30f}) {
    const std::string s = Span(v, 0);
    EXPECT_LE(s.size(), 24u) << v << ": " << s;
  }
}

std::string Frequency(float period, const char* before = "") {
  char out[64];
  std::strcpy(out, before);
  FormatFrequencyText(out, period);
  return out;
}

TEST_F(TimeTextsTest, FrequencyExamples) {
  struct Case {
    float period;
    const char* text;
  };
  const Case cases[] = {
      {0.002f, " 500.0 Hz   "},
      {0.0001f, " 10.00 KHz   "},
      {20.0f, "  ---- Hz   "},
      {0.0f, "  ---- Hz   "},
      {10.0f, " 0.100 Hz   "},
      {10.001f, "  ---- Hz   "},
      {-0.002f, " 500.0 Hz   "},  // the frequency of the
                                  // absolute value, no sign
      {2.0e-7f, " 5.000 MHz   "},
  };
  for (const auto& c : cases) EXPECT_EQ(Frequency(c.period), c.text) << c.period;
  // It appends to what the buffer holds.
  EXPECT_EQ(Frequency(0.002f, "F="), "F= 500.0 Hz   ");
  EXPECT_LE(Frequency(1.0e-30f).size(), 16u);
}

TEST_F(TimeTextsTest, AbsoluteCursorTimeAddsToTheBlockStart) {
  // 31 December 2023 23:59:58.250 plus 2.5 s is 1 January 2024 00:00:00.750.
  const uint8_t start[6] = {58, 59, 23, 31, 11, 23};
  std::memcpy(CurrentBlock.BlockStartTime, start, 6);
  CurrentBlock.BlockStartMilliseconds = 250;
  char out[64];
  FormatAbsoluteCursorTime(2.5f, out);

  ClockTime expected = qar_test::ClockAt(2024, 0, 1, 0, 0, 0, 750);
  char time_text[64], date_text[64];
  FormatDateTime(expected, time_text, date_text, 0);
  EXPECT_EQ(std::string(out), std::string(time_text) + " " + date_text);

  // An offset of no real point shows the start itself, without overflow.
  FormatAbsoluteCursorTime(3.0e38f, out);
  expected = qar_test::ClockAt(2023, 11, 31, 23, 59, 58, 0);
  FormatDateTime(expected, time_text, date_text, 0);
  EXPECT_EQ(std::string(out), std::string(time_text) + " " + date_text);

  // A block without milliseconds (65535) adds nothing for them.
  expected = qar_test::ClockAt(2024, 0, 1, 0, 0, 0, 0);
  CurrentBlock.BlockStartMilliseconds = 65535;
  FormatAbsoluteCursorTime(2.0f, out);
  FormatDateTime(expected, time_text, date_text, 0);
  EXPECT_EQ(std::string(out), std::string(time_text) + " " + date_text);
}

}  // namespace
