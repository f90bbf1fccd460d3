// The power view: how it is reached and left, the sixteen arrangements of its
// blocks, the parameter table, the Fresnel diagram and its values, the scope
// with its graticules, legend, curves and surface, and the two timers that
// work only in network-analysis mode on this page.
#include "ui/analysis/page_visualisation_epa.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "acquisition/block_descriptor.h"
#include "acquisition/channel_scales.h"
#include "acquisition/module_bus.h"
#include "acquisition/run_display.h"
#include "analysis/harmonic_analysis.h"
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
#include "platform/xaml/polyline.h"
#include "platform/xaml/shape.h"
#include "platform/xaml/transform.h"
#include "ui/meter/bargraph_epa.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/call_queue.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/live_instances.h"
#include "ui/shell/user_control_classes.h"
#include "ui/shell/view_full_screen.h"
#include "ui/shell/window_timers.h"
#include "ui_analysis/power_view_fixture.h"

namespace {

using plat::xaml::Button;
using plat::xaml::Grid;
using plat::xaml::UIElement;
using plat::xaml::UserControl;
using qar_test::UiDriver;

// The parameter word that asks for the logic inputs instead of a measured quantity. The table test
// and the picture test both put it last in their lists, because it fills a cell with its own block
// and not with a text.
constexpr uint32_t kLogicWord = MakeEpaParamWord(kEpaLogicInputs, 0, 0);

// Adds nothing to the shared fixture except a suite name. The usual sequence is to set the globals
// first, call Show to load the page with them, then call Advance to let the timers write values
// into it.
class PowerView : public qar_test::PowerViewTest {};

// ---- reaching and leaving the page ----

TEST_F(PowerView, TheStatusBarsPowerKeyShowsThePageAndItsKeysLeaveIt) {
  ::Setup.NetworkAnalysisMode = 1;
  ASSERT_EQ(ShowPage(kPageAnalyseReseau), kHrOk);
  Pump();
  Grid* status = Find<Grid>(Find<UserControl>(ShownPage(), "usrStatusEPA").get(), "grdStatus").get();
  ASSERT_TRUE(status);
  // The key is found by its position among the children of the status grid, so inserting a child
  // before index 20 makes this tap hit something else.
  ASSERT_TRUE(Tap(Child(status, 20)));
  EXPECT_EQ(CurrentPageId, kPageVisualisationEPA);
  ASSERT_TRUE(Page());
  EXPECT_FALSE(ShownPage()->FindName<plat::xaml::TextBlock>("txtClassName"));
  EXPECT_EQ(ActivePowerView.get(), Page());

  // The diagram and the right value panel (all four blocks) lead to page 16,
  // the left list to page 15.
  struct Case {
    int code;
    const char* key;
    uint32_t page;
  };
  // A block has a differently named copy for each place it can occupy, and its keys are named
  // after that copy. So each key is tested with a code that shows it: the diagram's values sit on
  // the right in code 15 but at the bottom in code 3, and the parameters sit on the left in 15 but
  // on top in 4.
  const Case cases[] = {
      {15, "btngrdFresnel_14", kPageAnalyseReseau},     {15, "btngrdFresnelRight_7", kPageAnalyseReseau},
      {15, "btngrdParametreLeft_30", kPageTriggerEPA},  {1, "btngrdGrdFresnel_14", kPageAnalyseReseau},
      {3, "btngrdFresnelBottom_7", kPageAnalyseReseau}, {4, "btngrdParametreTop_30", kPageTriggerEPA}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    FlagsOfCode(c.code);
    // Each tap leaves the page, so every case has to load it again with its own arrangement before
    // looking up its key.
    Show(0);
    ASSERT_TRUE(Tap(E<Button>(c.key)));
    EXPECT_EQ(CurrentPageId, c.page);
    EXPECT_FALSE(ActivePowerView);  // cleared by the page change
  }
}

TEST_F(PowerView, TheFullScreenExitKeyShowsTheStatusBarAgain) {
  // Set before the page loads, because the load decides whether the status bar or the exit key is
  // visible.
  ViewFullScreen = 1;
  Show(0);
  EXPECT_FALSE(Visible("usrStatusVisuEPA"));
  ASSERT_TRUE(Visible("btnPleinEcranVisuEPA"));
  ASSERT_TRUE(Tap(E<Button>("btnPleinEcranVisuEPA")));
  EXPECT_EQ(ViewFullScreen, 0);
  EXPECT_TRUE(Visible("usrStatusVisuEPA"));
  EXPECT_FALSE(Visible("btnPleinEcranVisuEPA"));
}

// ---- the arrangements ----

TEST_F(PowerView, EachCodeShowsItsBlocksAndRemovesItsDefinitions) {
  // What one arrangement must produce. The list names the visible blocks among the eight checked.
  // The last three names are the elements the page treats as active, and they are set even where
  // the block is hidden: code 0 shows nothing but still has grdFresnelEPA as its diagram.
  struct Case {
    int code;
    std::vector<const char*> visible;
    size_t root_columns, right_rows;
    bool first_right_row_auto;
    const char *fresnel, *values, *parameters;
  };
  // The code is a sum of flags: 1 the diagram with its values, 2 the scope, 4 the parameters, 8
  // the harmonics. Code 11 is 8 + 2 + 1 and shows the diagram, the values below it, the scope and
  // the harmonics. Code 1 alone uses the large diagram and a single root column. The parameters
  // move from the top to the left only in 14 and 15, where the scope and the harmonics are both
  // shown as well.
  const Case cases[] = {
      {0, {}, 2, 3, true, "grdFresnelEPA", "grdFresnelRight", "grdParametresLeft"},
      {1,
       {"grdGdFresnelEPA", "grdFresnelRight"},
       1,
       3,
       true,
       "grdGdFresnelEPA",
       "grdFresnelRight",
       "grdParametresLeft"},
      {2, {"grdScope"}, 2, 1, false, "grdFresnelEPA", "grdFresnelRight", "grdParametresLeft"},
      {3,
       {"grdFresnelEPA", "grdFresnelBottom", "grdScope"},
       2,
       1,
       false,
       "grdFresnelEPA",
       "grdFresnelBottom",
       "grdParametresLeft"},
      {4, {"grdParametresTop"}, 2, 1, false, "grdFresnelEPA", "grdFresnelRight", "grdParametresTop"},
      {5,
       {"grdFresnelEPA", "grdFresnelBottom", "grdParametresTop"},
       2,
       1,
       false,
       "grdFresnelEPA",
       "grdFresnelBottom",
       "grdParametresTop"},
      {6, {"grdParametresTop", "grdScope"}, 2, 2, true, "grdFresnelEPA", "grdFresnelRight", "grdParametresTop"},
      {7,
       {"grdFresnelEPA", "grdFresnelBottom", "grdParametresTop", "grdScope"},
       2,
       2,
       true,
       "grdFresnelEPA",
       "grdFresnelBottom",
       "grdParametresTop"},
      {8, {"grdHarmonique"}, 2, 1, false, "grdFresnelEPA", "grdFresnelRight", "grdParametresLeft"},
      {9,
       {"grdFresnelEPA", "grdFresnelBottom", "grdHarmonique"},
       2,
       1,
       false,
       "grdFresnelEPA",
       "grdFresnelBottom",
       "grdParametresLeft"},
      {10, {"grdScope", "grdHarmonique"}, 2, 3, true, "grdFresnelEPA", "grdFresnelRight", "grdParametresLeft"},
      {11,
       {"grdFresnelEPA", "grdFresnelBottom", "grdScope", "grdHarmonique"},
       2,
       3,
       true,
       "grdFresnelEPA",
       "grdFresnelBottom",
       "grdParametresLeft"},
      {12, {"grdParametresTop", "grdHarmonique"}, 2, 2, true, "grdFresnelEPA", "grdFresnelRight", "grdParametresTop"},
      {13,
       {"grdFresnelEPA", "grdFresnelBottom", "grdParametresTop", "grdHarmonique"},
       2,
       2,
       true,
       "grdFresnelEPA",
       "grdFresnelBottom",
       "grdParametresTop"},
      {14,
       {"grdParametresLeft", "grdScope", "grdHarmonique"},
       2,
       3,
       true,
       "grdFresnelEPA",
       "grdFresnelBottom",
       "grdParametresLeft"},
      {15,
       {"grdFresnelEPA", "grdFresnelRight", "grdParametresLeft", "grdScope", "grdHarmonique"},
       2,
       3,
       true,
       "grdFresnelEPA",
       "grdFresnelRight",
       "grdParametresLeft"},
  };
  const char* const blocks[] = {"grdFresnelEPA",    "grdGdFresnelEPA",   "grdFresnelBottom", "grdFresnelRight",
                                "grdParametresTop", "grdParametresLeft", "grdScope",         "grdHarmonique"};
  for (const Case& c : cases) {
    SCOPED_TRACE("code " + std::to_string(c.code));
    FlagsOfCode(c.code);
    Show(2);
    EXPECT_EQ(Page_VisualisationEPA::DisplayLayoutCode(), c.code);
    for (const char* b : blocks) {
      // The names are compared as text, since two equal literals need not have the same address.
      const bool expected = std::find_if(c.visible.begin(), c.visible.end(),
                                         [&](const char* v) { return std::strcmp(v, b) == 0; }) != c.visible.end();
      EXPECT_EQ(Visible(b), expected) << b;
    }
    EXPECT_TRUE(Visible("usrStatusVisuEPA"));
    // The row and column definitions are counted because an arrangement takes the unused ones out
    // of the grid rather than only hiding the blocks in them.
    EXPECT_EQ(E("grdVisuEPA")->ColumnDefinitions().Count(), c.root_columns);
    Grid* right = E("grdVisuDroite");
    EXPECT_EQ(right->RowDefinitions().Count(), c.right_rows);
    // In the table above, the first row is Auto exactly where the right column keeps more than one
    // row; a single remaining row is not Auto.
    EXPECT_EQ(right->RowDefinitions().At(0)->GetHeight().unit == plat::xaml::GridUnit::Auto, c.first_right_row_auto);
    EXPECT_EQ(Page()->ActiveFresnel(), E(c.fresnel));
    EXPECT_EQ(Page()->ActiveValues(), E(c.values));
    EXPECT_EQ(Page()->ActiveParameters(), E(c.parameters));
    // The logic block has one copy in each parameter table, so the active one must follow the
    // active table.
    EXPECT_EQ(Page()->ActiveLogic(), E(std::strcmp(c.parameters, "grdParametresTop") == 0 ? "grdValeurLogiqueEPATop"
                                                                                          : "grdValeurLogiqueEPALeft"));
  }
}

TEST_F(PowerView, TheLargeDiagramFillsTheWidthWithItsValuesOnTheRight) {
  FlagsOfCode(1);
  Show(0);
  // Bounds are in root coordinates, so blocks nested in different grids can be compared directly.
  // The values must lie wholly to the right of the diagram and end within a width of 1024.
  const plat::xaml::Rect d = E("grdGdFresnelEPA")->BoundsInRoot(), v = E("grdFresnelRight")->BoundsInRoot();
  EXPECT_GE(d.width, 500.0f);
  EXPECT_GT(v.x, d.x + d.width);
  EXPECT_LE(v.x + v.width, 1024.0f);
  // All four blocks: the scope and the harmonics share the right column.
  FlagsOfCode(15);
  Show(0);
  // The expected picture for code 15: values to the right of the diagram, parameters below it,
  // scope to the right of the values, harmonics under the scope with the same left edge. One pixel
  // of tolerance absorbs layout rounding.
  const plat::xaml::Rect f = E("grdFresnelEPA")->BoundsInRoot(), r = E("grdFresnelRight")->BoundsInRoot(),
                         l = E("grdParametresLeft")->BoundsInRoot(), s = E("grdScope")->BoundsInRoot(),
                         h = E("grdHarmonique")->BoundsInRoot();
  EXPECT_GE(r.x, f.x + f.width);
  EXPECT_GE(l.y, f.y + f.height);
  EXPECT_GE(s.x, r.x + r.width);
  EXPECT_NEAR(h.x, s.x, 1.0f);
  EXPECT_GE(h.y, s.y + s.height - 1.0f);
}

// ---- the parameter table ----

TEST_F(PowerView, TheTableKeepsTheCellsOfItsEntries) {
  // The expected cells of a table. The numbers in texts and backgrounds are entry numbers, not
  // child indices: entry i has its background at child 2 * i and its text at child 2 * i + 1.
  struct Case {
    const char* what;
    std::vector<uint32_t> words;
    size_t rows, columns;
    std::vector<int> texts, backgrounds;
    bool logic, fifteenth_background;
    int logic_row, logic_column;
  };
  const uint32_t u = MakeEpaParamWord(kEpaVoltage, kEpaRms, 0);
  // Thirteen voltage words, then the logic word, so the list holds fourteen entries when it is
  // used.
  std::vector<uint32_t> thirteen(13, u);
  thirteen.push_back(kLogicWord);
  // Four entries make 2 rows of 3, and the two empty cells keep their backgrounds. Fourteen make 5
  // rows of 3 with all fifteen backgrounds; the logic word is entry 13, which is row 4, column 1,
  // and it has no text because its own block is shown there. Two entries make one row of 2
  // columns, yet a third background stays visible.
  const Case cases[] = {
      {"four", {u, u, u, u}, 2, 3, {0, 1, 2, 3}, {0, 1, 2, 3, 4, 5}, false, false, 0, 0},
      {"fourteen with logic",
       thirteen,
       5,
       3,
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
       true,
       true,
       4,
       1},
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
    std::vector<int> texts, backgrounds;
    // Covers entries 0 to 13 only. The fifteenth background, child 28, has no matching text in
    // this walk and is checked separately below.
    for (int i = 0; i < 14; i++) {
      if (Shown(table, 2 * i + 1)) texts.push_back(i);
      if (Shown(table, 2 * i)) backgrounds.push_back(i);
    }
    EXPECT_EQ(texts, c.texts);
    EXPECT_EQ(backgrounds, c.backgrounds);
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
  // A distinct colour for the first entry, so that a text coloured from any other source would
  // show. The brushes are refreshed on the next line, after the change, so that they carry it.
  SetEpaParamColour(0, MakeColour(250, 40, 40));
  ApplyPaletteBrushes();
  FlagsOfCode(4);
  Show(0);
  Grid* table = E("grdParametresTop");
  for (int i = 0; i < 4; i++) {
    auto* text = dynamic_cast<plat::xaml::TextBlock*>(Child(table, 2 * i + 1));
    ASSERT_TRUE(text);
    // Compares the pointers: the text must use the shared brush itself, not another brush of the
    // same colour.
    EXPECT_EQ(text->GetForeground(), QuantityBrushes[i].get()) << i;
    const uint32_t c = EpaParamColour(uint8_t(i));  // a program colour: blue in the high byte
    // Swaps the outer bytes to get red on top. The first colour, 250, 40, 40, is 0x2828FA as a
    // program colour and becomes 0xFA2828.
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
  // The rank starts at bit 19 and the series at bit 25, so a rank of 64 or more would run into the
  // series. The input number on the next line starts at bit 10 and counts from zero, which is why
  // 3 gives A4.
  const uint32_t harmonic = MakeEpaParamWord(kEpaHarmonic, 0, 0) | 5u << 19 | 1u << 25;  // rank 5 of series 1
  const uint32_t input = MakeEpaParamWord(kEpaInputChannel, 0, 0) | 3u << 10;            // A4
  // The phase number appears in the caption only for a network type that has several phases: the
  // same voltage word is U in type 0 and U2 in type 2 with phase index 1. The index counts from
  // zero, and kEpaTotal drops the number again. The trailing spaces are part of the captions; only
  // the start of the text is compared, so whatever follows the caption does not matter.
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
      SetCurrentLanguage(language);
      Parameters({c.word});
      Show(c.type);
      const std::string caption = TextAt(E("grdParametresTop"), 1);
      const std::string expected = language == kLangFrench ? c.fr : c.en;
      EXPECT_TRUE(StartsWith(caption, expected)) << "\"" << caption << "\" for \"" << expected << "\"";
    }
  }
  // The language is global, so it is put back for the tests that follow.
  SetCurrentLanguage(kLangFrench);
}

// ---- the timers ----

TEST_F(PowerView, WithTheModeOffBothTimersStopAtTheirFirstCallAndNothingChanges) {
  // Values that a timer step would turn into new texts and a turned arrow: a power factor of
  // 0.8660254 is an angle of 30 degrees. If a step did its work in spite of the mode, the
  // comparisons at the end would fail.
  NetworkValues.Rms[0] = 2000;
  NetworkValues.Frequency = 50.0f;
  NetworkValues.PowerFactor[0] = 0.8660254f;
  NetworkValues.ReactiveSign[0] = 1;
  Show(0, 0);
  // Loading the page starts both timers whatever the mode is. The mode is tested in their first
  // call, which is where they stop.
  EXPECT_TRUE(WindowTimerRunning(kTimerEpaWaveform));
  EXPECT_TRUE(WindowTimerRunning(kTimerEpaValues));
  EXPECT_EQ(PowerViewNow().WaveTimerId, kTimerEpaWaveform);
  Grid* values = Page()->ActiveValues();
  const std::string u = TextAt(values, 0), fr = TextAt(values, 6), p = TextAt(E("grdParametresLeft"), 1);
  Advance(300);
  EXPECT_FALSE(WindowTimerRunning(kTimerEpaWaveform));
  EXPECT_FALSE(WindowTimerRunning(kTimerEpaValues));
  Advance(1000);
  EXPECT_EQ(TextAt(values, 0), u);
  EXPECT_EQ(TextAt(values, 6), fr);
  // The arrow of I1, child 9, receives this shared transform from a timer step, as the phase angle
  // test shows, so its absence means that no step has drawn the diagram.
  EXPECT_EQ(Child(Page()->ActiveFresnel(), 9)->GetRenderTransform() == DialRotateTransforms[0].get(), false);
}

TEST_F(PowerView, TheTimersStopOnAnotherPage) {
  Show(0);
  ::Setup.NetworkAnalysisMode = 1;
  // With the mode on, the page number is the only thing left that can stop the timers.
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
  // The power factor gives only the size of the angle; the sign of the reactive power gives its
  // direction. The two cases therefore share a power factor and differ in the sign alone.
  struct Case {
    float power_factor;
    int8_t sign;
    float angle;
  };
  // +0.5236 rad (cos 0.8660) turns I1 by -30 degrees, -0.5236 by +30.
  for (const Case& c : {Case{0.8660254f, 1, -30.0f}, Case{0.8660254f, -1, 30.0f}}) {
    NetworkValues.PowerFactor[0] = c.power_factor;
    NetworkValues.ReactiveSign[0] = c.sign;
    // Fifty is enough for the arrow to follow. The tests that read the value texts advance by 300
    // instead.
    Advance(50);
    // The stored angle is in radians and the arrow turns in degrees with the opposite sign, so an
    // arrow at -30 corresponds to +0.5236 here.
    EXPECT_NEAR(NetworkView.PhaseAngles[0], -c.angle * float(M_PI) / 180.0f, 1e-3);
    EXPECT_NEAR(DialRotateTransforms[0]->GetAngle(), c.angle, 1e-2);
    EXPECT_EQ(Child(diagram, 9)->GetRenderTransform(), DialRotateTransforms[0].get());
  }
  // The voltage U1 is the reference of the diagram: its arrow carries no transform at all.
  EXPECT_EQ(Child(diagram, 8)->GetRenderTransform(), nullptr);
}

TEST_F(PowerView, SinglePhaseShowsUIFrAndTheRecorderInputs) {
  // More inputs than the page offers, so that fitting cannot hide A3 and A4. The scope's set below
  // holds inputs 0 to 2, which leaves input 3 outside it for the opacity check.
  FittedChannelCount = 20;
  ChannelSetClear(::Setup.NetworkChannelSet.Set);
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
  // An input outside the scope's set is dimmed but stays visible, so membership shows in the
  // opacity and not in the list of shown children.
  EXPECT_FLOAT_EQ(Child(values, 7)->GetOpacity(), 1.0f);  // input 2 in the scope's set
  EXPECT_FLOAT_EQ(Child(values, 8)->GetOpacity(), 0.4f);  // input 3 not
  EXPECT_EQ(Rgb(UiDriver::BrushColor(dynamic_cast<plat::xaml::Shape*>(Child(diagram, 9))->GetStroke())),
            Rgb(UiDriver::BrushColor(AnalysisBrushes[1].get())));
  Advance(300);
  EXPECT_TRUE(StartsWith(TextAt(values, 0), "U = ")) << TextAt(values, 0);
  EXPECT_TRUE(StartsWith(TextAt(values, 1), "I = ")) << TextAt(values, 1);
  EXPECT_TRUE(StartsWith(TextAt(values, 6), "Fr = ")) << TextAt(values, 6);
  EXPECT_NE(TextAt(values, 6).find("50"), std::string::npos);
  EXPECT_TRUE(StartsWith(TextAt(values, 7), "A3 ")) << TextAt(values, 7);

  // Two fitted inputs: A3 and A4 go too.
  FittedChannelCount = 2;
  // The page is loaded again so that the new count takes effect. With two inputs fitted, numbers 2
  // and 3, which are A3 and A4, do not exist.
  Show(0);
  EXPECT_EQ(ShownChildren(Page()->ActiveValues(), 0, 11), (std::vector<int>{0, 1, 6, 11}));
}

TEST_F(PowerView, ThreePhaseShowsSixArrowsAndNetworkTypeOneOnlyRefreshesTheFrequency) {
  const float pi = float(M_PI);
  // Six different readings in the order U1, I1, U2, I2, U3, I3, which is also the order of the
  // first six value texts.
  for (int n = 0; n < 6; n++) NetworkValues.Rms[n] = uint16_t(1000 + 100 * n);
  NetworkValues.Frequency = 50.0f;
  // 2 * pi / 3 is 120 degrees, and the arrow turns the other way, hence the -120 expected from
  // transform 1.
  NetworkView.PhaseOffsets[1] = 2 * pi / 3;
  FlagsOfCode(1);
  Show(2);
  Grid* diagram = Page()->ActiveFresnel();
  Grid* values = Page()->ActiveValues();
  // Compared with single phase, children 6 and 7 and the four further arrows 10 to 13 are added.
  // In the value block the two recorder inputs give way to the phases.
  EXPECT_EQ(ShownChildren(diagram, 0, 14), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
  EXPECT_EQ(ShownChildren(values, 0, 11), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 11}));
  Advance(300);
  const char* names[] = {"U1 = ", "I1 = ", "U2 = ", "I2 = ", "U3 = ", "I3 = "};
  for (int n = 0; n < 6; n++) EXPECT_TRUE(StartsWith(TextAt(values, n), names[n])) << TextAt(values, n);
  EXPECT_NEAR(DialRotateTransforms[1]->GetAngle(), -120.0f, 1e-2);

