// The single channel picker (window 61) as the function popup's operand keys
// open it: SingleChannelInitial set, the window opened, SingleChannelResult
// taken on the result signal and set back to -1. And its 10-input layout,
// which nothing opens and which does nothing.
#include <gtest/gtest.h>

#include "picker_fixture.h"
#include "platform/xaml/application.h"

namespace {

using qar_test::PickerTest;

class SingleChannelPicker : public PickerTest {
 protected:
  void OpenWith(int32_t initial) {
    SingleChannelInitial = initial;
    ASSERT_NE(Open(kWndValidationVoieSingle), nullptr);
  }
  void Exit() { ASSERT_TRUE(Tap(El<plat::xaml::Button>("btnVoieSingleExit_31").get())); }
};

TEST_F(SingleChannelPicker, TheInitialChannelDecidesThePage) {
  const struct {
    int32_t initial;
    const char* first_cell;
    std::vector<int> ticked;
    int shown;
  } cases[] = {
      {47, "Voie C1", {7}, 20},
      {200, "Voie K1", {0}, 4},
      {203, "Voie K1", {3}, 4},
      {-1, "Voie A1", {}, 20},
      // No input: module A with nothing ticked.
      {204, "Voie A1", {}, 20},
      {243, "Voie A1", {}, 20},
      {100000, "Voie A1", {}, 20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.initial);
    OpenWith(c.initial);
    EXPECT_EQ(Text(Cell(0).get()), c.first_cell);
    EXPECT_EQ(Ticked(20), c.ticked);
    EXPECT_EQ(ShownCells(20), c.shown);
    Exit();
    Settle();
  }
}

// The caption is the layout's own, in every language.
TEST_F(SingleChannelPicker, ItsTabsFollowTheModulesUnderTheLayoutsCaption) {
  for (uint8_t lang : {kLangEnglish, kLangFrench}) {
    SetCurrentLanguage(lang);
    OpenWith(47);
    for (int k = 0; k <= 10; k++) EXPECT_EQ(Enabled(Tab(k).get()), k < 3 || k == 10) << k;
    auto* tabs = El<plat::xaml::Grid>("grdGroupeOngletVoie").get();
    EXPECT_EQ(TextOf(tabs->Children().At(0)), "Groupes");
    SavePicture(lang == kLangFrench ? "ui_single_channel_picker" : "ui_single_channel_picker_en");
    if (lang == kLangFrench) break;
    Exit();
    Settle();
  }
  ASSERT_TRUE(Tap(Tab(1).get()));
  EXPECT_EQ(SingleChannelPage, 1u);
  EXPECT_TRUE(Ticked(20).empty());
  EXPECT_FALSE(Enabled(Cell(6).get()));  // B7 is not acquired
  EXPECT_FLOAT_EQ(Cell(6)->GetOpacity(), 0.3f);
  Tap(Cell(6).get());
  EXPECT_EQ(results_, 0);
  EXPECT_EQ(SingleChannelResult, -1);
}

TEST_F(SingleChannelPicker, ATapChoosesTheChannelAndCloses) {
  OpenWith(47);
  ASSERT_TRUE(Tap(Tab(10).get()));
  ASSERT_TRUE(Tap(Cell(2).get()));
  EXPECT_EQ(results_, 1);
  EXPECT_EQ(SingleChannelResult, 202);
  Settle();
  EXPECT_TRUE(PopupStackIds().empty());

  SingleChannelResult = -1;  // the opener's reset
  OpenWith(47);
  ASSERT_TRUE(Tap(Cell(19).get()));
  EXPECT_EQ(SingleChannelResult, 59);
}

TEST_F(SingleChannelPicker, TheExitKeyLeavesNoChoice) {
  OpenWith(47);
  ASSERT_TRUE(Tap(Tab(0).get()));
  Exit();
  EXPECT_EQ(results_, 1);
  EXPECT_EQ(SingleChannelResult, -1);
  Settle();
  EXPECT_TRUE(PopupStackIds().empty());
}

TEST_F(SingleChannelPicker, OnTheTenInputModelTheSameWindowFollowsTheModules) {
  FitModules(2, true);
  OpenWith(22);
  EXPECT_EQ(Text(Tab(0).get()), "A1-A10");
  for (int k = 0; k <= 10; k++) EXPECT_EQ(Enabled(Tab(k).get()), k < 2 || k == 10) << k;
  EXPECT_EQ(Ticked(20), std::vector<int>{2});
  ASSERT_TRUE(Tap(Cell(2).get()));
  EXPECT_EQ(SingleChannelResult, 22);
}

// Nothing opens the 10-input layout: created as the class registry would,
// it binds, shows its layout's own texts and its keys do nothing.
TEST_F(PickerTest, TheTenInputSinglePickerBindsAndDoesNothing) {
  plat::xaml::Ref<plat::xaml::UserControl> uc;
  ASSERT_EQ(plat::xaml::Application::Instance().CreateObject("Wnd_ValidationVoieSingle10Channels", &uc), kHrOk);
  ASSERT_TRUE(PushWindow(uc.get(), PageGrid()->Children()) == kHrOk);
  Advance(5);
  window_ = uc.get();
  EXPECT_EQ(TextOf(El<plat::xaml::Grid>("grdGroupeOngletVoie")->Children().At(0)), "Groupes");
  EXPECT_EQ(qar_test::ShownPlaceholders(window_), std::vector<std::string>{});
  EXPECT_EQ(Text(Tab(0).get()), "1-10");
  EXPECT_EQ(Text(Tab(10).get()), "Voies Speciales");
  EXPECT_EQ(Text(Cell(0).get()), "A1");
  SingleChannelInitial = 3;
  ASSERT_TRUE(Tap(Cell(4).get()));
  ASSERT_TRUE(Tap(Tab(10).get()));
  ASSERT_TRUE(Tap(El<plat::xaml::Button>("btnVoieSingleExit_31").get()));
  Settle();
  EXPECT_EQ(SingleChannelResult, -1);
  EXPECT_EQ(ShownCells(10), 10);
  EXPECT_EQ(PopupStackIds().size(), 1u);  // it cannot close itself
  CloseAllWindows();
  Settle();
}

}  // namespace
