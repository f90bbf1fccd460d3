// The filter popup as the channel pages open it: the choice stored at once,
// the cut-off typed on the keypad and held to 0.01..10 Hz, each change handed
// to the engine once.
#include <cmath>
#include <cstddef>
#include <gtest/gtest.h>

#include "core/lang_text.h"
#include "core/setup_block.h"
#include "support/channel_popup_fixture.h"

namespace {

// Follows one input's filter switch and cut-off through the setup block, the popup and the number
// pad laid over it. A test writes the stored values by offset, opens the popup, taps, and compares
// the posted hand-overs as whole lists, so a missing or doubled one fails. RunPosted must follow a
// keypad entry, because the hand-over is posted and not made on the spot.
constexpr size_t kFilterOn = offsetof(SetupBlock, ChannelFilterOn);          // u8 per input
// The offsets point at element 0. The switch takes one byte per input and the cut-off four, so
// input 7 is at kFilterOn + 7 and kFilterCutoff + 28.
constexpr size_t kFilterCutoff = offsetof(SetupBlock, ChannelFilterCutoff);  // f32 per input

class FilterPopup : public qar_test::ChannelPopupTest {};

TEST_F(FilterPopup, TheChoiceIsStoredAndShowsTheCutoffKey) {
  const uint8_t c = 7;  // A8
  SetSetupByte(kFilterOn + c, 0);
  SetSetupFloat(kFilterCutoff + 4 * c, 10.0f);
  Open(kWndFiltre, c);
  // Opening alone already hands the channel over, even when the stored switch needs no repair.
  EXPECT_EQ(opened_posts_, ChannelChange());
  EXPECT_TRUE(Checked("rbtgrdFiltre_0"));
  EXPECT_FALSE(Checked("rbtgrdFiltre_1"));
  EXPECT_FALSE(Shown("btngrdEntreeFiltre_2"));
  EXPECT_EQ(TextOf("rbtgrdFiltre_0"), "Sans");
  EXPECT_EQ(TextOf("rbtgrdFiltre_1"), "Avec");

  // One tap changes two radios, as the other one of the group loses its check, yet just one
  // hand-over may result.
  EXPECT_EQ(TapIn("rbtgrdFiltre_1"), ChannelChange());  // once, not twice
  EXPECT_EQ(SetupByte(kFilterOn + c), 1);
  EXPECT_TRUE(Shown("btngrdEntreeFiltre_2"));
  EXPECT_EQ(TextOf("btngrdEntreeFiltre_2"), "10.00 Hz");

  EXPECT_EQ(TapIn("rbtgrdFiltre_0"), ChannelChange());
  EXPECT_EQ(SetupByte(kFilterOn + c), 0);
  EXPECT_FALSE(Shown("btngrdEntreeFiltre_2"));
  // Neither choice closes the popup or signals a result.
  EXPECT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndFiltre});
  EXPECT_EQ(results_, 0);

  TapIn("btngrdFiltre_9");
  Advance(5);
  EXPECT_EQ(results_, 1);  // the opener's result signal
  EXPECT_TRUE(PopupStackIds().empty());
}

// A stored value past the grid's four children becomes "Sans"; 2 and 3 stay,
// with neither choice ticked and no cut-off key.
TEST_F(FilterPopup, AStoredValuePastTheGridIsRepairedToNone) {
  // The grid has four children, so 3 is the last index that is kept and 4 the first that is reset.
  // 2 and 3 are the indexes of the cut-off key and the exit key, which is why no radio is ticked
  // for them.
  const struct { uint8_t stored, kept; } cases[] = {{2, 2}, {3, 3}, {4, 0}, {200, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.stored));
    SetSetupByte(kFilterOn + 3, c.stored);
    Open(kWndFiltre, 3);
    EXPECT_EQ(SetupByte(kFilterOn + 3), c.kept);
    EXPECT_EQ(Checked("rbtgrdFiltre_0"), c.kept == 0);
    EXPECT_FALSE(Checked("rbtgrdFiltre_1"));
    EXPECT_FALSE(Shown("btngrdEntreeFiltre_2"));
    TapIn("btngrdFiltre_9");
    Advance(5);
  }
}

