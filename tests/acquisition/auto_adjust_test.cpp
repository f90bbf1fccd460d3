// The automatic adjustment: its waits, tolerances, the cold-junction
// correction written to module 0's EEPROM, the setup kept, the service
// requests.
#include "acquisition/auto_adjust.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

#include "acquisition/buzzer.h"
#include "acquisition/channel_conversion.h"
#include "acquisition/module_bus.h"
#include "acquisition/module_eeprom.h"
#include "acquisition/scan_plan.h"
#include "core/service_files.h"
#include "core/setup_block.h"
#include "core/setup_rules.h"
#include "periph_fixture.h"
#include "platform/hw/instrument.h"
#include "platform/os/clock.h"
#include "remote/remote_status.h"
#include "settings/adjustment_handlers.h"
#include "settings/settings_services.h"

namespace periph_test {
namespace {

namespace hw = plat::hw;

// The adjustment works on globals that outlive a test, so SetUp puts them in a known state and
// TearDown clears them again for the next test.
class AutoAdjust : public Peripherals {
 protected:
  void SetUp() override {
    PowerOn("modules = 3\n");
    ModuleCount = 3;
    FittedChannelCount = 60;
    InitSetupDefaults();
    ApplySetup();
    ResetRemoteStatus();
    ResetAutoAdjustState();
    AdjustMode = kAdjustNothing;
    ResetBuzzerState();
    LegacyScreenId = 0;
    LegacyInputMode = 0;
    plat::ResetInstrumentClock();
  }
  void TearDown() override {
    ResetRemoteStatus();
    LegacyScreenId = 0;
    LegacyInputMode = 0;
    AdjustRefreshPending = 0;
    ResetBuzzerState();
    ResetScanPlanState();
    ResetSetupBlock();
  }
};

TEST_F(AutoAdjust, WaitsAreTakenInStepsOf100Ms) {
  struct Case {
    uint32_t ms, slept;
  };
  // Waits round up to whole steps: 150 ms takes two, 1 ms takes a full one and 0 takes none. The
  // exact comparison needs a clock that moves only with the program's waits.
  for (const Case c : {Case{150, 200}, Case{0, 0}, Case{100, 100}, Case{1, 100}, Case{10000, 10000}}) {
    const uint64_t before = plat::TickCount64();
    SleepInSteps100(c.ms);
    EXPECT_EQ(plat::TickCount64() - before, c.slept) << c.ms;
  }
}

TEST_F(AutoAdjust, TolerancesByRange) {
  const uint16_t expected[] = {325, 175, 85, 55, 40, 31, 28, 25, 25, 25};
  for (uint8_t r = 0; r < 10; ++r) EXPECT_EQ(GetAdjustTolerance(r), expected[r]) << int(r);
  // A range number far beyond the ten listed gets the same 25 as the last ones.
  EXPECT_EQ(GetAdjustTolerance(255), 25);
}

TEST_F(AutoAdjust, TheColdJunctionCorrectionGoesToModuleZerosEeprom) {
  // Adjusted on 2024-01-01 00:00 UTC: the date is the upper half of the file time.
  plat::SystemTime t;
  t.year = 2024;
  t.month = 1;
  t.day = 1;
  ASSERT_TRUE(plat::SetUtcTime(t));
  // The date set is 133485408000000000 units of 100 ns, and dividing by 2^32 gives this number.
  // The upper half changes about every 429 s, and here it holds for some 230 s after midnight.
  constexpr uint32_t kDate = 31079493;
  struct Case {
    float reading;  // the channel's temperature after the settling wait
    int16_t correction;
  };
  // The correction is the distance to 23 degrees in hundredths: 20.5 gives 250 and 25.75 gives
  // -275. An exact 23.0 is expected as -1 instead of 0. A reading more than 10 degrees away gives
  // 1001 on either side, as 33.1 shows, and so does a NaN.
  const Case cases[] = {{20.5f, 250}, {23.0f, -1}, {25.75f, -275}, {12.99f, 1001}, {33.1f, 1001}, {NAN, 1001}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reading);
    // Wider than 16 bits on purpose: the module keeps the low half alone, 0x2345.
    WeldNumber = 0x12345;
    AdjustMode = kAdjustColdJunction;
    ChannelPhysical[0] = c.reading;  // no frames run here: the value stays
    EnterAdjustmentMode();
    EXPECT_EQ(static_cast<int16_t>(ModuleEepromImage[0][0]), c.correction);
    EXPECT_EQ(ModuleEepromImage[0][1], 0x2345);
    EXPECT_EQ(ModuleEepromImage[0][2] | ModuleEepromImage[0][3] << 16, kDate);
    const uint16_t corr = static_cast<uint16_t>(c.correction);
    // The chip holds a zero word, the four image words and their sum cut to 16 bits. For -275 the
    // sum is 65261 + 9029 + 15429 + 474 = 90193, stored as 24657.
    EXPECT_EQ(ChipWords(0),
              (std::vector<uint16_t>{0, corr, 0x2345, kDate & 0xFFFF, kDate >> 16,
                                     static_cast<uint16_t>(corr + 0x2345 + (kDate & 0xFFFF) + (kDate >> 16))}));
    // The mask leaves other request bits out of the comparison; a failure would leave more than
    // the done bits and fail it.
    EXPECT_EQ(ServiceEventWord.load() & kSrqAdjustmentFailed, kSrqAdjustmentDone);
    ResetRemoteStatus();
  }
}

TEST_F(AutoAdjust, AFailedEepromWriteKeepsNoDate) {
  // Powered on again without modules, so that there is no chip to take the write.
  PowerOn("modules = 0\n");
  WeldNumber = 77;
  AdjustMode = kAdjustColdJunction;
  ChannelPhysical[0] = 21.0f;
  // Non-zero leftovers, so that the zeros expected below prove the failed write cleared the date.
  // The weld number stays in the image all the same.
  ModuleEepromImage[0][2] = 0x1111;
  ModuleEepromImage[0][3] = 0x2222;
  EXPECT_EQ(AdjustAndStoreModuleCalibration(), kEepromWriteFailed);
  EXPECT_EQ(ModuleEepromImage[0][1], 77);
  EXPECT_EQ(ModuleEepromImage[0][2], 0);
  EXPECT_EQ(ModuleEepromImage[0][3], 0);
  EXPECT_NE(CalibrationStatus & (1u << 4), 0);
}

TEST_F(AutoAdjust, TheUsersSetupIsBackAfterARun) {
  ::Setup.ChannelType[5] = 3;
  ::Setup.ChannelDisplaySpan[5] = 123.0f;
  ::Setup.ChannelFilterOn[5] = 0;
  ApplySetup();
  std::vector<uint8_t> before(sizeof ::Setup);
  // Copied after ApplySetup, so that changes it makes to the block are not mistaken for the run's.
  // The comparison is byte for byte and catches a change in any field.
  std::memcpy(before.data(), &::Setup, sizeof ::Setup);
  ModuleAdjustMode = 1;
  AdjustMode = kAdjustColdJunction;  // changes channel 0 and the valid channels
  ChannelPhysical[0] = 22.0f;
  RunAutoAdjust();
  EXPECT_EQ(std::memcmp(before.data(), &::Setup, sizeof ::Setup), 0);
  EXPECT_EQ(ModuleAdjustMode, 0);
  EXPECT_EQ(PendingToneSequence, 8);
}

TEST_F(AutoAdjust, TheServiceRequestSaysWhetherFailuresWereCounted) {
  AdjustMode = kAdjustNothing;
  AdjustFailureCount = 5;  // a fresh count for each entry
  AdjustRefreshPending = 0;
  // With no adjustment selected the entry still goes through to its end: input mode, refresh and
  // the done request.
  EnterAdjustmentMode();
  EXPECT_EQ(LegacyInputMode.load(), kInputAdjustment);
  EXPECT_EQ(AdjustRefreshPending.load(), 1);
  EXPECT_EQ(AdjustFailureCount, 0u);
  EXPECT_EQ(ServiceEventWord.load(), kSrqAdjustmentDone);

  ResetRemoteStatus();
  AdjustMode = kAdjustRangeZeroOrSpan;
  struct Case {
    uint8_t mode, channel, point;
  };
  // No such input, no such range, no such resistance point: nothing is adjusted.
  for (const Case c : {Case{kAdjustRangeZeroOrSpan, 250, 0}, Case{kAdjustRangeZeroOrSpan, 0, 20},
                       Case{kAdjustResistancePoint, 0, 8}}) {
    ResetRemoteStatus();
    AdjustMode = c.mode;
    AdjustChannel = c.channel;
    AdjustPoint = c.point;
    // An unchanged clock shows that the selection is refused before the first settling wait.
    const uint64_t before = plat::TickCount64();
    EnterAdjustmentMode();
    EXPECT_EQ(plat::TickCount64(), before);
    // Stays 1 in each case, because every entry starts its own count.
    EXPECT_EQ(AdjustFailureCount, 1u);
    EXPECT_EQ(ServiceEventWord.load(), kSrqAdjustmentFailed);
    EXPECT_EQ(AdjustRefreshPending.load(), 1) << "the values are redrawn after a failed run too";
  }
}

}  // namespace
}  // namespace periph_test
