// The channel tables of a combination condition, in the editor the start and
// stop popups share. A page of the table names the channels of its rows:
//
//   pages 0..19   ten rows, channels 10P .. 10P + 9 (A1-A10, A11-A20, B1-B10 ..)
//   page 20       four rows, the special inputs K1..K4 (200..203)
//   pages 21..30  four rows, the function channels of module P - 21 (FA1-FA4 ..)
//
// The threshold table shows, for S1 and for S2, whether the row's channel is
// tested, in which direction (a sign on level, an edge picture on edges) and
// the channel's threshold; the slope table the slope value (threshold S1)
// and the slope period, which is the start condition's for both popups. A
// row key opens the threshold or slope popup of the row's channel and the
// table is drawn again when it closes.
//
// Children by position: grdTab 0 previous page, 1 caption, 2 next page;
// threshold table 5 + 10c + r (c: 0 label, 1..4 sign, rising image, falling
// image and value of S1, 5..8 those of S2, 9 the row key); slope table
// 5 + r labels, 15 + r slope values, 25 + r periods, 35 + r the row keys.
#include <cstdio>

#include "acquisition/module_bus.h"
#include "core/channel_set.h"
#include "core/setup_block.h"
#include "core/startup.h"
#include "core/texts/acquisition_pages_texts.h"
#include "core/value_format.h"
#include "ui/acquisition/condition_editing.h"
#include "ui/acquisition/condition_editor.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/locked_setters.h"
#include "ui/shell/user_control_classes.h"
#include "ui/shell/value_text.h"

namespace {

constexpr int32_t kLastAnalogPage = 19, kSpecialPage = 20, kFirstFunctionPage = 21, kLastPage = 30;
constexpr int kRows = 10, kShortRows = 4;
constexpr int kTabCaption = 1;
// Threshold table.
constexpr int kFirstCell = 5;
enum ThresholdColumn : int {
  kLabelColumn = 0,
  kSignColumn = 1,
  kRisingColumn = 2,
  kFallingColumn = 3,
  kValueColumn = 4
};
constexpr int kColumnsPerThreshold = 4;
constexpr int kRowKeyColumn = 9;
constexpr int kThresholdRowKey = kFirstCell + kRows * kRowKeyColumn;  // 95
// Slope table.
constexpr int kSlopeLabel = 5, kSlopeValue = 15, kSlopePeriod = 25, kSlopeRowKey = 35;
constexpr size_t kLineBytes = 100;
constexpr size_t kUnitBytes = 32;

int Cell(int column, int row) { return kFirstCell + kRows * column + row; }
int RowsOf(int32_t page) { return page <= kLastAnalogPage ? kRows : kShortRows; }
int RowChannel(int32_t page, int row) {
  if (page <= kLastAnalogPage) return kRows * page + row;
  return kFunctionChannelFirst + kShortRows * (page - kFirstFunctionPage) + row;  // page 20: 200 + row
}

// The last analog page of the fitted modules; with none fitted, page 0, so
// that the pages stay within 0..30 and page 0 stays in the ring.
int32_t LastFittedAnalogPage() { return ModuleCount > 0 ? 2 * int32_t(ModuleCount) - 1 : 0; }
int32_t LastFittedFunctionPage() { return int32_t(ModuleCount) + kSpecialPage; }
bool PageFitted(int32_t page) {
  if (page <= kLastAnalogPage) return page <= LastFittedAnalogPage();
  return page == kSpecialPage || page <= LastFittedFunctionPage();
}
bool PageHoldsTested(const TriggerCondition& t, int32_t page) {
  for (int r = 0; r < RowsOf(page); r++) {
    const uint8_t ch = uint8_t(RowChannel(page, r));
    if (ChannelSetHas(t.SlotChannels[0], ch) || ChannelSetHas(t.SlotChannels[1], ch)) return true;
  }
  return false;
}
bool FunctionChannelsOn() { return Shared(Setup.ValidChannels.FunctionChannelsOn) == 1; }

// The value of threshold k of the channel with the channel's unit.
void FormatTableValue(uint8_t ch, uint8_t k, char* text) {
  char unit[kUnitBytes];
  FormatChannelUnit(ch, unit, sizeof unit);
  FormatChannelValueText(ch, double(Setup.ChannelThresholds[ch][k]), unit, text, kLineBytes);
}

}  // namespace

