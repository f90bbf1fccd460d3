/*
 * Edits to a collection end in Changed, which invalidates the measure of the elements listed as
 * its users. The list holds plain pointers and owns nothing, so an element must call RemoveUser
 * before it is destroyed.
 */
#include "platform/xaml/collections.h"

#include <algorithm>

#include "platform/xaml/layout_manager.h"
#include "platform/xaml/ui_element.h"

namespace plat::xaml {

CollectionBase::~CollectionBase() = default;

void CollectionBase::AddUser(UIElement* e) { users_.push_back(e); }

void CollectionBase::RemoveUser(UIElement* e) {
  auto it = std::find(users_.begin(), users_.end(), e);
  // Removes one entry, so an element added twice must be removed twice; an unknown element is
  // ignored.
  if (it != users_.end()) users_.erase(it);
}

// What the users draw changed with it.
void CollectionBase::Changed() {
  // Nothing called from here may add or remove users, since that would invalidate the iteration.
  for (UIElement* e : users_) e->InvalidateMeasure();
}

void PointCollection::Add(Point p) {
  pts_.push_back(p);
  Changed();
}
HRESULT PointCollection::Insert(size_t i, Point p) {
  // i equal to the count is valid and appends; RemoveAt and Set refuse it.
  if (i > pts_.size()) return kInvalidArg;
  pts_.insert(pts_.begin() + static_cast<ptrdiff_t>(i), p);
  Changed();
  return kOk;
}
HRESULT PointCollection::RemoveAt(size_t i) {
  if (i >= pts_.size()) return kInvalidArg;
  pts_.erase(pts_.begin() + static_cast<ptrdiff_t>(i));
  Changed();
  return kOk;
}
HRESULT PointCollection::Set(size_t i, Point p) {
  if (i >= pts_.size()) return kInvalidArg;
  pts_[i] = p;
  Changed();
  return kOk;
}
void PointCollection::Clear() {
  if (pts_.empty()) return;
  pts_.clear();
  Changed();
}
void PointCollection::Assign(const std::vector<Point>& pts) {
  pts_ = pts;
  Changed();
}

void DoubleCollection::Add(double d) {
  v_.push_back(d);
  Changed();
}
void DoubleCollection::Clear() {
  v_.clear();
  Changed();
}
void DoubleCollection::Assign(const std::vector<double>& v) {
  v_ = v;
  Changed();
}

}  // namespace plat::xaml
