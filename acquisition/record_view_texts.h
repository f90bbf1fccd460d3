// Texts of the recorded block shown in the acquisition information.
//
// Stand-in: the acquisition engine owns these names; until it lands the texts
// are a plain form.
#pragma once
#include <cstdint>

// The start date and time of CurrentBlock ("time date", at most 24 characters).
void FormatRunStartTime(char* text, uint8_t date_format);
// " ", the duration text of the sampling period (or the current-language
// "Externe" for period 0), " ".
void FormatSamplingClockText(char* text, float period_us);
