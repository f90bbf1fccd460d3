/*
 * Tests packed texts that hold several fields in one byte string, and the string helpers used
 * around them. A message has six fields in the order French, English, German, Spanish, Italian,
 * Swedish; "^" repeats the field before it and "?" marks a missing translation. Lookups read one
 * current language shared by the whole program, so a test sets it first and the fixture puts
 * French back. The last tests walk the table of texts byte by byte to check that each one keeps
 * the packing rules the lookups depend on.
 */
#include "core/lang_text.h"

#include <cstring>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <thread>

#include "core/texts/all_texts.h"

namespace {

// Restores the language after each test.
class LangTextTest : public ::testing::Test {
 protected:
  void TearDown() override { SetCurrentLanguage(kLangFrench); }
};

// Leaves the language switched. The copy into a std::string makes the comparisons go by content
// and not by address.
std::string In(uint8_t lang, const LangText& t) {
  SetCurrentLanguage(lang);
  return GetLangText(t);
}

// A missing field falls back to English, and to French when English is missing as well.
constexpr LangText kCounter = MakeLangText<"Compteur", "Counter", "Zähler", "?", "Contatore", "?">();
constexpr LangText kBlank = MakeLangText<" ", "?", "?", "?", "?", "?">();
// An empty field after a filled one repeats its predecessor, just as "^" does.
constexpr LangText kItalianEmpty = MakeLangText<"Fr", "En", "De", "Es", "", "Sv">();
constexpr LangText kAllRepeat = MakeLangText<"Seul", "^", "^", "^", "^", "^">();
// Spanish is missing and falls back to English, which is itself a repeat of French, so the result
// is "Voie".
constexpr LangText kEnglishRepeat = MakeLangText<"Voie", "^", "Kanal", "?", "?", "Kanal">();
// German repeats a missing field and so counts as missing; English is missing too, which leaves
// "Fr".
constexpr LangText kRepeatAfterMissing = MakeLangText<"Fr", "?", "^", "Es", "It", "Sv">();

struct FallbackCase {
  const char* what;
  LangText text;
  // Indexed by language number, in the field order of the texts.
  const char* expected[6];
};

TEST_F(LangTextTest, FallbackRulesForEveryLanguage) {
  const FallbackCase cases[] = {
      {"missing Spanish and Swedish",
       kCounter,
       {"Compteur", "Counter", "Z\xE4hler", "Counter", "Contatore", "Counter"}},
      {"English missing too: French", kBlank, {" ", " ", " ", " ", " ", " "}},
      {"empty Italian repeats Spanish", kItalianEmpty, {"Fr", "En", "De", "Es", "Es", "Sv"}},
      {"fields 1..5 repeat markers", kAllRepeat, {"Seul", "Seul", "Seul", "Seul", "Seul", "Seul"}},
      {"English repeat marker", kEnglishRepeat, {"Voie", "Voie", "Kanal", "Voie", "Voie", "Kanal"}},
      {"repeat of a missing field", kRepeatAfterMissing, {"Fr", "Fr", "Fr", "Es", "It", "Sv"}},
  };
  for (const auto& c : cases) {
    for (uint8_t lang = 0; lang < kLanguageCount; ++lang) {
      EXPECT_EQ(In(lang, c.text), c.expected[lang]) << c.what << ", language " << int(lang);
    }
  }
}

TEST_F(LangTextTest, TextsAreWindows1252Bytes) {
  SetCurrentLanguage(kLangGerman);
  // The source literal is written in UTF-8; the stored text has the single byte E4 for the umlaut.
  EXPECT_STREQ(GetLangText(kCounter), "Z\xE4hler");
  EXPECT_STREQ(GetLangText(TxtMeasureLogic), "Log.-Kan\xE4");
  SetCurrentLanguage(kLangSpanish);
  EXPECT_STREQ(GetLangText(TxtMeasureLogic), "Can. L\xF3g");
}

TEST_F(LangTextTest, RepeatMarkerIsStoredWithoutNul) {
  // "^" takes one byte and no NUL; "" takes one NUL.
  constexpr LangText t = MakeLangText<"ab", "^", "", "c", "^", "d">();
  // The terms are the fields in order: "ab" with its NUL takes 3 bytes, "^" 1, the empty field 1,
  // "c" 2, "^" 1 and "d" 2, ten in all.
  EXPECT_EQ(t.size(), 3 + 1 + 1 + 2 + 1 + 2);
  EXPECT_EQ(0, std::memcmp(t.bytes(), "ab\0^\0c\0^d\0", 11));
}

TEST_F(LangTextTest, LanguageOutsideTheSixCountsAsMissing) {
  // Language 9 has no field, so English is used; the blank text has no English either and ends at
  // French.
  EXPECT_EQ(In(9, kCounter), "Counter");
  EXPECT_EQ(In(200, kBlank), " ");
}

TEST_F(LangTextTest, MessageListsAndEntryWrap) {
  // Item i in language l is field i * 6 + l.
  constexpr LangText list = MakeLangText<"Lundi", "Monday", "Montag", "Lunes", "Lunedì", "Måndag",  //
                                         "Mardi", "Tuesday", "Dienstag", "?", "Martedì", "Tisdag">();
  SetCurrentLanguage(kLangSwedish);
  EXPECT_STREQ(GetLangTextItem(list, 0), "M\xE5ndag");
  EXPECT_STREQ(GetLangTextItem(list, 1), "Tisdag");
  EXPECT_STREQ(GetLangTextItem(list, 0), GetLangText(list));
  SetCurrentLanguage(kLangSpanish);
  // Field 1 * 6 + 3 = 9 is missing, so the English field of the same message, 7, is used and not
  // that of the first message.
  EXPECT_STREQ(GetLangTextItem(list, 1), "Tuesday");
  // Entry 42 in Italian is field 252 + 4 = 256, which wraps to field 0.
  SetCurrentLanguage(kLangItalian);
  EXPECT_STREQ(GetLangTextItem(list, 42), "Lundi");
}

TEST_F(LangTextTest, FieldLookups) {
  // Fields need not come in sixes here. The bytes are "1 s" at 0, "^" at 4, "10 s" at 5, the empty
  // field at 10 and "1 min" at 11. A repeat reports the position and length of the field it
  // repeats, so field 1 gives 0 and 3.
  constexpr LangText choices = MultiFieldText<"1 s", "^", "10 s", "", "1 min">();
  struct Case {
    uint8_t n;
    const char* field;
    uint16_t pos, len;
  } cases[] = {{0, "1 s", 0, 3}, {1, "1 s", 0, 3}, {2, "10 s", 5, 4}, {3, "10 s", 5, 4}, {4, "1 min", 11, 5}};
  for (const auto& c : cases) {
    uint16_t pos = 99, len = 99;
    const char* f = FindLangField(choices, c.n, &pos, &len);
    EXPECT_STREQ(f, c.field) << int(c.n);
    EXPECT_EQ(pos, c.pos) << int(c.n);
    EXPECT_EQ(len, c.len) << int(c.n);
    // This compares addresses: both lookups must return the same place in the text, and null is
    // accepted for the two outputs.
    EXPECT_EQ(LocateTextField(choices, c.n, nullptr, nullptr), f);
  }
  // Past the end of a bounded text: the last real field, never a read beyond.
  EXPECT_STREQ(GetLangField(choices, 200), "1 min");

  uint16_t pos = 7, len = 7;
  // A null text gives a null field and zeroes both outputs, whereas GetLangText turns it into an
  // empty string that can be printed.
  EXPECT_EQ(FindLangField(LangText(), 3, &pos, &len), nullptr);
  EXPECT_EQ(pos, 0);
  EXPECT_EQ(len, 0);
  EXPECT_EQ(GetLangField(LangText(), 0), nullptr);
  EXPECT_STREQ(GetLangText(LangText()), "");
}

TEST_F(LangTextTest, RawMultiFieldTextOfUnknownLength) {
  // Built from a bare pointer, the text has no length to stop a search, so the lookups stay within
  // its six fields; Swedish is the last one.
  static const char raw[] = "Compteur\0Counter\0Z\xE4hler\0?\0Contatore\0?";
  const LangText t(raw);
  EXPECT_EQ(In(kLangSwedish, t), "Counter");
  EXPECT_EQ(In(kLangItalian, t), "Contatore");
}

TEST_F(LangTextTest, AppendingFields) {
  constexpr LangText choices = MultiFieldText<"mm/h", "mm/min", "^", "cm/s">();
  char buf[64] = "v=";
  AppendTextField(buf, choices, 1);
  EXPECT_STREQ(buf, "v=mm/min");
  // Field 2 is "^", so field 1 is appended again, with no separator.
  AppendTextField(buf, choices, 2);
  EXPECT_STREQ(buf, "v=mm/minmm/min");

  const std::string long_text(150, 'x');
  char dst[200] = "ab";
  // At most 100 characters are appended: 2 + 100 = 102. The return value is the length before the
  // append.
  EXPECT_EQ(AppendSubText(dst, long_text.c_str(), 0), 2u);
  EXPECT_EQ(std::strlen(dst), 102u);
  char dst2[16] = "";
  // The last argument is the offset of the first character to copy.
  AppendSubText(dst2, "hello world", 6);
  EXPECT_STREQ(dst2, "world");
}

TEST(StringHelpers, TrimsAndPads) {
  // The first character is never removed, so "000" keeps one zero and a blank string one space.
  // The return value is the length before trimming.
  struct Case {
    const char* in;
    char c;
    const char* out;
  } trims[] = {{"000", '0', "0"}, {"12.500", '0', "12.5"}, {"", ' ', ""}, {"ab  ", ' ', "ab"}, {"   ", ' ', " "}};
  for (const auto& t : trims) {
    char buf[32];
    std::strcpy(buf, t.in);
    EXPECT_EQ(TrimTrailingChar(buf, t.c), std::strlen(t.in)) << t.in;
    EXPECT_STREQ(buf, t.out) << t.in;
  }
  char16_t w[] = u"ohm   ";
  EXPECT_EQ(TrimTrailingSpacesW(w), 6u);
  EXPECT_EQ(std::u16string(w), u"ohm");

  char s[32] = "  a b  ";
  EXPECT_STREQ(TrimSpaces(s), "a b");
  char all[8] = "   ";
  // Unlike TrimTrailingChar, this leaves nothing of a string of spaces.
  EXPECT_STREQ(TrimSpaces(all), "");
  char lead[8] = "  x";
  EXPECT_STREQ(TrimLeadingSpaces(lead), "x");

  // Zeros go only after a decimal point, so "100" stays whole; a point left bare goes with them,
  // as in "3.000".
  for (auto [in, out] : {std::pair{"12.500", "12.5"}, {"3.000", "3"}, {"100", "100"}, {"0.0", "0"}, {"", ""}}) {
    char buf[16];
    std::strcpy(buf, in);
    TrimDecimalZeros(buf);
    EXPECT_STREQ(buf, out) << in;
  }

  char ins[8] = "abc";
  InsertLeadingSpace(ins);
  EXPECT_STREQ(ins, " abc");

  char sp[16] = "ab";
  // AppendSpaces and AppendChar also return the old length: 2, then 5.
  EXPECT_EQ(AppendSpaces(sp, 3), 2u);
  EXPECT_STREQ(sp, "ab   ");
  EXPECT_EQ(AppendChar(sp, 'z'), 5u);
  EXPECT_STREQ(sp, "ab   z");
}

TEST(StringHelpers, FixedWidthIntegers) {
  char buf[16];
  // The width is a minimum that pads on the left; a longer number is never cut.
  FormatIntWidth(buf, 4, -7);
  EXPECT_STREQ(buf, "  -7");
  FormatIntWidth(buf, 0, -7);
  EXPECT_STREQ(buf, "-7");
  FormatIntWidth(buf, 2, 12345);
  EXPECT_STREQ(buf, "12345");
  FormatTwoDigits(buf, 5);
  EXPECT_STREQ(buf, "05");
  FormatTwoDigits(buf, 200);
  EXPECT_STREQ(buf, "200");
}

TEST_F(LangTextTest, LookupsRunOnManyThreadsWhileTheLanguageChanges) {
  std::thread writer([] {
    for (int i = 0; i < 2000; ++i) SetCurrentLanguage(static_cast<uint8_t>(i % kLanguageCount));
  });
  // Six languages give four strings, because Spanish and Swedish fall back to English. Anything
  // else would mean a lookup had mixed two languages.
  const std::set<std::string> allowed = {"Compteur", "Counter", "Z\xE4hler", "Contatore"};
  for (int i = 0; i < 2000; ++i) ASSERT_TRUE(allowed.count(GetLangText(kCounter)));
  writer.join();
}

// Undefined in Windows-1252: a byte there means the source was not converted.
bool DefinedCp1252(unsigned char b) { return b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D; }

TEST(LangTextTable, EveryTextHasSixFieldsPerMessageAndNoStrayEmptyField) {
  const auto table = LangTextTable();
  // Without this, an empty table would pass the loop unchecked.
  ASSERT_FALSE(table.empty());
  std::set<std::string> names;
  for (const auto& e : table) {
    SCOPED_TRACE(e.name);
    EXPECT_TRUE(names.insert(e.name).second) << "two texts of one name";
    ASSERT_FALSE(e.text.null());
    ASSERT_GT(e.fields, 0);
    EXPECT_EQ(e.fields % kLanguageCount, 0);
    // Walk the bytes field by field: exactly e.fields fields fill the text.
    const char* b = e.text.bytes();
    size_t pos = 0;
    int fields = 0;
    // Set while the French field of the current message is empty; only then may its other fields
    // be empty as well.
    bool french_empty = false;
    while (pos < e.text.size()) {
      const bool message_start = fields % kLanguageCount == 0;
      // The marker is tested first and skipped as one byte, since no NUL follows it.
      if (b[pos] == '^') {
        EXPECT_FALSE(message_start) << "a message starts with a repeat marker";
        pos += 1;
      } else if (b[pos] == '\0') {
        if (message_start) french_empty = true;
        EXPECT_TRUE(french_empty) << "field " << fields << " is empty where the French one is not (write \"^\")";
        pos += 1;
      } else {
        if (message_start) french_empty = false;
        // Bounded by the bytes that remain, so a last field without a NUL is reported below and
        // not read past the end.
        const size_t len = strnlen(b + pos, e.text.size() - pos);
        for (size_t i = 0; i < len; ++i) {
          const unsigned char c = static_cast<unsigned char>(b[pos + i]);
          EXPECT_TRUE(DefinedCp1252(c)) << "byte " << int(c);
          // The line feed is the only control byte a text may hold.
          EXPECT_TRUE(c >= 0x20 || c == '\n') << "control byte " << int(c);
        }
        ASSERT_LT(pos + len, e.text.size()) << "field " << fields << " has no NUL";
        pos += len + 1;
      }
      ++fields;
    }
    EXPECT_EQ(pos, e.text.size());
    EXPECT_EQ(fields, e.fields);
  }
}

TEST(LangTextTable, HoldsTheAreaTexts) {
  bool found = false;
  for (const auto& e : LangTextTable()) found |= std::strcmp(e.name, "TxtGroupCustom1") == 0;
  EXPECT_TRUE(found);
}

}  // namespace
