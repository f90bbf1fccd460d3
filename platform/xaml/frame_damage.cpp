#include "platform/xaml/frame_damage.h"

#include <algorithm>
#include <cmath>

#include "platform/screen/screen.h"
#include "platform/xaml/layout_manager.h"
#include "platform/xaml/ui_element.h"

namespace plat::xaml::detail {

namespace {

// Beyond the computed extents: the antialiased edge pixels.
constexpr float kEdgePixels = 1;
// More separate areas than this are drawn as their bounding box.
constexpr size_t kAreaMax = 24;

Rect Union(const Rect& a, const Rect& b) { return UnionRect(a, b); }

Rect Intersection(const Rect& a, const Rect& b) { return IntersectRect(a, b); }

// The areas inside the screen, overlapping ones merged into their box.
std::vector<Rect> Merge(std::vector<Rect> in) {
  const Rect screen{0, 0, float(plat::screen::kWidth), float(plat::screen::kHeight)};
  std::vector<Rect> out;
  for (const Rect& r : in) {
    Rect c = Intersection(r, screen);
    if (c.Empty()) continue;
    // Taking in a neighbour can make the box meet others: look again.
    for (bool merged = true; merged;) {
      merged = false;
      for (size_t i = 0; i < out.size(); i++) {
        if (!Intersects(out[i], c)) continue;
        c = Union(c, out[i]);
        out.erase(out.begin() + ptrdiff_t(i));
        merged = true;
        break;
      }
    }
    out.push_back(c);
  }
  if (out.size() > kAreaMax) {
    Rect box;
    for (const Rect& r : out) box = Union(box, r);
    out.assign(1, box);
  }
  return out;
}

}  // namespace

Rect IntersectRect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.Right(), b.Right()), y1 = std::min(a.Bottom(), b.Bottom());
  if (!(x1 > x0 && y1 > y0)) return Rect{};
  return Rect{x0, y0, x1 - x0, y1 - y0};
}

Rect UnionRect(const Rect& a, const Rect& b) {
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const float x1 = std::max(a.Right(), b.Right()), y1 = std::max(a.Bottom(), b.Bottom());
  return Rect{x0, y0, x1 - x0, y1 - y0};
}

bool Intersects(const Rect& a, const Rect& b) {
  return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
}

bool IntersectsAny(const Rect& a, const std::vector<Rect>& rects) {
  for (const Rect& r : rects)
    if (Intersects(a, r)) return true;
  return false;
}

// The pixel-aligned box around a local rectangle taken to the root.
Rect AreaKeeper::ToRoot(const Matrix& m, const Rect& r) {
  if (r.Empty()) return Rect{};
  const CornerExtent e(m, r);
  const float x0 = std::floor(e.x0 - kEdgePixels);
  const float y0 = std::floor(e.y0 - kEdgePixels);
  const float x1 = std::ceil(e.x1 + kEdgePixels);
  const float y1 = std::ceil(e.y1 + kEdgePixels);
  return Rect{x0, y0, x1 - x0, y1 - y0};
}

// The element's own drawing is cut by its layout clip; its children also by
// its own box when it clips them. The clips are taken as root boxes, which
// hold the true clip even under a rotation.
Rect AreaKeeper::Refresh(UIElement* e, const Matrix& parent_to_root) {
  Rect area;
  if (e->visibility_ == Visibility::Visible && e->opacity_ > 0) {
    const Matrix m = e->LocalToParent().Then(parent_to_root);
    Rect own = ToRoot(m, e->InkBounds());
    Rect clip{-1e9f, -1e9f, 2e9f, 2e9f};
    if (e->has_clip_) clip = ToRoot(m, e->clip_);
    own = Intersection(own, clip);
    Rect children;
    for (size_t i = 0, n = e->VisualChildCount(); i < n; i++)
      if (UIElement* c = e->VisualChild(i)) children = Union(children, Refresh(c, m));
    children = Intersection(children, clip);
    if (e->ClipsChildren())
      children = Intersection(children, ToRoot(m, Rect{0, 0, e->render_size_.width, e->render_size_.height}));
    area = Union(own, children);
  }
  e->area_ = area;
  e->area_known_ = true;
  return area;
}

std::vector<Rect> AreaKeeper::Collect(UIElement* root) {
  DamageState& d = Damage();
  std::vector<Rect> rects;
  rects.swap(d.areas);
  std::vector<UIElement*> dirty;
  dirty.swap(d.dirty);
  // An element under a changed ancestor is covered by it: what it covered
  // lay inside the ancestor's area, and the ancestor's new area is worked
  // out with it.
  std::vector<UIElement*> tops;
  for (UIElement* e : dirty) {
    bool covered = false;
    for (UIElement* p = e->parent_; p && !covered; p = p->parent_) covered = p->visual_dirty_;
    if (!covered) tops.push_back(e);
  }
  for (UIElement* e : dirty) e->visual_dirty_ = false;
  for (UIElement* e : tops) {
    if (!e->live_) continue;
    if (e->area_known_) rects.push_back(e->area_);
    const Matrix to_root = e->parent_ ? e->parent_->LocalToRoot() : Matrix{};
    const Rect now = Refresh(e, to_root);
    rects.push_back(now);
    // Its ancestors cover it: what they cover grows with it.
    for (UIElement* p = e->parent_; p; p = p->parent_)
      if (p->area_known_) p->area_ = Union(p->area_, now);
  }
  (void)root;
  return Merge(std::move(rects));
}

void AreaKeeper::ForgetChanges() {
  DamageState& d = Damage();
  for (UIElement* e : d.dirty) e->visual_dirty_ = false;
  d.dirty.clear();
  d.areas.clear();
}

void AreaKeeper::RefreshAll(UIElement* root) {
  if (root) Refresh(root, Matrix{});
}

}  // namespace plat::xaml::detail
#include <cstdio>
#include <typeinfo>
namespace plat::xaml::detail {
// For the renderer's self-check: the elements near a pixel, with what they
// cover and their bounds (an element that draws outside what it covers is
// the fault to look for).
void AreaKeeper::DebugExplain(UIElement* e, float x, float y, int depth) {
  const Rect b = e->BoundsInRoot();
  const bool in = Intersects(b, Rect{x - 40, y - 25, 80, 50});
  const bool area_in = e->area_.Contains(Point{x, y});
  if (in || area_in)
    std::fprintf(stderr, "%*s%s vis=%d op=%.2f known=%d area=%g,%g %gx%g bounds=%g,%g %gx%g dirty=%d\n", depth * 2, "",
                 typeid(*e).name(), int(e->visibility_), e->opacity_, e->area_known_, e->area_.x, e->area_.y,
                 e->area_.width, e->area_.height, b.x, b.y, b.width, b.height, e->visual_dirty_);
  for (size_t i = 0, n = e->VisualChildCount(); i < n; i++)
    if (UIElement* c = e->VisualChild(i)) DebugExplain(c, x, y, depth + 1);
}
}  // namespace plat::xaml::detail
