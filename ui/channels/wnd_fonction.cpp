// Wnd_Fonction: the scaling function of the input CurrentChannel (window
// kWndFonction): the kind of transfer function (none, a change of unit
// through two points, or one of seven laws), its coefficients or points, the
// channel's user unit and number format. Every entry is stored at once and
// handed to the engine, which rescales the channel; the window shows the
// setup again. The exit key closes it with the result signal.
//
// For the change of unit the coefficients hold the points: X1 is
// ChannelCoeffB, X2 ChannelCoeffA, Y1 ChannelCoeffC, Y2 ChannelCoeffD.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/channel_set.h"
#include "core/lang_text.h"
#include "core/setup_block.h"
#include "core/setup_rules.h"
#include "core/texts/channels_texts.h"
#include "core/texts/system_texts.h"
#include "core/value_format.h"
#include "platform/os/codepage.h"
#include "platform/xaml/button.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/radio_button.h"
#include "ui/channels/channel_edits.h"
#include "ui/channels/channel_popup.h"
#include "ui/channels/channel_tables.h"
#include "ui/channels/current_channel.h"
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

constexpr uint8_t kInputChannels = 204;  // only inputs have a scaling function
constexpr uint8_t kKindNone = 0, kKindTwoPoints = 1;
// Children of grdUniteFormat.
enum : int { kUnitCaption = 0, kUnitKey = 1, kFormatCaption = 2, kFormatKeyFirst = 3 };
constexpr int kFormatCount = 3;
// Children of grdCoeff and grdChangeUnite: captions at 2 k, keys at 2 k + 1.
constexpr int kPanelRows = 4;
constexpr int KeyChild(int k) { return 2 * k + 1; }
// The coefficients each kind shows (a, b, then c, then d).
constexpr int kCoefficientsByKind[] = {0, 0, 2, 2, 3, 2, 4, 3, 2};
constexpr size_t kValueSize = 100;
constexpr size_t kUnitTextSize = 7;                                  // a channel unit: at most 6 characters
constexpr size_t kUnitChars = sizeof Setup.ChannelUserUnits[0] - 1;  // 6 and the NUL
constexpr const char* kCoefficientLetters[kPanelRows] = {"a", "b", "c", "d"};
constexpr const char* kPointNames[kPanelRows] = {"X1", "X2", "Y1", "Y2"};

float* Coefficient(uint8_t ch, int k) {
  float* fields[kPanelRows] = {&Setup.ChannelCoeffA[ch], &Setup.ChannelCoeffB[ch], &Setup.ChannelCoeffC[ch],
                               &Setup.ChannelCoeffD[ch]};
  return fields[k];
}
// The points in key order: X1 = b, X2 = a, Y1 = c, Y2 = d.
float* Point(uint8_t ch, int k) {
  static constexpr int kCoefficientOfPoint[kPanelRows] = {1, 0, 2, 3};
  return Coefficient(ch, kCoefficientOfPoint[k]);
}

}  // namespace

class Wnd_Fonction final : public ChannelPopup {
 protected:
  std::span<const ElementBinding> Bindings() const override { return kElements; }
  void AttachHandlers() override;

 private:
  using Handler = HRESULT (Wnd_Fonction::*)(Object*, BoolChangedEventArgs*);

