// The acquired-channel popups (windows 59 and 69) as the home page opens
// them: each tick stored at once into SetupBlock.ValidChannels, the counts
// beside the tabs, the period the selection allows, the special inputs'
// page, the two flags, and the hand-over to the engine when the popup goes.
#include <cstring>
#include <gtest/gtest.h>
#include <set>

#include "acquisition/block_descriptor.h"
#include "acquisition/sample_periods.h"
#include "acquisition/scan_plan.h"
#include "core/lang_text.h"
#include "picker_fixture.h"
#include "platform/screen/screen.h"
#include "platform/xaml/application.h"
#include "platform/xaml/check_box.h"
#include "platform/xaml/image.h"
#include "settings/duration_text.h"
#include "ui/shell/deferred_calls.h"

namespace {

using plat::xaml::CheckBox;
using plat::xaml::Grid;
using plat::xaml::TextBlock;
using qar_test::PickerTest;

// The base fixture supplies the shell and three fitted modules of twenty inputs. This class adds
// an empty selection, so that each test's counts come from its own ticks, and a copy of
// CurrentBlock, which the block restriction test overwrites.
class AcquiredChannels : public PickerTest {
 protected:
  void SetUp() override {
    PickerTest::SetUp();
    saved_block_ = CurrentBlock;
    // The base SetUp has just filled most of modules A to C, which would spoil the expected
    // counts. Clearing the whole structure also clears its flags, so the function channels have to
    // be switched on again.
    std::memset(&::Setup.ValidChannels, 0, sizeof ::Setup.ValidChannels);
    ::Setup.ValidChannels.FunctionChannelsOn = 1;
  }
  void TearDown() override {
    CurrentBlock = saved_block_;
    // The drawing test ends in English, and the caption checks of the other tests expect French.
    SetCurrentLanguage(kLangFrench);
    PickerTest::TearDown();
  }