TEST_F(FilterPopup, TheCutoffIsTypedOnTheKeypadAndHeldToItsRange) {
  const uint8_t c = 0;  // A1
  SetSetupByte(kFilterOn + c, 1);
  SetSetupFloat(kFilterCutoff, 5.0f);
  Open(kWndFiltre, c);
  const struct {
    const char* typed;
    float stored;
    const char* shown;
  } cases[] = {
      {"25", 10.0f, "10.00 Hz"},
      {"0.001", 0.01f, "0.01 Hz"},
      {"-5", 0.01f, "0.01 Hz"},
      {"1.5", 1.5f, "1.50 Hz"},
  };
  // The rounds build on each other: "-5" starts with 0.01 already stored and is held to 0.01
  // again, and a hand-over is still expected although the value did not change.
  for (const auto& k : cases) {
    SCOPED_TRACE(k.typed);
    // Opening the keypad posts nothing; the hand-over comes with the accepted value.
    EXPECT_TRUE(TapIn("btngrdEntreeFiltre_2").empty());
    ASSERT_NE(Keypad(), nullptr);
    EXPECT_EQ(KeypadLegend(), "Filtre A1");
    EXPECT_EQ(KeypadHint(), "Min = 0.01, Max = 10.00");
    Enter(k.typed);
    EXPECT_EQ(RunPosted(), ChannelChange());
    EXPECT_FLOAT_EQ(SetupFloat(kFilterCutoff), k.stored);
    EXPECT_EQ(TextOf("btngrdEntreeFiltre_2"), k.shown);
    EXPECT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndFiltre});  // the filter window stays
  }
  // A keypad answer that is no number.
  TapIn("btngrdEntreeFiltre_2");
  ASSERT_NE(Keypad(), nullptr);
  // The answer is written straight into the exchange and the pad closed with 1. NaN compares false
  // with both bounds, so a plain "below minimum, above maximum" test would let it through. 1.5 was
  // stored before, so reading 0.01 shows that the value was replaced by the minimum and not just
  // ignored.
  NumPadExchange.accepted = 1;
  NumPadExchange.value = NAN;
  CloseWindow(1);
  Advance(5);
  EXPECT_EQ(RunPosted(), ChannelChange());
  EXPECT_FLOAT_EQ(SetupFloat(kFilterCutoff), 0.01f);
  EXPECT_EQ(results_, 0);
}

TEST_F(FilterPopup, ACancelledKeypadChangesNothing) {
  SetSetupByte(kFilterOn + 12, 1);
  SetSetupFloat(kFilterCutoff + 4 * 12, 2.5f);
  Open(kWndFiltre, 12);
  TapIn("btngrdEntreeFiltre_2");
  EXPECT_EQ(KeypadDisplay(), u"+2,5Hz");  // the French decimal comma
  // A digit is typed before the cancel, so the test also covers a half-made entry being dropped.
  Keys({"7", "cancel"});
  EXPECT_TRUE(RunPosted().empty());
  EXPECT_FLOAT_EQ(SetupFloat(kFilterCutoff + 4 * 12), 2.5f);
  // The key keeps the decimal point and two places, while the keypad shows the same value with the
  // decimal sign of the language.
  EXPECT_EQ(TextOf("btngrdEntreeFiltre_2"), "2.50 Hz");
  EXPECT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndFiltre});
  EXPECT_EQ(results_, 0);
}

TEST_F(FilterPopup, TheLayoutHasThePartsNamesKindsAndOrder) {
  using qar_test::IsKind;
  using qar_test::UiDriver;
  SetSetupByte(kFilterOn, 1);
  SetSetupFloat(kFilterCutoff, 1.5f);
  for (uint8_t lang : {kLangFrench, kLangEnglish}) {
    ShowInLanguage(lang);
    Open(kWndFiltre, 0);
    // The number in an element's name is not always its place: btngrdFiltre_9 is child 3 of the
    // grid.
    qar_test::ExpectLayout(window_, {
                                        {"grdFiltre", nullptr, -1, IsKind<plat::xaml::Grid>},
                                        {"rbtgrdFiltre_0", "grdFiltre", 0, IsKind<RadioButton>},
                                        {"rbtgrdFiltre_1", "grdFiltre", 1, IsKind<RadioButton>},
                                        {"btngrdEntreeFiltre_2", "grdFiltre", 2, IsKind<Button>},
                                        {"btngrdFiltre_9", "grdFiltre", 3, IsKind<Button>},
                                    });
    // This count is also the limit of the repair at opening: stored switch values from 4 upwards
    // are reset.
    EXPECT_EQ(In<plat::xaml::Grid>("grdFiltre")->Children().Count(), 4u);
    EXPECT_EQ(In<RadioButton>("rbtgrdFiltre_0")->GetGroupName(), "grpFiltre");
    EXPECT_EQ(TextOf("rbtgrdFiltre_1"), lang == kLangFrench ? "Avec" : "With");
    EXPECT_EQ(TextOf("btngrdEntreeFiltre_2"), "1.50 Hz");
    SavePng(lang == kLangFrench ? "ui_wnd_filtre_fr.png" : "ui_wnd_filtre_en.png");
    // The keypad over it, reached from the cut-off key.
    TapIn("btngrdEntreeFiltre_2");
    ASSERT_NE(Keypad(), nullptr);
    EXPECT_EQ(KeypadLegend(), lang == kLangFrench ? "Filtre A1" : "Filter A1");
    EXPECT_EQ(KeypadDisplay(), lang == kLangFrench ? u"+1,5Hz" : u"+1.5Hz");
    EXPECT_EQ(UiDriver::Text(Find<Button>(Keypad(), "btngrdNumUnite_2").get()), u"mHz");
    SavePng(lang == kLangFrench ? "ui_wnd_filtre_keypad_fr.png" : "ui_wnd_filtre_keypad_en.png");
    // The keypad is cancelled and then the popup closed, in that order, so the next language
    // starts with no window open.
    Keys({"cancel"});
    TapIn("btngrdFiltre_9");
    Advance(5);
  }
}

}  // namespace
