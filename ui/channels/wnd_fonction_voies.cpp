// Wnd_FonctionVoies: one function channel (window kWndFonctionVoies), the
// channel CurrentChannel (204..243) as (a X) op (b Y) + c of two source
// channels X and Y, with its coefficients, user unit and number format. The
// sources are chosen on the single channel picker; every change is stored at
// once and handed to the engine, and the window shows the setup again. The
// exit key closes it with the result signal for its opener.
//
// The coefficients keep the letters of the inputs' transfer functions: "a"
// is ChannelCoeffA (the factor of X), the key "b" is ChannelCoeffC (the
// factor of Y) and the key "c" is ChannelCoeffB (the constant added).
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "core/channel_set.h"
#include "core/lang_text.h"
#include "core/setup_block.h"
#include "core/texts/channels_texts.h"
#include "core/texts/system_texts.h"
#include "platform/os/codepage.h"
#include "platform/xaml/button.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/radio_button.h"
#include "ui/acquisition/channel_pick_exchange.h"
#include "ui/channels/channel_edits.h"
#include "ui/channels/channel_popup.h"
#include "ui/channels/current_channel.h"
#include "ui/shell/call_queue.h"
#include "ui/shell/deferred_calls.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/locked_setters.h"
#include "ui/shell/num_pad_exchange.h"
#include "ui/shell/popup_result.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/text_pad_exchange.h"
#include "ui/shell/ui_utilities.h"
#include "ui/shell/user_control_classes.h"
#include "ui/shell/value_text.h"

namespace {

// Function channels are numbered 204..243. The per-function arrays of Setup (FunctionSourceA,
// FunctionOperator and so on) run 0..39, so channel 210 uses entry 6 there, while the Channel...
// arrays take the channel number itself.
constexpr uint8_t kFirstFunctionChannel = 204;
constexpr int kFunctionChannels = 40;
// Children of grdEntreVoiesCoeff.
enum CoeffChild : int {
  // Captions sit at even children and their keys one further on, so coefficient k has its caption
  // at 2 k and its key at 2 k + 1. The format caption at 8 is followed by three keys in a row,
  // 9..11.
  kCaptionA = 0,
  kKeyA = 1,
  kKeyB = 3,
  kKeyC = 5,
  kCaptionUnit = 6,
  kKeyUnit = 7,
  kCaptionFormat = 8,
  kKeyFormatFirst = 9,
};
constexpr int kFormatCount = 3;
constexpr int kCaptionChild = 1;  // the text of a label grid
constexpr int kSourceHintChild = 1;
// The modes: 0 (a X) op (b Y) + c; 1..3 a function of X alone, by kind 0 RMS, 1 frequency, 2 filter.
constexpr int kModeTwoSources = 0;
// The last kind of a function of X alone. A kind is one less than its child in the mode grid: kind
// 2 is the mode button at child 3.
constexpr uint8_t kSingleKindFilter = 2;
// Bounds the clicked operator; Refresh checks the stored one against the child count of the grid
// instead.
constexpr int kOperatorCount = 4;
constexpr size_t kValueSize = 100;
constexpr size_t kUnitChars = sizeof Setup.ChannelUserUnits[0] - 1;  // 6 and the NUL
// Being negative, it fails the range test in Refresh, so no source is written while the exchange
// is at rest.
constexpr int kChoiceNone = -1;
// Tells Refresh, through SourceChoiceTarget, which of the two sources a pending choice belongs to.
enum Target : uint32_t { kTargetX = 0, kTargetY = 1 };

// The name shown on a source key; "?" for a number past the channels.
std::u16string SourceName(uint8_t source) {
  // The stored source is a plain byte and can exceed the labelled channels, so the name is looked
  // up only after this test.
  return source < kLabelledChannelCount ? ChannelNameText(source) : std::u16string(u"?");
}

}  // namespace