  ::Setup.NetworkSettings.NetworkType = 1;
  // The text and the angle are remembered, then a reading, the frequency and a phase offset all
  // change. With network type 1 a step must leave the first and the last as they were and write
  // only the frequency.
  const std::string u1 = TextAt(values, 0);
  const float angle = DialRotateTransforms[1]->GetAngle();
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
  // One load of the page: the inputs in the scope's set, the screen count stored before and after
  // it, whether the correction is saved, and which legend entries are shown.
  struct Case {
    std::vector<int> inputs;
    uint8_t screens_before, screens_after;
    bool committed;
    std::vector<int> legend;
  };
  // The count is limited to the number of inputs, to at least 1 and to at most 6. Two inputs bring
  // 4 down to 2, none bring 3 down to 1, and eight bring 8 down to 6. Four inputs leave 3 alone,
  // so nothing is saved. The legend has six places: eight inputs fill all of them and the rest
  // have no entry.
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
    // Emptied just before the load, so that any call found waiting afterwards was queued by it.
    ResetCallQueueState();
    Show(2);
    EXPECT_EQ(::Setup.NetworkGridLayout.GridCount, c.screens_after);
    EXPECT_EQ(PendingBackgroundCalls() > 0, c.committed);
    if (c.committed) {
      // The save is handed to the background queue, so the test looks for the waiting function and
      // not for a written setup.
      EXPECT_EQ(PendingBackgroundCallAt(0), &CommitConfig);
    }
    // Every input of the set counts here, even those without a screen or a legend entry: eight
    // inputs give 8. An empty set still gives 1, so the value is never zero.
    EXPECT_EQ(WordsPerScan, std::max<size_t>(c.inputs.size(), 1));
    Grid* graticules = E("grdReticuleScope");
    // There is one graticule for each screen count, and exactly one is visible: child 1 for two
    // screens, child 5 for six.
    EXPECT_EQ(ShownChildren(graticules, 0, 5), (std::vector<int>{c.screens_after - 1}));
    EXPECT_EQ(ShownChildren(E("grdLegendeScope"), 0, 5), c.legend);
  }
  // The two-screen graticule: 16 rows, the line between the screens denser.
  Grid* two = E("grd2ReticuleScope");
  EXPECT_EQ(two->RowDefinitions().Count(), 16u);
  // Returns the second entry of a line's dash pattern, which is the gap between dashes: the
  // smaller it is, the denser the line. A child that is not a shape, or has no pattern, gives -1
  // and so matches neither expected value.
  auto dash = [&](int child) {
    auto* s = dynamic_cast<plat::xaml::Shape*>(Child(two, child));
    return s && s->GetStrokeDashArray() ? s->GetStrokeDashArray()->At(1) : -1.0;
  };
  EXPECT_EQ(dash(11 + 8), 1.0);  // the top line of row 8 (after the eleven vertical lines)
  EXPECT_EQ(dash(11 + 7), 4.0);
  // Each row count divides evenly by its number of screens: 10, 8, 8, 4, 2 and 2 rows a screen for
  // one to six screens. A screen boundary therefore always falls on a line.
  const int rows[] = {10, 16, 24, 16, 10, 12};
  for (int k = 1; k <= 6; k++)
    EXPECT_EQ(E(("grd" + std::to_string(k) + "ReticuleScope").c_str())->RowDefinitions().Count(), size_t(rows[k - 1]));
}

