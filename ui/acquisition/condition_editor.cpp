/*
 * Runs the controls that the condition editors have in common: trigger source, one-channel
 * settings, combination, logic pattern, wait time and mode. A click handler finds its button by
 * the index in the parent grid, writes the field through a locked setter, posts a commit and
 * redraws the part concerned from the stored condition. The editor thus holds no copy of the
 * values, and Trigger() and Condition() give the records being edited. The channel picker and the
 * keypad take a second path: an exchange record is filled, the window is opened with a handler,
 * and that handler stores the result.
 */
#include "ui/acquisition/condition_editor.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "acquisition/module_bus.h"
#include "acquisition/trigger_condition.h"
#include "core/channel_set.h"
#include "core/setup_block.h"
#include "core/setup_modes.h"
#include "core/startup.h"
#include "core/texts/acquisition_pages_texts.h"
#include "core/texts/channels_texts.h"
#include "core/texts/system_texts.h"
#include "core/value_format.h"
#include "platform/xaml/control.h"
#include "ui/acquisition/channel_pick_exchange.h"
#include "ui/acquisition/condition_editing.h"
#include "ui/acquisition/threshold_tests.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/call_queue.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/locked_setters.h"
#include "ui/shell/num_pad_exchange.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui/shell/ui_utilities.h"
#include "ui/shell/user_control_classes.h"
#include "ui/shell/value_text.h"
#include "ui/shell/wnd_num.h"

namespace {

// These are child positions in the source grid, used both to write captions and to recognise the
// clicked button, so they must follow the layout's order.
enum SourceButton : int { kSourceOneChannel = 0, kSourceCombination = 1, kSourceLogicInputs = 2, kSourceGlitch = 3 };
// One-channel panel.
enum SingleChild : int {
  kStatusChild = 0,
  kChannelKey = 1,
  // The threshold number is added to this index, so the S2 button must come directly after S1.
  kS1Button = 2,
  kS2Button = 3,
  // The four buttons from here to kFallingButton must stay consecutive and in this order:
  // OnSingleOptionClick derives direction and level mode from the distance to this one.
  kAboveButton = 4,
  kBelowButton = 5,
  kRisingButton = 6,
  kFallingButton = 7,
  kValueKey = 8,
  kWarningImage = 9,
  kWarningText = 10,
};
// Status grid.
enum StatusChild : int { kStatusText = 0, kSignText = 1, kValueText = 2, kRisingImage = 3, kFallingImage = 4 };
// Combination panel and its tables.
constexpr int kTableHeading = 2;
// Cells start after the three headings at children 2 to 4; the threshold table has 110 of them (5
// to 114), the slope table 50.
constexpr int kThresholdCellFirst = 5, kThresholdCellLast = 114;
constexpr int kSlopeCellFirst = 5, kSlopeCellLast = 54;
// Logic panel.
enum LogicChild : int {
  kLogicName = 0,
  kLogicLeft = 2,
  kLogicRight = 3,
  kLogicAnd = 7,
  kLogicOr = 8,
  kLogicEdge = 9,
  kLogicLevel = 10,
};
// Must match the cursor's range, whose last position is kLogicCursorLast, 11.
constexpr int kLogicCells = 12;
// Time and date grids: text, down, up of each field.
enum StepChild : int { kFirstDown = 1, kFirstUp = 2, kSecondDown = 4, kSecondUp = 5, kThirdDown = 7, kThirdUp = 8 };
// Three fields of three children each: child / 3 is the field and child % 3 the part of it (0
// text, 1 down, 2 up).
constexpr int kDateChildren = 9;
// Years are stored as an offset from kYearBase, so the range stands for 2014 to 2255; 255 is also
// the largest value a byte holds.
constexpr uint8_t kYearFirst = 14, kYearLast = 255;
constexpr int kYearBase = 2000;
constexpr int kMonthCount = 12;
constexpr float kMonthColumnWidth = 140.0f, kDayYearColumnWidth = 80.0f;  // as the layout has them
constexpr size_t kLineBytes = 100;

// A channel outside the table gives an empty string, so captions can be built without a check at
// each call.
const char* Label(int ch) { return ch >= 0 && ch < kConditionChannelCount ? ChannelLabels[ch] : ""; }
// Reduces any nonzero slot to 1, which keeps the result a valid index into a channel's two
// thresholds.
uint8_t ThresholdOf(const TriggerCondition& t) { return t.ThresholdSlot ? 1 : 0; }
// Threshold k of the channel as the channel shows it, with its unit.
void FormatThreshold(uint8_t ch, uint8_t k, char* text, size_t size) {
  // The text is emptied before the channel check, so a caller that passes a channel without
  // thresholds displays a blank instead of uninitialised bytes.
  text[0] = '\0';
  if (ch >= kConditionChannelCount) return;
  char unit[kValueTextSize];
  FormatChannelUnit(ch, unit, sizeof unit);
  FormatChannelValueText(ch, Setup.ChannelThresholds[ch][k], unit, text, size);
}
// One step of a wrapping field lo..hi.
uint8_t Wrap(uint8_t v, int step, uint8_t lo, uint8_t hi) {
  // Computed as int so that 0 - 1 is -1 and compares below lo; in a byte it would be 255. For
  // hours, 0 stepped down gives 23 and 23 stepped up gives 0. A value already outside the range
  // lands on one of its ends.
  const int next = int(v) + step;
  if (next < lo) return hi;
  if (next > hi) return lo;
  return uint8_t(next);
}

}  // namespace

