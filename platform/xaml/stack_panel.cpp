/*
 * Adds up the children's desired sizes along the stack, takes the largest across it, and then
 * places the children in order from those same sizes.
 */
#include "platform/xaml/stack_panel.h"

#include <algorithm>

namespace plat::xaml {

void StackPanel::SetOrientation(Orientation o) {
  if (orientation_ == o) return;
  orientation_ = o;
  InvalidateMeasure();
}

Size StackPanel::MeasureOverride(Size c) {
  const bool vert = orientation_ == Orientation::Vertical;
  // Room along the stack is unlimited, so children ask for their natural extent there.
  const Size avail = vert ? Size{c.width, kInfinity} : Size{kInfinity, c.height};
  Size d;
  for (size_t i = 0; i < Children().Count(); i++) {
    UIElement* e = Children().At(i);
    e->Measure(avail);
    const Size s = e->DesiredSize();
    if (vert) {
      d.width = std::max(d.width, s.width);
      d.height += s.height;
    } else {
      d.width += s.width;
      d.height = std::max(d.height, s.height);
    }
  }
  return d;
}

Size StackPanel::ArrangeOverride(Size f) {
  const bool vert = orientation_ == Orientation::Vertical;
  float pos = 0;
  for (size_t i = 0; i < Children().Count(); i++) {
    UIElement* e = Children().At(i);
    const Size s = e->DesiredSize();
    if (vert) {
      // Uses the size left by the measure pass: heights of 20 and 30 put the children at 0 and 20.
      e->Arrange(Rect{0, pos, f.width, s.height});
      pos += s.height;
    } else {
      e->Arrange(Rect{pos, 0, s.width, f.height});
      pos += s.width;
    }
  }
  return f;
}

}  // namespace plat::xaml
