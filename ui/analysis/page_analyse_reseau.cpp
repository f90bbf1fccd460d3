// Page_AnalyseReseau: the power-network set-up page. The child order of its
// groups and of the wiring diagram is the layout's contract
// (resources/layouts/108_Page_AnalyseReseau.xaml); the tables below name it.
#include "ui/analysis/page_analyse_reseau.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <iterator>
#include <span>

#include "acquisition/module_bus.h"
#include "analysis/network_defaults.h"
#include "core/colour_word.h"
#include "core/lang_text.h"
#include "core/main_window.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/texts/analysis_texts.h"
#include "core/texts/channels_texts.h"
#include "core/texts/core_texts.h"
#include "core/texts/network_setup_texts.h"
#include "core/value_format.h"
#include "settings/run_guards.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/locked_setters.h"
#include "ui/shell/num_pad_exchange.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui/shell/user_control_classes.h"
#include "ui/shell/wnd_num.h"

namespace {

using P = Page_AnalyseReseau;
using plat::xaml::Grid;

// The stored types are 0 and 2, while the radios that choose them are children 0 and 1, so a radio
// index must be translated before it is stored. Any other stored type ticks neither radio.
constexpr uint8_t kSinglePhase = 0, kThreePhase = 2;
constexpr uint8_t kTwoInputsFitted = 2;
constexpr size_t kTextSize = 64;

// grdTypeReseau
enum : int { kSinglePhaseRadio = 0, kThreePhaseRadio = 1, kResetKey = 2, kColourKey = 3 };
// grdTension
enum : int {
  kDirectRadio = 0,
  kTransformerRadio = 1,
  kRatioCaption = 2,
  kRatioKey = 3,
  kMultiplierKey = 4,
  kNominalVoltageCaption = 5,
  kNominalVoltageKey = 6,
};
// grdCourant
enum : int {
  kClampRadio = 0,
  kCurrentTransformerRadio = 1,
  kShuntRadio = 2,
  kCurrentRatioCaption = 3,
  kPrimaryKey = 4,
  kSecondaryKey = 5,
  kShuntCaption = 6,
  kShuntKey = 7,
  kNominalCurrentCaption = 8,
  kNominalCurrentKey = 9,
};
// These two values equal the child indexes of the direct and transformer radios.
// OnVoltageInputClick stores the radio index as it is and RefreshVoltageGroup ticks the child with
// the stored number, so both enums must be renumbered together.
enum : uint8_t { kDirect = 0, kVoltageTransformer = 1 };
// As with the voltage input, the stored sensor is also the child index of its radio. It further
// selects the row in kSensorChildren and kSensorDrawings, so the order clamp, current transformer,
// shunt is shared by all of them.
enum : uint8_t { kClamp = 0, kCurrentTransformer = 1, kShunt = 2 };

// ---- the wiring diagram ----
constexpr int kDiagramBackground = 0;
// RefreshDiagramColours compares against these indexes to tell text from wire, so a label added to
// a line's part list must be listed here too.
constexpr int kLineLabels[3] = {1, 3, 5};
constexpr int kInputLabels[4] = {8, 10, 12, 14};
struct ChildRange {
  // Both ends are included: {5, 6} covers two children.
  int first, last;
};
// The parts drawn only for a three-phase network: the third line, inputs A3
// and A4, the connections to A3 and every drawing of the second current path.
constexpr ChildRange kThreePhaseParts[] = {{5, 6}, {11, 14}, {17, 18}, {23, 26}, {30, 32}, {38, 42}};
// What each line colours: its label, its wire, its connections and the wires
// of the sensor on it.
constexpr int kFirstLineParts[] = {1, 2, 15, 21, 22, 28, 29, 34, 35};
constexpr int kSecondLineParts[] = {3, 4, 16, 17, 25, 26, 31, 32, 39, 40};
constexpr int kThirdLineParts[] = {5, 6, 18};
// The drawing of each sensor on the first and on the second current path.
constexpr ChildRange kSensorDrawings[3][2] = {
    {{27, 29}, {30, 32}},  // clamp: jaws, two wires
    {{33, 37}, {38, 42}},  // current transformer: core, two wires, burden, ohm sign
    {{19, 22}, {23, 26}},  // shunt: resistor, ohm sign, two wires
};
// grdCourant children shown and hidden by the sensor.
struct SensorChildren {
  std::initializer_list<int> shown, hidden;
};
// Indexed by the stored sensor. Each row names all five sensor-dependent children, 3 to 7, as
// either shown or hidden, so going from one sensor to another leaves nothing behind from the
// previous choice. The nominal current caption and key are in no row and stay as they are.
const SensorChildren kSensorChildren[3] = {
    {{kCurrentRatioCaption, kPrimaryKey, kSecondaryKey}, {kShuntCaption, kShuntKey}},
    {{kCurrentRatioCaption, kPrimaryKey, kSecondaryKey, kShuntCaption, kShuntKey}, {}},
    {{kShuntCaption, kShuntKey}, {kCurrentRatioCaption, kPrimaryKey, kSecondaryKey}},
};
// Disabled while the recorder runs (the colour key stays enabled).
constexpr int kRunLockedTypeChildren[] = {kSinglePhaseRadio, kThreePhaseRadio, kResetKey};
// Captions are left out, since only radios and keys react to a touch.
constexpr int kRunLockedVoltageChildren[] = {kDirectRadio, kTransformerRadio, kRatioKey, kMultiplierKey,
                                             kNominalVoltageKey};
constexpr int kRunLockedCurrentChildren[] = {
    kClampRadio, kCurrentTransformerRadio, kShuntRadio, kPrimaryKey, kSecondaryKey, kShuntKey, kNominalCurrentKey};

// The texts of the transformer ratio multiplier 0..4; another stored value
// counts as "X1", as the measurement scales take it.
constexpr const char* kMultiplierTexts[5] = {"/1000", "/10", "X1", "X10", "X1000"};
// Index of "X1" in the table above, used when the stored byte is 5 or more.
constexpr uint8_t kPlainMultiplier = 2;

// The same limits serve the storing of a keypad entry and the display of the stored ratio.
constexpr float kRatioMin = 1.0f, kRatioMax = 10000.0f;
// These limits apply after the division by 1000. A voltage may thus reach 1000 kV, a primary or
// secondary value 5000 kilo-units and the nominal current 1000 kA.
constexpr float kKiloUpperVoltage = 1000.0f, kKiloUpperSensor = 5000.0f, kKiloUpperCurrent = 1000.0f;
constexpr double kShuntMinOhms = 1e-6, kShuntMaxOhms = 1e5;  // 0.001 mOhm .. 100 kOhm

// ---- the setup fields of the page (entry 0 of each network setting set) ----
uint8_t NetworkType() { return Shared(Setup.NetworkSettings.NetworkType); }
// This accessor and the two below return the setup field itself, so that its address can go to the
// locked setters. Page code reads through them but writes with SetConfigByteLocked.
uint8_t& VoltageInput() { return Setup.NetworkVoltageRatioOn[0]; }
uint8_t& CurrentSensor() { return Setup.NetworkCurrentSensorMode[0]; }
uint8_t& RatioMultiplier() { return Setup.NetworkVoltageRatioExponent[0]; }

void ShowChildren(Grid* g, ChildRange r, uint8_t flag) {
  for (int i = r.first; i <= r.last; i++) ShowChild(g, i, flag);
}

// The value of channel A1 with its prefix, then the unit.
void WriteValue(Grid* g, int child, double physical, const char* unit) {
  char text[kTextSize];
  FormatChannelValueText(0, physical, unit, text, sizeof text);
  SetChildText(g, child, text);
}

// ---- the keypads ----
enum KeypadEntry : int {
  // The entries index kKeypads, so their order must be that of its rows.
  kRatioEntry,
  kNominalVoltageEntry,
  kPrimaryEntry,
  kSecondaryEntry,
  kShuntEntry,
  kNominalCurrentEntry
};
// One row describes a whole keypad round trip: OpenKeypad reads the legend, unit and starting
// value from it, and OnKeypadResult uses the same row to store the result and rewrite the text.
struct Keypad {
  const LangText* legend;
  const LangText* clamp_legend;  // the legend with a clamp (null: the same)
  const char* unit;
  const char* clamp_unit;
  float* (*value)();
  uint8_t* (*prefix)();  // null: no prefix byte, the value stored as it is
  float upper;           // of the kilo step
  // May be true only in a row that has a prefix function, because OpenKeypad then calls prefix
  // without testing it for null. The ratio and the shunt have none and start from 0.
  bool start_value;      // the keypad starts from the stored value
  // The test is made when the result arrives, since a run may have begun while the keypad was
  // open.
  bool guarded;          // its result is refused while a run is active
  void (P::*refresh)();
};
// The voltage ratio and the shunt are scaled apart (Store below).
const Keypad kKeypads[] = {
    {&TxtVoltageRatioLegend, nullptr, "", nullptr, [] { return &Setup.NetworkRatio[0]; }, nullptr, 0, false, false,
     &P::WriteVoltageTexts},
    {&TxtNominalVoltage, nullptr, "V", nullptr, [] { return &Setup.NetworkNominalVoltage[0]; },
     [] { return &Setup.NetworkVoltageUnit[0]; }, kKiloUpperVoltage, true, false, &P::WriteVoltageTexts},
    {&TxtPrimaryCurrent, nullptr, "A", nullptr, [] { return &Setup.PrimaryCurrent[0]; },
     [] { return &Setup.NetworkSensorExponentOut[0]; }, kKiloUpperSensor, true, true, &P::WriteCurrentRatioTexts},
    {&TxtSecondaryCurrent, &TxtSecondaryVoltage, "A", "V", [] { return &Setup.SecondaryValue[0]; },
     [] { return &Setup.NetworkSensorExponentIn[0]; }, kKiloUpperSensor, true, true, &P::WriteCurrentRatioTexts},
    {&TxtShuntValue, nullptr, "ohm", nullptr, [] { return &NetworkShuntOhms(); }, nullptr, 0, false, true,
     &P::WriteShuntText},
    {&TxtNominalCurrent, nullptr, "A", nullptr, [] { return &Setup.NetworkNominalCurrent[0]; },
     [] { return &Setup.NetworkCurrentUnit[0]; }, kKiloUpperCurrent, true, true, &P::WriteNominalCurrentText},
};

bool ClampSensor() { return CurrentSensor() == kClamp; }

// The accepted entry v of keypad e in its stored form.
PrefixedValue Store(int e, double v) {
  // The negated comparison also catches a value that is not a number, which becomes 1. An entry of
  // 0 gives 1 and 25000 gives 10000. The prefix 1 returned here is not stored, as the ratio's row
  // has no prefix function.
  if (e == kRatioEntry) {
    const double r = !(v >= kRatioMin) ? kRatioMin : v > kRatioMax ? kRatioMax : v;
    return {float(r), 1};
  }
  if (e == kShuntEntry) {
    // Same form of limit as the ratio: an entry of 0 becomes 1e-6 ohm, so the stored shunt is
    // never zero after a keypad entry. The value stays in plain ohms.
    const double ohms = !(v >= kShuntMinOhms) ? kShuntMinOhms : v > kShuntMaxOhms ? kShuntMaxOhms : v;
    return {float(ohms), 1};
  }
  return ScaleNetworkEntry(v, kKeypads[e].upper);
}

}  // namespace

