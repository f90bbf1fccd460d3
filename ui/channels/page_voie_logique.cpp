// Page_VoieLogique: the logic channel page (page kPageVoieLogique). The user
// makes the logic inputs valid and sets how many are acquired, and gives each
// of the twelve a name and a trace colour; the page shows the pin of every
// input on the drawing of the logic connector, with the 0 V, 12 V and alarm
// output pins beside it. Every change is stored at once through a locked
// setter and committed; the page keeps no copy of the settings.
//
// Children the page addresses by index:
//   grdPersoVoieLogique: 0 header, 1 previous, 2 next, 3 colour key, 4 name
//     box, 5 name key;
//   grdValidVoiesLogiques: 0 validity box, 1 count text, 2 minus, 3 plus;
//   grdVoiesLogiques: 1..25 the numbers of the connector's pins, 26 the
//     wiring text;
//   grdLogique: 0..11 the names of inputs 1..12, 12..23 their pin captions,
//     24..33 the table's frames, 34..45 the input keys.
#include "ui/channels/page_voie_logique.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/lang_text.h"
#include "core/setup_block.h"
#include "core/startup.h"
#include "core/texts/channels_texts.h"
#include "platform/os/codepage.h"
#include "platform/xaml/button.h"
#include "platform/xaml/check_box.h"
#include "platform/xaml/control.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/repeat_button.h"
#include "platform/xaml/text_box.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/custom_user_control.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/locked_setters.h"
#include "ui/shell/popup_result.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui/shell/text_colours.h"
#include "ui/shell/text_pad_exchange.h"
#include "ui/shell/ui_utilities.h"
#include "ui/shell/user_control_classes.h"
#include "ui/trace/colour_exchange.h"

// Zero-based, 0 to 11, and shown to the user plus one. It indexes the names, colours and brushes
// of the logic channels with no further check, so every writer must keep it in that range. Being a
// global, it outlives the page object, and a page set up later starts on the same channel unless
// ResetLogicChannelPageState ran.
uint8_t CurrentLogicChannel = 0;

// Connector pin of each logic input, by zero-based input: input 0 is on pin 13, input 11 on pin
// 20. The page uses a pin number directly as a child index of grdVoiesLogiques, whose children 1
// to 25 are the pins. It reads only the first kLogicPageInputs entries.
const uint8_t LogicInputPins[16] = {13, 25, 12, 24, 11, 23, 10, 22, 9, 21, 8, 20, 7, 19, 6, 18};

void ResetLogicChannelPageState() { CurrentLogicChannel = 0; }

namespace {

// grdPersoVoieLogique
constexpr int kHeaderChild = 0;
constexpr int kNameBoxChild = 4;
// Each value is the key's child index in grdPersoVoieLogique minus kPersoKeyFirstChild, so the
// order must follow the layout: the name key, child 5, gives 4.
enum PersoKey : int { kKeyPrevious = 0, kKeyNext = 1, kKeyColour = 2, kKeyNameBox = 3, kKeyName = 4 };
constexpr int kPersoKeyFirstChild = 1;
// grdValidVoiesLogiques
constexpr int kValidityChild = 0;
constexpr int kCountChild = 1;
constexpr int kMinusChild = 2;
constexpr int kPlusChild = 3;
// grdVoiesLogiques
constexpr int kWiringChild = 26;
// grdLogique
// The chart's foreground strokes children 32..41: the last two frames (the
// input keys after them are no shapes); frames 24..31 keep the layout's.
constexpr int kStrokedFirstChild = 32;
constexpr int kStrokedCount = 10;
constexpr int kInputKeyFirstChild = 34;

// The validity flag counts as on only when it equals this value exactly; any other stored value,
// even a non-zero one, reads as off.
constexpr uint8_t kLogicOn = 1;
constexpr uint8_t kCountMin = 1;
constexpr uint8_t kCountMax = kLogicPageInputs;
constexpr size_t kNameBytes = sizeof Setup.LogicChannelNames[0];
// StoreLogicName fills at most kLogicNameChars bytes of a zeroed buffer of kNameBytes, so this
// equality is what guarantees the closing NUL.
static_assert(kNameBytes == kLogicNameChars + 1);
// A size in bytes, not in characters: ShowWiringText divides it by the size of a char16_t, which
// leaves room for 149 characters and the NUL.
constexpr size_t kWiringBytes = 300;  // the wide wiring text, NUL included
constexpr size_t kLineBytes = 100;
// Keeps the three colour bytes and clears the top one, so that no alpha reaches the stored colour
// word.
constexpr uint32_t kColourWordMask = 0x00FFFFFFu;

// A null pointer gives an empty text, so callers may pass on what a text lookup returns without
// testing it.
std::u16string Wide(const char* narrow) { return plat::Cp1252ToUtf16(narrow ? narrow : ""); }

// The stored name of logic channel n, its trailing blanks removed (an empty
// name gives an empty text); out holds 21 bytes.
void TrimmedLogicName(uint8_t n, char* out) {
  // The trim works on a copy in the caller's buffer; the stored name keeps its blanks.
  CopyLogicChannelName(n, out);
  TrimTrailingSpaces(out);
  if (std::strcmp(out, " ") == 0) out[0] = '\0';  // blanks only: the trim keeps the first
}
std::u16string LogicNameText(uint8_t n) {
  char name[kNameBytes + 1];
  TrimmedLogicName(n, name);
  return Wide(name);
}

// Read anew at each call, so a refresh that follows a store shows the new state.
bool LogicChannelsOn() { return Shared(Setup.ValidChannels.LogicChannelsOn) == kLogicOn; }

}  // namespace

