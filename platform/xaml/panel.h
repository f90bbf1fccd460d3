// Panel: an element with children by index (add, insert, remove at, clear,
// index of, count) and a background. A panel is hit only where it has a
// background (a transparent brush counts).
#pragma once
#include <vector>

#include "platform/xaml/brush.h"
#include "platform/xaml/framework_element.h"

namespace plat::xaml {

class Panel;

class UIElementCollection {
 public:
  size_t Count() const { return items_.size(); }
  // The child at i, or null.
  UIElement* At(size_t i) const { return i < items_.size() ? items_[i].get() : nullptr; }
  // kInvalidArg for null or an element that already has a parent.
  HRESULT Add(UIElement* e);
  HRESULT Insert(size_t i, UIElement* e);
  HRESULT RemoveAt(size_t i);
  HRESULT Remove(UIElement* e);
  void Clear();
  int IndexOf(const UIElement* e) const;

 private:
  friend class Panel;
  explicit UIElementCollection(Panel* owner) : owner_(owner) {}
  Panel* owner_;
  std::vector<Ref<UIElement>> items_;
};

class Panel : public FrameworkElement {
 public:
  ~Panel() override;
  UIElementCollection& Children() { return children_; }
  const UIElementCollection& Children() const { return children_; }
  int IndexOf(const UIElement* e) const { return children_.IndexOf(e); }

  Brush* GetBackground() const { return background_.get(); }
  void SetBackground(Brush* b);

  size_t VisualChildCount() const override { return children_.Count(); }
  UIElement* VisualChild(size_t i) const override;
  void ZOrderChanged() { z_dirty_ = true; }

  void Render(RenderContext& rc) const override;
  bool HitTestSelf(Point p) const override;

 protected:
  Panel() : children_(this) {}
  // Called after the children changed.
  virtual void OnChildrenChanged() {}

 private:
  friend class UIElementCollection;
  UIElementCollection children_;
  Ref<Brush> background_;
  mutable std::vector<UIElement*> z_order_;
  mutable bool z_dirty_ = true;
  mutable bool z_plain_ = true;
};

}  // namespace plat::xaml
