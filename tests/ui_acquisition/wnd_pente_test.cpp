// The slope popup, opened from a row of the slope table of the start or stop
// popup: its captions, the enable box on the edited condition's first tested
// set, the start condition's slope period for both conditions, and the
// slope value typed on the keypad; the layout's named elements.
#include <gtest/gtest.h>
#include <string>

#include "acquisition/trigger_condition.h"
#include "condition_popup_fixture.h"
#include "platform/xaml/check_box.h"
#include "ui/acquisition/condition_editing.h"
#include "ui/shell/num_pad_exchange.h"

namespace {

using namespace qar_test;

// The two conditions get different period indexes, 22 and 30, so that a read or write in the wrong
// one shows. Their tested sets are emptied so that the enable box starts unticked unless a test
// sets the bit.
class SlopePopup : public ConditionPopupTest {
 protected:
  void SetUp() override {
    ConditionPopupTest::SetUp();
    for (size_t condition : {kStart, kStop}) ClearChannels(condition + kTrigger + kTested);
    SetU32(kStart + kSlopeIndex, 22);
    SetU32(kStop + kSlopeIndex, 30);
  }
  // The start (or stop) popup on a slope combination, then the row key of
  // A3.
  void OpenFor(bool stop = false) {
    ASSERT_NO_FATAL_FAILURE(OpenFromRow(stop, 2, "btngrdStartTableauPente_37", "btngrdStopTableauPente_37", kWndPente));
    // Calls posted by the opening are run here, so that later lists hold only what a tap of the
    // test posted.
    RunPosted();
  }
  bool PeriodChecked(int child) { return CheckedAt("grdPente", child); }
  // Children 5 to 22 are the eighteen period buttons. Counting them catches a second checked
  // button as well as none.
  int CheckedPeriods() {
    int n = 0;
    for (int child = 5; child <= 22; child++) n += PeriodChecked(child) ? 1 : 0;
    return n;
  }
};

TEST_F(SlopePopup, OpensOnTheRowsChannelWithItsCaptionsAndPeriod) {
  SetBit(StartTrigger(kTested), 2);
  // Each channel has two floats, 8 bytes, in the threshold table, so channel 2 starts at 16; the
  // slope is the first of the pair.
  SetSetupFloat(kThresholds + 8 * 2, 1.5f);
  OpenFor();
  EXPECT_EQ(SlopeRowChannel, 2);
  EXPECT_EQ(SetupByte(StartTrigger(kChannel)), 2);
  EXPECT_EQ(TextAt("grdPente", 1), "Pente (ou) active");
  EXPECT_EQ(TextAt("grdEtiquettePeriode", 1), "Période");
  EXPECT_EQ(TextAt("grdPente", 5), "10 ms (100 Hz)");
  EXPECT_EQ(TextAt("grdPente", 21), "20 min (0.8 mHz)");
  EXPECT_EQ(TextAt("grdPente", 22), "?1 heure");  // the layout's own text
  EXPECT_TRUE(In<plat::xaml::CheckBox>("chkgrdPente_1")->GetIsChecked());
  EXPECT_NE(TextAt("grdPente", 2).find("1.5"), std::string::npos) << TextAt("grdPente", 2);
  // Index 22 is the first period offered and belongs to child 5.
  EXPECT_TRUE(PeriodChecked(5));
  EXPECT_EQ(CheckedPeriods(), 1);
  SavePng("ui_wnd_pente_fr.png");
  CloseAll();
  SetCurrentLanguage(kLangEnglish);
  OpenFor();
  EXPECT_EQ(TextAt("grdPente", 1), "Slope (or) active");
  EXPECT_EQ(TextAt("grdPente", 22), "?1 heure");
  SavePng("ui_wnd_pente_en.png");
}

// The stored index is the button's child number plus 17: child 5 stores 22, child 11 stores 28 and
// child 22 stores 39.
TEST_F(SlopePopup, ThePeriodButtonsStoreTheStartConditionsPeriodIndex) {
  OpenFor();
  EXPECT_EQ(TapIn("rbtgrdPente_22"), std::vector<std::string>{"CommitConfig"});  // 1 hour
  EXPECT_EQ(U32(kStart + kSlopeIndex), 39u);
  TapIn("rbtgrdPente_5");
  EXPECT_EQ(U32(kStart + kSlopeIndex), 22u);
  TapIn("rbtgrdPente_11");
  EXPECT_EQ(U32(kStart + kSlopeIndex), 28u);          // 1 s
  EXPECT_EQ(PopupWindowIdAt(PopupDepth), kWndPente);  // it stays open
  CloseAll();
  // Opened on an index no button stands for.
  SetU32(kStart + kSlopeIndex, 40);
  // Index 40 is kept as it is and leaves every button unchecked, whereas 41 below is put back to
  // 22 merely by opening the popup.
  OpenFor();
  EXPECT_EQ(U32(kStart + kSlopeIndex), 40u);
  EXPECT_EQ(CheckedPeriods(), 0);
  CloseAll();
  SetU32(kStart + kSlopeIndex, 41);
  OpenFor();
  EXPECT_EQ(U32(kStart + kSlopeIndex), 22u);
  EXPECT_TRUE(PeriodChecked(5));
}

// The enable box follows the condition being edited, but the period is shared and kept in the
// start condition: child 6 writes 23 there and the stop's own 30 stays untouched.
TEST_F(SlopePopup, FromTheStopPopupItTogglesTheStopsChannelsButTheStartsPeriod) {
  OpenFor(true);
  EXPECT_EQ(EditingStartCondition, 0);
  EXPECT_FALSE(In<plat::xaml::CheckBox>("chkgrdPente_1")->GetIsChecked());
  TapIn("chkgrdPente_1");
  EXPECT_TRUE(Has(0x4620, 2));  // the stop condition's first tested set
  EXPECT_FALSE(Has(StartTrigger(kTested), 2));
  TapIn("rbtgrdPente_6");
  EXPECT_EQ(U32(kStart + kSlopeIndex), 23u);
  EXPECT_EQ(U32(kStop + kSlopeIndex), 30u);
  TapIn("chkgrdPente_1");
  EXPECT_FALSE(Has(0x4620, 2));
  CloseWindow(1);
  BackOnTop();
  RunPosted();
  // The box was unticked again before closing, so the row in the stop popup's table is blank.
  EXPECT_EQ(TextAt("grdStopTableauPente", 27), "");
}

TEST_F(SlopePopup, TheValueKeyTypesASignedSlopeAndCancelChangesNothing) {
  SetSetupFloat(kThresholds + 8 * 2, -0.25f);
  OpenFor();
  // Set to another channel first, so the later check for 2 proves that the value key selects the
  // row's channel.
  CurrentChannel = 0;
  TapIn("btngrdPente_2");
  ASSERT_NE(Keypad(), nullptr);
  EXPECT_EQ(KeypadLegend(), "Pente voie A3");
  // The keypad gets the sign and the magnitude apart: -0.25 arrives as "-" and 0.25.
  EXPECT_STREQ(NumPadExchange.signText, "-");
  EXPECT_DOUBLE_EQ(NumPadExchange.value, 0.25);
  EXPECT_EQ(CurrentChannel, 2);
  Keys({"4", "cancel"});
  BackOnTop();
  // The 4 typed before cancelling must not reach the setup, and the stored value keeps its sign.
  EXPECT_EQ(SetupFloat(kThresholds + 16), -0.25f);
  TapIn("btngrdPente_2");
  Keys({"-", "2", ".", "5", "ok"});
  BackOnTop();
  EXPECT_EQ(RunPosted(), std::vector<std::string>{"CommitConfig"});
  EXPECT_EQ(SetupFloat(kThresholds + 16), -2.5f);  // +0x3b60 + 8c
  // The raw table has to follow the typed value too. Storing -2.5 again by hand must give the same
  // raw number, which shows that the keypad's result had already updated it.
  const uint16_t raw = ThresholdRawTable[2][0];
  StoreThresholdRaw(2, 0, -2.5f);
  EXPECT_EQ(ThresholdRawTable[2][0], raw);
  EXPECT_NE(TextAt("grdPente", 2).find("-2.5"), std::string::npos) << TextAt("grdPente", 2);
}

TEST_F(SlopePopup, LayoutHoldsTheNamedElementsAtTheirPlaces) {
  OpenFor();
  using plat::xaml::Button;
  using plat::xaml::Grid;
  using plat::xaml::RadioButton;
  // Each entry gives a name, its parent, its index there and its kind. Names do not always follow
  // positions: btngrdPente_22 is child 23, since rbtgrdPente_22 holds 22.
  ExpectLayout(window_, {
                            {"grdPente", nullptr, -1, IsKind<Grid>},
                            {"chkgrdPente_1", "grdPente", 1, IsKind<plat::xaml::CheckBox>},
                            {"btngrdPente_2", "grdPente", 2, IsKind<Button>},
                            {"grdEtiquettePeriode", "grdPente", 4, IsKind<Grid>},
                            {"rbtgrdPente_5", "grdPente", 5, IsKind<RadioButton>},
                            {"rbtgrdPente_14", "grdPente", 14, IsKind<RadioButton>},
                            {"rbtgrdPente_22", "grdPente", 22, IsKind<RadioButton>},
                            {"btngrdPente_22", "grdPente", 23, IsKind<Button>},
                        });
  EXPECT_EQ(Panel("grdPente")->Children().Count(), 24u);
  EXPECT_NE(dynamic_cast<plat::xaml::Border*>(window_->GetContent()), nullptr);
}

}  // namespace
