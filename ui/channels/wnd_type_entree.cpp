// Wnd_TypeEntree: the input type of the analog input CurrentChannel (window
// kWndTypeEntree) with what goes with it: the thermocouple letter and its
// cold junction, the temperature unit, the wiring and lead resistance of a
// PT100 or PT1000 probe, the shunt of a current input. Every choice is
// stored at once and handed to the engine; the panels of the chosen type
// show; the exit key closes with the result signal.
#include <cmath>
#include <cstdio>
#include <string>

#include "acquisition/input_types.h"
#include "core/channel_set.h"
#include "core/lang_text.h"
#include "core/setup_block.h"
#include "core/texts/channels_texts.h"
#include "core/value_format.h"
#include "platform/os/codepage.h"
#include "platform/xaml/button.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/radio_button.h"
#include "ui/channels/channel_popup.h"
#include "ui/channels/current_channel.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/locked_setters.h"
#include "ui/shell/user_control_classes.h"

namespace {

// These counts bound both the clicked index and, for the thermocouple and the unit, the stored
// code, since the code is the key's place in its grid. The radio arrays below are sized by them
// too.
constexpr int kTypeCount = 6;
constexpr int kThermocoupleCount = 10;  // J K T S B E N C L R
constexpr int kUnitCount = 3;           // Celsius, Fahrenheit, Kelvin
constexpr int kColdJunctionCount = 2;   // compensated, not compensated
constexpr int kWiringKeys = 2;          // two wires, three (a four-wire probe shows as three)
// Children of grdEntreePT and grdEntreeShunt.
constexpr int kTwoWires = 0;
constexpr int kThreeWires = 1;
// The third child of the grid, after the two wiring radios. StoreChoice is called with a count of
// 2 for this grid, so index 2 can never be stored as a wiring.
constexpr int kLeadResistanceKey = 2;
constexpr int kShuntCaption = 0;
constexpr int kShuntKey = 1;
// The lead resistance of a two-wire probe, typed in ohms, stored in hundredths.
constexpr char kOhmUnit[] = "ohm";
// Kept as UTF-16 and appended after the conversion of the number, because code page 1252 has no
// capital omega. The keypad is given the plain kOhmUnit instead.
constexpr char16_t kOhmSign[] = u"\u03A9";

// The six type keys, in their order, and the panels each type shows.
struct TypeKey {
  // The code written to Setup.ChannelType. It comes from this field and not from the key's place,
  // so the order of the keys can differ from the values of the enum.
  InputType type;
  // One flag for each optional panel: cold junction, shunt, thermocouple letter, temperature unit,
  // probe wiring. UpdateTypePanels applies all five.
  bool comp, shunt, thermo, unit, pt;
};
// The row number is the radio's index in grdEntreeType, so rows, radios and kTypeCaptions must
// keep one order. For example key 3 is the PT100: it shows the unit and wiring panels and hides
// the other three.
constexpr TypeKey kTypeKeys[kTypeCount] = {
    {kInputVoltage, false, false, false, false, false},   {kInputCurrent, false, true, false, false, false},
    {kInputThermocouple, true, false, true, true, false}, {kInputPt100, false, false, false, true, true},
    {kInputPt1000, false, false, false, true, true},      {kInputResistance, false, false, false, false, false},
};
// Indexed like kTypeKeys. A caption moved here without its row would label a key with another
// type's name.
const LangText* const kTypeCaptions[kTypeCount] = {&TxtInputTypeVoltage,      &TxtInputTypeCurrent,
                                                   &TxtInputTypeThermocouple, &TxtInputTypePt100,
                                                   &TxtInputTypePt1000,       &TxtInputTypeResistance};

// The key of a type; -1 for the types of the special inputs.
int KeyOfType(uint8_t type) {
  // Searches the table in the reverse direction of a click, from stored code to key.
  for (int i = 0; i < kTypeCount; i++)
    if (kTypeKeys[i].type == type) return i;
  return -1;
}

}  // namespace