  // Texts in the instrument's code page, as the test's literals are.
  static std::string Text(const plat::xaml::UIElement* e) {
    // Hides the base class's UTF-8 version of the same name. An element that is null or of another
    // kind gives an empty string, so a failed lookup shows up as a text mismatch.
    auto* c = dynamic_cast<const plat::xaml::ContentControl*>(e);
    return c ? plat::Utf16ToCp1252(c->GetContentText()) : std::string();
  }
  static std::string TextOf(const plat::xaml::UIElement* e) {
    auto* t = dynamic_cast<const TextBlock*>(e);
    return t ? plat::Utf16ToCp1252(t->GetText()) : std::string();
  }
  // Also needed after FitModules has changed the model, so that the popup is opened from a freshly
  // shown page.
  void Home() {
    ASSERT_EQ(ShowPage(kPageHome), kHrOk);
    Advance(5);
  }
  // The channel-selection key of the home page.
  void OpenFromHome() {
    // The queue is emptied before the tap and again once the window is up, so Posted() reports
    // only what the test itself sets off.
    ResetCallQueueState();
    ASSERT_TRUE(Tap(Find<plat::xaml::Button>(ShownPage(), "btngrdPage_5").get()));
    Advance(5);
    // PopupDepth is the index of the topmost popup and 0 when none is open. The model flag decides
    // which of the two windows the same key opens.
    ASSERT_EQ(PopupWindowIdAt(PopupDepth), ModelFlag ? kWndAcquisitionVoie10Channels : kWndAcquisitionVoie);
    // El() and the helpers built on it search under window_, so it has to point at the popup
    // before any of them is used.
    window_ = PopupControls[PopupDepth].get();
    ResetCallQueueState();
  }
  // Box names count from 0 here, unlike the radio button cells of the base fixture, which start at
  // 11.
  plat::xaml::Ref<CheckBox> Box(int i) { return El<CheckBox>("chkgrdVoie_" + std::to_string(i)); }
  plat::xaml::Ref<CheckBox> FunctionBox(int j) { return El<CheckBox>("chkgrdFonction_" + std::to_string(j)); }
  plat::xaml::Ref<CheckBox> GroupBox() { return El<CheckBox>("chkgrdMesure_0"); }
  // Tab t (0..9 the modules, 10 the special inputs) and its count text.
  plat::xaml::UIElement* TabAt(int t) { return Tabs()->Children().At(size_t(2 * t + 1)); }
  // Child 0 of the grid is its title, then each tab is followed by its count: tab 0 has children 1
  // and 2, tab 10 has 21 and 22. On the ten-input window the special tab comes second, so it is t
  // = 1 there.
  std::string CountOf(int t) { return TextOf(Tabs()->Children().At(size_t(2 * t + 2))); }
  Grid* Tabs() { return El<Grid>("grdGroupeOngletVoie").get(); }
  std::string Period() { return TextOf(El<Grid>("grdGroupeSelection")->Children().At(1)); }
  // Worked out from the setup as it stands at the call, so the window's line is compared with the
  // period search itself and not with a fixed text. Call it after the taps it should reflect.
  static std::string ExpectedPeriod() {
    char text[32];
    FormatDurationText(text, SamplePeriodTable[FindSamplingPeriodIndex()]);
    return text;
  }
  // Bit() reads the stored bit alone, while Has() also heeds the function channel flag: with the
  // flag off, a stored 204 gives true here and false from Has().
  static bool Bit(int c) { return ChannelSetTest(::Setup.ValidChannels, uint8_t(c)) != 0; }
  static bool Has(int c) { return ChannelSetHas(::Setup.ValidChannels, uint8_t(c)) != 0; }
  // The calls waiting for the background thread, by name.
  static std::vector<std::string> Posted() {
    // Queue order is kept, and a call of any other kind is listed as "other", so an unexpected one
    // makes the comparison with HandOver() fail.
    std::vector<std::string> names;
    for (uint8_t i = 0; i < PendingBackgroundCalls(); i++) {
      const BackgroundCall call = PendingBackgroundCallAt(i);
      names.push_back(call == CommitConfig                    ? "CommitConfig"
                      : call == DeferredUpdateSelectedChannel ? "DeferredUpdateSelectedChannel"
                                                              : "other");
    }
    return names;
  }
  // The vectors are compared element by element, so the commit has to be queued before the channel
  // update.
  static std::vector<std::string> HandOver() { return {"CommitConfig", "DeferredUpdateSelectedChannel"}; }
  // Whether something is drawn inside the element: more than its ground
  // and one more colour.
  bool Drawn(const plat::xaml::UIElement* e) {
    // Bounds and pixels are valid only after a layout pass, as a tap or an opening may have left
    // one pending. The bounds index the frame without clipping, so the element must lie wholly on
    // the screen.
    VisualHost->UpdateLayoutNow();
    const plat::xaml::Rect b = e->BoundsInRoot();
    const uint32_t* frame = VisualHost->Frame();
    std::set<uint32_t> colours;
    for (int y = int(b.y); y < int(b.y + b.height); y++)
      for (int x = int(b.x); x < int(b.x + b.width); x++)
        colours.insert(frame[size_t(y) * plat::screen::kWidth + size_t(x)]);
    // A plain ground with a frame of one colour gives two colours and counts as empty; a caption
    // has to add at least one more.
    return colours.size() > 2;
  }

