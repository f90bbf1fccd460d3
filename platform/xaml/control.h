// Control: the base of the interactive elements: enabled state with its
// changed event, chrome brushes, padding, content alignment, and the text
// properties (foreground, font) that its content inherits.
#pragma once
#include <string>

#include "platform/xaml/brush.h"
#include "platform/xaml/framework_element.h"
#include "platform/xaml/text_layout.h"

namespace plat::xaml {

// Text properties an element sets; unset ones come from the ancestors.
struct TextProperties {
  Ref<Brush> foreground;
  std::string family;     // empty: inherited
  float size = kAuto;     // NaN: inherited
  FontWeight weight = 0;  // 0: inherited
  int style = -1;         // -1: inherited, else FontStyle
};

// The font and foreground an element draws its text with.
FontSpec ResolveFont(const UIElement* e);
Brush* ResolveForeground(const UIElement* e);
// The default text colour (black) and font.
Brush* DefaultForeground();

class Control : public FrameworkElement {
 public:
  bool GetIsEnabled() const { return enabled_; }
  // Raises IsEnabledChanged (old and new value) when the value changes.
  void SetIsEnabled(bool v);
  Event<BoolChangedEventArgs> IsEnabledChanged;

  Brush* GetBackground() const { return background_.get(); }
  void SetBackground(Brush* b);
  Brush* GetBorderBrush() const { return border_brush_.get(); }
  void SetBorderBrush(Brush* b);
  Thickness GetBorderThickness() const { return border_thickness_; }
  void SetBorderThickness(Thickness t);
  Thickness GetPadding() const { return padding_; }
  void SetPadding(Thickness t);
  HorizontalAlignment GetHorizontalContentAlignment() const { return hc_align_; }
  void SetHorizontalContentAlignment(HorizontalAlignment a);
  VerticalAlignment GetVerticalContentAlignment() const { return vc_align_; }
  void SetVerticalContentAlignment(VerticalAlignment a);
  // Rounded chrome (a property of the control's look here).
  CornerRadius GetCornerRadius() const { return corner_; }
  void SetCornerRadius(CornerRadius r);

  Brush* GetForeground() const;
  void SetForeground(Brush* b);
  std::string GetFontFamily() const;
  void SetFontFamily(const std::string& f);
  float GetFontSize() const;
  void SetFontSize(float s);
  FontWeight GetFontWeight() const;
  void SetFontWeight(FontWeight w);
  FontStyle GetFontStyle() const;
  void SetFontStyle(FontStyle s);

  // Keyboard focus (text boxes).
  bool Focus();
  bool HasFocus() const;

  bool LocallyDisabled() const override { return !enabled_; }
  const TextProperties* OwnTextProperties() const override { return &text_; }

 protected:
  Control() = default;
  ~Control() override;
  // Draws background and frame over the rendered size.
  void RenderChrome(RenderContext& rc) const;
  virtual void OnFocusChanged(bool) {}
  friend void SetFocusedControl(Control* c);

 private:
  bool enabled_ = true;
  Ref<Brush> background_, border_brush_;
  Thickness border_thickness_, padding_;
  CornerRadius corner_;
  HorizontalAlignment hc_align_ = HorizontalAlignment::Center;
  VerticalAlignment vc_align_ = VerticalAlignment::Center;
  TextProperties text_;
};

// The control that has the keyboard focus, or null.
Control* FocusedControl();
void SetFocusedControl(Control* c);

}  // namespace plat::xaml