// Holds no copy of the settings: each handler reads CurrentChannel afresh through Edited and works
// on Setup directly. The usual path of a click is store, refresh what depends on the value, then
// PostChannelChange.
class Wnd_TypeEntree final : public ChannelPopup {
 protected:
  std::span<const ElementBinding> Bindings() const override { return kElements; }
  void AttachHandlers() override;

 private:
  HRESULT OnGridLoaded(Object* sender, RoutedEventArgs* args);
  HRESULT OnTypeClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnThermocoupleClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnCompensationClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnUnitClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnWiringClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnShuntClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnWireResistanceClick(Object* sender, RoutedEventArgs* args);
  // The two "Entered" handlers are called for the keypad opened by the matching "Click" handler,
  // and take its event arguments instead of those of a click.
  HRESULT OnShuntEntered(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnWireResistanceEntered(Object* sender, BoolChangedEventArgs* args);

  // The refresh routines show the stored values of the channel; a stored
  // thermocouple or unit off its list is repaired to 0.
  void UpdateTypePanels();
  void UpdateThermocoupleChoice();
  void UpdateCompensationChoice();
  void UpdateUnitChoice();
  void UpdateWiringChoice();
  void UpdateShuntText();
  // The channel edited, or false (a channel without input settings).
  static bool Edited(uint8_t* ch);
  // The index of the clicked key (0..count - 1) stored into the channel's
  // field; E_FAIL for another key.
  HRESULT StoreChoice(Object* sender, RoutedEventArgs* args, uint8_t (&field)[kInputChannelCount], int count);
  // A stored choice handed to the engine.
  static HRESULT PostIfStored(HRESULT stored) {
    // A refused click changed nothing, so nothing is posted. The result is passed through
    // unchanged, which lets the click handlers return this call directly.
    if (!HrFailed(stored)) PostChannelChange();
    return stored;
  }

  plat::xaml::Ref<plat::xaml::Grid> grdType_, grdEntreeType_, grdEntreePT_, grdEntreeThermo_, grdEntreeComp_,
      grdEntreeUnite_, grdEntreeShunt_;
  plat::xaml::Ref<plat::xaml::RadioButton> rbtgrdEntreeType_[kTypeCount], rbtgrdPTWire2_0_, rbtgrdPTWire3_1_,
      rbtgrdEntreeThermo_[kThermocoupleCount], rbtgrdEntreeComp_[kColdJunctionCount], rbtgrdEntreeUnite_[kUnitCount];
  plat::xaml::Ref<plat::xaml::Button> btngrdPT100_5_, btngrdEntreeSeuil_0_, btnEntreeExit_;
  // The size must follow the list below: 7 grids, 23 radios and 3 buttons make 33.
  static const ElementBinding kElements[33];
};

const ElementBinding Wnd_TypeEntree::kElements[33] = {
    Bind<&Wnd_TypeEntree::grdType_>("grdType"),
    Bind<&Wnd_TypeEntree::grdEntreeType_>("grdEntreeType"),
    BindAt<&Wnd_TypeEntree::rbtgrdEntreeType_, 0>("rbtgrdEntreeType_0"),
    BindAt<&Wnd_TypeEntree::rbtgrdEntreeType_, 1>("rbtgrdEntreeType_1"),
    BindAt<&Wnd_TypeEntree::rbtgrdEntreeType_, 2>("rbtgrdEntreeType_2"),
    BindAt<&Wnd_TypeEntree::rbtgrdEntreeType_, 3>("rbtgrdEntreeType_3"),
    BindAt<&Wnd_TypeEntree::rbtgrdEntreeType_, 4>("rbtgrdEntreeType_4"),
    BindAt<&Wnd_TypeEntree::rbtgrdEntreeType_, 5>("rbtgrdEntreeType_5"),
    Bind<&Wnd_TypeEntree::grdEntreePT_>("grdEntreePT"),
    Bind<&Wnd_TypeEntree::rbtgrdPTWire2_0_>("rbtgrdPTWire2_0"),
    Bind<&Wnd_TypeEntree::rbtgrdPTWire3_1_>("rbtgrdPTWire3_1"),
    Bind<&Wnd_TypeEntree::btngrdPT100_5_>("btngrdPT100_5"),
    Bind<&Wnd_TypeEntree::grdEntreeThermo_>("grdEntreeThermo"),
    BindAt<&Wnd_TypeEntree::rbtgrdEntreeThermo_, 0>("rbtgrdEntreeThermo_0"),
    BindAt<&Wnd_TypeEntree::rbtgrdEntreeThermo_, 1>("rbtgrdEntreeThermo_1"),
    BindAt<&Wnd_TypeEntree::rbtgrdEntreeThermo_, 2>("rbtgrdEntreeThermo_2"),
    BindAt<&Wnd_TypeEntree::rbtgrdEntreeThermo_, 3>("rbtgrdEntreeThermo_3"),
    BindAt<&Wnd_TypeEntree::rbtgrdEntreeThermo_, 4>("rbtgrdEntreeThermo_4"),
    BindAt<&Wnd_TypeEntree::rbtgrdEntreeThermo_, 5>("rbtgrdEntreeThermo_5"),
    BindAt<&Wnd_TypeEntree::rbtgrdEntreeThermo_, 6>("rbtgrdEntreeThermo_6"),
    BindAt<&Wnd_TypeEntree::rbtgrdEntreeThermo_, 7>("rbtgrdEntreeThermo_7"),
    BindAt<&Wnd_TypeEntree::rbtgrdEntreeThermo_, 8>("rbtgrdEntreeThermo_8"),
    BindAt<&Wnd_TypeEntree::rbtgrdEntreeThermo_, 9>("rbtgrdEntreeThermo_9"),
    Bind<&Wnd_TypeEntree::grdEntreeComp_>("grdEntreeComp"),
    BindAt<&Wnd_TypeEntree::rbtgrdEntreeComp_, 0>("rbtgrdEntreeComp_0"),
    BindAt<&Wnd_TypeEntree::rbtgrdEntreeComp_, 1>("rbtgrdEntreeComp_1"),
    Bind<&Wnd_TypeEntree::grdEntreeUnite_>("grdEntreeUnite"),
    BindAt<&Wnd_TypeEntree::rbtgrdEntreeUnite_, 0>("rbtgrdEntreeUnite_0"),
    BindAt<&Wnd_TypeEntree::rbtgrdEntreeUnite_, 1>("rbtgrdEntreeUnite_1"),
    BindAt<&Wnd_TypeEntree::rbtgrdEntreeUnite_, 2>("rbtgrdEntreeUnite_2"),
    Bind<&Wnd_TypeEntree::grdEntreeShunt_>("grdEntreeShunt"),
    Bind<&Wnd_TypeEntree::btngrdEntreeSeuil_0_>("btngrdEntreeSeuil_0"),
    Bind<&Wnd_TypeEntree::btnEntreeExit_>("btnEntreeExit"),
};

// Each group of radios shares a handler, which finds the key by its index in the parent grid. The
// two wiring radios are separate fields and so are attached one by one, to the same handler.
void Wnd_TypeEntree::AttachHandlers() {
  for (auto& key : rbtgrdEntreeType_) AttachClick(key.get(), &Wnd_TypeEntree::OnTypeClick);
  for (auto& key : rbtgrdEntreeThermo_) AttachClick(key.get(), &Wnd_TypeEntree::OnThermocoupleClick);
  for (auto& key : rbtgrdEntreeComp_) AttachClick(key.get(), &Wnd_TypeEntree::OnCompensationClick);
  for (auto& key : rbtgrdEntreeUnite_) AttachClick(key.get(), &Wnd_TypeEntree::OnUnitClick);
  AttachClick(btngrdEntreeSeuil_0_.get(), &Wnd_TypeEntree::OnShuntClick);
  AttachClick(btnEntreeExit_.get(), &Wnd_TypeEntree::OnExitClick);
  AttachClick(rbtgrdPTWire2_0_.get(), &Wnd_TypeEntree::OnWiringClick);
  AttachClick(rbtgrdPTWire3_1_.get(), &Wnd_TypeEntree::OnWiringClick);
  AttachClick(btngrdPT100_5_.get(), &Wnd_TypeEntree::OnWireResistanceClick);
  AttachLoaded(grdType_.get(), &Wnd_TypeEntree::OnGridLoaded);
}

// CurrentChannel is copied once, so the value checked is the value the caller then uses as an
// index. The copy is written even when the result is false; callers must test the result before
// they index a per-input array.
bool Wnd_TypeEntree::Edited(uint8_t* ch) {
  *ch = CurrentChannel;
  return *ch < kInputChannelCount;
}

// Sets the captions, which do not depend on the channel, then lets each refresh routine show one
// stored setting. For a channel without input settings the captions are still set, while the
// refresh routines return at once.
HRESULT Wnd_TypeEntree::OnGridLoaded(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  for (int i = 0; i < kTypeCount; i++) SetChildText(grdEntreeType_.get(), i, GetLangText(*kTypeCaptions[i]));
  SetChildText(grdEntreeShunt_.get(), kShuntCaption, GetLangText(TxtShuntValue));
  // One loop serves both grids because each has two choices; child i takes item i of its text
  // list. The third child of grdEntreePT gets its text from UpdateWiringChoice.
  for (int i = 0; i < 2; i++) {
    SetChildText(grdEntreeComp_.get(), i, GetLangTextItem(TxtColdJunctionChoices, uint8_t(i)));
    SetChildText(grdEntreePT_.get(), i, GetLangTextItem(TxtWiringChoices, uint8_t(i)));
  }
  UpdateTypePanels();
  UpdateShuntText();
  UpdateThermocoupleChoice();
  UpdateCompensationChoice();
  UpdateUnitChoice();
  UpdateWiringChoice();
  PostChannelChange();  // once for the load, repairs included
  return kHrOk;
}

// Shows the stored type, so a new type must be stored before the call. Each panel is set to shown
// or hidden, which also clears those of the previous type: from thermocouple to current, the cold
// junction, letter and unit panels go and the shunt panel comes.
void Wnd_TypeEntree::UpdateTypePanels() {
  uint8_t ch;
  if (!Edited(&ch)) return;
  const int key = KeyOfType(Setup.ChannelType[ch]);
  if (key < 0) return;  // the layout's panels stay
  const TypeKey& t = kTypeKeys[key];
  SetChildChecked(grdEntreeType_.get(), key, 1);
  ShowElement(grdEntreeComp_.get(), t.comp);
  ShowElement(grdEntreeShunt_.get(), t.shunt);
  ShowElement(grdEntreeThermo_.get(), t.thermo);
  ShowElement(grdEntreeUnite_.get(), t.unit);
  ShowElement(grdEntreePT_.get(), t.pt);
}

void Wnd_TypeEntree::UpdateThermocoupleChoice() {
  uint8_t ch;
  if (!Edited(&ch)) return;
  // A reference to the stored byte, so that after a repair the line that ticks the radio reads the
  // new value. A stored 12 becomes 0 and ticks the first key, J; 9, the last valid code, is kept
  // and ticks R.
  uint8_t& thermo = Setup.ChannelThermoType[ch];
  // The repair posts nothing itself: OnGridLoaded, the one caller, posts after all the refresh
  // routines have run.
  if (thermo >= kThermocoupleCount) SetConfigByteLocked(&thermo, 0);
  SetChildChecked(grdEntreeThermo_.get(), thermo, 1);
}

void Wnd_TypeEntree::UpdateCompensationChoice() {
  uint8_t ch;
  if (!Edited(&ch)) return;
  // 0 compensated, 1 not compensated; another value checks neither.
  const uint8_t mode = Setup.ChannelColdJunction[ch];
  // Both radios are set explicitly, and an odd value is shown as it is, without the repair made
  // for the thermocouple and the unit.
  for (int i = 0; i < kColdJunctionCount; i++) SetChildChecked(grdEntreeComp_.get(), i, mode == i ? 1 : 0);
}

void Wnd_TypeEntree::UpdateUnitChoice() {
  uint8_t ch;
  if (!Edited(&ch)) return;
  uint8_t& unit = Setup.ChannelTempUnit[ch];
  // The valid codes are 0..2. A stored 3 becomes 0, Celsius, before it can serve as a child index;
  // as for the thermocouple, the post is left to OnGridLoaded.
  if (unit >= kUnitCount) SetConfigByteLocked(&unit, 0);
  SetChildChecked(grdEntreeUnite_.get(), unit, 1);
}

// Ticks the wiring and shows the lead resistance key for two wires alone. It runs at loading,
// after a wiring click and after a new resistance, so both the visibility and the text are renewed
// here.
void Wnd_TypeEntree::UpdateWiringChoice() {
  uint8_t ch;
  if (!Edited(&ch)) return;
  if (Setup.ChannelRtdWiring[ch] == 0) {
    char number[32];
    // From hundredths to ohms with two decimals: a stored 150 gives "1.50 " and, with the sign
    // added, the key reads 1.50 and the omega. The space in the format separates number and sign.
    std::snprintf(number, sizeof number, "%4.2f ", double(Setup.ChannelLeadResistance[ch]) / 100.0);
    const std::u16string text = plat::Cp1252ToUtf16(number) + kOhmSign;
    SetChildChecked(grdEntreePT_.get(), kTwoWires, 1);
    SetChildTextW(grdEntreePT_.get(), kLeadResistanceKey, text.c_str());
    ShowChild(grdEntreePT_.get(), kLeadResistanceKey, 1);
  } else {
    // A four-wire probe shows as three wires.
    SetChildChecked(grdEntreePT_.get(), kThreeWires, 1);
    // Hides the key but leaves the stored resistance alone, so a return to two wires shows the
    // same value again.
    ShowChild(grdEntreePT_.get(), kLeadResistanceKey, 0);
  }
}

// Shows the shunt from Setup, so OnShuntEntered must store before it calls this. The channel goes
// to the formatter with the value, and the ohm sign is added after the conversion to UTF-16.
void Wnd_TypeEntree::UpdateShuntText() {
  uint8_t ch;
  if (!Edited(&ch)) return;
  char value[100];
  FormatChannelValueText(ch, Setup.ChannelShunt[ch], "", value, sizeof value);
  const std::u16string text = plat::Cp1252ToUtf16(value) + kOhmSign;
  SetChildTextW(grdEntreeShunt_.get(), kShuntKey, text.c_str());
}

// Does not go through StoreChoice, because the value to store is the type found in kTypeKeys and
// not the index of the key. The letter, unit, wiring and shunt fields are left as they are, so
// they are found again when the earlier type is chosen once more.
HRESULT Wnd_TypeEntree::OnTypeClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  uint8_t ch;
  const int i = GetRadioIndexInParent(sender);
  if (!Edited(&ch) || i < 0 || i >= kTypeCount) return kHrFail;
  SetConfigByteLocked(&Setup.ChannelType[ch], kTypeKeys[i].type);
  // Must follow the store, since it reads the type back from Setup.
  UpdateTypePanels();
  PostChannelChange();
  return kHrOk;
}

