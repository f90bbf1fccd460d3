// The shutdown on WM_CLOSE: the service loops end, the buzzer is silenced,
// the configuration is saved, and the power latch is released unless the
// USB marker file exists or the FPGA did not come up.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "acquisition/fpga.h"
#include "core/background.h"
#include "core/battery.h"
#include "core/startup.h"
#include "platform/hw/gpio.h"
#include "platform/hw/instrument.h"
#include "platform/os/files.h"
#include "support/call_recorder.h"
#include "support/engine_harness.h"

namespace {

using qar_test::CallRecorder;
using qar_test::EngineHarness;
using qar_test::EngineOptions;

// The levels driven on the power latch.
std::vector<int> LatchLevels() {
  std::vector<int> levels;
  for (const auto& e : plat::hw::PinLog())
    if (e.pin == plat::hw::kPinPowerLatch && e.what == "level") levels.push_back(e.value);
  return levels;
}

TEST(Shutdown, EndsTheServiceLoopsAndSaves) {
  EngineHarness engine;
  auto background = BackgroundThreadHandle;
  auto battery = BatteryThreadHandle;
  WriteFpgaRegister(RegBuzzerDivider, 1000);
  CallRecorder rec;
  const uint64_t t0 = plat::TickCount64();
  ShutdownServices();
  EXPECT_EQ(rec.Steps({"ShutdownServices"}),
            (std::vector<std::string>{"SetQuitFlag", "SilenceBuzzer", "SaveSettingsOnExit", "NetworkCleanup",
                                      "HandOverToServiceLoops"}));
  EXPECT_TRUE(plat::FileExists("\\flashdisk\\qar810.cnf"));  // the configuration was saved
  EXPECT_TRUE(plat::FileExists("\\flashdisk\\qar810.bbb"));
  EXPECT_EQ(plat::TickCount64() - t0, 1000u);
  EXPECT_EQ(QuitFlag, 1);
  EXPECT_EQ(plat::hw::Outputs().buzzer_divider, 32768);
  // The 1,000 ms hand-over was enough for both loops to see QuitFlag.
  EXPECT_TRUE(background->Finished());
  EXPECT_TRUE(battery->Finished());
  EXPECT_EQ(background->ExitCode(), 18u);
  EXPECT_EQ(battery->ExitCode(), 18u);
}

TEST(Shutdown, PowerLatchIsPulsedToSwitchOff) {
  EngineHarness engine;
  EXPECT_EQ(LatchLevels(), std::vector<int>{1});  // driven high at start-up
  plat::hw::ClearPinLog();
  const uint32_t offs = plat::hw::PowerOffCount();
  EXPECT_TRUE(ReleasePowerLatch());
  EXPECT_EQ(LatchLevels(), (std::vector<int>{1, 0}));
  EXPECT_EQ(plat::hw::PowerOffCount(), offs + 1);
}

TEST(Shutdown, UsbMarkerKeepsThePower) {
  EngineOptions o;
  o.usb_disk = true;
  EngineHarness engine(o);
  engine.root().Write("usbhd/autorun/win.lnk", "");
  plat::hw::ClearPinLog();
  EXPECT_FALSE(ReleasePowerLatch());
  EXPECT_TRUE(LatchLevels().empty());
}

TEST(Shutdown, MissingFpgaKeepsThePower) {
  EngineOptions o;
  o.fpga = "absent";
  EngineHarness engine(o);
  ASSERT_EQ(FpgaMissingFlag, 1);
  plat::hw::ClearPinLog();
  EXPECT_FALSE(ReleasePowerLatch());
  EXPECT_TRUE(LatchLevels().empty());
}

}  // namespace
