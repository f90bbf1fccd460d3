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

 private:
  cairo_t* cr_;
  float opacity_ = 1.0f;
};

// Draws an element and its subtree (offset, transform, clip, opacity).
// With areas given, a subtree whose last drawn area meets none of them is
// left as it is (the frame is clipped to them).
void RenderElement(RenderContext& rc, const UIElement* e, const std::vector<Rect>* areas = nullptr);

}  // namespace plat::xaml
