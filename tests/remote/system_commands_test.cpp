#include <algorithm>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "acquisition/auto_adjust.h"
#include "acquisition/clock_time.h"
#include "acquisition/module_bus.h"
#include "acquisition/run_key.h"
#include "chart/text_print.h"
#include "core/main_window.h"
#include "core/prefs_block.h"
#include "core/service_files.h"
#include "core/setup_block.h"
#include "core/setup_rules.h"
#include "platform/os/clock.h"
#include "platform/os/files.h"
#include "platform/os/process.h"
#include "remote/remote_status.h"
#include "remote_harness.h"
#include "support/call_recorder.h"
#include "support/recording_reset.h"
#include "support/temp_root.h"
#include "ui/shell/app_shell.h"

namespace {

using qar_test::Interpreter;

class SystemCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    qar_test::ResetRecordingState();  // no run: recalls and stores are taken
    std::memset(&Prefs, 0, sizeof Prefs);
    InitSetupDefaults();
    CurrentPageId = 0;
  }
  void TearDown() override {
    CurrentPageId = 0;
    InitSetupDefaults();
  }
  qar_test::VirtualClock clock_;
  qar_test::TempRoot root_;
  Interpreter in;
};

TEST_F(SystemCommands, DateAndTimeMoveTheInstrumentClock) {
  // The time first: the date stays the clock's own.
  const plat::SystemTime before = plat::GetLocalTime();
  in.Run("HOURS 23,59,0\n");
  EXPECT_EQ(in.Error(), 0);
  EXPECT_EQ(plat::GetLocalTime().day, before.day);
  EXPECT_EQ(plat::GetLocalTime().hour, 23);
  in.Run("DATE 29,2,24\n");
  EXPECT_EQ(in.Error(), 0);
  EXPECT_EQ(in.Run("DATE ?\n"), ":DATE 29, 2,24\n");
  in.Run("HOURS 7,5,9\n");
  EXPECT_EQ(in.Run("HOURS ?\n"), ":HOURS  7, 5, 9\n");
  EXPECT_EQ(in.Run("DATE ?\n"), ":DATE 29, 2,24\n") << "the time keeps the date";
  const plat::SystemTime now = plat::GetLocalTime();
  EXPECT_EQ(now.year, 2024);
  EXPECT_EQ(now.month, 2);
  EXPECT_EQ(now.day, 29);
  EXPECT_EQ(now.hour, 7);
  EXPECT_EQ(CurrentClockTime.ClockDay, 29);
  // A day the month does not have leaves the clock as it was.
  in.Run("DATE 31,2,23\n");
  EXPECT_EQ(in.Error(), kProhibitedArgument);
  EXPECT_EQ(in.Run("DATE ?\n"), ":DATE 29, 2,24\n");
}

// The clock runs between two queries, whether or not a page shows the time
// (no page runs here): two seconds later the time has moved on by two, and
// the date follows it over midnight.
TEST_F(SystemCommands, TheQueriedClockRunsBetweenTwoQueries) {
  auto seconds_of_day = [this] {
    const std::string reply = in.Run("HOURS ?\n");
    int h = -1, m = -1, s = -1;
    EXPECT_EQ(std::sscanf(reply.c_str(), ":HOURS %d,%d,%d", &h, &m, &s), 3) << reply;
    return h * 3600 + m * 60 + s;
  };
  in.Run("DATE 28,2,24\n");
  in.Run("HOURS 23,59,57\n");
  ASSERT_EQ(in.Error(), 0);
  const int first = seconds_of_day();
  plat::AdvanceClock(2000);
  const int second = seconds_of_day();
  EXPECT_EQ((second - first + 86400) % 86400, 2) << first << " then " << second;
  plat::AdvanceClock(5000);
  EXPECT_EQ(in.Run("DATE ?\n"), ":DATE 29, 2,24\n");
}

