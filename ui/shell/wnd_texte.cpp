// Wnd_Texte: the text keyboard (window kWndTexte). The caller fills
// TextPadExchange (prompt, start text, longest text) and opens the window; the
// keyboard opens on the upper-case grid of the interface's arrangement
// (AZERTY in French, QWERTY otherwise), edits the text at the caret with keys
// acting on press, switches grids with its layout keys, refuses a character
// beyond the longest text (tone sequence 5), and on exit returns the text
// with accepted 1 (cancel: accepted 0, the start text kept). The layout is
// written by scripts/generate_text_keyboard.py.
#include <algorithm>
#include <string>

#include "acquisition/buzzer.h"
#include "core/lang_text.h"
#include "platform/os/codepage.h"
#include "platform/xaml/button.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/text_box.h"
#include "ui/shell/custom_user_control.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/text_pad_exchange.h"
#include "ui/shell/user_control_classes.h"

TextPadExchangeRecord TextPadExchange = {};

namespace {

constexpr uint8_t kToneTextFull = kToneCounterSetUp;  // tone sequence 5
constexpr int kKeysPerGrid = 53;                      // the accent grid has one more
constexpr int kAccentKeys = 54;
constexpr int kBoxChild = 0;  // of grdTexte
enum Key : int {
  kClear = 0,
  kLayoutA = 1,
  kLayoutB = 2,
  kDeleteLeft = 3,
  kDeleteRight = 4,
  kCaretLeft = 5,
  kCaretRight = 6
};
enum KeyGrid : int { kMaj, kMajFR, kMin, kMinFR, kAccent, kGridCount };
constexpr const char* kGridNames[kGridCount] = {"grdMaj", "grdMajFR", "grdMin", "grdMinFR", "grdAccent"};

// The wide text cut to n characters, a surrogate pair never split.
std::u16string CutToCharacters(std::u16string s, size_t n) {
  if (s.size() <= n) return s;
  if (n > 0 && s[n - 1] >= 0xD800 && s[n - 1] < 0xDC00) n--;
  s.resize(n);
  return s;
}

template <size_t N>
void CopyWide(char16_t (&field)[N], const std::u16string& s) {
  const std::u16string cut = CutToCharacters(s, N - 1);
  std::char_traits<char16_t>::copy(field, cut.data(), cut.size());
  field[cut.size()] = u'\0';
}

}  // namespace

void PrepareTextKeyboard(const char* prompt, const char* start_text, uint32_t max_length) {
  CopyWide(TextPadExchange.prompt, plat::Cp1252ToUtf16(prompt ? prompt : ""));
  CopyWide(TextPadExchange.text, plat::Cp1252ToUtf16(start_text ? start_text : ""));
  TextPadExchange.maxLength = max_length;
  TextPadExchange.masked = 0;
}

class Wnd_Texte final : public CustomUserControl {
 public:
  HRESULT OnLoaded() override;

 protected:
  std::span<const ElementBinding> Bindings() const override { return kElements; }
  void AttachHandlers() override;

 private:
  HRESULT OnGridLoaded(Object* sender, RoutedEventArgs* args);
  HRESULT OnKeyClick(Object* sender, MouseEventArgs* args);
  HRESULT OnExit(Object* sender, RoutedEventArgs* args);
  HRESULT OnCancel(Object* sender, RoutedEventArgs* args);
  HRESULT OnClickDoesNothing(Object* sender, RoutedEventArgs* args) { return sender && args ? kHrOk : kHrInvalidArg; }

  plat::xaml::Ref<plat::xaml::TextBox> Box() const {
    plat::xaml::Ref<plat::xaml::TextBox> box;
    GetChildTextBox(grdTexte_.get(), kBoxChild, &box);
    return box;
  }
  // The text being typed: the box's, or for a secret the one kept here while
  // the box shows a bullet per character.
  std::u16string Current() const {
    if (masked_) return secret_;
    return Box() ? Box()->GetText() : std::u16string();
  }
  void SetBox(const std::u16string& text, size_t caret) {
    if (!masked_) return SetTextBoxText(Box().get(), text, caret);
    WipeSecretText();
    secret_ = text;
    SetTextBoxText(Box().get(), std::u16string(text.size(), u'\u2022'), caret);
  }
  void WipeSecretText() {
    std::fill(secret_.begin(), secret_.end(), u'\0');
    secret_.clear();
  }
  void ShowGrid(int shown);
  void Close(uint8_t accepted);

  plat::xaml::Ref<plat::xaml::Grid> grdTexte_, grdLegende_;
  plat::xaml::Ref<plat::xaml::Grid> grids_[kGridCount];
  plat::xaml::Ref<plat::xaml::Button> keys_[4 * kKeysPerGrid + kAccentKeys];
  plat::xaml::Ref<plat::xaml::Button> btnTexteExit_, btnTexteCancel_;
  bool masked_ = false;
  std::u16string secret_;
  static const ElementBinding kElements[4];
};