// Handlers write Setup through the locked setters and then mostly call Refresh, which redraws from
// Setup, so the window keeps no copy of the values. Keypad, text keyboard, format window and
// channel picker are opened with a member function as result handler, which runs when the popup
// closes and finishes the change.
class Wnd_FonctionVoies final : public ChannelPopup {
 protected:
  std::span<const ElementBinding> Bindings() const override { return kElements; }
  void AttachHandlers() override;

 private:
  using Handler = HRESULT (Wnd_FonctionVoies::*)(Object*, BoolChangedEventArgs*);

  HRESULT OnGridLoaded(Object* sender, RoutedEventArgs* args);
  HRESULT OnModeClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnOperatorClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnFilterClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnCoefficientClick(Object* sender, RoutedEventArgs* args);
  // X and Y share the code for opening and for taking the result; the pairs of thin handlers exist
  // because a click or result handler carries no argument naming the source.
  HRESULT OnSelectX(Object* sender, RoutedEventArgs* args) { return OpenSourceChoice(sender, args, kTargetX); }
  HRESULT OnSelectY(Object* sender, RoutedEventArgs* args) { return OpenSourceChoice(sender, args, kTargetY); }
  HRESULT OnSourceXChosen(Object* sender, BoolChangedEventArgs* args) { return TakeSource(sender, args, kTargetX); }
  HRESULT OnSourceYChosen(Object* sender, BoolChangedEventArgs* args) { return TakeSource(sender, args, kTargetY); }
  HRESULT OnCoefAEntered(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnCoefBEntered(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnCoefCEntered(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnUnitEntered(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnFormatClosed(Object* sender, BoolChangedEventArgs* args);

  // The setup shown again; a pending source choice stored first.
  void Refresh();
  void ShowFormat();
  HRESULT OpenSourceChoice(Object* sender, RoutedEventArgs* args, Target target);
  HRESULT TakeSource(Object* sender, BoolChangedEventArgs* args, Target target);
  HRESULT StoreCoefficient(Object* sender, BoolChangedEventArgs* args, float* field);
  bool OpenWithResult(uint32_t window_id, Handler handler) { return result_.Open(this, window_id, handler); }
  HRESULT TakeResult(Object* sender, BoolChangedEventArgs* args) { return result_.Take(sender, args); }
  // Must hold before Index() is used: for an input channel such as 10 the index would be -194,
  // outside the function arrays.
  static bool IsFunctionChannel() {
    return CurrentChannel >= kFirstFunctionChannel && CurrentChannel < kFirstFunctionChannel + kFunctionChannels;
  }
  static int Index() { return CurrentChannel - kFirstFunctionChannel; }

  plat::xaml::Ref<plat::xaml::Grid> grdFonctionVoies_, grdEntreVoiesMode_;
  // In child order of the mode grid: the two-source form, then RMS, frequency and filter of X.
  plat::xaml::Ref<plat::xaml::RadioButton> modes_[4];
  plat::xaml::Ref<plat::xaml::Grid> grdEtiquetteMode_, grdEntreVoiesX_;
  plat::xaml::Ref<plat::xaml::Button> btngrdSelect_VoieX_;
  plat::xaml::Ref<plat::xaml::Grid> grdEtiquetteX_, grdEntreVoiesOper_;
  plat::xaml::Ref<plat::xaml::RadioButton> operators_[kOperatorCount];
  plat::xaml::Ref<plat::xaml::Grid> grdEntreVoiesY_;
  plat::xaml::Ref<plat::xaml::Button> btngrdSelect_VoieY_;
  plat::xaml::Ref<plat::xaml::Grid> grdEtiquetteY_, grdEntreVoiesCoeff_;
  // The slot here is not the child number: slots 0..3 are children 1, 3, 5, 7 and slots 4..6 are
  // children 9, 10, 11. OnCoefficientClick works with the child number.
  plat::xaml::Ref<plat::xaml::Button> coeff_keys_[7];  // a, b, c, unit, the three formats
  plat::xaml::Ref<plat::xaml::Grid> grdEntreVoiesFiltre_;
  plat::xaml::Ref<plat::xaml::RadioButton> filters_[5];
  plat::xaml::Ref<plat::xaml::Grid> grdEtiquetteFiltre_;
  plat::xaml::Ref<plat::xaml::Button> btnEntreVoiesExit_;
  PopupResult result_;  // of the popup this window waits for

  using W = Wnd_FonctionVoies;
  // The size stands here and at the definition, and both must change together when an element is
  // added.
  static const ElementBinding kElements[34];
};

const ElementBinding Wnd_FonctionVoies::kElements[34] = {
    Bind<&W::grdFonctionVoies_>("grdFonctionVoies"),        Bind<&W::grdEntreVoiesMode_>("grdEntreVoiesMode"),
    BindAt<&W::modes_, 0>("rbtgrdEntreVoiesMode_0"),        BindAt<&W::modes_, 1>("rbtgrdEntreVoiesMode_1"),
    BindAt<&W::modes_, 2>("rbtgrdEntreVoiesMode_2"),        BindAt<&W::modes_, 3>("rbtgrdEntreVoiesMode_3"),
    Bind<&W::grdEtiquetteMode_>("grdEtiquetteMode"),        Bind<&W::grdEntreVoiesX_>("grdEntreVoiesX"),
    Bind<&W::btngrdSelect_VoieX_>("btngrdSelect_VoieX"),    Bind<&W::grdEtiquetteX_>("grdEtiquetteX"),
    Bind<&W::grdEntreVoiesOper_>("grdEntreVoiesOper"),      BindAt<&W::operators_, 0>("rbtgrdEntreVoiesOper_0"),
    BindAt<&W::operators_, 1>("rbtgrdEntreVoiesOper_1"),    BindAt<&W::operators_, 2>("rbtgrdEntreVoiesOper_2"),
    BindAt<&W::operators_, 3>("rbtgrdEntreVoiesOper_3"),    Bind<&W::grdEntreVoiesY_>("grdEntreVoiesY"),
    Bind<&W::btngrdSelect_VoieY_>("btngrdSelect_VoieY"),    Bind<&W::grdEtiquetteY_>("grdEtiquetteY"),
    Bind<&W::grdEntreVoiesCoeff_>("grdEntreVoiesCoeff"),    BindAt<&W::coeff_keys_, 0>("btngrdEntreVoiesCoeff_1"),
    BindAt<&W::coeff_keys_, 1>("btngrdEntreVoiesCoeff_3"),  BindAt<&W::coeff_keys_, 2>("btngrdEntreVoiesCoeff_5"),
    BindAt<&W::coeff_keys_, 3>("btngrdEntreVoiesCoeff_7"),  BindAt<&W::coeff_keys_, 4>("btngrdEntreVoiesCoeff_9"),
    BindAt<&W::coeff_keys_, 5>("btngrdEntreVoiesCoeff_10"), BindAt<&W::coeff_keys_, 6>("btngrdEntreVoiesCoeff_11"),
    Bind<&W::grdEntreVoiesFiltre_>("grdEntreVoiesFiltre"),  BindAt<&W::filters_, 0>("rbtgrdEntreVoiesFiltre_0"),
    BindAt<&W::filters_, 1>("rbtgrdEntreVoiesFiltre_1"),    BindAt<&W::filters_, 2>("rbtgrdEntreVoiesFiltre_2"),
    BindAt<&W::filters_, 3>("rbtgrdEntreVoiesFiltre_3"),    BindAt<&W::filters_, 4>("rbtgrdEntreVoiesFiltre_4"),
    Bind<&W::grdEtiquetteFiltre_>("grdEtiquetteFiltre"),    Bind<&W::btnEntreVoiesExit_>("btnEntreVoiesExit"),
};

// Each group of keys shares one handler, which finds the pressed key by its position in the parent
// grid. Moving a child in the layout therefore changes what a click means, even when its name
// stays the same.
void Wnd_FonctionVoies::AttachHandlers() {
  for (auto& r : modes_) AttachClick(r.get(), &W::OnModeClick);
  for (auto& r : operators_) AttachClick(r.get(), &W::OnOperatorClick);
  for (auto& b : coeff_keys_) AttachClick(b.get(), &W::OnCoefficientClick);
  for (auto& r : filters_) AttachClick(r.get(), &W::OnFilterClick);
  AttachClick(btnEntreVoiesExit_.get(), &W::OnExitClick);
  AttachClick(btngrdSelect_VoieX_.get(), &W::OnSelectX);
  AttachClick(btngrdSelect_VoieY_.get(), &W::OnSelectY);
  AttachLoaded(grdFonctionVoies_.get(), &W::OnGridLoaded);
}

// Writes the captions that depend on the language once, then lets Refresh fill in the values. For
// a function channel, opening the window therefore also posts a CommitConfig, without any entry.
HRESULT Wnd_FonctionVoies::OnGridLoaded(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  char text[kValueSize];
  // Only modes 2 and 3 get a caption here, built as the translated word followed by "( x )"; the
  // buttons of modes 0 and 1 are left as they are.
  std::snprintf(text, sizeof text, "%s ( x )", GetLangText(TxtInputTypeFrequency));
  SetChildText(grdEntreVoiesMode_.get(), 2, text);
  std::snprintf(text, sizeof text, "%s ( x )", GetLangText(TxtFilter));
  SetChildText(grdEntreVoiesMode_.get(), 3, text);
  SetChildText(grdEntreVoiesX_.get(), kSourceHintChild, GetLangText(TxtChooseChannel));
  SetChildText(grdEntreVoiesY_.get(), kSourceHintChild, GetLangText(TxtChooseChannel));
  SetChildText(grdEtiquetteMode_.get(), kCaptionChild, GetLangText(TxtModeCaption));
  SetChildText(grdEtiquetteX_.get(), kCaptionChild, GetLangText(TxtChannelX));
  SetChildText(grdEtiquetteY_.get(), kCaptionChild, GetLangText(TxtChannelY));
  SetChildText(grdEtiquetteFiltre_.get(), kCaptionChild, GetLangText(TxtFilter));
  plat::xaml::Grid* coeff = grdEntreVoiesCoeff_.get();
  for (uint8_t k = 0; k < 3; k++) SetChildText(coeff, kCaptionA + 2 * k, GetLangTextItem(TxtCoefficientCaptions, k));
  SetChildText(coeff, kCaptionUnit, GetLangText(TxtUnitCaption));
  SetChildText(coeff, kCaptionFormat, GetLangText(TxtFormatCaption));
  for (uint8_t k = 0; k < kFormatCount; k++)
    SetChildText(coeff, kKeyFormatFirst + k, GetLangTextItem(TxtNumberFormatList, k));
  Refresh();
  return kHrOk;
}

// Stores a pending source first, then shows the form the channel has, repairing an operator off
// the list on the way. It ends by posting CommitConfig, so a handler that calls it need not post
// that itself. Outside the function channels it does nothing.
void Wnd_FonctionVoies::Refresh() {
  if (!IsFunctionChannel()) return;
  const int i = Index();
  const int32_t choice = SingleChannelResult;
  // Zero is a valid channel, hence the test against negative values and not against zero.
  const bool chosen = choice >= 0 && choice < kLabelledChannelCount;
  // Written before the name is read on the next line, so the key already shows the new source. X
  // is stored in both forms of the channel, Y only in the two-source branch below.
  if (SourceChoiceTarget == kTargetX && chosen) SetConfigByteLocked(&Setup.FunctionSourceA[i], choice);
  SetChildTextW(grdEntreVoiesX_.get(), 0, SourceName(Setup.FunctionSourceA[i]).c_str());
  // Zero selects the form with two sources, any other value the function of X alone.
  if (Setup.FunctionChannelOn[i] == 0) {
    SetChildChecked(grdEntreVoiesMode_.get(), kModeTwoSources, 1);
    plat::xaml::Grid* oper = grdEntreVoiesOper_.get();
    ShowElement(oper, 1);
    // A reference into Setup, so the tick below follows the repaired value. With four operator
    // buttons a stored 7 becomes 0 and the first button is ticked; if the children cannot be
    // counted, the value is left alone.
    uint8_t& op = Setup.FunctionOperator[i];
    int operators = 0;
    if (GetChildCount(oper, &operators) == kHrOk && op >= operators) SetConfigByteLocked(&op, 0);
    SetChildChecked(oper, op, 1);
    if (SourceChoiceTarget == kTargetY && chosen) SetConfigByteLocked(&Setup.FunctionSourceB[i], choice);
    ShowElement(grdEntreVoiesY_.get(), 1);
    SetChildTextW(grdEntreVoiesY_.get(), 0, SourceName(Setup.FunctionSourceB[i]).c_str());
    plat::xaml::Grid* coeff = grdEntreVoiesCoeff_.get();
    ShowElement(coeff, 1);
    const uint8_t ch = CurrentChannel;
    // B and C are crossed between key and field: for (2 X) op (3 Y) + 5, ChannelCoeffA holds 2,
    // ChannelCoeffC holds 3 and ChannelCoeffB holds 5.
    const std::pair<int, float> values[] = {
        {kKeyA, Setup.ChannelCoeffA[ch]}, {kKeyB, Setup.ChannelCoeffC[ch]}, {kKeyC, Setup.ChannelCoeffB[ch]}};
    char text[kValueSize];
    for (const auto& [child, value] : values) {
      FormatChannelValueEng(ch, value, text, sizeof text);
      SetChildText(coeff, child, text);
    }
    SetChildText(coeff, kKeyUnit, UserUnitText(ch).c_str());
    ShowFormat();
    ShowElement(grdEntreVoiesFiltre_.get(), 0);
  } else {
    // A function of X alone uses neither operator, second source nor coefficients. Unit and format
    // keys are children of the coefficient grid and disappear with it, so ShowFormat is not called
    // here.
    ShowElement(grdEntreVoiesOper_.get(), 0);
    ShowElement(grdEntreVoiesY_.get(), 0);
    ShowElement(grdEntreVoiesCoeff_.get(), 0);
    const uint8_t kind = Setup.FunctionUnitMode[i];
    // Kind 1 ticks mode button 2 and hides the filters; kind 2 ticks button 3 and shows them. A
    // kind above 2 is not repaired: no button is ticked and the filter grid stays as it was.
    if (kind <= kSingleKindFilter) {
      SetChildChecked(grdEntreVoiesMode_.get(), kind + 1, 1);
      ShowElement(grdEntreVoiesFiltre_.get(), kind == kSingleKindFilter ? 1 : 0);
    }
  }
  // Posted on every pass, whether or not a value changed.
  PostBackgroundCall(CommitConfig);
}

// Only the key of the stored format shows; a format off the list changes nothing.
void Wnd_FonctionVoies::ShowFormat() {
  // Indexed by channel number, not by Index(). Format 1 shows child 10 and hides 9 and 11, so the
  // visible key both names the format and opens the window to change it.
  const uint8_t format = Setup.ChannelScaleMode[CurrentChannel];
  if (format >= kFormatCount) return;
  for (int k = 0; k < kFormatCount; k++) ShowChild(grdEntreVoiesCoeff_.get(), kKeyFormatFirst + k, k == format ? 1 : 0);
}

// Child 0 selects the two-source form; children 1..3 select a function of X and store its kind.
// Going back to child 0 leaves the stored kind untouched, just as the operator, second source and
// coefficients survive a function of X.
HRESULT Wnd_FonctionVoies::OnModeClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  const int index = GetRadioIndexInParent(sender);
  if (!IsFunctionChannel() || index < 0 || index > kSingleKindFilter + 1) return kHrFail;
  const int i = Index();
  if (index == kModeTwoSources) {
    SetConfigByteLocked(&Setup.FunctionChannelOn[i], 0);
  } else {
    SetConfigByteLocked(&Setup.FunctionChannelOn[i], 1);
    SetConfigByteLocked(&Setup.FunctionUnitMode[i], index - 1);
  }
  Refresh();  // which hands the change over (CommitConfig)
  // Queued after the CommitConfig that Refresh has posted. The mode is the one change in this
  // window that also asks for this update.
  PostBackgroundCall(DeferredUpdateSelectedChannel);
  return kHrOk;
}

// Nothing else on display depends on the operator, so there is no Refresh, and CommitConfig has to
// be posted here directly.
HRESULT Wnd_FonctionVoies::OnOperatorClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  const int index = GetRadioIndexInParent(sender);
  if (!IsFunctionChannel() || index < 0 || index >= kOperatorCount) return kHrFail;
  SetConfigByteLocked(&Setup.FunctionOperator[Index()], index);
  PostBackgroundCall(CommitConfig);
  return kHrOk;
}

// The filters of a single-source channel are shown but select nothing yet.
HRESULT Wnd_FonctionVoies::OnFilterClick(Object* sender, RoutedEventArgs* args) {
  return sender && args ? kHrOk : kHrInvalidArg;
}

// ---- the sources ----

HRESULT Wnd_FonctionVoies::OpenSourceChoice(Object* sender, RoutedEventArgs* args, Target target) {
  if (!sender || !args) return kHrInvalidArg;
  if (!IsFunctionChannel()) return kHrFail;
  const int i = Index();
  // Set before the picker opens, so that it has the present source to start from. The target is
  // not recorded yet; it is carried by the result handler chosen on the next line.
  SingleChannelInitial = target == kTargetX ? Setup.FunctionSourceA[i] : Setup.FunctionSourceB[i];
  OpenWithResult(kWndValidationVoieSingle, target == kTargetX ? &W::OnSourceXChosen : &W::OnSourceYChosen);
  return kHrOk;
}

// The picker closed, with a choice or without: the choice is stored by the
// refresh, and the exchange is back at rest.
HRESULT Wnd_FonctionVoies::TakeSource(Object* sender, BoolChangedEventArgs* args, Target target) {
  // Any result other than kHrOk ends here, with the exchange and the sources untouched.
  if (const HRESULT hr = TakeResult(sender, args); hr != kHrOk) return hr;
  // Must precede Refresh, which reads it to decide where the choice goes.
  SourceChoiceTarget = target;
  Refresh();
  // Must follow Refresh, which still needs the choice. Left in place, a picked channel 12 would be
  // written to the same source again by each later refresh.
  SingleChannelResult = kChoiceNone;
  return kHrOk;
}

// ---- the coefficients, unit and format ----

HRESULT Wnd_FonctionVoies::OnCoefficientClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  if (!IsFunctionChannel()) return kHrFail;
  const uint8_t ch = CurrentChannel;
  const int c = GetButtonIndexInParent(sender);
  const char* label = ChannelLabels[ch];
  // As long as the legend field of the number pad; snprintf cuts a longer text and still ends it
  // with a NUL.
  char legend[sizeof NumPadExchange.legend];
  // Opens the keypad on the present value of one coefficient. The field to write is not passed on:
  // the result handler names it, so letter, value and handler must belong together in each call
  // below.
  const auto keypad = [&](const char* letter, float value, Handler handler) {
    std::snprintf(legend, sizeof legend, "%s %s %s %s", GetLangText(TxtCoefficientLegend), letter,
                  GetLangText(TxtFunctionWord), label);
    KeypadEntry entry;
    entry.legend = legend;
    entry.value = value;
    return OpenKeypad(entry, handler) ? kHrOk : kHrFail;
  };
  switch (c) {
    case kKeyA: return keypad("a", Setup.ChannelCoeffA[ch], &W::OnCoefAEntered);
    case kKeyB: return keypad("B", Setup.ChannelCoeffC[ch], &W::OnCoefBEntered);
    case kKeyC: return keypad("c", Setup.ChannelCoeffB[ch], &W::OnCoefCEntered);
    case kKeyUnit: {
      std::snprintf(legend, sizeof legend, "%s %s %s", GetLangText(TxtUnitCaption), GetLangText(TxtFunctionWord),
                    label);
      // The prompt, the present unit and the length limit are handed over before the keyboard
      // window opens.
      PrepareTextKeyboard(legend, UserUnitText(ch).c_str(), kUnitChars);
      OpenWithResult(kWndTexte, &W::OnUnitEntered);
      return kHrOk;
    }
    default:
      // Whichever format key is visible opens the same window. Captions and unknown children fall
      // through to kHrOk without effect.
      if (c >= kKeyFormatFirst && c < kKeyFormatFirst + kFormatCount)
        OpenWithResult(kWndFormatNombre, &W::OnFormatClosed);
      return kHrOk;
  }
}

// Common end of the three coefficient entries. The callers work out the field from CurrentChannel
// when the keypad closes, not when it opened, so the channel must stay the same in between. A
// failed result is returned with nothing stored.
HRESULT Wnd_FonctionVoies::StoreCoefficient(Object* sender, BoolChangedEventArgs* args, float* field) {
  double v = 0;
  if (const HRESULT hr = TakeKeypadValue(sender, args, &v); HrFailed(hr)) return hr;
  // Rounded to float first, so the setter receives exactly what the field can hold: a typed 0.1 is
  // passed on as about 0.10000000149.
  SetConfigFloatLocked(field, double(float(v)));
  Refresh();
  return kHrOk;
}
HRESULT Wnd_FonctionVoies::OnCoefAEntered(Object* sender, BoolChangedEventArgs* args) {
  return StoreCoefficient(sender, args, &Setup.ChannelCoeffA[CurrentChannel]);
}
// Key b goes with ChannelCoeffC, and key c below with ChannelCoeffB. Refresh and
// OnCoefficientClick use the same pairing; if one of them differed, an entry would appear under
// the other key.
HRESULT Wnd_FonctionVoies::OnCoefBEntered(Object* sender, BoolChangedEventArgs* args) {
  return StoreCoefficient(sender, args, &Setup.ChannelCoeffC[CurrentChannel]);
}
HRESULT Wnd_FonctionVoies::OnCoefCEntered(Object* sender, BoolChangedEventArgs* args) {
  return StoreCoefficient(sender, args, &Setup.ChannelCoeffB[CurrentChannel]);
}

HRESULT Wnd_FonctionVoies::OnUnitEntered(Object* sender, BoolChangedEventArgs* args) {
  if (const HRESULT hr = TakeResult(sender, args); hr != kHrOk) return hr;
  // When StoreEnteredUserUnit reports false there is nothing new to show or commit, and the
  // handler still ends with kHrOk.
  if (!IsFunctionChannel() || !StoreEnteredUserUnit(CurrentChannel)) return kHrOk;
  Refresh();
  return kHrOk;
}

// Writes no format itself: Refresh reads ChannelScaleMode again and shows the key that matches it.
HRESULT Wnd_FonctionVoies::OnFormatClosed(Object* sender, BoolChangedEventArgs* args) {
  if (const HRESULT hr = TakeResult(sender, args); hr != kHrOk) return hr;
  Refresh();
  return kHrOk;
}

QAR_USER_CONTROL_FACTORY(Wnd_FonctionVoies)
