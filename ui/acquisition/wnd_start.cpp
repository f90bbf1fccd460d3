// Wnd_Start: the start condition popup (window kWndStart). It says when a
// recording starts: by hand, on a trigger, after a delay or at a date, or at
// once (memory acquisition only); it also holds the pre-trigger of a memory
// or file acquisition and the trigger inhibition during the pre-trigger.
// The trigger and the wait are the shared condition editor applied to the
// start condition; this file adds the mode panel, the pre-trigger panel and
// the warning for a date already past.
//
// Children addressed by position: grdStart 0..3 the modes, 4 the exit key;
// grdPreDecl 0 the inhibit box, 1 the pre-trigger key; grdStartDatebefore
// 0 image, 1 text. The other panels are the editor's.
#include <cmath>
#include <cstdio>

#include "acquisition/clock_time.h"
#include "acquisition/sample_periods.h"
#include "core/setup_block.h"
#include "core/setup_modes.h"
#include "core/texts/acquisition_pages_texts.h"
#include "core/texts/common_texts.h"
#include "core/texts/recording_texts.h"
#include "ui/acquisition/acquisition_summary.h"
#include "ui/acquisition/condition_editing.h"
#include "ui/acquisition/condition_editor.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/locked_setters.h"
#include "ui/shell/num_pad_exchange.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/user_control_classes.h"
#include "ui/shell/value_text.h"
#include "ui/shell/wnd_num.h"

namespace {

// Exclusive limit for a stored start mode: ShowStartMode turns a value of 5 or more into manual.
constexpr uint8_t kStartModeCount = 5;  // the children of grdStart: four modes and the exit key
// Positions inside grdPreDecl, which the child helpers use as indices. They have to follow the
// order of the children in the layout.
enum PreTriggerChild : int { kInhibitBox = 0, kPreTriggerKey = 1 };
constexpr int kDateWarningText = 1;
// The memory pre-trigger is kept within the range the setup check accepts.
constexpr double kPreTriggerPercentMax = 99.0;
// Counted in thousands of samples, the unit in which FilePreTrigger is stored and shown, so the
// limit stands for 100 000 samples.
constexpr double kFilePreTriggerMax = 100.0;
constexpr size_t kLineBytes = 100;
// The stored year counts from 2000: a Year of 24 is 2024.
constexpr int kYearBase = 2000;
constexpr uint8_t kWaitForDate = 1;  // RunCondition.TimeKind of a start on a date

// Returns the live record in Setup, not a copy, so whatever the editor writes through it changes
// the setup at once. The traits below take this function's address.
RunCondition& StartCondition() { return Setup.StartCondition; }

// The values are matched to the fields of ConditionPopupTraits by position alone, so a field added
// or moved there has to be followed here and in the stop popup's table.
const ConditionPopupTraits kStartTraits = {
    &StartCondition,
    1,
    &StartTablePage,
    TxtStartOnChannel,
    TxtStartCombination,
    TxtLogicChannelsBox,
    TxtStartWaitKinds,
    TxtSlopeAny,
    true,
    false,
};

// There are two separate grounds: a memory acquisition whose stop is automatic, or a file
// recording whatever its stop. It is the mode of the stop condition that is read here, not that of
// the start. With MemoryMode 1, a stop on a trigger and no file recording, the answer is false.
bool PreTriggerOffered() {
  return (Setup.MemoryMode == 1 && Shared(Setup.StopCondition.Mode) == kRunModeAutomatic) || Setup.FileRecording == 1;
}

// The stored date and time strictly before the instrument clock, the one the
// engine's start test reads.
bool DateInPast(const RunCondition& c) {
  // The clock is read once into a local, so the six comparisons below all see the same instant.
  ClockTime now;
  GetSystemClockTime(&now);
  // Both arrays run from the year down to the second, and the loop depends on this order. The
  // clock counts years from 1900 and months from 0, so 124 and 2 mean March 2024, which a stored
  // Year of 24 and Month of 3 match.
  const int stored[] = {c.Year + kYearBase, c.Month, c.Day, c.Hour, c.Minute, c.Second};
  const int clock[] = {now.ClockYear + 1900, now.ClockMonth + 1, now.ClockDay,
                       now.ClockHour,        now.ClockMinute,    now.ClockSecond};
  // The first field that differs decides, and the smaller ones are not looked at. With 10 March
  // 08:00 stored and the clock at 9 March 23:59 of the same year, the days 10 and 9 give false,
  // although 8 is less than 23.
  for (size_t i = 0; i < std::size(stored); i++)
    if (stored[i] != clock[i]) return stored[i] < clock[i];
  // All six fields are equal: the date is this very second, which does not count as past.
  return false;
}

}  // namespace

