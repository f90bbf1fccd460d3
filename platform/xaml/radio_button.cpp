/*
 * Draws the circle and dot, and unchecks the rest of the group when a button becomes checked.
 * OnToggle only ever checks, so toggling a checked button leaves it checked.
 */
#include "platform/xaml/radio_button.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/xaml/render_context.h"

namespace plat::xaml {

namespace {
// Walks the visual tree depth first, e included.
void Collect(UIElement* e, const std::string& group, std::vector<Ref<RadioButton>>* out) {
  if (auto* r = dynamic_cast<RadioButton*>(e))
    if (r->GetGroupName() == group) out->push_back(Ref<RadioButton>(r));
  for (size_t i = 0, n = e->VisualChildCount(); i < n; i++) Collect(e->VisualChild(i), group, out);
}
}  // namespace

RadioButton::RadioButton() {
  SetHorizontalContentAlignment(HorizontalAlignment::Left);
  SetVerticalContentAlignment(VerticalAlignment::Center);
}

// The last 6 are the gap after the circle: font size 20 gives a circle of 24 and a width of 30.
float RadioButton::GlyphWidth() const { return std::max(12.0f, ResolveFont(this).size * 1.2f) + 6; }

void RadioButton::OnToggle() { SetIsChecked(true); }

void RadioButton::OnCheckedChanged() {
  // Unchecking the others must not start another round, so only a checked button goes on.
  if (!GetIsChecked()) return;
  // The group is gathered with counted references before any button changes, so the loop does not
  // depend on the tree staying the same.
  std::vector<Ref<RadioButton>> group;
  if (!group_.empty()) {
    Collect(Root(), group_, &group);
  } else if (UIElement* p = Parent()) {
    for (size_t i = 0, n = p->VisualChildCount(); i < n; i++)
      if (auto* r = dynamic_cast<RadioButton*>(p->VisualChild(i)))
        if (r->group_.empty()) group.push_back(Ref<RadioButton>(r));
  }
  for (auto& r : group)
    if (r.get() != this) r->SetIsChecked(false);
}

void RadioButton::Render(RenderContext& rc) const {
  RenderChrome(rc);
  cairo_t* cr = rc.cr();
  const Size s = RenderSize();
  const float g = GlyphWidth() - 6;
  const float cx = GetBorderThickness().left + GetPadding().left + g / 2, cy = s.height / 2;
  // A text drawn before leaves a current point: the circle starts apart.
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, g / 2, 0, 2 * M_PI);
  rc.FillGlyphBox();
  if (GetIsChecked()) {
    rc.SetColor(Color(0xFF000000));
    cairo_new_sub_path(cr);
    // The dot has half the circle's radius.
    cairo_arc(cr, cx, cy, g / 4, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  RenderTextContent(rc);
}

}  // namespace plat::xaml
