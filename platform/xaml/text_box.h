// TextBox: an editable one-line text with a caret (SelectionStart) and the
// keyboard focus; a tap focuses it and puts the caret at the tapped place.
// Typed characters come from the host's keyboard.
#pragma once
#include <memory>
#include <string>

#include "platform/xaml/control.h"

namespace plat::xaml {

class TextBox : public Control {
 public:
  static Ref<TextBox> Create() { return Ref<TextBox>(new TextBox); }
  ~TextBox() override;
  const std::u16string& GetText() const { return text_; }
  // Cuts to MaxLength when one is set; the caret stays within the text.
  void SetText(const std::u16string& t);
  // The caret position (UTF-16 units) and the selected length.
  size_t GetSelectionStart() const { return sel_start_; }
  void SetSelectionStart(size_t i);
  size_t GetSelectionLength() const { return sel_len_; }
  void SetSelectionLength(size_t n);
  void Select(size_t start, size_t length);
  size_t GetMaxLength() const { return max_length_; }  // 0: no limit
  void SetMaxLength(size_t n) { max_length_ = n; }
  bool GetIsReadOnly() const { return read_only_; }
  void SetIsReadOnly(bool v) { read_only_ = v; }
  TextAlignment GetTextAlignment() const { return align_; }
  void SetTextAlignment(TextAlignment a);
  Event<RoutedEventArgs> TextChanged;

  // Editing from the keyboard: inserts at the caret, deletes before it.
  void TypeText(const std::u16string& s);
  void Backspace();

  void OnMouseLeftButtonDown(MouseButtonEventArgs& e) override;
  void Render(RenderContext& rc) const override;
  Rect InkBounds() const override;
  bool HitTestSelf(Point p) const override;

 protected:
  TextBox();
  Size MeasureOverride(Size constraint) override;
  Size ArrangeOverride(Size final_size) override;

 private:
  TextLayout& Layout() const;
  Point TextOrigin() const;
  std::u16string text_;
  size_t sel_start_ = 0, sel_len_ = 0, max_length_ = 0;
  bool read_only_ = false;
  TextAlignment align_ = TextAlignment::Left;
  mutable std::unique_ptr<TextLayout> layout_;
  Size text_size_;
};

}  // namespace plat::xaml
