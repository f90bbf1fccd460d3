/*
 * Turns sizes, limits, margins and alignments into the two layout passes. MeasureCore asks
 * MeasureOverride for a size and keeps the unclipped result; ArrangeCore relies on that result to
 * size the element, place it in its slot and decide on a clip. Setters invalidate the element and
 * usually its parent, since the parent's layout depends on these values. Loaded and size changes
 * are queued during layout and tree changes, and raised by separate methods.
 */
#include "platform/xaml/framework_element.h"

#include <algorithm>

#include "platform/xaml/layout_manager.h"
#include "platform/xaml/panel.h"
#include "platform/xaml/user_control.h"

namespace plat::xaml {

namespace {
float Clamp(float v, float lo, float hi) { return std::max(lo, std::min(v, hi)); }
// Auto is NaN, which is unequal to itself, so a plain comparison would treat setting auto again as
// a change.
bool Same(float a, float b) { return (IsAuto(a) && IsAuto(b)) || a == b; }
}  // namespace

// The return leaves the setter itself, so an unchanged value invalidates nothing. The parent is
// measured again because it may place or size its children by these fields.
#define QAR_SET_MEASURE(field, v) \
  if (Same(field, v)) return;     \
  field = v;                      \
  InvalidateMeasure();            \
  if (Parent()) Parent()->InvalidateMeasure();

void FrameworkElement::SetWidth(float v) { QAR_SET_MEASURE(width_, v) }
void FrameworkElement::SetHeight(float v) { QAR_SET_MEASURE(height_, v) }
void FrameworkElement::SetMinWidth(float v) { QAR_SET_MEASURE(min_w_, v) }
void FrameworkElement::SetMinHeight(float v) { QAR_SET_MEASURE(min_h_, v) }
void FrameworkElement::SetMaxWidth(float v) { QAR_SET_MEASURE(max_w_, v) }
void FrameworkElement::SetMaxHeight(float v) { QAR_SET_MEASURE(max_h_, v) }
void FrameworkElement::SetCanvasLeft(float v) { QAR_SET_MEASURE(canvas_left_, v) }
void FrameworkElement::SetCanvasTop(float v) { QAR_SET_MEASURE(canvas_top_, v) }
#undef QAR_SET_MEASURE

#define QAR_SET_INT(field, v) \
  if (field == v) return;     \
  field = v;                  \
  InvalidateMeasure();        \
  if (Parent()) Parent()->InvalidateMeasure();

// Negative indexes become 0 and spans are at least 1. The clamped value is what gets compared, so
// setting -3 on row 0 changes nothing.
void FrameworkElement::SetGridRow(int v) { QAR_SET_INT(row_, std::max(0, v)) }
void FrameworkElement::SetGridColumn(int v) { QAR_SET_INT(col_, std::max(0, v)) }
void FrameworkElement::SetGridRowSpan(int v) { QAR_SET_INT(row_span_, std::max(1, v)) }
void FrameworkElement::SetGridColumnSpan(int v) { QAR_SET_INT(col_span_, std::max(1, v)) }
#undef QAR_SET_INT

void FrameworkElement::SetZIndex(int v) {
  if (z_index_ == v) return;
  z_index_ = v;
  // The cast gives null for a missing parent or one that is not a Panel; only a Panel is told of
  // the new order.
  if (auto* p = dynamic_cast<Panel*>(Parent())) p->ZOrderChanged();
  InvalidateVisual();
}

void FrameworkElement::SetMargin(Thickness m) {
  if (margin_ == m) return;
  margin_ = m;
  InvalidateMeasure();
  if (Parent()) Parent()->InvalidateMeasure();
}

void FrameworkElement::SetHorizontalAlignment(HorizontalAlignment a) {
  if (h_align_ == a) return;
  h_align_ = a;
  InvalidateArrange();
  if (Parent()) Parent()->InvalidateMeasure();
}

void FrameworkElement::SetVerticalAlignment(VerticalAlignment a) {
  if (v_align_ == a) return;
  v_align_ = a;
  InvalidateArrange();
  if (Parent()) Parent()->InvalidateMeasure();
}

// Folds the explicit size into the limits, with the minimum winning over the maximum. Width 100
// with limits 20 to 80 gives 80 for both; an auto width leaves 20 to 80; a minimum of 120 with a
// maximum of 80 gives 120 for both. The maximum must be settled first, since the minimum is then
// bounded by it.
void FrameworkElement::MinMax(float* min_w, float* max_w, float* min_h, float* max_h) const {
  *max_w = max_w_;
  *min_w = min_w_;
  float w = IsAuto(width_) ? kInfinity : width_;
  *max_w = std::max(std::min(w, *max_w), *min_w);
  w = IsAuto(width_) ? 0 : width_;
  *min_w = std::max(std::min(*max_w, w), *min_w);
  *max_h = max_h_;
  *min_h = min_h_;
  float h = IsAuto(height_) ? kInfinity : height_;
  *max_h = std::max(std::min(h, *max_h), *min_h);
  h = IsAuto(height_) ? 0 : height_;
  *min_h = std::max(std::min(*max_h, h), *min_h);
}

// Returns the desired size with margin, held within the available size. Width 120 with margins
// 10+10 in 100 available: the constraint of 80 is clamped up to 120, the unclipped size is 120,
// and the sum of 140 is cut to 100.
Size FrameworkElement::MeasureCore(Size available) {
  float min_w, max_w, min_h, max_h;
  MinMax(&min_w, &max_w, &min_h, &max_h);
  Size constraint{std::max(0.0f, available.width - margin_.Horizontal()),
                  std::max(0.0f, available.height - margin_.Vertical())};
  constraint.width = Clamp(constraint.width, min_w, max_w);
  constraint.height = Clamp(constraint.height, min_h, max_h);
  Size d = MeasureOverride(constraint);
  d.width = std::max(d.width, min_w);
  d.height = std::max(d.height, min_h);
  // Saved before the maximum and the available size cut it, so ArrangeCore can tell that the
  // content needs more than it gets.
  unclipped_desired_ = d;
  d.width = std::min(d.width, max_w);
  d.height = std::min(d.height, max_h);
  d.width += margin_.Horizontal();
  d.height += margin_.Vertical();
  d.width = std::max(0.0f, std::min(d.width, available.width));
  d.height = std::max(0.0f, std::min(d.height, available.height));
  return d;
}

void FrameworkElement::ArrangeCore(Rect final_rect) {
  Size slot{std::max(0.0f, final_rect.width - margin_.Horizontal()),
            std::max(0.0f, final_rect.height - margin_.Vertical())};
  bool clip = false;
  Size size = slot;
  // Content is arranged at no less than the size it measured to; what exceeds the slot is clipped
  // instead of squeezed.
  if (size.width < unclipped_desired_.width) {
    clip = true;
    size.width = unclipped_desired_.width;
  }
  if (size.height < unclipped_desired_.height) {
    clip = true;
    size.height = unclipped_desired_.height;
  }
  // Only Stretch takes the whole slot; other alignments use the measured size.
  if (h_align_ != HorizontalAlignment::Stretch) size.width = unclipped_desired_.width;
  if (v_align_ != VerticalAlignment::Stretch) size.height = unclipped_desired_.height;
  float min_w, max_w, min_h, max_h;
  MinMax(&min_w, &max_w, &min_h, &max_h);
  // The measured size may exceed the maximum, and the content is still laid out at that size. With
  // MaxWidth 50 and content of 70 in a slot of 100, size becomes 70 here and the used width is cut
  // to 50 below.
  const float eff_max_w = std::max(unclipped_desired_.width, max_w);
  if (size.width > eff_max_w) {
    size.width = eff_max_w;
    clip = true;
  }
  const float eff_max_h = std::max(unclipped_desired_.height, max_h);
  if (size.height > eff_max_h) {
    size.height = eff_max_h;
    clip = true;
  }
  // Taken before ArrangeOverride, where children may be arranged and queue size changes of their
  // own; it goes along with this element's entry below.
  const size_t mark = detail::SizeChangedMark();
  Size used = ArrangeOverride(size);
  used.width = std::min(used.width, max_w);
  used.height = std::min(used.height, max_h);
  // Place the used size in the slot by the alignment (stretch centres what
  // does not fill the slot).
  float x = final_rect.x + margin_.left, y = final_rect.y + margin_.top;
  // Negative when the element overflows its slot: Right then moves it left by the whole excess,
  // and Center by half.
  const float free_w = slot.width - used.width, free_h = slot.height - used.height;
  switch (h_align_) {
    case HorizontalAlignment::Left: break;
    case HorizontalAlignment::Right: x += free_w; break;
    case HorizontalAlignment::Center:
    case HorizontalAlignment::Stretch: x += free_w / 2; break;
  }
  switch (v_align_) {
    case VerticalAlignment::Top: break;
    case VerticalAlignment::Bottom: y += free_h; break;
    case VerticalAlignment::Center:
    case VerticalAlignment::Stretch: y += free_h / 2; break;
  }
  // A stretched element larger than its slot starts at the slot's start.
  if (free_w < 0 && h_align_ == HorizontalAlignment::Stretch) x = final_rect.x + margin_.left;
  if (free_h < 0 && v_align_ == VerticalAlignment::Stretch) y = final_rect.y + margin_.top;
  Rect clip_rect{};
  // The clip is the slot seen from the element's origin. An element 120 wide centred in a slot of
  // 80 starts 20 before it, so the clip starts at x = 20 and is 80 wide.
  if (clip || used.width > slot.width || used.height > slot.height) {
    clip = true;
    // The slot in local coordinates.
    clip_rect = Rect{final_rect.x + margin_.left - x, final_rect.y + margin_.top - y, slot.width, slot.height};
    // Limited by MaxWidth/Height as well.
    clip_rect.width = std::min(clip_rect.width, max_w - clip_rect.x);
    // Subtracting the clip's start puts its far edge at the maximum: start -25, slot 100 and
    // maximum 50 give a length of 75, which ends at 50.
    clip_rect.height = std::min(clip_rect.height, max_h - clip_rect.y);
  }
  SetArrangeResult(Point{x, y}, used, clip, clip_rect);
  // The first arrange is reported even at size zero, with an empty previous size; later ones only
  // when the size differs.
  if (!size_reported_ || !(used == last_render_size_)) {
    const Size previous = size_reported_ ? last_render_size_ : Size{};
    last_render_size_ = used;
    size_reported_ = true;
    detail::QueueSizeChanged(this, previous, mark);
  }
}

void FrameworkElement::OnLiveChanged(bool live) {
  // Queued, not raised here; leaving the live tree queues nothing.
  if (live) detail::QueueLoaded(this);
}

void FrameworkElement::RaiseLoaded() {
  // A handler may release the last outside reference, while the event and args.source still need
  // this element.
  Ref<FrameworkElement> keep(this);
  RoutedEventArgs args;
  args.source = this;
  Loaded.Raise(this, &args);
}

void FrameworkElement::RaiseSizeChanged(Size previous) {
  Ref<FrameworkElement> keep(this);
  SizeChangedEventArgs args;
  args.source = this;
  args.previous_size = previous;
  // Read when the event is raised, so it is the current size, even if another arrange came after
  // the queueing.
  args.new_size = RenderSize();
  SizeChanged.Raise(this, &args);
}

// The nearest UserControl counting from the element itself, so a UserControl is its own scope.
// Null when there is none up to the root.
UserControl* FrameworkElement::OwnerScope() const {
  if (auto* uc = dynamic_cast<const UserControl*>(this)) return const_cast<UserControl*>(uc);
  for (UIElement* p = Parent(); p; p = p->Parent())
    if (auto* uc = dynamic_cast<UserControl*>(p)) return uc;
  return nullptr;
}

FrameworkElement* FrameworkElement::FindNameRaw(std::string_view name) const {
  UserControl* scope = OwnerScope();
  return scope ? scope->FindInScope(name) : nullptr;
}

int FrameworkElement::IndexInParent() const {
  auto* p = dynamic_cast<Panel*>(Parent());
  // -1 covers both no parent and a parent that is not a Panel.
  return p ? p->IndexOf(this) : -1;
}

}  // namespace plat::xaml
