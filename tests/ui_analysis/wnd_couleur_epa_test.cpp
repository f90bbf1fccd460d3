// The colour popup of the power analysis as the set-up page opens it from its
// colour key: the keys and swatches by network type and fitted inputs, each
// key through the colour picker (its result handed back in ColourExchange
// with the picker's result signal), a refused choice, and a new background
// colour reaching the views that paint with the shared brush at once.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "core/colour_word.h"
#include "core/prefs_block.h"
#include "platform/xaml/control.h"
#include "platform/xaml/rectangle.h"
#include "platform/xaml/shape.h"
#include "ui/shell/deferred_calls.h"
#include "ui/trace/colour_exchange.h"
#include "ui_analysis/network_setup_fixture.h"

namespace {

using plat::xaml::Button;
using plat::xaml::Grid;
using plat::xaml::UIElement;
using qar_test::UiDriver;

class ColourPopup : public qar_test::NetworkSetupTest {
 protected:
  void SetUp() override {
    NetworkSetupTest::SetUp();
    const uint32_t colours[7] = {0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF, 0xFF00FF, 0xFFFF00, 0x808080};
    for (int k = 0; k < 7; k++) ::Setup.NetworkColours[k] = colours[k];
    ::Setup.GridColour = 0x404040;
    ::Setup.BackgroundColour = 0x000000;
    MakeBrushes();
  }
  // The set-up page with the network type, and the popup from its colour key.
  void OpenFromThePage(uint8_t type) {
    ::Setup.NetworkSettings.NetworkType = type;
    ASSERT_NO_FATAL_FAILURE(ShowAndKeep(kPageAnalyseReseau));
    ResetCallQueueState();
    ASSERT_TRUE(Tap(Find<Button>(page_, "btngrdTypeReseau_3").get()));
    Advance(50);
    ASSERT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndCouleurEPA});
    window_ = PopupControls[PopupDepth].get();
  }
  Grid* Keys() { return In<Grid>("grdCouleurEPA").get(); }
  UIElement* Child(int i) { return Keys()->Children().At(size_t(i)); }
  uint32_t Swatch(int key) {
    auto* r = dynamic_cast<plat::xaml::Shape*>(Child(9 + key));
    return r ? UiDriver::BrushColor(r->GetFill()) : 0;
  }
  std::vector<std::string> ShownKeys() {
    std::vector<std::string> out;
    for (int k = 0; k < 9; k++) {
      if (!UiDriver::Visible(Child(k))) continue;
      EXPECT_TRUE(UiDriver::Visible(Child(9 + k))) << "the swatch of key " << k;
      out.push_back(plat::Utf16ToCp1252(WideText(Child(k))));
    }
    for (int k = 0; k < 9; k++)
      if (!UiDriver::Visible(Child(k))) {
        EXPECT_FALSE(UiDriver::Visible(Child(9 + k))) << "the swatch of key " << k;
      }
    return out;
  }
  // Taps a key; the picker opens with the colour of the key.
  plat::xaml::UserControl* Pick(int key) {
    const std::string name = "btngrdCouleurEPA_" + std::to_string(key);
    EXPECT_TRUE(Tap(In<Button>(name.c_str()).get())) << name;
    Advance(50);
    EXPECT_EQ(PopupStackIds(), (std::vector<uint32_t>{kWndCouleurEPA, kWndCouleur}));
    return PopupControls[PopupDepth].get();
  }
};

TEST_F(ColourPopup, SinglePhaseOrTwoInputsShowTheFiveKeysOfOneVoltageAndOneCurrent) {
  const std::vector<std::string> five = {"Tension", "Courant", "Fréquence ", "Réticule", "Fond"};
  OpenFromThePage(0);
  EXPECT_EQ(ShownKeys(), five);
  FittedChannelCount = 2;
  ::Setup.NetworkSettings.NetworkType = 2;
  Open(kWndCouleurEPA, 0);
  EXPECT_EQ(ShownKeys(), five);
  FittedChannelCount = 40;
  OpenFromThePage(2);
  EXPECT_EQ(ShownKeys(), (std::vector<std::string>{"Tension U1", "Courant I1", "Tension U2", "Courant I2", "Tension U3",
                                                   "Courant I3", "Fréquence ", "Réticule", "Fond"}));
  EXPECT_EQ(window_->FindName<plat::xaml::TextBlock>("txtClassName"), nullptr);
  SetCurrentLanguage(kLangEnglish);
  OpenFromThePage(2);
  EXPECT_EQ(ShownKeys(), (std::vector<std::string>{"Voltage U1", "Current I1", "Voltage U2", "Current I2", "Voltage U3",
                                                   "Current I3", "Frequency ", "Grid", "Background"}));
}