int32_t& ConditionEditor::TablePage() const {
  int32_t& page = *traits_.table_page;
  if (page < 0 || page > kLastPage) page = 0;
  return page;
}

void ConditionEditor::ShowTableCaption() {
  const int32_t page = TablePage();
  const int first = RowChannel(page, 0), last = RowChannel(page, RowsOf(page) - 1);
  char caption[2 * kChannelLabelSize + 2];
  // A label is at most kChannelLabelSize - 1 characters.
  std::snprintf(caption, sizeof caption, "%.*s-%.*s", kChannelLabelSize - 1, ChannelLabels[first],
                kChannelLabelSize - 1, ChannelLabels[last]);
  SetChildText(tab_.get(), kTabCaption, caption);
}

void ConditionEditor::ShowThresholdTable() {
  for (plat::xaml::UIElement* e : {any_all_.get(), tab_.get(), threshold_table_.get()}) ShowElementPtr(e, 1);
  ShowElement(slope_table_.get(), 0);
  ShowTableCaption();
  plat::xaml::Grid* g = threshold_table_.get();
  const TriggerCondition& t = Trigger();
  const int32_t page = TablePage();
  const int rows = RowsOf(page);
  char value[kLineBytes];
  for (int r = 0; r < kRows; r++) {
    ShowChild(g, Cell(kRowKeyColumn, r), r < rows ? 1 : 0);
    const uint8_t ch = uint8_t(RowChannel(page, r));
    SetChildText(g, Cell(kLabelColumn, r), r < rows ? ChannelLabels[ch] : "");
    for (uint8_t k = 0; k < 2; k++) {
      const int base = kColumnsPerThreshold * k;
      const bool tested = r < rows && ChannelSetHas(t.SlotChannels[k], ch);
      const bool falling = tested && ChannelSetHas(t.FallingChannels[k], ch);
      const bool level = t.LevelMode == 1;
      SetChildText(g, Cell(base + kSignColumn, r), tested && level ? (falling ? "<" : ">") : "");
      ShowChild(g, Cell(base + kRisingColumn, r), tested && !level && !falling ? 1 : 0);
      ShowChild(g, Cell(base + kFallingColumn, r), tested && !level && falling ? 1 : 0);
      value[0] = '\0';
      if (tested) FormatTableValue(ch, k, value);
      SetChildText(g, Cell(base + kValueColumn, r), value);
    }
  }
}

void ConditionEditor::ShowSlopeTable() {
  // The any/all choice and the page keys are shown as well: without them a
  // slope combination could neither be paged nor turned back into a
  // threshold combination in the start popup, whose layout hides them.
  for (plat::xaml::UIElement* e : {any_all_.get(), tab_.get(), slope_table_.get()}) ShowElementPtr(e, 1);
  ShowElement(threshold_table_.get(), 0);
  ShowTableCaption();
  plat::xaml::Grid* g = slope_table_.get();
  const TriggerCondition& t = Trigger();
  const int32_t page = TablePage();
  const int rows = RowsOf(page);
  const int32_t period = Setup.StartCondition.ConditionSamplingIndex - kPeriodLabelFirstIndex;
  const char* period_text =
      period >= 0 && period < kPeriodLabelCount ? GetLangTextItem(TxtPeriodLabels, uint8_t(period)) : "";
  char value[kLineBytes];
  for (int r = 0; r < kRows; r++) {
    ShowChild(g, kSlopeRowKey + r, r < rows ? 1 : 0);
    const uint8_t ch = uint8_t(RowChannel(page, r));
    const bool tested = r < rows && ChannelSetHas(t.SlotChannels[0], ch);
    SetChildText(g, kSlopeLabel + r, r < rows ? ChannelLabels[ch] : "");
    value[0] = '\0';
    if (tested) FormatTableValue(ch, 0, value);
    SetChildText(g, kSlopeValue + r, value);
    SetChildText(g, kSlopePeriod + r, tested ? period_text : "");
  }
}

