// Makes the printer font "police.bin": the glyphs of the printer's character
// codes 32..255 (the head's code page: ASCII, then the accented letters, box
// drawing and signs of code page 437, with the trigger mark arrows at 189 and
// 190), drawn with DejaVu Sans Mono.
//
// Format: 224 glyphs of 16 dot columns and 32 dot rows; glyph c - 32 is 16
// little-endian u32 words, word k the dot column k (left to right), bit r of
// it the dot row r (top to bottom), 1 = black.
//
// Usage: make_police OUT.bin  (resources/police.bin is its output, checked in)
#include <cairo.h>

#include <cstdint>
#include <cstdio>
#include <pango/pangocairo.h>
#include <string>
#include <vector>

namespace {

constexpr int kFirst = 32;
constexpr int kLast = 255;
constexpr int kWidth = 16;
constexpr int kHeight = 32;
constexpr double kPixelSize = 26.0;  // the font's advance is then about 16 dots

// Code page 437 from 128 on, but for the plot's trigger marks: 189 points
// back to the line its text starts at, 190 on to the line its text ends at.
constexpr uint16_t kHigh[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x2190, 0x2192, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C,
    0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320,
    0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

std::string Utf8(uint32_t cp) {
  std::string s;
  if (cp < 0x80) {
    s += static_cast<char>(cp);
  } else if (cp < 0x800) {
    s += static_cast<char>(0xC0 | (cp >> 6));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    s += static_cast<char>(0xE0 | (cp >> 12));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return s;
}

// The 16 column words of one character.
void RenderGlyph(uint32_t cp, PangoFontDescription* font, uint32_t out[kWidth]) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, kWidth, kHeight);
  cairo_t* cr = cairo_create(s);
  PangoLayout* layout = pango_cairo_create_layout(cr);
  pango_layout_set_font_description(layout, font);
  const std::string text = Utf8(cp);
  pango_layout_set_text(layout, text.c_str(), -1);
  PangoRectangle logical;
  pango_layout_get_pixel_extents(layout, nullptr, &logical);
  // Centred in the cell across, the line's box from the top of the cell.
  cairo_move_to(cr, (kWidth - logical.width) / 2.0, (kHeight - logical.height) / 2.0);
  cairo_set_source_rgba(cr, 0, 0, 0, 1);
  pango_cairo_show_layout(cr, layout);
  cairo_surface_flush(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int k = 0; k < kWidth; ++k) {
    uint32_t word = 0;
    for (int r = 0; r < kHeight; ++r)
      if (data[r * stride + k] >= 128) word |= 1u << r;
    out[k] = word;
  }
  g_object_unref(layout);
  cairo_destroy(cr);
  cairo_surface_destroy(s);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT.bin\n", argv[0]);
    return 2;
  }
  PangoFontDescription* font = pango_font_description_from_string("DejaVu Sans Mono");
  pango_font_description_set_absolute_size(font, kPixelSize * PANGO_SCALE);
  std::vector<uint8_t> bytes;
  for (int c = kFirst; c <= kLast; ++c) {
    uint32_t words[kWidth];
    const uint32_t cp = c < 128 ? static_cast<uint32_t>(c) : kHigh[c - 128];
    RenderGlyph(cp, font, words);
    for (uint32_t w : words)
      for (int b = 0; b < 4; ++b) bytes.push_back(static_cast<uint8_t>(w >> (8 * b)));
  }
  pango_font_description_free(font);
  FILE* f = std::fopen(argv[1], "wb");
  if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fclose(f) != 0) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
    return 1;
  }
  return 0;
}
