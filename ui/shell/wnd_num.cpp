// Wnd_Num: the numeric keypad (window kWndNum). The caller fills
// NumPadExchange (prompt, hint, unit, options, start value), opens the window
// and attaches its result delegate; the keypad shows the entry on a one-line
// display (sign, number, exponent, unit with SI prefix), edits it at the
// caret key by key (the keys act when touched), reads the display back
// after every edit, and on OK leaves the signed value in the bare unit with
// accepted 1, clears the options and closes with the result signal. One
// mode edits a short text instead (dotted addresses) and returns it in text.
// The keypad checks no range: each caller limits or refuses the value.
#include "ui/shell/wnd_num.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "acquisition/fpga_port.h"
#include "acquisition/sample_periods.h"
#include "core/channel_set.h"
#include "core/lang_text.h"
#include "core/setup_block.h"
#include "core/setup_modes.h"
#include "core/value_format.h"
#include "platform/os/codepage.h"
#include "platform/xaml/button.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/text_block.h"
#include "platform/xaml/text_box.h"
#include "platform/xaml/text_layout.h"
#include "settings/recording_capacity.h"
#include "ui/channels/current_channel.h"
#include "ui/shell/custom_user_control.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/num_pad_exchange.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/user_control_classes.h"
#include "ui/shell/value_text.h"

namespace {

enum Key : int {
  kKeyPoint = 10,
  kKeySign = 11,
  kKeyExp = 12,
  kKeyClear = 13,
  kKeyDeleteLeft = 14,
  kKeyDeleteRight = 15,
  kKeyCaretLeft = 16,
  kKeyCaretRight = 17,
  kKeyOk = 18,
  kKeyCancel = 19,
};
constexpr int kKeyCount = 20;
constexpr int kDisplayChild = 20;  // of grdNum
constexpr int kHintText = 1;       // of grdMinMax
constexpr int kLegendText = 1;     // of grdLegende
constexpr size_t kDisplayMax = 199;
constexpr size_t kReadableDisplay = 100;  // a display this long reads as 0
constexpr char kOhm[] = "ohm";
constexpr char16_t kOhmSign = u'\u03A9';

NumPadExchangeRecord& X = NumPadExchange;

// The text cut to the field and terminated.
template <size_t N>
void CopyText(char (&field)[N], const char* text) {
  const size_t n = text ? strnlen(text, N - 1) : 0;
  std::memmove(field, text ? text : "", n);
  field[n] = '\0';
}

std::u16string Widen(const char* s) { return plat::Cp1252ToUtf16(s); }

bool IsOhm() { return std::strcmp(X.unitText, kOhm) == 0; }

// The unit of the channel being edited, when the caller gave none.
void TakeChannelUnit() {
  if (X.unitGiven) return;
  char unit[sizeof X.unitText] = {};
  if (X.unitFromInputType == 1)
    WriteTypeUnit(CurrentChannel, unit, -1);
  else
    FormatChannelUnit(CurrentChannel, unit, sizeof unit);
  CopyText(X.unitText, unit);
}

}  // namespace

void ResetNumPadExchange() {
  X.textEntry = X.integerEntry = X.unitGiven = X.unitFromInputType = 0;
  X.plainUnit = X.hidePrefixKeys = X.noSubmultiples = X.kiloMegaPrefixes = 0;
  X.unsignedEntry = X.freshEntry = X.preTriggerPreview = 0;
  X.multiplier = 0.0;
  X.unitText[0] = X.signText[0] = X.legend[0] = X.rangeHint[0] = X.exponentMark[0] = X.exponentSign[0] = '\0';
}

void PrepareNumPad(const char* legend, const char* start_text) {
  ResetNumPadExchange();
  CopyText(X.legend, legend);
  CopyText(X.text, start_text);
  X.textEntry = 1;
  X.unitGiven = 1;
  X.unitText[0] = '\0';
  X.unsignedEntry = 1;
}

class Wnd_Num final : public CustomUserControl {
 protected:
  std::span<const ElementBinding> Bindings() const override { return kElements; }
  void AttachHandlers() override;

 private:
  HRESULT OnGridLoaded(Object* sender, RoutedEventArgs* args);
  HRESULT OnKeyClick(Object* sender, MouseEventArgs* args);
  HRESULT OnUnitClick(Object* sender, MouseEventArgs* args);
  HRESULT OnKeyClickDoesNothing(Object* sender, RoutedEventArgs* args) {
    return sender && args ? kHrOk : kHrInvalidArg;
  }