  BlockDescriptor saved_block_;
};

// Nothing is ticked on opening, so this pins the starting state: page 0, captions built from the
// module letter and the input number, and the function flag shown as set up.
TEST_F(AcquiredChannels, FromTheHomePageItOpensOnModuleAWithTheFittedModulesTabs) {
  OpenFromHome();
  for (int t = 0; t <= 10; t++) {
    SCOPED_TRACE(t);
    // The base fixture fits three modules, so tabs 0 to 2 and the special tab 10 are usable. The
    // other seven stay in place, dimmed and disabled.
    const bool offered = t < 3 || t == 10;
    EXPECT_EQ(Enabled(TabAt(t)), offered);
    EXPECT_FLOAT_EQ(TabAt(t)->GetOpacity(), offered ? 1.0f : 0.3f);
  }
  // The tab found by position and the one found by name must be the same element, since the tests
  // use both ways to reach it.
  EXPECT_EQ(TabAt(0), El<plat::xaml::Button>("btngrdAcquisitionGroupe_0").get());
  EXPECT_EQ(TabAt(10), El<plat::xaml::Button>("btngrdAcquisitionGroupe_Spe_10").get());
  EXPECT_EQ(Text(TabAt(0)), "A1-A20");
  EXPECT_EQ(Text(TabAt(10)), "Fonctions Logiques");
  EXPECT_EQ(AcquisitionGroupPage, 0u);
  EXPECT_EQ(Text(Box(0).get()), "Voie A1");
  EXPECT_EQ(Text(Box(19).get()), "Voie A20");
  EXPECT_EQ(Text(FunctionBox(3).get()), "Funct A4");
  EXPECT_EQ(TextOf(Tabs()->Children().At(0)), "Groupes");
  // The layout file itself says "max."; the window's code replaces that caption when it opens.
  EXPECT_EQ(TextOf(El<Grid>("grdGroupeSelection")->Children().At(0)), "Période d'échantillonage min. :");
  EXPECT_EQ(Text(El<CheckBox>("chkgrdLogique").get()), "Voies logiques ");
  EXPECT_EQ(Text(El<CheckBox>("chkgrdFonctions").get()), "Fonc valid");
  EXPECT_TRUE(El<CheckBox>("chkgrdFonctions")->GetIsChecked());
  EXPECT_FALSE(El<Grid>("grdVoiesLogiques")->IsVisibleInTree());
  EXPECT_EQ(Text(GroupBox().get()), "Sélectionner le groupe");
  EXPECT_EQ(Period(), ExpectedPeriod());
}

TEST_F(AcquiredChannels, ATickStoresItsBitAndTheModulesCountShowsBesideItsTab) {
  OpenFromHome();
  ASSERT_TRUE(Tap(Box(2).get()));
  EXPECT_TRUE(Bit(2));
  // Pins where the set lies in the setup block: channel 2 is bit 2 of the 32-bit word at 0x4c,
  // value 4. Comparing the whole word also shows that no other channel from 0 to 31 was set.
  EXPECT_EQ(*reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(&::Setup) + 0x4c), 1u << 2);
  EXPECT_EQ(CountOf(0), "(1)");
  EXPECT_EQ(CountOf(1), "");
  EXPECT_EQ(Period(), ExpectedPeriod());
  ASSERT_TRUE(Tap(Box(2).get()));
  EXPECT_FALSE(Bit(2));
  // An empty module shows no text at all, not "(0)".
  EXPECT_EQ(CountOf(0), "");

  ASSERT_TRUE(Tap(TabAt(1)));
  EXPECT_EQ(AcquisitionGroupPage, 1u);
  EXPECT_EQ(Text(Box(0).get()), "Voie B1");
  for (int i : {0, 5, 19}) ASSERT_TRUE(Tap(Box(i).get()));
  // On a module page box i stands for channel 20 * page + i, so boxes 0, 5 and 19 of page 1 are
  // channels 20, 25 and 39.
  EXPECT_TRUE(Bit(20) && Bit(25) && Bit(39));
  EXPECT_EQ(CountOf(1), "(3)");
  EXPECT_EQ(Period(), ExpectedPeriod());
  // A module that is not fitted shows no count, whatever its bits.
  ChannelSetAdd(::Setup.ValidChannels.Set, 70);
  // Channel 70 belongs to tab 3 (70 / 20), which is not fitted. This tap gives the window a reason
  // to refresh its counts: B drops from three to two and tab 3 stays blank.
  ASSERT_TRUE(Tap(Box(5).get()));
  EXPECT_EQ(CountOf(1), "(2)");
  EXPECT_EQ(CountOf(3), "");
}

