// Polyline: a line through its points (a point collection that may be
// shared). PointsShape is the common part of polylines and polygons.
#pragma once
#include "platform/xaml/shape.h"

namespace plat::xaml {

class PointsShape : public Shape {
 public:
  ~PointsShape() override;
  // The points (created on first use when none was given).
  PointCollection* GetPoints() const;
  void SetPoints(PointCollection* p);

 protected:
  PointsShape() : Shape(Stretch::None) {}
  Size MeasureOverride(Size constraint) override;
  void BuildPoints(cairo_t* cr, bool close) const;

 private:
  mutable Ref<PointCollection> points_;
};

class Polyline : public PointsShape {
 public:
  static Ref<Polyline> Create() { return Ref<Polyline>(new Polyline); }

 protected:
  Polyline() = default;
  void BuildPath(cairo_t* cr) const override { BuildPoints(cr, false); }
  bool Fillable() const override { return false; }
};

}  // namespace plat::xaml