// The start popup on top of the shared editor. The base holds the panels common to both conditions
// and reaches this class through the overridden hooks: ShowMode redraws for the chosen mode and
// AfterWaitTime updates the date warning. Edits go straight into Setup.StartCondition, and Commit
// follows them.
class Wnd_Start final : public ConditionEditor {
 public:
  Wnd_Start() : ConditionEditor(kStartTraits) {}
  // Redraws the whole popup for the stored mode and ends with ShowPreTrigger, so a caller that
  // uses it need not call both.
  void ShowStartMode();
  void ShowPreTrigger();

 protected:
  std::span<const ElementBinding> Bindings() const override { return kElements; }
  void AttachHandlers() override;
  void ShowMode() override { ShowStartMode(); }
  void AfterWaitTime() override;

 private:
  HRESULT OnLayoutLoaded(Object* sender, RoutedEventArgs* args);
  HRESULT OnInhibitClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnPreTriggerClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnPreTriggerEntered(Object* sender, BoolChangedEventArgs* args);

  // The panels that only the start popup has. Like the base's references, they are filled through
  // kElements.
  GridRef pre_trigger_, date_warning_;
  plat::xaml::Ref<plat::xaml::CheckBox> inhibit_;
  ButtonRef pre_trigger_key_;
  // The size is given by hand here and at the definition. Bindings returns the whole array, so a
  // size larger than the list would leave blank entries at the end of the span.
  static const ElementBinding kElements[86];
};

