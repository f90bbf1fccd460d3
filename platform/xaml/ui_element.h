// UIElement: the base of everything in the element tree: parent link,
// visibility, opacity, render transform, hit testing, pointer events and
// the results of the layout pass (desired size, rendered size, offset in
// the parent, layout clip).
#pragma once
#include <cstddef>

#include "platform/xaml/events.h"
#include "platform/xaml/object.h"
#include "platform/xaml/types.h"

namespace plat::xaml {

class Transform;
class RenderContext;
namespace detail {
struct AreaKeeper;
}

class UIElement : public Object {
 public:
  ~UIElement() override;

  // ---- tree ----
  // The visual parent (a panel, a border, a content control, a user
  // control), or null.
  UIElement* Parent() const { return parent_; }
  // Children in drawing order (bottom-most first).
  virtual size_t VisualChildCount() const { return 0; }
  virtual UIElement* VisualChild(size_t) const { return nullptr; }
  // True while the element is in the tree of a host's root element.
  bool IsLive() const { return live_; }
  // Makes an element the root of a live tree (the host's root element).
  void SetLiveRoot(bool live);

  // ---- properties ----
  Visibility GetVisibility() const { return visibility_; }
  void SetVisibility(Visibility v);
  bool IsVisible() const { return visibility_ == Visibility::Visible; }
  // Visible itself and through every ancestor.
  bool IsVisibleInTree() const;
  float GetOpacity() const { return opacity_; }
  void SetOpacity(float v);
  // Opacity multiplied down from the root.
  float EffectiveOpacity() const;
  bool GetIsHitTestVisible() const { return hit_test_visible_; }
  void SetIsHitTestVisible(bool v);
  Transform* GetRenderTransform() const;
  void SetRenderTransform(Transform* t);
  // Relative origin of the render transform (0..1 of the rendered size).
  Point GetRenderTransformOrigin() const { return rt_origin_; }
  void SetRenderTransformOrigin(Point p);
  // False when this control or an ancestor control is disabled.
  bool IsEnabledInTree() const;

  // ---- layout ----
  void Measure(Size available);
  void Arrange(Rect final_rect);
  Size DesiredSize() const { return desired_; }
  Size RenderSize() const { return render_size_; }
  // Offset of the element's top-left corner in its parent's coordinates.
  Point VisualOffset() const { return offset_; }
  // The layout clip in local coordinates, when the element is clipped.
  bool HasLayoutClip() const { return has_clip_; }
  Rect LayoutClip() const { return clip_; }
  void InvalidateMeasure();
  void InvalidateArrange();
  // Something drawn changed.
  void InvalidateVisual();
  // Only a part of what the element draws changed (local coordinates); its
  // area stays as it is.
  void InvalidateVisualArea(const Rect& local);
  // Re-measures the element and everything below it (inherited text
  // properties changed).
  void InvalidateMeasureDeep();
  bool MeasureDirty() const { return measure_dirty_; }
  bool ArrangeDirty() const { return arrange_dirty_; }

  // ---- coordinates ----
  // Local to parent coordinates (offset and render transform).
  Matrix LocalToParent() const;
  // Local to the coordinates of the top of the tree.
  Matrix LocalToRoot() const;
  Point PointFromRoot(Point root_point) const;
  // The axis-aligned box of the rendered size, in root coordinates.
  Rect BoundsInRoot() const;
  UIElement* Root();
  // Whether a local point lies within the rendered size.
  bool InBounds(Point p) const { return p.x >= 0 && p.y >= 0 && p.x < render_size_.width && p.y < render_size_.height; }

  // ---- input ----
  // The top-most element at a point given in this element's parent
  // coordinates: collapsed and non-hit-testable subtrees are skipped.
  UIElement* HitTest(Point in_parent);
  // Pointer capture: while captured, every move and release goes to this
  // element. Only possible while the pointer is pressed.
  bool CaptureMouse();
  void ReleaseMouseCapture();
  bool HasMouseCapture() const;

  Event<MouseButtonEventArgs> MouseLeftButtonDown;
  Event<MouseButtonEventArgs> MouseLeftButtonUp;
  Event<MouseEventArgs> MouseMove;

  // Called by the input router: instance handlers first, then the class's
  // own handling.
  virtual void OnMouseLeftButtonDown(MouseButtonEventArgs&) {}
  virtual void OnMouseLeftButtonUp(MouseButtonEventArgs&) {}
  virtual void OnMouseMove(MouseEventArgs&) {}
  // The capture was taken away (released, element hidden or removed).
  virtual void OnLostMouseCapture() {}

  // ---- drawing (the renderer calls these) ----
  virtual void Render(RenderContext&) const {}
  // The area of the element's own drawing in local coordinates: its
  // rendered size, or more where it draws beyond it (texts, strokes).
  virtual Rect InkBounds() const;
  // What the element and its subtree covered in the frame, in root
  // coordinates (known once the renderer has worked it out).
  bool DrawnAreaKnown() const { return area_known_; }
  Rect DrawnArea() const { return area_; }
  // Called before each frame on the live elements that asked for it (an
  // image looks whether its source changed).
  virtual void CheckBeforeFrame() {}
  // Whether the element's own drawing covers a local point.
  virtual bool HitTestSelf(Point) const { return false; }
  // Whether the children are cut at the element's own size (list boxes).
  virtual bool ClipsChildren() const { return false; }
  // Whether this element is a control that is disabled (itself).
  virtual bool LocallyDisabled() const { return false; }
  // The text properties this element sets for itself and its descendants
  // (controls and text blocks), or null.
  virtual const struct TextProperties* OwnTextProperties() const { return nullptr; }

 protected:
  UIElement();
  virtual Size MeasureCore(Size available) = 0;
  virtual void ArrangeCore(Rect final_rect) = 0;
  // Sets the results of an arrange (used by ArrangeCore).
  void SetArrangeResult(Point offset, Size render_size, bool clip, Rect clip_rect);
  void AttachChild(UIElement* child);
  void DetachChild(UIElement* child);
  virtual void OnLiveChanged(bool) {}

 private:
  friend struct detail::AreaKeeper;
  void SetLive(bool live);

  UIElement* parent_ = nullptr;
  Ref<Transform> render_transform_;
  Point rt_origin_{0, 0};
  Visibility visibility_ = Visibility::Visible;
  float opacity_ = 1.0f;
  bool hit_test_visible_ = true;
  bool live_ = false;
  bool live_root_ = false;
  void MeasureNow(Size available);
  bool measure_dirty_ = true;
  bool arrange_dirty_ = true;
  bool measured_once_ = false;
  bool has_clip_ = false;
  bool visual_dirty_ = false;  // in the host's list of changed elements
  bool area_known_ = false;
  Rect area_;
  Size prev_available_;
  Rect prev_final_;
  Size desired_;
  // A panel measures a child twice in one pass (its content size first,
  // then with its final space): the result of the other size is kept too,
  // while nothing changed, so that an unchanged subtree is not measured
  // again twice over at every level. real_available_ is the size of the
  // last real measure, which the children's state and the element's own
  // were left at: an arrange after a kept result measures for real first.
  bool has_other_ = false;
  Size other_available_;
  Size other_desired_;
  Size real_available_;
  Size render_size_;
  Point offset_;
  Rect clip_;
};

}  // namespace plat::xaml
