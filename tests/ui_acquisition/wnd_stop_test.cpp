// The stop condition popup reached from the acquisition page: its modes by
// recording mode, the chart-length panel, the exit key's row and what it
// does differently from the start popup; the layout and drawings of both
// popups in French and English.
#include <algorithm>
#include <gtest/gtest.h>
#include <string>

#include "condition_popup_fixture.h"
#include "platform/xaml/image.h"

namespace {

using namespace qar_test;

class StopPopup : public ConditionPopupTest {};

// The first test expects each of these to be hidden unless a case names it in `shown`. A panel
// missing from this list is therefore not checked there at all.
const char* const kPanels[] = {"grdStopVoie",     "grdStopUnSeuil", "grdStopCombinaison", "grdStopLogique",
                               "grdStopParasite", "grdStopAttente", "grdStopHeureDate",   "grdStopPapier"};

TEST_F(StopPopup, ShowsThePanelsOfModeAndSourceByRecordingMode) {
  struct Case {
    bool chart;
    uint8_t mode, source, kind;
    std::vector<std::string> shown;
  };
  // The source and kind only matter in mode 1. There, source 0 picks the second panel by kind (0
  // one threshold, 1 combination, 2 glitch), while source 1 goes to the logic panel. Mode 3 shows
  // the paper panel when recording to chart and no panel when recording to memory.
  const Case cases[] = {
      {true, 0, 0, 0, {}},
      {true, 1, 0, 0, {"grdStopVoie", "grdStopUnSeuil"}},
      {true, 1, 0, 1, {"grdStopVoie", "grdStopCombinaison"}},
      {true, 1, 0, 2, {"grdStopVoie", "grdStopParasite"}},
      {true, 1, 1, 0, {"grdStopVoie", "grdStopLogique"}},
      {true, 2, 0, 0, {"grdStopAttente", "grdStopHeureDate"}},
      {true, 3, 0, 0, {"grdStopPapier"}},
      {false, 3, 0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.chart ? "chart" : "memory") << " mode " << int(c.mode) << " source "
                                    << int(c.source) << " kind " << int(c.kind));
    if (c.chart) {
      ChartRecording();
      SetSetupByte(kRealtime, 0);
    } else {
      MemoryBlocks();
    }
    // The setup is written before the popup opens, so the panels checked below come from what it
    // reads at opening, without any tap.
    SetSetupByte(Stop(kMode), c.mode);
    SetSetupByte(Stop(kTrigger + kSource), c.source);
    SetSetupByte(Stop(kTrigger + kKind), c.kind);
    OpenStop();
    EXPECT_EQ(SetupByte(Stop(kMode)), c.mode);
    EXPECT_TRUE(CheckedAt("grdStop", c.mode));
    for (const char* p : kPanels) {
      // `shown` holds std::string, so std::find compares the text with `p` and not the pointers.
      const bool expected = std::find(c.shown.begin(), c.shown.end(), p) != c.shown.end();
      EXPECT_EQ(Visible(p), expected) << p;
    }
    // The glitch kind still checks child 3 of grdStopVoie, although the next check requires that
    // same button to be hidden. The setup can thus hold a kind that the popup displays but gives
    // no button for.
    if (c.kind == 2 && c.mode == 1) {
      EXPECT_TRUE(CheckedAt("grdStopVoie", 3));
    }
    EXPECT_FALSE(Visible("rbtgrdStopVoie_3"));  // the glitch button is never offered
    // Opened on a combination the exit key sits below the tables.
    const int exit_row = c.mode == 1 && c.source == 0 && c.kind == 1 ? 4 : 2;
    EXPECT_EQ(In<plat::xaml::FrameworkElement>("btnStopExit")->GetGridRow(), exit_row);
    // Each case must end with the popup closed and the posted work run, so that the next one opens
    // afresh on its own setup bytes.
    CloseWindow(1);
    Advance(5);
    RunPosted();
  }
}

// Recording to memory leaves two of the four modes. Button 3 is shared: here it reads
// "Automatique", while in a chart recording the same button reads "Longueur papier" and opens the
// length panel.
TEST_F(StopPopup, MemoryAcquisitionOffersOnlyTheTriggerAndAutomatic) {
  MemoryBlocks();
  SetSetupByte(Stop(kMode), 1);
  OpenStop();
  EXPECT_FALSE(Visible("rbtgrdStop_0"));
  EXPECT_TRUE(Visible("rbtgrdStop_1"));
  EXPECT_FALSE(Visible("rbtgrdStop_2"));
  EXPECT_TRUE(Visible("rbtgrdStop_3"));
  EXPECT_EQ(TextOf("rbtgrdStop_1"), "Déclencheur ");
  EXPECT_EQ(TextOf("rbtgrdStop_3"), "Automatique");
}