const ElementBinding Wnd_Texte::kElements[4] = {
    Bind<&Wnd_Texte::grdTexte_>("grdTexte"),
    Bind<&Wnd_Texte::grdLegende_>("grdLegende"),
    Bind<&Wnd_Texte::btnTexteExit_>("btnTexteExit"),
    Bind<&Wnd_Texte::btnTexteCancel_>("btnTexteCancel"),
};

// The named elements of the table, then the five grids and their 266 keys
// by the names the layout generator gives them; any one missing fails the load.
HRESULT Wnd_Texte::OnLoaded() {
  HRESULT hr = CustomUserControl::OnLoaded();
  for (int g = 0; g < kGridCount; g++) {
    grids_[g] = FindName<plat::xaml::Grid>(kGridNames[g]);
    if (!grids_[g]) hr = kHrFail;
  }
  size_t n = 0;
  for (const auto& [prefix, count] :
       {std::pair{"btngrdMaj_", 2 * kKeysPerGrid}, std::pair{"btngrdMin_", 2 * kKeysPerGrid},
        std::pair{"btngrdAccent_", kAccentKeys}}) {
    for (int i = 0; i < count; i++, n++) {
      keys_[n] = FindName<plat::xaml::Button>(prefix + std::to_string(i));
      if (!keys_[n]) hr = kHrFail;
    }
  }
  for (auto& key : keys_) {
    AttachMouseDown(key.get(), &Wnd_Texte::OnKeyClick);
    AttachClick(key.get(), &Wnd_Texte::OnClickDoesNothing);
  }
  return hr;
}

void Wnd_Texte::AttachHandlers() {
  AttachClick(btnTexteExit_.get(), &Wnd_Texte::OnExit);
  AttachClick(btnTexteCancel_.get(), &Wnd_Texte::OnCancel);
  AttachLoaded(grdTexte_.get(), &Wnd_Texte::OnGridLoaded);
}

void Wnd_Texte::ShowGrid(int shown) {
  for (int g = 0; g < kGridCount; g++) ShowElement(grids_[g].get(), g == shown ? 1 : 0);
}

HRESULT Wnd_Texte::OnGridLoaded(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  masked_ = TextPadExchange.masked != 0;
  const std::u16string text = TextPadExchange.text;
  SetBox(text, text.size());
  SetChildTextW(grdLegende_.get(), 1, TextPadExchange.prompt);
  ShowGrid(CurrentLanguage() == kLangFrench ? kMajFR : kMaj);
  return kHrOk;
}

HRESULT Wnd_Texte::OnKeyClick(Object* sender, MouseEventArgs* args) {
  auto* key = dynamic_cast<plat::xaml::Button*>(sender);
  if (!key || !args) return kHrInvalidArg;
  const plat::xaml::Ref<plat::xaml::TextBox> box = Box();
  if (!box) return kHrOk;
  std::u16string text = Current();
  size_t c = box->GetSelectionStart();
  if (c > text.size()) c = text.size();
  const bool french = CurrentLanguage() == kLangFrench;
  const std::u16string caption = key->GetContentText();
  switch (const int k = GetButtonIndexInParent(key)) {
    case kClear: SetBox(u"", 0); break;
    case kLayoutA:
    case kLayoutB:
      if (!caption.empty() && caption[0] == u'A')
        ShowGrid(french ? kMajFR : kMaj);
      else if (caption.find(u"1a") != std::u16string::npos)
        ShowGrid(french ? kMinFR : kMin);
      else if (caption.find(u'\u00E0') != std::u16string::npos)
        ShowGrid(kAccent);
      box->Focus();
      break;
    case kDeleteLeft:
      if (c > 0) {
        text.erase(c - 1, 1);
        SetBox(text, c - 1);
      }
      break;
    case kDeleteRight:
      if (c < text.size()) {
        text.erase(c, 1);
        SetBox(text, c);
      }
      break;
    case kCaretLeft: SetBox(text, c > 0 ? c - 1 : 0); break;
    case kCaretRight: SetBox(text, c + 1); break;
    default:
      if (k < 0 || caption.empty()) break;
      // The caller's limit, and never more than the record returns: typing
      // on past 124 characters would show a text whose end is dropped on
      // exit without a word (a pass phrase joined that is not the one typed).
      if (text.size() < TextPadExchange.maxLength && text.size() < kTextPadMaxText) {
        text.insert(c, 1, caption[0]);
        SetBox(text, c + 1);
      } else {
        PendingToneSequence = kToneTextFull;
        box->Focus();
      }
      break;
  }
  if (masked_) std::fill(text.begin(), text.end(), u'\0');  // the copy of a secret
  return kHrOk;
}

void Wnd_Texte::Close(uint8_t accepted) {
  TextPadExchange.accepted = accepted;
  if (accepted) CopyWide(TextPadExchange.text, Current());
  WipeSecretText();
  CloseWindow(1);
  TextPadExchange.masked = 0;
}

HRESULT Wnd_Texte::OnExit(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  Close(1);
  return kHrOk;
}

HRESULT Wnd_Texte::OnCancel(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  Close(0);
  return kHrOk;
}

QAR_USER_CONTROL_FACTORY(Wnd_Texte)
