// The time-domain page as the user reaches it (ShowPage 10 on the running
// shell): its layout's names, kinds, child orders and start states, the 540
// bound elements and 291 handlers, the set-up's cases, the trace surface and
// the live chart in ImageVoies, the refresh timer and its cycle, teardown.
#include "ui/trace/page_ft.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "acquisition/channel_scales.h"
#include "acquisition/frame_chain.h"
#include "acquisition/module_bus.h"
#include "acquisition/recorder_state.h"
#include "acquisition/replay_window.h"
#include "acquisition/run_display.h"
#include "acquisition/trace_ring.h"
#include "acquisition/value_arrays.h"
#include "chart/chart_buffers.h"
#include "chart/chart_columns.h"
#include "chart/chart_layout.h"
#include "chart/chart_render.h"
#include "chart/display_trigger.h"
#include "core/channel_groups.h"
#include "core/channel_set.h"
#include "core/lang_text.h"
#include "core/prefs_block.h"
#include "platform/screen/screen.h"
#include "platform/xaml/button.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/image.h"
#include "platform/xaml/range_base.h"
#include "platform/xaml/shape.h"
#include "recording/gonogo_template.h"
#include "recording/recording_services.h"
#include "recording/service_tick.h"
#include "support/call_recorder.h"
#include "support/element_table.h"
#include "support/text_contrast.h"
#include "support/ui_driver.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/page_navigation.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui/shell/text_colours.h"
#include "ui/shell/view_full_screen.h"
#include "ui/shell/window_timers.h"
#include "ui/trace/trace_page.h"
#include "ui_trace/trace_page_fixture.h"

