// Wnd_Pente: the slope of one channel in a slope combination (window
// kWndPente), opened from a row of the start or stop condition's slope
// table on SlopeRowChannel; EditingStartCondition says which condition's
// first tested set the enable box changes. The slope value is the channel's
// threshold S1, typed in its unit per period. The period of the slope test
// is one setting for both conditions, the start condition's; a stored
// period outside the buttons (index 41 or more) is reset to 10 ms when the
// popup opens, index 40 stays with no button checked.
//
// Children by position: grdPente 0 rectangle, 1 the enable box, 2 the value
// key, 3 rectangle, 4 grdEtiquettePeriode (1 its caption), 5..22 the
// periods of indexes 22 (10 ms) .. 39 (1 hour), 23 the exit key.
#include <cmath>
#include <cstdio>

#include "acquisition/trigger_condition.h"
#include "core/channel_set.h"
#include "core/setup_block.h"
#include "core/texts/acquisition_pages_texts.h"
#include "core/texts/trace_texts.h"
#include "core/value_format.h"
#include "platform/xaml/button.h"
#include "platform/xaml/check_box.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/radio_button.h"
#include "ui/acquisition/condition_editing.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/custom_user_control.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/locked_setters.h"
#include "ui/shell/num_pad_exchange.h"
#include "ui/shell/popup_result.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/user_control_classes.h"
#include "ui/shell/value_text.h"
#include "ui/shell/wnd_num.h"

namespace {

enum PenteChild : int { kEnableBox = 1, kValueKey = 2, kPeriodHeading = 4, kFirstPeriod = 5, kLastPeriod = 22 };
constexpr int kChildCount = 24;            // the children of grdPente
constexpr int32_t kPeriodOfChild = 17;     // period index = child + 17
constexpr int32_t kFirstSlopePeriod = 22;  // 10 ms
constexpr int kHeadingCaption = 1;
constexpr uint8_t kPeriodMeasureName = 9;  // "Période" among the measurement names
constexpr size_t kValueBytes = 50;
constexpr size_t kLineBytes = 100;
constexpr size_t kUnitBytes = 32;

RunCondition& EditedCondition() { return EditingStartCondition == 1 ? Setup.StartCondition : Setup.StopCondition; }
int32_t& SlopePeriod() { return Setup.StartCondition.ConditionSamplingIndex; }
uint8_t Channel() { return SlopeRowChannel < kLabelledChannelCount ? SlopeRowChannel : 0; }

}  // namespace

class Wnd_Pente final : public CustomUserControl {
 protected:
  std::span<const ElementBinding> Bindings() const override { return kElements; }
  void AttachHandlers() override;

