#include "platform/os/codepage.h"

namespace plat {

namespace {
// Windows-1252 0x80..0x9F; the undefined bytes keep their C1 control value.
constexpr char16_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                                0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Decodes one UTF-8 sequence at s[i]; advances i. U+FFFD for bad input.
char32_t DecodeUtf8(std::string_view s, size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i++]);
  if (b0 < 0x80) return b0;
  int extra;
  char32_t c;
  if ((b0 & 0xE0) == 0xC0) {
    extra = 1;
    c = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2;
    c = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3;
    c = b0 & 0x07;
  } else {
    return 0xFFFD;
  }
  for (int k = 0; k < extra; k++) {
    if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
    c = (c << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  }
  static constexpr char32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
  if (c < kMin[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0xFFFD;
  return c;
}

// Decodes one UTF-16 unit or surrogate pair at s[i]; advances i. U+FFFD for
// a lone surrogate.
char32_t DecodeUtf16(std::u16string_view s, size_t& i) {
  const char32_t c = s[i++];
  if (c < 0xD800 || c > 0xDFFF) return c;
  if (c <= 0xDBFF && i < s.size() && s[i] >= 0xDC00 && s[i] <= 0xDFFF)
    return 0x10000 + ((c - 0xD800) << 10) + (s[i++] - 0xDC00);
  return 0xFFFD;
}

void AppendUtf16(std::u16string& out, char32_t c) {
  if (c < 0x10000) {
    out += static_cast<char16_t>(c);
  } else {
    c -= 0x10000;
    out += static_cast<char16_t>(0xD800 + (c >> 10));
    out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
  }
}
}  // namespace

char16_t Cp1252ToUnicode(unsigned char c) {
  if (c >= 0x80 && c < 0xA0) return kHigh[c - 0x80];
  return c;
}

unsigned char UnicodeToCp1252(char32_t c, bool* ok) {
  if (ok) *ok = true;
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
  for (int i = 0; i < 32; i++)
    if (kHigh[i] == c) return static_cast<unsigned char>(0x80 + i);
  if (ok) *ok = false;
  return '?';
}

namespace {
char32_t DecodeCp1252(std::string_view s, size_t& i) { return Cp1252ToUnicode(static_cast<unsigned char>(s[i++])); }

void AppendCp1252(std::string& out, char32_t c) { out += static_cast<char>(UnicodeToCp1252(c)); }

// Decodes every character of s and appends it to the result in the other encoding.
template <typename Out, typename In, typename Decode, typename Append>
Out Transcode(In s, Decode decode, Append append) {
  Out out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) append(out, decode(s, i));
  return out;
}

// Maps the units of a NUL-terminated text one for one into dst: at most cap - 1 units and a NUL.
template <typename In, typename Out, typename Map>
size_t CopyBounded(const In* src, Out* dst, size_t cap, Map map) {
  if (!dst || cap == 0) return 0;
  size_t n = 0;
  if (src)
    while (src[n] && n + 1 < cap) {
      dst[n] = map(src[n]);
      n++;
    }
  dst[n] = 0;
  return n;
}
}  // namespace

std::u16string Cp1252ToUtf16(std::string_view s) { return Transcode<std::u16string>(s, DecodeCp1252, AppendUtf16); }
std::string Utf16ToCp1252(std::u16string_view s) { return Transcode<std::string>(s, DecodeUtf16, AppendCp1252); }
std::string Utf16ToUtf8(std::u16string_view s) { return Transcode<std::string>(s, DecodeUtf16, AppendUtf8); }
std::u16string Utf8ToUtf16(std::string_view s) { return Transcode<std::u16string>(s, DecodeUtf8, AppendUtf16); }
std::string Cp1252ToUtf8(std::string_view s) { return Transcode<std::string>(s, DecodeCp1252, AppendUtf8); }
std::string Utf8ToCp1252(std::string_view s) { return Transcode<std::string>(s, DecodeUtf8, AppendCp1252); }

size_t Cp1252ToUtf16(const char* src, char16_t* dst, size_t cap) {
  return CopyBounded(src, dst, cap, [](char c) { return Cp1252ToUnicode(static_cast<unsigned char>(c)); });
}

size_t Utf16ToCp1252(const char16_t* src, char* dst, size_t cap) {
  return CopyBounded(src, dst, cap, [](char16_t c) { return static_cast<char>(UnicodeToCp1252(c)); });
}

size_t WideLength(const char16_t* s) {
  size_t n = 0;
  if (s)
    while (s[n]) n++;
  return n;
}

char16_t FoldCase(char16_t c) {
  if (c >= u'A' && c <= u'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;  // Latin-1 capitals
  switch (c) {
    case 0x0160: return 0x0161;
    case 0x0152: return 0x0153;
    case 0x017D: return 0x017E;
    case 0x0178: return 0x00FF;
    default: return c;
  }
}

bool EqualsNoCase(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); i++)
    if (FoldCase(a[i]) != FoldCase(b[i])) return false;
  return true;
}

}  // namespace plat
