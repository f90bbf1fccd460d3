// Page_DMM810: the multimeter page (page 11, layout 110).
//
// The layout holds all 24 value grids from the start: grdDMMValues with its
// 24 cells (one per group slot) and the grids of 1..23 cells. Choosing the
// grid for a group only changes visibilities and rebinds the 24 cell slots
// (DmmCells); the refresh writes the k-th shown slot into DmmCells[k].
// A cell's children: 0 label, 1 name, 2 value grid (0 value, 1 unit),
// 7 minimum, 8 maximum.
#include "ui/meter/page_dmm810.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "acquisition/background_services.h"
#include "acquisition/channel_scales.h"
#include "acquisition/frame_input.h"
#include "acquisition/function_channels.h"
#include "chart/channel_value_text.h"
#include "core/channel_set.h"
#include "core/lang_text.h"
#include "core/setup_block.h"
#include "core/texts/chart_texts.h"
#include "core/texts/meter_texts.h"
#include "core/value_format.h"
#include "platform/xaml/brush.h"
#include "platform/xaml/button.h"
#include "platform/xaml/text_block.h"
#include "ui/meter/meter_cells.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/custom_user_control.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/live_instances.h"
#include "ui/shell/locked_setters.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui/shell/text_colours.h"
#include "ui/shell/user_control_classes.h"
#include "ui/shell/window_timers.h"

namespace {

// Outlives any single page object. SetUp refills the slots, the group and the mutex on each load;
// the extreme words are recomputed by every refresh that gets past its early returns, before
// WriteCell reads them.
DmmPageState State;

// ---- cells, by their place among the 300 ----
constexpr int kValueGridCount = kDmmSmallGridCount + 1;  // grdDMMValues, then the grids of 1..23 cells
// The small grids hold 1 + 2 + ... + 23 = 23 * 24 / 2 = 276 cells, and grdDMMValues adds its 24,
// which makes 300.
constexpr int kAllCellCount = kDmmCellCount + kDmmSmallGridCount * (kDmmSmallGridCount + 1) / 2;
static_assert(kAllCellCount == 300);

// The first cell of value grid g (0: grdDMMValues, k: the grid of k cells).
constexpr int FirstCell(int g) { return g == 0 ? 0 : kDmmCellCount + g * (g - 1) / 2; }
// With FirstCell this lays all grids end to end in one index range: grdDMMValues takes 0..23, the
// grid of one cell 24, the grid of two 25..26, and the grid of 23 starts at 24 + 23 * 22 / 2 = 277
// and ends at 299.
constexpr int CellsOf(int g) { return g == 0 ? kDmmCellCount : g; }

// Children of a cell grid and of its value grid.
enum CellChild : int { kCellLabel = 0, kCellName = 1, kCellValueGrid = 2, kCellMinimum = 7, kCellMaximum = 8 };
enum ValueChild : int { kValueText = 0, kUnitText = 1 };
// Children of grdTab.
constexpr int kTabCaption = 2;
constexpr int kTabReset = 5;
// A star weight, so only its ratio to the other columns counts: columns that all have it share the
// width equally, and a weight of 0 folds a column away.
constexpr float kStarShown = 33.0f;
// Text sizes of a cell, in characters.
constexpr size_t kLabelChars = 4, kNameChars = 26, kExtremeChars = 15;
constexpr float kDimmed = kMeterDimmed, kLogicOff = kMeterLogicOff;
// The value of Setup.ChannelType that marks a counter; WriteCell shows "-" for both of its
// extremes.
constexpr uint8_t kCounterInput = 6;
constexpr HRESULT kHrHandled = kHrNotImpl;  // what the handlers of this page return

// The function places are the last four slots, 20..23 (24 - 4 = 20). The refresh empties the cell
// of such a slot and OnCellClick ignores a touch on it.
bool IsBlankSlot(const ChannelSelection& selection, int32_t group_id, int slot) {
  return IsBlankedFunctionPlace(selection, group_id, slot, kDmmCellCount - 4);
}

bool IsAcquired(const ChannelSelection& selection, int32_t channel) {
  return IsMeterChannelAcquired(selection, channel);
}

// Counts slots, not distinct channels: a channel standing in two slots counts twice. That matches
// the walks of the refresh and the colours, which give each acquired slot a cell of its own.
int CountAcquired(const ChannelSelection& selection, const int32_t (&channels)[kDmmCellCount]) {
  return int(
      std::count_if(std::begin(channels), std::end(channels), [&](int32_t c) { return IsAcquired(selection, c); }));
}

// The grid shown for n acquired slots of the group.
int GridForCount(int n) { return n >= 1 && n <= kDmmSmallGridCount ? n : 0; }

// Copies the slots (and the group) under the page mutex.
bool CopyPageState(uint32_t wait_ms, int32_t (&channels)[kDmmCellCount], int32_t* group_id) {
  // There is no mutex before the first SetUp or after ResetDmmPageState; the copy then fails like
  // one whose wait ran out, and the caller leaves its work undone.
  plat::Mutex* m = State.DmmPageMutex.get();
  if (!m || !m->Lock(wait_ms)) return false;
  // channels is a reference to an array, so sizeof gives all 24 entries; with a plain pointer
  // parameter it would give the size of the pointer.
  std::memcpy(channels, State.DmmCellChannels, sizeof channels);
  if (group_id) *group_id = State.DmmGroupId;
  // A failed unlock also reports false, although the arrays are already filled; callers go by the
  // result and not by the contents.
  return m->Unlock();
}

// The atomic load keeps a word from being read half written while it is being stored elsewhere.
// Relaxed order promises nothing between two words, so a minimum and a maximum read one after the
// other may stem from different moments.
uint16_t LoadWord(uint16_t& word) { return std::atomic_ref<uint16_t>(word).load(std::memory_order_relaxed); }

// The precision in "%.*s" is the cut: at most chars bytes of text are read, so a text that fills
// its field without a terminator is fine too. The buffer limits the result to kValueTextSize - 1
// as well.
void SetCellText(plat::xaml::Panel* panel, int child, const char* text, size_t chars) {
  char cut[kValueTextSize];
  std::snprintf(cut, sizeof cut, "%.*s", int(chars), text);
  SetChildText(panel, child, cut);
}

}  // namespace

