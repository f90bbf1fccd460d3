// Line: from (X1, Y1) to (X2, Y2).
#pragma once
#include "platform/xaml/shape.h"

namespace plat::xaml {

// A shape holding two end points, created through Create because the constructor is protected;
// setters that change a value invalidate layout and drawing.
class Line : public Shape {
 public:
  static Ref<Line> Create() { return Ref<Line>(new Line); }
  float GetX1() const { return x1_; }
  void SetX1(float v);
  float GetY1() const { return y1_; }
  void SetY1(float v);
  float GetX2() const { return x2_; }
  void SetX2(float v);
  float GetY2() const { return y2_; }
  void SetY2(float v);

 protected:
  Line() : Shape(Stretch::None) {}
  Size MeasureOverride(Size constraint) override;
  void BuildPath(cairo_t* cr) const override;
  // A single segment encloses no area, so there is nothing to fill.
  bool Fillable() const override { return false; }

 private:
  float x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
};

}  // namespace plat::xaml
