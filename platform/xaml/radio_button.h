// RadioButton: a toggle button that a click only checks; checking one
// unchecks the others of its group: the radio buttons of the same tree with
// the same GroupName, or, without a group name, its siblings without one.
#pragma once
#include <string>

#include "platform/xaml/check_box.h"

namespace plat::xaml {

class RadioButton : public ToggleButton {
 public:
  static Ref<RadioButton> Create() { return Ref<RadioButton>(new RadioButton); }
  const std::string& GetGroupName() const { return group_; }
  void SetGroupName(const std::string& g) { group_ = g; }
  void Render(RenderContext& rc) const override;

 protected:
  RadioButton();
  void OnToggle() override;
  void OnCheckedChanged() override;
  float GlyphWidth() const override;

 private:
  std::string group_;
};

}  // namespace plat::xaml