const DmmPageState& DmmState() { return State; }

// Empty slots must be -1, since 0 is a real channel. Without the mutex, CopyPageState fails until
// the next SetUp makes one.
void ResetDmmPageState() {
  State.DmmPageMutex.reset();
  std::fill(std::begin(State.DmmCellChannels), std::end(State.DmmCellChannels), -1);
  State.DmmGroupId = 0;
  for (auto& c : State.DmmCells) c = nullptr;
  std::memset(State.DmmMinWords, 0, sizeof State.DmmMinWords);
  std::memset(State.DmmMaxWords, 0, sizeof State.DmmMaxWords);
}

// Shows one channel group in the smallest grid that holds its acquired slots. SetUp and StepGroup
// put the group's slots into State, SelectCellGrid picks the grid and binds DmmCells to its cells,
// UpdateCellColors paints them and OnRefreshTimer writes their texts. The refresh, the colours and
// the click handler each walk the slots in the same order and skip the same ones, so they agree on
// which cell belongs to which slot; a change to that rule has to be made in all three.
class Page_DMM810 final : public CustomUserControl {
 public:
  Page_DMM810() = default;

  void OnRefreshTimer();

 protected:
  std::span<const ElementBinding> Bindings() const override;
  void AttachHandlers() override;
  HRESULT SetUp(HRESULT bound) override;

 private:
  using GridRef = plat::xaml::Ref<plat::xaml::Grid>;
  using ButtonRef = plat::xaml::Ref<plat::xaml::Button>;

  HRESULT OnGridLoaded(Object* sender, RoutedEventArgs* args);
  HRESULT OnResetMinMaxClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnPrevGroupClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnNextGroupClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnCellClick(Object* sender, RoutedEventArgs* args);
  HRESULT StepGroup(Object* sender, RoutedEventArgs* args, int (*step)(ChannelGroup*));

  static HRESULT SetColumnStarWidth(plat::xaml::Grid* grid, int column, float width);
  void SelectCellGrid(ChannelGroup group);
  void BindCellGrid(int n);
  void UpdateCellColors();
  void SetHeaderTexts();
  void PrepareCellTexts();
  void ShowGroupName(uint32_t group_id);
  void WriteCell(plat::xaml::Grid* cell, int32_t channel, const ChannelSelection& selection);

  template <size_t... I>
  static std::vector<ElementBinding> MakeBindings(std::index_sequence<I...>);

