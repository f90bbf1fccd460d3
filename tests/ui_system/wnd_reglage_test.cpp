// The battery and backlight window as the service page opens it: the live
// battery voltage with its coefficient, refreshed three times a second, the
// coefficient and the minimum backlight held in their ranges, the backlight
// applied while it changes, and "ConfApp.bin" written only by OK.
#include <gtest/gtest.h>

#include "acquisition/background_services.h"
#include "core/battery.h"
#include "core/file_access.h"
#include "core/lang_text.h"
#include "platform/hw/adc.h"
#include "platform/hw/fpga_window.h"
#include "platform/xaml/repeat_button.h"
#include "service_screens_fixture.h"

namespace {

using qar_test::UiDriver;

// Each test starts from the same configuration in memory and in the file, so a difference between
// AppConfig and Stored() shows whether a change was only made or also saved.
class BatteryBacklightWindow : public qar_test::ServiceScreenTest {
 protected:
  void SetUp() override {
    ServiceScreenTest::SetUp();
    AppConfig = AppConfigBlock{4321, 10, 0, 1, 0};
    // Puts the known block on disk. The tests rely on it: the coefficient reads 0 from the file
    // before OK, and the serial number 4321 is still there after it.
    SaveConfApp();
  }
  void TearDown() override {
    // The reading is a global that outlives the window, so it goes back to zero before the next
    // test.
    BatteryMillivolts = 0;
    ServiceScreenTest::TearDown();
  }
  // The window from the page's "Batterie" or "Backlight" key.
  void OpenFor(const char* key) {
    ReachAdjustmentPage();
    TapKey(key);
    ASSERT_EQ(TopId(), kWndReglage);
  }
  // Child 5 holds the whole text. For the battery that is the voltage and the coefficient in one
  // string with a line feed between them.
  std::string Value() { return TopTextAt("grdReglage", 5); }
  void Step(const char* key, int times) {
    for (int i = 0; i < times; i++) ASSERT_TRUE(TapTop(key));
  }
  // Reads the file and not AppConfig, so a value changed only in memory cannot pass for a saved
  // one.
  static AppConfigBlock Stored() {
    AppConfigBlock stored{};
    char path[kPathBufferSize];
    AppFilePath(path, "ConfApp.bin");
    uint32_t count = 0;
    ReadFileImage(path, false, &stored, sizeof stored, &count);
    return stored;
  }
};

TEST_F(BatteryBacklightWindow, TheBatteryTextFollowsTheReadingWithItsCoefficient) {
  // Both values are set before the window opens, because the first text is checked without any
  // timer tick.
  AppConfig.BatteryOffset = -3;
  BatteryMillivolts = 12345;
  OpenFor("btngrdAjust_7");
  auto grid = InTop<plat::xaml::Grid>("grdReglage");
  EXPECT_TRUE(UiDriver::Visible(grid->Children().At(0)));   // the battery
  EXPECT_FALSE(UiDriver::Visible(grid->Children().At(1)));  // the backlight
  EXPECT_FALSE(UiDriver::Visible(grid->Children().At(2)));
  EXPECT_EQ(Value(), "Tension batterie 12.345 V\nCoefficient -3");

  // Timer 5 reads the battery again every 330 ms: leading zeros of the millivolts kept.
  EXPECT_EQ(WindowTimerPeriodOf(kTimerReglageBattery), 330u);
  // 9005 mV is 9 V and a remainder of 5, which must show as 005; without the padding it would read
  // 9.5 V.
  BatteryMillivolts = 9005;
  Advance(330);
  EXPECT_EQ(Value(), "Tension batterie 9.005 V\nCoefficient -3");

  // The simulated battery, through the battery monitor's own reading.
  EXPECT_TRUE(plat::hw::InitAdcLib());
  plat::hw::SetBatteryMillivolts(11000);
  AppConfig.BatteryOffset = 0;
  for (int i = 0; i < 5; i++) BatteryMonitor();
  // The expected text is built from the value the monitor produced, within 20 mV of 11000, and not
  // from 11000 itself. A reading of 10995 would have to show as 10.995 V.
  const unsigned mv = BatteryMillivolts;
  EXPECT_NEAR(mv, 11000, 20);
  Advance(330);
  char expected[64];
  std::snprintf(expected, sizeof expected, "Tension batterie %u.%03u V\nCoefficient 0", mv / 1000, mv % 1000);
  EXPECT_EQ(Value(), expected);
}

TEST_F(BatteryBacklightWindow, TheCoefficientStopsAtItsLimitsAndOkSavesIt) {
  AppConfig.BatteryOffset = -98;
  OpenFor("btngrdAjust_7");
  // From -98 the first two taps give -99 and -100; the other two must change nothing.
  Step("rbtngrdReglage_3", 4);
  EXPECT_EQ(AppConfig.BatteryOffset, -100);
  EXPECT_NE(Value().find("Coefficient -100"), std::string::npos) << Value();
  EXPECT_EQ(Stored().BatteryOffset, 0) << "saved before OK";
  // The field is written behind the window's back to get near the upper limit. The next taps start
  // from 99, reach 100 and stay there, which shows that the window steps AppConfig itself and
  // keeps no copy.
  AppConfig.BatteryOffset = 99;
  Step("rbtngrdReglage_4", 3);
  EXPECT_EQ(AppConfig.BatteryOffset, 100);
  EXPECT_NE(Value().find("Coefficient 100"), std::string::npos) << Value();
  ASSERT_TRUE(TapTop("btngrdReglage_5"));
  Advance(500);
  EXPECT_TRUE(PopupStackIds().empty());
  EXPECT_FALSE(WindowTimerRunning(kTimerReglageBattery));
  EXPECT_EQ(Stored().BatteryOffset, 100);
  // OK writes the block with its other fields intact, so the serial number from SetUp survives.
  EXPECT_EQ(Stored().SerialNumber, 4321);
}

TEST_F(BatteryBacklightWindow, TheMinimumBacklightIsAppliedAsItChanges) {
  AppConfig.MinimumBacklight = 1;
  OpenFor("btngrdAjust_8");
  auto grid = InTop<plat::xaml::Grid>("grdReglage");
  EXPECT_FALSE(UiDriver::Visible(grid->Children().At(0)));
  EXPECT_TRUE(UiDriver::Visible(grid->Children().At(1)));
  EXPECT_EQ(Value(), "Mini backlight 1");
  // The backlight form has no live reading to follow, so the battery timer must stay off.
  EXPECT_FALSE(WindowTimerRunning(kTimerReglageBattery));
  // From 1 the first tap gives 0 and the other two are held there.
  Step("rbtngrdReglage_3", 3);
  EXPECT_EQ(AppConfig.MinimumBacklight, 0);
  EXPECT_EQ(Value(), "Mini backlight 0");
  EXPECT_EQ(BacklightLevel, 1) << "level 0 is applied as 1";
  EXPECT_EQ(plat::hw::FpgaRegisterWritten(RegBacklight), 2) << "the screen shows at least level 2";
  AppConfig.MinimumBacklight = 61;
  // From 61 the first tap reaches the upper limit of 62 and the next two leave it. The level
  // applied is one above the minimum at both ends, 1 for 0 and 63 for 62, and 63 goes to the
  // register unchanged.
  Step("rbtngrdReglage_4", 3);
  EXPECT_EQ(AppConfig.MinimumBacklight, 62);
  EXPECT_EQ(BacklightLevel, 63);
  EXPECT_EQ(plat::hw::FpgaRegisterWritten(RegBacklight), 63);
  ASSERT_TRUE(TapTop("btngrdReglage_5"));
  Advance(500);
  EXPECT_EQ(Stored().MinimumBacklight, 62);
}

TEST_F(BatteryBacklightWindow, TheLayoutShowsItsControls) {
  BatteryMillivolts = 12345;
  // Each language opens a different form, so the two passes cover both texts. The coefficient 0
  // and the backlight 10 are those set in SetUp.
  for (uint8_t lang : {kLangFrench, kLangEnglish}) {
    SetCurrentLanguage(lang);
    OpenFor(lang == kLangFrench ? "btngrdAjust_7" : "btngrdAjust_8");
    qar_test::ExpectLayout(Top(), {
                                      {"grdReglage", nullptr, -1, qar_test::IsKind<plat::xaml::Grid>},
                                      {"rbtngrdReglage_3", "grdReglage", 3, qar_test::IsKind<plat::xaml::RepeatButton>},
                                      {"rbtngrdReglage_4", "grdReglage", 4, qar_test::IsKind<plat::xaml::RepeatButton>},
                                      {"btngrdReglage_5", "grdReglage", 6, qar_test::IsKind<Button>},
                                  });
    EXPECT_EQ(Value(), lang == kLangFrench ? "Tension batterie 12.345 V\nCoefficient 0" : "Minimum backlight 10");
    SavePng(lang == kLangFrench ? "ui_wnd_reglage_fr.png" : "ui_wnd_reglage_en.png");
    // The window must be closed before the next pass, which goes through the adjustment page
    // again.
    ASSERT_TRUE(TapTop("btngrdReglage_5"));
    Advance(500);
  }
}

}  // namespace
