// The power view: how it is reached and left, the sixteen arrangements of its
// blocks, the parameter table, the Fresnel diagram and its values, the scope
// with its graticules, legend, curves and surface, and the two timers that
// work only in network-analysis mode on this page.
#include "analysis/pages/page_visualisation_epa.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "acquisition/block_descriptor.h"
#include "acquisition/module_bus.h"
#include "acquisition/run_display.h"
#include "analysis/network_defaults.h"
#include "analysis/network_quantities.h"
#include "analysis/network_view.h"
#include "chart/chart_buffers.h"
#include "chart/chart_layout.h"
#include "chart/chart_render.h"
#include "chart/drawing_buffers.h"
#include "core/lang_text.h"
#include "core/measure_text.h"
#include "platform/xaml/button.h"
#include "platform/xaml/image.h"
#include "platform/xaml/shape.h"
#include "platform/xaml/transform.h"
#include "ui/meter/bargraph_epa.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/call_queue.h"
#include "ui/shell/live_instances.h"
#include "ui/shell/user_control_classes.h"
#include "ui/shell/window_timers.h"
#include "ui_meter/meter_fixture.h"

namespace {

using plat::xaml::Button;
using plat::xaml::Grid;
using plat::xaml::UIElement;
using plat::xaml::UserControl;
using qar_test::UiDriver;

// The logic inputs are the one parameter without a text of its own in the table; a separate grid
// shows them.
constexpr uint32_t kLogicWord = MakeEpaParamWord(kEpaLogicInputs, 0, 0);

// The settings are written first and the page is shown afterwards, as the tests read the
// arrangement straight after the load. The clock is moved by Advance to run the two timers;
// without it the live values stay as loaded.
class PowerView : public qar_test::MeterTest {
 protected:
  // The base fixture starts first, then the module states are reset, then the settings are
  // written. The meters and the curve polylines come last, so that they start from finished
  // settings and exist before the first page is shown.
  void SetUp() override {
    MeterTest::SetUp();
    ResetPowerViewState();
    ResetBargraphEpaState();
    ResetNetworkViewState();
    ResetNetworkQuantityState();
    // A power factor of 1 means no phase shift, so the current arrows rest at zero until a test
    // gives them an angle.
    for (float& pf : NetworkValues.PowerFactor) pf = 1.0f;
    // The network colours start one palette entry further and the parameter colours two, so the
    // same index never has the same entry in both tables and a mix-up shows.
    for (int k = 0; k < 8; k++) ::Setup.NetworkColours[k] = TracePalette[(k + 1) % kTracePaletteSize];
    for (int k = 0; k < 14; k++) SetEpaParamColour(uint8_t(k), TracePalette[(k + 2) % kTracePaletteSize]);
    ::Setup.GridColour = MakeColour(200, 200, 200);
    ::Setup.BackgroundColour = MakeColour(0, 0, 0);
    // The ranges are written by hand instead of being computed, which keeps the units at plain V
    // and A.
    MeasureRanges& r = MeasureRangeState;
    r.voltage = {1.0f, 0, 1};
    r.current = {1.0f, 0, 2};
    std::snprintf(r.voltage_unit, sizeof r.voltage_unit, "V");
    std::snprintf(r.current_unit, sizeof r.current_unit, "A");
    ChannelSetClear(::Setup.NetworkChannelSet.Set);
    for (int c : {0, 1, 2, 3}) ChannelSetAdd(::Setup.NetworkChannelSet.Set, uint8_t(c));
    ::Setup.NetworkGridLayout.GridCount = 1;
    Flags(1, 1, 1, 1);
    Parameters({MakeEpaParamWord(kEpaVoltage, kEpaRms, 0), MakeEpaParamWord(kEpaCurrent, kEpaRms, 0),
                MakeEpaParamWord(kEpaPower, kEpaActive, 0), MakeEpaParamWord(kEpaFrequency, 0, 0)});
    StartMeters();
    CreateCurvePolylines();
  }
  // The mode, the full-screen flag and the view states are global. They are cleared before the
  // base fixture ends, as the full-screen and timer tests change them.
  void TearDown() override {
    ::Setup.NetworkAnalysisMode = 0;
    FullScreenFlag = 0;
    ResetPowerViewState();
    ResetBargraphEpaState();
    ResetNetworkViewState();
    ResetNetworkQuantityState();
    MeterTest::TearDown();
  }
  // One byte switches each of the four blocks. The argument order is that of the code's bits, not
  // that of the bytes in the setup.
  static void Flags(uint8_t fresnel, uint8_t scope, uint8_t parameters, uint8_t harmonics) {
    ::Setup.NetworkSettings.NetworkByte528C = fresnel;
    ::Setup.NetworkSettings.NetworkByte528B = scope;
    ::Setup.NetworkSettings.NetworkByte528D = parameters;
    ::Setup.NetworkSettings.HarmonicsDisplayOn = harmonics;
  }
  // The code adds 1 for the diagram, 2 for the scope, 4 for the parameter table and 8 for the
  // harmonics: code 11 = 8 + 2 + 1 shows all but the table.
  static void FlagsOfCode(int code) { Flags(code & 1, (code >> 1) & 1, (code >> 2) & 1, (code >> 3) & 1); }
  // Sets the count and the words alone; colours and limits stay as they were.
  static void Parameters(std::vector<uint32_t> words) {
    ::Setup.NetworkSettings.NetworkChannelCount = uint8_t(words.size());
    for (size_t i = 0; i < words.size(); i++) ::Setup.EpaParamWords[i] = words[i];
  }
  // Shows the power view; the mode is set after the page change, as the
  // setup checks would clear it.
  void Show(uint8_t type, uint8_t mode = 1) {
    ::Setup.NetworkSettings.NetworkType = type;
    // The page is loaded with whatever mode was set before; a test that needs the mode off during
    // a reload clears it first.
    ASSERT_EQ(ShowPage(kPageVisualisationEPA), kHrOk);
    ::Setup.NetworkAnalysisMode = mode;
    Pump();
    ASSERT_TRUE(Page());
  }
  // Null when another page is shown, so Show can use it to check that the power view really came
  // up.
  static Page_VisualisationEPA* Page() { return dynamic_cast<Page_VisualisationEPA*>(ShownPage()); }
  // Looks the name up in the page shown now. The pointer does not keep the element alive, so it
  // has to be fetched again after the next Show, as the tests that load the page twice do.
  template <class T = Grid>
  static T* E(const char* name) {
    return Find<T>(ShownPage(), name).get();
  }
  static bool Visible(const char* name) { return UiDriver::Visible(E<UIElement>(name)); }
  // Children are addressed by their position in the grid, so inserting an element in the page
  // shifts the numbers used below.
  static bool Shown(Grid* g, int child) { return UiDriver::Visible(Child(g, child)); }
  // Both ends are included: 0 to 14 looks at fifteen children.
  static std::vector<int> ShownChildren(Grid* g, int first, int last) {
    std::vector<int> out;
    for (int i = first; i <= last; i++)
      if (Shown(g, i)) out.push_back(i);
    return out;
  }
  static std::string TextAt(Grid* g, int child) { return TextOf(Child(g, child)); }
  // The live values after a caption or name depend on the state, so most texts are checked by
  // their beginning alone.
  static bool StartsWith(const std::string& s, const std::string& p) { return s.compare(0, p.size(), p) == 0; }
  // Drops the alpha byte, so that brush colours and frame pixels compare as plain red, green,
  // blue.
  static uint32_t Rgb(uint32_t argb) { return argb & 0xFFFFFF; }
};

// ---- reaching and leaving the page ----

TEST_F(PowerView, TheStatusBarsPowerKeyShowsThePageAndItsKeysLeaveIt) {
  ::Setup.NetworkAnalysisMode = 1;
  ASSERT_EQ(ShowPage(kPageAnalyseReseau), kHrOk);
  Pump();
  // The status bar is a control inside the page, so the control is found first and its grid is
  // then looked up within it.
  Grid* status = Find<Grid>(Find<UserControl>(ShownPage(), "usrStatusEPA").get(), "grdStatus").get();
  ASSERT_TRUE(status);
  ASSERT_TRUE(Tap(Child(status, 20)));
  EXPECT_EQ(CurrentPageId, kPageVisualisationEPA);
  ASSERT_TRUE(Page());
  EXPECT_FALSE(ShownPage()->FindName<plat::xaml::TextBlock>("txtClassName"));
  // The global pointer to the active view must name this very page, since the drawing code outside
  // the page reaches it that way.
  EXPECT_EQ(ActivePowerView.get(), Page());

  // The diagram and the right value panel (all four blocks) lead to page 16,
  // the left list to page 15.
  struct Case {
    int code;
    const char* key;
    uint32_t page;
  };
  // Several keys lead to the same target because the arrangements use different copies of a block:
  // the diagram has one key in the small grid (code 15) and another in the large one (code 1). A
  // case must use a code that shows its key, or there is nothing to tap.
  const Case cases[] = {{15, "btngrdFresnel_14", kPageAnalyseReseau},
                        {15, "btngrdFresnelRight_7", kPageAnalyseReseau},
                        {15, "btngrdParametreLeft_30", kPageTriggerEPA},
                        {1, "btngrdGrdFresnel_14", kPageAnalyseReseau},
                        {3, "btngrdFresnelBottom_7", kPageAnalyseReseau},
                        {4, "btngrdParametreTop_30", kPageTriggerEPA}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    FlagsOfCode(c.code);
    // The page is loaded anew for every case, as the previous tap has left it.
    Show(0);
    ASSERT_TRUE(Tap(E<Button>(c.key)));
    EXPECT_EQ(CurrentPageId, c.page);
    EXPECT_FALSE(ActivePowerView);  // cleared by the page change
  }
}

TEST_F(PowerView, TheFullScreenExitKeyShowsTheStatusBarAgain) {
  // The flag is set before the page loads, which makes the page come up without its status bar and
  // with the exit key.
  FullScreenFlag = 1;
  Show(0);
  EXPECT_FALSE(Visible("usrStatusVisuEPA"));
  ASSERT_TRUE(Visible("btnPleinEcranVisuEPA"));
  ASSERT_TRUE(Tap(E<Button>("btnPleinEcranVisuEPA")));
  EXPECT_EQ(FullScreenFlag, 0);
  EXPECT_TRUE(Visible("usrStatusVisuEPA"));
  EXPECT_FALSE(Visible("btnPleinEcranVisuEPA"));
}

// ---- the arrangements ----

TEST_F(PowerView, EachCodeShowsItsBlocksAndRemovesItsDefinitions) {
  // The two counts are the definitions that remain after the page has removed those the
  // arrangement does not need. The three names are the grids that the page's Active functions must
  // return.
  struct Case {
    int code;
    std::vector<const char*> visible;
    size_t root_columns, right_rows;
    bool first_right_row_auto;
    const char *fresnel, *values, *parameters;
  };
  // The right side keeps one row for a lone block, two for the table above one block, and three
  // when scope and harmonics are both shown or nothing is removed. Its first row is automatic
  // whenever more than one row is left. An active grid may be hidden: code 14 returns
  // grdFresnelBottom for the values although no diagram is shown.
  const Case cases[] = {
      {0, {}, 2, 3, true, "grdFresnelEPA", "grdFresnelRight", "grdParametresLeft"},
      {1, {"grdGdFresnelEPA", "grdFresnelRight"}, 1, 3, true, "grdGdFresnelEPA", "grdFresnelRight", "grdParametresLeft"},
      {2, {"grdScope"}, 2, 1, false, "grdFresnelEPA", "grdFresnelRight", "grdParametresLeft"},
      {3, {"grdFresnelEPA", "grdFresnelBottom", "grdScope"}, 2, 1, false, "grdFresnelEPA", "grdFresnelBottom",
       "grdParametresLeft"},
      {4, {"grdParametresTop"}, 2, 1, false, "grdFresnelEPA", "grdFresnelRight", "grdParametresTop"},
      {5, {"grdFresnelEPA", "grdFresnelBottom", "grdParametresTop"}, 2, 1, false, "grdFresnelEPA", "grdFresnelBottom",
       "grdParametresTop"},
      {6, {"grdParametresTop", "grdScope"}, 2, 2, true, "grdFresnelEPA", "grdFresnelRight", "grdParametresTop"},
      {7, {"grdFresnelEPA", "grdFresnelBottom", "grdParametresTop", "grdScope"}, 2, 2, true, "grdFresnelEPA",
       "grdFresnelBottom", "grdParametresTop"},
      {8, {"grdHarmonique"}, 2, 1, false, "grdFresnelEPA", "grdFresnelRight", "grdParametresLeft"},
      {9, {"grdFresnelEPA", "grdFresnelBottom", "grdHarmonique"}, 2, 1, false, "grdFresnelEPA", "grdFresnelBottom",
       "grdParametresLeft"},
      {10, {"grdScope", "grdHarmonique"}, 2, 3, true, "grdFresnelEPA", "grdFresnelRight", "grdParametresLeft"},
      {11, {"grdFresnelEPA", "grdFresnelBottom", "grdScope", "grdHarmonique"}, 2, 3, true, "grdFresnelEPA",
       "grdFresnelBottom", "grdParametresLeft"},
      {12, {"grdParametresTop", "grdHarmonique"}, 2, 2, true, "grdFresnelEPA", "grdFresnelRight", "grdParametresTop"},
      {13, {"grdFresnelEPA", "grdFresnelBottom", "grdParametresTop", "grdHarmonique"}, 2, 2, true, "grdFresnelEPA",
       "grdFresnelBottom", "grdParametresTop"},
      {14, {"grdParametresLeft", "grdScope", "grdHarmonique"}, 2, 3, true, "grdFresnelEPA", "grdFresnelBottom",
       "grdParametresLeft"},
      {15, {"grdFresnelEPA", "grdFresnelRight", "grdParametresLeft", "grdScope", "grdHarmonique"}, 2, 3, true,
       "grdFresnelEPA", "grdFresnelRight", "grdParametresLeft"},
  };
  // The full list of blocks is walked for each code, so a block that is shown but not expected
  // fails as well as a missing one.
  const char* const blocks[] = {"grdFresnelEPA",     "grdGdFresnelEPA", "grdFresnelBottom",
                                "grdFresnelRight",   "grdParametresTop", "grdParametresLeft",
                                "grdScope",          "grdHarmonique"};
  for (const Case& c : cases) {
    SCOPED_TRACE("code " + std::to_string(c.code));
    FlagsOfCode(c.code);
    Show(2);
    EXPECT_EQ(Page_VisualisationEPA::DisplayLayoutCode(), c.code);
    for (const char* b : blocks) {
      // The names are compared as text, since equal string literals need not share one address.
      const bool expected = std::find_if(c.visible.begin(), c.visible.end(),
                                         [&](const char* v) { return std::strcmp(v, b) == 0; }) != c.visible.end();
      EXPECT_EQ(Visible(b), expected) << b;
    }
    EXPECT_TRUE(Visible("usrStatusVisuEPA"));
    EXPECT_EQ(E("grdVisuEPA")->ColumnDefinitions().Count(), c.root_columns);
    Grid* right = E("grdVisuDroite");
    EXPECT_EQ(right->RowDefinitions().Count(), c.right_rows);
    EXPECT_EQ(right->RowDefinitions().At(0)->GetHeight().unit == plat::xaml::GridUnit::Auto, c.first_right_row_auto);
    EXPECT_EQ(Page()->ActiveFresnel(), E(c.fresnel));
    EXPECT_EQ(Page()->ActiveValues(), E(c.values));
    EXPECT_EQ(Page()->ActiveParameters(), E(c.parameters));
    // The grid of the logic inputs goes with the table: the top one belongs to the top table, the
    // left one to the left table.
    EXPECT_EQ(Page()->ActiveLogic(), E(std::strcmp(c.parameters, "grdParametresTop") == 0 ? "grdValeurLogiqueEPATop"
                                                                                           : "grdValeurLogiqueEPALeft"));
  }
}

TEST_F(PowerView, TheLargeDiagramFillsTheWidthWithItsValuesOnTheRight) {
  FlagsOfCode(1);
  Show(0);
  const plat::xaml::Rect d = E("grdGdFresnelEPA")->BoundsInRoot(), v = E("grdFresnelRight")->BoundsInRoot();
  EXPECT_GE(d.width, 500.0f);
  // The values must start beyond the diagram's right edge and still end within the 1024 pixels of
  // the screen.
  EXPECT_GT(v.x, d.x + d.width);
  EXPECT_LE(v.x + v.width, 1024.0f);
  // All four blocks: the scope and the harmonics share the right column.
  FlagsOfCode(15);
  Show(0);
  const plat::xaml::Rect f = E("grdFresnelEPA")->BoundsInRoot(), r = E("grdFresnelRight")->BoundsInRoot(),
                         l = E("grdParametresLeft")->BoundsInRoot(), s = E("grdScope")->BoundsInRoot(),
                         h = E("grdHarmonique")->BoundsInRoot();
  // The places are compared with one another rather than with fixed numbers: the values right of
  // the diagram, the table below it, the scope right of both, and the harmonics under the scope in
  // the same column. The one-pixel margin allows for rounding in the layout.
  EXPECT_GE(r.x, f.x + f.width);
  EXPECT_GE(l.y, f.y + f.height);
  EXPECT_GE(s.x, r.x + r.width);
  EXPECT_NEAR(h.x, s.x, 1.0f);
  EXPECT_GE(h.y, s.y + s.height - 1.0f);
}

// ---- the parameter table ----

TEST_F(PowerView, TheTableKeepsTheCellsOfItsEntries) {
  // The children alternate: background i is child 2 * i and text i is child 2 * i + 1. The
  // fifteenth background, child 28, has no text and is checked apart.
  struct Case {
    const char* what;
    std::vector<uint32_t> words;
    size_t rows, columns;
    std::vector<int> texts, backgrounds;
    bool logic, fifteenth_background;
    int logic_row, logic_column;
  };
  const uint32_t u = MakeEpaParamWord(kEpaVoltage, kEpaRms, 0);
  // Thirteen voltages and the logic word make fourteen entries. The logic inputs are last, entry
  // 13, and three columns put them in row 13 / 3 = 4, column 13 % 3 = 1.
  std::vector<uint32_t> thirteen(13, u);
  thirteen.push_back(kLogicWord);
  const Case cases[] = {
      {"four", {u, u, u, u}, 2, 3, {0, 1, 2, 3}, {0, 1, 2, 3, 4, 5}, false, false, 0, 0},
      {"fourteen with logic", thirteen, 5, 3, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, true, true, 4, 1},
      {"two", {u, u}, 1, 2, {0, 1}, {0, 1, 2}, false, false, 0, 0},
  };
  FlagsOfCode(4);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Parameters(c.words);
    Show(2);
    Grid* table = E("grdParametresTop");
    EXPECT_EQ(table->RowDefinitions().Count(), c.rows);
    EXPECT_EQ(table->ColumnDefinitions().Count(), c.columns);
    // Texts follow the entries, while backgrounds fill whole rows of three: four entries keep four
    // texts but six backgrounds, and two entries keep three.
    std::vector<int> texts, backgrounds;
    for (int i = 0; i < 14; i++) {
      if (Shown(table, 2 * i + 1)) texts.push_back(i);
      if (Shown(table, 2 * i)) backgrounds.push_back(i);
    }
    EXPECT_EQ(texts, c.texts);
    EXPECT_EQ(backgrounds, c.backgrounds);
    // The texts must be filled by the load itself, as no timer has run yet.
    for (int i : c.texts) EXPECT_FALSE(TextAt(table, 2 * i + 1).empty()) << i;
    EXPECT_EQ(Shown(table, 28), c.fifteenth_background);
    Grid* logic = E("grdValeurLogiqueEPATop");
    EXPECT_EQ(UiDriver::Visible(logic), c.logic);
    if (c.logic) {
      EXPECT_EQ(logic->GetGridRow(), c.logic_row);
      EXPECT_EQ(logic->GetGridColumn(), c.logic_column);
    }
  }
}

