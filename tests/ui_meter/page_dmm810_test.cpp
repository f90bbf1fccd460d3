// The multimeter page as the user meets it: reached from the home page, the
// status bar and the main-window message; its cells, headers and caption;
// the grid chosen for the acquired count; the group keys, the cell keys,
// Reset Min/Max, the logic inputs and the 200 ms refresh.
#include "ui/meter/page_dmm810.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>

#include "acquisition/background_services.h"
#include "acquisition/channel_scales.h"
#include "acquisition/frame_input.h"
#include "acquisition/input_types.h"
#include "acquisition/value_arrays.h"
#include "core/channel_groups.h"
#include "core/channel_set.h"
#include "core/lang_text.h"
#include "core/legacy_draw.h"
#include "core/main_window.h"
#include "core/palette.h"
#include "core/setup_block.h"
#include "core/setup_files.h"
#include "core/setup_rules.h"
#include "platform/hw/instrument.h"
#include "platform/os/codepage.h"
#include "platform/xaml/button.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/text_block.h"
#include "platform/xaml/text_layout.h"
#include "support/engine_harness.h"
#include "support/frame_reading.h"
#include "support/meter_fixture.h"
#include "support/nominal_calibration.h"
#include "support/ui_driver.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/live_instances.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui/shell/user_control_classes.h"
#include "ui/shell/window_timers.h"

namespace {

using plat::xaml::Button;
using plat::xaml::Grid;
using plat::xaml::UIElement;
using qar_test::UiDriver;

constexpr int kModuleA = 3;  // the first module group: A1..A20, FA1..FA4

class MultimeterPage : public qar_test::MeterTest {
 protected:
  void SetUp() override {
    MeterTest::SetUp();
    ResetDmmPageState();
    for (int c = 0; c < 244; c++)
      std::snprintf(::Setup.ChannelNames[c], sizeof ::Setup.ChannelNames[c], "%-26s",
                    ("Voie " + std::string(ChannelLabels[c])).c_str());
    StartMeters();
  }
  void TearDown() override {
    ResetDmmPageState();
    ResetRawExtremes();
    MeterTest::TearDown();
  }

