// Page_VisualisationEPA: the power view. The child order of its grids is the
// layout's contract (scripts/generate_power_view.py): the diagrams 0..4
// circles, 5..7 axes, 8..13 arrows U1, I1, U2, I2, U3, I3; the value panels
// 0..10 texts; the parameter grids 2i background and 2i + 1 text of entry i,
// 28 the fifteenth background, 29 the logic grid; grdReticuleScope child
// k - 1 the graticule of k screens; grdLegendeScope six texts.
#include "analysis/pages/page_visualisation_epa.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <iterator>

#include "acquisition/block_descriptor.h"
#include "acquisition/frame_input.h"
#include "acquisition/module_bus.h"
#include "acquisition/run_display.h"
#include "analysis/network_defaults.h"
#include "analysis/network_quantities.h"
#include "analysis/network_view.h"
#include "chart/channel_value_text.h"
#include "chart/chart_buffers.h"
#include "chart/chart_layout.h"
#include "chart/chart_render.h"
#include "core/channel_set.h"
#include "core/engine_locks.h"
#include "core/lang_text.h"
#include "core/measure_text.h"
#include "core/setup_block.h"
#include "core/texts/analysis_texts.h"
#include "core/value_format.h"
#include "platform/xaml/shape.h"
#include "platform/xaml/transform.h"
#include "recording/recording_services.h"
#include "ui/acquisition/channel_pick_exchange.h"
#include "ui/meter/bargraph_epa.h"  // TurnPhasorArrows
#include "ui/shell/app_shell.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/live_instances.h"
#include "ui/shell/locked_setters.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui/shell/status.h"
#include "ui/shell/user_control_classes.h"
#include "ui/shell/window_timers.h"