TEST_F(PowerView, EachTextTakesItsParametersColourTheFirstOneNotTheModbusPort) {
  ::Setup.ModbusPort = 502;
  SetEpaParamColour(0, MakeColour(250, 40, 40));
  // The texts draw with brushes built from the colour table, so the brushes have to be renewed
  // after a colour changes.
  ApplyPaletteBrushes();
  FlagsOfCode(4);
  Show(0);
  Grid* table = E("grdParametresTop");
  for (int i = 0; i < 4; i++) {
    auto* text = dynamic_cast<plat::xaml::TextBlock*>(Child(table, 2 * i + 1));
    ASSERT_TRUE(text);
    // The text must share the parameter's brush itself, not just a brush of equal colour.
    EXPECT_EQ(text->GetForeground(), QuantityBrushes[i].get()) << i;
    const uint32_t c = EpaParamColour(uint8_t(i));  // a program colour: blue in the high byte
    // The program keeps blue in the high byte and the brush keeps red there, so the outer bytes
    // are swapped: 250, 40, 40 is stored as 0x2828FA and must be drawn as 0xFA2828.
    EXPECT_EQ(Rgb(UiDriver::BrushColor(text->GetForeground())), (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF))
        << i;
  }
  EXPECT_EQ(::Setup.ModbusPort, 502u);
}