namespace {

using plat::xaml::FrameworkElement;
using plat::xaml::Grid;
using plat::xaml::UIElement;
using qar_test::CallRecorder;
using qar_test::UiDriver;

class TracePage : public qar_test::TraceShellTest {
 protected:
  void TearDown() override {
    TraceShellTest::TearDown();
    ResetChartColumnsState();
    ResetSharedXamlObjects();
    ResetChannelScalesState();
  }
  Page_Ft* Show(uint32_t id = kPageFt) { return ShowAs<Page_Ft>(id); }
  template <class T = FrameworkElement>
  static T* El(Page_Ft* page, const char* name) {
    return qar_test::NamedElement<T>(page, kFtElements, name);
  }
  static std::u16string ChildText(Page_Ft* page, const char* panel, int child) {
    auto* grid = El<Grid>(page, panel);
    return grid ? qar_test::UiDriver::Text(grid->Children().At(child)) : std::u16string();
  }
  // Pure red for channel 0 (red in bits 0-7 of the colour word), the one
  // valid channel, -10 .. 10 over the band at 0.001 per word around 32768.
  static void RedChannelZero() {
    ::Setup.ChannelColour[0] = 0x0000FF;
    ::Setup.BackgroundColour = 0x000000;
    ::Setup.ValidChannels = {};
    ChannelSetAdd(::Setup.ValidChannels.Set, 0);
    FittedChannelCount = 20;
    TraceColumnCount = 1000;
    ChartColumnTime = 100000.0f;  // 100 ms per ring row
  }
  // A1..A4 recorded besides the red A1 of the chart, each in a colour of its
  // own (A4 navy) and measuring its own value on -10 .. 10 V, as the tick
  // leaves the display words; the brushes made and coloured as the program's
  // start makes them.
  static constexpr float kMeasured[4] = {2.5f, -1.5f, 7.5f, -6.0f};
  static void FourMeasuringChannels() {
    const uint32_t colours[4] = {0x0000FF, 0xFFFF00, 0x00FFFF, 0x800000};
    ResetChannelScalesState();  // the value formats as the scales' reset leaves them
    for (uint8_t c = 0; c < 4; c++) {
      ChannelSetAdd(::Setup.ValidChannels.Set, c);
      ::Setup.ChannelColour[c] = colours[c];
      ChannelMinTable[c] = -10.0f;
      ChannelMaxTable[c] = 10.0f;
      ChannelDisplayWords[c] = static_cast<uint16_t>((kMeasured[c] + 10.0f) / 20.0f * 65536.0f + 0.5f);
    }
    BuildDefaultGroups(false, 2);  // the start-up's group table: the page shows A1..A20
    CreateSharedXamlObjects();
    ApplyPaletteBrushes();
  }
  // Each cell as the user reads it: its own channel's label and value, the
  // texts readable on the frame; the channels not recorded "Off".
  static void ExpectEachCellShowsItsChannel(Page_Ft* page, const uint32_t* frame) {
    const char* cells[4] = {"grdA1_0", "grdA2_1", "grdA3_0", "grdA4_1"};
    for (int c = 0; c < 4; c++) {
      SCOPED_TRACE(cells[c]);
      EXPECT_EQ(plat::Utf16ToUtf8(ChildText(page, cells[c], 1)), "A" + std::to_string(c + 1) + " ");
      const std::string shown = plat::Utf16ToUtf8(ChildText(page, cells[c], 2));
      std::string value;  // the number as read, without the padding between the sign and the digits
      for (char ch : shown)
        if (ch != ' ') value += ch;
      ASSERT_FALSE(value.empty());
      EXPECT_EQ(value[0], '=') << shown;
      EXPECT_NEAR(std::strtod(value.c_str() + 1, nullptr), kMeasured[c], 0.051) << shown;  // half the last digit
      for (int t : {1, 2}) {
        const qar_test::TextReading r =
            qar_test::ReadText(frame, El<Grid>(page, cells[c])->Children().At(size_t(t))->BoundsInRoot());
        EXPECT_GE(r.contrast, kLeastTextContrast) << t << " on " << std::hex << r.ground;
      }
    }
    EXPECT_EQ(ChildText(page, "grdA5_0", 2), u"= Off");
    EXPECT_EQ(ChildText(page, "grdA20_1", 2), u"= Off");
  }
};

// ---- layout conformance ----

// Names, kinds and child indexes the page relies on, in the loaded layout.
TEST_F(TracePage, TheLayoutHasEveryNameKindAndChildIndexThePageUses) {
  StartShell();
  plat::xaml::Ref<plat::xaml::UserControl> raw = qar_test::LoadBareLayout(116);
  ASSERT_FALSE(HasFailure());

  EXPECT_EQ(kFtElementCount, 540);
  // Every entry of the element table, by name and kind; 540 in all.
  const char* const kinds[] = {"Grid",     "TextBlock",   "Button", "RepeatButton", "Rectangle",
                               "Polyline", "RadioButton", "Image",  "Slider",       "Status"};
  ASSERT_NO_FATAL_FAILURE(qar_test::ExpectTableKinds(raw.get(), kFtElements, kinds));

  // Child orders: (panel, index, child name).
  ASSERT_NO_FATAL_FAILURE(qar_test::ExpectChildren(raw.get(), {
                                                                  {"grdPgFT", 0, "grdBargraphCollapsed"},
                                                                  {"grdPgFT", 1, "grdBargraph"},
                                                                  {"grdPgFT", 2, "grdBargraph10"},
                                                                  {"grdPgFT", 3, "backgroundDMM"},
                                                                  {"grdPgFT", 4, "grdFt"},
                                                                  {"grdPgFT", 5, "grdBoutonsFt"},
                                                                  {"grdPgFT", 6, "grdBoutonsGabarit"},
                                                                  {"grdPgFT", 7, "grdSlider"},
                                                                  {"grdPgFT", 8, "usrStatusFt"},
                                                                  {"grdFt", 0, "recgrdFt_1"},
                                                                  {"grdFt", 1, "ImageVoies"},
                                                                  {"grdFt", 2, "grd1Reticule"},
                                                                  {"grdFt", 11, "grd10Reticule"},
                                                                  {"grdFt", 13, "grdEchelleXFt"},
                                                                  {"grdFt", 14, "grdEchelleYFt"},
                                                                  {"grdFt", 15, "grdMinMaxFt"},
                                                                  {"grdFt", 16, "grdVoieFt"},
                                                                  {"grdFt", 17, "grdVoieLogiqueH"},
                                                                  {"grdFt", 22, "grdNomLogiqueL"},
                                                                  {"grdFt", 23, "grdMesureFt"},
                                                                  {"grdFt", 24, "grdCalculFt"},
                                                                  {"grdFt", 25, "grdPlay"},
                                                                  {"grdFt", 26, "plnCurseur1"},
                                                                  {"grdFt", 28, "plnMesure"},
                                                                  {"grdFt", 29, "recCurseurFt"},
                                                                  {"grdFt", 30, "txtCurseurFt"},
                                                                  {"grdFt", 31, "recCurseurV1"},
                                                                  {"grdFt", 32, "txtCurseurV1"},
                                                                  {"grdFt", 33, "recCurseurV2"},
                                                                  {"grdFt", 34, "txtCurseurV2"},
                                                                  {"grdFt", 35, "plnTrigger"},
                                                                  {"grdFt", 36, "btnPleinEcranFt"},
                                                                  {"grdBargraph", 0, "btngrdHideDMM"},
                                                                  {"grdBargraph", 1, "grdPageNavigation_0"},
                                                                  {"grdBargraph", 17, "grdA1A2_1"},
                                                                  {"grdBargraph", 26, "grdA19A20_10"},
                                                                  {"grdBargraph", 28, "grdFA3FA4_12"},
                                                                  {"grdBargraph", 29, "grdLogique_13"},
                                                                  {"grdBargraph10", 13, "grdA1A2_2"},
                                                                  {"grdBargraph10", 17, "grdA9A10_6"},
                                                                  {"grdBargraph10", 18, "grdFA1FA2_12"},
                                                                  {"grdBargraph10", 19, "grdFA3FA4_13"},
                                                                  {"grdPageNavigation_0", 0, "btngrdLeft"},
                                                                  {"grdPageNavigation_0", 1, "LabelTitle_0"},
                                                                  {"grdPageNavigation_0", 2, "btngrdRight"},
                                                                  {"grdPageNavigation_1", 1, "LabelTitle_1"},
                                                                  {"grdA1A2_1", 1, "grdA1_0"},
                                                                  {"grdA1A2_1", 2, "btngrdA1_5"},
                                                                  {"grdA1A2_1", 3, "grdA2_1"},
                                                                  {"grdA1A2_1", 4, "btngrdA2_5"},
                                                                  {"grdFA3FA4_13", 3, "grdFA4_2"},
                                                                  {"grdFA3FA4_13", 4, "btngrdFA4_6"},
                                                                  {"grdA1_0", 0, "___Rectangle__0"},
                                                                  {"grdA1_0", 1, "___TextBlock__1"},
                                                                  {"grdA1_0", 2, "TextBlock_3"},
                                                                  {"grdA1_0", 3, "___TextBlock__2"},
                                                                  {"grdA1_1", 0, "___Rectangle__1"},
                                                                  {"grdA1_1", 3, "___TextBlock__4"},
                                                                  {"grdSlider", 0, "rbtngrdSlider_0"},
                                                                  {"grdSlider", 1, "sldgrdSlider_1"},
                                                                  {"grdSlider", 2, "rbtngrdSlider_2"},
                                                                  {"grdSlider", 3, "btngrdSlider_3"},
                                                                  {"grdSlider", 4, "btngrdSlider_4"},
                                                              }));
  EXPECT_EQ(dynamic_cast<Grid*>(raw->FindInScope("grdPgFT"))->Children().Count(), 9u);
  // A toolbar button's suffix is its child index; 24 and 25 are unnamed images.
  auto* toolbar = dynamic_cast<Grid*>(raw->FindInScope("grdBoutonsFt"));
  for (int i = 0; i <= 28; i++) {
    const std::string name = UiDriver::NameOf(toolbar->Children().At(i));
    if (i == 24 || i == 25) {
      EXPECT_TRUE(name.empty() && dynamic_cast<plat::xaml::Image*>(toolbar->Children().At(i))) << i;
      continue;
    }
    const char* prefix = i < 18 || i > 25 ? "btngrdBoutonFt_" : i < 22 ? "rbtngrdBoutonFt_" : "rbtgrdBoutonFt_";
    EXPECT_EQ(name, prefix + std::to_string(i));
  }
  auto* bar = dynamic_cast<Grid*>(raw->FindInScope("grdBoutonsGabarit"));
  ASSERT_EQ(bar->Children().Count(), 15u);
  for (int i = 0; i < 15; i++) {
    const bool key = i == 0 || i == 1 || i == 2 || i % 3 == 2;
    EXPECT_EQ(UiDriver::NameOf(bar->Children().At(i)),
              (key ? "btngrdBoutonsGabarit_" : "rbtngrdBoutonsGabarit_") + std::to_string(i));
  }
  // Start states: collapsed as listed (and the caption cells below), the rest visible.
  std::set<std::string> collapsed = {
      "grdBargraphCollapsed", "backgroundDMM",     "grdVoieLogiqueH", "grdNomLogiqueH", "grdVoieLogiqueM",
      "grdNomLogiqueM",       "grdVoieLogiqueL",   "grdNomLogiqueL",  "grdCalculFt",    "grdPlay",
      "plnCurseur1",          "plnCurseur2",       "plnMesure",       "plnTrigger",     "txtCurseurFt",
      "recCurseurFt",         "recCurseurV1",      "recCurseurV2",    "txtCurseurV1",   "txtCurseurV2",
      "btnPleinEcranFt",      "grdBoutonsGabarit", "grdSlider",       "btngrdSlider_4"};
  // The zone grids: n in layout n, each with 14, 7, 5, 4, 3, 3, 2, 2, 2, 2
  // scale slots of three children: the axis line, the graduation grid of 11,
  // 9, 9, 5, 3, ... labels and the caption cell named by its child index; the
  // bound grids of as many cells.
  const int slots[10] = {14, 7, 5, 4, 3, 3, 2, 2, 2, 2};
  const int labels[10] = {11, 9, 9, 5, 3, 3, 3, 3, 3, 3};
  for (int n = 1; n <= 10; n++)
    for (int c = 1; c <= n; c++) {
      const std::string zone = std::to_string(c) + "_" + std::to_string(n);
      auto* column = dynamic_cast<Grid*>(raw->FindInScope("grdFt" + zone));
      ASSERT_NE(column, nullptr);
      ASSERT_EQ(column->Children().Count(), size_t(3 * slots[n - 1]));
      for (int k = 0; k < slots[n - 1]; k++) {
        SCOPED_TRACE(zone + " slot " + std::to_string(k));
        const int r = 2 + 3 * k;
        const std::string name =
            c == 4 && n == 8 && r == 2 ? "txtgrdFt_4_8_2" : "txtgrdFt" + zone + "_" + std::to_string(r);
        EXPECT_NE(dynamic_cast<plat::xaml::Shape*>(column->Children().At(3 * k)), nullptr);
        auto* graduation = dynamic_cast<Grid*>(column->Children().At(3 * k + 1));
        ASSERT_NE(graduation, nullptr);
        EXPECT_EQ(graduation->Children().Count(), size_t(labels[n - 1]));
        EXPECT_EQ(UiDriver::NameOf(column->Children().At(r)), name);
        collapsed.insert(name);
      }
      for (const char* kind : {"grdMax", "grdMin"}) {
        auto* bound = dynamic_cast<Grid*>(raw->FindInScope(kind + zone));
        ASSERT_NE(bound, nullptr);
        EXPECT_EQ(bound->Children().Count(), size_t(slots[n - 1]));
      }
    }

  for (int z = 1; z <= 10; z++)
    if (z != 9) collapsed.insert("grd" + std::to_string(z) + "Reticule");
  for (int i : {2, 4, 7, 8, 9, 12, 13, 14, 15, 16, 17, 26, 27, 28})
    collapsed.insert("btngrdBoutonFt_" + std::to_string(i));
  for (int i = 18; i <= 21; i++) collapsed.insert("rbtngrdBoutonFt_" + std::to_string(i));
  collapsed.insert("rbtgrdBoutonFt_22");
  collapsed.insert("rbtgrdBoutonFt_23");
  for (const char* name : {"grdPgFT", "grdBargraph", "grdBargraph10", "grdFt", "grd9Reticule", "grdBoutonsFt",
                           "btngrdBoutonFt_0", "btngrdBoutonFt_11", "grdMesureFt", "usrStatusFt", "ImageVoies"})
    EXPECT_TRUE(raw->FindInScope(name)->IsVisible()) << name;
  for (const std::string& name : collapsed) EXPECT_FALSE(raw->FindInScope(name)->IsVisible()) << name;
  for (const char* grid : {"grdEchelleYFt", "grdMinMaxFt"}) {
    auto* g = dynamic_cast<Grid*>(raw->FindInScope(grid));
    ASSERT_EQ(g->Children().Count(), 10u);
    for (size_t i = 0; i < 10; i++) EXPECT_FALSE(g->Children().At(i)->IsVisible()) << grid << " layout " << i;
  }
}

// ---- the load ----

TEST_F(TracePage, ShowPage10BindsEveryElementAndAttachesEveryHandler) {
  StartShell();
  Page_Ft* page = Show();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(ShownTracePage, page);
  EXPECT_EQ(page->BoundElementCount(), 540);
  EXPECT_EQ(page->BindElements(), kHrOk);
  size_t handlers = 0, with_handlers = 0;
  for (int i = 0; i < kFtElementCount; i++) {
    if (kFtElements[i].kind == kFtStatus) continue;  // the status bar's own handlers are its own
    const size_t n = UiDriver::HandlerCount(page->Element(static_cast<uint16_t>(i)));
    handlers += n;
    with_handlers += n > 0;
  }
  EXPECT_EQ(handlers, 291u);
  EXPECT_EQ(with_handlers, 271u);
  // The refresh timer at 55 ms.
  EXPECT_TRUE(WindowTimerRunning(kTimerTraceRefresh));
  EXPECT_EQ(WindowTimerPeriodOf(kTimerTraceRefresh), 55u);
  EXPECT_EQ(WindowTimerCallbackOf(kTimerTraceRefresh), &Page_Ft::OnRefreshTimer);
  // Around a popup fade it stops and comes back at 30 ms.
  SuspendPageTimers();
  EXPECT_FALSE(WindowTimerRunning(kTimerTraceRefresh));
  ResumePageTimers();
  EXPECT_TRUE(WindowTimerRunning(kTimerTraceRefresh));
  EXPECT_EQ(WindowTimerPeriodOf(kTimerTraceRefresh), 30u);
  EXPECT_EQ(WindowTimerCallbackOf(kTimerTraceRefresh), &Page_Ft::OnRefreshTimer);
  // The status bar, the legend of the model and the toolbar are shown.
  for (const char* name : {"usrStatusFt", "grdBargraph", "grdBoutonsFt", "ImageVoies"})
    EXPECT_TRUE(qar_test::UiDriver::Visible(El(page, name))) << name;
  EXPECT_FALSE(El(page, "grdBargraph10")->IsVisible());
  EXPECT_FALSE(El(page, "grdMesureFt")->IsVisible());
  EXPECT_EQ(TraceGroupRowCount, 24u);
  // The XY graph flag and the graph type are cleared.
  EXPECT_EQ(::Setup.XyOutput, 0);
  EXPECT_EQ(::Setup.GraphType, 0);
}

TEST_F(TracePage, TheCaptionsAreTheLanguagesOwn) {
  StartShell();
  struct Row {
    uint8_t language;
    uint8_t display_mode;
    const char16_t *screen, *display, *full_screen, *template_save;
  } rows[] = {
      {kLangFrench, 0, u"Configuration\nécran", u"Affichage\ntotal", u"Plein écran", u"Enregistrer\ngabarit"},
      {kLangFrench, 1, u"Configuration\nécran", u"Affichage\npartiel", u"Plein écran", u"Enregistrer\ngabarit"},
      {kLangEnglish, 0, u"Screen\nsetup", u"Display\nfull", u"Full screen", u"Save\ntemplate"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(int(r.language) * 10 + r.display_mode);
    SetCurrentLanguage(r.language);
    TraceDisplayMode = r.display_mode;
    Page_Ft* page = Show();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(ChildText(page, "grdBoutonsFt", 0), r.screen);
    EXPECT_EQ(ChildText(page, "grdBoutonsFt", 1), r.display);
    EXPECT_EQ(ChildText(page, "grdBoutonsFt", 6), r.full_screen);
    EXPECT_EQ(ChildText(page, "grdBoutonsGabarit", 14), r.template_save);
  }
  // The load's own caption joins the two words; the toolbar layout, which a
  // full-screen load leaves out, puts them on two lines.
  ViewFullScreen = 1;
  EXPECT_EQ(ChildText(Show(), "grdBoutonsFt", 1), u"Display full");
  ViewFullScreen = 0;
  // Child 15 follows the memory blocks: a file alone, or a block or a file.
  SetCurrentLanguage(kLangFrench);
  TraceDisplayMode = 0;
  RecordTypeWord = 0;
  EXPECT_EQ(ChildText(Show(), "grdBoutonsFt", 15), u"Lire fichier");
  RecordTypeWord = 1234;
  EXPECT_EQ(ChildText(Show(), "grdBoutonsFt", 15), u"Lire bloc\nou fichier");
  RecordTypeWord = 0;
}

// The cases of the set-up that depend on the instrument and the setup.
TEST_F(TracePage, TheSetUpFollowsTheModelTheModesAndTheGroup) {
  StartShell();
  // A 10-input instrument uses the 10-input legend.
  ModelFlag = 1;
  Page_Ft* page = Show();
  EXPECT_EQ(TraceGroupRowCount, 14u);
  EXPECT_TRUE(El(page, "grdBargraph10")->IsVisible());
  EXPECT_FALSE(El(page, "grdBargraph")->IsVisible());
  ModelFlag = 0;

  // The legend folded away: the narrow strip instead.
  ::Setup.RunDisplayMode = 0;
  page = Show();
  EXPECT_TRUE(El(page, "grdBargraphCollapsed")->IsVisible());
  EXPECT_FALSE(El(page, "grdBargraph")->IsVisible());
  ::Setup.RunDisplayMode = 1;
  page = Show();
  EXPECT_FALSE(El(page, "grdBargraphCollapsed")->IsVisible());
  EXPECT_TRUE(El(page, "grdBargraph")->IsVisible());

  // An armed recorder keeps the toolbar collapsed; idle, triggered and ending show it.
  for (uint8_t state : {kRecorderIdle, kRecorderPreparing, kRecorderArmed, kRecorderTriggered, kRecorderEnding}) {
    Prefs.RecorderState = state;
    page = Show();
    EXPECT_EQ(El(page, "grdBoutonsFt")->IsVisible(), state == 0 || state == 3 || state == 4) << int(state);
  }
  Prefs.RecorderState = kRecorderIdle;

  // Full screen: no status bar nor toolbar; partial display leaves the refresh to the timer.
  ViewFullScreen = 1;
  TraceDisplayMode = 1;
  PendingTraceRefresh = 0;
  page = Show();
  EXPECT_FALSE(El(page, "usrStatusFt")->IsVisible());
  EXPECT_FALSE(El(page, "grdBoutonsFt")->IsVisible());
  EXPECT_TRUE(El(page, "btnPleinEcranFt")->IsVisible());
  EXPECT_TRUE(El(page, "backgroundDMM")->IsVisible());
  EXPECT_EQ(PendingTraceRefresh, 1u);
  ViewFullScreen = 0;
  TraceDisplayMode = 0;
  PendingTraceRefresh = 0;

  // The displayed channels are the group's, an empty slot adding channel 255.
  page = Show();
  ChannelGroup group{};
  GetCurrentGroup(&group);
  bool empty_slot = false;
  for (int s = 0; s < kGroupSlotCount; s++) {
    EXPECT_EQ(TracePageGroup.channel[s], group.Slots[s]);
    if (group.Slots[s] < 0)
      empty_slot = true;
    else
      EXPECT_TRUE(ChannelSetTest(::Setup.XyChannels.Set, static_cast<uint8_t>(group.Slots[s])));
  }
  EXPECT_EQ(ChannelSetTest(::Setup.XyChannels.Set, 255) != 0, empty_slot);
  EXPECT_EQ(::Setup.XyChannels.FunctionChannelsOn, ::Setup.ValidChannels.FunctionChannelsOn);
  EXPECT_EQ(TracePageGroup.group, int32_t(group.GroupIndex));
  char name[kGroupNameSize] = {};
  GetGroupName(group.GroupIndex, name);
  EXPECT_EQ(ChildText(page, "grdPageNavigation_0", 1), plat::Cp1252ToUtf16(name));
}

TEST_F(TracePage, TheCursorChannelBecomesTheGroupsFirstValidOne) {
  BuildDefaultGroups(false, 2);  // the start-up's table: the current group A1..A20
  StartShell();
  ChannelGroup group{};
  GetCurrentGroup(&group);
  // The group's third and fifth channels are valid.
  ASSERT_GE(group.Slots[4], 0);
  ::Setup.ValidChannels = {};
  ChannelSetAdd(::Setup.ValidChannels.Set, static_cast<uint8_t>(group.Slots[4]));
  ChannelSetAdd(::Setup.ValidChannels.Set, static_cast<uint8_t>(group.Slots[2]));
  const int first_valid = group.Slots[2];
  TraceCursorChannel = 250;  // not a valid channel
  Show();
  EXPECT_EQ(TraceCursorChannel, uint32_t(first_valid));
  TraceCursorChannel = 70000;  // beyond every channel
  Show();
  EXPECT_EQ(TraceCursorChannel, uint32_t(first_valid));
  // No valid channel in the group: it keeps its value.
  ::Setup.ValidChannels = {};
  TraceCursorChannel = 7;
  Show();
  EXPECT_EQ(TraceCursorChannel, 7u);
}

// Memory mode with the template on: page 17 enters the replay view without
// the timer, page 10 keeps the time base; power-network analysis always refreshes.
TEST_F(TracePage, Page17EntersTheReplayViewWithoutTheTimer) {
  StartShell();
  struct Row {
    uint32_t page;
    uint8_t network;
    bool timer, replay;
    // The caption written once, or again with the time base; on page 17
    // once more when the chart's size change rebuilds the template.
    int time_base_captions;
  } rows[] = {
      {kPageFtSecondMode, 0, false, true, 3},
      {kPageFt, 0, true, false, 1},
      {kPageFtSecondMode, 1, true, false, 3},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.page * 10 + r.network);
    // The setup checks clear the template mode: set it past them.
    ::Setup.MemoryMode = 1;
    ::Setup.GoNoGoMode = 1;
    ::Setup.NetworkAnalysisMode = r.network;
    CallRecorder rec;
    TemplateViewActive = 0;
    std::memset(GoNoGoTemplateImage, 0, sizeof GoNoGoTemplateImage);
    ASSERT_NE(Show(r.page), nullptr);
    EXPECT_EQ(WindowTimerRunning(kTimerTraceRefresh), r.timer);
    EXPECT_EQ(TemplateViewActive != 0, r.replay);  // the template view entered
    if (r.page == kPageFt) {
      // The template was loaded (no file: the funnel, its lines apart).
      EXPECT_LT(GoNoGoTemplateImage[kTemplateLowerLine][0], GoNoGoTemplateImage[kTemplateUpperLine][0]);
    } else {
      // The editor rebuilt it on the cursor channel of the record, which
      // holds nothing here: no point is checked.
      EXPECT_EQ(GoNoGoTemplateImage[kTemplateLowerLine][0], kTemplateUnchecked);
      EXPECT_EQ(GoNoGoTemplateImage[kTemplateUpperLine][0], kTemplateUnchecked);
    }
    EXPECT_EQ(rec.Count("Page_Ft::UpdateTimeBaseCaption"), r.time_base_captions);
  }
  ::Setup.MemoryMode = ::Setup.GoNoGoMode = ::Setup.NetworkAnalysisMode = 0;
}

// Every load makes its own page mutex; the previous one goes with it.
TEST_F(TracePage, EveryLoadRenewsThePageMutex) {
  StartShell();
  Show();
  plat::Mutex* first = TracePageMutex();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->Lock(0));
  first->Unlock();
  Show();
  EXPECT_NE(TracePageMutex(), nullptr);
  EXPECT_TRUE(TracePageMutex()->Lock(0));
  TracePageMutex()->Unlock();
}