  GridRef grdDMM_, grdTab_, grdLogique_13_, grdValeurLogique_, grdAxisLabel_, grdAxisLabelValue_[3];
  ButtonRef btngrdLeft_, btngrdRight_, btngrdLeft2_, btngrdRight2_, btnResetMinMax_;
  // Indexed by grid number g, as FirstCell and CellsOf take it: 0 is grdDMMValues, and k is the
  // grid of k cells.
  GridRef grdDMMValues_[kValueGridCount];
  // cells_, values_ and buttons_ share one index, FirstCell(g) + i for cell i of grid g, so a
  // button's index also finds its cell and its value grid.
  GridRef cells_[kAllCellCount], values_[kAllCellCount];
  ButtonRef buttons_[kAllCellCount];
  plat::xaml::Ref<plat::xaml::UserControl> usrStatusDMM_;
  // Set by SelectCellGrid along with the visibility, so that OnCellClick searches the buttons of
  // the grid the user sees. It is 0 both for no acquired slot and for all 24.
  int shown_grid_ = 0;  // the visible value grid (0: grdDMMValues)
};

// The 938 bindings in layout order: the bar and header elements,
// grdDMMValues with its cells (cell, value grid, button), each grid of k
// cells followed by its cells, the status bar.
template <size_t... I>
std::vector<ElementBinding> Page_DMM810::MakeBindings(std::index_sequence<I...>) {
  using namespace element_binding_detail;
  static constexpr std::array<ElementBinding, 13> kBar = {
      Bind<&Page_DMM810::grdDMM_>("grdDMM"),
      Bind<&Page_DMM810::grdTab_>("grdTab"),
      Bind<&Page_DMM810::btngrdLeft_>("btngrdLeft"),
      Bind<&Page_DMM810::btngrdRight_>("btngrdRight"),
      Bind<&Page_DMM810::btngrdLeft2_>("btngrdLeft2"),
      Bind<&Page_DMM810::btngrdRight2_>("btngrdRight2"),
      Bind<&Page_DMM810::btnResetMinMax_>("btnResetMinMax"),
      Bind<&Page_DMM810::grdLogique_13_>("grdLogique_13"),
      Bind<&Page_DMM810::grdValeurLogique_>("grdValeurLogique"),
      Bind<&Page_DMM810::grdAxisLabel_>("grdAxisLabel"),
      BindAt<&Page_DMM810::grdAxisLabelValue_, 0>("grdAxisLabelValue1"),
      BindAt<&Page_DMM810::grdAxisLabelValue_, 1>("grdAxisLabelValue2"),
      BindAt<&Page_DMM810::grdAxisLabelValue_, 2>("grdAxisLabelValue3"),
  };
  using Store = bool (*)(CustomUserControl*, plat::xaml::FrameworkElement*);
  // StoreAt takes the array index as a template argument, which a run-time loop cannot supply. The
  // pack I (0..299) expands to one function pointer per cell, and the loops below then pick the
  // pointers by number.
  static constexpr Store kCells[] = {&StoreAt<&Page_DMM810::cells_, I>...};
  static constexpr Store kValues[] = {&StoreAt<&Page_DMM810::values_, I>...};
  static constexpr Store kButtons[] = {&StoreAt<&Page_DMM810::buttons_, I>...};
  static constexpr Store kGrids[] = {
      &StoreAt<&Page_DMM810::grdDMMValues_, 0>,  &StoreAt<&Page_DMM810::grdDMMValues_, 1>,
      &StoreAt<&Page_DMM810::grdDMMValues_, 2>,  &StoreAt<&Page_DMM810::grdDMMValues_, 3>,
      &StoreAt<&Page_DMM810::grdDMMValues_, 4>,  &StoreAt<&Page_DMM810::grdDMMValues_, 5>,
      &StoreAt<&Page_DMM810::grdDMMValues_, 6>,  &StoreAt<&Page_DMM810::grdDMMValues_, 7>,
      &StoreAt<&Page_DMM810::grdDMMValues_, 8>,  &StoreAt<&Page_DMM810::grdDMMValues_, 9>,
      &StoreAt<&Page_DMM810::grdDMMValues_, 10>, &StoreAt<&Page_DMM810::grdDMMValues_, 11>,
      &StoreAt<&Page_DMM810::grdDMMValues_, 12>, &StoreAt<&Page_DMM810::grdDMMValues_, 13>,
      &StoreAt<&Page_DMM810::grdDMMValues_, 14>, &StoreAt<&Page_DMM810::grdDMMValues_, 15>,
      &StoreAt<&Page_DMM810::grdDMMValues_, 16>, &StoreAt<&Page_DMM810::grdDMMValues_, 17>,
      &StoreAt<&Page_DMM810::grdDMMValues_, 18>, &StoreAt<&Page_DMM810::grdDMMValues_, 19>,
      &StoreAt<&Page_DMM810::grdDMMValues_, 20>, &StoreAt<&Page_DMM810::grdDMMValues_, 21>,
      &StoreAt<&Page_DMM810::grdDMMValues_, 22>, &StoreAt<&Page_DMM810::grdDMMValues_, 23>};
  // kGrids is written out by hand; this stops the build if the number of grids changes and the
  // list does not follow.
  static_assert(std::size(kGrids) == kValueGridCount);

  // The names live as long as the table (a deque never moves its strings).
  static std::deque<std::string> names;
  // A binding keeps just the character pointer. A short string may hold its characters inside the
  // string object itself, so moving the object would leave that pointer dangling.
  auto name = [](std::string n) { return names.emplace_back(std::move(n)).c_str(); };
  std::vector<ElementBinding> table(kBar.begin(), kBar.end());
  for (int g = 0; g < kValueGridCount; g++) {
    // Grid 0 gives "grdDMMValues", grid 5 gives "grdDMMValues5Channels".
    table.push_back({name(g == 0 ? "grdDMMValues" : "grdDMMValues" + std::to_string(g) + "Channels"), kGrids[g]});
    for (int i = 1; i <= CellsOf(g); i++) {
      std::string suffix, button;
      // Cells 1..20 are named by their number and 21..24 as FA1..FA4: cell 21 has
      // grdDMMChannelFA1, grdDMMValueFA1 and btngrdFA1.
      if (g == 0) {
        suffix = i <= 20 ? std::to_string(i) : "FA" + std::to_string(i - 20);
        button = (i <= 20 ? "btngrdA" : "btngrdFA") + std::to_string(i <= 20 ? i : i - 20);
      } else {
        // Grid number, a fixed "1", then the cell number: cell 7 of the grid of 12 has the suffix
        // "1217" and the button btngrdA1217.
        suffix = std::to_string(g) + "1" + std::to_string(i);
        button = "btngrdA" + suffix;
      }
      // i counts from 1 and the arrays from 0: cell 2 of the grid of three is at 27 + 2 - 1 = 28.
      const int at = FirstCell(g) + i - 1;
      table.push_back({name("grdDMMChannel" + suffix), kCells[at]});
      table.push_back({name("grdDMMValue" + suffix), kValues[at]});
      table.push_back({name(button), kButtons[at]});
    }
  }
  // This completes the count: 13 bar elements, 24 grids, 3 * 300 cell parts and the status bar
  // make 938.
  table.push_back(Bind<&Page_DMM810::usrStatusDMM_>("usrStatusDMM"));
  return table;
}