// Splits a value into a number and a prefix byte: 0 for thousandths, 1 for plain units, 2 for
// thousands. With an upper limit of 1000, 230 gives {230, 1}, 0.25 gives {250, 0}, 20000 gives
// {20, 2} and 2000000 is held at {1000, 2}.
PrefixedValue ScaleNetworkEntry(double v, float upper) {
  if (!(v >= 1.0)) {  // below 1, or not a number
    v *= 1000.0;
    // The smallest result is one thousandth of the unit: 0.0004 becomes 0.4 and is raised to 1
    // with prefix 0. Zero, negative values and not-a-number end here as well, so the stored number
    // is at least 1.
    if (!(v >= 1.0)) v = 1.0;
    return {float(v), 0};
  }
  // Exactly 1000 already moves to the kilo step and gives {1, 2}. The upper limit is needed in
  // this branch only, as the others stay at or below 1000 by themselves.
  if (v >= 1000.0) {
    v /= 1000.0;
    if (v > upper) v = upper;
    return {float(v), 2};
  }
  return {float(v), 1};
}

// Reverses ScaleNetworkEntry: prefix 0 divides by 1000, 1 leaves the value and 2 multiplies by
// 1000, so {250, 0} gives 0.25 and {20, 2} gives 20000.
double PrefixedPhysical(float value, uint8_t prefix) { return double(value) * std::pow(1000.0, int(prefix) - 1); }

