/*
 * Translates bytes by a linear search of one table; a code without a pair passes through
 * unchanged, so ordinary letters and digits need no entry.
 */
#include "chart/printer_text.h"

namespace {

struct CharPair {
  uint8_t from, to;
};

// First match wins; the pair (255, 255) ends the table.
constexpr CharPair kPrinterChars[] = {
    {176, 248}, {199, 128}, {252, 129}, {233, 130}, {226, 131}, {228, 132}, {224, 133}, {229, 134}, {231, 135},
    {234, 136}, {235, 137}, {232, 138}, {239, 139}, {238, 140}, {236, 141}, {196, 142}, {197, 143}, {201, 144},
    {230, 145}, {198, 146}, {244, 147}, {246, 148}, {242, 149}, {249, 151}, {251, 150}, {237, 161}, {225, 97},
    {161, 173}, {181, 230}, {241, 164}, {223, 225}, {178, 253}, {177, 241}, {138, 181}, {129, 182}, {130, 183},
    {131, 184}, {132, 185}, {133, 186}, {134, 187}, {135, 188}, {136, 189}, {137, 190}, {255, 255},
};
static_assert(sizeof kPrinterChars / sizeof kPrinterChars[0] == 44);

}  // namespace

uint8_t MapPrinterChar(uint8_t c) {
  for (const CharPair& p : kPrinterChars) {
    if (p.from == 255 && p.to == 255) break;
    if (p.from == c) return p.to;
  }
  return c;
}

// One byte becomes one byte and no pair yields 0, so the length stays the same and the buffer need
// not grow; text must not be null.
void MapPrinterText(char* text) {
  for (char* p = text; *p != 0; ++p) *p = static_cast<char>(MapPrinterChar(static_cast<uint8_t>(*p)));
}
