// The bar control and the ten-row meter page that no page of the shell
// hosts, set on the shown page as a host would set them: their rows from the
// acquired channels, the bars over the running extremes and the logic
// digits on their timers, the boxes and keys, the settings popup's result,
// drawn in both languages.
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

#include "acquisition/background_services.h"
#include "core/prefs_block.h"
#include "platform/xaml/application.h"
#include "platform/xaml/check_box.h"
#include "platform/xaml/rectangle.h"
#include "support/meter_fixture.h"
#include "ui/meter/bargraph.h"
#include "ui/meter/page_dmm.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/live_instances.h"
#include "ui/shell/user_control_classes.h"
#include "ui/shell/window_timers.h"

namespace {

using plat::xaml::Grid;
using plat::xaml::UIElement;
using plat::xaml::UserControl;
using qar_test::UiDriver;

class HostlessMeters : public qar_test::MeterTest {
 protected:
  void SetUp() override {
    MeterTest::SetUp();
    for (int n = 0; n < 244; n++) {
      RawMinimum[n] = 0xFFFF;
      RawMaximum[n] = 0;
    }
    saved_inverted_ = Prefs.InvertedBargraph;
  }
  void TearDown() override {
    Prefs.InvertedBargraph = saved_inverted_;
    LogicInputWord = 0;
    control_ = nullptr;
    BargraphInstance = nullptr;
    PageDmmInstance = nullptr;
    MeterTest::TearDown();
  }
  // The control of that class set over the home page.
  UserControl* Host(const char* cls) {
    if (!started_) StartMeters();
    started_ = true;
    EXPECT_EQ(ShowPage(kPageHome), kHrOk);
    Pump();
    EXPECT_EQ(plat::xaml::Application::Instance().CreateObject(cls, &control_), kHrOk)
        << plat::xaml::Application::Instance().LastError();
    if (!control_ || !PageGrid()) return nullptr;
    EXPECT_EQ(PageGrid()->Children().Add(control_.get()), kHrOk);
    Pump();
    return control_.get();
  }
  template <class T = Grid>
  T* E(const std::string& name) {
    return Find<T>(control_.get(), name.c_str()).get();
  }
  // The bar of a row: its left edge and width in the bar column.
  std::pair<float, float> Bar(const std::string& row) {
    auto* bar = dynamic_cast<plat::xaml::Rectangle*>(Child(E(row), 1));
    return bar ? std::pair{bar->GetMargin().left, bar->GetWidth()} : std::pair{-1.0f, -1.0f};
  }
  float Span(const std::string& row) { return E(row)->ColumnDefinitions().At(1)->GetActualWidth(); }
  // The number of a reading as the user reads it ("= 5.0000 V": 5), and
  // its unit at the end.
  static double Reading(const UIElement* text) {
    const std::string t = TextOf(text);
    const size_t at = t.find_first_of("0123456789-");
    EXPECT_NE(at, std::string::npos) << t;
    EXPECT_EQ(t.substr(t.size() - 2), " V") << t;
    return at == std::string::npos ? -1.0 : std::stod(t.substr(at));
  }
  std::string Digits(Grid* digits) {
    std::string s;
    for (int k = 0; k < 16; k++) s += TextOf(Child(digits, k));
    return s;
  }
  void Save(const std::string& name, uint8_t language) {
    const std::filesystem::path dir = std::filesystem::path(QAR_BINARY_DIR) / "ui-pictures";
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(VisualHost->SavePng((dir / (name + (language == kLangFrench ? "_fr" : "_en") + ".png")).string()));
  }

