/*
 * Turns colours, brushes and boxes into cairo state and walks the element tree to paint it.
 * RenderElement applies an element's transform and layout clip, puts the multiplied opacity into
 * the shared context, lets the element render itself and then recurses, so children paint over
 * their parent. The colour and brush setters fold that opacity into the alpha they hand to cairo.
 */
#include "platform/xaml/render_context.h"

#include <algorithm>
#include <cmath>

#include "platform/xaml/frame_damage.h"
#include "platform/xaml/ui_element.h"

namespace plat::xaml {

void RenderContext::SetColor(Color c) const {
  cairo_set_source_rgba(cr_, c.R() / 255.0, c.G() / 255.0, c.B() / 255.0, c.A() / 255.0 * opacity_);
}

void RenderContext::FillGlyphBox() const {
  SetColor(Color(0xFFFFFFFF));
  cairo_fill_preserve(cr_);
  SetColor(Color(0xFF404040));
  cairo_set_line_width(cr_, 1.5);
  cairo_stroke(cr_);
}

// On false the cairo source is left as it was, so a caller has to skip the painting or set a
// colour itself.
bool RenderContext::SetBrush(const Brush* b, const Rect& box) const {
  if (!b || !b->IsVisibleBrush() || opacity_ <= 0) return false;
  const double a = b->GetOpacity() * opacity_;
  if (auto* s = dynamic_cast<const SolidColorBrush*>(b)) {
    const Color c = s->GetColor();
    cairo_set_source_rgba(cr_, c.R() / 255.0, c.G() / 255.0, c.B() / 255.0, c.A() / 255.0 * a);
    return true;
  }
  if (auto* g = dynamic_cast<const LinearGradientBrush*>(b)) {
    const Point s = g->GetStartPoint(), e = g->GetEndPoint();
    // Start and end are fractions of the box: with x = 10 and width = 200, a point at 0.5 lands at
    // 110.
    cairo_pattern_t* p = cairo_pattern_create_linear(box.x + s.x * box.width, box.y + s.y * box.height,
                                                     box.x + e.x * box.width, box.y + e.y * box.height);
    for (const GradientStop& st : g->Stops())
      cairo_pattern_add_color_stop_rgba(p, st.offset, st.color.R() / 255.0, st.color.G() / 255.0, st.color.B() / 255.0,
                                        st.color.A() / 255.0 * a);
    cairo_set_source(cr_, p);
    // The context holds its own reference to the pattern after cairo_set_source, so the local one
    // is dropped.
    cairo_pattern_destroy(p);
    return true;
  }
  return false;
}

void RenderContext::RoundedRect(const Rect& r, const CornerRadius& c) const {
  if (c.IsZero()) {
    cairo_rectangle(cr_, r.x, r.y, r.width, r.height);
    return;
  }
  // Limits each radius to half the shorter side so that neighbouring arcs do not overlap: a radius
  // of 15 in a 100 by 20 box becomes 10.
  const double lim = std::min(r.width, r.height) / 2;
  auto cl = [lim](float v) { return std::min<double>(v, lim); };
  const double tl = cl(c.top_left), tr = cl(c.top_right), br = cl(c.bottom_right), bl = cl(c.bottom_left);
  const double x = r.x, y = r.y, w = r.width, h = r.height;
  // Without a new sub-path, cairo would draw a line from the current point to the first arc.
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, x + w - tr, y + tr, tr, -M_PI / 2, 0);
  cairo_arc(cr_, x + w - br, y + h - br, br, 0, M_PI / 2);
  cairo_arc(cr_, x + bl, y + h - bl, bl, M_PI / 2, M_PI);
  cairo_arc(cr_, x + tl, y + tl, tl, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr_);
}

void RenderElement(RenderContext& rc, const UIElement* e, const std::vector<Rect>* areas) {
  if (!e || e->GetVisibility() != Visibility::Visible) return;
  if (areas && e->DrawnAreaKnown() && !detail::IntersectsAny(e->DrawnArea(), *areas)) return;
  const float saved = rc.Opacity();
  const float o = saved * e->GetOpacity();
  if (o <= 0.0f) return;
  cairo_t* cr = rc.cr();
  cairo_save(cr);
  const Matrix m = e->LocalToParent();
  cairo_matrix_t cm;
  cairo_matrix_init(&cm, m.m11, m.m12, m.m21, m.m22, m.dx, m.dy);
  cairo_transform(cr, &cm);
  if (e->HasLayoutClip()) {
    const Rect c = e->LayoutClip();
    cairo_rectangle(cr, c.x, c.y, c.width, c.height);
    cairo_clip(cr);
  }
  // An empty clip skips the whole subtree, but the cairo_restore below must still run.
  double x0, y0, x1, y1;
  cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
  if (x1 > x0 && y1 > y0) {
    rc.SetOpacity(o);
    e->Render(rc);
    // Set after Render, so this clip cuts the children and not the element's own painting.
    if (e->ClipsChildren()) {
      const Size s = e->RenderSize();
      cairo_rectangle(cr, 0, 0, s.width, s.height);
      cairo_clip(cr);
    }
    for (size_t i = 0, n = e->VisualChildCount(); i < n; i++) RenderElement(rc, e->VisualChild(i), areas);
    // cairo_restore does not cover the opacity, so it is put back by hand for the next sibling.
    rc.SetOpacity(saved);
  }
  cairo_restore(cr);
}

}  // namespace plat::xaml
