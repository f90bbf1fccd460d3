// ProgressBar: a bar filled with the foreground over the background from the
// left up to the value's place in Minimum..Maximum (0..100 by default).
#pragma once
#include "platform/xaml/range_base.h"

namespace plat::xaml {

class ProgressBar : public RangeBase {
 public:
  static Ref<ProgressBar> Create() { return Ref<ProgressBar>(new ProgressBar); }
  void Render(RenderContext& rc) const override;
  bool HitTestSelf(Point p) const override;

 protected:
  ProgressBar() : RangeBase(100, 10) {}
  Size MeasureOverride(Size) override { return Size{0, 10}; }
};

}  // namespace plat::xaml
