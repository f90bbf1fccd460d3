// The channel tables of a combination condition in the start and stop
// popups, reached from the acquisition page: the pages and their captions,
// the paging keys on every kind of instrument, the cells of the threshold
// and slope tables, and the row keys that open the threshold and slope
// popups and redraw the table when these close.
#include <cstddef>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "acquisition/module_bus.h"
#include "condition_popup_fixture.h"
#include "core/setup_block.h"
#include "core/startup.h"
#include "platform/xaml/image.h"
#include "platform/xaml/rectangle.h"
#include "platform/xaml/text_block.h"
#include "ui/acquisition/condition_editing.h"
#include "ui/shell/element_helpers.h"

namespace {

using namespace qar_test;

constexpr size_t kFunctionsOn = 32;  // of a channel selection
constexpr size_t kRange = offsetof(SetupBlock, ChannelDisplaySpan), kZero = offsetof(SetupBlock, ChannelDisplayLevel),
                 kPosition = offsetof(SetupBlock, ChannelScreenPosition);

class ConditionTables : public ConditionPopupTest {
 protected:
  void SetUp() override {
    ConditionPopupTest::SetUp();
    saved_modules_ = ModuleCount;
    ModuleCount = 4;
    for (size_t condition : {kStart, kStop})
      for (size_t set : {kTested, kTested + kSelection, kFalling, kFalling + kSelection}) {
        ClearChannels(condition + kTrigger + set);
        SetSetupByte(condition + kTrigger + set + kFunctionsOn, 1);
      }
  }
  void TearDown() override {
    ModuleCount = saved_modules_;
    ConditionPopupTest::TearDown();
  }
  // The popup on a combination by the rule (0 any, 1 all, 2 slopes).
  void OpenCombination(bool stop, uint8_t rule = 0) {
    const size_t t = (stop ? kStop : kStart) + kTrigger;
    SetSetupByte((stop ? kStop : kStart) + kMode, 1);
    SetSetupByte(t + kSource, 0);
    SetSetupByte(t + kKind, 1);
    SetSetupByte(t + kCombination, rule);
    if (stop)
      OpenStop();
    else
      OpenStart();
  }
  // A channel put into a set of the start condition's trigger.
  static void Add(size_t set, uint8_t ch) { SetBit(kStart + kTrigger + set, ch); }
  static void Scale(uint8_t c, float range, float zero) {
    SetSetupFloat(kRange + 4 * c, range);
    SetSetupFloat(kZero + 4 * c, zero);
    SetSetupByte(kPosition + c, 0);
  }
  std::string Caption() { return TextAt("grdTab", 1); }
  // Cell (column, row) of the start popup's threshold table.
  std::string Cell(int column, int row) { return TextAt("grdStartTableauSeuil", 5 + 10 * column + row); }
  bool CellShown(int column, int row) { return VisibleAt("grdStartTableauSeuil", 5 + 10 * column + row); }
  // The pages met tapping the key n times.
  std::vector<int32_t> Walk(const char* key, int n) {
    std::vector<int32_t> pages;
    for (int i = 0; i < n; i++) {
      TapIn(key);
      pages.push_back(StartTablePage);
    }
    return pages;
  }
  void CloseOnTop() {
    CloseWindow(1);
    Advance(20);
    RunPosted();
  }

