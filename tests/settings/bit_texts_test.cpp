// The logic word as a text of sixteen '0' / '1' characters, bit 0 first.
#include "settings/bit_texts.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace {

// For 5, bits 0 and 2 are set, so the text starts "101"; 0x8000 puts its single '1' last.
TEST(BitTexts, SixteenBitsFirstBitFirstThenTheEnd) {
  const struct {
    uint16_t word;
    const char* text;
  } cases[] = {
      {5, "1010000000000000"},
      {0, "0000000000000000"},
      {0xFFFF, "1111111111111111"},
      {0x8000, "0000000000000001"},
  };
  for (const auto& c : cases) {
    char text[20];
    // With no zero byte in the fill, the string ends only where the formatter itself wrote the
    // end.
    std::memset(text, '#', sizeof text);
    FormatBits16(text, c.word);
    EXPECT_EQ(std::string(text), c.text) << c.word;
    EXPECT_EQ(text[17], '#') << "17 bytes only";
  }
}

}  // namespace
