// CheckBox: a toggle button drawn as a box with a check mark left of its
// content.
#pragma once
#include "platform/xaml/toggle_button.h"

namespace plat::xaml {

class CheckBox : public ToggleButton {
 public:
  static Ref<CheckBox> Create() { return Ref<CheckBox>(new CheckBox); }
  void Render(RenderContext& rc) const override;

 protected:
  CheckBox();
  float GlyphWidth() const override;
  float GlyphSize() const;
};

}  // namespace plat::xaml
