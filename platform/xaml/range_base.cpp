/*
 * Holds a value inside its range; moving a bound clamps the value again through SetValue, so
 * ValueChanged is raised for that too.
 */
#include "platform/xaml/range_base.h"

#include <algorithm>

namespace plat::xaml {

void RangeBase::SetMinimum(double v) {
  if (min_ == v) return;
  min_ = v;
  // std::clamp needs min_ <= max_, so the maximum is pushed up.
  if (max_ < min_) max_ = min_;
  Coerce();
  InvalidateVisual();
}

void RangeBase::SetMaximum(double v) {
  max_ = std::max(v, min_);
  Coerce();
  InvalidateVisual();
}

void RangeBase::Coerce() {
  const double c = std::clamp(value_, min_, max_);
  if (c != value_) SetValue(c);
}

void RangeBase::SetValue(double v) {
  v = std::clamp(v, min_, max_);
  if (v == value_) return;
  // Keeps the object alive if a handler releases it.
  Ref<RangeBase> keep(this);
  ValueChangedEventArgs args;
  args.source = this;
  args.old_value = value_;
  args.new_value = v;
  value_ = v;
  InvalidateVisual();
  ValueChanged.Raise(this, &args);
}

double RangeBase::Fraction() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0; }

}  // namespace plat::xaml