namespace {

// One state for the whole program, not one per page: OnGridLoaded finds in it the timers an
// earlier page instance left running.
PowerViewState State;

using plat::xaml::Grid;

// Arrows and traces move every 50 ms; the texts change every 300 ms.
constexpr uint32_t kWavePeriodMs = 50, kValuesPeriodMs = 300;
constexpr uint8_t kSinglePhase = 0, kThreePhase = 2;
constexpr float kFaded = 0.4f;
constexpr size_t kTextSize = 160;
// The diagrams' children.
constexpr int kLastGraticuleShape = 7, kFirstArrow = 8, kArrowCount = 6;
// The value panels' children.
constexpr int kFrequencyText = 6, kFirstInputText = 5;  // text k + 5 for recorder input k
// Inputs 2..5 go to text children 7..10 of the value panel.
constexpr int kFirstAuxInput = 2, kLastAuxInput = 5;
// The parameter grids.
constexpr int kParamCells = 14;         // cells with a text
// Entry 14, the fifteenth, has a background but no text child of its own.
constexpr int kParamShownEntries = 15;  // the fourteen text cells and the logic cell
constexpr int kLastCellBackground = 28, kParamColumns = 3;
constexpr int kLogicDigitCount = 16;
// The scope.
constexpr int kScreenGraticules = 6, kLegendRows = 6, kSharedCurveCount = 6;

// Any stored value other than 1 reads as 0, which keeps the sum in DisplayLayoutCode within 0..15.
uint8_t Flag(const uint8_t& b) { return Shared(b) == 1 ? 1 : 0; }
uint8_t HarmonicsShown() { return Flag(Setup.NetworkSettings.HarmonicsDisplayOn); }
uint8_t ScopeShown() { return Flag(Setup.NetworkSettings.NetworkByte528B); }
uint8_t FresnelShown() { return Flag(Setup.NetworkSettings.NetworkByte528C); }
uint8_t ParametersShown() { return Flag(Setup.NetworkSettings.NetworkByte528D); }
uint8_t NetworkTypeNow() { return Shared(Setup.NetworkSettings.NetworkType); }
// Returned by reference because RefreshScopeScreens passes its address to the locked setter.
uint8_t& ScopeScreenCount() { return Setup.NetworkGridLayout.GridCount; }

// The wave and value timers stop themselves as soon as this is false, so leaving the page needs no
// explicit stop.
bool TimersMayRun() {
  return CurrentPageId.load() == kPageVisualisationEPA && Shared(Setup.NetworkAnalysisMode) != 0;
}

// Null when no power view is registered or the registered object is of another class; the timer
// callbacks then do nothing.
Page_VisualisationEPA* LivePage() { return dynamic_cast<Page_VisualisationEPA*>(ActivePowerView.get()); }

HRESULT Result(const void* sender, const void* args) { return sender && args ? kHrOk : kHrInvalidArg; }

template <class T>
T Relaxed(T& v) {
  // Each value is read in one piece, but nothing orders it against others: two readings may come
  // from different measurements.
  return std::atomic_ref<T>(v).load(std::memory_order_relaxed);
}

// ---- the sixteen arrangements ----

// The blocks the arrangement table names.
enum Block : uint16_t {
  kLeftBlock = 1 << 0,   // grdVisuGauche
  kSmallDiagram = 1 << 1,  // grdFresnelEPA
  kLargeDiagram = 1 << 2,  // grdGdFresnelEPA
  kBottomValues = 1 << 3,  // grdFresnelBottom
  kRightValues = 1 << 4,   // grdFresnelRight
  kTopTable = 1 << 5,      // grdParametresTop
  kLeftTable = 1 << 6,     // grdParametresLeft
  kScope = 1 << 7,         // grdScope
  kHarmonics = 1 << 8,     // grdHarmonique
};
// The small diagram normally goes with the bottom values and the large one with the right values.
// Arrangement 15 is the exception, with the small diagram beside the right values.
constexpr uint16_t kSmallFresnelOn = kSmallDiagram | kBottomValues, kSmallFresnelOff = kLargeDiagram | kRightValues;
constexpr uint16_t kLeftListOn = kLeftTable, kLeftListOff = kTopTable;

// The changes that remove definitions cannot be undone here, since no code in the page adds rows
// or columns back.
enum class GridChange : uint8_t {
  None,
  OneRootColumn,  // the first column definitions of grdVisuEPA removed down to one
  RowsToOne,      // the first row definitions of grdVisuDroite removed down to one
  RowsToTwoAuto,  // down to two, the first of them then Auto
  ScopeAndHarmonics,
};

// A block named in neither mask keeps the visibility it has; one named in both would end up
// hidden, because ApplyDisplayLayout tests hidden second.
struct Arrangement {
  uint16_t shown, hidden;
  GridChange change;
};

// By code: 8 harmonics + 4 parameters + 2 scope + Fresnel.
constexpr Arrangement kArrangements[16] = {
    {0, kLeftBlock | kTopTable | kScope | kHarmonics, GridChange::None},
    {kLargeDiagram | kRightValues, kSmallDiagram | kBottomValues | kTopTable | kLeftTable | kScope | kHarmonics,
     GridChange::OneRootColumn},
    {kScope, kLeftBlock | kTopTable | kHarmonics, GridChange::RowsToOne},
    {kSmallFresnelOn | kScope, kSmallFresnelOff | kTopTable | kLeftTable | kHarmonics, GridChange::RowsToOne},
    {kTopTable, kLeftBlock | kScope | kHarmonics, GridChange::RowsToOne},
    {kSmallFresnelOn | kTopTable, kSmallFresnelOff | kLeftTable | kScope | kHarmonics, GridChange::RowsToOne},
    {kTopTable | kScope, kLeftBlock | kHarmonics, GridChange::RowsToTwoAuto},
    {kSmallFresnelOn | kTopTable | kScope, kSmallFresnelOff | kLeftTable | kHarmonics, GridChange::RowsToTwoAuto},
    {kHarmonics, kLeftBlock | kTopTable | kScope, GridChange::RowsToOne},
    {kSmallFresnelOn | kHarmonics, kSmallFresnelOff | kTopTable | kLeftTable | kScope, GridChange::RowsToOne},
    {kScope | kHarmonics, kLeftBlock | kTopTable, GridChange::ScopeAndHarmonics},
    {kSmallFresnelOn | kScope | kHarmonics, kSmallFresnelOff | kTopTable | kLeftTable, GridChange::ScopeAndHarmonics},
    {kTopTable | kHarmonics, kLeftBlock | kScope, GridChange::RowsToTwoAuto},
    {kSmallFresnelOn | kTopTable | kHarmonics, kSmallFresnelOff | kLeftTable | kScope, GridChange::RowsToTwoAuto},
    {kLeftListOn | kScope | kHarmonics, kLeftListOff | kSmallDiagram | kLargeDiagram | kBottomValues | kRightValues,
     GridChange::ScopeAndHarmonics},
    {kSmallDiagram | kRightValues | kLeftListOn | kScope | kHarmonics, kLeftListOff | kLargeDiagram | kBottomValues,
     GridChange::ScopeAndHarmonics},
};

// The last definitions survive: rows A, B, C cut down to one leave C at index 0. A grid already at
// or below the number is not changed, so repeated calls do no harm.
void RemoveFirstRowsDownTo(Grid* grid, size_t keep) {
  if (!grid) return;
  auto& rows = grid->RowDefinitions();
  while (rows.Count() > keep) rows.RemoveAt(0);
}

void RemoveFirstColumnsDownTo(Grid* grid, size_t keep) {
  if (!grid) return;
  auto& cols = grid->ColumnDefinitions();
  while (cols.Count() > keep) cols.RemoveAt(0);
}

// The shared element moved into the panel, out of the panel that held it.
void MoveShared(plat::xaml::Panel* panel, plat::xaml::FrameworkElement* element) {
  // An element can be the child of one panel only, so it leaves its old parent before it is added.
  // It goes to the end of the new panel, so the order of the calls is the drawing order.
  if (!panel || !element) return;
  if (auto* previous = dynamic_cast<plat::xaml::Panel*>(element->Parent())) previous->Children().Remove(element);
  panel->Children().Add(element);
}

// "name = value unit" of an analysis input's rms value.
void NetworkReading(char* text, const char* name, int n) {
  // The rms value is in sample units; FormatNetworkValue scales it and appends the unit. The text
  // buffer must hold kTextSize bytes.
  char value[kValueTextSize];
  FormatNetworkValue(value, uint8_t(n), float(Relaxed(NetworkValues.Rms[n])), 1);
  std::snprintf(text, kTextSize, "%s = %s", name, value);
}

// The label of a recorder input, a blank and its current reading.
void InputReading(char* text, int ch) {
  // The channel is not range-checked here; the callers pass the auxiliary inputs 2..5.
  char value[kValueTextSize];
  FormatChannelCounterValue(value, uint8_t(ch), 1, 1);
  std::snprintf(text, kTextSize, "%s %s", ChannelLabels[ch], value);
}

// The parameter's entry of a list, empty beyond it.
const char* ListItem(const LangText& list, uint32_t n, uint32_t count) {
  // The comparison is made on the full 32-bit number before it is narrowed: 256 cut to 8 bits
  // would otherwise pick entry 0.
  return n < count ? GetLangTextItem(list, uint8_t(n)) : "";
}

// Lengths of the form lists, used as bounds by ListItem.
constexpr uint32_t kFormCount = 7, kPowerFormCount = 3;
// Positions of these names in TxtEpaQuantities; they must follow any change of that list.
constexpr uint8_t kPowerFactorItem = 3, kFrequencyItem = 4, kEnergyItem = 8;

// The entries the table shows: the parameter count, at most the fourteen
// text cells and the logic cell.
int ShownEntryCount() {
  return std::min<int>(Shared(Setup.NetworkSettings.NetworkChannelCount), kParamShownEntries);
}
bool HasLogicEntry(int n) {
  // Only the entries on show are searched, so a logic entry beyond them does not claim a cell.
  for (int i = 0; i < n; i++)
    if (EpaQuantityOf(Setup.EpaParamWords[i]) == kEpaLogicInputs) return true;
  return false;
}

}  // namespace