// The box works as a key whose direction depends on the page: only a full page is cleared, any
// other is filled. Its caption tells which will happen, and its own checked state stays off
// throughout.
TEST_F(AcquiredChannels, TheGroupBoxTicksOrUnticksTheWholePage) {
  OpenFromHome();
  for (int i = 0; i < 20; i++) ASSERT_TRUE(Tap(Box(i).get()));
  EXPECT_EQ(CountOf(0), "(20)");
  // The caption changes because the twentieth tick filled the page; no tap on the group box was
  // needed.
  EXPECT_EQ(Text(GroupBox().get()), "Désélectionner le groupe");
  EXPECT_FALSE(GroupBox()->GetIsChecked());
  ASSERT_TRUE(Tap(GroupBox().get()));
  for (int c = 0; c < 20; c++) EXPECT_FALSE(Bit(c)) << c;
  for (int i = 0; i < 20; i++) EXPECT_FALSE(Box(i)->GetIsChecked()) << i;
  EXPECT_EQ(CountOf(0), "");
  EXPECT_EQ(Text(GroupBox().get()), "Sélectionner le groupe");
  EXPECT_FALSE(GroupBox()->GetIsChecked());  // a push button
  // With some ticked it ticks them all.
  ASSERT_TRUE(Tap(Box(4).get()));
  // One tick out of twenty is not a full page, so this tap adds the other nineteen and does not
  // clear box 4.
  ASSERT_TRUE(Tap(GroupBox().get()));
  for (int c = 0; c < 20; c++) EXPECT_TRUE(Bit(c)) << c;
  EXPECT_EQ(CountOf(0), "(20)");
  EXPECT_EQ(Period(), ExpectedPeriod());
}

TEST_F(AcquiredChannels, TheSpecialPageShowsTheFourSpecialInputsAndTheConnector) {
  // Channel 205 is the second function channel of module A (204 + 4 * 0 + 1). It is set to see
  // whether it survives a visit to the special page, where the function boxes are hidden.
  ChannelSetAdd(::Setup.ValidChannels.Set, 205);
  OpenFromHome();
  ASSERT_TRUE(Tap(TabAt(10)));
  EXPECT_EQ(AcquisitionGroupPage, 10u);
  EXPECT_TRUE(El<Grid>("grdVoiesLogiques")->IsVisibleInTree());
  // The special page reuses the first four boxes of the module pages and hides the rest; box i
  // then stands for channel 200 + i.
  for (int i = 0; i < 20; i++) EXPECT_EQ(Box(i)->IsVisibleInTree(), i < 4) << i;
  for (int j = 0; j < 4; j++) EXPECT_FALSE(FunctionBox(j)->IsVisibleInTree()) << j;
  EXPECT_EQ(Text(Box(1).get()), "Voie K2");
  // Child 26 holds the connector's legend, after the picture at 0 and the pin numbers at 1 to 25.
  EXPECT_EQ(TextOf(El<Grid>("grdVoiesLogiques")->Children().At(26)),
            " 0V broches 3, 4, 5 et 17\n Voies K1 : broche 7 | Voies K2 : broche 19\n"
            " Voies K3 : broche 6 | Voies K4 : broche 18");
  const ChannelSelection before = ::Setup.ValidChannels;
  const std::string period = Period();
  ASSERT_TRUE(Tap(Box(1).get()));
  EXPECT_TRUE(Bit(201));
  ChannelSelection expected = before;
  ChannelSetAdd(expected.Set, 201);
  // Comparing the whole structure shows that the tick changed channel 201 and nothing else: not
  // channel 1, which the same box stands for on module A, nor the hidden 205.
  EXPECT_EQ(std::memcmp(&expected, &::Setup.ValidChannels, sizeof expected), 0);
  EXPECT_EQ(Period(), period);  // the special page does not refresh the line
  // Back on a module: the twenty boxes and the function boxes again.
  ASSERT_TRUE(Tap(TabAt(0)));
  EXPECT_FALSE(El<Grid>("grdVoiesLogiques")->IsVisibleInTree());
  for (int i = 0; i < 20; i++) EXPECT_TRUE(Box(i)->IsVisibleInTree() && Enabled(Box(i).get())) << i;
  for (int j = 0; j < 4; j++) EXPECT_TRUE(FunctionBox(j)->IsVisibleInTree()) << j;
  // Channel 205 is still stored, so its box comes back ticked.
  EXPECT_TRUE(FunctionBox(1)->GetIsChecked());
}

