// TextBlock: a text with its own or inherited foreground and font, a ground,
// alignment, wrapping and underline. A newline in the text starts a line.
#pragma once
#include <memory>
#include <string>

#include "platform/xaml/control.h"

namespace plat::xaml {

class TextBlock : public FrameworkElement {
 public:
  static Ref<TextBlock> Create() { return Ref<TextBlock>(new TextBlock); }
  ~TextBlock() override;
  const std::u16string& GetText() const { return text_; }
  void SetText(const std::u16string& t);
  Brush* GetForeground() const { return ResolveForeground(this); }
  void SetForeground(Brush* b);
  // A ground drawn under the text, over the element's rendered size, while
  // there is a text (none by default).
  Brush* GetBackground() const { return background_.get(); }
  void SetBackground(Brush* b);
  std::string GetFontFamily() const { return ResolveFont(this).family; }
  void SetFontFamily(const std::string& f);
  float GetFontSize() const { return ResolveFont(this).size; }
  void SetFontSize(float s);
  FontWeight GetFontWeight() const { return ResolveFont(this).weight; }
  void SetFontWeight(FontWeight w);
  FontStyle GetFontStyle() const { return ResolveFont(this).style; }
  void SetFontStyle(FontStyle s);
  TextAlignment GetTextAlignment() const { return align_; }
  void SetTextAlignment(TextAlignment a);
  TextWrapping GetTextWrapping() const { return wrap_; }
  void SetTextWrapping(TextWrapping w);
  bool GetUnderline() const { return underline_; }
  void SetUnderline(bool u);
  Thickness GetPadding() const { return padding_; }
  void SetPadding(Thickness p);
  // A one-line text that shrinks its font, below its size, when it is wider
  // than the room it is measured in, so that it shows whole (off by default).
  bool GetShrinkToFit() const { return shrink_to_fit_; }
  void SetShrinkToFit(bool s);
  // The size the text is drawn at after the last measure.
  float DrawnFontSize() const { return drawn_size_; }

  const TextProperties* OwnTextProperties() const override { return &props_; }
  void Render(RenderContext& rc) const override;
  Rect InkBounds() const override;
  // Where the glyphs go, in local coordinates, whatever cuts them (empty for
  // no text).
  Rect GlyphBounds() const;
  // The top of the line the character at `index` (UTF-16) is drawn on, in
  // local coordinates: two characters on one line give the same value.
  float LineTopOf(size_t index) const;
  bool HitTestSelf(Point p) const override;

 protected:
  TextBlock();
  Size MeasureOverride(Size constraint) override;
  Size ArrangeOverride(Size final_size) override;

 private:
  TextLayout& Layout() const;
  std::u16string text_;
  TextProperties props_;
  Ref<Brush> background_;
  TextAlignment align_ = TextAlignment::Left;
  TextWrapping wrap_ = TextWrapping::NoWrap;
  bool underline_ = false;
  bool shrink_to_fit_ = false;
  float drawn_size_ = 0;
  Thickness padding_;
  mutable std::unique_ptr<TextLayout> layout_;
};

}  // namespace plat::xaml