TEST_F(StopPopup, AModeOutOfRangeBecomesManual) {
  ChartRecording();
  SetSetupByte(kRealtime, 0);
  // The modes run from 0 to 3, so 4 is the first value out of range. The popup writes the 0 back
  // to the setup as well as checking button 0.
  SetSetupByte(Stop(kMode), 4);
  OpenStop();
  EXPECT_EQ(SetupByte(Stop(kMode)), 0);
  EXPECT_TRUE(Checked("rbtgrdStop_0"));
}

TEST_F(StopPopup, ThePaperLengthStepsBetweenTenAndFiveHundredMillimetres) {
  ChartRecording();
  SetSetupByte(kRealtime, 0);
  SetSetupByte(Stop(kMode), 0);
  // The length is stored in steps of 10 mm: 1 reads "10 mm", 2 reads "20 mm" and 50 reads "500
  // mm". The stored range is therefore 1 to 50.
  SetSetupByte(Stop(kLength), 1);
  OpenStop();
  EXPECT_EQ(TextOf("rbtgrdStop_3"), "Longueur papier");
  // Changing the mode by tap posts exactly one commit.
  EXPECT_EQ(TapIn("rbtgrdStop_3"), std::vector<std::string>{"CommitConfig"});
  EXPECT_EQ(SetupByte(Stop(kMode)), 3);
  ASSERT_TRUE(Visible("grdStopPapier"));
  EXPECT_EQ(TextAt("grdStopPapier", 0), "10 mm");
  // Button 1 steps down and button 2 steps up. At the lower end the tap leaves the stored 1 alone
  // and does not wrap.
  TapIn("rbtngrdStopPapier_1");
  EXPECT_EQ(SetupByte(Stop(kLength)), 1);
  TapIn("rbtngrdStopPapier_2");
  EXPECT_EQ(SetupByte(Stop(kLength)), 2);
  EXPECT_EQ(TextAt("grdStopPapier", 0), "20 mm");
  // Written behind the open popup to reach the upper end without 48 taps. The next tap starts from
  // the setup's value, and although it cannot go past 50 it still refreshes the text from "20 mm"
  // to "500 mm".
  SetSetupByte(Stop(kLength), 50);
  TapIn("rbtngrdStopPapier_2");
  EXPECT_EQ(SetupByte(Stop(kLength)), 50);
  EXPECT_EQ(TextAt("grdStopPapier", 0), "500 mm");
}

TEST_F(StopPopup, TheStopEditorSaysStopAndItsLogicArrowsPostNothing) {
  ChartRecording();
  SetSetupByte(kRealtime, 0);
  SetSetupByte(Stop(kMode), 1);
  SetSetupByte(Stop(kTrigger + kSource), 0);
  SetSetupByte(Stop(kTrigger + kKind), 0);
  // Channel and slot count from zero, so 0 and 0 read as "A1" and "S1" in the status line.
  SetSetupByte(Stop(kTrigger + kChannel), 0);
  SetSetupByte(Stop(kTrigger + kSlot), 0);
  OpenStop();
  EXPECT_EQ(TextAt("grdStopStatusSeuil", 0), "Arrêt sur voie A1, Seuil S1 ");
  EXPECT_EQ(EditingStartCondition, 0);
  TapIn("rbtgrdStopVoie_2");
  // Moving the cursor changes no setting, hence the empty list of posted calls. Only the key that
  // alters the pattern, two lines below, posts a commit.
  EXPECT_TRUE(TapIn("btngrdStoptLogique_3").empty());
  EXPECT_EQ(LogicCursor, 1);
  EXPECT_EQ(TapIn("btngrdStoptLogique_5"), std::vector<std::string>{"CommitConfig"});
  // The cursor stands on position 1, so the key sets bit 1 of the pattern, which is mask 2.
  EXPECT_EQ(U32(Stop(kTrigger + kPattern)) & 2u, 2u);
  // A combination of slopes set elsewhere shows the slope table, no rule checked.
  SetSetupByte(Stop(kTrigger + kCombination), 2);
  TapIn("rbtgrdStopVoie_1");
  EXPECT_TRUE(Visible("grdStopTableauPente"));
  EXPECT_FALSE(Visible("grdStopTableauSeuil"));
  // Combination 2 belongs to neither rule button. Both must stay unchecked, so that the popup does
  // not claim a rule the setup does not hold.
  EXPECT_FALSE(Checked("rbtgrdStartSeuilPente_0"));
  EXPECT_FALSE(Checked("rbtgrdStartSeuilPente_1"));
  // Choosing a rule replaces the slope combination by 1 and swaps the slope table back for the
  // threshold table. The two tables are not shown together.
  TapIn("rbtgrdStartSeuilPente_1");
  EXPECT_EQ(SetupByte(Stop(kTrigger + kCombination)), 1);
  EXPECT_TRUE(Visible("grdStopTableauSeuil"));
  EXPECT_FALSE(Visible("grdStopTableauPente"));
}