const PowerViewState& PowerViewTimers() { return State; }

void ResetPowerViewState() {
  // Only the ids are forgotten; no window timer is stopped. One that still fires finds no live
  // page and returns, or stops itself.
  State = {};
  ActivePowerView = nullptr;
}

void EmptyCurveHook(uint8_t, float*, float*) {}

// Each name must match the element's name in the layout. The graticules fill an array: index k
// holds the one for k + 1 screens, which RefreshScopeScreens relies on.
const ElementBinding Page_VisualisationEPA::kElements[38] = {
    Bind<&Page_VisualisationEPA::grdVisuEPA_>("grdVisuEPA"),
    Bind<&Page_VisualisationEPA::usrStatusVisuEPA_>("usrStatusVisuEPA"),
    Bind<&Page_VisualisationEPA::grdVisuGauche_>("grdVisuGauche"),
    Bind<&Page_VisualisationEPA::grdFresnelEPA_>("grdFresnelEPA"),
    Bind<&Page_VisualisationEPA::btngrdFresnel_14_>("btngrdFresnel_14"),
    Bind<&Page_VisualisationEPA::grdGdFresnelEPA_>("grdGdFresnelEPA"),
    Bind<&Page_VisualisationEPA::btngrdGrdFresnel_14_>("btngrdGrdFresnel_14"),
    Bind<&Page_VisualisationEPA::grdFresnelBottom_>("grdFresnelBottom"),
    Bind<&Page_VisualisationEPA::btngrdFresnelBottom_7_>("btngrdFresnelBottom_7"),
    Bind<&Page_VisualisationEPA::grdFresnelRight_>("grdFresnelRight"),
    Bind<&Page_VisualisationEPA::btngrdFresnelRight_7_>("btngrdFresnelRight_7"),
    Bind<&Page_VisualisationEPA::grdParametresLeft_>("grdParametresLeft"),
    Bind<&Page_VisualisationEPA::grdValeurLogiqueEPALeft_>("grdValeurLogiqueEPALeft"),
    Bind<&Page_VisualisationEPA::btngrdParametreLeft_30_>("btngrdParametreLeft_30"),
    Bind<&Page_VisualisationEPA::grdVisuDroite_>("grdVisuDroite"),
    Bind<&Page_VisualisationEPA::grdParametresTop_>("grdParametresTop"),
    Bind<&Page_VisualisationEPA::grdValeurLogiqueEPATop_>("grdValeurLogiqueEPATop"),
    Bind<&Page_VisualisationEPA::btngrdParametreTop_30_>("btngrdParametreTop_30"),
    Bind<&Page_VisualisationEPA::grdScope_>("grdScope"),
    Bind<&Page_VisualisationEPA::recgrdScope_>("recgrdScope"),
    Bind<&Page_VisualisationEPA::imgScope_>("imgScope"),
    Bind<&Page_VisualisationEPA::grdReticuleScope_>("grdReticuleScope"),
    BindAt<&Page_VisualisationEPA::grdReticule_, 0>("grd1ReticuleScope"),
    BindAt<&Page_VisualisationEPA::grdReticule_, 1>("grd2ReticuleScope"),
    BindAt<&Page_VisualisationEPA::grdReticule_, 2>("grd3ReticuleScope"),
    BindAt<&Page_VisualisationEPA::grdReticule_, 3>("grd4ReticuleScope"),
    BindAt<&Page_VisualisationEPA::grdReticule_, 4>("grd5ReticuleScope"),
    BindAt<&Page_VisualisationEPA::grdReticule_, 5>("grd6ReticuleScope"),
    Bind<&Page_VisualisationEPA::grdVoieScope_>("grdVoieScope"),
    Bind<&Page_VisualisationEPA::grdLegendeScope_>("grdLegendeScope"),
    Bind<&Page_VisualisationEPA::grdHarmonique_>("grdHarmonique"),
    Bind<&Page_VisualisationEPA::recgrdHarmonique_>("recgrdHarmonique"),
    Bind<&Page_VisualisationEPA::grdLegendeHarmonique_>("grdLegendeHarmonique"),
    Bind<&Page_VisualisationEPA::grdReticuleHarmonique_>("grdReticuleHarmonique"),
    Bind<&Page_VisualisationEPA::grdHistogramme_>("grdHistogramme"),
    Bind<&Page_VisualisationEPA::plnCurseurHarmonique_>("plnCurseurHarmonique"),
    Bind<&Page_VisualisationEPA::grdEchelleXHarmonique_>("grdEchelleXHarmonique"),
    Bind<&Page_VisualisationEPA::btnPleinEcranVisuEPA_>("btnPleinEcranVisuEPA"),
};