// Handlers change CurrentLogicChannel or a setting and then call a Refresh method, which rereads
// the setup and redraws. The refreshes nest: RefreshValidity calls RefreshCount, which calls
// RefreshInput for each input, and RefreshCurrentChannel calls RefreshInput for its own. The
// colour and name windows answer later through popup_, in OnColourChosen and OnNameEntered, which
// act on the channel that is current at that moment.
class Page_VoieLogique final : public CustomUserControl {
 public:
  Page_VoieLogique() = default;

  void RefreshCurrentChannel();
  void RefreshValidity();
  void RefreshCount();
  void RefreshInput(uint8_t i);
  void RefreshPinHighlight();
  // The name of the channel (its first 19 characters) and a NUL in the
  // channel's 20 bytes, in one locked store; then committed.
  static void StoreLogicName(uint8_t channel, const char* text);

 protected:
  std::span<const ElementBinding> Bindings() const override { return kElements; }
  void AttachHandlers() override;
  HRESULT SetUp(HRESULT bound) override;

 private:
  HRESULT OnPersoClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnValidityClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnCountClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnInputClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnColourChosen(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnNameEntered(Object* sender, BoolChangedEventArgs* args);

  void ShowWiringText();
  void OpenColourWindow();
  void OpenNameKeyboard();

  using GridRef = plat::xaml::Ref<plat::xaml::Grid>;
  using ButtonRef = plat::xaml::Ref<plat::xaml::Button>;
  using RepeatRef = plat::xaml::Ref<plat::xaml::RepeatButton>;
  using ControlRef = plat::xaml::Ref<plat::xaml::UserControl>;
  GridRef grdPgLogique_, grdPersoVoieLogique_, grdValidVoiesLogiques_, grdVoiesLogiques_, grdLogique_;
  RepeatRef rbtngrdPersoVoieLogique_1_, rbtngrdPersoVoieLogique_2_, rbtngrdValidVoiesLogiques_2_,
      rbtngrdValidVoiesLogiques_3_;
  ButtonRef btngrdPersoVoieLogique_3_, btngrdPersoVoieLogique_5_;
  plat::xaml::Ref<plat::xaml::CheckBox> chkgrdValidVoiesLogiques_0_;
  // Entry i is the key of input i, which is child 34 + i of grdLogique.
  ButtonRef btngrdLogique_[kLogicPageInputs];
  ControlRef usrBargraphLogique_, usrBargraph10ChannelsConfig_, usrBargraphEPALogique_, usrVoieLogique_;
  PopupResult popup_;  // the result of the popup this page waits for
  static const ElementBinding kElements[28];
};

// The strings must match the element names of the layout. The numbers in the btngrdLogique names,
// 42 to 53, are not child indexes: those keys are children 34 to 45, and OnInputClick goes by the
// child index. The array size is repeated in the class declaration, so a new element changes both.
const ElementBinding Page_VoieLogique::kElements[28] = {
    Bind<&Page_VoieLogique::grdPgLogique_>("grdPgLogique"),
    Bind<&Page_VoieLogique::grdPersoVoieLogique_>("grdPersoVoieLogique"),
    Bind<&Page_VoieLogique::rbtngrdPersoVoieLogique_1_>("rbtngrdPersoVoieLogique_1"),
    Bind<&Page_VoieLogique::rbtngrdPersoVoieLogique_2_>("rbtngrdPersoVoieLogique_2"),
    Bind<&Page_VoieLogique::btngrdPersoVoieLogique_3_>("btngrdPersoVoieLogique_3"),
    Bind<&Page_VoieLogique::btngrdPersoVoieLogique_5_>("btngrdPersoVoieLogique_5"),
    Bind<&Page_VoieLogique::grdValidVoiesLogiques_>("grdValidVoiesLogiques"),
    Bind<&Page_VoieLogique::chkgrdValidVoiesLogiques_0_>("chkgrdValidVoiesLogiques_0"),
    Bind<&Page_VoieLogique::rbtngrdValidVoiesLogiques_2_>("rbtngrdValidVoiesLogiques_2"),
    Bind<&Page_VoieLogique::rbtngrdValidVoiesLogiques_3_>("rbtngrdValidVoiesLogiques_3"),
    Bind<&Page_VoieLogique::grdVoiesLogiques_>("grdVoiesLogiques"),
    Bind<&Page_VoieLogique::grdLogique_>("grdLogique"),
    BindAt<&Page_VoieLogique::btngrdLogique_, 0>("btngrdLogique_42"),
    BindAt<&Page_VoieLogique::btngrdLogique_, 1>("btngrdLogique_43"),
    BindAt<&Page_VoieLogique::btngrdLogique_, 2>("btngrdLogique_44"),
    BindAt<&Page_VoieLogique::btngrdLogique_, 3>("btngrdLogique_45"),
    BindAt<&Page_VoieLogique::btngrdLogique_, 4>("btngrdLogique_46"),
    BindAt<&Page_VoieLogique::btngrdLogique_, 5>("btngrdLogique_47"),
    BindAt<&Page_VoieLogique::btngrdLogique_, 6>("btngrdLogique_48"),
    BindAt<&Page_VoieLogique::btngrdLogique_, 7>("btngrdLogique_49"),
    BindAt<&Page_VoieLogique::btngrdLogique_, 8>("btngrdLogique_50"),
    BindAt<&Page_VoieLogique::btngrdLogique_, 9>("btngrdLogique_51"),
    BindAt<&Page_VoieLogique::btngrdLogique_, 10>("btngrdLogique_52"),
    BindAt<&Page_VoieLogique::btngrdLogique_, 11>("btngrdLogique_53"),
    Bind<&Page_VoieLogique::usrBargraphLogique_>("usrBargraphLogique"),
    Bind<&Page_VoieLogique::usrBargraph10ChannelsConfig_>("usrBargraph10ChannelsConfig"),
    Bind<&Page_VoieLogique::usrBargraphEPALogique_>("usrBargraphEPALogique"),
    Bind<&Page_VoieLogique::usrVoieLogique_>("usrVoieLogique"),
};

void Page_VoieLogique::AttachHandlers() {
  // The four keys are of two types, repeat button and button, so they are cast to their common
  // base to share one list. They also share one handler, which tells them apart by their place in
  // the grid.
  for (plat::xaml::ButtonBase* key : {static_cast<plat::xaml::ButtonBase*>(rbtngrdPersoVoieLogique_1_.get()),
                                      static_cast<plat::xaml::ButtonBase*>(rbtngrdPersoVoieLogique_2_.get()),
                                      static_cast<plat::xaml::ButtonBase*>(btngrdPersoVoieLogique_3_.get()),
                                      static_cast<plat::xaml::ButtonBase*>(btngrdPersoVoieLogique_5_.get())})
    AttachClick(key, &Page_VoieLogique::OnPersoClick);
  AttachClick(chkgrdValidVoiesLogiques_0_.get(), &Page_VoieLogique::OnValidityClick);
  AttachClick(rbtngrdValidVoiesLogiques_2_.get(), &Page_VoieLogique::OnCountClick);
  AttachClick(rbtngrdValidVoiesLogiques_3_.get(), &Page_VoieLogique::OnCountClick);
  for (auto& key : btngrdLogique_) AttachClick(key.get(), &Page_VoieLogique::OnInputClick);
  AttachLoaded(grdPgLogique_.get(), &Page_VoieLogique::OnNothing);
}

// Fills in what the layout leaves to run time: texts in the current language, brushes, and the
// values from the setup. The result of the binding step is handed back unchanged.
HRESULT Page_VoieLogique::SetUp(HRESULT bound) {
  SetChildText(grdValidVoiesLogiques_.get(), kValidityChild, GetLangText(TxtLogicValidity));
  ShowWiringText();
  SetPanelBackground(grdLogique_.get(), BackgroundBrush.get(), 0);
  for (int i = 0; i < kStrokedCount; i++) SetChildStroke(grdLogique_.get(), kStrokedFirstChild + i, GridBrush.get(), 0);
  // The two conditions are opposites, so for any ModelFlag exactly one of the two bargraph calls
  // receives true.
  ShowBargraphDmm(usrBargraphLogique_.get(), ModelFlag == 0);
  ShowBargraphDmm10(usrBargraph10ChannelsConfig_.get(), ModelFlag != 0);
  RefreshCurrentChannel();
  // Needed after RefreshCurrentChannel, which draws only the current input: this call sets the box
  // and the count and goes through all twelve inputs.
  RefreshValidity();
  return bound;
}

// The pins of the connector that are no logic input, on four lines.
void Page_VoieLogique::ShowWiringText() {
  const std::u16string pins = Wide(GetLangText(TxtPinsWord)), et = Wide(GetLangText(TxtAndWord)),
                       pin = Wide(GetLangText(TxtPinWord)), alarm = Wide(GetLangText(TxtAlarmWord));
  // The pin numbers are fixed in the text and only the words are translated. The nine pins named
  // here, 1 to 5 and 14 to 17, are exactly those missing from LogicInputPins; a change of wiring
  // touches both.
  std::u16string text = u" 0V " + pins + u" 3, 4, 5 " + et + u" 17\n";
  text += u" 12 V " + pin + u"  16\n";
  text += u" " + alarm + u"A " + pin + u" 14 | " + alarm + u"C " + pin + u" 15\n";
  text += u" " + alarm + u"B " + pin + u" 1 | " + alarm + u"D " + pin + u" 2";
  // Cuts an overlong translation to 149 characters; a shorter text keeps its length, because the
  // smaller of the two sizes is taken.
  text.resize(std::min(text.size(), kWiringBytes / sizeof(char16_t) - 1));
  SetChildTextW(grdVoiesLogiques_.get(), kWiringChild, text.c_str());
}

// Call this after any change of CurrentLogicChannel or of that channel's name or colour. It
// redraws the header and name box, then through RefreshInput the channel's line in the table and
// the pin highlight.
void Page_VoieLogique::RefreshCurrentChannel() {
  const uint8_t n = CurrentLogicChannel;
  char header[kLineBytes];
  std::snprintf(header, sizeof header, "%s %d", GetLangText(TxtLogicChannel), n + 1);
  SetChildText(grdPersoVoieLogique_.get(), kHeaderChild, header);
  plat::xaml::Grid* g = grdPersoVoieLogique_.get();
  SetChildTextW(g, kNameBoxChild, LogicNameText(n).c_str());
  SetChildColor(g, kNameBoxChild, TextBrushFor(LogicBrushes[n].get(), ChartBackgroundArgb()), 0);
  SetChildTextBoxBrush(g, kNameBoxChild, BackgroundBrush.get(), 0);
  RefreshInput(n);
}

// The input number serves directly as child index, since children 0 to 11 of grdLogique are the
// names. Needs i below kLogicPageInputs, as it also indexes LogicBrushes.
void Page_VoieLogique::RefreshInput(uint8_t i) {
  plat::xaml::Grid* g = grdLogique_.get();
  SetChildTextW(g, i, LogicNameText(i).c_str());
  SetChildColor(g, i, TextBrushFor(LogicBrushes[i].get()), 0);
  // The acquired inputs are the first ones up to the count, and none while validity is off. With a
  // count of 5, inputs 0 to 4 are drawn at full opacity and 5 to 11 at kLogicInputOffOpacity.
  const bool acquired = i < Shared(Setup.ValidChannels.LogicChannelCount) && LogicChannelsOn();
  SetChildOpacity(g, i, acquired ? 1.0f : kLogicInputOffOpacity);
  RefreshPinHighlight();
}

// Repaints all twelve pins, not just the new one, so the pin of the channel left behind turns
// white again without anyone having to remember it. For channel 2 the red pin is 12.
void Page_VoieLogique::RefreshPinHighlight() {
  for (uint8_t i = 0; i < kLogicPageInputs; i++)
    SetChildColor(grdVoiesLogiques_.get(), LogicInputPins[i],
                  i == CurrentLogicChannel ? RedBrush.get() : WhiteBrush.get(), 0);
}

void Page_VoieLogique::RefreshCount() {
  char text[kLineBytes];
  std::snprintf(text, sizeof text, "%d %s(s)", int(Shared(Setup.ValidChannels.LogicChannelCount)),
                GetLangText(TxtChannelWord));
  SetChildText(grdValidVoiesLogiques_.get(), kCountChild, text);
  // A new count can change the opacity of any input, so all are redrawn.
  for (uint8_t i = 0; i < kLogicPageInputs; i++) RefreshInput(i);
}

void Page_VoieLogique::RefreshValidity() {
  plat::xaml::Grid* g = grdValidVoiesLogiques_.get();
  const uint8_t on = LogicChannelsOn() ? 1 : 0;
  SetChildChecked(g, kValidityChild, on);
  // The count and its two keys are shown only while the logic channels are valid; the stored count
  // is not touched and reappears when validity is switched on again.
  for (int child : {kCountChild, kMinusChild, kPlusChild}) ShowChild(g, child, on);
  // Runs even when the count is hidden, because the opacity of the input names depends on the
  // validity flag too.
  RefreshCount();
}

void Page_VoieLogique::StoreLogicName(uint8_t channel, const char* text) {
  if (channel >= kLogicPageInputs) return;
  // Zeroed first and then stored whole, so a short name leaves nothing of a longer one behind:
  // "Pump" is stored as 4 characters and 16 zero bytes.
  char name[kNameBytes] = {};
  std::memcpy(name, text, text ? strnlen(text, kLogicNameChars) : 0);
  CopyConfigLocked(Setup.LogicChannelNames[channel], name, sizeof name);
  // Posted after the store, so the commit finds the new name in the setup.
  PostBackgroundCall(CommitConfig);
}

// ---- handlers ----

HRESULT Page_VoieLogique::OnPersoClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  // The child index less 1 gives the PersoKey: children 1, 2, 3 and 5 give 0, 1, 2 and 4. The name
  // box, child 4, gives 3 and does nothing.
  switch (GetIndexInParent(sender) - kPersoKeyFirstChild) {
    case kKeyPrevious:
      // The selection stops at both ends and does not wrap: previous on channel 0 and next on
      // channel 11 change nothing and skip the redraw.
      if (CurrentLogicChannel > 0) {
        CurrentLogicChannel--;
        RefreshCurrentChannel();
      }
      break;
    case kKeyNext:
      if (CurrentLogicChannel < kLogicPageInputs - 1) {
        CurrentLogicChannel++;
        RefreshCurrentChannel();
      }
      break;
    case kKeyColour: OpenColourWindow(); break;
    case kKeyName: OpenNameKeyboard(); break;
    case kKeyNameBox:
    default: break;
  }
  return kHrOk;
}