TEST_F(SystemCommands, StoreAndRecallOnTheCard) {
  ::Setup.ChannelRange[0] = 4;
  in.Run("STORE 'bench1'\n");
  EXPECT_EQ(in.Error(), 0);
  EXPECT_TRUE(root_.Exists("sdcard/bench1.cnf"));
  ::Setup.ChannelRange[0] = 7;
  in.Run("RECALL 'bench1'\n");
  EXPECT_EQ(in.Error(), 0);
  EXPECT_EQ(::Setup.ChannelRange[0], 4);
  // Names that could reach another folder or volume touch no file.
  root_.Write("flashdisk/x.cnf", "keep");
  for (const char* name : {"..\\flashdisk\\x", "a/b", "c:x", "..", "sub\\y"}) {
    in.Run(std::string("STORE '") + name + "'\n");
    EXPECT_EQ(in.Error(), kProhibitedArgument) << name;
    in.Run(std::string("RECALL '") + name + "'\n");
    EXPECT_EQ(in.Error(), kProhibitedArgument) << name;
  }
  EXPECT_EQ(root_.Read("flashdisk/x.cnf"), "keep");
  EXPECT_FALSE(root_.Exists("sdcard/a"));
  // Names that spell a volume root or a folder of it delete nothing there.
  root_.Write("sdcard/FolderREC/rec.rec", "r");
  for (const char* name : {".", "\\.", "/.", ".\\", "\\\\.", "\\SD card\\.", "/sd card/.", "\\flashdisk\\."}) {
    in.Run(std::string("STORE '") + name + "'\n");
    in.Run(std::string("RECALL '") + name + "'\n");
    in.Run(std::string("FILE:NAME BIN,'") + name + "'\n");
    EXPECT_EQ(root_.Read("flashdisk/x.cnf"), "keep") << name;
    EXPECT_EQ(root_.Read("sdcard/bench1.cnf").size(), sizeof(SetupBlock)) << name;
    EXPECT_EQ(root_.Read("sdcard/FolderREC/rec.rec"), "r") << name;
  }
}

// A setup file that cannot be recalled, and a store the card cannot take,
// answer an error: the instrument's setup and the card's files are left
// as they were.
TEST_F(SystemCommands, FailedRecallsAndStoresAnswerTheirError) {
  ::Setup.ChannelRange[0] = 4;
  in.Run("STORE 'good'\n");
  ASSERT_EQ(in.Error(), 0);
  const std::string good = root_.Read("sdcard/good.cnf");
  root_.Write("sdcard/cut.cnf", good.substr(0, 6900));  // read as the oldest layout, which refuses it
  root_.Write("sdcard/odd.cnf", good + "x");
  std::string other = good;
  other[0] = 49;  // another layout version
  root_.Write("sdcard/v49.cnf", other);
  ::Setup.ChannelRange[0] = 7;
  const std::pair<const char*, uint8_t> recalls[] = {
      {"RECALL 'cut'\n", kProhibitedArgument},
      {"RECALL 'odd'\n", kProhibitedArgument},
      {"RECALL 'missing'\n", kProhibitedArgument},
      {"RECALL 'v49'\n", kProhibitedArgument},
  };
  for (const auto& [command, error] : recalls) {
    in.Run(command);
    EXPECT_EQ(in.Error(), error) << command;
    EXPECT_EQ(::Setup.ChannelRange[0], 7) << command;
  }
  // A name that is taken is not overwritten.
  in.Run("STORE 'good'\n");
  EXPECT_EQ(in.Error(), kProhibitedArgument);
  EXPECT_EQ(root_.Read("sdcard/good.cnf"), good);
  // A full card and a failing one: no file is left behind.
  plat::VolumeFault full;
  full.free_bytes = 0;
  full.full_after_bytes = 0;
  plat::VolumeFault failing;
  failing.fail_writes = true;
  for (const plat::VolumeFault& fault : {full, failing}) {
    plat::SetVolumeFault(plat::Volume::SdCard, fault);
    in.Run("STORE 'lost'\n");
    EXPECT_EQ(in.Error(), kContextError);
    plat::ClearVolumeFaults();
    EXPECT_FALSE(root_.Exists("sdcard/lost.cnf"));
  }
  in.Run("STORE 'kept'\n");
  EXPECT_EQ(in.Error(), 0);
  EXPECT_EQ(root_.Read("sdcard/kept.cnf").size(), 34008u);
}

