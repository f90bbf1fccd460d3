/*
 * Draws chrome, box, check mark, pressed shade and content in that order, so later parts cover
 * earlier ones. Box and mark scale with the resolved font size.
 */
#include "platform/xaml/check_box.h"

#include <algorithm>

#include "platform/xaml/render_context.h"

namespace plat::xaml {

CheckBox::CheckBox() {
  SetHorizontalContentAlignment(HorizontalAlignment::Left);
  SetVerticalContentAlignment(VerticalAlignment::Center);
}

// The box follows the font size (the large check boxes of the layouts).
float CheckBox::GlyphSize() const { return std::max(12.0f, ResolveFont(this).size * 1.2f); }
// The box plus 6 units: font size 20 gives 24 + 6 = 30, and size 8 gives the minimum, 12 + 6 = 18.
float CheckBox::GlyphWidth() const { return GlyphSize() + 6; }

void CheckBox::Render(RenderContext& rc) const {
  RenderChrome(rc);
  cairo_t* cr = rc.cr();
  const Size s = RenderSize();
  const float g = GlyphSize();
  // Centred vertically: a box of 24 in a height of 40 starts at y = 8.
  const Rect box{GetBorderThickness().left + GetPadding().left, (s.height - g) / 2, g, g};
  cairo_rectangle(cr, box.x, box.y, box.width, box.height);
  rc.FillGlyphBox();
  if (GetIsChecked()) {
    rc.SetColor(Color(0xFF000000));
    // One seventh of the box, but at least 2, which applies up to a box size of 14.
    cairo_set_line_width(cr, std::max(2.0f, g / 7));
    cairo_move_to(cr, box.x + g * 0.2, box.y + g * 0.5);
    cairo_line_to(cr, box.x + g * 0.42, box.y + g * 0.75);
    cairo_line_to(cr, box.x + g * 0.8, box.y + g * 0.25);
    cairo_stroke(cr);
  }
  if (IsPressed()) {
    rc.SetColor(Color(0x40000000));
    cairo_rectangle(cr, box.x, box.y, box.width, box.height);
    cairo_fill(cr);
  }
  RenderTextContent(rc);
}

}  // namespace plat::xaml