std::span<const ElementBinding> Page_DMM810::Bindings() const {
  // Built once, on the first call, and kept for the rest of the run, so the returned span stays
  // valid and later pages reuse the same table and names.
  static const std::vector<ElementBinding> table = MakeBindings(std::make_index_sequence<kAllCellCount>{});
  return table;
}

void Page_DMM810::AttachHandlers() {
  AttachLoaded(grdDMM_.get(), &Page_DMM810::OnGridLoaded);
  AttachClick(btnResetMinMax_.get(), &Page_DMM810::OnResetMinMaxClick);
  AttachClick(btngrdLeft_.get(), &Page_DMM810::OnPrevGroupClick);
  AttachClick(btngrdLeft2_.get(), &Page_DMM810::OnPrevGroupClick);
  AttachClick(btngrdRight_.get(), &Page_DMM810::OnNextGroupClick);
  AttachClick(btngrdRight2_.get(), &Page_DMM810::OnNextGroupClick);
  // All 300 buttons share one handler, hidden grids included, so choosing another grid needs no
  // handlers attached or removed; OnCellClick works out the cell from the sender.
  for (auto& b : buttons_) AttachClick(b.get(), &Page_DMM810::OnCellClick);
}

void Page_DMM810::SetHeaderTexts() {
  // The text children of the three headers: four separators before them in
  // the first two, three in the last.
  const char* value = GetLangTextItem(TxtChartAnnotations, kChartAnnotationValue);
  for (int h = 0; h < 3; h++) {
    // The value, minimum and maximum captions go to children 5, 6 and 7 of the first two headers
    // and to 4, 5 and 6 of the last. Child first itself is left as it is.
    const int first = h < 2 ? 4 : 3;
    SetChildText(grdAxisLabelValue_[h].get(), first + 1, value);
    SetChildText(grdAxisLabelValue_[h].get(), first + 2, GetLangText(TxtMeterMin));
    SetChildText(grdAxisLabelValue_[h].get(), first + 3, GetLangText(TxtMeterMax));
  }
  char reset[64];
  std::snprintf(reset, sizeof reset, "%s %s", GetLangText(TxtMeterReset),
                GetLangTextItem(TxtChartAnnotations, kChartAnnotationMinMax));
  SetChildText(grdTab_.get(), kTabReset, reset);
}