HRESULT SetGridRow(plat::xaml::FrameworkElement* element, int row) {
  if (!element) return kHrFail;
  element->SetGridRow(row);
  return kHrOk;
}

void ArrangeDateFields(plat::xaml::Grid* date, uint8_t date_format) {
  // Any other format would index past the three rows of the table, so the layout is then left as
  // it is.
  if (!date || date_format > 2) return;
  // The column of each field (day, month, year) by date format.
  static const int kFieldColumn[3][3] = {{0, 1, 2}, {1, 0, 2}, {2, 1, 0}};
  // Each field moves as a block of three columns. In format 2 the day goes last: its text, child
  // 0, lands in column 3 * 2 + 0 = 6, and the year's down button, child 7, in column 3 * 0 + 1 =
  // 1.
  for (int child = 0; child < kDateChildren; child++)
    SetChildGridColumn(date, child, 3 * kFieldColumn[date_format][child / 3] + child % 3);
  // The month's column is the wide one, wherever the format puts it: its
  // longest name stands whole there, the day and the year need less.
  auto& columns = date->ColumnDefinitions();
  for (int field = 0; field < 3; field++) {
    // The first column of a field's block is the one that holds its text, and only that one is
    // resized. In format 1 the month has block 0, so column 0 gets 140 and columns 3 and 6 get 80.
    const size_t column = size_t(3 * kFieldColumn[date_format][field]);
    if (column < columns.Count())
      columns.At(column)->SetWidth(
          plat::xaml::GridLength::Pixels(field == 1 ? kMonthColumnWidth : kDayYearColumnWidth));
  }
}

// May be called several times during one click, since PostConfigCommit adds nothing while a commit
// is waiting.
void ConditionEditor::Commit() { PostConfigCommit(); }
void ConditionEditor::HidePanels(std::initializer_list<plat::xaml::UIElement*> panels) {
  for (plat::xaml::UIElement* p : panels) ShowElementPtr(p, 0);
}

// One handler serves a whole group of buttons, so a button added to an array needs no new
// connection, but its handler must know the button's index.
void ConditionEditor::AttachShared() {
  using E = ConditionEditor;
  for (auto& b : modes_) AttachClick(b.get(), &E::OnModeClick);
  for (auto& b : sources_) AttachClick(b.get(), &E::OnSourceClick);
  for (auto& b : single_keys_) AttachClick(b.get(), &E::OnSingleButtonClick);
  for (auto& b : single_options_) AttachClick(b.get(), &E::OnSingleOptionClick);
  for (auto& b : any_all_buttons_) AttachClick(b.get(), &E::OnCombineModeClick);
  AttachClick(glitch_key_.get(), &E::OnGlitchChannelClick);
  for (auto& b : logic_keys_) AttachClick(b.get(), &E::OnLogicButtonClick);
  for (auto& b : logic_options_) AttachClick(b.get(), &E::OnLogicOptionClick);
  for (auto& b : wait_kinds_) AttachClick(b.get(), &E::OnWaitKindClick);
  for (auto& b : time_steps_) AttachClick(b.get(), &E::OnTimeStepClick);
  for (auto& b : date_steps_) AttachClick(b.get(), &E::OnDateStepClick);
  AttachClick(exit_.get(), &E::OnExitClick);
  AttachClick(page_left_.get(), &E::OnPageLeftClick);
  AttachClick(page_right_.get(), &E::OnPageRightClick);
  for (auto& b : threshold_rows_) AttachClick(b.get(), &E::OnThresholdRowClick);
  for (auto& b : slope_rows_) AttachClick(b.get(), &E::OnSlopeRowClick);
}

