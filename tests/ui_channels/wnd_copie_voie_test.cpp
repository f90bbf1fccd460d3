// The template channel window as the trigger page opens it: window
// kWndCopieVoie opened with a result delegate, boxes and keys tapped through
// the host, the template selection read back.
#include <cstring>
#include <gtest/gtest.h>

#include "core/channel_set.h"
#include "core/lang_text.h"
#include "core/setup_block.h"
#include "platform/xaml/button.h"
#include "platform/xaml/check_box.h"
#include "support/window_opener.h"

namespace {

using plat::xaml::CheckBox;

// Works on the template set inside the setup block, which is the only state between test and
// window. OpenWith rebuilds that set and then opens the window, so the boxes start from a known
// selection; taps are checked against the set through InTemplate, without waiting for the window
// to close. Box looks its element up by name at each call.
class TemplateChannels : public qar_test::WindowTest {
 protected:
  void OpenWith(std::initializer_list<uint8_t> channels) {
    // Clearing first makes the set hold exactly the listed channels, with nothing left from an
    // earlier opening in the same test.
    std::memset(&::Setup.ChannelSelection4E9C.Set, 0, sizeof ::Setup.ChannelSelection4E9C.Set);
    for (uint8_t c : channels) ChannelSetAdd(::Setup.ChannelSelection4E9C.Set, c);
    ASSERT_NE(Open(kWndCopieVoie), nullptr);
  }
  plat::xaml::Ref<CheckBox> Box(int i) { return Element<CheckBox>(("chkgrdCopieVoie_" + std::to_string(i)).c_str()); }
  static bool InTemplate(uint8_t c) { return ChannelSetTest(::Setup.ChannelSelection4E9C.Set, c) != 0; }
};

TEST_F(TemplateChannels, TheLayoutHoldsSixBoxesAndTwoKeys) {
  OpenWith({});
  for (int i = 0; i < 6; i++)
    ExpectChild<CheckBox>("grdCopieVoie", i, ("chkgrdCopieVoie_" + std::to_string(i)).c_str());
  ExpectChild<plat::xaml::Button>("grdCopieVoie", 6, "btngrdCopieVoie_6");
  ExpectChild<plat::xaml::Button>("grdCopieVoie", 7, "btngrdCopieVoie_7");
}

TEST_F(TemplateChannels, ATickIsStoredAtOnceAndTheCrossUndoesNothing) {
  // The copy below brings no terminator, so the zeros written here end the name.
  std::memset(::Setup.ChannelNames[0], 0, sizeof ::Setup.ChannelNames[0]);
  std::memcpy(::Setup.ChannelNames[0], "Pression cuve principale 1", 26);  // 26 characters
  std::strcpy(::Setup.ChannelNames[1], "Temp");
  OpenWith({1, 3});
  EXPECT_EQ(qar_test::UiDriver::TextUtf8(Box(0).get()), "A1 : Pression cuve principale 1");
  EXPECT_EQ(qar_test::UiDriver::TextUtf8(Box(1).get()), "A2 : Temp");
  EXPECT_FALSE(Box(0)->GetIsChecked());
  EXPECT_TRUE(Box(1)->GetIsChecked());
  EXPECT_FALSE(Box(2)->GetIsChecked());
  EXPECT_TRUE(Box(3)->GetIsChecked());
  // Six boxes exist in the layout, but the last two stay hidden; a visible box i stands for
  // channel i.
  for (int i = 0; i < 4; i++) EXPECT_TRUE(Box(i)->IsVisibleInTree()) << i;
  EXPECT_FALSE(Box(4)->IsVisibleInTree());
  EXPECT_FALSE(Box(5)->IsVisibleInTree());

  // Box 3 starts ticked, so the tap removes channel 3 while channel 1 keeps its place. The tap on
  // box 0 then adds a channel that was absent, which covers both directions.
  ASSERT_TRUE(Tap(Box(3).get()));
  EXPECT_FALSE(InTemplate(3));
  EXPECT_TRUE(InTemplate(1));
  ASSERT_TRUE(Tap(Box(0).get()));
  EXPECT_TRUE(InTemplate(0));
  ASSERT_TRUE(TapName("btngrdCopieVoie_7"));
  // The result is counted before time advances, the removal of the window after it. The set is
  // then read once more to show that leaving by this key restores neither change.
  EXPECT_EQ(results_, 1);
  Advance(5);
  EXPECT_FALSE(StillOpen());
  EXPECT_FALSE(InTemplate(3));
  EXPECT_TRUE(InTemplate(0));
}

TEST_F(TemplateChannels, IsDrawnWithItsBoxesInBothLanguages) {
  std::strcpy(::Setup.ChannelNames[0], "Pression");
  for (uint8_t lang : {kLangFrench, kLangEnglish}) {
    ShowInLanguage(lang);
    OpenWith({0, 2});
    SavePicture(lang == kLangFrench ? "ui_wnd_copie_voie_fr" : "ui_wnd_copie_voie_en");
    RemoveTopWindow();
  }
}

}  // namespace