void Page_DMM810::ShowGroupName(uint32_t group_id) {
  char name[kGroupNameSize];
  GetGroupName(group_id, name);
  SetCellText(grdTab_.get(), kTabCaption, name, kGroupNameSize - 5);  // at most 27 characters
}

// The values and extremes keep their cells' font sizes while they fit their
// columns: a wider one (up to the 11 and 15 characters a cell holds) shrinks
// to show whole rather than run under its unit or out of its column. The
// texts that stand on the page's grey (the cells' labels, the column headers
// and the group caption) take their colours lightened as far as they need to
// read on it.
void Page_DMM810::PrepareCellTexts() {
  // Gives an empty reference when the child's text block can't be had, so each use below tests it
  // and skips that child.
  const auto text = [](plat::xaml::Panel* panel, int child) {
    plat::xaml::Ref<plat::xaml::TextBlock> t;
    return GetChildTextBlock(panel, child, &t) == kHrOk ? t : plat::xaml::Ref<plat::xaml::TextBlock>();
  };
  // The colours are fitted to the page's real background if that is a solid brush, and to
  // kTextGroundArgb otherwise.
  const auto* grey = grdDMM_ ? dynamic_cast<plat::xaml::SolidColorBrush*>(grdDMM_->GetBackground()) : nullptr;
  const uint32_t ground = grey ? grey->GetColor().argb : kTextGroundArgb;
  const auto on_grey = [ground](const plat::xaml::Ref<plat::xaml::TextBlock>& t) {
    if (auto* b = t ? dynamic_cast<plat::xaml::SolidColorBrush*>(t->GetForeground()) : nullptr)
      t->SetForeground(TextBrushFor(b, ground));
  };
  // Covers the cells of every grid, not just the visible one, because this runs once per load
  // while the group keys may bring up any grid later.
  for (int i = 0; i < kAllCellCount; i++) {
    if (auto t = text(values_[i].get(), kValueText)) t->SetShrinkToFit(true);
    for (int child : {kCellMinimum, kCellMaximum})
      if (auto t = text(cells_[i].get(), child)) t->SetShrinkToFit(true);
    on_grey(text(cells_[i].get(), kCellLabel));
  }
  for (auto& header : grdAxisLabelValue_)
    for (size_t i = 0; header && i < header->Children().Count(); i++) on_grey(text(header.get(), int(i)));
  on_grey(text(grdTab_.get(), kTabCaption));
}

// The order matters. The slots and the mutex must be in State before OnRefreshTimer and
// UpdateCellColors, which both go through CopyPageState. SelectCellGrid must come before them as
// well, since they write through DmmCells. DmmPage is set before a timer starts, because
// DmmRefreshTick finds the page through it.
HRESULT Page_DMM810::SetUp(HRESULT bound) {
  PrepareCellTexts();
  SetHeaderTexts();
  ChannelGroup group{};
  GetCurrentGroup(&group);
  std::memcpy(State.DmmCellChannels, group.Slots, sizeof State.DmmCellChannels);
  State.DmmGroupId = int32_t(group.GroupIndex);
  State.DmmPageMutex = std::make_unique<plat::Mutex>();
  DmmPage = this;
  GetCurrentGroup(&group);
  SelectCellGrid(group);
  SetPanelOpacity(grdLogique_13_.get(), Shared(Setup.ValidChannels.LogicChannelsOn) == 1 ? 1.0f : 0.0f);
  // Fills the cells at once; otherwise they would show the layout's own texts until the first
  // tick.
  OnRefreshTimer();
  StartWindowTimer(kTimerDmmRefresh, kDmmRefreshPeriodMs, &DmmRefreshTick);
  GetCurrentGroup(&group);
  ShowGroupName(group.GroupIndex);
  SetConfigByteLocked(&Setup.GraphType, 2);
  UpdateCellColors();
  return bound;
}

