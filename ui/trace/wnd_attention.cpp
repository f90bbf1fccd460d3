// Wnd_Attention: the yes/no question (window 7, message window 7) of the
// trace display pages, minimal for now (no warning picture and no countdown
// caption yet). It shows AttentionText; its keys "btngrdAttention_2" (yes)
// and "btngrdAttention_3" (no) store the answer in AttentionAnswer and
// deliver it: as a message window by switching its enabled state off and on
// (the opener's delegate removes it), else with CloseWindow(1). When
// AttentionCountdownOn is set, window timer 23 answers no by itself on the
// eleventh second.
#include "core/main_window.h"
#include "platform/xaml/button.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/text_block.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/custom_user_control.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/user_control_classes.h"
#include "ui/shell/window_timers.h"

class Wnd_Attention final : public CustomUserControl {
 public:
  Wnd_Attention() = default;

 protected:
  std::span<const ElementBinding> Bindings() const override { return kElements; }
  void AttachHandlers() override;
  HRESULT SetUp(HRESULT bound) override;

 private:
  HRESULT OnAnswerClick(Object* sender, RoutedEventArgs* args);
  static void OnCountdownTimer();
  static void DeliverAnswer();

  plat::xaml::Ref<plat::xaml::Grid> grdAttention_;
  plat::xaml::Ref<plat::xaml::TextBlock> txtAttention_;
  plat::xaml::Ref<plat::xaml::Button> btngrdAttention_2_;
  plat::xaml::Ref<plat::xaml::Button> btngrdAttention_3_;
  static const ElementBinding kElements[4];
};

const ElementBinding Wnd_Attention::kElements[4] = {
    Bind<&Wnd_Attention::grdAttention_>("grdAttention"),
    Bind<&Wnd_Attention::txtAttention_>("txtAttention"),
    Bind<&Wnd_Attention::btngrdAttention_2_>("btngrdAttention_2"),
    Bind<&Wnd_Attention::btngrdAttention_3_>("btngrdAttention_3"),
};

namespace {

constexpr int kCountdownSeconds = 10;
constexpr int kYesKey = 2;
constexpr int kNoKey = 3;

int32_t g_countdown_ticks = 0;

}  // namespace

void Wnd_Attention::AttachHandlers() {
  AttachClick(btngrdAttention_2_.get(), &Wnd_Attention::OnAnswerClick);
  AttachClick(btngrdAttention_3_.get(), &Wnd_Attention::OnAnswerClick);
}

HRESULT Wnd_Attention::SetUp(HRESULT bound) {
  if (txtAttention_) txtAttention_->SetText(AttentionText);
  if (AttentionCountdownOn) {
    g_countdown_ticks = 0;
    StartWindowTimer(kTimerAttentionCountdown, 1000, &Wnd_Attention::OnCountdownTimer);
  }
  return bound;
}

void Wnd_Attention::DeliverAnswer() {
  if (plat::xaml::Ref<plat::xaml::UserControl> w = MessageControls[MessageDepth]) {
    w->SetIsEnabled(false);
    w->SetIsEnabled(true);
  } else {
    CloseWindow(1);
  }
}

void Wnd_Attention::OnCountdownTimer() {
  if (++g_countdown_ticks <= kCountdownSeconds) return;
  StopWindowTimer(kTimerAttentionCountdown);
  AttentionAnswer = 0;
  DeliverAnswer();
  AttentionCountdownOn = 0;
}

HRESULT Wnd_Attention::OnAnswerClick(Object* sender, RoutedEventArgs* args) {
  auto* key = dynamic_cast<plat::xaml::Button*>(sender);
  if (!key || !args) return kHrInvalidArg;
  const int index = key->IndexInParent();
  if (index == kYesKey || index == kNoKey) {
    AttentionAnswer = index == kYesKey ? 1 : 0;
    DeliverAnswer();
  }
  if (AttentionCountdownOn) StopWindowTimer(kTimerAttentionCountdown);
  AttentionCountdownOn = 0;
  return kHrOk;
}

QAR_USER_CONTROL_FACTORY(Wnd_Attention)