void Page_VisualisationEPA::AttachHandlers() {
  AttachLoaded(grdVisuEPA_.get(), &Page_VisualisationEPA::OnGridLoaded);
  // The keys of both the small and the large variants are attached, because the arrangement that
  // decides which of them is visible is chosen only at load.
  for (auto* key : {btngrdFresnel_14_.get(), btngrdGrdFresnel_14_.get(), btngrdFresnelBottom_7_.get(),
                    btngrdFresnelRight_7_.get()})
    AttachClick(key, &Page_VisualisationEPA::OnFresnelClick);
  AttachClick(btngrdParametreLeft_30_.get(), &Page_VisualisationEPA::OnParameterClick);
  AttachClick(btngrdParametreTop_30_.get(), &Page_VisualisationEPA::OnParameterClick);
  AttachClick(btnPleinEcranVisuEPA_.get(), &Page_VisualisationEPA::OnExitFullScreen);
  AttachSizeChanged(grdVoieScope_.get(), &Page_VisualisationEPA::OnScopeSizeChanged);
  // The three elements have different types and are cast to their common base to share one list.
  for (plat::xaml::UIElement* e : {static_cast<plat::xaml::UIElement*>(recgrdHarmonique_.get()),
                                   static_cast<plat::xaml::UIElement*>(grdHistogramme_.get()),
                                   static_cast<plat::xaml::UIElement*>(plnCurseurHarmonique_.get())}) {
    AttachMouseDown(e, &Page_VisualisationEPA::OnHarmonicsPointer);
    AttachMouseUp(e, &Page_VisualisationEPA::OnHarmonicsPointer);
    AttachMouseMove(e, &Page_VisualisationEPA::OnHarmonicsPointer);
  }
}

HRESULT Page_VisualisationEPA::OnGridLoaded(Object* sender, RoutedEventArgs* args) {
  // Must come first: it sets the active diagram, value, parameter and logic grids that the steps
  // below work on.
  ApplyDisplayLayout();
  // Texts 9 and 10 belong to recorder inputs 4 and 5.
  if (OptionalInputsFitted == 0) {
    ShowChild(active_values_.get(), 9, 0);
    ShowChild(active_values_.get(), 10, 0);
  }
  DimUnselectedValueTexts();
  ApplyViewColours();
  RefreshScopeScreens();
  FillParameterTable();
  ShowFullScreen(FullScreenFlag == 1);
  // The scope area is measured only when the scope is on show; the wave timer and the size handler
  // measure it again later.
  if (ScopeShown() == 1) MeasureScopeArea();
  // Timers left by an earlier instance are stopped before the trace surface is replaced and the
  // run state reset.
  if (State.WaveTimerId != 0) StopWindowTimer(kTimerEpaWaveform);
  if (State.ValuesTimerId != 0) StopWindowTimer(kTimerEpaValues);
  AttachTraceSurface();
  ResetRunState();
  // Registered before the timers start, so that their first tick already finds this page.
  ActivePowerView = this;
  // The id is recorded only if the timer really started; 0 keeps meaning that none is running.
  if (StartWindowTimer(kTimerEpaWaveform, kWavePeriodMs, &Page_VisualisationEPA::OnWaveTimer))
    State.WaveTimerId = kTimerEpaWaveform;
  if (StartWindowTimer(kTimerEpaValues, kValuesPeriodMs, &Page_VisualisationEPA::OnValuesTimer))
    State.ValuesTimerId = kTimerEpaValues;
  // The arguments are judged last: the page is set up even when one of them is null.
  return Result(sender, args);
}

uint8_t Page_VisualisationEPA::DisplayLayoutCode() {
  // Parameters and Fresnel on with the rest off give 4 + 1 = 5, the row of the table with the
  // small diagram, the bottom values and the top table.
  return uint8_t(8 * HarmonicsShown() + 4 * ParametersShown() + 2 * ScopeShown() + FresnelShown());
}

void Page_VisualisationEPA::ApplyDisplayLayout() {
  const Arrangement& a = kArrangements[DisplayLayoutCode()];
  const struct {
    Block block;
    plat::xaml::UIElement* element;
  } blocks[] = {{kLeftBlock, grdVisuGauche_.get()},    {kSmallDiagram, grdFresnelEPA_.get()},
                {kLargeDiagram, grdGdFresnelEPA_.get()}, {kBottomValues, grdFresnelBottom_.get()},
                {kRightValues, grdFresnelRight_.get()},  {kTopTable, grdParametresTop_.get()},
                {kLeftTable, grdParametresLeft_.get()},  {kScope, grdScope_.get()},
                {kHarmonics, grdHarmonique_.get()}};
  // The two masks are applied block by block before the active grids are picked below, since that
  // choice reads the resulting visibility.
  for (const auto& b : blocks) {
    if (a.shown & b.block) ShowElementPtr(b.element, 1);
    if (a.hidden & b.block) ShowElementPtr(b.element, 0);
  }
  switch (a.change) {
    case GridChange::None: break;
    case GridChange::OneRootColumn: RemoveFirstColumnsDownTo(grdVisuEPA_.get(), 1); break;
    case GridChange::RowsToOne: RemoveFirstRowsDownTo(grdVisuDroite_.get(), 1); break;
    case GridChange::RowsToTwoAuto:
      RemoveFirstRowsDownTo(grdVisuDroite_.get(), 2);
      // Without a height of its own the first remaining row would keep the one from the layout;
      // Auto fits it to its content.
      if (grdVisuDroite_ && grdVisuDroite_->RowDefinitions().Count() > 0)
        grdVisuDroite_->RowDefinitions().At(0)->SetHeight(plat::xaml::GridLength::Auto());
      break;
    case GridChange::ScopeAndHarmonics:
      // No row is removed in this case, so scope and harmonics are placed in rows 1 and 2
      // explicitly.
      if (grdScope_) grdScope_->SetGridRow(1);
      if (grdHarmonique_) grdHarmonique_->SetGridRow(2);
      break;
  }
  // Diagram and value panel are chosen separately because arrangement 15 combines the small
  // diagram with the right panel. With neither large diagram nor right panel visible, the small
  // and bottom ones are taken, even if hidden.
  active_fresnel_ = grdGdFresnelEPA_ && grdGdFresnelEPA_->IsVisible() ? grdGdFresnelEPA_ : grdFresnelEPA_;
  active_values_ = grdFresnelRight_ && grdFresnelRight_->IsVisible() ? grdFresnelRight_ : grdFresnelBottom_;
  // Table and logic grid follow the same test, so they always belong to the same side.
  const bool top = grdParametresTop_ && grdParametresTop_->IsVisible();
  active_parameters_ = top ? grdParametresTop_ : grdParametresLeft_;
  active_logic_ = top ? grdValeurLogiqueEPATop_ : grdValeurLogiqueEPALeft_;
}

