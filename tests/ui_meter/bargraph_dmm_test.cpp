// The meter columns beside the setup pages, as the user meets them on the
// home page: the column of the fitted model, its cells for every kind of
// place, the logic strip, the cell, arrow and logic keys, the 500 ms refresh
// and its timers through page changes, popup fades and network analysis.
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "core/lang_text.h"
#include "core/startup.h"
#include "platform/xaml/button.h"
#include "platform/xaml/text_block.h"
#include "support/meter_fixture.h"
#include "ui/meter/dmm_column.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/live_instances.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/user_control_classes.h"
#include "ui/shell/window_timers.h"

namespace {

using plat::xaml::Button;
using plat::xaml::Grid;
using plat::xaml::UIElement;
using plat::xaml::UserControl;
using qar_test::UiDriver;

constexpr uint32_t kModuleA = kFirstModuleGroup;  // A1..A20, FA1..FA4

class MeterColumn : public qar_test::MeterTest {
 protected:
  void SetUp() override {
    MeterTest::SetUp();
    ResetBargraphDmmState();
    ResetBargraphDmm10State();
    saved_model_ = ModelFlag;
  }
  void TearDown() override {
    ResetBargraphDmmState();
    ResetBargraphDmm10State();
    ModelFlag = saved_model_;
    MeterTest::TearDown();
  }
  void ShowHome() {
    ASSERT_EQ(ShowPage(kPageHome), kHrOk);
    Pump();
  }
  // The column of the fitted model on the shown page.
  static UserControl* Column(const char* name = nullptr) {
    const char* n = name ? name : ModelFlag ? "usrBargraph10ChannelsConfig" : "usrBargraphHome";
    return ShownPage() ? ShownPage()->FindName<UserControl>(n).get() : nullptr;
  }
  static Grid* G(const std::string& name) { return Find<Grid>(Column(), name.c_str()).get(); }
  static Button* B(const std::string& name) { return Find<Button>(Column(), name.c_str()).get(); }
  // Cell names of place i (24 places; FA cells after the inputs).
  static std::string CellName(int i, int inputs = 20) {
    const int n = i < inputs ? i + 1 : i - inputs + 1;
    return std::string(i < inputs ? "grdA" : "grdFA") + std::to_string(n) + "_" + std::to_string(i % 2);
  }
  static std::string KeyName(int i, int inputs = 20) {
    const int n = i < inputs ? i + 1 : i - inputs + 1;
    return std::string(i < inputs ? "btngrdA" : "btngrdFA") + std::to_string(n) + "_5";
  }
  // Label, value and unit of a cell.
  static std::vector<std::string> Texts(Grid* cell) {
    return {TextOf(Child(cell, 1)), TextOf(Child(cell, 2)), TextOf(Child(cell, 3))};
  }
  static uint32_t ForegroundOf(Grid* cell, int child) {
    auto* t = dynamic_cast<plat::xaml::TextBlock*>(Child(cell, child));
    return t ? UiDriver::BrushColor(t->GetForeground()) : 0;
  }
  static std::string Title() { return TextOf(Child(G("grdPageNavigation_0"), 1)); }
  // The fitted model and its groups (the shell started once per test).
  void UseModel(uint32_t model) {
    if (!started_) StartMeters(model != 0);
    started_ = true;
    ModelFlag = model;
    BuildDefaultGroups(model != 0, 2);
  }
  uint32_t saved_model_ = 0;
  bool started_ = false;
};

TEST_F(MeterColumn, TheHomePageShowsTheColumnOfTheFittedModel) {
  for (uint32_t model : {0u, 1u}) {
    SCOPED_TRACE(model);
    UseModel(model);
    Acquire({0});
    ShowHome();
    UserControl* twenty = Column("usrBargraphHome");
    UserControl* ten = Column("usrBargraph10ChannelsConfig");
    ASSERT_TRUE(twenty && ten);
    EXPECT_EQ(twenty->ClassName(), "BargraphDMM");
    EXPECT_EQ(ten->ClassName(), "BargraphDMM10Channels");
    EXPECT_EQ(UiDriver::Visible(twenty), model == 0);
    EXPECT_EQ(UiDriver::Visible(ten), model != 0);
    // Both loaded and refreshed by their own timers.
    EXPECT_EQ(BargraphDmmInstance.get(), twenty);
    EXPECT_EQ(BargraphDmm10Instance.get(), ten);
    EXPECT_TRUE(WindowTimerRunning(kTimerBargraph));
    EXPECT_TRUE(WindowTimerRunning(kTimerBargraph10Channels));
    EXPECT_FALSE(twenty->FindName<plat::xaml::TextBlock>("txtClassName"));
    EXPECT_EQ(Title(), model ? "A1-A10" : "A1-A20");
    EXPECT_EQ(Texts(G("grdA1_0"))[0], "A1 ");
  }
}

TEST_F(MeterColumn, TheCellsOfEveryKindOfPlace) {
  StartMeters();
  // A custom group: A1 acquired, A5 not, FA1 while the function channels
  // are off, an empty place, A2 at the top of its range and A3 at the bottom.
  const int32_t places[] = {0, 4, 204, -1, 1, 2};
  for (uint32_t i = 0; i < std::size(places); i++) ASSERT_EQ(SetCustomGroupSlot(0, places[i], i), 0);
  for (uint32_t i = std::size(places); i < kGroupSlotCount; i++) SetCustomGroupSlot(0, -1, i);
  Acquire({0, 1, 2, 204}, 0);
  SetLive(0, 32768);
  SetLive(1, 65535);
  SetLive(2, 0);
  MakeCurrentGroup(0);
  ShowHome();
  struct Row {
    int place;
    std::string label, value_start, unit;
    float opacity;
  };
  const Row rows[] = {{0, "A1 ", "=", "V", 1.0f}, {1, "A5 ", "= Off", "-", 0.25f}, {2, "FA1 ", "= Off", "-", 0.25f},
                      {3, " ", "", "", 0.25f},    {4, "A2 ", ">", "V", 1.0f},      {5, "A3 ", "<", "V", 1.0f}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.place);
    Grid* cell = G(CellName(r.place));
    const std::vector<std::string> t = Texts(cell);
    EXPECT_EQ(t[0], r.label);
    EXPECT_EQ(t[1].substr(0, r.value_start.size()), r.value_start);
    if (r.value_start == "=") {
      EXPECT_NE(t[1].find('5'), std::string::npos) << t[1];
    }
    if (r.unit.empty()) {
      EXPECT_EQ(t[2], "");
    } else {
      EXPECT_NE(t[2].find(r.unit), std::string::npos) << t[2];
    }
    EXPECT_FLOAT_EQ(cell->GetOpacity(), r.opacity);
  }
  // The function channel keeps its own colour; the empty place a neutral one.
  EXPECT_EQ(ForegroundOf(G(CellName(2)), 2), UiDriver::BrushColor(ChannelBrushes[204].get()));
  EXPECT_EQ(ForegroundOf(G(CellName(3)), 1), 0xFFE2E2E2u);
  // A touch on the empty place does nothing.
  ASSERT_TRUE(Tap(B(KeyName(3))));
  EXPECT_EQ(CurrentPageId.load(), kPageHome);
  // The function channel while the function channels are off: nothing either.
  ASSERT_TRUE(Tap(B(KeyName(2))));
  EXPECT_EQ(CurrentPageId.load(), kPageHome);
}

