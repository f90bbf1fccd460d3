/*
 * Shows a scrolling, selectable column of items in one of two modes. Without a maker, the panel's
 * children are the items and stack normally. With one, items are built by index when they come
 * into view, and all rows share the height of item 0. Measure and arrange make the rows that the
 * offset and view height expose, and the offset is applied by shifting the panel up. Pointer
 * handlers turn a press into either a drag that scrolls or a tap that selects.
 */
#include "platform/xaml/list_box.h"

#include <algorithm>
#include <cmath>

#include "platform/xaml/render_context.h"

namespace plat::xaml {

// The panel of a list's items: a stack of the items added, or the items of
// the source made so far, each in its place (index x item height).
class ListItemsPanel final : public StackPanel {
 public:
  explicit ListItemsPanel(const ListBox* owner) : owner_(owner) {}
  // The index of each child, for a source's items.
  std::vector<size_t> indexes;

 protected:
  // With a source, the height covers unmade rows too: 1000 items of height 24 give 24000, however
  // few exist.
  Size MeasureOverride(Size c) override {
    if (!owner_->maker_) return StackPanel::MeasureOverride(c);
    Size d;
    for (size_t k = 0; k < Children().Count(); k++) {
      UIElement* e = Children().At(k);
      e->Measure(Size{c.width, kInfinity});
      d.width = std::max(d.width, e->DesiredSize().width);
    }
    d.height = float(owner_->made_.size()) * owner_->item_height_;
    return d;
  }
  Size ArrangeOverride(Size f) override {
    if (!owner_->maker_) return StackPanel::ArrangeOverride(f);
    // Children stand in the order they were made, not in list order, so indexes supplies the row
    // of child k and must grow in step with the children.
    for (size_t k = 0; k < Children().Count() && k < indexes.size(); k++)
      Children().At(k)->Arrange(Rect{0, owner_->ItemTop(indexes[k]), f.width, owner_->item_height_});
    return f;
  }

