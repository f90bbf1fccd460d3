// ToggleButton: a button with a checked state; a click toggles it (Checked
// or Unchecked is raised before Click). Like its XAML model the state has a
// third value, indeterminate, which only the code sets; a click on an
// indeterminate button checks it.
#pragma once
#include "platform/xaml/button_base.h"

namespace plat::xaml {

enum class CheckState { Unchecked, Checked, Indeterminate };

class ToggleButton : public ButtonBase {
 public:
  static Ref<ToggleButton> Create() { return Ref<ToggleButton>(new ToggleButton); }
  // Checked or indeterminate: the two-state view most callers use.
  bool GetIsChecked() const { return checked_; }
  CheckState GetCheckState() const {
    return indeterminate_ ? CheckState::Indeterminate : checked_ ? CheckState::Checked : CheckState::Unchecked;
  }
  // Raises Checked or Unchecked when the value changes; clears the
  // indeterminate state.
  void SetIsChecked(bool v);
  void SetIndeterminate();
  Event<RoutedEventArgs> Checked;
  Event<RoutedEventArgs> Unchecked;
  void Render(RenderContext& rc) const override;

 protected:
  ToggleButton() = default;
  void OnClick() override;
  virtual void OnToggle() { SetIsChecked(indeterminate_ || !checked_); }
  virtual void OnCheckedChanged() {}

 private:
  bool checked_ = false;
  bool indeterminate_ = false;
};

}  // namespace plat::xaml