TEST_F(MeterColumn, AModuleGroupWithTheFunctionChannelsOffBlanksItsFunctionCells) {
  StartMeters();
  Acquire({0, 204, 205}, 0);
  MakeCurrentGroup(kModuleA);
  ShowHome();
  EXPECT_EQ(Texts(G(CellName(19)))[0], "A20 ");
  for (int i = 20; i < 24; i++) {
    EXPECT_EQ(Texts(G(CellName(i))), std::vector<std::string>(3, "")) << i;
    EXPECT_FLOAT_EQ(G(CellName(i))->GetOpacity(), 0.25f) << i;
  }
  // The next refresh leaves them so.
  Advance(500);
  EXPECT_EQ(Texts(G(CellName(20))), std::vector<std::string>(3, ""));
}

TEST_F(MeterColumn, TheLogicStrip) {
  StartMeters();
  Acquire({0});
  ::Setup.ValidChannels.LogicChannelsOn = 0;
  ShowHome();
  EXPECT_FLOAT_EQ(G("grdValeurLogique")->GetOpacity(), 0.0f);
  EXPECT_FLOAT_EQ(G("grdNumeroLogique")->GetOpacity(), 0.0f);
  EXPECT_FALSE(UiDriver::Enabled(B("btngrdLogique_3")));
  ::Setup.ValidChannels.LogicChannelsOn = 1;
  LogicInputWord = (1u << 0) | (1u << 11);
  Advance(500);
  EXPECT_FLOAT_EQ(G("grdValeurLogique")->GetOpacity(), 1.0f);
  EXPECT_FLOAT_EQ(G("grdNumeroLogique")->GetOpacity(), 1.0f);
  for (int k = 0; k < 12; k++)
    EXPECT_FLOAT_EQ(Child(G("grdValeurLogique"), k)->GetOpacity(), k == 0 || k == 11 ? 1.0f : 0.15f) << k;
  ASSERT_TRUE(Tap(B("btngrdLogique_3")));
  EXPECT_EQ(CurrentPageId.load(), kPageVoieLogique);
  LogicInputWord = 0;
}