void ConditionEditor::LoadShared() {
  struct Caption {
    plat::xaml::Grid* grid;
    int child;
    const char* text;
  };
  // Gathers the captions that depend on the language, or on the kind of editor through traits_, so
  // that one loop writes them all. Captions that depend on the condition are written by the Show
  // methods.
  const Caption captions[] = {
      {source_.get(), kSourceOneChannel, GetLangText(TxtAnalogChannel)},
      {source_.get(), kSourceCombination, GetLangText(traits_.combination_text)},
      {source_.get(), kSourceLogicInputs, GetLangText(traits_.logic_text)},
      {source_.get(), kSourceGlitch, GetLangText(TxtGlitchSource)},
      {single_.get(), kS1Button, GetLangText(TxtThresholdS1)},
      {single_.get(), kS2Button, GetLangText(TxtThresholdS2)},
      {single_.get(), kAboveButton, GetLangText(TxtAboveThreshold)},
      {single_.get(), kBelowButton, GetLangText(TxtBelowThreshold)},
      {single_.get(), kRisingButton, GetLangText(TxtRisingEdge)},
      {single_.get(), kFallingButton, GetLangText(TxtFallingEdge)},
      {any_all_.get(), 0, GetLangText(TxtAnyThreshold)},
      {any_all_.get(), 1, GetLangText(TxtAllThresholds)},
      {logic_.get(), kLogicAnd, GetLangText(TxtLogicAnd)},
      {logic_.get(), kLogicOr, GetLangText(TxtLogicOr)},
      {logic_.get(), kLogicEdge, GetLangText(TxtOnEdge)},
      {logic_.get(), kLogicLevel, GetLangText(TxtOnLevel)},
      {wait_kind_.get(), 0, GetLangTextItem(traits_.wait_kinds, 0)},
      {wait_kind_.get(), 1, GetLangTextItem(traits_.wait_kinds, 1)},
      {threshold_table_.get(), kTableHeading, GetLangText(TxtChannelWord)},
      {threshold_table_.get(), kTableHeading + 1, GetLangText(TxtThresholdS1)},
      {threshold_table_.get(), kTableHeading + 2, GetLangText(TxtThresholdS2)},
      {slope_table_.get(), kTableHeading, GetLangText(TxtChannelWord)},
      {slope_table_.get(), kTableHeading + 1, GetLangText(traits_.slope_heading)},
      {slope_table_.get(), kTableHeading + 2, GetLangText(TxtPeriodHeading)},
  };
  for (const Caption& c : captions) SetChildText(c.grid, c.child, c.text);
  EditingStartCondition = traits_.editing_start;
  for (int i = kThresholdCellFirst; i <= kThresholdCellLast; i++) ShowChild(threshold_table_.get(), i, 1);
  // The slope cells are made visible just for the start editor, while the threshold cells are
  // shown for every editor.
  if (traits_.editing_start)
    for (int i = kSlopeCellFirst; i <= kSlopeCellLast; i++) ShowChild(slope_table_.get(), i, 1);
}

void ConditionEditor::MoveExitForCombination(plat::xaml::FrameworkElement* exit) {
  const TriggerCondition& t = Trigger();
  // The source has to be tested too: choosing the logic inputs leaves Kind untouched, so it can
  // still say combination while the logic panel is in use.
  if (t.Source != kSourceLogic && t.Kind == kKindCombination) ::SetGridRow(exit, 4);
}

// ---- the source ----