 private:
  const ListBox* owner_;
};

ListBoxItem::ListBoxItem() {
  SetHorizontalContentAlignment(HorizontalAlignment::Left);
  SetVerticalContentAlignment(VerticalAlignment::Center);
  SetPadding(Thickness(4, 2, 4, 2));
}

void ListBoxItem::Render(RenderContext& rc) const {
  RenderChrome(rc);
  if (selected_) {
    const Size s = RenderSize();
    // Painted between chrome and text so that the highlight does not cover the text.
    rc.SetColor(Color(0xFF3399FF));
    cairo_rectangle(rc.cr(), 0, 0, s.width, s.height);
    cairo_fill(rc.cr());
  }
  RenderTextContent(rc);
}

ListBox::ListBox() : panel_(new ListItemsPanel(this)) {
  AttachChild(panel_.get());
  SetHorizontalContentAlignment(HorizontalAlignment::Stretch);
}

ListBox::~ListBox() { DetachChild(panel_.get()); }

UIElement* ListBox::VisualChild(size_t i) const { return i == 0 ? panel_.get() : nullptr; }

size_t ListBox::ItemCount() const { return maker_ ? made_.size() : panel_->Children().Count(); }

// With a source this builds a missing item; MadeItemAt is the variant that leaves it unmade and
// returns null.
ListBoxItem* ListBox::ItemAt(size_t i) const {
  if (!maker_) return dynamic_cast<ListBoxItem*>(panel_->Children().At(i));
  return i < made_.size() ? (made_[i] ? made_[i] : MakeItem(i)) : nullptr;
}

ListBoxItem* ListBox::MadeItemAt(size_t i) const {
  if (!maker_) return ItemAt(i);
  return i < made_.size() ? made_[i] : nullptr;
}

// Wraps what the maker returns in a ListBoxItem unless it already is one. A null result, or an
// element that needs wrapping but already has a parent, yields null and leaves the slot empty, so
// a later call tries again.
ListBoxItem* ListBox::MakeItem(size_t i) const {
  Ref<UIElement> e = maker_(i);
  if (!e) return nullptr;
  Ref<ListBoxItem> it(dynamic_cast<ListBoxItem*>(e.get()));
  if (!it) {
    if (e->Parent()) return nullptr;
    it = ListBoxItem::Create();
    if (Failed(it->SetContentElement(e.get()))) return nullptr;
  }
  // Selection is kept by index, so a row selected before it was made appears highlighted once it
  // is built.
  it->selected_ = selected_ == static_cast<int>(i);
  if (Failed(panel_->Children().Add(it.get()))) return nullptr;
  panel_->indexes.push_back(i);
  made_[i] = it.get();
  return it.get();
}

// Returns whether anything was made, which tells ArrangeOverride to measure the panel again. Item
// 0 is made even when scrolled out of view, because its measured height places all the others.
bool ListBox::MakeShownItems(float width, float top, float height) {
  if (!maker_ || made_.empty()) return false;
  bool made = false;
  if (!made_[0]) made = MakeItem(0) != nullptr;
  if (item_height_ <= 0) {
    if (!made_[0]) return made;
    made_[0]->Measure(Size{width, kInfinity});
    item_height_ = made_[0]->DesiredSize().height;
    if (item_height_ <= 0) return made;
  }
  // In item heights, kept within the list (an unbounded view shows them all).
  const double count = double(made_.size());
  // With height 24, top 60 and view 100, first is floor(2.5) = 2 and end is ceil(6.67) = 7, so
  // rows 2 to 6 are made. Clamping happens in double because an infinite view must become count
  // before the cast to an integer.
  const size_t first = static_cast<size_t>(std::clamp(std::floor(double(top) / item_height_), 0.0, count));
  const size_t end = static_cast<size_t>(std::clamp(std::ceil((double(top) + height) / item_height_), 0.0, count));
  for (size_t i = first; i < end; i++)
    if (!made_[i] && MakeItem(i)) made = true;
  return made;
}

float ListBox::ItemTop(size_t i) const {
  if (maker_) return float(i) * item_height_;
  float top = 0;
  for (size_t k = 0; k < i; k++) top += panel_->Children().At(k)->DesiredSize().height;
  return top;
}

float ListBox::ItemHeight(size_t i) const {
  if (maker_) return item_height_;
  UIElement* it = panel_->Children().At(i);
  return it ? it->DesiredSize().height : 0;
}

// The old items, selection and offset go first; a null maker therefore just leaves an empty list
// without a source.
void ListBox::SetItemSource(size_t count, ItemMaker make) {
  ClearItems();
  if (!make) return;
  maker_ = std::move(make);
  made_.assign(count, nullptr);
  InvalidateMeasure();
}

HRESULT ListBox::AddText(const std::u16string& text) {
  if (maker_) return kInvalidArg;
  Ref<ListBoxItem> it = ListBoxItem::Create();
  it->SetContentText(text);
  return panel_->Children().Add(it.get());
}

HRESULT ListBox::AddElement(UIElement* e) {
  if (!e || maker_) return kInvalidArg;
  if (auto* item = dynamic_cast<ListBoxItem*>(e)) return panel_->Children().Add(item);
  if (e->Parent()) return kInvalidArg;
  Ref<ListBoxItem> it = ListBoxItem::Create();
  const HRESULT hr = it->SetContentElement(e);
  if (Failed(hr)) return hr;
  return panel_->Children().Add(it.get());
}

// Removing row 2 while row 5 is selected moves the index to 4 without an event, since the same
// item stays selected. Removing the selected row clears the selection and raises one.
HRESULT ListBox::RemoveAt(size_t i) {
  if (maker_) return kInvalidArg;
  const HRESULT hr = panel_->Children().RemoveAt(i);
  if (Failed(hr)) return hr;
  if (selected_ == static_cast<int>(i)) {
    selected_ = -1;
    RaiseSelectionChanged();
  } else if (selected_ > static_cast<int>(i)) {
    selected_--;
  }
  return kOk;
}

void ListBox::ClearItems() {
  panel_->Children().Clear();
  panel_->indexes.clear();
  maker_ = nullptr;
  made_.clear();
  item_height_ = 0;
  offset_ = 0;
  // Raised last, so handlers already see an empty list at offset 0.
  if (selected_ != -1) {
    selected_ = -1;
    RaiseSelectionChanged();
  }
}

// An index out of range clears the selection, and an unchanged one raises nothing. MadeItemAt is
// used so that selecting a distant row does not build it.
void ListBox::SetSelectedIndex(int i) {
  if (i < -1 || i >= static_cast<int>(ItemCount())) i = -1;
  if (i == selected_) return;
  if (ListBoxItem* old = selected_ >= 0 ? MadeItemAt(selected_) : nullptr) {
    old->selected_ = false;
    old->InvalidateVisual();
  }
  selected_ = i;
  if (ListBoxItem* now = i >= 0 ? MadeItemAt(i) : nullptr) {
    now->selected_ = true;
    now->InvalidateVisual();
  }
  RaiseSelectionChanged();
}

// The handlers may drop the last outside reference: the list stays alive
// until the raise is over.
void ListBox::RaiseSelectionChanged() {
  Ref<ListBox> keep(this);
  RoutedEventArgs args;
  args.source = this;
  SelectionChanged.Raise(this, &args);
}

void ListBox::SetVerticalOffset(float y) {
  const float max = std::max(0.0f, panel_->DesiredSize().height - RenderSize().height);
  y = std::clamp(y, 0.0f, max);
  if (y == offset_) return;
  offset_ = y;
  // Arranging again moves the panel and makes the rows the new offset exposes.
  InvalidateArrange();
  InvalidateVisual();
}

// Scrolls by the least needed: from offset 0 with a view of 100, a row at 240 of height 24 gives
// 240 + 24 - 100 = 164. A row already in full view changes nothing.
void ListBox::ScrollIntoView(size_t i) {
  if (i >= ItemCount()) return;
  const float top = ItemTop(i), h = ItemHeight(i), view = RenderSize().height;
  if (top < offset_)
    SetVerticalOffset(top);
  else if (top + h > offset_ + view)
    SetVerticalOffset(top + h - view);
}

Size ListBox::MeasureOverride(Size c) {
  const Thickness b = GetBorderThickness();
  // Must come before the panel is measured, whose height depends on the item height found here.
  MakeShownItems(std::max(0.0f, c.width - b.Horizontal()), offset_, std::max(0.0f, c.height - b.Vertical()));
  panel_->Measure(Size{std::max(0.0f, c.width - b.Horizontal()), kInfinity});
  const Size d = panel_->DesiredSize();
  return Size{d.width + b.Horizontal(), std::min(d.height, std::max(0.0f, c.height - b.Vertical())) + b.Vertical()};
}

Size ListBox::ArrangeOverride(Size f) {
  const Thickness b = GetBorderThickness();
  const float view = std::max(0.0f, f.height - b.Vertical());
  float content = panel_->DesiredSize().height;
  // The content may have shrunk or the view grown since the last scroll, so the offset is brought
  // back into range first.
  offset_ = std::clamp(offset_, 0.0f, std::max(0.0f, content - view));
  // A view taller than measured or scrolled since shows items not made yet.
  if (MakeShownItems(std::max(0.0f, f.width - b.Horizontal()), offset_, view)) {
    // Rows just made have no desired size yet and need measuring before the arrange below.
    panel_->Measure(Size{std::max(0.0f, f.width - b.Horizontal()), kInfinity});
    content = panel_->DesiredSize().height;
  }
  panel_->Arrange(Rect{b.left, b.top - offset_, std::max(0.0f, f.width - b.Horizontal()), std::max(content, view)});
  return f;
}

int ListBox::ItemIndexAt(Point local) const {
  // The panel's visual offset already includes the scroll, so subtracting it gives a position
  // within the whole content.
  const Point p{local.x - panel_->VisualOffset().x, local.y - panel_->VisualOffset().y};
  if (maker_) {
    if (item_height_ <= 0 || p.y < 0) return -1;
    // Rows are found by division: 60 at height 24 is row 2. Negative positions were rejected
    // above, since the cast would truncate -0.5 to row 0.
    const size_t i = static_cast<size_t>(p.y / item_height_);
    return i < made_.size() ? static_cast<int>(i) : -1;
  }
  for (size_t i = 0; i < ItemCount(); i++) {
    UIElement* it = panel_->Children().At(i);
    const Point o = it->VisualOffset();
    const Size s = it->RenderSize();
    if (p.y >= o.y && p.y < o.y + s.height) return static_cast<int>(i);
  }
  return -1;
}

void ListBox::OnMouseLeftButtonDown(MouseButtonEventArgs& e) {
  e.handled = true;
  if (!CaptureMouse()) return;
  tracking_ = true;
  scrolling_ = false;
  press_point_ = e.GetPosition(this);
  press_offset_ = offset_;
}

void ListBox::OnMouseMove(MouseEventArgs& e) {
  if (!tracking_ || !HasMouseCapture()) return;
  const Point p = e.GetPosition(this);
  // Ten units of vertical travel turn the press into a scroll, and it stays one even if the
  // pointer returns to its start.
  if (!scrolling_ && std::fabs(p.y - press_point_.y) >= 10) scrolling_ = true;
  // Computed from the press, not the previous move: pressed at offset 50 and dragged up by 30, the
  // list goes to 80, subject to clamping.
  if (scrolling_) SetVerticalOffset(press_offset_ - (p.y - press_point_.y));
}

void ListBox::OnMouseLeftButtonUp(MouseButtonEventArgs& e) {
  e.handled = true;
  if (!tracking_) return;
  // A selection handler may drop the last outside reference while this method is still running.
  Ref<ListBox> keep(this);
  tracking_ = false;
  const bool select = !scrolling_;
  if (HasMouseCapture()) ReleaseMouseCapture();
  if (select) {
    const int i = ItemIndexAt(e.GetPosition(this));
    if (i >= 0) SetSelectedIndex(i);
  }
}

void ListBox::Render(RenderContext& rc) const { RenderChrome(rc); }

// The whole bounds take the pointer, so a drag can also start on the empty area below the last
// item.
bool ListBox::HitTestSelf(Point p) const { return InBounds(p); }

}  // namespace plat::xaml
