/*
 * Turns UTF-16 text and a font request into a Pango layout that can be measured, drawn, hit-tested
 * and asked for a caret position. The setters compare the new value with the stored one, pass a
 * change on to Pango and drop the cached extent, which Extent works out again on the next call.
 * SetText also builds the table that IndexAt and CaretRect use to go between UTF-16 indices and
 * Pango's byte offsets. MeasureText runs one reused layout per thread behind a cache of sizes. The
 * layout methods and MeasureText hold one process-wide lock while they work.
 */
#include "platform/xaml/text_layout.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <mutex>
#include <pango/pangocairo.h>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/xaml/brush.h"
#include "platform/xaml/detail/text.h"
#include "platform/xaml/render_context.h"

namespace plat::xaml {

namespace {

using detail::EqualNoCase;
using detail::Trim;

// One row of the substitution table. min_weight is a floor for the requested weight: "Segoe UI
// Semibold" asked for at 400 comes out at 700, while a floor of 0 leaves the request as it is.
struct FamilyMap {
  const char* name;
  const char* dejavu;
  FontWeight min_weight;
};

// The families the layouts may name, and what stands for them here.
constexpr FamilyMap kFamilies[] = {
    {"Tahoma", "DejaVu Sans Condensed", 0},
    {"Segoe UI", "DejaVu Sans Condensed", 0},
    {"Segoe UI Semibold", "DejaVu Sans Condensed", 700},
    {"Segoe UI Bold", "DejaVu Sans Condensed", 700},
    {"Segoe UI Light", "DejaVu Sans Condensed", 0},
    {"Portable User Interface", "DejaVu Sans", 0},
    {"Arial", "DejaVu Sans", 0},
    {"Verdana", "DejaVu Sans", 0},
    {"Courier New", "DejaVu Sans Mono", 0},
    {"Consolas", "DejaVu Sans Mono", 0},
    {"Times New Roman", "DejaVu Serif", 0},
    {"DejaVu Sans", "DejaVu Sans", 0},
    {"DejaVu Sans Condensed", "DejaVu Sans Condensed", 0},
    {"DejaVu Sans Mono", "DejaVu Sans Mono", 0},
    {"DejaVu Serif", "DejaVu Serif", 0},
};

// Every use of pango (and of the shaping and font libraries below it) from
// one thread at a time: the user interface lays its texts out while the
// engine measures the chart's scale labels on its own thread, and the
// libraries' shared caches are not to be written from two threads at once.
std::recursive_mutex& TextEngineLock() {
  // The mutex has to be recursive: MeasureText holds it while it calls SetFont, SetText and
  // Extent, which take it again, and the TextLayout constructor holds it across its own SetFont
  // call. A plain mutex would deadlock there.
  static std::recursive_mutex m;
  return m;
}
using TextEngineHold = std::lock_guard<std::recursive_mutex>;

// Gives each thread its own font map and context, built on the thread's first call. A layout keeps
// the context of the thread that constructed it, so callers hold the engine lock even though the
// context is thread-local.
PangoContext* SharedContext() {
  thread_local PangoContext* ctx = [] {
    PangoFontMap* map = pango_cairo_font_map_new();
    PangoContext* c = pango_font_map_create_context(map);
    // The context holds its own reference to the map, so the local one can go.
    g_object_unref(map);
    cairo_font_options_t* fo = cairo_font_options_create();
    cairo_font_options_set_antialias(fo, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
    // With metric hinting off and glyph positions unrounded, advances stay fractional. Turning
    // either back on would change text widths, and with them the layouts computed from Extent.
    cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_subpixel_order(fo, CAIRO_SUBPIXEL_ORDER_DEFAULT);
    pango_cairo_context_set_font_options(c, fo);
    cairo_font_options_destroy(fo);
    pango_cairo_context_set_resolution(c, 96);
    pango_context_set_round_glyph_positions(c, FALSE);
    return c;
  }();
  return ctx;
}

}  // namespace

// Tries the comma-separated names from left to right, ignoring case, and takes the first one in
// kFamilies. "Unknown, x.zip#Segoe UI Bold" at 400 skips the first entry, cuts the second to
// "Segoe UI Bold" and yields DejaVu Sans Condensed at 700. The default is stored first, so *out is
// filled in even when the result is false; out must not be null. The family pointer refers to a
// string literal, so nobody frees it.
bool MapFontFamily(std::string_view name, FontWeight weight, MappedFont* out) {
  *out = MappedFont{"DejaVu Sans", weight};
  // A blank name counts as a request for the default face, not as an unknown family.
  if (Trim(name).empty()) return true;
  while (!name.empty()) {
    const size_t comma = name.find(',');
    std::string_view one = Trim(name.substr(0, comma));
    const size_t hash = one.rfind('#');
    if (hash != std::string_view::npos) one = Trim(one.substr(hash + 1));
    for (const FamilyMap& f : kFamilies) {
      if (EqualNoCase(one, f.name)) {
        *out = MappedFont{f.dejavu, std::max<FontWeight>(weight, f.min_weight)};
        return true;
      }
    }
    if (comma == std::string_view::npos) break;
    name.remove_prefix(comma + 1);
  }
  return false;
}

// The state behind TextLayout: the Pango object, which this owns one reference to, and copies of
// the settings last applied, which let the setters skip repeated values.
struct TextLayout::Impl {
  PangoLayout* layout = nullptr;
  std::u16string text;
  std::string utf8;
  // Both halves of a surrogate pair hold the offset of the pair's first byte, and the last entry
  // is the length of utf8, so the caret position after the text has an offset too.
  std::vector<int> byte_of;  // UTF-16 index -> byte offset (size + 1 entries)
  FontSpec font;
  // False until the first SetFont. Without it the constructor's SetFont(FontSpec{}) would match
  // the default-built font member and return before Pango had been given a font.
  bool font_set = false;
  float width = -1;
  bool wrap = false;
  bool underline = false;
  TextAlignment align = TextAlignment::Left;
  bool extent_valid = false;
  Size extent;

