// The adjustment handlers: the class of a reading in its window, the
// validation that makes the adjustment the factory calibration too, and the
// redraw request after it.
#include "settings/adjustment_handlers.h"

#include <gtest/gtest.h>

#include "acquisition/run_display.h"
#include "core/file_access.h"
#include "core/service_files.h"
#include "remote/remote_status.h"
#include "settings/settings_services.h"
#include "settings_fixture.h"

namespace {

// Each test drives the adjustment code through its globals, then reads the results back from those
// globals and from the calibration files on disk.
class AdjustmentHandlers : public qar_test::SettingsFixture {
 protected:
  // Starts from a zeroed block, and the read check is not fatal: a failed read is reported with
  // its path and the caller's own checks still run.
  static CalibrationData Stored(uint8_t kind) {
    char path[kPathBufferSize];
    CalibrationFileName(path, kind);
    CalibrationData c{};
    uint32_t count = 0;
    EXPECT_EQ(ReadFileImage(path, false, &c, sizeof c, &count), 0u) << path;
    return c;
  }
};

// Both limits are strict and the window is tested ahead of the reference. With 0 in 0..10 and
// reference 0 the reading equals its reference, yet it is out of the window because it sits on the
// low limit; -6599 is one step inside -6600.
TEST(ClassifyValueInRange, LimitsAreOutsideAndTheReferenceIsItsOwnClass) {
  const struct {
    int32_t v, low, high, ref;
    uint8_t expected;
  } cases[] = {
      {5, 0, 10, 5, kAtReference},
      {5, 0, 10, 4, kInWindow},
      {0, 0, 10, 0, kOutOfWindow},
      {10, 0, 10, 3, kOutOfWindow},
      {-6600, -6600, 6600, 0, kOutOfWindow},
      {-6599, -6600, 6600, 0, kInWindow},
      {52428, 44563, 57670, 52428, kAtReference},
      {60000, 44563, 57670, 52428, kOutOfWindow},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ClassifyValueInRange(c.v, c.low, c.high, c.ref), c.expected) << c.v << " in " << c.low << ".." << c.high;
}

TEST_F(AdjustmentHandlers, ValidationWritesBothCalibrationFilesAndTellsTheRemoteSide) {
  // Uniform words that the validation accepts as they are, so what reaches the files can be
  // compared with what was set here.
  for (auto& g : CalibrationBlock.Gain) g = 50000;
  for (auto& r : CalibrationBlock.Reference) r = 50000;
  CalibrationBlock.Offset[4] = -123;
  CalibrationBlock.Gain[20 - 2] = 1;  // beyond the checked words: kept as it is
  ServiceEventWord = 0;
  UsageCounterPressCount = 4;
  ValidateAdjustment();
  for (uint8_t kind : {0, 1}) {
    const CalibrationData c = Stored(kind);
    EXPECT_EQ(c.Offset[4], -123) << int(kind);
    EXPECT_EQ(c.Gain[0], 50000) << int(kind);
    EXPECT_EQ(c.Gain[18], 1) << int(kind);
  }
  EXPECT_EQ(AdjustmentValidated, 0);
  EXPECT_EQ(CalibrationBlock.Gain[18], 1) << "the check replaces nothing";
  // Masked, because validation may raise other event bits as well.
  EXPECT_EQ(ServiceEventWord.load() & kServiceAdjustment, kServiceAdjustment);
  EXPECT_EQ(UsageCounterPressCount, 0);
  EXPECT_EQ(LegacyScreenId.load(), 13);
  EXPECT_EQ(PlotRunning, 1);
  PlotRunning = 0;
  LegacyScreenId = 0;
}

}  // namespace
