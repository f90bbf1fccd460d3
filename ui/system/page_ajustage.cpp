// Page_Ajustage: the technician's page of the calibration data. It shows the
// offset and gain words of the 17 voltage ranges, the eight resistance
// reference words and one line per module with its stored cold-junction
// data, each word coloured by its window; it chooses the adjustment point
// and starts the adjustment run in the progress popup, opens the battery and
// backlight window, takes the cold-junction reference and the module number
// on the keypad, switches the battery check, shows the service report and
// clears three usage counters. Its state lives outside the page object and
// keeps between visits, except the adjustment point, which every load resets
// to the offsets.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "acquisition/auto_adjust.h"
#include "acquisition/clock_time.h"
#include "acquisition/module_bus.h"
#include "core/channel_set.h"
#include "core/lang_text.h"
#include "core/service_files.h"
#include "core/setup_block.h"
#include "core/texts/channels_texts.h"
#include "core/texts/service_texts.h"
#include "core/texts/shell_texts.h"
#include "platform/hw/clocks.h"
#include "platform/os/clock.h"
#include "platform/xaml/button.h"
#include "platform/xaml/check_box.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/radio_button.h"
#include "platform/xaml/repeat_button.h"
#include "settings/adjustment_handlers.h"
#include "settings/duration_text.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/message_exchange.h"
#include "ui/shell/num_pad_exchange.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui/shell/user_control_classes.h"
#include "ui/shell/value_text.h"
#include "ui/shell/window_timers.h"
#include "ui/shell/wnd_num.h"
#include "ui/system/service_pages.h"
#include "ui/system/system_window.h"

// Channel choice of the two radios: 0 checks kSeveralRadio, 1 checks kSingleRadio.
// RefreshChannelMode ignores larger values, and RefreshAdjustTable then marks no cell as selected.
uint8_t AdjustChannelMode = 0;
// Run time in seconds, rewritten by the refresh routines whenever the adjustment kind or point
// changes: 20 or 4 by range, 10 for the kinds with a fixed time.
int32_t CalibrationRunSeconds = 20;
uint32_t ReglageTarget = kReglageBattery;
// Last temperatures that were read successfully, in the order SYS, CPU. ShowServiceReport leaves
// an entry alone when its reading fails.
int32_t ProcessorTemperatures[2] = {0, 0};

// Repeats the initial values of the variables above and also resets the adjustment selection,
// which is defined elsewhere. A changed initial value has to be changed in both places.
void ResetServicePagesState() {
  AdjustChannelMode = 0;
  CalibrationRunSeconds = 20;
  ReglageTarget = kReglageBattery;
  ProcessorTemperatures[0] = ProcessorTemperatures[1] = 0;
  AdjustMode = kAdjustRangeZeroOrSpan;
  AdjustPoint = 0;
  AdjustChannel = 0;
  AdjustReferenceTemperature = kDefaultAdjustReferenceTemperature;
}

