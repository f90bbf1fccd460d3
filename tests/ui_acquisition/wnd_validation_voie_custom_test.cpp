// The custom display group editors (windows 62 and 72) as the trace page
// opens them: the group it shows when that is a custom one, each tick stored
// at once into the live group table and the setup, the 24 (or 14) members,
// the reset, the arrows and the special page.
#include <cstring>
#include <gtest/gtest.h>

#include "core/engine_locks.h"
#include "picker_fixture.h"
#include "platform/xaml/check_box.h"
#include "support/lock_holder.h"

namespace {

using plat::xaml::Button;
using plat::xaml::CheckBox;
using plat::xaml::Grid;
using plat::xaml::TextBlock;
using qar_test::PickerTest;

class CustomGroups : public PickerTest {
 protected:
  void SetUp() override {
    PickerTest::SetUp();
    // Both groups start with 24 empty slots, so a test can state the whole expected list of
    // members and not just the change it made.
    EmptyCustomGroups();
  }
  static void EmptyCustomGroups() {
    // SetCustomGroupSlot takes the group, then the channel, then the slot; -1 as channel empties
    // the slot and 0 comes back when the store was made. A failed ASSERT in a helper like this one
    // leaves only the helper, and the test itself goes on.
    for (uint32_t g : {0u, 1u})
      for (uint32_t k = 0; k < 24; k++) ASSERT_EQ(SetCustomGroupSlot(g, -1, k), 0);
  }
  // The trace page shows group index (0 "Perso. 1", 1 "Perso. 2", 3.. a module).
  static void ShowGroup(uint32_t index) {
    ChannelGroup g;
    // The comma expression reads the current group again before each comparison, then
    // PrevChannelGroup moves on. The bound of 13 steps makes a group that cannot be reached fail
    // the assertion below instead of looping for ever.
    for (int i = 0; i < 13 && (GetCurrentGroup(&g), g.GroupIndex != index); i++) PrevChannelGroup(&g);
    ASSERT_EQ(g.GroupIndex, index);
  }
  void OpenEditor() {
    // The model flag picks the window, so a test that changes the model must call FitModules
    // before this.
    ASSERT_NE(Open(ModelFlag ? kWndValidationVoieCustom10Channels : kWndValidationVoieCustom), nullptr);
  }

  plat::xaml::Ref<CheckBox> Box(int i) { return El<CheckBox>("chkgrdVoie_" + std::to_string(i)); }
  plat::xaml::Ref<CheckBox> FunctionBox(int j) { return El<CheckBox>("chkgrdFonction_" + std::to_string(j)); }
  // Child 0 of the grid is the caption "Groupes", hence k + 1: tab 0 is child 1.
  plat::xaml::UIElement* TabAt(int k) { return El<Grid>("grdGroupeOngletVoie")->Children().At(size_t(k + 1)); }
  std::string EditedName() { return CpText(El<Grid>("grdTab")->Children().At(1)); }
  // The refusal text stays in the tree with its wording while hidden. Tests must look at its
  // visibility and not at its presence or its text.
  plat::xaml::UIElement* Refusal() { return El<Grid>("grdGroupeSelection")->Children().At(0); }
  bool RefusalShown() { return Refusal()->IsVisibleInTree(); }
  // In this window the element named chkgrdMesure_0 is a plain button that resets the group; in
  // the copy-target window the same name is a check box.
  void Reset() { ASSERT_TRUE(Tap(El<Button>("chkgrdMesure_0").get())); }

