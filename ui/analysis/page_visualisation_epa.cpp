// Page_VisualisationEPA: the power view. The child order of its grids is the
// layout's contract (scripts/generate_power_view.py): the diagrams 0..4
// circles, 5..7 axes, 8..13 arrows U1, I1, U2, I2, U3, I3; the value panels
// 0..10 texts; the parameter grids 2i background and 2i + 1 text of entry i,
// 28 the fifteenth background, 29 the logic grid; grdReticuleScope child
// k - 1 the graticule of k screens; grdLegendeScope six texts.
#include "ui/analysis/page_visualisation_epa.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "acquisition/block_descriptor.h"
#include "acquisition/frame_input.h"
#include "acquisition/module_bus.h"
#include "acquisition/run_display.h"
#include "analysis/harmonic_analysis.h"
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
#include "ui/meter/bargraph_epa.h"  // TurnPhasorArrows, the window timers
#include "ui/shell/app_shell.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/live_instances.h"
#include "ui/shell/locked_setters.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui/shell/status.h"
#include "ui/shell/user_control_classes.h"
#include "ui/shell/view_full_screen.h"
#include "ui/shell/window_timers.h"

namespace {

// File-scope state shared by the page's handlers, the timer handlers and the free functions below:
// timer ids, the drag flag and the flags of the harmonics series. It outlives a page instance,
// which is how a newly loaded page can stop the timers that an earlier one started. PowerViewNow
// hands it out read-only.
PowerViewState State;

using plat::xaml::Grid;

constexpr uint8_t kSinglePhase = 0, kThreePhase = 2;
constexpr float kFaded = 0.4f;
constexpr size_t kTextSize = 160;
// The diagrams' children.
constexpr int kLastGraticuleShape = 7;
// The value panels' children.
constexpr int kFirstInputText = 5;  // text k + 5 for recorder input k
// With the offset of 5 above, these inputs own children 7 to 10 of a value panel.
constexpr int kFirstAuxInput = 2, kLastAuxInput = 5;
// The parameter grids.
constexpr int kParamCells = 14;         // cells with a text
constexpr int kParamShownEntries = 15;  // the fourteen text cells and the logic cell
// Child 28 is 2 * 14, the background of the fifteenth entry. That entry has no text child of its
// own, because child 29 is the logic grid.
constexpr int kLastCellBackground = 28, kParamColumns = 3;
constexpr int kLogicDigitCount = 16;
// The scope.
constexpr int kScreenGraticules = 6, kLegendRows = 6, kSharedCurveCount = 6;
// The harmonics graph: bar 49s + c of grdHistogramme for series s in column
// c (rank c + 2), the cursor after the bars; grdReticuleHarmonique's lines
// 0..7 and scale label k at child 8 + k; grdLegendeHarmonique's captions.
constexpr int kHarmonicColumns = 49, kHarmonicSeries = 4, kFirstRank = 2, kLastRank = 50;
// 49 * 4 = 196, the child right after the last bar (49 * 3 + 48 = 195).
constexpr int kHarmonicCursorChild = kHarmonicColumns * kHarmonicSeries;
// Six labels bound five rows, since the zero line is labelled too: label k reads k times the step.
constexpr int kHarmonicLines = 8, kFirstScaleLabel = 8, kScaleLabels = 6, kScaleRows = 5;
constexpr int kSeriesCaption = 0, kHarmonicCaption = 1;
// Floor for the largest level that sets the scale. With small harmonics the step stays at 1 and
// the graph runs from 0 to 5 %, so noise is not stretched to full height.
constexpr int kLowestScalePercent = 5;
// This source shows the one channel of the HarmonicsChannel setting. Lower sources index
// kSeriesChoices; a higher one selects no series.
constexpr uint8_t kSourceOneChannel = 3;
// The graph is taken to end at the right edge of the screen.
constexpr float kScreenWidth = 1024.0f;

// The names of the four analysed channels.
constexpr const char* kSinglePhaseSeriesNames[kHarmonicSeries] = {"U", "I", "A3", "A4"};
constexpr const char* kThreePhaseSeriesNames[kHarmonicSeries] = {"U1", "I1", "U2", "I2"};

// The series of the harmonics sources 0..2 with their caption: single-phase,
// then the other network types.
struct SeriesChoice {
  // One flag per analysed channel, in the order of the name tables above; 1 shows the series.
  uint8_t single_phase[kHarmonicSeries];
  const char* single_phase_caption;
  uint8_t other[kHarmonicSeries];
  const char* other_caption;
};
// Indexed by the source, so callers test source < kSourceOneChannel first. The flags and the
// caption of a row must agree, because they are applied in separate places.
constexpr SeriesChoice kSeriesChoices[kSourceOneChannel] = {
    {{1, 0, 0, 0}, "U", {1, 0, 1, 0}, "U1 U2"},
    {{0, 1, 0, 0}, "I", {0, 1, 0, 1}, "I1 I2"},
    {{1, 1, 0, 0}, "U I", {1, 1, 1, 1}, "U1 I1 U2 I2"},
};

uint8_t HarmonicSourceNow() { return Shared(Setup.NetworkSettings.HarmonicSource); }
// The rank under the cursor (the setup keeps it within 2..50).
int CursorRank() { return std::clamp<int>(Shared(Setup.NetworkSettings.HarmonicsRank), kFirstRank, kLastRank); }

// Any setup byte other than 1 counts as off. This keeps DisplayLayoutCode within 0..15 whatever a
// loaded setup holds.
uint8_t Flag(uint8_t b) { return b == 1 ? 1 : 0; }
uint8_t HarmonicsShown() { return Flag(Shared(Setup.NetworkSettings.HarmonicsDisplayOn)); }
uint8_t ScopeShown() { return Flag(Shared(Setup.NetworkSettings.NetworkByte528B)); }
uint8_t FresnelShown() { return Flag(Shared(Setup.NetworkSettings.NetworkByte528C)); }
uint8_t ParametersShown() { return Flag(Shared(Setup.NetworkSettings.NetworkByte528D)); }
uint8_t NetworkTypeNow() { return Shared(Setup.NetworkSettings.NetworkType); }
// Returns a reference because SetConfigByteLocked needs the address of the byte; readers go
// through Shared.
uint8_t& ScopeScreenCount() { return Setup.NetworkGridLayout.GridCount; }

// Both window timers ask this at every tick and stop themselves once another page is current or
// the network analysis mode is 0.
bool TimersMayRun() { return CurrentPageId.load() == kPageVisualisationEPA && Shared(Setup.NetworkAnalysisMode) != 0; }

// Null until a page has loaded, after ResetPowerViewState, or when the registered object is of
// another class. Callers must test it.
Page_VisualisationEPA* LivePage() { return dynamic_cast<Page_VisualisationEPA*>(ActivePowerView.get()); }

HRESULT Result(const void* sender, const void* args) { return sender && args ? kHrOk : kHrInvalidArg; }

// Reads one value that another thread may be writing, without tearing. Relaxed order promises
// nothing between two such reads, so a pair of values may come from different updates.
template <class T>
T Relaxed(T& v) {
  return std::atomic_ref<T>(v).load(std::memory_order_relaxed);
}

// ---- the sixteen arrangements ----

// The blocks the arrangement table names.
enum Block : uint16_t {
  // One bit per block, so that a row of the table can name any mix of blocks in a 16-bit mask.
  kLeftBlock = 1 << 0,     // grdVisuGauche
  kSmallDiagram = 1 << 1,  // grdFresnelEPA
  kLargeDiagram = 1 << 2,  // grdGdFresnelEPA
  kBottomValues = 1 << 3,  // grdFresnelBottom
  kRightValues = 1 << 4,   // grdFresnelRight
  kTopTable = 1 << 5,      // grdParametresTop
  kLeftTable = 1 << 6,     // grdParametresLeft
  kScope = 1 << 7,         // grdScope
  kHarmonics = 1 << 8,     // grdHarmonique
};
// Each On mask is paired with the Off mask of the alternative blocks. A row puts one in shown and
// the other in hidden, so the small and the large form of a block do not appear together.
constexpr uint16_t kSmallFresnelOn = kSmallDiagram | kBottomValues, kSmallFresnelOff = kLargeDiagram | kRightValues;
constexpr uint16_t kLeftListOn = kLeftTable, kLeftListOff = kTopTable;

// Changes to the row and column definitions that go with an arrangement, to give the space of the
// hidden blocks to those that remain.
enum class GridChange : uint8_t {
  None,
  OneRootColumn,  // the first column definitions of grdVisuEPA removed down to one
  RowsToOne,      // the first row definitions of grdVisuDroite removed down to one
  RowsToTwoAuto,  // down to two, the first of them then Auto
  ScopeAndHarmonics,
};

// A block in neither mask keeps the visibility it has.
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

// Definitions go from the front, so the last ones survive and children keep their row numbers. A
// grid that has no more than keep rows is left alone. The page adds no definition back, so the
// change lasts for the life of the grid.
void RemoveFirstRowsDownTo(Grid* grid, size_t keep) {
  if (!grid) return;
  auto& rows = grid->RowDefinitions();
  while (rows.Count() > keep) rows.RemoveAt(0);
}

// The column counterpart, with the same one-way effect.
void RemoveFirstColumnsDownTo(Grid* grid, size_t keep) {
  if (!grid) return;
  auto& cols = grid->ColumnDefinitions();
  while (cols.Count() > keep) cols.RemoveAt(0);
}

// The parameter's entry of a list, empty beyond it.
const char* ListItem(const LangText& list, uint32_t n, uint32_t count) {
  // The bound is tested on the full 32-bit number before the cast; otherwise 256 would wrap to
  // entry 0.
  return n < count ? GetLangTextItem(list, uint8_t(n)) : "";
}

// Lengths of the two name lists as ListItem checks them: a form beyond its list gives an empty
// name in the cell.
constexpr uint32_t kFormCount = 7, kPowerFormCount = 3;
constexpr uint8_t kPowerFactorItem = 3, kFrequencyItem = 4, kEnergyItem = 8;

// The entries the table shows: the parameter count, at most the fourteen
// text cells and the logic cell.
int ShownEntryCount() { return std::min<int>(Shared(Setup.NetworkSettings.NetworkChannelCount), kParamShownEntries); }
// Reads the first n descriptors, so n must stay within EpaParamWords. The callers pass
// ShownEntryCount, which is at most 15.
bool HasLogicEntry(int n) {
  for (int i = 0; i < n; i++)
    if (EpaQuantityOf(Setup.EpaParamWords[i]) == kEpaLogicInputs) return true;
  return false;
}

}  // namespace