void ConditionEditor::ShowTriggerSource() {
  const TriggerCondition& t = Trigger();
  // Tested before Kind, which keeps its last analog value while the logic inputs are the source.
  // Each branch hides the panels of the others before it shows and fills its own.
  if (t.Source == kSourceLogic) {
    SetChildChecked(source_.get(), kSourceLogicInputs, 1);
    HidePanels({single_.get(), combination_.get(), glitch_.get()});
    ShowElement(logic_.get(), 1);
    ShowLogicAndOr();
    ShowLogicEdgeLevel();
    ShowLogicCellName();
    ShowLogicCells();
    return;
  }
  ShowElement(logic_.get(), 0);
  if (t.Kind == kKindCombination) {
    SetChildChecked(source_.get(), kSourceCombination, 1);
    HidePanels({single_.get(), glitch_.get()});
    ShowElement(combination_.get(), 1);
    ShowCombineMode();
    // Read after ShowCombineMode, which may have set an out-of-range rule back to 0; the table
    // then matches the mended value.
    if (Trigger().Combination == kCombineSlopes)
      ShowSlopeTable();
    else
      ShowThresholdTable();
  } else if (t.Kind == kKindPulsePattern) {
    // No button of the source panel stands for a glitch that the popup
    // could choose: the one shown was set elsewhere.
    for (int i = kSourceOneChannel; i <= kSourceLogicInputs; i++) SetChildChecked(source_.get(), i, 0);
    // Checked after the other three are cleared, so the panel ends with the glitch button as its
    // one mark.
    SetChildChecked(source_.get(), kSourceGlitch, 1);
    HidePanels({single_.get(), combination_.get()});
    ShowElement(glitch_.get(), 1);
    // Called here for the glitch panel's channel caption, which this method writes along with the
    // one-channel panel's.
    ShowSingleThreshold();
  } else {
    SetChildChecked(source_.get(), kSourceOneChannel, 1);
    HidePanels({combination_.get(), glitch_.get()});
    ShowElement(single_.get(), 1);
    ShowSingleThreshold();
    ShowSingleDirection();
  }
}

HRESULT ConditionEditor::OnSourceClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  // The glitch button is not among the cases: it returns kHrFail with nothing stored and no commit
  // posted.
  switch (GetRadioIndexInParent(sender)) {
    case kSourceOneChannel: StoreConditionSource(Trigger(), ConditionSourceChoice::kOneChannel); break;
    case kSourceCombination: StoreConditionSource(Trigger(), ConditionSourceChoice::kCombination); break;
    case kSourceLogicInputs: StoreConditionSource(Trigger(), ConditionSourceChoice::kLogicInputs); break;
    default: return kHrFail;
  }
  Commit();
  ShowTriggerSource();
  return kHrOk;
}

// ---- one channel ----

void ConditionEditor::ShowSingleThreshold() {
  TriggerCondition& t = Trigger();
  // A slot above 1 is written back as 0 before anything is drawn, so the checked button, the value
  // and the warning all speak of the same threshold.
  if (t.ThresholdSlot > 1) SetConfigByteLocked(&t.ThresholdSlot, 0);
  const uint8_t k = ThresholdOf(t);
  SetChildChecked(single_.get(), kS1Button + k, 1);
  SetChildText(single_.get(), kChannelKey, GetLangText(TxtChannelWord), Label(t.Channel));
  // Both panels show the same channel field, so both captions are renewed whichever panel is
  // visible.
  SetChildText(glitch_.get(), 0, GetLangText(TxtChannelWord), Label(t.Channel));
  char value[kLineBytes];
  FormatThreshold(t.Channel, k, value, sizeof value);
  SetChildText(single_.get(), kValueKey, value);
  // Both branches set the text and the visibility of the warning, because the panel may still show
  // the state of the previous channel or threshold.
  if (IsThresholdInZone(t.Channel, k)) {
    SetChildText(single_.get(), kWarningText, "");
    ShowChild(single_.get(), kWarningImage, 0);
    ShowChild(single_.get(), kWarningText, 0);
  } else {
    char warning[kLineBytes];
    // Thresholds are numbered from 0 in the setup and from 1 on the screen, so k = 0 is written as
    // 1.
    std::snprintf(warning, sizeof warning, "%s%d %s", GetLangText(TxtThresholdWord), k + 1,
                  GetLangText(TxtOutsideZone));
    SetChildText(single_.get(), kWarningText, warning);
    ShowChild(single_.get(), kWarningImage, 1);
    ShowChild(single_.get(), kWarningText, 1);
  }
  // Posted on every call, whether or not the slot was mended above; this also covers a caller that
  // redraws without a commit of its own.
  Commit();
  ShowSingleStatus();
}