  uint8_t saved_modules_ = 0;
};

TEST_F(ConditionTables, TheCombinationShowsTheThresholdTableOfItsPage) {
  Add(kTested, 0);               // A1: S1 above, on level
  Add(kTested + kSelection, 2);  // A3: S2 below
  Add(kFalling + kSelection, 2);
  SetSetupByte(StartTrigger(kLevel), 1);
  SetSetupFloat(kThresholds, 1.25f);           // S1 of A1
  SetSetupFloat(kThresholds + 8 * 2 + 4, -3);  // S2 of A3
  OpenCombination(false);
  ASSERT_TRUE(Visible("grdStartTableauSeuil"));
  EXPECT_FALSE(Visible("grdStartTableauPente"));
  EXPECT_TRUE(Visible("grdTab"));
  EXPECT_EQ(Caption(), "A1-A10");
  EXPECT_EQ(TextAt("grdStartTableauSeuil", 2), "Voie");
  for (int r = 0; r < 10; r++) EXPECT_EQ(Cell(0, r), "A" + std::to_string(r + 1));
  EXPECT_EQ(Cell(1, 0), ">");
  EXPECT_NE(Cell(4, 0).find("1.25"), std::string::npos) << Cell(4, 0);
  EXPECT_NE(Cell(4, 0).find("V"), std::string::npos) << Cell(4, 0);
  EXPECT_EQ(Cell(5, 0), "");  // S2 of A1 is not tested
  EXPECT_EQ(Cell(8, 0), "");
  EXPECT_EQ(Cell(5, 2), "<");
  EXPECT_NE(Cell(8, 2).find("-3"), std::string::npos) << Cell(8, 2);
  for (int c : {2, 3, 6, 7}) EXPECT_FALSE(CellShown(c, 0)) << c;  // no edge on level
  EXPECT_EQ(Cell(1, 1), "");
  CloseOnTop();
  // On edges: pictures in place of the signs.
  SetSetupByte(StartTrigger(kLevel), 0);
  OpenCombination(false);
  EXPECT_EQ(Cell(1, 0), "");
  EXPECT_TRUE(CellShown(2, 0));  // A1 rising on S1
  EXPECT_FALSE(CellShown(3, 0));
  EXPECT_FALSE(CellShown(6, 2));
  EXPECT_TRUE(CellShown(7, 2));  // A3 falling on S2
  EXPECT_EQ(Cell(5, 2), "");
  EXPECT_NE(Cell(8, 2).find("-3"), std::string::npos);
  CloseOnTop();
  // The page is kept: opened again on page 5.
  StartTablePage = 5;
  OpenCombination(false);
  EXPECT_EQ(Caption(), "C11-C20");
  EXPECT_EQ(Cell(0, 0), "C11");
  EXPECT_EQ(Cell(0, 9), "C20");
}

TEST_F(ConditionTables, TheStopPopupShowsItsOwnConditionAndPage) {
  SetBit(kStop + kTrigger + kTested, 22);  // B3 on S1 of the stop condition only
  SetSetupByte(kStop + kTrigger + kLevel, 1);
  StopTablePage = 1;
  StartTablePage = 0;
  OpenCombination(true);
  ASSERT_TRUE(Visible("grdStopTableauSeuil"));
  EXPECT_EQ(TextAt("grdTab", 1), "A11-A20");
  TapIn("btngrdRight");
  EXPECT_EQ(StopTablePage, 2);
  EXPECT_EQ(StartTablePage, 0);
  EXPECT_EQ(TextAt("grdTab", 1), "B1-B10");
  EXPECT_EQ(TextAt("grdStopTableauSeuil", 5 + 10 + 2), ">");
}

TEST_F(ConditionTables, ThePageKeysSkipThePagesOfModulesNotFittedUnlessTheyHoldATestedChannel) {
  OpenCombination(false);
  StartTablePage = 7;
  EXPECT_EQ(Walk("btngrdRight", 6), (std::vector<int32_t>{20, 21, 22, 23, 24, 0}));
  EXPECT_EQ(Caption(), "A1-A10");
  EXPECT_EQ(Walk("btngrdLeft", 2), (std::vector<int32_t>{24, 23}));
  EXPECT_EQ(Caption(), "FC1-FC4");
  StartTablePage = 20;
  EXPECT_EQ(Walk("btngrdLeft", 1), (std::vector<int32_t>{7}));
  EXPECT_EQ(Caption(), "D11-D20");
  // A channel of page 12 (G1..G10) tested against S2 stops both ways.
  Add(kTested + kSelection, 125);
  StartTablePage = 7;
  EXPECT_EQ(Walk("btngrdRight", 2), (std::vector<int32_t>{12, 20}));
  EXPECT_EQ(Walk("btngrdLeft", 2), (std::vector<int32_t>{12, 7}));
  EXPECT_EQ(Caption(), "D11-D20");
  // A function channel of module H (page 28) stops the wrap as well.
  Add(kTested, 204 + 4 * 7 + 1);
  StartTablePage = 24;
  EXPECT_EQ(Walk("btngrdRight", 2), (std::vector<int32_t>{28, 0}));
  EXPECT_EQ(Walk("btngrdLeft", 1), (std::vector<int32_t>{28}));
  EXPECT_EQ(Caption(), "FH1-FH4");
}

TEST_F(ConditionTables, TheTenInputModelPagesModuleAItsSpecialInputsAndItsFunctions) {
  ModelFlag = 1;
  SetSetupByte(kValid + kFunctionsOn, 0);
  OpenCombination(false);
  EXPECT_EQ(Walk("btngrdRight", 2), (std::vector<int32_t>{20, 0}));
  EXPECT_EQ(Walk("btngrdLeft", 2), (std::vector<int32_t>{20, 0}));
  SetSetupByte(kValid + kFunctionsOn, 1);
  EXPECT_EQ(Walk("btngrdRight", 3), (std::vector<int32_t>{20, 21, 0}));
  EXPECT_EQ(Walk("btngrdLeft", 3), (std::vector<int32_t>{21, 20, 0}));
  StartTablePage = 7;  // left by the 20-input model
  EXPECT_EQ(Walk("btngrdRight", 1), (std::vector<int32_t>{0}));
}

TEST_F(ConditionTables, WithNoModuleThePagesStayWithinTheRingOfPage0Page20AndTheTestedPages) {
  ModuleCount = 0;
  OpenCombination(false);
  EXPECT_EQ(Walk("btngrdRight", 4), (std::vector<int32_t>{20, 0, 20, 0}));
  EXPECT_EQ(Walk("btngrdLeft", 4), (std::vector<int32_t>{20, 0, 20, 0}));
  Add(kTested, 35);       // page 3
  Add(kTested, 204 + 9);  // page 23
  EXPECT_EQ(Walk("btngrdRight", 4), (std::vector<int32_t>{3, 20, 23, 0}));
  EXPECT_EQ(Walk("btngrdLeft", 4), (std::vector<int32_t>{23, 20, 3, 0}));
}

TEST_F(ConditionTables, TheShortPagesEmptyRows4To9AndHideTheirKeys) {
  Add(kTested, 203);  // K4
  SetSetupByte(StartTrigger(kLevel), 1);
  OpenCombination(false);
  StartTablePage = 7;
  TapIn("btngrdRight");
  ASSERT_EQ(StartTablePage, 20);
  EXPECT_EQ(Caption(), "K1-K4");
  EXPECT_EQ(Cell(0, 3), "K4");
  EXPECT_EQ(Cell(1, 3), ">");
  for (int r = 4; r < 10; r++) {
    for (int c : {0, 1, 4, 5, 8}) EXPECT_EQ(Cell(c, r), "") << c << " " << r;
    for (int c : {2, 3, 6, 7}) EXPECT_FALSE(CellShown(c, r)) << c << " " << r;
    EXPECT_FALSE(CellShown(9, r)) << r;
  }
  EXPECT_TRUE(CellShown(9, 3));
  TapIn("btngrdLeft");
  for (int r = 0; r < 10; r++) EXPECT_TRUE(CellShown(9, r)) << r;
  EXPECT_EQ(Cell(0, 9), "D20");
}

TEST_F(ConditionTables, AFunctionChannelCountsOnlyWhileItsSelectionHasTheFunctionsOn) {
  Add(kTested, 206);  // FA3
  SetSetupByte(StartTrigger(kTested) + kFunctionsOn, 0);
  SetSetupByte(StartTrigger(kLevel), 1);
  StartTablePage = 21;
  OpenCombination(false);
  EXPECT_EQ(Caption(), "FA1-FA4");
  EXPECT_EQ(Cell(0, 2), "FA3");
  EXPECT_EQ(Cell(1, 2), "");
  EXPECT_EQ(Cell(4, 2), "");
  SetSetupByte(StartTrigger(kTested) + kFunctionsOn, 1);
  TapIn("btngrdRight");
  TapIn("btngrdLeft");
  EXPECT_EQ(Cell(1, 2), ">");
}

TEST_F(ConditionTables, ARowKeyOpensTheThresholdPopupOnItsChannelAndTheTableIsRedrawnWhenItCloses) {
  Scale(206, 10, 0);
  SetSetupByte(StartTrigger(kLevel), 1);
  StartTablePage = 21;
  OpenCombination(false);
  EXPECT_EQ(TapIn("btngrdStartTableauSeuil_97"), std::vector<std::string>{"CommitConfig"});
  EXPECT_EQ(ThresholdRowChannel, 206);
  EXPECT_EQ(SetupByte(StartTrigger(kChannel)), 206);  // +0x456b
  ASSERT_EQ(PopupStackIds(), (std::vector<uint32_t>{kWndStart, kWndSeuil}));
  EXPECT_EQ(EditingStartCondition, 1);
  BackOnTop();
  TapIn("chkgrdSeuilS1_0");
  TapIn("btngrdSeuil_2");
  BackOnTop();
  RunPosted();
  ASSERT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndStart});
  EXPECT_NE(Cell(1, 2), "");
  EXPECT_NE(Cell(4, 2), "");
  // The stop popup opens it on the stop condition.
  CloseOnTop();
  SetSetupByte(kStop + kTrigger + kChannel, 5);
  OpenCombination(true);
  TapIn("btngrdStopTableauSeuil_95");
  EXPECT_EQ(EditingStartCondition, 0);
  EXPECT_EQ(ThresholdRowChannel, 0);
  EXPECT_EQ(SetupByte(kStop + kTrigger + kChannel), 0);
}