  // The members of a custom group as the setup keeps them, and the live table's.
  static const int32_t* SetupSlots(uint32_t g) {
    const uint8_t* setup = reinterpret_cast<const uint8_t*>(&::Setup);
    // The two constants are the byte offsets of the groups' records in the setup, and the 4 skips
    // the bytes ahead of the slots. They are tied to the layout of Setup and must follow it if
    // fields before them move.
    return reinterpret_cast<const int32_t*>(setup + (g == 0 ? 0x5bf4 : 0x5cfc) + 4);
  }
  static ChannelGroupTable Live() {
    ChannelGroupTable t;
    CopyGroupTable(&t);
    return t;
  }
  static std::vector<int32_t> Members(uint32_t g) {
    std::vector<int32_t> out(SetupSlots(g), SetupSlots(g) + 24);
    // Each reading of the members also checks that the live table and the setup agree on all 24
    // slots, so every test that calls this covers both stores. EXPECT is used because the function
    // has to return a value, which ASSERT does not allow.
    EXPECT_EQ(std::memcmp(Live().Groups[g].Slots, SetupSlots(g), 24 * sizeof(int32_t)), 0)
        << "the setup's copy follows the live group";
    return out;
  }
  static std::vector<int32_t> Slots(std::initializer_list<int32_t> first) {
    std::vector<int32_t> out(first);
    // Pads with empty slots: Slots({2}) is 2 followed by 23 times -1. An expected list thus also
    // states that nothing else was stored.
    out.resize(24, -1);
    return out;
  }
  static std::string CpText(const plat::xaml::UIElement* e) {
    if (auto* t = dynamic_cast<const TextBlock*>(e)) return plat::Utf16ToCp1252(t->GetText());
    // An element of another type, or a null pointer, gives an empty string, because dynamic_cast
    // returns null for both.
    auto* c = dynamic_cast<const plat::xaml::ContentControl*>(e);
    return c ? plat::Utf16ToCp1252(c->GetContentText()) : std::string();
  }
};

TEST_F(CustomGroups, ItEditsTheCustomGroupTheTracePageShowsElsePersoOne) {
  const struct {
    uint32_t shown;
    uint32_t edited;
    const char* name;
  } cases[] = {{1, 1, "Perso. 2"}, {0, 0, "Perso. 1"}, {3, 0, "Perso. 1"}, {4, 0, "Perso. 1"}, {2, 0, "Perso. 1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    ShowGroup(c.shown);
    OpenEditor();
    EXPECT_EQ(CustomGroupEdited, c.edited);
    EXPECT_EQ(CustomGroupLast, 1u);
    EXPECT_EQ(CustomGroupPage, 0u);
    EXPECT_EQ(EditedName(), c.name);
    EXPECT_FALSE(RefusalShown());
    EXPECT_EQ(CpText(El<Button>("chkgrdMesure_0").get()), "Réinitialiser les voies");
    EXPECT_EQ(CpText(Refusal()), "Trop de voies sélectionnées");
    EXPECT_EQ(CpText(El<Grid>("grdGroupeOngletVoie")->Children().At(0)), "Groupes");
    // Three modules are fitted, so tabs 0 to 2 can be used, as can tab 10 for the special inputs,
    // which does not depend on them.
    for (int k = 0; k <= 10; k++) EXPECT_EQ(Enabled(TabAt(k)), k < 3 || k == 10) << k;
    EXPECT_EQ(CpText(TabAt(0)), "A1-A20");
    EXPECT_EQ(CpText(Box(0).get()), "Voie A1");
    CloseWindow(1);
    Settle();
  }
}

TEST_F(CustomGroups, ATickFillsTheFirstFreeSlotAndAnUntickEmptiesIt) {
  ShowGroup(1);
  OpenEditor();
  ASSERT_TRUE(Tap(Box(2).get()));
  EXPECT_EQ(Members(1), Slots({2}));
  // Function channels are numbered from 204, four to a module: box 1 on the first page is 204 + 1
  // = 205. Inputs go by twenties, so box 0 on the second page is channel 20. Slots are filled in
  // the order of the taps, not by channel number.
  ASSERT_TRUE(Tap(FunctionBox(1).get()));
  ASSERT_TRUE(Tap(TabAt(1)));
  ASSERT_TRUE(Tap(Box(0).get()));
  EXPECT_EQ(Members(1), Slots({2, 205, 20}));
  ASSERT_TRUE(Tap(TabAt(0)));
  EXPECT_TRUE(Box(2)->GetIsChecked());
  ASSERT_TRUE(Tap(Box(2).get()));
  // The slots behind the emptied one do not move up: -1 stays in slot 0 until the next tick, of
  // channel 9, takes that place.
  EXPECT_EQ(Members(1), Slots({-1, 205, 20}));
  ASSERT_TRUE(Tap(Box(9).get()));
  EXPECT_EQ(Members(1), Slots({9, 205, 20}));
  EXPECT_EQ(Members(0), Slots({}));  // the other group is left alone
  // The working copy keeps in step with what was stored.
  EXPECT_EQ(std::memcmp(CustomGroupWorkTable.Groups[1].Slots, SetupSlots(1), 24 * sizeof(int32_t)), 0);
}

TEST_F(CustomGroups, AFullGroupRefusesTheNextChannelUntilOneLeaves) {
  for (uint32_t model : {0u, 1u}) {
    SCOPED_TRACE(model);
    FitModules(3, model == 1);
    // The first pass leaves group 0 full, so it has to be emptied before the second model starts
    // counting.
    EmptyCustomGroups();
    ShowGroup(0);
    OpenEditor();
    // One page plus its four function channels fills the group exactly on both models: 20 + 4 = 24
    // and 10 + 4 = 14. The next tick is then the first one too many.
    const int room = model ? 14 : 24;
    const int boxes = model ? 10 : 20;
    // The module's inputs, its function channels, then the special inputs.
    int added = 0;
    for (int i = 0; i < boxes; i++, added++) ASSERT_TRUE(Tap(Box(i).get()));
    for (int j = 0; j < 4 && added < room; j++, added++) ASSERT_TRUE(Tap(FunctionBox(j).get()));
    ASSERT_EQ(added, room);
    // The special page is the last tab, at index 10 on the larger model and index 1 on the
    // ten-input one.
    ASSERT_TRUE(Tap(TabAt(model ? 1 : 10)));
    EXPECT_FALSE(RefusalShown());
    ASSERT_TRUE(Tap(Box(3).get()));
    // The tap itself toggles the box, so the editor has to set it back when the group refuses the
    // channel.
    EXPECT_FALSE(Box(3)->GetIsChecked());
    EXPECT_TRUE(RefusalShown());
    const std::vector<int32_t> full = Members(0);
    EXPECT_EQ(std::count(full.begin(), full.end(), 203), 0);
    EXPECT_EQ(std::count_if(full.begin(), full.end(), [](int32_t s) { return s >= 0; }), room);
    // An untick hides the refusal, and the freed slot takes the next member.
    ASSERT_TRUE(Tap(TabAt(0)));
    // The boxes were ticked in order into an empty group, so channel 5 sits in slot 5. That is the
    // slot where 203 must turn up below.
    ASSERT_TRUE(Tap(Box(5).get()));
    EXPECT_FALSE(RefusalShown());
    ASSERT_TRUE(Tap(TabAt(model ? 1 : 10)));
    ASSERT_TRUE(Tap(Box(3).get()));
    EXPECT_TRUE(Box(3)->GetIsChecked());
    EXPECT_EQ(Members(0)[5], 203);
    CloseWindow(1);
    Settle();
  }
}

TEST_F(CustomGroups, TheResetEmptiesAllTwentyFourSlotsOnBothModels) {
  for (uint32_t model : {0u, 1u}) {
    SCOPED_TRACE(model);
    FitModules(3, model == 1);
    // Slot k receives channel k, written past the editor. On the ten-input model this fills more
    // slots than the 14 the editor would accept, so the reset is seen to clear those beyond that
    // limit too.
    for (uint32_t k = 0; k < 24; k++) ASSERT_EQ(SetCustomGroupSlot(1, int32_t(k), k), 0);
    ShowGroup(1);
    OpenEditor();
    for (int i = 0; i < (model ? 10 : 20); i++) EXPECT_TRUE(Box(i)->GetIsChecked()) << i;
    Reset();
    EXPECT_EQ(Members(1), Slots({}));
    for (int i = 0; i < (model ? 10 : 20); i++) EXPECT_FALSE(Box(i)->GetIsChecked()) << i;
    CloseWindow(1);
    Settle();
  }
}

TEST_F(CustomGroups, ChannelsNotAcquiredAreDimmedButCanJoin) {
  ShowGroup(0);
  ::Setup.ValidChannels.FunctionChannelsOn = 0;
  OpenEditor();
  // With the function channels switched off their boxes are drawn at 0.3 opacity, yet they still
  // answer taps.
  for (int j = 0; j < 4; j++) EXPECT_FLOAT_EQ(FunctionBox(j)->GetOpacity(), 0.3f) << j;
  ASSERT_TRUE(Tap(TabAt(1)));
  EXPECT_FLOAT_EQ(Box(6)->GetOpacity(), 0.3f);  // B7 is not acquired
  EXPECT_FLOAT_EQ(Box(5)->GetOpacity(), 1.0f);
  ASSERT_TRUE(Tap(Box(6).get()));
  ASSERT_TRUE(Tap(FunctionBox(0).get()));
  // On the second page box 6 is channel 20 + 6 = 26 and function box 0 is 204 + 4 = 208.
  EXPECT_EQ(Members(0), Slots({26, 208}));
}

TEST_F(CustomGroups, TheArrowsSwitchBetweenTheTwoGroups) {
  // Gives "Perso. 2" one member of its own, so that the boxes show which group's ticks are
  // displayed after each switch.
  ASSERT_EQ(SetCustomGroupSlot(1, 4, 0), 0);
  ShowGroup(0);
  OpenEditor();
  for (int i = 0; i < 20; i++) ASSERT_TRUE(Tap(Box(i).get()));
  for (int j = 0; j < 4; j++) ASSERT_TRUE(Tap(FunctionBox(j).get()));
  ASSERT_TRUE(Tap(TabAt(1)));
  // The 20 inputs and 4 function channels already fill the 24 slots, so this tick raises the
  // refusal that the arrows are then tested against.
  ASSERT_TRUE(Tap(Box(0).get()));
  ASSERT_TRUE(RefusalShown());
  // Already on "Perso. 1": the left arrow changes nothing, the refusal included.
  ASSERT_TRUE(Tap(El<Button>("btngrdLeft").get()));
  EXPECT_EQ(CustomGroupEdited, 0u);
  EXPECT_TRUE(RefusalShown());
  // A real change of group hides the refusal, since it concerned the group just left. The arrows
  // stop at both ends and do not wrap round.
  ASSERT_TRUE(Tap(El<Button>("btngrdRight").get()));
  EXPECT_EQ(CustomGroupEdited, 1u);
  EXPECT_EQ(EditedName(), "Perso. 2");
  EXPECT_FALSE(RefusalShown());
  ASSERT_TRUE(Tap(TabAt(0)));
  for (int i = 0; i < 20; i++) EXPECT_EQ(Box(i)->GetIsChecked(), i == 4) << i;
  ASSERT_TRUE(Tap(El<Button>("btngrdRight").get()));  // already the last
  EXPECT_EQ(CustomGroupEdited, 1u);
  ASSERT_TRUE(Tap(El<Button>("btngrdLeft").get()));
  EXPECT_EQ(EditedName(), "Perso. 1");
  EXPECT_TRUE(Box(7)->GetIsChecked());
}

TEST_F(CustomGroups, TheSpecialPageOffersOnlyTheFourSpecialInputs) {
  ShowGroup(0);
  OpenEditor();
  ASSERT_TRUE(Tap(TabAt(10)));
  EXPECT_EQ(CustomGroupPage, 10u);
  for (int i = 0; i < 20; i++) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Enabled(Box(i).get()), i < 4);
    if (i >= 4) {
      // The sixteen unused boxes are made fully transparent as well as disabled.
      EXPECT_FLOAT_EQ(Box(i)->GetOpacity(), 0.0f);
    }
  }
  for (int j = 0; j < 4; j++) EXPECT_FALSE(Enabled(FunctionBox(j).get()));
  EXPECT_EQ(CpText(Box(0).get()), "Voie K1");
  ASSERT_TRUE(Tap(Box(1).get()));
  // The special inputs start at 200, so box 1 is channel 201.
  EXPECT_EQ(Members(0), Slots({201}));
  ASSERT_TRUE(Tap(TabAt(2)));
  // Going back to a module page must undo both the disabling and the transparency. The limit of
  // 0.2 accepts boxes at full opacity as well as those dimmed to 0.3 for channels not acquired.
  for (int i = 0; i < 20; i++) EXPECT_TRUE(Enabled(Box(i).get()) && Box(i)->GetOpacity() > 0.2f) << i;
  for (int j = 0; j < 4; j++) EXPECT_TRUE(Enabled(FunctionBox(j).get()));
  EXPECT_EQ(CpText(Box(0).get()), "Voie C1");
}