TEST_F(PowerView, TheCurvesComeBackAndTheSurfaceIsRenewedAtEveryLoad) {
  AllocDrawingBuffers();
  FlagsOfCode(2);
  Show(2);
  Grid* area = E("grdVoieScope");
  ASSERT_EQ(area->Children().Count(), 6u);
  // The curves are shared objects, so the page must hold these very polylines. An element has only
  // one parent at a time, and loading another page can move them away.
  for (int i = 0; i < 6; i++) EXPECT_EQ(area->Children().At(size_t(i)), CurvePolylines[i].get()) << i;
  plat::xaml::WriteableBitmap* first = TraceSurface.get();
  EXPECT_EQ(E<plat::xaml::Image>("imgScope")->GetSource(), first);
  // Another page takes the curves; coming back moves them here again.
  ASSERT_EQ(ShowPage(kPageFt), kHrOk);
  Pump();
  ::Setup.NetworkAnalysisMode = 0;
  Show(2);
  // Coming back loads the page anew, so the area is looked up again instead of using the earlier
  // pointer.
  Grid* again = E("grdVoieScope");
  ASSERT_EQ(again->Children().Count(), 6u);
  EXPECT_EQ(again->Children().At(0), CurvePolylines[0].get());
  EXPECT_NE(TraceSurface.get(), nullptr);
  // The image must show the surface of the current load; a source kept from the earlier one would
  // stop receiving frames.
  EXPECT_EQ(E<plat::xaml::Image>("imgScope")->GetSource(), TraceSurface.get());
  // The chart's frames reach the image.
  ASSERT_TRUE(TraceSurfacePixels);
  ASSERT_TRUE(ChartFrameBuffer);
  // Fills the first four rows of the frame with opaque green. Pixel 10, read back from the surface
  // after the frame is presented, lies in the first of them.
  for (uint32_t i = 0; i < uint32_t(FrameWidth) * 4; i++) ChartFrameBuffer[i] = 0xFF00FF00u;
  PresentDrawingBuffer();
  EXPECT_EQ(TraceSurfacePixels[10], 0xFF00FF00u);
  // The chart buffers are global and are reset so that later tests do not find this frame.
  ResetChartBuffersState();
}

