// ButtonBase: press and click rules of every button kind. A press captures
// the pointer and shows the button pressed; the release over the button
// clicks (ClickMode Release, the default), or the press itself clicks
// (ClickMode Press). Handlers attached to the button's own press, release
// and move events run before this handling.
#pragma once
#include "platform/xaml/content_control.h"

namespace plat::xaml {

class ButtonBase : public ContentControl {
 public:
  Event<RoutedEventArgs> Click;
  ClickMode GetClickMode() const { return click_mode_; }
  void SetClickMode(ClickMode m) { click_mode_ = m; }
  bool IsPressed() const { return pressed_; }
  // Clicks as a completed press would (raises Click).
  void PerformClick() { OnClick(); }

  void OnMouseLeftButtonDown(MouseButtonEventArgs& e) override;
  void OnMouseLeftButtonUp(MouseButtonEventArgs& e) override;
  void OnMouseMove(MouseEventArgs& e) override;
  void OnLostMouseCapture() override;
  void Render(RenderContext& rc) const override;

 protected:
  ButtonBase() = default;
  virtual void OnClick();
  void SetPressed(bool p);
  bool PointerInside(const MouseEventArgs& e) const;
  void RaiseClick();

 private:
  ClickMode click_mode_ = ClickMode::Release;
  bool pressed_ = false;
};

}  // namespace plat::xaml
