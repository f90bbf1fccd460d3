/*
 * Turns pointer events into clicks. A press takes the mouse capture, moves and the release act
 * only while it is held, and losing it clears the pressed state without a click.
 */
#include "platform/xaml/button_base.h"

#include "platform/xaml/render_context.h"

namespace plat::xaml {

void ButtonBase::SetPressed(bool p) {
  if (pressed_ == p) return;
  pressed_ = p;
  InvalidateVisual();
}

bool ButtonBase::PointerInside(const MouseEventArgs& e) const {
  const Point p = e.GetPosition(this);
  return InBounds(p);
}

void ButtonBase::RaiseClick() {
  // A handler may drop the last outside reference to the button, so this one keeps it alive until
  // Raise returns.
  Ref<ButtonBase> keep(this);
  RoutedEventArgs args;
  args.source = this;
  Click.Raise(this, &args);
}

void ButtonBase::OnClick() { RaiseClick(); }

void ButtonBase::OnMouseLeftButtonDown(MouseButtonEventArgs& e) {
  e.handled = true;
  if (!IsLive()) return;
  Ref<ButtonBase> keep(this);
  CaptureMouse();
  SetPressed(true);
  if (click_mode_ == ClickMode::Press) OnClick();
}

void ButtonBase::OnMouseMove(MouseEventArgs& e) {
  // Dragging off the button lifts the pressed look, and dragging back restores it.
  if (HasMouseCapture()) SetPressed(PointerInside(e));
}

void ButtonBase::OnMouseLeftButtonUp(MouseButtonEventArgs& e) {
  e.handled = true;
  if (!HasMouseCapture()) return;
  Ref<ButtonBase> keep(this);
  // Decided before SetPressed(false) below clears pressed_. In Press mode it is false, as the
  // press has clicked already.
  const bool click = pressed_ && PointerInside(e) && click_mode_ == ClickMode::Release;
  ReleaseMouseCapture();
  SetPressed(false);
  if (click && IsEnabledInTree() && IsVisibleInTree()) OnClick();
}

void ButtonBase::OnLostMouseCapture() { SetPressed(false); }

void ButtonBase::Render(RenderContext& rc) const {
  RenderChrome(rc);
  if (pressed_) {
    const Size s = RenderSize();
    rc.SetColor(Color(0x40000000));
    rc.RoundedRect(Rect{0, 0, s.width, s.height}, GetCornerRadius());
    cairo_fill(rc.cr());
  }
  RenderTextContent(rc);
}

}  // namespace plat::xaml
