// Shape: the base of rectangles, ellipses, lines, polylines and polygons:
// fill, stroke, stroke thickness, dash pattern (in units of the stroke
// thickness), joins and caps. A shape is hit where it paints: inside its
// fill when it has one, on its stroke otherwise.
#pragma once
#include "platform/xaml/brush.h"
#include "platform/xaml/collections.h"
#include "platform/xaml/framework_element.h"

typedef struct _cairo cairo_t;

namespace plat::xaml {

class Shape : public FrameworkElement {
 public:
  ~Shape() override;
  Brush* GetFill() const { return fill_.get(); }
  void SetFill(Brush* b);
  Brush* GetStroke() const { return stroke_.get(); }
  void SetStroke(Brush* b);
  float GetStrokeThickness() const { return thickness_; }
  void SetStrokeThickness(float t);
  DoubleCollection* GetStrokeDashArray() const { return dashes_.get(); }
  void SetStrokeDashArray(DoubleCollection* d);
  float GetStrokeDashOffset() const { return dash_offset_; }
  void SetStrokeDashOffset(float v);
  PenLineJoin GetStrokeLineJoin() const { return join_; }
  void SetStrokeLineJoin(PenLineJoin j);
  PenLineCap GetStrokeLineCap() const { return cap_; }
  void SetStrokeLineCap(PenLineCap c);
  Stretch GetStretch() const { return stretch_; }
  void SetStretch(Stretch s);

  void Render(RenderContext& rc) const override;
  Rect InkBounds() const override;
  bool HitTestSelf(Point p) const override;

 protected:
  explicit Shape(Stretch default_stretch) : stretch_(default_stretch) {}
  // Adds the shape's path (local coordinates) to cr.
  virtual void BuildPath(cairo_t* cr) const = 0;
  // Whether the path is closed (polylines and lines are not filled).
  virtual bool Fillable() const { return true; }
  void StrokeSetup(cairo_t* cr) const;

 private:
  Ref<Brush> fill_, stroke_;
  Ref<DoubleCollection> dashes_;
  float thickness_ = 1, dash_offset_ = 0;
  PenLineJoin join_ = PenLineJoin::Miter;
  PenLineCap cap_ = PenLineCap::Flat;
  Stretch stretch_;
};

}  // namespace plat::xaml