// During a run the setup as a whole stays as the running record was made
// with: a recall, a store and the factory setup are refused with error 14 and
// the stop-first warning (code 16), and nothing is read or written.
TEST_F(SystemCommands, WholeSetupChangesAreRefusedDuringARun) {
  in.Run("STORE 'before'\n");
  ASSERT_EQ(in.Error(), 0);
  ::Setup.ChannelRange[0] = 5;
  in.messages.Take();
  for (const uint8_t state : {1, 3, 4}) {
    Prefs.RecorderState = state;
    for (const char* command : {"RECALL 'before'\n", "*RST\n", "STORE 'during'\n"}) {
      in.Run(command);
      EXPECT_EQ(in.Error(), kContextError) << command << " in state " << int{state};
      EXPECT_EQ(in.messages.Take(), (std::vector<uintptr_t>{16, 4})) << command;  // stop first; the error
      EXPECT_EQ(::Setup.ChannelRange[0], 5) << command;
    }
  }
  EXPECT_FALSE(root_.Exists("sdcard/during.cnf"));
  Prefs.RecorderState = 0;
  in.Run("RECALL 'before'\n");
  EXPECT_EQ(in.Error(), 0);
  EXPECT_EQ(::Setup.ChannelRange[0], 9);
}

TEST_F(SystemCommands, StatusTextsAndDiskFull) {
  // Outside memory mode the lines stand as the run display left them: line
  // 0, then LF and each line that is not empty.
  ::Setup.MemoryMode = 0;
  std::memset(StatusLines, 0, sizeof StatusLines);
  std::strcpy(StatusLines[0], "Trace : stopped");
  std::strcpy(StatusLines[2], "10 mm/s");
  EXPECT_EQ(in.Run("STATUS ?\n"), "Trace : stopped\n\n10 mm/s\n\n");
  // In memory mode with the recorder idle they are composed again.
  ::Setup.MemoryMode = 1;
  const std::string reply = in.Run("STATUS ?\n");
  EXPECT_EQ(std::count(reply.begin(), reply.end(), '\n'), 4);
  EXPECT_EQ(reply.substr(0, reply.find('\n')), StatusLines[0]);
  EXPECT_EQ(reply.find("Trace : stopped"), std::string::npos);

  RunStartRefused = 0;
  EXPECT_EQ(in.Run("ERSTATUS ?\n"), "0\n");
  RunStartRefused = 1;
  EXPECT_EQ(in.Run("ERSTATUS ?\n"), "\n");
  EXPECT_EQ(RunStartRefused, 0);
  EXPECT_EQ(in.Run("ERSTATUS ?\n"), "0\n");
}