// The shunt is held in ohms without a prefix byte. The reference lets the keypad table take the
// field's address for the locked store.
float& NetworkShuntOhms() { return Setup.NetworkFloat4FE0[0]; }

// The number at the end of a radio's or key's name is its child index in the group, so
// btngrdTension_6 is kNominalVoltageKey. The enums above rely on that match, and the array bound
// must follow the number of rows.
const ElementBinding Page_AnalyseReseau::kElements[26] = {
    Bind<&P::grdPgAnalyseReseau_>("grdPgAnalyseReseau"),
    Bind<&P::grdTypeReseau_>("grdTypeReseau"),
    BindAt<&P::rbtgrdTypeReseau_, 0>("rbtgrdTypeReseau_0"),
    BindAt<&P::rbtgrdTypeReseau_, 1>("rbtgrdTypeReseau_1"),
    Bind<&P::btngrdTypeReseau_2_>("btngrdTypeReseau_2"),
    Bind<&P::btngrdTypeReseau_3_>("btngrdTypeReseau_3"),
    Bind<&P::grdEtiquetteTypeReseau_>("grdEtiquetteTypeReseau"),
    Bind<&P::grdTension_>("grdTension"),
    BindAt<&P::rbtgrdTension_, 0>("rbtgrdTension_0"),
    BindAt<&P::rbtgrdTension_, 1>("rbtgrdTension_1"),
    Bind<&P::btngrdTension_3_>("btngrdTension_3"),
    Bind<&P::btngrdTension_4_>("btngrdTension_4"),
    Bind<&P::btngrdTension_6_>("btngrdTension_6"),
    Bind<&P::grdEtiquetteTension_>("grdEtiquetteTension"),
    Bind<&P::grdCourant_>("grdCourant"),
    BindAt<&P::rbtgrdCourant_, 0>("rbtgrdCourant_0"),
    BindAt<&P::rbtgrdCourant_, 1>("rbtgrdCourant_1"),
    BindAt<&P::rbtgrdCourant_, 2>("rbtgrdCourant_2"),
    Bind<&P::btngrdCourant_4_>("btngrdCourant_4"),
    Bind<&P::btngrdCourant_5_>("btngrdCourant_5"),
    Bind<&P::btngrdCourant_7_>("btngrdCourant_7"),
    Bind<&P::btngrdCourant_9_>("btngrdCourant_9"),
    Bind<&P::grdEtiquetteCourant_>("grdEtiquetteCourant"),
    Bind<&P::grdSchema_>("grdSchema"),
    Bind<&P::usrStatusEPA_>("usrStatusEPA"),
    Bind<&P::usrBargraphEPA_>("usrBargraphEPA"),
};

