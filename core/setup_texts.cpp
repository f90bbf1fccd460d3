/*
 * Picks the current language's text from six packed fields, with fallbacks for empty or marked
 * ones, and returns a pointer into the caller's text.
 */
#include "core/setup_texts.h"

#include <cstring>

#include "core/prefs_block.h"

namespace {

const char* Field(const char* text, int n) {
  const char* p = text;
  // An empty field still advances one byte, so later fields keep their numbers.
  for (int i = 0; i < n; ++i) p += std::strlen(p) + 1;
  return p;
}

bool Real(const char* f) { return f[0] != 0 && !(f[0] == '^' && f[1] == 0); }

// Field n, or the nearest real field before it.
const char* Resolved(const char* text, int n) {
  for (int i = n; i > 0; --i) {
    const char* f = Field(text, i);
    if (Real(f)) return f;
  }
  return Field(text, 0);
}

}  // namespace

const char* GetSetupLangText(const char* six_fields) {
  // A larger value would walk past the sixth field.
  const int lang = Prefs.Language <= 5 ? Prefs.Language : 0;
  const char* f = Resolved(six_fields, lang);
  if (f[0] == '?') {
    f = Resolved(six_fields, 1);
    if (f[0] == '?') f = Field(six_fields, 0);
  }
  return f;
}