  void Show() {
    ASSERT_EQ(ShowPage(kPageDMM810), kHrOk);
    Pump();
    ASSERT_TRUE(DmmPage);
  }
  static Grid* G(const std::string& name) { return Find<Grid>(DmmPage.get(), name.c_str()).get(); }
  static Button* B(const std::string& name) { return Find<Button>(DmmPage.get(), name.c_str()).get(); }
  // The six texts of a cell: label, name, value, unit, minimum, maximum.
  static std::vector<std::string> Cell(Grid* cell) {
    auto* values = dynamic_cast<Grid*>(Child(cell, 2));
    return {TextOf(Child(cell, 0)),   TextOf(Child(cell, 1)), TextOf(Child(values, 0)),
            TextOf(Child(values, 1)), TextOf(Child(cell, 7)), TextOf(Child(cell, 8))};
  }
  static std::string Caption() { return TextOf(Child(G("grdTab"), 2)); }
  // The visible value grid, by its number of cells (24 for grdDMMValues), or -1.
  static int VisibleGrid() {
    int shown = -1, count = 0;
    if (UiDriver::Visible(G("grdDMMValues"))) shown = 24, count++;
    for (int k = 1; k <= 23; k++)
      if (UiDriver::Visible(G("grdDMMValues" + std::to_string(k) + "Channels"))) shown = k, count++;
    return count == 1 ? shown : -1;
  }
  static std::vector<float> HeaderWidths() {
    std::vector<float> w;
    for (int c = 0; c < 3; c++) w.push_back(G("grdAxisLabel")->ColumnDefinitions().At(size_t(c))->GetWidth().value);
    return w;
  }
  static std::string CellName(int k, int i) {
    if (k == 24) return "grdDMMChannel" + (i <= 20 ? std::to_string(i) : "FA" + std::to_string(i - 20));
    return "grdDMMChannel" + std::to_string(k) + "1" + std::to_string(i);
  }
  static std::string ButtonName(int k, int i) {
    if (k == 24) return (i <= 20 ? "btngrdA" : "btngrdFA") + std::to_string(i <= 20 ? i : i - 20);
    return "btngrdA" + std::to_string(k) + "1" + std::to_string(i);
  }
};

TEST_F(MultimeterPage, ReachedFromTheHomeKeyTheStatusBarAndMessage22) {
  Acquire({0, 1});
  // The home page's multimeter key.
  ::Setup.GraphType = 0;
  ASSERT_EQ(ShowPage(kPageHome), kHrOk);
  Pump();
  ASSERT_TRUE(Tap(Find<Button>(ShownPage(), "btngrdVisu_2").get()));
  EXPECT_EQ(CurrentPageId.load(), kPageDMM810);
  EXPECT_EQ(ShownPage()->ClassName(), "Page_DMM810");
  EXPECT_EQ(::Setup.GraphType, 2);  // stored even when it held 0
  // The status bar's third display key: the way back to the main display.
  ASSERT_EQ(ShowPage(kPageConfig), kHrOk);
  Pump();
  EXPECT_FALSE(DmmPage);
  ASSERT_TRUE(StatusControl);
  ASSERT_TRUE(Tap(Find<Button>(StatusControl.get(), "btngrdStatus_19").get()));
  EXPECT_EQ(CurrentPageId.load(), kPageDMM810);
  EXPECT_EQ(::Setup.GraphType, 2);
  // Message 22 shows the main display of GraphType 2.
  ASSERT_EQ(ShowPage(kPageConfig), kHrOk);
  Pump();
  ASSERT_TRUE(PostAppMessage(kMsgShowDisplayPage));
  Pump();
  EXPECT_EQ(CurrentPageId.load(), kPageDMM810);
}

TEST_F(MultimeterPage, CaptionResetKeyAndHeadersInTheUsersLanguage) {
  Acquire({0});
  struct Case {
    uint8_t language;
    const char *reset, *value;
  };
  for (const Case& c : {Case{kLangFrench, "RAZ Min/Max ", "Valeur"}, Case{kLangEnglish, "Reset Min/Max ", "Value"}}) {
    SetCurrentLanguage(c.language);
    Show();
    EXPECT_EQ(Caption(), "A1-A20");
    EXPECT_EQ(TextOf(B("btnResetMinMax")), c.reset);
    for (int h = 1; h <= 3; h++) {
      Grid* header = G("grdAxisLabelValue" + std::to_string(h));
      const int first = h < 3 ? 4 : 3;
      EXPECT_EQ(TextOf(Child(header, first)), "CH");
      EXPECT_EQ(TextOf(Child(header, first + 1)), c.value);
      EXPECT_EQ(TextOf(Child(header, first + 2)), "Min");
      EXPECT_EQ(TextOf(Child(header, first + 3)), "Max");
    }
  }
}

TEST_F(MultimeterPage, LayoutNamesKindsAndCellOrder) {
  Acquire({});
  Show();
  // Every named element, by kind.
  int grids = 0, buttons = 0, controls = 0;
  std::function<void(UIElement*)> walk = [&](UIElement* e) {
    auto* fe = dynamic_cast<plat::xaml::FrameworkElement*>(e);
    if (fe && !fe->GetName().empty()) {
      if (dynamic_cast<plat::xaml::UserControl*>(e)) {
        controls++;
        return;  // the status bar's own names are its scope's
      }
      if (dynamic_cast<Grid*>(e)) grids++;
      if (dynamic_cast<Button*>(e)) buttons++;
    }
    if (auto* p = dynamic_cast<plat::xaml::Panel*>(e))
      for (size_t i = 0; i < p->Children().Count(); i++) walk(p->Children().At(i));
    if (auto* c = dynamic_cast<plat::xaml::ContentControl*>(e)) walk(c->GetContentElement());
  };
  walk(G("grdDMM"));
  EXPECT_EQ(grids, 632);
  EXPECT_EQ(buttons, 305);
  EXPECT_EQ(controls, 1);
  // The button of cell n of grdDMMValues is child 12 + 2(n - 1), after its cell.
  Grid* full = G("grdDMMValues");
  for (int n = 1; n <= 24; n++) {
    EXPECT_EQ(Child(full, 12 + 2 * (n - 1)), B(ButtonName(24, n))) << n;
    EXPECT_EQ(Child(full, 11 + 2 * (n - 1)), G(CellName(24, n))) << n;
  }
  // A cell's children in order: label, name, value grid (value, unit), data
  // area, three lines, minimum, maximum.
  Grid* cell = G("grdDMMChannel1213");
  ASSERT_EQ(cell->Children().Count(), 9u);
  EXPECT_EQ(Child(cell, 2), G("grdDMMValue1213"));
  EXPECT_TRUE(dynamic_cast<plat::xaml::TextBlock*>(Child(cell, 7)));
  EXPECT_TRUE(dynamic_cast<plat::xaml::TextBlock*>(Child(cell, 8)));
  EXPECT_TRUE(dynamic_cast<plat::xaml::Rectangle*>(Child(cell, 3)));
}

TEST_F(MultimeterPage, ATapAtTheCentreOfEveryCellReachesItsOwnButton) {
  Show();
  std::vector<Grid*> grids = {G("grdDMMValues")};
  for (int k = 1; k <= 23; k++) grids.push_back(G("grdDMMValues" + std::to_string(k) + "Channels"));
  for (int g = 0; g < 24; g++) {
    for (Grid* other : grids) other->SetVisibility(plat::xaml::Visibility::Collapsed);
    grids[size_t(g)]->SetVisibility(plat::xaml::Visibility::Visible);
    VisualHost->UpdateLayoutNow();
    const int k = g == 0 ? 24 : g;
    for (int i = 1; i <= k; i++) {
      Grid* cell = G(CellName(k, i));
      const plat::xaml::Rect r = cell->BoundsInRoot();
      const UIElement* top = VisualHost->HitTest({r.x + r.width / 2, r.y + r.height / 2});
      EXPECT_EQ(top, B(ButtonName(k, i))) << CellName(k, i);
    }
  }
}

TEST_F(MultimeterPage, TheGridAndHeaderColumnsFollowTheAcquiredCount) {
  struct Case {
    int n, grid;
    std::vector<float> widths;
  };
  const Case cases[] = {{0, 24, {33, 33, 33}}, {1, 1, {33, 0, 0}},     {5, 5, {33, 0, 0}},     {6, 6, {33, 33, 0}},
                        {14, 14, {33, 33, 0}}, {15, 15, {33, 33, 33}}, {23, 23, {33, 33, 33}}, {24, 24, {33, 33, 33}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    ChannelSelection& s = ::Setup.ValidChannels;
    ChannelSetClear(s.Set);
    s.FunctionChannelsOn = 1;
    for (int slot = 0; slot < c.n; slot++) ChannelSetAdd(s.Set, uint8_t(slot < 20 ? slot : 204 + slot - 20));
    Show();
    EXPECT_EQ(VisibleGrid(), c.grid);
    EXPECT_EQ(HeaderWidths(), c.widths);
  }
}

TEST_F(MultimeterPage, TheCellsOfAcquiredAbsentAndEmptyChannels) {
  // The special-input group: K1 acquired as a counter, K2 an input at the top
  // of its range, K3 at the bottom, K4 not acquired; slots 4..23 empty.
  Acquire({200, 201, 202});
  ::Setup.ChannelType[200] = 6;
  ChannelGroup group{};
  while (GetCurrentGroup(&group) == 0 && group.GroupIndex != 2) NextChannelGroup(&group);
  SetLive(201, 65535);
  SetLive(202, 0);
  RawMinimum[201] = 100;
  RawMaximum[201] = 65535;
  Show();
  EXPECT_EQ(VisibleGrid(), 3);
  std::vector<std::string> k1 = Cell(G(CellName(3, 1))), k2 = Cell(G(CellName(3, 2))), k3 = Cell(G(CellName(3, 3)));
  EXPECT_EQ(k1[0], "K1");
  EXPECT_EQ(k1[1], "Voie K1");  // trailing blanks removed
  EXPECT_EQ(k1[4], "-");        // a counter has no extremes
  EXPECT_EQ(k1[5], "-");
  EXPECT_EQ(k2[2].substr(0, 1), ">");
  EXPECT_EQ(k3[2].substr(0, 1), "<");
  EXPECT_NE(k2[4], "-");
  EXPECT_NE(k2[4], k2[5]);
  // Nothing acquired: all 24 slots in grdDMMValues, dimmed; K4 and the empty slots.
  Acquire({});
  Show();
  EXPECT_EQ(VisibleGrid(), 24);
  EXPECT_EQ(Cell(G(CellName(24, 4))), (std::vector<std::string>{"K4", "Voie K4", "= Off", "-", "-", "-"}));
  EXPECT_EQ(Cell(G(CellName(24, 5))), std::vector<std::string>(6, ""));
  for (int i = 1; i <= 24; i++) EXPECT_FLOAT_EQ(G(CellName(24, i))->GetOpacity(), 0.25f) << i;
  // The value text of an empty slot takes the layout's text colour, no channel's.
  auto* value = dynamic_cast<plat::xaml::TextBlock*>(Child(G("grdDMMValue5"), 0));
  EXPECT_EQ(UiDriver::BrushColor(value->GetForeground()), 0xFFE2E2E2u);
}

TEST_F(MultimeterPage, AnAcquiredInputShowsItsLiveValueUnitAndExtremes) {
  Acquire({0});
  SetLive(0, 32768);      // 5 V
  RawMinimum[0] = 6554;   // 1 V
  RawMaximum[0] = 58982;  // 9 V
  Show();
  const std::vector<std::string> a1 = Cell(G(CellName(1, 1)));
  EXPECT_EQ(a1[0], "A1");
  EXPECT_EQ(a1[1], "Voie A1");
  EXPECT_EQ(a1[2].substr(0, 1), "=");
  EXPECT_NE(a1[2].find('5'), std::string::npos) << a1[2];
  EXPECT_NE(a1[3].find('V'), std::string::npos) << a1[3];
  EXPECT_NE(a1[4].find('1'), std::string::npos) << a1[4];
  EXPECT_NE(a1[5].find('9'), std::string::npos) << a1[5];
  EXPECT_FLOAT_EQ(G(CellName(1, 1))->GetOpacity(), 1.0f);
  // The next tick follows the live word.
  SetLive(0, 13107);  // 2 V
  Advance(200);
  EXPECT_NE(Cell(G(CellName(1, 1)))[2].find('2'), std::string::npos);
}

TEST_F(MultimeterPage, AModuleGroupWithFunctionChannelsOffLeavesTheLastFourCellsBlank) {
  Acquire({}, 0);
  Show();
  ASSERT_EQ(VisibleGrid(), 24);
  EXPECT_EQ(Cell(G(CellName(24, 20)))[0], "A20");
  for (int i = 21; i <= 24; i++) EXPECT_EQ(Cell(G(CellName(24, i))), std::vector<std::string>(6, "")) << i;
  // Touching a blank cell does nothing.
  ASSERT_TRUE(Tap(B(ButtonName(24, 21))));
  EXPECT_EQ(CurrentPageId.load(), kPageDMM810);
}

TEST_F(MultimeterPage, TheGroupKeysStepThroughTheGroupsWithWrapAround) {
  Acquire({0, 1, 20});
  Show();
  EXPECT_EQ(Caption(), "A1-A20");
  ASSERT_TRUE(Tap(B("btngrdRight")));
  EXPECT_EQ(Caption(), "B1-B20");
  EXPECT_EQ(DmmState().DmmGroupId, 4);
  EXPECT_EQ(VisibleGrid(), 1);
  ASSERT_TRUE(Tap(B("btngrdRight2")));  // after the last module group: group 0
  EXPECT_EQ(Caption(), "Perso. 1");
  EXPECT_EQ(DmmState().DmmGroupId, 0);
  ASSERT_TRUE(Tap(B("btngrdLeft")));  // and back from group 0 to the last one
  EXPECT_EQ(Caption(), "B1-B20");
  ASSERT_TRUE(Tap(B("btngrdLeft2")));
  EXPECT_EQ(Caption(), "A1-A20");
  EXPECT_TRUE(WindowTimerRunning(kTimerDmmRefresh));
}

TEST_F(MultimeterPage, ACellKeyOpensTheChannelOfItsSlot) {
  Acquire({0, 5, 9});
  Show();
  ASSERT_EQ(VisibleGrid(), 3);
  EXPECT_EQ(HeaderWidths(), (std::vector<float>{33, 0, 0}));
  EXPECT_EQ(Cell(G(CellName(3, 2)))[0], "A6");
  ASSERT_TRUE(Tap(B(ButtonName(3, 2))));
  EXPECT_EQ(CurrentChannel, 5);
  EXPECT_EQ(CurrentPageId.load(), kPageVoieAnalogique);
  EXPECT_FALSE(DmmPage);
  EXPECT_FALSE(WindowTimerRunning(kTimerDmmRefresh));
}

TEST_F(MultimeterPage, AnEmptySlotsCellDoesNothing) {
  Acquire({});
  ChannelGroup group{};
  while (GetCurrentGroup(&group) == 0 && group.GroupIndex != 2) NextChannelGroup(&group);
  Show();
  ASSERT_TRUE(Tap(B(ButtonName(24, 5))));
  EXPECT_EQ(CurrentPageId.load(), kPageDMM810);
  ASSERT_TRUE(Tap(B(ButtonName(24, 4))));  // K4: not acquired, still a channel
  EXPECT_EQ(CurrentChannel, 203);
  EXPECT_EQ(CurrentPageId.load(), kPageVoieAnalogique);
}

TEST_F(MultimeterPage, ResetMinMaxRestartsTheExtremes) {
  Acquire({0});
  for (int n = 0; n < 244; n++) RawMinimum[n] = 7, RawMaximum[n] = 9;
  Show();
  ASSERT_TRUE(Tap(B("btnResetMinMax")));
  for (int n = 0; n < 244; n++) {
    EXPECT_EQ(RawMinimum[n], 0xFFFF) << n;
    EXPECT_EQ(RawMaximum[n], 0) << n;
  }
  // The next frame's words become the extremes of the inputs.
  SetLive(0, 1234);
  SetLive(203, 99);
  TrackRawMinMax();
  EXPECT_EQ(RawMinimum[0], 1234);
  EXPECT_EQ(RawMaximum[0], 1234);
  EXPECT_EQ(RawMinimum[203], 99);
  EXPECT_EQ(RawMaximum[204], 0);  // function channels are not tracked
}

TEST_F(MultimeterPage, TheLogicIndicatorsShowTheInputs) {
  Acquire({0});
  LogicInputWord = 0x0801;  // inputs 1 and 12
  for (uint8_t on : {0, 2, 1}) {
    SCOPED_TRACE(int(on));
    ::Setup.ValidChannels.LogicChannelsOn = on;
    Show();
    EXPECT_FLOAT_EQ(G("grdLogique_13")->GetOpacity(), on == 1 ? 1.0f : 0.0f);
  }
  Grid* lights = G("grdValeurLogique");
  for (int i = 0; i < 12; i++) EXPECT_FLOAT_EQ(Child(lights, i)->GetOpacity(), i == 0 || i == 11 ? 1.0f : 0.15f) << i;
}

TEST_F(MultimeterPage, APageChangeStopsTheRefreshAndAQueuedTickDoesNothing) {
  Acquire({0});
  SetLive(0, 32768);
  Show();
  EXPECT_TRUE(WindowTimerRunning(kTimerDmmRefresh));
  EXPECT_EQ(WindowTimerPeriodOf(kTimerDmmRefresh), 200u);
  plat::xaml::Ref<Grid> cell(G(CellName(1, 1)));
  ASSERT_EQ(ShowPage(kPageConfig), kHrOk);
  Pump();
  EXPECT_FALSE(WindowTimerRunning(kTimerDmmRefresh));
  EXPECT_FALSE(DmmPage);
  const std::vector<std::string> before = Cell(cell.get());
  SetLive(0, 0);
  DmmRefreshTick();  // a tick queued before the change
  EXPECT_EQ(Cell(cell.get()), before);
}

TEST_F(MultimeterPage, InNetworkAnalysisModeTheFirstTickStopsTheTimer) {
  Acquire({0});
  SetLive(0, 32768);
  Show();
  const std::vector<std::string> before = Cell(G(CellName(1, 1)));
  ::Setup.NetworkAnalysisMode = 1;
  SetLive(0, 0);
  Advance(200);
  EXPECT_FALSE(WindowTimerRunning(kTimerDmmRefresh));
  EXPECT_EQ(Cell(G(CellName(1, 1))), before);
}

// Every grid the page chooses, drawn in both languages with the widest
// values a cell shows (a +-10 V input at the bottom of its range reads
// "<-10.00000"): each cell's texts read whole on the frame, none over
// another, the value beside its unit; a value that fits keeps the cell's
// font size. The black data area holds the bright value.
TEST_F(MultimeterPage, DrawnCellsReadWholeInEveryGridAndBothLanguages) {
  const std::filesystem::path dir = std::filesystem::path(QAR_BINARY_DIR) / "ui-pictures";
  std::filesystem::create_directories(dir);
  struct Case {
    const char* file;  // the picture, when one is kept
    int grid;          // the cells of the grid (24: grdDMMValues)
    float value_size;  // the layout's font size of the values
  };
  const Case cases[] = {{"page_dmm810_one", 1, 130},
                        {"page_dmm810_three", 3, 100},
                        {nullptr, 6, 60},
                        {nullptr, 8, 60},
                        {nullptr, 14, 40},
                        {"page_dmm810_21", 21, 40},
                        {"page_dmm810_23", 23, 35},
                        {"page_dmm810_full", 24, 26}};
  // The group's slots: A1..A20, FA1..FA4.
  std::vector<int> slots;
  for (int c = 0; c < 20; c++) slots.push_back(c);
  for (int c = 204; c < 208; c++) slots.push_back(c);
  for (int ch = 0; ch < 20; ch++) {
    ChannelMinTable[ch] = -10.0f;
    ChannelMaxTable[ch] = 10.0f;
    ChannelWordGain[ch] = 20.0f / 65536.0f;
    ChannelWordOffset[ch] = -10.0f;
    ChannelDecimals[ch] = 4;  // and the extra decimal of the live value
    SetLive(ch, (ch * 3449) % 65536);
    RawMinimum[ch] = uint16_t(1000 * ch);
    RawMaximum[ch] = uint16_t(65535 - 1000 * ch);
  }
  for (uint8_t language : {kLangFrench, kLangEnglish}) {
    SetCurrentLanguage(language);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(c.grid) + " cells, " + (language == kLangFrench ? "French" : "English"));
      ChannelSelection& s = ::Setup.ValidChannels;
      ChannelSetClear(s.Set);
      s.FunctionChannelsOn = 1;
      // The first slots acquired, or every fourth for a grid of few cells.
      const int step = c.grid <= 6 ? 4 : 1;
      for (int i = 0, n = 0; n < c.grid; i += step, n++) ChannelSetAdd(s.Set, uint8_t(slots[size_t(i)]));
      Show();
      ASSERT_EQ(VisibleGrid(), c.grid);
      EXPECT_FALSE(DmmPage->FindName<plat::xaml::TextBlock>("txtClassName"));
      VisualHost->UpdateLayoutNow();
      const uint32_t* frame = VisualHost->Frame();
      if (c.file) {
        ASSERT_TRUE(VisualHost->SavePng(
            (dir / (std::string(c.file) + (language == kLangFrench ? "_fr" : "_en") + ".png")).string()));
      }
      for (int i = 1; i <= c.grid; i++) {
        Grid* cell = G(CellName(c.grid, i));
        auto* values = dynamic_cast<Grid*>(Child(cell, 2));
        auto* value = dynamic_cast<plat::xaml::TextBlock*>(Child(values, 0));
        ASSERT_NE(value, nullptr);
        const std::string what = "cell " + std::to_string(i) + " \"" + TextOf(value) + "\"";
        const std::vector<const plat::xaml::TextBlock*> texts = qar_test::ShownTexts(cell);
        EXPECT_NE(std::find(texts.begin(), texts.end(), value), texts.end()) << what;
        for (const plat::xaml::TextBlock* t : texts) qar_test::ExpectReadable(frame, t, what + ": " + TextOf(t));
        qar_test::ExpectApart(texts, what);
        // The value keeps its size when it fits beside its unit.
        const float room = values->ColumnDefinitions().At(0)->GetActualWidth() - value->GetMargin().Horizontal();
        const float natural =
            plat::xaml::MeasureText(value->GetText(), {value->GetFontFamily(), c.value_size, value->GetFontWeight()})
                .width;
        if (natural <= room) {
          EXPECT_FLOAT_EQ(value->DrawnFontSize(), c.value_size) << what;
        }
        // The black data area, with the bright value in it.
        const plat::xaml::Rect r = values->BoundsInRoot();
        int dark = 0, bright = 0;
        ASSERT_LE(r.x + r.width, float(plat::screen::kWidth));
        for (int y = int(r.y); y < int(r.y + r.height); y++)
          for (int x = int(r.x); x < int(r.x + r.width); x++) {
            const uint32_t p = frame[size_t(y) * plat::screen::kWidth + size_t(x)];
            const int level = int((p >> 16) & 0xFF) + int((p >> 8) & 0xFF) + int(p & 0xFF);
            if (level < 30) dark++;
            if (level > 200) bright++;
          }
        EXPECT_GT(dark, int(r.width * r.height / 2)) << what;
        EXPECT_GT(bright, 10) << what;
      }
    }
  }
}