void Page_VoieLogique::OpenColourWindow() {
  // The exchange variable must hold the channel's present colour before the window opens; the
  // chosen colour comes back in the same variable.
  ColorToArgb(Setup.LogicColours[CurrentLogicChannel], &ColourExchange);
  popup_.Open(this, kWndCouleur, &Page_VoieLogique::OnColourChosen);
}

HRESULT Page_VoieLogique::OnColourChosen(Object* sender, BoolChangedEventArgs* args) {
  // Any result other than kHrOk ends the handler here, before the setup or the brush is changed.
  if (const HRESULT hr = popup_.Take(sender, args); hr != kHrOk) return hr;
  const uint8_t n = CurrentLogicChannel;
  // The window hands back 0xAARRGGBB; the setup keeps the colour word (red
  // in the low byte), which the same swap of red and blue gives back.
  const uint32_t word = ColorToArgb(ColourExchange) & kColourWordMask;
  SetConfigU32Locked(&Setup.LogicColours[n], word);
  // The brush is a separate object from the stored word, so both must change; the refreshes below
  // draw with the brush.
  SetBrushColor(word, LogicBrushes[n].get());
  RefreshCurrentChannel();
  RefreshValidity();
  PostBackgroundCall(CommitConfig);
  return kHrOk;
}

