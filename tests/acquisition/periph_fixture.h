// The peripherals' tests: a fresh data root, virtual time and a simulated
// instrument powered on with a hardware file text; the drivers' state back
// to its start values.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "acquisition/module_bus.h"
#include "core/service_files.h"
#include "core/startup.h"
#include "platform/hw/instrument.h"
#include "support/temp_root.h"

namespace periph_test {

inline void ResetModuleState() {
  ModuleCount = 0;
  FittedChannelCount = 0;
  ShownChannelCount = 0;
  ModelFlag = 0;
  WeldNumber = 0;
  CalibrationStatus = 0;
  std::memset(ModuleEepromImage, 0, sizeof ModuleEepromImage);
  std::strcpy(BasePath, "\\FlashDisk\\");
}

class Peripherals : public ::testing::Test {
 protected:
  Peripherals() { ResetModuleState(); }
  ~Peripherals() override {
    plat::hw::SetPowerOffHandler(nullptr);
    plat::hw::ConfigureFromText("", {});  // the next test gets a default instrument
  }
  // Powers the instrument on with the hardware file text.
  void PowerOn(const std::string& hardware = "") {
    std::string err;
    ASSERT_TRUE(plat::hw::ConfigureFromText(hardware, {}, &err)) << err;
    plat::hw::SetPowerOffHandler([] {});
  }

  qar_test::TempRoot root_;
  qar_test::VirtualClock clock_;
};

}  // namespace periph_test