// The page on the running simulated instrument: the frames' words become
// the cells' values and extremes, and Reset Min/Max restarts the extremes
// from the next frames.
class MultimeterOnTheInstrument : public qar_test::ShellTest {
 protected:
  // The shell started on the running engine, and the page shown.
  void ShowOnTheShell() {
    StartShell();
    CreateSharedXamlObjects();
    ApplyPaletteBrushes();
    ASSERT_EQ(ShowPage(kPageDMM810), kHrOk);
    Pump();
    ASSERT_TRUE(DmmPage);
  }
};

TEST_F(MultimeterOnTheInstrument, TheCellsShowTheInstrumentsLiveValues) {
  qar_test::EngineOptions o;
  o.frames = true;
  qar_test::EngineHarness engine(o);
  ChannelSelection& valid = ::Setup.ValidChannels;
  std::memset(&valid.Set, 0, sizeof valid.Set);
  valid.FunctionChannelsOn = 1;
  const struct {
    uint8_t ch;
    const char* signal;
  } inputs[] = {{0, "dc 3"}, {1, "dc -2.25"}};
  for (const auto& in : inputs) {
    std::string err;
    ASSERT_TRUE(plat::hw::SetInputSignal(in.ch, in.signal, &err)) << err;
    ::Setup.ChannelType[in.ch] = kInputVoltage;
    ::Setup.ChannelFunction[in.ch] = 0;
    ::Setup.ChannelDisplaySpan[in.ch] = 10;
    ::Setup.ChannelDisplayLevel[in.ch] = -5;
    ::Setup.ChannelScreenPosition[in.ch] = -100;
    ChannelSetAdd(valid.Set, in.ch);
  }
  qar_test::NominalCalibration();
  ApplyAllChannelSettings();
  engine.AdvanceMs(500);
  ASSERT_TRUE(plat::hw::SetInputSignal(0, "dc 1.5"));
  engine.AdvanceMs(500);
  ASSERT_NO_FATAL_FAILURE(ShowOnTheShell());
  auto text = [](const char* name, int child, int sub = -1) {
    auto* cell = DmmPage->FindName<Grid>(name).get();
    UIElement* e = cell ? cell->Children().At(size_t(child)) : nullptr;
    if (sub >= 0) e = dynamic_cast<Grid*>(e) ? dynamic_cast<Grid*>(e)->Children().At(size_t(sub)) : nullptr;
    return plat::Utf16ToCp1252(UiDriver::Text(e));
  };
  // The number of a text, after its comparison mark.
  auto number = [&](const char* name, int child, int sub = -1) {
    const std::string t = text(name, child, sub);
    const size_t at = t.find_first_of("-0123456789");
    return at == std::string::npos ? 1e9 : std::strtod(t.c_str() + at, nullptr);
  };
  EXPECT_NEAR(number("grdDMMChannel211", 2, 0), 1.5, 0.01);
  EXPECT_NEAR(number("grdDMMChannel212", 2, 0), -2.25, 0.01);
  EXPECT_NEAR(number("grdDMMChannel211", 7), 1.5, 0.01);  // the tracked extremes: 1.5 V and 3 V
  EXPECT_NEAR(number("grdDMMChannel211", 8), 3.0, 0.01);
  // Reset Min/Max: from the next frames on, the extremes are the live words.
  ASSERT_TRUE(Tap(DmmPage->FindName<Button>("btnResetMinMax").get()));
  engine.AdvanceMs(100);
  Advance(200);
  EXPECT_NEAR(number("grdDMMChannel211", 7), 1.5, 0.01);
  EXPECT_NEAR(number("grdDMMChannel211", 8), 1.5, 0.01);
  EXPECT_NEAR(number("grdDMMChannel212", 8), -2.25, 0.01);
  ResetDmmPageState();
}

