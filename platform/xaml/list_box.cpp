#include "platform/xaml/list_box.h"

#include <algorithm>
#include <cmath>

#include "platform/xaml/render_context.h"

namespace plat::xaml {

ListBoxItem::ListBoxItem() {
  SetHorizontalContentAlignment(HorizontalAlignment::Left);
  SetVerticalContentAlignment(VerticalAlignment::Center);
  SetPadding(Thickness(4, 2, 4, 2));
}

void ListBoxItem::Render(RenderContext& rc) const {
  RenderChrome(rc);
  if (selected_) {
    const Size s = RenderSize();
    rc.SetColor(Color(0xFF3399FF));
    cairo_rectangle(rc.cr(), 0, 0, s.width, s.height);
    cairo_fill(rc.cr());
  }
  RenderTextContent(rc);
}

ListBox::ListBox() : panel_(StackPanel::Create()) {
  AttachChild(panel_.get());
  SetHorizontalContentAlignment(HorizontalAlignment::Stretch);
}

ListBox::~ListBox() { DetachChild(panel_.get()); }

ListBoxItem* ListBox::ItemAt(size_t i) const { return dynamic_cast<ListBoxItem*>(panel_->Children().At(i)); }

HRESULT ListBox::AddText(const std::u16string& text) {
  Ref<ListBoxItem> it = ListBoxItem::Create();
  it->SetContentText(text);
  return panel_->Children().Add(it.get());
}

HRESULT ListBox::AddElement(UIElement* e) {
  if (!e) return kInvalidArg;
  if (auto* item = dynamic_cast<ListBoxItem*>(e)) return panel_->Children().Add(item);
  if (e->Parent()) return kInvalidArg;
  Ref<ListBoxItem> it = ListBoxItem::Create();
  const HRESULT hr = it->SetContentElement(e);
  if (Failed(hr)) return hr;
  return panel_->Children().Add(it.get());
}

HRESULT ListBox::RemoveAt(size_t i) {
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
  offset_ = 0;
  if (selected_ != -1) {
    selected_ = -1;
    RaiseSelectionChanged();
  }
}

void ListBox::SetSelectedIndex(int i) {
  if (i < -1 || i >= static_cast<int>(ItemCount())) i = -1;
  if (i == selected_) return;
  if (ListBoxItem* old = selected_ >= 0 ? ItemAt(selected_) : nullptr) {
    old->selected_ = false;
    old->InvalidateVisual();
  }
  selected_ = i;
  if (ListBoxItem* now = i >= 0 ? ItemAt(i) : nullptr) {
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
  InvalidateArrange();
  InvalidateVisual();
}

void ListBox::ScrollIntoView(size_t i) {
  UIElement* it = panel_->Children().At(i);
  if (!it) return;
  float top = 0;
  for (size_t k = 0; k < i; k++) top += panel_->Children().At(k)->DesiredSize().height;
  const float h = it->DesiredSize().height, view = RenderSize().height;
  if (top < offset_) SetVerticalOffset(top);
  else if (top + h > offset_ + view) SetVerticalOffset(top + h - view);
}

Size ListBox::MeasureOverride(Size c) {
  const Thickness b = GetBorderThickness();
  panel_->Measure(Size{std::max(0.0f, c.width - b.Horizontal()), kInfinity});
  const Size d = panel_->DesiredSize();
  return Size{d.width + b.Horizontal(), std::min(d.height, std::max(0.0f, c.height - b.Vertical())) + b.Vertical()};
}

Size ListBox::ArrangeOverride(Size f) {
  const Thickness b = GetBorderThickness();
  const float view = std::max(0.0f, f.height - b.Vertical());
  const float content = panel_->DesiredSize().height;
  offset_ = std::clamp(offset_, 0.0f, std::max(0.0f, content - view));
  panel_->Arrange(Rect{b.left, b.top - offset_, std::max(0.0f, f.width - b.Horizontal()), std::max(content, view)});
  return f;
}

int ListBox::ItemIndexAt(Point local) const {
  const Point p{local.x - panel_->VisualOffset().x, local.y - panel_->VisualOffset().y};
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
  if (!scrolling_ && std::fabs(p.y - press_point_.y) >= 10) scrolling_ = true;
  if (scrolling_) SetVerticalOffset(press_offset_ - (p.y - press_point_.y));
}

void ListBox::OnMouseLeftButtonUp(MouseButtonEventArgs& e) {
  e.handled = true;
  if (!tracking_) return;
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

bool ListBox::HitTestSelf(Point p) const {
  return InBounds(p);
}

}  // namespace plat::xaml