TEST_F(CustomGroups, AStoreThatDoesNotHappenLeavesTheBoxAsTheGroupIs) {
  ASSERT_EQ(SetCustomGroupSlot(0, 1, 0), 0);
  ShowGroup(0);
  OpenEditor();
  {
    // While the holder has the group table's mutex no store can be made. A tick, an untick and the
    // reset are each tried, and the box must go on showing the group's real content and not the
    // tap.
    qar_test::LockHolder holder(ChannelGroupMutex, "trace page");
    ASSERT_TRUE(Tap(Box(3).get()));
    EXPECT_FALSE(Box(3)->GetIsChecked());
    ASSERT_TRUE(Tap(Box(1).get()));
    EXPECT_TRUE(Box(1)->GetIsChecked());
    Reset();
    EXPECT_TRUE(Box(1)->GetIsChecked());
  }
  EXPECT_EQ(Members(0), Slots({1}));
  // The working copy must not run ahead of a failed store either: slot 0 keeps channel 1 and slot
  // 1 stays empty.
  EXPECT_EQ(CustomGroupWorkTable.Groups[0].Slots[0], 1);
  EXPECT_EQ(CustomGroupWorkTable.Groups[0].Slots[1], -1);
  // Once the table is free again the same ticks are stored.
  ASSERT_TRUE(Tap(Box(3).get()));
  EXPECT_EQ(Members(0), Slots({1, 3}));
}

