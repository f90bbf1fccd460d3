/*
 * A press clicks through ButtonBase and arms a timer with the delay; each tick re-arms it with the
 * interval while the mouse is captured, and release or lost capture stops it.
 */
#include "platform/xaml/repeat_button.h"

#include "platform/xaml/layout_manager.h"

namespace plat::xaml {

RepeatButton::RepeatButton() { SetClickMode(ClickMode::Press); }

RepeatButton::~RepeatButton() { Disarm(); }

void RepeatButton::Arm(uint32_t ms) {
  Disarm();
  if (TimerService* t = GetTimerService()) timer_ = t->Start(ms, [this] { OnTimer(); });
}

void RepeatButton::Disarm() {
  if (timer_) {
    if (TimerService* t = GetTimerService()) t->Stop(timer_);
    timer_ = 0;
  }
}

void RepeatButton::OnTimer() {
  // The fired timer is forgotten first, so Arm does not try to stop it.
  timer_ = 0;
  if (!HasMouseCapture()) return;
  Ref<RepeatButton> keep(this);
  // Armed before the click, so a handler that ends the capture also stops this new timer.
  Arm(interval_ms_);
  // Held but moved off the button: no click until it is back over it.
  if (IsPressed() && IsEnabledInTree()) OnClick();
}

void RepeatButton::OnMouseLeftButtonDown(MouseButtonEventArgs& e) {
  Ref<RepeatButton> keep(this);
  ButtonBase::OnMouseLeftButtonDown(e);
  if (HasMouseCapture()) Arm(delay_ms_);
}

void RepeatButton::OnMouseLeftButtonUp(MouseButtonEventArgs& e) {
  Disarm();
  ButtonBase::OnMouseLeftButtonUp(e);
}

void RepeatButton::OnLostMouseCapture() {
  Disarm();
  ButtonBase::OnLostMouseCapture();
}

}  // namespace plat::xaml