void Page_VoieLogique::OpenNameKeyboard() {
  const uint8_t n = CurrentLogicChannel;
  char prompt[kLineBytes], name[kNameBytes + 1];
  std::snprintf(prompt, sizeof prompt, "%s %s n°%d", GetLangTextItem(TxtChannelTableHeaders, 0),
                GetLangText(TxtLogicChannel), n + 1);
  // The keyboard starts from the trimmed name, so the user does not have to delete padding blanks.
  // The buffer is one byte longer than the stored field.
  TrimmedLogicName(n, name);
  PrepareTextKeyboard(prompt, name, kLogicNameChars);
  popup_.Open(this, kWndTexte, &Page_VoieLogique::OnNameEntered);
}

HRESULT Page_VoieLogique::OnNameEntered(Object* sender, BoolChangedEventArgs* args) {
  if (const HRESULT hr = popup_.Take(sender, args); hr != kHrOk) return hr;
  // Without acceptance the stored name stays as it is, and the handler still reports success.
  if (TextPadExchange.accepted != 1) return kHrOk;
  std::u16string entered(TextPadExchange.text, std::char_traits<char16_t>::length(TextPadExchange.text));
  // Cut before the conversion to the one-byte code page, so that at most 19 characters go on to
  // StoreLogicName, which applies the same limit to the bytes.
  if (entered.size() > kLogicNameChars) entered.resize(kLogicNameChars);
  StoreLogicName(CurrentLogicChannel, plat::Utf16ToCp1252(entered).c_str());
  RefreshCurrentChannel();
  PostBackgroundCall(CommitConfig);
  return kHrOk;
}

