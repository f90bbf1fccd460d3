// Rectangle: fills its size (RadiusX / RadiusY round the corners); the
// stroke lies inside the size.
#pragma once
#include "platform/xaml/shape.h"

namespace plat::xaml {

class Rectangle : public Shape {
 public:
  static Ref<Rectangle> Create() { return Ref<Rectangle>(new Rectangle); }
  float GetRadiusX() const { return rx_; }
  void SetRadiusX(float v);
  float GetRadiusY() const { return ry_; }
  void SetRadiusY(float v);

 protected:
  Rectangle() : Shape(Stretch::Fill) {}
  void BuildPath(cairo_t* cr) const override;

 private:
  float rx_ = 0, ry_ = 0;
};

}  // namespace plat::xaml
