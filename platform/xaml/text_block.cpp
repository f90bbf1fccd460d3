/*
 * Feeds a text and its resolved font into a TextLayout, which then gives the size, draws the
 * glyphs and answers position queries. MeasureOverride loads the font, text and wrapping,
 * ArrangeOverride adds the alignment and final width, and Render and the bounds methods read that
 * prepared layout. A setter that changes the text's size therefore has to invalidate the measure,
 * or the layout would keep the old state.
 */
#include "platform/xaml/text_block.h"

#include <algorithm>
#include <cmath>

#include "platform/xaml/frame_damage.h"
#include "platform/xaml/render_context.h"

namespace plat::xaml {

TextBlock::TextBlock() = default;
TextBlock::~TextBlock() = default;

// Created on first use; layout_ is mutable so that const methods such as Render can reach it.
TextLayout& TextBlock::Layout() const {
  if (!layout_) layout_ = std::make_unique<TextLayout>();
  return *layout_;
}

void TextBlock::SetText(const std::u16string& t) {
  if (t == text_) return;
  text_ = t;
  InvalidateMeasure();
  InvalidateVisual();
}
void TextBlock::SetForeground(Brush* b) {
  if (props_.foreground.get() == b) return;
  props_.foreground = b;
  // Colour does not alter the text's size, so a repaint is enough.
  InvalidateVisual();
}
void TextBlock::SetBackground(Brush* b) {
  if (background_.get() == b) return;
  background_ = b;
  InvalidateVisual();
}
void TextBlock::SetFontFamily(const std::string& f) {
  if (props_.family == f) return;
  props_.family = f;
  InvalidateMeasure();
  InvalidateVisual();
}
void TextBlock::SetFontSize(float s) {
  if (props_.size == s) return;
  props_.size = s;
  InvalidateMeasure();
  InvalidateVisual();
}
void TextBlock::SetFontWeight(FontWeight w) {
  if (props_.weight == w) return;
  props_.weight = w;
  InvalidateMeasure();
  InvalidateVisual();
}
void TextBlock::SetFontStyle(FontStyle s) {
  props_.style = static_cast<int>(s);
  InvalidateMeasure();
  InvalidateVisual();
}
void TextBlock::SetTextAlignment(TextAlignment a) {
  if (align_ == a) return;
  align_ = a;
  // Alignment reaches the layout in ArrangeOverride, and the measured size does not depend on it.
  InvalidateArrange();
  InvalidateVisual();
}
void TextBlock::SetTextWrapping(TextWrapping w) {
  if (wrap_ == w) return;
  wrap_ = w;
  InvalidateMeasure();
  InvalidateVisual();
}
void TextBlock::SetUnderline(bool u) {
  if (underline_ == u) return;
  underline_ = u;
  InvalidateVisual();
}
void TextBlock::SetShrinkToFit(bool s) {
  if (shrink_to_fit_ == s) return;
  shrink_to_fit_ = s;
  InvalidateMeasure();
  InvalidateVisual();
}
void TextBlock::SetPadding(Thickness p) {
  if (padding_ == p) return;
  padding_ = p;
  InvalidateMeasure();
}

Size TextBlock::MeasureOverride(Size c) {
  TextLayout& l = Layout();
  // Each measure starts from the full font size again, so a shrunk text can grow back when there
  // is more room.
  FontSpec font = ResolveFont(this);
  l.SetFont(font);
  l.SetText(text_);
  l.SetUnderline(underline_);
  l.SetWrap(wrap_ == TextWrapping::Wrap);
  l.SetWidth(wrap_ == TextWrapping::Wrap ? std::max(0.0f, c.width - padding_.Horizontal()) : -1);
  Size e = l.Extent();
  const float room = c.width - padding_.Horizontal();
  // Shrinking needs a finite, positive room; measured with unlimited width, the text keeps its
  // size.
  if (shrink_to_fit_ && wrap_ != TextWrapping::Wrap && std::isfinite(room) && room > 0) {
    // The width follows the size closely (unhinted glyphs): a second step
    // takes up what the first leaves.
    constexpr float kSmallest = 1.0f;
    for (int step = 0; step < 2 && e.width > room && font.size > kSmallest; step++) {
      // Scales the font by the overflow: size 20, width 200 and room 150 give 15. The second step
      // runs only if the text is still too wide.
      font.size = std::max(kSmallest, font.size * room / e.width);
      l.SetFont(font);
      e = l.Extent();
    }
  }
  drawn_size_ = font.size;
  return Size{e.width + padding_.Horizontal(), e.height + padding_.Vertical()};
}

Size TextBlock::ArrangeOverride(Size f) {
  TextLayout& l = Layout();
  l.SetAlignment(align_);
  // Alignment works against the final width less the padding, not the width that was measured. The
  // font is left alone, so a shrunk size stays in force.
  l.SetWidth(std::max(0.0f, f.width - padding_.Horizontal()));
  return f;
}

void TextBlock::Render(RenderContext& rc) const {
  if (text_.empty()) return;
  const Size s = RenderSize();
  if (background_ && s.width > 0 && s.height > 0 && rc.SetBrush(background_.get(), Rect{0, 0, s.width, s.height})) {
    cairo_rectangle(rc.cr(), 0, 0, s.width, s.height);
    cairo_fill(rc.cr());
  }
  TextLayout& l = Layout();
  // SetUnderline asks only for a repaint, so the flag may have changed since the last measure and
  // is passed again here.
  l.SetUnderline(underline_);
  l.Draw(rc, padding_.left, padding_.top, ResolveForeground(this), Rect{0, 0, s.width, s.height});
}

Rect TextBlock::InkBounds() const {
  const Rect box = UIElement::InkBounds();
  if (text_.empty()) return box;
  // Glyphs can reach outside the element's box, so the bounds join both.
  return detail::UnionRect(box, Layout().InkBounds(padding_.left, padding_.top));
}

Rect TextBlock::GlyphBounds() const {
  if (text_.empty()) return Rect{};
  return Layout().InkBounds(padding_.left, padding_.top);
}

// CaretRect knows nothing of the padding, so the top padding is added to get local coordinates.
float TextBlock::LineTopOf(size_t index) const { return padding_.top + Layout().CaretRect(index).y; }

bool TextBlock::HitTestSelf(Point p) const { return InBounds(p); }

}  // namespace plat::xaml
