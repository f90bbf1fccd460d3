// ContentControl: a control whose content is a text or one element, placed
// inside the chrome (border thickness and padding) by the content
// alignment.
#pragma once
#include <memory>
#include <string>

#include "platform/xaml/control.h"

namespace plat::xaml {

class ContentControl : public Control {
 public:
  static Ref<ContentControl> Create() { return Ref<ContentControl>(new ContentControl); }
  ~ContentControl() override;
  // The content element, or null when the content is a text (or empty).
  UIElement* GetContentElement() const { return content_el_.get(); }
  // kInvalidArg when the element has a parent already.
  HRESULT SetContentElement(UIElement* e);
  bool HasTextContent() const { return has_text_; }
  const std::u16string& GetContentText() const { return text_; }
  void SetContentText(const std::u16string& t);
  void ClearContent();

  size_t VisualChildCount() const override { return content_el_ ? 1 : 0; }
  UIElement* VisualChild(size_t i) const override { return i == 0 ? content_el_.get() : nullptr; }
  void Render(RenderContext& rc) const override;
  Rect InkBounds() const override;
  bool HitTestSelf(Point p) const override;

 protected:
  ContentControl() = default;
  Size MeasureOverride(Size constraint) override;
  Size ArrangeOverride(Size final_size) override;
  // Room the control keeps left of its content (check box and radio glyph).
  virtual float GlyphWidth() const { return 0; }
  void RenderTextContent(RenderContext& rc) const;
  // Where the text content is drawn from.
  Point TextContentOrigin() const;

 private:
  Ref<UIElement> content_el_;
  std::u16string text_;
  bool has_text_ = false;
  mutable std::unique_ptr<TextLayout> layout_;
  Rect content_box_;
  Size text_size_;
};

}  // namespace plat::xaml
