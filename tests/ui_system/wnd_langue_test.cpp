// The language window as the configuration page's language key opens it: a
// flag key sets the language and the date order (month first for English
// only), and the page, its flag and its status bar follow; the exit key
// changes nothing.
#include <gtest/gtest.h>

#include "config_page_fixture.h"
#include "core/lang_text.h"
#include "platform/xaml/stack_panel.h"

namespace {

using qar_test::UiDriver;

class LanguageWindow : public qar_test::ConfigPageTest {
 protected:
  void SetUp() override {
    ConfigPageTest::SetUp();
    const char* key = "Comm\\AX88772B1\\Parms\\TcpIp";
    EXPECT_EQ(plat::registry::CreateKey(plat::registry::Root::LocalMachine, key), 0);
    EXPECT_EQ(plat::registry::SetString(plat::registry::Root::LocalMachine, key, "IpAddress",
                                        std::u16string(u"192.168.1.5") + u'\0'),
              0);
    EXPECT_EQ(plat::registry::SetDword(plat::registry::Root::LocalMachine, key, "EnableDHCP", 0), 0);
  }
  void TearDown() override {
    SetCurrentLanguage(kLangFrench);
    ConfigPageTest::TearDown();
  }
  void OpenIt() {
    ReachConfigPage();
    TapPageKey("btngrdMisc_1");
    ASSERT_EQ(TopId(), kWndLangue);
    RunPosted();
  }
  // Taps a flag key of the window; what it handed to the engine.
  std::vector<std::string> Choose(const char* key) {
    EXPECT_TRUE(TapTop(key)) << key;
    Advance(500);
    return RunPosted();
  }
  int FlagShown() {
    auto* flags = dynamic_cast<plat::xaml::StackPanel*>(In<Button>("btngrdMisc_1")->GetContentElement());
    int shown = -1;
    for (size_t i = 0; i < flags->Children().Count(); i++)
      if (UiDriver::Visible(flags->Children().At(i))) shown = shown == -1 ? int(i) : -2;
    return shown;
  }
};

TEST_F(LanguageWindow, EnglishSetsMonthFirstAndThePageFollows) {
  ::Setup.DateFormat = 2;
  OpenIt();
  EXPECT_EQ(TopTextAt("grdLangue", 7), "Langue");
  EXPECT_EQ(Choose("btngrdLangue_1"), std::vector<std::string>{"CommitConfig"});
  EXPECT_TRUE(PopupStackIds().empty());
  EXPECT_EQ(CurrentLanguage(), kLangEnglish);
  EXPECT_EQ(::Setup.DateFormat, 1);
  EXPECT_EQ(FlagShown(), 1);
  EXPECT_EQ(TextAt("grdMisc", 0), "Language");
  EXPECT_EQ(TextAt("grdMisc", 7), "Additional option");
  EXPECT_EQ(TextAt("grdConfig", 1), "Load On disk");
  // Only the texts were refreshed: the network key shows the two-line form
  // until the next network summary.
  EXPECT_EQ(TextAt("grdReseau", 0), "Network\n192.168.001.005");
  RefreshConfigNetworkSummary();
  EXPECT_EQ(TextAt("grdReseau", 0), "Network 192.168.001.005");
  Advance(25);
  const std::string clock = TextAt("grdMisc", 5);
  EXPECT_EQ(clock.substr(clock.find('\n')), "\nJanuary 05 2024") << clock;
  // The status bar's menu caption is in English too.
  auto status = In<plat::xaml::UserControl>("usrStatusConfig");
  auto bar = Find<plat::xaml::Grid>(status.get(), "grdStatus");
  ASSERT_TRUE(bar);
  EXPECT_EQ(KeyCaption(bar->Children().At(38)), "Main\nmenu");
}

TEST_F(LanguageWindow, EveryOtherLanguageSetsDayFirst) {
  for (int i : {0, 2, 3, 4, 5}) {
    SCOPED_TRACE(i);
    ::Setup.DateFormat = 1;
    OpenIt();
    const std::string key = "btngrdLangue_" + std::to_string(i);
    Choose(key.c_str());
    EXPECT_EQ(CurrentLanguage(), i);
    EXPECT_EQ(::Setup.DateFormat, 0);
    EXPECT_EQ(FlagShown(), i);
  }
}

TEST_F(LanguageWindow, TheExitKeyChangesNothing) {
  ::Setup.DateFormat = 2;
  OpenIt();
  EXPECT_TRUE(Choose("btngrdLangue_6").empty());
  EXPECT_TRUE(PopupStackIds().empty());
  EXPECT_EQ(CurrentLanguage(), kLangFrench);
  EXPECT_EQ(::Setup.DateFormat, 2);
  EXPECT_EQ(FlagShown(), 0);
}

TEST_F(LanguageWindow, Pictures) {
  for (uint8_t lang : {kLangFrench, kLangEnglish}) {
    SetCurrentLanguage(lang);
    OpenIt();
    EXPECT_EQ(Top()->FindName<plat::xaml::FrameworkElement>("txtClassName"), nullptr);
    SavePng(lang == kLangFrench ? "ui_wnd_langue_fr.png" : "ui_wnd_langue_en.png");
    DropTop();
  }
}

}  // namespace
