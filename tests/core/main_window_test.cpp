// The main window's procedure and the power-off question.
#include "core/main_window.h"

#include <gtest/gtest.h>

#include "acquisition/background_services.h"
#include "acquisition/buzzer.h"
#include "acquisition/fpga.h"
#include "core/prefs_block.h"
#include "core/service_files.h"
#include "platform/hw/instrument.h"
#include "platform/os/codepage.h"
#include "platform/os/files.h"
#include "support/engine_harness.h"
#include "support/shell_test_support.h"
#include "ui/shell/app_shell.h"

namespace {

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qar_test::ResetEngineState();
    qar_test::PowerOnInstrument();
    CreateApp(nullptr);
    StartAppHost();
    ShowPage(kPageHome);  // message windows show from the first page on
    host_ = MainWindow;
  }
  void TearDown() override { qar_test::ResetEngineState(); }

  qar_test::VirtualClock clock_;
  plat::WindowHandle host_ = nullptr;
};

TEST_F(MainWindowTest, TouchResetsInactivityAndClicks) {
  InactivityCounter = 1234;
  Prefs.KeyClickOn = 1;
  EXPECT_EQ(MainWndProc(nullptr, host_, plat::WM_LBUTTONDOWN, plat::MK_LBUTTON, plat::MakeMouseLParam(10, 20)), 0);
  EXPECT_EQ(InactivityCounter, 0u);
  EXPECT_EQ(PendingToneSequence, kToneKeyClick);
  PendingToneSequence = 0;
  Prefs.KeyClickOn = 0;
  MainWndProc(nullptr, host_, plat::WM_LBUTTONDOWN, plat::MK_LBUTTON, 0);
  EXPECT_EQ(PendingToneSequence, 0);
  EXPECT_EQ(MainWndProc(nullptr, host_, plat::WM_LBUTTONUP, 0, 0), 0);
  EXPECT_EQ(MainWndProc(nullptr, host_, plat::WM_PAINT, 0, 0), 0);
}

TEST_F(MainWindowTest, TouchRestoresADimmedBacklight) {
  Prefs.Brightness = 25;
  Prefs.BacklightAutoOff = 1;
  Prefs.BacklightOffMinutes = 2;
  AppConfig.MinimumBacklight = 3;
  ApplyBacklightSettings();
  BacklightCountdown = 0;
  DimBacklightOnTimeout();
  ASSERT_EQ(plat::hw::Outputs().backlight, 4);
  MainWndProc(nullptr, host_, plat::WM_LBUTTONDOWN, plat::MK_LBUTTON, 0);
  EXPECT_EQ(plat::hw::Outputs().backlight, 25);
  EXPECT_EQ(BacklightCountdown, 2 * 12000);
  // Without the auto-off a touch leaves the backlight alone.
  Prefs.BacklightAutoOff = 0;
  BacklightCountdown = 0;
  DimBacklightOnTimeout();
  MainWndProc(nullptr, host_, plat::WM_LBUTTONDOWN, plat::MK_LBUTTON, 0);
  EXPECT_EQ(plat::hw::Outputs().backlight, 4);
}

TEST_F(MainWindowTest, PowerOffQuestionAsksOnce) {
  Prefs.Language = 0;
  OnAppMessage(1, 0);
  EXPECT_EQ(PowerQuestionOpen, 1);
  EXPECT_EQ(AttentionCountdownOn, 1);
  EXPECT_EQ(plat::Utf16ToUtf8(AttentionText), "Voulez vous arr\xc3\xaater l'enregistreur ?");
  EXPECT_EQ(MessageWindowDepth(), 1u);
}

TEST_F(MainWindowTest, ANoClosesTheQuestionAndAllowsTheNext) {
  OnAppMessage(1, 0);
  AttentionAnswer = 0;
  CloseTopMessageWindow();
  EXPECT_EQ(PowerQuestionOpen, 0);
  EXPECT_EQ(MessageWindowDepth(), 0u);
  const uint64_t flushes = plat::DiskCacheFlushCount();
  plat::PumpMessages();
  EXPECT_EQ(plat::DiskCacheFlushCount(), flushes);
}

TEST_F(MainWindowTest, QuestionLeftAloneClosesAsANoAfterTenSeconds) {
  OnAppMessage(1, 0);
  VisualHost->UpdateLayoutNow();  // the loop lays the question out: its countdown starts
  plat::RunLoopFor(10500);
  EXPECT_EQ(PowerQuestionOpen, 1);
  plat::RunLoopFor(1000);
  EXPECT_EQ(PowerQuestionOpen, 0);
  EXPECT_EQ(AttentionCountdownOn, 0);
  EXPECT_EQ(MessageWindowDepth(), 0u);
  EXPECT_FALSE(host_->HasTimer(kTimerAttentionCountdown));
}

TEST_F(MainWindowTest, AYesFlushesTheDiskCacheThenCloses) {
  // The close goes to a test window, not to the host (it would end the process).
  std::vector<uint32_t> posted;
  auto test_window = plat::Window::Create("test", [&](plat::WindowHandle, uint32_t m, uintptr_t, intptr_t) {
    posted.push_back(m);
    return intptr_t{0};
  });
  OnAppMessage(1, 0);
  MainWindow = test_window.get();
  AttentionAnswer = 1;
  const uint64_t flushes = plat::DiskCacheFlushCount();
  const uint64_t t0 = plat::TickCount64();
  CloseTopMessageWindow();
  EXPECT_EQ(plat::DiskCacheFlushCount(), flushes + 1);
  EXPECT_EQ(plat::TickCount64() - t0, 1000u);
  plat::PumpMessages();
  EXPECT_EQ(posted, std::vector<uint32_t>{plat::WM_CLOSE});
  EXPECT_EQ(MessageWindowDepth(), 0u);
  MainWindow = host_;
}

TEST_F(MainWindowTest, PowerOffAnswerIgnoresOtherNotifications) {
  const WindowEventData not_closed{false};
  EXPECT_EQ(OnPowerOffAnswer(nullptr, nullptr, &not_closed), kHrFail);
  EXPECT_EQ(OnPowerOffAnswer(nullptr, nullptr, nullptr), kHrFail);
}

}  // namespace
