// How a text reads on the drawn frame, as a user sees it: inside the text's
// rectangle the ground is the most frequent colour and the text the pixel
// farthest from it in luminance (the core of a glyph, past its smoothing);
// the measure is their contrast ratio (1 to 21; 4.5 reads).
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "platform/screen/screen.h"
#include "platform/xaml/types.h"

namespace qar_test {

inline double RelativeLuminance(uint32_t argb) {
  const auto linear = [](uint32_t c) {
    const double v = double(c & 0xFF) / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(argb >> 16) + 0.7152 * linear(argb >> 8) + 0.0722 * linear(argb);
}

inline double Contrast(uint32_t a, uint32_t b) {
  const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct TextReading {
  uint32_t ground = 0, text = 0;  // 0xRRGGBB
  double contrast = 1.0;          // 1 when the rectangle holds one colour
};

// The frame is plat::screen::kWidth pixels wide, 0xAARRGGBB.
inline TextReading ReadText(const uint32_t* frame, const plat::xaml::Rect& r) {
  const int x0 = std::max(0, int(r.x)), y0 = std::max(0, int(r.y));
  const int x1 = std::min(plat::screen::kWidth, int(r.x + r.width));
  const int y1 = std::min(plat::screen::kHeight, int(r.y + r.height));
  std::unordered_map<uint32_t, int> counts;
  for (int y = y0; y < y1; y++)
    for (int x = x0; x < x1; x++) counts[frame[size_t(y) * plat::screen::kWidth + x] & 0xFFFFFF]++;
  TextReading out;
  int most = 0;
  for (const auto& [colour, n] : counts)
    if (n > most) most = n, out.ground = colour;
  for (const auto& [colour, n] : counts) {
    const double c = Contrast(colour, out.ground);
    if (c > out.contrast) out.contrast = c, out.text = colour;
  }
  return out;
}

}  // namespace qar_test