// A layout without one element: the other handlers are attached, the set-up
// runs to its end, and the load fails.
TEST_F(TracePage, AMissingElementFailsTheLoadAfterTheWholeSetUp) {
  StartShell();
  UseResourcesWithEditedLayout("116_Page_Ft.xaml",
                               [](std::string* text) { qar_test::RenameElementAway(text, "btnPleinEcranFt"); });
  plat::xaml::Ref<Page_Ft> page(new Page_Ft);
  ASSERT_EQ(XamlApplication->LoadComponent(page.get(), 116), kHrOk);
  EXPECT_EQ(page->OnLoaded(), kHrFail);
  EXPECT_EQ(page->BoundElementCount(), 539);
  EXPECT_EQ(qar_test::AttachedHandlerCount(page.get(), kFtElements, kFtStatus), 290u);
  EXPECT_EQ(ShownTracePage, page.get());  // the set-up ran to its end
  EXPECT_TRUE(WindowTimerRunning(kTimerTraceRefresh));
  ReleasePages();
}

// ---- the handlers of the page's own ----

TEST_F(TracePage, TheLogicButtonsLeaveForTheLogicPage) {
  StartShell();
  ::Setup.ValidChannels.LogicChannelsOn = 1;  // without logic channels the buttons are disabled
  for (const char* key : {"btngrdLogique_3", "btngrdLogique_4"}) {
    SCOPED_TRACE(key);
    ModelFlag = std::strcmp(key, "btngrdLogique_4") == 0;
    Page_Ft* page = Show();
    ASSERT_TRUE(Tap(El(page, key)));
    EXPECT_EQ(CurrentPageId, kPageVoieLogique);
  }
  ModelFlag = 0;
  // Null arguments: the page changes all the same.
  Page_Ft* page = Show();
  plat::xaml::Ref<Page_Ft> keep(page);
  EXPECT_EQ(El<plat::xaml::Button>(page, "btngrdLogique_3")->Click.Count(), 1u);
  ASSERT_EQ(ShowPage(kPageFt), kHrOk);
}