TEST_F(PowerView, EachQuantityHasItsCaptionInFrenchAndEnglish) {
  struct Case {
    uint32_t word;
    uint8_t type;
    const char *fr, *en;
  };
  const uint32_t harmonic = MakeEpaParamWord(kEpaHarmonic, 0, 0) | 5u << 19 | 1u << 25;  // rank 5 of series 1
  const uint32_t input = MakeEpaParamWord(kEpaInputChannel, 0, 0) | 3u << 10;          // A4
  // The expected texts end in a space, which closes the name: a rank 50 could not pass for rank 5,
  // nor U2 for U. The phase number appears on a three-phase network, but not for the total.
  const Case cases[] = {
      {MakeEpaParamWord(kEpaVoltage, kEpaRms, 0), 0, "U Efficace (RMS) ", "U RMS "},
      {MakeEpaParamWord(kEpaVoltage, kEpaRms, 1), 2, "U2 Efficace (RMS) ", "U2 RMS "},
      {MakeEpaParamWord(kEpaVoltage, kEpaRms, kEpaTotal), 2, "U Efficace (RMS) ", "U RMS "},
      {MakeEpaParamWord(kEpaCurrent, kEpaPeak, 2), 2, "I3 Crête ", "I3 Crest "},
      {MakeEpaParamWord(kEpaPower, kEpaReactive, 0), 0, "P Réactive (Q) ", "P Reactive (Q) "},
      {MakeEpaParamWord(kEpaEnergy, 0, 0), 0, "Energie ", "Energy "},
      {MakeEpaParamWord(kEpaPowerFactor, 0, 0), 0, "Facteur de puissance ", "Power factor "},
      {MakeEpaParamWord(kEpaFrequency, 0, 0), 0, "Fréquence  ", "Frequency  "},
      {harmonic, 0, "I harmonique 5 ", "I harmonic 5 "},
      {harmonic, 2, "I1 harmonique 5 ", "I1 harmonic 5 "},
      {input, 0, "A4 ", "A4 "},
  };
  FlagsOfCode(4);
  for (const Case& c : cases) {
    for (uint8_t language : {kLangFrench, kLangEnglish}) {
      // The language is chosen before the page is loaded, because the caption is read right after
      // the load without running a timer.
      SetCurrentLanguage(language);
      Parameters({c.word});
      Show(c.type);
      const std::string caption = TextAt(E("grdParametresTop"), 1);
      const std::string expected = language == kLangFrench ? c.fr : c.en;
      EXPECT_TRUE(StartsWith(caption, expected)) << "\"" << caption << "\" for \"" << expected << "\"";
    }
  }
  SetCurrentLanguage(kLangFrench);
}

