// Text conversions at the platform boundary. The system's narrow texts are
// Windows-1252; wide texts are UTF-16; Linux, pango and JSON take UTF-8.
// Every byte 0x00..0xFF round-trips: the five bytes Windows-1252 leaves
// undefined map to the C1 controls U+0081, U+008D, U+008F, U+0090, U+009D.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace plat {

char16_t Cp1252ToUnicode(unsigned char c);
// '?' for a character that Windows-1252 cannot hold.
unsigned char UnicodeToCp1252(char32_t c, bool* ok = nullptr);

std::u16string Cp1252ToUtf16(std::string_view s);
std::string Utf16ToCp1252(std::u16string_view s);
std::string Utf16ToUtf8(std::u16string_view s);
std::u16string Utf8ToUtf16(std::string_view s);  // invalid bytes become U+FFFD
std::string Cp1252ToUtf8(std::string_view s);
std::string Utf8ToCp1252(std::string_view s);

// Bounded forms into caller buffers: write at most cap - 1 units and a NUL;
// return the number of units written (without the NUL).
size_t Cp1252ToUtf16(const char* src, char16_t* dst, size_t cap);
size_t Utf16ToCp1252(const char16_t* src, char* dst, size_t cap);

// Length of a NUL-terminated wide text.
size_t WideLength(const char16_t* s);

// Case folding used for names on the FAT-like media (Windows-1252 letters,
// accented ones included).
char16_t FoldCase(char16_t c);
bool EqualsNoCase(std::u16string_view a, std::u16string_view b);

}  // namespace plat