TEST_F(StopPopup, LayoutHoldsTheNamedElementsAtTheirPlaces) {
  OpenStop();
  using plat::xaml::Button;
  using plat::xaml::Grid;
  using plat::xaml::RadioButton;
  using plat::xaml::RepeatButton;
  // The number is the child's index in its parent, which need not match the suffix of its name: in
  // grdStopUnSeuil, button _0 is child 1 and button _7 is child 8.
  ExpectLayout(window_, {
                            {"rbtgrdStop_3", "grdStop", 3, IsKind<RadioButton>},
                            {"rbtgrdStopVoie_3", "grdStopVoie", 3, IsKind<RadioButton>},
                            {"rbtngrdStopPapier_2", "grdStopPapier", 2, IsKind<RepeatButton>},
                            {"btngrdStopUnSeuil_0", "grdStopUnSeuil", 1, IsKind<Button>},
                            {"rbtgrdStopUnSeuil_1", "grdStopUnSeuil", 2, IsKind<RadioButton>},
                            {"rbtgrdStopUnSeuil_6", "grdStopUnSeuil", 7, IsKind<RadioButton>},
                            {"btngrdStopUnSeuil_7", "grdStopUnSeuil", 8, IsKind<Button>},
                            {"rbtgrdStartSeuilPente_0", "grdStopSeuilPente", 0, IsKind<RadioButton>},
                            {"btngrdStopTableauSeuil_95", "grdStopTableauSeuil", 95, IsKind<Button>},
                            {"btngrdStopTableauPente_35", "grdStopTableauPente", 35, IsKind<Button>},
                            {"btngrdStoptLogique_2", "grdStopLogique", 2, IsKind<Button>},
                            {"rbtgrdStoptLogique_9", "grdStopLogique", 9, IsKind<RadioButton>},
                            {"btngrdStopParasite_0", "grdStopParasite", 0, IsKind<Button>},
                            {"rbtngrdStopDate_8", "grdStopDate", 8, IsKind<RepeatButton>},
                            {"btnStopExit", "grdArret", -1, IsKind<Button>},
                        });
  // The last named button is child 95, so 27 more children follow it (96 + 27 = 123). In the slope
  // table 25 follow child 35 (36 + 25 = 61).
  EXPECT_EQ(Panel("grdStopTableauSeuil")->Children().Count(), 123u);
  EXPECT_EQ(Panel("grdStopTableauPente")->Children().Count(), 61u);
  EXPECT_TRUE(dynamic_cast<plat::xaml::Image*>(At("grdStopUnSeuil", 9)) != nullptr);
}

// Both popups drawn on the one-channel panel, in French and English.
TEST_F(StopPopup, BothPopupsAreDrawnWithTheOneChannelPanel) {
  for (auto [lang, suffix] : {std::pair{kLangFrench, "fr"}, std::pair{kLangEnglish, "en"}}) {
    SetCurrentLanguage(lang);
    ChartRecording();
    SetSetupByte(kRealtime, 0);
    SetSetupByte(kStart + kMode, 1);
    SetSetupByte(kStart + kTrigger + kSource, 0);
    SetSetupByte(kStart + kTrigger + kKind, 0);
    OpenStart();
    EXPECT_TRUE(In<plat::xaml::UIElement>("btngrdStartUnSeuil_8")->IsVisibleInTree());
    EXPECT_FALSE(TextOf("btngrdStartUnSeuil_8").empty());
    SavePng(std::string("ui_wnd_start_") + suffix + ".png");
    // The start popup is closed before the stop popup's setup is written and its window opened, so
    // each picture holds one popup only.
    CloseWindow(1);
    Advance(5);
    SetSetupByte(kStop + kMode, 1);
    SetSetupByte(kStop + kTrigger + kSource, 0);
    SetSetupByte(kStop + kTrigger + kKind, 0);
    OpenStop();
    // The matching button has suffix 8 in the start popup and 7 in the stop popup, so the two
    // names cannot be derived from each other by swapping Start for Stop.
    EXPECT_TRUE(In<plat::xaml::UIElement>("btngrdStopUnSeuil_7")->IsVisibleInTree());
    SavePng(std::string("ui_wnd_stop_") + suffix + ".png");
    CloseWindow(1);
    Advance(5);
  }
}

}  // namespace