// ---- the trace surface and the chart ----

TEST_F(TracePage, TheTraceSurfaceIsAttachedAndReleasedWithThePage) {
  StartShell();
  Page_Ft* page = Show();
  auto* image = El<plat::xaml::Image>(page, "ImageVoies");
  ASSERT_TRUE(TraceSurface);
  EXPECT_EQ(image->GetSource(), TraceSurface.get());
  EXPECT_EQ(TraceSurface->PixelWidth(), int(FrameWidth));
  EXPECT_EQ(TraceSurface->PixelHeight(), int(FrameHeight));
  EXPECT_EQ(image->GetWidth(), float(FrameWidth));
  EXPECT_NE(TraceSurfacePixels, nullptr);
  // The chart area the renderer draws is the measured curve panel.
  auto* voie = El(page, "grdVoieFt");
  EXPECT_GT(voie->GetActualWidth(), 400.0f);
  EXPECT_EQ(TraceArea.FtWidth, voie->GetActualWidth());
  EXPECT_EQ(TraceArea.FtHeight, voie->GetActualHeight());
  EXPECT_EQ(ChartWidth, uint16_t(voie->GetActualWidth()));
  // Leaving the page: no timer, no live page, nothing to copy into.
  // Kept alive here, so the next bitmap cannot take its address.
  const plat::xaml::Ref<plat::xaml::WriteableBitmap> old_surface = TraceSurface;
  plat::xaml::WriteableBitmap* surface = old_surface.get();
  ASSERT_EQ(ShowPage(kPageHome), kHrOk);
  EXPECT_FALSE(WindowTimerRunning(kTimerTraceRefresh));
  EXPECT_EQ(ShownTracePage, nullptr);
  EXPECT_EQ(TraceSurfacePixels, nullptr);
  // The next trace page makes a new bitmap.
  Show();
  EXPECT_NE(TraceSurface.get(), surface);
}

