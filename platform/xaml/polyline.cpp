/*
 * Measures and traces a figure through a point collection, scaling it to the element when a
 * stretch is set. The shape is registered as a user of the collection it holds, and each AddUser
 * must be matched by a RemoveUser before the collection is let go.
 */
#include "platform/xaml/polyline.h"

#include <algorithm>

#include "platform/xaml/render_context.h"

namespace plat::xaml {

PointsShape::~PointsShape() {
  if (points_) points_->RemoveUser(this);
}

PointCollection* PointsShape::GetPoints() const {
  if (!points_) {
    points_ = PointCollection::Create();
    points_->AddUser(const_cast<PointsShape*>(this));
  }
  return points_.get();
}

void PointsShape::SetPoints(PointCollection* p) {
  // Must come before the assignment, which may drop the last reference to the old collection.
  if (points_) points_->RemoveUser(this);
  points_ = p;
  if (points_) points_->AddUser(this);
  InvalidateMeasure();
  InvalidateVisual();
}

Size PointsShape::MeasureOverride(Size) {
  // A stretched figure asks for no room of its own; BuildPoints fits it to the size it is given.
  if (!points_ || GetStretch() != Stretch::None) return Size{};
  float mx = 0, my = 0;
  for (const Point& p : points_->Points()) {
    mx = std::max(mx, p.x);
    my = std::max(my, p.y);
  }
  const float t = GetStroke() ? GetStrokeThickness() / 2 : 0;
  return points_->Count() ? Size{mx + t, my + t} : Size{};
}

void PointsShape::BuildPoints(cairo_t* cr, bool close) const {
  if (!points_ || points_->Count() == 0) return;
  const auto& pts = points_->Points();
  double sx = 1, sy = 1, ox = 0, oy = 0;
  if (GetStretch() != Stretch::None) {
    float x0 = pts[0].x, y0 = pts[0].y, x1 = x0, y1 = y0;
    for (const Point& p : pts) {
      x0 = std::min(x0, p.x);
      y0 = std::min(y0, p.y);
      x1 = std::max(x1, p.x);
      y1 = std::max(y1, p.y);
    }
    const Size s = RenderSize();
    const float t = GetStroke() ? GetStrokeThickness() : 0;
    // The stroke's thickness is kept free: x from 10 to 30 in a width of 102 with stroke 2 gives
    // scale 5 and offset -49, so the ends land on 1 and 101. A zero extent keeps scale 1, avoiding
    // a division by zero.
    sx = x1 > x0 ? (s.width - t) / (x1 - x0) : 1;
    sy = y1 > y0 ? (s.height - t) / (y1 - y0) : 1;
    if (GetStretch() == Stretch::Uniform) sx = sy = std::min(sx, sy);
    if (GetStretch() == Stretch::UniformToFill) sx = sy = std::max(sx, sy);
    ox = t / 2 - x0 * sx;
    oy = t / 2 - y0 * sy;
  }
  cairo_move_to(cr, pts[0].x * sx + ox, pts[0].y * sy + oy);
  for (size_t i = 1; i < pts.size(); i++) cairo_line_to(cr, pts[i].x * sx + ox, pts[i].y * sy + oy);
  if (close) cairo_close_path(cr);
}

}  // namespace plat::xaml
