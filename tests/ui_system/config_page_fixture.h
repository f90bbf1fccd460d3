// The configuration page as the user reaches it: the shell on the home page,
// its configuration key tapped, the instrument clock at 2024-01-05 13:05:09,
// the lock of the options window as at start-up; the page (or a popup on top)
// as the scope of the element helpers.
#pragma once
#include <string>

#include "acquisition/alarms.h"
#include "core/prefs_block.h"
#include "platform/os/clock.h"
#include "service_screens_fixture.h"
#include "support/system_time.h"
#include "ui/system/system_pages.h"

namespace qar_test {

class ConfigPageTest : public ServiceScreenTest {
 protected:
  void SetUp() override {
    ServiceScreenTest::SetUp();
    ResetLockState();
    ResetAlarmsState();
    Shared(AlarmMask) = 0;
    ASSERT_TRUE(plat::SetUtcTime(Time(2024, 1, 5, 13, 5, 9)));
  }
  void TearDown() override {
    ResetLockState();
    ResetAlarmsState();
    Prefs.KeyboardLock = 0;
    ServiceScreenTest::TearDown();
  }

  // The home page's configuration key (from the home page again when another
  // page is shown).
  void ReachConfigPage() {
    if (CurrentPageId.load() != kPageHome) {
      ASSERT_EQ(ShowPage(kPageHome), kHrOk);
      Pump();
    }
    plat::xaml::UserControl* home = ShownPage();
    ASSERT_NE(home, nullptr);
    ASSERT_EQ(home->ClassName(), "Page_Home");
    ASSERT_TRUE(Tap(Find<Button>(home, "btngrdPage_0").get()));
    Advance(5);
    ASSERT_EQ(CurrentPageId.load(), kPageConfig);
    UseShownPage();
    ASSERT_EQ(window_->ClassName(), "Page_Config");
  }
  // Taps a key of the page and lets the popup it opens come up.
  void TapPageKey(const char* name) {
    ASSERT_TRUE(Tap(In<plat::xaml::UIElement>(name).get())) << name;
    Advance(500);
  }
  std::string ClockText() { return TextAt("grdMisc", 5); }
  std::string ScreenOffText() { return TextAt("grdMisc", 2); }
  std::string NetworkText() { return TextAt("grdReseau", 0); }
  std::string AlarmText(int alarm) { return TextAt("grdAlarme", alarm); }
  // The attention question on top (the first popup is level 0).
  std::string TopQuestion() {
    if (TopId() != kWndAttention) return "<no question>";
    auto grid = InTop<plat::xaml::Grid>("grdAttention");  // the text is its child 0
    return grid ? plat::Utf16ToCp1252(UiDriver::Text(grid->Children().At(0))) : "";
  }
  void AnswerTop(bool yes) {
    ASSERT_EQ(TopId(), kWndAttention);
    ASSERT_TRUE(TapTop(yes ? "btngrdAttention_2" : "btngrdAttention_3"));
  }
  // The popup on top closed at once.
  void DropTop() {
    RemoveTopWindow();
    Pump();
  }
};

}  // namespace qar_test
