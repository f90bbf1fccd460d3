/*
 * Traces a rectangle, with elliptical corners when both radii are above zero.
 */
#include "platform/xaml/rectangle.h"

#include <algorithm>
#include <cmath>

#include "platform/xaml/render_context.h"

namespace plat::xaml {

void Rectangle::SetRadiusX(float v) {
  if (rx_ == v) return;
  rx_ = v;
  InvalidateVisual();
}
void Rectangle::SetRadiusY(float v) {
  if (ry_ == v) return;
  ry_ = v;
  InvalidateVisual();
}

void Rectangle::BuildPath(cairo_t* cr) const {
  const Size s = RenderSize();
  // Inset by half the stroke, so its outer edge stays within the element.
  const float t = GetStroke() ? GetStrokeThickness() / 2 : 0;
  const double x = t, y = t, w = std::max(0.0f, s.width - 2 * t), h = std::max(0.0f, s.height - 2 * t);
  if (rx_ <= 0 || ry_ <= 0) {
    cairo_rectangle(cr, x, y, w, h);
    return;
  }
  // At most half a side: radius 30 on a width of 40 becomes 20.
  const double rx = std::min<double>(rx_, w / 2), ry = std::min<double>(ry_, h / 2);
  cairo_save(cr);
  cairo_new_sub_path(cr);
  auto corner = [&](double cx, double cy, double a0) {
    // The scale turns a unit circle into the ellipse and is undone before the next corner.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, a0, a0 + M_PI / 2);
    cairo_restore(cr);
  };
  // Clockwise from the top right; cairo joins the arcs with the straight sides.
  corner(x + w - rx, y + ry, -M_PI / 2);
  corner(x + w - rx, y + h - ry, 0);
  corner(x + rx, y + h - ry, M_PI / 2);
  corner(x + rx, y + ry, M_PI);
  cairo_close_path(cr);
  cairo_restore(cr);
}

}  // namespace plat::xaml