// Function channel j of module m is 204 + 4 * m + j, so module C has 212 to 215, while 204 and 206
// are the first and third of module A.
TEST_F(AcquiredChannels, TheFunctionsBoxDropsThePagesFunctionChannelsAndKeepsTheOthers) {
  for (int c : {204, 206, 212, 213, 214, 215}) ChannelSetAdd(::Setup.ValidChannels.Set, uint8_t(c));
  OpenFromHome();
  ASSERT_TRUE(Tap(TabAt(2)));
  for (int j = 0; j < 4; j++) EXPECT_TRUE(FunctionBox(j)->GetIsChecked()) << j;
  // Switching the flag off from C's page erases C's four bits for good. Those of A stay stored and
  // merely stop counting, which is why Bit() and Has() differ for 204 below.
  ASSERT_TRUE(Tap(El<CheckBox>("chkgrdFonctions").get()));
  EXPECT_EQ(::Setup.ValidChannels.FunctionChannelsOn, 0);
  for (int c = 212; c < 216; c++) EXPECT_FALSE(Bit(c)) << c;
  EXPECT_TRUE(Bit(204) && Bit(206));
  EXPECT_FALSE(Has(204));
  EXPECT_FALSE(El<Grid>("grdFonctionSelection")->IsVisibleInTree());
  // A tick elsewhere while they are off leaves the hidden function bits.
  ASSERT_TRUE(Tap(TabAt(0)));
  // Storing a tick must not rebuild the function bits from the hidden boxes, or A's two would be
  // lost here.
  ASSERT_TRUE(Tap(Box(0).get()));
  EXPECT_TRUE(Bit(0) && Bit(204) && Bit(206));

  ASSERT_TRUE(Tap(TabAt(2)));
  ASSERT_TRUE(Tap(El<CheckBox>("chkgrdFonctions").get()));
  EXPECT_EQ(::Setup.ValidChannels.FunctionChannelsOn, 1);
  EXPECT_TRUE(El<Grid>("grdFonctionSelection")->IsVisibleInTree());
  // Switching the flag on again does not bring back C's erased bits, while the stored 204 and 206
  // count again at once.
  for (int j = 0; j < 4; j++) EXPECT_FALSE(FunctionBox(j)->GetIsChecked()) << j;
  EXPECT_TRUE(Has(204) && Has(206));
  ASSERT_TRUE(Tap(TabAt(0)));
  EXPECT_TRUE(FunctionBox(0)->GetIsChecked());
  EXPECT_TRUE(FunctionBox(2)->GetIsChecked());
}

// Both flags are set the other way round from the fixture's, before the window opens, so the boxes
// have to be filled from the setup and not from a default of the layout.
TEST_F(AcquiredChannels, OpenedWithTheFunctionChannelsOffTheirBoxesAreFolded) {
  ::Setup.ValidChannels.FunctionChannelsOn = 0;
  ::Setup.ValidChannels.LogicChannelsOn = 1;
  OpenFromHome();
  EXPECT_FALSE(El<Grid>("grdFonctionSelection")->IsVisibleInTree());
  EXPECT_FALSE(El<CheckBox>("chkgrdFonctions")->GetIsChecked());
  EXPECT_TRUE(El<CheckBox>("chkgrdLogique")->GetIsChecked());
  ASSERT_TRUE(Tap(El<CheckBox>("chkgrdLogique").get()));
  EXPECT_EQ(::Setup.ValidChannels.LogicChannelsOn, 0);
  ASSERT_TRUE(Tap(El<CheckBox>("chkgrdLogique").get()));
  EXPECT_EQ(::Setup.ValidChannels.LogicChannelsOn, 1);
}

// Ticks go into the setup at once, but the engine is told only when the exit key is used. The two
// calls are already queued after the tap, before the closing has run.
TEST_F(AcquiredChannels, TheExitKeyHandsTheSelectionOverThenCloses) {
  OpenFromHome();
  ASSERT_TRUE(Tap(Box(3).get()));
  EXPECT_TRUE(Posted().empty());  // a tick hands nothing over
  ASSERT_TRUE(Tap(El<plat::xaml::Button>("btnAcquisitionExit").get()));
  EXPECT_EQ(Posted(), HandOver());
  Advance(500);
  EXPECT_EQ(PopupDepth, 0);
  EXPECT_EQ(CurrentPageId, kPageHome);  // the home page's result: the menu again
  // The queue is only read here, never run, so a second hand-over during the closing would show as
  // four entries.
  EXPECT_EQ(Posted(), HandOver());      // once, not again as it left the screen
  EXPECT_TRUE(Bit(3));
}

