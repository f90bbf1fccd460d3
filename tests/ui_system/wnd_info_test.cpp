// The information window: its text as it stands and cut to 1,023
// characters; with its key (InfoWindowClosable 1) it closes without a
// result; without it, it is a wait notice that ignores taps until its opener
// changes its enabled state and removes it.
#include <gtest/gtest.h>
#include <string>

#include "core/lang_text.h"
#include "platform/os/codepage.h"
#include "platform/xaml/button.h"
#include "platform/xaml/text_block.h"
#include "support/shell_test_support.h"
#include "support/window_opener.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/message_exchange.h"
#include "ui/shell/popup_stack.h"

namespace {

using plat::xaml::Button;

class InfoWindow : public qar_test::WindowTest {
 protected:
  void TearDown() override {
    InfoWindowClosable = 0;
    WindowTest::TearDown();
  }
  std::string Shown() {
    return plat::Utf16ToCp1252(qar_test::UiDriver::Text(Element<plat::xaml::TextBlock>("txtInfo").get()));
  }
};

TEST_F(InfoWindow, TheTextIsShownAsItStandsAndCutToItsField) {
  InfoWindowClosable = 1;
  for (const auto& [text, shown] : {std::pair<std::string, std::string>{"50 %d %s", "50 %d %s"},
                                    {std::string(1500, 'i'), std::string(1023, 'i')}}) {
    plat::Cp1252ToUtf16(text.c_str(), InfoText, std::size(InfoText));
    ASSERT_NE(Open(kWndInfo), nullptr);
    EXPECT_EQ(Shown(), shown);
    RemoveTopWindow();
  }
}

TEST_F(InfoWindow, WithItsKeyItClosesWithoutAResult) {
  InfoWindowClosable = 1;
  plat::Cp1252ToUtf16(
      "Copie termin\xE9"
      "e",
      InfoText, std::size(InfoText));
  ASSERT_NE(Open(kWndInfo), nullptr);
  ASSERT_TRUE(TapName("btnInfoExit"));
  Advance(10);
  EXPECT_TRUE(PopupStackIds().empty());
  EXPECT_EQ(results_, 0);
}

TEST_F(InfoWindow, WithoutItsKeyOnlyTheProgramRemovesIt) {
  InfoWindowClosable = 0;
  plat::Cp1252ToUtf16("Attendez svp . . .", InfoText, std::size(InfoText));
  ASSERT_NE(Open(kWndInfo), nullptr);
  auto key = Element<Button>("btnInfoExit");
  EXPECT_FALSE(qar_test::UiDriver::Visible(key.get()));
  // Taps on the window, and a click of the hidden key, change nothing.
  ASSERT_TRUE(Tap(Element<plat::xaml::TextBlock>("txtInfo").get()));
  key->PerformClick();
  Advance(10);
  EXPECT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndInfo});
  // The opener ends the wait: its handler runs and removes the notice.
  window_->SetIsEnabled(false);
  window_->SetIsEnabled(true);
  Advance(5);
  EXPECT_EQ(results_, 1);
  RemoveTopWindow();
  EXPECT_TRUE(PopupStackIds().empty());
}

}  // namespace

namespace {

TEST_F(InfoWindow, TheWindowIsDrawnWithItsTextAndKey) {
  InfoWindowClosable = 1;
  for (uint8_t lang : {kLangFrench, kLangEnglish}) {
    ShowInLanguage(lang);
    plat::Cp1252ToUtf16(lang == kLangFrench ? "Relancer l'enregistreur" : "Restart the recorder ", InfoText,
                        std::size(InfoText));
    ASSERT_NE(Open(kWndInfo), nullptr);
    SavePicture(std::string("ui_system_wnd_info") + (lang == kLangFrench ? "_fr" : "_en"));
    RemoveTopWindow();
  }
}

}  // namespace