// The radios of a group share one handler, and so do its keys; the handler finds out which was
// touched from its index in the parent grid. A new key therefore needs an attachment here and a
// case in the handler's switch.
void Page_AnalyseReseau::AttachHandlers() {
  AttachLoaded(grdPgAnalyseReseau_.get(), &P::OnGridLoaded);
  for (auto& r : rbtgrdTypeReseau_) AttachClick(r.get(), &P::OnNetworkTypeClick);
  AttachClick(btngrdTypeReseau_2_.get(), &P::OnTypeButtonClick);
  AttachClick(btngrdTypeReseau_3_.get(), &P::OnTypeButtonClick);
  for (auto& r : rbtgrdTension_) AttachClick(r.get(), &P::OnVoltageInputClick);
  for (auto* key : {btngrdTension_3_.get(), btngrdTension_4_.get(), btngrdTension_6_.get()})
    AttachClick(key, &P::OnVoltageButtonClick);
  for (auto& r : rbtgrdCourant_) AttachClick(r.get(), &P::OnCurrentSensorClick);
  for (auto* key : {btngrdCourant_4_.get(), btngrdCourant_5_.get(), btngrdCourant_7_.get(), btngrdCourant_9_.get()})
    AttachClick(key, &P::OnCurrentButtonClick);
}

