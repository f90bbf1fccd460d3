// Ellipse: the ellipse inscribed in its size.
#pragma once
#include "platform/xaml/shape.h"

namespace plat::xaml {

class Ellipse : public Shape {
 public:
  static Ref<Ellipse> Create() { return Ref<Ellipse>(new Ellipse); }

 protected:
  Ellipse() : Shape(Stretch::Fill) {}
  void BuildPath(cairo_t* cr) const override;
};

}  // namespace plat::xaml