  plat::xaml::Ref<UserControl> control_;
  bool started_ = false;
  uint8_t saved_inverted_ = 0;
};

TEST_F(HostlessMeters, TheBarsFollowTheRunningExtremesAndTheLogicInputs) {
  Acquire({0, 2, 204});
  ::Setup.ValidChannels.LogicChannelsOn = 1;
  ASSERT_TRUE(Host("Bargraph"));
  EXPECT_EQ(BargraphInstance.get(), control_.get());
  // The special inputs have no row on this model.
  EXPECT_FALSE(UiDriver::Visible(E("grdPT1")));
  EXPECT_FALSE(UiDriver::Visible(E("grdPT2")));
  EXPECT_TRUE(UiDriver::Visible(E("grdA1")));
  // Boxes and dimming from the acquired channels; row FA stands for FA1 (204).
  struct Row {
    const char* name;
    bool acquired;
  };
  for (const Row& r : {Row{"A1", true}, Row{"A2", false}, Row{"A3", true}, Row{"FA", true}, Row{"FB", false}}) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(E<plat::xaml::CheckBox>(std::string("chkgrd") + r.name + "_4")->GetIsChecked(), r.acquired);
    EXPECT_EQ(UiDriver::Opacity(Child(E(std::string("grd") + r.name), 0)) == 1.0f, r.acquired);
  }
  EXPECT_TRUE(WindowTimerRunning(kTimerBargraph));
  EXPECT_EQ(WindowTimerPeriodOf(kTimerBargraph), Bargraph::kBarPeriodMs);
  // A1 swung between a quarter and three quarters of its range (the
  // display word is the raw word here); A3 holds still at the middle.
  RawMinimum[0] = 16384;
  RawMaximum[0] = 49152;
  RawMinimum[2] = RawMaximum[2] = 32768;
  LogicInputWord = 0x8005;
  Advance(5);
  const float span = Span("grdA1");
  ASSERT_GT(span, 100.0f);
  EXPECT_NEAR(Bar("grdA1").first, span / 4, 1.0f);
  EXPECT_NEAR(Bar("grdA1").second, span / 2, 1.0f);
  EXPECT_NEAR(Bar("grdA3").first, span / 2, 1.0f);
  EXPECT_FLOAT_EQ(Bar("grdA3").second, 2.0f);  // a still signal keeps a visible bar
  EXPECT_EQ(Digits(E("grdValeurLogique")), "1010000000000001");
  // The maximum on the left: the band mirrored.
  Prefs.InvertedBargraph = 1;
  RawMaximum[0] = 65535;
  Advance(5);
  EXPECT_NEAR(Bar("grdA1").first, 0.0f, 1.0f);
  EXPECT_NEAR(Bar("grdA1").second, span * 3 / 4, 1.0f);
  // In network analysis the ticks stop on a page other than the channel pages.
  ::Setup.NetworkAnalysisMode = 1;
  Advance(5);
  EXPECT_FALSE(WindowTimerRunning(kTimerBargraph));
  ::Setup.NetworkAnalysisMode = 0;
}

TEST_F(HostlessMeters, TheBarBoxesAndKeysActOnTheirChannel) {
  Acquire({0});
  ::Setup.ValidChannels.LogicChannelsOn = 0;
  ASSERT_TRUE(Host("Bargraph"));
  ASSERT_TRUE(Tap(E<plat::xaml::CheckBox>("chkgrdA2_4")));
  EXPECT_EQ(ChannelSetTest(::Setup.ValidChannels, 1), 1);
  EXPECT_EQ(UiDriver::Opacity(Child(E("grdA2"), 0)), 1.0f);
  ASSERT_TRUE(Tap(E<plat::xaml::CheckBox>("chkgrdA1_4")));
  EXPECT_EQ(ChannelSetTest(::Setup.ValidChannels, 0), 0);
  ASSERT_TRUE(Tap(E<plat::xaml::CheckBox>("chkgrdLogique_4")));
  EXPECT_EQ(::Setup.ValidChannels.LogicChannelsOn, 1);
  // A settings popup accepted: the rows drawn again from the setup, the
  // delegate taken off the popup.
  ChannelSetAdd(::Setup.ValidChannels.Set, 3);
  auto* bargraph = dynamic_cast<Bargraph*>(control_.get());
  ASSERT_TRUE(bargraph);
  plat::xaml::Ref<UserControl> popup = UserControl::Create();
  popup->IsEnabledChanged.Add(bargraph->SettingsPopupDelegate());
  popup->SetIsEnabled(false);
  EXPECT_FALSE(E<plat::xaml::CheckBox>("chkgrdA4_4")->GetIsChecked());  // refused: nothing redrawn
  popup->SetIsEnabled(true);
  EXPECT_TRUE(E<plat::xaml::CheckBox>("chkgrdA4_4")->GetIsChecked());
  EXPECT_EQ(bargraph->SettingsRedraws(), 1u);
  EXPECT_EQ(popup->IsEnabledChanged.Count(), 0u);
  // A row's key: the channel's page; the logic key: the logic page.
  ASSERT_TRUE(Tap(E<plat::xaml::Button>("btngrdFB_5")));
  EXPECT_EQ(CurrentChannel, 205);
  EXPECT_EQ(CurrentPageId.load(), kPageVoieAnalogique);
  EXPECT_FALSE(BargraphInstance);  // the page change let the control go
  ASSERT_TRUE(Host("Bargraph"));
  ASSERT_TRUE(Tap(E<plat::xaml::Button>("btngrdLogique_3")));
  EXPECT_EQ(CurrentPageId.load(), kPageVoieLogique);
}