HRESULT Page_DMM810::OnGridLoaded(Object* sender, RoutedEventArgs* args) {
  return sender && args ? kHrHandled : kHrInvalidArg;
}

// The reset is done whatever the arguments are; they decide nothing but the return code.
HRESULT Page_DMM810::OnResetMinMaxClick(Object* sender, RoutedEventArgs* args) {
  // Whole words, so that the tick, which tracks the same words, sees either
  // the reset value or a real raw word.
  for (int n = 0; n < kDmmChannelCount; n++) {
    // 0xFFFF is the largest word and 0 the smallest, so no reading can lie above this minimum or
    // below this maximum.
    std::atomic_ref<uint16_t>(RawMinimum[n]).store(0xFFFF, std::memory_order_relaxed);
    std::atomic_ref<uint16_t>(RawMaximum[n]).store(0, std::memory_order_relaxed);
  }
  return sender && args ? kHrHandled : kHrInvalidArg;
}

// A column without a definition is skipped and still gives kHrOk; a null grid alone gives kHrFail.
HRESULT Page_DMM810::SetColumnStarWidth(plat::xaml::Grid* grid, int column, float width) {
  if (!grid) return kHrFail;
  if (plat::xaml::ColumnDefinition* c = grid->ColumnDefinitions().At(size_t(column)))
    c->SetWidth(plat::xaml::GridLength::Star(width));
  return kHrOk;
}

// Must run whenever the shown group changes, and before UpdateCellColors, which writes through the
// bindings made here. The timer is stopped while the grids are swapped and started again once
// DmmCells is bound.
void Page_DMM810::SelectCellGrid(ChannelGroup group) {
  const ChannelSelection selection = Setup.ValidChannels;
  const int n = CountAcquired(selection, group.Slots);
  StopWindowTimer(kTimerDmmRefresh);
  // Hiding every grid first means that the grid shown before need not be known.
  for (auto& g : grdDMMValues_) ShowElement(g.get(), 0);
  // The header columns follow the count: 1..5 slots give one, 6..14 two, 15..24 three. A count of
  // 0 needs its own test, since it brings up the full grid while n <= 5 would give it a single
  // column.
  const int columns = n == 0 || n == kDmmCellCount ? 3 : n <= 5 ? 1 : n <= 14 ? 2 : 3;
  for (int c = 0; c < 3; c++) SetColumnStarWidth(grdAxisLabel_.get(), c, c < columns ? kStarShown : 0.0f);
  shown_grid_ = GridForCount(n);
  ShowElement(grdDMMValues_[shown_grid_].get(), 1);
  BindCellGrid(n);
  StartWindowTimer(kTimerDmmRefresh, kDmmRefreshPeriodMs, &DmmRefreshTick);
}

// For three acquired slots, DmmCells[0..2] become cells_[27..29]. For none or all 24 the whole of
// grdDMMValues is bound, cell k to slot k.
void Page_DMM810::BindCellGrid(int n) {
  const int g = GridForCount(n);
  // A smaller grid rebinds its own cells only; the other entries keep theirs.
  for (int i = 0; i < CellsOf(g); i++) State.DmmCells[i] = cells_[FirstCell(g) + i];
}

// Walks the slots as OnRefreshTimer does, so that a brush lands in the same cell as its channel's
// texts. If the page state can't be copied in time, the cells keep their colours.
void Page_DMM810::UpdateCellColors() {
  const ChannelSelection selection = Setup.ValidChannels;
  int32_t channels[kDmmCellCount];
  if (!CopyPageState(kDmmTickWaitMs, channels, nullptr)) return;
  const int n = CountAcquired(selection, channels);
  int k = 0;
  for (int slot = 0; slot < kDmmCellCount; slot++) {
    const bool acquired = IsAcquired(selection, channels[slot]);
    // k moves on only for a slot that gets a cell: with slots 0, 2 and 5 acquired, these go to
    // cells 0, 1 and 2. With nothing acquired no slot is skipped, and all 24 cells are dimmed
    // below.
    if (!acquired && n != 0) continue;
    plat::xaml::Grid* cell = State.DmmCells[k++].get();
    // A slot without a channel has no brush of its own.
    plat::xaml::SolidColorBrush* brush = MeterChannelBrush(channels[slot]);
    plat::xaml::Ref<plat::xaml::Grid> values;
    GetChildAt(cell, kCellValueGrid, &values);
    for (int child : {kValueText, kUnitText}) {
      plat::xaml::Ref<plat::xaml::TextBlock> t;
      if (GetChildTextBlock(values.get(), child, &t) == kHrOk) SetTextBlockForeground(t.get(), brush);
    }
    SetPanelOpacity(cell, acquired ? 1.0f : kDimmed);
  }
}

