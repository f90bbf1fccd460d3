/*
 * The setters store the value first and then call NoteRenderChange, because a brush keeps no list
 * of the elements painted with it.
 */
#include "platform/xaml/brush.h"

#include "platform/xaml/layout_manager.h"

namespace plat::xaml {

void Brush::SetOpacity(float v) {
  opacity_.store(v, std::memory_order_relaxed);
  NoteRenderChange();
}

void SolidColorBrush::SetColor(Color c) {
  // Exchange stores and compares in one atomic step, so setting the same colour again requests no
  // redraw.
  if (argb_.exchange(c.argb, std::memory_order_relaxed) != c.argb) NoteRenderChange();
}

void LinearGradientBrush::SetStartPoint(Point p) {
  start_ = p;
  NoteRenderChange();
}
void LinearGradientBrush::SetEndPoint(Point p) {
  end_ = p;
  NoteRenderChange();
}
void LinearGradientBrush::AddStop(GradientStop s) {
  stops_.push_back(s);
  NoteRenderChange();
}
void LinearGradientBrush::ClearStops() {
  stops_.clear();
  NoteRenderChange();
}
bool LinearGradientBrush::IsVisibleBrush() const {
  if (GetOpacity() <= 0) return false;
  // One stop that is not fully transparent is enough; no stops means invisible.
  for (auto& s : stops_)
    if (s.color.A() != 0) return true;
  return false;
}

}  // namespace plat::xaml