TEST_F(PowerView, ASizeChangeMeasuresTheCurveAreaAndLaysTheChartOutAgain) {
  FlagsOfCode(2);
  Show(2);
  Grid* area = E("grdVoieScope");
  EXPECT_FLOAT_EQ(TraceArea.PowerWidth, area->GetActualWidth());
  // The chart's size is a whole number of pixels, so the fractional part of the measured width is
  // cut off, not rounded.
  EXPECT_EQ(ChartWidth, uint16_t(area->GetActualWidth()));
  const float before = area->GetActualWidth();
  // In code 15 the scope shares the page with the other blocks and must become narrower than it is
  // alone in code 2. A width left from the first load would fail the checks below.
  FlagsOfCode(15);
  ::Setup.NetworkAnalysisMode = 0;
  Show(2);
  area = E("grdVoieScope");
  EXPECT_LT(area->GetActualWidth(), before);
  EXPECT_FLOAT_EQ(TraceArea.PowerWidth, area->GetActualWidth());
  EXPECT_EQ(ChartWidth, uint16_t(area->GetActualWidth()));
  EXPECT_EQ(ChartHeight, uint16_t(area->GetActualHeight()));
}

// ---- the harmonics graph ----

float BarHeight(Grid* bars, int series, int column) {
  // The bars form one flat list of 49 for each series. Column 0 is harmonic 2 and column 48
  // harmonic 50, so series 2, column 48 is child 146. The height returned is the one set on the
  // bar, which may exceed the graph; -1 means that the child is not an element with a height.
  auto* bar = dynamic_cast<plat::xaml::FrameworkElement*>(bars->Children().At(size_t(49 * series + column)));
  return bar ? bar->GetHeight() : -1.0f;
}