namespace {

// Children of grdAjust.
enum : int {
  // These numbers are positions in the layout. The click handlers compare them with the index
  // found from the sender, and some loops count through neighbouring values (the four kind radios
  // from kOffsetRadio, the children 12 to 16 hidden in the PT view), so neither the values nor
  // their order can change without the layout.
  kSeveralRadio = 0,
  kSingleRadio = 1,
  kOffsetRadio = 2,
  kGainRadio = 3,
  kShiftRadio = 4,
  kColdJunctionRadio = 5,
  kBatteryBox = 6,
  kBatteryKey = 7,
  kBacklightKey = 8,
  kColdJunctionKey = 9,
  kModuleNumberKey = 10,
  kAChannelsKey = 11,
  kPtChannelsKey = 12,
  kRangeDown = 13,
  kRangeUp = 14,
  kRangeCaption = 15,
  kCalibratorCaption = 16,
  kAdjustKey = 17,
  kReportKey = 18,
  kExitKey = 19,
  kChannelDown = 20,
  kChannelUp = 21,
  kResetSnifferKey = 22,
  kChannelCaption = 23,
};

// Children of grdVoiesA.
enum : int {
  kUniversalTitle = 2,
  kColdJunctionTitle = 3,
  kOffsetLabel = 4,
  kGainLabel = 5,
  kRangeHeader = 6,
  // The 17 offset cells take children 24 to 40 and the 17 gain cells 41 to 57, directly before
  // kDrawerHeader at 58. RefreshAdjustTable relies on the two blocks touching when it blackens 34
  // cells in one loop.
  kFirstOffsetCell = 24,
  kFirstGainCell = 41,
  kDrawerHeader = 58,
  kValueHeader = 69,
  kFirstDrawerCell = 70,
};
// Children of grdVoiesPt.
enum : int { kFourWireTitle = 8, kPtChannelLabel = 9, kFirstPtCell = 10 };

constexpr int kRanges = 17;
constexpr int kPtReferences = 8;
// One more than the last range index, because point 0 stands for all the offsets and the gain of
// range k is point k + 1.
constexpr uint8_t kLastGainPoint = 17;  // AdjustPoint of range index 16
constexpr uint8_t kLastPtReference = 7;
constexpr uint8_t kLastChannel = 19;
constexpr uint8_t kGainOf1mV = 1;
constexpr uint8_t kPtViewAfterColdJunctionRadio = 5;
constexpr int32_t kShortRunSeconds = 4, kLongRunSeconds = 20, kFixedRunSeconds = 10;
// Points 0 to 5, the offsets and the ranges up to 20 mV, run for the long time; from point 6, 50
// mV, the short time applies.
constexpr uint8_t kLongRunBelowPoint = 6;

// The value of each adjustment point, volts: point 0 is the offsets.
constexpr double kPointValues[kRanges + 1] = {0,   0.001, 0.002, 0.005, 0.01, 0.02, 0.05, 0.1, 0.2,
                                              0.5, 1,     2,     5,     10,   20,   50,   100, 200};
constexpr const char* kPtCaptions[kPtReferences] = {"100 ohm",     "200 ohm",  "500 ohm",  "1000 ohm(1)",
                                                    "1000 ohm(2)", "2000 ohm", "5000 ohm", "10000 ohm"};
constexpr const char16_t* kPtRadioCaptions[kPtReferences] = {u"10 Ω",   u"20 Ω",   u"100 Ω",   u"200 Ω",
                                                             u"1000 Ω", u"2000 Ω", u"10000 Ω", u"20000 Ω"};

// Limits and reference value handed to ClassifyValueInRange, whose answer picks the colour of a
// word's cell.
struct Window {
  int32_t low, high, reference;
};
constexpr Window kOffsetWindow = {kOffsetMin, kOffsetMax, 0};
constexpr Window kGainWindow = {kGainMin, kGainMax, 52428};
constexpr Window kPtWindow = {45000, 55000, 50000};

constexpr double kColdJunctionMin = 18, kColdJunctionMax = 25;
constexpr double kModuleNumberMin = 0, kModuleNumberMax = 10000;
constexpr int kClearedCounters[] = {0, 1, 4};  // operating, mains operating and file-acquisition times

// The keypad of a page value: the start value, the limits line, the unit.
void PresetKeypad(double value, int low, int high, const char* unit, bool integer) {
  // The exchange record is shared by every user of the keypad, so it is reset before this entry's
  // fields are filled. It has to be complete before the keypad window opens. The limits go in only
  // as hint text; the result handlers do the limiting themselves with Clamp.
  ResetNumPadExchange();
  NumPadExchange.value = value;
  std::snprintf(NumPadExchange.rangeHint, 100, "Min = %d, Max = %d", low, high);
  std::snprintf(NumPadExchange.unitText, sizeof NumPadExchange.unitText, "%s", unit);
  NumPadExchange.unitGiven = 1;
  NumPadExchange.plainUnit = 1;
  NumPadExchange.unsignedEntry = 1;
  NumPadExchange.integerEntry = integer ? 1 : 0;
}

// Limits a keypad value to its range. With the cold-junction limits 18 and 25, an entry of 30
// becomes 25 and an entry of 12 becomes 18.
double Clamp(double v, double low, double high) { return v > high ? high : v < low ? low : v; }

// A module's stored date (the upper half of a file time) as "time date".
void FormatModuleDate(uint32_t date_word, char* out, size_t size) {
  if (date_word == 0) {  // a module that never stored its date: no 1970 (shown as 2070)
    std::snprintf(out, size, "-");
    return;
  }
  // A file time counts 100 ns steps from 1601, so dividing by 10000 gives milliseconds, and this
  // constant moves the origin to 1970.
  constexpr int64_t kMsFrom1601To1970 = 11644473600000LL;
  // The lower half of the file time is not stored and counts as zero, so the shown time is exact
  // only to about 7 minutes (2^32 steps of 100 ns are 429.5 s). The word is widened to 64 bits
  // before the shift, which would otherwise lose it.
  const int64_t ms = static_cast<int64_t>((static_cast<uint64_t>(date_word) << 32) / 10000u) - kMsFrom1601To1970;
  char time_text[kTimeTextSize], date_text[kDateTextSize];
  // Words that fall before 1970 give a negative count and are shown as the start of 1970. The word
  // 27111902 is the last such value; 27111903 is the first to give a positive count.
  FormatDateTime(ClockTimeFromSystemTime(plat::MsToSystemTime(ms < 0 ? 0 : ms)), time_text, date_text, 1);
  std::snprintf(out, size, "%s %s", time_text, date_text);
}

}  // namespace

// The page object holds only references to its controls. What the technician selects lives in
// globals, so each handler changes those first and then calls the refresh routine that redraws
// from them. The refreshes chain: RefreshAdjustKind calls RefreshRangeLabels, which calls
// RefreshAdjustTable, which calls RefreshModuleLines, so a handler needs to call only the highest
// one it affects.
class Page_Ajustage final : public SystemWindow {
 protected:
  std::span<const ElementBinding> Bindings() const override { return kElements; }
  void AttachHandlers() override;

