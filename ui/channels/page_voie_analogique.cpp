// Page_VoieAnalogique: the page of one channel (page kPageVoieAnalogique).
// The channel is CurrentChannel when the page loads; every refresh takes the
// channel's settings from the setup again, so a change made by a popup or a
// remote command shows at the next refresh.
//
// The panels are addressed by child index (resources/layouts/
// 122_Page_VoieAnalogique.xaml): grdPersoVoie 0 label, 1 name, 2 and 3 the
// name and colour keys, 4 thickness caption, 5 line sample, 6 and 7 the
// thickness keys; grdTypeVoie 0..3 the wiring pictures, 4..9 the type,
// sensor, filter, counter-reset, rotation-speed and averaging keys;
// grdCalibreVoie 0, 2, 4 the captions, 1, 3, 5, 6, 7 the keys; grdSeuilVoie
// 0..4 (boxes at even indexes, values at odd); grdFonctionVoie 0 caption, 1
// function key, 2 copy key, 3 the coefficient panel (label, value, label,
// value ...); grdTypeFonction 0 the formula key; grdStatusVoie 0 background,
// 1 scale line, 2 top, 3 zero mark, 4 bottom, 5 and 6 the threshold marks, 7
// live value, 8 input note, 9 warning sign, 10 out-of-zone message.
#include "ui/channels/page_voie_analogique.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "acquisition/counter_inputs.h"
#include "acquisition/input_types.h"
#include "chart/channel_value_text.h"
#include "core/channel_set.h"
#include "core/lang_text.h"
#include "core/setup_block.h"
#include "core/setup_rules.h"
#include "core/startup.h"
#include "core/texts/channels_texts.h"
#include "core/value_format.h"
#include "platform/os/codepage.h"
#include "platform/xaml/button.h"
#include "platform/xaml/check_box.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/path.h"
#include "platform/xaml/repeat_button.h"
#include "settings/run_guards.h"
#include "ui/acquisition/averaging_channel.h"
#include "ui/acquisition/threshold_tests.h"
#include "ui/channels/channel_edits.h"
#include "ui/channels/channel_tables.h"
#include "ui/channels/current_channel.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/call_queue.h"
#include "ui/shell/custom_user_control.h"
#include "ui/shell/deferred_calls.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/live_instances.h"
#include "ui/shell/locked_setters.h"
#include "ui/shell/num_pad_exchange.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui/shell/text_colours.h"
#include "ui/shell/user_control_classes.h"
#include "ui/shell/value_text.h"
#include "ui/shell/window_timers.h"
#include "ui/shell/wnd_num.h"

namespace {

// Channel numbers run inputs first, then the special inputs from 200, then the function channels
// from here up. With the two limits 200 and 204, channel 199 is an ordinary input, 203 a special
// input and 204 a function channel.
constexpr uint8_t kFirstFunctionChannel = 204;
// Highest transfer-function code this page can draw. It sizes kCoefficientChildren (codes 0..8,
// nine entries) and bounds the lookups by code, so a new code needs a table entry, a caption and a
// new maximum together.
constexpr uint8_t kFunctionCodeMax = 8;
constexpr uint8_t kProbeInputFirst = 4, kProbeInputLast = 5;  // A5 and A6 take a PT100 or PT1000 probe
constexpr uint8_t kFrontInputCount = 4;                       // A1..A4: the inputs whose keypads keep their prefix keys
constexpr int kNameChars = 26;
// Counted in bytes, not characters: 54 / 2 - 1 = 26 characters, which matches kNameChars once the
// terminating NUL is set aside.
constexpr int kNameTextSize = 54;  // the name as a wide text: 26 characters and a NUL
constexpr size_t kTextSize = 100;  // a value, caption or legend text
constexpr size_t kUnitTextSize = 7;
// Halved where it is used: 200 / 2 - 1 leaves at most 99 UTF-16 units for the note.
constexpr size_t kNoteTextSize = 200;  // bytes of the wide note
constexpr int kFilterBandCount = 9;
constexpr int kInputImpedanceMohm = 1;
constexpr float kThresholdOffOpacity = 0.5f;
constexpr int8_t kPositionMin = -100, kPositionMax = 100;
constexpr uint8_t kFirstSpecialInput = 200;
constexpr uint8_t kModeRms = 1;  // ChannelOption of a voltage or current input measured in RMS
// These values are also used as offsets, into the wiring pictures and into TxtWiringChoices, so
// their order must follow both.
enum : uint8_t { kTwoWires = 0, kThreeWires = 1, kFourWires = 2 };
constexpr uint8_t kThicknessMin = 1, kThicknessMax = 8;

// Children of the panels.
enum PersoChild : int {
  kPersoLabel = 0,
  kPersoName = 1,
  kPersoNameKey = 2,
  kPersoColourKey = 3,
  kPersoThickness = 4,
  kPersoLine = 5,
  kPersoThinner = 6,
  kPersoThicker = 7,
};
// grdTypeVoie: the wiring pictures 0..3 (plain input, two-, three- and
// four-wire probe), then the keys.
enum TypeChild : int {
  kPictureInput = 0,
  // The stored wiring value is added to this index: two wires give picture 1, three wires picture
  // 2, four wires picture 3. The probe pictures must therefore stay consecutive and in that order.
  kPictureTwoWires = 1,
  kPictureCount = 4,
  kTypeCaption = 4,
  kTypeSensor = 5,
  kTypeFilter = 6,
  kTypeCounterReset = 7,
  kTypeRotationSpeed = 8,
  kTypeAveraging = 9,
};
enum CalibreChild : int {
  kCalibreRangeCaption = 0,
  kCalibreRange = 1,
  kCalibreZeroCaption = 2,
  kCalibreZero = 3,
  kCalibrePositionCaption = 4,
  kCalibrePosition = 5,
  kCalibreDown = 6,
  kCalibreUp = 7,
};
enum SeuilChild : int { kSeuilValidation = 4 };
enum FonctionChild : int { kFonctionCaption = 0, kFonctionFunction = 1, kFonctionCopy = 2 };
enum TypeFonctionChild : int { kTypeFonctionFormula = 0 };
enum StatusChild : int {
  kStatusBackground = 0,
  kStatusScale = 1,
  kStatusTop = 2,
  kStatusZero = 3,
  kStatusBottom = 4,
  // Threshold i is drawn by child kStatusMark + i, so the two marks must stay neighbours in the
  // panel.
  kStatusMark = 5,  // S1, then S2
  kStatusValue = 7,
  kStatusNote = 8,
  kStatusWarning = 9,
  kStatusMessage = 10,
};
// Where the status scale puts its texts and marks, in pixels from the scale
// area's top; the scale line begins kScaleTop below it.
constexpr float kScaleTop = 10.0f;
// The limits of a threshold mark. The scale starts at 10, so a mark stops 5 pixels above its top,
// and at the height plus 12, which is 2 pixels below its bottom. A threshold out of the zone thus
// stays visible at the edge it went past.
constexpr float kMarkLeft = 10.0f, kMarkTopMost = 5.0f, kMarkBelowScale = 12.0f;
constexpr float kZeroLeft = 10.0f;
// The top (bottom) value text gives way to a zero mark this near the top (bottom).
constexpr float kTopTextHideRatio = -0.82f, kBottomTextHideRatio = 0.84f;

// Takes a null pointer as an empty text, so a caption lookup can be passed in directly. The input
// is read as Windows-1252 and the result can be joined with the wide literals used below.
std::u16string Wide(const char* narrow) { return plat::Cp1252ToUtf16(narrow ? narrow : ""); }

// What a type does to the keys of the input area: shown, hidden or left as
// they are; and its wiring pictures.
enum Shown : int8_t { kKeep = -1, kHide = 0, kShow = 1 };
// kPicturesByWiring keeps what ShowWiringPictures has just drawn; the two others replace it
// afterwards in UpdateInputButtons.
enum Pictures : int8_t { kPicturesByWiring, kPicturesNone, kPictureTwoWiresOnly };
// One row of the table below. The four key fields hold Shown values: kKeep leaves the key in the
// state the last refresh gave it, which is not the same as hiding it.
struct InputKeys {
  int8_t sensor, filter, counter_reset, rotation_speed;
  Pictures pictures;
};
// Indexed directly by the input type, so the rows must stay in the order of the type numbers. Row
// 5 also serves as the fallback for a type number past the table, because it changes no key.
constexpr InputKeys kInputKeysByType[kInputTypeCount] = {
    {kShow, kShow, kHide, kHide, kPicturesByWiring},     // voltage (no filter in RMS)
    {kShow, kShow, kHide, kHide, kPicturesByWiring},     // current (no filter in RMS)
    {kHide, kShow, kKeep, kKeep, kPicturesByWiring},     // PT100
    {kHide, kShow, kHide, kHide, kPicturesByWiring},     // thermocouple
    {kHide, kHide, kHide, kShow, kPicturesNone},         // frequency
    {kKeep, kKeep, kKeep, kKeep, kPicturesByWiring},     // 5: no caption, no keys of its own
    {kHide, kHide, kShow, kHide, kPicturesNone},         // counter
    {kHide, kShow, kKeep, kKeep, kPicturesByWiring},     // PT1000
    {kHide, kShow, kHide, kHide, kPictureTwoWiresOnly},  // resistance
    {kHide, kHide, kHide, kHide, kPicturesNone},         // PWM
};

// The coefficient panel: its labels, and how many of its children (label,
// value, label, value ...) each function code shows.
constexpr const char* kTwoPointLabels[] = {"X1 :", "X2 :", "Y1 :", "Y2 :"};
// In the order of the values array in UpdateCoefficientPanel; label i is written beside value i.
constexpr const char* kFormLabels[] = {"a :", "b :", "c :", "d :"};
// Counts children, not coefficients, so the entries are even: code 4 has 6, which shows the label
// and value pairs of a, b and c and hides d. The entry for code 0 is not reached, since the whole
// panel is hidden then.
constexpr int kCoefficientChildren[kFunctionCodeMax + 1] = {0, 8, 4, 4, 6, 4, 8, 6, 4};
constexpr int kCoefficientPanelChildren = 8;

// The page reads the type, filter, function and coefficient entries of the setup after this test
// has ruled out a function channel. Keep that order when adding a reader, as those settings belong
// to inputs.
bool IsFunctionChannel(uint8_t ch) { return ch >= kFirstFunctionChannel; }
// The input type of an input; function channels have none.
int InputTypeOf(uint8_t ch) { return IsFunctionChannel(ch) ? -1 : Setup.ChannelType[ch]; }

// The zone of a channel in single precision, as the chart draws it: the zero
// at P percent of the half-height above the middle.
struct ChannelZone {
  // Range is the full height of the zone in the channel's unit, zero the value at the zero mark,
  // and position the mark's place in percent, from -100 at the bottom to 100 at the top.
  float range, zero;
  int8_t position;
  // Distance from the zero mark up to the top of the zone. With range 10 and position 50 it is 10
  // x 50 / 200 = 2.5; at position 100 it is 0 and at -100 it is the whole range.
  float Offset() const { return range * float(100 - int(position)) / 200.0f; }
  // With range 10, zero 2 and position 50 the top is 2 + 2.5 = 4.5 and the bottom (2 - 10) + 2.5 =
  // -5.5, so the two lie one range apart.
  float Top() const { return zero + Offset(); }
  float Bottom() const { return (zero - range) + Offset(); }
};
// Copies the three settings into one value, so that a single drawing of the scale works with the
// same range, zero and position throughout, even if the setup changes meanwhile.
ChannelZone ZoneOf(uint8_t ch) {
  return ChannelZone{Setup.ChannelDisplaySpan[ch], Setup.ChannelDisplayLevel[ch], Setup.ChannelScreenPosition[ch]};
}

// Fetches the channel's unit anew at each call, so a change of type or function shows in the
// range, zero, threshold and scale texts as soon as they are redrawn.
void FormatWithUnit(uint8_t ch, double value, char* out, size_t size) {
  char unit[kUnitTextSize];
  FormatChannelUnit(ch, unit, sizeof unit);
  FormatChannelValueText(ch, value, unit, out, size);
}

// The keypad's prefix keys for a zero or threshold entry: A1..A4 keep them
// (without milli and micro on a frequency input) unless they take a
// thermocouple; every other channel enters in the base unit.
void SetSignedEntryPrefixOptions(uint8_t ch) {
  // Sets flags but clears none, so ResetNumPadExchange must come first. A1 as voltage gets no
  // flag, A1 as frequency gets noSubmultiples, A1 as thermocouple gets plainUnit, and so does
  // channel 4 or above whatever its type. A function channel has type -1 and falls in that last
  // group by its number.
  const int type = InputTypeOf(ch);
  if (ch < kFrontInputCount && type != kInputThermocouple) {
    if (type == kInputFrequency) NumPadExchange.noSubmultiples = 1;
  } else {
    NumPadExchange.plainUnit = 1;
  }
}

// Queues the two follow-ups of a change instead of running them inside the event handler. Handlers
// that alter the setup call it once; the redraw of this page does not depend on it.
void PostChannelChange() {
  PostBackgroundCall(CommitConfig);
  PostBackgroundCall(DeferredUpdateSelectedChannel);
}

}  // namespace

