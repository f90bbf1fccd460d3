// Temporary: names of neighbours whose headers have not landed yet, as their
// owners announced them. This file goes when they land: ui/shell/app_shell.h
// (MainWindow), acquisition/buzzer.h (PendingToneSequence),
// settings/settings_services.h (LegacyScreenId), core/measure_text.h and
// analysis/network_quantities.h (the quantity texts and words).
#pragma once
#include <cstdint>

#include "core/value_format.h"
#include "platform/os/window.h"

extern plat::WindowHandle MainWindow;
extern volatile uint8_t PendingToneSequence;
extern volatile uint8_t LegacyScreenId;

extern uint32_t LiveEpaParamWords[61];
extern char QuantityUnitTexts[61][6];
// The lower and upper bound of each quantity's unit range.
extern float QuantityRangeLow[61];
extern float QuantityRangeHigh[61];
void FormatMeasureValue(char* text, uint8_t n, float value, uint8_t mode);
void FormatMeasureValueAndUnit(char* text, uint8_t n, float value, uint8_t mode, FormatSwitches sw = {});