 private:
  HRESULT OnGridLoaded(Object* sender, RoutedEventArgs* args);
  HRESULT OnModeClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnBatteryCheckToggled(Object* sender, RoutedEventArgs* args);
  HRESULT OnButtonClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnRangeStep(Object* sender, RoutedEventArgs* args);
  HRESULT OnChannelStep(Object* sender, RoutedEventArgs* args);
  HRESULT OnChannelCheckToggled(Object* sender, RoutedEventArgs* args);
  HRESULT OnChannelRadioClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnPtResistorClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnColdJunctionEntered(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnModuleNumberEntered(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnCalibrationDone(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnReportClosed(Object* sender, BoolChangedEventArgs* args);

  void RefreshChannelMode();
  void RefreshAdjustKind();
  void RefreshRangeLabels();
  void RefreshAdjustTable();
  void RefreshModuleLines();
  void RefreshPtTable();
  void RefreshTableView();
  void RefreshServiceLabels();
  void RefreshBatteryCheck();
  void RefreshChannelLabel();
  void ShowServiceReport();
  // A word's cell coloured by its class in the window (in-window cells keep
  // the brush they have).
  static void ColourByWindow(plat::xaml::Grid* grid, int child, int32_t value, const Window& w);

  plat::xaml::Ref<plat::xaml::Grid> grdAjust_, grdVoiesA_, grdVoiesPt_;
  // In the arrays the element number is not always the child number: rbtgrdAjust_ starts at child
  // 0, while btngrdAjust_7_12_ starts at child 7 and btngrdAjust_17_19_ at child 17.
  plat::xaml::Ref<plat::xaml::RadioButton> rbtgrdAjust_[6], rbtgrdVoiesA_4_, ptRadios_[kPtReferences];
  plat::xaml::Ref<plat::xaml::CheckBox> chkgrdAjust_6_, chkgrdVoiesA_0_;
  plat::xaml::Ref<plat::xaml::Button> btngrdAjust_7_12_[6], btngrdAjust_17_19_[3], btngrdAjust_22_;
  plat::xaml::Ref<plat::xaml::RepeatButton> rbtngrdAjust_13_, rbtngrdAjust_14_, rbtngrdAjust_20_, rbtngrdAjust_21_;
  // The one popup whose result this page waits for at a time.
  plat::xaml::Ref<plat::xaml::Delegate<BoolChangedEventArgs>> popup_result_;
  // The size is written here and at the definition and must equal the number of entries. Too many
  // entries fail to compile, but too few would leave empty bindings at the end of the span that
  // Bindings returns.
  static const ElementBinding kElements[34];
};

// Ties each member to a layout element by its name. A renamed element or a swapped array index
// goes unnoticed by the compiler, since the names are plain strings.
const ElementBinding Page_Ajustage::kElements[34] = {
    Bind<&Page_Ajustage::grdAjust_>("grdAjust"),
    BindAt<&Page_Ajustage::rbtgrdAjust_, 0>("rbtgrdAjust_0"),
    BindAt<&Page_Ajustage::rbtgrdAjust_, 1>("rbtgrdAjust_1"),
    BindAt<&Page_Ajustage::rbtgrdAjust_, 2>("rbtgrdAjust_2"),
    BindAt<&Page_Ajustage::rbtgrdAjust_, 3>("rbtgrdAjust_3"),
    BindAt<&Page_Ajustage::rbtgrdAjust_, 4>("rbtgrdAjust_4"),
    BindAt<&Page_Ajustage::rbtgrdAjust_, 5>("rbtgrdAjust_5"),
    Bind<&Page_Ajustage::chkgrdAjust_6_>("chkgrdAjust_6"),
    BindAt<&Page_Ajustage::btngrdAjust_7_12_, 0>("btngrdAjust_7"),
    BindAt<&Page_Ajustage::btngrdAjust_7_12_, 1>("btngrdAjust_8"),
    BindAt<&Page_Ajustage::btngrdAjust_7_12_, 2>("btngrdAjust_9"),
    BindAt<&Page_Ajustage::btngrdAjust_7_12_, 3>("btngrdAjust_10"),
    BindAt<&Page_Ajustage::btngrdAjust_7_12_, 4>("btngrdAjust_11"),
    BindAt<&Page_Ajustage::btngrdAjust_7_12_, 5>("btngrdAjust_12"),
    Bind<&Page_Ajustage::rbtngrdAjust_13_>("rbtngrdAjust_13"),
    Bind<&Page_Ajustage::rbtngrdAjust_14_>("rbtngrdAjust_14"),
    BindAt<&Page_Ajustage::btngrdAjust_17_19_, 0>("btngrdAjust_17"),
    BindAt<&Page_Ajustage::btngrdAjust_17_19_, 1>("btngrdAjust_18"),
    BindAt<&Page_Ajustage::btngrdAjust_17_19_, 2>("btngrdAjust_19"),
    Bind<&Page_Ajustage::rbtngrdAjust_20_>("rbtngrdAjust_20"),
    Bind<&Page_Ajustage::rbtngrdAjust_21_>("rbtngrdAjust_21"),
    Bind<&Page_Ajustage::btngrdAjust_22_>("btngrdAjust_22"),
    Bind<&Page_Ajustage::grdVoiesA_>("grdVoiesA"),
    Bind<&Page_Ajustage::chkgrdVoiesA_0_>("chkgrdVoiesA_0"),
    Bind<&Page_Ajustage::rbtgrdVoiesA_4_>("rbtgrdVoiesA_4"),
    Bind<&Page_Ajustage::grdVoiesPt_>("grdVoiesPt"),
    BindAt<&Page_Ajustage::ptRadios_, 0>("rbtgrdVoies10"),
    BindAt<&Page_Ajustage::ptRadios_, 1>("rbtgrdVoies20"),
    BindAt<&Page_Ajustage::ptRadios_, 2>("rbtgrdVoies100"),
    BindAt<&Page_Ajustage::ptRadios_, 3>("rbtgrdVoies200"),
    BindAt<&Page_Ajustage::ptRadios_, 4>("rbtgrdVoies1000"),
    BindAt<&Page_Ajustage::ptRadios_, 5>("rbtgrdVoies2000"),
    BindAt<&Page_Ajustage::ptRadios_, 6>("rbtgrdVoies10000"),
    BindAt<&Page_Ajustage::ptRadios_, 7>("rbtgrdVoies20000"),
};

// Several controls share one handler, which finds out by the sender's position in its grid which
// of them was clicked. A new button therefore needs its child number in the enum and a case in the
// handler, besides being attached here.
void Page_Ajustage::AttachHandlers() {
  // "Décalage" has no handler: the shift is chosen by the remote adjustment
  // commands only (the layout keeps the radio disabled).
  for (int i : {kSeveralRadio, kSingleRadio, kOffsetRadio, kGainRadio, kColdJunctionRadio})
    AttachClick(rbtgrdAjust_[i].get(), &Page_Ajustage::OnModeClick);
  AttachClick(chkgrdAjust_6_.get(), &Page_Ajustage::OnBatteryCheckToggled);
  for (auto& b : btngrdAjust_7_12_) AttachClick(b.get(), &Page_Ajustage::OnButtonClick);
  for (auto& b : btngrdAjust_17_19_) AttachClick(b.get(), &Page_Ajustage::OnButtonClick);
  AttachClick(btngrdAjust_22_.get(), &Page_Ajustage::OnButtonClick);
  AttachClick(rbtngrdAjust_13_.get(), &Page_Ajustage::OnRangeStep);
  AttachClick(rbtngrdAjust_14_.get(), &Page_Ajustage::OnRangeStep);
  AttachClick(rbtngrdAjust_20_.get(), &Page_Ajustage::OnChannelStep);
  AttachClick(rbtngrdAjust_21_.get(), &Page_Ajustage::OnChannelStep);
  AttachClick(chkgrdVoiesA_0_.get(), &Page_Ajustage::OnChannelCheckToggled);
  AttachClick(rbtgrdVoiesA_4_.get(), &Page_Ajustage::OnChannelRadioClick);
  for (auto& r : ptRadios_) AttachClick(r.get(), &Page_Ajustage::OnPtResistorClick);
  AttachLoaded(grdAjust_.get(), &Page_Ajustage::OnGridLoaded);
}

// Runs on every load. It writes the captions, sets the adjustment selection back to the offsets
// and then redraws everything from the globals, so the page shows the current calibration words
// and settings even when they changed while it was closed.
HRESULT Page_Ajustage::OnGridLoaded(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  plat::xaml::Grid* g = grdAjust_.get();
  ShowChild(g, kSeveralRadio, 1);
  ShowChild(g, kSingleRadio, 1);
  const struct {
    int child;
    const LangText& text;
  } captions[] = {
      {kBatteryBox, TxtBatteryWord},      {kSingleRadio, TxtSingleChannel},  {kSeveralRadio, TxtSeveralChannels},
      {kBatteryKey, TxtBatteryWord},      {kBacklightKey, TxtBacklightWord}, {kColdJunctionKey, TxtMotorTorque},
      {kModuleNumberKey, TxtPrinterCpld}, {kPtChannelsKey, TxtPtChannels},   {kAChannelsKey, TxtAChannels},
      {kAdjustKey, TxtAdjustRun},
  };
  // The captions given here to the cold-junction and module-number keys are replaced by
  // RefreshServiceLabels further down, so that call has to stay after this loop.
  for (const auto& c : captions) SetChildText(g, c.child, GetLangText(c.text));
  const struct {
    plat::xaml::Grid* grid;
    int child;
    const LangText& text;
  } table_captions[] = {
      {grdVoiesA_.get(), kRangeHeader, TxtAdjustRange},
      {grdVoiesA_.get(), kOffsetLabel, TxtAdjustOffset},
      {grdVoiesA_.get(), kGainLabel, TxtAdjustGain},
      {grdVoiesA_.get(), kUniversalTitle, TxtUniversalChannel},
      {grdVoiesA_.get(), kColdJunctionTitle, TxtColdJunctionHeader},
      {grdVoiesA_.get(), kDrawerHeader, TxtDrawer},
      {grdVoiesA_.get(), kValueHeader, TxtDrawerValue},
      {grdVoiesPt_.get(), kFourWireTitle, TxtFourWireResistance},
      {grdVoiesPt_.get(), kPtChannelLabel, TxtPtChannel1},
  };
  for (const auto& c : table_captions) SetChildText(c.grid, c.child, GetLangText(c.text));
  // The box shows bit 0 of the valid channels, the first input.
  SetCheckBoxChecked(chkgrdVoiesA_0_.get(), ChannelSetTest(Setup.ValidChannels, 0) != 0 ? 1 : 0);
  // Point and mode are reset before any refresh, because the refreshes read them. A page left in
  // the PT view therefore comes back with the voltage table, while the chosen channel and channel
  // mode are kept.
  AdjustPoint = 0;
  AdjustMode = kAdjustRangeZeroOrSpan;
  RefreshChannelMode();
  RefreshAdjustKind();
  RefreshBatteryCheck();
  RefreshTableView();
  RefreshModuleLines();
  RefreshServiceLabels();
  RefreshChannelLabel();
  return kHrOk;
}

// ---- refresh routines ----

void Page_Ajustage::RefreshChannelMode() {
  // A mode other than 0 or 1 leaves the radios as they are.
  if (AdjustChannelMode > 1) return;
  SetChildChecked(grdAjust_.get(), AdjustChannelMode == 0 ? kSeveralRadio : kSingleRadio, 1);
  for (auto& r : ptRadios_) ShowElementPtr(r.get(), 1);
}

// Derives the checked kind radio, the visibility of the range stepper and the fixed run times from
// AdjustPoint and AdjustMode. In a mode that matches no branch, both the radio and the stepper
// stay unchanged.
void Page_Ajustage::RefreshAdjustKind() {
  plat::xaml::Grid* g = grdAjust_.get();
  int checked = -1;
  bool stepper = false;
  // Point 0 is tested before the mode and means the offsets whatever the mode is. For this reason
  // the other kinds need a point of at least 1 to be recognised.
  if (AdjustPoint == 0) {
    checked = kOffsetRadio;
  } else if (AdjustMode == kAdjustRangeZeroOrSpan) {
    checked = kGainRadio;
    stepper = true;
  } else if (AdjustMode == kAdjustNothing) {
    checked = kShiftRadio;
    // This time survives the call of RefreshRangeLabels below, which sets the run time only in its
    // last branch, and that branch is not taken for this mode with a point above 0. The same holds
    // for the cold junction.
    CalibrationRunSeconds = kFixedRunSeconds;
  } else if (AdjustMode == kAdjustColdJunction) {
    checked = kColdJunctionRadio;
    CalibrationRunSeconds = kFixedRunSeconds;
  }
  if (checked >= 0) SetChildChecked(g, checked, 1);
  if (checked >= 0)
    for (int i : {kRangeDown, kRangeUp, kRangeCaption}) ShowChild(g, i, stepper ? 1 : 0);
  RefreshRangeLabels();
}

// Writes the range and calibrator captions for the current point, chooses the run time where it
// depends on the range, and redraws the table so that the marked cell follows the point.
void Page_Ajustage::RefreshRangeLabels() {
  plat::xaml::Grid* g = grdAjust_.get();
  // Keeps the index inside the 18 entries of kPointValues, whatever point was set from elsewhere.
  const uint8_t point = AdjustPoint <= kLastGainPoint ? AdjustPoint : kLastGainPoint;
  char value[24], text[40];
  FormatValueEng(value, sizeof value, kPointValues[point]);
  std::snprintf(text, sizeof text, "%s\n%s", GetLangText(TxtAdjustRange), value);
  SetChildText(g, kRangeCaption, text);
  // The cold junction needs no calibrator value, so its caption is emptied.
  if (AdjustPoint != 0 && AdjustMode == kAdjustColdJunction) {
    SetChildText(g, kCalibratorCaption, "");
  } else if (AdjustPoint != 0 && AdjustMode == kAdjustNothing) {
    FormatValueEng(value, sizeof value, kPointValues[0]);
    std::snprintf(text, sizeof text, "%s %s", GetLangText(TxtCalibrator), value);
    SetChildText(g, kCalibratorCaption, text);
  } else {
    // The calibrator value is half of the range: at point 10, the 1 V range, the caption asks for
    // 0.5 V. For the offsets, half of zero is still zero.
    FormatValueEng(value, sizeof value, kPointValues[point] / 2);
    std::snprintf(text, sizeof text, "%s %s", GetLangText(TxtCalibrator), value);
    SetChildText(g, kCalibratorCaption, text);
    // Stepping from point 5 to point 6 thus shortens the run from 20 to 4 seconds.
    CalibrationRunSeconds = AdjustPoint < kLongRunBelowPoint ? kLongRunSeconds : kShortRunSeconds;
  }
  RefreshAdjustTable();
}

// Keeping the brush of in-window cells is what lets the selection colour show. A word at its
// reference or outside its window overrides that colour, so this has to run after the selection is
// painted.
void Page_Ajustage::ColourByWindow(plat::xaml::Grid* grid, int child, int32_t value, const Window& w) {
  switch (ClassifyValueInRange(value, w.low, w.high, w.reference)) {
    case kOutOfWindow: SetChildColor(grid, child, OutOfWindowBrush.get(), 0); break;
    case kAtReference: SetChildColor(grid, child, AtReferenceBrush.get(), 0); break;
    default: break;
  }
}

// Paints in three layers, each over the one before: all cells black, then the selection, then the
// window colours. Without the black pass a cell selected earlier, or a word that has since come
// back into its window, would keep its old colour.
void Page_Ajustage::RefreshAdjustTable() {
  plat::xaml::Grid* g = grdVoiesA_.get();
  for (int k = 0; k < 2 * kRanges; k++) SetChildColor(g, kFirstOffsetCell + k, BlackBrush.get(), 0);
  SetChildColor(g, kDrawerHeader, BlackBrush.get(), 0);
  // The words in this table belong to the first input, so nothing is marked while another channel
  // is chosen.
  const bool selected = AdjustChannelMode <= 1 && AdjustChannel == 0;
  auto* brush = selected ? SelectionBrush.get() : BlackBrush.get();
  if (AdjustPoint == 0) {
    for (int k = 0; k < kRanges; k++) SetChildColor(g, kFirstOffsetCell + k, brush, 0);
  } else if (AdjustMode == kAdjustRangeZeroOrSpan && AdjustPoint <= kLastGainPoint) {
    // Point 1 marks child 41, the first gain, and point 17 marks child 57, the last one. The bound
    // in the condition keeps the mark from reaching the drawer header at 58.
    SetChildColor(g, kFirstGainCell + AdjustPoint - 1, brush, 0);
  } else if (AdjustMode == kAdjustNothing) {
    SetChildColor(g, kDrawerHeader, brush, 0);
  } else if (AdjustMode == kAdjustColdJunction) {
    SetChildColor(g, kFirstOffsetCell, brush, 0);
  }
  // In the cold-junction mode the voltage words are blanked with a space and the module lines
  // below carry the selection instead.
  const bool blank = AdjustMode == kAdjustColdJunction;
  for (int k = 0; k < kRanges; k++) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", int(CalibrationBlock.Offset[k]));
    SetChildText(g, kFirstOffsetCell + k, blank ? " " : text);
    std::snprintf(text, sizeof text, "%d", int(CalibrationBlock.Gain[k]));
    SetChildText(g, kFirstGainCell + k, blank ? " " : text);
    ColourByWindow(g, kFirstOffsetCell + k, CalibrationBlock.Offset[k], kOffsetWindow);
    ColourByWindow(g, kFirstGainCell + k, CalibrationBlock.Gain[k], kGainWindow);
  }
  RefreshModuleLines();
}

void Page_Ajustage::RefreshModuleLines() {
  plat::xaml::Grid* g = grdVoiesA_.get();
  // ModuleCount is limited to kMaxModules before it is used as an index into the stored blocks.
  // Lines beyond the count are not touched.
  const int modules = ModuleCount < kMaxModules ? ModuleCount : kMaxModules;
  for (int i = 0; i < modules; i++) {
    const uint16_t* block = ModuleEepromImage[i];
    char date[kTimeTextSize + kDateTextSize + 2];
    // Words 2 and 3 of the block are the low and high half of the date word. The cast comes before
    // the shift so that a high half of 0x8000 or more does not shift into the sign bit of an int.
    FormatModuleDate(block[2] | static_cast<uint32_t>(block[3]) << 16, date, sizeof date);
    char text[96];
    // Word 0 is printed as a signed number, so a stored 65386 appears as V=-150. ShowServiceReport
    // uses the same word as hundredths of a degree.
    std::snprintf(text, sizeof text, "T%d: N=%d | V=%d | %s", i + 1, int(block[1]), int(int16_t(block[0])), date);
    SetChildText(g, kFirstDrawerCell + i, text);
    SetChildColor(g, kFirstDrawerCell + i, AdjustMode == kAdjustColdJunction ? SelectionBrush.get() : BlackBrush.get(),
                  0);
  }
}

void Page_Ajustage::RefreshPtTable() {
  // The voltage view allows points up to 17, but there are only eight references. Coming from
  // point 12, for example, the selection becomes reference 7; without this limit the radio access
  // at the end would run past ptRadios_.
  if (AdjustMode == kAdjustResistancePoint && AdjustPoint >= kLastPtReference) AdjustPoint = kLastPtReference;
  plat::xaml::Grid* g = grdVoiesPt_.get();
  for (int i = 0; i < kPtReferences; i++) SetChildColor(g, kFirstPtCell + i, BlackBrush.get(), 0);
  for (int i = 0; i < kPtReferences; i++) {
    SetChildText(g, i, kPtCaptions[i]);
    char text[16];
    std::snprintf(text, sizeof text, "%d", int(CalibrationBlock.Reference[i]));
    SetChildText(g, kFirstPtCell + i, text);
    ColourByWindow(g, kFirstPtCell + i, CalibrationBlock.Reference[i], kPtWindow);
  }
  // Only done in the resistance mode, since OnCalibrationDone also calls this routine while the
  // voltage table is showing, where AdjustPoint means a range.
  if (AdjustMode == kAdjustResistancePoint) ptRadios_[AdjustPoint]->SetIsChecked(true);
}

// Switches between the voltage and resistance tables by AdjustMode, so the mode must be set before
// the call. Only the key that leads to the other table is shown.
void Page_Ajustage::RefreshTableView() {
  plat::xaml::Grid* g = grdAjust_.get();
  if (AdjustMode != kAdjustResistancePoint) {
    const LangText* kinds[] = {&TxtAdjustOffset, &TxtAdjustGain, &TxtAdjustShift, &TxtAdjustColdJunction};
    for (int i = 0; i < 4; i++) SetChildText(g, kOffsetRadio + i, GetLangText(*kinds[i]));
    ShowElement(grdVoiesA_.get(), 1);
    ShowElement(grdVoiesPt_.get(), 0);
    ShowChild(g, kAChannelsKey, 0);
    ShowChild(g, kPtChannelsKey, 1);
    ShowChild(g, kCalibratorCaption, 1);
    // Comes after the visibility changes, because it decides again whether the range stepper,
    // hidden by the PT view, is shown.
    RefreshAdjustKind();
    return;
  }
  for (int i = 0; i < kPtReferences; i++) SetChildTextW(grdVoiesPt_.get(), i, kPtRadioCaptions[i]);
  ShowElement(grdVoiesA_.get(), 0);
  ShowElement(grdVoiesPt_.get(), 1);
  ShowChild(g, kAChannelsKey, 1);
  // Hides children 12 to 16: the PT key, the range stepper with its caption, and the calibrator
  // caption. Child 17, the adjustment key, stays available in both views.
  for (int i = kPtChannelsKey; i <= kCalibratorCaption; i++) ShowChild(g, i, 0);
  RefreshPtTable();
  CalibrationRunSeconds = kFixedRunSeconds;
}

// Shows the two keypad values on their own keys; the keypad handlers call it again after an
// accepted entry.
void Page_Ajustage::RefreshServiceLabels() {
  char text[100];
  std::snprintf(text, sizeof text, "%s: %0.2f", GetLangText(TxtAdjustColdJunction), double(AdjustReferenceTemperature));
  SetChildText(grdAjust_.get(), kColdJunctionKey, text);
  std::snprintf(text, sizeof text, "%s: %u", GetLangText(TxtModuleNumberWord), unsigned(WeldNumber));
  SetChildText(grdAjust_.get(), kModuleNumberKey, text);
}

void Page_Ajustage::RefreshBatteryCheck() { SetCheckBoxChecked(chkgrdAjust_6_.get(), AppConfig.BatteryCheckOn); }

void Page_Ajustage::RefreshChannelLabel() {
  char text[20];
  // AdjustChannel counts from 0 and the label from 1, so the values 0 to 19 read as 1 to 20.
  std::snprintf(text, sizeof text, "%s %d", GetLangText(TxtChannelWord), AdjustChannel + 1);
  SetChildText(grdAjust_.get(), kChannelCaption, text);
}

// ---- handlers ----

HRESULT Page_Ajustage::OnModeClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  const int i = GetRadioIndexInParent(sender);
  const bool pt_view = AdjustMode == kAdjustResistancePoint;
  if (i == kSeveralRadio || i == kSingleRadio) {
    AdjustChannelMode = i == kSingleRadio ? 1 : 0;
    RefreshChannelMode();
    if (pt_view)
      RefreshPtTable();
    else
      RefreshAdjustTable();
    return kHrOk;
  }
  if (pt_view) {
    // The kind radios pick PT references 0, 1 and 5 in the PT view.
    if (i == kOffsetRadio) AdjustPoint = 0;
    // In the PT view only the point changes. AdjustMode must stay as it is, or the page would
    // leave the resistance table's rules while that table is still visible.
    if (i == kGainRadio) AdjustPoint = 1;
    if (i == kColdJunctionRadio) AdjustPoint = kPtViewAfterColdJunctionRadio;
    RefreshPtTable();
    return kHrOk;
  }
  if (i == kOffsetRadio) {
    AdjustPoint = 0;
    AdjustMode = kAdjustRangeZeroOrSpan;
  } else if (i == kGainRadio) {
    // Point 0 has no gain, so the choice starts at the 1 mV range. A range already selected is
    // kept.
    if (AdjustPoint == 0) AdjustPoint = kGainOf1mV;
    AdjustMode = kAdjustRangeZeroOrSpan;
  } else if (i == kColdJunctionRadio) {
    // Any point but 0 would do here; with 0, RefreshAdjustKind would take the selection for the
    // offsets and check the wrong radio.
    AdjustPoint = 1;
    AdjustMode = kAdjustColdJunction;
  } else {
    return kHrOk;
  }
  RefreshAdjustKind();
  return kHrOk;
}

HRESULT Page_Ajustage::OnBatteryCheckToggled(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  // The click arrives after the box has changed, so its state is already the new setting. It is
  // saved at once and needs no separate confirmation.
  AppConfig.BatteryCheckOn = chkgrdAjust_6_->GetIsChecked() ? 1 : 0;
  SaveConfApp();
  return kHrOk;
}

HRESULT Page_Ajustage::OnButtonClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  switch (GetButtonIndexInParent(sender)) {
    case kBatteryKey:
      // Both keys open the same window, and this value alone tells them apart, so it is set before
      // the window opens.
      ReglageTarget = kReglageBattery;
      OpenWindow(kWndReglage);
      break;
    case kBacklightKey:
      ReglageTarget = kReglageBacklight;
      OpenWindow(kWndReglage);
      break;
    case kColdJunctionKey:
      PresetKeypad(AdjustReferenceTemperature, int(kColdJunctionMin), int(kColdJunctionMax), "°C", false);
      // The click ends here; the entered value arrives later in the attached handler. A popup
      // whose result cannot be attached is reported as a failure.
      return AttachResult(OpenWindowForResult(kWndNum), &Page_Ajustage::OnColdJunctionEntered) ? kHrOk : kHrFail;
    case kModuleNumberKey:
      PresetKeypad(WeldNumber, int(kModuleNumberMin), int(kModuleNumberMax), "", true);
      return AttachResult(OpenWindowForResult(kWndNum), &Page_Ajustage::OnModuleNumberEntered) ? kHrOk : kHrFail;
    case kAChannelsKey:
      AdjustMode = kAdjustColdJunction;
      RefreshTableView();
      break;
    case kPtChannelsKey:
      AdjustMode = kAdjustResistancePoint;
      RefreshTableView();
      break;
    case kAdjustKey:
      // The run takes place in the popup; the tables are redrawn and the outcome is reported once
      // its result reaches OnCalibrationDone.
      return AttachResult(OpenWindowForResult(kWndEtalonnage), &Page_Ajustage::OnCalibrationDone) ? kHrOk : kHrFail;
    case kReportKey: ShowServiceReport(); break;
    case kExitKey: ShowPage(kPageHome); break;
    case kResetSnifferKey:
      // Counter 0 is also the operating time printed by the service report, which therefore starts
      // again from zero.
      for (int c : kClearedCounters) UsageCounters[c] = 0;
      // The counters' own file, so that the reset survives a power loss.
      SaveSnifferFile();
      break;
    default: break;
  }
  return kHrOk;
}

