// The brightness window as the supplementary options open it: the backlight
// follows the slider at once (the hardware level never below 2), and OK saves
// the setup and preferences files.
#include <gtest/gtest.h>

#include "acquisition/fpga.h"
#include "config_page_fixture.h"
#include "core/setup_files.h"
#include "platform/hw/instrument.h"
#include "platform/xaml/slider.h"

namespace {

using plat::xaml::Slider;

// Moves the brightness slider and checks where its value lands: the Prefs field, the backlight
// register and the byte stored in the preferences file. OpenIt goes through the configuration page
// and the supplementary options, so it leaves two windows stacked with the brightness window on
// top. The slider helpers search that top window, so they need OpenIt to have run first.
class BrightnessWindow : public qar_test::ConfigPageTest {
 protected:
  void OpenIt() {
    ReachConfigPage();
    TapPageKey("btngrdMisc_7");
    ASSERT_EQ(TopId(), kWndSuppl);
    ASSERT_TRUE(TapTop("btngrdSuppl_6"));
    Advance(500);
    ASSERT_EQ(TopId(), kWndLumin);
  }
  void DragToEnd(bool right) { DragSliderToEnd(InTop<Slider>("sldLumin").get(), right); }
  double SliderValue() { return InTop<Slider>("sldLumin")->GetValue(); }
};

TEST_F(BrightnessWindow, TheBacklightFollowsTheSliderAndOkSavesTheFiles) {
  Prefs.Brightness = 20;
  OpenIt();
  EXPECT_EQ(TopTextAt("grdWndLumin", 1), "Luminosité écran");
  EXPECT_EQ(SliderValue(), 20.0);
  auto slider = InTop<Slider>("sldLumin");
  EXPECT_EQ(slider->GetMinimum(), 1.0);
  EXPECT_EQ(slider->GetMaximum(), 63.0);

  DragToEnd(true);
  EXPECT_EQ(Prefs.Brightness, 63);
  EXPECT_EQ(plat::hw::FpgaRegisterWritten(RegBacklight), 63);
  DragToEnd(false);
  EXPECT_EQ(Prefs.Brightness, 1);
  // Setting and register part at the low end: the slider's minimum is stored as 1 while the
  // register gets 2.
  EXPECT_EQ(plat::hw::FpgaRegisterWritten(RegBacklight), 2) << "never below 2";
  // Rounding would give 42 here.
  slider->SetValue(41.7);
  EXPECT_EQ(Prefs.Brightness, 41) << "truncated";

  // Both files are removed first, so finding them after the tap proves that this OK wrote them.
  std::filesystem::remove(root_.Host(std::string("flashdisk/") + kPrefsFileName));
  std::filesystem::remove(root_.Host(std::string("flashdisk/") + kSetupFileName));
  ASSERT_TRUE(TapTop("btngrdNetwork_2"));
  Pump();
  EXPECT_EQ(TopId(), kWndSuppl) << "closed at once, without its fade";
  const std::string prefs = root_.Read(std::string("flashdisk/") + kPrefsFileName);
  // Guards the read of byte 0x2A, which needs at least 0x2B bytes.
  ASSERT_GT(prefs.size(), 0x2Au);
  EXPECT_EQ(uint8_t(prefs[0x2A]), 41);
  EXPECT_TRUE(root_.Exists(std::string("flashdisk/") + kSetupFileName));
}

TEST_F(BrightnessWindow, Pictures) {
  for (uint8_t lang : {kLangFrench, kLangEnglish}) {
    SetCurrentLanguage(lang);
    OpenIt();
    EXPECT_EQ(Top()->FindName<plat::xaml::FrameworkElement>("txtClassName"), nullptr);
    SavePng(lang == kLangFrench ? "ui_wnd_lumin_fr.png" : "ui_wnd_lumin_en.png");
    // Two drops, because OpenIt stacks two windows.
    DropTop();
    DropTop();
  }
  SetCurrentLanguage(kLangFrench);
}

}  // namespace
