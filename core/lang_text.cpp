/*
 * Finds single fields inside packed multi-language texts and offers small in-place helpers for
 * narrow strings. A lookup walks the packed bytes from the start and counts fields; the language
 * lookups read the preference byte once, then try the current language, English and French in
 * turn. Results point into the text's own storage, so nothing is allocated or freed. The string
 * helpers mostly cannot see how large a buffer is, so the caller must provide the room.
 */
#include "core/lang_text.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "core/prefs_block.h"

namespace {

// The interface language is the preferences' Language byte (+0x00).
uint8_t* LanguageByte() { return &Prefs.Language; }

// Byte position of field n of the text (repeat markers and empty fields
// resolved to the nearest real field before them).
uint16_t FieldPosition(const LangText& text, uint8_t n) {
  // Only the first byte decides the kind of a field, so a real text must not begin with ^. For the
  // bytes Oui NUL Yes NUL ^ and n = 2, the walk goes from 0 to 4 to 8, finds the marker there and
  // returns 4, the start of Yes.
  const char* b = text.bytes();
  const size_t size = text.size();
  size_t cur = 0;
  size_t last_real = 0;
  for (unsigned i = 0; i < n; ++i) {
    if (cur >= size) break;
    const char c = b[cur];
    if (c != '\0' && c != '^') {
      last_real = cur;
      cur += strnlen(b + cur, size - cur) + 1;
    } else {
      // An empty field and a marker both take a single byte; last_real stays on the text they
      // stand for.
      cur += 1;
    }
  }
  if (cur >= size) return static_cast<uint16_t>(last_real);
  const char c = b[cur];
  if (c == '\0' || c == '^') return static_cast<uint16_t>(last_real);
  return static_cast<uint16_t>(cur);
}

bool Untranslated(const char* field) { return field[0] == '?'; }

}  // namespace

uint8_t CurrentLanguage() { return std::atomic_ref<uint8_t>(*LanguageByte()).load(std::memory_order_relaxed); }

void SetCurrentLanguage(uint8_t language) {
  std::atomic_ref<uint8_t>(*LanguageByte()).store(language, std::memory_order_relaxed);
}

const char* FindLangField(const LangText& text, uint8_t n, uint16_t* position, uint16_t* length) {
  if (text.null()) {
    if (position) *position = 0;
    if (length) *length = 0;
    return nullptr;
  }
  const uint16_t pos = FieldPosition(text, n);
  const char* field = text.bytes() + pos;
  if (position) *position = pos;
  if (length) {
    // Limits the length scan to the bytes left in the text, so it cannot run past a bounded text.
    const size_t room = text.size() > pos ? text.size() - pos : 0;
    *length = static_cast<uint16_t>(strnlen(field, room));
  }
  return field;
}

const char* LocateTextField(const LangText& text, uint8_t n, uint16_t* position, uint16_t* length) {
  return FindLangField(text, n, position, length);
}

const char* GetLangField(const LangText& text, uint8_t n) { return FindLangField(text, n, nullptr, nullptr); }

namespace {

// Field `first` with the "?" fallback to `english`, then `french`. A language
// byte outside 0..5 counts as a missing translation.
const char* LookupWithFallback(const LangText& text, uint8_t first, uint8_t english, uint8_t french,
                               bool valid_language) {
  // Caught here because Untranslated reads the first byte of whatever the lookups below return.
  if (text.null()) return "";
  if (valid_language) {
    const char* f = GetLangField(text, first);
    if (!Untranslated(f)) return f;
  }
  const char* e = GetLangField(text, english);
  if (!Untranslated(e)) return e;
  // French is the last resort and is returned even when it starts with "?" itself.
  return GetLangField(text, french);
}

}  // namespace

const char* GetLangText(const LangText& text) {
  const uint8_t lang = CurrentLanguage();
  return LookupWithFallback(text, lang, kLangEnglish, kLangFrench, lang < kLanguageCount);
}

const char* GetLangTextItem(const LangText& list, uint8_t n) {
  const uint8_t lang = CurrentLanguage();
  // Entry 2 in Swedish gives base 12 and field 17, with English at 13 and French at 12 as
  // fallbacks. The last entry of a full list of 42 ends at field 251, which still fits the byte.
  const uint8_t base = static_cast<uint8_t>(n * kLanguageCount);
  return LookupWithFallback(list, static_cast<uint8_t>(base + lang), static_cast<uint8_t>(base + kLangEnglish), base,
                            lang < kLanguageCount);
}