TEST_F(PowerView, TheScaleFollowsTheLargestLevelOfTheShownSeries) {
  struct Case {
    uint16_t largest;  // tenths of a percent
    int step;
  };
  // The axis has five steps, so its top is five times the step. A largest level of 370 is 37.0 %
  // and takes step 8, an axis from 0 to 40. A level of 70 is 7.0 % but still takes step 1, so its
  // bar reaches 7/5 of the graph's height.
  const Case cases[] = {{0, 1}, {49, 1}, {70, 1}, {100, 2}, {370, 8}, {1000, 20}, {6000, 120}};
  ::Setup.NetworkSettings.HarmonicSource = 0;  // three-phase: U1 and U2
  FlagsOfCode(8);
  Show(2);
  Grid* graticule = E("grdReticuleHarmonique");
  Grid* bars = E("grdHistogramme");
  const float height = bars->GetActualHeight();
  // Makes sure that the layout has run: with a height of zero, every expected bar would be zero
  // too and the comparisons would prove nothing.
  ASSERT_GT(height, 100.0f);
  for (const Case& c : cases) {
    SCOPED_TRACE("largest " + std::to_string(c.largest));
    ResetHarmonicAnalysisState();
    // Neither the fundamental's entry nor a series not shown enters the scale.
    HarmonicAnalysis.HarmonicLevels[0][0] = 6000;
    // Level n - 1 belongs to harmonic n. A level of 600.0 % counted by mistake would force the
    // step to 120, which the labels reveal in every case but the last.
    HarmonicAnalysis.HarmonicLevels[1][10] = 6000;
    HarmonicAnalysis.HarmonicLevels[2][49] = c.largest;     // harmonic 50 of U2
    HarmonicAnalysis.HarmonicLevels[0][2] = c.largest / 2;  // harmonic 3 of U1
    // The value 17 is a marker. A step writes only the bars of the shown series, so the marker
    // must survive it.
    SetChildHeight(bars, 49 * 1 + 10, 17.0f);               // a bar of I1, not shown
    Advance(300);
    for (int k = 0; k <= 5; k++) EXPECT_EQ(TextAt(graticule, 8 + k), std::to_string(k * c.step)) << "label " << k;
    // With 370 the bar is 37 / 40 of the graph's height. The second series uses the same
    // whole-number halving as the level stored above: 49 / 2 is 24, or 2.4 %.
    EXPECT_FLOAT_EQ(BarHeight(bars, 2, 48), height * (c.largest / 10.0f) / float(5 * c.step));
    EXPECT_FLOAT_EQ(BarHeight(bars, 0, 1), height * (c.largest / 2 / 10.0f) / float(5 * c.step));
    EXPECT_FLOAT_EQ(BarHeight(bars, 0, 0), 0.0f);
    EXPECT_FLOAT_EQ(BarHeight(bars, 1, 10), 17.0f);
    if (c.largest == 70) {
      EXPECT_GT(BarHeight(bars, 2, 48), height);  // beyond the top of the graph
    }
  }
}