void ConditionEditor::ShowSingleDirection() {
  const TriggerCondition& t = Trigger();
  const int base = t.LevelMode == 1 ? kAboveButton : kRisingButton;
  // Direction 0 picks the first button of the pair, anything else the second. LevelMode 1 with
  // Direction 1 gives 4 + 1 = 5, below; LevelMode 0 with Direction 0 gives 6, rising.
  SetChildChecked(single_.get(), base + (t.Direction == 0 ? 0 : 1), 1);
  ShowSingleStatus();
}

void ConditionEditor::ShowSingleStatus() {
  const TriggerCondition& t = Trigger();
  const uint8_t k = ThresholdOf(t);
  plat::xaml::Grid* s = status_.get();
  char line[kLineBytes];
  std::snprintf(line, sizeof line, "%s %s, %s%d ", GetLangText(traits_.status_word), Label(t.Channel),
                GetLangText(TxtThresholdWord), k + 1);
  SetChildText(s, kStatusText, line);
  // On level the sign is shown and both edge images are hidden; on edge the sign is hidden and one
  // image is shown. Each branch sets all three, so nothing remains from the other mode.
  if (t.LevelMode == 1) {
    ShowChild(s, kSignText, 1);
    SetChildText(s, kSignText, t.Direction == 0 ? ">" : "<");
    ShowChild(s, kRisingImage, 0);
    ShowChild(s, kFallingImage, 0);
  } else {
    ShowChild(s, kSignText, 0);
    ShowChild(s, kRisingImage, t.Direction == 0 ? 1 : 0);
    ShowChild(s, kFallingImage, t.Direction == 0 ? 0 : 1);
  }
  // One byte shorter than line: at most 98 characters, the blank and the terminator fill its 100
  // bytes exactly.
  char value[kLineBytes - 1];  // after the blank
  FormatThreshold(t.Channel, k, value, sizeof value);
  std::snprintf(line, sizeof line, " %s", value);
  SetChildText(s, kValueText, line);
}

HRESULT ConditionEditor::OnSingleOptionClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  TriggerCondition& t = Trigger();
  const int i = GetRadioIndexInParent(sender);
  if (i == kS1Button || i == kS2Button) {
    SetConfigByteLocked(&t.ThresholdSlot, i - kS1Button);
    // Another threshold changes the value and the zone warning as well, so the whole panel is
    // redrawn, not just the status line.
    ShowSingleThreshold();
  } else if (i >= kAboveButton && i <= kFallingButton) {
    // above, below: on level; rising, falling: on edge
    SetConfigByteLocked(&t.Direction, (i - kAboveButton) % 2);
    // Below is 5: direction (5 - 4) % 2 = 1, on level. Rising is 6: direction 0, on edge. One
    // click thus sets both fields.
    SetConfigByteLocked(&t.LevelMode, i <= kBelowButton ? 1 : 0);
  } else {
    return kHrFail;
  }
  Commit();
  ShowSingleStatus();
  return kHrOk;
}

void ConditionEditor::OpenWithResult(uint32_t window_id, Handler handler) { result_.Open(this, window_id, handler); }

HRESULT ConditionEditor::TakeResult(Object* sender, BoolChangedEventArgs* args) { return result_.Take(sender, args); }

// The picker of the model opens on the condition's channel; leaving it
// without a choice hands the same channel back.
void ConditionEditor::OpenChannelPicker() {
  // The exchange record must hold the channel before the window opens, since the picker starts
  // from it.
  PrepareConditionChannelPick(Trigger().Channel);
  OpenWithResult(ConditionChannelPickerWindow(), &ConditionEditor::OnChannelPicked);
}