// ---- the parameter table ----

void Page_VisualisationEPA::LayoutParameterTable() {
  if (ParametersShown() != 1) return;
  // Five entries without a logic entry: texts = 5, last = 4 and 4 / 3 + 1 = 2 rows remain. Texts
  // of cells 5..13 are hidden, but backgrounds only from cell 6, so the second row stays filled to
  // its end.
  const int n = ShownEntryCount();
  const int logic = HasLogicEntry(n) ? 1 : 0;
  // The logic entry takes one place among the n and needs no text cell. Fifteen entries without
  // one are cut to fourteen texts.
  const int texts = std::min(n - logic, kParamCells);
  // With no entries this stays 0, so one row and one column remain.
  const int last = std::max(n - 1, 0);
  RemoveFirstRowsDownTo(grdParametresTop_.get(), size_t(last / kParamColumns + 1));
  // One or two entries do not fill a row, so the columns shrink to their number.
  if (last < 2) RemoveFirstColumnsDownTo(grdParametresTop_.get(), size_t(std::max(n, 1)));
  Grid* grid = active_parameters_.get();
  // Text children have odd indices: cell 5 is child 11.
  for (int i = texts; i < kParamCells; i++) ShowChild(grid, 2 * i + 1, 0);
  // Backgrounds have even indices; hiding starts at the first cell of the first unused row.
  for (int i = kParamColumns * (last / kParamColumns) + kParamColumns; i < kParamCells; i++) ShowChild(grid, 2 * i, 0);
  ShowElementPtr(active_logic_.get(), uint8_t(logic));
  if (logic == 1) {
    if (grdValeurLogiqueEPATop_) {
      // The top logic grid moves to the place of the last entry: last = 4 puts it in row 1, column
      // 1. The left one is not moved.
      grdValeurLogiqueEPATop_->SetGridRow(last / kParamColumns);
      grdValeurLogiqueEPATop_->SetGridColumn(last % kParamColumns);
    }
  } else {
    // Child 28 is the fifteenth background, which has no text to show when there is no logic grid.
    ShowChild(grid, kLastCellBackground, 0);
  }
}

void Page_VisualisationEPA::FillParameterTable() {
  // The layout hides unused cells first; the loop below then colours and fills only those that
  // stay. The values timer later repeats the filling alone.
  LayoutParameterTable();
  const int n = ShownEntryCount();
  const int texts = std::min(n - (HasLogicEntry(n) ? 1 : 0), kParamCells);
  for (int i = 0; i < texts; i++) {
    ColourParameterCell(i);
    FillParameterCell(i);
  }
}

void Page_VisualisationEPA::ColourParameterCell(int i) {
  if (ParametersShown() != 1 || i < 0 || i >= kParamCells) return;
  SetChildColor(active_parameters_.get(), 2 * i + 1, QuantityBrushes[i].get(), 0);
}