TEST_F(PowerView, ATouchOrADragOnTheGraphMovesTheCursorAndStoresTheRank) {
  ::Setup.NetworkSettings.HarmonicSource = 2;  // four series: the caption stays the cursor's
  // Both sizes of the graph are tried: alone in code 8 and under the scope in code 15. The column
  // is worked out from the position, so it must be right for either width.
  for (int code : {8, 15}) {
    SCOPED_TRACE("code " + std::to_string(code));
    ::Setup.NetworkSettings.HarmonicsRank = 20;
    FlagsOfCode(code);
    Show(2);
    auto* cursor = E<plat::xaml::Polyline>("plnCurseurHarmonique");
    Grid* legend = E("grdLegendeHarmonique");
    EXPECT_EQ(cursor->GetGridColumn(), 18);
    EXPECT_EQ(TextAt(legend, 1), "harmonique 20");
    const plat::xaml::Rect g = E("grdHistogramme")->BoundsInRoot();
    // The width of one of the 49 columns. The rank is the column under the finger plus 2, so 10.5
    // columns from the left edge is column 10, harmonic 12.
    const float w = g.width / 49, y = g.y + g.height / 2;
    ResetCallQueueState();
    struct Touch {
      float x;
      int rank;
    };
    // The left edge, the second column, the eleventh, the last.
    for (const Touch& t :
         {Touch{g.x, 2}, Touch{g.x + 1.5f * w, 3}, Touch{g.x + 10.5f * w, 12}, Touch{g.x + g.width - 1, 50}}) {
      Press(t.x, y);
      Release(t.x, y);
      EXPECT_EQ(::Setup.NetworkSettings.HarmonicsRank, t.rank) << t.x;
      EXPECT_EQ(cursor->GetGridColumn(), t.rank - 2);
      EXPECT_EQ(TextAt(legend, 1), "harmonique " + std::to_string(t.rank));
      // The count covers the saves since the last time it was asked for. A touch gives one: the
      // press stores the rank and the release adds nothing.
      EXPECT_EQ(Commits(), 1);
    }
    // A drag: each move stores the rank; the finger may leave the block, even
    // over the blocks above it, and beyond the graph's right edge.
    Press(g.x + 4.5f * w, y);
    EXPECT_EQ(::Setup.NetworkSettings.HarmonicsRank, 6);
    EXPECT_EQ(PowerViewNow().HarmonicDragActive, 1);
    // The height plays no part in the rank during a drag: 150 pixels above the graph, column 20
    // still gives harmonic 22.
    MoveTo(g.x + 20.5f * w, g.y - 150);
    EXPECT_EQ(::Setup.NetworkSettings.HarmonicsRank, 22);
    // Beyond the right edge the rank stays at the last column, harmonic 50.
    MoveTo(g.x + g.width + 20, y);
    EXPECT_EQ(::Setup.NetworkSettings.HarmonicsRank, 50);
    EXPECT_EQ(cursor->GetGridColumn(), 48);
    // One save for the press and one for each of the two moves.
    EXPECT_EQ(Commits(), 3);
    Release(g.x + g.width + 20, y);
    EXPECT_EQ(PowerViewNow().HarmonicDragActive, 0);
    // Without a finger down a move is no drag.
    MoveTo(g.x + 4.5f * w, y, false);
    EXPECT_EQ(::Setup.NetworkSettings.HarmonicsRank, 50);
    EXPECT_EQ(Commits(), 0);
  }
}

TEST_F(PowerView, InFullScreenATouchOnTheGraphOnlyLeavesFullScreen) {
  ::Setup.NetworkSettings.HarmonicsRank = 9;
  ViewFullScreen = 1;
  FlagsOfCode(8);
  Show(2);
  ResetCallQueueState();
  const plat::xaml::Rect g = E("grdHistogramme")->BoundsInRoot();
  // The middle of the graph is column 24, harmonic 26, so a touch that did reach the graph would
  // change the stored rank of 9.
  Press(g.x + g.width / 2, g.y + g.height / 2);
  Release(g.x + g.width / 2, g.y + g.height / 2);
  EXPECT_EQ(ViewFullScreen, 0);
  EXPECT_TRUE(Visible("usrStatusVisuEPA"));
  EXPECT_FALSE(Visible("btnPleinEcranVisuEPA"));
  EXPECT_EQ(::Setup.NetworkSettings.HarmonicsRank, 9);
  EXPECT_EQ(E<plat::xaml::Polyline>("plnCurseurHarmonique")->GetGridColumn(), 7);
  EXPECT_EQ(Commits(), 0);
}

