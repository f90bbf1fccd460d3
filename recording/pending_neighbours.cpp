// Temporary stand-ins (see pending_neighbours.h). Weak, so that the owners'
// definitions take over as soon as they exist.
#include "recording/pending_neighbours.h"

#include <cstdio>
#include <cstring>

__attribute__((weak)) uint32_t LiveEpaParamWords[61] = {};
__attribute__((weak)) char QuantityUnitTexts[61][6] = {};
__attribute__((weak)) float QuantityRangeLow[61] = {};
__attribute__((weak)) float QuantityRangeHigh[61] = {};

__attribute__((weak)) void FormatMeasureValue(char* text, uint8_t /*n*/, float value, uint8_t /*mode*/) {
  std::snprintf(text, kValueTextSize, "%.3f", static_cast<double>(value));
}
__attribute__((weak)) void FormatMeasureValueAndUnit(char* text, uint8_t n, float value, uint8_t mode,
                                                     FormatSwitches /*sw*/) {
  FormatMeasureValue(text, n, value, mode);
  std::strcat(text, " ");
  std::strncat(text, QuantityUnitTexts[n], 6);
}
