// The power-analysis parameter list as the time-domain page opens it in
// network-analysis mode: ChosenParameter preset, window kWndChoixParam
// opened with a result delegate; the parameters shown, their places in one
// or two columns, the click and the hand-over at the exit key.
#include <gtest/gtest.h>

#include "analysis/network_quantities.h"
#include "core/channel_set.h"
#include "core/lang_text.h"
#include "core/measure_text.h"
#include "core/setup_block.h"
#include "platform/xaml/grid.h"
#include "support/channel_popup_fixture.h"
#include "ui/channels/channel_choice_exchange.h"

namespace {

using qar_test::IsKind;

constexpr uint32_t kEmpty = 8;  // a parameter word without quantity

class ParameterList : public qar_test::ChannelPopupTest {
 protected:
  void TearDown() override {
    ResetChannelChoiceState();
    std::fill(std::begin(LiveEpaParamWords), std::end(LiveEpaParamWords), 0u);
    ChannelPopupTest::TearDown();
  }
  // count parameters in use, the first `shown` of them shown, voltages of
  // phases 1, 2, ... (the setup's and the live words alike).
  static void Parameters(uint8_t count, int shown) {
    ::Setup.NetworkSettings.NetworkChannelCount = count;
    ::Setup.NetworkShownSet.Set = {};
    for (int i = 0; i < 61; i++) ::Setup.EpaParamWords[i] = LiveEpaParamWords[i] = uint32_t(i % 2) << 8;
    for (int i = 0; i < shown; i++) ChannelSetAdd(::Setup.NetworkShownSet.Set, uint8_t(i));
  }
  void OpenWith(uint8_t chosen) {
    ChosenParameter = chosen;
    ASSERT_NE(Open(kWndChoixParam, 0), nullptr);
  }
  static std::string Radio(int i) { return "rbtgrdChoixParam_" + std::to_string(i); }
  // Row and column of a shown radio, (-1, -1) for a hidden one.
  std::pair<int, int> Place(int i) {
    auto radio = In<RadioButton>(Radio(i).c_str());
    if (!radio->IsVisibleInTree()) return {-1, -1};
    return {radio->GetGridRow(), radio->GetGridColumn()};
  }
};

TEST_F(ParameterList, TheLayoutHoldsFourteenRadiosAndTheExitKey) {
  Parameters(4, 4);
  OpenWith(0);
  std::vector<std::string> names;
  for (int i = 0; i < 14; i++) names.push_back(Radio(i));
  std::vector<qar_test::LayoutElement> table;
  for (int i = 0; i < 14; i++) table.push_back({names[i].c_str(), "grdChoixParam", i, IsKind<RadioButton>});
  table.push_back({"btnChoixParamExit", "grdChoixParam", -1, IsKind<Button>});
  qar_test::ExpectLayout(window_, table);
}

TEST_F(ParameterList, TheShownParametersFillOneColumnOrTwoOfEqualHeight) {
  struct Case {
    uint8_t count;
    int shown;
    uint32_t last_word;  // of the last parameter in use
    int visible;         // radios shown, the first ones
    int rows;            // rows per column
  };
  for (const Case& c : {Case{14, 14, 0, 14, 7}, Case{9, 9, 0, 9, 5}, Case{3, 3, 0, 3, 7},
                        // the last one in use empty: left out, the columns follow
                        Case{9, 9, kEmpty, 8, 4}, Case{8, 8, kEmpty, 7, 7}}) {
    SCOPED_TRACE(testing::Message() << int(c.count) << " in use, last word " << c.last_word);
    Parameters(c.count, c.shown);
    ::Setup.EpaParamWords[c.count - 1] = c.last_word;
    OpenWith(0);
    for (int i = 0; i < 14; i++) {
      if (i < c.visible) {
        EXPECT_EQ(Place(i), std::make_pair(i % c.rows, i / c.rows)) << i;
        char label[kMeasureLabelSize] = {};
        BuildMeasureLabel(label, uint8_t(i), 0);
        EXPECT_EQ(TextOf(Radio(i).c_str()), label) << i;
      } else {
        EXPECT_EQ(Place(i), std::make_pair(-1, -1)) << i;
      }
    }
    RemoveTopWindow();
  }
}

TEST_F(ParameterList, OnlyTheShownParametersAreListedInTheirOrder) {
  Parameters(6, 0);
  for (uint8_t i : {1, 4, 5}) ChannelSetAdd(::Setup.NetworkShownSet.Set, i);
  OpenWith(4);
  EXPECT_EQ(Place(0), std::make_pair(-1, -1));
  EXPECT_EQ(Place(1), std::make_pair(0, 0));
  EXPECT_EQ(Place(4), std::make_pair(1, 0));
  EXPECT_EQ(Place(5), std::make_pair(2, 0));
  EXPECT_TRUE(Checked("rbtgrdChoixParam_4"));
  RemoveTopWindow();
  // A preset that is not shown: no radio shown checked.
  OpenWith(0);
  for (int i = 0; i < 14; i++) EXPECT_FALSE(Shown(Radio(i).c_str()) && Checked(Radio(i).c_str())) << i;
}

TEST_F(ParameterList, AClickChoosesAndTheExitKeyHandsItOver) {
  Parameters(4, 4);
  OpenWith(1);
  EXPECT_TRUE(Checked("rbtgrdChoixParam_1"));
  TapIn("rbtgrdChoixParam_3");
  EXPECT_EQ(ChosenParameter, 3);
  EXPECT_TRUE(StillOpen());
  EXPECT_EQ(results_, 0);
  ASSERT_TRUE(TapName("btnChoixParamExit"));
  EXPECT_EQ(results_, 1);
  EXPECT_EQ(ChosenParameter, 3);
}

TEST_F(ParameterList, IsDrawnInBothLanguages) {
  Parameters(9, 9);
  // A single-phase set as a user builds it: every label its own.
  // Descriptor words: kind in bits 0..3, sub-kind 4..7, phase 8..9.
  const uint32_t words[] = {0x000, 0x100, 0x001, 0x101, 0x002, 0x102, 0x012, 0x004, 0x005};
  const char* labels[] = {"U1", "U2", "I1", "I2", "P1", "P2", "Q1", "P.F1", "Freq"};
  for (int i = 0; i < 9; i++) ::Setup.EpaParamWords[i] = LiveEpaParamWords[i] = words[i];
  for (uint8_t lang : {kLangFrench, kLangEnglish}) {
    ShowInLanguage(lang);
    OpenWith(2);
    for (int i = 0; i < 9; i++) EXPECT_EQ(TextOf(Radio(i).c_str()), labels[i]) << i;
    SavePicture(lang == kLangFrench ? "ui_wnd_choix_param_fr" : "ui_wnd_choix_param_en");
    RemoveTopWindow();
  }
}

}  // namespace
