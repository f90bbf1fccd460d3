// Brushes: a solid colour, or a linear gradient. A brush is shared by every
// element that paints with it, so changing its colour changes all of them;
// the colour may be changed from any thread.
#pragma once
#include <atomic>
#include <vector>

#include "platform/xaml/object.h"
#include "platform/xaml/types.h"

namespace plat::xaml {

class Brush : public Object {
 public:
  float GetOpacity() const { return opacity_.load(std::memory_order_relaxed); }
  void SetOpacity(float v);
  // Whether painting with the brush leaves anything on the screen.
  virtual bool IsVisibleBrush() const = 0;

 protected:
  Brush() = default;

 private:
  std::atomic<float> opacity_{1.0f};
};

class SolidColorBrush final : public Brush {
 public:
  static Ref<SolidColorBrush> Create(Color c = Color(0xFF000000)) {
    return Ref<SolidColorBrush>(new SolidColorBrush(c));
  }
  Color GetColor() const { return Color(argb_.load(std::memory_order_relaxed)); }
  void SetColor(Color c);
  bool IsVisibleBrush() const override { return GetColor().A() != 0 && GetOpacity() > 0; }

 private:
  explicit SolidColorBrush(Color c) : argb_(c.argb) {}
  std::atomic<uint32_t> argb_;
};

struct GradientStop {
  Color color;
  float offset = 0;
};

// A gradient from StartPoint to EndPoint, both relative to the painted box.
class LinearGradientBrush final : public Brush {
 public:
  static Ref<LinearGradientBrush> Create() { return Ref<LinearGradientBrush>(new LinearGradientBrush); }
  Point GetStartPoint() const { return start_; }
  void SetStartPoint(Point p);
  Point GetEndPoint() const { return end_; }
  void SetEndPoint(Point p);
  const std::vector<GradientStop>& Stops() const { return stops_; }
  void AddStop(GradientStop s);
  void ClearStops();
  bool IsVisibleBrush() const override;

 private:
  LinearGradientBrush() = default;
  Point start_{0, 0}, end_{1, 1};
  std::vector<GradientStop> stops_;
};

// A stop of a gradient as an object of the layout.
class GradientStopObject final : public Object {
 public:
  static Ref<GradientStopObject> Create() { return Ref<GradientStopObject>(new GradientStopObject); }
  GradientStop stop;

 private:
  GradientStopObject() = default;
};

}  // namespace plat::xaml