using S = Wnd_Start;
// Ties the layout's element names to the members. The index given to BindAt is the place in the
// member array and need not be the number in the name: time_steps_ 0 to 5 are the elements 1, 2,
// 4, 5, 7 and 8 of grdStartHeure. The handlers and the panel code rely on these places, so the two
// numberings must not be confused when an entry is added.
const ElementBinding Wnd_Start::kElements[86] = {
    Bind<&S::root_>("grdDepart"),
    Bind<&S::mode_>("grdStart"),
    BindAt<&S::modes_, 0>("rbtgrdStart_0"),
    BindAt<&S::modes_, 1>("rbtgrdStart_1"),
    BindAt<&S::modes_, 2>("rbtgrdStart_2"),
    BindAt<&S::modes_, 3>("rbtgrdStart_3"),
    Bind<&S::exit_>("btnStartExit"),
    Bind<&S::source_>("grdStartVoie"),
    BindAt<&S::sources_, 0>("rbtgrdStartVoie_0"),
    BindAt<&S::sources_, 1>("rbtgrdStartVoie_1"),
    BindAt<&S::sources_, 2>("rbtgrdStartVoie_2"),
    Bind<&S::pre_trigger_>("grdPreDecl"),
    Bind<&S::inhibit_>("chkgrdPreDecl_0"),
    Bind<&S::pre_trigger_key_>("btngrdPreDecl_1"),
    Bind<&S::single_>("grdStartUnSeuil"),
    Bind<&S::status_>("grdStartStatusSeuil"),
    BindAt<&S::single_keys_, 0>("btngrdStartUnSeuil_1"),
    BindAt<&S::single_options_, 0>("rbtgrdStartUnSeuil_2"),
    BindAt<&S::single_options_, 1>("rbtgrdStartUnSeuil_3"),
    BindAt<&S::single_options_, 2>("rbtgrdStartUnSeuil_4"),
    BindAt<&S::single_options_, 3>("rbtgrdStartUnSeuil_5"),
    BindAt<&S::single_options_, 4>("rbtgrdStartUnSeuil_6"),
    BindAt<&S::single_options_, 5>("rbtgrdStartUnSeuil_7"),
    BindAt<&S::single_keys_, 1>("btngrdStartUnSeuil_8"),
    Bind<&S::combination_>("grdStartCombinaison"),
    Bind<&S::any_all_>("grdStartSeuilPente"),
    BindAt<&S::any_all_buttons_, 0>("rbtgrdStartSeuilPente_0"),
    BindAt<&S::any_all_buttons_, 1>("rbtgrdStartSeuilPente_1"),
    Bind<&S::tab_>("grdTab"),
    Bind<&S::page_left_>("btngrdLeft"),
    Bind<&S::page_right_>("btngrdRight"),
    Bind<&S::threshold_table_>("grdStartTableauSeuil"),
    BindAt<&S::threshold_rows_, 0>("btngrdStartTableauSeuil_95"),
    BindAt<&S::threshold_rows_, 1>("btngrdStartTableauSeuil_96"),
    BindAt<&S::threshold_rows_, 2>("btngrdStartTableauSeuil_97"),
    BindAt<&S::threshold_rows_, 3>("btngrdStartTableauSeuil_98"),
    BindAt<&S::threshold_rows_, 4>("btngrdStartTableauSeuil_99"),
    BindAt<&S::threshold_rows_, 5>("btngrdStartTableauSeuil_100"),
    BindAt<&S::threshold_rows_, 6>("btngrdStartTableauSeuil_101"),
    BindAt<&S::threshold_rows_, 7>("btngrdStartTableauSeuil_102"),
    BindAt<&S::threshold_rows_, 8>("btngrdStartTableauSeuil_103"),
    BindAt<&S::threshold_rows_, 9>("btngrdStartTableauSeuil_104"),
    Bind<&S::slope_table_>("grdStartTableauPente"),
    BindAt<&S::slope_rows_, 0>("btngrdStartTableauPente_35"),
    BindAt<&S::slope_rows_, 1>("btngrdStartTableauPente_36"),
    BindAt<&S::slope_rows_, 2>("btngrdStartTableauPente_37"),
    BindAt<&S::slope_rows_, 3>("btngrdStartTableauPente_38"),
    BindAt<&S::slope_rows_, 4>("btngrdStartTableauPente_39"),
    BindAt<&S::slope_rows_, 5>("btngrdStartTableauPente_40"),
    BindAt<&S::slope_rows_, 6>("btngrdStartTableauPente_41"),
    BindAt<&S::slope_rows_, 7>("btngrdStartTableauPente_42"),
    BindAt<&S::slope_rows_, 8>("btngrdStartTableauPente_43"),
    BindAt<&S::slope_rows_, 9>("btngrdStartTableauPente_44"),
    Bind<&S::logic_>("grdStartLogique"),
    Bind<&S::logic_border_>("brdLogique"),
    Bind<&S::cells_>("grdTrigLogique"),
    BindAt<&S::logic_keys_, 0>("btngrdStartLogique_2"),
    BindAt<&S::logic_keys_, 1>("btngrdStartLogique_3"),
    BindAt<&S::logic_keys_, 2>("btngrdStartLogique_4"),
    BindAt<&S::logic_keys_, 3>("btngrdStartLogique_5"),
    BindAt<&S::logic_keys_, 4>("btngrdStartLogique_6"),
    BindAt<&S::logic_options_, 0>("rbtgrdStartLogique_7"),
    BindAt<&S::logic_options_, 1>("rbtgrdStartLogique_8"),
    BindAt<&S::logic_options_, 2>("rbtgrdStartLogique_9"),
    BindAt<&S::logic_options_, 3>("rbtgrdStartLogique_10"),
    Bind<&S::glitch_>("grdStartParasite"),
    Bind<&S::glitch_key_>("btngrdStartParasite_0"),
    Bind<&S::wait_kind_>("grdStartAttente"),
    BindAt<&S::wait_kinds_, 0>("rbtgrdStartAttente_0"),
    BindAt<&S::wait_kinds_, 1>("rbtgrdStartAttente_1"),
    Bind<&S::wait_values_>("grdStartHeureDate"),
    Bind<&S::time_>("grdStartHeure"),
    BindAt<&S::time_steps_, 0>("rbtngrdStartHeure_1"),
    BindAt<&S::time_steps_, 1>("rbtngrdStartHeure_2"),
    BindAt<&S::time_steps_, 2>("rbtngrdStartHeure_4"),
    BindAt<&S::time_steps_, 3>("rbtngrdStartHeure_5"),
    BindAt<&S::time_steps_, 4>("rbtngrdStartHeure_7"),
    BindAt<&S::time_steps_, 5>("rbtngrdStartHeure_8"),
    Bind<&S::date_>("grdStartDate"),
    BindAt<&S::date_steps_, 0>("rbtngrdStartDate_1"),
    BindAt<&S::date_steps_, 1>("rbtngrdStartDate_2"),
    BindAt<&S::date_steps_, 2>("rbtngrdStartDate_4"),
    BindAt<&S::date_steps_, 3>("rbtngrdStartDate_5"),
    BindAt<&S::date_steps_, 4>("rbtngrdStartDate_7"),
    BindAt<&S::date_steps_, 5>("rbtngrdStartDate_8"),
    Bind<&S::date_warning_>("grdStartDatebefore"),
};

// Connects the shared editor's handlers first, then those of the pre-trigger panel. Captions and
// panel states are left to OnLayoutLoaded.
void Wnd_Start::AttachHandlers() {
  AttachShared();
  AttachClick(inhibit_.get(), &S::OnInhibitClick);
  AttachClick(pre_trigger_key_.get(), &S::OnPreTriggerClick);
  AttachLoaded(root_.get(), &S::OnLayoutLoaded);
}

