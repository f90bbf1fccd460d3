// The thermocouple linearisation tables against the published reference
// functions, and the two lookups over them.
#include "acquisition/thermocouple_tables.h"

#include <cmath>
#include <gtest/gtest.h>

#include "platform/hw/signals.h"

namespace {

constexpr double kUnitsPerMicrovolt = 20.0;  // table EMFs are in 0.05 uV

// The reference EMF in uV of type index i at t degC: the simulated
// instrument's sources follow the published reference functions (ITS-90, ASTM
// E988 for C, DIN 43710 for L).
double ReferenceMicrovolts(int i, double t) { return plat::hw::ThermocoupleEmf(i, t) * 1e6; }

struct Shape {
  char letter;
  int count, first, last;
  bool has_zero;
};
const Shape kShapes[kThermocoupleTypeCount] = {
    {'J', 26, -210, 1200, true}, {'K', 32, -250, 1370, true}, {'T', 21, -200, 400, true},  {'S', 31, -50, 1767, true},
    {'B', 35, 200, 1820, false}, {'E', 32, -250, 1000, true}, {'N', 36, -250, 1300, true}, {'C', 36, 0, 2320, true},
    {'L', 36, -200, 850, true},  {'R', 35, -50, 1581, false},
};

TEST(ThermocoupleTables, CountsRangesAndOrderAreTheInstrumentsOwn) {
  for (int i = 0; i < kThermocoupleTypeCount; ++i) {
    const Shape& s = kShapes[i];
    const ThermocoupleTable& tb = ThermocoupleTables[i];
    SCOPED_TRACE(s.letter);
    EXPECT_EQ(ThermocoupleTypeLetters[i], s.letter);
    ASSERT_EQ(tb.count, s.count);
    EXPECT_EQ(tb.temps[0], s.first);
    EXPECT_EQ(tb.temps[tb.count], s.last);
    bool zero = false;
    for (int k = 0; k <= tb.count; ++k) {
      zero = zero || tb.temps[k] == 0;
      if (k == 0) continue;
      EXPECT_GT(tb.temps[k], tb.temps[k - 1]);
      EXPECT_GT(tb.emfs[k], tb.emfs[k - 1]);
      const int step = tb.temps[k] - tb.temps[k - 1];
      EXPECT_GE(step, 5);
      EXPECT_LE(step, 90);
    }
    if (s.has_zero) {
      EXPECT_TRUE(zero);
    }
  }
}

TEST(ThermocoupleTables, TypeLStepsTwentyThenFifty) {
  const ThermocoupleTable& tb = ThermocoupleTables[8];
  int k = 0;
  for (int t = -200; t <= 300; t += 20) EXPECT_EQ(tb.temps[k++], t);
  for (int t = 350; t <= 850; t += 50) EXPECT_EQ(tb.temps[k++], t);
  EXPECT_EQ(k, tb.count + 1);
}

TEST(ThermocoupleTables, TellingRowsHoldTheirValuesExactly) {
  struct Row {
    int type, celsius;
    double microvolts;
  };
  const Row rows[] = {
      {0, 100, 5267.7},   {0, 1200, 69536.25}, {1, 0, 0.0},      {1, 500, 20640.2},  {1, 1370, 54806.8},
      {2, -200, -5600.9}, {3, 1767, 18687.5},  {4, 200, 178.2},  {4, 1820, 13813.5}, {5, 1000, 76357.55},
      {6, 1300, 47501.7}, {7, 2320, 37107.0},  {8, 100, 5370.0}, {9, 1581, 18585.0},
  };
  for (const Row& r : rows) {
    const ThermocoupleTable& tb = ThermocoupleTables[r.type];
    int k = 0;
    while (k <= tb.count && tb.temps[k] != r.celsius) ++k;
    ASSERT_LE(k, tb.count) << ThermocoupleTypeLetters[r.type] << " " << r.celsius;
    EXPECT_EQ(tb.emfs[k], std::lround(r.microvolts * kUnitsPerMicrovolt))
        << ThermocoupleTypeLetters[r.type] << " " << r.celsius;
  }
}

TEST(ThermocoupleTables, BreakpointsLieOnTheReferenceFunctions) {
  for (int i = 0; i < kThermocoupleTypeCount; ++i) {
    const ThermocoupleTable& tb = ThermocoupleTables[i];
    for (int k = 0; k <= tb.count; ++k) {
      const double table_uv = tb.emfs[k] / kUnitsPerMicrovolt;
      EXPECT_NEAR(table_uv, ReferenceMicrovolts(i, tb.temps[k]), 25.0)
          << ThermocoupleTypeLetters[i] << " at " << tb.temps[k] << " degC";
    }
  }
}

TEST(ThermocoupleTables, TypeLHoldsTheDinValuesAtItsHundreds) {
  const struct {
    int t;
    double mv;
  } din[] = {{-200, -8.15}, {-100, -4.75}, {0, 0.0},     {100, 5.37},  {200, 10.95}, {300, 16.56},
             {400, 22.16},  {500, 27.85},  {600, 33.67}, {700, 39.72}, {800, 46.22}};
  const ThermocoupleTable& tb = ThermocoupleTables[8];
  for (const auto& d : din) {
    int k = 0;
    while (tb.temps[k] != d.t) ++k;
    EXPECT_EQ(tb.emfs[k], std::lround(d.mv * 20000.0)) << d.t;
  }
}

// A reference EMF read back through the table comes within the error of the
// straight lines between the breakpoints (a few tenths of a degree, more
// where a row the instrument holds lies off the reference where the EMF is
// flat: B near 200 degC, C near 2320 degC).
TEST(ThermocoupleTables, ReferenceEmfsReadBackWithinTheInterpolationError) {
  for (int i = 0; i < kThermocoupleTypeCount; ++i) {
    const ThermocoupleTable& tb = ThermocoupleTables[i];
    double worst = 0;
    for (double t = tb.temps[0]; t <= tb.temps[tb.count]; t += 0.5) {
      const float volts = static_cast<float>(ReferenceMicrovolts(i, t) * 1e-6);
      worst = std::fmax(worst, std::fabs(TcTemperatureFromVoltage(volts, static_cast<uint8_t>(i)) - t));
    }
    EXPECT_LT(worst, i == 4 || i == 7 ? 1.0 : 0.5) << ThermocoupleTypeLetters[i];
  }
}

TEST(ThermocoupleTables, TemperatureToEmfAndBackIsTheSameTemperature) {
  for (int i = 0; i < kThermocoupleTypeCount; ++i) {
    const ThermocoupleTable& tb = ThermocoupleTables[i];
    for (float t = tb.temps[0] + 0.25f; t < tb.temps[tb.count]; t += 7.0f) {
      const float e = InterpolateSensorTable(t, static_cast<uint8_t>(i));
      EXPECT_NEAR(TcTemperatureFromVoltage(e, static_cast<uint8_t>(i)), t, 0.02) << ThermocoupleTypeLetters[i];
    }
  }
}

TEST(ThermocoupleLookups, EndsAndBeyond) {
  const uint8_t k = 1;
  const ThermocoupleTable& tb = ThermocoupleTables[k];
  // Temperature to EMF holds the end values.
  EXPECT_FLOAT_EQ(InterpolateSensorTable(-400.0f, k), static_cast<float>(tb.emfs[0] / 2e7));
  EXPECT_FLOAT_EQ(InterpolateSensorTable(2000.0f, k), static_cast<float>(tb.emfs[tb.count] / 2e7));
  EXPECT_FLOAT_EQ(InterpolateSensorTable(500.0f, k), 20640.2e-6f);
  // EMF to temperature extends the end segments.
  const double e_last = tb.emfs[tb.count] / 2e7, e_prev = tb.emfs[tb.count - 1] / 2e7;
  const double slope = (tb.temps[tb.count] - tb.temps[tb.count - 1]) / (e_last - e_prev);
  EXPECT_NEAR(TcTemperatureFromVoltage(static_cast<float>(e_last + 0.001), k), tb.temps[tb.count] + 0.001 * slope,
              0.05);
  const double e0 = tb.emfs[0] / 2e7, e1 = tb.emfs[1] / 2e7;
  const double slope0 = (tb.temps[1] - tb.temps[0]) / (e1 - e0);
  EXPECT_NEAR(TcTemperatureFromVoltage(static_cast<float>(e0 - 0.0001), k), tb.temps[0] - 0.0001 * slope0, 0.05);
  // Type B's table starts at 200 degC: below it the EMF falls on a parabola
  // to 0 V at 0 degC (a cold junction at room temperature adds next to
  // nothing), and holds 0 V below.
  const ThermocoupleTable& b = ThermocoupleTables[4];
  EXPECT_FLOAT_EQ(InterpolateSensorTable(100.0f, 4), static_cast<float>(b.emfs[0] / 2e7 / 4));
  EXPECT_LT(std::fabs(InterpolateSensorTable(23.0f, 4)), 3e-6f);
  EXPECT_FLOAT_EQ(InterpolateSensorTable(-10.0f, 4), 0.0f);
  // A type index beyond the table reads type J.
  EXPECT_FLOAT_EQ(InterpolateSensorTable(100.0f, 12), InterpolateSensorTable(100.0f, 0));
  EXPECT_TRUE(std::isnan(InterpolateSensorTable(NAN, k)));
}

}  // namespace