// Writes the fixed captions, applies the limits of the instrument and of a running recorder, then
// shows the stored settings. PostChange comes last so that one commit covers whatever was
// corrected on the way.
HRESULT Page_AnalyseReseau::OnGridLoaded(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  Grid *type = grdTypeReseau_.get(), *voltage = grdTension_.get(), *current = grdCourant_.get();
  SetChildText(grdEtiquetteTypeReseau_.get(), 1, GetLangText(TxtNetworkGroup));
  SetChildText(grdEtiquetteTension_.get(), 1, GetLangTextItem(TxtEpaQuantities, 0));
  SetChildText(grdEtiquetteCourant_.get(), 1, GetLangTextItem(TxtEpaQuantities, 1));
  SetChildText(type, kSinglePhaseRadio, GetLangText(TxtStatusSinglePhase));
  SetChildText(type, kThreePhaseRadio, GetLangText(TxtStatusThreePhaseAron));
  SetChildText(type, kResetKey, GetLangText(TxtNetworkReset));
  SetChildText(type, kColourKey, GetLangText(TxtNetworkColours));
  SetChildText(voltage, kDirectRadio, GetLangText(TxtVoltageDirect));
  SetChildText(voltage, kTransformerRadio, GetLangText(TxtVoltageTransformer));
  SetChildText(voltage, kRatioCaption, GetLangText(TxtTransformerRatio));
  SetChildText(voltage, kNominalVoltageCaption, GetLangText(TxtNominalVoltage));
  SetChildText(current, kClampRadio, GetLangText(TxtCurrentClamp));
  SetChildText(current, kCurrentTransformerRadio, GetLangText(TxtCurrentTransformer));
  SetChildText(current, kShuntRadio, GetLangText(TxtShunt));
  SetChildText(current, kCurrentRatioCaption, GetLangText(TxtPrimarySecondary));
  SetChildText(current, kShuntCaption, GetLangText(TxtShunt));
  SetChildText(current, kNominalCurrentCaption, GetLangText(TxtNominalCurrent));

  // An instrument of two inputs measures no three-phase network.
  if (FittedChannelCount == kTwoInputsFitted) {
    // The type is forced to single-phase before RefreshNetwork runs, so the radios and the diagram
    // are drawn from the corrected value.
    EnableChild(type, kThreePhaseRadio, 0);
    SetConfigByteLocked(&Setup.NetworkSettings.NetworkType, kSinglePhase);
    changed_ = true;
  } else {
    EnableChild(type, kThreePhaseRadio, 1);
  }
  // This must follow the branch above, which enables the three-phase radio: in the other order
  // that radio would be live again during a run.
  if (Shared(Prefs.RecorderState) != 0) {
    for (int i : kRunLockedTypeChildren) EnableChild(type, i, 0);
    for (int i : kRunLockedVoltageChildren) EnableChild(voltage, i, 0);
    for (int i : kRunLockedCurrentChildren) EnableChild(current, i, 0);
  }
  RefreshNetwork();
  WriteVoltageTexts();
  WriteNominalCurrentText();
  // RefreshNetwork has already written these texts for a clamp or a current transformer; this call
  // also fills the two keys when the sensor is a shunt.
  WriteCurrentRatioTexts();
  WriteShuntText();
  PostChange();
  return kHrOk;
}

// ---- refreshes ----

void Page_AnalyseReseau::RefreshNetwork() {
  Grid* d = grdSchema_.get();
  // 0xFF means that the type is neither of the two known ones, in which case the radios, line
  // labels and three-phase parts are left alone.
  uint8_t three_phase_parts = 0xFF;  // other network types leave them as they are
  if (NetworkType() == kSinglePhase) {
    SetChildChecked(grdTypeReseau_.get(), kSinglePhaseRadio, 1);
    SetChildText(d, kLineLabels[0], "L");
    SetChildText(d, kLineLabels[1], "N");
    three_phase_parts = 0;
  } else if (NetworkType() == kThreePhase) {
    SetChildChecked(grdTypeReseau_.get(), kThreePhaseRadio, 1);
    SetChildText(d, kLineLabels[0], "L1");
    SetChildText(d, kLineLabels[1], "L2");
    SetChildText(d, kLineLabels[2], "L3");
    three_phase_parts = 1;
  }
  if (three_phase_parts != 0xFF)
    for (ChildRange r : kThreePhaseParts) ShowChildren(d, r, three_phase_parts);
  // The order matters. kThreePhaseParts includes the second-path drawings of all three sensors (23
  // to 26, 30 to 32, 38 to 42), so the loop above shows them all together; RefreshCurrentGroup
  // must run afterwards to hide those of the two sensors not in use.
  RefreshDiagramColours();
  RefreshVoltageGroup();
  RefreshCurrentGroup();
}

void Page_AnalyseReseau::RefreshDiagramColours() {
  Grid* d = grdSchema_.get();
  SetChildFill(d, kDiagramBackground, BackgroundBrush.get(), 0);
  // The four input labels take the colours of channels 0 to 3, whatever the network type.
  for (int k = 0; k < 4; k++) SetChildColor(d, kInputLabels[k], ChannelBrushes[k].get(), 0);
  // The second line is the neutral of a single-phase network; with another
  // type than the two the page writes it keeps the first line's colour.
  plat::xaml::SolidColorBrush* second = NetworkType() == kSinglePhase  ? GreyBrush.get()
                                        : NetworkType() == kThreePhase ? AnalysisBrushes[2].get()
                                                                       : AnalysisBrushes[0].get();
  const struct {
    std::span<const int> parts;
    plat::xaml::SolidColorBrush* brush;
  } lines[] = {{kFirstLineParts, AnalysisBrushes[0].get()},
               {kSecondLineParts, second},
               {kThirdLineParts, AnalysisBrushes[4].get()}};
  // Hidden parts are coloured too. RefreshCurrentGroup can therefore show another sensor's drawing
  // without a new colouring pass.
  for (const auto& line : lines)
    for (int i : line.parts) {
      // Labels take the brush as text colour, wires as stroke.
      if (i == kLineLabels[0] || i == kLineLabels[1] || i == kLineLabels[2])
        SetChildColor(d, i, line.brush, 0);
      else
        SetChildStroke(d, i, line.brush, 0);
    }
  // The bar graph has its own display settings to renew, and is skipped if the layout supplied
  // none.
  if (usrBargraphEPA_) usrBargraphEPA_->ApplyDisplaySettings();
}