// Fills the captions, lets the base load its shared part, and then shows the panels for the stored
// mode.
HRESULT Wnd_Start::OnLayoutLoaded(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  // The run mode constants serve as child positions in grdStart as well as stored values, so the
  // mode buttons must stay in the order of those constants.
  SetChildText(mode_.get(), kRunModeManual, GetLangTextItem(TxtStartModeNames, 0));
  SetChildText(mode_.get(), kRunModeTrigger, GetLangText(TxtRecordTrigger));
  SetChildText(mode_.get(), kRunModeTime, GetLangTextItem(TxtStopWaitNames, 1));
  SetChildText(mode_.get(), kRunModeAutomatic, GetLangTextItem(TxtStartModeNames, 3));
  SetChildText(pre_trigger_.get(), kInhibitBox, GetLangText(TxtInhibitTrigger));
  LoadShared();
  // The button is hidden, not removed, so the positions of the other children stay as they are.
  ShowElementPtr(modes_[kRunModeAutomatic].get(), Setup.MemoryMode == 1 ? 1 : 0);
  ShowStartMode();
  ArrangeDateFields(date_.get(), Shared(Setup.DateFormat));
  MoveExitForCombination(exit_.get());
  return kHrOk;
}

// Brings the popup into line with the stored mode: it checks the mode's button, then shows the
// panels that the mode needs and hides the rest. It reads the mode from the setup, so it serves
// both the opening and a change of mode.
void Wnd_Start::ShowStartMode() {
  RunCondition& c = Condition();
  // The mode is put in range before it is used as a child position and in the switch. A stored 7,
  // for example, becomes manual; the Commit after the switch covers this correction too.
  if (c.Mode >= kStartModeCount) SetConfigByteLocked(&c.Mode, kRunModeManual);
  SetChildChecked(mode_.get(), c.Mode, 1);
  // A start at once has no wait during which a pre-trigger could matter, so its panel is hidden
  // even where PreTriggerOffered is true.
  const uint8_t pre_trigger = c.Mode != kRunModeAutomatic && PreTriggerOffered() ? 1 : 0;
  ShowElement(pre_trigger_.get(), pre_trigger);
  switch (c.Mode) {
    case kRunModeTrigger:
      ShowElement(source_.get(), 1);
      // Only the wait panels are hidden here. Which of the trigger panels belongs on screen
      // depends on the source, and that is left to ShowTriggerSource.
      HidePanels({wait_kind_.get(), wait_values_.get()});
      ShowTriggerSource();
      break;
    case kRunModeTime:
      // The mode shown before may have left any of the trigger panels open, so all of them are
      // hidden.
      HidePanels({source_.get(), single_.get(), combination_.get(), glitch_.get(), logic_.get()});
      ShowElement(wait_kind_.get(), 1);
      ShowElement(wait_values_.get(), 1);
      ShowWaitTime();
      break;
    default:
      // Manual and at once have nothing further to set, so both the trigger and the wait panels
      // go.
      HidePanels({source_.get(), single_.get(), combination_.get(), glitch_.get(), logic_.get(), wait_kind_.get(),
                  wait_values_.get()});
      break;
  }
  Commit();
  ShowPreTrigger();
}

// Writes the caption of the pre-trigger key and the state of the inhibit box. A file recording
// takes precedence over the memory setting: the first is a number of samples, the second a
// percentage.
void Wnd_Start::ShowPreTrigger() {
  // Room for a whole duration line and the words around it.
  char text[2 * kLineBytes];
  if (Setup.FileRecording == 1) {
    ShowChild(pre_trigger_.get(), kInhibitBox, 0);
    const int index = Setup.MemorySamplingIndex;
    // An index outside the table gives a period of 0, and so a duration of 0, instead of a read
    // past the table.
    const double period_us = index >= 0 && index < kSamplePeriodCount ? SamplePeriodTable[index] : 0.0;
    char duration[kLineBytes];
    // Thousands of samples times microseconds gives milliseconds: 50 k samples at 10 us make 50 *
    // 10 = 500, that is 500 ms.
    FormatDuration(double(Setup.FilePreTrigger) * period_us, duration, sizeof duration);
    KeepValueTogether(duration);  // the caption wraps around the duration, never inside it
    std::snprintf(text, sizeof text, "%s %u k%s (%s) ", GetLangText(TxtPreTriggerWord), unsigned(Setup.FilePreTrigger),
                  GetLangText(TxtSamplesWord), duration);
  } else {
    // Without a file recording the panel is offered only when the stop is automatic, so the box is
    // visible whenever the panel is.
    ShowChild(pre_trigger_.get(), kInhibitBox, Shared(Setup.StopCondition.Mode) == kRunModeAutomatic ? 1 : 0);
    SetChildChecked(pre_trigger_.get(), kInhibitBox, Shared(Setup.FillPreTriggerFirst) == 1 ? 1 : 0);
    // The percentage is signed: -20 is shown with its minus sign, while 20 has no plus.
    std::snprintf(text, sizeof text, "%s %d %%", GetLangText(TxtPreTriggerWord), int(Setup.PreTriggerSetting));
  }
  SetChildText(pre_trigger_.get(), kPreTriggerKey, text);
  Commit();
}