const PowerViewState& PowerViewNow() { return State; }

// Clearing ActivePowerView makes LivePage return null, so a tick that still comes finds no page to
// write to.
void ResetPowerViewState() {
  State = {};
  ActivePowerView = nullptr;
}

// A curve hook that leaves both values untouched.
void EmptyCurveHook(uint8_t, float*, float*) {}

// Ties layout names to members, and BindAt ties a name to one slot of an array. The declared size
// must follow the list: too many entries do not compile, and too few leave empty ones at the end.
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

// Connects the elements bound through kElements to their handlers. Both forms of a block get the
// same handler, because the one on screen depends on the arrangement.
void Page_VisualisationEPA::AttachHandlers() {
  AttachLoaded(grdVisuEPA_.get(), &Page_VisualisationEPA::OnGridLoaded);
  for (auto* key :
       {btngrdFresnel_14_.get(), btngrdGrdFresnel_14_.get(), btngrdFresnelBottom_7_.get(), btngrdFresnelRight_7_.get()})
    AttachClick(key, &Page_VisualisationEPA::OnFresnelClick);
  AttachClick(btngrdParametreLeft_30_.get(), &Page_VisualisationEPA::OnParameterClick);
  AttachClick(btngrdParametreTop_30_.get(), &Page_VisualisationEPA::OnParameterClick);
  AttachClick(btnPleinEcranVisuEPA_.get(), &Page_VisualisationEPA::OnExitFullScreen);
  AttachSizeChanged(grdVoieScope_.get(), &Page_VisualisationEPA::OnScopeSizeChanged);
  // The background, the bars and the cursor line each take the three pointer handlers, since a
  // finger may land on any of them. The casts give the list a single element type.
  for (plat::xaml::UIElement* e : {static_cast<plat::xaml::UIElement*>(recgrdHarmonique_.get()),
                                   static_cast<plat::xaml::UIElement*>(grdHistogramme_.get()),
                                   static_cast<plat::xaml::UIElement*>(plnCurseurHarmonique_.get())}) {
    AttachMouseDown(e, &Page_VisualisationEPA::OnHarmonicsPress);
    AttachMouseUp(e, &Page_VisualisationEPA::OnHarmonicsRelease);
    AttachMouseMove(e, &Page_VisualisationEPA::OnHarmonicsDrag);
  }
}

