// Temporary: names of neighbours whose headers have not landed yet, as their
// owners announced them. This file goes when core/measure_text.h and
// analysis/network_quantities.h (the quantity texts and words) land.
#pragma once
#include <cstdint>

#include "core/value_format.h"

extern uint32_t LiveEpaParamWords[61];
extern char QuantityUnitTexts[61][6];
// The lower and upper bound of each quantity's unit range.
extern float QuantityRangeLow[61];
extern float QuantityRangeHigh[61];
void FormatMeasureValue(char* text, uint8_t n, float value, uint8_t mode);
void FormatMeasureValueAndUnit(char* text, uint8_t n, float value, uint8_t mode, FormatSwitches sw = {});
