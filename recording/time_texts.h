// Short texts of a duration and of the frequency of a period, with the unit
// chosen by magnitude, and the date and time of a point of the current block.
#pragma once
#include <cstdint>

// Left by every FormatTimeSpan call: the whole part of the number it wrote and its
// unit band (0 µs, 1 ms, 2 s, 3 minutes, 4 hours, 5 days). The zoom steps use them
// to find their place on the 1-2-5 ladder.
extern int32_t TimeSpanMantissa;
extern uint8_t TimeSpanUnit;

// Replaces out (at least 32 bytes) with the text of a duration in seconds.
// bare 0: " T=" then the number with 1 to 3 decimals by magnitude; bare != 0: no
// prefix, 0 or 1 decimal. From 60 s on the compound form ("2min30s", "1H02min05s",
// "1J01H00min" with the day letter of the language).
void FormatTimeSpan(char* out, float seconds, uint8_t bare);

// Appends the frequency 1 / |period| with its prefix and "Hz   " ("  ---- Hz   "
// for a period of 0 or above 10 s). At most 16 characters are appended.
void FormatFrequencyText(char* out, float period_seconds);

// Writes the time text, a blank and the date text of the current block's start
// time plus the given seconds (out: at least 64 bytes).
void FormatAbsoluteCursorTime(float seconds, char* out);
