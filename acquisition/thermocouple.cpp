// The two thermocouple lookups over the generated breakpoint tables.
#include <cmath>

#include "acquisition/thermocouple_tables.h"

const char ThermocoupleTypeLetters[kThermocoupleTypeCount + 1] = "JKTSBENCLR";

namespace {
const ThermocoupleTable& TableOf(uint8_t table) {
  return ThermocoupleTables[table < kThermocoupleTypeCount ? table : 0];
}
}  // namespace

float InterpolateSensorTable(float celsius, uint8_t table) {
  const ThermocoupleTable& tb = TableOf(table);
  const int n = tb.count;
  double e;
  if (std::isnan(celsius)) {
    e = NAN;
  } else if (!(celsius > tb.temps[0])) {
    // A table that starts above 0 degC (type B) reaches the 0 V of 0 degC on
    // the parabola of its flat start, so that a cold junction at room
    // temperature adds next to nothing rather than the first row's EMF.
    const double t0 = tb.temps[0];
    if (t0 > 0)
      e = celsius > 0 ? tb.emfs[0] * (celsius / t0) * (celsius / t0) : 0.0;
    else
      e = tb.emfs[0];
  } else if (celsius >= tb.temps[n]) {
    e = tb.emfs[n];
  } else {
    int k = 1;
    while (tb.temps[k] <= celsius) ++k;
    const double t0 = tb.temps[k - 1], t1 = tb.temps[k];
    const double e0 = tb.emfs[k - 1], e1 = tb.emfs[k];
    e = std::fabs(t1 - t0) < 1e-20 ? e0 : e0 + (celsius - t0) * (e1 - e0) / (t1 - t0);
  }
  return static_cast<float>(e / kEmfUnitsPerVolt);
}

float TcTemperatureFromVoltage(float volts, uint8_t table) {
  const ThermocoupleTable& tb = TableOf(table);
  const int n = tb.count;
  const double x = volts * kEmfUnitsPerVolt;
  int k = 0;
  while (k < n && !(x < tb.emfs[k])) ++k;
  // Below the first breakpoint the first segment is extended.
  if (k == 0) k = 1;
  const double t0 = tb.temps[k - 1], t1 = tb.temps[k];
  const double e0 = tb.emfs[k - 1], e1 = tb.emfs[k];
  const double divisor = e1 - e0 == 0 ? 1000.0 : e1 - e0;
  return static_cast<float>(t0 + (x - e0) * (t1 - t0) / divisor);
}
