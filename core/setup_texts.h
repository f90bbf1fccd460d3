// Six-language texts of the setup and file layer: six NUL-separated fields in the
// order French, English, German, Spanish, Italian, Swedish.
//
// A local stand-in until the system's text lookup is available: the same field
// choice (a field starting with "?" falls back to English, then French; an empty
// or "^" field repeats the nearest real field before it).
#pragma once

#define SETUP_TEXT(fr, en, de, es, it, sv) fr "\0" en "\0" de "\0" es "\0" it "\0" sv

// The field of the current language (PrefsBlock Language, 0..5).
const char* GetSetupLangText(const char* six_fields);
