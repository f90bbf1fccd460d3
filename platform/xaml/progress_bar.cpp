/*
 * Draws the control's chrome, then fills the inner box from the left in proportion to the value.
 */
#include "platform/xaml/progress_bar.h"

#include "platform/xaml/render_context.h"

namespace plat::xaml {

void ProgressBar::Render(RenderContext& rc) const {
  RenderChrome(rc);
  const Size s = RenderSize();
  const Thickness b = GetBorderThickness();
  const Rect inner{b.left, b.top, s.width - b.Horizontal(), s.height - b.Vertical()};
  const Rect bar{inner.x, inner.y, static_cast<float>(inner.width * Fraction()), inner.height};
  // The brush is set for the whole inner box, not for the filled part alone.
  if (bar.width > 0 && rc.SetBrush(GetForeground(), inner)) {
    cairo_rectangle(rc.cr(), bar.x, bar.y, bar.width, bar.height);
    cairo_fill(rc.cr());
  }
}

bool ProgressBar::HitTestSelf(Point p) const { return InBounds(p); }

}  // namespace plat::xaml