HRESULT Page_Ajustage::OnRangeStep(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  const int i = GetRepeatButtonIndexInParent(sender);
  // Stepping down stops at 1, because point 0 would switch to the offsets, which are chosen by
  // their radio. Stepping up stops at 17, the 200 V range.
  if (i == kRangeDown && AdjustPoint > 1) --AdjustPoint;
  if (i == kRangeUp && AdjustPoint < kLastGainPoint) ++AdjustPoint;
  // The kind does not change while stepping, so the captions, run time and table are enough and
  // the radios are left alone.
  RefreshRangeLabels();
  return kHrOk;
}

HRESULT Page_Ajustage::OnChannelStep(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  const int i = GetRepeatButtonIndexInParent(sender);
  if (i == kChannelDown && AdjustChannel > 0) --AdjustChannel;
  if (i == kChannelUp && AdjustChannel < kLastChannel) ++AdjustChannel;
  RefreshChannelLabel();
  return kHrOk;
}

HRESULT Page_Ajustage::OnChannelCheckToggled(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  const int index = GetCheckBoxIndexInParent(chkgrdVoiesA_0_.get());
  // A missing position must be caught before the cast below, where -1 would turn into a huge bit
  // number.
  if (index < 0) return kHrFail;
  // The position of the box in its grid serves as the channel's bit number, so moving the box in
  // the layout would change another channel.
  SetConfigBitLocked(&Setup.ValidChannels.Set, uint32_t(index), chkgrdVoiesA_0_->GetIsChecked() ? 1 : 0);
  PostBackgroundCall(CommitConfig);
  RefreshChannelMode();
  RefreshAdjustTable();
  PostBackgroundCall(CommitConfig);
  return kHrOk;
}