void Page_VisualisationEPA::FillParameterCell(int i) {
  // The bound is the number of quantities, not of text cells, because a logic entry may stand at
  // index 14 and is written to its own grid.
  if (ParametersShown() != 1 || i < 0 || i >= kAnalysisQuantityCount) return;
  // Called before QuantitySamples is read below, so that the cell can show the current sample.
  ComputeNetworkChannelSample(uint8_t(i));
  const uint32_t w = Setup.EpaParamWords[i];
  // One setup word carries quantity, form and phase; for harmonics and recorder inputs, series,
  // rank or input number are taken from the same word.
  const uint32_t quantity = EpaQuantityOf(w), form = EpaFormOf(w), phase = EpaPhaseOf(w);
  if (quantity == kEpaLogicInputs) {
    // Read once, so that all sixteen digits belong to the same moment.
    const uint16_t bits = Relaxed(LogicInputWord);
    char digit[4];
    for (int b = 0; b < kLogicDigitCount; b++) {
      // Child b shows bit b: a word of 5 puts a 1 in children 0 and 2 and a 0 in the others.
      std::snprintf(digit, sizeof digit, "%d", (bits >> b) & 1);
      SetChildText(active_logic_.get(), b, digit);
    }
    return;
  }
  if (i >= kParamCells) return;  // an entry without a cell
  char v[kValueTextSize];
  // The stored sample is a whole number: 1500 with a scale of 0.1 is shown as 150.
  FormatMeasureValueAndUnit(v, uint8_t(i), float(Relaxed(QuantitySamples[i])) * Relaxed(QuantityScales[i]), 0);
  // In a single-phase network, or for a total, voltage and current are written without a phase
  // number.
  const bool whole = NetworkTypeNow() == kSinglePhase || phase == kEpaTotal;
  char text[kTextSize] = {};
  switch (quantity) {
    case kEpaVoltage:
    case kEpaCurrent: {
      // Phases are stored from 0 and shown from 1: voltage with phase 1 reads "U2".
      const char* letter = quantity == kEpaVoltage ? "U" : "I";
      const char* name = ListItem(TxtEpaForms, form, kFormCount);
      if (whole)
        std::snprintf(text, sizeof text, "%s %s %s", letter, name, v);
      else
        std::snprintf(text, sizeof text, "%s%u %s %s", letter, unsigned(phase + 1), name, v);
      break;
    }
    case kEpaPower:
      // A form beyond the three names leaves the name empty; the value is still shown.
      std::snprintf(text, sizeof text, "P %s %s", ListItem(TxtEpaPowers, form, kPowerFormCount), v);
      break;
    case kEpaEnergy: std::snprintf(text, sizeof text, "%s %s", GetLangTextItem(TxtEpaQuantities, kEnergyItem), v); break;
    case kEpaPowerFactor:
      std::snprintf(text, sizeof text, "%s %s", GetLangTextItem(TxtEpaQuantities, kPowerFactorItem), v);
      break;
    case kEpaFrequency:
      std::snprintf(text, sizeof text, "%s %s", GetLangTextItem(TxtEpaQuantities, kFrequencyItem), v);
      break;
    case kEpaHarmonic: {
      static const char* const kSinglePhaseSeries[] = {"U", "I", "A3", "A4"};
      static const char* const kThreePhaseSeries[] = {"U1", "I1", "U2", "I2"};
      const uint32_t s = EpaSeriesOf(w);
      // The series number selects one of four names; a higher one gives an empty name instead of
      // reading past the array.
      const char* series = s < 4 ? (NetworkTypeNow() == kSinglePhase ? kSinglePhaseSeries : kThreePhaseSeries)[s] : "";
      std::snprintf(text, sizeof text, "%s %s %u %s", series, GetLangText(TxtEpaHarmonic), unsigned(EpaRankOf(w)), v);
      break;
    }
    case kEpaInputChannel: {
      const uint32_t input = EpaInputOf(w);
      // An input without a label leaves the text empty, and the empty text is still written, so an
      // old reading does not stay in the cell.
      if (input >= kLabelledChannelCount) break;
      char reading[kValueTextSize];
      // The input's own current reading replaces the sample formatted above, which is not used in
      // this case.
      FormatChannelCounterValue(reading, uint8_t(input), 1, 1);
      std::snprintf(text, sizeof text, "%s %s", ChannelLabels[input], reading);
      break;
    }
    default: break;
  }
  // Also reached for an unknown quantity, whose cell is thereby emptied.
  SetChildText(active_parameters_.get(), 2 * i + 1, text);
}

void Page_VisualisationEPA::ApplyParameterColours() {
  // Steps over the even children 0..28, which are the fifteen backgrounds.
  for (int c = 0; c <= kLastCellBackground; c += 2) SetChildFill(active_parameters_.get(), c, BackgroundBrush.get(), 0);
  SetPanelBackground(active_logic_.get(), BackgroundBrush.get(), 0);
}

// ---- the Fresnel block ----

void Page_VisualisationEPA::DimUnselectedValueTexts() {
  // Inputs outside the network channel set stay visible at 0.4 opacity; they are not hidden.
  for (int k = kFirstAuxInput; k <= kLastAuxInput; k++)
    SetChildOpacity(active_values_.get(), k + kFirstInputText,
                    ChannelSetHas(Setup.NetworkChannelSet, uint8_t(k)) ? 1.0f : kFaded);
}

void Page_VisualisationEPA::ApplyFresnelColours() {
  Grid* diagram = active_fresnel_.get();
  Grid* values = active_values_.get();
  SetPanelBackground(grdVisuGauche_.get(), BackgroundBrush.get(), 0);
  SetPanelBackground(diagram, BackgroundBrush.get(), 0);
  SetPanelBackground(values, BackgroundBrush.get(), 0);
  // Children 0..7 are the circles and axes, drawn in the grid colour; the arrows start at 8.
  for (int i = 0; i <= kLastGraticuleShape; i++) SetChildStroke(diagram, i, GridBrush.get(), 0);
  const uint8_t type = NetworkTypeNow();
  // A single-phase network hides axes 6 and 7, the arrows of U2, I2, U3 and I3, and value texts
  // 2..5. Types other than single and three-phase leave the visibility as it is.
  if (type == kSinglePhase || type == kThreePhase) {
    const uint8_t shown = type == kThreePhase;
    for (int i : {6, 7, 10, 11, 12, 13}) ShowChild(diagram, i, shown);
    for (int i = 2; i <= 5; i++) ShowChild(values, i, shown);
  }
  for (int k = 0; k < kArrowCount; k++) {
    // Each arrow needs both the stroke and the fill set to its colour.
    SetChildStroke(diagram, kFirstArrow + k, AnalysisBrushes[k].get(), 0);
    SetChildFill(diagram, kFirstArrow + k, AnalysisBrushes[k].get(), 0);
  }
  // The six readings and the frequency use brushes 0..6, the first six matching the arrows.
  for (int k = 0; k <= kFrequencyText; k++) SetChildColor(values, k, AnalysisBrushes[k].get(), 0);
  for (int k = kFirstAuxInput; k <= kLastAuxInput; k++)
    SetChildColor(values, k + kFirstInputText, ChannelBrushes[k].get(), 0);
  if (type == kSinglePhase) {
    // Texts 7 and 8 show recorder inputs 2 and 3, which are left out when only two channels are
    // fitted.
    const uint8_t shown = FittedChannelCount == 2 ? 0 : 1;
    ShowChild(values, 7, shown);
    ShowChild(values, 8, shown);
  } else if (type == kThreePhase) {
    // In a three-phase network these two inputs have no text; WriteValuePanel accordingly starts
    // at input 4.
    ShowChild(values, 7, 0);
    ShowChild(values, 8, 0);
  }
}

void Page_VisualisationEPA::TurnArrows() { TurnPhasorArrows(active_fresnel_.get()); }

