// Reference functions of the simulated sensors and the front end's nominal
// transfer, for tests that want to know what an input should read.
#pragma once
#include <cstdint>

namespace plat::hw {

// Thermo-EMF in volts at `celsius` against a reference junction at 0 degC, for
// the types "JKTSBENCLR" (index 0..9): the IEC 60584 / ITS-90 reference
// functions for J K T S B E N R, ASTM E988's W-5Re/W-26Re function for C (to
// 2320 degC), DIN 43710's values for L (-200..900 degC; between its hundreds
// type J plus a natural spline of the L - J differences). Outside a type's
// range the nearest end of its range is used.
double ThermocoupleEmf(int type_index, double celsius);
// Platinum probe resistance (IEC 60751) of a probe of r0 ohms at 0 degC.
double PlatinumResistance(double r0, double celsius);

// Nominal front end: a hardware range of index i spans RangeVolts(i) volts
// peak to peak over kRangeSpanCounts counts around 32768.
constexpr double kRangeSpanCounts = 51117.0;
double RangeVolts(int range_index);  // 1-2-5 series, index 1 = 1 mV .. 28 = 1 MV
// Resistance measurements: 1 mA (normal) or 0.1 mA (tenfold range) through
// the resistance, measured on the 2 V range.
constexpr double kExcitationAmps = 0.001;
// The measured word of a voltage on a range (limited to 0..65535).
uint16_t NominalVoltageWord(int range_index, double volts);
// The measured word of a resistance (tenfold: the 0.1 mA range).
uint16_t NominalResistanceWord(double ohms, bool tenfold);

}  // namespace plat::hw