HRESULT Page_Ajustage::OnChannelRadioClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  // The radio stands beside the universal channel's words: it selects that
  // channel, the first input.
  AdjustChannel = 0;
  RefreshChannelMode();
  RefreshAdjustTable();
  RefreshChannelLabel();
  return kHrOk;
}

HRESULT Page_Ajustage::OnPtResistorClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  const int i = GetRadioIndexInParent(sender);
  // The radio's position in the grid is the reference number, so only 0 to 7 are accepted;
  // anything else leaves the selection as it was.
  if (i < 0 || i >= kPtReferences) return kHrOk;
  AdjustPoint = static_cast<uint8_t>(i);
  RefreshChannelMode();
  RefreshPtTable();
  return kHrOk;
}

HRESULT Page_Ajustage::OnColdJunctionEntered(Object* sender, BoolChangedEventArgs* args) {
  if (!TakeResult(sender, args)) return kHrFail;
  // A keypad closed without accepting changes nothing.
  if (NumPadExchange.accepted != 1) return kHrOk;
  // The keypad's limits were passed only as a hint, so the entry is limited again here before it
  // becomes the reference.
  AdjustReferenceTemperature = float(Clamp(NumPadExchange.value, kColdJunctionMin, kColdJunctionMax));
  RefreshAdjustKind();
  RefreshServiceLabels();
  return kHrOk;
}