// Prepares the whole view. The layout comes first because it picks the active_ grids that the
// later steps write to. The series come before the colours, because ApplyHarmonicColours takes the
// visibility of the bars from them. The timers start last, when the page can be drawn.
HRESULT Page_VisualisationEPA::OnGridLoaded(Object* sender, RoutedEventArgs* args) {
  ApplyDisplayLayout();
  // Children 9 and 10 are the texts of inputs 4 and 5, hidden when the optional inputs are not
  // fitted.
  if (OptionalInputsFitted == 0) {
    ShowChild(active_values_.get(), 9, 0);
    ShowChild(active_values_.get(), 10, 0);
  }
  DimUnselectedValueTexts();
  SelectHarmonicViewSeries();
  ApplyViewColours();
  RefreshScopeScreens();
  FillParameterTable();
  ShowFullScreen(ViewFullScreen == 1);
  if (ScopeShown() == 1) MeasureScopeArea();
  // Uses the ids left in State by an earlier load, so the old timers must be stopped before
  // StartEpaTimers overwrites the ids.
  StopEpaTimers(State.WaveTimerId, State.ValuesTimerId);
  AttachTraceSurface();
  ResetRunState();
  // Registered before the timers start, so that their first tick already finds this page.
  ActivePowerView = this;
  StartEpaTimers(&State.WaveTimerId, &State.ValuesTimerId, &Page_VisualisationEPA::OnWaveTimer,
                 &Page_VisualisationEPA::OnValuesTimer);
  // The arguments are judged last: the view is set up even when one of them is null, and only the
  // returned code differs.
  return Result(sender, args);
}

// Gives each of the four flags its own bit. For example harmonics, scope and Fresnel without
// parameters give 8 + 2 + 1 = 11, the row with the small diagram, the scope and the harmonics.
uint8_t Page_VisualisationEPA::DisplayLayoutCode() {
  return uint8_t(8 * HarmonicsShown() + 4 * ParametersShown() + 2 * ScopeShown() + FresnelShown());
}

// Applies one row of kArrangements: first the visibility of the blocks, then the grid definitions,
// and last the choice of the active grids, which reads the visibility just set.
void Page_VisualisationEPA::ApplyDisplayLayout() {
  const Arrangement& a = kArrangements[DisplayLayoutCode()];
  const struct {
    Block block;
    plat::xaml::UIElement* element;
  } blocks[] = {{kLeftBlock, grdVisuGauche_.get()},      {kSmallDiagram, grdFresnelEPA_.get()},
                {kLargeDiagram, grdGdFresnelEPA_.get()}, {kBottomValues, grdFresnelBottom_.get()},
                {kRightValues, grdFresnelRight_.get()},  {kTopTable, grdParametresTop_.get()},
                {kLeftTable, grdParametresLeft_.get()},  {kScope, grdScope_.get()},
                {kHarmonics, grdHarmonique_.get()}};
  for (const auto& b : blocks) {
    // Two separate tests instead of an else, so that a block named in neither mask is not touched.
    if (a.shown & b.block) ShowElementPtr(b.element, 1);
    if (a.hidden & b.block) ShowElementPtr(b.element, 0);
  }
  switch (a.change) {
    case GridChange::None: break;
    case GridChange::OneRootColumn: RemoveFirstColumnsDownTo(grdVisuEPA_.get(), 1); break;
    case GridChange::RowsToOne: RemoveFirstRowsDownTo(grdVisuDroite_.get(), 1); break;
    // The upper of the two remaining rows shrinks to the height of its content, which leaves the
    // rest to the row below.
    case GridChange::RowsToTwoAuto:
      RemoveFirstRowsDownTo(grdVisuDroite_.get(), 2);
      // The count is tested because a grid that came with no rows has no element 0.
      if (grdVisuDroite_ && grdVisuDroite_->RowDefinitions().Count() > 0)
        grdVisuDroite_->RowDefinitions().At(0)->SetHeight(plat::xaml::GridLength::Auto());
      break;
    // Here the row definitions stay and the two graphs are placed in rows 1 and 2 below the first.
    case GridChange::ScopeAndHarmonics:
      if (grdScope_) grdScope_->SetGridRow(1);
      if (grdHarmonique_) grdHarmonique_->SetGridRow(2);
      break;
  }
  // The diagram and the value panel are chosen separately because an arrangement may mix them:
  // code 15 shows the small diagram with the right-hand values. When neither form is visible, the
  // small diagram and the bottom panel are taken.
  active_fresnel_ = ::IsVisible(grdGdFresnelEPA_.get()) ? grdGdFresnelEPA_ : grdFresnelEPA_;
  active_values_ = ::IsVisible(grdFresnelRight_.get()) ? grdFresnelRight_ : grdFresnelBottom_;
  // One test decides both the table and its logic grid, so the two always belong to the same side.
  const bool top = ::IsVisible(grdParametresTop_.get());
  active_parameters_ = top ? grdParametresTop_ : grdParametresLeft_;
  active_logic_ = top ? grdValeurLogiqueEPATop_ : grdValeurLogiqueEPALeft_;
}

// ---- the parameter table ----

