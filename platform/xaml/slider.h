// Slider: a track with a thumb. Dragging the thumb moves the value with the
// pointer; a press on the track beside the thumb moves it by LargeChange
// towards the press, again after a delay while held.
#pragma once
#include "platform/xaml/range_base.h"

namespace plat::xaml {

class Slider : public RangeBase {
 public:
  static Ref<Slider> Create() { return Ref<Slider>(new Slider); }
  ~Slider() override;
  Orientation GetOrientation() const { return orientation_; }
  void SetOrientation(Orientation o);
  // The thumb in local coordinates.
  Rect ThumbRect() const;

  void OnMouseLeftButtonDown(MouseButtonEventArgs& e) override;
  void OnMouseMove(MouseEventArgs& e) override;
  void OnMouseLeftButtonUp(MouseButtonEventArgs& e) override;
  void OnLostMouseCapture() override;
  void Render(RenderContext& rc) const override;
  Rect InkBounds() const override;
  bool HitTestSelf(Point p) const override;

 protected:
  Slider();
  Size MeasureOverride(Size constraint) override;

 private:
  float ThumbLength() const;
  double ValueAt(Point p) const;
  void StepTowards();
  void Disarm();
  void Arm(uint32_t ms);
  void PageTick();
  Orientation orientation_ = Orientation::Horizontal;
  bool dragging_ = false, paging_ = false;
  float grab_offset_ = 0;
  Point last_point_;
  int timer_ = 0;
};

}  // namespace plat::xaml
