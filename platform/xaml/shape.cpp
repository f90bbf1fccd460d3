/*
 * Paints an outline supplied by the derived class's BuildPath, and uses the same outline to find
 * the painted extents and to test hits. Render works on the frame's context, while InkBounds and
 * HitTestSelf replay the path on a small per-thread one. StrokeSetup carries the pen settings to
 * all three, so the geometry tested follows the geometry drawn. The setters store a value and
 * invalidate the layout, the picture or both.
 */
#include "platform/xaml/shape.h"

#include <vector>

#include "platform/xaml/frame_damage.h"
#include "platform/xaml/render_context.h"

namespace plat::xaml {

Shape::~Shape() {
  // The collection was given this shape's address, so it has to be taken back before the shape is
  // gone.
  if (dashes_) dashes_->RemoveUser(this);
}

void Shape::SetFill(Brush* b) {
  if (fill_.get() == b) return;
  fill_ = b;
  InvalidateVisual();
}
void Shape::SetStroke(Brush* b) {
  if (stroke_.get() == b) return;
  stroke_ = b;
  InvalidateVisual();
}
void Shape::SetStrokeThickness(float t) {
  if (thickness_ == t) return;
  thickness_ = t;
  InvalidateMeasure();
  InvalidateVisual();
}
// The shape leaves the old collection's users before the reference is replaced, and joins the new
// one's; null just removes the dashes.
void Shape::SetStrokeDashArray(DoubleCollection* d) {
  if (dashes_) dashes_->RemoveUser(this);
  dashes_ = d;
  if (dashes_) dashes_->AddUser(this);
  InvalidateVisual();
}
void Shape::SetStrokeDashOffset(float v) {
  if (dash_offset_ == v) return;
  dash_offset_ = v;
  InvalidateVisual();
}
void Shape::SetStrokeLineJoin(PenLineJoin j) {
  if (join_ == j) return;
  join_ = j;
  InvalidateVisual();
}
void Shape::SetStrokeLineCap(PenLineCap c) {
  if (cap_ == c) return;
  cap_ = c;
  InvalidateVisual();
}
void Shape::SetStretch(Stretch s) {
  if (stretch_ == s) return;
  stretch_ = s;
  InvalidateMeasure();
  InvalidateVisual();
}

void Shape::StrokeSetup(cairo_t* cr) const {
  cairo_set_line_width(cr, thickness_);
  cairo_set_line_join(cr, join_ == PenLineJoin::Round   ? CAIRO_LINE_JOIN_ROUND
                          : join_ == PenLineJoin::Bevel ? CAIRO_LINE_JOIN_BEVEL
                                                        : CAIRO_LINE_JOIN_MITER);
  cairo_set_line_cap(cr, cap_ == PenLineCap::Round    ? CAIRO_LINE_CAP_ROUND
                         : cap_ == PenLineCap::Square ? CAIRO_LINE_CAP_SQUARE
                                                      : CAIRO_LINE_CAP_BUTT);
  if (dashes_ && dashes_->Count() > 0) {
    std::vector<double> d;
    d.reserve(dashes_->Count());
    bool any = false;
    for (double v : dashes_->Values()) {
      // Dashes are in units of the thickness: 2 and 1 at thickness 3 become 6 and 3.
      d.push_back(v * thickness_);
      any = any || v > 0;
    }
    // A pattern with only zeros would put the cairo context into an error state, so it is not
    // passed on.
    if (any) cairo_set_dash(cr, d.data(), static_cast<int>(d.size()), dash_offset_ * thickness_);
  } else {
    cairo_set_dash(cr, nullptr, 0, 0);
  }
}

void Shape::Render(RenderContext& rc) const {
  const Size s = RenderSize();
  cairo_t* cr = rc.cr();
  const Rect box{0, 0, s.width, s.height};
  // Brushes span the element's whole rendered size, not the path's own extents.
  const bool fill = Fillable() && fill_ && rc.SetBrush(fill_.get(), box);
  if (fill) {
    cairo_new_path(cr);
    BuildPath(cr);
    cairo_fill(cr);
  }
  if (stroke_ && thickness_ > 0 && rc.SetBrush(stroke_.get(), box)) {
    cairo_new_path(cr);
    // cairo_fill has used up the path, so the stroke needs it built again.
    BuildPath(cr);
    StrokeSetup(cr);
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
}

// The fill's and the stroke's extents (joins and caps included).
Rect Shape::InkBounds() const {
  // Only geometry is asked of this context; cairo ignores the surface size for extents and hit
  // queries, so one pixel is enough.
  thread_local cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  thread_local cairo_t* cr = cairo_create(surf);
  Rect ink = UIElement::InkBounds();
  auto add = [&](double x0, double y0, double x1, double y1) {
    if (x1 > x0 && y1 > y0) ink = detail::UnionRect(ink, Rect{float(x0), float(y0), float(x1 - x0), float(y1 - y0)});
  };
  double x0, y0, x1, y1;
  cairo_new_path(cr);
  BuildPath(cr);
  if (Fillable() && fill_) {
    cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
    add(x0, y0, x1, y1);
  }
  if (stroke_ && thickness_ > 0) {
    StrokeSetup(cr);
    // Measures the stroke as unbroken, gaps included, and leaves no dashes behind for the next
    // shape that uses this context.
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_stroke_extents(cr, &x0, &y0, &x1, &y1);
    add(x0, y0, x1, y1);
  }
  cairo_new_path(cr);
  return ink;
}

bool Shape::HitTestSelf(Point p) const {
  thread_local cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  thread_local cairo_t* cr = cairo_create(surf);
  cairo_new_path(cr);
  BuildPath(cr);
  bool hit = false;
  if (Fillable() && fill_) hit = cairo_in_fill(cr, p.x, p.y);
  if (!hit && stroke_ && thickness_ > 0) {
    StrokeSetup(cr);
    // With the dashes off, a point in a gap still hits the stroke.
    cairo_set_dash(cr, nullptr, 0, 0);
    hit = cairo_in_stroke(cr, p.x, p.y);
  }
  cairo_new_path(cr);
  return hit;
}

}  // namespace plat::xaml