// The box has already changed when the click arrives, so its state is the new choice and is stored
// as it stands.
HRESULT Wnd_Start::OnInhibitClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  SetConfigByteLocked(&Setup.FillPreTriggerFirst, inhibit_->GetIsChecked() ? 1 : 0);
  Commit();
  ShowPreTrigger();
  return kHrOk;
}

// Prepares the shared keypad record and opens the keypad. Nothing is stored here: the entry comes
// back through OnPreTriggerEntered.
HRESULT Wnd_Start::OnPreTriggerClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  // The record is shared by the users of the keypad, so it is reset before the fields are set, or
  // an earlier entry's settings could remain.
  ResetNumPadExchange();
  NumPadExchangeRecord& x = NumPadExchange;
  FormatPreTriggerHint(x.rangeHint, kLineBytes);
  KeepValueTogether(x.rangeHint);
  std::snprintf(x.legend, sizeof x.legend, "%s", GetLangText(TxtPreTriggerWord));
  x.unitGiven = 1;
  x.integerEntry = 1;
  x.plainUnit = 1;
  x.hidePrefixKeys = 1;
  if (Setup.FileRecording == 1) {
    x.unsignedEntry = 1;
    x.signText[0] = '\0';
    // The unit text carries the k, so the value is passed in thousands, just as it is stored.
    x.value = Setup.FilePreTrigger;
    std::snprintf(x.unitText, sizeof x.unitText, " k%s", GetLangText(TxtSamplesWord));
  } else {
    const int percent = Setup.PreTriggerSetting;
    // The keypad takes the sign and the magnitude apart: -20 goes in as "-" and 20.
    std::snprintf(x.signText, sizeof x.signText, "%s", percent < 0 ? "-" : "+");
    x.value = std::abs(percent);
    std::snprintf(x.unitText, sizeof x.unitText, "%%");
  }
  result_.Open(this, kWndNum, &S::OnPreTriggerEntered);
  return kHrOk;
}

// Stores the accepted entry in the same unit in which OnPreTriggerClick offered it. Both methods
// choose by FileRecording, so their branches have to stay in step.
HRESULT Wnd_Start::OnPreTriggerEntered(Object* sender, BoolChangedEventArgs* args) {
  if (const HRESULT hr = TakeResult(sender, args); hr != kHrOk) return hr;
  // An entry that was not accepted leaves the setting as it was and is not an error.
  if (NumPadExchange.accepted != 1) return kHrOk;
  const double v = NumPadExchange.value;
  if (Setup.FileRecording == 1) {
    // An entry of 250 is stored as 100.
    SetConfigU32FromDoubleLocked(&Setup.FilePreTrigger, std::fmin(v, kFilePreTriggerMax));
  } else {
    // The value that comes back can be negative, so both ends are limited: 150 becomes 99 and -120
    // becomes -99. This is done before the conversion to a signed byte, which could not hold 150.
    const double clamped = std::fmax(-kPreTriggerPercentMax, std::fmin(v, kPreTriggerPercentMax));
    SetConfigSByteFromFloatLocked(&Setup.PreTriggerSetting, float(clamped));
  }
  Commit();
  ShowPreTrigger();
  return kHrOk;
}

// The warning is about the date of a start on a date: a start after a delay
// uses no date, and warned of a date left in its fields from before it would
// tell the user a start that will come is in the past.
void Wnd_Start::AfterWaitTime() {
  SetChildText(date_warning_.get(), kDateWarningText, GetLangText(TxtDatePassed));
  // The condition is read afresh at each call, so going from a date to a delay hides a warning
  // that was showing.
  const RunCondition& c = Condition();
  ShowElement(date_warning_.get(), c.TimeKind == kWaitForDate && DateInPast(c) ? 1 : 0);
}

QAR_USER_CONTROL_FACTORY(Wnd_Start)
