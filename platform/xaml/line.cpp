/*
 * Implements the end point setters, the size and the path of a line, whose coordinates are used as
 * given.
 */
#include "platform/xaml/line.h"

#include <algorithm>

#include "platform/xaml/render_context.h"

namespace plat::xaml {

// Both invalidations are needed: turning (0,0)-(10,10) into (0,10)-(10,0) changes the drawing but
// not the measured size.
#define QAR_LINE_SETTER(fn, field) \
  void Line::fn(float v) {         \
    if (field == v) return;        \
    field = v;                     \
    InvalidateMeasure();           \
    InvalidateVisual();            \
  }
QAR_LINE_SETTER(SetX1, x1_)
QAR_LINE_SETTER(SetY1, y1_)
QAR_LINE_SETTER(SetX2, x2_)
QAR_LINE_SETTER(SetY2, y2_)
#undef QAR_LINE_SETTER

Size Line::MeasureOverride(Size) {
  const float t = GetStrokeThickness() / 2;
  // Measured from the origin: (10,5) to (30,20) with thickness 2 gives 31 x 21, and negative
  // coordinates add nothing.
  return Size{std::max({0.0f, x1_, x2_}) + t, std::max({0.0f, y1_, y2_}) + t};
}

void Line::BuildPath(cairo_t* cr) const {
  cairo_move_to(cr, x1_, y1_);
  cairo_line_to(cr, x2_, y2_);
}

}  // namespace plat::xaml
