// Six-language texts and the small narrow-string helpers built on them.
//
// A LangText is one static multi-field text: six fields in the order French,
// English, German, Spanish, Italian, Swedish (a message list holds 6n fields,
// entry n at fields 6n..6n+5). A field is a real text ended by a NUL, an empty
// field (a lone NUL) or a repeat marker (a lone "^" with no NUL after it); the
// last two stand for the nearest real field before them. A field starting
// with "?" is an untranslated one: the English, then the French field shows.
//
// Every text of the program lives in the one text table (LangTextTable). Each
// area of the program owns one header in core/texts/ and adds its texts to the
// list there, one X line per text:
//
//   // core/texts/recording_texts.h
//   #define QAR_TEXTS_RECORDING(X) \  (one backslash-continued line per text)
//     X(TxtDiskFull, "Disque plein", "Disk full", "Datenträger voll",
//       "Disco lleno", "Disco pieno", "Disken är full")
//   QAR_DEFINE_LANG_TEXTS(QAR_TEXTS_RECORDING)
//
// and calls GetLangText(TxtDiskFull). core/texts/all_texts.h gathers the area
// headers; the table and its checks walk all of them. The fields are separate
// literals, so no field can swallow the next one; a lone "^" becomes a repeat
// marker, "" an empty field, "?" marks a missing translation.
// Texts are the instrument's Windows-1252 bytes (the build's character set).
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

// ---- the interface language ----
enum : uint8_t {
  kLangFrench = 0,
  kLangEnglish = 1,
  kLangGerman = 2,
  kLangSpanish = 3,
  kLangItalian = 4,
  kLangSwedish = 5,
};
constexpr uint8_t kLanguageCount = 6;

// The current interface language (the preferences' Language byte), read by
// every lookup. Any thread may read it; a change shows at the next lookup.
uint8_t CurrentLanguage();
void SetCurrentLanguage(uint8_t language);

// ---- the multi-field text ----
class LangText {
 public:
  static constexpr uint16_t kUnbounded = 0xFFFF;

  constexpr LangText() = default;
  constexpr LangText(const char* bytes, uint16_t size) : bytes_(bytes), size_(size) {}
  // A multi-field text of unknown length (the walk trusts its fields).
  constexpr explicit LangText(const char* bytes) : bytes_(bytes), size_(kUnbounded) {}

  constexpr const char* bytes() const { return bytes_; }
  // Bytes of all fields (a closing NUL follows, not counted).
  constexpr uint16_t size() const { return size_; }
  constexpr bool null() const { return bytes_ == nullptr; }

 private:
  const char* bytes_ = nullptr;
  uint16_t size_ = 0;
};

// The field of the current language, with the "?" fallback (English, then
// French). Never null: a null text gives "".
const char* GetLangText(const LangText& text);
// Entry n of a message list: field 6n + Language (mod 256), same fallback.
const char* GetLangTextItem(const LangText& list, uint8_t n);
// Field n (repeat markers resolved), no language fallback; null for a null
// text. A field past the end of a bounded text stands for the last real one.
const char* GetLangField(const LangText& text, uint8_t n);
// As GetLangField, with the field's byte position and length (either may be
// null).
const char* FindLangField(const LangText& text, uint8_t n, uint16_t* position, uint16_t* length);
const char* LocateTextField(const LangText& text, uint8_t n, uint16_t* position, uint16_t* length);

// Appends the NUL-terminated text at base + position (at most 100 characters)
// to dst; returns dst's former length.
size_t AppendSubText(char* dst, const char* base, int16_t position);
// Appends field n of the text.
void AppendTextField(char* dst, const LangText& text, uint8_t n);