TEST_F(CustomGroups, TheTenInputEditorKeepsItsOwnState) {
  FitModules(3, true);
  ShowGroup(1);
  OpenEditor();
  EXPECT_EQ(CustomGroupEdited10, 1u);
  EXPECT_EQ(CustomGroupLast10, 1u);
  // The two windows keep separate variables, those of this one ending in 10. The larger editor's
  // value staying 0 shows that opening this one did not write to it.
  EXPECT_EQ(CustomGroupLast, 0u);
  EXPECT_EQ(CpText(TabAt(0)), "A1-A10");
  EXPECT_TRUE(Enabled(TabAt(0)) && Enabled(TabAt(1)));
  ASSERT_TRUE(Tap(TabAt(1)));
  // The special page keeps the number 10 here, although its tab has index 1.
  EXPECT_EQ(CustomGroupPage10, 10u);
  ASSERT_TRUE(Tap(Box(0).get()));
  EXPECT_EQ(Members(1), Slots({200}));
  SavePicture("ui_custom_groups_10_special");
}

TEST_F(CustomGroups, TheLayoutsKeepTheirContractAndAreDrawn) {
  ASSERT_EQ(SetCustomGroupSlot(0, 1, 0), 0);
  for (uint32_t model : {0u, 1u}) {
    SCOPED_TRACE(model);
    FitModules(3, model == 1);
    ShowGroup(0);
    OpenEditor();
    ExpectChild<Button>("grdTab", 0, "btngrdLeft");
    ExpectChild<TextBlock>("grdTab", 1);
    ExpectChild<Button>("grdTab", 2, "btngrdRight");
    ExpectChild<TextBlock>("grdGroupeOngletVoie", 0);
    // The tabs include the special one, which comes last and bears the same name on both models.
    // The others are numbered from 1 in their names.
    const int tabs = model ? 2 : 11;
    for (int k = 0; k < tabs; k++) {
      const std::string name =
          k == tabs - 1 ? "btngrdAcquisitionGroupe_Spe_11" : "btngrdAcquisitionGroupe_" + std::to_string(k + 1);
      ExpectChild<Button>("grdGroupeOngletVoie", k + 1, name.c_str());
    }
    ExpectChild<TextBlock>("grdGroupeSelection", 0);
    ExpectChild<Button>("grdGroupeSelection", 1, "chkgrdMesure_0");
    for (int i = 0; i < (model ? 10 : 20); i++)
      ExpectChild<CheckBox>("grdVoieSelection", i, ("chkgrdVoie_" + std::to_string(i)).c_str());
    for (int j = 0; j < 4; j++)
      ExpectChild<CheckBox>("grdFonctionSelection", j, ("chkgrdFonction_" + std::to_string(j)).c_str());
    ExpectChild<Button>("grdExit", 0, "btnVoieSingleExit_31");
    const std::string xaml = qar_test::ReadLayout(model ? "181_Wnd_ValidationVoieCustom10Channels.xaml"
                                                        : "180_Wnd_ValidationVoieCustom.xaml");
    // The pictures on the keys are looked up in the layout's text, not in the element tree.
    for (const char* image : {"#273", "#309", "#237"})
      EXPECT_NE(xaml.find(std::string("<Image Source=\"") + image + "\""), std::string::npos) << image;
    if (model == 0) {
      for (uint8_t lang : {kLangFrench, kLangEnglish}) {
        // The language is changed first and the window then reopened, so that its captions are
        // built in the new language.
        SetCurrentLanguage(lang);
        CloseWindow(1);
        Settle();
        OpenEditor();
        ASSERT_TRUE(Tap(Box(6).get()));
        SavePicture(lang == kLangFrench ? "ui_custom_groups" : "ui_custom_groups_en");
      }
      SetCurrentLanguage(kLangFrench);
    }
    // Leaves by the window's own exit key, where the other passes close it from outside with
    // CloseWindow.
    ASSERT_TRUE(Tap(El<Button>("btnVoieSingleExit_31").get()));
    Settle();
    EXPECT_EQ(results_, 1);
  }
}

}  // namespace