TEST_F(MeterColumn, EveryCellKeyOpensTheChannelPageOfItsPlace) {
  for (uint32_t model : {0u, 1u}) {
    SCOPED_TRACE(model);
    UseModel(model);
    Acquire({}, 1);
    MakeCurrentGroup(kModuleA);
    const int places = model ? 14 : 24, inputs = places - 4;
    for (int i = 0; i < places; i++) {
      ShowHome();
      Button* key = B(KeyName(i, inputs));
      ASSERT_TRUE(key);
      // The place formula's terms: the key's index in its row, the row's in the column.
      const int b = GetIndexInParent(key), r = GetIndexInParent(key->Parent());
      EXPECT_EQ(b, i % 2 ? 4 : 2);
      EXPECT_EQ(r, (model ? 12 : 16) + i / 2);
      CurrentChannel = 255;
      ASSERT_TRUE(Tap(key)) << KeyName(i, inputs);
      EXPECT_EQ(CurrentPageId.load(), kPageVoieAnalogique) << i;
      EXPECT_EQ(CurrentChannel, i < inputs ? i : kFunctionChannelFirst + i - inputs) << i;
    }
  }
}

TEST_F(MeterColumn, AKeyOpensTheChannelItsCellShowsEvenWhenTheGroupMovedSince) {
  StartMeters();
  Acquire({0, 20});
  MakeCurrentGroup(kModuleA);
  ShowHome();
  // Another view steps the current group; the cell still shows A1.
  ChannelGroup g{};
  NextChannelGroup(&g);
  ASSERT_EQ(Texts(G(CellName(0)))[0], "A1 ");
  ASSERT_TRUE(Tap(B(KeyName(0))));
  EXPECT_EQ(CurrentPageId.load(), kPageVoieAnalogique);
  EXPECT_EQ(CurrentChannel, 0);
}

TEST_F(MeterColumn, TheArrowsStepTheOneCurrentGroup) {
  SetCurrentLanguage(kLangFrench);
  StartMeters();
  Acquire({0, 20});
  MakeCurrentGroup(kModuleA);
  ShowHome();
  ASSERT_TRUE(Tap(B("btngrdRight")));
  ChannelGroup g{};
  GetCurrentGroup(&g);
  EXPECT_EQ(g.GroupIndex, kModuleA + 1);
  EXPECT_EQ(Title(), "B1-B20");
  EXPECT_EQ(BargraphDmmState().SlotGroupId, int32_t(kModuleA + 1));
  EXPECT_EQ(BargraphDmmState().Slots[0], 20);
  EXPECT_FLOAT_EQ(G(CellName(0))->GetOpacity(), 1.0f);  // B1 acquired: coloured at once
  EXPECT_FLOAT_EQ(G(CellName(1))->GetOpacity(), 0.25f);
  Advance(500);
  EXPECT_EQ(Texts(G(CellName(0)))[0], "B1 ");
  // The multimeter page opens on the same group.
  ASSERT_TRUE(Tap(Find<Button>(ShownPage(), "btngrdVisu_2").get()));
  ASSERT_EQ(CurrentPageId.load(), kPageDMM810);
  EXPECT_EQ(TextOf(Child(Find<Grid>(ShownPage(), "grdTab").get(), 2)), "B1-B20");
  // Next from the last group gives group 0; previous from 0 the last.
  ShowHome();
  ASSERT_TRUE(Tap(B("btngrdRight")));
  EXPECT_EQ(Title(), "Perso. 1");
  GetCurrentGroup(&g);
  EXPECT_EQ(g.GroupIndex, 0u);
  ASSERT_TRUE(Tap(B("btngrdLeft")));
  EXPECT_EQ(Title(), "B1-B20");
}

TEST_F(MeterColumn, TimersThroughPageChangesAndPopupFades) {
  UseModel(1);
  Acquire({0});
  ShowHome();
  ASSERT_TRUE(WindowTimerRunning(kTimerBargraph));
  ASSERT_TRUE(WindowTimerRunning(kTimerBargraph10Channels));
  // A popup fade stops both and starts them again with their procedures.
  SuspendPageTimers();
  EXPECT_FALSE(WindowTimerRunning(kTimerBargraph));
  EXPECT_FALSE(WindowTimerRunning(kTimerBargraph10Channels));
  ResumePageTimers();
  EXPECT_TRUE(WindowTimerRunning(kTimerBargraph));
  EXPECT_TRUE(WindowTimerRunning(kTimerBargraph10Channels));
  EXPECT_EQ(WindowTimerCallbackOf(kTimerBargraph), &BargraphDmmUpdateValues);
  EXPECT_EQ(WindowTimerCallbackOf(kTimerBargraph10Channels), &BargraphDmm10UpdateValues);
  EXPECT_EQ(WindowTimerPeriodOf(kTimerBargraph10Channels), 500u);
  // A page without a column: 3 stops, 25 runs on and its ticks do nothing.
  ASSERT_EQ(ShowPage(kPageDMM810), kHrOk);
  Pump();
  EXPECT_FALSE(WindowTimerRunning(kTimerBargraph));
  EXPECT_TRUE(WindowTimerRunning(kTimerBargraph10Channels));
  EXPECT_FALSE(BargraphDmm10Instance);
  Advance(1000);
  EXPECT_TRUE(WindowTimerRunning(kTimerBargraph10Channels));
  EXPECT_FALSE(BargraphDmm10Instance);
}

