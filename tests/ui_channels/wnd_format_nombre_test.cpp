// The number format window as the scaling and function-channel windows open
// it: CurrentChannel set, window kWndFormatNombre opened with a result
// delegate, the radios tapped through the host, the setup byte read back.
#include <gtest/gtest.h>

#include "core/lang_text.h"
#include "core/setup_block.h"
#include "platform/xaml/button.h"
#include "platform/xaml/radio_button.h"
#include "support/window_opener.h"
#include "ui/shell/call_queue.h"

namespace {

using plat::xaml::RadioButton;

// Drives the number format window over one channel's ChannelScaleMode byte. OpenWith selects the
// channel and writes the code before opening, since the window reads both to decide which radio to
// tick. The tests then look at the radios through Checked, or tap them by name and read the same
// byte back. A tap stores at once and leaves the window open; the exit key gives the result.
class NumberFormat : public qar_test::WindowTest {
 protected:
  static constexpr uint8_t kChannel = 210;  // a function channel
  void OpenWith(uint8_t code) {
    CurrentChannel = kChannel;
    ::Setup.ChannelScaleMode[kChannel] = code;
    // A fatal assertion needs a function that returns void, so the helper hands nothing back and
    // the tests reach the radios by name.
    ASSERT_NE(Open(kWndFormatNombre), nullptr);
  }
  bool Checked(int k) {
    return Element<RadioButton>(("rbtgrdChoixFormat_" + std::to_string(k)).c_str())->GetIsChecked();
  }
};

TEST_F(NumberFormat, TheLayoutHoldsTheThreeFormatsAndTheExitKey) {
  OpenWith(0);
  for (int k = 0; k < 3; k++)
    ExpectChild<RadioButton>("grdChoixFormat", k, ("rbtgrdChoixFormat_" + std::to_string(k)).c_str());
  EXPECT_TRUE(Element<plat::xaml::Button>("btnChoixFormatExit"));
}

TEST_F(NumberFormat, OpensOnTheStoredFormat) {
  SetCurrentLanguage(kLangFrench);
  OpenWith(2);
  EXPECT_EQ(qar_test::UiDriver::TextUtf8(Element<RadioButton>("rbtgrdChoixFormat_0").get()), "ISO");
  EXPECT_EQ(qar_test::UiDriver::TextUtf8(Element<RadioButton>("rbtgrdChoixFormat_1").get()), "Exposant");
  EXPECT_EQ(qar_test::UiDriver::TextUtf8(Element<RadioButton>("rbtgrdChoixFormat_2").get()), "Fixe");
  EXPECT_FALSE(Checked(0));
  EXPECT_FALSE(Checked(1));
  EXPECT_TRUE(Checked(2));
  // Takes the window down without its exit key, so that the next OpenWith loads a fresh one.
  RemoveTopWindow();
  OpenWith(3);  // an unknown code: nothing checked
  for (int k = 0; k < 3; k++) EXPECT_FALSE(Checked(k)) << k;
}

TEST_F(NumberFormat, EachClickStoresAndPostsTheCommitAndTheRescale) {
  OpenWith(2);
  // Empties the queue after the opening, so that the 2 counted below come from the tap alone.
  ResetCallQueueState();
  ASSERT_TRUE(TapName("rbtgrdChoixFormat_1"));
  EXPECT_EQ(::Setup.ChannelScaleMode[kChannel], 1);
  EXPECT_EQ(PendingBackgroundCalls(), 2);  // CommitConfig, DeferredUpdateSelectedChannel
  EXPECT_TRUE(StillOpen());
  EXPECT_EQ(results_, 0);
  ResetCallQueueState();
  ASSERT_TRUE(TapName("rbtgrdChoixFormat_0"));
  EXPECT_EQ(::Setup.ChannelScaleMode[kChannel], 0);
  ASSERT_TRUE(TapName("btnChoixFormatExit"));
  EXPECT_EQ(results_, 1);
  // The exit key gives the result but undoes nothing: the byte keeps the 0 just tapped, not the 2
  // it opened with.
  EXPECT_EQ(::Setup.ChannelScaleMode[kChannel], 0);
  Advance(5);
  EXPECT_FALSE(StillOpen());
}

TEST_F(NumberFormat, IsDrawnInBothLanguages) {
  for (uint8_t lang : {kLangFrench, kLangEnglish}) {
    ShowInLanguage(lang);
    OpenWith(1);
    SavePicture(lang == kLangFrench ? "ui_wnd_format_nombre_fr" : "ui_wnd_format_nombre_en");
    RemoveTopWindow();
  }
}

}  // namespace
