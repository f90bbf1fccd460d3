// Wnd_Calibre: range, zero and position of the channel of the trace
// cursors, TraceCursorChannel (window kWndCalibre), whichever trace page
// opened it. Children of "grdCalibre": 0 the channel key (single-channel
// choice of the running model); 1, 2 range down and up, 3 its text, 4 the
// keypad; 5..8 the same for the zero; 9, 10 position down and up, 11 its
// text, 12 the position window; 13 the exit key. The scale of the channel
// at opening is kept in the zoom memory (ui/trace/channel_zoom.h) unless a
// zoom already kept one; the exit key marks that channel zoomed when its
// scale now differs from the kept one, so that the trace page can restore
// it. Every change is stored at once and the engine asked to commit it and
// rescale the channel.
#include <cmath>
#include <cstdio>

#include "core/channel_set.h"
#include "core/lang_text.h"
#include "core/setup_block.h"
#include "core/setup_rules.h"
#include "core/texts/channels_texts.h"
#include "core/texts/trace_popup_texts.h"
#include "core/texts/trace_texts.h"
#include "core/value_format.h"
#include "platform/xaml/button.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/repeat_button.h"
#include "ui/acquisition/channel_pick_exchange.h"
#include "ui/channels/current_channel.h"
#include "ui/shell/call_queue.h"
#include "ui/shell/custom_user_control.h"
#include "ui/shell/deferred_calls.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/locked_setters.h"
#include "ui/shell/num_pad_exchange.h"
#include "ui/shell/popup_result.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/status_services.h"
#include "ui/shell/user_control_classes.h"
#include "ui/shell/value_text.h"
#include "ui/trace/channel_zoom.h"
#include "ui/trace/trace_page.h"

namespace {

using plat::xaml::Grid;

// Children of grdCalibre.
enum : int {
  kChannelKey = 0,
  kRangeDown = 1,
  kRangeUp = 2,
  kRangeText = 3,
  kRangeKeypad = 4,
  kZeroDown = 5,
  kZeroUp = 6,
  kZeroText = 7,
  kZeroKeypad = 8,
  kPositionDown = 9,
  kPositionUp = 10,
  kPositionText = 11,
  kPositionWindow = 12,
  kExitKey = 13,
};

constexpr size_t kTextSize = 100;
constexpr double kStepFactor = 1.01;
constexpr double kSmallestRange = 0.001;
constexpr double kZeroFirstStep = 0.01;
constexpr int kPositionMin = -100, kPositionMax = 100;

bool Editable(uint32_t c) { return c < kLabelledChannelCount; }

// One call waiting covers every store made before it runs: a held step key,
// or the position window's own hand-over just before this window's, never
// fills the three-slot queue and holds the user interface up.
void PostUnlessPending(BackgroundCall call) {
  for (uint8_t i = 0; i < PendingBackgroundCalls(); i++)
    if (PendingBackgroundCallAt(i) == call) return;
  PostBackgroundCall(call);
}

}  // namespace

class Wnd_Calibre final : public CustomUserControl {
 protected:
  std::span<const ElementBinding> Bindings() const override { return kElements; }
  void AttachHandlers() override {
    for (auto* key : {btngrdFtCalibre_0_.get(), btngrdFtCalibre_4_.get(), btngrdFtCalibre_8_.get(),
                      btngrdFtCalibre_12_.get(), btngrdFtCalibre_13_.get()})
      AttachClick(key, &Wnd_Calibre::OnButtonClick);
    for (auto& key : steps_) AttachClick(key.get(), &Wnd_Calibre::OnStepClick);
    AttachLoaded(grdCalibre_.get(), &Wnd_Calibre::OnGridLoaded);
  }

 private:
  using Args = PopupResult::Args;

  HRESULT OnGridLoaded(Object* sender, RoutedEventArgs* args) {
    if (!sender || !args) return kHrInvalidArg;
    openedChannel = TraceCursorChannel;
    if (Editable(openedChannel) && ChannelZoomSaved[openedChannel] == 0) SaveChannelScale(openedChannel);
    ShowChannelCaption();
    ShowRangeAndZero();
    ShowPosition();
    return kHrOk;
  }