// The extremes of channels switched on, and of one whose range changed,
// start from their first real readings: a 1 V square reads -1 and +1, the
// 1.5 V DC 1.5 and 1.5, a 2 V sine stays within +-2 V, from the first refresh.
TEST_F(MultimeterOnTheInstrument, TheExtremesStartFromTheFirstReadingsOfAChannelSwitchedOn) {
  qar_test::EngineOptions o;
  o.frames = true;
  o.hardware_file = "input.A1 = sine 2 1\ninput.A2 = square 1 0.5\ninput.A3 = triangle 3 2\ninput.A4 = dc 1.5\n";
  qar_test::EngineHarness engine(o);
  ChannelSelection& valid = ::Setup.ValidChannels;
  const auto voltage = [](uint8_t ch, float span) {
    ::Setup.ChannelType[ch] = kInputVoltage;
    ::Setup.ChannelFunction[ch] = 0;
    ::Setup.ChannelSamplePeriod[ch] = 0;
    ::Setup.ChannelDisplaySpan[ch] = span;
    ::Setup.ChannelDisplayLevel[ch] = 0;
    ::Setup.ChannelScreenPosition[ch] = 0;
  };
  // A1 alone for a while, on a wide range.
  std::memset(&valid.Set, 0, sizeof valid.Set);
  for (uint8_t ch = 0; ch < 4; ch++) voltage(ch, 10.0f);
  ::Setup.ChannelDisplaySpan[0] = 100.0f;
  ChannelSetAdd(valid.Set, 0);
  ::Setup.MemorySamplingIndex = 21;  // 5 ms
  ApplySetup();
  engine.AdvanceMs(2000);
  // Then A2..A4 on, and A1 on a narrower range.
  for (uint8_t ch = 1; ch < 4; ch++) ChannelSetAdd(valid.Set, ch);
  ::Setup.ChannelDisplaySpan[0] = 5.0f;
  ApplySetup();
  ASSERT_NO_FATAL_FAILURE(ShowOnTheShell());
  const auto number = [](int cell, int child) {
    auto* grid = DmmPage->FindName<Grid>("grdDMMChannel41" + std::to_string(cell)).get();
    const std::string t = plat::Utf16ToCp1252(UiDriver::Text(grid ? grid->Children().At(size_t(child)) : nullptr));
    const size_t at = t.find_first_of("-0123456789");
    return at == std::string::npos ? 1e9 : std::strtod(t.c_str() + at, nullptr);
  };
  const auto check = [&](const char* when) {
    SCOPED_TRACE(when);
    EXPECT_GE(number(1, 7), -2.0 - 1e-3);  // A1
    EXPECT_LE(number(1, 8), 2.0 + 1e-3);
    EXPECT_NEAR(number(2, 7), -1.0, 1e-3);  // A2
    EXPECT_NEAR(number(2, 8), 1.0, 1e-3);
    EXPECT_GE(number(3, 7), -3.0 - 1e-3);  // A3
    EXPECT_LE(number(3, 8), 3.0 + 1e-3);
    EXPECT_NEAR(number(4, 7), 1.5, 1e-3);  // A4
    EXPECT_NEAR(number(4, 8), 1.5, 1e-3);
  };
  // The first refresh comes 200 ms after the page; by then A2 has been at
  // one of its levels only: both extremes read that level.
  engine.AdvanceMs(kDmmRefreshPeriodMs);
  Advance(kDmmRefreshPeriodMs);
  EXPECT_NEAR(std::fabs(number(2, 7)), 1.0, 1e-3);
  EXPECT_NEAR(std::fabs(number(2, 8)), 1.0, 1e-3);
  EXPECT_NEAR(number(4, 7), 1.5, 1e-3);
  EXPECT_NEAR(number(4, 8), 1.5, 1e-3);
  EXPECT_GE(number(1, 7), -2.0 - 1e-3);
  EXPECT_LE(number(1, 8), 2.0 + 1e-3);
  for (int i = 0; i < 15; i++) {  // three seconds: every level of every signal
    engine.AdvanceMs(kDmmRefreshPeriodMs);
    Advance(kDmmRefreshPeriodMs);
  }
  check("after three seconds");
  EXPECT_NEAR(number(1, 7), -2.0, 0.01);
  EXPECT_NEAR(number(1, 8), 2.0, 0.01);
  for (uint8_t language : {kLangFrench, kLangEnglish}) {
    ShowInLanguage(language);
    engine.AdvanceMs(kDmmRefreshPeriodMs);
    Advance(kDmmRefreshPeriodMs);
    check(language == kLangEnglish ? "English" : "French");
    EXPECT_TRUE(VisualHost->SavePng(QAR_BINARY_DIR "/ui_dmm_extremes_" +
                                    std::string(language == kLangEnglish ? "en" : "fr") + ".png"));
  }
  ResetDmmPageState();
}

}  // namespace