// ---- the timers ----

TEST_F(PowerView, WithTheModeOffBothTimersStopAtTheirFirstCallAndNothingChanges) {
  // The values differ from what the page shows at the start, so any refresh by a timer would
  // change the texts or turn the arrow.
  NetworkValues.Rms[0] = 2000;
  NetworkValues.Frequency = 50.0f;
  NetworkValues.PowerFactor[0] = 0.8660254f;
  NetworkValues.ReactiveSign[0] = 1;
  Show(0, 0);
  // Loading the page starts both timers even with the mode off; they find this out at their first
  // call and stop themselves.
  EXPECT_TRUE(WindowTimerRunning(kTimerEpaWaveform));
  EXPECT_TRUE(WindowTimerRunning(kTimerEpaValues));
  EXPECT_EQ(PowerViewTimers().WaveTimerId, kTimerEpaWaveform);
  Grid* values = Page()->ActiveValues();
  const std::string u = TextAt(values, 0), fr = TextAt(values, 6), p = TextAt(E("grdParametresLeft"), 1);
  // 300 ms is long enough for both timers to have been called once.
  Advance(300);
  EXPECT_FALSE(WindowTimerRunning(kTimerEpaWaveform));
  EXPECT_FALSE(WindowTimerRunning(kTimerEpaValues));
  // A further second shows that nothing starts them again.
  Advance(1000);
  EXPECT_EQ(TextAt(values, 0), u);
  EXPECT_EQ(TextAt(values, 6), fr);
  // The current arrow has not been given its rotation, which the waveform timer would have
  // attached.
  EXPECT_EQ(Child(Page()->ActiveFresnel(), 9)->GetRenderTransform() == DialRotateTransforms[0].get(), false);
}