void Page_AnalyseReseau::RefreshVoltageGroup() {
  // The stored byte is used below as a child index, so a value above 1 has to be put back to
  // direct first; a 3, for instance, would address the ratio key. Only changed_ is set here: each
  // caller ends with PostChange, which commits the repair.
  if (VoltageInput() > kVoltageTransformer) {
    SetConfigByteLocked(&VoltageInput(), kDirect);
    changed_ = true;
  }
  Grid* g = grdTension_.get();
  SetChildChecked(g, VoltageInput(), 1);
  const uint8_t shown = VoltageInput() == kVoltageTransformer ? 1 : 0;
  // The ratio and its multiplier matter only behind a transformer. The nominal voltage is not
  // touched and stays visible for both inputs.
  for (int i : {kRatioCaption, kRatioKey, kMultiplierKey}) ShowChild(g, i, shown);
}

void Page_AnalyseReseau::RefreshCurrentGroup() {
  // This repair must precede the reading of the sensor below, which indexes tables of three rows;
  // a stored 3 would read past their end.
  if (CurrentSensor() > kShunt) {
    SetConfigByteLocked(&CurrentSensor(), kClamp);
    changed_ = true;
  }
  const uint8_t sensor = CurrentSensor();
  Grid *g = grdCourant_.get(), *d = grdSchema_.get();
  SetChildChecked(g, sensor, 1);
  for (int i : kSensorChildren[sensor].shown) ShowChild(g, i, 1);
  for (int i : kSensorChildren[sensor].hidden) ShowChild(g, i, 0);
  // The second current path is drawn for a three-phase network only.
  const uint8_t second_path = NetworkType() != kSinglePhase ? 1 : 0;
  // Exactly one sensor's drawing remains. With a current transformer on a three-phase network,
  // children 33 to 42 are shown and 19 to 32 hidden; on a single-phase one 38 to 42 are hidden as
  // well.
  for (uint8_t s = 0; s < 3; s++) {
    ShowChildren(d, kSensorDrawings[s][0], s == sensor ? 1 : 0);
    ShowChildren(d, kSensorDrawings[s][1], s == sensor ? second_path : 0);
  }
  // The secondary value is in volts with a clamp and in amperes with a current transformer, so its
  // text must be rewritten when the sensor changes. With a shunt both keys are hidden.
  if (sensor == kClamp || sensor == kCurrentTransformer) WriteCurrentRatioTexts();
}

// ---- value texts ----

void Page_AnalyseReseau::WriteVoltageTexts() {
  Grid* g = grdTension_.get();
  WriteValue(g, kNominalVoltageKey, PrefixedPhysical(Setup.NetworkNominalVoltage[0], Setup.NetworkVoltageUnit[0]), "V");
  char text[kTextSize];
  const float r = Setup.NetworkRatio[0];
  // The decimals are cut, so 12.7 shows as 12. A stored ratio outside 1 to 10000, or not a number,
  // shows as 1, but the setup field itself is not altered.
  std::snprintf(text, sizeof text, "%d", int(r >= kRatioMin && r <= kRatioMax ? r : kRatioMin));
  SetChildText(g, kRatioKey, text);
  const uint8_t m = RatioMultiplier();
  // The bound is tested before the table is read; a stored 9 shows "X1" and remains 9 in the
  // setup.
  SetChildText(g, kMultiplierKey, kMultiplierTexts[m < std::size(kMultiplierTexts) ? m : kPlainMultiplier]);
}

void Page_AnalyseReseau::WriteCurrentRatioTexts() {
  Grid* g = grdCourant_.get();
  WriteValue(g, kPrimaryKey, PrefixedPhysical(Setup.PrimaryCurrent[0], Setup.NetworkSensorExponentOut[0]), "A");
  WriteValue(g, kSecondaryKey, PrefixedPhysical(Setup.SecondaryValue[0], Setup.NetworkSensorExponentIn[0]),
             ClampSensor() ? "V" : "A");
}

void Page_AnalyseReseau::WriteNominalCurrentText() {
  WriteValue(grdCourant_.get(), kNominalCurrentKey,
             PrefixedPhysical(Setup.NetworkNominalCurrent[0], Setup.NetworkCurrentUnit[0]), "A");
}

