// Reads a text element on the drawn frame as a user sees it: where its
// glyphs go in full, whether the frame shows them whole (nothing cuts them,
// ink at both ends), the ground and the text colour measured in the frame,
// their contrast, and the pixels of anything else drawn over or under the
// glyphs (a trace, a line, another text).
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/os/codepage.h"
#include "platform/screen/screen.h"
#include "platform/xaml/brush.h"
#include "platform/xaml/text_block.h"
#include "platform/xaml/types.h"
#include "support/text_contrast.h"

namespace qar_test {

// The axis-aligned box, in root coordinates, of a local box of the element.
inline plat::xaml::Rect BoxInRoot(const plat::xaml::UIElement* e, const plat::xaml::Rect& local) {
  const plat::xaml::Matrix m = e->LocalToRoot();
  const plat::xaml::Point corners[4] = {m.Apply({local.x, local.y}), m.Apply({local.Right(), local.y}),
                                        m.Apply({local.x, local.Bottom()}), m.Apply({local.Right(), local.Bottom()})};
  float x0 = corners[0].x, y0 = corners[0].y, x1 = x0, y1 = y0;
  for (const plat::xaml::Point& p : corners) {
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  return plat::xaml::Rect{x0, y0, x1 - x0, y1 - y0};
}

inline plat::xaml::Rect Intersection(const plat::xaml::Rect& a, const plat::xaml::Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.Right(), b.Right()), y1 = std::min(a.Bottom(), b.Bottom());
  return plat::xaml::Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Whether two boxes share pixels (touching edges do not).
inline bool Overlap(const plat::xaml::Rect& a, const plat::xaml::Rect& b, float tolerance = 0.5f) {
  const plat::xaml::Rect i = Intersection(a, b);
  return i.width > tolerance && i.height > tolerance;
}

// Where the element can draw: the frame, cut by its own layout clip and its
// ancestors' (and by the ancestors that cut their children at their size).
inline plat::xaml::Rect DrawableArea(const plat::xaml::UIElement* e) {
  plat::xaml::Rect area{0, 0, float(plat::screen::kWidth), float(plat::screen::kHeight)};
  for (const plat::xaml::UIElement* a = e; a; a = a->Parent()) {
    if (a->HasLayoutClip()) area = Intersection(area, BoxInRoot(a, a->LayoutClip()));
    if (a != e && a->ClipsChildren()) area = Intersection(area, a->BoundsInRoot());
  }
  return area;
}

// The distance of a colour from the segment between two others (0..441 in
// RGB), and where along it (0 at a, 1 at b) it lies.
inline double DistanceFromBlend(uint32_t p, uint32_t a, uint32_t b, double* along = nullptr) {
  const double d[3] = {double((b >> 16) & 0xFF) - double((a >> 16) & 0xFF),
                       double((b >> 8) & 0xFF) - double((a >> 8) & 0xFF), double(b & 0xFF) - double(a & 0xFF)};
  const double q[3] = {double((p >> 16) & 0xFF) - double((a >> 16) & 0xFF),
                       double((p >> 8) & 0xFF) - double((a >> 8) & 0xFF), double(p & 0xFF) - double(a & 0xFF)};
  const double dd = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
  double t = dd > 0 ? (q[0] * d[0] + q[1] * d[1] + q[2] * d[2]) / dd : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  if (along) *along = t;
  double r = 0;
  for (int i = 0; i < 3; i++) r += (q[i] - t * d[i]) * (q[i] - t * d[i]);
  return std::sqrt(r);
}

inline uint32_t FramePixel(const uint32_t* frame, int x, int y) {
  return frame[size_t(y) * plat::screen::kWidth + x] & 0xFFFFFF;
}

struct TextOnFrame {
  std::string text;              // UTF-8
  plat::xaml::Rect glyphs;       // where the glyphs go in full, root coordinates
  plat::xaml::Rect drawable;     // where the element can draw
  uint32_t ground = 0, ink = 0;  // 0xRRGGBB as drawn
  double contrast = 1.0;
  bool cut = false;                    // part of the glyphs is not drawn
  int foreign = 0;                     // pixels of the glyph box that are neither ground, ink nor a blend of the two
  int foreign_x = -1, foreign_y = -1;  // the first of them
};

// Pixels farther than this from every blend of the ground and the ink are
// something else's (glyph smoothing stays well within it).
constexpr double kForeignDistance = 60.0;
constexpr int kRing = 2;  // pixels around the glyph box where the ground is read

// Reads a text element on the frame (0xAARRGGBB, kWidth wide). The ground is
// the most frequent colour of the glyph box; the ink the pixel nearest to
// the element's foreground among those that stand out from the ground.
inline TextOnFrame ReadTextOnFrame(const uint32_t* frame, const plat::xaml::TextBlock* t) {
  TextOnFrame out;
  out.text = plat::Utf16ToUtf8(t->GetText());
  out.glyphs = BoxInRoot(t, t->GlyphBounds());
  out.drawable = DrawableArea(t);
  if (out.glyphs.Empty()) return out;
  // The pixels whose centres the glyph box holds.
  const int x0 = std::max(0, int(std::lround(out.glyphs.x))), y0 = std::max(0, int(std::lround(out.glyphs.y)));
  const int x1 = std::min(plat::screen::kWidth, int(std::lround(out.glyphs.Right())));
  const int y1 = std::min(plat::screen::kHeight, int(std::lround(out.glyphs.Bottom())));
  std::unordered_map<uint32_t, int> counts, ring;
  for (int y = y0; y < y1; y++)
    for (int x = x0; x < x1; x++) counts[FramePixel(frame, x, y)]++;
  // The ground is the most frequent colour of the ring just around the
  // glyphs (a small bold glyph may fill most of its own box).
  for (int y = std::max(0, y0 - kRing); y < std::min(plat::screen::kHeight, y1 + kRing); y++)
    for (int x = std::max(0, x0 - kRing); x < std::min(plat::screen::kWidth, x1 + kRing); x++)
      if (x < x0 || x >= x1 || y < y0 || y >= y1) ring[FramePixel(frame, x, y)]++;
  int most = 0;
  for (const auto& [colour, n] : ring.empty() ? counts : ring)
    if (n > most) most = n, out.ground = colour;
  uint32_t wanted = out.ground;
  if (auto* b = dynamic_cast<const plat::xaml::SolidColorBrush*>(t->GetForeground())) wanted = b->GetColor().argb;
  double nearest = 1e9;
  for (const auto& [colour, n] : counts) {
    if (Contrast(colour, out.ground) < 1.3) continue;
    const double d = DistanceFromBlend(colour, wanted, wanted);
    if (d < nearest) nearest = d, out.ink = colour;
  }
  if (nearest == 1e9) {
    out.cut = true;  // nothing of the text on the frame
    return out;
  }
  out.contrast = Contrast(out.ink, out.ground);
  for (int y = y0; y < y1; y++)
    for (int x = x0; x < x1; x++)
      if (DistanceFromBlend(FramePixel(frame, x, y), out.ground, out.ink) > kForeignDistance) {
        if (out.foreign++ == 0) out.foreign_x = x, out.foreign_y = y;
      }
  // Cut: the glyphs reach beyond where the element can draw, or the frame
  // has no ink at one end of the line (the end along the text's direction).
  const float slack = 0.75f;
  if (out.glyphs.x < out.drawable.x - slack || out.glyphs.y < out.drawable.y - slack ||
      out.glyphs.Right() > out.drawable.Right() + slack || out.glyphs.Bottom() > out.drawable.Bottom() + slack)
    out.cut = true;
  const plat::xaml::Matrix m = t->LocalToRoot();
  const bool vertical = std::fabs(m.m12) > std::fabs(m.m11);
  const auto inked = [&](int x, int y) {
    double along = 0;
    return DistanceFromBlend(FramePixel(frame, x, y), out.ground, out.ink, &along) <= kForeignDistance && along >= 0.3;
  };
  const auto band_has_ink = [&](int from, int to) {  // columns (or rows) from..to-1
    for (int a = from; a < to; a++)
      for (int b = vertical ? x0 : y0; b < (vertical ? x1 : y1); b++)
        if (vertical ? inked(b, a) : inked(a, b)) return true;
    return false;
  };
  const int lo = vertical ? y0 : x0, hi = vertical ? y1 : x1;
  if (hi - lo >= 2 && (!band_has_ink(lo, std::min(hi, lo + 3)) || !band_has_ink(std::max(lo, hi - 3), hi)))
    out.cut = true;
  return out;
}

inline std::string Describe(const TextOnFrame& r) {
  char b[256];
  std::snprintf(b, sizeof b,
                "\"%s\" glyphs (%.0f,%.0f %.0fx%.0f) drawable (%.0f,%.0f %.0fx%.0f) ink %06X ground %06X "
                "contrast %.2f foreign %d at (%d,%d)",
                r.text.c_str(), r.glyphs.x, r.glyphs.y, r.glyphs.width, r.glyphs.height, r.drawable.x, r.drawable.y,
                r.drawable.width, r.drawable.height, r.ink, r.ground, r.contrast, r.foreign, r.foreign_x, r.foreign_y);
  return b;
}

// What the frame shows under a text besides its ground.
enum class Under {
  kNothing,       // nothing else is drawn across the glyphs
  kShowsThrough,  // a translucent panel lets what lies beneath show through
};

// The text reads on the frame: whole, at 4.5:1 or more on its ground, and
// (unless its panel is translucent) nothing else drawn across its glyphs.
inline void ExpectReadable(const uint32_t* frame, const plat::xaml::UIElement* e, const std::string& what = "",
                           Under under = Under::kNothing) {
  auto* t = dynamic_cast<const plat::xaml::TextBlock*>(e);
  ASSERT_NE(t, nullptr) << what << ": no text element";
  const TextOnFrame r = ReadTextOnFrame(frame, t);
  EXPECT_FALSE(r.cut) << what << ": cut: " << Describe(r);
  EXPECT_GE(r.contrast, 4.5) << what << ": " << Describe(r);
  if (under == Under::kNothing) {
    EXPECT_EQ(r.foreign, 0) << what << ": something over the text: " << Describe(r);
  }
}

// The text elements under an element that show a text (visible, not
// transparent, some glyph drawn: a blank shows none), in drawing order.
inline void CollectShownTexts(const plat::xaml::UIElement* e, std::vector<const plat::xaml::TextBlock*>* out) {
  if (!e || !e->IsVisible() || e->GetOpacity() <= 0.0f) return;
  if (auto* t = dynamic_cast<const plat::xaml::TextBlock*>(e))
    if (!t->GlyphBounds().Empty()) out->push_back(t);
  for (size_t i = 0; i < e->VisualChildCount(); i++) CollectShownTexts(e->VisualChild(i), out);
}
inline std::vector<const plat::xaml::TextBlock*> ShownTexts(const plat::xaml::UIElement* e) {
  std::vector<const plat::xaml::TextBlock*> out;
  if (e && e->IsVisibleInTree()) CollectShownTexts(e, &out);
  return out;
}

// No two of the texts put glyphs on the same pixels.
inline void ExpectApart(const std::vector<const plat::xaml::TextBlock*>& texts, const std::string& what = "") {
  for (size_t i = 0; i < texts.size(); i++)
    for (size_t j = i + 1; j < texts.size(); j++) {
      const plat::xaml::Rect a = BoxInRoot(texts[i], texts[i]->GlyphBounds());
      const plat::xaml::Rect b = BoxInRoot(texts[j], texts[j]->GlyphBounds());
      EXPECT_FALSE(Overlap(a, b)) << what << ": \"" << plat::Utf16ToUtf8(texts[i]->GetText()) << "\" and \""
                                  << plat::Utf16ToUtf8(texts[j]->GetText()) << "\" overlap";
    }
}

// The text holds `value` (a narrow text, as the program's are; non-breaking
// spaces read as spaces) on one line of its drawing: a wrap never breaks
// inside it.
inline void ExpectOnOneLine(const plat::xaml::TextBlock* t, const std::string& value, const std::string& what = "") {
  ASSERT_NE(t, nullptr) << what;
  std::u16string text = t->GetText();
  std::replace(text.begin(), text.end(), u'\u00a0', u' ');
  const std::u16string v = plat::Cp1252ToUtf16(value);
  const size_t at = text.find(v);
  ASSERT_NE(at, std::u16string::npos) << what << ": \"" << plat::Utf16ToUtf8(v) << "\" not in \""
                                      << plat::Utf16ToUtf8(text) << "\"";
  // Within a third of a line: runs of one line can differ by a pixel.
  EXPECT_NEAR(t->LineTopOf(at), t->LineTopOf(at + v.size() - 1), t->GetFontSize() / 3)
      << what << ": \"" << plat::Utf16ToUtf8(v) << "\" broken over two lines in \"" << plat::Utf16ToUtf8(text) << "\"";
}

}  // namespace qar_test
