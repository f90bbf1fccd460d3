// The program's colour words and the pixels they become.
//
// A colour word holds red in bits 0-7, green in bits 8-15 and blue in bits
// 16-23 (the setup's colours, the palettes). The platform's bitmaps and
// brushes take 0xAARRGGBB. ColorToArgb is the one conversion between the
// two: every chart pixel and every brush goes through it, so a colour looks
// the same on the chart and in the pages.
#pragma once
#include <cstdint>

constexpr uint32_t ColorToArgb(uint32_t colour) {
  return 0xFF000000u | ((colour & 0xFFu) << 16) | (colour & 0xFF00u) | ((colour >> 16) & 0xFFu);
}
static_assert(ColorToArgb(0x0000FFu) == 0xFFFF0000u, "red stays red");
static_assert(ColorToArgb(0xFF0000u) == 0xFF0000FFu, "blue stays blue");
