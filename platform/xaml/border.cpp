/*
 * Lays out one child inside a frame and paints the frame and background. Measuring adds thickness
 * and padding to the child's size, arranging takes them off again, and Render hands the box to
 * RenderFrame, a free function that works without a Border. Setters skip unchanged values and
 * otherwise invalidate the layout, the drawing or both, depending on what the value affects.
 */
#include "platform/xaml/border.h"

#include <algorithm>

#include "platform/xaml/render_context.h"

namespace plat::xaml {

Border::~Border() {
  if (child_) DetachChild(child_.get());
}

HRESULT Border::SetChild(UIElement* e) {
  if (e == child_.get()) return kOk;
  // Checked before the old child is detached, so a refused call changes nothing. Null passes and
  // just removes the child.
  if (e && (e->Parent() || e == this)) return kInvalidArg;
  // Detach comes before the assignment, which may drop the last reference to the old child.
  if (child_) DetachChild(child_.get());
  child_ = e;
  if (e) AttachChild(e);
  InvalidateMeasure();
  return kOk;
}

void Border::SetBackground(Brush* b) {
  if (background_.get() == b) return;
  background_ = b;
  InvalidateVisual();
}
void Border::SetBorderBrush(Brush* b) {
  if (border_brush_.get() == b) return;
  border_brush_ = b;
  InvalidateVisual();
}
void Border::SetBorderThickness(Thickness t) {
  if (thickness_ == t) return;
  thickness_ = t;
  InvalidateMeasure();
  InvalidateVisual();
}
void Border::SetCornerRadius(CornerRadius r) {
  if (radius_ == r) return;
  radius_ = r;
  InvalidateVisual();
}
void Border::SetPadding(Thickness p) {
  if (padding_ == p) return;
  padding_ = p;
  InvalidateMeasure();
}

Size Border::MeasureOverride(Size c) {
  // With 2 of thickness and 3 of padding on either side, h is 10: a constraint of 100 offers the
  // child 90, and a child that wants 40 makes the border 50 wide.
  const float h = thickness_.Horizontal() + padding_.Horizontal();
  const float v = thickness_.Vertical() + padding_.Vertical();
  Size d{h, v};
  if (child_) {
    child_->Measure(Size{std::max(0.0f, c.width - h), std::max(0.0f, c.height - v)});
    d.width += child_->DesiredSize().width;
    d.height += child_->DesiredSize().height;
  }
  return d;
}

Size Border::ArrangeOverride(Size f) {
  if (child_) {
    const float x = thickness_.left + padding_.left, y = thickness_.top + padding_.top;
    child_->Arrange(Rect{x, y, std::max(0.0f, f.width - x - thickness_.right - padding_.right),
                         std::max(0.0f, f.height - y - thickness_.bottom - padding_.bottom)});
  }
  return f;
}

bool Border::HitTestSelf(Point p) const {
  // A brush counts here even when it is fully transparent, so such a background still takes hits
  // over the whole box.
  if (!background_ && !border_brush_) return false;
  const Size s = RenderSize();
  if (!(p.x >= 0 && p.y >= 0 && p.x < s.width && p.y < s.height)) return false;
  if (background_) return true;
  // Without a background the frame strips alone are hit: in a box 100 wide with sides of 4, x = 3
  // and x = 96 hit, while x = 50 away from the top and bottom edges misses.
  return p.x < thickness_.left || p.y < thickness_.top || p.x >= s.width - thickness_.right ||
         p.y >= s.height - thickness_.bottom;
}

void RenderFrame(RenderContext& rc, const Rect& box, const Brush* background, const Brush* border, const Thickness& t,
                 const CornerRadius& radius) {
  if (box.width <= 0 || box.height <= 0) return;
  cairo_t* cr = rc.cr();
  const bool has_border = border && (t.left > 0 || t.top > 0 || t.right > 0 || t.bottom > 0);
  if (background && rc.SetBrush(background, box)) {
    // The background fills the inside of the frame.
    Rect inner = box;
    if (has_border)
      inner = Rect{box.x + t.left, box.y + t.top, std::max(0.0f, box.width - t.Horizontal()),
                   std::max(0.0f, box.height - t.Vertical())};
    CornerRadius r = radius;
    if (has_border) {
      // The background's corners shrink by half the thicker of the left and top sides, the frame's
      // inner corners further down by all of it: radius 10 and thickness 4 give 8 and 6.
      const float k = std::max({t.left, t.top}) / 2;
      r = CornerRadius{std::max(0.0f, r.top_left - k), std::max(0.0f, r.top_right - k),
                       std::max(0.0f, r.bottom_right - k), std::max(0.0f, r.bottom_left - k)};
    }
    rc.RoundedRect(inner, r);
    cairo_fill(cr);
  }
  if (has_border && rc.SetBrush(border, box)) {
    // The frame: the outer shape less the inner one.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    // Both shapes go into one path. Under the even-odd rule the inner one lies inside two outlines
    // and stays unpainted.
    rc.RoundedRect(box, radius);
    const Rect inner{box.x + t.left, box.y + t.top, std::max(0.0f, box.width - t.Horizontal()),
                     std::max(0.0f, box.height - t.Vertical())};
    const float k = std::max({t.left, t.top});
    rc.RoundedRect(inner,
                   CornerRadius{std::max(0.0f, radius.top_left - k), std::max(0.0f, radius.top_right - k),
                                std::max(0.0f, radius.bottom_right - k), std::max(0.0f, radius.bottom_left - k)});
    cairo_fill(cr);
    // The fill rule persists in the cairo context, so it is put back for whatever is painted next.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  }
}

void Border::Render(RenderContext& rc) const {
  const Size s = RenderSize();
  RenderFrame(rc, Rect{0, 0, s.width, s.height}, background_.get(), border_brush_.get(), thickness_, radius_);
}

}  // namespace plat::xaml