  plat::xaml::Ref<plat::xaml::TextBox> Display() const {
    plat::xaml::Ref<plat::xaml::TextBox> box;
    GetChildTextBox(grdNum_.get(), kDisplayChild, &box);
    return box;
  }
  std::u16string DisplayText() const { return Display() ? Display()->GetText() : std::u16string(); }
  void SetDisplay(const std::u16string& text, size_t caret) { SetTextBoxText(Display().get(), text, caret); }
  size_t Caret() const { return Display() ? Display()->GetSelectionStart() : 0; }
  // The first position the caret may take: after the sign of a signed entry.
  size_t FirstCaret() const { return X.unsignedEntry ? 0 : 1; }
  // Characters at the end the caret may not pass: the unit.
  size_t UnitLength() const { return IsOhm() ? 1 : std::strlen(X.unitText); }
  void ShowPrefixKey(int i, bool shown) { ShowButton(btngrdNumUnite_[i].get(), shown ? 1 : 0); }
  void SetPrefixCaption(int i, const std::u16string& caption);

  void ShowValue();
  void ReadEntry();
  void ShowPreTriggerPreview();
  void StartNewNumber(const char* sign);
  HRESULT SignKey(size_t caret);

  uint8_t numberBlank_ = 0;  // the number part left blank: a new number begun

  plat::xaml::Ref<plat::xaml::Grid> grdNum_, grdLegende_, grdNumUnite_, grdMinMax_;
  plat::xaml::Ref<plat::xaml::TextBlock> lblTexte_;
  plat::xaml::Ref<plat::xaml::Button> btngrdNum_[kKeyCount], btngrdNumUnite_[4];
  static const ElementBinding kElements[29];
};

const ElementBinding Wnd_Num::kElements[29] = {
    Bind<&Wnd_Num::grdNum_>("grdNum"),
    BindAt<&Wnd_Num::btngrdNum_, 0>("btngrdNum_0"),
    BindAt<&Wnd_Num::btngrdNum_, 1>("btngrdNum_1"),
    BindAt<&Wnd_Num::btngrdNum_, 2>("btngrdNum_2"),
    BindAt<&Wnd_Num::btngrdNum_, 3>("btngrdNum_3"),
    BindAt<&Wnd_Num::btngrdNum_, 4>("btngrdNum_4"),
    BindAt<&Wnd_Num::btngrdNum_, 5>("btngrdNum_5"),
    BindAt<&Wnd_Num::btngrdNum_, 6>("btngrdNum_6"),
    BindAt<&Wnd_Num::btngrdNum_, 7>("btngrdNum_7"),
    BindAt<&Wnd_Num::btngrdNum_, 8>("btngrdNum_8"),
    BindAt<&Wnd_Num::btngrdNum_, 9>("btngrdNum_9"),
    BindAt<&Wnd_Num::btngrdNum_, 10>("btngrdNum_10"),
    BindAt<&Wnd_Num::btngrdNum_, 11>("btngrdNum_11"),
    BindAt<&Wnd_Num::btngrdNum_, 12>("btngrdNum_12"),
    BindAt<&Wnd_Num::btngrdNum_, 13>("btngrdNum_13"),
    BindAt<&Wnd_Num::btngrdNum_, 14>("btngrdNum_14"),
    BindAt<&Wnd_Num::btngrdNum_, 15>("btngrdNum_15"),
    BindAt<&Wnd_Num::btngrdNum_, 16>("btngrdNum_16"),
    BindAt<&Wnd_Num::btngrdNum_, 17>("btngrdNum_17"),
    BindAt<&Wnd_Num::btngrdNum_, 18>("btngrdNum_18"),
    BindAt<&Wnd_Num::btngrdNum_, 19>("btngrdNum_19"),
    Bind<&Wnd_Num::grdLegende_>("grdLegende"),
    Bind<&Wnd_Num::lblTexte_>("lblTexte"),
    Bind<&Wnd_Num::grdNumUnite_>("grdNumUnite"),
    BindAt<&Wnd_Num::btngrdNumUnite_, 0>("btngrdNumUnite_0"),
    BindAt<&Wnd_Num::btngrdNumUnite_, 1>("btngrdNumUnite_1"),
    BindAt<&Wnd_Num::btngrdNumUnite_, 2>("btngrdNumUnite_2"),
    BindAt<&Wnd_Num::btngrdNumUnite_, 3>("btngrdNumUnite_3"),
    Bind<&Wnd_Num::grdMinMax_>("grdMinMax"),
};