// The page object holds almost no state of its own: the settings live in Setup and the channel in
// CurrentChannel, and each Update method reads both again and writes one panel. Click handlers
// either change a setting at once or open a popup through OpenWithResult; the popup's result
// handler then runs the field checks and calls the Update methods for what may have changed. The
// bound elements must be in place before AttachHandlers and SetUp run, as both use them.
class Page_VoieAnalogique final : public CustomUserControl {
 public:
  Page_VoieAnalogique() = default;

  void OnRefreshTimer();

  // ---- refreshes ----
  void UpdateStatusPanel();
  void UpdateStatusScale();
  void UpdateChannelHeader();
  void UpdateLineThickness();
  void UpdateRangeTexts();
  void UpdatePositionText();
  void UpdateThresholdControls();
  void UpdateValidationCheck();
  void UpdateInputButtons();
  void UpdateFunctionArea();
  void UpdateAveragingTime();
  void UpdateCoefficientPanel();

 protected:
  std::span<const ElementBinding> Bindings() const override;
  void AttachHandlers() override;
  HRESULT SetUp(HRESULT bound) override;

 private:
  using Result = HRESULT (Page_VoieAnalogique::*)(Object*, BoolChangedEventArgs*);

  HRESULT OnGridLoaded(Object* sender, RoutedEventArgs* args);
  HRESULT OnScaleSizeChanged(Object* sender, SizeChangedEventArgs* args);
  HRESULT OnRangeClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnThresholdCheckClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnThresholdValueClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnValidationClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnPersoClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnInputClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnFunctionChannelClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnFunctionClick(Object* sender, RoutedEventArgs* args);