// A page change removes the popup: the ticks are stored, nothing is posted.
TEST_F(AcquiredChannels, RemovedByAPageChangeItPostsNothing) {
  OpenFromHome();
  ASSERT_TRUE(Tap(Box(3).get()));
  // No time is advanced after the page change: the popup has to be gone as soon as ShowPage
  // returns.
  ASSERT_EQ(ShowPage(kPageVoie), kHrOk);
  EXPECT_EQ(PopupDepth, 0);
  EXPECT_TRUE(Posted().empty());
  EXPECT_TRUE(Bit(3));
}

// With the restriction on, showing a page both disables the boxes of unrecorded channels and
// removes those channels from the selection, without any tap. Pages that are not shown keep
// theirs.
TEST_F(AcquiredChannels, RestrictedToTheBlockTheChannelsItDidNotRecordLeaveAsTheirPageShows) {
  // Recorded: A1..A4 and the whole of module B.
  std::memset(&CurrentBlock.BlockChannels, 0, sizeof CurrentBlock.BlockChannels);
  for (int c = 0; c < 4; c++) ChannelSetAdd(CurrentBlock.BlockChannels.Set, uint8_t(c));
  for (int c = 20; c < 40; c++) ChannelSetAdd(CurrentBlock.BlockChannels.Set, uint8_t(c));
  for (int c = 0; c < 60; c++) ChannelSetAdd(::Setup.ValidChannels.Set, uint8_t(c));
  AcquisitionRestrictToBlock = 1;
  OpenFromHome();
  for (int i = 0; i < 20; i++) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Enabled(Box(i).get()), i < 4);
    EXPECT_FLOAT_EQ(Box(i)->GetOpacity(), i < 4 ? 1.0f : 0.3f);
    // All twenty bits of module A were set before opening. Channels 4 to 19 have left merely
    // because A is the first page shown, so the count is 4.
    EXPECT_EQ(Bit(i), i < 4);
  }
  EXPECT_EQ(CountOf(0), "(4)");
  // Module C was not recorded either, but its page was never shown.
  EXPECT_TRUE(Bit(45));
  // Module B was recorded in full, so showing it removes nothing.
  ASSERT_TRUE(Tap(TabAt(1)));
  for (int i = 0; i < 20; i++) {
    EXPECT_TRUE(Enabled(Box(i).get())) << i;
    EXPECT_FLOAT_EQ(Box(i)->GetOpacity(), 1.0f);
    EXPECT_TRUE(Bit(20 + i));
  }
  // The 10-input window keeps its own flag.
  EXPECT_EQ(AcquisitionRestrictToBlock10, 0);
}