TEST_F(PowerView, TheTimersStopOnAnotherPage) {
  Show(0);
  ::Setup.NetworkAnalysisMode = 1;
  // The mode stays on here, so the page number alone has to stop the timers.
  CurrentPageId = kPageXY;  // as when another page has replaced it
  Advance(300);
  EXPECT_FALSE(WindowTimerRunning(kTimerEpaWaveform));
  EXPECT_FALSE(WindowTimerRunning(kTimerEpaValues));
}

// ---- the Fresnel block ----

TEST_F(PowerView, APhaseAngleTurnsTheCurrentArrow) {
  FlagsOfCode(1);
  Show(0);
  Grid* diagram = Page()->ActiveFresnel();
  struct Case {
    float power_factor;
    int8_t sign;
    float angle;
  };
  // +0.5236 rad (cos 0.8660) turns I1 by -30 degrees, -0.5236 by +30.
  for (const Case& c : {Case{0.8660254f, 1, -30.0f}, Case{0.8660254f, -1, 30.0f}}) {
    NetworkValues.PowerFactor[0] = c.power_factor;
    NetworkValues.ReactiveSign[0] = c.sign;
    // 50 ms is enough for the waveform timer, which turns the arrows; the value texts need a
    // longer advance.
    Advance(50);
    // The stored angle is in radians and the arrow's in degrees with the opposite sign: 0.5236 rad
    // turns the arrow by -30 degrees.
    EXPECT_NEAR(NetworkView.PhaseAngles[0], -c.angle * float(M_PI) / 180.0f, 1e-3);
    EXPECT_NEAR(DialRotateTransforms[0]->GetAngle(), c.angle, 1e-2);
    EXPECT_EQ(Child(diagram, 9)->GetRenderTransform(), DialRotateTransforms[0].get());
  }
  // The voltage U1 is the reference of the diagram, so its arrow carries no rotation at all.
  EXPECT_EQ(Child(diagram, 8)->GetRenderTransform(), nullptr);
}

