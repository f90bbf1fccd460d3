// The channel list as the time-domain page opens it: ChosenChannel preset,
// window kWndChoixVoie opened with a result delegate, the radios tapped
// through the host, the choice read back after the exit key.
#include <cstring>
#include <gtest/gtest.h>

#include "core/lang_text.h"
#include "core/setup_block.h"
#include "support/channel_popup_fixture.h"
#include "ui/channels/channel_choice_exchange.h"

namespace {

using qar_test::IsKind;

// Checks the list window through the global ChosenChannel, which carries the channel both ways:
// OpenWith writes it before the window is built, a tap on a radio overwrites it, and the test
// reads it again after closing. Channel and radio numbers agree for 0 to 3 but not for the
// function channels, so the cases name both. TearDown clears the shared choice state so that a
// preset can't reach the next test.
class ChannelList : public qar_test::ChannelPopupTest {
 protected:
  void TearDown() override {
    ResetChannelChoiceState();
    ChannelPopupTest::TearDown();
  }
  void OpenWith(uint8_t chosen) {
    ChosenChannel = chosen;
    ASSERT_NE(Open(kWndChoixVoie, 0), nullptr);
  }
  static std::string Radio(int r) { return "rbtgrdChoixVoie_" + std::to_string(r); }
  // The field is filled with blanks up to its last byte and the name is copied without a
  // terminator, so the window sees a blank-padded name. An empty name becomes a field of blanks.
  static void Name(uint8_t c, const char* name) {
    std::memset(::Setup.ChannelNames[c], ' ', sizeof ::Setup.ChannelNames[c] - 1);
    std::memcpy(::Setup.ChannelNames[c], name, std::strlen(name));
  }
};

TEST_F(ChannelList, TheLayoutHoldsTenChannelsAndTheExitKey) {
  OpenWith(0);
  std::vector<qar_test::LayoutElement> table;
  std::vector<std::string> names;
  // The names are completed before the table takes their c_str() pointers; growing the vector
  // afterwards could move the strings and leave those pointers dangling.
  for (int r = 0; r < 10; r++) names.push_back(Radio(r));
  for (int r = 0; r < 10; r++) table.push_back({names[r].c_str(), "grdChoixVoie", r, IsKind<RadioButton>});
  table.push_back({"btnChoixVoieExit", "grdChoixVoie", 10, IsKind<Button>});
  qar_test::ExpectLayout(window_, table);
}

TEST_F(ChannelList, OnlyTheFirstFourChannelsAreOfferedUnderTheirNames) {
  // The "%s" catches a name being used as a format string instead of as plain text.
  Name(0, "Pression 100%s");  // shown as it stands
  Name(2, "");
  OpenWith(0);
  EXPECT_EQ(TextOf("rbtgrdChoixVoie_0"), "A1 : Pression 100%s");
  EXPECT_EQ(TextOf("rbtgrdChoixVoie_2"), "A3 :  ");  // a blank name keeps one blank
  for (int r = 0; r < 10; r++) EXPECT_EQ(Shown(Radio(r).c_str()), r < 4) << r;
  EXPECT_EQ(TextOf("rbtgrdChoixVoie_6").substr(0, 6), "FA1 : ");  // written, though hidden
  EXPECT_TRUE(Shown("btnChoixVoieExit"));
}

TEST_F(ChannelList, TheChosenChannelIsCheckedAndHandedBackAtTheExit) {
  struct Case {
    uint8_t chosen;
    int checked;  // -1: none
  };
  // 205 is the second function channel: FA1 is 204 and sits on radio 6, so 205 checks radio 7,
  // although that radio is hidden. 6 checks nothing, because radio 6 stands for channel 204 and
  // not for channel 6.
  for (const Case& c : {Case{2, 2}, Case{0, 0}, Case{205, 7}, Case{100, -1}, Case{6, -1}}) {
    // The cast makes the trace print a number; a uint8_t would be printed as a character.
    SCOPED_TRACE(int(c.chosen));
    OpenWith(c.chosen);
    for (int r = 0; r < 10; r++) EXPECT_EQ(Checked(Radio(r).c_str()), r == c.checked) << r;
    // Closing without a click hands the preset back.
    ASSERT_TRUE(TapName("btnChoixVoieExit"));
    Advance(500);
    EXPECT_EQ(results_, 1);
    EXPECT_EQ(ChosenChannel, c.chosen);
  }
}

TEST_F(ChannelList, AClickChoosesAndOnlyTheExitKeyHandsItOver) {
  OpenWith(2);
  TapIn("rbtgrdChoixVoie_0");
  EXPECT_EQ(ChosenChannel, 0);
  EXPECT_EQ(results_, 0);
  EXPECT_TRUE(StillOpen());
  ASSERT_TRUE(TapName("btnChoixVoieExit"));
  EXPECT_EQ(results_, 1);
  EXPECT_EQ(ChosenChannel, 0);
}

TEST_F(ChannelList, IsDrawnInBothLanguages) {
  Name(0, "Tension réseau");
  Name(1, "Courant");
  for (uint8_t lang : {kLangFrench, kLangEnglish}) {
    ShowInLanguage(lang);
    OpenWith(1);
    SavePicture(lang == kLangFrench ? "ui_wnd_choix_voie_fr" : "ui_wnd_choix_voie_en");
    RemoveTopWindow();
  }
}

}  // namespace
