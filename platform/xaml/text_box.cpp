/*
 * Edits a text with one selection, whose start doubles as the caret, and draws both over the
 * control's chrome. Typing and Backspace build a new string and pass it to SetText, which applies
 * the length limit, clamps the selection, invalidates and raises TextChanged. Measuring loads the
 * layout and stores the text's size; TextOrigin uses that size to place the text for drawing,
 * pointer presses and ink bounds alike.
 */
#include "platform/xaml/text_box.h"

#include <algorithm>

#include "platform/xaml/frame_damage.h"
#include "platform/xaml/render_context.h"

namespace plat::xaml {

TextBox::TextBox() {
  SetHorizontalContentAlignment(HorizontalAlignment::Stretch);
  SetVerticalContentAlignment(VerticalAlignment::Center);
}

TextBox::~TextBox() = default;

TextLayout& TextBox::Layout() const {
  if (!layout_) layout_ = std::make_unique<TextLayout>();
  return *layout_;
}

void TextBox::SetText(const std::u16string& t) {
  std::u16string v = t;
  // A maximum of 0 means no limit; the length counts UTF-16 units.
  if (max_length_ && v.size() > max_length_) v.resize(max_length_);
  if (v == text_) return;
  text_ = v;
  // The start is clamped first because the length depends on it: start 6 and length 3 in a text
  // cut to 4 become 4 and 0.
  sel_start_ = std::min(sel_start_, text_.size());
  sel_len_ = std::min(sel_len_, text_.size() - sel_start_);
  InvalidateMeasure();
  InvalidateVisual();
  // A TextChanged handler may drop the last other reference, so the box holds itself until the
  // event has been raised.
  Ref<TextBox> keep(this);
  RoutedEventArgs args;
  args.source = this;
  TextChanged.Raise(this, &args);
}

void TextBox::SetSelectionStart(size_t i) {
  sel_start_ = std::min(i, text_.size());
  sel_len_ = std::min(sel_len_, text_.size() - sel_start_);
  InvalidateVisual();
}

void TextBox::SetSelectionLength(size_t n) {
  sel_len_ = std::min(n, text_.size() - sel_start_);
  InvalidateVisual();
}

void TextBox::Select(size_t start, size_t length) {
  // The start must come first, since the length is limited to what remains after it.
  SetSelectionStart(start);
  SetSelectionLength(length);
}

void TextBox::SetTextAlignment(TextAlignment a) {
  if (align_ == a) return;
  align_ = a;
  // TextOrigin reads the alignment on each call, so no new measure or arrange is needed.
  InvalidateVisual();
}

void TextBox::TypeText(const std::u16string& s) {
  if (read_only_ || s.empty()) return;
  std::u16string t = text_;
  t.erase(sel_start_, sel_len_);
  // The selection is already erased, so its space counts as room: with a maximum of 10, a full
  // text and 3 selected, typing 5 characters inserts the first 3.
  size_t room = max_length_ ? (max_length_ > t.size() ? max_length_ - t.size() : 0) : s.size();
  const std::u16string ins = s.substr(0, std::min(room, s.size()));
  t.insert(sel_start_, ins);
  // Taken before SetText, whose handlers may move the selection.
  const size_t caret = sel_start_ + ins.size();
  sel_len_ = 0;
  SetText(t);
  SetSelectionStart(caret);
}

void TextBox::Backspace() {
  if (read_only_) return;
  if (sel_len_) {
    std::u16string t = text_;
    t.erase(sel_start_, sel_len_);
    const size_t c = sel_start_;
    sel_len_ = 0;
    SetText(t);
    SetSelectionStart(c);
    return;
  }
  // With no selection and the caret at the start there is nothing to remove.
  if (sel_start_ == 0) return;
  std::u16string t = text_;
  t.erase(sel_start_ - 1, 1);
  const size_t c = sel_start_ - 1;
  SetText(t);
  SetSelectionStart(c);
}

Size TextBox::MeasureOverride(Size) {
  TextLayout& l = Layout();
  l.SetFont(ResolveFont(this));
  l.SetText(text_);
  text_size_ = l.Extent();
  const Thickness b = GetBorderThickness(), p = GetPadding();
  // The extra 2 leaves one unit on each side, the same inset TextOrigin uses for left and right
  // alignment.
  return Size{text_size_.width + b.Horizontal() + p.Horizontal() + 2, text_size_.height + b.Vertical() + p.Vertical()};
}

Size TextBox::ArrangeOverride(Size f) { return f; }

Point TextBox::TextOrigin() const {
  const Size s = RenderSize();
  const Thickness b = GetBorderThickness(), p = GetPadding();
  const float inner_w = s.width - b.Horizontal() - p.Horizontal();
  const float inner_h = s.height - b.Vertical() - p.Vertical();
  // Centres the text vertically: an inner height of 30 and a text of 20 leave 5 above it. A taller
  // text sticks out equally at both ends.
  float x = b.left + p.left + 1, y = b.top + p.top + (inner_h - text_size_.height) / 2;
  if (align_ == TextAlignment::Center) x = b.left + p.left + (inner_w - text_size_.width) / 2;
  if (align_ == TextAlignment::Right) x = b.left + p.left + inner_w - text_size_.width - 1;
  return Point{x, y};
}

void TextBox::OnMouseLeftButtonDown(MouseButtonEventArgs& e) {
  e.handled = true;
  Focus();
  const Point o = TextOrigin();
  const Point p = e.GetPosition(this);
  SetSelectionLength(0);
  // Converts the press to layout coordinates; one above the text counts as y = 0.
  SetSelectionStart(Layout().IndexAt(Point{p.x - o.x, std::max(0.0f, p.y - o.y)}));
}

void TextBox::Render(RenderContext& rc) const {
  RenderChrome(rc);
  const Point o = TextOrigin();
  cairo_t* cr = rc.cr();
  TextLayout& l = Layout();
  // Painted before the text so the glyphs stay on top, and only while the box has focus.
  if (sel_len_ && HasFocus()) {
    const Rect a = l.CaretRect(sel_start_), b = l.CaretRect(sel_start_ + sel_len_);
    rc.SetColor(Color(0xFF3399FF));
    cairo_rectangle(cr, o.x + a.x, o.y + a.y, b.x - a.x, a.height);
    cairo_fill(cr);
  }
  l.Draw(rc, o.x, o.y, ResolveForeground(this), Rect{o.x, o.y, text_size_.width, text_size_.height});
  if (HasFocus()) {
    const Rect c = l.CaretRect(sel_start_);
    rc.SetBrush(ResolveForeground(this), Rect{0, 0, 1, 1});
    cairo_rectangle(cr, o.x + c.x, o.y + c.y, 1.5, c.height);
    cairo_fill(cr);
  }
}

Rect TextBox::InkBounds() const {
  const Point o = TextOrigin();
  // A text wider than the box reaches past it, so its ink is joined to the box.
  return detail::UnionRect(UIElement::InkBounds(), Layout().InkBounds(o.x, o.y));
}

bool TextBox::HitTestSelf(Point p) const { return InBounds(p); }

}  // namespace plat::xaml
