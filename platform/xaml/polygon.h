// Polygon: the closed, fillable figure through its points.
#pragma once
#include "platform/xaml/polyline.h"

namespace plat::xaml {

class Polygon : public PointsShape {
 public:
  static Ref<Polygon> Create() { return Ref<Polygon>(new Polygon); }

 protected:
  Polygon() = default;
  void BuildPath(cairo_t* cr) const override { BuildPoints(cr, true); }
};

}  // namespace plat::xaml