void Wnd_Num::AttachHandlers() {
  for (auto& key : btngrdNum_) {
    AttachMouseDown(key.get(), &Wnd_Num::OnKeyClick);
    AttachClick(key.get(), &Wnd_Num::OnKeyClickDoesNothing);
  }
  for (auto& key : btngrdNumUnite_) {
    AttachMouseDown(key.get(), &Wnd_Num::OnUnitClick);
    AttachClick(key.get(), &Wnd_Num::OnKeyClickDoesNothing);
  }
  AttachLoaded(grdNum_.get(), &Wnd_Num::OnGridLoaded);
}

HRESULT Wnd_Num::OnGridLoaded(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  numberBlank_ = 0;
  X.freshEntry = 1;
  X.multiplier = 1.0;
  SetText(lblTexte_.get(), X.legend);
  if (X.rangeHint[0]) {
    ShowElement(grdMinMax_.get(), 1);
    SetChildText(grdMinMax_.get(), kHintText, X.rangeHint);
  }
  bool prefix_column = false, exp_key = false;
  if (X.textEntry == 0) {
    ShowButton(btngrdNum_[kKeyPoint].get(), X.integerEntry == 0 ? 1 : 0);
    // The key shows the mark it types in a number.
    if (btngrdNum_[kKeyPoint])
      SetContentText(btngrdNum_[kKeyPoint].get(), CurrentLanguage() == kLangFrench ? u"," : u".");
    TakeChannelUnit();
    if (X.plainUnit != 1) {
      prefix_column = true;
      const std::u16string unit = IsOhm() ? std::u16string(1, kOhmSign) : Widen(X.unitText);
      if (X.kiloMegaPrefixes == 1) {
        SetPrefixCaption(0, u"k" + unit);
        SetPrefixCaption(1, u"M" + unit);
        ShowPrefixKey(2, false);
        ShowPrefixKey(3, false);
        X.multiplier = X.value >= 1e6 ? 1e6 : 1e3;
        X.value /= X.multiplier;
      } else {
        const char16_t* prefixes[4] = {u"k", u"", u"m", u"\u00B5"};
        for (int i = 0; i < 4; i++) {
          SetPrefixCaption(i, prefixes[i] + unit);
          ShowPrefixKey(i, true);
        }
        exp_key = true;
      }
      if (X.hidePrefixKeys == 1) prefix_column = false;
      if (X.noSubmultiples == 1) {
        ShowPrefixKey(2, false);
        ShowPrefixKey(3, false);
      }
    }
  }
  ShowElement(grdNumUnite_.get(), prefix_column ? 1 : 0);
  ShowButton(btngrdNum_[kKeyExp].get(), exp_key ? 1 : 0);
  if (X.unsignedEntry == 1) X.signText[0] = '\0';
  ShowButton(btngrdNum_[kKeySign].get(), X.unsignedEntry == 1 ? 0 : 1);
  ShowValue();
  return kHrOk;
}

// A prefix key shows its unit at the layout's size when it fits the key,
// smaller for a long unit ("kéchantillons"), so the caption is never cut.
void Wnd_Num::SetPrefixCaption(int i, const std::u16string& caption) {
  plat::xaml::Button* key = btngrdNumUnite_[i].get();
  if (!key) return;
  SetChildTextW(grdNumUnite_.get(), i, caption.c_str());
  constexpr float kCaptionWidth = 70;  // the key's width inside its margin and frame
  constexpr float kLayoutSize = 20, kSmallestSize = 9;
  key->SetFontSize(kLayoutSize);
  plat::xaml::FontSpec font = plat::xaml::ResolveFont(key);
  float size = kLayoutSize;
  for (; size > kSmallestSize; size -= 1) {
    font.size = size;
    if (plat::xaml::MeasureText(caption, font).width <= kCaptionWidth) break;
  }
  key->SetFontSize(size);
}