TEST_F(ConditionTables, TheSlopeTableShowsTheSlopesWithTheStartConditionsPeriod) {
  Add(kTested, 1);  // A2
  SetSetupFloat(kThresholds + 8, -0.75f);
  SetU32(kStart + kSlopeIndex, 22);
  SetU32(kStop + kSlopeIndex, 30);  // not the one shown
  for (bool stop : {false, true}) {
    SCOPED_TRACE(stop ? "stop" : "start");
    if (stop) SetBit(kStop + kTrigger + kTested, 1);
    OpenCombination(stop, 2);  // +0x456a / +0x461a at 2
    const char* table = stop ? "grdStopTableauPente" : "grdStartTableauPente";
    ASSERT_TRUE(Visible(table));
    EXPECT_FALSE(Visible(stop ? "grdStopTableauSeuil" : "grdStartTableauSeuil"));
    EXPECT_TRUE(Visible("grdTab"));
    EXPECT_EQ(TextAt(table, 3), stop ? "Pente" : "Pente (ou)");
    EXPECT_EQ(TextAt(table, 4), "Période");
    EXPECT_EQ(TextAt(table, 6), "A2");
    EXPECT_NE(TextAt(table, 16).find("-0.75"), std::string::npos) << TextAt(table, 16);
    EXPECT_EQ(TextAt(table, 26), "10 ms (100 Hz)");
    EXPECT_EQ(TextAt(table, 15), "");
    EXPECT_EQ(TextAt(table, 25), "");
    // The page keys keep the slope table.
    TapIn("btngrdRight");
    EXPECT_TRUE(Visible(table));
    EXPECT_EQ(TextAt(table, 26), "");
    TapIn("btngrdLeft");
    CloseOnTop();
  }
}

