// UserControl: a control whose content is the root element of a layout,
// with a name scope of its own: the names of its layout are found from
// inside it and do not collide with the same names in other user controls.
// Classes of the system derive from it and give their load operation in
// OnLoaded (run once, right after the layout is loaded, by the class
// registry).
#pragma once
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/xaml/control.h"

namespace plat::xaml {

class UserControl : public Control {
 public:
  static Ref<UserControl> Create() { return Ref<UserControl>(new UserControl); }
  ~UserControl() override;
  UIElement* GetContent() const { return content_.get(); }
  // kInvalidArg when the element has a parent already.
  HRESULT SetContent(UIElement* e);

  // The class name this control was created as (empty for a plain one).
  const std::string& ClassName() const { return class_name_; }
  void SetClassName(std::string_view n) { class_name_ = n; }

  // The name scope of the control's layout.
  FrameworkElement* FindInScope(std::string_view name) const;
  // kInvalidArg for an empty name or one already in the scope.
  HRESULT RegisterName(std::string_view name, FrameworkElement* e);

  // The class's load operation; the registry fails the creation when it
  // returns a negative result.
  virtual HRESULT OnLoaded() { return kOk; }

  size_t VisualChildCount() const override { return content_ ? 1 : 0; }
  UIElement* VisualChild(size_t i) const override { return i == 0 ? content_.get() : nullptr; }
  void Render(RenderContext& rc) const override;
  bool HitTestSelf(Point p) const override;

 protected:
  UserControl();
  Size MeasureOverride(Size constraint) override;
  Size ArrangeOverride(Size final_size) override;

 private:
  Ref<UIElement> content_;
  std::string class_name_;
  std::unordered_map<std::string, Ref<FrameworkElement>> scope_;
};

}  // namespace plat::xaml