  // These run as the popup's IsEnabledChanged handler, with the popup as sender. They begin with
  // CheckResult, so the code after it runs only on the change that reports an accepted popup.
  HRESULT OnRangeEntered(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnZeroEntered(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnThresholdEntered(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnPositionClosed(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnInputTypeClosed(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnSpecialInputClosed(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnSensorClosed(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnFilterClosed(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnAveragingClosed(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnFunctionClosed(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnFunctionChannelClosed(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnCopyClosed(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnNameEntered(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnColourChosen(Object* sender, BoolChangedEventArgs* args);

  // Opens the window with handler as its one-shot result delegate.
  void OpenWithResult(uint32_t window_id, Result handler);
  // E_INVALIDARG without a sender or arguments, E_FAIL on the change to disabled
  // (the popup not accepted), else 0.
  static HRESULT CheckResult(Object* sender, BoolChangedEventArgs* args);
  void DetachResult(Object* sender);
  void OpenRangeKeypad(uint8_t ch);
  void OpenZeroKeypad(uint8_t ch);
  void StepPosition(uint8_t ch, int step);
  // The keypad's value stored into the field, then the checks and refreshes of a scale change.
  HRESULT StoreKeypadValue(Object* sender, BoolChangedEventArgs* args, float* field);

  void ShowInputNote(uint8_t ch);
  void ShowInputType(uint8_t ch, const std::u16string& wiring);
  void ShowWiringPictures(uint8_t ch, std::u16string* wiring);
  void ShowOnlyPicture(int picture);
  void SwitchRotationSpeed(uint8_t ch);
  void StepThickness(uint8_t ch, int step);
  // The running-state stop of a result delegate: the warning shown, the
  // delegate left attached.
  static bool StopsForRun();
  // Sets outside to true for a threshold that is both drawn and out of the zone. The caller must
  // pass the laid-out height h, not 0, and gathers both results for the warning.
  void PlaceThresholdMark(int i, uint8_t ch, const ChannelZone& z, float h, bool* outside);

  // Ties the names in the XAML layout to the members. A name must match the layout's exactly, and
  // the array size must follow when an element is added or removed.
  static const std::array<ElementBinding, 36> kBindings;

 public:
  plat::xaml::Ref<plat::xaml::Grid> grdPgVoie_, grdPersoVoie_;
  plat::xaml::Ref<plat::xaml::Button> btngrdPersoVoie_2_, btngrdPersoVoie_3_;
  plat::xaml::Ref<plat::xaml::RepeatButton> rbtngrdPersoVoie_6_, rbtngrdPersoVoie_7_;
  plat::xaml::Ref<plat::xaml::Grid> grdTypeVoie_;
  // Entry i is the key at child index i + 4 of grdTypeVoie, so entry 0 is the type key and entry 5
  // the averaging key.
  plat::xaml::Ref<plat::xaml::Button> btngrdTypeVoie_[6];  // 4..9
  plat::xaml::Ref<plat::xaml::Grid> grdTypeFonction_;
  plat::xaml::Ref<plat::xaml::Button> btngrdTypeFonction_0_;
  plat::xaml::Ref<plat::xaml::Grid> grdCalibreVoie_;
  plat::xaml::Ref<plat::xaml::Button> btngrdCalibreVoie_1_, btngrdCalibreVoie_3_, btngrdCalibreVoie_5_;
  plat::xaml::Ref<plat::xaml::RepeatButton> rbtngrdCalibreVoie_6_, rbtngrdCalibreVoie_7_;
  plat::xaml::Ref<plat::xaml::Grid> grdSeuilVoie_;
  plat::xaml::Ref<plat::xaml::CheckBox> chkSeuilVoie_0_, chkSeuilVoie_2_;
  plat::xaml::Ref<plat::xaml::Button> btnSeuilVoie_1_, btnSeuilVoie_3_;
  plat::xaml::Ref<plat::xaml::CheckBox> chkSeuilVoieValidation_4_;
  plat::xaml::Ref<plat::xaml::Grid> grdFonctionVoie_;
  plat::xaml::Ref<plat::xaml::Button> btnFonctionVoie_1_, btnFonctionVoie_2_;
  plat::xaml::Ref<plat::xaml::Grid> grdCoefFonctionVoie_, grdStatusVoie_;
  plat::xaml::Ref<plat::xaml::Path> pthgrdStatusVoie_1_;
  plat::xaml::Ref<plat::xaml::UserControl> usrBargraphVoieAnalogique_, usrBargraph10ChannelsConfig_,
      usrStatusVoieAnalogique_;

 private:
  // Both threshold keys share one result handler and the keypad does not say which key opened it.
  // The click therefore leaves the index here before opening, and OnThresholdEntered reads it
  // back.
  int threshold_index_ = 0;  // the threshold whose value the keypad takes: 0 S1, 1 S2
  // Kept because an event handler is removed by the same pointer that was added. There is room for
  // one delegate: opening another window replaces it.
  plat::xaml::Ref<plat::xaml::Delegate<BoolChangedEventArgs>> result_;
};

using P = Page_VoieAnalogique;
const std::array<ElementBinding, 36> Page_VoieAnalogique::kBindings = {
    Bind<&P::grdPgVoie_>("grdPgVoie"),
    Bind<&P::grdPersoVoie_>("grdPersoVoie"),
    Bind<&P::btngrdPersoVoie_2_>("btngrdPersoVoie_2"),
    Bind<&P::btngrdPersoVoie_3_>("btngrdPersoVoie_3"),
    Bind<&P::rbtngrdPersoVoie_6_>("rbtngrdPersoVoie_6"),
    Bind<&P::rbtngrdPersoVoie_7_>("rbtngrdPersoVoie_7"),
    Bind<&P::grdTypeVoie_>("grdTypeVoie"),
    BindAt<&P::btngrdTypeVoie_, 0>("btngrdTypeVoie_4"),
    BindAt<&P::btngrdTypeVoie_, 1>("btngrdTypeVoie_5"),
    BindAt<&P::btngrdTypeVoie_, 2>("btngrdTypeVoie_6"),
    BindAt<&P::btngrdTypeVoie_, 3>("btngrdTypeVoie_7"),
    BindAt<&P::btngrdTypeVoie_, 4>("btngrdTypeVoie_8"),
    BindAt<&P::btngrdTypeVoie_, 5>("btngrdTypeVoie_9"),
    Bind<&P::grdTypeFonction_>("grdTypeFonction"),
    Bind<&P::btngrdTypeFonction_0_>("btngrdTypeFonction_0"),
    Bind<&P::grdCalibreVoie_>("grdCalibreVoie"),
    Bind<&P::btngrdCalibreVoie_1_>("btngrdCalibreVoie_1"),
    Bind<&P::btngrdCalibreVoie_3_>("btngrdCalibreVoie_3"),
    Bind<&P::btngrdCalibreVoie_5_>("btngrdCalibreVoie_5"),
    Bind<&P::rbtngrdCalibreVoie_6_>("rbtngrdCalibreVoie_6"),
    Bind<&P::rbtngrdCalibreVoie_7_>("rbtngrdCalibreVoie_7"),
    Bind<&P::grdSeuilVoie_>("grdSeuilVoie"),
    Bind<&P::chkSeuilVoie_0_>("chkSeuilVoie_0"),
    Bind<&P::chkSeuilVoie_2_>("chkSeuilVoie_2"),
    Bind<&P::btnSeuilVoie_1_>("btnSeuilVoie_1"),
    Bind<&P::btnSeuilVoie_3_>("btnSeuilVoie_3"),
    Bind<&P::chkSeuilVoieValidation_4_>("chkSeuilVoieValidation_4"),
    Bind<&P::grdFonctionVoie_>("grdFonctionVoie"),
    Bind<&P::btnFonctionVoie_1_>("btnFonctionVoie_1"),
    Bind<&P::btnFonctionVoie_2_>("btnFonctionVoie_2"),
    Bind<&P::grdCoefFonctionVoie_>("grdCoefFonctionVoie"),
    Bind<&P::grdStatusVoie_>("grdStatusVoie"),
    Bind<&P::pthgrdStatusVoie_1_>("pthgrdStatusVoie_1"),
    Bind<&P::usrBargraphVoieAnalogique_>("usrBargraphVoieAnalogique"),
    Bind<&P::usrBargraph10ChannelsConfig_>("usrBargraph10ChannelsConfig"),
    Bind<&P::usrStatusVoieAnalogique_>("usrStatusVoieAnalogique"),
};

std::span<const ElementBinding> Page_VoieAnalogique::Bindings() const { return kBindings; }

// Related controls share one handler, which finds out who called from the sender's child index in
// its panel. Moving a control to another index in the layout therefore changes what it does, even
// if its name stays.
void Page_VoieAnalogique::AttachHandlers() {
  AttachClick(btngrdPersoVoie_2_.get(), &P::OnPersoClick);
  AttachClick(btngrdPersoVoie_3_.get(), &P::OnPersoClick);
  AttachClick(rbtngrdPersoVoie_6_.get(), &P::OnPersoClick);
  AttachClick(rbtngrdPersoVoie_7_.get(), &P::OnPersoClick);
  for (auto& b : btngrdTypeVoie_) AttachClick(b.get(), &P::OnInputClick);
  AttachClick(btngrdTypeFonction_0_.get(), &P::OnFunctionChannelClick);
  AttachClick(btngrdCalibreVoie_1_.get(), &P::OnRangeClick);
  AttachClick(btngrdCalibreVoie_3_.get(), &P::OnRangeClick);
  AttachClick(btngrdCalibreVoie_5_.get(), &P::OnRangeClick);
  AttachClick(rbtngrdCalibreVoie_6_.get(), &P::OnRangeClick);
  AttachClick(rbtngrdCalibreVoie_7_.get(), &P::OnRangeClick);
  AttachClick(chkSeuilVoie_0_.get(), &P::OnThresholdCheckClick);
  AttachClick(chkSeuilVoie_2_.get(), &P::OnThresholdCheckClick);
  AttachClick(btnSeuilVoie_1_.get(), &P::OnThresholdValueClick);
  AttachClick(btnSeuilVoie_3_.get(), &P::OnThresholdValueClick);
  AttachClick(chkSeuilVoieValidation_4_.get(), &P::OnValidationClick);
  AttachClick(btnFonctionVoie_1_.get(), &P::OnFunctionClick);
  AttachClick(btnFonctionVoie_2_.get(), &P::OnFunctionClick);
  // The scale has no height until the layout has run, so the drawing done in SetUp can come too
  // early. This event draws it once the size is known, and again when it changes.
  AttachSizeChanged(pthgrdStatusVoie_1_.get(), &P::OnScaleSizeChanged);
  AttachLoaded(grdPgVoie_.get(), &P::OnGridLoaded);
}

// Fills the page once its elements are bound: first the captions that stay fixed, then a full
// refresh for CurrentChannel, last the live-value timer. The result of the binding is passed
// through unchanged.
HRESULT Page_VoieAnalogique::SetUp(HRESULT bound) {
  // Chooses between the two bargraphs, one of which is shown and the other hidden. OnFunctionClick
  // uses the same flag to pick the copy window.
  const bool ten_inputs = ModelFlag != 0;
  ShowBargraphDmm10(usrBargraph10ChannelsConfig_.get(), ten_inputs ? 1 : 0);
  ShowBargraphDmm(usrBargraphVoieAnalogique_.get(), ten_inputs ? 0 : 1);

  plat::xaml::Grid* calibre = grdCalibreVoie_.get();
  SetChildText(calibre, kCalibreRangeCaption, GetLangTextItem(TxtChannelTableHeaders, 5));
  SetChildText(calibre, kCalibreZeroCaption, GetLangTextItem(TxtChannelTableHeaders, 6));
  SetChildText(grdTypeVoie_.get(), kTypeSensor, GetLangText(TxtExternalSensor));
  SetChildText(grdTypeVoie_.get(), kTypeCounterReset, GetLangText(TxtCounterReset));
  SetChildText(grdTypeVoie_.get(), kTypeRotationSpeed, GetLangText(TxtRotationSpeedUnit));
  SetChildText(grdSeuilVoie_.get(), 0, GetLangText(TxtThresholdDrawnS1));
  SetChildText(grdSeuilVoie_.get(), 2, GetLangText(TxtThresholdDrawnS2));
  SetChildText(grdSeuilVoie_.get(), kSeuilValidation, GetLangText(TxtChannelValidation));
  SetChildText(grdFonctionVoie_.get(), kFonctionCaption, GetLangTextItem(TxtChannelTableHeaders, 4));
  SetChildText(grdFonctionVoie_.get(), kFonctionCopy, GetLangText(TxtCopyToChannel));
  SetChildFill(grdStatusVoie_.get(), kStatusBackground, BackgroundBrush.get(), 0);

  const uint8_t ch = CurrentChannel;
  // A function code above 8 is reset to 0 before the first refresh. UpdateFunctionArea and
  // UpdateCoefficientPanel leave their panels untouched for such a code, so without this step the
  // page would open with the layout's own contents there. Function channels are skipped, as the
  // field belongs to inputs.
  if (!IsFunctionChannel(ch) && Setup.ChannelFunction[ch] > kFunctionCodeMax)
    SetConfigByteLocked(&Setup.ChannelFunction[ch], 0);

  // The refreshes are independent of each other in what they read, but the function code must have
  // been put in range before them.
  UpdateValidationCheck();
  UpdateChannelHeader();
  UpdateLineThickness();
  UpdateInputButtons();
  UpdateFunctionArea();
  UpdateAveragingTime();
  UpdateRangeTexts();
  UpdatePositionText();
  UpdateThresholdControls();
  UpdateStatusPanel();
  UpdateCoefficientPanel();

  // Registered before the timer starts, because the tick reaches the page through this pointer and
  // does nothing without it.
  ChannelPageInstance = this;
  StartWindowTimer(kTimerVoieAnalogiqueRefresh, kVoieAnalogiqueRefreshPeriodMs, &VoieAnalogiqueRefreshTick);
  return bound;
}

// Only checks its arguments; the page is already filled by SetUp.
HRESULT Page_VoieAnalogique::OnGridLoaded(Object* sender, RoutedEventArgs* args) {
  return sender && args ? kHrOk : kHrInvalidArg;
}

HRESULT Page_VoieAnalogique::OnScaleSizeChanged(Object* sender, SizeChangedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  UpdateStatusScale();
  return kHrOk;
}

// ---- the live value ----

void Page_VoieAnalogique::OnRefreshTimer() {
  const uint8_t ch = CurrentChannel;
  // Shortened by the label size and one more, so that label, space and value fit together in the
  // 100 bytes of text.
  char value[kTextSize - kChannelLabelSize - 1], text[kTextSize];
  FormatChannelCounterValue(value, ch, 1, 1);
  std::snprintf(text, sizeof text, "%s %s", ChannelLabels[ch], value);
  // A channel that is not in ValidChannels gets an empty text, which clears the last value shown
  // before it was switched off.
  SetChildText(grdStatusVoie_.get(), kStatusValue, ChannelSetHas(Setup.ValidChannels, ch) ? text : "");
}

// The timer is not stopped by the page itself. The first tick after another page has become
// current stops it and drops the page pointer, so the refresh ends by itself within one period.
void VoieAnalogiqueRefreshTick() {
  if (CurrentPageId != kPageVoieAnalogique) {
    StopWindowTimer(kTimerVoieAnalogiqueRefresh);
    ChannelPageInstance = nullptr;
    return;
  }
  // The cast gives null when the pointer is empty or holds a page of another class; the tick then
  // passes without effect.
  if (auto* page = dynamic_cast<Page_VoieAnalogique*>(ChannelPageInstance.get())) page->OnRefreshTimer();
}

// ---- the status panel ----

void Page_VoieAnalogique::UpdateStatusPanel() {
  const uint8_t ch = CurrentChannel;
  plat::xaml::Grid* g = grdStatusVoie_.get();
  plat::xaml::SolidColorBrush* brush = ChannelBrushes[ch].get();
  SetChildStroke(g, kStatusScale, GridBrush.get(), 0);
  // The scale texts read on black in any channel colour; the marks keep it.
  for (int child : {int(kStatusTop), int(kStatusZero), int(kStatusBottom), int(kStatusValue)})
    SetChildColor(g, child, TextBrushFor(brush), 0);
  for (int i = 0; i < 2; i++) {
    // Hides the mark of a threshold that is not drawn. Its place is still worked out by
    // UpdateStatusScale, so it is right as soon as it is shown.
    ShowChild(g, kStatusMark + i, Setup.ChannelThresholdFlags[ch][i] != 0 ? 1 : 0);
    SetChildStroke(g, kStatusMark + i, brush, 0);
  }
  ShowInputNote(ch);
  SetChildColor(g, kStatusNote, TextBrushFor(brush), 0);
  SetChildColor(g, kStatusMessage, brush, 0);
  // Comes last, and may return without drawing while the panel has no height; the colours and the
  // note above are set in either case.
  UpdateStatusScale();
}

// The input's impedance and bandwidth (for A5 and A6, the probe they take).
void Page_VoieAnalogique::ShowInputNote(uint8_t ch) {
  // Stays empty for a function channel, which has no input stage. The empty text is still written
  // at the end, so the note of a previously shown input does not remain.
  std::u16string note;
  if (!IsFunctionChannel(ch)) {
    const uint8_t filter = Setup.ChannelFilterOn[ch];
    const std::u16string bandwidth = Wide(GetLangText(TxtBandwidth));
    // A filter index past the list shows as the last filter.
    const std::u16string band =
        Wide(GetLangTextItem(TxtFilterBands, filter < kFilterBandCount ? filter : kFilterBandCount - 1));
    // On A5 and A6 the note names the probe instead of the impedance, and an unfiltered input
    // takes its band text from the list. On the other inputs filter 0 gives the fixed 100kHz text
    // with its remark on ranges, while filter 3 gives entry 3 of the list.
    if (ch >= kProbeInputFirst && ch <= kProbeInputLast) {
      note = (Setup.ChannelType[ch] == kInputPt100 ? u"PT100\n" : u"PT1000\n") + bandwidth + u" " + band;
    } else {
      note = Wide(std::to_string(kInputImpedanceMohm).c_str()) + u" MΩ\n" + bandwidth;
      note += filter == 0 ? u" 100kHz\n" + Wide(GetLangText(TxtForRangesAbove1V)) : u" " + band;
    }
    // Cuts the note to 99 characters, since the translated texts have no fixed length.
    note.resize(std::min(note.size(), kNoteTextSize / 2 - 1));
  }
  SetChildTextW(grdStatusVoie_.get(), kStatusNote, note.c_str());
}

void Page_VoieAnalogique::UpdateStatusScale() {
  plat::xaml::Path* scale = pthgrdStatusVoie_1_.get();
  // A missing element counts as height 0, so both cases leave by the same return.
  const float h = scale ? scale->GetActualHeight() : 0.0f;
  if (h == 0.0f) return;  // not laid out yet
  const uint8_t ch = CurrentChannel;
  plat::xaml::Grid* g = grdStatusVoie_.get();
  const ChannelZone z = ZoneOf(ch);
  char text[kTextSize], zero[kTextSize];

  FormatWithUnit(ch, z.Top(), text, sizeof text);
  SetChildText(g, kStatusTop, text);
  SetChildColor(g, kStatusZero, TextBrushFor(ChannelBrushes[ch].get()), 0);
  FormatWithUnit(ch, z.zero, zero, sizeof zero);
  SetChildTextW(g, kStatusZero, (u"► " + Wide(zero)).c_str());
  // Runs from -h at position 100 to +h at position -100, negative meaning upwards. With h = 200
  // and position 50 it is -100.
  const float m0 = -(h * float(z.position)) / 100.0f;
  SetChildMargin(g, kStatusZero, kZeroLeft, m0, 0, 0);
  // Keeps the zero text from being written over the end values. With h = 200 the top text
  // disappears at -164 or less, so position 90 (m0 = -180) hides it; the bottom text disappears at
  // 168 or more, so position -90 (m0 = 180) hides it. Both are set at every pass, so they come
  // back when the mark moves away.
  ShowChild(g, kStatusTop, m0 <= kTopTextHideRatio * h ? 0 : 1);
  ShowChild(g, kStatusBottom, m0 >= kBottomTextHideRatio * h ? 0 : 1);
  FormatWithUnit(ch, z.Bottom(), text, sizeof text);
  SetChildText(g, kStatusBottom, text);

  // Filled by PlaceThresholdMark for S1 and S2, then used together: one sign for either threshold,
  // and a message that names which.
  bool outside[2] = {};
  for (int i = 0; i < 2; i++) PlaceThresholdMark(i, ch, z, h, &outside[i]);
  ShowChild(g, kStatusWarning, outside[0] || outside[1] ? 1 : 0);
  // The case of both must be tested first, since each of the single tests would also be true then.
  // With no threshold outside, the empty text clears the last message.
  const char* message = outside[0] && outside[1] ? GetLangText(TxtBothThresholdsOutside)
                        : outside[0]             ? GetLangText(TxtThreshold1Outside)
                        : outside[1]             ? GetLangText(TxtThreshold2Outside)
                                                 : "";
  std::snprintf(text, sizeof text, "%s", message);
  SetChildText(g, kStatusMessage, text);
}

// The mark of threshold i at its height on the scale, held just above the
// top and just below the bottom. A range that is not above 0 (or not a
// number) gives no height: the mark then sits on the zero mark.
void Page_VoieAnalogique::PlaceThresholdMark(int i, uint8_t ch, const ChannelZone& z, float h, bool* outside) {
  const float s = Setup.ChannelThresholds[ch][i];
  *outside = Setup.ChannelThresholdFlags[ch][i] == 1 && !IsThresholdInZone(ch, uint8_t(i));
  // The height of the zero mark measured from the top of the scale area. With h = 200 and position
  // 0 it is 200 x 100 / 200 + 10 = 110, the middle of the scale.
  const float on_zero = h * float(100 - int(z.position)) / 200.0f + kScaleTop;
  float m = on_zero;
  // Keeps the division below away from a zero, negative, infinite or not-a-number range.
  if (z.range > 0.0f && std::isfinite(z.range)) {
    // Linear from the top of the zone down. With range 10, zero 0, position 0 and h = 200 the top
    // is 5, so a threshold of 2.5 lands at 200 x 2.5 / 10 + 10 = 60.
    m = h * (z.Top() - s) / z.range + kScaleTop;
    // Must come before the two limits: a comparison with NaN is false, so such a value would pass
    // both and reach the margin.
    if (std::isnan(m)) m = on_zero;
    // In the same example a threshold of 8 works out to -50 and is held at 5, and one of -8 works
    // out to 270 and is held at 212.
    if (m < kMarkTopMost) m = kMarkTopMost;
    if (m > h + kMarkBelowScale) m = h + kMarkBelowScale;
  }
  SetChildMargin(grdStatusVoie_.get(), kStatusMark + i, kMarkLeft, m, 0, 0);
}

// ---- the header ----

void Page_VoieAnalogique::UpdateChannelHeader() {
  const uint8_t ch = CurrentChannel;
  plat::xaml::Grid* g = grdPersoVoie_.get();
  SetChildText(g, kPersoLabel, ChannelLabels[ch]);
  const char* stored = Setup.ChannelNames[ch];
  // The stored name is read up to 26 bytes at most, because a name that fills the field need not
  // end with a NUL.
  std::u16string name = plat::Cp1252ToUtf16(std::string_view(stored, strnlen(stored, kNameChars)));
  name.resize(std::min<size_t>(name.size(), kNameTextSize / 2 - 1));
  SetChildTextW(g, kPersoName, name.c_str());
  // The text colour is chosen against the chart's background, which is also painted behind the
  // name on the next line, so the header looks as the name does over the chart.
  SetChildColor(g, kPersoName, TextBrushFor(ChannelBrushes[ch].get(), ChartBackgroundArgb()), 0);
  SetChildTextBoxBrush(g, kPersoName, BackgroundBrush.get(), 0);
}

// The trace thickness of the channel, 1..8, shown by the line sample.
void Page_VoieAnalogique::UpdateLineThickness() {
  const uint8_t ch = CurrentChannel;
  plat::xaml::Grid* g = grdPersoVoie_.get();
  // The trace thickness is kept in the field called ChannelGridIndex; StepThickness writes the
  // same field.
  const uint8_t thickness = Setup.ChannelGridIndex[ch];
  SetChildStrokeThickness(g, kPersoLine, float(thickness));
  SetChildStroke(g, kPersoLine, ChannelBrushes[ch].get(), 0);
  char text[kTextSize];
  std::snprintf(text, sizeof text, "%s %d", GetLangText(TxtLineThickness), thickness);
  SetChildText(g, kPersoThickness, text);
}

// ---- range, zero, position, thresholds, validation ----

void Page_VoieAnalogique::UpdateRangeTexts() {
  // Shows the stored values as they are, sign included. The keypads opened from these keys split
  // the sign off for themselves.
  const uint8_t ch = CurrentChannel;
  char text[kTextSize];
  FormatWithUnit(ch, Setup.ChannelDisplaySpan[ch], text, sizeof text);
  SetChildText(grdCalibreVoie_.get(), kCalibreRange, text);
  FormatWithUnit(ch, Setup.ChannelDisplayLevel[ch], text, sizeof text);
  SetChildText(grdCalibreVoie_.get(), kCalibreZero, text);
}

void Page_VoieAnalogique::UpdatePositionText() {
  char text[kTextSize];
  std::snprintf(text, sizeof text, "%s %d%%", GetLangText(TxtPositionWord),
                int(Setup.ChannelScreenPosition[CurrentChannel]));
  SetChildText(grdCalibreVoie_.get(), kCalibrePositionCaption, text);
}

void Page_VoieAnalogique::UpdateThresholdControls() {
  const uint8_t ch = CurrentChannel;
  plat::xaml::Grid* g = grdSeuilVoie_.get();
  char text[kTextSize];
  // Threshold i owns the box at child 2i and the value key at 2i + 1: children 0 and 1 for S1, 2
  // and 3 for S2.
  for (int i = 0; i < 2; i++) {
    FormatWithUnit(ch, Setup.ChannelThresholds[ch][i], text, sizeof text);
    SetChildText(g, 2 * i + 1, text);
    const bool on = Setup.ChannelThresholdFlags[ch][i] == 1;
    SetChildChecked(g, 2 * i, on ? 1 : 0);
    // An undrawn threshold is dimmed, not disabled: its value key still opens the keypad.
    SetChildOpacity(g, 2 * i + 1, on ? 1.0f : kThresholdOffOpacity);
  }
}

void Page_VoieAnalogique::UpdateValidationCheck() {
  SetChildChecked(grdSeuilVoie_.get(), kSeuilValidation, ChannelSetHas(Setup.ValidChannels, CurrentChannel));
}

void Page_VoieAnalogique::OpenWithResult(uint32_t window_id, Result handler) {
  plat::xaml::UserControl* window = OpenWindowForResult(window_id);
  // When no window was opened nothing is attached, and result_ keeps its former delegate.
  if (!window) return;
  // The delegate is stored before it is added, so DetachResult can later remove that very object.
  // Handlers call DetachResult themselves; without it a further enabled change of the same window
  // would run them again.
  result_ = MakeXamlDelegate(this, handler);
  window->IsEnabledChanged.Add(result_.get());
}

HRESULT Page_VoieAnalogique::CheckResult(Object* sender, BoolChangedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  return args->new_value ? kHrOk : kHrFail;
}

void Page_VoieAnalogique::DetachResult(Object* sender) {
  // A sender that is not a control is ignored, as there is no event to detach from.
  if (auto* popup = dynamic_cast<plat::xaml::Control*>(sender)) popup->IsEnabledChanged.Remove(result_.get());
}

// Serves the three keys and the two repeat buttons of the scale panel. The whole panel is refused
// during a run, before the index is looked at.
HRESULT Page_VoieAnalogique::OnRangeClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  if (WarnIfRunning()) return kHrOk;
  const uint8_t ch = CurrentChannel;
  switch (GetIndexInParent(sender)) {
    case kCalibreRange: OpenRangeKeypad(ch); break;
    case kCalibreZero: OpenZeroKeypad(ch); break;
    case kCalibrePosition: OpenWithResult(kWndPositionVoie, &P::OnPositionClosed); break;
    case kCalibreDown: StepPosition(ch, -1); break;
    case kCalibreUp: StepPosition(ch, +1); break;
    default: break;
  }
  // The popups return here as soon as they are open, so this covers the position steps. An entered
  // range, zero or position is posted again by its own result handler.
  PostChannelChange();
  return kHrOk;
}

void Page_VoieAnalogique::OpenRangeKeypad(uint8_t ch) {
  // The record must be cleared and filled before OpenWithResult, because the keypad opens on what
  // it holds. Clearing it first removes the flags and texts of the previous entry.
  ResetNumPadExchange();
  NumPadExchangeRecord& x = NumPadExchange;
  std::snprintf(x.legend, sizeof x.legend, "%s %s %s", GetLangTextItem(TxtChannelTableHeaders, 5),
                GetLangText(TxtChannelWord), ChannelLabels[ch]);
  // A range is entered without a sign, so the keypad gets the absolute value, the unsigned mark
  // and an empty sign text. A stored -20 would appear as 20.
  x.value = std::fabs(double(Setup.ChannelDisplaySpan[ch]));
  x.unsignedEntry = 1;
  x.signText[0] = '\0';
  // Unlike a zero or threshold entry, the choice here goes by type first: a voltage input beyond
  // A4 keeps its prefix keys for the range, while it enters its zero in the base unit.
  const int type = InputTypeOf(ch);
  if (type == kInputThermocouple || type == kInputPt100 || type == kInputPt1000 || type == kInputPwm ||
      type == kInputCounter)
    x.plainUnit = 1;
  else if (type == kInputFrequency && ch < kFrontInputCount)
    x.noSubmultiples = 1;
  OpenWithResult(kWndNum, &P::OnRangeEntered);
}

void Page_VoieAnalogique::OpenZeroKeypad(uint8_t ch) {
  ResetNumPadExchange();
  NumPadExchangeRecord& x = NumPadExchange;
  const float zero = Setup.ChannelDisplayLevel[ch];
  std::snprintf(x.legend, sizeof x.legend, "%s %s %s", GetLangTextItem(TxtChannelTableHeaders, 6),
                GetLangText(TxtChannelWord), ChannelLabels[ch]);
  // Sign and amount travel separately: a zero of -2.5 gives "-" and 2.5. Zero itself counts as
  // positive.
  std::snprintf(x.signText, sizeof x.signText, "%s", zero < 0 ? "-" : "+");
  x.value = std::fabs(double(zero));
  SetSignedEntryPrefixOptions(ch);
  OpenWithResult(kWndNum, &P::OnZeroEntered);
}

void Page_VoieAnalogique::StepPosition(uint8_t ch, int step) {
  const int p = Setup.ChannelScreenPosition[ch];
  // At either limit the step is dropped without a store or a redraw. This matters with the repeat
  // buttons, which keep calling while held.
  if ((step < 0 && p <= kPositionMin) || (step > 0 && p >= kPositionMax)) return;
  // The locked setter works on unsigned bytes, hence the cast. A step from 0 to -1 stores the byte
  // 255, which reads back as -1 through the signed field.
  SetConfigByteLocked(reinterpret_cast<uint8_t*>(&Setup.ChannelScreenPosition[ch]), p + step);
  UpdatePositionText();
  UpdateStatusScale();
}

HRESULT Page_VoieAnalogique::StoreKeypadValue(Object* sender, BoolChangedEventArgs* args, float* field) {
  if (const HRESULT hr = CheckResult(sender, args); hr != kHrOk) return hr;
  // Detached before the two early returns below, so that a refused or cancelled entry leaves no
  // handler on the keypad.
  DetachResult(sender);
  if (WarnIfRunning() || NumPadExchange.accepted == 0) return kHrOk;
  SetConfigFloatLocked(field, NumPadExchange.value);
  // Run after the store and before the refreshes, so the texts show the settings as they stand
  // after the check. The thresholds and the status panel are redrawn too, since both depend on the
  // zone.
  CheckChannelFieldsIn(CurrentChannel, &Setup);
  UpdateRangeTexts();
  UpdateThresholdControls();
  UpdateStatusPanel();
  PostChannelChange();
  return kHrOk;
}

HRESULT Page_VoieAnalogique::OnRangeEntered(Object* sender, BoolChangedEventArgs* args) {
  // The field is chosen by CurrentChannel when the result arrives, not when the keypad was opened.
  return StoreKeypadValue(sender, args, &Setup.ChannelDisplaySpan[CurrentChannel]);
}

HRESULT Page_VoieAnalogique::OnZeroEntered(Object* sender, BoolChangedEventArgs* args) {
  return StoreKeypadValue(sender, args, &Setup.ChannelDisplayLevel[CurrentChannel]);
}

HRESULT Page_VoieAnalogique::OnPositionClosed(Object* sender, BoolChangedEventArgs* args) {
  if (const HRESULT hr = CheckResult(sender, args); hr != kHrOk) return hr;
  if (WarnIfRunning()) return kHrOk;
  DetachResult(sender);
  // No value is stored here: the handler checks and redraws the position it finds in the setup.
  CheckChannelFieldsIn(CurrentChannel, &Setup);
  UpdatePositionText();
  UpdateStatusScale();
  PostChannelChange();
  return kHrOk;
}

// Drawing a threshold is a visual setting: allowed during a run.
HRESULT Page_VoieAnalogique::OnThresholdCheckClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  const int index = GetCheckBoxIndexInParent(dynamic_cast<plat::xaml::CheckBox*>(sender));
  // Accepts the boxes at children 0 to 3; the validation box at child 4 gives 4 / 2 = 2 and is
  // turned away, as is an index of -1.
  if (index < 0 || index / 2 > 1) return kHrFail;
  const uint8_t ch = CurrentChannel;
  uint8_t& flag = Setup.ChannelThresholdFlags[ch][index / 2];
  // The new state comes from the stored flag and not from the box, and UpdateThresholdControls
  // then sets the box to match. A flag holding something other than 0 or 1 becomes 1.
  SetConfigByteLocked(&flag, flag == 1 ? 0 : 1);
  CheckChannelFieldsIn(ch, &Setup);
  PostChannelChange();
  UpdateThresholdControls();
  UpdateStatusPanel();
  return kHrOk;
}

HRESULT Page_VoieAnalogique::OnThresholdValueClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  if (WarnIfRunning()) return kHrOk;
  const int index = GetButtonIndexInParent(sender);
  if (index < 1) return kHrFail;
  // Child 1 gives index 0 for S1 and child 3 gives index 1 for S2. It must be set before the
  // keypad opens.
  threshold_index_ = (index - 1) / 2;
  const uint8_t ch = CurrentChannel;
  const float s = Setup.ChannelThresholds[ch][threshold_index_];
  ResetNumPadExchange();
  NumPadExchangeRecord& x = NumPadExchange;
  std::snprintf(x.legend, sizeof x.legend, "%s%d %s %s", GetLangText(TxtThresholdWord), threshold_index_ + 1,
                GetLangText(TxtChannelWord), ChannelLabels[ch]);
  std::snprintf(x.signText, sizeof x.signText, "%s", s < 0 ? "-" : "+");
  x.value = std::fabs(double(s));
  SetSignedEntryPrefixOptions(ch);
  OpenWithResult(kWndNum, &P::OnThresholdEntered);
  return kHrOk;
}

HRESULT Page_VoieAnalogique::OnThresholdEntered(Object* sender, BoolChangedEventArgs* args) {
  if (const HRESULT hr = CheckResult(sender, args); hr != kHrOk) return hr;
  if (NumPadExchange.accepted == 0) return kHrOk;
  DetachResult(sender);
  const uint8_t ch = CurrentChannel;
  // Goes to the threshold chosen by the click that opened the keypad. The range and zero texts are
  // left alone, as they do not depend on a threshold.
  SetConfigFloatLocked(&Setup.ChannelThresholds[ch][threshold_index_], NumPadExchange.value);
  CheckChannelFieldsIn(ch, &Setup);
  PostChannelChange();
  UpdateThresholdControls();
  UpdateStatusPanel();
  return kHrOk;
}

// The box ticks itself when tapped: it is set back to what is stored, so that
// a refused tap leaves it as it was.
HRESULT Page_VoieAnalogique::OnValidationClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  if (WarnIfRunning()) {
    UpdateValidationCheck();
    return kHrOk;
  }
  const uint8_t ch = CurrentChannel;
  // Writes the opposite of the stored bit, whatever the box shows, so box and setup cannot drift
  // apart.
  SetConfigBitLocked(&Setup.ValidChannels.Set, ch, ChannelSetHas(Setup.ValidChannels, ch) ? 0 : 1);
  UpdateValidationCheck();
  UpdateStatusPanel();
  PostChannelChange();
  return kHrOk;
}

// ---- the input area ----

void Page_VoieAnalogique::UpdateInputButtons() {
  const uint8_t ch = CurrentChannel;
  if (IsFunctionChannel(ch)) return;  // its input area is hidden
  plat::xaml::Grid* g = grdTypeVoie_.get();
  std::u16string wiring;
  // Comes before the table is applied. It draws the picture for each type, and the types that want
  // none or another one correct it further down.
  ShowWiringPictures(ch, &wiring);

  const uint8_t type = Setup.ChannelType[ch];
  // A type number past the table uses row 5, which leaves the keys as they are.
  const InputKeys& keys = kInputKeysByType[type < kInputTypeCount ? type : 5];
  int8_t filter = keys.filter;
  // The table cannot tell RMS from the other modes, so the filter key is taken away here for a
  // voltage or current input measured in RMS.
  if ((type == kInputVoltage || type == kInputCurrent) && Setup.ChannelOption[ch] == kModeRms) filter = kHide;
  const std::pair<int, int8_t> shown[] = {{kTypeSensor, keys.sensor},
                                          {kTypeFilter, filter},
                                          {kTypeCounterReset, keys.counter_reset},
                                          {kTypeRotationSpeed, keys.rotation_speed}};
  for (const auto& [child, state] : shown)
    if (state != kKeep) ShowChild(g, child, uint8_t(state));
  // A counter, for example, first gets picture 0 from ShowWiringPictures; -1 then matches no
  // picture and hides all four.
  if (keys.pictures == kPicturesNone) ShowOnlyPicture(-1);
  if (keys.pictures == kPictureTwoWiresOnly) ShowOnlyPicture(kPictureTwoWires);
  ShowInputType(ch, wiring);

  char text[kTextSize];
  // The caption is written even when the key is hidden, so it is already right when a change of
  // type shows the key again.
  if (Setup.ChannelFilterOn[ch] != 0)
    std::snprintf(text, sizeof text, "%.2f Hz", double(Setup.ChannelFilterCutoff[ch]));
  else
    std::snprintf(text, sizeof text, "%s", GetLangText(TxtNoFilter));
  SetChildText(g, kTypeFilter, text);
}

void Page_VoieAnalogique::ShowOnlyPicture(int picture) {
  for (int i = 0; i < kPictureCount; i++) ShowChild(grdTypeVoie_.get(), i, i == picture ? 1 : 0);
}

// The plain input's picture, or for a probe the picture of its wiring and
// the wiring text of its type key; a probe takes no external sensor.
void Page_VoieAnalogique::ShowWiringPictures(uint8_t ch, std::u16string* wiring) {
  const uint8_t type = Setup.ChannelType[ch];
  // For a type other than the two probes the wiring text stays empty and the plain input's picture
  // is used.
  if (type != kInputPt100 && type != kInputPt1000) {
    ShowOnlyPicture(kPictureInput);
    return;
  }
  const uint8_t w = Setup.ChannelRtdWiring[ch];
  if (w == kTwoWires) {
    char ohms[32];
    // The lead resistance is stored in hundredths of an ohm: 150 is shown as 1.50.
    std::snprintf(ohms, sizeof ohms, "%4.2f", double(Setup.ChannelLeadResistance[ch] / 100.0f));
    *wiring = Wide(GetLangTextItem(TxtWiringChoices, 0)) + u"\n" + Wide(ohms) + u" Ω";
  } else if (w == kThreeWires || w == kFourWires) {
    *wiring = Wide(GetLangTextItem(TxtWiringChoices, w));
  }
  // Three wires (1) give picture 1 + 1 = 2. A wiring value above 2 leaves the pictures as they
  // were and the wiring text empty.
  if (w <= kFourWires) ShowOnlyPicture(kPictureTwoWires + w);
  ShowChild(grdTypeVoie_.get(), kTypeSensor, 0);
  ShowChild(grdTypeVoie_.get(), kTypeFilter, 1);
}

// The caption of the type key; type 5 and unknown types leave it as it is.
void Page_VoieAnalogique::ShowInputType(uint8_t ch, const std::u16string& wiring) {
  std::u16string text;
  switch (Setup.ChannelType[ch]) {
    case kInputVoltage: text = Wide(GetLangText(TxtVoltage)); break;
    case kInputCurrent: {
      char shunt[kTextSize];
      // Formatted with an empty unit because the ohm sign is added in the caption itself.
      FormatChannelValueText(ch, Setup.ChannelShunt[ch], "", shunt, sizeof shunt);
      text = Wide(GetLangText(TxtInputTypeCurrent)) + u"\n(shunt " + Wide(shunt) + u"Ω)";
      break;
    }
    case kInputPt100: text = Wide(GetLangText(TxtInputTypePt100)) + u" " + wiring; break;
    case kInputPt1000: text = Wide(GetLangText(TxtInputTypePt1000)) + u" " + wiring; break;
    case kInputThermocouple: {
      // A letter index past the list shows as "?" instead of reading beyond the table.
      const uint8_t letter = Setup.ChannelThermoType[ch];
      text = Wide(GetLangText(TxtInputTypeThermocouple)) + u" " +
             Wide(letter < kThermocoupleTypeCount ? ThermocoupleLetters[letter] : "?") + u" " +
             Wide(GetLangTextItem(TxtColdJunctionChoices, Setup.ChannelColdJunction[ch] == 0 ? 0 : 1));
      break;
    }
    case kInputFrequency: text = Wide(GetLangText(TxtInputTypeFrequency)); break;
    case kInputCounter: text = Wide(GetLangText(TxtInputTypeCounter)); break;
    case kInputResistance: text = Wide(GetLangText(TxtInputTypeResistance)); break;
    case kInputPwm: text = Wide(GetLangText(TxtInputTypePwm)); break;
    // Returns before the text is written; otherwise the empty string would wipe the caption.
    default: return;
  }
  SetChildTextW(grdTypeVoie_.get(), kTypeCaption, text.c_str());
}

// The averaging key of the inputs A1..J20: its time (none for an index past
// the table); the special inputs and function channels have none.
void Page_VoieAnalogique::UpdateAveragingTime() {
  const uint8_t ch = CurrentChannel;
  plat::xaml::Grid* g = grdTypeVoie_.get();
  // Function channels lie above the special inputs, so this one test covers both. The key must be
  // shown again for the others, since the panel keeps its last state.
  if (ch >= kFirstSpecialInput) {
    ShowChild(g, kTypeAveraging, 0);
    return;
  }
  ShowChild(g, kTypeAveraging, 1);
  char text[kTextSize];
  const char* caption = GetLangTextItem(TxtChannelTableHeaders, 3);
  // A time of 0 or less counts as none and leaves the bare caption.
  if (const int ms = AveragingTimeOfInput(ch); ms > 0)
    std::snprintf(text, sizeof text, "%s\n       %d ms", caption, ms);
  else
    std::snprintf(text, sizeof text, "%s", caption);
  SetChildText(g, kTypeAveraging, text);
}

// ---- the transfer function and the function channels' formula ----

void Page_VoieAnalogique::UpdateFunctionArea() {
  const uint8_t ch = CurrentChannel;
  const bool function_channel = IsFunctionChannel(ch);
  // The input and transfer-function areas go together and the formula key replaces them, so
  // exactly one of the two sets is visible.
  ShowElement(grdTypeVoie_.get(), function_channel ? 0 : 1);
  ShowElement(grdFonctionVoie_.get(), function_channel ? 0 : 1);
  ShowElement(grdTypeFonction_.get(), function_channel ? 1 : 0);
  if (!function_channel) {
    const uint8_t code = Setup.ChannelFunction[ch];
    std::u16string caption;
    // Codes 0 and 1 have texts of their own; from 2 to 8 the caption comes from a table that
    // starts at kFunctionKindFirst, hence the subtraction. A code above 8 keeps the caption
    // already shown.
    if (code == 0)
      caption = Wide(GetLangText(TxtNoFunction));
    else if (code == 1)
      caption = Wide(GetLangText(TxtUnitChangeCaption));
    else if (code <= kFunctionCodeMax)
      caption = FunctionKindCaptions[code - kFunctionKindFirst];
    else
      return;
    SetChildTextW(grdFonctionVoie_.get(), kFonctionFunction, caption.c_str());
    return;
  }
  // (a X) op (c Y) + b, X and Y the two sources.
  char text[kTextSize];
  FormatFunctionFormula(ch, text, sizeof text);
  SetChildText(grdTypeFonction_.get(), kTypeFonctionFormula, text);
}

void Page_VoieAnalogique::UpdateCoefficientPanel() {
  const uint8_t ch = CurrentChannel;
  if (IsFunctionChannel(ch)) return;  // the transfer-function area is hidden
  plat::xaml::Grid* panel = grdCoefFonctionVoie_.get();
  const uint8_t code = Setup.ChannelFunction[ch];
  if (code == 0) {
    ShowElement(panel, 0);
    return;
  }
  if (code > kFunctionCodeMax) return;
  ShowElement(panel, 1);
  // The two-point line shows its points: X1 = b, X2 = a, Y1 = c, Y2 = d.
  const bool two_point = code == 1;
  const float a = Setup.ChannelCoeffA[ch], b = Setup.ChannelCoeffB[ch], c = Setup.ChannelCoeffC[ch],
              d = Setup.ChannelCoeffD[ch];
  // For the two-point line a and b change places, so that the X values read in order: stored a = 5
  // and b = 1 show as X1 = 1 and X2 = 5. The other functions show a, b, c, d as stored.
  const float values[4] = {two_point ? b : a, two_point ? a : b, c, d};
  const char* word = GetLangText(TxtCoefficientWord);
  char text[kTextSize];
  // Writes all four pairs whatever the code, then the loop after it decides how many are seen.
  // Code 2 shows children 0 to 3, that is a and b.
  for (int i = 0; i < 4; i++) {
    std::snprintf(text, sizeof text, "%s%s", word, two_point ? kTwoPointLabels[i] : kFormLabels[i]);
    SetChildText(panel, 2 * i, text);
    std::snprintf(text, sizeof text, "%.3f", double(values[i]));
    SetChildText(panel, 2 * i + 1, text);
  }
  for (int i = 0; i < kCoefficientPanelChildren; i++) ShowChild(panel, i, i < kCoefficientChildren[code] ? 1 : 0);
}

// ---- the keys of the input area ----

HRESULT Page_VoieAnalogique::OnInputClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  const int index = GetButtonIndexInParent(sender);
  const uint8_t ch = CurrentChannel;
  // Clearing the counters is allowed during a run.
  if (index == kTypeCounterReset) {
    InitCounterChannels();
    return kHrOk;
  }
  if (WarnIfRunning()) return kHrOk;
  switch (index) {
    case kTypeCaption:
      // Channels 200 and up choose from the special inputs' own window, the others from the
      // general list of types. Each window has its own result handler, as a special input needs
      // more of the page redrawn.
      if (ch >= kFirstSpecialInput)
        OpenWithResult(kWndVoiesSpeciales, &P::OnSpecialInputClosed);
      else
        OpenWithResult(kWndTypeEntree, &P::OnInputTypeClosed);
      break;
    case kTypeSensor: OpenWithResult(kWndCapteur, &P::OnSensorClosed); break;
    case kTypeFilter: OpenWithResult(kWndFiltre, &P::OnFilterClosed); break;
    case kTypeRotationSpeed: SwitchRotationSpeed(ch); break;
    case kTypeAveraging:
      // Tells the averaging window which channel it is for, so it must be set before the window
      // opens.
      AveragingChannel = ch;
      OpenWithResult(kWndSamplingPeriod, &P::OnAveragingClosed);
      break;
    default: break;
  }
  return kHrOk;
}

// Hz to revolutions per minute and back.
void Page_VoieAnalogique::SwitchRotationSpeed(uint8_t ch) {
  // Toggles from the channel's present state. The scaling also affects the function, its
  // coefficients, the position and the unit of the values, which is why nearly the whole page is
  // redrawn.
  StoreRotationSpeedScaling(ch, !InRotationSpeedScaling(ch));
  UpdateFunctionArea();
  UpdateRangeTexts();
  UpdatePositionText();
  UpdateThresholdControls();
  UpdateStatusPanel();
  UpdateCoefficientPanel();
  PostChannelChange();
}

HRESULT Page_VoieAnalogique::OnFunctionChannelClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  if (WarnIfRunning()) return kHrOk;
  OpenWithResult(kWndFonctionVoies, &P::OnFunctionChannelClosed);
  return kHrOk;
}

HRESULT Page_VoieAnalogique::OnFunctionClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  if (WarnIfRunning()) return kHrOk;
  switch (GetButtonIndexInParent(sender)) {
    case kFonctionFunction: OpenWithResult(kWndFonction, &P::OnFunctionClosed); break;
    case kFonctionCopy:
      // The copy window follows the same model flag as the bargraph chosen in SetUp.
      OpenWithResult(ModelFlag != 0 ? kWndValidationVoieMultiple10Channels : kWndValidationVoieMultiple,
                     &P::OnCopyClosed);
      break;
    default: break;
  }
  return kHrOk;
}

// ---- the header's keys (allowed during a run) ----

HRESULT Page_VoieAnalogique::OnPersoClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  const uint8_t ch = CurrentChannel;
  switch (GetIndexInParent(sender)) {
    case kPersoNameKey:
      // The keyboard's contents must be prepared before its window opens; the colour window below
      // follows the same order.
      PrepareChannelNameKeyboard(ch);
      OpenWithResult(kWndTexte, &P::OnNameEntered);
      break;
    case kPersoColourKey:
      PrepareChannelColour(ch);
      OpenWithResult(kWndCouleur, &P::OnColourChosen);
      break;
    case kPersoThinner: StepThickness(ch, -1); break;
    case kPersoThicker: StepThickness(ch, +1); break;
    default: break;
  }
  PostChannelChange();
  return kHrOk;
}

void Page_VoieAnalogique::StepThickness(uint8_t ch, int step) {
  const int t = Setup.ChannelGridIndex[ch];
  // Holds the thickness within 1..8: at 8 a further step up returns without a store or a redraw.
  if ((step < 0 && t <= kThicknessMin) || (step > 0 && t >= kThicknessMax)) return;
  SetConfigByteLocked(&Setup.ChannelGridIndex[ch], t + step);
  UpdateLineThickness();
}

// ---- the popups' results ----

HRESULT Page_VoieAnalogique::OnInputTypeClosed(Object* sender, BoolChangedEventArgs* args) {
  if (const HRESULT hr = CheckResult(sender, args); hr != kHrOk) return hr;
  DetachResult(sender);
  // The check runs before the redraw, here and in the handlers below, so that the page shows the
  // fields as the check leaves them.
  CheckChannelFieldsIn(CurrentChannel, &Setup);
  UpdateInputButtons();
  UpdateAveragingTime();  // a probe's wiring changes it
  UpdateRangeTexts();
  UpdateThresholdControls();
  UpdateStatusPanel();
  return kHrOk;
}

HRESULT Page_VoieAnalogique::OnSpecialInputClosed(Object* sender, BoolChangedEventArgs* args) {
  if (const HRESULT hr = CheckResult(sender, args); hr != kHrOk) return hr;
  DetachResult(sender);
  CheckChannelFieldsIn(CurrentChannel, &Setup);
  UpdateInputButtons();
  UpdateFunctionArea();
  // Redrawn here but not after an ordinary input's type change, because the special inputs' window
  // can also switch the rotation-speed scaling.
  UpdateCoefficientPanel();  // rotation speed sets the function and the position
  UpdateRangeTexts();
  UpdatePositionText();
  UpdateThresholdControls();
  UpdateStatusPanel();
  return kHrOk;
}

bool Page_VoieAnalogique::StopsForRun() { return WarnIfRunning() != 0; }

HRESULT Page_VoieAnalogique::OnSensorClosed(Object* sender, BoolChangedEventArgs* args) {
  if (const HRESULT hr = CheckResult(sender, args); hr != kHrOk) return hr;
  if (StopsForRun()) return kHrOk;
  DetachResult(sender);
  CheckChannelFieldsIn(CurrentChannel, &Setup);
  UpdateInputButtons();
  UpdateThresholdControls();
  // The function caption and coefficients are redrawn along with the input keys, so a sensor that
  // brings its own scaling shows at once.
  UpdateFunctionArea();
  UpdateCoefficientPanel();
  UpdateStatusPanel();
  PostBackgroundCall(DeferredUpdateSelectedChannel);
  return kHrOk;
}

HRESULT Page_VoieAnalogique::OnFilterClosed(Object* sender, BoolChangedEventArgs* args) {
  if (const HRESULT hr = CheckResult(sender, args); hr != kHrOk) return hr;
  DetachResult(sender);
  CheckChannelFieldsIn(CurrentChannel, &Setup);
  UpdateInputButtons();
  // The status panel carries the bandwidth note, which is built from the filter, so the key's
  // caption alone is not enough.
  UpdateStatusPanel();
  return kHrOk;
}

HRESULT Page_VoieAnalogique::OnAveragingClosed(Object* sender, BoolChangedEventArgs* args) {
  if (const HRESULT hr = CheckResult(sender, args); hr != kHrOk) return hr;
  DetachResult(sender);
  // The time appears nowhere else on this page, so its caption is the one thing to redraw.
  UpdateAveragingTime();
  return kHrOk;
}

HRESULT Page_VoieAnalogique::OnFunctionClosed(Object* sender, BoolChangedEventArgs* args) {
  if (const HRESULT hr = CheckResult(sender, args); hr != kHrOk) return hr;
  DetachResult(sender);
  CheckChannelFieldsIn(CurrentChannel, &Setup);
  UpdateFunctionArea();
  // The range, zero and threshold texts are redrawn because they carry the channel's unit.
  UpdateRangeTexts();
  UpdateThresholdControls();
  UpdateStatusPanel();
  UpdateCoefficientPanel();
  return kHrOk;
}

HRESULT Page_VoieAnalogique::OnFunctionChannelClosed(Object* sender, BoolChangedEventArgs* args) {
  if (const HRESULT hr = CheckResult(sender, args); hr != kHrOk) return hr;
  if (StopsForRun()) return kHrOk;
  DetachResult(sender);
  CheckChannelFieldsIn(CurrentChannel, &Setup);
  // The input keys and the coefficient panel are left out: their refreshes return at once for a
  // function channel.
  UpdateFunctionArea();
  UpdateRangeTexts();
  UpdatePositionText();
  UpdateThresholdControls();
  UpdateStatusPanel();
  return kHrOk;
}

HRESULT Page_VoieAnalogique::OnCopyClosed(Object* sender, BoolChangedEventArgs* args) {
  if (const HRESULT hr = CheckResult(sender, args); hr != kHrOk) return hr;
  if (StopsForRun()) return kHrOk;
  // Nothing is redrawn, as this handler only takes itself off the window.
  DetachResult(sender);
  return kHrOk;
}

HRESULT Page_VoieAnalogique::OnNameEntered(Object* sender, BoolChangedEventArgs* args) {
  if (const HRESULT hr = CheckResult(sender, args); hr != kHrOk) return hr;
  DetachResult(sender);
  // When the name is not stored, the header stays as it is and no change is posted.
  if (!StoreEnteredChannelName(CurrentChannel)) return kHrOk;
  UpdateChannelHeader();
  PostChannelChange();
  return kHrOk;
}

HRESULT Page_VoieAnalogique::OnColourChosen(Object* sender, BoolChangedEventArgs* args) {
  if (const HRESULT hr = CheckResult(sender, args); hr != kHrOk) return hr;
  DetachResult(sender);
  StoreChosenChannelColour(CurrentChannel);
  // The channel's colour reaches the name, the line sample and the marks and texts of the status
  // panel, so these are repainted after the new colour is stored.
  UpdateChannelHeader();
  UpdateLineThickness();
  UpdateThresholdControls();
  UpdateStatusPanel();
  PostChannelChange();
  return kHrOk;
}

QAR_USER_CONTROL_FACTORY(Page_VoieAnalogique)