TEST_F(ConditionTables, ASlopeRowKeyOpensTheSlopePopupAndTheTableIsRedrawnWhenItCloses) {
  SetU32(kStart + kSlopeIndex, 22);
  OpenCombination(false, 2);
  EXPECT_EQ(TapIn("btngrdStartTableauPente_39"), std::vector<std::string>{"CommitConfig"});
  EXPECT_EQ(SlopeRowChannel, 4);
  EXPECT_EQ(SetupByte(StartTrigger(kChannel)), 4);
  ASSERT_EQ(PopupStackIds(), (std::vector<uint32_t>{kWndStart, kWndPente}));
  BackOnTop();
  TapIn("chkgrdPente_1");
  TapIn("btngrdPente_22");
  BackOnTop();
  RunPosted();
  ASSERT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndStart});
  EXPECT_EQ(TextAt("grdStartTableauPente", 29), "10 ms (100 Hz)");
}

// The children the tables address by position, in both popups: labels,
// signs, edge pictures and values, the row keys, then the grid lines.
TEST_F(ConditionTables, BothTablesKeepTheirChildrenAtTheirPositions) {
  using plat::xaml::Button;
  using plat::xaml::Image;
  using plat::xaml::Rectangle;
  using plat::xaml::TextBlock;
  struct Range {
    int first, last;
    bool (*kind)(const plat::xaml::UIElement*);
  };
  const Range threshold[] = {
      {2, 4, IsKind<TextBlock>},   {5, 14, IsKind<TextBlock>}, {15, 24, IsKind<TextBlock>},
      {25, 34, IsKind<Image>},     {35, 44, IsKind<Image>},    {45, 54, IsKind<TextBlock>},
      {55, 64, IsKind<TextBlock>}, {65, 74, IsKind<Image>},    {75, 84, IsKind<Image>},
      {85, 94, IsKind<TextBlock>}, {95, 104, IsKind<Button>},  {105, 122, IsKind<Rectangle>},
  };
  const Range slope[] = {
      {2, 4, IsKind<TextBlock>},
      {5, 34, IsKind<TextBlock>},
      {35, 44, IsKind<Button>},
      {45, 60, IsKind<Rectangle>},
  };
  for (bool stop : {false, true}) {
    SCOPED_TRACE(stop ? "stop" : "start");
    OpenCombination(stop);
    const std::string w = stop ? "Stop" : "Start";
    for (const Range& r : threshold)
      for (int i = r.first; i <= r.last; i++) EXPECT_TRUE(r.kind(At(("grd" + w + "TableauSeuil").c_str(), i))) << i;
    for (const Range& r : slope)
      for (int i = r.first; i <= r.last; i++) EXPECT_TRUE(r.kind(At(("grd" + w + "TableauPente").c_str(), i))) << i;
    for (int r = 0; r < 10; r++) {
      const std::string key = "btngrd" + w + "TableauSeuil_" + std::to_string(95 + r);
      EXPECT_EQ(GetIndexInParent(In<plat::xaml::UIElement>(key.c_str()).get()), 95 + r) << key;
      const std::string slope_key = "btngrd" + w + "TableauPente_" + std::to_string(35 + r);
      EXPECT_EQ(GetIndexInParent(In<plat::xaml::UIElement>(slope_key.c_str()).get()), 35 + r) << slope_key;
    }
    for (int i : {0, 2}) EXPECT_TRUE(IsKind<plat::xaml::Button>(At("grdTab", i))) << i;
    EXPECT_TRUE(IsKind<TextBlock>(At("grdTab", 1)));
    CloseOnTop();
  }
}

}  // namespace

