// RangeBase: a value within Minimum..Maximum (kept inside it), with
// ValueChanged (old and new value) on every change.
#pragma once
#include "platform/xaml/control.h"

namespace plat::xaml {

class RangeBase : public Control {
 public:
  double GetMinimum() const { return min_; }
  void SetMinimum(double v);
  double GetMaximum() const { return max_; }
  void SetMaximum(double v);
  double GetValue() const { return value_; }
  void SetValue(double v);
  double GetSmallChange() const { return small_; }
  void SetSmallChange(double v) { small_ = v; }
  double GetLargeChange() const { return large_; }
  void SetLargeChange(double v) { large_ = v; }
  Event<ValueChangedEventArgs> ValueChanged;

 protected:
  RangeBase(double max, double large) : max_(max), large_(large) {}
  // The value's place in the range, 0..1.
  double Fraction() const;

 private:
  void Coerce();
  double min_ = 0, max_, value_ = 0, small_ = 0.1, large_;
};

}  // namespace plat::xaml