void Page_VisualisationEPA::WriteValuePanel() {
  Grid* values = active_values_.get();
  char text[kTextSize];
  const uint8_t type = NetworkTypeNow();
  // Only the texts of the current network type are written; those skipped keep their last content.
  if (type == kSinglePhase) {
    NetworkReading(text, "U", 0);
    SetChildText(values, 0, text);
    NetworkReading(text, "I", 1);
    SetChildText(values, 1, text);
    for (int k = kFirstAuxInput; k <= kLastAuxInput; k++) {
      InputReading(text, k);
      SetChildText(values, k + kFirstInputText, text);
    }
  } else if (type == kThreePhase) {
    static const char* const kNames[] = {"U1", "I1", "U2", "I2", "U3", "I3"};
    // The index serves at once as measured channel, name and text child, so the order U1, I1, U2,
    // I2, U3, I3 must not change.
    for (int n = 0; n < 6; n++) {
      NetworkReading(text, kNames[n], n);
      SetChildText(values, n, text);
    }
    // Inputs 4 and 5 go to texts 9 and 10.
    for (int k = 4; k <= kLastAuxInput; k++) {
      InputReading(text, k);
      SetChildText(values, k + kFirstInputText, text);
    }
  }
  char frequency[kValueTextSize];
  // The frequency is written for every network type.
  FormatChannelValueText(0, double(Relaxed(NetworkValues.Frequency)), "Hz", frequency, sizeof frequency);
  std::snprintf(text, sizeof text, "Fr = %s", frequency);
  SetChildText(values, kFrequencyText, text);
}

// ---- the scope ----

void Page_VisualisationEPA::AttachTraceSurface() {
  // The surface and the pixel address are replaced together under the lock, so that code taking
  // the same lock never meets a new surface with an old address.
  TraceSurfaceLock.Enter();
  // Lets go of the old bitmap before the new one is created.
  TraceSurface = nullptr;
  TraceSurface = plat::xaml::WriteableBitmap::Create();
  if (imgScope_) {
    // The image gets the frame size in pixels, the same as the bitmap below.
    imgScope_->SetWidth(float(FrameWidth));
    imgScope_->SetHeight(float(FrameHeight));
    imgScope_->SetSource(TraceSurface.get());
  }
  if (TraceSurface) {
    // The size must be set before Lock, which supplies the pixel address for a bitmap of that
    // size. The address stays stored after Unlock.
    TraceSurface->SetSize(FrameWidth, FrameHeight);
    TraceSurfacePixels = TraceSurface->Lock();
    TraceSurface->Invalidate();
    TraceSurface->Unlock();
  }
  TraceSurfaceLock.Leave();
}

void Page_VisualisationEPA::MeasureScopeArea() {
  // A missing panel gives 0, and the wave timer draws nothing at a width of 0.
  TraceArea.PowerWidth = grdVoieScope_ ? grdVoieScope_->GetActualWidth() : 0.0f;
  TraceArea.PowerHeight = grdVoieScope_ ? grdVoieScope_->GetActualHeight() : 0.0f;
}

// The scan count the legend and the screens follow: the inputs of the
// scope's set (the engine's count stays at least 1).
static uint32_t ScopeInputCount() {
  // Returns the true count, which may be 0, while WordsPerScan is set to at least 1.
  const uint32_t n = ChannelSetCountWithExtra(Setup.NetworkChannelSet);
  WordsPerScan = uint8_t(std::max<uint32_t>(n, 1));
  return n;
}

void Page_VisualisationEPA::RefreshScopeScreens() {
  const uint32_t inputs = ScopeInputCount();
  // There may not be more screens than inputs; the count is lowered, never raised, to match. With
  // no input it becomes 0, and the next test brings it back to 1.
  if (inputs < ScopeScreenCount()) {
    SetConfigByteLocked(&ScopeScreenCount(), int32_t(inputs));
    PostBackgroundCall(&CommitConfig);
  }
  if (Shared(ScopeScreenCount()) == 0) {
    SetConfigByteLocked(&ScopeScreenCount(), 1);
    PostBackgroundCall(&CommitConfig);
  }
  // A loaded setup may ask for more screens than there are graticules.
  if (Shared(ScopeScreenCount()) > kScreenGraticules) {
    SetConfigByteLocked(&ScopeScreenCount(), kScreenGraticules);
    PostBackgroundCall(&CommitConfig);
  }
  // The corrections above keep the count within 1..6, so this index stays within the six
  // graticules.
  const int shown = Shared(ScopeScreenCount()) - 1;
  for (int k = 0; k < kScreenGraticules; k++) ShowElementPtr(grdReticule_[k].get(), k == shown ? 1 : 0);
  // Only the visible graticule is recoloured; another one gets its colour when it is chosen.
  if (Grid* grid = grdReticule_[shown].get())
    for (size_t i = 0; i < grid->Children().Count(); i++) SetChildStroke(grid, int(i), GridBrush.get(), 0);
  if (ScopeShown() == 1) RefreshScopeLegend();
}

void Page_VisualisationEPA::RefreshScopeLegend() {
  // Called for its effect on WordsPerScan; the count is not needed here.
  ScopeInputCount();
  // Legend row i stands for input i and is visible only if the set contains it.
  for (int i = 0; i < kLegendRows; i++)
    ShowChild(grdLegendeScope_.get(), i, ChannelSetHas(Setup.NetworkChannelSet, uint8_t(i)));
}