void Page_AnalyseReseau::WriteShuntText() {
  char value[kTextSize];
  FormatChannelValueText(0, NetworkShuntOhms(), "", value, sizeof value);
  // The value is formatted with an empty unit and the ohm sign is added after widening, because
  // the formatter works on narrow characters.
  const std::u16string text = WidenElementText(value, nullptr) + u"\u03A9";
  SetChildTextW(grdCourant_.get(), kShuntKey, text.c_str());
}

// Posts the commit and the refresh of the measurement texts once for all the changes gathered in
// changed_, and does nothing when there were none. The flag is cleared first, so a later call does
// not post them again.
void Page_AnalyseReseau::PostChange() {
  if (!changed_) return;
  changed_ = false;
  PostBackgroundCall(CommitConfig);
  PostBackgroundCall(DeferredUpdateMeasureTexts);
}

// ---- handlers ----

HRESULT Page_AnalyseReseau::OnNetworkTypeClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  const int i = GetRadioIndexInParent(sender);
  if (i != kSinglePhaseRadio && i != kThreePhaseRadio) return kHrFail;
  // Radio 1 stands for stored type 2, hence the translation instead of storing the index. The
  // store comes before RefreshNetwork, which reads the type back from the setup.
  SetConfigByteLocked(&Setup.NetworkSettings.NetworkType, i == kSinglePhaseRadio ? kSinglePhase : kThreePhase);
  RefreshNetwork();
  changed_ = true;
  PostChange();
  return kHrOk;
}

HRESULT Page_AnalyseReseau::OnVoltageInputClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  const int i = GetRadioIndexInParent(sender);
  if (i != kDirectRadio && i != kTransformerRadio) return kHrFail;
  SetConfigByteLocked(&VoltageInput(), i);
  RefreshVoltageGroup();
  changed_ = true;
  PostChange();
  return kHrOk;
}

HRESULT Page_AnalyseReseau::OnCurrentSensorClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  const int i = GetRadioIndexInParent(sender);
  if (i < kClampRadio || i > kShuntRadio) return kHrFail;
  // The sensor is tested against a run before anything is stored, so a refused touch leaves both
  // setup and diagram as they were.
  if (WarnIfRunning()) {
    // The radio checked itself when tapped: back to the stored sensor.
    SetChildChecked(grdCourant_.get(), CurrentSensor(), 1);
    return kHrOk;
  }
  SetConfigByteLocked(&CurrentSensor(), i);
  RefreshCurrentGroup();
  changed_ = true;
  PostChange();
  return kHrOk;
}

HRESULT Page_AnalyseReseau::OnTypeButtonClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  switch (GetButtonIndexInParent(sender)) {
    case kResetKey:
      // The answer handler is attached to the control on top of the popup stack, so it must first
      // be certain that the attention window did open and is the one there. If not, the touch has
      // no further effect.
      if (ShowAttention(GetLangText(TxtNetworkResetQuestion)) == kHrOk &&
          PopupWindowIdAt(PopupDepth) == kWndAttention) {
        result_.Attach(this, PopupControls[PopupDepth].get(), &P::OnResetAnswer);
      }
      return kHrOk;
    // There is no run test here: the colours may be changed while the recorder runs.
    case kColourKey: OpenWithResult(kWndCouleurEPA, &P::OnColourWindowClosed); return kHrOk;
    default: return kHrFail;
  }
}

HRESULT Page_AnalyseReseau::OnVoltageButtonClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  // A refusal still returns kHrOk, since the touch has been dealt with by the warning.
  if (WarnIfRunning()) return kHrOk;
  switch (GetButtonIndexInParent(sender)) {
    case kRatioKey: OpenKeypad(kRatioEntry); return kHrOk;
    case kMultiplierKey: OpenWithResult(kWndTransfo, &P::OnMultiplierClosed); return kHrOk;
    case kNominalVoltageKey: OpenKeypad(kNominalVoltageEntry); return kHrOk;
    default: return kHrFail;
  }
}

HRESULT Page_AnalyseReseau::OnCurrentButtonClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  if (WarnIfRunning()) return kHrOk;
  switch (GetButtonIndexInParent(sender)) {
    case kPrimaryKey: OpenKeypad(kPrimaryEntry); return kHrOk;
    case kSecondaryKey: OpenKeypad(kSecondaryEntry); return kHrOk;
    case kShuntKey: OpenKeypad(kShuntEntry); return kHrOk;
    case kNominalCurrentKey: OpenKeypad(kNominalCurrentEntry); return kHrOk;
    default: return kHrFail;
  }
}

// ---- popups ----

void Page_AnalyseReseau::OpenWithResult(uint32_t window_id, Result handler) { result_.Open(this, window_id, handler); }