  HRESULT OnGridLoaded(Object* sender, RoutedEventArgs* args);
  HRESULT OnKindClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnUnitFormatClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnCoefficientClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnPointClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnCoefAEntered(Object* sender, BoolChangedEventArgs* args) { return StoreEntry(sender, args, 0, false); }
  HRESULT OnCoefBEntered(Object* sender, BoolChangedEventArgs* args) { return StoreEntry(sender, args, 1, false); }
  HRESULT OnCoefCEntered(Object* sender, BoolChangedEventArgs* args) { return StoreEntry(sender, args, 2, false); }
  HRESULT OnCoefDEntered(Object* sender, BoolChangedEventArgs* args) { return StoreEntry(sender, args, 3, false); }
  HRESULT OnX1Entered(Object* sender, BoolChangedEventArgs* args) { return StoreEntry(sender, args, 0, true); }
  HRESULT OnX2Entered(Object* sender, BoolChangedEventArgs* args) { return StoreEntry(sender, args, 1, true); }
  HRESULT OnY1Entered(Object* sender, BoolChangedEventArgs* args) { return StoreEntry(sender, args, 2, true); }
  HRESULT OnY2Entered(Object* sender, BoolChangedEventArgs* args) { return StoreEntry(sender, args, 3, true); }
  HRESULT OnUnitEntered(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnFormatClosed(Object* sender, BoolChangedEventArgs* args);

  // The setup shown again; coefficients off their limits and a kind off the
  // list repaired first. Hands nothing over: the load and each handler hand
  // their change over once.
  void Refresh();
  void ShowFormat();
  // Coefficient k (or point k) typed: stored, shown, handed over.
  HRESULT StoreEntry(Object* sender, BoolChangedEventArgs* args, int k, bool point);
  HRESULT OpenEntry(int k, bool point);
  bool OpenWithResult(uint32_t window_id, Handler handler) { return result_.Open(this, window_id, handler); }
  HRESULT TakeResult(Object* sender, BoolChangedEventArgs* args) { return result_.Take(sender, args); }
  static bool IsInput() { return CurrentChannel < kInputChannels; }

  plat::xaml::Ref<plat::xaml::Grid> grdFonctions_, grdFonction_;
  plat::xaml::Ref<plat::xaml::RadioButton> kinds_[9];
  plat::xaml::Ref<plat::xaml::Grid> grdUniteFormat_;
  plat::xaml::Ref<plat::xaml::Button> unit_format_keys_[4];  // the unit, then the formats 0..2
  plat::xaml::Ref<plat::xaml::Grid> grdCoeff_;
  plat::xaml::Ref<plat::xaml::Button> coefficient_keys_[kPanelRows];
  plat::xaml::Ref<plat::xaml::Grid> grdChangeUnite_;
  plat::xaml::Ref<plat::xaml::Button> point_keys_[kPanelRows];
  plat::xaml::Ref<plat::xaml::Button> btnFonctionExit_;
  PopupResult result_;  // of the popup this window waits for

  using W = Wnd_Fonction;
  static const ElementBinding kElements[27];
};

const ElementBinding Wnd_Fonction::kElements[27] = {
    Bind<&W::grdFonctions_>("grdFonctions"),
    Bind<&W::grdFonction_>("grdFonction"),
    BindAt<&W::kinds_, 0>("rbtgrdFonction_0"),
    BindAt<&W::kinds_, 1>("rbtgrdFonction_1"),
    BindAt<&W::kinds_, 2>("rbtgrdFonction_2"),
    BindAt<&W::kinds_, 3>("rbtgrdFonction_3"),
    BindAt<&W::kinds_, 4>("rbtgrdFonction_4"),
    BindAt<&W::kinds_, 5>("rbtgrdFonction_5"),
    BindAt<&W::kinds_, 6>("rbtgrdFonction_6"),
    BindAt<&W::kinds_, 7>("rbtgrdFonction_7"),
    BindAt<&W::kinds_, 8>("rbtgrdFonction_8"),
    Bind<&W::grdUniteFormat_>("grdUniteFormat"),
    BindAt<&W::unit_format_keys_, 0>("btngrdUniteFormat_1"),
    BindAt<&W::unit_format_keys_, 1>("btngrdUniteFormat_3"),
    BindAt<&W::unit_format_keys_, 2>("btngrdUniteFormat_4"),
    BindAt<&W::unit_format_keys_, 3>("btngrdUniteFormat_5"),
    Bind<&W::grdCoeff_>("grdCoeff"),
    BindAt<&W::coefficient_keys_, 0>("btngrdCoef_1"),
    BindAt<&W::coefficient_keys_, 1>("btngrdCoef_3"),
    BindAt<&W::coefficient_keys_, 2>("btngrdCoef_5"),
    BindAt<&W::coefficient_keys_, 3>("btngrdCoef_7"),
    Bind<&W::grdChangeUnite_>("grdChangeUnite"),
    BindAt<&W::point_keys_, 0>("btngrdChangeUnite_1"),
    BindAt<&W::point_keys_, 1>("btngrdChangeUnite_3"),
    BindAt<&W::point_keys_, 2>("btngrdChangeUnite_5"),
    BindAt<&W::point_keys_, 3>("btngrdChangeUnite_7"),
    Bind<&W::btnFonctionExit_>("btnFonctionExit"),
};

void Wnd_Fonction::AttachHandlers() {
  for (auto& r : kinds_) AttachClick(r.get(), &W::OnKindClick);
  for (auto& b : unit_format_keys_) AttachClick(b.get(), &W::OnUnitFormatClick);
  for (auto& b : coefficient_keys_) AttachClick(b.get(), &W::OnCoefficientClick);
  for (auto& b : point_keys_) AttachClick(b.get(), &W::OnPointClick);
  AttachClick(btnFonctionExit_.get(), &W::OnExitClick);
  AttachLoaded(grdFonctions_.get(), &W::OnGridLoaded);
}

HRESULT Wnd_Fonction::OnGridLoaded(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  plat::xaml::Grid* kinds = grdFonction_.get();
  SetChildText(kinds, kKindNone, GetLangText(TxtNoFunction));
  SetChildText(kinds, kKindTwoPoints, GetLangText(TxtUnitChangeCaption));
  for (int k = kFunctionKindFirst; k <= kFunctionKindLast; k++)
    SetChildTextW(kinds, k, FunctionKindCaptions[k - kFunctionKindFirst]);
  for (uint8_t k = 0; k < kPanelRows; k++)
    SetChildText(grdCoeff_.get(), 2 * k, GetLangTextItem(TxtCoefficientCaptions, k));
  SetChildText(grdUniteFormat_.get(), kUnitCaption, GetLangText(TxtUnitCaption));
  SetChildText(grdUniteFormat_.get(), kFormatCaption, GetLangText(TxtFormatCaption));
  for (uint8_t k = 0; k < kFormatCount; k++)
    SetChildText(grdUniteFormat_.get(), kFormatKeyFirst + k, GetLangTextItem(TxtNumberFormatList, k));
  Refresh();
  return kHrOk;
}

void Wnd_Fonction::Refresh() {
  if (!IsInput()) return;
  const uint8_t ch = CurrentChannel;
  // A coefficient is written only when the repair changes it, and through
  // the lock: the engine reads them on its own thread.
  for (int k = 0; k < kPanelRows; k++) {
    float* field = Coefficient(ch, k);
    float repaired = *field;
    ClampFloatField(&repaired);
    if (std::memcmp(&repaired, field, sizeof repaired) != 0) SetConfigFloatLocked(field, repaired);
  }
  plat::xaml::Grid* kinds = grdFonction_.get();
  uint8_t& kind = Setup.ChannelFunction[ch];
  int kind_count = 0;
  if (GetChildCount(kinds, &kind_count) == kHrOk && kind >= kind_count) SetConfigByteLocked(&kind, kKindNone);
  SetChildChecked(kinds, kind, 1);
  SetChildText(grdUniteFormat_.get(), kUnitKey, UserUnitText(ch).c_str());

  char text[kValueSize], unit[kValueSize] = {};
  WriteTypeUnit(ch, unit, -1);
  for (int k = 0; k < 2; k++) {  // X1, X2 in the input's own unit
    FormatChannelValueText(ch, *Point(ch, k), unit, text, sizeof text);
    SetChildText(grdChangeUnite_.get(), KeyChild(k), text);
  }
  FormatChannelUnit(ch, unit, kUnitTextSize);
  for (int k = 2; k < kPanelRows; k++) {  // Y1, Y2 in the channel's
    FormatChannelValueText(ch, *Point(ch, k), unit, text, sizeof text);
    SetChildText(grdChangeUnite_.get(), KeyChild(k), text);
  }
  for (int k = 0; k < kPanelRows; k++) {
    char field[kValueTextSize] = {};
    FormatValueField(field, *Coefficient(ch, k), 2);
    SetChildText(grdCoeff_.get(), KeyChild(k), field);
  }

  const bool scaled = kind != kKindNone;
  ShowElement(grdUniteFormat_.get(), scaled ? 1 : 0);
  ShowElement(grdChangeUnite_.get(), kind == kKindTwoPoints ? 1 : 0);
  ShowElement(grdCoeff_.get(), scaled && kind != kKindTwoPoints ? 1 : 0);
  const int shown = kCoefficientsByKind[kind < std::size(kCoefficientsByKind) ? kind : 0];
  for (int k = 2; k < kPanelRows; k++) {
    ShowChild(grdCoeff_.get(), 2 * k, k < shown ? 1 : 0);
    ShowChild(grdCoeff_.get(), KeyChild(k), k < shown ? 1 : 0);
  }
  if (scaled) ShowFormat();
  // Every refresh hands the channel to the engine, which scales it again.
  PostChannelChange();
}

// Only the key of the stored format shows; a format off the list changes nothing.
void Wnd_Fonction::ShowFormat() {
  const uint8_t format = Setup.ChannelScaleMode[CurrentChannel];
  if (format >= kFormatCount) return;
  for (int k = 0; k < kFormatCount; k++) ShowChild(grdUniteFormat_.get(), kFormatKeyFirst + k, k == format ? 1 : 0);
}

HRESULT Wnd_Fonction::OnKindClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  const int kind = GetRadioIndexInParent(sender);
  if (!IsInput() || kind < 0 || kind > kFunctionKindLast) return kHrFail;
  SetConfigByteLocked(&Setup.ChannelFunction[CurrentChannel], kind);
  if (kind == kKindNone) SetConfigByteLocked(&Setup.ChannelScaleMode[CurrentChannel], 0);
  Refresh();
  return kHrOk;
}

