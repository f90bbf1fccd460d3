/*
 * Keeps a panel's child list in step with the parent links and decides the order in which its
 * children are visited. Every insert, removal or clear marks the order stale, attaches or
 * detaches, then calls OnChildrenChanged. VisualChild rebuilds the order on its next call.
 */
#include "platform/xaml/panel.h"

#include <algorithm>

namespace plat::xaml {

HRESULT UIElementCollection::Add(UIElement* e) { return Insert(items_.size(), e); }

HRESULT UIElementCollection::Insert(size_t i, UIElement* e) {
  // An element has one parent at a time, so a child must leave its old panel first; i equal to the
  // count appends.
  if (!e || e->Parent() || e == owner_ || i > items_.size()) return kInvalidArg;
  items_.insert(items_.begin() + static_cast<ptrdiff_t>(i), Ref<UIElement>(e));
  owner_->z_dirty_ = true;
  owner_->AttachChild(e);
  owner_->OnChildrenChanged();
  return kOk;
}

HRESULT UIElementCollection::RemoveAt(size_t i) {
  if (i >= items_.size()) return kInvalidArg;
  // Erasing drops the list's reference, so this one keeps the element alive through DetachChild.
  Ref<UIElement> keep = items_[i];
  items_.erase(items_.begin() + static_cast<ptrdiff_t>(i));
  owner_->z_dirty_ = true;
  owner_->DetachChild(keep.get());
  owner_->OnChildrenChanged();
  return kOk;
}

HRESULT UIElementCollection::Remove(UIElement* e) {
  const int i = IndexOf(e);
  return i < 0 ? kFail : RemoveAt(static_cast<size_t>(i));
}

void UIElementCollection::Clear() {
  // The list is already empty while the children are detached, and old keeps them alive until the
  // end.
  std::vector<Ref<UIElement>> old;
  old.swap(items_);
  owner_->z_dirty_ = true;
  for (auto& e : old) owner_->DetachChild(e.get());
  owner_->OnChildrenChanged();
}

int UIElementCollection::IndexOf(const UIElement* e) const {
  for (size_t i = 0; i < items_.size(); i++)
    if (items_[i].get() == e) return static_cast<int>(i);
  return -1;
}

Panel::~Panel() {
  for (auto& e : children_.items_) DetachChild(e.get());
}

void Panel::SetBackground(Brush* b) {
  if (background_.get() == b) return;
  background_ = b;
  InvalidateVisual();
}

UIElement* Panel::VisualChild(size_t i) const {
  // When every z-index is 0 the child list itself is the order and nothing is sorted.
  if (z_dirty_) {
    z_dirty_ = false;
    z_plain_ = true;
    for (auto& c : children_.items_) {
      auto* fe = dynamic_cast<FrameworkElement*>(c.get());
      if (fe && fe->GetZIndex() != 0) z_plain_ = false;
    }
    z_order_.clear();
    if (!z_plain_) {
      for (auto& c : children_.items_) z_order_.push_back(c.get());
      // Stable, so equal z-indexes keep their list order: A, B, C with 1, 0, 0 become B, C, A.
      std::stable_sort(z_order_.begin(), z_order_.end(), [](UIElement* a, UIElement* b) {
        auto* fa = dynamic_cast<FrameworkElement*>(a);
        auto* fb = dynamic_cast<FrameworkElement*>(b);
        return (fa ? fa->GetZIndex() : 0) < (fb ? fb->GetZIndex() : 0);
      });
    }
  }
  if (z_plain_) return children_.At(i);
  return i < z_order_.size() ? z_order_[i] : nullptr;
}

bool Panel::HitTestSelf(Point p) const {
  if (!background_) return false;
  return InBounds(p);
}

}  // namespace plat::xaml

#include "platform/xaml/render_context.h"

namespace plat::xaml {

void Panel::Render(RenderContext& rc) const {
  const Size s = RenderSize();
  if (!background_ || s.width <= 0 || s.height <= 0) return;
  if (!rc.SetBrush(background_.get(), Rect{0, 0, s.width, s.height})) return;
  cairo_rectangle(rc.cr(), 0, 0, s.width, s.height);
  cairo_fill(rc.cr());
}

}  // namespace plat::xaml
