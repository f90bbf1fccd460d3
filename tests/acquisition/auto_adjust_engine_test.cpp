// The automatic adjustment on the running engine: the tick thread reads the
// simulated FPGA's frames of the adjusted input, which carries a simulated
// reference; the run takes its minutes of program time in virtual time.
#include <cmath>
#include <gtest/gtest.h>
#include <string>

#include "acquisition/auto_adjust.h"
#include "acquisition/channel_scales.h"
#include "core/main_window.h"
#include "core/prefs_block.h"
#include "core/service_files.h"
#include "core/setup_block.h"
#include "platform/hw/instrument.h"
#include "platform/os/clock.h"
#include "remote/remote_status.h"
#include "settings/adjustment_handlers.h"
#include "settings/legacy_menu.h"
#include "support/engine_harness.h"

namespace {

using qar_test::EngineHarness;
using qar_test::EngineOptions;

// The simulated front end spans each range over this many counts.
constexpr int kCountsPerRange = 51117;

EngineOptions Frames() {
  EngineOptions o;
  o.frames = true;
  return o;
}

class AutoAdjustEngine : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetRemoteStatus();
    ResetAutoAdjustState();
    AdjustRefreshPending = 0;
    LegacyInputMode = 0;
    LegacyScreenId = 0;
  }
  void TearDown() override {
    ResetRemoteStatus();
    AdjustRefreshPending = 0;
    LegacyInputMode = 0;
    LegacyScreenId = 0;
  }
  // After a run: the adjustment's input mode and the refresh requested; the
  // background service then redraws the values on the adjustment screen.
  static void ExpectTheRefreshRuns(EngineHarness& engine) {
    EXPECT_EQ(LegacyInputMode.load(), kInputAdjustment);
    EXPECT_EQ(AdjustRefreshPending.load(), 1);
    engine.AdvanceMs(1000);
    EXPECT_EQ(AdjustRefreshPending.load(), 0);
    EXPECT_EQ(LegacyScreenId.load(), kLegacyScreenAdjustment);
  }
  static void Reference(const std::string& signal) {
    std::string err;
    ASSERT_TRUE(plat::hw::SetInputSignal(0, signal, &err)) << err;
  }
};

TEST_F(AutoAdjustEngine, AZeroAdjustmentAgainstAShortedInputStoresTheOffsets) {
  EngineHarness engine(Frames());
  Reference("dc 0");
  for (int r = 0; r < kAdjustedZeroRanges; ++r) CalibrationBlock.Offset[r] = 1234;
  const uint64_t start = plat::TickCount64();
  AdjustMode = kAdjustRangeZeroOrSpan;
  EnterAdjustmentMode();
  // About nine minutes: 8 ranges at 15 + 10 s, 9 at 10 + 10 s, 10 s of check
  // per range, and a second try where the first measured before the input
  // had settled.
  const uint64_t took = plat::TickCount64() - start;
  EXPECT_GE(took, 8 * 25000u + 9 * 20000u + 17 * 10000u);
  EXPECT_LE(took, 10 * 60000u);
  // The first range's zero is taken 15 s after its 0.1 Hz filter started on
  // the input's reading of the set-up before the adjustment: within a few
  // counts, well inside its check. Every later range starts from a zero.
  for (int r = 0; r < kAdjustedZeroRanges; ++r) EXPECT_LE(std::abs(CalibrationBlock.Offset[r]), r == 0 ? 8 : 1) << r;
  EXPECT_EQ(AdjustFailureCount, 0u);
  EXPECT_EQ(ServiceEventWord.load(), kSrqAdjustmentDone);
}

TEST_F(AutoAdjustEngine, ASpanAdjustmentStoresTheGainOfItsRange) {
  EngineHarness engine(Frames());
  // Hardware range 11 spans 2 V: the reference sits at its top, +1 V.
  Reference("dc 1");
  const int r = 10;
  CalibrationBlock.Offset[r] = 0;
  CalibrationBlock.Gain[r] = 50000;
  AdjustMode = kAdjustRangeZeroOrSpan;
  AdjustPoint = r + 1;
  EnterAdjustmentMode();
  EXPECT_NEAR(CalibrationBlock.Gain[r], kCountsPerRange, 2);
  EXPECT_EQ(ServiceEventWord.load(), kSrqAdjustmentDone);
  ExpectTheRefreshRuns(engine);
  EXPECT_FALSE(engine.WasPosted(plat::WM_USER, kMsgErrorText)) << "no run is active: no warning";
}

TEST_F(AutoAdjustEngine, ADriftingReferenceCountsAFailure) {
  EngineHarness engine(Frames());
  // A reference that keeps rising (1.6 mV/s) between each gain measurement
  // and its check; a steady rise has no turning point where a measurement
  // and its check could meet on the same value.
  Reference("triangle 0.4 0.001 offset 0.5");
  AdjustMode = kAdjustRangeZeroOrSpan;
  AdjustPoint = 11;
  EnterAdjustmentMode();
  EXPECT_EQ(AdjustFailureCount, 1u);
  EXPECT_EQ(ServiceEventWord.load(), kSrqAdjustmentFailed);
  // A run started meanwhile: the redraw tells the user to stop it first.
  engine.ClearPosted();
  Shared(Prefs.RecorderState) = 1;
  ExpectTheRefreshRuns(engine);
  EXPECT_TRUE(engine.WasPosted(plat::WM_USER, kMsgErrorText));
  Shared(Prefs.RecorderState) = 0;
}

TEST_F(AutoAdjustEngine, AResistancePointIsStoredWithItsOffsetAndChecked) {
  EngineHarness engine(Frames());
  // 100 ohms measured with 1 mA on the 2 V range: 0.1 V above the middle.
  Reference("resistance 100");
  CalibrationBlock.Reference[0] = 0;
  AdjustMode = kAdjustResistancePoint;
  AdjustPoint = 0;
  EnterAdjustmentMode();
  // The mean measured word (32768 + 0.1 / 2 x 51117, rounded) plus the point's 15000.
  EXPECT_NEAR(CalibrationBlock.Reference[0], 32768 + 2556 + 15000, 1);
  EXPECT_EQ(ServiceEventWord.load(), kSrqAdjustmentDone);
}

}  // namespace
