// Canvas: children at their Canvas.Left / Canvas.Top with their desired
// size; a canvas asks for no room itself and does not clip its children.
#pragma once
#include "platform/xaml/panel.h"

namespace plat::xaml {

class Canvas : public Panel {
 public:
  static Ref<Canvas> Create() { return Ref<Canvas>(new Canvas); }

 protected:
  Canvas() = default;
  Size MeasureOverride(Size constraint) override;
  Size ArrangeOverride(Size final_size) override;
};

}  // namespace plat::xaml