  // ---- texts (of c = TraceCursorChannel) ----
  void ShowChannelCaption() {
    const uint32_t c = TraceCursorChannel;
    SetChildText(grdCalibre_.get(), kChannelKey, GetLangText(TxtFtCursorsOnChannel),
                 Editable(c) ? ChannelLabels[c] : "");
  }
  static void ValueText(const LangText& caption, uint32_t c, float value, char (&out)[kTextSize]) {
    const int n = std::snprintf(out, sizeof out, "%s : ", GetLangText(caption));
    char unit[kTextSize] = {};
    FormatChannelUnit(uint16_t(c), unit, sizeof unit);
    if (n >= 0 && size_t(n) < sizeof out)
      FormatChannelValueText(uint16_t(c), value, unit, out + n, sizeof out - size_t(n));
  }
  void ShowRangeAndZero() {
    const uint32_t c = TraceCursorChannel;
    if (!Editable(c)) return;
    char text[kTextSize];
    ValueText(TxtRangeWord, c, Setup.ChannelDisplaySpan[c], text);
    SetChildText(grdCalibre_.get(), kRangeText, text);
    ValueText(TxtZeroWord, c, Setup.ChannelDisplayLevel[c], text);
    SetChildText(grdCalibre_.get(), kZeroText, text);
  }
  void ShowPosition() {
    const uint32_t c = TraceCursorChannel;
    if (!Editable(c)) return;
    char text[kTextSize];
    std::snprintf(text, sizeof text, "%s : %d %c", GetLangText(TxtPositionWord), int(Setup.ChannelScreenPosition[c]),
                  '%');
    SetChildText(grdCalibre_.get(), kPositionText, text);
  }

  // The engine asked to commit and to rescale the channel. The rescale takes
  // CurrentChannel: the edited channel becomes it, else after another
  // channel is picked here a step would change that one and rescale the one
  // current before, its trace drawn on a stale scale.
  static void ApplyChange(uint32_t c) {
    CurrentChannel = uint8_t(c);
    PostUnlessPending(CommitConfig);
    PostUnlessPending(DeferredUpdateSelectedChannel);
  }

  HRESULT OnStepClick(Object* sender, RoutedEventArgs* args) {
    auto* key = dynamic_cast<plat::xaml::UIElement*>(sender);
    if (!key || !args) return kHrInvalidArg;
    const uint32_t c = TraceCursorChannel;
    if (!Editable(c)) return kHrOk;
    const int index = GetRepeatButtonIndexInParent(key);
    const double range = Setup.ChannelDisplaySpan[c], zero = Setup.ChannelDisplayLevel[c];
    const int position = Setup.ChannelScreenPosition[c];
    auto* const position_byte = reinterpret_cast<uint8_t*>(&Setup.ChannelScreenPosition[c]);
    switch (index) {
      case kRangeDown:
        SetConfigFloatLocked(&Setup.ChannelDisplaySpan[c], std::max(range / kStepFactor, kSmallestRange));
        break;
      case kRangeUp: SetConfigFloatLocked(&Setup.ChannelDisplaySpan[c], range * kStepFactor); break;
      // The zero keys scale its magnitude and never cross 0.
      case kZeroDown:
        SetConfigFloatLocked(&Setup.ChannelDisplayLevel[c], zero != 0.0 ? zero / kStepFactor : -kZeroFirstStep);
        break;
      case kZeroUp:
        SetConfigFloatLocked(&Setup.ChannelDisplayLevel[c], zero != 0.0 ? zero * kStepFactor : kZeroFirstStep);
        break;
      case kPositionDown:
        if (position > kPositionMin) SetConfigByteLocked(position_byte, position - 1);
        break;
      case kPositionUp:
        if (position < kPositionMax) SetConfigByteLocked(position_byte, position + 1);
        break;
      default: return kHrOk;
    }
    ApplyChange(c);
    if (index == kPositionDown || index == kPositionUp)
      ShowPosition();
    else
      ShowRangeAndZero();
    return kHrOk;
  }

  // The keypad's legend: "Calibre Voie A3".
  static void KeypadLegend(const LangText& caption, uint32_t c) {
    std::snprintf(NumPadExchange.legend, sizeof NumPadExchange.legend, "%s %s %s", GetLangText(caption),
                  GetLangText(TxtChannelWord), ChannelLabels[c]);
  }
  HRESULT OnButtonClick(Object* sender, RoutedEventArgs* args) {
    auto* key = dynamic_cast<plat::xaml::UIElement*>(sender);
    if (!key || !args) return kHrInvalidArg;
    const uint32_t c = TraceCursorChannel;
    const int index = GetButtonIndexInParent(key);
    if (index == kExitKey) {
      if (Editable(openedChannel)) ChannelZoomSaved[openedChannel] = ChannelScaleChanged(openedChannel) ? 1 : 0;
      CloseWindow(1);
      return kHrOk;
    }
    if (index == kChannelKey) {
      PresetRunningModelPicker(int16_t(c));
      result_.Open(this, RunningModelPickWindow(), &Wnd_Calibre::OnChannelChosen);
      return kHrOk;
    }
    if (!Editable(c)) return kHrOk;
    switch (index) {
      case kRangeKeypad:
        CurrentChannel = uint8_t(c);
        KeypadLegend(TxtRangeWord, c);
        NumPadExchange.value = std::fabs(Setup.ChannelDisplaySpan[c]);
        NumPadExchange.unsignedEntry = 1;
        result_.Open(this, kWndNum, &Wnd_Calibre::OnRangeEntered);
        break;
      case kZeroKeypad:
        CurrentChannel = uint8_t(c);
        KeypadLegend(TxtZeroWord, c);
        std::snprintf(NumPadExchange.signText, sizeof NumPadExchange.signText, "%s",
                      Setup.ChannelDisplayLevel[c] >= 0.0f ? "+" : "-");
        NumPadExchange.value = std::fabs(Setup.ChannelDisplayLevel[c]);
        result_.Open(this, kWndNum, &Wnd_Calibre::OnZeroEntered);
        break;
      case kPositionWindow:
        CurrentChannel = uint8_t(c);
        result_.Open(this, kWndPositionVoie, &Wnd_Calibre::OnPositionClosed);
        break;
      default: break;
    }
    return kHrOk;
  }

