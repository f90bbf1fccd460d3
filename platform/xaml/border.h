// Border: one child inside a frame (BorderThickness, BorderBrush,
// CornerRadius), a background and a padding. Hit where it paints.
#pragma once
#include "platform/xaml/brush.h"
#include "platform/xaml/framework_element.h"

namespace plat::xaml {

class Border : public FrameworkElement {
 public:
  static Ref<Border> Create() { return Ref<Border>(new Border); }
  ~Border() override;
  UIElement* GetChild() const { return child_.get(); }
  // kInvalidArg when the element has a parent already.
  HRESULT SetChild(UIElement* e);
  Brush* GetBackground() const { return background_.get(); }
  void SetBackground(Brush* b);
  Brush* GetBorderBrush() const { return border_brush_.get(); }
  void SetBorderBrush(Brush* b);
  Thickness GetBorderThickness() const { return thickness_; }
  void SetBorderThickness(Thickness t);
  CornerRadius GetCornerRadius() const { return radius_; }
  void SetCornerRadius(CornerRadius r);
  Thickness GetPadding() const { return padding_; }
  void SetPadding(Thickness p);

  size_t VisualChildCount() const override { return child_ ? 1 : 0; }
  UIElement* VisualChild(size_t i) const override { return i == 0 ? child_.get() : nullptr; }
  void Render(RenderContext& rc) const override;
  bool HitTestSelf(Point p) const override;

 protected:
  Border() = default;
  Size MeasureOverride(Size constraint) override;
  Size ArrangeOverride(Size final_size) override;

 private:
  Ref<UIElement> child_;
  Ref<Brush> background_, border_brush_;
  Thickness thickness_, padding_;
  CornerRadius radius_;
};

// Draws the frame and background of a box (borders and control chrome).
void RenderFrame(RenderContext& rc, const Rect& box, const Brush* background, const Brush* border, const Thickness& t,
                 const CornerRadius& radius);

}  // namespace plat::xaml