// ---- paging ----

void ConditionEditor::StepTablePageBack() {
  int32_t& p = TablePage();
  if (ModelFlag) {
    // Module A, the special inputs and, while they are on, its functions.
    if (p == kFirstFunctionPage)
      p = kSpecialPage;
    else if (p == 0)
      p = FunctionChannelsOn() ? kFirstFunctionPage : kSpecialPage;
    else
      p = 0;
    return;
  }
  const TriggerCondition& t = Trigger();
  p = p == 0 ? kLastPage : p - 1;
  if (PageFitted(p)) return;
  if (p < kSpecialPage) {
    while (p > LastFittedAnalogPage() && !PageHoldsTested(t, p)) p--;
  } else {
    while (p > LastFittedFunctionPage() && !PageHoldsTested(t, p)) p--;
  }
}

void ConditionEditor::StepTablePageForward() {
  int32_t& p = TablePage();
  if (ModelFlag) {
    if (p == 0)
      p = kSpecialPage;
    else if (p == kSpecialPage && FunctionChannelsOn())
      p = kFirstFunctionPage;
    else
      p = 0;
    return;
  }
  const TriggerCondition& t = Trigger();
  p = p == kLastPage ? 0 : p + 1;
  if (PageFitted(p)) return;
  if (p < kSpecialPage) {
    while (p < kSpecialPage && !PageHoldsTested(t, p)) p++;
  } else {
    while (p <= kLastPage && !PageHoldsTested(t, p)) p++;
    if (p > kLastPage) p = 0;
  }
}

// The table shown, on the page now set.
void ConditionEditor::ShowShownTable() {
  ShowTableCaption();
  if (::IsVisible(slope_table_.get()))
    ShowSlopeTable();
  else
    ShowThresholdTable();
}

HRESULT ConditionEditor::OnPageLeftClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  StepTablePageBack();
  ShowShownTable();
  return kHrOk;
}

HRESULT ConditionEditor::OnPageRightClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  StepTablePageForward();
  ShowShownTable();
  return kHrOk;
}

// ---- the rows ----

int ConditionEditor::ClickedRowChannel(Object* sender, int first_key) const {
  const int row = GetButtonIndexInParent(sender) - first_key;
  const int32_t page = TablePage();
  return row >= 0 && row < RowsOf(page) ? RowChannel(page, row) : -1;
}

// The row's channel becomes the condition's channel too, so a one-channel
// condition chosen later starts on the last row clicked.
HRESULT ConditionEditor::OnThresholdRowClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  const int ch = ClickedRowChannel(sender, kThresholdRowKey);
  if (ch < 0) return kHrFail;
  ThresholdRowChannel = uint8_t(ch);
  SetConfigByteLocked(&Trigger().Channel, ch);
  OpenWithResult(kWndSeuil, &ConditionEditor::OnThresholdRowClosed);
  Commit();
  return kHrOk;
}

HRESULT ConditionEditor::OnSlopeRowClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  const int ch = ClickedRowChannel(sender, kSlopeRowKey);
  if (ch < 0) return kHrFail;
  SlopeRowChannel = uint8_t(ch);
  SetConfigByteLocked(&Trigger().Channel, ch);
  Commit();
  OpenWithResult(kWndPente, &ConditionEditor::OnSlopeRowClosed);
  return kHrOk;
}

HRESULT ConditionEditor::OnThresholdRowClosed(Object* sender, BoolChangedEventArgs* args) {
  if (const HRESULT hr = TakeResult(sender, args); hr != kHrOk) return hr;
  ShowThresholdTable();
  return kHrOk;
}

HRESULT ConditionEditor::OnSlopeRowClosed(Object* sender, BoolChangedEventArgs* args) {
  if (const HRESULT hr = TakeResult(sender, args); hr != kHrOk) return hr;
  ShowSlopeTable();
  return kHrOk;
}