void Page_VisualisationEPA::LayoutParameterTable() {
  // Trims the table to the entries in use. With 7 entries, the last being the logic one: last is
  // 6, so 3 rows remain; 6 texts are kept; the backgrounds from cell 9 on are hidden, and the
  // logic grid goes to row 2, column 0.
  if (ParametersShown() != 1) return;
  const int n = ShownEntryCount();
  const int logic = HasLogicEntry(n) ? 1 : 0;
  // Taking the logic entry off the count assumes that it is the last active one, so that cells 0
  // to texts - 1 are all text cells.
  const int texts = std::min(n - logic, kParamCells);
  // Held at 0 for an empty table, which then still keeps one row and one column.
  const int last = std::max(n - 1, 0);
  RemoveFirstRowsDownTo(grdParametresTop_.get(), size_t(last / kParamColumns + 1));
  // One or two entries do not fill a row of three, so the spare columns go and the cells widen.
  if (last < 2) RemoveFirstColumnsDownTo(grdParametresTop_.get(), size_t(std::max(n, 1)));
  Grid* grid = active_parameters_.get();
  // Texts sit at the odd children; those past the last text entry are hidden, including the one
  // under the logic grid.
  for (int i = texts; i < kParamCells; i++) ShowChild(grid, 2 * i + 1, 0);
  // Backgrounds are hidden from the next whole row on, not from the next entry, so that the last
  // row stays filled to its end. With 7 entries, cells 7 and 8 keep theirs.
  for (int i = kParamColumns * (last / kParamColumns) + kParamColumns; i < kParamCells; i++) ShowChild(grid, 2 * i, 0);
  ShowElement(active_logic_.get(), uint8_t(logic));
  if (logic == 1) {
    // Only the top table's logic grid is moved to follow the last entry; the left one keeps its
    // place from the layout.
    if (grdValeurLogiqueEPATop_) {
      grdValeurLogiqueEPATop_->SetGridRow(last / kParamColumns);
      grdValeurLogiqueEPATop_->SetGridColumn(last % kParamColumns);
    }
  } else {
    ShowChild(grid, kLastCellBackground, 0);
  }
}

// The first fill, made at load. It stops before the logic entry, whose digits are written when the
// values timer passes over all the entries.
void Page_VisualisationEPA::FillParameterTable() {
  LayoutParameterTable();
  const int n = ShownEntryCount();
  const int texts = std::min(n - (HasLogicEntry(n) ? 1 : 0), kParamCells);
  for (int i = 0; i < texts; i++) {
    ColourParameterCell(i);
    FillParameterCell(i);
  }
}

void Page_VisualisationEPA::ColourParameterCell(int i) {
  // The upper bound protects both the brush index and the child index: text 13 is child 27, and
  // the next odd child, 29, is the logic grid.
  if (ParametersShown() != 1 || i < 0 || i >= kParamCells) return;
  SetChildColor(active_parameters_.get(), 2 * i + 1, QuantityBrushes[i].get(), 0);
}

// Rewrites the text of entry i from its descriptor word and its latest sample. It is called once
// per entry at load and again at each tick of the values timer.
void Page_VisualisationEPA::FillParameterCell(int i) {
  if (ParametersShown() != 1 || i < 0 || i >= kAnalysisQuantityCount) return;
  // Comes before the test for a cell, so it also runs for an entry that has no cell in the table.
  ComputeNetworkChannelSample(uint8_t(i));
  const uint32_t w = Setup.EpaParamWords[i];
  const uint32_t quantity = EpaQuantityOf(w), form = EpaFormOf(w), phase = EpaPhaseOf(w);
  if (quantity == kEpaLogicInputs) {
    // The word is read once, so the sixteen digits show the same moment. Bit b goes to child b: a
    // word of 5 puts 1 in children 0 and 2 and 0 in the others.
    const uint16_t bits = Relaxed(LogicInputWord);
    char digit[4];
    for (int b = 0; b < kLogicDigitCount; b++) {
      std::snprintf(digit, sizeof digit, "%d", (bits >> b) & 1);
      SetChildText(active_logic_.get(), b, digit);
    }
    // The digits have their own grid; going on would write a text over the logic grid's child
    // number.
    return;
  }
  if (i >= kParamCells) return;  // an entry without a cell
  char v[kValueTextSize];
  // The stored sample is a raw number; its scale turns it into the measured value before the unit
  // is added.
  FormatMeasureValueAndUnit(v, uint8_t(i), float(Relaxed(QuantitySamples[i])) * Relaxed(QuantityScales[i]), 0);
  // A phase number is written only where it tells something apart: not in a single-phase network
  // and not for a total. Phases count from 0 in the descriptor and from 1 on screen, so phase 1 of
  // a three-phase voltage reads U2.
  const bool whole = NetworkTypeNow() == kSinglePhase || phase == kEpaTotal;
  char text[kTextSize] = {};
  switch (quantity) {
    case kEpaVoltage:
    case kEpaCurrent: {
      const char* letter = quantity == kEpaVoltage ? "U" : "I";
      const char* name = ListItem(TxtEpaForms, form, kFormCount);
      if (whole)
        std::snprintf(text, sizeof text, "%s %s %s", letter, name, v);
      else
        std::snprintf(text, sizeof text, "%s%u %s %s", letter, unsigned(phase + 1), name, v);
      break;
    }
    case kEpaPower:
      std::snprintf(text, sizeof text, "P %s %s", ListItem(TxtEpaPowers, form, kPowerFormCount), v);
      break;
    case kEpaEnergy:
      std::snprintf(text, sizeof text, "%s %s", GetLangTextItem(TxtEpaQuantities, kEnergyItem), v);
      break;
    case kEpaPowerFactor:
      std::snprintf(text, sizeof text, "%s %s", GetLangTextItem(TxtEpaQuantities, kPowerFactorItem), v);
      break;
    case kEpaFrequency:
      std::snprintf(text, sizeof text, "%s %s", GetLangTextItem(TxtEpaQuantities, kFrequencyItem), v);
      break;
    case kEpaHarmonic: {
      const char* series = AnalysedChannelName(NetworkTypeNow(), EpaSeriesOf(w));
      std::snprintf(text, sizeof text, "%s %s %u %s", series, GetLangText(TxtEpaHarmonic), unsigned(EpaRankOf(w)), v);
      break;
    }
    case kEpaInputChannel: {
      const uint32_t input = EpaInputOf(w);
      // Leaves the switch with an empty text, so a descriptor with an input beyond the labels
      // blanks its cell and does not read past ChannelLabels.
      if (input >= kLabelledChannelCount) break;
      char reading[kValueTextSize];
      FormatChannelCounterValue(reading, uint8_t(input), 1, 1);
      std::snprintf(text, sizeof text, "%s %s", ChannelLabels[input], reading);
      break;
    }
    // An unknown quantity also ends with an empty text, which clears what the cell showed before.
    default: break;
  }
  SetChildText(active_parameters_.get(), 2 * i + 1, text);
}

