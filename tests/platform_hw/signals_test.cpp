// The sensors' reference functions behind the thermocouple and probe sources.
#include "platform/hw/signals.h"

#include <gtest/gtest.h>

namespace {

using plat::hw::ThermocoupleEmf;

TEST(Signals, ThermocoupleEmfFollowsTheReferenceTables) {
  struct Row {
    char type;
    double celsius;
    double mv;  // published reference value
    double tol_mv;
  };
  const Row rows[] = {
      {'J', 100, 5.269, 0.002},
      {'J', 500, 27.393, 0.002},
      {'J', 1000, 57.953, 0.003},
      {'J', -200, -7.890, 0.002},
      {'K', 100, 4.096, 0.002},
      {'K', 500, 20.644, 0.002},
      {'K', 1000, 41.276, 0.002},
      {'K', 1370, 54.819, 0.003},
      {'K', -200, -5.891, 0.002},
      {'T', 100, 4.279, 0.002},
      {'T', 400, 20.872, 0.002},
      {'T', -200, -5.603, 0.002},
      {'E', 100, 6.319, 0.002},
      {'E', 500, 37.005, 0.002},
      {'E', 1000, 76.373, 0.003},
      {'N', 100, 2.774, 0.002},
      {'N', 1000, 36.256, 0.003},
      {'N', 1300, 47.513, 0.003},
      {'S', 100, 0.646, 0.002},
      {'S', 1000, 9.587, 0.002},
      {'S', 1767, 18.6875, 0.01},
      {'R', 100, 0.647, 0.002},
      {'R', 1000, 10.506, 0.002},
      {'R', 1581, 18.585, 0.03},
      {'B', 200, 0.178, 0.002},
      {'B', 1000, 4.834, 0.002},
      {'B', 1820, 13.820, 0.003},
      // W-5Re/W-26Re (ASTM E988), to its end at 2315 degC.
      {'C', 100, 1.451, 0.002},
      {'C', 500, 8.657, 0.002},
      {'C', 1000, 18.260, 0.002},
      {'C', 1500, 26.729, 0.002},
      {'C', 2000, 33.669, 0.002},
      {'C', 2315, 37.070, 0.002},
      // Fe-CuNi: the DIN 43710 values at the hundreds, held exactly.
      {'L', -200, -8.15, 1e-9},
      {'L', -100, -4.75, 1e-9},
      {'L', 100, 5.37, 1e-9},
      {'L', 500, 27.85, 1e-9},
      {'L', 800, 46.22, 1e-9},
      {'L', 900, 53.14, 1e-9},
  };
  const std::string types = "JKTSBENCLR";
  for (const Row& r : rows) {
    const int i = static_cast<int>(types.find(r.type));
    EXPECT_NEAR(ThermocoupleEmf(i, r.celsius) * 1000.0, r.mv, r.tol_mv) << r.type << " " << r.celsius;
    EXPECT_EQ(ThermocoupleEmf(i, 0), 0.0) << r.type;
  }
  // Outside its range a type holds the end of its range.
  EXPECT_EQ(ThermocoupleEmf(1, 2000), ThermocoupleEmf(1, 1372));
  EXPECT_EQ(ThermocoupleEmf(7, 2500), ThermocoupleEmf(7, 2320));
  EXPECT_EQ(ThermocoupleEmf(7, -20), 0.0);
  EXPECT_EQ(ThermocoupleEmf(8, 1000), ThermocoupleEmf(8, 900));
  EXPECT_EQ(ThermocoupleEmf(8, -250), ThermocoupleEmf(8, -200));
}

// Between the DIN hundreds type L is type J plus a natural cubic spline of the
// differences L - J at the hundreds (values of that function, to 1 uV); a
// spline of the raw DIN values would lie up to a few tenths of a mV off below
// -100 degC. Type C joins its two ranges at 630.615 degC without a step.
TEST(Signals, TypeLBetweenTheDinValuesAndTypeCAcrossItsRanges) {
  const struct {
    double celsius, mv;
  } l_rows[] = {{-150, -6.686}, {-50, -2.4875}, {50, 2.639}, {150, 8.149}, {450, 24.991}, {850, 49.673}};
  for (const auto& r : l_rows) EXPECT_NEAR(ThermocoupleEmf(8, r.celsius) * 1000.0, r.mv, 0.001) << r.celsius;
  EXPECT_NEAR(ThermocoupleEmf(7, 630.615 - 1e-9), ThermocoupleEmf(7, 630.615 + 1e-9), 1e-9);  // 1 nV
}

TEST(Signals, PlatinumProbes) {
  EXPECT_NEAR(plat::hw::PlatinumResistance(100, 0), 100.0, 1e-9);
  EXPECT_NEAR(plat::hw::PlatinumResistance(100, 100), 138.51, 0.005);
  EXPECT_NEAR(plat::hw::PlatinumResistance(100, -200), 18.52, 0.005);
  EXPECT_NEAR(plat::hw::PlatinumResistance(100, 850), 390.48, 0.005);
  EXPECT_NEAR(plat::hw::PlatinumResistance(1000, 100), 1385.06, 0.05);
}

TEST(Signals, NominalWords) {
  EXPECT_EQ(plat::hw::NominalVoltageWord(14, 0), 32768);
  EXPECT_EQ(plat::hw::NominalVoltageWord(14, 10), 32768 + 25559);  // half the 20 V span
  EXPECT_EQ(plat::hw::NominalVoltageWord(14, 100), 65535);
  EXPECT_EQ(plat::hw::NominalVoltageWord(14, -100), 0);
  EXPECT_EQ(plat::hw::NominalResistanceWord(1000, false), plat::hw::NominalResistanceWord(10000, true));
  EXPECT_DOUBLE_EQ(plat::hw::RangeVolts(1), 0.001);
  EXPECT_DOUBLE_EQ(plat::hw::RangeVolts(11), 2.0);
  EXPECT_DOUBLE_EQ(plat::hw::RangeVolts(28), 1e6);
}

}  // namespace
