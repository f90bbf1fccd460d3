// ListBox: a vertical list of items (texts or elements), one selected at a
// time. A tap selects the item under it; a drag scrolls the list.
#pragma once
#include <string>

#include "platform/xaml/content_control.h"
#include "platform/xaml/stack_panel.h"

namespace plat::xaml {

class ListBoxItem : public ContentControl {
 public:
  static Ref<ListBoxItem> Create() { return Ref<ListBoxItem>(new ListBoxItem); }
  bool IsSelected() const { return selected_; }
  void Render(RenderContext& rc) const override;

 protected:
  ListBoxItem();

 private:
  friend class ListBox;
  bool selected_ = false;
};

class ListBox : public Control {
 public:
  static Ref<ListBox> Create() { return Ref<ListBox>(new ListBox); }
  ~ListBox() override;
  size_t ItemCount() const { return panel_->Children().Count(); }
  // The item at i (its content is the text or the element added).
  ListBoxItem* ItemAt(size_t i) const;
  HRESULT AddText(const std::u16string& text);
  // An element is wrapped in an item unless it is one.
  HRESULT AddElement(UIElement* e);
  HRESULT RemoveAt(size_t i);
  void ClearItems();
  int GetSelectedIndex() const { return selected_; }
  // -1 clears the selection; raises SelectionChanged when it changes.
  void SetSelectedIndex(int i);
  Event<RoutedEventArgs> SelectionChanged;
  // Scrolls so that item i is shown.
  void ScrollIntoView(size_t i);
  float GetVerticalOffset() const { return offset_; }
  void SetVerticalOffset(float y);

  size_t VisualChildCount() const override { return 1; }
  UIElement* VisualChild(size_t i) const override { return i == 0 ? panel_.get() : nullptr; }
  bool ClipsChildren() const override { return true; }
  void OnMouseLeftButtonDown(MouseButtonEventArgs& e) override;
  void OnMouseMove(MouseEventArgs& e) override;
  void OnMouseLeftButtonUp(MouseButtonEventArgs& e) override;
  void Render(RenderContext& rc) const override;
  bool HitTestSelf(Point p) const override;

 protected:
  ListBox();
  Size MeasureOverride(Size constraint) override;
  Size ArrangeOverride(Size final_size) override;

 private:
  int ItemIndexAt(Point local) const;
  void RaiseSelectionChanged();
  Ref<StackPanel> panel_;
  int selected_ = -1;
  float offset_ = 0;
  bool tracking_ = false, scrolling_ = false;
  Point press_point_;
  float press_offset_ = 0;
};

}  // namespace plat::xaml