void Page_VisualisationEPA::ApplyScopeColours() {
  // The old points go first, so that a curve does not appear in its new panel with the trace of
  // the old one.
  ClearCurvePoints();
  if (grdVoieScope_) grdVoieScope_->Children().Clear();
  // The six curves are shared with other views. The panel that holds curve 0 is emptied
  // completely, which frees any other curves it holds.
  if (CurvePolylines[0])
    if (auto* other = dynamic_cast<plat::xaml::Panel*>(CurvePolylines[0]->Parent())) other->Children().Clear();
  Grid* legend = grdLegendeScope_.get();
  SetPanelBackground(legend, BackgroundBrush.get(), 0);
  if (recgrdScope_) recgrdScope_->SetFill(BackgroundBrush.get());
  // Gives legend text and curve the same colour and brings the curve into this page's panel. The
  // colour goes to the legend even if the curve does not exist.
  const auto host = [&](int i, plat::xaml::SolidColorBrush* brush) {
    SetChildColor(legend, i, brush, 0);
    if (plat::xaml::Polyline* curve = CurvePolylines[i].get()) {
      curve->SetStroke(brush);
      MoveShared(grdVoieScope_.get(), curve);
    }
  };
  const uint8_t type = NetworkTypeNow();
  // Names, colours and hosting of curves 0..3 apply to these two types only.
  if (type == kSinglePhase || type == kThreePhase) {
    static const char* const kSingle[] = {"U", "I", "A3", "A4"};
    static const char* const kThree[] = {"U1", "I1", "U2", "I2"};
    for (int i = 0; i < 4; i++) SetChildText(legend, i, (type == kSinglePhase ? kSingle : kThree)[i]);
    if (type == kSinglePhase) {
      ShowChild(legend, 2, 0);
      ShowChild(legend, 3, 0);
    }
    // In a single-phase network curves 2 and 3 are plain recorder inputs and take the channel
    // colours; otherwise all four take the analysis colours.
    for (int i = 0; i < 4; i++)
      host(i, (type == kSinglePhase && i >= 2 ? ChannelBrushes[i] : AnalysisBrushes[i]).get());
  }
  // Inputs 4 and 5 are recorder inputs in every network type.
  for (int i = 4; i < kSharedCurveCount; i++) host(i, ChannelBrushes[i].get());
  RefreshScopeLegend();
}

// Blocks that are not on show are left alone, which also keeps the shared curves where they are
// when the scope is off.
void Page_VisualisationEPA::ApplyViewColours() {
  if (FresnelShown() == 1) ApplyFresnelColours();
  if (ParametersShown() == 1) ApplyParameterColours();
  if (ScopeShown() == 1) ApplyScopeColours();
}

// ---- full screen and the keys ----

void Page_VisualisationEPA::ShowFullScreen(bool full) {
  // Status bar and exit key are never visible together: the key is the way back while the bar is
  // hidden.
  ShowElementPtr(usrStatusVisuEPA_.get(), full ? 0 : 1);
  ShowElementPtr(btnPleinEcranVisuEPA_.get(), full ? 1 : 0);
  // The icons may have changed while the bar was hidden, so they are brought up to date when it is
  // shown.
  if (!full) UpdateStatusIcons(usrStatusVisuEPA_.get());
}

HRESULT Page_VisualisationEPA::OnExitFullScreen(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  // The flag is cleared as well as the display, since OnGridLoaded reads it to choose the mode at
  // the next load.
  FullScreenFlag = 0;
  ShowFullScreen(false);
  return kHrOk;
}

HRESULT Page_VisualisationEPA::OnFresnelClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  ShowPage(kPageAnalyseReseau);
  return kHrOk;
}

HRESULT Page_VisualisationEPA::OnParameterClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  ShowPage(kPageTriggerEPA);
  return kHrOk;
}

HRESULT Page_VisualisationEPA::OnScopeSizeChanged(Object* sender, SizeChangedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  // The new size must be stored before the chart layout is set up, and the redraw is requested
  // last so that it uses both.
  MeasureScopeArea();
  SetupChartLayout();
  RequestTraceRefresh();
  return kHrOk;
}

// The harmonics graph's touches belong to its block; here only their
// arguments are checked.
HRESULT Page_VisualisationEPA::OnHarmonicsPointer(Object* sender, MouseEventArgs* args) {
  return Result(sender, args);
}

// ---- the timers ----

void Page_VisualisationEPA::OnWaveTimer() {
  // Checked at every tick, because the page can be left or the analysis mode ended between two of
  // them.
  if (!TimersMayRun()) {
    StopWindowTimer(kTimerEpaWaveform);
    return;
  }
  Page_VisualisationEPA* page = LivePage();
  // The timer goes on running here and takes up its work once a live page is registered.
  if (!page) return;
  if (FresnelShown() == 1) {
    // Offsets, angles, arrows: each step uses the result of the one before it. Without a full set
    // of crossings the arrows turn with the last offsets.
    ComputePhaseOffsets();
    ComputePhaseAngles();
    page->TurnArrows();
  }
  if (ScopeShown() == 1) {
    page->MeasureScopeArea();
    // Nothing is drawn before the layout has given the panel a width, or while a record view is
    // active.
    if (TraceArea.PowerWidth > 0.0f && RecordViewActive.load() == 0) DrawNetworkView();
  }
}

void Page_VisualisationEPA::OnValuesTimer() {
  if (!TimersMayRun()) {
    StopWindowTimer(kTimerEpaValues);
    return;
  }
  Page_VisualisationEPA* page = LivePage();
  if (!page) return;
  if (FresnelShown() == 1) page->WriteValuePanel();
  if (ParametersShown() == 1) {
    // Limited by the number of quantities, not by the cells on show: FillParameterCell also
    // computes the sample of an entry without a cell before it returns.
    const int n = std::min<int>(Shared(Setup.NetworkSettings.NetworkChannelCount), kAnalysisQuantityCount);
    for (int i = 0; i < n; i++) page->FillParameterCell(i);
  }
}

QAR_USER_CONTROL_FACTORY(Page_VisualisationEPA)