// Taking the field as an array of exactly kInputChannelCount bytes lets the compiler refuse a
// field of another size, so the bound tested by Edited fits the index used here. It does not post,
// which leaves the caller room to refresh first.
HRESULT Wnd_TypeEntree::StoreChoice(Object* sender, RoutedEventArgs* args, uint8_t (&field)[kInputChannelCount],
                                    int count) {
  if (!sender || !args) return kHrInvalidArg;
  uint8_t ch;
  const int i = GetRadioIndexInParent(sender);
  if (!Edited(&ch) || i < 0 || i >= count) return kHrFail;
  // The index is the code: the key E, sixth in the thermocouple list, has index 5 and stores 5.
  SetConfigByteLocked(&field[ch], i);
  return kHrOk;
}

HRESULT Wnd_TypeEntree::OnThermocoupleClick(Object* sender, RoutedEventArgs* args) {
  return PostIfStored(StoreChoice(sender, args, Setup.ChannelThermoType, kThermocoupleCount));
}

HRESULT Wnd_TypeEntree::OnCompensationClick(Object* sender, RoutedEventArgs* args) {
  return PostIfStored(StoreChoice(sender, args, Setup.ChannelColdJunction, kColdJunctionCount));
}

HRESULT Wnd_TypeEntree::OnUnitClick(Object* sender, RoutedEventArgs* args) {
  return PostIfStored(StoreChoice(sender, args, Setup.ChannelTempUnit, kUnitCount));
}

