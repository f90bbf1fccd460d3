// The automatic measurements window as the time-domain page's measurement
// key opens it (window kWndCalcul with a result delegate): the count keys,
// the channel keys through the single-channel choice of the running model,
// the kind keys through the kind window, the common-channel stepper.
#include <gtest/gtest.h>

#include "core/channel_set.h"
#include "core/lang_text.h"
#include "core/setup_block.h"
#include "core/startup.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/repeat_button.h"
#include "support/channel_popup_fixture.h"
#include "ui/acquisition/channel_pick_exchange.h"
#include "ui/trace/measurement_slots.h"

namespace {

using qar_test::IsKind;
using qar_test::UiDriver;

// Opens the measurements window on slots written into Setup beforehand, then checks after a key
// both what is stored and what the window shows. A slot holds the channel at index 0 and the kind
// at index 1, and the first MeasurementCount slots are the ones in use. TapIn and RunPosted return
// the names of the posted calls, which is how a commit is seen. The channel picker answers through
// an exchange record chosen by ModelFlag, while the kind window is told its slot by
// EditedMeasurementSlot; both lie above this window until they close.
class Calculations : public qar_test::ChannelPopupTest {
 protected:
  void SetUp() override {
    ChannelPopupTest::SetUp();
    SetCurrentLanguage(kLangFrench);
  }
  void TearDown() override {
    ResetMeasurementSlotsState();
    // The picker test finishes with the flag at 1, which would send later tests to the other
    // picker and its record.
    ModelFlag = 0;
    ChannelPopupTest::TearDown();
  }
  // count slots in use, on these channels (the others keep theirs), kinds 0.
  void OpenWith(uint8_t count, std::initializer_list<uint8_t> channels) {
    ::Setup.MeasurementCount = count;
    // k advances in the second assignment, so channel and kind land in the same slot. The list may
    // be longer than count: 3 with {10, 10, 10, 99} also fills slot 3, which is not in use.
    int k = 0;
    for (uint8_t c : channels) {
      ::Setup.MeasurementSlots[k][0] = c;
      ::Setup.MeasurementSlots[k++][1] = 0;
    }
    ASSERT_NE(Open(kWndCalcul, 0), nullptr);
  }
  // Replaces the whole selection: the set is emptied before the channels are added.
  // FunctionChannelsOn is not touched here.
  static void Recorded(std::initializer_list<uint8_t> channels) {
    ::Setup.ValidChannels.Set = {};
    for (uint8_t c : channels) ChannelSetAdd(::Setup.ValidChannels.Set, c);
  }
  std::string Child(const char* grid, int k) {
    return plat::Utf16ToCp1252(UiDriver::Text(In<plat::xaml::Grid>(grid)->Children().At(size_t(k))));
  }
  bool ChildShown(const char* grid, int k) {
    return UiDriver::Visible(In<plat::xaml::Grid>(grid)->Children().At(size_t(k)));
  }
  // A row is a channel key and a kind key at the same place in two grids. A pair that disagrees is
  // reported, and the count follows the channel grid; it tells how many rows are shown, not which.
  int RowsShown() {
    int n = 0;
    for (int k = 0; k < 5; k++) {
      EXPECT_EQ(ChildShown("grdCalculVoie", k), ChildShown("grdCalculFonction", k)) << k;
      n += ChildShown("grdCalculVoie", k) ? 1 : 0;
    }
    return n;
  }
  uint8_t SlotChannel(int k) { return ::Setup.MeasurementSlots[k][0]; }
  // The picker on top hands back its result with the result signal.
  void Choose(int16_t channel) {
    Advance(100);
    (ModelFlag == 0 ? ChannelPickExchange : ChannelPickExchange10).Result = channel;
    // The exchange record has to be filled before this signal, because the window takes the
    // channel from it when the picker closes.
    CloseWindow(1);
    Advance(500);
  }
};

TEST_F(Calculations, TheLayoutHoldsItsKeysWhereTheWindowFindsThem) {
  OpenWith(1, {0});
  // The two grids of five keys are checked at their ends, 0 and 4. The stepper's keys are the odd
  // ones out: their names say VoieNb, but they sit in grdVoieFonction.
  qar_test::ExpectLayout(window_, {{"grdCalcul", nullptr, -1, IsKind<plat::xaml::Grid>},
                                   {"rbtngrdCalculNb_1", "grdCalculNb", 1, IsKind<plat::xaml::RepeatButton>},
                                   {"rbtngrdCalculNb_2", "grdCalculNb", 2, IsKind<plat::xaml::RepeatButton>},
                                   {"btngrdCalculVoie_0", "grdCalculVoie", 0, IsKind<Button>},
                                   {"btngrdCalculVoie_4", "grdCalculVoie", 4, IsKind<Button>},
                                   {"btngrdCalculFonction_0", "grdCalculFonction", 0, IsKind<Button>},
                                   {"btngrdCalculFonction_4", "grdCalculFonction", 4, IsKind<Button>},
                                   {"rbtngrdVoieNb_1", "grdVoieFonction", 1, IsKind<plat::xaml::RepeatButton>},
                                   {"rbtngrdVoieNb_2", "grdVoieFonction", 2, IsKind<plat::xaml::RepeatButton>},
                                   {"btnCalculExit", "grdCalcul", -1, IsKind<Button>}});
}

TEST_F(Calculations, NoMeasurementAtOpeningThenOne) {
  // Slot 0 is not in use at count 0, yet its channel is what the stepper shows. Channels count
  // from 0, so 5 reads "A6", and the first row to appear takes the same channel.
  OpenWith(0, {5});
  EXPECT_EQ(Child("grdCalculNb", 0), "0 calcul mathématique");
  EXPECT_EQ(RowsShown(), 0);
  EXPECT_TRUE(Shown("grdVoieFonction"));
  EXPECT_EQ(Child("grdVoieFonction", 0), "Voie A6");
  EXPECT_EQ(TapIn("rbtngrdCalculNb_2"), std::vector<std::string>{"CommitConfig"});
  EXPECT_EQ(::Setup.MeasurementCount, 1);
  EXPECT_EQ(Child("grdCalculNb", 0), "1 calcul mathématique");
  EXPECT_EQ(RowsShown(), 1);
  EXPECT_EQ(Child("grdCalculVoie", 0), "Voie A6");
  EXPECT_EQ(Child("grdCalculFonction", 0), "Valeur mini");
  // The plural starts at 2; both 0 and 1 were read in the singular above.
  TapIn("rbtngrdCalculNb_2");
  EXPECT_EQ(Child("grdCalculNb", 0), "2 calculs mathématiques");
}

TEST_F(Calculations, TheCountStaysWithinOneToFiveAndIsCommittedAlways) {
  OpenWith(5, {0, 0, 0, 0, 0});
  EXPECT_EQ(RowsShown(), 5);
  // At five the key changes nothing but still posts its commit, and the same holds for the down
  // key at one.
  EXPECT_EQ(TapIn("rbtngrdCalculNb_2"), std::vector<std::string>{"CommitConfig"});
  EXPECT_EQ(::Setup.MeasurementCount, 5);
  // Four presses go from 5 to 1. The keys stop there, although a stored count of 0 is accepted at
  // opening.
  for (int i = 0; i < 4; i++) TapIn("rbtngrdCalculNb_1");
  EXPECT_EQ(::Setup.MeasurementCount, 1);
  EXPECT_EQ(TapIn("rbtngrdCalculNb_1"), std::vector<std::string>{"CommitConfig"});
  EXPECT_EQ(::Setup.MeasurementCount, 1);
  EXPECT_EQ(RowsShown(), 1);
}

TEST_F(Calculations, TheStepperIsThereOnlyWhileTheMeasurementsShareAChannel) {
  // Channels 3 and 7 differ, so there is no common channel to step. With one measurement left,
  // slot 0 alone decides, and the stepper returns on channel 3, "A4".
  OpenWith(2, {3, 7});
  EXPECT_FALSE(Shown("grdVoieFonction"));
  TapIn("rbtngrdCalculNb_1");
  EXPECT_TRUE(Shown("grdVoieFonction"));
  EXPECT_EQ(Child("grdVoieFonction", 0), "Voie A4");
}

TEST_F(Calculations, TheStepperMovesEveryMeasurementToTheNextRecordedChannel) {
  // The stepper moves through this selection and skips the gaps, so the expected path is 10, 7, 0
  // going down and 7, 10, 30, 243 going up.
  Recorded({0, 7, 10, 30, 243});
  OpenWith(3, {10, 10, 10, 99});
  // 9 and 8 are not recorded: one press lands on 7, slot 3 (not in use) stays.
  EXPECT_EQ(TapIn("rbtngrdVoieNb_1"), std::vector<std::string>{"CommitConfig"});
  for (int k = 0; k < 3; k++) EXPECT_EQ(SlotChannel(k), 7) << k;
  EXPECT_EQ(SlotChannel(3), 99);
  EXPECT_EQ(Child("grdVoieFonction", 0), "Voie A8");
  EXPECT_EQ(Child("grdCalculVoie", 2), "Voie A8");
  TapIn("rbtngrdVoieNb_1");
  EXPECT_EQ(SlotChannel(0), 0);
  // A1: down changes nothing, yet commits.
  EXPECT_EQ(TapIn("rbtngrdVoieNb_1"), std::vector<std::string>{"CommitConfig"});
  EXPECT_EQ(SlotChannel(0), 0);
  // Two presses: 0 to 7, then 7 to 10. The checks from here on look at different slots in turn,
  // since the three in use move together.
  TapIn("rbtngrdVoieNb_2");
  TapIn("rbtngrdVoieNb_2");
  EXPECT_EQ(SlotChannel(1), 10);
  TapIn("rbtngrdVoieNb_2");
  EXPECT_EQ(SlotChannel(2), 30);
  // The function channels count only with the selection's flag.
  ::Setup.ValidChannels.FunctionChannelsOn = 0;
  // 243 is in the set, but with the flag at 0 it is passed over; nothing else lies above 30, so
  // the channel stays.
  TapIn("rbtngrdVoieNb_2");
  EXPECT_EQ(SlotChannel(0), 30);
  ::Setup.ValidChannels.FunctionChannelsOn = 1;
  TapIn("rbtngrdVoieNb_2");
  EXPECT_EQ(SlotChannel(0), 243);
  // The last channel: up changes nothing.
  TapIn("rbtngrdVoieNb_2");
  EXPECT_EQ(SlotChannel(0), 243);
  EXPECT_EQ(Child("grdVoieFonction", 0), "Voie FJ4");
}

TEST_F(Calculations, AChannelKeyStoresThePickersChoiceForItsSlot) {
  for (uint32_t model : {0u, 1u}) {
    SCOPED_TRACE(model);
    ModelFlag = model;
    OpenWith(3, {1, 2, 3});
    ASSERT_TRUE(TapName("btngrdCalculVoie_2"));
    Advance(5);
    ASSERT_EQ(PopupStackIds().back(),
              model ? kWndValidationVoieSingleAndFunction10Channels : kWndValidationVoieSingleAndFunction);
    const ChannelPickRecord& exchange = model ? ChannelPickExchange10 : ChannelPickExchange;
    // The picker starts from the channel stored in the slot whose key was tapped: slot 2 holds 3.
    EXPECT_EQ(exchange.Initial, 3);
    EXPECT_EQ(exchange.FunctionOption, 1);
    // Remembers which slot the choice belongs to, as the picker's result carries a channel and no
    // slot.
    EXPECT_EQ(CalculChannelSlot, 2u);
    // Function channels start at 204 with "FA1" and run four to a letter: 204 + 9 * 4 + 3 = 243 is
    // "FJ4", the highest one accepted, which is why 244 is refused below.
    Choose(204);
    EXPECT_EQ(SlotChannel(2), 204);
    EXPECT_EQ(Child("grdCalculVoie", 2), "Voie FA1");
    EXPECT_EQ(RunPosted(), std::vector<std::string>{"CommitConfig"});
    // No channel, or none the setup knows: nothing stored.
    for (int16_t bad : {int16_t(-1), int16_t(244)}) {
      ASSERT_TRUE(TapName("btngrdCalculVoie_2"));
      Advance(5);
      Choose(bad);
      EXPECT_EQ(SlotChannel(2), 204) << bad;
    }
    EXPECT_TRUE(StillOpen());
    // The next round opens the window afresh, with its slots written again and the other model's
    // picker.
    RemoveTopWindow();
  }
}

TEST_F(Calculations, AKindKeyOpensTheKindWindowAndShowsItsChoice) {
  OpenWith(2, {0, 0});
  ASSERT_TRUE(TapName("btngrdCalculFonction_1"));
  Advance(100);
  ASSERT_EQ(PopupStackIds().back(), kWndFctMath);
  // Tells the kind window which slot it edits. The test uses the second row, so that a choice
  // stored in row 0 by mistake would show.
  EXPECT_EQ(EditedMeasurementSlot, 1u);
  plat::xaml::UserControl* kinds = PopupControls[PopupDepth].get();
  ASSERT_TRUE(Tap(Find<RadioButton>(kinds, "rbtgrdFctMath_8").get()));
  ASSERT_TRUE(Tap(Find<Button>(kinds, "btngrdFctMath_20").get()));
  Advance(500);
  EXPECT_EQ(PopupStackIds().back(), kWndCalcul);
  EXPECT_EQ(::Setup.MeasurementSlots[1][1], 8);
  EXPECT_EQ(Child("grdCalculFonction", 1), "Fréquence");
  EXPECT_EQ(Child("grdCalculFonction", 0), "Valeur mini");
  // A stored kind beyond the list names nothing.
  ::Setup.MeasurementSlots[0][1] = 19;
  // The 19 was written straight into the slot, so the kind window is opened and left with no
  // choice made, just to have the key's text read again.
  ASSERT_TRUE(TapName("btngrdCalculFonction_0"));
  Advance(100);
  ASSERT_TRUE(Tap(Find<Button>(PopupControls[PopupDepth].get(), "btngrdFctMath_20").get()));
  Advance(500);
  EXPECT_EQ(Child("grdCalculFonction", 0), "");
  ASSERT_TRUE(TapName("btnCalculExit"));
  EXPECT_EQ(results_, 1);
}

TEST_F(Calculations, IsDrawnInBothLanguages) {
  const uint8_t slots[3][2] = {{2, 0}, {2, 17}, {2, 14}};  // the stepper shown
  for (uint8_t lang : {kLangFrench, kLangEnglish}) {
    ShowInLanguage(lang);
    ::Setup.MeasurementCount = 3;
    // Copied by hand because OpenWith would set the kinds to 0, and the picture is meant to show
    // three different ones.
    for (int k = 0; k < 3; k++) std::copy(std::begin(slots[k]), std::end(slots[k]), ::Setup.MeasurementSlots[k]);
    ASSERT_NE(Open(kWndCalcul, 0), nullptr);
    SavePicture(lang == kLangFrench ? "ui_wnd_calcul_fr" : "ui_wnd_calcul_en");
    RemoveTopWindow();
  }
}

}  // namespace
