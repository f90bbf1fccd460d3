// Bargraph. The layout contract: a row grid's children are 0 the label, 1 the
// bar, 2 the box, 3 the key (its columns: label, bar, box); grdLogique's are
// 0 the title, 1 the column labels, 2 grdValeurLogique (digit k is child k),
// 3 the key, 4 the box.
#include "ui/meter/bargraph.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "acquisition/background_services.h"
#include "acquisition/channel_scales.h"
#include "acquisition/frame_input.h"
#include "acquisition/function_channels.h"
#include "acquisition/value_arrays.h"
#include "core/channel_set.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/texts/acquisition_pages_texts.h"
#include "platform/xaml/rectangle.h"
#include "ui/meter/meter_cells.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/deferred_calls.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/live_instances.h"
#include "ui/shell/locked_setters.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui/shell/user_control_classes.h"
#include "ui/shell/window_timers.h"

namespace {

// These positions must follow the child order of the layout. DrawBars also casts child 1 to a
// Rectangle and leaves the row alone when that cast fails.
enum RowChild : int { kRowLabel = 0, kRowBar = 1, kRowBox = 2 };
enum LogicChild : int { kLogicTitle = 0 };
constexpr int kBarColumn = 1;
constexpr int kLogicDigits = 16;
constexpr int kFirstFunctionRow = 6;
constexpr uint8_t kFunctionRowOffset = 198;  // row 6 is FA (channel 204)
constexpr float kMinimumBar = 2.0f;          // a band is drawn at least this wide
// Display words are 16 bits wide, so 65535 reaches the far end of the bar column: in a column 200
// wide, word 32768 lands at about 100.
constexpr float kDisplayWordSpan = 65535.0f;
constexpr uint8_t kThreePhaseNetwork = 2;
constexpr const char* kRowLabels[Bargraph::kRowCount] = {"A1", "A2", "A3", "A4", "P1", "P2", "FA", "FB", "FC", "FD"};

// atomic_ref takes a non-const object, hence the cast, though nothing is written through it. The
// relaxed load keeps a single word whole but sets no order between words, so a minimum and a
// maximum read in turn may belong to different moments.
uint16_t LoadWord(const uint16_t& word) {
  return std::atomic_ref<uint16_t>(const_cast<uint16_t&>(word)).load(std::memory_order_relaxed);
}

// Null when no control is registered or the registered one is of another class, so the caller has
// to test it.
Bargraph* LiveBargraph() { return dynamic_cast<Bargraph*>(BargraphInstance.get()); }

// A null sender, or one that is not a toggle button, counts as unchecked.
bool IsChecked(const plat::xaml::Object* sender) {
  auto* box = dynamic_cast<const plat::xaml::ToggleButton*>(sender);
  return box && box->GetIsChecked();
}

HRESULT Result(const void* sender, const void* args) { return sender && args ? kHrOk : kHrInvalidArg; }

// The page is read once and compared with each candidate. Showing the page that is already up
// makes it take over the changed selection; when none of the candidates is shown, nothing happens.
void ReloadIfShown(std::initializer_list<uint32_t> pages) {
  const uint32_t shown = CurrentPageId;
  for (uint32_t page : pages)
    if (shown == page) {
      ShowPage(page);
      return;
    }
}

}  // namespace

// Adjacent literals are joined, so row text "PT1" with i = 4 yields grdPT1, chkgrdPT1_4 and
// btngrdPT1_5, all stored at index 4. The index is a template argument and must be a constant.
#define QAR_BAR_ROW(i, row)                                                                   \
  BindAt<&Bargraph::rows_, i>("grd" row), BindAt<&Bargraph::rowBoxes_, i>("chkgrd" row "_4"), \
      BindAt<&Bargraph::rowKeys_, i>("btngrd" row "_5")

// 35 is the grid, ten rows of three elements and the four logic elements; the bound in the class
// must change with it. The index given to a row here is the one RowChannel and kRowLabels use.
const ElementBinding Bargraph::kElements[35] = {
    Bind<&Bargraph::grdBargraph_>("grdBargraph"),
    QAR_BAR_ROW(0, "A1"),
    QAR_BAR_ROW(1, "A2"),
    QAR_BAR_ROW(2, "A3"),
    QAR_BAR_ROW(3, "A4"),
    QAR_BAR_ROW(4, "PT1"),
    QAR_BAR_ROW(5, "PT2"),
    QAR_BAR_ROW(6, "FA"),
    QAR_BAR_ROW(7, "FB"),
    QAR_BAR_ROW(8, "FC"),
    QAR_BAR_ROW(9, "FD"),
    Bind<&Bargraph::grdLogique_>("grdLogique"),
    Bind<&Bargraph::grdValeurLogique_>("grdValeurLogique"),
    Bind<&Bargraph::btngrdLogique_3_>("btngrdLogique_3"),
    Bind<&Bargraph::chkgrdLogique_4_>("chkgrdLogique_4"),
};
#undef QAR_BAR_ROW

