// The application and service files: service adjustments, usage counters, weld
// number and calibration with its windows.
#include "core/service_files.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>

#include "acquisition/module_bus.h"
#include "acquisition/trace_parameters.h"
#include "chart/print_state.h"
#include "core/battery.h"
#include "core/startup.h"
#include "setup_fixture.h"

namespace {

class ServiceFiles : public qar_test::SetupFixture {
 protected:
  // A calibration inside every window, and no module to check.
  static void GoodCalibration() {
    ModuleCount = 0;
    for (int i = 0; i < 17; ++i) {
      CalibrationBlock.Gain[i] = 50000;
      CalibrationBlock.Offset[i] = 0;
    }
    for (uint16_t& r : CalibrationBlock.Reference) r = 50000;
  }
};

TEST_F(ServiceFiles, NoFilesAtAll) {
  LoadAppConfigFiles();
  EXPECT_EQ(AppConfig.SerialNumber, 65535);
  EXPECT_EQ(AppConfig.BatteryCheckOn, 0);
  EXPECT_TRUE(root_.Exists("flashdisk/NumSoudure.bin"));
  EXPECT_TRUE(root_.Exists("flashdisk/ConfApp.bin"));
  EXPECT_TRUE(root_.Exists("flashdisk/Sniffeur.bin"));
  EXPECT_EQ(root_.Read("flashdisk/ConfApp.bin"), "");
  LoadCalibrationFile(0);
  EXPECT_EQ(CalibrationError, 1);
  char name[kPathBufferSize];
  CalibrationFileName(name, 1);
  EXPECT_STREQ(name, "\\FlashDisk\\Etal65535_Fac.bin");
  EXPECT_FALSE(root_.Exists("flashdisk/Etal65535.bin")) << "nothing is read without the factory file";
}

TEST_F(ServiceFiles, ShortFilesLeaveTheRestCleared) {
  root_.Write("flashdisk/ConfApp.bin", std::string("\x39\x30", 2));  // 12345
  root_.Write("flashdisk/Sniffeur.bin", std::string("\x05\x00\x00\x00\x07", 5));
  root_.Write("flashdisk/NumSoudure.bin", std::string("\x10\x27\x00\x00", 4));  // 10000
  AppConfig.MinimumBacklight = 9;
  UsageCounters[3] = 9;
  LoadAppConfigFiles();
  EXPECT_EQ(AppConfig.SerialNumber, 12345);
  EXPECT_EQ(AppConfig.MinimumBacklight, 0);
  EXPECT_EQ(AppConfig.ForceSimulation, 0);
  EXPECT_EQ(UsageCounters[0], 5u);
  EXPECT_EQ(UsageCounters[1], 7u);
  EXPECT_EQ(UsageCounters[3], 0u);
  EXPECT_EQ(WeldNumber, 10000u);
}

TEST_F(ServiceFiles, SavesRoundTrip) {
  AppConfig = {321, 12, -40, 1, 1};
  AppConfigChanged = 1;
  WeldNumber = 77;
  UsageCounters[5] = 600;
  SaveConfApp();
  SaveNumSoudureFile();
  SaveSnifferFile();
  EXPECT_EQ(AppConfigChanged, 0);
  EXPECT_EQ(root_.Read("flashdisk/ConfApp.bin"), std::string("\x41\x01\x0c\xd8\x01\x01", 6));
  AppConfig = {};
  WeldNumber = 0;
  UsageCounters[5] = 0;
  LoadAppConfigFiles();
  EXPECT_EQ(AppConfig.SerialNumber, 321);
  EXPECT_EQ(AppConfig.BatteryOffset, -40);
  EXPECT_EQ(AppConfig.ForceSimulation, 1);
  EXPECT_EQ(WeldNumber, 77u);
  EXPECT_EQ(UsageCounters[5], 600u);
}

TEST_F(ServiceFiles, GainAndOffsetWindows) {
  struct Case {
    uint16_t gain;
    bool bad;
  } const gains[] = {{44562, true}, {44563, false}, {57670, false}, {57671, true}};
  for (const Case& c : gains) {
    GoodCalibration();
    CalibrationStatus = 0;
    CalibrationBlock.Gain[16] = c.gain;
    CheckCalibrationData(1);
    EXPECT_EQ((CalibrationStatus & 1) != 0, c.bad) << c.gain;
    EXPECT_EQ(CalibrationBlock.Gain[16], c.bad ? 57671 : c.gain);
  }
  GoodCalibration();
  CalibrationStatus = 0;
  CalibrationBlock.Gain[17] = 1;  // words past the 17 have no window
  CalibrationBlock.Offset[0] = -6601;
  CalibrationBlock.Offset[1] = 6600;
  CheckCalibrationData(0);
  EXPECT_EQ(CalibrationStatus, 2);
  EXPECT_EQ(CalibrationBlock.Offset[0], -6601) << "no replacement without the allowance";
  CheckCalibrationData(1);
  EXPECT_EQ(CalibrationBlock.Offset[0], 6601);
  EXPECT_EQ(CalibrationBlock.Offset[1], 6600);
  EXPECT_EQ(CalibrationError, 1);
  // A replaced word lies outside its window: it is reported again.
  CalibrationStatus = 0;
  CheckCalibrationData(1);
  EXPECT_EQ(CalibrationStatus, 2);
}

TEST_F(ServiceFiles, ReferenceWindowsAndReplacements) {
  GoodCalibration();
  for (uint16_t& r : CalibrationBlock.Reference) r = 45000;
  CheckCalibrationData(1);
  EXPECT_EQ(CalibrationStatus, 4);
  const uint16_t expected[8] = {45000, 55000, 55000, 55000, 45000, 55000, 55000, 55000};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(CalibrationBlock.Reference[i], expected[i]) << i;
  GoodCalibration();
  CalibrationStatus = 0;
  CalibrationError = 0;  // the check only ever sets it
  CalibrationBlock.Reference[3] = 45001;
  CalibrationBlock.Reference[7] = 54999;
  CheckCalibrationData(1);
  EXPECT_EQ(CalibrationStatus, 0);
  EXPECT_EQ(CalibrationError, 0);
}

TEST_F(ServiceFiles, ModuleCalibrationBits) {
  GoodCalibration();
  ModuleCount = 3;
  CalibrationStatus = 0;
  for (int m = 0; m < 3; ++m) {
    ModuleEepromImage[m][0] = 0;
    ModuleEepromImage[m][2] = 0xFFFF;
    ModuleEepromImage[m][3] = 0x0FFF;
  }
  ModuleEepromImage[1][0] = static_cast<uint16_t>(-1500);
  ModuleEepromImage[2][2] = 0;
  ModuleEepromImage[2][3] = 0;  // adjustment date 0
  CheckCalibrationData(1);
  EXPECT_EQ(CalibrationStatus, (1 << 5) | (1 << 6));
  EXPECT_EQ(ModuleEepromImage[1][0], 1001);
}

TEST_F(ServiceFiles, CalibrationFilesLoadAndSave) {
  AppConfig.SerialNumber = 42;
  GoodCalibration();
  CalibrationBlock.Gain[0] = 51234;
  AdjustmentValidated = 1;
  UsageCounters[0] = 99;
  SaveConfAppAndApply();
  EXPECT_EQ(AdjustmentValidated, 0);
  EXPECT_EQ(UsageCounters[0], 0u) << "a new factory calibration restarts the counters";
  EXPECT_EQ(root_.Read("flashdisk/Etal00042.bin").size(), 92u);
  EXPECT_EQ(root_.Read("flashdisk/Etal00042_Fac.bin").size(), 92u);
  EXPECT_STREQ(PathBuffer, "\\FlashDisk\\Etal00042_Fac.bin");

  std::memset(&CalibrationBlock, 0, sizeof CalibrationBlock);
  CalibrationError = 0;
  LoadCalibrationFile(0);
  EXPECT_EQ(CalibrationError, 0);
  EXPECT_EQ(CalibrationBlock.Gain[0], 51234);
  EXPECT_GE(CalibrationFileTime.year, 2024) << "the creation time found by the directory search";
}

TEST_F(ServiceFiles, UsageCountersCountSeconds) {
  struct Case {
    uint16_t battery;
    uint8_t print, recorder, file_recording, analysis;
    uint32_t counts[6];
  } const cases[] = {
      {12000, 0, 0, 1, 0, {1, 0, 0, 0, 0, 0}}, {13001, 0, 0, 1, 0, {1, 1, 0, 0, 0, 0}},
      {13000, 0, 2, 1, 0, {1, 0, 0, 0, 1, 0}}, {13000, 0, 3, 0, 1, {1, 0, 0, 1, 0, 1}},
      {13000, 5, 0, 0, 0, {1, 0, 1, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    std::memset(UsageCounters, 0, sizeof UsageCounters);
    BatteryMillivolts = c.battery;
    PrintMode = c.print;
    Prefs.RecorderState = c.recorder;
    ::Setup.FileRecording = c.file_recording;
    ::Setup.NetworkAnalysisMode = c.analysis;
    UpdateUsageCounters();
    for (int i = 0; i < 6; ++i) EXPECT_EQ(UsageCounters[i], c.counts[i]) << i;
  }
  BatteryMillivolts = 0;
  PrintMode = 0;
}

}  // namespace
