// The channel low-pass filter: unity gain at DC, its -3 dB point where the
// bilinear mapping without pre-warping puts it, off above fs / 4, and the
// start from the first value after a configuration.
#include "acquisition/filters.h"

#include <cmath>
#include <gtest/gtest.h>

#include "acquisition/scan_plan.h"
#include "chan_engine_support.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

class LowPass : public chan_test::EngineState {
 protected:
  // The filter of channel 0 with cut-off fc, started from v.
  static void Start(float fc, float v = 0.0f) {
    ::Setup.ChannelFilterCutoff[0] = fc;
    ChannelFilterControl[0] = 1 | kFilterRestart;
    EXPECT_FLOAT_EQ(FilterChannelValue(0, v), v);  // the first value passes
  }
  // Steady-state amplitude ratio of a sine of f Hz.
  static double Gain(double f) {
    double peak = 0;
    const int n = static_cast<int>(ScanRateHz * 4);
    for (int i = 0; i < n; ++i) {
      const double out = FilterChannelValue(0, static_cast<float>(std::sin(2 * kPi * f * i / ScanRateHz)));
      if (i > n / 2) peak = std::fmax(peak, std::fabs(out));
    }
    return peak;
  }
};

TEST_F(LowPass, PassesDcUnchanged) {
  Start(10.0f);
  float out = 0;
  for (int i = 0; i < 2000; ++i) out = FilterChannelValue(0, 1000.0f);
  EXPECT_NEAR(out, 1000.0f, 1e-3);
}

TEST_F(LowPass, MinusThreeDecibelsWhereTheBilinearMappingPutsTheCutOff) {
  for (float fc : {10.0f, 100.0f, 200.0f}) {
    Start(fc);
    // The analogue cut-off fc lands at fs / pi x atan(pi fc / fs).
    const double fd = ScanRateHz / kPi * std::atan(kPi * fc / ScanRateHz);
    EXPECT_NEAR(Gain(fd), std::sqrt(0.5), 0.01) << fc;
    EXPECT_LT(Gain(fc), std::sqrt(0.5) - (fc > 100 ? 0.05 : 0.0)) << fc;
    EXPECT_GT(Gain(fd / 10), 0.99) << fc;
  }
}

TEST_F(LowPass, OffAboveAQuarterOfTheScanRate) {
  ScanRateHz = 20.0;  // a 50 ms scan
  Start(10.0f);
  EXPECT_FLOAT_EQ(FilterChannelValue(0, 5.0f), 5.0f);
  EXPECT_FLOAT_EQ(FilterChannelValue(0, -7.0f), -7.0f);
  Start(4.0f);
  EXPECT_LT(FilterChannelValue(0, 5.0f), 5.0f);
}

TEST_F(LowPass, StartsFromItsFirstValueWithoutAStep) {
  Start(1.0f, 500.0f);
  for (int i = 0; i < 10; ++i) EXPECT_FLOAT_EQ(FilterChannelValue(0, 500.0f), 500.0f);
  EXPECT_EQ(ChannelFilterControl[0], 1);
}

TEST_F(LowPass, ControlByteZeroPassesValues) {
  ChannelFilterControl[0] = 0;
  EXPECT_FLOAT_EQ(FilterChannelValue(0, 123.0f), 123.0f);
}

TEST_F(LowPass, ACutOffOfNoneLeavesTheFilterOff) {
  Start(0.0f);
  EXPECT_FLOAT_EQ(FilterChannelValue(0, 42.0f), 42.0f);
  Start(NAN);
  EXPECT_FLOAT_EQ(FilterChannelValue(0, 42.0f), 42.0f);
}

TEST_F(LowPass, AConfigurationArmsTheFiltersThatAreOn) {
  ::Setup.ChannelFilterOn[3] = 1;
  ChannelFilterControl[4] = 1;
  ArmChannelFilters();
  EXPECT_EQ(ChannelFilterControl[3], 0x81);
  EXPECT_EQ(ChannelFilterControl[4], 0);
}

}  // namespace