HRESULT Page_Ajustage::OnModuleNumberEntered(Object* sender, BoolChangedEventArgs* args) {
  if (!TakeResult(sender, args)) return kHrFail;
  if (NumPadExchange.accepted != 1) return kHrOk;
  // Limiting comes before the conversion, because converting a negative or too large double to an
  // unsigned integer is undefined. Fractions are cut off, not rounded: 123.9 gives 123.
  WeldNumber = static_cast<uint32_t>(std::trunc(Clamp(NumPadExchange.value, kModuleNumberMin, kModuleNumberMax)));
  RefreshServiceLabels();
  return kHrOk;
}

// Closes the progress popup and shows the new words. The order matters: the popup is removed
// before the outcome is reported, since the report opens a popup of its own that RemoveTopWindow
// would otherwise take away.
HRESULT Page_Ajustage::OnCalibrationDone(Object* sender, BoolChangedEventArgs* args) {
  if (!TakeResult(sender, args)) return kHrFail;
  StopWindowTimer(kTimerEtalonnage);
  RemoveTopWindow();
  RefreshAdjustTable();
  RefreshPtTable();
  RefreshModuleLines();
  ReportAdjustmentOutcome();
  return kHrOk;
}

HRESULT Page_Ajustage::OnReportClosed(Object* sender, BoolChangedEventArgs* args) {
  // Nothing depends on how the report was closed; the result is only taken.
  TakeResult(sender, args);
  return kHrOk;
}

