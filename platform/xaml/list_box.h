// ListBox: a vertical list of items (texts or elements), one selected at a
// time. A tap selects the item under it; a drag scrolls the list.
//
// The items are added one by one, or come from an item source: a count and
// a maker, each item made when it first comes into view or is asked for
// (ItemAt). The items of a source are as high as the first one made and
// stay made until the list is cleared.
#pragma once
#include <functional>
#include <string>
#include <vector>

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

class ListItemsPanel;

class ListBox : public Control {
 public:
  // The element of item i of a source (wrapped in an item unless it is one).
  using ItemMaker = std::function<Ref<UIElement>(size_t i)>;

  static Ref<ListBox> Create() { return Ref<ListBox>(new ListBox); }
  ~ListBox() override;
  size_t ItemCount() const;
  // The item at i (its content is the text or the element added); an item
  // of a source is made now when it was not yet.
  ListBoxItem* ItemAt(size_t i) const;
  // The item at i when it exists (an item of a source not yet made: null).
  ListBoxItem* MadeItemAt(size_t i) const;
  // Not while the items come from a source (kInvalidArg).
  HRESULT AddText(const std::u16string& text);
  // An element is wrapped in an item unless it is one.
  HRESULT AddElement(UIElement* e);
  HRESULT RemoveAt(size_t i);
  // The items cleared, then count items made by make as they are needed.
  void SetItemSource(size_t count, ItemMaker make);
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
  UIElement* VisualChild(size_t i) const override;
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
  friend class ListItemsPanel;
  int ItemIndexAt(Point local) const;
  void RaiseSelectionChanged();
  // The top of item i in the panel and its height.
  float ItemTop(size_t i) const;
  float ItemHeight(size_t i) const;
  // The items of the source a view from top, height high shows, made where
  // missing (the first item always, its height the height of them all).
  // True when one was made.
  bool MakeShownItems(float width, float top, float height);
  ListBoxItem* MakeItem(size_t i) const;
  Ref<ListItemsPanel> panel_;
  // The source: its maker, its items by index (null where not yet made) and
  // their height (0 before the first is measured). Items are made from const
  // lookups as well (ItemAt).
  ItemMaker maker_;
  mutable std::vector<ListBoxItem*> made_;
  float item_height_ = 0;
  int selected_ = -1;
  float offset_ = 0;
  bool tracking_ = false, scrolling_ = false;
  Point press_point_;
  float press_offset_ = 0;
};

}  // namespace plat::xaml