TEST_F(SystemCommands, ServiceCommandsNeedTheAdjustmentPage) {
  const AppConfigBlock saved = AppConfig;
  AppConfig.SerialNumber = 812;
  const uint8_t saved_mode = AdjustMode;
  for (const char* command : {"SERIAL 4321\n", "MODULE 77,50\n", "ADJUST:GAIN 1,3\n", "ADJUST:PWM 2\n",
                              "ADJUST:PT100 1,200\n", "ADJUST:VALID 1\n"}) {
    qar_test::CallRecorder calls;
    in.Run(command);
    EXPECT_EQ(in.Error(), kContextError) << command;
    EXPECT_EQ(calls.Count("ValidateAdjustment"), 0) << command;
  }
  EXPECT_EQ(AppConfig.SerialNumber, 812);
  EXPECT_EQ(AdjustMode, saved_mode);
  EXPECT_FALSE(root_.Exists("flashdisk/NumSoudure.bin"));
  EXPECT_EQ(in.Run("SERIAL ?\n"), ":SERIAL  812\n") << "the query stays open";

  // On the service adjustment page they run.
  CurrentPageId = kPageAjustage;
  in.Run("SERIAL 4321\n");
  EXPECT_EQ(in.Error(), 0);
  EXPECT_EQ(AppConfig.SerialNumber, 4321);
  EXPECT_TRUE(root_.Exists("flashdisk/ConfApp.bin"));
  // The validation writes the working and the factory calibration alike and
  // tells the remote side.
  ServiceEventWord = 0;
  CalibrationBlock.Offset[2] = -77;
  in.Run("ADJUST:VALID 3\n");
  EXPECT_EQ(in.Error(), 0);
  EXPECT_EQ(AdjustmentValidated, 0);
  ASSERT_TRUE(root_.Exists("flashdisk/Etal04321_Fac.bin"));
  EXPECT_EQ(root_.Read("flashdisk/Etal04321.bin"), root_.Read("flashdisk/Etal04321_Fac.bin"));
  EXPECT_NE(ServiceEventWord.load() & kSrqAdjustmentDone, 0u);
  ServiceEventWord = 0;
  in.Run("ADJUST:PWM 3\n");
  EXPECT_EQ(in.Error(), 0);
  EXPECT_EQ(AdjustMode, kAdjustNothing);
  EXPECT_EQ(AdjustChannel, 2);
  EXPECT_NE(ServiceEventWord.load() & kSrqAdjustmentDone, 0u);
  AppConfig = saved;
  AdjustMode = saved_mode;
}

TEST_F(SystemCommands, ModuleNumberAndItsReport) {
  const uint8_t saved_count = ModuleCount;
  const uint32_t saved_weld = WeldNumber;
  CurrentPageId = kPageAjustage;
  in.Run("MODULE 77,50\n");
  const uint8_t error = in.Error();
  EXPECT_EQ(WeldNumber, 77u);
  EXPECT_TRUE(root_.Exists("flashdisk/NumSoudure.bin"));
  // The EEPROM is written and read back, or the command answers error 10
  // (no module answers on this bus).
  if (error == 0) {
    EXPECT_EQ(ModuleEepromImage[0][1], 77);
    EXPECT_EQ(ModuleEepromImage[0][0], 1001);
  } else {
    EXPECT_EQ(error, kNumberOutOfRange);
  }

  ModuleCount = 2;
  ModuleEepromImage[0][0] = 1001;
  ModuleEepromImage[0][1] = 77;
  ModuleEepromImage[1][0] = static_cast<uint16_t>(-25);
  ModuleEepromImage[1][1] = 5;
  const std::string reply = in.Run("REPMODULE ?\n");
  EXPECT_EQ(reply.rfind(":REPMODULE T1:77:1001:", 0), 0u) << reply;
  EXPECT_NE(reply.find(" , T2:5:-25:"), std::string::npos) << reply;
  EXPECT_EQ(reply.substr(reply.size() - 4), " , \n");
  ModuleCount = saved_count;
  WeldNumber = saved_weld;
}

TEST_F(SystemCommands, RestartRequestAndAcceptedCommands) {
  const uint32_t reboots = plat::RebootRequestCount();
  in.Run("OUTSAMPLE\n");
  EXPECT_EQ(plat::RebootRequestCount(), reboots + 1);
  for (const char* command : {"PRINT_PICT\n", "PRINT_BMP\n", "ENV_SETUP\n", "ADJUST:GAUGE 3\n", "UPGRADE ON\n"}) {
    in.Run(command);
    EXPECT_EQ(in.Error(), 0) << command;
  }
  EXPECT_EQ(in.Run("UPGRADE ?\n"), ":UPGRADE null\n");
  // Without a printer the message stops at the printer test: no text job.
  in.Run("WRITE 'hello'\n");
  EXPECT_EQ(in.Error(), 0);
  EXPECT_EQ(TextPrintBuffer, nullptr);
  EXPECT_EQ(TextJobPending.load(), 0);
}

}  // namespace
