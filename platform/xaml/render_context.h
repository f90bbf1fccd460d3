// The drawing state handed to the elements' Render operations (internal to
// the runtime: only the runtime's own sources include it).
#pragma once
#include <cairo.h>

#include <vector>

#include "platform/xaml/brush.h"
#include "platform/xaml/types.h"

namespace plat::xaml {

class UIElement;

class RenderContext {
 public:
  explicit RenderContext(cairo_t* cr) : cr_(cr) {}
  cairo_t* cr() const { return cr_; }
  // Opacity multiplied down the tree to the element being drawn.
  float Opacity() const { return opacity_; }
  void SetOpacity(float o) { opacity_ = o; }
  // Makes the brush the source for a box (gradients span the box); false
  // when painting with it would leave nothing.
  bool SetBrush(const Brush* b, const Rect& box) const;
  void SetColor(Color c) const;
  // Paints the current path as the box of a check glyph: white inside, a
  // 1.5-pixel dark grey outline; the path is used up.
  void FillGlyphBox() const;
  // Adds a rectangle with rounded corners to the path.
  void RoundedRect(const Rect& r, const CornerRadius& cr) const;

  // Drawing one area of the frame: the top-most element whose own drawing
  // paints all of the area opaque is found first, and what would be drawn
  // before it (beneath it) is left out, as it could not show.
  void FindOccluder(const UIElement* root, const Rect& area);
  // Whether the element's own drawing is hidden under the occluder; false
  // once the occluder has been drawn.
  bool BeneathOccluder(const UIElement* e);
  // Whether the subtree holds the occluder (the element is on its path).
  bool OnOccluderPath(const UIElement* e) const;
  void ForgetOccluder() { occluder_path_.clear(); }

 private:
  void FindOccluderIn(const UIElement* e, const Matrix& parent_to_root, const Rect& clip, const Rect& area,
                      std::vector<const UIElement*>& path);

  cairo_t* cr_;
  float opacity_ = 1.0f;
  // The occluder and its ancestors, root first; empty: none (or drawn).
  std::vector<const UIElement*> occluder_path_;
};

namespace detail {
// A solid brush of an opaque colour at full opacity.
bool IsOpaqueBrush(const Brush* b);
}  // namespace detail

// Draws an element and its subtree (offset, transform, clip, opacity).
// With areas given, a subtree whose last drawn area meets none of them is
// left as it is (the frame is clipped to them).
void RenderElement(RenderContext& rc, const UIElement* e, const std::vector<Rect>* areas = nullptr);

}  // namespace plat::xaml
