/*
 * Keeps a value and a thumb position in step: ThumbRect turns the value into a place, ValueAt
 * turns a pointer position back into a value. A press takes the mouse capture and then either
 * starts a drag, when it lands on the thumb, or starts paging. Paging steps at once and goes on
 * from a timer, using the last pointer position. Releasing the button or losing the capture stops
 * the timer and clears both modes.
 */
#include "platform/xaml/slider.h"

#include <algorithm>

#include "platform/xaml/frame_damage.h"
#include "platform/xaml/layout_manager.h"
#include "platform/xaml/render_context.h"

namespace plat::xaml {

Slider::Slider() : RangeBase(10, 1) {}

Slider::~Slider() { Disarm(); }

void Slider::SetOrientation(Orientation o) {
  if (orientation_ == o) return;
  orientation_ = o;
  InvalidateMeasure();
  InvalidateVisual();
}

Size Slider::MeasureOverride(Size) { return orientation_ == Orientation::Horizontal ? Size{40, 20} : Size{20, 40}; }

float Slider::ThumbLength() const {
  const Size s = RenderSize();
  const float across = orientation_ == Orientation::Horizontal ? s.height : s.width;
  // The length is 60 percent of the thickness, kept between 10 and 48: a slider 20 high gets a
  // thumb 12 long.
  return std::clamp(across * 0.6f, 10.0f, 48.0f);
}

Rect Slider::ThumbRect() const {
  const Size s = RenderSize();
  const float t = ThumbLength();
  const double f = Fraction();
  // The thumb travels over the width less its own length: at width 112 and thumb 12, a fraction of
  // 0.5 puts it at 50.
  if (orientation_ == Orientation::Horizontal) return Rect{float(f * (s.width - t)), 0, t, s.height};
  // A vertical slider has its minimum at the bottom.
  return Rect{0, float((1 - f) * (s.height - t)), s.width, t};
}

// Inverse of ThumbRect. With a range of 0 to 100, width 112 and thumb 12, a thumb grabbed 4 from
// its edge and dragged to x = 54 gives (54 - 4) / 100, so the value is 50.
double Slider::ValueAt(Point p) const {
  const Size s = RenderSize();
  const float t = ThumbLength();
  double f;
  if (orientation_ == Orientation::Horizontal)
    f = s.width > t ? (p.x - grab_offset_) / (s.width - t) : 0;
  else
    f = s.height > t ? 1 - (p.y - grab_offset_) / (s.height - t) : 0;
  // A pointer dragged past either end holds the value at that limit.
  f = std::clamp(f, 0.0, 1.0);
  return GetMinimum() + f * (GetMaximum() - GetMinimum());
}

void Slider::Disarm() {
  if (timer_) {
    if (TimerService* t = GetTimerService()) t->Stop(timer_);
    timer_ = 0;
  }
}

void Slider::StepTowards() {
  const Rect th = ThumbRect();
  const bool h = orientation_ == Orientation::Horizontal;
  const float pos = h ? last_point_.x : last_point_.y;
  const float lo = h ? th.x : th.y, hi = h ? th.Right() : th.Bottom();
  if (pos >= lo && pos < hi) return;  // the thumb has reached the finger
  // On a vertical slider a smaller y means a larger value.
  const bool up = h ? pos >= hi : pos < lo;
  SetValue(GetValue() + (up ? GetLargeChange() : -GetLargeChange()));
}

void Slider::OnMouseLeftButtonDown(MouseButtonEventArgs& e) {
  e.handled = true;
  Ref<Slider> keep(this);
  const Point p = e.GetPosition(this);
  if (!CaptureMouse()) return;
  last_point_ = p;
  const Rect th = ThumbRect();
  if (th.Contains(p)) {
    dragging_ = true;
    // Remembering where the thumb was grabbed keeps it from jumping to the pointer on the first
    // move.
    grab_offset_ = orientation_ == Orientation::Horizontal ? p.x - th.x : p.y - th.y;
    return;
  }
  paging_ = true;
  StepTowards();
  // The first repeat waits 500 ms; PageTick then re-arms at 33 ms.
  Arm(500);
}

void Slider::Arm(uint32_t ms) {
  Disarm();
  if (TimerService* t = GetTimerService()) timer_ = t->Start(ms, [this] { PageTick(); });
}

void Slider::PageTick() {
  timer_ = 0;
  if (!paging_ || !HasMouseCapture()) return;
  Ref<Slider> keep(this);
  StepTowards();
  Arm(33);
}

void Slider::OnMouseMove(MouseEventArgs& e) {
  if (!HasMouseCapture()) return;
  // Stored while paging too, so the next tick steps towards the pointer's current place.
  last_point_ = e.GetPosition(this);
  if (dragging_) SetValue(ValueAt(last_point_));
}

void Slider::OnMouseLeftButtonUp(MouseButtonEventArgs& e) {
  e.handled = true;
  Disarm();
  if (HasMouseCapture()) ReleaseMouseCapture();
  dragging_ = paging_ = false;
}

void Slider::OnLostMouseCapture() {
  Disarm();
  dragging_ = paging_ = false;
}

void Slider::Render(RenderContext& rc) const {
  RenderChrome(rc);
  cairo_t* cr = rc.cr();
  const Size s = RenderSize();
  const bool h = orientation_ == Orientation::Horizontal;
  // The track.
  rc.SetColor(Color(0xFF808080));
  if (h)
    cairo_rectangle(cr, 0, s.height / 2 - 2, s.width, 4);
  else
    cairo_rectangle(cr, s.width / 2 - 2, 0, 4, s.height);
  cairo_fill(cr);
  // The thumb.
  const Rect th = ThumbRect();
  Brush* fg = GetForeground();
  if (!rc.SetBrush(fg, th)) rc.SetColor(Color(0xFF404040));
  rc.RoundedRect(th, CornerRadius{3, 3, 3, 3});
  cairo_fill(cr);
}

// The track keeps its thickness and the thumb its size in a smaller box.
Rect Slider::InkBounds() const {
  const Rect box = UIElement::InkBounds();
  // The track is drawn 4 thick around the middle, so in a box of no height it reaches 2 beyond
  // each side.
  const Rect track{box.x - 2, box.y - 2, box.width + 4, box.height + 4};
  return detail::UnionRect(track, ThumbRect());
}

// The whole box takes presses, not just the thin track and the thumb.
bool Slider::HitTestSelf(Point p) const { return InBounds(p); }

}  // namespace plat::xaml