TEST_F(PowerView, EachSourceShowsItsSeriesInTheirColoursUnderItsCaption) {
  struct Case {
    uint8_t type, source, channel;
    std::vector<int> series;
    const char* caption;
    bool single;  // the distortion caption of one series
  };
  // Source 0 selects the voltages, 1 the currents, 2 both and 3 the single channel of the setup.
  // Type 0 has one voltage and one current, so sources 0 and 1 each leave one series there and get
  // the distortion caption as source 3 does. Series 2 and 3 are U2 and I2 in type 2 but the
  // recorder inputs A3 and A4 in type 0.
  const Case cases[] = {
      {2, 0, 0, {0, 2}, "U1 U2", false},
      {2, 1, 0, {1, 3}, "I1 I2", false},
      {2, 2, 0, {0, 1, 2, 3}, "U1 I1 U2 I2", false},
      {2, 3, 2, {2}, "U2 ", true},
      {1, 0, 0, {0, 2}, "U1 U2", false},
      {0, 0, 1, {0}, "U", true},
      {0, 1, 0, {1}, "I", true},
      {0, 2, 0, {0, 1}, "U I", false},
      {0, 3, 3, {3}, "A4 ", true},
      // A channel beyond the four analysed ones (a loaded setup, a remote
      // command): the last of them.
      {2, 3, 7, {3}, "I2 ", true},
      {0, 3, 200, {3}, "A4 ", true},
  };
  ::Setup.NetworkSettings.HarmonicsRank = 5;
  // The fifth harmonic is 10.0, 20.0, 30.0 and 40.0 % for the four series, so the level in a
  // caption tells which series it was read from.
  for (int s = 0; s < 4; s++) HarmonicAnalysis.HarmonicLevels[s][4] = uint16_t(100 * (s + 1));
  FlagsOfCode(8);
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type) + " source " + std::to_string(c.source) + " channel " +
                 std::to_string(c.channel));
    ::Setup.NetworkSettings.HarmonicSource = c.source;
    ::Setup.NetworkSettings.HarmonicsChannel = c.channel;
    Show(c.type);
    Grid* bars = E("grdHistogramme");
    Grid* legend = E("grdLegendeHarmonique");
    std::vector<int> series, visible;
    for (int s = 0; s < 4; s++) {
      // The flags of the page and the bars on the screen are collected separately, since either
      // could be right without the other. The first and the last bar stand for the whole series.
      if (PowerViewNow().HarmonicViewSeries[s] == 1) series.push_back(s);
      if (Shown(bars, 49 * s) && Shown(bars, 49 * s + 48)) visible.push_back(s);
      // A series that belongs to the analysed network takes an analysis colour; a plain recorder
      // input takes its channel colour. In type 0 that divides the series after the second, and in
      // type 1 all four take channel colours.
      const bool network = (c.type == 0 && s < 2) || c.type == 2;
      auto* bar = dynamic_cast<plat::xaml::Shape*>(Child(bars, 49 * s + 7));
      EXPECT_EQ(bar->GetFill(), (network ? AnalysisBrushes[s] : ChannelBrushes[s]).get()) << "series " << s;
    }
    EXPECT_EQ(series, c.series);
    EXPECT_EQ(visible, c.series);
    EXPECT_EQ(TextAt(legend, 0), c.caption);
    EXPECT_EQ(TextAt(legend, 1), "harmonique 5");
    // The load writes only the cursor's caption. The distortion text needs a timer step, and only
    // the views with one series get it.
    Advance(300);
    const std::string caption = TextAt(legend, 1);
    EXPECT_EQ(StartsWith(caption, "THD "), c.single) << caption;
    if (c.single) {
      // The fifth harmonic of the setup's channel (single-phase, even when
      // the source is not the one channel), within the four.
      const std::string level = std::to_string(10 * (std::min<int>(c.channel, 3) + 1)) + ".0 %";
      // The level belongs to the channel of the setup, not to the drawn series: in type 0 with
      // source 0 and channel 1, U is drawn but 20.0 % is expected. Channel 200 is limited to 3 and
      // gives 40.0 %.
      EXPECT_NE(caption.find("- harmonique 5 " + level), std::string::npos) << caption;
    } else {
      EXPECT_EQ(caption, "harmonique 5");
    }
  }
}

TEST_F(PowerView, TheSingleSeriesCaptionGivesDistortionFundamentalAndTheCursorsHarmonic) {
  ChannelScaleSlots[1] = 0.01f;                 // I: a sample unit is 10 mA
  NetworkValues.Fundamental[1] = 1000;          // 10 A
  HarmonicAnalysis.ThdTable[1] = 123;           // 12.3 %
  HarmonicAnalysis.HarmonicLevels[1][4] = 50;   // harmonic 5: 5 %
  HarmonicAnalysis.HarmonicLevels[1][2] = 275;  // harmonic 3: 27.5 %
  ::Setup.NetworkSettings.HarmonicSource = 1;
  ::Setup.NetworkSettings.HarmonicsChannel = 1;
  ::Setup.NetworkSettings.HarmonicsRank = 5;
  FlagsOfCode(8);
  struct Case {
    uint8_t language;
    const char *fifth, *third;
  };
  // The level is padded to four characters, so 5.0 has two spaces before it and 27.5 only one. The
  // amperes are the level applied to the fundamental: 5 % of 10.00 A is 0.50 A and 27.5 % is 2.75
  // A.
  const Case cases[] = {
      {kLangFrench, "THD 12.3% (F=10.00 A) - harmonique 5  5.0 % (0.50  A)",
       "THD 12.3% (F=10.00 A) - harmonique 3 27.5 % (2.75  A)"},
      {kLangEnglish, "THD 12.3% (F=10.00 A) - harmonic 5  5.0 % (0.50  A)",
       "THD 12.3% (F=10.00 A) - harmonic 3 27.5 % (2.75  A)"},
  };
  for (const Case& c : cases) {
    SetCurrentLanguage(c.language);
    ::Setup.NetworkSettings.HarmonicsRank = 5;
    // The touch at the end of the first pass stored harmonic 3, so the rank is set to 5 again
    // before the page loads and places its cursor.
    Show(0);
    Grid* legend = E("grdLegendeHarmonique");
    Advance(300);
    EXPECT_EQ(TextAt(legend, 1), c.fifth);
    // The cursor moved to harmonic 3: the next step follows it.
    const plat::xaml::Rect g = E("grdHistogramme")->BoundsInRoot();
    // One and a half columns from the left edge is column 1, harmonic 3.
    Press(g.x + 1.5f * g.width / 49, g.y + 10);
    Release(g.x + 1.5f * g.width / 49, g.y + 10);
    Advance(300);
    EXPECT_EQ(TextAt(legend, 1), c.third);
  }
  SetCurrentLanguage(kLangFrench);
}

// ---- the pictures ----