// Steps by two to touch the backgrounds alone; the odd children between them are texts, coloured
// by ColourParameterCell.
void Page_VisualisationEPA::ApplyParameterColours() {
  for (int c = 0; c <= kLastCellBackground; c += 2) SetChildFill(active_parameters_.get(), c, BackgroundBrush.get(), 0);
  SetPanelBackground(active_logic_.get(), BackgroundBrush.get(), 0);
}

// ---- the Fresnel block ----

void Page_VisualisationEPA::DimUnselectedValueTexts() {
  // Selected inputs are set back to full opacity, so the method can be called again after the
  // channel set has changed.
  for (int k = kFirstAuxInput; k <= kLastAuxInput; k++)
    SetChildOpacity(active_values_.get(), k + kFirstInputText,
                    ChannelSetHas(Setup.NetworkChannelSet, uint8_t(k)) ? 1.0f : kFaded);
}

// Colours the left block and fits it to the network type. It works on the active grids, so
// ApplyDisplayLayout must have run.
void Page_VisualisationEPA::ApplyFresnelColours() {
  Grid* diagram = active_fresnel_.get();
  Grid* values = active_values_.get();
  SetPanelBackground(grdVisuGauche_.get(), BackgroundBrush.get(), 0);
  SetPanelBackground(diagram, BackgroundBrush.get(), 0);
  SetPanelBackground(values, BackgroundBrush.get(), 0);
  // Children 0 to 7 are the circles and the axes; the arrows after them get their colours in
  // ColourPhasorPanel.
  for (int i = 0; i <= kLastGraticuleShape; i++) SetChildStroke(diagram, i, GridBrush.get(), 0);
  const uint8_t type = NetworkTypeNow();
  // For another network type the visibility of arrows and texts is left as it is.
  if (type == kSinglePhase || type == kThreePhase) {
    const uint8_t shown = type == kThreePhase;
    // Single-phase keeps just the first axis and the arrows U1 and I1, children 5, 8 and 9.
    for (int i : {6, 7, 10, 11, 12, 13}) ShowChild(diagram, i, shown);
    for (int i = 2; i <= 5; i++) ShowChild(values, i, shown);
  }
  ColourPhasorPanel(diagram, values);
  if (type == kSinglePhase) {
    // Children 7 and 8 show inputs 2 and 3. With two fitted channels these inputs do not exist,
    // and in a three-phase network they are the analysed U2 and I2, so they are not listed again
    // as auxiliary inputs.
    const uint8_t shown = FittedChannelCount == 2 ? 0 : 1;
    ShowChild(values, 7, shown);
    ShowChild(values, 8, shown);
  } else if (type == kThreePhase) {
    ShowChild(values, 7, 0);
    ShowChild(values, 8, 0);
  }
}

// Turns the arrows of the diagram in use; OnWaveTimer computes the phase angles just before.
void Page_VisualisationEPA::TurnArrows() { TurnPhasorArrows(active_fresnel_.get()); }

void Page_VisualisationEPA::WriteValuePanel() {
  // The reader is passed as a function so that each RMS value is fetched when it is written, as
  // one relaxed read.
  WriteNetworkReadings(
      active_values_.get(), [](int n) { return float(Relaxed(NetworkValues.Rms[n])); },
      double(Relaxed(NetworkValues.Frequency)));
}

// ---- the scope ----

void Page_VisualisationEPA::AttachTraceSurface() { AttachTraceSurfaceTo(imgScope_.get()); }

void Page_VisualisationEPA::MeasureScopeArea() {
  // Width and height are written under one hold, so a reader that takes the lock gets a matching
  // pair. Without the grid both become 0, and OnWaveTimer then draws nothing.
  CriticalSectionHold hold(ChannelSetupLock);  // the chart layout may read it on another thread
  TraceArea.PowerWidth = grdVoieScope_ ? grdVoieScope_->GetActualWidth() : 0.0f;
  TraceArea.PowerHeight = grdVoieScope_ ? grdVoieScope_->GetActualHeight() : 0.0f;
}

// The scan count the legend and the screens follow: the inputs of the
// scope's set (the engine's count stays at least 1).
uint32_t ScopeInputCount() {
  // The returned count may be 0, and RefreshScopeScreens relies on that; only WordsPerScan is
  // raised to 1.
  const uint32_t n = ChannelSetCountWithExtra(Setup.NetworkChannelSet);
  WordsPerScan = uint8_t(std::max<uint32_t>(n, 1));
  return n;
}