// Builds the whole report in one fixed buffer and shows it in the information popup. Temperatures
// that cannot be read appear as not available.
void Page_Ajustage::ShowServiceReport() {
  int32_t cpu = 0, sys = 0;
  const bool have_cpu = plat::hw::ReadProcessorZoneTemperature(2, &cpu);
  const bool have_sys = plat::hw::ReadProcessorZoneTemperature(1, &sys);
  // Zone 1 goes to entry 0 and zone 2 to entry 1, and only after a successful reading, so a failed
  // one does not overwrite the last value with zero.
  if (have_sys) ProcessorTemperatures[0] = sys;
  if (have_cpu) ProcessorTemperatures[1] = cpu;
  char report[1024];
  size_t n = 0;
  auto append = [&](const char* format, auto... values) {
    // snprintf returns the length the text would have had, so n can pass the end of the buffer.
    // With 1000 characters used and a line of 50, n becomes 1050: the line is cut, and this test
    // drops all later ones. Without it, the remaining size would wrap round to a huge number.
    if (n >= sizeof report) return;
    const int written = std::snprintf(report + n, sizeof report - n, format, values...);
    if (written > 0) n += size_t(written);
  };
  append("%s : %d\n", GetLangText(TxtCoverSerialNumber), int(AppConfig.SerialNumber));
  char duration[32];
  FormatDurationText(duration, double(UsageCounters[0]) * 1000000.0);
  append("%s %s\n", GetLangText(TxtOperatingTime), duration);
  char cpu_text[16], sys_text[16];
  std::snprintf(cpu_text, sizeof cpu_text, "%d°C", int(cpu));
  std::snprintf(sys_text, sizeof sys_text, "%d°C", int(sys));
  append("CPU =: %s   ", have_cpu ? cpu_text : GetLangText(TxtNotAvailable));
  append("SYS =: %s\n", have_sys ? sys_text : GetLangText(TxtNotAvailable));
  const int modules = ModuleCount < kMaxModules ? ModuleCount : kMaxModules;
  for (int i = 0; i < modules; i++) {
    // Read once, so that both figures of the line come from the same reading.
    const double t = ModuleTemperature[i];
    // The second figure adds the module's stored correction in hundredths of a degree: 25.0 °C
    // with a stored word of 150 gives 26.5 °C.
    append("T%d = filtre:%3.1f°C  Etal:%3.1f°C\n", i + 1, t, t + int16_t(ModuleEepromImage[i][0]) / 100.0);
  }
  InfoWindowClosable = 1;
  ShowInfo(report);
  // The result is attached only when the information window is really on top; otherwise the
  // handler would be tied to some other popup.
  if (PopupWindowIdAt(PopupDepth) == kWndInfo)
    AttachResult(PopupControls[PopupDepth].get(), &Page_Ajustage::OnReportClosed);
}

// Tells the user how the adjustment ended. Either the error flag or a count of failed adjustments
// is enough to report it as incomplete.
void ReportAdjustmentOutcome() {
  // The outcome is read before the validation is handed over: the background
  // thread rewrites the error flag while it validates.
  const bool failed = CalibrationError == 1 || AdjustFailureCount != 0;
  // Posted after a failure as well as after a success, and the message below does not wait for it.
  PostBackgroundCall(DeferredValidateAdjustment);
  if (!failed) {
    InfoWindowClosable = 1;
    ShowInfo(GetLangText(TxtAdjustmentSaved));
    return;
  }
  char text[200];
  std::snprintf(text, sizeof text, "%s\n%s Z1 A1 A2", GetLangText(TxtCalibrationIncomplete), GetLangText(TxtBoardWord));
  ShowError(text);
}

QAR_USER_CONTROL_FACTORY(Page_Ajustage)
