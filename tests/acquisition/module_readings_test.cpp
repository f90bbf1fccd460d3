// The module temperature cycle against the simulated modules' temperature
// sensors, in virtual time.
#include <cstring>
#include <gtest/gtest.h>

#include "acquisition/fpga.h"
#include "acquisition/module_bus.h"
#include "acquisition/scan_plan.h"
#include "periph_fixture.h"
#include "platform/hw/fpga_window.h"
#include "platform/hw/instrument.h"
#include "platform/os/clock.h"

namespace periph_test {
namespace {

namespace hw = plat::hw;

class ModuleReadings : public Peripherals {
 protected:
  void SetUp() override {
    PowerOn("modules = 3\n");
    ModuleCount = 3;
    std::memset(ModuleFirstChannel, 0, sizeof ModuleFirstChannel);
    std::memset(ChannelConfigWords, 0, sizeof ChannelConfigWords);
    std::memset(ChannelScanSlot, 0, sizeof ChannelScanSlot);
    ModuleReadingModule = 0;
    ModuleReadingState = 0;
    ModuleReadingTicks = 0;
    ModuleReadingRetries = 0;
    std::memset(ModuleTemperatureJumps, 0, sizeof ModuleTemperatureJumps);
    InitModuleReadings();
  }
  void TearDown() override {
    std::memset(ModuleFirstChannel, 0, sizeof ModuleFirstChannel);
    ModuleReadingState = 0;
  }
  // Channel ch of module m planned in scan slot `slot` (its first channel).
  void Plan(int m, int ch, int slot) {
    ModuleFirstChannel[m] = static_cast<uint16_t>(ch + 1);
    ChannelConfigWords[ch][0] = static_cast<uint16_t>((m + 1) | (10 << 4));
    ChannelConfigWords[ch][1] = 0x0021;
    ChannelConfigWords[ch][2] = 0x0002;
    ChannelScanSlot[ch] = static_cast<uint16_t>(slot + 1);
  }
  // ms of instrument time: the 5 ms chain counts down, a background pass
  // every 5 ms runs one step.
  void Run(int ms) {
    for (int t = 0; t < ms; t += 5) {
      plat::AdvanceClock(5);
      if (ModuleReadingTicks) ModuleReadingTicks = static_cast<uint16_t>(ModuleReadingTicks - 1);
      CycleModuleReadings();
    }
  }
  // Runs until the cycle has taken the next reading (back to state 1).
  void RunOneReading() {
    for (int i = 0; i < 4000; ++i) {
      const uint8_t before = ModuleReadingState;
      Run(5);
      if (before == 7 && ModuleReadingState == 1) return;
    }
    FAIL() << "no reading taken";
  }
};

TEST_F(ModuleReadings, TemperatureOfTheTwoCounts) {
  EXPECT_FLOAT_EQ(ModuleTemperatureFromCounts(20000, 40000), 45.5f);
  EXPECT_FLOAT_EQ(ModuleTemperatureFromCounts(30000, 40000), -142.25f);
  EXPECT_FLOAT_EQ(ModuleTemperatureFromCounts(9999, 40000), 70.0f);
  EXPECT_FLOAT_EQ(ModuleTemperatureFromCounts(20000, 9999), 70.0f);
}

TEST_F(ModuleReadings, StartValuesAndTheIdleCycle) {
  for (int m = 0; m < kMaxModules; ++m) {
    EXPECT_EQ(ModuleTemperature[m], 23.0f);
    EXPECT_EQ(ModuleTemperatureSum[m], -50.0f);
    EXPECT_EQ(ModuleTemperatureLast[m], -1.0f);
  }
  Run(1000);  // idle until the first acquisition configuration
  EXPECT_EQ(ModuleReadingState, 0);
  // With nothing planned to measure the cycle goes back to idle.
  ResetModuleReadings();
  EXPECT_EQ(ModuleReadingState, 5);
  Run(5);
  EXPECT_EQ(ModuleReadingState, 0);
}

TEST_F(ModuleReadings, AFirstReadingIsTakenAsItIsThenTheMeanMovesByAThirtySecond) {
  Plan(0, 0, 0);
  hw::SetModuleTemperature(0, 45.5);  // counts 20,000 / 40,000
  ResetModuleReadings();
  RunOneReading();
  EXPECT_FLOAT_EQ(ModuleTemperature[0], 45.5f);
  EXPECT_FLOAT_EQ(ModuleTemperatureSum[0], 32 * 45.5f);

  hw::SetModuleTemperature(0, 41.5);
  RunOneReading();
  EXPECT_NEAR(ModuleTemperatureLast[0], 41.5f, 0.01f);
  EXPECT_NEAR(ModuleTemperature[0], 45.5f - 4.0f / 32, 0.01f);
  EXPECT_EQ(ModuleTemperature[1], 23.0f);  // modules that take no part keep theirs
}

TEST_F(ModuleReadings, EightJumpsAreIgnoredTheNinthIsTaken) {
  Plan(0, 0, 0);
  hw::SetModuleTemperature(0, 40.0);
  ResetModuleReadings();
  RunOneReading();
  ASSERT_NEAR(ModuleTemperature[0], 40.0f, 0.01f);
  hw::SetModuleTemperature(0, 30.0);
  for (int i = 0; i < 8; ++i) {
    RunOneReading();
    EXPECT_NEAR(ModuleTemperature[0], 40.0f, 0.01f) << "jump " << i + 1;
  }
  RunOneReading();
  EXPECT_NEAR(ModuleTemperature[0], 30.0f, 0.01f);
  EXPECT_EQ(ModuleTemperatureJumps[0], 0);
}

TEST_F(ModuleReadings, ReadingsOutsideTheModuleRangeAreDiscarded) {
  Plan(0, 0, 0);
  hw::SetModuleTemperature(0, 50.0);
  ResetModuleReadings();
  RunOneReading();
  EXPECT_EQ(ModuleTemperature[0], 23.0f);
  EXPECT_EQ(ModuleTemperatureSum[0], -50.0f);
  hw::SetModuleTemperature(0, -10.0);  // the lowest accepted
  RunOneReading();
  EXPECT_NEAR(ModuleTemperature[0], -10.0f, 0.01f);
}

TEST_F(ModuleReadings, TheModulesTakeTurnsAndTheSensorBitsFollowTheSteps) {
  Plan(0, 0, 0);
  Plan(2, 40, 1);
  WriteFpgaRegister(hw::RegScanLength, 1);  // a plan of two slots
  hw::SetModuleTemperature(0, 30.0);
  hw::SetModuleTemperature(2, 35.0);
  ResetModuleReadings();
  Run(5);  // step 5: the next module after module 0 is module 2
  EXPECT_EQ(ModuleReadingModule, 2);
  EXPECT_EQ(hw::ScanSlot(1).a & 0x0C00, 0x0C00);
  EXPECT_EQ(hw::ScanSlot(1).a & 0x01FF, ChannelConfigWords[40][0] & 0x01FF);
  EXPECT_EQ(hw::ScanSlot(1).b, ChannelConfigWords[40][1]);
  RunOneReading();
  EXPECT_NEAR(ModuleTemperature[2], 35.0f, 0.01f);
  Run(5);  // step 1: every module's words with bit 10 alone
  EXPECT_EQ(ModuleReadingState, 2);
  EXPECT_EQ(hw::ScanSlot(0).a & 0x0C00, 0x0400);
  EXPECT_EQ(hw::ScanSlot(1).a & 0x0C00, 0x0400);
  while (ModuleReadingState != 4) Run(5);  // step 3: both bits clear
  EXPECT_EQ(hw::ScanSlot(0).a & 0x0C00, 0);
  EXPECT_EQ(hw::ScanSlot(1).a & 0x0C00, 0);
  RunOneReading();
  EXPECT_EQ(ModuleReadingModule, 0);
  EXPECT_NEAR(ModuleTemperature[0], 30.0f, 0.01f);
}

TEST_F(ModuleReadings, AMissingMeasurementIsRetriedTwentyTimesThenGivenUp) {
  ModuleCount = 5;
  Plan(4, 80, 0);  // module 4 is not fitted: its sensor never answers
  ResetModuleReadings();
  Run(5);
  ASSERT_EQ(ModuleReadingState, 6);
  Run(500 + 20 * 250 - 20);
  EXPECT_EQ(ModuleReadingState, 6);
  EXPECT_EQ(ModuleReadingRetries, 20);
  Run(20);  // the 21st retry: on to the reading, which a count of 0 makes no temperature
  EXPECT_EQ(ModuleReadingState, 7);
  EXPECT_EQ(ModuleReadingRetries, 0);
  Run(5);
  EXPECT_EQ(ModuleReadingState, 1);
  EXPECT_EQ(ModuleTemperature[4], 23.0f);
  EXPECT_EQ(ModuleTemperatureSum[4], -50.0f);
}

}  // namespace
}  // namespace periph_test