  // ---- the results ----
  HRESULT OnChannelChosen(Object* sender, Args* args) {
    if (const HRESULT hr = result_.Take(sender, args); hr != kHrOk) return hr;
    const int channel = RunningModelPickExchange().Result;
    if (!Editable(uint32_t(channel)) || channel < 0) return kHrOk;
    TraceCursorChannel = uint32_t(channel);
    ShowChannelCaption();
    ShowRangeAndZero();
    ShowPosition();
    return kHrOk;
  }
  HRESULT TakeKeypadValue(Object* sender, Args* args, float* field) {
    if (const HRESULT hr = result_.Take(sender, args); hr != kHrOk) return hr;
    const uint32_t c = TraceCursorChannel;
    if (NumPadExchange.accepted != 1 || !Editable(c)) return kHrOk;
    SetConfigFloatLocked(field, NumPadExchange.value);
    CheckChannelFieldsIn(uint8_t(c), &Setup);
    ApplyChange(c);
    ShowRangeAndZero();
    return kHrOk;
  }
  HRESULT OnRangeEntered(Object* sender, Args* args) {
    return TakeKeypadValue(sender, args,
                           Editable(TraceCursorChannel) ? &Setup.ChannelDisplaySpan[TraceCursorChannel] : nullptr);
  }
  HRESULT OnZeroEntered(Object* sender, Args* args) {
    return TakeKeypadValue(sender, args,
                           Editable(TraceCursorChannel) ? &Setup.ChannelDisplayLevel[TraceCursorChannel] : nullptr);
  }
  // The position window stored the position itself.
  HRESULT OnPositionClosed(Object* sender, Args* args) {
    if (const HRESULT hr = result_.Take(sender, args); hr != kHrOk) return hr;
    const uint32_t c = TraceCursorChannel;
    if (!Editable(c)) return kHrOk;
    CheckChannelFieldsIn(uint8_t(c), &Setup);
    ApplyChange(c);
    ShowPosition();
    return kHrOk;
  }

  // The channel the window opened on: the kept scale and the exit's mark are its.
  uint32_t openedChannel = 0;
  PopupResult result_;  // of the popup this window waits for
  plat::xaml::Ref<Grid> grdCalibre_;
  plat::xaml::Ref<plat::xaml::Button> btngrdFtCalibre_0_, btngrdFtCalibre_4_, btngrdFtCalibre_8_, btngrdFtCalibre_12_,
      btngrdFtCalibre_13_;
  // The six step keys: range, zero and position down and up.
  plat::xaml::Ref<plat::xaml::RepeatButton> steps_[6];
  static const ElementBinding kElements[12];
};

const ElementBinding Wnd_Calibre::kElements[12] = {
    Bind<&Wnd_Calibre::grdCalibre_>("grdCalibre"),
    Bind<&Wnd_Calibre::btngrdFtCalibre_0_>("btngrdFtCalibre_0"),
    BindAt<&Wnd_Calibre::steps_, 0>("rbtngrdFtCalibre_1"),
    BindAt<&Wnd_Calibre::steps_, 1>("rbtngrdFtCalibre_2"),
    Bind<&Wnd_Calibre::btngrdFtCalibre_4_>("btngrdFtCalibre_4"),
    BindAt<&Wnd_Calibre::steps_, 2>("rbtngrdFtCalibre_5"),
    BindAt<&Wnd_Calibre::steps_, 3>("rbtngrdFtCalibre_6"),
    Bind<&Wnd_Calibre::btngrdFtCalibre_8_>("btngrdFtCalibre_8"),
    BindAt<&Wnd_Calibre::steps_, 4>("rbtngrdFtCalibre_9"),
    BindAt<&Wnd_Calibre::steps_, 5>("rbtngrdFtCalibre_10"),
    Bind<&Wnd_Calibre::btngrdFtCalibre_12_>("btngrdFtCalibre_12"),
    Bind<&Wnd_Calibre::btngrdFtCalibre_13_>("btngrdFtCalibre_13"),
};

QAR_USER_CONTROL_FACTORY(Wnd_Calibre)