void Wnd_Num::ShowValue() {
  if (X.textEntry == 1) {
    const std::u16string text = Widen(X.text);
    SetDisplay(text, text.size());
    return;
  }
  double d = X.value * X.multiplier;
  TakeChannelUnit();
  char unit_part[sizeof X.unitText + 24] = {};
  if (X.plainUnit == 1) {
    X.multiplier = 1;
    CopyText(unit_part, X.unitText);
  } else if (X.kiloMegaPrefixes == 1 && d == 0) {
    X.multiplier = Shared(Setup.FileLengthMode) == 1 ? 1e6 : 1e3;  // the setup byte of samples counted in mega
    FormatEngineering(X.multiplier, X.unitText, unit_part, sizeof unit_part);
  } else if (X.exponentMark[0] == '\0') {
    const int e = FormatEngineering(d, X.unitText, unit_part, sizeof unit_part);
    X.multiplier = std::pow(10.0, e);
    d /= X.multiplier;
    X.value = d;
  } else {
    CopyText(unit_part, X.unitText);
    X.value = d;
    X.multiplier = 1;
  }
  char16_t number[64] = u"";
  if (!(numberBlank_ == 1 && X.exponentMark[0] == '\0')) FormatDoubleAuto(d, number, sizeof number);
  // The start value takes the decimal mark the point key types, so that a
  // French display never mixes "9.901" and "1,2"; the reading turns the comma
  // back into a point.
  if (CurrentLanguage() == kLangFrench)
    for (char16_t& c : number)
      if (c == u'.') {
        c = u',';
        break;
      }
  const std::u16string unit = Widen(unit_part);
  std::u16string display = Widen(X.signText) + number + Widen(X.exponentMark) + Widen(X.exponentSign) + unit;
  if (display.size() > kDisplayMax) display.resize(kDisplayMax);
  size_t tail = unit.size();  // the caret goes just before the unit part
  if (IsOhm()) {
    if (const size_t at = display.find(u"ohm"); at != std::u16string::npos) {
      display = display.substr(0, at) + kOhmSign;
      tail -= 2;
    }
  }
  SetDisplay(display, display.size() >= tail ? display.size() - tail : 0);
}

void Wnd_Num::ReadEntry() {
  const std::u16string display = DisplayText();
  if (X.textEntry == 1) {
    CopyText(X.text, plat::Utf16ToCp1252(display).c_str());
    return;
  }
  // A display this long is read as 0.
  if (display.size() >= kReadableDisplay) {
    X.value = 0.0;
    return;
  }
  std::string copy = plat::Utf16ToCp1252(display);
  if (const size_t comma = copy.find(','); comma != std::string::npos) copy[comma] = '.';
  size_t from = 0;
  if (X.unitText[0]) {
    if (const size_t p = copy.find(X.unitText); p != std::string::npos) copy.resize(p);
    from = X.unsignedEntry == 0 && !copy.empty() ? 1 : 0;
  }
  const char* s = copy.c_str() + from;
  // Only a decimal number: strtod would also take "inf", "nan" and hexadecimal.
  const char* p = s;
  if (*p == '+' || *p == '-') p++;
  const bool digits = (*p >= '0' && *p <= '9') || (*p == '.' && p[1] >= '0' && p[1] <= '9');
  const double v = digits ? std::strtod(s, nullptr) : 0.0;
  X.value = std::isfinite(v) ? std::fabs(v) : 0.0;
}

void Wnd_Num::StartNewNumber(const char* sign) {
  X.freshEntry = 0;
  CopyText(X.signText, sign);
  X.value = 0;
  X.multiplier = 1.0;
  X.text[0] = '\0';
  ShowValue();
}

HRESULT Wnd_Num::SignKey(size_t c) {
  numberBlank_ = 0;
  if (X.freshEntry == 1) {
    StartNewNumber("-");
    // "-0" and the unit: the 0 goes, the sign stays alone before the unit.
    if (const size_t caret = Caret(); caret >= 1) {
      std::u16string d = DisplayText();
      d.erase(caret - 1, 1);
      SetDisplay(d, caret - 1);
    }
    return kHrOk;
  }
  char16_t number[64] = u"";
  FormatDoubleAuto(X.value, number, sizeof number);
  const size_t m = std::char_traits<char16_t>::length(number);
  if (c > m + std::strlen(X.signText)) {
    if (X.exponentMark[0] == '\0') return kHrFail;  // the caret is past the number
    CopyText(X.exponentSign, X.exponentSign[0] == '-' ? "+" : "-");
  } else {
    if (X.unsignedEntry == 1) return kHrFail;
    CopyText(X.signText, X.signText[0] == '-' ? "+" : "-");
  }
  ShowValue();
  return kHrOk;
}

