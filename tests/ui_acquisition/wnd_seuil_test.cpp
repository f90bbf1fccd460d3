// The threshold popup of the start and stop conditions, opened from a row of
// the combination's threshold table: the enable boxes and the tested sets,
// the directions under the condition's one level byte, the value keypad and
// the warning for a threshold outside the acquisition zone; the layout's
// named elements and a drawing over the start popup.
#include <cstddef>
#include <gtest/gtest.h>
#include <string>

#include "acquisition/trigger_condition.h"
#include "condition_popup_fixture.h"
#include "core/setup_block.h"
#include "platform/xaml/check_box.h"
#include "platform/xaml/image.h"
#include "ui/acquisition/condition_editing.h"
#include "ui/shell/num_pad_exchange.h"

namespace {

using namespace qar_test;

// Spans and levels are floats, four bytes per channel, while positions are single bytes; Scale
// steps through them accordingly.
constexpr size_t kRange = offsetof(SetupBlock, ChannelDisplaySpan), kZero = offsetof(SetupBlock, ChannelDisplayLevel),
                 kPosition = offsetof(SetupBlock, ChannelScreenPosition);
// Alarm modes are one byte per alarm and alarm records 160 bytes each, so alarm B is at +1 in the
// first and +160 in the second.
constexpr size_t kAlarmModes = offsetof(SetupBlock, AlarmMode), kAlarmRecords = offsetof(SetupBlock, AlarmConditions);

// Starts each test with the tested and falling sets of both conditions empty and A1's thresholds
// inside its zone. The tests then open the popup from the table row, which also decides which
// condition is edited.
class ThresholdPopup : public ConditionPopupTest {
 protected:
  void SetUp() override {
    ConditionPopupTest::SetUp();
    // kSelection is the distance from an S1 set to the matching S2 set, so the inner list covers
    // both thresholds' tested and falling sets, for the start and the stop condition alike.
    for (size_t condition : {kStart, kStop})
      for (size_t set : {kTested, kTested + kSelection, kFalling, kFalling + kSelection})
        ClearChannels(condition + kTrigger + set);
    Scale(0, 10, 0);  // A1: zone -5 .. 5
    SetSetupFloat(kThresholds, 0.5f);
    SetSetupFloat(kThresholds + 4, -0.5f);
  }
  // The start (or stop) popup on a combination, then the row key of A1.
  void OpenFor(bool stop = false) {
    // The last two names are the same row key in the start table and in the stop table; the flag
    // decides which popup is opened and which key is tapped.
    OpenFromRow(stop, 0, "btngrdStartTableauSeuil_95", "btngrdStopTableauSeuil_95", kWndSeuil);
  }
  // Gives a channel a zone of the wanted span around a level, with its screen position at 0: a
  // range of 10 around 0 runs from -5 to 5.
  static void Scale(uint8_t c, float range, float zero) {
    SetSetupFloat(kRange + 4 * c, range);
    SetSetupFloat(kZero + 4 * c, zero);
    SetSetupByte(kPosition + c, 0);
  }
  bool BoxChecked(const char* name) { return In<plat::xaml::CheckBox>(name)->GetIsChecked(); }
};

TEST_F(ThresholdPopup, AnEdgeChosenOnOnePanelTurnsBothPanelsToEdges) {
  // The direction shown combines this byte, shared by S1 and S2, with each threshold's own falling
  // bit. With 1, a clear bit shows above (_2) and a set bit below (_3); with 0, a clear bit shows
  // a rising edge (_4) and a set bit a falling edge (_5).
  SetSetupByte(StartTrigger(kLevel), 1);
  SetBit(StartTrigger(kTested), 0);
  OpenFor();
  EXPECT_EQ(TextOf("chkgrdSeuilS1_0"), "Seuil S1");
  EXPECT_EQ(TextOf("chkgrdSeuilS2_0"), "Seuil S2 ");
  EXPECT_EQ(TextOf("rbtgrdSeuilS1_2"), "> supérieur");
  EXPECT_EQ(TextOf("rbtgrdSeuilS2_3"), "< inférieur");
  EXPECT_EQ(TextOf("rbtgrdSeuilS1_4"), "Front montant");
  EXPECT_EQ(TextOf("rbtgrdSeuilS2_5"), "Front descendant");
  EXPECT_TRUE(Checked("rbtgrdSeuilS1_2"));
  EXPECT_TRUE(Checked("rbtgrdSeuilS2_2"));
  // Only S2 is tapped, yet S1 changes from above to rising edge: its falling bit stays clear, but
  // the shared byte has gone from 1 to 0.
  EXPECT_EQ(TapIn("rbtgrdSeuilS2_5"), std::vector<std::string>{"CommitConfig"});
  EXPECT_EQ(SetupByte(kStart + kTrigger + kLevel), 0);  // +0x456e
  // The literal offset checks where the bit lands in the setup block, independently of the
  // fixture's constants.
  EXPECT_TRUE(Has(0x45dc, 0));                          // the S2 falling set
  EXPECT_FALSE(Has(StartTrigger(kFalling), 0));
  EXPECT_TRUE(Checked("rbtgrdSeuilS1_4"));
  EXPECT_TRUE(Checked("rbtgrdSeuilS2_5"));
  // Below on S1: back on level; S2 keeps its falling set, so it shows below.
  TapIn("rbtgrdSeuilS1_3");
  EXPECT_EQ(SetupByte(StartTrigger(kLevel)), 1);
  EXPECT_TRUE(Has(StartTrigger(kFalling), 0));
  EXPECT_TRUE(Checked("rbtgrdSeuilS1_3"));
  EXPECT_TRUE(Checked("rbtgrdSeuilS2_3"));
  TapIn("rbtgrdSeuilS1_4");  // rising: out of the falling set, on edges
  EXPECT_FALSE(Has(StartTrigger(kFalling), 0));
  EXPECT_EQ(SetupByte(StartTrigger(kLevel)), 0);
}

TEST_F(ThresholdPopup, TheBoxesSetTheTestedChannelsAndTheZoneWarningFollowsThem) {
  // 7 is above the zone's upper limit of 5, while S2 keeps the -0.5 of SetUp.
  SetSetupFloat(kThresholds, 7);  // S1 of A1 outside the zone, S2 inside
  OpenFor();
  EXPECT_FALSE(BoxChecked("chkgrdSeuilS1_0"));
  EXPECT_FALSE(VisibleAt("grdSeuilS1", 6));  // unticked: no warning, although outside
  EXPECT_EQ(TapIn("chkgrdSeuilS1_0"), std::vector<std::string>{"CommitConfig"});
  EXPECT_TRUE(Has(0x4570, 0));  // the start condition's S1 tested set
  EXPECT_TRUE(VisibleAt("grdSeuilS1", 6));
  EXPECT_TRUE(VisibleAt("grdSeuilS1", 7));
  EXPECT_EQ(TextAt("grdSeuilS1", 7), "Seuil S1 en dehors de la zone d'acquisition");
  TapIn("chkgrdSeuilS2_0");
  EXPECT_TRUE(Has(StartTrigger(kTested + kSelection), 0));
  // Ticked but inside the zone, S2 stays without a warning: it takes both a tested threshold and a
  // value outside.
  EXPECT_FALSE(VisibleAt("grdSeuilS2", 6));
  EXPECT_EQ(TextAt("grdSeuilS2", 7), "");
  // Unticking must clear the bit, the picture and the text together, with the threshold still at
  // 7.
  TapIn("chkgrdSeuilS1_0");
  EXPECT_FALSE(Has(0x4570, 0));
  EXPECT_FALSE(VisibleAt("grdSeuilS1", 6));
  EXPECT_EQ(TextAt("grdSeuilS1", 7), "");
  // Only A1's bit: the other channels and the function flag stay.
  for (uint8_t c = 1; c < 8; c++) EXPECT_FALSE(Has(0x4570, c)) << int(c);
}

TEST_F(ThresholdPopup, FromTheStopPopupItEditsTheStopCondition) {
  // Beyond the zone's limit of 5, so ticking S2 also raises its warning.
  SetSetupFloat(kThresholds + 4, 9);  // S2 outside
  OpenFor(true);
  // The flag is 1 for the start condition and 0 for the stop, and the popup's changes must follow
  // it.
  EXPECT_EQ(EditingStartCondition, 0);
  TapIn("chkgrdSeuilS2_0");
  EXPECT_TRUE(Has(kStop + kTrigger + kTested + kSelection, 0));
  // The same bit in the start condition stays clear, which shows that the two records are not
  // mixed up.
  EXPECT_FALSE(Has(StartTrigger(kTested + kSelection), 0));
  EXPECT_EQ(TextAt("grdSeuilS2", 7), "Seuil S2 en dehors de la zone d'acquisition");
  TapIn("rbtgrdSeuilS2_5");
  EXPECT_EQ(SetupByte(kStop + kTrigger + kLevel), 0);
  EXPECT_TRUE(Has(kStop + kTrigger + kFalling + kSelection, 0));
}

TEST_F(ThresholdPopup, TheValueKeyTypesTheChannelsThresholdAndCancelChangesNothing) {
  SetSetupFloat(kThresholds, -1.5f);
  // Puts the raw table in step with the -1.5 just stored, so that raw_before is a true reference
  // for the cancelled entry.
  StoreThresholdRaw(0, 0, -1.5f);
  const uint16_t raw_before = ThresholdRawTable[0][0];
  OpenFor();
  EXPECT_NE(TextOf("btngrdSeuilS1_1").find("-1.5"), std::string::npos) << TextOf("btngrdSeuilS1_1");
  // Any channel other than A1 will do: the value key has to bring the current channel to 0 before
  // the keypad edits, unlike the alarm popup's key, which leaves it alone.
  CurrentChannel = 9;
  TapIn("btngrdSeuilS1_1");
  ASSERT_NE(Keypad(), nullptr);
  EXPECT_EQ(KeypadLegend(), "Seuil S1 Voie A1");
  EXPECT_STREQ(NumPadExchange.signText, "-");
  EXPECT_DOUBLE_EQ(NumPadExchange.value, 1.5);
  EXPECT_EQ(CurrentChannel, 0);
  Keys({"7", "cancel"});
  BackOnTop();
  // Cancelling must not hand the setup over either, so nothing may be waiting in the queue.
  EXPECT_TRUE(RunPosted().empty());
  EXPECT_EQ(SetupFloat(kThresholds), -1.5f);
  EXPECT_EQ(ThresholdRawTable[0][0], raw_before);
  TapIn("btngrdSeuilS1_1");
  Enter("2.0");
  BackOnTop();
  EXPECT_EQ(RunPosted(), std::vector<std::string>{"CommitConfig"});
  EXPECT_EQ(SetupFloat(kThresholds), 2.0f);
  // Computes the raw value of 2.0 for the comparison below, where it has to differ from that of
  // -1.5.
  StoreThresholdRaw(0, 0, 2.0f);
  const uint16_t raw_after = ThresholdRawTable[0][0];
  EXPECT_NE(raw_after, raw_before);
  EXPECT_NE(TextOf("btngrdSeuilS1_1").find("2"), std::string::npos);
  // A value beyond the channel's range is stored as typed.
  TapIn("btngrdSeuilS2_1");
  EXPECT_EQ(KeypadLegend(), "Seuil S2 Voie A1");
  Enter("900");
  BackOnTop();
  RunPosted();
  // 900 is far outside the zone of -5 to 5; the entry is neither clamped nor refused, since a
  // threshold out of the zone only brings a warning.
  EXPECT_EQ(SetupFloat(kThresholds + 4), 900.0f);
}

TEST_F(ThresholdPopup, AValueTypedHereShowsInTheStopPopupAndTheAlarmPopup) {
  // Thresholds belong to the channel and not to a condition, so 3.25 typed once for the start
  // condition must appear in the other two places without being entered again.
  OpenFor();
  TapIn("btngrdSeuilS1_1");
  Enter("3.25");
  BackOnTop();
  RunPosted();
  CloseAll();
  // The stop condition tests S1 of A1: its table shows the value.
  SetBit(kStop + kTrigger + kTested, 0);
  OpenFor(true);
  EXPECT_NE(TextOf("btngrdSeuilS1_1").find("3.25"), std::string::npos) << TextOf("btngrdSeuilS1_1");
  // Only the threshold popup is closed, which uncovers the stop popup and its table.
  CloseWindow(1);
  BackOnTop();
  RunPosted();
  EXPECT_NE(TextAt("grdStopTableauSeuil", 5 + 40).find("3.25"), std::string::npos);
  CloseAll();
  // Alarm B's threshold popup, from a row of the alarm window.
  EditedAlarm = 1;
  // Makes alarm B a combination, so that its window offers the table whose row key is tapped
  // below.
  SetSetupByte(kAlarmModes + 1, 1);
  SetSetupByte(kAlarmRecords + 160 + kSource, 0);
  SetSetupByte(kAlarmRecords + 160 + kKind, 1);
  ASSERT_NE(Open(kWndAlarme, 0), nullptr);
  TapIn("btngrdAlarmeCombinaison_57");
  ASSERT_EQ(PopupWindowIdAt(PopupDepth), kWndSeuilAlarme);
  BackOnTop();
  EXPECT_NE(TextOf("btngrdAlarmeS1_1").find("3.25"), std::string::npos) << TextOf("btngrdAlarmeS1_1");
}

TEST_F(ThresholdPopup, LayoutHoldsTheNamedElementsAtTheirPlaces) {
  OpenFor();
  using plat::xaml::Button;
  using plat::xaml::CheckBox;
  using plat::xaml::Grid;
  using plat::xaml::RadioButton;
  // Each row names an element, its parent, its position there and its type; the positions matter
  // because the tests reach unnamed children by index.
  ExpectLayout(window_, {
                            {"grdSeuil", nullptr, -1, IsKind<Grid>},
                            {"grdSeuilS1", "grdSeuil", 0, IsKind<Grid>},
                            {"grdSeuilS2", "grdSeuil", 1, IsKind<Grid>},
                            {"btngrdSeuil_2", "grdSeuil", 2, IsKind<Button>},
                            {"chkgrdSeuilS1_0", "grdSeuilS1", 0, IsKind<CheckBox>},
                            {"btngrdSeuilS1_1", "grdSeuilS1", 1, IsKind<Button>},
                            {"rbtgrdSeuilS1_2", "grdSeuilS1", 2, IsKind<RadioButton>},
                            {"rbtgrdSeuilS1_5", "grdSeuilS1", 5, IsKind<RadioButton>},
                            {"chkgrdSeuilS2_0", "grdSeuilS2", 0, IsKind<CheckBox>},
                            {"btngrdSeuilS2_1", "grdSeuilS2", 1, IsKind<Button>},
                            {"rbtgrdSeuilS2_3", "grdSeuilS2", 3, IsKind<RadioButton>},
                            {"rbtgrdSeuilS2_4", "grdSeuilS2", 4, IsKind<RadioButton>},
                        });
  // Two children more than the alarm popup's panels, for the two edge buttons. That moves the
  // warning's picture to child 6 and its text to child 7.
  for (const char* panel : {"grdSeuilS1", "grdSeuilS2"}) {
    EXPECT_EQ(Panel(panel)->Children().Count(), 8u) << panel;
    EXPECT_NE(dynamic_cast<plat::xaml::Image*>(At(panel, 6)), nullptr) << panel;
  }
}

// Windows 45 and 44 drawn over the start popup, in French and English.
TEST_F(ThresholdPopup, TheThresholdAndSlopePopupsAreDrawnOverTheStartPopup) {
  // Outside the zone, so the drawing of the threshold popup includes S1's warning.
  SetSetupFloat(kThresholds, 7);
  SetBit(StartTrigger(kTested), 0);
  // A second channel, tested on S2 and falling, gives the table a row that differs from A1's.
  SetBit(StartTrigger(kTested + kSelection), 2);
  SetBit(StartTrigger(kFalling + kSelection), 2);
  for (auto [lang, suffix] : {std::pair{kLangFrench, "fr"}, std::pair{kLangEnglish, "en"}}) {
    SetCurrentLanguage(lang);
    SetSetupByte(StartTrigger(kLevel), lang == kLangFrench ? 1 : 0);  // signs, then edge pictures
    OpenFor();
    // Opening went straight through to the threshold popup. It is closed again to draw the start
    // popup with its table, and the row key is then tapped once more.
    CloseWindow(1);
    BackOnTop();
    RunPosted();
    SavePng(std::string("ui_wnd_start_combination_") + suffix + ".png");
    TapIn("btngrdStartTableauSeuil_95");
    BackOnTop();
    EXPECT_EQ(window_->FindName<plat::xaml::UIElement>("txtClassName"), nullptr);
    for (const char* key : {"chkgrdSeuilS1_0", "btngrdSeuilS1_1", "rbtgrdSeuilS2_5", "btngrdSeuil_2"})
      EXPECT_TRUE(In<plat::xaml::UIElement>(key)->IsVisibleInTree()) << key;
    EXPECT_FALSE(TextOf("btngrdSeuilS2_1").empty());
    EXPECT_TRUE(VisibleAt("grdSeuilS1", 7));
    SavePng(std::string("ui_wnd_seuil_") + suffix + ".png");
    CloseAll();
    // Combination 2 puts the slope table in place of the threshold table, and mode 1 is the
    // trigger mode, in which the source panels are shown.
    SetSetupByte(StartTrigger(kCombination), 2);
    SetSetupByte(kStart + kMode, 1);
    OpenStart();
    TapIn("btngrdStartTableauPente_35");
    ASSERT_EQ(PopupWindowIdAt(PopupDepth), kWndPente);
    BackOnTop();
    EXPECT_EQ(window_->FindName<plat::xaml::UIElement>("txtClassName"), nullptr);
    for (const char* key : {"chkgrdPente_1", "btngrdPente_2", "rbtgrdPente_5", "rbtgrdPente_22", "btngrdPente_22"})
      EXPECT_TRUE(In<plat::xaml::UIElement>(key)->IsVisibleInTree()) << key;
    SavePng(std::string("ui_wnd_pente_") + suffix + ".png");
    CloseAll();
    // Back to the threshold table, which the next language's OpenFor needs to find its row key.
    SetSetupByte(StartTrigger(kCombination), 0);
  }
  // The loop ends in English; the tests that follow expect French captions.
  SetCurrentLanguage(kLangFrench);
}

}  // namespace
