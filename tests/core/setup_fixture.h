// A clean engine state for the setup, file and service-file tests: an empty data
// root, the virtual clock (a fixed date), zeroed setup and preferences blocks,
// three modules of the 20-input model.
#pragma once
#include <cstring>
#include <gtest/gtest.h>
#include <string>

#include "acquisition/module_bus.h"
#include "acquisition/trace_parameters.h"
#include "core/battery.h"
#include "core/file_access.h"
#include "core/legacy_draw.h"
#include "core/palette.h"
#include "core/prefs_block.h"
#include "core/service_files.h"
#include "core/setup_block.h"
#include "core/setup_files.h"
#include "core/setup_rules.h"
#include "core/startup.h"
#include "platform/os/clock.h"
#include "support/temp_root.h"

namespace qar_test {

inline void ResetSetupState() {
  ResetSetupFileState();
  std::memset(&::Setup, 0, sizeof ::Setup);
  std::memset(&Prefs, 0, sizeof Prefs);
  std::memset(&CalibrationBlock, 0, sizeof CalibrationBlock);
  std::memset(UsageCounters, 0, sizeof UsageCounters);
  AppConfig = {123, 0, 0, 1, 0};
  WeldNumber = 0;
  CalibrationStatus = 0;
  CalibrationError = 0;
  AdjustmentValidated = 0;
  AppConfigChanged = 0;
  ModuleCount = 3;
  AnalogChannelCount = 204;
  ModelFlag = 0;
  HardwareEdition = 4;
  SaveFileHandle = 0;
  RecordFileState = 0;
  DiskErrorFlag = 255;
  PathBuffer[0] = 0;
  InitColourMasks();
  InitPalette();
  SetChannelByteLimits();
}

class SetupFixture : public ::testing::Test {
 protected:
  void SetUp() override { ResetSetupState(); }
  void TearDown() override {
    if (SaveFileHandle != 0 && SaveFileHandle != kInvalidFileHandle) FileClose(&SaveFileHandle);
    SaveFileHandle = 0;
  }

  // Today as the condition records hold it.
  static plat::SystemTime Today() { return plat::GetLocalTime(); }

  VirtualClock clock_;
  TempRoot root_;
};

}  // namespace qar_test