HRESULT Wnd_Num::OnKeyClick(Object* sender, MouseEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  const int k = GetButtonIndexInParent(sender);
  size_t c = Caret();
  std::u16string d = DisplayText();
  const size_t first = FirstCaret();
  switch (k) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case kKeyPoint: {
      if (X.freshEntry == 1) {
        numberBlank_ = 1;
        StartNewNumber("+");
        c = Caret();
        d = DisplayText();
      }
      char16_t ch = u'0' + char16_t(k);
      if (k == kKeyPoint) {
        const std::u16string caption = btngrdNum_[k] ? btngrdNum_[k]->GetContentText() : u".";
        ch =
            X.textEntry == 0 ? (CurrentLanguage() == kLangFrench ? u',' : u'.') : (caption.empty() ? u'.' : caption[0]);
      }
      if (c > d.size()) c = d.size();
      d.insert(c, 1, ch);
      SetDisplay(d, c + 1);
      ReadEntry();
      break;
    }
    case kKeySign:
      if (HrFailed(SignKey(c))) return kHrFail;  // refused: no preview either
      break;
    case kKeyExp:
      numberBlank_ = 0;
      X.freshEntry = 0;
      if (d.find(u'E') == std::u16string::npos) X.exponentMark[0] = '\0';
      if (X.exponentMark[0] == '\0') {
        CopyText(X.exponentMark, "E");
        CopyText(X.exponentSign, "+");
        ShowButton(btngrdNum_[kKeySign].get(), 1);
        for (int i : {0, 2, 3}) ShowPrefixKey(i, false);
        ShowValue();
      }
      break;
    case kKeyClear:
      numberBlank_ = 1;
      CopyText(X.signText, "+");
      X.value = 0;
      X.text[0] = '\0';
      X.multiplier = 1.0;
      X.exponentMark[0] = X.exponentSign[0] = '\0';
      ShowPrefixKey(0, true);
      if (!X.noSubmultiples && !X.kiloMegaPrefixes) {
        ShowPrefixKey(2, true);
        ShowPrefixKey(3, true);
      }
      ShowValue();
      break;
    case kKeyDeleteLeft:
      X.freshEntry = 0;
      if (c > first && c <= d.size()) {
        d.erase(c - 1, 1);
        SetDisplay(d, c - 1);
      }
      ReadEntry();
      break;
    case kKeyDeleteRight:
      X.freshEntry = 0;
      if (d.size() > UnitLength() + c) {
        d.erase(c, 1);
        SetDisplay(d, c);
      }
      ReadEntry();
      break;
    case kKeyCaretLeft:
      X.freshEntry = 0;
      if (c > first) SetDisplay(d, c - 1);
      break;
    case kKeyCaretRight:
      X.freshEntry = 0;
      if (c + UnitLength() < d.size()) SetDisplay(d, c + 1);
      break;
    case kKeyOk:
      X.value *= X.multiplier;
      if (X.signText[0] == '-') X.value = -X.value;
      ResetNumPadExchange();
      X.accepted = 1;
      CloseWindow(1);
      break;
    case kKeyCancel:
      ResetNumPadExchange();
      X.accepted = 0;
      CloseWindow(1);
      break;
    default: break;
  }
  ShowPreTriggerPreview();
  return kHrOk;
}

void Wnd_Num::ShowPreTriggerPreview() {
  if (X.preTriggerPreview != 1) return;
  ReadEntry();
  ChannelSelection recorded{};
  BuildRecordChannelSet(&recorded);
  uint8_t logic = 0;
  GetRecordedChannels(&recorded, &logic, kMaxRecordRate);
  const uint32_t n = ChannelSetCount(recorded) + (logic ? 1 : 0);
  if (Setup.MemoryMode != 1 || n == 0) return;
  const double period = GetSamplePeriod(Setup.MemorySamplingIndex);
  char text[sizeof X.rangeHint] = {};
  if (Setup.FileRecording == 0) {
    // A percentage of the samples one block of the memory holds per channel.
    const uint64_t per_channel =
        uint64_t(FpgaMemorySize) / ((uint64_t(1) << (Shared(Setup.MemoryBlockMode) & 7)) * n * 1000);
    if (Shared(Setup.StartCondition.Mode) == kRunModeAutomatic || Shared(Setup.MemorySpeedExt) != 0) return;
    FormatDuration(std::fabs(X.value) * double(per_channel) * period / 100.0, text, 100);
  } else {
    FormatDuration(X.value * period, text, 100);  // thousands of samples
  }
  KeepValueTogether(text);  // the hint wraps around the duration, never inside it
  SetChildText(grdMinMax_.get(), kHintText, text);
}

HRESULT Wnd_Num::OnUnitClick(Object* sender, MouseEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  if (X.exponentMark[0]) return kHrOk;
  X.freshEntry = 0;
  numberBlank_ = 0;
  const int k = GetButtonIndexInParent(sender);
  if (k < 0) return kHrFail;
  static constexpr double kPrefixes[4] = {1e3, 1, 1e-3, 1e-6};
  static constexpr double kKiloMega[2] = {1e3, 1e6};
  if (X.kiloMegaPrefixes == 1) {
    if (k < 2) X.multiplier = kKiloMega[k];
  } else if (k < 4) {
    X.multiplier = kPrefixes[k];
  }
  ShowValue();
  return kHrOk;
}

QAR_USER_CONTROL_FACTORY(Wnd_Num)