// Expects State.DmmMinWords and DmmMaxWords to be up to date, which OnRefreshTimer sees to before
// it calls this.
void Page_DMM810::WriteCell(plat::xaml::Grid* cell, int32_t channel, const ChannelSelection& selection) {
  plat::xaml::Ref<plat::xaml::Grid> values_ref;
  GetChildAt(cell, kCellValueGrid, &values_ref);
  plat::xaml::Grid* const values = values_ref.get();
  // -1 stands for an empty slot and also for a blanked function place. Each text is cleared, so
  // nothing of a channel shown in this cell before remains.
  if (channel < 0 || channel >= kDmmChannelCount) {
    for (int child : {kCellLabel, kCellName, kCellMinimum, kCellMaximum}) SetChildText(cell, child, "");
    SetChildText(values, kValueText, "");
    SetChildText(values, kUnitText, "");
    return;
  }
  const auto c = uint8_t(channel);
  SetCellText(cell, kCellLabel, ChannelLabels[c], kLabelChars);
  char text[kValueTextSize];
  std::snprintf(text, sizeof text, "%.*s", int(kNameChars), Setup.ChannelNames[c]);
  // Cuts the trailing spaces only: "AB  " becomes "AB", and a name of nothing but spaces becomes
  // empty.
  for (size_t len = std::strlen(text); len > 0 && text[len - 1] == ' '; len--) text[len - 1] = '\0';
  SetChildText(cell, kCellName, text);
  char unit[kValueTextSize];
  const bool acquired = IsAcquired(selection, channel);
  FormatMeterValueTexts(c, acquired, text, unit);
  SetChildText(values, kValueText, text);
  SetChildText(values, kUnitText, unit);
  if (!acquired) {
    SetChildText(cell, kCellMinimum, "-");
    SetChildText(cell, kCellMaximum, "-");
    return;
  }
  // A counter has no extremes; an input switched on or rescaled has none
  // before its first reading.
  if (c < kInputChannelCount && (Setup.ChannelType[c] == kCounterInput || RawExtremesWaiting(c))) {
    SetChildText(cell, kCellMinimum, "-");
    SetChildText(cell, kCellMaximum, "-");
    return;
  }
  FormatCounterValue(text, c, State.DmmMinWords[c], 0, 0);
  SetCellText(cell, kCellMinimum, text, kExtremeChars);
  FormatCounterValue(text, c, State.DmmMaxWords[c], 0, 0);
  SetCellText(cell, kCellMaximum, text, kExtremeChars);
}

// Called by the window timer, and once directly by SetUp.
void Page_DMM810::OnRefreshTimer() {
  if (!grdDMM_) return;
  // In network analysis mode the refresh turns its own timer off unless one of these two pages is
  // current. It doesn't start it again itself; SelectCellGrid does.
  if (Shared(Setup.NetworkAnalysisMode) == 1 && CurrentPageId != kPageVoie && CurrentPageId != kPageVoieAnalogique) {
    StopWindowTimer(kTimerDmmRefresh);
    return;
  }
  // The extremes as display words; a function channel's are its formula
  // applied to its sources' extremes.
  for (int n = 0; n < kInputChannelCount; n++) {
    State.DmmMinWords[n] = RawToDisplayWord(uint8_t(n), LoadWord(RawMinimum[n]));
    State.DmmMaxWords[n] = RawToDisplayWord(uint8_t(n), LoadWord(RawMaximum[n]));
  }
  // Has to follow the loop: the function channels are worked out in the same array from the input
  // words just stored there. The two calls keep minima and maxima apart.
  ComputeFunctionChannels(State.DmmMinWords);
  ComputeFunctionChannels(State.DmmMaxWords);
  const ChannelSelection selection = Setup.ValidChannels;
  int32_t channels[kDmmCellCount];
  int32_t group_id = 0;
  // If the lock isn't had in time, this tick writes no texts and the cells keep the last ones; the
  // next tick tries again.
  if (!CopyPageState(kDmmTickWaitMs, channels, &group_id)) return;
  const int n = CountAcquired(selection, channels);
  int k = 0;
  for (int slot = 0; slot < kDmmCellCount; slot++) {
    // The count and this test use the same copy of the selection, so they agree even if Setup
    // changes during the walk. With nothing acquired every slot is written, and k then equals
    // slot.
    if (n != 0 && !IsAcquired(selection, channels[slot])) continue;
    plat::xaml::Grid* cell = State.DmmCells[k++].get();
    WriteCell(cell, IsBlankSlot(Setup.ValidChannels, group_id, slot) ? -1 : channels[slot], selection);
  }
  if (Shared(Setup.ValidChannels.LogicChannelsOn) == 1) {
    const uint16_t logic = LoadWord(LogicInputWord);
    // Bit i drives child i: for the word 0x0005, children 0 and 2 are fully lit and the others are
    // at kLogicOff.
    for (int i = 0; i < kLogicInputCount; i++)
      SetChildOpacity(grdValeurLogique_.get(), i, (logic >> i) & 1 ? 1.0f : kLogicOff);
  }
}

