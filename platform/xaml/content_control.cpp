/*
 * Lays out and draws one content, either a child element or a text, inside the border and padding.
 * Measuring builds the text layout and records its extent, arranging turns the alignment into a
 * content box, and drawing and ink bounds both start from that box, so a text needs a measure and
 * an arrange before it is drawn. Setting one kind of content drops the other.
 */
#include "platform/xaml/content_control.h"

#include <algorithm>

#include "platform/xaml/frame_damage.h"
#include "platform/xaml/render_context.h"

namespace plat::xaml {

ContentControl::~ContentControl() {
  // The child can outlive this control through another reference, so it is detached before the
  // control goes away.
  if (content_el_) DetachChild(content_el_.get());
}

HRESULT ContentControl::SetContentElement(UIElement* e) {
  if (e == content_el_.get()) return kOk;
  // Checked before ClearContent, so a refused element leaves the present content in place.
  if (e && (e->Parent() || e == this)) return kInvalidArg;
  ClearContent();
  content_el_ = e;
  if (e) AttachChild(e);
  InvalidateMeasure();
  return kOk;
}

void ContentControl::SetContentText(const std::u16string& t) {
  // An empty string is still a text content: has_text_ tells it from no content, so the first
  // empty text passes this test and replaces an element.
  if (has_text_ && t == text_) return;
  if (content_el_) {
    DetachChild(content_el_.get());
    content_el_.reset();
  }
  text_ = t;
  has_text_ = true;
  InvalidateMeasure();
  InvalidateVisual();
}

void ContentControl::ClearContent() {
  if (content_el_) {
    DetachChild(content_el_.get());
    content_el_.reset();
  }
  text_.clear();
  has_text_ = false;
  InvalidateMeasure();
  InvalidateVisual();
}

// Takes border, padding and glyph room off the constraint, measures the content and adds the same
// room back. With width 100, borders 1+1, padding 8+8 and a glyph of 20, h is 38 and a child is
// offered 62; if it wants 40, the result is 78. A text reports its own extent whatever the inner
// size.
Size ContentControl::MeasureOverride(Size c) {
  const Thickness b = GetBorderThickness(), p = GetPadding();
  const float h = b.Horizontal() + p.Horizontal() + GlyphWidth(), v = b.Vertical() + p.Vertical();
  const Size inner{std::max(0.0f, c.width - h), std::max(0.0f, c.height - v)};
  Size content;
  if (content_el_) {
    content_el_->Measure(inner);
    content = content_el_->DesiredSize();
  } else if (has_text_ && !text_.empty()) {
    if (!layout_) layout_ = std::make_unique<TextLayout>();
    layout_->SetFont(ResolveFont(this));
    layout_->SetText(text_);
    text_size_ = layout_->Extent();
    content = text_size_;
  }
  return Size{content.width + h, content.height + v};
}

Size ContentControl::ArrangeOverride(Size f) {
  const Thickness b = GetBorderThickness(), p = GetPadding();
  const float gx = GlyphWidth();
  Rect box{b.left + p.left + gx, b.top + p.top, std::max(0.0f, f.width - b.Horizontal() - p.Horizontal() - gx),
           std::max(0.0f, f.height - b.Vertical() - p.Vertical())};
  Size want = content_el_ ? content_el_->DesiredSize() : text_size_;
  Rect r = box;
  // Stretch keeps the whole box; other alignments shrink it to the wanted size, never beyond the
  // box, and then shift it. Left and Top need no shift.
  if (GetHorizontalContentAlignment() != HorizontalAlignment::Stretch) {
    r.width = std::min(want.width, box.width);
    if (GetHorizontalContentAlignment() == HorizontalAlignment::Center) r.x += (box.width - r.width) / 2;
    if (GetHorizontalContentAlignment() == HorizontalAlignment::Right) r.x += box.width - r.width;
  }
  if (GetVerticalContentAlignment() != VerticalAlignment::Stretch) {
    r.height = std::min(want.height, box.height);
    if (GetVerticalContentAlignment() == VerticalAlignment::Center) r.y += (box.height - r.height) / 2;
    if (GetVerticalContentAlignment() == VerticalAlignment::Bottom) r.y += box.height - r.height;
  }
  if (content_el_) content_el_->Arrange(r);
  // Kept for TextContentOrigin, which places the text when it is drawn and when its ink is
  // bounded.
  content_box_ = r;
  return f;
}

// A text larger than its box is centred on it as far as the alignment
// says, and clipped to the control.
Point ContentControl::TextContentOrigin() const {
  // The box was cut to the room available, so a wider text has to be shifted here: 120 wide in a
  // centred box of 100 starts 10 left of it. With other alignments it starts at the box's edge.
  const Rect r = content_box_;
  float x = r.x, y = r.y;
  if (text_size_.width > r.width && GetHorizontalContentAlignment() == HorizontalAlignment::Center)
    x = r.x + (r.width - text_size_.width) / 2;
  if (text_size_.height > r.height && GetVerticalContentAlignment() == VerticalAlignment::Center)
    y = r.y + (r.height - text_size_.height) / 2;
  return Point{x, y};
}

void ContentControl::RenderTextContent(RenderContext& rc) const {
  // The layout exists only once a non-empty text has been measured.
  if (!has_text_ || text_.empty() || !layout_) return;
  const Point o = TextContentOrigin();
  layout_->Draw(rc, o.x, o.y, ResolveForeground(this), Rect{o.x, o.y, text_size_.width, text_size_.height});
}

Rect ContentControl::InkBounds() const {
  Rect box = UIElement::InkBounds();
  // The glyph of a check box or a radio button keeps its size in a smaller box.
  if (const float g = GlyphWidth(); g > 0) {
    // Two units of margin surround the glyph, which is centred vertically: g = 16 in a box 30 high
    // gives a square of 20 starting at y = 5.
    const Thickness b = GetBorderThickness(), p = GetPadding();
    box = detail::UnionRect(box, Rect{b.left + p.left - 2, box.height / 2 - g / 2 - 2, g + 4, g + 4});
  }
  if (!has_text_ || text_.empty() || !layout_) return box;
  const Point o = TextContentOrigin();
  return detail::UnionRect(box, layout_->InkBounds(o.x, o.y));
}

void ContentControl::Render(RenderContext& rc) const {
  RenderChrome(rc);
  RenderTextContent(rc);
}

bool ContentControl::HitTestSelf(Point p) const { return InBounds(p); }

}  // namespace plat::xaml