TEST_F(PowerView, SinglePhaseShowsUIFrAndTheRecorderInputs) {
  FittedChannelCount = 20;
  ChannelSetClear(::Setup.NetworkChannelSet.Set);
  // Input 2 belongs to the scope's set and input 3 does not, which the two opacities below depend
  // on.
  for (int c : {0, 1, 2}) ChannelSetAdd(::Setup.NetworkChannelSet.Set, uint8_t(c));
  NetworkValues.Rms[0] = 2000;
  NetworkValues.Rms[1] = 300;
  NetworkValues.Frequency = 50.0f;
  FlagsOfCode(1);
  Show(0);
  Grid* diagram = Page()->ActiveFresnel();
  Grid* values = Page()->ActiveValues();
  // The circles, the 0 degree axis, U1, I1 and the key.
  EXPECT_EQ(ShownChildren(diagram, 0, 14), (std::vector<int>{0, 1, 2, 3, 4, 5, 8, 9, 14}));
  // U, I, Fr, A3, A4 (inputs 4 and 5 wait for the optional inputs).
  EXPECT_EQ(ShownChildren(values, 0, 11), (std::vector<int>{0, 1, 6, 7, 8, 11}));
  EXPECT_FLOAT_EQ(Child(values, 7)->GetOpacity(), 1.0f);  // input 2 in the scope's set
  EXPECT_FLOAT_EQ(Child(values, 8)->GetOpacity(), 0.4f);  // input 3 not
  // Compares the colours rather than the brush objects: the I1 arrow must have the colour of the
  // network's slot 1.
  EXPECT_EQ(Rgb(UiDriver::BrushColor(dynamic_cast<plat::xaml::Shape*>(Child(diagram, 9))->GetStroke())),
            Rgb(UiDriver::BrushColor(AnalysisBrushes[1].get())));
  // The value texts are refreshed by the slower timer, so they are read after 300 ms.
  Advance(300);
  EXPECT_TRUE(StartsWith(TextAt(values, 0), "U = ")) << TextAt(values, 0);
  EXPECT_TRUE(StartsWith(TextAt(values, 1), "I = ")) << TextAt(values, 1);
  EXPECT_TRUE(StartsWith(TextAt(values, 6), "Fr = ")) << TextAt(values, 6);
  EXPECT_NE(TextAt(values, 6).find("50"), std::string::npos);
  EXPECT_TRUE(StartsWith(TextAt(values, 7), "A3 ")) << TextAt(values, 7);

  // Two fitted inputs: A3 and A4 go too.
  FittedChannelCount = 2;
  Show(0);
  EXPECT_EQ(ShownChildren(Page()->ActiveValues(), 0, 11), (std::vector<int>{0, 1, 6, 11}));
}

TEST_F(PowerView, ThreePhaseShowsSixArrowsAndNetworkTypeOneOnlyRefreshesTheFrequency) {
  const float pi = float(M_PI);
  // Six different values, so a text that read a neighbour's entry would not match its arrow's
  // source.
  for (int n = 0; n < 6; n++) NetworkValues.Rms[n] = uint16_t(1000 + 100 * n);
  NetworkValues.Frequency = 50.0f;
  // A third of a turn for the second phase, which must turn transform 1 by -120 degrees.
  NetworkView.PhaseOffsets[1] = 2 * pi / 3;
  FlagsOfCode(1);
  Show(2);
  Grid* diagram = Page()->ActiveFresnel();
  Grid* values = Page()->ActiveValues();
  EXPECT_EQ(ShownChildren(diagram, 0, 14), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
  EXPECT_EQ(ShownChildren(values, 0, 11), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 11}));
  Advance(300);
  const char* names[] = {"U1 = ", "I1 = ", "U2 = ", "I2 = ", "U3 = ", "I3 = "};
  // The texts alternate voltage and current by phase, in the order of the measurement table.
  for (int n = 0; n < 6; n++) EXPECT_TRUE(StartsWith(TextAt(values, n), names[n])) << TextAt(values, n);
  EXPECT_NEAR(DialRotateTransforms[1]->GetAngle(), -120.0f, 1e-2);

  ::Setup.NetworkSettings.NetworkType = 1;
  // The type is changed under the shown page without a reload. The old text and angle are kept, to
  // see what the timers still touch.
  const std::string u1 = TextAt(values, 0);
  const float angle = DialRotateTransforms[1]->GetAngle();
  // All three inputs change at once, yet with type 1 just the frequency text may follow; the
  // voltage text and the rotation must stay.
  NetworkValues.Rms[0] = 4000;
  NetworkValues.Frequency = 60.0f;
  NetworkView.PhaseOffsets[1] = 0;
  Advance(300);
  EXPECT_EQ(TextAt(values, 0), u1);
  EXPECT_EQ(DialRotateTransforms[1]->GetAngle(), angle);
  EXPECT_NE(TextAt(values, 6).find("60"), std::string::npos) << TextAt(values, 6);
}

// ---- the scope ----