TEST_F(AcquiredChannels, OnTheTenInputModelTheSecondTenInputsOfModuleAAreCleared) {
  FitModules(1, true);
  // These bits belong to inputs the ten-input module does not have; the window must drop them from
  // the stored selection.
  for (int c = 10; c < 20; c++) ChannelSetAdd(::Setup.ValidChannels.Set, uint8_t(c));
  Home();
  OpenFromHome();
  // The connector grid follows the boxes, so it is child 10 here and child 20 in the other window.
  EXPECT_EQ(El<Grid>("grdVoieSelection")->Children().At(10), El<Grid>("grdVoiesLogiques").get());
  EXPECT_EQ(Text(TabAt(0)), "A1-A10");
  EXPECT_EQ(Text(TabAt(1)), "Fonctions Logiques");
  EXPECT_TRUE(Enabled(TabAt(0)) && Enabled(TabAt(1)));
  ASSERT_TRUE(Tap(TabAt(1)));
  // The special tab is second on this window, yet its page number is still 10, kept in a variable
  // of this window's own.
  EXPECT_EQ(AcquisitionGroupPage10, 10u);
  for (int i = 0; i < 10; i++) EXPECT_EQ(Box(i)->IsVisibleInTree(), i < 4) << i;
  SavePicture("ui_acquired_channels_10_special");
  ASSERT_TRUE(Tap(TabAt(0)));
  EXPECT_EQ(AcquisitionGroupPage10, 0u);
  ASSERT_TRUE(Tap(Box(2).get()));
  EXPECT_TRUE(Bit(2));
  // After the return from the special page, box 2 must stand for channel 2 again, not 202.
  EXPECT_FALSE(Bit(202));
  for (int c = 10; c < 20; c++) EXPECT_FALSE(Bit(c)) << c;
  EXPECT_EQ(CountOf(0), "(1)");
  // A tap toggles, so box 2, ticked above, is unticked by this round: nine of ten remain and the
  // page is not full until it is tapped once more.
  for (int i = 0; i < 10; i++) ASSERT_TRUE(Tap(Box(i).get()));
  EXPECT_EQ(Text(GroupBox().get()), "Sélectionner le groupe");  // box 2 is unticked again
  ASSERT_TRUE(Tap(Box(2).get()));
  EXPECT_EQ(Text(GroupBox().get()), "Désélectionner le groupe");
  EXPECT_EQ(CountOf(0), "(10)");
}

// The window's code and these tests reach many elements by child index, so moving one in a layout
// would break them without a build error. Both windows are checked with the same list, which
// differs only in the numbers of boxes and tabs.
TEST_F(AcquiredChannels, TheLayoutsKeepTheirContract) {
  for (uint32_t model : {0u, 1u}) {
    SCOPED_TRACE(model);
    FitModules(3, model == 1);
    Home();
    OpenFromHome();
    const int boxes = model ? 10 : 20;
    ExpectChild<TextBlock>("grdGroupeOngletVoie", 0);
    // Two tabs on the ten-input window, module A and the special one, even though three modules
    // are fitted here; eleven on the other.
    for (int t = 0; t < (model ? 2 : 11); t++) {
      const std::string tab =
          t == (model ? 1 : 10) ? "btngrdAcquisitionGroupe_Spe_10" : "btngrdAcquisitionGroupe_" + std::to_string(t);
      ExpectChild<plat::xaml::Button>("grdGroupeOngletVoie", 2 * t + 1, tab.c_str());
      ExpectChild<TextBlock>("grdGroupeOngletVoie", 2 * t + 2);
    }
    ExpectChild<TextBlock>("grdGroupeSelection", 0);
    ExpectChild<TextBlock>("grdGroupeSelection", 1);
    ExpectChild<CheckBox>("grdGroupeSelection", 2, "chkgrdMesure_0");
    for (int i = 0; i < boxes; i++)
      ExpectChild<CheckBox>("grdVoieSelection", i, ("chkgrdVoie_" + std::to_string(i)).c_str());
    ExpectChild<Grid>("grdVoieSelection", boxes, "grdVoiesLogiques");
    ExpectChild<plat::xaml::Image>("grdVoiesLogiques", 0);
    // The index of each pin label equals the pin number it shows, so child p must read p.
    for (int p = 1; p <= 25; p++) {
      ExpectChild<TextBlock>("grdVoiesLogiques", p);
      EXPECT_EQ(TextOf(El<Grid>("grdVoiesLogiques")->Children().At(size_t(p))), std::to_string(p));
    }
    ExpectChild<TextBlock>("grdVoiesLogiques", 26);
    for (int j = 0; j < 4; j++)
      ExpectChild<CheckBox>("grdFonctionSelection", j, ("chkgrdFonction_" + std::to_string(j)).c_str());
    ExpectChild<CheckBox>("grdExit", 0, "chkgrdLogique");
    ExpectChild<plat::xaml::Button>("grdExit", 1, "btnAcquisitionExit");
    ExpectChild<CheckBox>("grdExit", 2, "chkgrdFonctions");
    // The popup has to be closed and its closing run out before the next pass changes the model
    // and opens the other window.
    CloseWindow(0);
    Advance(500);
  }
}

