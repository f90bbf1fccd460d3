// ToggleButton: a button with a checked state; a click toggles it (Checked
// or Unchecked is raised before Click).
#pragma once
#include "platform/xaml/button_base.h"

namespace plat::xaml {

class ToggleButton : public ButtonBase {
 public:
  static Ref<ToggleButton> Create() { return Ref<ToggleButton>(new ToggleButton); }
  bool GetIsChecked() const { return checked_; }
  // Raises Checked or Unchecked when the value changes.
  void SetIsChecked(bool v);
  Event<RoutedEventArgs> Checked;
  Event<RoutedEventArgs> Unchecked;
  void Render(RenderContext& rc) const override;

 protected:
  ToggleButton() = default;
  void OnClick() override;
  virtual void OnToggle() { SetIsChecked(!checked_); }
  virtual void OnCheckedChanged() {}

 private:
  bool checked_ = false;
};

}  // namespace plat::xaml