TEST_F(PowerView, TheScreenCountFollowsTheScopesInputs) {
  // The number of screens is brought down to the number of inputs, with at least 1 and at most 6:
  // two inputs turn 4 screens into 2, none turns 3 into 1, and eight turn 8 into 6. Four inputs
  // leave 3 alone, because fewer screens than inputs are allowed.
  struct Case {
    std::vector<int> inputs;
    uint8_t screens_before, screens_after;
    bool committed;
    std::vector<int> legend;
  };
  const Case cases[] = {{{0, 1}, 4, 2, true, {0, 1}},
                        {{}, 3, 1, true, {}},
                        {{0, 1, 2, 3}, 3, 3, false, {0, 1, 2, 3}},
                        {{0, 1, 2, 3, 4, 5, 6, 7}, 8, 6, true, {0, 1, 2, 3, 4, 5}}};
  FlagsOfCode(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.inputs.size()) + " inputs");
    ChannelSetClear(::Setup.NetworkChannelSet.Set);
    for (int i : c.inputs) ChannelSetAdd(::Setup.NetworkChannelSet.Set, uint8_t(i));
    ::Setup.NetworkGridLayout.GridCount = c.screens_before;
    // Empties the queue, so that a saving call left by the previous case is not taken for one of
    // this case.
    ResetCallQueueState();
    Show(2);
    EXPECT_EQ(::Setup.NetworkGridLayout.GridCount, c.screens_after);
    // The setup is saved just when the count really changed, and as a queued call rather than
    // during the page's load.
    EXPECT_EQ(PendingBackgroundCalls() > 0, c.committed);
    if (c.committed) {
      EXPECT_EQ(PendingBackgroundCallAt(0), &CommitConfig);
    }
    // The scan keeps at least one word, even with no inputs, and it is not held to the six of the
    // legend: eight inputs give eight words.
    EXPECT_EQ(WordsPerScan, std::max<size_t>(c.inputs.size(), 1));
    Grid* graticules = E("grdReticuleScope");
    // The six graticules are children 0 to 5, one for each screen count, so n screens show child n
    // - 1 alone.
    EXPECT_EQ(ShownChildren(graticules, 0, 5), (std::vector<int>{c.screens_after - 1}));
    EXPECT_EQ(ShownChildren(E("grdLegendeScope"), 0, 5), c.legend);
  }
  // The two-screen graticule: 16 rows, the line between the screens denser.
  Grid* two = E("grd2ReticuleScope");
  // Two screens of eight divisions each.
  EXPECT_EQ(two->RowDefinitions().Count(), 16u);
  // Returns the second entry of the dash pattern, the gap: a smaller gap gives a denser line. A
  // child that is no shape or has no pattern gives -1, which matches neither expected value.
  auto dash = [&](int child) {
    auto* s = dynamic_cast<plat::xaml::Shape*>(Child(two, child));
    return s && s->GetStrokeDashArray() ? s->GetStrokeDashArray()->At(1) : -1.0;
  };
  EXPECT_EQ(dash(11 + 8), 1.0);  // the top line of row 8 (after the eleven vertical lines)
  EXPECT_EQ(dash(11 + 7), 4.0);
  // Each row count is a multiple of its screen count, so the screens get equal divisions: 10, 8,
  // 8, 4, 2 and 2 rows per screen.
  const int rows[] = {10, 16, 24, 16, 10, 12};
  for (int k = 1; k <= 6; k++)
    EXPECT_EQ(E(("grd" + std::to_string(k) + "ReticuleScope").c_str())->RowDefinitions().Count(), size_t(rows[k - 1]));
}

TEST_F(PowerView, TheCurvesComeBackAndTheSurfaceIsRenewedAtEveryLoad) {
  // The buffers have to exist before the page loads, since the end of the test sends a frame
  // through them to the page's image.
  AllocDrawingBuffers();
  FlagsOfCode(2);
  Show(2);
  Grid* area = E("grdVoieScope");
  ASSERT_EQ(area->Children().Count(), 6u);
  // The very same polyline objects must hang in the grid in channel order, as the chart code draws
  // into them by index.
  for (int i = 0; i < 6; i++) EXPECT_EQ(area->Children().At(size_t(i)), CurvePolylines[i].get()) << i;
  plat::xaml::WriteableBitmap* first = TraceSurface.get();
  EXPECT_EQ(E<plat::xaml::Image>("imgScope")->GetSource(), first);
  // Another page takes the curves; coming back moves them here again.
  ASSERT_EQ(ShowPage(kPageFt), kHrOk);
  Pump();
  ::Setup.NetworkAnalysisMode = 0;
  Show(2);
  // The old grid belongs to the page that was left, so the area has to be looked up in the new
  // one.
  Grid* again = E("grdVoieScope");
  ASSERT_EQ(again->Children().Count(), 6u);
  // The polylines are moved and not copied: an element has one parent at a time, so the page shown
  // must have taken them over.
  EXPECT_EQ(again->Children().At(0), CurvePolylines[0].get());
  EXPECT_NE(TraceSurface.get(), nullptr);
  EXPECT_EQ(E<plat::xaml::Image>("imgScope")->GetSource(), TraceSurface.get());
  // The chart's frames reach the image.
  ASSERT_TRUE(TraceSurfacePixels);
  ASSERT_TRUE(ChartFrameBuffer);
  // Fills the first four rows with opaque green, which reads the same if red and blue are swapped.
  // The check thus concerns the copying and not the colour order.
  for (uint32_t i = 0; i < uint32_t(FrameWidth) * 4; i++) ChartFrameBuffer[i] = 0xFF00FF00u;
  PresentDrawingBuffer();
  EXPECT_EQ(TraceSurfacePixels[10], 0xFF00FF00u);
  // The buffers are global and are given back here, as the fixture's own teardown does not name
  // them.
  ResetChartBuffersState();
}