HRESULT ConditionEditor::OnSingleButtonClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  const int i = GetButtonIndexInParent(sender);
  if (i == kChannelKey) {
    OpenChannelPicker();
    return kHrOk;
  }
  if (i != kValueKey) return kHrFail;
  const TriggerCondition& t = Trigger();
  ResetNumPadExchange();
  NumPadExchangeRecord& x = NumPadExchange;
  // The threshold meant is the one whose button is checked.
  const int k = IsChildChecked(single_, kS1Button) ? 0 : IsChildChecked(single_, kS2Button) ? 1 : -1;
  // With no threshold button checked, or a channel without thresholds, the keypad still opens,
  // with the legend, sign and value as the reset left them.
  if (k >= 0 && t.Channel < kConditionChannelCount) {
    const float value = Setup.ChannelThresholds[t.Channel][k];
    std::snprintf(x.legend, sizeof x.legend, "%s%d %s %s", GetLangText(TxtThresholdWord), k + 1,
                  GetLangText(TxtChannelWord), Label(t.Channel));
    std::snprintf(x.signText, sizeof x.signText, "%s", value < 0 ? "-" : "+");
    // The sign travels apart from the magnitude: a threshold of -2.5 is handed over as "-" and
    // 2.5.
    x.value = std::fabs(double(value));
  }
  CurrentChannel = t.Channel;
  OpenWithResult(kWndNum, &ConditionEditor::OnThresholdEntered);
  return kHrOk;
}

// Runs when the keypad closes. The channel and slot are read from the condition at that moment,
// not carried over from the click that opened it.
HRESULT ConditionEditor::OnThresholdEntered(Object* sender, BoolChangedEventArgs* args) {
  if (const HRESULT hr = TakeResult(sender, args); hr != kHrOk) return hr;
  const TriggerCondition& t = Trigger();
  const TypedThreshold typed = StoreTypedThreshold(t.Channel, ThresholdOf(t));
  // Leaving the keypad without accepting is a normal end and returns kHrOk; only a channel without
  // thresholds is a failure. Neither posts a commit.
  if (typed != TypedThreshold::kStored) return typed == TypedThreshold::kNoChannel ? kHrFail : kHrOk;
  Commit();
  ShowSingleThreshold();
  return kHrOk;
}

HRESULT ConditionEditor::OnGlitchChannelClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  OpenChannelPicker();
  return kHrOk;
}

// A result that is no condition channel leaves the channel as it was: the
// labels and thresholds stop at 243.
HRESULT ConditionEditor::OnChannelPicked(Object* sender, BoolChangedEventArgs* args) {
  if (const HRESULT hr = TakeResult(sender, args); hr != kHrOk) return hr;
  const int chosen = PickedConditionChannel();
  if (chosen < 0) return kHrOk;
  SetConfigByteLocked(&Trigger().Channel, chosen);
  Commit();
  // Renews the captions of both the one-channel and the glitch panel, so this handler serves the
  // channel key of either.
  ShowSingleThreshold();
  return kHrOk;
}

// ---- the combination ----

void ConditionEditor::ShowCombineMode() {
  TriggerCondition& t = Trigger();
  // Only editors whose traits ask for it write the rule back; for the others an unknown rule stays
  // stored and simply leaves both buttons unchecked.
  if (traits_.mend_combine_mode && t.Combination > kCombineSlopes) {
    SetConfigByteLocked(&t.Combination, 0);
    Commit();
  }
  if (t.Combination <= 1) {
    SetChildChecked(any_all_.get(), t.Combination, 1);
  } else {
    // A rule above 1 has no button in this pair, so both are cleared; otherwise the last one
    // checked would still look chosen.
    SetChildChecked(any_all_.get(), 0, 0);
    SetChildChecked(any_all_.get(), 1, 0);
  }
}

HRESULT ConditionEditor::OnCombineModeClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  const int rule = GetRadioIndexInParent(sender);
  if (rule < 0 || rule > 1) return kHrFail;
  SetConfigByteLocked(&Trigger().Combination, rule);
  Commit();
  // The whole source is redrawn because the rule also decides which table is shown: going from
  // slopes to any or all brings the threshold table back.
  ShowTriggerSource();
  return kHrOk;
}

// ---- the logic pattern ----

void ConditionEditor::ShowLogicAndOr() {
  SetChildChecked(logic_.get(), Trigger().LogicCombination == 0 ? kLogicAnd : kLogicOr, 1);
}

