/*
 * Converts between Windows-1252 bytes, UTF-16 and UTF-8 in each direction and compares the results
 * with fixed values. What the code page cannot hold becomes '?', and broken UTF-8 or a lone
 * surrogate becomes U+FFFD, so bad input leaves a visible mark and is not dropped.
 */
#include "platform/os/codepage.h"

#include <gtest/gtest.h>

namespace {

TEST(CodePage, EveryWindows1252ByteRoundTripsThroughUtf16AndUtf8) {
  for (int b = 1; b < 256; b++) {
    const std::string one(1, static_cast<char>(b));
    const std::u16string w = plat::Cp1252ToUtf16(one);
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(plat::Utf16ToCp1252(w), one) << b;
    const std::string u8 = plat::Cp1252ToUtf8(one);
    EXPECT_EQ(plat::Utf8ToCp1252(u8), one) << b;
    EXPECT_EQ(plat::Utf8ToUtf16(u8), w) << b;
  }
}

TEST(CodePage, KnownCharacters) {
  struct Case {
    unsigned char byte;
    char16_t wide;
    const char* utf8;
  };
  // 0x81 has no character assigned in Windows-1252; it maps to the control code of the same
  // number, U+0081, which lets the round trip above hold for it too.
  const Case cases[] = {
      {0x80, u'€', "\xE2\x82\xAC"}, {0xB0, u'°', "\xC2\xB0"},     {0xB5, u'µ', "\xC2\xB5"}, {0xE9, u'é', "\xC3\xA9"},
      {0x9C, u'œ', "\xC5\x93"},     {0x99, u'™', "\xE2\x84\xA2"}, {0x81, 0x81, "\xC2\x81"}, {0x41, u'A', "A"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(plat::Cp1252ToUnicode(c.byte), c.wide);
    EXPECT_EQ(plat::Cp1252ToUtf8(std::string(1, static_cast<char>(c.byte))), c.utf8);
  }
  bool ok = true;
  EXPECT_EQ(plat::UnicodeToCp1252(U'\u03A9', &ok), '?');
  EXPECT_FALSE(ok);
  // Narrow literals of the system are the instrument's code page.
  EXPECT_EQ(std::string("é"), "\xE9");
  // Broken UTF-8 does not run past the end.
  EXPECT_EQ(plat::Utf8ToUtf16("\xE2\x82"), std::u16string(1, 0xFFFD));
  EXPECT_EQ(plat::Utf16ToUtf8(u"\xD83D"), "\xEF\xBF\xBD");
  EXPECT_EQ(plat::Utf16ToUtf8(u"\U0001F600"), "\xF0\x9F\x98\x80");
  // A pair is one character, a lone surrogate is one too.
  EXPECT_EQ(plat::Utf16ToCp1252(u"a\U0001F600b"), "a?b");
  // The halves stand in the wrong order, low before high, so they form no pair and each counts as
  // one character.
  EXPECT_EQ(plat::Utf16ToCp1252(std::u16string{u'a', 0xDC00, 0xD800}), "a??");
  EXPECT_EQ(plat::Utf16ToUtf8(std::u16string{0xDC00, u'a'}),
            "\xEF\xBF\xBD"
            "a");
}

TEST(CodePage, BoundedFormsNeverOverrun) {
  char16_t w[4];
  // Four units hold three characters and the terminator; the count returned leaves the terminator
  // out.
  EXPECT_EQ(plat::Cp1252ToUtf16("abcdef", w, 4), 3u);
  EXPECT_EQ(std::u16string(w), u"abc");
  char n[3];
  EXPECT_EQ(plat::Utf16ToCp1252(u"é€x", n, 3), 2u);
  EXPECT_EQ(std::string(n), "\xE9\x80");
  // A null source counts as empty text, and the terminator is still written.
  EXPECT_EQ(plat::Cp1252ToUtf16(nullptr, w, 4), 0u);
  EXPECT_EQ(w[0], 0);
}

}  // namespace
