/*
 * Keeps the two flags behind a three-state button, repaints on a change and raises the events. A
 * click runs OnToggle, which by default goes through SetIsChecked, and then raises Click.
 */
#include "platform/xaml/toggle_button.h"

#include "platform/xaml/render_context.h"

namespace plat::xaml {

void ToggleButton::SetIsChecked(bool v) {
  if (indeterminate_) {
    indeterminate_ = false;
    InvalidateVisual();
  }
  if (checked_ == v) return;
  // Holds a reference through the callbacks, since a handler may drop the last outside one while
  // members are still in use.
  Ref<ToggleButton> keep(this);
  checked_ = v;
  InvalidateVisual();
  OnCheckedChanged();
  RoutedEventArgs args;
  args.source = this;
  (v ? Checked : Unchecked).Raise(this, &args);
}

void ToggleButton::SetIndeterminate() {
  if (indeterminate_) return;
  indeterminate_ = true;
  InvalidateVisual();
}

void ToggleButton::OnClick() {
  Ref<ToggleButton> keep(this);
  OnToggle();
  RaiseClick();
}

void ToggleButton::Render(RenderContext& rc) const {
  ButtonBase::Render(rc);
  if (checked_) {
    // A checked toggle button shows a light frame.
    const Size s = RenderSize();
    rc.SetColor(Color(0x60FFFFFF));
    cairo_set_line_width(rc.cr(), 2);
    cairo_rectangle(rc.cr(), 1, 1, s.width - 2, s.height - 2);
    cairo_stroke(rc.cr());
  }
}

}  // namespace plat::xaml
