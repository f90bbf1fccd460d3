// The screen layout window as the user reaches it, from the screen set-up
// command of the XY page or of the time-domain page: the graph type, the
// measurements and their remembered count, the logic band, the screen count
// and its limit, the screen of a custom group's slot, the custom grid
// picture and the three colours through the colour picker.
#include "ui/trace/wnd_conf_ecran.h"

#include <cstddef>
#include <cstring>
#include <gtest/gtest.h>

#include "core/channel_groups.h"
#include "core/channel_set.h"
#include "core/colour_word.h"
#include "core/lang_text.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "platform/xaml/button.h"
#include "platform/xaml/check_box.h"
#include "platform/xaml/radio_button.h"
#include "platform/xaml/repeat_button.h"
#include "platform/xaml/text_block.h"
#include "recording/recording_services.h"
#include "ui/channels/channel_popup_exchange.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui/system/wnd_fichier.h"
#include "ui/trace/colour_exchange.h"
#include "ui/trace/trace_page.h"
#include "ui_trace/trace_window_fixture.h"

namespace {

using qar_test::UiDriver;

using plat::xaml::Button;
using plat::xaml::CheckBox;
using plat::xaml::RadioButton;
using plat::xaml::RepeatButton;
using plat::xaml::TextBlock;

// Offsets within the setup block, read back through SB(), which gives a reference to what is
// stored there. A field wider than a byte is read by reinterpreting that reference, as uint16_t
// for the band height and uint32_t for the colours.
constexpr size_t kGraphType = offsetof(SetupBlock, GraphType),
                 kMeasurementCount = offsetof(SetupBlock, MeasurementCount),
                 kLogicHeight = offsetof(SetupBlock, LogicTraceHeight),
                 kScreenCount = offsetof(SetupBlock, GridLayout.GridCount),
                 kBackground = offsetof(SetupBlock, BackgroundColour), kGridColour = offsetof(SetupBlock, GridColour);

// Each test starts on the time-domain chart with one screen, a logic band of 50% and channels 0 to
// 3 valid and shown. A test that needs another setup writes it to ::Setup before opening the
// window, because the captions and ticks are loaded at opening.
class ScreenSetup : public qar_test::TraceWindowTest {
 protected:
  // The base SetUp runs first, so that the values written here have the last word.
  void SetUp() override {
    TraceWindowTest::SetUp();
    ::Setup.GraphType = 0;
    ::Setup.GridLayout.GridCount = 1;
    ::Setup.LogicTraceHeight = 50;
    // Four channels also fix the limit of the screen count at four.
    ValidAndShown({0, 1, 2, 3});
  }
  void TearDown() override {
    TraceWindowTest::TearDown();
    // The remembered state, the exchanges and the two flags outlive the fixture object, so a slot,
    // a colour or a picture setting left by one test would otherwise be met by the next.
    ResetScreenSetupState();
    ResetChannelPopupExchange();
    ResetColourExchange();
    MemoryOutputActive = 0;
    Prefs.ChartImageOn = 0;
  }
  // The caption beside the colour icon of a colour key.
  std::string ColourCaption(int key) {
    // The content of a colour key is a panel whose last child is the caption, hence the index
    // counted from the end. If the key or its panel is not found the result is an empty string,
    // which makes the caption comparison fail without a null pointer being followed.
    auto* button = dynamic_cast<Button*>(ChildIn("grdEcranCouleur", key));
    auto* row = button ? dynamic_cast<plat::xaml::Panel*>(button->GetContentElement()) : nullptr;
    return row ? Narrow(row->Children().At(row->Children().Count() - 1)) : "";
  }
  static uint16_t Height() { return ::Setup.LogicTraceHeight; }
  // Pads the name with blanks, leaves the last byte of the field as it was, then copies the text
  // over the front without its NUL. The text must fit in the field, since nothing here checks its
  // length.
  static void NameChannel(uint8_t c, const char* name) {
    std::memset(::Setup.ChannelNames[c], ' ', sizeof ::Setup.ChannelNames[c] - 1);
    std::memcpy(::Setup.ChannelNames[c], name, std::strlen(name));
  }
};

// Ties panel, index, type and name together: a child inserted or moved in the layout shifts those
// behind it, and the window's code, which goes by position, would then act on the wrong control.
TEST_F(ScreenSetup, TheLayoutHoldsItsControlsWhereTheCodeFindsThem) {
  ASSERT_NE(FromFtToolbar(0), nullptr);
  ASSERT_EQ(TopId(), kWndConfEcran);
  struct Child {
    const char* panel;
    int index;
    const char* name;  // null: an unnamed text
    char kind;         // r radio, c check box, p repeat button, b button, t text
  };
  // The number in a name is not always the child index. In grdPosEcran the voice key and two texts
  // come first, so the repeat buttons at 3 and 4 are named _1 and _2.
  const Child children[] = {
      {"grdFtXY", 0, "rbtgrdFtXY_0", 'r'},
      {"grdFtXY", 1, "rbtgrdFtXY_1", 'r'},
      {"grdPointVecteur", 0, "rbtgrdPointVecteur_0", 'r'},
      {"grdPointVecteur", 1, "rbtgrdPointVecteur_1", 'r'},
      {"grdMesure", 0, "chkgrdMesure_0", 'c'},
      {"grdMesure", 1, "chkgrdMesure_1", 'c'},
      {"grdEcranBorne", 0, "chkgrdEcranBorne_0", 'c'},
      {"grdEcranBorne", 1, "chkgrdEcranBorne_1", 'c'},
      {"grdHorloge", 0, "rbtgrdHorloge_0", 'r'},
      {"grdHorloge", 1, "rbtgrdHorloge_1", 'r'},
      {"grdLogique", 0, "chkgrdLogique_0", 'c'},
      {"grdLogique", 1, "rbtgrdLogique_1", 'r'},
      {"grdLogique", 2, "rbtgrdLogique_2", 'r'},
      {"grdLogique", 3, nullptr, 't'},
      {"grdLogique", 4, "rbtngrdLogique_4", 'p'},
      {"grdLogique", 5, "rbtngrdLogique_5", 'p'},
      {"grdNbEcran", 0, nullptr, 't'},
      {"grdNbEcran", 1, "rbtngrdNbEcran_1", 'p'},
      {"grdNbEcran", 2, "rbtngrdNbEcran_2", 'p'},
      {"grdPosEcran", 0, "btnSelectionVoie", 'b'},
      {"grdPosEcran", 1, nullptr, 't'},
      {"grdPosEcran", 2, nullptr, 't'},
      {"grdPosEcran", 3, "rbtngrdPosEcran_1", 'p'},
      {"grdPosEcran", 4, "rbtngrdPosEcran_2", 'p'},
      {"grdXYBMP", 0, "chkgrdXYBMP_0", 'c'},
      {"grdXYBMP", 1, "btngrdXYBMP_1", 'b'},
      {"grdXYBMP", 2, "btngrdXYBMP_2", 'b'},
      {"grdEcranCouleur", 0, "btngrdEcranCouleur_0", 'b'},
      {"grdEcranCouleur", 1, "btngrdEcranCouleur_1", 'b'},
      {"grdEcranCouleur", 2, "btngrdEcranCouleur_2", 'b'},
  };
  for (const Child& c : children) {
    // Names the panel and index in a failure message, since all rows share the same checks.
    SCOPED_TRACE(std::string(c.panel) + " " + std::to_string(c.index));
    plat::xaml::UIElement* e = ChildIn(c.panel, c.index);
    switch (c.kind) {
      case 'r': EXPECT_NE(dynamic_cast<RadioButton*>(e), nullptr); break;
      case 'c': EXPECT_NE(dynamic_cast<CheckBox*>(e), nullptr); break;
      case 'p': EXPECT_NE(dynamic_cast<RepeatButton*>(e), nullptr); break;
      case 'b': EXPECT_NE(dynamic_cast<Button*>(e), nullptr); break;
      default: EXPECT_NE(dynamic_cast<TextBlock*>(e), nullptr); break;
    }
    // The unnamed texts are checked by type alone.
    if (c.name) {
      EXPECT_EQ(UiDriver::NameOf(e), c.name);
    }
  }
  EXPECT_NE(In<Button>("btnEcranExit"), nullptr);
  // The multiple-bounds box is never shown.
  EXPECT_FALSE(ShownIn("chkgrdEcranBorne_1"));
}

TEST_F(ScreenSetup, OpensWithTheCaptionsAndTheStoredChoices) {
  ::Setup.RunDisplayMode = 1;
  ::Setup.ParameterTablesShown = 0;
  ::Setup.MeasurementCount = 2;
  ::Setup.ValidChannels.LogicChannelsOn = 1;
  ::Setup.LogicGridOn = 1;
  ::Setup.GridLayout.GridCount = 3;
  // This choice is a variable of its own and not a field of the setup block, so it is set apart
  // from the others.
  LogicOutsideZones = 1;
  // The chart page shows the clock box with this flag set. The flag stays at 1 for the second half
  // of the test, where the XY page hides the box all the same.
  MemoryOutputActive = 1;
  ::Setup.ChartDateOn = 0;
  ASSERT_NE(FromFtToolbar(0), nullptr);
  EXPECT_EQ(TextIn("chkgrdMesure_0"), "Affichage valeurs numériques");
  EXPECT_EQ(TextIn("chkgrdMesure_1"), "Affichage calculs mathématiques");
  EXPECT_EQ(TextIn("chkgrdEcranBorne_0"), "Affichage bornes");
  EXPECT_EQ(TextIn("rbtgrdHorloge_0"), "Horloge absolue ");
  EXPECT_EQ(TextIn("rbtgrdHorloge_1"), "Horloge relative ");
  EXPECT_EQ(TextIn("chkgrdLogique_0"), "Voies logiques en dehors des écrans");
  EXPECT_EQ(ChildTextIn("grdLogique", 3), "Hauteur voies logiques 50% de l'écran");
  EXPECT_EQ(ChildTextIn("grdNbEcran", 0), "3 écrans");
  EXPECT_EQ(ColourCaption(1), "Réticule");
  EXPECT_EQ(TextIn("btnSelectionVoie"), "Sélection voie");
  EXPECT_EQ(ChildTextIn("grdPosEcran", 1), "Position écran :");
  EXPECT_TRUE(CheckedIn("rbtgrdFtXY_0"));
  EXPECT_TRUE(CheckedIn("chkgrdMesure_0"));
  // The box stands for a count: the stored 2 ticks it, and a count of 0 leaves it clear.
  EXPECT_TRUE(CheckedIn("chkgrdMesure_1"));
  EXPECT_FALSE(CheckedIn("chkgrdEcranBorne_0"));
  EXPECT_TRUE(CheckedIn("chkgrdLogique_0"));
  EXPECT_TRUE(CheckedIn("rbtgrdLogique_2"));
  EXPECT_TRUE(CheckedIn("rbtgrdHorloge_1"));
  EXPECT_TRUE(ShownIn("grdHorloge"));
  EXPECT_TRUE(ShownIn("grdNbEcran"));
  // The trace style and the grid picture belong to the XY graph, so both panels are hidden on the
  // chart.
  EXPECT_FALSE(ShownIn("grdPointVecteur"));
  EXPECT_FALSE(ShownIn("grdXYBMP"));
  SavePicture("ui_wnd_conf_ecran_fr");

  // In English, on the XY page: the graph's own options, and the logic band
  // again since logic channels are recorded.
  CloseAllWindows();
  Advance(500);
  // The language changes while no window is open; the next opening loads its captions in English.
  SetCurrentLanguage(kLangEnglish);
  ::Setup.GraphType = 1;
  ::Setup.SetupByte4E87 = 1;
  // A picture that is there (a 1 x 1 white bitmap): the XY page loads without
  // its missing-file error.
  std::string bmp(58, '\0');
  const unsigned char head[] = {'B', 'M', 58, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,  40,
                                0,   0,   0,  1, 0, 0, 0, 1, 0, 0, 0,  1, 0, 24, 0};
  // The array covers only the first 30 bytes; the rest of the 54 header bytes keep the zeros the
  // string was built with.
  std::memcpy(bmp.data(), head, sizeof head);
  // One 24-bit pixel takes three bytes and a bitmap row is padded to a multiple of four, so the
  // file is 54 + 4 = 58 bytes and its last byte stays zero.
  std::memset(bmp.data() + 54, 0xFF, 3);
  root_.Write("sdcard/Images/GRILLE.BMP", bmp);
  // Folder and file name are separate preferences; together they name the picture written just
  // above. They have to be in place before the XY page loads.
  std::strcpy(Prefs.ChartImageFolder, "\\Images\\");
  std::strcpy(Prefs.ChartImageFile, "GRILLE.BMP");
  Prefs.ChartImageOn = 1;
  ASSERT_NE(FromXyCommand(0), nullptr);
  ASSERT_EQ(TopId(), kWndConfEcran);
  EXPECT_TRUE(CheckedIn("rbtgrdFtXY_1"));
  EXPECT_TRUE(CheckedIn("rbtgrdPointVecteur_1"));
  EXPECT_EQ(TextIn("rbtgrdPointVecteur_0"), "Dot");
  // From here on the options of the chart alone must be gone: the mathematical measurements, the
  // screen count, the clock and the screen position.
  EXPECT_FALSE(ShownIn("chkgrdMesure_1"));
  EXPECT_FALSE(ShownIn("grdNbEcran"));
  EXPECT_FALSE(ShownIn("grdHorloge"));
  EXPECT_FALSE(ShownIn("grdPosEcran"));
  EXPECT_TRUE(ShownIn("grdLogique"));
  EXPECT_TRUE(ShownIn("grdXYBMP"));
  EXPECT_EQ(ChildTextIn("grdLogique", 3), "Logic channels height 50% of the screen");
  SavePicture("ui_wnd_conf_ecran_en");
}

TEST_F(ScreenSetup, TheXyChoiceShowsTheXyPage) {
  ASSERT_NE(FromFtToolbar(0), nullptr);
  // The commit goes before the page change (whose load posts its own).
  EXPECT_EQ(TapIn("rbtgrdFtXY_1").front(), "CommitConfig");
  EXPECT_EQ(SB(kGraphType), 1);
  // The setup byte is already changed when the tap returns, but the page is checked only after
  // time has run.
  Advance(500);
  EXPECT_EQ(CurrentPageId, kPageXY);
  EXPECT_EQ(TopId(), 0u);  // the window went with the page
  // And back to the chart from the XY page.
  ASSERT_NE(FromXyCommand(0), nullptr);
  EXPECT_EQ(TapIn("rbtgrdFtXY_0").front(), "CommitConfig");
  EXPECT_EQ(SB(kGraphType), 0);
  Advance(500);
  EXPECT_EQ(CurrentPageId, kPageFt);
}

TEST_F(ScreenSetup, TheMeasurementsRememberTheirCountWithinOneToFive) {
  ::Setup.MeasurementCount = 3;
  ASSERT_NE(FromFtToolbar(0), nullptr);
  // Unticking stores a count of 0, which would lose the 3, so the count is put aside in
  // SavedMeasurementCount. Ticking again brings the 3 back.
  EXPECT_EQ(TapIn("chkgrdMesure_1"), Commit());
  EXPECT_EQ(SB(kMeasurementCount), 0);
  EXPECT_EQ(SavedMeasurementCount, 3u);
  EXPECT_EQ(TapIn("chkgrdMesure_1"), Commit());
  EXPECT_EQ(SB(kMeasurementCount), 3);
  // Nothing remembered gives one; a remembered count above five gives five.
  for (auto [saved, count] : {std::pair{0u, 1}, std::pair{7u, 5}}) {
    SCOPED_TRACE(saved);
    SavedMeasurementCount = saved;
    ::Setup.MeasurementCount = 0;
    CloseAllWindows();
    Advance(500);
    // Opened afresh so that the box loads clear from the count of 0; the single tap that follows
    // is then a tick and not an untick.
    ASSERT_NE(FromFtToolbar(0), nullptr);
    EXPECT_FALSE(CheckedIn("chkgrdMesure_1"));
    TapIn("chkgrdMesure_1");
    EXPECT_EQ(SB(kMeasurementCount), count);
    // The corrected count replaces the remembered one too: 0 becomes 1 and 7 becomes 5.
    EXPECT_EQ(SavedMeasurementCount, uint32_t(count));
  }
  // The numeric values and the bounds.
  ::Setup.RunDisplayMode = 1;
  EXPECT_EQ(TapIn("chkgrdMesure_0"), Commit());
  EXPECT_EQ(::Setup.RunDisplayMode, 0);
  ::Setup.ParameterTablesShown = 0;
  EXPECT_EQ(TapIn("chkgrdEcranBorne_0"), Commit());
  EXPECT_EQ(::Setup.ParameterTablesShown, 1);
}

TEST_F(ScreenSetup, TheLogicBandHeightStaysWithinFiveToNinetyFive) {
  ::Setup.ValidChannels.LogicChannelsOn = 1;
  ASSERT_NE(FromFtToolbar(0), nullptr);
  ASSERT_TRUE(ShownIn("grdLogique"));
  // Key 5 raises the height by one and key 4 lowers it by one, and the caption is rewritten with
  // the new percentage at once.
  EXPECT_EQ(TapIn("rbtngrdLogique_5"), Commit());
  EXPECT_EQ(Height(), 51);
  EXPECT_EQ(ChildTextIn("grdLogique", 3), "Hauteur voies logiques 51% de l'écran");
  EXPECT_EQ(TapIn("rbtngrdLogique_4"), Commit());
  EXPECT_EQ(Height(), 50);
  ::Setup.LogicTraceHeight = 5;
  // At either end the tap still commits although the height does not move: 5 stays 5 and 95 stays
  // 95. The screen count keys behave differently and post nothing at their limits.
  EXPECT_EQ(TapIn("rbtngrdLogique_4"), Commit());
  EXPECT_EQ(Height(), 5);
  ::Setup.LogicTraceHeight = 95;
  EXPECT_EQ(TapIn("rbtngrdLogique_5"), Commit());
  EXPECT_EQ(Height(), 95);
  EXPECT_EQ(reinterpret_cast<uint16_t&>(SB(kLogicHeight)), 95);
  // The side of the band is stored; the outside choice is not (no commit).
  EXPECT_EQ(TapIn("rbtgrdLogique_2"), Commit());
  EXPECT_EQ(::Setup.LogicGridOn, 1);
  // Cleared first, so that the 1 read below can only come from the tap.
  LogicOutsideZones = 0;
  EXPECT_TRUE(TapIn("chkgrdLogique_0").empty());
  EXPECT_EQ(LogicOutsideZones, 1);
}

TEST_F(ScreenSetup, WithoutLogicChannelsTheBandIsHidden) {
  ::Setup.ValidChannels.LogicChannelsOn = 0;
  ASSERT_NE(FromFtToolbar(0), nullptr);
  EXPECT_FALSE(ShownIn("grdLogique"));
}

TEST_F(ScreenSetup, TheScreenCountStaysWithinOneAndItsLimit) {
  ASSERT_NE(FromFtToolbar(0), nullptr);
  EXPECT_TRUE(TapIn("rbtngrdNbEcran_1").empty());  // at 1
  EXPECT_EQ(SB(kScreenCount), 1);
  EXPECT_EQ(TapIn("rbtngrdNbEcran_2"), Commit());
  EXPECT_EQ(SB(kScreenCount), 2);
  EXPECT_EQ(ChildTextIn("grdNbEcran", 0), "2 écrans");
  ::Setup.GridLayout.GridCount = 4;  // four channels recorded: the limit
  // The count is written to the setup under the open window, and the key goes by it: at 4 the
  // upward key posts nothing, and the downward key then gives 3.
  EXPECT_TRUE(TapIn("rbtngrdNbEcran_2").empty());
  EXPECT_EQ(SB(kScreenCount), 4);
  EXPECT_EQ(TapIn("rbtngrdNbEcran_1"), Commit());
  EXPECT_EQ(SB(kScreenCount), 3);
  EXPECT_EQ(ChildTextIn("grdNbEcran", 0), "3 écrans");
  // Never more than ten, however many channels.
  ValidAndShown({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
  ::Setup.GridLayout.GridCount = 10;
  // Twelve channels alone would allow twelve screens, so it is the fixed ceiling of ten that holds
  // here. The limit follows the channels even when they change while the window is open.
  EXPECT_TRUE(TapIn("rbtngrdNbEcran_2").empty());
  EXPECT_EQ(SB(kScreenCount), 10);
}

TEST_F(ScreenSetup, InNetworkAnalysisTheShownParametersLessTheLogicEntryLimitTheCount) {
  ::Setup.NetworkAnalysisMode = 1;
  ::Setup.NetworkSettings.NetworkChannelCount = 4;
  ::Setup.NetworkShownSet = {};
  // Four parameters are shown and the logic entry takes no screen of its own, which leaves a limit
  // of 4 - 1 = 3.
  for (uint8_t i = 0; i < 4; i++) {
    ::Setup.EpaParamWords[i] = i == 2 ? 8 : 1;  // parameter 2 is the logic-channels entry ("V.Log")
    ChannelSetAdd(::Setup.NetworkShownSet.Set, i);
  }
  ASSERT_NE(FromFtToolbar(0), nullptr);
  // Network analysis offers no choice between chart and XY graph, but keeps the logic band
  // options.
  EXPECT_FALSE(ShownIn("grdFtXY"));
  EXPECT_TRUE(ShownIn("grdLogique"));
  // From one screen, the first two taps reach 3 and the other two must leave it there.
  for (int i = 0; i < 4; i++) TapIn("rbtngrdNbEcran_2");
  EXPECT_EQ(SB(kScreenCount), 3);
  ::Setup.NetworkAnalysisMode = 0;
}

TEST_F(ScreenSetup, ThePositionKeysEditThePickedSlot) {
  // Channels count from 0 in the tables and from 1 in the captions: index 2 is shown as A3.
  NameChannel(2, "Pression cuve");
  // Each pair is a channel and its screen, where -1 means automatic. A slot is a position in this
  // list, so slot 1 is the pair of channel 2.
  CustomGroup({{0, -1}, {2, -1}});  // slot 1 holds A3, on the automatic screen
  ::Setup.GridLayout.GridCount = 2;
  // Nothing picked yet: the keys do nothing.
  ASSERT_NE(FromFtToolbar(0), nullptr);
  ASSERT_TRUE(ShownIn("grdPosEcran"));
  EXPECT_TRUE(TapIn("rbtngrdPosEcran_2").empty());
  // The untouched -1 shows that no slot was changed by a key pressed before any pick.
  EXPECT_EQ(ScreenSetupGroup.Diagrams[1], -1);
  EXPECT_EQ(ChildTextIn("grdPosEcran", 2), "");

  TapIn("btnSelectionVoie");
  ASSERT_EQ(TopId(), kWndSelectPositionVoie);
  // The tap on a slot is the whole dialogue: it records the slot, closes the picker and brings the
  // set-up window back to the top.
  TapIn("chkgrdVoie_12");  // slot 1
  Advance(500);
  ASSERT_EQ(TopId(), kWndConfEcran);
  EXPECT_EQ(SelectedGroupSlot, 1);
  // The caption joins the channel number and its name, without the blanks that NameChannel padded
  // it with.
  EXPECT_EQ(TextIn("btnSelectionVoie"), "A3 : Pression cuve");
  EXPECT_EQ(ChildTextIn("grdPosEcran", 2), "Auto");
  SavePicture("ui_wnd_conf_ecran_slot_fr");
  EXPECT_TRUE(TapIn("rbtngrdPosEcran_1").empty());  // Auto stays Auto, nothing committed
  EXPECT_EQ(ChildTextIn("grdPosEcran", 2), "Auto");
  // Stored screens count from 0 and the caption from 1. From Auto, stored as -1, the first tap
  // stores 0 and shows 1, the second stores 1 and shows 2. With two screens that is the last, so
  // the third tap changes nothing.
  TapIn("rbtngrdPosEcran_2");
  EXPECT_EQ(ChildTextIn("grdPosEcran", 2), "1");
  TapIn("rbtngrdPosEcran_2");
  EXPECT_EQ(ChildTextIn("grdPosEcran", 2), "2");
  TapIn("rbtngrdPosEcran_2");  // the last screen: stays
  EXPECT_EQ(ChildTextIn("grdPosEcran", 2), "2");
  // Into the group table and the setup's copy of the custom group.
  ChannelGroup g{};
  // The same screen must be found in three places: the current group, the custom group in the
  // setup and ScreenSetupGroup, the copy the window edits. If one lagged behind, the setup and the
  // window would disagree on where the channel is drawn.
  GetCurrentGroup(&g);
  EXPECT_EQ(g.Diagrams[1], 1);
  EXPECT_EQ(::Setup.CustomGroup1.Diagrams[1], 1);
  EXPECT_EQ(ScreenSetupGroup.Diagrams[1], 1);

  // The pick holds at the next opening: the keys move that slot again,
  // while the captions show their opening texts until a new pick.
  CloseAllWindows();
  Advance(500);
  ASSERT_NE(FromFtToolbar(0), nullptr);
  EXPECT_EQ(SelectedGroupSlot, 1);
  EXPECT_NE(TextIn("btnSelectionVoie"), "A3 : Pression cuve");
  EXPECT_EQ(ChildTextIn("grdPosEcran", 2), "");
  // The slot goes from stored screen 1 to 0, and the caption, empty since the opening, is filled
  // in again by the tap.
  TapIn("rbtngrdPosEcran_1");
  EXPECT_EQ(ChildTextIn("grdPosEcran", 2), "1");
  EXPECT_EQ(ScreenSetupGroup.Diagrams[1], 0);
  GetCurrentGroup(&g);
  EXPECT_EQ(g.Diagrams[1], 0);
}

// Both conditions are needed, and each half of the test takes one away: first the chart without a
// custom group, then a custom group on the XY page.
TEST_F(ScreenSetup, ThePositionBoxIsForACustomGroupOfTheChartOnly) {
  ASSERT_NE(FromFtToolbar(0), nullptr);  // the module group A1..A20
  EXPECT_FALSE(ShownIn("grdPosEcran"));
  CloseAllWindows();
  Advance(500);
  CustomGroup({{0, -1}});
  ::Setup.GraphType = 1;
  ASSERT_NE(FromXyCommand(0), nullptr);
  EXPECT_FALSE(ShownIn("grdPosEcran"));
}

TEST_F(ScreenSetup, TheCustomGridPictureKeysShowTheNamesAndOpenTheFileWindow) {
  ::Setup.GraphType = 1;
  // With both names empty, the keys must fall back to their substitute texts, a lone backslash for
  // the folder and "?.BMP" for the file.
  std::memset(Prefs.ChartImageFolder, 0, sizeof Prefs.ChartImageFolder);
  std::memset(Prefs.ChartImageFile, 0, sizeof Prefs.ChartImageFile);
  ASSERT_NE(FromXyCommand(0), nullptr);
  EXPECT_FALSE(CheckedIn("chkgrdXYBMP_0"));
  EXPECT_FALSE(ShownIn("btngrdXYBMP_1"));
  // Nothing is committed, since the tick goes to Prefs and not to the setup block. It also makes
  // the name keys appear.
  EXPECT_TRUE(TapIn("chkgrdXYBMP_0").empty());
  EXPECT_EQ(Prefs.ChartImageOn, 1);
  EXPECT_TRUE(ShownIn("btngrdXYBMP_1"));
  EXPECT_EQ(TextIn("btngrdXYBMP_1"), "\\");
  EXPECT_EQ(TextIn("btngrdXYBMP_2"), "?.BMP");
  TapIn("btngrdXYBMP_2");
  ASSERT_EQ(TopId(), kWndFichier);
  EXPECT_EQ(Prefs.FileContext, 3);
  // This is the key of the file name, so the file list is enabled and the folder list is not.
  EXPECT_EQ(FolderListEnabled, 0);
  EXPECT_EQ(FileListEnabled, 1);
  // Stands in for a choice made in the file window. When the result arrives, the set-up window has
  // to read both names again from Prefs to refresh its captions.
  std::strcpy(Prefs.ChartImageFile, "GRILLE.BMP");
  std::strcpy(Prefs.ChartImageFolder, "\\Images");
  CloseTopWithResult();
  ASSERT_EQ(TopId(), kWndConfEcran);
  EXPECT_EQ(TextIn("btngrdXYBMP_1"), "\\Images");
  EXPECT_EQ(TextIn("btngrdXYBMP_2"), "GRILLE.BMP");
  // The TearDown above does not reset this field, so the test does it itself.
  Prefs.FileContext = 0;
}

TEST_F(ScreenSetup, ABackgroundColourRebuildsTheTracePage) {
  ::Setup.BackgroundColour = 0;
  ASSERT_NE(FromFtToolbar(0), nullptr);
  // The reference keeps the old page alive. Without it the new page could be allocated at the same
  // address, and the pointer comparison below would prove nothing.
  plat::xaml::Ref<Page_Ft> before(ft_);
  TapIn("btngrdEcranCouleur_0");
  ASSERT_EQ(TopId(), kWndCouleur);
  ColourExchange = 0xFF123456;  // as the picker hands it back
  CloseTopWithResult();
  const std::vector<std::string> posted = RunPosted();
  // The setup keeps the colour as ColorToArgb gives it, without the top byte, while the brush
  // takes the opaque value of the exchange unchanged.
  EXPECT_EQ(reinterpret_cast<uint32_t&>(SB(kBackground)), ColorToArgb(0x123456u) & 0xFFFFFFu);
  EXPECT_EQ(BackgroundBrush->GetColor().argb, 0xFF123456u);
  EXPECT_EQ(CurrentPageId, kPageFt);
  EXPECT_NE(ShownPage(), before.get());
  EXPECT_EQ(TopId(), 0u);
  // The window committed in line: what was posted is the new page's own.
  ASSERT_EQ(ShowPage(kPageFt), kHrOk);
  Pump();
  // A plain reload of the page gives the list to compare with. Equal lists leave no place for an
  // additional posted commit from the colour change.
  EXPECT_EQ(posted, RunPosted());

  // The grid colour recolours its brush and leaves the page as it is.
  ASSERT_NE(FromFtToolbar(0), nullptr);
  plat::xaml::Ref<plat::xaml::UserControl> page(ShownPage());
  TapIn("btngrdEcranCouleur_1");
  ColourExchange = 0xFF00FF00;
  CloseTopWithResult();
  // Here the commit is posted, and both the page and the set-up window stay, since recolouring the
  // brush is enough.
  EXPECT_EQ(RunPosted(), Commit());
  EXPECT_EQ(reinterpret_cast<uint32_t&>(SB(kGridColour)), 0x00FF00u);
  EXPECT_EQ(GridBrush->GetColor().argb, 0xFF00FF00u);
  EXPECT_EQ(ShownPage(), page.get());
  EXPECT_EQ(TopId(), kWndConfEcran);
}

TEST_F(ScreenSetup, TheClockAndTheTraceStyleAreStored) {
  MemoryOutputActive = 1;
  ::Setup.ChartDateOn = 0;
  ASSERT_NE(FromFtToolbar(0), nullptr);
  ASSERT_TRUE(ShownIn("grdHorloge"));
  // The stored value runs against the key numbers: key 0, the absolute clock, stores 1 and key 1,
  // the relative clock, stores 0.
  EXPECT_EQ(TapIn("rbtgrdHorloge_0"), Commit());
  EXPECT_EQ(::Setup.ChartDateOn, 1);
  EXPECT_EQ(TapIn("rbtgrdHorloge_1"), Commit());
  EXPECT_EQ(::Setup.ChartDateOn, 0);
  CloseAllWindows();
  Advance(500);
  ::Setup.GraphType = 1;
  ::Setup.SetupByte4E87 = 0;
  ASSERT_NE(FromXyCommand(0), nullptr);
  EXPECT_EQ(TapIn("rbtgrdPointVecteur_1"), Commit());
  EXPECT_EQ(::Setup.SetupByte4E87, 1);
  // The exit key: the XY page shows the page of the graph type again.
  TapIn("btnEcranExit");
  Advance(500);
  EXPECT_EQ(TopId(), 0u);
  EXPECT_EQ(CurrentPageId, kPageXY);
}

}  // namespace
