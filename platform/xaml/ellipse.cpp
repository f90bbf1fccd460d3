/*
 * Traces an ellipse that fills the rendered size, inset by half the stroke so that the outline
 * stays inside.
 */
#include "platform/xaml/ellipse.h"

#include <algorithm>
#include <cmath>

#include "platform/xaml/render_context.h"

namespace plat::xaml {

void Ellipse::BuildPath(cairo_t* cr) const {
  const Size s = RenderSize();
  // Size 100 by 60 with stroke 4 gives radii 48 and 28 around (50, 30).
  const float t = GetStroke() ? GetStrokeThickness() / 2 : 0;
  const double w = std::max(0.0f, s.width - 2 * t), h = std::max(0.0f, s.height - 2 * t);
  if (w <= 0 || h <= 0) return;
  cairo_save(cr);
  cairo_translate(cr, t + w / 2, t + h / 2);
  cairo_scale(cr, w / 2, h / 2);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_close_path(cr);
  // Restoring drops the scale but keeps the path, so a later stroke is not distorted by it.
  cairo_restore(cr);
}

}  // namespace plat::xaml