void ConditionEditor::ShowLogicEdgeLevel() {
  // LevelMode is the same field the one-channel panel uses, so a change made in one panel also
  // holds when the source is switched to the other.
  SetChildChecked(logic_.get(), Trigger().LevelMode == 0 ? kLogicEdge : kLogicLevel, 1);
}

void ConditionEditor::ShowLogicCellName() {
  const uint8_t n = LogicCursor;
  // The cursor indexes LogicBrushes below, so a position without a brush leaves the name as it
  // was.
  if (n >= kLogicBrushCount) return;
  char name[sizeof Setup.LogicChannelNames[0] + 1];
  CopyChannelLabel(n, name);
  SetChildText(logic_.get(), kLogicName, name);
  SetChildColor(logic_.get(), kLogicName, LogicBrushes[n].get(), 0);
}

void ConditionEditor::ShowLogicCells() {
  const TriggerCondition& t = Trigger();
  for (int n = 0; n < kLogicCells; n++) {
    SetChildText(cells_.get(), n, LogicStateText(t.LogicPattern, t.LogicMask, n));
    SetChildColor(cells_.get(), n, LogicBrushes[n].get(), 0);
    // Set for each cell, not just the current one, so the mark also disappears from the cell the
    // cursor has left.
    MarkChildCurrent(cells_.get(), n, n == LogicCursor);
  }
}

HRESULT ConditionEditor::OnLogicButtonClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  const int i = GetButtonIndexInParent(sender);
  // The arrows are recognised by position and move the cursor without touching the pattern. They
  // stop at 0 and 11 and do not wrap.
  if (i == kLogicLeft || i == kLogicRight) {
    if (i == kLogicLeft && LogicCursor > 0) LogicCursor--;
    if (i == kLogicRight && LogicCursor < kLogicCursorLast) LogicCursor++;
    ShowLogicCellName();
    ShowLogicCells();
    // Only LogicCursor has changed here, so whether a commit follows is left to the editor's
    // traits.
    if (traits_.arrows_commit) Commit();
    return kHrOk;
  }
  // Any other button is judged by its caption, not its index. A caption that is no logic key fails
  // before anything is stored or redrawn.
  if (!StoreLogicKey(Trigger(), KeyCaptionFirst(sender))) return kHrFail;
  ShowLogicCellName();
  ShowLogicCells();
  Commit();
  return kHrOk;
}

HRESULT ConditionEditor::OnLogicOptionClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  const int i = GetRadioIndexInParent(sender);
  auto* button = dynamic_cast<plat::xaml::ToggleButton*>(sender);
  // A click that leaves the button unchecked, or a sender that is no toggle button, is ignored
  // with kHrOk. Without this test, unchecking a button would store its option.
  if (!button || !button->GetIsChecked()) return kHrOk;
  TriggerCondition& t = Trigger();
  switch (i) {
    case kLogicAnd: SetConfigByteLocked(&t.LogicCombination, 0); break;
    case kLogicOr: SetConfigByteLocked(&t.LogicCombination, 1); break;
    case kLogicEdge: SetConfigByteLocked(&t.LevelMode, 0); break;
    case kLogicLevel: SetConfigByteLocked(&t.LevelMode, 1); break;
    default: return kHrFail;
  }
  // No redraw follows, as the clicked button already shows the new state.
  Commit();
  return kHrOk;
}

// ---- the wait ----

void ConditionEditor::ShowWaitTime() {
  const RunCondition& c = Condition();
  SetChildChecked(wait_kind_.get(), c.TimeKind == 1 ? 1 : 0, 1);
  // The date only matters for wait kind 1, so its grid is hidden for the other kind, though its
  // texts are still kept up to date below.
  ShowElement(date_.get(), c.TimeKind == 1 ? 1 : 0);
  char text[kLineBytes];
  // Texts sit at children 0, 3 and 6, with the step buttons between them. The precision in "%.2d"
  // pads with zeros, so hour 5 reads "05 h"; a stored year of 24 reads 2024.
  const struct {
    plat::xaml::Grid* grid;
    int child;
    const char* format;
    int value;
  } fields[] = {
      {time_.get(), 0, "%.2d h", c.Hour},         {time_.get(), 3, "%.2d min", c.Minute},
      {time_.get(), 6, "%.2d s", c.Second},       {date_.get(), 0, "%.2d", c.Day},
      {date_.get(), 6, "%d", c.Year + kYearBase},
  };
  for (const auto& f : fields) {
    std::snprintf(text, sizeof text, f.format, f.value);
    SetChildText(f.grid, f.child, text);
  }
  // A month outside 1..12 has no name.
  const bool month = c.Month >= 1 && c.Month <= kMonthCount;
  // Months count from 1 and the names from 0, so month 12 takes item 11.
  SetChildText(date_.get(), 3, month ? GetLangTextItem(TxtMonthFullNames, uint8_t(c.Month - 1)) : "");
  // Comes last, so an editor's own addition finds the shared time and date fields already written.
  AfterWaitTime();
}