// Rows 0..5 are their own channel numbers; rows 6..9 give 204..207. The range is not checked, so
// the handlers reject a row of -1 before they call it.
uint8_t Bargraph::RowChannel(int r) { return uint8_t(r < kFirstFunctionRow ? r : r + kFunctionRowOffset); }

void Bargraph::AttachHandlers() {
  for (int r = 0; r < kRowCount; r++) {
    AttachClick(rowBoxes_[r].get(), &Bargraph::OnRowBoxClick);
    AttachClick(rowKeys_[r].get(), &Bargraph::OnRowKeyClick);
  }
  AttachClick(btngrdLogique_3_.get(), &Bargraph::OnLogicKeyClick);
  AttachClick(chkgrdLogique_4_.get(), &Bargraph::OnLogicBoxClick);
}

// A failed binding is returned before anything is drawn or started. The instance is registered
// before the timer starts because OnBarTimer reaches the control through it.
HRESULT Bargraph::SetUp(HRESULT bound) {
  if (bound != kHrOk) return bound;
  FoldRows();
  DrawRows();
  BargraphInstance = this;
  DrawBars();
  StartWindowTimer(kTimerBargraph, kBarPeriodMs, &Bargraph::OnBarTimer);
  return bound;
}

void Bargraph::FoldRows() {
  // The special inputs have no row on this model; network analysis takes
  // A1 and A2, and A3 and A4 too on a three-phase network.
  std::array<bool, kRowCount> folded{};
  folded[4] = folded[5] = true;
  // Mode 1 with network type 2 folds rows 0..5 and leaves the four function rows; mode 1 with
  // another type keeps A3 and A4 as well.
  if (Shared(Setup.NetworkAnalysisMode) == 1) {
    folded[0] = folded[1] = true;
    if (Shared(Setup.NetworkSettings.NetworkType) == kThreePhaseNetwork) folded[2] = folded[3] = true;
  }
  for (int r = 0; r < kRowCount; r++) ShowElement(rows_[r].get(), folded[r] ? 0 : 1);
}

void Bargraph::DrawRows() {
  // One copy of the selection serves the ten rows and the logic row, so they are all judged from
  // the same values.
  const ChannelSelection selection = Setup.ValidChannels;
  SetChildText(grdLogique_.get(), kLogicTitle, GetLangText(TxtLogicChannelsBox));
  for (int r = 0; r < kRowCount; r++) {
    plat::xaml::Grid* row = rows_[r].get();
    const uint8_t ch = RowChannel(r);
    const bool acquired = IsMeterChannelAcquired(selection, ch);
    plat::xaml::SolidColorBrush* brush = MeterChannelBrush(ch);
    SetChildText(row, kRowLabel, kRowLabels[r]);
    SetChildColor(row, kRowLabel, brush, 0);
    SetChildFill(row, kRowBar, brush, 0);
    SetChildChecked(row, kRowBox, acquired ? 1 : 0);
    // The box is left out of the dimming: it keeps its opacity while the label and bar of a
    // channel that is not acquired fade.
    for (int child : {kRowLabel, kRowBar}) SetChildOpacity(row, child, acquired ? 1.0f : kMeterDimmed);
  }
  const bool logic = selection.LogicChannelsOn == 1;
  if (chkgrdLogique_4_) SetCheckBoxChecked(chkgrdLogique_4_.get(), logic ? 1 : 0);
  SetPanelOpacity(grdValeurLogique_.get(), logic ? 1.0f : kMeterDimmed);
}

void Bargraph::DrawBars() {
  // The running extremes as display words; a function channel's are its
  // formula applied to its sources' extremes.
  static uint16_t lows[kMeterChannelCount], highs[kMeterChannelCount];
  for (int n = 0; n < kInputChannelCount; n++) {
    lows[n] = RawToDisplayWord(uint8_t(n), LoadWord(RawMinimum[n]));
    highs[n] = RawToDisplayWord(uint8_t(n), LoadWord(RawMaximum[n]));
    // No sample since the extremes were reset: the live word alone.
    if (LoadWord(RawMinimum[n]) > LoadWord(RawMaximum[n])) lows[n] = highs[n] = LoadWord(ChannelDisplayWords[n]);
  }
  // The function entries are worked out inside the same array from the input entries, so the loop
  // above has to finish first.
  ComputeFunctionChannels(lows);
  ComputeFunctionChannels(highs);
  const bool inverted = Prefs.InvertedBargraph == 1;
  for (int r = 0; r < kRowCount; r++) {
    plat::xaml::Grid* row = rows_[r].get();
    plat::xaml::ColumnDefinition* column = row ? row->ColumnDefinitions().At(kBarColumn) : nullptr;
    auto* bar = row ? dynamic_cast<plat::xaml::Rectangle*>(row->Children().At(kRowBar)) : nullptr;
    // A row that was not bound, or lacks its column or rectangle, is passed over and the others
    // are still drawn.
    if (!column || !bar) continue;
    const float span = column->GetActualWidth();
    const uint8_t ch = RowChannel(r);
    // A scale or formula with a negative slope turns the lower extreme into the higher word, so
    // the two are put in order here: 40000 in lows and 10000 in highs still give a band from 10000
    // to 40000.
    float lo = float(std::min(lows[ch], highs[ch])) * span / kDisplayWordSpan;
    float hi = float(std::max(lows[ch], highs[ch])) * span / kDisplayWordSpan;
    // Mirroring swaps the ends: with a span of 200, a band from 50 to 80 becomes 120 to 150. The
    // temporary is needed because both new ends are computed from the old ones.
    if (inverted) {
      const float mirrored_lo = span - hi;
      hi = span - lo;
      lo = mirrored_lo;
    }
    const float width = std::max(hi - lo, kMinimumBar);
    // The widened band is pushed back inside the column: at span 200 with both ends at 200, the
    // width is 2 and the left edge moves to 198. The inner max keeps the upper limit from falling
    // below 0 in a column narrower than the bar, since std::clamp requires ordered limits.
    lo = std::clamp(lo, 0.0f, std::max(span - width, 0.0f));
    // The existing margin is read first so that its other three sides keep their values.
    plat::xaml::Thickness margin = bar->GetMargin();
    margin.left = lo;
    bar->SetMargin(margin);
    bar->SetWidth(width);
  }
  // A single load gives sixteen digits from the same moment; bit k goes to child k, lowest bit
  // first.
  const uint16_t logic = LoadWord(LogicInputWord);
  for (int k = 0; k < kLogicDigits; k++) SetChildText(grdValeurLogique_.get(), k, (logic >> k) & 1 ? "1" : "0");
}