HRESULT Wnd_Fonction::OnUnitFormatClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  if (!IsInput()) return kHrFail;
  const int c = GetButtonIndexInParent(sender);
  if (c == kUnitKey) {
    char prompt[sizeof NumPadExchange.legend];
    std::snprintf(prompt, sizeof prompt, "%s %s %s", GetLangText(TxtUnitCaption), GetLangText(TxtChannelWord),
                  ChannelLabels[CurrentChannel]);
    PrepareTextKeyboard(prompt, UserUnitText(CurrentChannel).c_str(), kUnitChars);
    OpenWithResult(kWndTexte, &W::OnUnitEntered);
  } else if (c >= kFormatKeyFirst && c < kFormatKeyFirst + kFormatCount) {
    OpenWithResult(kWndFormatNombre, &W::OnFormatClosed);
  }
  return kHrOk;
}

HRESULT Wnd_Fonction::OpenEntry(int k, bool point) {
  if (!IsInput()) return kHrFail;
  const uint8_t ch = CurrentChannel;
  char legend[sizeof NumPadExchange.legend];
  std::snprintf(legend, sizeof legend, "%s %s %s %s", GetLangText(TxtCoefficientLegend),
                point ? kPointNames[k] : kCoefficientLetters[k], GetLangText(TxtChannelWord), ChannelLabels[ch]);
  KeypadEntry entry;
  entry.legend = legend;
  entry.value = point ? *Point(ch, k) : *Coefficient(ch, k);
  if (point) {
    entry.channel_unit = true;  // X in the input type's unit, Y in the channel's
    entry.of_input_type = k < 2;
  } else {
    entry.hide_prefix_keys = true;
  }
  static constexpr Handler kCoefficientResults[kPanelRows] = {&W::OnCoefAEntered, &W::OnCoefBEntered,
                                                              &W::OnCoefCEntered, &W::OnCoefDEntered};
  static constexpr Handler kPointResults[kPanelRows] = {&W::OnX1Entered, &W::OnX2Entered, &W::OnY1Entered,
                                                        &W::OnY2Entered};
  return OpenKeypad(entry, point ? kPointResults[k] : kCoefficientResults[k]) ? kHrOk : kHrFail;
}

