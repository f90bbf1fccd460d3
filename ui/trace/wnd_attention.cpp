// Wnd_Attention: the warning and yes/no question (window kWndAttention).
// Its grid "grdAttention" holds the text (child 0, shown literally), the
// warning sign (child 1), the yes key "btngrdAttention_2" and the no key
// "btngrdAttention_3". The answer goes to AttentionAnswer (1 yes, 0 no) and
// is handed to the opener by the result signal: opened on the popup stack
// the window closes itself with CloseWindow(1); opened on the message-window
// stack (the power-off question) it switches its own enabled state off and
// on and its opener removes it.
//
// With AttentionCountdownOn set (the power-off question) the text gets a
// second line "Fermeture de cette fenêtre dans 10 secondes", counted down by
// window timer kTimerAttentionCountdown every second; on the eleventh tick
// the window answers no by itself. The countdown belongs to its window:
// when the window leaves the screen in any way (an answer, the time-out, a
// page change) the timer stops and the countdown flag is cleared, so no
// answer ever reaches another window and the next question has no
// countdown unless it is asked for again.
#include <algorithm>
#include <string>

#include "core/main_window.h"
#include "core/texts/trace_texts.h"
#include "platform/os/codepage.h"
#include "platform/xaml/button.h"
#include "platform/xaml/grid.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/custom_user_control.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/user_control_classes.h"
#include "ui/shell/window_timers.h"

namespace {

constexpr int kCountdownSeconds = 10;
constexpr uint32_t kCountdownPeriodMs = 1000;
constexpr int kTextChild = 0;
constexpr int kYesKey = 2;
constexpr int kNoKey = 3;
constexpr size_t kAttentionTextMax = std::size(AttentionText) - 1;  // 1,024 bytes with the NUL

}  // namespace

class Wnd_Attention final : public CustomUserControl {
 public:
  ~Wnd_Attention() override;

 protected:
  std::span<const ElementBinding> Bindings() const override { return kElements; }
  void AttachHandlers() override;
  void OnLiveChanged(bool live) override;

 private:
  HRESULT OnGridLoaded(Object* sender, RoutedEventArgs* args);
  HRESULT OnAnswerClick(Object* sender, RoutedEventArgs* args);
  static void OnCountdownTimer();
  void ShowCountdown(int seconds_left);
  void DeliverAnswer();

  plat::xaml::Ref<plat::xaml::Grid> grdAttention_;
  plat::xaml::Ref<plat::xaml::Button> btngrdAttention_2_;
  plat::xaml::Ref<plat::xaml::Button> btngrdAttention_3_;
  static const ElementBinding kElements[3];
};

const ElementBinding Wnd_Attention::kElements[3] = {
    Bind<&Wnd_Attention::grdAttention_>("grdAttention"),
    Bind<&Wnd_Attention::btngrdAttention_2_>("btngrdAttention_2"),
    Bind<&Wnd_Attention::btngrdAttention_3_>("btngrdAttention_3"),
};

namespace {

struct AttentionState {
  int32_t countdown_ticks = 0;  // seconds counted since the window loaded
  // The last attention window whose grid loaded, while it is on the screen
  // (not counted: it clears itself when it leaves).
  Wnd_Attention* current = nullptr;
};
AttentionState g_attention;

// The question and its countdown line: L"%s \n%S %d %S", cut to the buffer.
std::u16string CountdownText(int seconds_left) {
  std::u16string text(AttentionText, std::find(std::begin(AttentionText), std::end(AttentionText), u'\0'));
  text += u" \n";
  text += plat::Cp1252ToUtf16(GetLangText(TxtAttentionClosingIn));
  text += u' ';
  for (char c : std::to_string(seconds_left)) text += char16_t(c);
  text += u' ';
  // One second left is said in the singular ("1 seconds" reads as a slip).
  text += plat::Cp1252ToUtf16(GetLangText(seconds_left == 1 ? TxtAttentionSecond : TxtAttentionSeconds));
  if (text.size() > kAttentionTextMax) text.resize(kAttentionTextMax);
  return text;
}

}  // namespace

Wnd_Attention::~Wnd_Attention() {
  if (g_attention.current == this) g_attention.current = nullptr;
}

void Wnd_Attention::AttachHandlers() {
  AttachLoaded(grdAttention_.get(), &Wnd_Attention::OnGridLoaded);
  AttachClick(btngrdAttention_2_.get(), &Wnd_Attention::OnAnswerClick);
  AttachClick(btngrdAttention_3_.get(), &Wnd_Attention::OnAnswerClick);
}

void Wnd_Attention::OnLiveChanged(bool live) {
  CustomUserControl::OnLiveChanged(live);
  if (live || g_attention.current != this) return;
  g_attention.current = nullptr;
  if (StopWindowTimer(kTimerAttentionCountdown)) AttentionCountdownOn = 0;
}

HRESULT Wnd_Attention::OnGridLoaded(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  g_attention.current = this;
  if (AttentionCountdownOn) {
    StartWindowTimer(kTimerAttentionCountdown, kCountdownPeriodMs, &Wnd_Attention::OnCountdownTimer);
    g_attention.countdown_ticks = 0;
    ShowCountdown(kCountdownSeconds);
  } else {
    SetChildTextW(grdAttention_.get(), kTextChild, AttentionText);
  }
  return kHrOk;
}

void Wnd_Attention::ShowCountdown(int seconds_left) {
  const std::u16string text = CountdownText(seconds_left);
  SetChildTextW(grdAttention_.get(), kTextChild, text.c_str());
}

void Wnd_Attention::OnCountdownTimer() {
  Wnd_Attention* window = g_attention.current;
  if (!window) {
    StopWindowTimer(kTimerAttentionCountdown);
    return;
  }
  g_attention.countdown_ticks++;
  if (g_attention.countdown_ticks <= kCountdownSeconds) {
    window->ShowCountdown(kCountdownSeconds - g_attention.countdown_ticks);
    return;
  }
  StopWindowTimer(kTimerAttentionCountdown);
  AttentionAnswer = 0;
  window->DeliverAnswer();
  AttentionCountdownOn = 0;
}

// The result signal of this window: on the message-window stack its own
// enabled state off and on; on the popup stack its closing with the signal.
void Wnd_Attention::DeliverAnswer() {
  plat::xaml::Ref<Wnd_Attention> keep(this);
  const bool message_window = std::any_of(std::begin(MessageControls), std::end(MessageControls),
                                          [this](const auto& w) { return w.get() == this; });
  if (message_window || PopupControls[PopupDepth].get() != this) {
    SetIsEnabled(false);
    SetIsEnabled(true);
  } else {
    CloseWindow(1);
  }
}

HRESULT Wnd_Attention::OnAnswerClick(Object* sender, RoutedEventArgs* args) {
  auto* key = dynamic_cast<plat::xaml::Button*>(sender);
  if (!key || !args) return kHrInvalidArg;
  const int index = GetButtonIndexInParent(key);
  if (index == kYesKey || index == kNoKey) {
    AttentionAnswer = index == kYesKey ? 1 : 0;
    DeliverAnswer();
  }
  if (AttentionCountdownOn) StopWindowTimer(kTimerAttentionCountdown);
  AttentionCountdownOn = 0;
  return kHrOk;
}

QAR_USER_CONTROL_FACTORY(Wnd_Attention)
