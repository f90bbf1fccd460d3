// Text shaping, measuring and drawing (pango), with a fixed mapping of the
// font families the layouts name onto the DejaVu fonts, so the metrics are
// the same on every machine: no hinting, unrounded glyph positions.
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/xaml/types.h"

namespace plat::xaml {

class RenderContext;
class Brush;

struct FontSpec {
  std::string family;  // as the layout names it ("Tahoma", "Fonts/Fonts.zip#Segoe UI Semibold")
  float size = 11;     // pixels
  FontWeight weight = 400;
  FontStyle style = FontStyle::Normal;
  friend bool operator==(const FontSpec& a, const FontSpec& b) {
    return a.family == b.family && a.size == b.size && a.weight == b.weight && a.style == b.style;
  }
};

struct MappedFont {
  const char* family;  // the DejaVu family
  FontWeight weight;   // the weight to use (a semi-bold family maps to bold)
};

// The DejaVu face for a layout's family name: the part after '#' of a font
// reference, the first known name of a comma-separated list. False (and
// the default face) when no name is known.
bool MapFontFamily(std::string_view name, FontWeight weight, MappedFont* out);

// The size of a one-line text in a font (for the legacy text measuring).
Size MeasureText(const std::u16string& text, const FontSpec& font);

class TextLayout {
 public:
  TextLayout();
  ~TextLayout();
  TextLayout(const TextLayout&) = delete;
  TextLayout& operator=(const TextLayout&) = delete;

  void SetText(const std::u16string& text);
  void SetFont(const FontSpec& f);
  // Width limit for wrapping and alignment (< 0: none).
  void SetWidth(float w);
  void SetWrap(bool wrap);
  void SetAlignment(TextAlignment a);
  void SetUnderline(bool u);
  // The logical size of the text (a line's height for an empty text).
  Size Extent();
  // Draws with the top-left corner of the layout at (x, y).
  void Draw(RenderContext& rc, float x, float y, const Brush* brush, const Rect& box);
  // The box of the ink Draw puts down from (x, y), empty for no text.
  Rect InkBounds(float x, float y);
  // The UTF-16 index of the character boundary nearest to a point.
  size_t IndexAt(Point p);
  // The x of the caret before a UTF-16 index, and the line's top and height.
  Rect CaretRect(size_t index);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace plat::xaml
