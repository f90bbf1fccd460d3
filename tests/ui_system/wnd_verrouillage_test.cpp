// The lock screen as the remote keyboard lock and the options window's
// countdown open it: five presses of its key, each within a second of the
// one before, unlock; a pause of more than a second starts the count again;
// the remote unlock closes it without touching the count.
#include <gtest/gtest.h>

#include "config_page_fixture.h"
#include "remote/command_handlers.h"
#include "remote/command_parser.h"
#include "remote/display_commands.h"
#include "ui/shell/window_timers.h"

namespace {

class LockScreen : public qar_test::ConfigPageTest {
 protected:
  void TearDown() override {
    RemoteKeyLock = 0;
    ConfigPageTest::TearDown();
  }
  // The remote keyboard-lock command, as the interpreter runs it, and the
  // user-interface thread's part.
  void RemoteLock(bool on) {
    ParamInt[0] = on ? 1 : 0;
    OnRemoteSetKeyBlock();
    Pump();
    Advance(500);
  }
  void Press() {
    ASSERT_EQ(TopId(), kWndVerrouillage);
    ASSERT_TRUE(Tap(InTop<Button>("btngrdVerrouillage_0").get()));
  }
  bool Locked() { return TopId() == kWndVerrouillage; }
};

TEST_F(LockScreen, FiveQuickPressesUnlockAndTheNextLockNeedsFiveAgain) {
  ReachConfigPage();
  RemoteLock(true);
  ASSERT_TRUE(Locked());
  EXPECT_EQ(Prefs.KeyboardLock, 1);
  // The key is at the top right of the screen.
  const plat::xaml::Rect key = InTop<Button>("btngrdVerrouillage_0")->BoundsInRoot();
  EXPECT_GT(key.x, 800.0f);
  EXPECT_LT(key.y, 100.0f);

  for (int i = 0; i < 4; i++) {
    Press();
    Advance(900);
  }
  EXPECT_TRUE(Locked());
  EXPECT_EQ(UnlockPressCount, 4u);
  Press();
  Advance(500);
  EXPECT_FALSE(Locked());
  EXPECT_TRUE(PopupStackIds().empty());
  EXPECT_EQ(Prefs.KeyboardLock, 0);
  EXPECT_EQ(UnlockPressCount, 0u);
  EXPECT_FALSE(WindowTimerRunning(kTimerLockCountdown));

  RemoteKeyLock = 0;
  RemoteLock(true);
  ASSERT_TRUE(Locked());
  for (int i = 0; i < 4; i++) Press();
  Advance(5);
  EXPECT_TRUE(Locked()) << "four presses are not enough";
  Press();
  Advance(500);
  EXPECT_FALSE(Locked());
}

TEST_F(LockScreen, APauseOfASecondStartsTheCountAgain) {
  ReachConfigPage();
  RemoteLock(true);
  for (int i = 0; i < 4; i++) Press();
  Advance(1100);
  EXPECT_EQ(UnlockPressCount, 0u);
  EXPECT_FALSE(WindowTimerRunning(kTimerLockCountdown));
  for (int i = 0; i < 4; i++) {
    Press();
    Advance(600);
  }
  EXPECT_TRUE(Locked()) << "four after the pause";
  Press();
  Advance(500);
  EXPECT_FALSE(Locked()) << "unlocked at the fifth press after the pause";
}

TEST_F(LockScreen, TheRemoteUnlockClosesItAndLeavesTheCount) {
  ReachConfigPage();
  RemoteLock(true);
  Press();
  Press();
  RemoteLock(false);
  EXPECT_FALSE(Locked());
  EXPECT_TRUE(PopupStackIds().empty());
  EXPECT_EQ(Prefs.KeyboardLock, 0);
  EXPECT_EQ(UnlockPressCount, 2u) << "the remote path does not touch the count";
}

TEST_F(LockScreen, Picture) {
  ReachConfigPage();
  RemoteLock(true);
  EXPECT_EQ(Top()->FindName<plat::xaml::FrameworkElement>("txtClassName"), nullptr);
  SavePng("ui_wnd_verrouillage.png");
}

}  // namespace
