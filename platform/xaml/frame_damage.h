// The parts of the frame that changed (internal to the runtime). Every live
// element keeps the area it and its subtree covered in the last frame; the
// elements changed since then, their old and new areas and the areas of what
// left the tree are what the next frame redraws, and nothing else.
#pragma once
#include <vector>

#include "platform/xaml/types.h"

namespace plat::xaml {

class UIElement;

namespace detail {

struct AreaKeeper {
  // Works out and keeps the areas of an element's subtree (its parent's
  // transform to the root given); returns the subtree's area.
  static Rect Refresh(UIElement* e, const Matrix& parent_to_root);
  // The areas to redraw since the last frame (pixel-aligned, inside the
  // screen, overlapping ones merged), the elements' areas brought up to
  // date.
  static std::vector<Rect> Collect(UIElement* root);
  // Everything was drawn: the list of changes is emptied.
  static void ForgetChanges();
  // The areas of the whole tree, after a frame drawn whole.
  static void RefreshAll(UIElement* root);
  // The pixel-aligned root box of a local rectangle.
  static Rect ToRoot(const Matrix& local_to_root, const Rect& r);
  // Prints the elements near a pixel (the renderer's self-check).
  static void DebugExplain(UIElement* e, float x, float y, int depth);
};

bool Intersects(const Rect& a, const Rect& b);
// The box of both (an empty one adds nothing).
Rect UnionRect(const Rect& a, const Rect& b);
// What the two share (empty when nothing).
Rect IntersectRect(const Rect& a, const Rect& b);
// What the two share (empty when nothing).
Rect IntersectRect(const Rect& a, const Rect& b);
bool IntersectsAny(const Rect& a, const std::vector<Rect>& rects);

}  // namespace detail
}  // namespace plat::xaml