TEST_F(HostlessMeters, TheMeterPageReadsItsRowsEveryTwoHundredMilliseconds) {
  Acquire({0, 1, 205});
  ::Setup.ValidChannels.LogicChannelsOn = 1;
  std::strcpy(::Setup.ChannelNames[0], "Pressure of the feed line");
  std::strcpy(::Setup.ChannelNames[205], "Sum");
  SetLive(0, 32768);
  ASSERT_TRUE(Host("Page_DMM"));
  Grid* page = E("grdPgDMM");
  EXPECT_EQ(TextOf(Child(page, 0)), "Pressure of the feed line");
  EXPECT_EQ(TextOf(Child(page, 21)), "Sum");
  EXPECT_EQ(TextOf(Child(page, 3)), "A2");  // no name: the channel's label
  EXPECT_NEAR(Reading(Child(page, 1)), 5.0, 0.001) << TextOf(Child(page, 1));
  EXPECT_EQ(UiDriver::Opacity(Child(page, 1)), 1.0f);
  EXPECT_LT(UiDriver::Opacity(Child(page, 6)), 1.0f);  // A3 not acquired
  EXPECT_EQ(WindowTimerPeriodOf(kTimerDmmRefresh), kPageDmmRefreshMs);
  SetLive(0, 6554);
  LogicInputWord = 0x0003;
  Advance(kPageDmmRefreshMs);
  EXPECT_NEAR(Reading(Child(page, 1)), 1.0, 0.001) << TextOf(Child(page, 1));
  auto* digits = dynamic_cast<Grid*>(Child(E("grdLogique"), 1));
  EXPECT_EQ(Digits(digits), "1100000000000000");
  // Row keys by their place among the page's children; row FB is FA2 (205).
  struct Key {
    const char* name;
    uint8_t channel;
  };
  for (const Key& k : {Key{"btngrdDMM_2", 0}, Key{"btngrdDMM_17", 5}, Key{"btngrdDMM_23", 205}}) {
    SCOPED_TRACE(k.name);
    ASSERT_TRUE(Host("Page_DMM"));
    ASSERT_TRUE(Tap(E<plat::xaml::Button>(k.name)));
    EXPECT_EQ(CurrentChannel, k.channel);
    EXPECT_EQ(CurrentPageId.load(), kPageVoieAnalogique);
  }
  ASSERT_TRUE(Host("Page_DMM"));
  ASSERT_TRUE(Tap(E<plat::xaml::Button>("btngrdDMM_31")));
  EXPECT_EQ(CurrentPageId.load(), kPageVoieLogique);
}

TEST_F(HostlessMeters, DrawnInBothLanguages) {
  Acquire({0, 1, 2, 204, 205});
  ::Setup.ValidChannels.LogicChannelsOn = 1;
  for (int c = 0; c < 4; c++) {
    RawMinimum[c] = uint16_t(8000 * (c + 1));
    RawMaximum[c] = uint16_t(8000 * (c + 1) + 12000);
    SetLive(c, 8000 * (c + 1) + 6000);
  }
  LogicInputWord = 0x0A5;
  std::strcpy(::Setup.ChannelNames[1], "Tension batterie");
  for (uint8_t language : {kLangFrench, kLangEnglish}) {
    SetCurrentLanguage(language);
    ASSERT_TRUE(Host("Bargraph"));
    Advance(5);
    const std::string title = TextOf(Child(E("grdLogique"), 0));
    EXPECT_EQ(title, language == kLangFrench ? "Voies logiques " : "Logic channels ");
    Save("bargraph", language);
    ASSERT_TRUE(Host("Page_DMM"));
    Advance(kPageDmmRefreshMs);
    EXPECT_EQ(TextOf(E<plat::xaml::TextBlock>("grdEtiquetteLogique")), title);
    Save("page_dmm", language);
  }
}

}  // namespace