HRESULT Page_VoieLogique::OnValidityClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  // The new state is taken from the box itself, not by inverting the setting; if the box was not
  // bound, it counts as unchecked.
  const bool checked = chkgrdValidVoiesLogiques_0_ && chkgrdValidVoiesLogiques_0_->GetIsChecked();
  SetConfigByteLocked(&Setup.ValidChannels.LogicChannelsOn, checked ? kLogicOn : 0);
  PostBackgroundCall(CommitConfig);
  // Comes after the store, because it reads the flag back from the setup and sets the box, the
  // count keys and the input names from it.
  RefreshValidity();
  return kHrOk;
}

HRESULT Page_VoieLogique::OnCountClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  const int key = GetRepeatButtonIndexInParent(sender);
  uint8_t count = Shared(Setup.ValidChannels.LogicChannelCount);
  // The limits are tested before the step, so minus at 1 and plus at 12 leave the count alone. The
  // value is stored and committed even then.
  if (key == kMinusChild && count > kCountMin) count--;
  if (key == kPlusChild && count < kCountMax) count++;
  SetConfigByteLocked(&Setup.ValidChannels.LogicChannelCount, count);
  RefreshCount();
  PostBackgroundCall(CommitConfig);
  return kHrOk;
}

HRESULT Page_VoieLogique::OnInputClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  // Child 34 gives input 0 and child 45 gives input 11. An index outside this range is refused
  // before CurrentLogicChannel changes, since that value goes on to index the channel arrays.
  const int i = GetButtonIndexInParent(sender) - kInputKeyFirstChild;
  if (i < 0 || i >= kLogicPageInputs) return kHrFail;
  CurrentLogicChannel = uint8_t(i);
  RefreshCurrentChannel();
  return kHrOk;
}

QAR_USER_CONTROL_FACTORY(Page_VoieLogique)