// The layout files as written: the period caption's two runs, the pictures
// and the box styles.
TEST_F(AcquiredChannels, TheLayoutFilesCarryTheirPicturesAndStyles) {
  for (const char* cls : {"Wnd_AcquisitionVoie", "Wnd_AcquisitionVoie10Channelsxaml"}) {
    SCOPED_TRACE(cls);
    plat::xaml::Ref<plat::xaml::UserControl> uc;
    // Created straight from its class, without the home page's opening, so the texts are those of
    // the layout: "Voie 1" and "max." where the opened window shows "Voie A1" and "min.".
    ASSERT_EQ(plat::xaml::Application::Instance().CreateObject(cls, &uc), kHrOk);
    window_ = uc.get();
    EXPECT_EQ(TextOf(El<Grid>("grdGroupeSelection")->Children().At(0)), "Période d'échantillonage max. :");
    EXPECT_EQ(Text(Box(0).get()), "Voie 1");
    const std::string xaml =
        qar_test::ReadLayout(std::string(cls) == "Wnd_AcquisitionVoie" ? "126_Wnd_AcquisitionVoie.xaml"
                                                                       : "127_Wnd_AcquisitionVoie10Channelsxaml.xaml");
    EXPECT_NE(xaml.find("<Image Source=\"#318\""), std::string::npos);
    EXPECT_NE(xaml.find("<Image Source=\"#237\""), std::string::npos);
    EXPECT_NE(xaml.find("x:Name=\"chkgrdVoie_0\""), std::string::npos);
    EXPECT_NE(xaml.find("Style=\"{StaticResource CheckBoxGeante}\""), std::string::npos);
    // A literal search: the attributes must appear in exactly this order and spacing, so even a
    // harmless reordering in the layout file fails here.
    EXPECT_NE(xaml.find("x:Name=\"chkgrdLogique\" HorizontalAlignment=\"Left\" VerticalAlignment=\"Center\" "
                        "Margin=\"24,0,0,0\" Content=\"Voies logiques\" Style=\"{StaticResource CheckBoxGrande}\""),
              std::string::npos);
    EXPECT_EQ(El<Grid>("grdVoiesLogiques")->GetVisibility(), plat::xaml::Visibility::Collapsed);
  }
  // The controls belonged to the loop's own reference, so window_ must not be used to reach them
  // any more.
  window_ = nullptr;
}

// The language is set before the page and the popup are shown, as the captions are written on
// opening. Saving a picture also checks that no layout placeholder is left visible.
TEST_F(AcquiredChannels, ItIsDrawnInFrenchAndEnglish) {
  for (int c : {0, 1, 2, 21, 204}) ChannelSetAdd(::Setup.ValidChannels.Set, uint8_t(c));
  for (uint8_t lang : {kLangFrench, kLangEnglish}) {
    SetCurrentLanguage(lang);
    Home();
    OpenFromHome();
    const bool french = lang == kLangFrench;
    EXPECT_EQ(Text(GroupBox().get()), french ? "Sélectionner le groupe" : "Select the group");
    // Channels 0, 1 and 2 make three. Channel 204, a function channel of the same module, is not
    // part of the count.
    EXPECT_EQ(CountOf(0), "(3)");
    EXPECT_EQ(CountOf(1), "(1)");
    EXPECT_FALSE(Period().empty());
    SavePicture(french ? "ui_acquired_channels" : "ui_acquired_channels_en");
    for (int t : {0, 1, 2, 10}) EXPECT_TRUE(Drawn(TabAt(t))) << t;
    for (int i : {0, 19}) EXPECT_TRUE(Drawn(Box(i).get())) << i;
    EXPECT_TRUE(Drawn(El<Grid>("grdGroupeSelection")->Children().At(1)));  // the period
    EXPECT_TRUE(Drawn(Tabs()->Children().At(2)));                          // "(3)"
    ASSERT_TRUE(Tap(TabAt(10)));
    SavePicture(french ? "ui_acquired_channels_special" : "ui_acquired_channels_special_en");
    CloseWindow(0);
    Advance(500);
  }
}

}  // namespace
