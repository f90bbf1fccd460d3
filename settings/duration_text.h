// The duration text of a time in microseconds: "250µs", "1.5ms", "2.5s",
// "1.30min", "1.30H", "1.12J" (the day letter of the language), "0s"; at most
// 32 bytes with its NUL. (Both built with the display-side texts,
// settings/display_texts.cpp.)
#pragma once
#include <cstddef>

void FormatDurationText(char* out, double microseconds);

// A duration in milliseconds in the interface language: whole days and
// hours above one day ("2 j 3 h"), hours and minutes above one hour,
// minutes and seconds above one minute, else seconds with three decimals
// ("1.500 s"); whole units cut toward zero, the text cut to size. The
// acquisition pages' durations. The characters written (the bounded print's
// result).
int FormatDuration(double ms, char* out, size_t size);

// Joins the words of one value (a duration's numbers and units) with
// non-breaking spaces, in place, so that a wrapping text breaks around the
// value and never inside it; it reads the same.
void KeepValueTogether(char* text);
