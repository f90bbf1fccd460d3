// Point and number collections: the points of polylines and polygons and
// the dash pattern of a stroke. A collection may be shared by several
// shapes; a change redraws (and re-measures) every shape that uses it.
#pragma once
#include <vector>

#include "platform/xaml/object.h"
#include "platform/xaml/types.h"

namespace plat::xaml {

class UIElement;

class CollectionBase : public Object {
 public:
  ~CollectionBase() override;
  // Shapes that show the collection (kept by the shapes themselves).
  void AddUser(UIElement* e);
  void RemoveUser(UIElement* e);

 protected:
  CollectionBase() = default;
  void Changed();

 private:
  std::vector<UIElement*> users_;
};

class PointCollection final : public CollectionBase {
 public:
  static Ref<PointCollection> Create() { return Ref<PointCollection>(new PointCollection); }
  size_t Count() const { return pts_.size(); }
  Point At(size_t i) const { return pts_[i]; }
  const std::vector<Point>& Points() const { return pts_; }
  void Add(Point p);
  HRESULT Insert(size_t i, Point p);
  HRESULT RemoveAt(size_t i);
  HRESULT Set(size_t i, Point p);
  void Clear();
  // Replaces every point at once.
  void Assign(const std::vector<Point>& pts);

 private:
  PointCollection() = default;
  std::vector<Point> pts_;
};

class DoubleCollection final : public CollectionBase {
 public:
  static Ref<DoubleCollection> Create() { return Ref<DoubleCollection>(new DoubleCollection); }
  size_t Count() const { return v_.size(); }
  double At(size_t i) const { return v_[i]; }
  const std::vector<double>& Values() const { return v_; }
  void Add(double d);
  void Clear();
  void Assign(const std::vector<double>& v);

 private:
  DoubleCollection() = default;
  std::vector<double> v_;
};

}  // namespace plat::xaml