TEST_F(PowerView, DrawnArrangementsShowTheRealBlocks) {
  ::Setup.BackgroundColour = MakeColour(0, 0, 40);
  ::Setup.GridColour = MakeColour(255, 255, 255);
  ApplyPaletteBrushes();
  std::vector<uint32_t> words = {MakeEpaParamWord(kEpaVoltage, kEpaRms, 0),  MakeEpaParamWord(kEpaCurrent, kEpaRms, 0),
                                 MakeEpaParamWord(kEpaPower, kEpaActive, 3), MakeEpaParamWord(kEpaPowerFactor, 0, 3),
                                 MakeEpaParamWord(kEpaFrequency, 0, 0),      kLogicWord};
  Parameters(words);
  for (int n = 0; n < 6; n++) NetworkValues.Rms[n] = uint16_t(1000 + 300 * n);
  NetworkValues.Frequency = 50.0f;
  // Code 0 is the empty page, 1 the large diagram, 7 the small diagram with the parameters on top
  // and the scope, and 15 all the blocks. Between them they draw both sizes of the diagram and
  // both places of the parameters.
  for (int code : {0, 1, 7, 15}) {
    for (uint8_t language : {kLangFrench, kLangEnglish}) {
      SCOPED_TRACE("code " + std::to_string(code));
      SetCurrentLanguage(language);
      FlagsOfCode(code);
      Show(2);
      const std::string path = SavePicture("page_visualisation_epa_" + std::to_string(code), language);
      const auto pixel = &PixelAt;
      if (code & 1) {
        // The outer circle of the diagram, white, on its horizontal diameter.
        Grid* d = Page()->ActiveFresnel();
        const plat::xaml::Rect b = d->BoundsInRoot();
        // The outer circle is 500 pixels across in the large diagram and 225 in the small one. The
        // point read is one pixel inside that radius, 249 or 111.5 pixels above the centre, so it
        // falls on the stroke.
        const float radius = (code == 1 ? 500.0f : 225.0f) / 2;
        EXPECT_EQ(pixel(b.x + b.width / 2, b.y + b.height / 2 - radius + 1), 0xFFFFFFu) << path;
        EXPECT_EQ(pixel(b.x + 3, b.y + 3), 0x000028u) << path;  // the background brush
      }
      if (code & 4) {
        Grid* t = Page()->ActiveParameters();
        const plat::xaml::Rect b = Child(t, 0)->BoundsInRoot();
        EXPECT_EQ(pixel(b.x + b.width - 4, b.y + b.height / 2), 0x000028u) << path;
      }
      if (code & 2) {
        // A dotted vertical line of the graticule: one pixel in five or so light.
        Grid* g = E("grd1ReticuleScope");
        const plat::xaml::Rect b = Child(g, 5)->BoundsInRoot();
        // Two neighbouring pixel columns are read, because the line may be drawn in either. A
        // pixel counts as light when red, green and blue are each at least 128, and a tenth of the
        // height is enough because the line is dotted.
        int light = 0;
        for (int y = int(b.y); y < int(b.y + b.height); y++)
          for (float dx : {0.0f, 1.0f}) light += (pixel(b.x + dx, float(y)) & 0x808080u) == 0x808080u;
        EXPECT_GT(light, int(b.height) / 10) << path;
      }
      if (code == 0) {
        EXPECT_FALSE(Visible("grdVisuGauche"));
        EXPECT_TRUE(Visible("usrStatusVisuEPA"));
      }
    }
  }
  SetCurrentLanguage(kLangFrench);
}

TEST_F(PowerView, TheHarmonicsBlockIsDrawnWithItsBarsScaleAndCursor) {
  ::Setup.BackgroundColour = MakeColour(0, 0, 40);
  ::Setup.GridColour = MakeColour(255, 255, 255);
  ::Setup.CursorColour = MakeColour(255, 0, 255);
  ApplyPaletteBrushes();
  // Falling levels on U1 and I1, a few on U2 and I2; harmonic 3 of U1 the largest (31 %).
  for (int s = 0; s < 4; s++)
    for (int h = 2; h <= 50; h++)
      HarmonicAnalysis.HarmonicLevels[s][h - 1] = uint16_t(std::max(0, 300 - 15 * h - 40 * s));
  // The formula above gives 255 here and 270 for harmonic 2, so 310 makes this the largest level
  // of all and decides the scale.
  HarmonicAnalysis.HarmonicLevels[0][2] = 310;
  HarmonicAnalysis.ThdTable[0] = 348;
  NetworkValues.Fundamental[0] = 2300;
  ChannelScaleSlots[0] = 0.1f;
  ::Setup.NetworkSettings.HarmonicsRank = 7;
  struct Case {
    int code;
    uint8_t type, source;
    const char* name;
  };
  for (const Case& c : {Case{8, 2, 2, "all"}, Case{15, 0, 0, "single"}}) {
    for (uint8_t language : {kLangFrench, kLangEnglish}) {
      SCOPED_TRACE(std::string(c.name) + (language == kLangFrench ? " fr" : " en"));
      SetCurrentLanguage(language);
      ::Setup.NetworkSettings.HarmonicSource = c.source;
      FlagsOfCode(c.code);
      Show(c.type);
      Advance(300);
      const std::string path = SavePicture("page_visualisation_epa_harmonics_" + std::string(c.name), language);
      const auto pixel = &PixelAt;
      // The bar of harmonic 3 of the last shown series (drawn over the
      // others: U1 at 31 %, I2 at 13.5 % on a 0..35 scale) in its colour, the
      // background above it.
      Grid* bars = E("grdHistogramme");
      // The largest level, 31.0 %, takes step 7, so the top label is 35. Both passes agree because
      // U1, or U, is shown in each.
      EXPECT_EQ(TextAt(E("grdReticuleHarmonique"), 13), "35");
      // Later series are drawn over earlier ones, so the visible bar belongs to the last one
      // shown: U alone in type 0, I2 when all four are shown.
      const int last = c.type == 0 ? 0 : 3;
      const plat::xaml::Rect b = Child(bars, 49 * last + 1)->BoundsInRoot(), g = bars->BoundsInRoot();
      EXPECT_NEAR(b.height, g.height * (last == 0 ? 31.0f : 13.5f) / 35, 1.0f);
      EXPECT_EQ(pixel(b.x + b.width / 2, b.y + b.height / 2), Rgb(UiDriver::BrushColor(AnalysisBrushes[last].get())))
          << path;
      // Three pixels below the top of the graph is above even the tallest bar, which covers 31 /
      // 35 of the height.
      EXPECT_EQ(pixel(b.x + b.width / 2, g.y + 3), 0x000028u) << path;
      // The dotted cursor in the column of harmonic 7.
      const plat::xaml::Rect k = E<plat::xaml::Polyline>("plnCurseurHarmonique")->BoundsInRoot();
      const float x = k.x + k.width / 2;
      // Harmonic 7 is column 5, and the middle of that column is 5.5 / 49 of the width.
      EXPECT_NEAR(x, g.x + g.width * 5.5f / 49, 1.5f);
      int lit = 0;
      for (int y = int(g.y); y < int(g.y + g.height); y++)
        for (float dx : {-0.5f, 0.5f}) {
          const uint32_t p = pixel(x + dx, float(y));
          // Counts magenta pixels: strong red and blue with little green. The white graticule
          // fails on green and the dark blue background on red.
          lit += (p >> 16) > 0x40 && (p & 0xFF) > 0x40 && ((p >> 8) & 0xFF) < 0x40;
        }
      EXPECT_GT(lit, int(g.height) / 4) << path;
      const std::string caption = TextAt(E("grdLegendeHarmonique"), 1);
      // Only the pass with a single series gets the distortion text. The stored 348 is in tenths
      // of a percent, hence 34.8 %.
      EXPECT_EQ(StartsWith(caption, "THD 34.8% (F="), c.source == 0) << caption;
    }
  }
  SetCurrentLanguage(kLangFrench);
}

}  // namespace
