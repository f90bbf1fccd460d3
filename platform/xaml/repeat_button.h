// RepeatButton: clicks on the press, again after Delay and then every
// Interval while it stays pressed with the pointer over it.
#pragma once
#include <cstdint>

#include "platform/xaml/button_base.h"

namespace plat::xaml {

class RepeatButton : public ButtonBase {
 public:
  static Ref<RepeatButton> Create() { return Ref<RepeatButton>(new RepeatButton); }
  ~RepeatButton() override;
  uint32_t GetDelay() const { return delay_ms_; }
  void SetDelay(uint32_t ms) { delay_ms_ = ms; }
  uint32_t GetInterval() const { return interval_ms_; }
  void SetInterval(uint32_t ms) { interval_ms_ = ms > 0 ? ms : 1; }

  void OnMouseLeftButtonDown(MouseButtonEventArgs& e) override;
  void OnMouseLeftButtonUp(MouseButtonEventArgs& e) override;
  void OnLostMouseCapture() override;

 protected:
  RepeatButton();

 private:
  void Arm(uint32_t ms);
  void Disarm();
  void OnTimer();
  uint32_t delay_ms_ = 500, interval_ms_ = 33;
  int timer_ = 0;
};

}  // namespace plat::xaml