HRESULT ConditionEditor::OnWaitKindClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  const int i = GetRadioIndexInParent(sender);
  if (i < 0 || i > 1) return kHrFail;
  // The button index is the stored value, so the order of the two buttons must match the meaning
  // of TimeKind.
  SetConfigByteLocked(&Condition().TimeKind, i);
  Commit();
  ShowWaitTime();
  return kHrOk;
}

HRESULT ConditionEditor::OnTimeStepClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  RunCondition& c = Condition();
  // Each field wraps alone, with no carry: minute 59 stepped up gives 0 and the hour stays as it
  // is.
  switch (GetRepeatButtonIndexInParent(sender)) {
    case kFirstDown: SetConfigByteLocked(&c.Hour, Wrap(c.Hour, -1, 0, 23)); break;
    case kFirstUp: SetConfigByteLocked(&c.Hour, Wrap(c.Hour, 1, 0, 23)); break;
    case kSecondDown: SetConfigByteLocked(&c.Minute, Wrap(c.Minute, -1, 0, 59)); break;
    case kSecondUp: SetConfigByteLocked(&c.Minute, Wrap(c.Minute, 1, 0, 59)); break;
    case kThirdDown: SetConfigByteLocked(&c.Second, Wrap(c.Second, -1, 0, 59)); break;
    case kThirdUp: SetConfigByteLocked(&c.Second, Wrap(c.Second, 1, 0, 59)); break;
    default: return kHrFail;
  }
  Commit();
  ShowWaitTime();
  return kHrOk;
}

HRESULT ConditionEditor::OnDateStepClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  RunCondition& c = Condition();
  switch (GetRepeatButtonIndexInParent(sender)) {
    // Days and months start at 1, so stepping down from 1 gives 31 or 12, never 0.
    case kFirstDown: SetConfigByteLocked(&c.Day, Wrap(c.Day, -1, 1, 31)); break;
    case kFirstUp: SetConfigByteLocked(&c.Day, Wrap(c.Day, 1, 1, 31)); break;
    case kSecondDown: SetConfigByteLocked(&c.Month, Wrap(c.Month, -1, 1, 12)); break;
    case kSecondUp: SetConfigByteLocked(&c.Month, Wrap(c.Month, 1, 1, 12)); break;
    case kThirdDown:
      // Unlike the other fields the year stops at its ends. Going up from 255 would not fit the
      // byte, so the test comes before the addition.
      if (c.Year > kYearFirst) SetConfigByteLocked(&c.Year, c.Year - 1);
      break;
    case kThirdUp:
      if (c.Year < kYearLast) SetConfigByteLocked(&c.Year, c.Year + 1);
      break;
    default: return kHrFail;
  }
  Commit();
  ShowWaitTime();
  return kHrOk;
}

// ---- the mode and the exit ----

HRESULT ConditionEditor::OnModeClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  const int i = GetRadioIndexInParent(sender);
  if (i < 0 || i > 3) return kHrFail;
  // The index of the radio button, 0 to 3, is stored as the mode itself, so the buttons' order in
  // the layout defines the values.
  SetConfigByteLocked(&Condition().Mode, i);
  Commit();
  ShowMode();
  return kHrOk;
}

HRESULT ConditionEditor::OnExitClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  // Nothing is stored here: each edit was written when it was made, so leaving the editor neither
  // saves nor undoes anything.
  CloseWindow(1);
  return kHrOk;
}