void Bargraph::OnBarTimer() {
  const uint32_t page = CurrentPageId;
  // In network analysis the timer ends itself away from the two channel pages, and SetUp of the
  // next loaded control starts it again. In other modes it keeps ticking, and a tick without a
  // live control draws nothing.
  if (Shared(Setup.NetworkAnalysisMode) == 1 && page != kPageVoie && page != kPageVoieAnalogique) {
    StopWindowTimer(kTimerBargraph);
    return;
  }
  if (Bargraph* control = LiveBargraph()) control->DrawBars();
}

// Compares element addresses. The sender test keeps a null sender from matching a row whose box
// was never bound.
int Bargraph::RowOf(const Object* sender, const plat::xaml::Ref<plat::xaml::CheckBox> (&boxes)[kRowCount]) const {
  for (int r = 0; r < kRowCount; r++)
    if (sender && boxes[r].get() == sender) return r;
  return -1;
}

int Bargraph::RowOfKey(const Object* sender) const {
  for (int r = 0; r < kRowCount; r++)
    if (sender && rowKeys_[r].get() == sender) return r;
  return -1;
}

HRESULT Bargraph::OnRowBoxClick(Object* sender, RoutedEventArgs* args) {
  const int r = RowOf(sender, rowBoxes_);
  if (r < 0) return Result(sender, args);
  // The bit number is the channel, so row 6 changes bit 204. The bit is stored before DrawRows,
  // which reads the selection back from Setup to redraw the row.
  SetConfigBitLocked(&Setup.ValidChannels.Set, RowChannel(r), IsChecked(sender) ? 1 : 0);
  PostBackgroundCall(&CommitConfig);
  DrawRows();
  ReloadIfShown({kPageTrigger});
  return Result(sender, args);
}

HRESULT Bargraph::OnRowKeyClick(Object* sender, RoutedEventArgs* args) {
  const HRESULT result = Result(sender, args);
  const int r = RowOfKey(sender);
  if (r < 0) return result;
  // Set before the page is shown, so that it opens on this row's channel.
  CurrentChannel = RowChannel(r);
  ShowPage(kPageVoieAnalogique);
  return result;
}

HRESULT Bargraph::OnLogicKeyClick(Object* sender, RoutedEventArgs* args) {
  const HRESULT result = Result(sender, args);
  ShowPage(kPageVoieLogique);
  return result;
}

HRESULT Bargraph::OnLogicBoxClick(Object* sender, RoutedEventArgs* args) {
  SetConfigByteLocked(&Setup.ValidChannels.LogicChannelsOn, IsChecked(sender) ? 1 : 0);
  DrawRows();
  ReloadIfShown({kPageTrigger, kPageVoieLogique});
  return Result(sender, args);
}

// Created on the first request and then kept, so the pointer a page attaches is the same one
// OnSettingsPopupClosed removes. The control holds the reference; the caller gets a bare pointer.
plat::xaml::Delegate<CustomUserControl::BoolChangedEventArgs>* Bargraph::SettingsPopupDelegate() {
  if (!settings_delegate_) settings_delegate_ = MakeXamlDelegate(this, &Bargraph::OnSettingsPopupClosed);
  return settings_delegate_.get();
}

HRESULT Bargraph::OnSettingsPopupClosed(Object* sender, BoolChangedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  if (!args->new_value) return kHrFail;
  // A sender that is not a Control skips the detaching but still leads to the redraw and the
  // count.
  if (auto* popup = dynamic_cast<plat::xaml::Control*>(sender); popup && settings_delegate_)
    popup->IsEnabledChanged.Remove(settings_delegate_.get());
  DrawRows();
  settings_redraws_++;
  return kHrOk;
}

QAR_USER_CONTROL_FACTORY(Bargraph)