// Brings the stored screen count into 1..6, then shows the graticule that matches. The order of
// the corrections matters: with 4 screens and no input, the first step gives 0 and the second
// raises it to 1.
void Page_VisualisationEPA::RefreshScopeScreens() {
  const uint32_t inputs = ScopeInputCount();
  if (inputs < ScopeScreenCount()) {
    SetConfigByteLocked(&ScopeScreenCount(), int32_t(inputs));
    // A correction changes the setup itself, so it is also saved, on the background thread's queue
    // and not in the UI handler.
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
  // Becomes an index into grdReticule_, which is why the corrections above must come first: a
  // count of 0 would give -1.
  const int shown = Shared(ScopeScreenCount()) - 1;
  for (int k = 0; k < kScreenGraticules; k++) ShowElement(grdReticule_[k].get(), k == shown ? 1 : 0);
  Grid* const grid = grdReticule_[shown].get();
  int lines = 0;
  GetChildCount(grid, &lines);
  for (int i = 0; i < lines; i++) SetChildStroke(grid, i, GridBrush.get(), 0);
  if (ScopeShown() == 1) RefreshScopeLegend();
}

void Page_VisualisationEPA::RefreshScopeLegend() {
  // Called for its effect on WordsPerScan; the count is not needed here.
  ScopeInputCount();
  for (int i = 0; i < kLegendRows; i++)
    ShowChild(grdLegendeScope_.get(), i, ChannelSetHas(Setup.NetworkChannelSet, uint8_t(i)));
}

// Colours the scope and moves the curves into this page. The curves are shared XAML objects and an
// element can have one parent only, so they are first taken out of the panel that holds them.
void Page_VisualisationEPA::ApplyScopeColours() {
  ClearCurvePoints();
  ClearChildren(grdVoieScope_.get());
  // The parent of curve 0 stands for the panel that holds the whole set, which may belong to
  // another page.
  if (CurvePolylines[0]) ClearChildren(dynamic_cast<plat::xaml::Panel*>(CurvePolylines[0]->Parent()));
  Grid* legend = grdLegendeScope_.get();
  SetPanelBackground(legend, BackgroundBrush.get(), 0);
  if (recgrdScope_) recgrdScope_->SetFill(BackgroundBrush.get());
  // Gives legend row i and curve i the same brush, so the legend stays a key to the curves. A
  // curve that does not exist is skipped, but its legend row is still coloured.
  const auto host = [&](int i, plat::xaml::SolidColorBrush* brush) {
    SetChildColor(legend, i, brush, 0);
    if (plat::xaml::Polyline* curve = CurvePolylines[i].get()) {
      curve->SetStroke(brush);
      MoveSharedElement(grdVoieScope_.get(), curve);
    }
  };
  // For another network type the first four curves are not placed; curves 4 and 5 still are.
  const uint8_t type = NetworkTypeNow();
  if (type == kSinglePhase || type == kThreePhase) {
    for (int i = 0; i < kHarmonicSeries; i++) SetChildText(legend, i, AnalysedChannelName(type, uint32_t(i)));
    if (type == kSinglePhase) {
      ShowChild(legend, 2, 0);
      ShowChild(legend, 3, 0);
    }
    for (int i = 0; i < 4; i++)
      host(i, (type == kSinglePhase && i >= 2 ? ChannelBrushes[i] : AnalysisBrushes[i]).get());
  }
  for (int i = 4; i < kSharedCurveCount; i++) host(i, ChannelBrushes[i].get());
  // Runs last, so the channel set decides which legend rows are visible in the end.
  RefreshScopeLegend();
}

// Skips the blocks that are off. The harmonics part reads State.HarmonicViewSeries, so
// SelectHarmonicViewSeries must come before it.
void Page_VisualisationEPA::ApplyViewColours() {
  if (FresnelShown() == 1) ApplyFresnelColours();
  if (ParametersShown() == 1) ApplyParameterColours();
  if (ScopeShown() == 1) ApplyScopeColours();
  if (HarmonicsShown() == 1) ApplyHarmonicColours();
}

// ---- the harmonics graph ----

const char* AnalysedChannelName(uint8_t network_type, uint32_t s) {
  // Keeps a bad series number, for example from a descriptor, from reading past the name tables.
  if (s >= uint32_t(kHarmonicSeries)) return "";
  return (network_type == kSinglePhase ? kSinglePhaseSeriesNames : kThreePhaseSeriesNames)[s];
}

// The result indexes arrays of four, so a stored channel 7 is taken as 3. The setting itself is
// not changed.
uint8_t HarmonicChannelShown() {
  // A loaded setup or a remote command may name any analog channel: the
  // graph has the four analysed ones.
  return std::min<uint8_t>(Shared(Setup.NetworkSettings.HarmonicsChannel), kHarmonicSeries - 1);
}

// Sets the four flags from the source and the network type. Source 0 gives 1 0 0 0 in single-phase
// and 1 0 1 0, U1 and U2, otherwise.
void SetHarmonicViewSeries(uint8_t source) {
  uint8_t* shown = State.HarmonicViewSeries;
  // Cleared first, so that source 3 leaves exactly one flag set and an unknown source leaves none.
  std::fill_n(shown, kHarmonicSeries, 0);
  if (source < kSourceOneChannel) {
    const SeriesChoice& c = kSeriesChoices[source];
    std::copy_n(NetworkTypeNow() == kSinglePhase ? c.single_phase : c.other, kHarmonicSeries, shown);
  } else if (source == kSourceOneChannel) {
    shown[HarmonicChannelShown()] = 1;
  }
}

// Finds the percent between two graticule lines by rounding a fifth of m up at its second digit.
// For m = 37, p is 1 and 37 / 5 rounds up to 8, a graph of 0 to 40. For m = 230, p is 10 and 230 /
// 50 rounds up to 5, so the step is 50 and the top 250.
int HarmonicScaleStep(int m) {
  // The inner maximum keeps the logarithm away from 0.
  const int e = int(std::log10(double(std::max(m, 1)))) - 1;
  const double p = std::pow(10.0, e);
  return std::max(int(p * std::ceil(double(m) / (kScaleRows * p))), 1);
}

// Sets the flags and the caption from the same source and type, so that the caption names the
// series drawn. An unknown source gives an empty caption.
void Page_VisualisationEPA::SelectHarmonicViewSeries() {
  if (HarmonicsShown() != 1) return;
  const uint8_t source = HarmonicSourceNow(), type = NetworkTypeNow();
  SetHarmonicViewSeries(source);
  char caption[kTextSize] = {};
  if (source < kSourceOneChannel) {
    const SeriesChoice& c = kSeriesChoices[source];
    std::snprintf(caption, sizeof caption, "%s", type == kSinglePhase ? c.single_phase_caption : c.other_caption);
  } else if (source == kSourceOneChannel) {
    std::snprintf(caption, sizeof caption, "%s ", AnalysedChannelName(type, HarmonicChannelShown()));
  }
  SetChildText(grdLegendeHarmonique_.get(), kSeriesCaption, caption);
}

void Page_VisualisationEPA::ApplyHarmonicColours() {
  if (recgrdHarmonique_) recgrdHarmonique_->SetFill(BackgroundBrush.get());
  Grid* legend = grdLegendeHarmonique_.get();
  Grid* graticule = grdReticuleHarmonique_.get();
  Grid* ranks = grdEchelleXHarmonique_.get();
  Grid* bars = grdHistogramme_.get();
  SetChildColor(legend, kSeriesCaption, GridBrush.get(), 0);
  SetChildColor(legend, kHarmonicCaption, GridBrush.get(), 0);
  for (int k = 0; k < kScaleLabels; k++) SetChildColor(graticule, kFirstScaleLabel + k, GridBrush.get(), 0);
  int rank_labels = 0;
  // The number of rank labels is the layout's choice, so it is asked of the grid.
  GetChildCount(ranks, &rank_labels);
  for (int i = 0; i < rank_labels; i++) SetChildColor(ranks, i, GridBrush.get(), 0);
  for (int i = 0; i < kHarmonicLines; i++) SetChildStroke(graticule, i, GridBrush.get(), 0);
  const uint8_t type = NetworkTypeNow();
  for (int s = 0; s < kHarmonicSeries; s++) {
    // A series that is part of the analysed network takes its analysis colour, as on the scope;
    // the others take the colour of their channel.
    const bool network = (type == kSinglePhase && s < 2) || type == kThreePhase;
    plat::xaml::SolidColorBrush* fill = (network ? AnalysisBrushes[s] : ChannelBrushes[s]).get();
    for (int c = 0; c < kHarmonicColumns; c++) {
      // Bar 49s + c stands for rank c + 2: with s = 2 and c = 3, child 101 is rank 5 of the third
      // series.
      ShowChild(bars, kHarmonicColumns * s + c, State.HarmonicViewSeries[s]);
      SetChildFill(bars, kHarmonicColumns * s + c, fill, 0);
    }
  }
  if (plnCurseurHarmonique_) plnCurseurHarmonique_->SetStroke(CursorBrush.get());
  RefreshHarmonicCursor();
}

void Page_VisualisationEPA::RefreshHarmonicCursor() {
  const int rank = CursorRank();
  // Column 0 is rank 2 and column 48 is rank 50, so the cursor stands over the bars of its rank.
  SetChildGridColumn(grdHistogramme_.get(), kHarmonicCursorChild, rank - kFirstRank);
  char caption[kTextSize];
  std::snprintf(caption, sizeof caption, "%s %d", GetLangText(TxtEpaHarmonic), rank);
  SetChildText(grdLegendeHarmonique_.get(), kHarmonicCaption, caption);
}

// Rescales the graph to the series shown, then sets the bar heights. Levels come in tenths of a
// percent, and rank h is at index h - 1.
void Page_VisualisationEPA::RefreshHarmonicBars() {
  const uint8_t* shown = State.HarmonicViewSeries;
  int m = 0;  // whole percent
  for (int s = 0; s < kHarmonicSeries; s++)
    if (shown[s] == 1)
      for (int h = kFirstRank; h <= kLastRank; h++) m = std::max(m, HarmonicLevel(s, h - 1) / 10);
  // Hidden series have not counted towards m, so a large harmonic in one of them does not flatten
  // the bars on screen.
  const int step = HarmonicScaleStep(std::max(m, kLowestScalePercent));
  char label[16];
  for (int k = 0; k < kScaleLabels; k++) {
    std::snprintf(label, sizeof label, "%d", k * step);
    SetChildText(grdReticuleHarmonique_.get(), kFirstScaleLabel + k, label);
  }
  Grid* bars = grdHistogramme_.get();
  // Before the grid has been laid out its height is 0, and so are the bars; the next tick of the
  // timer corrects them.
  const float height = bars ? bars->GetActualHeight() : 0.0f;
  // The percent at the top label. With a step of 8 it is 40, so a level of 200, that is 20 %,
  // fills half the height.
  const float full_scale = float(kScaleRows * step);
  for (int s = 0; s < kHarmonicSeries; s++) {
    if (shown[s] != 1) continue;
    for (int c = 0; c < kHarmonicColumns; c++)
      SetChildHeight(bars, kHarmonicColumns * s + c, height * (float(HarmonicLevel(s, c + 1)) / 10.0f) / full_scale);
  }
  // Comes after the bars and replaces the short caption that RefreshHarmonicCursor wrote, when a
  // single series is shown.
  WriteHarmonicCaption();
}

// With a single series: its distortion, fundamental and the harmonic under
// the cursor, in place of the cursor's caption.
void Page_VisualisationEPA::WriteHarmonicCaption() {
  const uint8_t source = HarmonicSourceNow();
  // Source 2, and any of the sources 0 to 2 outside single-phase, shows several series; the
  // figures of one of them would mislead, so the cursor's caption stays.
  if (source != kSourceOneChannel && (NetworkTypeNow() != kSinglePhase || source == 2)) return;
  const uint8_t k = HarmonicChannelShown();
  const int n = CursorRank();
  const float f = float(Relaxed(NetworkValues.Fundamental[k]));
  const uint16_t l = HarmonicLevel(k, n - 1);
  char fundamental[kValueTextSize], value[kValueTextSize], caption[kTextSize];
  FormatNetworkValue(fundamental, k, f, 1);
  // The level is in thousandths of the fundamental: with a fundamental of 230 and a level of 52,
  // the caption gives 5.2 % and the value 11.96.
  FormatNetworkValue(value, k, f * (float(l) / 1000.0f), 1);
  std::snprintf(caption, sizeof caption, "THD %.1f%% (F=%s) - %s %d %4.1f %% (%s)", HarmonicThd(k) / 10.0, fundamental,
                GetLangText(TxtEpaHarmonic), n, l / 10.0, value);
  SetChildText(grdLegendeHarmonique_.get(), kHarmonicCaption, caption);
}

// Turns a horizontal position on the screen into a rank and stores it. It draws nothing: callers
// follow it with RefreshHarmonicCursor, which reads the rank back from the setup.
void Page_VisualisationEPA::SelectHarmonicAt(float x) {
  if (!grdHarmonique_ || !grdReticuleHarmonique_ || !grdHistogramme_) return;
  const plat::xaml::Thickness margin = grdHarmonique_->GetMargin();
  // The touch is given from the root of the window, so the left edge of the graph is worked back
  // from the right edge of the screen.
  const float left = kScreenWidth - (grdHarmonique_->GetActualWidth() + margin.left + margin.right);
  const float d = x - left - grdReticuleHarmonique_->GetMargin().left;
  const float w = grdHistogramme_->GetActualWidth() / kHarmonicColumns;
  // Walks the columns until the right edge of one passes the touch. With columns 10 wide and d =
  // 25, ranks 2 and 3 end at 10 and 20, so rank 4 is chosen. A touch left of the graph gives 2,
  // one beyond its end gives 50.
  int rank = kFirstRank;
  while (rank < kLastRank && d > float(rank - 1) * w) rank++;
  SetConfigByteLocked(&Setup.NetworkSettings.HarmonicsRank, rank);
  PostBackgroundCall(&CommitConfig);
}

// ---- full screen and the keys ----

void Page_VisualisationEPA::ShowFullScreen(bool full) {
  // The status bar and the key that leaves full screen replace each other, so there is always a
  // way back.
  ShowStatusControl(usrStatusVisuEPA_.get(), full ? 0 : 1);
  ShowButton(btnPleinEcranVisuEPA_.get(), full ? 1 : 0);
  // The icons are brought up to date when the bar returns.
  if (!full) UpdateStatusIcons(usrStatusVisuEPA_.get());
}

// Clears the shared flag as well as the display, because OnGridLoaded reads the flag when the page
// is next loaded.
void Page_VisualisationEPA::EndFullScreen() {
  ViewFullScreen = 0;
  ShowFullScreen(false);
}

HRESULT Page_VisualisationEPA::OnExitFullScreen(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  EndFullScreen();
  return kHrOk;
}

// Reached from the diagram and from the value panel; both lead to the network analysis page.
HRESULT Page_VisualisationEPA::OnFresnelClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  ShowPage(kPageAnalyseReseau);
  return kHrOk;
}