// The column headings of the threshold table, in both popups and languages:
// each fits its cell, and no line between columns runs through its text.
TEST_F(ConditionTables, NoColumnLineCrossesAHeadingOfTheThresholdTable) {
  using plat::xaml::Rectangle;
  using plat::xaml::TextBlock;
  for (uint8_t lang : {kLangFrench, kLangEnglish}) {
    SetCurrentLanguage(lang);
    for (bool stop : {false, true}) {
      SCOPED_TRACE(std::string(stop ? "stop" : "start") + (lang == kLangFrench ? " fr" : " en"));
      OpenCombination(stop);
      const std::string table = stop ? "grdStopTableauSeuil" : "grdStartTableauSeuil";
      std::vector<plat::xaml::Rect> rules;  // the vertical lines
      for (int i = 105; i <= 122; i++) {
        auto* line = dynamic_cast<Rectangle*>(At(table.c_str(), i));
        ASSERT_NE(line, nullptr) << i;
        const plat::xaml::Rect r = line->BoundsInRoot();
        if (r.width <= 1 && r.height > 0) rules.push_back(r);
      }
      ASSERT_EQ(rules.size(), 8u);
      for (int i = 2; i <= 4; i++) {
        auto* heading = dynamic_cast<TextBlock*>(At(table.c_str(), i));
        ASSERT_NE(heading, nullptr) << i;
        ASSERT_FALSE(heading->GetText().empty()) << i;
        const plat::xaml::Rect box = heading->BoundsInRoot();
        const float width = plat::xaml::MeasureText(heading->GetText(), plat::xaml::ResolveFont(heading)).width;
        EXPECT_LE(width, box.width) << TextAt(table.c_str(), i);
        for (const plat::xaml::Rect& r : rules) {
          const bool across = r.Right() > box.x && r.x < box.x + width;
          const bool beside = r.Bottom() > box.y && r.y < box.Bottom();
          EXPECT_FALSE(across && beside) << TextAt(table.c_str(), i) << " crossed at x=" << r.x;
        }
      }
      CloseOnTop();
    }
  }
  SetCurrentLanguage(kLangFrench);
}