// step fills group with the neighbouring group. The cells' texts are not written here: they follow
// with the next tick, while the grid, the caption and the colours change at once.
HRESULT Page_DMM810::StepGroup(Object* sender, RoutedEventArgs* args, int (*step)(ChannelGroup*)) {
  ChannelGroup group{};
  step(&group);
  plat::Mutex* m = State.DmmPageMutex.get();
  if (!m || !m->Lock(kDmmHandlerWaitMs)) return kHrInvalidArg;
  std::memcpy(State.DmmCellChannels, group.Slots, sizeof State.DmmCellChannels);
  State.DmmGroupId = int32_t(group.GroupIndex);
  // Released before UpdateCellColors, which takes the same mutex again through CopyPageState.
  if (!m->Unlock()) return kHrInvalidArg;
  SelectCellGrid(group);
  ShowGroupName(group.GroupIndex);
  UpdateCellColors();
  return sender && args ? kHrHandled : kHrInvalidArg;
}

HRESULT Page_DMM810::OnPrevGroupClick(Object* sender, RoutedEventArgs* args) {
  return StepGroup(sender, args, &PrevChannelGroup);
}

HRESULT Page_DMM810::OnNextGroupClick(Object* sender, RoutedEventArgs* args) {
  return StepGroup(sender, args, &NextChannelGroup);
}

HRESULT Page_DMM810::OnCellClick(Object* sender, RoutedEventArgs* args) {
  // Worked out up front, so that the return after ShowPage needs nothing but a local.
  const HRESULT result = sender && args ? kHrHandled : kHrInvalidArg;
  int32_t channels[kDmmCellCount];
  int32_t group_id = 0;
  if (!CopyPageState(kDmmHandlerWaitMs, channels, &group_id)) return kHrInvalidArg;
  // The touched cell of the visible grid.
  int cell = -1;
  for (int i = 0; i < CellsOf(shown_grid_); i++)
    if (buttons_[FirstCell(shown_grid_) + i].get() == sender) cell = i;
  if (cell < 0) return result;
  // Its slot: the one the refresh writes into it; in grdDMMValues cell k + 1 is slot k.
  int slot = -1;
  // grdDMMValues is shown for no acquired slot or for all 24. In both cases the refresh skips no
  // slot, so cell and slot numbers are the same.
  if (shown_grid_ == 0) {
    slot = cell;
  } else {
    const ChannelSelection selection = Setup.ValidChannels;
    // k counts acquired slots only, as && leaves k++ out for the others. With slots 1, 4 and 7
    // acquired and cell 1 touched, slot 1 takes k = 0, and slot 4 meets k == 1 and is chosen.
    for (int s = 0, k = 0; s < kDmmCellCount && slot < 0; s++)
      if (IsAcquired(selection, channels[s]) && k++ == cell) slot = s;
  }
  // A touch on a cell that shows nothing opens no page: a blanked function place or an empty slot.
  if (slot < 0 || IsBlankSlot(Setup.ValidChannels, group_id, slot) || channels[slot] < 0) return result;
  CurrentChannel = uint8_t(channels[slot]);
  ShowPage(kPageVoieAnalogique);  // this page is gone now
  return result;
}

// The cast of a null pointer is null, so a tick that comes when no page is live does nothing.
void DmmRefreshTick() {
  if (auto* page = dynamic_cast<Page_DMM810*>(DmmPage.get())) page->OnRefreshTimer();
}

QAR_USER_CONTROL_FACTORY(Page_DMM810)
