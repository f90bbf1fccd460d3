/*
 * Keeps the look, enabled state and keyboard focus of a control, and resolves inherited text
 * properties by walking up the parents. Setters store a value and invalidate what depends on it:
 * drawing, measure, or the measure of the whole subtree for fonts. Focus is one uncounted pointer
 * per thread, which changes of enabled state and destruction must keep valid.
 */
#include "platform/xaml/control.h"

#include "platform/xaml/border.h"
#include "platform/xaml/render_context.h"

namespace plat::xaml {

namespace {
Control*& Focused() {
  thread_local Control* f = nullptr;
  return f;
}
}  // namespace

Brush* DefaultForeground() {
  // One brush per thread, owned here; callers get a borrowed pointer.
  thread_local Ref<SolidColorBrush> b = SolidColorBrush::Create(Color(0xFF000000));
  return b.get();
}

// Each property is resolved on its own, and the nearest element that sets it wins. With a size of
// 20 on the element and a family and a size of 14 on its parent, the result has the parent's
// family and size 20. What nobody sets keeps the FontSpec default.
FontSpec ResolveFont(const UIElement* e) {
  FontSpec f;
  bool fam = false, size = false, weight = false, style = false;
  for (; e && !(fam && size && weight && style); e = e->Parent()) {
    const TextProperties* t = e->OwnTextProperties();
    if (!t) continue;
    if (!fam && !t->family.empty()) {
      f.family = t->family;
      fam = true;
    }
    if (!size && !IsAuto(t->size)) {
      f.size = t->size;
      size = true;
    }
    if (!weight && t->weight) {
      f.weight = t->weight;
      weight = true;
    }
    if (!style && t->style >= 0) {
      f.style = static_cast<FontStyle>(t->style);
      style = true;
    }
  }
  return f;
}

Brush* ResolveForeground(const UIElement* e) {
  for (; e; e = e->Parent()) {
    const TextProperties* t = e->OwnTextProperties();
    if (t && t->foreground) return t->foreground.get();
  }
  return DefaultForeground();
}

Control* FocusedControl() { return Focused(); }

void SetFocusedControl(Control* c) {
  Control* old = Focused();
  if (old == c) return;
  // Stored before the callbacks, so HasFocus already gives the new answer inside OnFocusChanged.
  // The old control is told first.
  Focused() = c;
  if (old) {
    old->OnFocusChanged(false);
    old->InvalidateVisual();
  }
  if (c) {
    c->OnFocusChanged(true);
    c->InvalidateVisual();
  }
}

Control::~Control() {
  // Cleared directly, not through SetFocusedControl, which would call OnFocusChanged on a control
  // being destroyed.
  if (Focused() == this) Focused() = nullptr;
}

bool Control::Focus() {
  // SetFocusedControl makes no such check, so the refusal of disabled or hidden controls rests on
  // this line.
  if (!enabled_ || !IsVisibleInTree()) return false;
  SetFocusedControl(this);
  return true;
}

bool Control::HasFocus() const { return Focused() == this; }

void Control::SetIsEnabled(bool v) {
  if (enabled_ == v) return;
  // A handler may drop the last reference to this control, and the event being raised is its
  // member.
  Ref<Control> keep(this);
  enabled_ = v;
  // Focus is given up before the event, so handlers see a disabled control without it.
  if (!v && Focused() == this) SetFocusedControl(nullptr);
  InvalidateVisual();
  BoolChangedEventArgs args;
  // The early return above guarantees that the old value was the opposite.
  args.old_value = !v;
  args.new_value = v;
  IsEnabledChanged.Raise(this, &args);
}

void Control::SetBackground(Brush* b) {
  if (background_.get() == b) return;
  background_ = b;
  InvalidateVisual();
}
void Control::SetBorderBrush(Brush* b) {
  if (border_brush_.get() == b) return;
  border_brush_ = b;
  InvalidateVisual();
}
void Control::SetBorderThickness(Thickness t) {
  if (border_thickness_ == t) return;
  border_thickness_ = t;
  InvalidateMeasure();
  // The thickness changes both the room left for the content and the frame drawn by RenderChrome.
  InvalidateVisual();
}
void Control::SetPadding(Thickness t) {
  if (padding_ == t) return;
  padding_ = t;
  InvalidateMeasure();
}
void Control::SetHorizontalContentAlignment(HorizontalAlignment a) {
  if (hc_align_ == a) return;
  hc_align_ = a;
  InvalidateMeasure();
}
void Control::SetVerticalContentAlignment(VerticalAlignment a) {
  if (vc_align_ == a) return;
  vc_align_ = a;
  InvalidateMeasure();
}
void Control::SetCornerRadius(CornerRadius r) {
  if (corner_ == r) return;
  corner_ = r;
  InvalidateVisual();
}

Brush* Control::GetForeground() const { return ResolveForeground(this); }
void Control::SetForeground(Brush* b) {
  if (text_.foreground.get() == b) return;
  // Null returns to the inherited brush. A colour does not alter any size, so a redraw is enough.
  text_.foreground = b;
  InvalidateVisual();
}
std::string Control::GetFontFamily() const { return ResolveFont(this).family; }
void Control::SetFontFamily(const std::string& f) {
  if (text_.family == f) return;
  text_.family = f;
  // Descendants that set no family resolve it through this control, so their measured texts are
  // out of date too.
  InvalidateMeasureDeep();
}
float Control::GetFontSize() const { return ResolveFont(this).size; }
void Control::SetFontSize(float s) {
  if (text_.size == s) return;
  text_.size = s;
  InvalidateMeasureDeep();
}
FontWeight Control::GetFontWeight() const { return ResolveFont(this).weight; }
void Control::SetFontWeight(FontWeight w) {
  if (text_.weight == w) return;
  text_.weight = w;
  InvalidateMeasureDeep();
}
FontStyle Control::GetFontStyle() const { return ResolveFont(this).style; }
void Control::SetFontStyle(FontStyle s) {
  text_.style = static_cast<int>(s);
  InvalidateMeasureDeep();
}

void Control::RenderChrome(RenderContext& rc) const {
  // Local coordinates: the frame starts at 0,0 and covers the rendered size, without the margin.
  const Size s = RenderSize();
  RenderFrame(rc, Rect{0, 0, s.width, s.height}, background_.get(), border_brush_.get(), border_thickness_, corner_);
}

}  // namespace plat::xaml