// ---- narrow-string helpers (in place; the caller's buffer has the room) ----
size_t AppendChar(char* s, char c);
size_t AppendSpaces(char* s, uint8_t n);
// The signed value right-aligned in width characters ("%Nd"); width 0 gives
// the bare number. width is 0..9.
void FormatIntWidth(char* dst, uint8_t width, int16_t value);
void FormatTwoDigits(char* dst, uint8_t value);  // "%02d"
// Removes trailing c, never the first character; returns the former length.
size_t TrimTrailingChar(char* s, char c);
size_t TrimTrailingCharW(char16_t* s, char c);
size_t TrimTrailingSpaces(char* s);
size_t TrimTrailingSpacesW(char16_t* s);
char* TrimLeadingSpaces(char* s);
char* TrimSpaces(char* s);  // trailing, then leading
void InsertLeadingSpace(char* s);
// When the text holds a decimal point: removes trailing zeros, then a point
// left at the end ("12.500" -> "12.5", "3.000" -> "3", "100" stays).
void TrimDecimalZeros(char* s);
// Formats a text whose length the instrument bounds ("at most 50
// characters") into a buffer of that bound and its NUL: a longer text is cut
// at the bound, as on the instrument. True when the whole text fit. Texts
// without such a bound get a buffer that holds them whole instead.
bool FormatBoundedText(char* out, size_t size, const char* format, ...) __attribute__((format(printf, 3, 4)));

// ---- building texts at compile time ----
namespace lang_text_detail {

template <size_t N>
struct FieldLiteral {
  char s[N]{};
  constexpr FieldLiteral(const char (&a)[N]) {
    for (size_t i = 0; i < N; ++i) s[i] = a[i];
  }
  static constexpr size_t length = N - 1;
  constexpr bool repeat_marker() const { return N == 2 && s[0] == '^'; }
  constexpr bool has_inner_nul() const {
    for (size_t i = 0; i + 1 < N; ++i)
      if (s[i] == '\0') return true;
    return false;
  }
  constexpr size_t stored() const { return repeat_marker() ? 1 : N; }
};

template <FieldLiteral... F>
struct Fields {
  static constexpr size_t count = sizeof...(F);
  static constexpr size_t size = (F.stored() + ... + 0);
  static_assert(size < LangText::kUnbounded, "text too long");
  static_assert(!(F.has_inner_nul() || ...), "a field holds a NUL: write each field as its own literal");
  static constexpr std::array<char, size + 1> Make() {
    std::array<char, size + 1> a{};
    size_t p = 0;
    auto put = [&](const auto& f) {
      for (size_t i = 0; i < f.length; ++i) a[p++] = f.s[i];
      if (!f.repeat_marker()) a[p++] = '\0';
    };
    (put(F), ...);
    a[p] = '\0';
    return a;
  }
  static constexpr std::array<char, size + 1> bytes = Make();
  static constexpr LangText text{bytes.data(), static_cast<uint16_t>(size)};
};

}  // namespace lang_text_detail

// A multi-field text of any field count (choice lists carry no languages).
template <lang_text_detail::FieldLiteral... F>
constexpr LangText MultiFieldText() {
  return lang_text_detail::Fields<F...>::text;
}

// A message or message list: six fields per message, at most 42 messages.
template <lang_text_detail::FieldLiteral... F>
constexpr LangText MakeLangText() {
  static_assert(sizeof...(F) > 0 && sizeof...(F) % kLanguageCount == 0,
                "a text has six fields per message: French, English, German, Spanish, Italian, Swedish");
  static_assert(sizeof...(F) / kLanguageCount <= 42, "a message list holds at most 42 messages");
  return lang_text_detail::Fields<F...>::text;
}

#define QAR_LANG_TEXT_CONSTANT_(name, ...) inline constexpr LangText name = MakeLangText<__VA_ARGS__>();
// Defines one LangText constant per X(name, fields...) line of an area list.
#define QAR_DEFINE_LANG_TEXTS(LIST) LIST(QAR_LANG_TEXT_CONSTANT_)

// ---- the text table ----
struct LangTextEntry {
  const char* name;  // the constant's name
  LangText text;
  uint8_t fields;  // fields written in the source (6 per message)
};
std::span<const LangTextEntry> LangTextTable();
