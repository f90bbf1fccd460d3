// StackPanel: children one after the other, vertically (default) or
// horizontally; each takes its desired extent along the stack and the full
// width (height) across it.
#pragma once
#include "platform/xaml/panel.h"

namespace plat::xaml {

class StackPanel : public Panel {
 public:
  static Ref<StackPanel> Create() { return Ref<StackPanel>(new StackPanel); }
  Orientation GetOrientation() const { return orientation_; }
  void SetOrientation(Orientation o);

 protected:
  StackPanel() = default;
  Size MeasureOverride(Size constraint) override;
  Size ArrangeOverride(Size final_size) override;

 private:
  Orientation orientation_ = Orientation::Vertical;
};

}  // namespace plat::xaml