HRESULT Wnd_Fonction::OnCoefficientClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  const int c = GetButtonIndexInParent(sender);
  return c >= 0 && c % 2 == 1 && c / 2 < kPanelRows ? OpenEntry(c / 2, false) : kHrOk;
}

HRESULT Wnd_Fonction::OnPointClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  const int c = GetButtonIndexInParent(sender);
  return c >= 0 && c % 2 == 1 && c / 2 < kPanelRows ? OpenEntry(c / 2, true) : kHrOk;
}

HRESULT Wnd_Fonction::StoreEntry(Object* sender, BoolChangedEventArgs* args, int k, bool point) {
  double v = 0;
  if (const HRESULT hr = TakeKeypadValue(sender, args, &v); HrFailed(hr)) return hr;
  if (!IsInput()) return kHrFail;
  const uint8_t ch = CurrentChannel;
  SetConfigFloatLocked(point ? Point(ch, k) : Coefficient(ch, k), double(float(v)));
  Refresh();
  return kHrOk;
}

HRESULT Wnd_Fonction::OnUnitEntered(Object* sender, BoolChangedEventArgs* args) {
  if (const HRESULT hr = TakeResult(sender, args); hr != kHrOk) return hr;
  if (!IsInput() || !StoreEnteredUserUnit(CurrentChannel)) return kHrOk;
  Refresh();
  return kHrOk;
}

HRESULT Wnd_Fonction::OnFormatClosed(Object* sender, BoolChangedEventArgs* args) {
  if (const HRESULT hr = TakeResult(sender, args); hr != kHrOk) return hr;
  Refresh();
  return kHrOk;
}

QAR_USER_CONTROL_FACTORY(Wnd_Fonction)
