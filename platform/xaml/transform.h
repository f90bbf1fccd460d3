// Render transforms: rotation (the rotated captions and dial needles),
// scaling, translation, and a group of them in order.
#pragma once
#include <vector>

#include "platform/xaml/object.h"
#include "platform/xaml/types.h"

namespace plat::xaml {

// Base of the render transforms. Value is computed afresh from the current properties on request,
// so there is no cached matrix to keep in step.
class Transform : public Object {
 public:
  virtual Matrix Value() const = 0;

 protected:
  Transform() = default;
  // Derived classes call this after changing a property that Value depends on. It notes a change
  // for rendering and does not mark layout as dirty, so a transform moves pixels without a new
  // measure or arrange pass.
  void Changed();
};

// A transform about a centre point (0, 0 unless set).
class CentredTransform : public Transform {
 public:
  double GetCenterX() const { return cx_; }
  void SetCenterX(double v);
  double GetCenterY() const { return cy_; }
  void SetCenterY(double v);

 protected:
  CentredTransform() = default;
  // m applied about the centre.
  Matrix AboutCentre(const Matrix& m) const;

 private:
  double cx_ = 0, cy_ = 0;
};

class RotateTransform final : public CentredTransform {
 public:
  static Ref<RotateTransform> Create(double angle = 0) { return Ref<RotateTransform>(new RotateTransform(angle)); }
  double GetAngle() const { return angle_; }
  void SetAngle(double a);
  // The angle is in degrees; Matrix::Rotation converts it.
  Matrix Value() const override { return AboutCentre(Matrix::Rotation(angle_)); }

 private:
  explicit RotateTransform(double a) : angle_(a) {}
  double angle_ = 0;
};

// Factors of 1 leave the size alone. A factor of 0 gives a matrix that cannot be inverted, and
// UIElement::HitTest then reports no hit.
class ScaleTransform final : public CentredTransform {
 public:
  static Ref<ScaleTransform> Create(double sx = 1, double sy = 1) {
    return Ref<ScaleTransform>(new ScaleTransform(sx, sy));
  }
  double GetScaleX() const { return sx_; }
  void SetScaleX(double v);
  double GetScaleY() const { return sy_; }
  void SetScaleY(double v);
  Matrix Value() const override { return AboutCentre(Matrix::Scaling(sx_, sy_)); }

 private:
  ScaleTransform(double sx, double sy) : sx_(sx), sy_(sy) {}
  double sx_, sy_;
};

class TranslateTransform final : public Transform {
 public:
  static Ref<TranslateTransform> Create(double x = 0, double y = 0) {
    return Ref<TranslateTransform>(new TranslateTransform(x, y));
  }
  double GetX() const { return x_; }
  void SetX(double v);
  double GetY() const { return y_; }
  void SetY(double v);
  Matrix Value() const override { return Matrix::Translation(x_, y_); }

 private:
  TranslateTransform(double x, double y) : x_(x), y_(y) {}
  double x_, y_;
};

// Applies its children in the order they were added, so the order matters: a move followed by a
// doubling doubles the move too. An empty group yields the identity matrix.
class TransformGroup final : public Transform {
 public:
  static Ref<TransformGroup> Create() { return Ref<TransformGroup>(new TransformGroup); }
  void Add(Transform* t);
  size_t Count() const { return children_.size(); }
  Matrix Value() const override;

 private:
  TransformGroup() = default;
  // Counted references: a child stays alive as long as the group does.
  std::vector<Ref<Transform>> children_;
};

}  // namespace plat::xaml
