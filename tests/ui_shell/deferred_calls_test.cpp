// The deferred calls the pages post: what each runs, on which thread the
// popup's result signal of the automatic adjustment comes, the setup name
// without its extension, the setup load back to the configuration page.
#include "ui/shell/deferred_calls.h"

#include <cstring>
#include <gtest/gtest.h>

#include "acquisition/auto_adjust.h"
#include "acquisition/clock_time.h"
#include "acquisition/fpga_port.h"
#include "core/engine_locks.h"
#include "core/file_access.h"
#include "core/setup_block.h"
#include "core/setup_files.h"
#include "core/setup_rules.h"
#include "platform/os/clock.h"
#include "platform/os/thread.h"
#include "recording/file_copy.h"
#include "recording/recording_services.h"
#include "support/call_recorder.h"
#include "support/lock_holder.h"
#include "support/shell_fixture.h"
#include "ui/shell/deferred_call_services.h"
#include "ui/shell/popup_stack.h"

namespace {

using plat::xaml::BoolChangedEventArgs;
using plat::xaml::Object;
using qar_test::CallRecorder;
using qar_test::LockHolder;
using DeferredCalls = qar_test::ShellTest;

TEST_F(DeferredCalls, EachRunsItsEngineRoutine) {
  CallRecorder rec;
  ::Setup.PaperSpeedIndex = 0x10C;
  DeferredSetSpeedIndex();  // the low byte of the index, through the chart speed setter
  EXPECT_EQ(::Setup.PaperSpeedIndex, 12u);
  // The validation writes the adjustment as the working and the factory calibration.
  CalibrationBlock.Gain[3] = 50123;
  DeferredValidateAdjustment();
  EXPECT_EQ(AdjustmentValidated, 0);
  for (uint8_t kind : {0, 1}) {
    char path[kPathBufferSize];
    CalibrationFileName(path, kind);
    CalibrationData stored{};
    uint32_t count = 0;
    ASSERT_EQ(ReadFileImage(path, false, &stored, sizeof stored, &count), 0u) << path;
    EXPECT_EQ(count, sizeof stored) << path;
    EXPECT_EQ(stored.Gain[3], 50123) << path;
  }
  // The two copies of the file manager page start the copy job.
  EXPECT_TRUE(plat::SetVolumePresent(plat::Volume::UsbHd, true));
  root_.Write("sdcard/FolderREC/a.rec", "abc");
  for (void (*copy)() : {DeferredCopyFileToUsb, DeferredCopyFileToSd}) {
    std::strcpy(PathBuffer, "\\SD card\\FolderREC\\a.rec");
    SelectionIsFile = 1;
    copy();
    EXPECT_EQ(CopyState, kCopyOpenFile);
    ResetFileCopyState();
  }
  // The ones under ConfigMutex wait for it.
  qar_test::LockHolder setter(ConfigMutex, "ui");
  const uint32_t before = plat::TickCount();
  LockHolder::RunWhileHeld("background", [] {
    CommitConfig();
    DeferredUpdateSelectedChannel();
  });
  EXPECT_GE(plat::TickCount() - before, 2 * kConfigMutexWaitMs);
}

TEST_F(DeferredCalls, SaveSetupAsCutsTheExtensionOnlyWhenThereIsOne) {
  InitSetupDefaults();
  Prefs.RecorderState = 0;
  for (const auto& [name, file] :
       {std::pair{"\\SD card\\mine.cnf", "sdcard/mine.cnf"}, std::pair{"\\SD card\\ab", "sdcard/ab.cnf"},
        std::pair{"\\SD card\\v1.2.cnf", "sdcard/v1.2.cnf"}}) {
    std::strcpy(PathBuffer, name);
    DeferredSaveSetupAs();
    EXPECT_TRUE(root_.Exists(file)) << name;
  }
  EXPECT_FALSE(root_.Exists("sdcard/mine.cnf.cnf"));
  std::strcpy(PathBuffer, "ab");  // shorter than an extension: nothing cut before the name
  DeferredSaveSetupAs();
}

TEST_F(DeferredCalls, SetClockWritesTheEnteredDate) {
  const uint32_t entry[6] = {5, 6, 7, 8, 9, 125};  // 8 October 2025, 07:06:05
  std::memcpy(ClockEntry, entry, sizeof entry);
  DeferredSetClock();
  EXPECT_EQ(CurrentClockTime.ClockHour, 7);
  EXPECT_EQ(CurrentClockTime.ClockMonth, 9);
  const plat::SystemTime now = plat::GetLocalTime();
  EXPECT_EQ(now.year, 2025);
  EXPECT_EQ(now.month, 10);
  EXPECT_EQ(now.day, 8);
  EXPECT_EQ(now.hour, 7);
  EXPECT_EQ(now.minute, 6);
}

TEST_F(DeferredCalls, LoadingASetupFileReturnsToTheConfigurationPage) {
  StartShell();
  ASSERT_EQ(ShowPage(kPageHome), kHrOk);
  InitSetupDefaults();
  ::Setup.ChannelRange[0] = 3;
  ASSERT_EQ(SaveSetupAs("\\SD card\\other"), 0u);
  ::Setup.ChannelRange[0] = 9;
  RecordLoaded = 1;
  SampleSource = 2;
  std::strcpy(ReplayFileName, "\\SD card\\FolderREC\\File_Record_0001.rec");
  std::strcpy(PathBuffer, "\\SD card\\other.cnf");
  LockHolder::RunWhileHeld("background", [] { DeferredLoadSetupFile(); });
  EXPECT_EQ(::Setup.ChannelRange[0], 3);
  EXPECT_EQ(RecordLoaded, 0);
  // The replay is left: the acquisition memory is the sample source again.
  EXPECT_EQ(SampleSource, 0);
  EXPECT_STREQ(ReplayFileName, "");
  EXPECT_EQ(CurrentPageId, kPageHome);  // the page changes on the UI thread
  Pump();
  EXPECT_EQ(CurrentPageId, kPageConfig);
}

TEST_F(DeferredCalls, TheAutoAdjustResultComesOnTheUiThreadToTheProgressPopupOnly) {
  StartShell();
  ASSERT_EQ(ShowPage(kPageHome), kHrOk);
  static uint32_t signal_thread = 0;
  static int signals = 0;
  auto result = plat::xaml::MakeDelegate<BoolChangedEventArgs>([](Object*, BoolChangedEventArgs* args) {
    if (!args->new_value) return kHrFail;
    signals++;
    signal_thread = plat::CurrentThreadId();
    return kHrOk;
  });
  AdjustChannel = 255;  // no such input: the run adjusts nothing
  for (uint32_t id : {kWndEtalonnage, kWndAlarme}) {
    SCOPED_TRACE(id);
    plat::xaml::UserControl* popup = OpenWindowForResult(id);
    ASSERT_NE(popup, nullptr);
    Advance(5);
    ResetCallQueueState();  // the progress popup's own hand-over of the run
    signal_thread = 0;
    signals = 0;
    popup->IsEnabledChanged.Add(result.get());
    LockHolder::RunWhileHeld("background", [] { DeferredAutoAdjust(); });
    EXPECT_EQ(signals, 0);
    Pump();
    if (id == kWndEtalonnage) {
      EXPECT_EQ(signals, 1);
      EXPECT_EQ(signal_thread, plat::CurrentThreadId());
      EXPECT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndEtalonnage});
    } else {
      // Another popup on top does not take it: the run is validated and reported all the same.
      EXPECT_EQ(signals, 0);
      EXPECT_EQ(PendingBackgroundCalls(), 1);
      EXPECT_EQ(PendingBackgroundCallAt(0), DeferredValidateAdjustment);
    }
    popup->IsEnabledChanged.Remove(result.get());
    ResetCallQueueState();
    CloseAllWindows();
    Advance(500);
  }
}

}  // namespace