// ---- the refresh cycle ----

// The first line of the measurement panel of the page last shown, emptied
// before some ticks to see whether they measure.
Page_Ft* MeasuredPage = nullptr;
void ClearMeasurementLine() {
  MeasuredPage = ShownTracePage;
  ::Setup.MeasurementCount = 1;
  SetChildText(MeasuredPage->Get<Grid>(FtIndex("grdCalculFt")), 0, "");
}
std::string MeasurementLine() {
  auto* grid = MeasuredPage->Get<Grid>(FtIndex("grdCalculFt"));
  return qar_test::UiDriver::TextUtf8(grid->Children().At(0));
}

TEST_F(TracePage, TheRefreshTickSkipsWhatItsConditionsExclude) {
  StartShell();
  struct Row {
    const char* name;
    std::function<void()> prepare;
    int ticks;
    std::function<void(const CallRecorder&)> check;
  };
  const auto count = [](const CallRecorder& r, const char* n) { return r.Count(n); };
  const std::vector<Row> rows = {
      {"a tick after the page was replaced stops the timer and does nothing else",
       [] {
         ClearMeasurementLine();
         CurrentPageId = kPageHome;
       },
       1,
       [&](const CallRecorder&) {
         EXPECT_FALSE(WindowTimerRunning(kTimerTraceRefresh));
         EXPECT_EQ(ShownTracePage, nullptr);
         EXPECT_EQ(MeasurementLine(), "");
       }},
      {"memory output: no chart step, the panel, readouts and legend go on",
       [] {
         ClearMeasurementLine();
         MemoryOutputActive = 1;
         ValueRefreshCountdown = 0;
       },
       11,
       [&](const CallRecorder& r) {
         EXPECT_EQ(LastDrawnRow, 0);
         EXPECT_NE(MeasurementLine(), "");
         EXPECT_EQ(count(r, "Page_Ft::UpdateCursorLegend"), 1);
         EXPECT_EQ(count(r, "Page_Ft::UpdateChannelLegend"), 1);
         MemoryOutputActive = 0;
       }},
      {"the memory-plot window freezes the readouts, not the legend",
       [] {
         MemoryPlotWindowOpen = 1;
         ValueRefreshCountdown = 0;
       },
       11,
       [&](const CallRecorder& r) {
         EXPECT_EQ(count(r, "Page_Ft::UpdateCursorLegend"), 0);
         EXPECT_EQ(count(r, "Page_Ft::UpdateChannelLegend"), 1);
         EXPECT_EQ(LastDrawnRow, TraceRingNewest);
         MemoryPlotWindowOpen = 0;
       }},
      {"a triggered run with its record view open draws no column",
       [] {
         Prefs.RecorderState = kRecorderTriggered;
         PostTriggerViewOpen = 1;
         RecordViewActive = 1;
       },
       1,
       [&](const CallRecorder&) {
         EXPECT_EQ(LastDrawnRow, 0);
         Prefs.RecorderState = kRecorderIdle;
         PostTriggerViewOpen = 0;
         RecordViewActive = 0;
       }},
      {"a captured sweep stays on the chart in memory mode",
       [] {
         CapturedSweepShown = 1;
         ::Setup.MemoryMode = 1;
       },
       1,
       [&](const CallRecorder&) {
         EXPECT_EQ(LastDrawnRow, 0);
         CapturedSweepShown = 0;
         ::Setup.MemoryMode = 0;
       }},
      {"the countdown not yet out: no readout", [] { ValueRefreshCountdown = 3; }, 1,
       [&](const CallRecorder& r) {
         EXPECT_EQ(count(r, "Page_Ft::UpdateCursorLegend"), 0);
         EXPECT_EQ(ValueRefreshCountdown, 3);
       }},
      {"the countdown out: one readout, and 50 steps to the next", [] { ValueRefreshCountdown = 0; }, 2,
       [&](const CallRecorder& r) {
         EXPECT_EQ(count(r, "Page_Ft::UpdateCursorLegend"), 1);
         EXPECT_EQ(ValueRefreshCountdown, 50);
       }},
      {"power-network analysis reads out its cursor table",
       [] {
         ::Setup.NetworkAnalysisMode = 1;
         ValueRefreshCountdown = 0;
       },
       1,
       [&](const CallRecorder& r) {
         EXPECT_EQ(count(r, "Page_Ft::UpdateNetworkCursorTable"), 1);
         EXPECT_EQ(count(r, "Page_Ft::UpdateCursorLegend"), 0);
         ::Setup.NetworkAnalysisMode = 0;
       }},
      {"the legend on the first tick and then every eleventh", [] {}, 23,
       [&](const CallRecorder& r) { EXPECT_EQ(count(r, "Page_Ft::UpdateChannelLegend"), 3); }},
      {"a folded legend is not refreshed",
       [] {
         auto* page = ShownTracePage.load();
         ShowElementPtr(page->Element(FtIndex("grdBargraph")), 0);
       },
       1, [&](const CallRecorder& r) { EXPECT_EQ(count(r, "Page_Ft::UpdateChannelLegend"), 0); }},
      {"the slider armed twice: one zoom update, at the eleventh tick after the first",
       [] {
         ResetCallQueueState();  // the load's own posts
         ZoomUpdatePending = 1;
         ZoomUpdateTicks = 0;
       },
       10,
       [&](const CallRecorder&) {
         EXPECT_EQ(PendingBackgroundCalls(), 0);
         ZoomUpdatePending = 1;  // armed again while pending: the count goes on
         Page_Ft::OnRefreshTimer();
         EXPECT_EQ(PendingBackgroundCalls(), 1);
         EXPECT_EQ(PendingBackgroundCallAt(0), &DeferredUpdateZoomWindow);
         EXPECT_EQ(ZoomUpdatePending, 0);
         Page_Ft::OnRefreshTimer();
         EXPECT_EQ(PendingBackgroundCalls(), 1);
         ResetCallQueueState();
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_NE(Show(), nullptr);
    StopWindowTimer(kTimerTraceRefresh);  // the test ticks by hand
    StartWindowTimer(kTimerTraceRefresh, kTraceRefreshMs, &Page_Ft::OnRefreshTimer);
    ValueRefreshCountdown = 50;
    LegendRefreshTicks = 10;
    ZoomUpdatePending = 0;
    LastDrawnRow = 0;
    TraceRingNewest = 5;
    row.prepare();
    CallRecorder rec;
    for (int i = 0; i < row.ticks; i++) Page_Ft::OnRefreshTimer();
    row.check(rec);
    CurrentPageId = kPageFt;
  }
}

TEST_F(TracePage, Page17StopsItsTimerAtTheFirstTick) {
  StartShell();
  ASSERT_NE(Show(kPageFtSecondMode), nullptr);
  EXPECT_TRUE(WindowTimerRunning(kTimerTraceRefresh));
  Advance(60);
  EXPECT_FALSE(WindowTimerRunning(kTimerTraceRefresh));
  EXPECT_EQ(ShownTracePage, nullptr);
}

// The computing message: shown only when the first progress seen is below 50 %.
TEST_F(TracePage, TheComputingProgressShowsInThePlayPanel) {
  StartShell();
  struct Row {
    uint8_t first;
    bool shown;
  } rows[] = {{10, true}, {60, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(int(r.first));
    Page_Ft* page = Show();
    StopWindowTimer(kTimerTraceRefresh);
    ShowComputingMessage();
    // The phrase, two blanks, a colon and a blank.
    EXPECT_EQ(ChildText(page, "grdPlay", 0), u"Calcul en cours  : ");
    EXPECT_EQ(ChildText(page, "grdPlay", 1), u"0 %");
    EXPECT_EQ(ComputingShown, 1);
    ComputingTicks = 0;
    ReplayProgress = r.first;
    Page_Ft::OnRefreshTimer();
    EXPECT_EQ(ChildText(page, "grdPlay", 1), plat::Utf8ToUtf16(std::to_string(r.first) + " %"));
    EXPECT_EQ(El(page, "grdPlay")->IsVisible(), r.shown);
    ReplayProgress = r.first + 1;
    Page_Ft::OnRefreshTimer();
    EXPECT_EQ(ChildText(page, "grdPlay", 1), plat::Utf8ToUtf16(std::to_string(r.first + 1) + " %"));
    ReplayProgress = kReplayProgressDone;
    Page_Ft::OnRefreshTimer();
    EXPECT_EQ(ComputingShown, 0);
    EXPECT_FALSE(El(page, "grdPlay")->IsVisible());
    EXPECT_EQ(ComputingTicks, 0u);
  }
  ReplayProgress = 0;
}

// A refresh asked for in partial display outside full screen shows page 10
// again at the next legend step; in total display the chart is refreshed.
TEST_F(TracePage, APendingRefreshWaitsForTheLegendStep) {
  StartShell();
  Page_Ft* first = Show();
  plat::xaml::Ref<Page_Ft> keep(first);
  StopWindowTimer(kTimerTraceRefresh);
  TraceDisplayMode = 1;
  PendingTraceRefresh = 1;
  LegendRefreshTicks = 0;
  for (int i = 0; i < 10; i++) Page_Ft::OnRefreshTimer();
  EXPECT_EQ(ShownPage(), first);
  EXPECT_EQ(PendingTraceRefresh, 1u);
  Page_Ft::OnRefreshTimer();
  Pump();
  EXPECT_NE(ShownPage(), first);
  EXPECT_EQ(CurrentPageId, kPageFt);
  EXPECT_EQ(PendingTraceRefresh, 0u);
  TraceDisplayMode = 0;
}

// The chart scrolls in ImageVoies as the ring fills, red where the channel's
// colour is pure red, and the page is saved as a PNG for a look.
TEST_F(TracePage, TheLiveChartShowsInTheImageWithTheChannelsColour) {
  StartShell();
  for (uint8_t language : {kLangEnglish, kLangFrench}) {
    SetCurrentLanguage(language);
    RedChannelZero();
    FourMeasuringChannels();
    Page_Ft* page = Show();
    ASSERT_NE(page, nullptr);
    ScaleChannelZero();
    auto* image = El(page, "ImageVoies");
    const plat::xaml::Rect chart = image->BoundsInRoot();
    const auto red_pixels = [&] {
      const uint32_t* f = VisualHost->Frame();
      int n = 0;
      for (int y = int(chart.y); y < int(chart.y + TraceArea.FtHeight); y++)
        for (int x = int(chart.x); x < int(chart.x + TraceArea.FtWidth); x++)
          n += (f[size_t(y) * plat::screen::kWidth + x] & 0xFFFFFF) == 0xFF0000;
      return n;
    };
    const auto chart_pixels = [&] {
      const uint32_t* f = VisualHost->Frame();
      return std::vector<uint32_t>(f + size_t(chart.y + 100) * plat::screen::kWidth,
                                   f + size_t(chart.y + 400) * plat::screen::kWidth);
    };
    for (int i = 0; i < 20; i++) {
      FeedRows(8);
      Advance(55);
    }
    EXPECT_GT(red_pixels(), 100);
    const std::vector<uint32_t> before = chart_pixels();
    FeedRows(30);
    Advance(55);
    EXPECT_NE(chart_pixels(), before) << "the chart did not move";
    // The real controls: toolbar captions, the legend, the status bar.
    const std::string png =
        QAR_BINARY_DIR "/ui_trace_page_" + std::string(language == kLangEnglish ? "en" : "fr") + ".png";
    EXPECT_TRUE(VisualHost->SavePng(png));
    ExpectEachCellShowsItsChannel(page, VisualHost->Frame());
    EXPECT_EQ(ChildText(page, "grdBoutonsFt", 3), language == kLangEnglish ? u"Freeze screen" : u"Figer écran");
    EXPECT_EQ(qar_test::UiDriver::TextUtf8(El(page, "___TextBlock__1")), "A1 ");
    EXPECT_EQ(page->FindInScope("txtClassName"), nullptr);
  }
}

// In a real window under a display: two captures of the window, a few ticks
// apart, differ in the chart area and nowhere else but the chart.
TEST_F(TracePage, UnderADisplayTheWindowShowsTheChartMoving) {
  if (!plat::screen::DisplayAvailable()) GTEST_SKIP() << "no display (the test script runs the tests under xvfb-run)";
  plat::screen::SetDefaultMode(plat::screen::Mode::Windowed);
  RedChannelZero();
  StartShell();
  FourMeasuringChannels();
  ASSERT_TRUE(VisualHost->Screen()->Windowed());
  Page_Ft* page = Show();
  ASSERT_NE(page, nullptr);
  ScaleChannelZero();
  const plat::xaml::Rect chart = El(page, "ImageVoies")->BoundsInRoot();
  const auto capture = [] {
    VisualHost->Screen()->PollEvents();
    VisualHost->UpdateNow();
    std::vector<uint32_t> shot;
    EXPECT_TRUE(VisualHost->Screen()->CaptureWindow(&shot));
    return shot;
  };
  for (int i = 0; i < 10; i++) {
    FeedRows(8);
    Advance(55);
  }
  const std::vector<uint32_t> first = capture();
  for (int i = 0; i < 4; i++) {
    FeedRows(8);
    Advance(55);
  }
  const std::vector<uint32_t> second = capture();
  ASSERT_EQ(first.size(), size_t(plat::screen::kWidth) * plat::screen::kHeight);
  ASSERT_EQ(second.size(), first.size());
  EXPECT_TRUE(plat::screen::SavePng(QAR_BINARY_DIR "/screenshot_trace_page.png", second.data(), plat::screen::kWidth,
                                    plat::screen::kHeight, plat::screen::kWidth));
  ExpectEachCellShowsItsChannel(page, second.data());
  size_t inside = 0, outside = 0;
  for (int y = 0; y < plat::screen::kHeight; y++)
    for (int x = 0; x < plat::screen::kWidth; x++) {
      const size_t i = size_t(y) * plat::screen::kWidth + x;
      if ((first[i] & 0xFFFFFF) == (second[i] & 0xFFFFFF)) continue;
      const bool in_chart =
          x >= chart.x && x < chart.x + TraceArea.FtWidth && y >= chart.y && y < chart.y + TraceArea.FtHeight;
      (in_chart ? inside : outside)++;
    }
  EXPECT_GT(inside, 100u);
  EXPECT_EQ(outside, 0u);
}

}  // namespace