TEST_F(MeterColumn, NetworkAnalysisKeepsTheDesignTextsExceptOnTheChannelPage) {
  StartMeters();
  Acquire({0});
  SetLive(0, 32768);
  ShowHome();
  ::Setup.NetworkAnalysisMode = 1;  // the setup checks would write 0 here
  ShowHome();
  EXPECT_EQ(Texts(G(CellName(0))), (std::vector<std::string>{"A1 ", "-0.000E+9", "V"}));
  EXPECT_TRUE(WindowTimerRunning(kTimerBargraph));
  Advance(500);
  EXPECT_FALSE(WindowTimerRunning(kTimerBargraph));
  EXPECT_EQ(Texts(G(CellName(0)))[1], "-0.000E+9");
  // The channel page's column refreshes.
  ASSERT_EQ(ShowPage(kPageVoieAnalogique), kHrOk);
  Pump();
  ::Setup.NetworkAnalysisMode = 1;
  Advance(500);
  EXPECT_TRUE(WindowTimerRunning(kTimerBargraph));
  Grid* cell = Find<Grid>(Find<UserControl>(ShownPage(), "usrBargraphVoieAnalogique").get(), "grdA1_0").get();
  EXPECT_EQ(Texts(cell)[0], "A1 ");
  EXPECT_EQ(Texts(cell)[1].substr(0, 1), "=");
  ::Setup.NetworkAnalysisMode = 0;
}

TEST_F(MeterColumn, DrawnOnTheHomePageInBothLanguages) {
  const std::filesystem::path dir = std::filesystem::path(QAR_BINARY_DIR) / "ui-pictures";
  std::filesystem::create_directories(dir);
  for (uint32_t model : {0u, 1u}) {
    UseModel(model);
    Acquire({0, 1, 2, 3, 5, 8, 204}, 1);
    ::Setup.ValidChannels.LogicChannelsOn = 1;
    LogicInputWord = 0x0805;
    for (int c = 0; c < 10; c++) SetLive(c, 6000 * (c + 1));
    MakeCurrentGroup(kModuleA);
    for (uint8_t language : {kLangFrench, kLangEnglish}) {
      SetCurrentLanguage(language);
      ShowHome();
      Advance(500);
      const std::string path = (dir / (std::string(model ? "bargraph_dmm10_home" : "bargraph_dmm_home") +
                                       (language == kLangFrench ? "_fr" : "_en") + ".png"))
                                   .string();
      ASSERT_TRUE(VisualHost->SavePng(path));
      // The first cell's label is drawn in its channel's colour, inside the cell.
      Grid* cell = G(CellName(0, model ? 10 : 20));
      auto* label = dynamic_cast<plat::xaml::TextBlock*>(Child(cell, 1));
      ASSERT_TRUE(label);
      EXPECT_EQ(TextOf(label), "A1 ");
      const plat::xaml::Rect r = label->BoundsInRoot();
      const plat::xaml::Rect c = cell->BoundsInRoot();
      EXPECT_LE(r.x + r.width, c.x + c.width);
      const uint32_t colour = UiDriver::BrushColor(ChannelBrushes[0].get()) & 0xFFFFFF;
      int near = 0;
      for (int y = int(r.y); y < int(r.y + r.height); y++)
        for (int x = int(r.x); x < int(r.x + r.width); x++) {
          const uint32_t p = VisualHost->Frame()[size_t(y) * plat::screen::kWidth + size_t(x)] & 0xFFFFFF;
          int d = 0;
          for (int s : {0, 8, 16}) d += std::abs(int((p >> s) & 0xFF) - int((colour >> s) & 0xFF));
          if (d < 60) near++;
        }
      EXPECT_GT(near, 5) << path;
      // Every value text fits its cell.
      for (int i = 0; i < (model ? 14 : 24); i++) {
        Grid* g = G(CellName(i, model ? 10 : 20));
        const plat::xaml::UIElement* v = Child(g, 2);
        const plat::xaml::UIElement* l = Child(g, 1);
        EXPECT_LE(l->BoundsInRoot().x + l->BoundsInRoot().width, v->BoundsInRoot().x + 1) << path << " " << i;
      }
    }
  }
  LogicInputWord = 0;
}

}  // namespace
