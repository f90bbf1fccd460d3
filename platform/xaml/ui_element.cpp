/*
 * Carries the element tree's shared behaviour: liveness, invalidation, the measure and arrange
 * passes, coordinate mapping, hit testing and mouse capture. Property changes set dirty flags up
 * the parent chain and queue the element for redrawing. Measure then stores a desired size, and
 * Arrange settles the offset, size and clip from which the matrices and hit tests are computed.
 * The damage lists and the pointer state are shared through detail and hold raw element pointers,
 * so elements must be taken out of them when they leave the tree or die.
 */
#include "platform/xaml/ui_element.h"

#include <algorithm>
#include <utility>

#include "platform/xaml/frame_damage.h"
#include "platform/xaml/layout_manager.h"
#include "platform/xaml/transform.h"

namespace plat::xaml {

UIElement::UIElement() = default;

UIElement::~UIElement() {
  detail::ForgetElement(this);
  // visual_dirty_ tells that the dirty list may hold this raw pointer; left there, it would dangle
  // into the next frame.
  if (visual_dirty_) {
    auto& dirty = detail::Damage().dirty;
    dirty.erase(std::remove(dirty.begin(), dirty.end(), this), dirty.end());
  }
}

void UIElement::SetLiveRoot(bool live) {
  live_root_ = live;
  SetLive(live);
}

void UIElement::SetLive(bool live) {
  // The early return also spares the subtree, so a child's flag has to be kept in step when it is
  // attached or detached.
  if (live_ == live) return;
  live_ = live;
  if (!live) {
    detail::ForgetElement(this);
    area_known_ = false;
  }
  OnLiveChanged(live);
  for (size_t i = 0, n = VisualChildCount(); i < n; i++)
    if (UIElement* c = VisualChild(i)) c->SetLive(live);
}

void UIElement::AttachChild(UIElement* child) {
  if (!child) return;
  child->parent_ = this;
  child->SetLive(live_);
  InvalidateMeasure();
  InvalidateVisual();
}

void UIElement::DetachChild(UIElement* child) {
  if (!child || child->parent_ != this) return;
  // What it covered is drawn again without it.
  if (child->live_ && child->area_known_ && detail::DamageTracked()) detail::Damage().areas.push_back(child->area_);
  child->parent_ = nullptr;
  // Comes after the damage check above because SetLive(false) clears live_ and area_known_, which
  // that check reads. An element that is a live root itself stays live without a parent.
  if (!child->live_root_) child->SetLive(false);
  InvalidateMeasure();
  InvalidateVisual();
}

void UIElement::SetVisibility(Visibility v) {
  if (visibility_ == v) return;
  visibility_ = v;
  if (v == Visibility::Collapsed) {
    // A collapsed element must not keep the mouse, nor may a descendant, so the walk goes up from
    // the capturing element to see whether it passes through this one.
    auto& p = detail::Pointer();
    for (UIElement* c = p.captured; c; c = c->parent_)
      if (c == this) {
        p.captured->ReleaseMouseCapture();
        break;
      }
  }
  InvalidateMeasure();
  // InvalidateMeasure stops at once on an element that is already dirty, so the parent is told
  // separately; its layout depends on whether this child takes up space.
  if (parent_) parent_->InvalidateMeasure();
  InvalidateVisual();
}

bool UIElement::IsVisibleInTree() const {
  for (const UIElement* e = this; e; e = e->parent_)
    if (e->visibility_ != Visibility::Visible) return false;
  return true;
}

void UIElement::SetOpacity(float v) {
  if (opacity_ == v) return;
  opacity_ = v;
  InvalidateVisual();
}

float UIElement::EffectiveOpacity() const {
  float o = 1.0f;
  for (const UIElement* e = this; e; e = e->parent_) o *= e->opacity_;
  return o;
}

void UIElement::SetIsHitTestVisible(bool v) { hit_test_visible_ = v; }

Transform* UIElement::GetRenderTransform() const { return render_transform_.get(); }

void UIElement::SetRenderTransform(Transform* t) {
  render_transform_ = t;
  InvalidateVisual();
}

void UIElement::SetRenderTransformOrigin(Point p) {
  rt_origin_ = p;
  InvalidateVisual();
}

bool UIElement::IsEnabledInTree() const {
  for (const UIElement* e = this; e; e = e->parent_)
    if (e->LocallyDisabled()) return false;
  return true;
}

// A change of what is measured or arranged is a change of what is drawn.
void UIElement::InvalidateMeasure() {
  // Stops at the first dirty ancestor, relying on the earlier call that marked it to have marked
  // those above as well.
  for (UIElement* e = this; e && !e->measure_dirty_; e = e->parent_) {
    e->measure_dirty_ = true;
    e->arrange_dirty_ = true;
  }
  arrange_dirty_ = true;
  InvalidateVisual();
}

void UIElement::InvalidateArrange() {
  for (UIElement* e = this; e && !e->arrange_dirty_; e = e->parent_) e->arrange_dirty_ = true;
  InvalidateVisual();
}

// On the thread of the host, the element joins the list of what the next
// frame redraws; elsewhere the whole frame is redrawn. A change out of the
// live tree shows nothing.
void UIElement::InvalidateVisual() {
  if (!detail::DamageTracked()) return NoteRenderChange();
  if (!live_) return;
  // The flag keeps the element from being queued twice.
  if (!visual_dirty_) {
    visual_dirty_ = true;
    detail::Damage().dirty.push_back(this);
  }
  detail::NoteTrackedChange();
}

void UIElement::InvalidateVisualArea(const Rect& local) {
  if (!detail::DamageTracked() || !live_ || !area_known_) return InvalidateVisual();
  // Only what the element shows of it: its area holds its clips.
  const Rect area = detail::IntersectRect(detail::AreaKeeper::ToRoot(LocalToRoot(), local), area_);
  if (area.Empty()) return;
  detail::Damage().areas.push_back(area);
  detail::NoteTrackedChange();
}

Rect UIElement::InkBounds() const { return Rect{0, 0, render_size_.width, render_size_.height}; }

void UIElement::InvalidateMeasureDeep() {
  InvalidateMeasure();
  measure_dirty_ = true;
  for (size_t i = 0, n = VisualChildCount(); i < n; i++)
    if (UIElement* c = VisualChild(i)) c->InvalidateMeasureDeep();
}

// Remembers results for two sizes, since a parent may probe with one size and settle on another.
// After 100 wide, then unlimited, then 100 again, the third call swaps the kept result in without
// calling MeasureCore. real_available_ still says unlimited, which Arrange notices.
void UIElement::Measure(Size available) {
  if (!measure_dirty_ && measured_once_) {
    if (prev_available_ == available) return;
    if (has_other_ && other_available_ == available) {
      std::swap(prev_available_, other_available_);
      std::swap(desired_, other_desired_);
      return;
    }
    // Unchanged since: the result of the last size stays good.
    other_available_ = prev_available_;
    other_desired_ = desired_;
    has_other_ = true;
  } else {
    has_other_ = false;
  }
  MeasureNow(available);
}

void UIElement::MeasureNow(Size available) {
  if (visibility_ == Visibility::Collapsed) {
    desired_ = Size{};
  } else {
    desired_ = MeasureCore(available);
  }
  prev_available_ = available;
  // The size MeasureCore last ran with. The swap in Measure changes prev_available_ but not this,
  // and the difference shows that the children were measured for another size.
  real_available_ = available;
  measured_once_ = true;
  measure_dirty_ = false;
  arrange_dirty_ = true;
}

void UIElement::Arrange(Rect final_rect) {
  if (measure_dirty_ || !measured_once_) {
    // Uses the last offered size if there was one; an element not yet measured gets the size of
    // its final rectangle.
    Measure(prev_available_.width > 0 || prev_available_.height > 0 ? prev_available_
                                                                    : Size{final_rect.width, final_rect.height});
  } else if (!(real_available_ == prev_available_)) {
    // The last result was a kept one: the children and the element's own
    // state are those of another size.
    MeasureNow(prev_available_);
  }
  if (!arrange_dirty_ && prev_final_ == final_rect) return;
  prev_final_ = final_rect;
  // Cleared before ArrangeCore runs, so an invalidation made during arranging is not lost.
  arrange_dirty_ = false;
  if (visibility_ == Visibility::Collapsed) {
    SetArrangeResult(Point{final_rect.x, final_rect.y}, Size{}, false, Rect{});
    return;
  }
  ArrangeCore(final_rect);
}

void UIElement::SetArrangeResult(Point offset, Size render_size, bool clip, Rect clip_rect) {
  // Compares with the old values, so it has to stand before the assignments. An unchanged result
  // causes no redraw.
  if (!(offset == offset_) || !(render_size == render_size_) || clip != has_clip_ || !(clip_rect == clip_))
    InvalidateVisual();
  offset_ = offset;
  render_size_ = render_size;
  has_clip_ = clip;
  clip_ = clip_rect;
}

Matrix UIElement::LocalToParent() const {
  Matrix m;
  if (render_transform_) {
    // The origin is a fraction of the rendered size: (0.5, 0.5) on a 200 by 100 element pivots at
    // (100, 50). The layout offset is added after the transform and is not turned or scaled by it.
    const double ox = rt_origin_.x * render_size_.width, oy = rt_origin_.y * render_size_.height;
    m = Matrix::Translation(-ox, -oy).Then(render_transform_->Value()).Then(Matrix::Translation(ox, oy));
  }
  return m.Then(Matrix::Translation(offset_.x, offset_.y));
}

Matrix UIElement::LocalToRoot() const {
  Matrix m = LocalToParent();
  for (const UIElement* p = parent_; p; p = p->parent_) m = m.Then(p->LocalToParent());
  return m;
}

Point UIElement::PointFromRoot(Point root_point) const {
  Matrix inv;
  // A matrix that cannot be inverted, such as one with a zero scale, gives (0, 0).
  if (!LocalToRoot().Invert(&inv)) return Point{};
  return inv.Apply(root_point);
}

Rect UIElement::BoundsInRoot() const {
  const CornerExtent e(LocalToRoot(), Rect{0, 0, render_size_.width, render_size_.height});
  return Rect{e.x0, e.y0, e.x1 - e.x0, e.y1 - e.y0};
}

UIElement* UIElement::Root() {
  UIElement* e = this;
  while (e->parent_) e = e->parent_;
  return e;
}

// Takes the point in the parent's coordinates and maps it to local ones before passing it down.
// Children are tried from last to first, so the later of two overlapping siblings wins, and the
// element itself is asked last. Without ClipsChildren a child can be hit outside this element's
// box.
UIElement* UIElement::HitTest(Point in_parent) {
  if (visibility_ != Visibility::Visible || !hit_test_visible_) return nullptr;
  Matrix inv;
  if (!LocalToParent().Invert(&inv)) return nullptr;
  const Point local = inv.Apply(in_parent);
  if (has_clip_ && !clip_.Contains(local)) return nullptr;
  const bool inside = local.x >= 0 && local.y >= 0 && local.x < render_size_.width && local.y < render_size_.height;
  if (ClipsChildren() && !inside) return nullptr;
  for (size_t i = VisualChildCount(); i-- > 0;) {
    if (UIElement* c = VisualChild(i))
      if (UIElement* hit = c->HitTest(local)) return hit;
  }
  return HitTestSelf(local) ? this : nullptr;
}

bool UIElement::CaptureMouse() {
  auto& p = detail::Pointer();
  // Capture needs a pressed button and a live, visible element.
  if (!p.pressed || !live_ || !IsVisibleInTree()) return false;
  if (p.captured == this) return true;
  UIElement* old = p.captured;
  // The new owner is stored before the old one is notified, so HasMouseCapture is already false
  // for the old one inside its callback.
  p.captured = this;
  if (old) old->OnLostMouseCapture();
  return true;
}

void UIElement::ReleaseMouseCapture() {
  auto& p = detail::Pointer();
  if (p.captured != this) return;
  p.captured = nullptr;
  OnLostMouseCapture();
}

bool UIElement::HasMouseCapture() const { return detail::Pointer().captured == this; }

}  // namespace plat::xaml

namespace plat::xaml {
// A null element asks for the position in root coordinates.
Point MouseEventArgs::GetPosition(const UIElement* relative_to) const {
  return relative_to ? relative_to->PointFromRoot(root_point) : root_point;
}
}  // namespace plat::xaml