// Reached from either parameter table; leads to the page where the recorded parameters are chosen.
HRESULT Page_VisualisationEPA::OnParameterClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  ShowPage(kPageTriggerEPA);
  return kHrOk;
}

HRESULT Page_VisualisationEPA::OnScopeSizeChanged(Object* sender, SizeChangedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  // The new size must be in TraceArea before the chart layout is set up, and the layout must be
  // ready before a redraw is asked for.
  MeasureScopeArea();
  SetupChartLayout();
  RequestTraceRefresh();
  return kHrOk;
}

// A touch on the harmonics graph moves its cursor; the touched element
// keeps the pointer until the release, so a finger that leaves the graph
// still drags it. The touch is the graph's: it goes no further up.
HRESULT Page_VisualisationEPA::OnHarmonicsPress(Object* sender, MouseEventArgs* args) {
  auto* element = dynamic_cast<plat::xaml::UIElement*>(sender);
  if (!element || !args) return kHrInvalidArg;
  args->handled = true;
  // In full screen the first touch just brings the status bar back: the cursor stays, and no drag
  // starts because the flag is not set.
  if (ViewFullScreen == 1) {
    EndFullScreen();
    return kHrOk;
  }
  element->CaptureMouse();
  // Set by a press alone, and tested by OnHarmonicsDrag, so that a pointer moving over the graph
  // without a press does not move the cursor.
  State.HarmonicDragActive = 1;
  SelectHarmonicAt(args->root_point.x);
  RefreshHarmonicCursor();
  return kHrOk;
}

