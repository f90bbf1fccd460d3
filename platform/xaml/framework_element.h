// FrameworkElement: name, size and its limits, margin, alignment, the
// attached properties of Grid and Canvas, Loaded and SizeChanged, and the
// measure and arrange rules every element kind follows:
//   measure: the margin is taken off the available size, Width/Height (or
//   the content, within MinWidth..MaxWidth) decide the desired size, which
//   is then given back the margin and limited to the available size;
//   arrange: a stretched element takes its slot (less the margin), any other
//   its desired size, placed by its alignment; an element that does not fit
//   its slot is clipped to it.
#pragma once
#include <string>
#include <string_view>

#include "platform/xaml/ui_element.h"

namespace plat::xaml {

class UserControl;

class FrameworkElement : public UIElement {
 public:
  const std::string& GetName() const { return name_; }
  void SetName(std::string_view n) { name_ = n; }

  float GetWidth() const { return width_; }  // kAuto when not set
  void SetWidth(float v);
  float GetHeight() const { return height_; }
  void SetHeight(float v);
  float GetMinWidth() const { return min_w_; }
  void SetMinWidth(float v);
  float GetMinHeight() const { return min_h_; }
  void SetMinHeight(float v);
  float GetMaxWidth() const { return max_w_; }
  void SetMaxWidth(float v);
  float GetMaxHeight() const { return max_h_; }
  void SetMaxHeight(float v);
  float GetActualWidth() const { return RenderSize().width; }
  float GetActualHeight() const { return RenderSize().height; }
  Thickness GetMargin() const { return margin_; }
  void SetMargin(Thickness m);
  HorizontalAlignment GetHorizontalAlignment() const { return h_align_; }
  void SetHorizontalAlignment(HorizontalAlignment a);
  VerticalAlignment GetVerticalAlignment() const { return v_align_; }
  void SetVerticalAlignment(VerticalAlignment a);

  // Attached properties: "Grid.Row", "Grid.Column", "Grid.RowSpan",
  // "Grid.ColumnSpan", "Canvas.Left", "Canvas.Top", "Canvas.ZIndex".
  int GetGridRow() const { return row_; }
  void SetGridRow(int v);
  int GetGridColumn() const { return col_; }
  void SetGridColumn(int v);
  int GetGridRowSpan() const { return row_span_; }
  void SetGridRowSpan(int v);
  int GetGridColumnSpan() const { return col_span_; }
  void SetGridColumnSpan(int v);
  float GetCanvasLeft() const { return canvas_left_; }
  void SetCanvasLeft(float v);
  float GetCanvasTop() const { return canvas_top_; }
  void SetCanvasTop(float v);
  int GetZIndex() const { return z_index_; }
  void SetZIndex(int v);

  // A free value for the pages.
  intptr_t GetTag() const { return tag_; }
  void SetTag(intptr_t v) { tag_ = v; }

  // The element named so in the name scope this element belongs to (the
  // layout of the nearest user control); null when absent or not a T.
  FrameworkElement* FindNameRaw(std::string_view name) const;
  template <class T>
  Ref<T> FindName(std::string_view name) const {
    return Ref<T>(dynamic_cast<T*>(FindNameRaw(name)));
  }
  // The user control whose name scope this element searches: itself for
  // a user control, else the nearest user control above it.
  UserControl* OwnerScope() const;

  Event<RoutedEventArgs> Loaded;
  Event<SizeChangedEventArgs> SizeChanged;

  // The index of this element among its parent panel's children, or -1.
  int IndexInParent() const;

  void RaiseLoaded();
  void RaiseSizeChanged(Size previous);

 protected:
  FrameworkElement() = default;
  Size MeasureCore(Size available) final;
  void ArrangeCore(Rect final_rect) final;
  // Content size for the constraint (margin and limits taken off).
  virtual Size MeasureOverride(Size constraint) {
    (void)constraint;
    return Size{};
  }
  // Lays out the content in the final size; returns the size used.
  virtual Size ArrangeOverride(Size final_size) { return final_size; }
  void OnLiveChanged(bool live) override;

 private:
  friend class UserControl;
  void MinMax(float* min_w, float* max_w, float* min_h, float* max_h) const;

  std::string name_;
  float width_ = kAuto, height_ = kAuto;
  float min_w_ = 0, min_h_ = 0;
  float max_w_ = kInfinity, max_h_ = kInfinity;
  Thickness margin_;
  HorizontalAlignment h_align_ = HorizontalAlignment::Stretch;
  VerticalAlignment v_align_ = VerticalAlignment::Stretch;
  int row_ = 0, col_ = 0, row_span_ = 1, col_span_ = 1;
  float canvas_left_ = 0, canvas_top_ = 0;
  int z_index_ = 0;
  intptr_t tag_ = 0;
  Size unclipped_desired_;
  Size last_render_size_;
  bool size_reported_ = false;
};

}  // namespace plat::xaml