TEST_F(ColourPopup, EachKeyEditsItsColourThroughThePickerAndItsBrushAtOnce) {
  struct Case {
    int key;
    uint32_t* word;
    plat::xaml::SolidColorBrush* brush;
  };
  OpenFromThePage(2);
  std::vector<Case> cases;
  for (int k = 0; k < 7; k++) cases.push_back({k, &::Setup.NetworkColours[k], AnalysisBrushes[k].get()});
  cases.push_back({7, &::Setup.GridColour, GridBrush.get()});
  cases.push_back({8, &::Setup.BackgroundColour, BackgroundBrush.get()});
  for (int k = 0; k < 9; k++) EXPECT_EQ(Swatch(k), ColorToArgb(*cases[size_t(k)].word)) << k;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    ColourExchange = 0;
    ASSERT_NE(Pick(c.key), nullptr);
    EXPECT_EQ(ColourExchange, ColorToArgb(*c.word));  // the picker starts from the key's colour
    // The user's choice, then the picker's exit key with its result signal.
    ColourExchange = 0xFF102030u + uint32_t(c.key);
    ASSERT_TRUE(Tap(Find<Button>(PopupControls[PopupDepth].get(), "btngrdCouleur_51").get()));
    Advance(50);
    EXPECT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndCouleurEPA});
    EXPECT_EQ(*c.word, 0x302010u + (uint32_t(c.key) << 16));  // red in the low byte
    EXPECT_EQ(UiDriver::BrushColor(c.brush), 0xFF102030u + uint32_t(c.key));
    EXPECT_EQ(Swatch(c.key), 0xFF102030u + uint32_t(c.key));
    EXPECT_EQ(RunPosted(), std::vector<std::string>{"CommitConfig"});
  }
}

TEST_F(ColourPopup, AChoiceNotAcceptedKeepsTheColourAndTheSwatch) {
  OpenFromThePage(0);
  plat::xaml::UserControl* picker = Pick(1);
  ASSERT_NE(picker, nullptr);
  ColourExchange = 0xFFABCDEFu;
  picker->SetIsEnabled(false);  // the result signal without acceptance
  Pump();
  RemoveTopWindow();
  Advance(50);
  EXPECT_EQ(::Setup.NetworkColours[1], 0x00FF00u);
  EXPECT_EQ(Swatch(1), 0xFF00FF00u);
  EXPECT_EQ(UiDriver::BrushColor(AnalysisBrushes[1].get()), 0xFF00FF00u);
  EXPECT_TRUE(RunPosted().empty());
}

TEST_F(ColourPopup, ANewBackgroundReachesThePageTheBargraphAndThePowerViewAtOnce) {
  OpenFromThePage(0);
  auto* fresnel = Find<Grid>(Find<plat::xaml::UserControl>(page_, "usrBargraphEPA").get(), "grdFresnel").get();
  ASSERT_NE(fresnel, nullptr);
  Pick(8);
  ColourExchange = 0xFF203040u;
  ASSERT_TRUE(Tap(Find<Button>(PopupControls[PopupDepth].get(), "btngrdCouleur_51").get()));
  Advance(50);
  // No page was loaded again: the shown elements follow the shared brush.
  EXPECT_EQ(UiDriver::BrushColor(fresnel->GetBackground()), 0xFF203040u);
  auto* diagram = Find<Grid>(page_, "grdSchema").get();
  auto* background = dynamic_cast<plat::xaml::Shape*>(diagram->Children().At(0));
  EXPECT_EQ(UiDriver::BrushColor(background->GetFill()), 0xFF203040u);
  TapIn("btngrdCouleurEPA_18");
  Advance(50);
  EXPECT_TRUE(PopupStackIds().empty());
  // The power view and its scope paint with the same brush.
  ASSERT_EQ(ShowPage(kPageVisualisationEPA), kHrOk);
  Pump();
  for (const char* name : {"grdVisuGauche", "recgrdScope"}) {
    auto e = ShownPage()->FindName<plat::xaml::FrameworkElement>(name);
    ASSERT_TRUE(e) << name;
    const plat::xaml::Brush* b = nullptr;
    if (auto* g = dynamic_cast<plat::xaml::Panel*>(e.get())) b = g->GetBackground();
    if (auto* r = dynamic_cast<plat::xaml::Shape*>(e.get())) b = r->GetFill();
    EXPECT_EQ(b, BackgroundBrush.get()) << name;
  }
  EXPECT_EQ(UiDriver::BrushColor(BackgroundBrush.get()), 0xFF203040u);
}

TEST_F(ColourPopup, PicturesOfThePopupInFrenchAndEnglish) {
  for (uint8_t lang : {kLangFrench, kLangEnglish}) {
    SetCurrentLanguage(lang);
    const std::string suffix = lang == kLangFrench ? "_fr.png" : "_en.png";
    OpenFromThePage(2);
    SavePng("analysis_wnd_couleur_epa_three" + suffix);
    OpenFromThePage(0);
    SavePng("analysis_wnd_couleur_epa_single" + suffix);
  }
}

}  // namespace