 private:
  HRESULT OnGridLoaded(Object* sender, RoutedEventArgs* args);
  HRESULT OnSlopeEnableClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnValueClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnValueEntered(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnPeriodClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnExitClick(Object* sender, RoutedEventArgs* args);
  void ShowSlopeValue();
  void ShowPeriodChoice();

  plat::xaml::Ref<plat::xaml::Grid> grid_, heading_;
  plat::xaml::Ref<plat::xaml::CheckBox> enable_;
  plat::xaml::Ref<plat::xaml::Button> value_key_, exit_;
  plat::xaml::Ref<plat::xaml::RadioButton> periods_[kLastPeriod - kFirstPeriod + 1];
  PopupResult result_;
  static const ElementBinding kElements[23];
};

using P = Wnd_Pente;
const ElementBinding Wnd_Pente::kElements[23] = {
    Bind<&P::grid_>("grdPente"),
    Bind<&P::enable_>("chkgrdPente_1"),
    Bind<&P::value_key_>("btngrdPente_2"),
    Bind<&P::heading_>("grdEtiquettePeriode"),
    BindAt<&P::periods_, 0>("rbtgrdPente_5"),
    BindAt<&P::periods_, 1>("rbtgrdPente_6"),
    BindAt<&P::periods_, 2>("rbtgrdPente_7"),
    BindAt<&P::periods_, 3>("rbtgrdPente_8"),
    BindAt<&P::periods_, 4>("rbtgrdPente_9"),
    BindAt<&P::periods_, 5>("rbtgrdPente_10"),
    BindAt<&P::periods_, 6>("rbtgrdPente_11"),
    BindAt<&P::periods_, 7>("rbtgrdPente_12"),
    BindAt<&P::periods_, 8>("rbtgrdPente_13"),
    BindAt<&P::periods_, 9>("rbtgrdPente_14"),
    BindAt<&P::periods_, 10>("rbtgrdPente_15"),
    BindAt<&P::periods_, 11>("rbtgrdPente_16"),
    BindAt<&P::periods_, 12>("rbtgrdPente_17"),
    BindAt<&P::periods_, 13>("rbtgrdPente_18"),
    BindAt<&P::periods_, 14>("rbtgrdPente_19"),
    BindAt<&P::periods_, 15>("rbtgrdPente_20"),
    BindAt<&P::periods_, 16>("rbtgrdPente_21"),
    BindAt<&P::periods_, 17>("rbtgrdPente_22"),
    Bind<&P::exit_>("btngrdPente_22"),
};

void Wnd_Pente::AttachHandlers() {
  AttachClick(enable_.get(), &P::OnSlopeEnableClick);
  AttachClick(value_key_.get(), &P::OnValueClick);
  for (auto& b : periods_) AttachClick(b.get(), &P::OnPeriodClick);
  AttachClick(exit_.get(), &P::OnExitClick);
  AttachLoaded(grid_.get(), &P::OnGridLoaded);
}

// The period buttons take their labels in the current language, all but
// the last, which keeps the text of the layout.
HRESULT Wnd_Pente::OnGridLoaded(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  plat::xaml::Grid* g = grid_.get();
  SetChildText(g, kEnableBox, GetLangText(TxtSlopeAny), GetLangText(TxtActiveOne));
  SetChildText(heading_.get(), kHeadingCaption, GetLangTextItem(MeasurementKindNames, kPeriodMeasureName));
  for (int child = kFirstPeriod; child < kLastPeriod; child++)
    SetChildText(g, child, GetLangTextItem(TxtPeriodLabels, uint8_t(child + kPeriodOfChild - kPeriodLabelFirstIndex)));
  SetChildChecked(g, kEnableBox, ChannelSetTest(EditedCondition().Trigger.SlotChannels[0], Channel()));
  ShowSlopeValue();
  ShowPeriodChoice();
  return kHrOk;
}

void Wnd_Pente::ShowSlopeValue() {
  const uint8_t ch = Channel();
  char unit[kUnitBytes], text[kValueBytes + 1];
  FormatChannelUnit(ch, unit, sizeof unit);
  FormatChannelValueText(ch, double(Setup.ChannelThresholds[ch][0]), unit, text, sizeof text);
  SetChildText(grid_.get(), kValueKey, text);
}

void Wnd_Pente::ShowPeriodChoice() {
  int32_t& period = SlopePeriod();
  if (period - kPeriodOfChild >= kChildCount)
    SetConfigU32Locked(reinterpret_cast<uint32_t*>(&period), kFirstSlopePeriod);
  PostConfigCommit();
  const int32_t child = period - kPeriodOfChild;
  if (child >= kFirstPeriod && child <= kLastPeriod) SetChildChecked(grid_.get(), child, 1);
}

HRESULT Wnd_Pente::OnSlopeEnableClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  SetConfigBitLocked(&EditedCondition().Trigger.SlotChannels[0].Set, Channel(), enable_->GetIsChecked() ? 1 : 0);
  PostConfigCommit();
  return kHrOk;
}

// The keypad starts from a clean exchange (see the threshold popups).
HRESULT Wnd_Pente::OnValueClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  const uint8_t ch = Channel();
  const float value = Setup.ChannelThresholds[ch][0];
  ResetNumPadExchange();
  NumPadExchangeRecord& x = NumPadExchange;
  // A label is at most kChannelLabelSize - 1 characters.
  std::snprintf(x.legend, sizeof x.legend, "%s %.*s", GetLangText(TxtSlopeChannel), kChannelLabelSize - 1,
                ChannelLabels[ch]);
  std::snprintf(x.signText, sizeof x.signText, "%s", value < 0 ? "-" : "+");
  x.value = std::fabs(double(value));
  CurrentChannel = ch;
  result_.Open(this, kWndNum, &P::OnValueEntered);
  return kHrOk;
}

// The slope value is threshold S1 of the channel: its raw word follows.
HRESULT Wnd_Pente::OnValueEntered(Object* sender, BoolChangedEventArgs* args) {
  if (const HRESULT hr = result_.Take(sender, args); hr != kHrOk) return hr;
  if (NumPadExchange.accepted != 1) return kHrOk;
  const uint8_t ch = Channel();
  SetConfigFloatLocked(&Setup.ChannelThresholds[ch][0], NumPadExchange.value);
  StoreThresholdRaw(ch, 0, Setup.ChannelThresholds[ch][0]);
  PostConfigCommit();
  ShowSlopeValue();
  return kHrOk;
}

HRESULT Wnd_Pente::OnPeriodClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  const int child = GetRadioIndexInParent(sender);
  if (child < kFirstPeriod || child > kLastPeriod) return kHrFail;
  SetConfigU32Locked(reinterpret_cast<uint32_t*>(&SlopePeriod()), uint32_t(child + kPeriodOfChild));
  PostConfigCommit();
  return kHrOk;
}

HRESULT Wnd_Pente::OnExitClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  CloseWindow(1);
  return kHrOk;
}

QAR_USER_CONTROL_FACTORY(Wnd_Pente)