  // Marks the cached extent as stale. Whatever changes the Pango layout has to end here, or Extent
  // goes on returning the old size.
  void Rebuild() { extent_valid = false; }
  // Pango breaks lines at its width, so it only gets one when wrapping;
  // unwrapped lines are placed by the alignment at drawing time.
  void ApplyWidth() {
    const bool limit = wrap && width >= 0 && std::isfinite(width);
    // Pango takes widths in units of 1/PANGO_SCALE pixel, with -1 for no limit: a wrap width of
    // 100 pixels is passed as 102400. An infinite width counts as no limit, which also keeps it
    // out of the integer conversion.
    pango_layout_set_width(layout, limit ? static_cast<int>(width * PANGO_SCALE) : -1);
    pango_layout_set_alignment(layout, !limit                           ? PANGO_ALIGN_LEFT
                                       : align == TextAlignment::Center ? PANGO_ALIGN_CENTER
                                       : align == TextAlignment::Right  ? PANGO_ALIGN_RIGHT
                                                                        : PANGO_ALIGN_LEFT);
    Rebuild();
  }
  // Sets the width, the wrapping or the alignment; a change lays the lines out again.
  template <class T>
  void SetLineSetting(T& setting, T value) {
    if (value == setting) return;
    setting = value;
    ApplyWidth();
  }
};

// Takes the lock before the first Pango call and leaves the layout with a usable font. Word-char
// wrapping breaks between words and falls back to breaking inside a word that is too long for the
// line.
TextLayout::TextLayout() : impl_(new Impl) {
  TextEngineHold hold(TextEngineLock());
  impl_->layout = pango_layout_new(SharedContext());
  pango_layout_set_wrap(impl_->layout, PANGO_WRAP_WORD_CHAR);
  SetFont(FontSpec{});
}

TextLayout::~TextLayout() {
  // Releasing the layout can reach the shared font caches, so it needs the lock as much as drawing
  // does.
  TextEngineHold hold(TextEngineLock());
  if (impl_->layout) g_object_unref(impl_->layout);
}

// Converts to UTF-8 by hand so that byte_of is filled in the same pass. For "a", U+1F600, "b" the
// UTF-16 text has four units and the UTF-8 text six bytes, and byte_of becomes 0, 1, 1, 5, 6.
void TextLayout::SetText(const std::u16string& text) {
  TextEngineHold hold(TextEngineLock());
  // An empty text does not take this early return, so the first SetText with an empty string still
  // gives byte_of its single entry.
  if (text == impl_->text && !impl_->utf8.empty()) return;
  impl_->text = text;
  impl_->utf8.clear();
  impl_->byte_of.assign(text.size() + 1, 0);
  for (size_t i = 0; i < text.size(); i++) {
    impl_->byte_of[i] = static_cast<int>(impl_->utf8.size());
    char32_t c = text[i];
    size_t n = 1;
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
      // Joins a high and a low surrogate: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      n = 2;
    } else if (c >= 0xD800 && c < 0xE000) {
      // A surrogate without its partner has no valid UTF-8 form. U+FFFD takes its place, so Pango
      // gets valid UTF-8 and the unit still has its own entry in byte_of.
      c = 0xFFFD;
    }
    if (c < 0x80) {
      impl_->utf8 += static_cast<char>(c);
    } else if (c < 0x800) {
      impl_->utf8 += static_cast<char>(0xC0 | (c >> 6));
      impl_->utf8 += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      impl_->utf8 += static_cast<char>(0xE0 | (c >> 12));
      impl_->utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      impl_->utf8 += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      impl_->utf8 += static_cast<char>(0xF0 | (c >> 18));
      impl_->utf8 += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      impl_->utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      impl_->utf8 += static_cast<char>(0x80 | (c & 0x3F));
    }
    if (n == 2) {
      // The low half was consumed with the high one. Stepping over it here keeps the loop from
      // treating it as a lone surrogate.
      i++;
      impl_->byte_of[i] = impl_->byte_of[i - 1];
    }
  }
  impl_->byte_of[text.size()] = static_cast<int>(impl_->utf8.size());
  pango_layout_set_text(impl_->layout, impl_->utf8.data(), static_cast<int>(impl_->utf8.size()));
  impl_->Rebuild();
}

// Resolves the requested family through MapFontFamily and hands Pango the substitute. An unknown
// family is no error here: the result is ignored because the default face has been filled in.
void TextLayout::SetFont(const FontSpec& f) {
  TextEngineHold hold(TextEngineLock());
  if (impl_->font_set && f == impl_->font) return;
  impl_->font = f;
  impl_->font_set = true;
  MappedFont m;
  MapFontFamily(f.family, f.weight, &m);
  PangoFontDescription* d = pango_font_description_new();
  pango_font_description_set_family(d, m.family);
  // An absolute size is in pixels and is not scaled by the context's resolution, so size 11
  // becomes 11 * 1024 = 11264 units. Sizes below one pixel are raised to one.
  pango_font_description_set_absolute_size(d, std::max(1.0f, f.size) * PANGO_SCALE);
  pango_font_description_set_weight(d, static_cast<PangoWeight>(m.weight));
  pango_font_description_set_style(d, f.style == FontStyle::Italic ? PANGO_STYLE_OBLIQUE : PANGO_STYLE_NORMAL);
  pango_layout_set_font_description(impl_->layout, d);
  // The layout has copied the description, so this one is still ours to free.
  pango_font_description_free(d);
  impl_->Rebuild();
}

void TextLayout::SetWidth(float w) {
  TextEngineHold hold(TextEngineLock());
  impl_->SetLineSetting(impl_->width, w);
}

void TextLayout::SetWrap(bool wrap) {
  TextEngineHold hold(TextEngineLock());
  impl_->SetLineSetting(impl_->wrap, wrap);
}

void TextLayout::SetAlignment(TextAlignment a) {
  TextEngineHold hold(TextEngineLock());
  impl_->SetLineSetting(impl_->align, a);
}

void TextLayout::SetUnderline(bool u) {
  TextEngineHold hold(TextEngineLock());
  if (u == impl_->underline) return;
  impl_->underline = u;
  // The new list replaces the old one as a whole, so an empty list is what takes the underline
  // away. The layout keeps its own reference, hence the unref below.
  PangoAttrList* attrs = pango_attr_list_new();
  if (u) pango_attr_list_insert(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
  pango_layout_set_attributes(impl_->layout, attrs);
  pango_attr_list_unref(attrs);
  impl_->Rebuild();
}

// Measures the logical box, which includes line spacing and trailing space, not the ink. The
// result is kept until Rebuild marks it stale.
Size TextLayout::Extent() {
  TextEngineHold hold(TextEngineLock());
  if (!impl_->extent_valid) {
    PangoRectangle logical;
    pango_layout_get_extents(impl_->layout, nullptr, &logical);
    impl_->extent =
        Size{static_cast<float>(logical.width) / PANGO_SCALE, static_cast<float>(logical.height) / PANGO_SCALE};
    impl_->extent_valid = true;
  }
  return impl_->extent;
}

void TextLayout::Draw(RenderContext& rc, float x, float y, const Brush* brush, const Rect& box) {
  TextEngineHold hold(TextEngineLock());
  if (impl_->utf8.empty() || !rc.SetBrush(brush, box)) return;
  cairo_t* cr = rc.cr();
  if (!impl_->wrap && impl_->width >= 0 && impl_->align != TextAlignment::Left) {
    PangoLayoutIter* it = pango_layout_get_iter(impl_->layout);
    do {
      PangoLayoutLine* line = pango_layout_iter_get_line_readonly(it);
      PangoRectangle lr;
      pango_layout_iter_get_line_extents(it, nullptr, &lr);
      const int baseline = pango_layout_iter_get_baseline(it);
      float lx = x + static_cast<float>(lr.x) / PANGO_SCALE;
      const float lw = static_cast<float>(lr.width) / PANGO_SCALE;
      if (impl_->align == TextAlignment::Center) lx = x + (impl_->width - lw) / 2;
      if (impl_->align == TextAlignment::Right) lx = x + impl_->width - lw;
      // A single line is drawn from its baseline, whereas pango_cairo_show_layout below starts
      // from the top-left corner. That is why the baseline is added to y in this branch alone.
      cairo_move_to(cr, lx, y + static_cast<double>(baseline) / PANGO_SCALE);
      pango_cairo_show_layout_line(cr, line);
    } while (pango_layout_iter_next_line(it));
    pango_layout_iter_free(it);
    return;
  }
  cairo_move_to(cr, x, y);
  pango_cairo_show_layout(cr, impl_->layout);
}

// Where Draw puts ink, placed as it places the lines.
Rect TextLayout::InkBounds(float x, float y) {
  TextEngineHold hold(TextEngineLock());
  if (impl_->utf8.empty()) return Rect{};
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool any = false;
  // Grows the union by one box. Empty boxes, such as that of a line of spaces, are left out, and
  // the first real box sets the bounds, so the starting zeros do not pull the result towards the
  // origin.
  auto add = [&](float l, float t, float r, float b) {
    if (!(r > l && b > t)) return;
    if (!any) {
      x0 = l, y0 = t, x1 = r, y1 = b;
      any = true;
      return;
    }
    x0 = std::min(x0, l), y0 = std::min(y0, t), x1 = std::max(x1, r), y1 = std::max(y1, b);
  };
  if (!impl_->wrap && impl_->width >= 0 && impl_->align != TextAlignment::Left) {
    PangoLayoutIter* it = pango_layout_get_iter(impl_->layout);
    do {
      PangoLayoutLine* line = pango_layout_iter_get_line_readonly(it);
      PangoRectangle lr, ink;
      pango_layout_iter_get_line_extents(it, nullptr, &lr);
      pango_layout_line_get_pixel_extents(line, &ink, nullptr);
      const float baseline = static_cast<float>(pango_layout_iter_get_baseline(it)) / PANGO_SCALE;
      float lx = x + static_cast<float>(lr.x) / PANGO_SCALE;
      const float lw = static_cast<float>(lr.width) / PANGO_SCALE;
      if (impl_->align == TextAlignment::Center) lx = x + (impl_->width - lw) / 2;
      if (impl_->align == TextAlignment::Right) lx = x + impl_->width - lw;
      // The line's ink box is relative to its baseline, with y negative above it, so the baseline
      // is added back to get layout coordinates.
      add(lx + ink.x, y + baseline + ink.y, lx + ink.x + ink.width, y + baseline + ink.y + ink.height);
    } while (pango_layout_iter_next_line(it));
    pango_layout_iter_free(it);
  } else {
    PangoRectangle ink;
    pango_layout_get_pixel_extents(impl_->layout, &ink, nullptr);
    add(x + ink.x, y + ink.y, x + ink.x + ink.width, y + ink.y + ink.height);
  }
  return any ? Rect{x0, y0, x1 - x0, y1 - y0} : Rect{};
}

// Pango answers with the byte index of the character under the point, plus a trailing count when
// the point is in its far half. For "éx" the offsets are 0, 2, 3: byte 2 with trailing 1 maps to
// index 1 and then steps on to 2.
size_t TextLayout::IndexAt(Point p) {
  TextEngineHold hold(TextEngineLock());
  int index = 0, trailing = 0;
  pango_layout_xy_to_index(impl_->layout, static_cast<int>(p.x * PANGO_SCALE), static_cast<int>(p.y * PANGO_SCALE),
                           &index, &trailing);
  // Byte index to UTF-16 index, then past the trailing characters.
  size_t i = 0;
  while (i < impl_->text.size() && impl_->byte_of[i] < index) i++;
  while (trailing-- > 0 && i < impl_->text.size()) i++;
  return i;
}

Rect TextLayout::CaretRect(size_t index) {
  TextEngineHold hold(TextEngineLock());
  // An index past the end is taken as the end of the text, which keeps the byte_of lookup within
  // its size + 1 entries.
  if (index > impl_->text.size()) index = impl_->text.size();
  PangoRectangle strong;
  pango_layout_get_cursor_pos(impl_->layout, impl_->byte_of[index], &strong, nullptr);
  // Pango's cursor rectangle has no width; the caret is given one pixel here.
  return Rect{static_cast<float>(strong.x) / PANGO_SCALE, static_cast<float>(strong.y) / PANGO_SCALE, 1,
              static_cast<float>(strong.height) / PANGO_SCALE};
}

}  // namespace plat::xaml

namespace plat::xaml {
namespace {

// The sizes measured so far: a text in a font always has the same size, and
// the same few texts (a status line tried in each font size until it fits)
// are measured again and again.
struct MeasuredText {
  std::u16string text;
  FontSpec font;
  friend bool operator==(const MeasuredText& a, const MeasuredText& b) { return a.text == b.text && a.font == b.font; }
};
// Mixes in the same fields that equality compares, so equal keys hash alike. A field added to
// FontSpec's comparison should be mixed in here as well, or keys differing in it alone will
// collide.
struct MeasuredTextHash {
  size_t operator()(const MeasuredText& m) const {
    size_t h = std::hash<std::u16string>()(m.text);
    const auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    mix(std::hash<std::string>()(m.font.family));
    mix(std::hash<float>()(m.font.size));
    mix(m.font.weight);
    mix(static_cast<size_t>(m.font.style));
    return h;
  }
};
constexpr size_t kMeasuredTextsKept = 1024;  // then forgotten all at once

}  // namespace

// The cache and the layout are per thread and are reused across calls. The layout gets no width
// and no wrapping, so the size is that of the unwrapped text.
Size MeasureText(const std::u16string& text, const FontSpec& font) {
  TextEngineHold hold(TextEngineLock());
  thread_local std::unordered_map<MeasuredText, Size, MeasuredTextHash> measured;
  MeasuredText key{text, font};
  if (const auto it = measured.find(key); it != measured.end()) return it->second;
  thread_local TextLayout layout;
  layout.SetFont(font);
  layout.SetText(text);
  const Size size = layout.Extent();
  // Emptying the map before the insert caps it at 1024 entries: the next new text after that
  // starts again with one.
  if (measured.size() >= kMeasuredTextsKept) measured.clear();
  measured.emplace(std::move(key), size);
  return size;
}
}  // namespace plat::xaml