TEST_F(PowerView, ASizeChangeMeasuresTheCurveAreaAndLaysTheChartOutAgain) {
  FlagsOfCode(2);
  Show(2);
  Grid* area = E("grdVoieScope");
  EXPECT_FLOAT_EQ(TraceArea.PowerWidth, area->GetActualWidth());
  // The chart works in whole pixels, so the measured width is cut to an integer, while TraceArea
  // keeps the fraction.
  EXPECT_EQ(ChartWidth, uint16_t(area->GetActualWidth()));
  const float before = area->GetActualWidth();
  // With all four blocks the scope shares the page with the left column, so its curve area has to
  // become narrower.
  FlagsOfCode(15);
  ::Setup.NetworkAnalysisMode = 0;
  Show(2);
  // The width is read from the new page's grid; the old pointer would refer to the page that has
  // been replaced.
  area = E("grdVoieScope");
  EXPECT_LT(area->GetActualWidth(), before);
  EXPECT_FLOAT_EQ(TraceArea.PowerWidth, area->GetActualWidth());
  EXPECT_EQ(ChartWidth, uint16_t(area->GetActualWidth()));
  // Width and height must both follow, otherwise the curves would be drawn to the proportions of
  // the former arrangement.
  EXPECT_EQ(ChartHeight, uint16_t(area->GetActualHeight()));
}

// ---- the pictures ----

TEST_F(PowerView, DrawnArrangementsShowTheRealBlocks) {
  // The pictures go into the build directory, where they can be looked at after the run; the pixel
  // checks below do not read the files.
  const std::filesystem::path dir = std::filesystem::path(QAR_BINARY_DIR) / "ui-pictures";
  std::filesystem::create_directories(dir);
  ::Setup.BackgroundColour = MakeColour(0, 0, 40);
  ::Setup.GridColour = MakeColour(255, 255, 255);
  // The colours have just been changed, and the page draws with the brushes, so these are renewed
  // before the first load.
  ApplyPaletteBrushes();
  std::vector<uint32_t> words = {MakeEpaParamWord(kEpaVoltage, kEpaRms, 0), MakeEpaParamWord(kEpaCurrent, kEpaRms, 0),
                                 MakeEpaParamWord(kEpaPower, kEpaActive, 3), MakeEpaParamWord(kEpaPowerFactor, 0, 3),
                                 MakeEpaParamWord(kEpaFrequency, 0, 0), kLogicWord};
  Parameters(words);
  for (int n = 0; n < 6; n++) NetworkValues.Rms[n] = uint16_t(1000 + 300 * n);
  NetworkValues.Frequency = 50.0f;
  // These codes cover the empty view, the large diagram, the small diagram with table and scope,
  // and all four blocks.
  for (int code : {0, 1, 7, 15}) {
    for (uint8_t language : {kLangFrench, kLangEnglish}) {
      SCOPED_TRACE("code " + std::to_string(code));
      SetCurrentLanguage(language);
      FlagsOfCode(code);
      Show(2);
      // Code 7 in French, for example, becomes page_visualisation_epa_7_fr.png.
      const std::string path = (dir / ("page_visualisation_epa_" + std::to_string(code) +
                                       (language == kLangFrench ? "_fr" : "_en") + ".png")).string();
      ASSERT_TRUE(VisualHost->SavePng(path));
      EXPECT_FALSE(ShownPage()->FindName<plat::xaml::TextBlock>("txtClassName"));
      // The frame is stored row by row, so a point is at y * width + x. The coordinates are cut to
      // whole pixels, and a point outside the screen would read past its row.
      auto pixel = [&](float x, float y) { return Rgb(VisualHost->Frame()[size_t(y) * plat::screen::kWidth + size_t(x)]); };
      if (code & 1) {
        // The outer circle of the diagram, white, on its horizontal diameter.
        Grid* d = Page()->ActiveFresnel();
        const plat::xaml::Rect b = d->BoundsInRoot();
        // The large grid of code 1 has a circle of 500 pixels; the small grid of the other codes
        // has one of 225.
        const float radius = (code == 1 ? 500.0f : 225.0f) / 2;
        // The probe is at the circle's top: the middle in x, and the radius less one pixel above
        // the middle in y. The extra pixel puts it inside the line, 249 above the centre for the
        // large circle.
        EXPECT_EQ(pixel(b.x + b.width / 2, b.y + b.height / 2 - radius + 1), 0xFFFFFFu) << path;
        // Blue 40 is 0x28. The corner lies outside the circle, so the background must show there.
        EXPECT_EQ(pixel(b.x + 3, b.y + 3), 0x000028u) << path;  // the background brush
      }
      if (code & 4) {
        Grid* t = Page()->ActiveParameters();
        const plat::xaml::Rect b = Child(t, 0)->BoundsInRoot();
        // The probe is near the right edge of the first cell, away from where its text begins.
        EXPECT_EQ(pixel(b.x + b.width - 4, b.y + b.height / 2), 0x000028u) << path;
      }
      if (code & 2) {
        // A dotted vertical line of the graticule: one pixel in five or so light.
        Grid* g = E("grd1ReticuleScope");
        const plat::xaml::Rect b = Child(g, 5)->BoundsInRoot();
        int light = 0;
        // Two neighbouring columns are counted, because the line may fall on either one after
        // rounding. A pixel is light when its red, green and blue are all at least 128.
        for (int y = int(b.y); y < int(b.y + b.height); y++)
          for (float dx : {0.0f, 1.0f}) light += (pixel(b.x + dx, float(y)) & 0x808080u) == 0x808080u;
        // The limit is a tenth of the height, well below a solid line, since most of a dotted line
        // is background.
        EXPECT_GT(light, int(b.height) / 10) << path;
      }
      if (code == 0) {
        // Without any block the left side disappears, but the status bar has to stay: it is the
        // way out of the page.
        EXPECT_FALSE(Visible("grdVisuGauche"));
        EXPECT_TRUE(Visible("usrStatusVisuEPA"));
      }
    }
  }
  // Later tests expect French texts, and the loop has ended in English.
  SetCurrentLanguage(kLangFrench);
}

}  // namespace