// Unlike the other choices stored by index, this one changes what else is on show, hence the
// refresh between store and post. A click stores 0 or 1, so picking three wires on a four-wire
// probe replaces its code.
HRESULT Wnd_TypeEntree::OnWiringClick(Object* sender, RoutedEventArgs* args) {
  const HRESULT hr = StoreChoice(sender, args, Setup.ChannelRtdWiring, kWiringKeys);
  if (!HrFailed(hr)) UpdateWiringChoice();
  return PostIfStored(hr);
}

// Opens the keypad on the present shunt and stores nothing; the value typed arrives later in
// OnShuntEntered. The legend joins the caption and the channel's label, and snprintf cuts it to 99
// characters if they are longer.
HRESULT Wnd_TypeEntree::OnShuntClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  uint8_t ch;
  if (!Edited(&ch)) return kHrFail;
  char legend[100];
  std::snprintf(legend, sizeof legend, "%s %s", GetLangText(TxtShuntValue), ChannelLabels[ch]);
  KeypadEntry entry;
  entry.legend = legend;
  entry.value = Setup.ChannelShunt[ch];
  entry.unit = kOhmUnit;
  return OpenKeypad(entry, &Wnd_TypeEntree::OnShuntEntered) ? kHrOk : kHrFail;
}

HRESULT Wnd_TypeEntree::OnShuntEntered(Object* sender, BoolChangedEventArgs* args) {
  double v = 0;
  // On failure the handler leaves with that code before anything is stored, shown or posted.
  if (const HRESULT hr = TakeKeypadValue(sender, args, &v); HrFailed(hr)) return hr;
  uint8_t ch;
  // Tested again, because this runs in a later call than the click that opened the keypad and has
  // no channel index of its own.
  if (!Edited(&ch)) return kHrFail;
  SetConfigFloatLocked(&Setup.ChannelShunt[ch], v);
  UpdateShuntText();
  PostChannelChange();
  return kHrOk;
}