size_t AppendSubText(char* dst, const char* base, int16_t position) {
  const size_t former = std::strlen(dst);
  const char* src = base + position;
  char* out = dst + former;
  size_t i = 0;
  // The cap means dst needs at most 101 bytes beyond its present text, the NUL included.
  for (; i < 100 && src[i] != '\0'; ++i) out[i] = src[i];
  out[i] = '\0';
  return former;
}

void AppendTextField(char* dst, const LangText& text, uint8_t n) {
  uint16_t pos = 0;
  uint16_t len = 0;
  if (LocateTextField(text, n, &pos, &len) == nullptr) return;
  AppendSubText(dst, text.bytes(), static_cast<int16_t>(pos));
}

// ---- string helpers ----

size_t AppendChar(char* s, char c) {
  const size_t n = std::strlen(s);
  s[n] = c;
  s[n + 1] = '\0';
  return n;
}

size_t AppendSpaces(char* s, uint8_t count) {
  const size_t n = std::strlen(s);
  std::memset(s + n, ' ', count);
  s[n + count] = '\0';
  return n;
}

void FormatIntWidth(char* dst, uint8_t width, int16_t value) {
  if (width > 9) width = 9;
  // Room for nine characters or a 16-bit value with its sign, and the NUL.
  std::snprintf(dst, 12, "%*d", static_cast<int>(width), static_cast<int>(value));
}

void FormatTwoDigits(char* dst, uint8_t value) { std::snprintf(dst, 4, "%02d", static_cast<int>(value)); }

namespace {

template <typename Ch>
size_t TrimTrailing(Ch* s, char c) {
  size_t n = 0;
  while (s[n] != 0) ++n;
  // Going through unsigned char keeps a byte above 0x7F positive: 0xE9 widens to 0x00E9 and not to
  // 0xFFE9, which would match no wide character of the text.
  const Ch ch = static_cast<Ch>(static_cast<unsigned char>(c));
  size_t end = n;
  while (end > 1 && s[end - 1] == ch) --end;
  s[end] = 0;
  return n;
}

}  // namespace

size_t TrimTrailingChar(char* s, char c) { return TrimTrailing(s, c); }
size_t TrimTrailingCharW(char16_t* s, char c) { return TrimTrailing(s, c); }
size_t TrimTrailingSpaces(char* s) { return TrimTrailing(s, ' '); }
size_t TrimTrailingSpacesW(char16_t* s) { return TrimTrailing(s, ' '); }

char* TrimLeadingSpaces(char* s) {
  size_t lead = 0;
  while (s[lead] == ' ') ++lead;
  if (lead > 0) std::memmove(s, s + lead, std::strlen(s + lead) + 1);
  return s;
}

char* TrimSpaces(char* s) {
  // The trailing pass keeps the first character, so a text of three blanks becomes one blank here;
  // the leading pass then removes that one and leaves an empty text.
  TrimTrailingSpaces(s);
  return TrimLeadingSpaces(s);
}

void InsertLeadingSpace(char* s) {
  const size_t n = std::strlen(s);
  std::memmove(s + 1, s, n + 1);
  s[0] = ' ';
}

void TrimDecimalZeros(char* s) {
  // Without this test the zeros of a whole number would go too, turning 100 into 1. With a point
  // present, the loop below stops there at the latest.
  if (std::strchr(s, '.') == nullptr) return;
  size_t n = std::strlen(s);
  while (n > 0 && s[n - 1] == '0') s[--n] = '\0';
  if (n > 0 && s[n - 1] == '.') s[--n] = '\0';
}

bool FormatBoundedText(char* out, size_t size, const char* format, ...) {
  if (size == 0) return false;
  va_list args;
  va_start(args, format);
  const int n = std::vsnprintf(out, size, format, args);
  va_end(args);
  // vsnprintf returns the length the whole text would have had. With size 51, a result of 50 fits;
  // 51 means the last character gave way to the NUL.
  return n >= 0 && static_cast<size_t>(n) < size;
}
