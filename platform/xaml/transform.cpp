/*
 * Builds the matrices for centred and grouped transforms and reports property changes so that a
 * new frame is drawn. The generated setters report even when the value is unchanged.
 */
#include "platform/xaml/transform.h"

#include "platform/xaml/layout_manager.h"

namespace plat::xaml {

void Transform::Changed() { NoteRenderChange(); }

#define QAR_SETTER(cls, fn, field) \
  void cls::fn(double v) {         \
    field = v;                     \
    Changed();                     \
  }
QAR_SETTER(CentredTransform, SetCenterX, cx_)
QAR_SETTER(CentredTransform, SetCenterY, cy_)
QAR_SETTER(RotateTransform, SetAngle, angle_)
QAR_SETTER(ScaleTransform, SetScaleX, sx_)
QAR_SETTER(ScaleTransform, SetScaleY, sy_)
QAR_SETTER(TranslateTransform, SetX, x_)
QAR_SETTER(TranslateTransform, SetY, y_)
#undef QAR_SETTER

Matrix CentredTransform::AboutCentre(const Matrix& m) const {
  // With centre (10, 0) and a 90 degree turn, (20, 0) moves to (10, 0), turns to (0, 10) and ends
  // at (10, 10).
  return Matrix::Translation(-cx_, -cy_).Then(m).Then(Matrix::Translation(cx_, cy_));
}

void TransformGroup::Add(Transform* t) {
  if (!t) return;
  children_.push_back(Ref<Transform>(t));
  Changed();
}

Matrix TransformGroup::Value() const {
  Matrix m;
  for (auto& c : children_) m = m.Then(c->Value());
  return m;
}

}  // namespace plat::xaml