HRESULT Wnd_TypeEntree::OnWireResistanceClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  uint8_t ch;
  if (!Edited(&ch)) return kHrFail;
  char legend[100];
  std::snprintf(legend, sizeof legend, "%s %s", GetLangText(TxtWireResistance), ChannelLabels[ch]);
  KeypadEntry entry;
  entry.legend = legend;
  // The keypad works in ohms, the setup in hundredths: a stored 250 is offered as 2.5.
  // OnWireResistanceEntered makes the opposite conversion, and the two factors must change
  // together.
  entry.value = double(Setup.ChannelLeadResistance[ch]) / 100.0;
  entry.unit = kOhmUnit;
  // The shunt entry leaves this flag and the next at their defaults; they are set for the lead
  // resistance alone.
  entry.unsigned_entry = true;
  entry.plain_unit = true;
  return OpenKeypad(entry, &Wnd_TypeEntree::OnWireResistanceEntered) ? kHrOk : kHrFail;
}

HRESULT Wnd_TypeEntree::OnWireResistanceEntered(Object* sender, BoolChangedEventArgs* args) {
  double v = 0;
  if (const HRESULT hr = TakeKeypadValue(sender, args, &v); HrFailed(hr)) return hr;
  uint8_t ch;
  if (!Edited(&ch)) return kHrFail;
  // Stored as typed: the channel check the opener runs then limits it.
  SetConfigFloatLocked(&Setup.ChannelLeadResistance[ch], v * 100.0);
  // Reads the stored value back, so the key shows what was kept: 2.5 typed is stored as 250 and
  // shown as 2.50. If the wiring is not two wires by then, the key stays hidden.
  UpdateWiringChoice();
  PostChannelChange();
  return kHrOk;
}

QAR_USER_CONTROL_FACTORY(Wnd_TypeEntree)