HRESULT Page_VisualisationEPA::OnHarmonicsRelease(Object* sender, MouseEventArgs* args) {
  auto* element = dynamic_cast<plat::xaml::UIElement*>(sender);
  if (!element || !args) return kHrInvalidArg;
  args->handled = true;
  // Ends both halves of the drag together, the capture and the flag.
  element->ReleaseMouseCapture();
  State.HarmonicDragActive = 0;
  return kHrOk;
}

HRESULT Page_VisualisationEPA::OnHarmonicsDrag(Object* sender, MouseEventArgs* args) {
  auto* element = dynamic_cast<plat::xaml::UIElement*>(sender);
  if (!element || !args) return kHrInvalidArg;
  args->handled = true;
  // The event has already been marked as handled, so a plain move does not travel further up
  // either.
  if (State.HarmonicDragActive == 0) return kHrOk;
  element->CaptureMouse();
  SelectHarmonicAt(args->root_point.x);
  RefreshHarmonicCursor();
  return kHrOk;
}

// ---- the timers ----

void Page_VisualisationEPA::OnWaveTimer() {
  // The timer ends itself here, so leaving the page needs no extra step to stop it.
  if (!TimersMayRun()) {
    StopWindowTimer(kTimerEpaWaveform);
    return;
  }
  Page_VisualisationEPA* page = LivePage();
  // The tick is skipped but the timer goes on, since a page may still register itself.
  if (!page) return;
  if (FresnelShown() == 1) {
    // The order is that of the data: offsets, then angles, then the arrows that show them.
    ComputePhaseOffsets();
    ComputePhaseAngles();
    page->TurnArrows();
  }
  if (ScopeShown() == 1) {
    // Measured at every tick, so the scope starts drawing once the layout has given it a width,
    // even if no size event arrives.
    page->MeasureScopeArea();
    // Nothing is drawn without a width, or while a record is being viewed.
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
    // The limit is the number of quantities and not that of the cells, so entries past the table
    // still pass through FillParameterCell and have their sample computed.
    const int n = std::min<int>(Shared(Setup.NetworkSettings.NetworkChannelCount), kAnalysisQuantityCount);
    for (int i = 0; i < n; i++) page->FillParameterCell(i);
  }
  if (HarmonicsShown() == 1) page->RefreshHarmonicBars();
}

QAR_USER_CONTROL_FACTORY(Page_VisualisationEPA)