// Each result handler calls this first and returns at once if it does not give kHrOk; no setting
// may be touched before that.
HRESULT Page_AnalyseReseau::TakeResult(Object* sender, BoolChangedEventArgs* args) {
  return result_.Take(sender, args);
}

// Runs as one background call, so the reload message is posted only after the reset has returned.
// Two separate steps from the page could reload it with the old values.
void ResetNetworkSettingsAndReload() {
  ResetAndApplyNetworkSettings();
  PostAppMessage(kMsgReloadPage);
}

HRESULT Page_AnalyseReseau::OnResetAnswer(Object* sender, BoolChangedEventArgs* args) {
  if (const HRESULT hr = TakeResult(sender, args); hr != kHrOk) return hr;
  // Only the answer 1 confirms; any other way of leaving the window keeps the settings.
  if (AttentionAnswer.load() != 1) return kHrOk;
  // The page shows again at once, and once more when the background thread
  // has done the reset, so that it shows the values of the reset.
  PostBackgroundCall(ResetNetworkSettingsAndReload);
  ShowPage(kPageAnalyseReseau);
  return kHrOk;
}

HRESULT Page_AnalyseReseau::OnColourWindowClosed(Object* sender, BoolChangedEventArgs* args) {
  if (const HRESULT hr = TakeResult(sender, args); hr != kHrOk) return hr;
  // New colours alter no network setting, so changed_ is left alone and this handler posts no
  // commit.
  RefreshDiagramColours();
  return kHrOk;
}

HRESULT Page_AnalyseReseau::OnMultiplierClosed(Object* sender, BoolChangedEventArgs* args) {
  if (const HRESULT hr = TakeResult(sender, args); hr != kHrOk) return hr;
  // The handler stores nothing itself: it shows the multiplier found in the setup and counts the
  // closing as a change, even if the value is the same as before.
  WriteVoltageTexts();
  changed_ = true;
  PostChange();
  return kHrOk;
}

void Page_AnalyseReseau::OpenKeypad(int entry) {
  const Keypad& k = kKeypads[entry];
  // With a clamp the secondary key asks for a voltage, so its row carries a second legend and
  // unit. Rows without these use the normal ones for every sensor.
  const bool clamp = ClampSensor();
  // The exchange record is shared by the users of the keypad, so it is reset before the fields
  // below are filled; a reset later would wipe them.
  ResetNumPadExchange();
  NumPadExchangeRecord& x = NumPadExchange;
  std::snprintf(x.legend, sizeof x.legend, "%s", GetLangText(clamp && k.clamp_legend ? *k.clamp_legend : *k.legend));
  std::snprintf(x.unitText, sizeof x.unitText, "%s", clamp && k.clamp_unit ? k.clamp_unit : k.unit);
  x.unitGiven = 1;
  x.unsignedEntry = 1;
  x.signText[0] = '\0';
  // The keypad works in the plain unit, so a stored {20, 2} is offered as 20000. The absolute
  // value matches the unsigned entry.
  x.value = k.start_value ? std::fabs(PrefixedPhysical(*k.value(), *k.prefix())) : 0.0;
  if (entry == kRatioEntry) {
    // The transformer ratio is a whole number, as WriteVoltageTexts shows it.
    x.integerEntry = 1;
    x.plainUnit = 1;
  }
  // One result handler serves all six keys, so the entry is noted before the window opens.
  keypad_entry_ = entry;
  OpenWithResult(kWndNum, &P::OnKeypadResult);
}

HRESULT Page_AnalyseReseau::OnKeypadResult(Object* sender, BoolChangedEventArgs* args) {
  if (const HRESULT hr = TakeResult(sender, args); hr != kHrOk) return hr;
  const int e = keypad_entry_;
  // The entry is used up here, before any early return. A cancelled or refused keypad thus leaves
  // -1, and a result without a matching opening is dropped by the test below.
  keypad_entry_ = -1;
  if (e < 0 || e >= int(std::size(kKeypads)) || NumPadExchange.accepted != 1) return kHrOk;
  const Keypad& k = kKeypads[e];
  if (k.guarded && WarnIfRunning()) return kHrOk;
  const PrefixedValue stored = Store(e, NumPadExchange.value);
  // A primary current typed as 12000 is stored as 12 with prefix 2. The refresh that follows reads
  // the setup, so the key shows the value as limited and stored, not as typed.
  SetConfigFloatLocked(k.value(), stored.value);
  if (k.prefix) SetConfigByteLocked(k.prefix(), stored.prefix);
  (this->*k.refresh)();
  changed_ = true;
  PostChange();
  return kHrOk;
}

QAR_USER_CONTROL_FACTORY(Page_AnalyseReseau)
