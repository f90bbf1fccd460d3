// The channel-or-function pickers (windows 64 and 71) as the start and stop
// popups, the trace pages and the alarm popup open them: the exchange
// record filled, the window opened, Result taken on the result signal.
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>

#include "picker_fixture.h"
#include "platform/screen/screen.h"

namespace {

using qar_test::PickerTest;

// Drives the two channel-or-function pickers through their exchange records and reads the outcome
// back. A test fills Initial and Result, opens the window, taps tabs or cells, then checks Result
// and the signal count results_; popup removal is checked after Settle. The expected values fix
// one numbering: 20 inputs per module from 0, special inputs 200 to 203, then four function
// channels per module from 204. The ten-input twin has its own record and page variable, and opens
// on the module page even for a special input.
class ChannelOrFunctionPicker : public PickerTest {
 protected:
  // The default 77 is a marker: no case here expects it as a choice, so finding it afterwards
  // proves the picker wrote nothing.
  void OpenWith(int16_t initial, int16_t result = 77) {
    ChannelPickExchange.Initial = initial;
    ChannelPickExchange.Result = result;
    ChannelPickExchange.FunctionOption = 1;
    // A failed ASSERT returns from this helper, not from the test that called it, and the macro
    // requires the helper to return void.
    ASSERT_NE(Open(kWndValidationVoieSingleAndFunction), nullptr);
  }
  bool FunctionsShown() { return El<plat::xaml::Grid>("grdFonctionSelection")->IsVisibleInTree(); }
};

TEST_F(ChannelOrFunctionPicker, TheFittedModulesAndTheSpecialInputsHaveEnabledTabs) {
  OpenWith(0);
  for (int k = 0; k <= 10; k++) {
    SCOPED_TRACE(k);
    // Three modules, A to C, are fitted here; tab 10 holds the special inputs and does not depend
    // on a module.
    const bool offered = k < 3 || k == 10;
    EXPECT_EQ(Enabled(Tab(k).get()), offered);
    EXPECT_FLOAT_EQ(Tab(k)->GetOpacity(), offered ? 1.0f : 0.3f);
  }
  EXPECT_EQ(Text(Tab(0).get()), "A1-A20");
  EXPECT_EQ(Text(Tab(9).get()), "J1-J20");
  EXPECT_EQ(Text(Tab(10).get()), "Fonctions Logiques");
  auto* tabs = El<plat::xaml::Grid>("grdGroupeOngletVoie").get();
  EXPECT_EQ(TextOf(tabs->Children().At(0)), "Groupes");
}

TEST_F(ChannelOrFunctionPicker, InitialDecidesThePageAndTheTickedCell) {
  // Worked values: 45 = 2 * 20 + 5 is cell 5 of module C, 202 is special cell 2, and 210 = 204 + 4
  // * 1 + 2 is function cell 2 of module B. The last valid number is 243 = 204 + 4 * 9 + 3, which
  // opens page J although that module's tab is disabled; 244 already falls back to page A. Initial
  // 0 is a real channel and gets its tick, unlike -1.
  const struct {
    int16_t initial;
    const char* first_cell;  // text of cell 0
    std::vector<int> cells, functions;
    int shown;
    bool function_grid;
  } cases[] = {
      {45, "Voie C1", {5}, {}, 20, true},
      {202, "Voie K1", {2}, {}, 4, false},
      {210, "Voie B1", {}, {2}, 20, true},
      {0, "Voie A1", {0}, {}, 20, true},
      {243, "Voie J1", {}, {3}, 20, true},
      // No channel: module A, nothing ticked.
      {-1, "Voie A1", {}, {}, 20, true},
      {244, "Voie A1", {}, {}, 20, true},
      {32767, "Voie A1", {}, {}, 20, true},
      {-300, "Voie A1", {}, {}, 20, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.initial);
    OpenWith(c.initial);
    EXPECT_EQ(Text(Cell(0).get()), c.first_cell);
    // The whole list is compared, so a stray second tick fails as well as a missing one.
    EXPECT_EQ(Ticked(20), c.cells);
    EXPECT_EQ(Ticked(4, true), c.functions);
    EXPECT_EQ(ShownCells(20), c.shown);
    EXPECT_EQ(FunctionsShown(), c.function_grid);
    // The popup must be gone before the next case opens it again.
    ASSERT_TRUE(Tap(El<plat::xaml::Button>("btnVoieSingleExit_31").get()));
    Settle();
  }
}

TEST_F(ChannelOrFunctionPicker, WithTheFunctionChannelsOffNoFunctionCellShows) {
  ::Setup.ValidChannels.FunctionChannelsOn = 0;
  // Channel 210 would tick function cell 2 of module B if the function channels were on.
  OpenWith(210);
  EXPECT_FALSE(FunctionsShown());
  EXPECT_TRUE(Ticked(20).empty());
  // Turning pages works out the visibility again, so the hidden grid must stay hidden on module
  // pages and on the special page alike.
  for (int k : {0, 2, 10}) {
    ASSERT_TRUE(Tap(Tab(k).get()));
    EXPECT_FALSE(FunctionsShown()) << k;
  }
}

TEST_F(ChannelOrFunctionPicker, ChannelsNotAcquiredAreDimmedAndCannotBeChosen) {
  // Channel 20 is B1, which brings up module B's page without a tab tap.
  OpenWith(20);
  // B7 (channel 26) and FB3 (210) are not acquired.
  EXPECT_FLOAT_EQ(Cell(6)->GetOpacity(), 0.3f);
  EXPECT_FALSE(Enabled(Cell(6).get()));
  EXPECT_FLOAT_EQ(Cell(5)->GetOpacity(), 1.0f);
  EXPECT_TRUE(Enabled(Cell(5).get()));
  EXPECT_FLOAT_EQ(FunctionCell(2)->GetOpacity(), 0.3f);
  EXPECT_FALSE(Enabled(FunctionCell(2).get()));
  // What Tap returns is left unchecked on these disabled cells; the proof is that no signal came
  // and Result still holds 77.
  Tap(Cell(6).get());
  Tap(FunctionCell(2).get());
  EXPECT_EQ(results_, 0);
  EXPECT_EQ(ChannelPickExchange.Result, 77);
  // Module C has no function channel acquired; module D is not acquired at all.
  ASSERT_TRUE(Tap(Tab(2).get()));
  for (int j = 0; j < 4; j++) EXPECT_FLOAT_EQ(FunctionCell(j)->GetOpacity(), 0.3f);
  // The function channels count only while they are on.
  ::Setup.ValidChannels.FunctionChannelsOn = 2;
  // The flag changed while the window was open, so a page turn comes before the cells are looked
  // at. FA1, channel 204, is selectable with the flag at 2: the value need not be exactly 1.
  ASSERT_TRUE(Tap(Tab(0).get()));
  EXPECT_TRUE(Enabled(FunctionCell(0).get()));
}

TEST_F(ChannelOrFunctionPicker, OneTouchChoosesAndCloses) {
  // Results follow from page and cell: 2 * 20 + 19 = 59, 200 + 3 = 203, 204 + 4 * 1 + 3 = 211.
  const struct {
    const char* what;
    int tab;  // -1: none
    bool function;
    int cell;
    int16_t result;
  } cases[] = {
      {"A1 on the opening page", -1, false, 0, 0},
      {"C20 after its tab", 2, false, 19, 59},
      {"K4 on the special page", 10, false, 3, 203},
      {"FB4 after module B's tab", 1, true, 3, 211},
      {"FA1", 0, true, 0, 204},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // With -1 the picker starts on module A with no tick, so the first case needs no tab.
    OpenWith(-1);
    if (c.tab >= 0) {
      ASSERT_TRUE(Tap(Tab(c.tab).get()));
    }
    ASSERT_TRUE(Tap((c.function ? FunctionCell(c.cell) : Cell(c.cell)).get()));
    // One signal is expected in each pass, already before Settle; the popup stack is empty only
    // afterwards.
    EXPECT_EQ(results_, 1);
    EXPECT_EQ(ChannelPickExchange.Result, c.result);
    Settle();
    EXPECT_TRUE(PopupStackIds().empty());
  }
}

TEST_F(ChannelOrFunctionPicker, TheTickedCellChosenAgainIsTheResult) {
  OpenWith(45);
  // A second touch on a ticked cell must count as a choice, not as an untick.
  ASSERT_TRUE(Tap(Cell(5).get()));
  EXPECT_EQ(ChannelPickExchange.Result, 45);
  EXPECT_EQ(results_, 1);
}

TEST_F(ChannelOrFunctionPicker, TheExitKeyLeavesTheOpenersResult) {
  OpenWith(45, 12);
  ASSERT_TRUE(Tap(Tab(1).get()));
  // Leaving raises the result signal just as a choice does, so an opener can tell the two apart
  // only by the value it put in Result beforehand. The page turn before it must not alter that
  // value either.
  ASSERT_TRUE(Tap(El<plat::xaml::Button>("btnVoieSingleExit_31").get()));
  EXPECT_EQ(results_, 1);
  EXPECT_EQ(ChannelPickExchange.Result, 12);
  Settle();
  EXPECT_TRUE(PopupStackIds().empty());
}

TEST_F(ChannelOrFunctionPicker, ItIsDrawnOverThePage) {
  // Channel 45 brings up module C, whose four function cells are dimmed, so the drawing check
  // covers dimmed text too.
  OpenWith(45);
  ASSERT_TRUE(VisualHost->SavePng(QAR_BINARY_DIR "/ui_channel_or_function_picker.png"));
  EXPECT_EQ(window_->FindName<plat::xaml::FrameworkElement>("txtClassName").get(), nullptr);
  const uint32_t* frame = VisualHost->Frame();
  // Every tab and every cell is on the screen with some text drawn in it
  // (dimmed ones too): pixels well apart from the element's ground colour.
  auto drawn = [&](const plat::xaml::UIElement* e) {
    // Bounds are read after a forced layout, so that they match the current arrangement.
    VisualHost->UpdateLayoutNow();
    const plat::xaml::Rect b = e->BoundsInRoot();
    // Besides rejecting an element too small or partly off screen, this keeps the pixel index
    // below inside the frame.
    if (b.width < 20 || b.height < 12 || b.x < 0 || b.y < 0 || b.x + b.width > plat::screen::kWidth ||
        b.y + b.height > plat::screen::kHeight)
      return false;
    std::map<uint32_t, int> colours;
    for (int y = int(b.y); y < int(b.y + b.height); y++)
      for (int x = int(b.x); x < int(b.x + b.width); x++) colours[frame[size_t(y) * plat::screen::kWidth + x]]++;
    uint32_t ground = 0;
    int most = 0;
    // The commonest colour is taken as the ground; on a tie the lower colour value wins, because
    // the map is ordered and the comparison is strict.
    for (const auto& [colour, n] : colours)
      if (n > most) most = n, ground = colour;
    int marked = 0;
    // The distance is the largest difference in any of the three low bytes, the top byte being
    // ignored. Against ground 0x202020, 0x205020 differs by 48 and counts; a difference of exactly
    // 40 does not.
    for (const auto& [colour, n] : colours) {
      int apart = 0;
      for (int shift : {0, 8, 16})
        apart = std::max(apart, std::abs(int((colour >> shift) & 0xFF) - int((ground >> shift) & 0xFF)));
      if (apart > 40) marked += n;
    }
    return marked > 30;
  };
  for (int k = 0; k <= 10; k++) EXPECT_TRUE(drawn(Tab(k).get())) << "tab " << k;
  for (int i = 0; i < 20; i++) EXPECT_TRUE(drawn(Cell(i).get())) << "cell " << i;
  for (int j = 0; j < 4; j++) EXPECT_TRUE(drawn(FunctionCell(j).get())) << "function cell " << j;
}

TEST_F(ChannelOrFunctionPicker, ItIsDrawnInEnglishToo) {
  SetCurrentLanguage(kLangEnglish);
  // Exactly 26 characters are copied, the full width of a name, without a terminating null. The
  // cell is expected to drop the trailing blank and to use the smaller font for this long name,
  // while its neighbour keeps size 16.
  std::memcpy(::Setup.ChannelNames[45], "Temperature outlet pump 2 ", 26);
  OpenWith(45);
  auto* tabs = El<plat::xaml::Grid>("grdGroupeOngletVoie").get();
  EXPECT_EQ(TextOf(tabs->Children().At(0)), "Groups");
  EXPECT_EQ(Text(Tab(10).get()), "Logicals functions");
  EXPECT_EQ(Text(Cell(5).get()), "Temperature outlet pump 2");
  EXPECT_FLOAT_EQ(Cell(5)->GetFontSize(), 12.0f);
  EXPECT_FLOAT_EQ(Cell(4)->GetFontSize(), 16.0f);
  ASSERT_TRUE(VisualHost->SavePng(QAR_BINARY_DIR "/ui_channel_or_function_picker_en.png"));
}

// ---- the 10-input twin ----

class TenInputChannelOrFunctionPicker : public PickerTest {
 protected:
  void SetUp() override {
    // The base fixture is set up first, then its modules are replaced by a single ten-input one.
    PickerTest::SetUp();
    FitModules(1, true);
  }
  void OpenWith(int16_t initial, int16_t result = 77) {
    ChannelPickExchange10.Initial = initial;
    ChannelPickExchange10.Result = result;
    ASSERT_NE(Open(kWndValidationVoieSingleAndFunction10Channels), nullptr);
  }
};

TEST_F(TenInputChannelOrFunctionPicker, ItAlwaysOpensOnTheModulePageWithBothTabsOffered) {
  // 201 is a special input but does not move the opening page, so no tick shows. 206 = 204 + 2
  // ticks function cell 2, and 15 lies past the module's last input, 9.
  const struct {
    int16_t initial;
    std::vector<int> cells, functions;
  } cases[] = {{201, {}, {}}, {5, {5}, {}}, {206, {}, {2}}, {15, {}, {}}, {-1, {}, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.initial);
    OpenWith(c.initial);
    EXPECT_EQ(ChannelPickPage10, 0u);
    EXPECT_EQ(Text(Cell(0).get()), "Voie A1");
    EXPECT_EQ(Ticked(10), c.cells);
    EXPECT_EQ(Ticked(4, true), c.functions);
    EXPECT_EQ(ShownCells(10), 10);
    EXPECT_EQ(Text(Tab(0).get()), "A1-A10");
    for (int k : {0, 10}) {
      EXPECT_TRUE(Enabled(Tab(k).get()));
      EXPECT_FLOAT_EQ(Tab(k)->GetOpacity(), 1.0f);
    }
    ASSERT_TRUE(Tap(El<plat::xaml::Button>("btnVoieSingleExit_31").get()));
    Settle();
  }
}

TEST_F(TenInputChannelOrFunctionPicker, ItsTabsTurnToTheSpecialInputsAndBack) {
  OpenWith(201);
  ASSERT_TRUE(Tap(Tab(10).get()));
  EXPECT_TRUE(VisualHost->SavePng(QAR_BINARY_DIR "/ui_channel_or_function_picker_10.png"));
  EXPECT_EQ(ChannelPickPage10, 10u);
  EXPECT_EQ(ShownCells(10), 4);
  // The tick for 201 appears once its page is shown: 201 - 200 = cell 1.
  EXPECT_EQ(Ticked(10), std::vector<int>{1});
  EXPECT_FALSE(El<plat::xaml::Grid>("grdFonctionSelection")->IsVisibleInTree());
  ASSERT_TRUE(Tap(Cell(3).get()));
  EXPECT_EQ(ChannelPickExchange10.Result, 203);
  EXPECT_EQ(ChannelPickExchange.Result, 0);  // the 20-input record is not touched
  Settle();
  OpenWith(201);
  ASSERT_TRUE(Tap(Tab(10).get()));
  // Going back must restore all ten cells and the function grid that the special page hid;
  // function cell 1 then gives 204 + 1 = 205.
  ASSERT_TRUE(Tap(Tab(0).get()));
  EXPECT_EQ(ShownCells(10), 10);
  ASSERT_TRUE(Tap(FunctionCell(1).get()));
  EXPECT_EQ(ChannelPickExchange10.Result, 205);
}

}  // namespace