namespace {

// A start with inputs already on (A1..A20 in the setup of the last
// power-off): their extremes start from their first readings too. None
// reads the -5 V of a word not measured yet: A1 stays within its 2 V sine,
// A2 reads its square's -1 and +1, A4 its 1.5 V, the others their 1 V sines,
// from the first refresh until long after.
TEST_F(MultimeterOnTheInstrument, TheExtremesOfInputsOnAtStartStartFromTheirFirstReadings) {
  qar_test::EngineOptions o;
  o.frames = true;
  o.hardware_file = "input.A1 = sine 2 1\ninput.A2 = square 1 0.5\ninput.A3 = triangle 3 2\ninput.A4 = dc 1.5\n";
  std::string setup_file;
  {
    // The session before: A1..A20 switched on, the setup saved.
    qar_test::EngineHarness before(o);
    for (uint8_t ch = 0; ch < 20; ch++) ChannelSetAdd(::Setup.ValidChannels.Set, ch);
    ApplySetup();
    ASSERT_EQ(SaveSetupFile(), 0u);
    setup_file = before.root().Read("flashdisk/qar810.cnf");
  }
  o.start = false;
  qar_test::EngineHarness engine(o);
  engine.root().Write("flashdisk/qar810.cnf", setup_file);
  engine.Start();
  for (uint8_t ch = 0; ch < 20; ch++) ASSERT_TRUE(ChannelSetTest(::Setup.ValidChannels, ch)) << "A" << ch + 1;
  ASSERT_NO_FATAL_FAILURE(ShowOnTheShell());
  // The grid of twenty cells, A1 first.
  const auto number = [](int input, int child) {
    auto* grid = DmmPage->FindName<Grid>("grdDMMChannel201" + std::to_string(input)).get();
    const std::string t = plat::Utf16ToCp1252(UiDriver::Text(grid ? grid->Children().At(size_t(child)) : nullptr));
    const size_t at = t.find_first_of("-0123456789");
    return at == std::string::npos ? NAN : std::strtod(t.c_str() + at, nullptr);
  };
  struct Input {
    double low, high;  // the signal's extremes
    double reach;      // how near the readings come to them (the triangle's tips fall between readings)
  };
  // A5..A20: the default 1 V sines.
  std::vector<Input> inputs = {{-2.0, 2.0, 0.01}, {-1.0, 1.0, 0.01}, {-3.0, 3.0, 0.25}, {1.5, 1.5, 0.01}};
  inputs.resize(20, Input{-1.0, 1.0, 0.01});
  const auto check = [&](const char* when, bool all_reached) {
    SCOPED_TRACE(when);
    for (int n = 1; n <= 20; n++) {
      const Input& in = inputs[size_t(n - 1)];
      SCOPED_TRACE("A" + std::to_string(n));
      const double lo = number(n, 7), hi = number(n, 8);
      ASSERT_FALSE(std::isnan(lo) || std::isnan(hi));
      EXPECT_GE(lo, in.low - 2e-3);
      EXPECT_LE(hi, in.high + 2e-3);
      EXPECT_LE(lo, hi);
      if (all_reached) {
        EXPECT_NEAR(lo, in.low, in.reach);
        EXPECT_NEAR(hi, in.high, in.reach);
      }
    }
  };
  engine.AdvanceMs(kDmmRefreshPeriodMs);
  Advance(kDmmRefreshPeriodMs);
  check("first refresh", false);
  for (int i = 0; i < 65; i++) {  // thirteen seconds
    engine.AdvanceMs(kDmmRefreshPeriodMs);
    Advance(kDmmRefreshPeriodMs);
  }
  check("after thirteen seconds", true);
  for (uint8_t language : {kLangFrench, kLangEnglish}) {
    ShowInLanguage(language);
    engine.AdvanceMs(kDmmRefreshPeriodMs);
    Advance(kDmmRefreshPeriodMs);
    check(language == kLangEnglish ? "English" : "French", true);
    EXPECT_TRUE(VisualHost->SavePng(QAR_BINARY_DIR "/ui_dmm_extremes_at_start_" +
                                    std::string(language == kLangEnglish ? "en" : "fr") + ".png"));
  }
  ResetDmmPageState();
}

}  // namespace
