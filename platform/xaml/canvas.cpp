/*
 * Measuring gives the children unlimited room, and arranging places them with the sizes found
 * then, so it relies on the measure pass.
 */
#include "platform/xaml/canvas.h"

namespace plat::xaml {

Size Canvas::MeasureOverride(Size) {
  for (size_t i = 0; i < Children().Count(); i++) Children().At(i)->Measure(Size{kInfinity, kInfinity});
  return Size{};
}

Size Canvas::ArrangeOverride(Size f) {
  for (size_t i = 0; i < Children().Count(); i++) {
    UIElement* e = Children().At(i);
    auto* fe = dynamic_cast<FrameworkElement*>(e);
    // A child that is not a FrameworkElement carries no canvas position and goes to 0, 0.
    const float x = fe ? fe->GetCanvasLeft() : 0, y = fe ? fe->GetCanvasTop() : 0;
    const Size s = e->DesiredSize();
    e->Arrange(Rect{x, y, s.width, s.height});
  }
  return f;
}

}  // namespace plat::xaml
