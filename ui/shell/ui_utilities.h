// Small shared operations of the user interface: colour values to brush
// colours, pictures from files, the calendar of the date entry, the
// character editing of the keypad and the keyboard, and a few one-liners.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/colour_word.h"
#include "platform/xaml/brush.h"
#include "platform/xaml/image.h"
#include "ui/shell/hresult.h"

// A colour value is the program's colour word (core/colour_word.h: red in
// bits 0-7), as the setup and the chart hold it; ColorToArgb gives the
// platform's opaque 0xAARRGGBB.
void ColorToArgb(uint32_t colour, uint32_t* argb);
// The brush takes ColorToArgb of the value; E_FAIL for a null brush.
HRESULT SetBrushColor(uint32_t colour, plat::xaml::SolidColorBrush* brush);
// A bitmap of the file (an instrument path) becomes the image's source;
// E_FAIL (the old source kept) when the file cannot be read.
HRESULT SetImageFromFile(plat::xaml::Image* image, const char16_t* path);

// ---- calendar (years since 1900, months 0..11) ----
int DaysInMonth(uint32_t month, uint32_t year);
// A record laid out like ClockTime (day at word 3, month at 4, year at 5):
// lowers the day to the month's length when greater; returns that length.
int ClampDayOfMonth(uint32_t* record);

// ---- wide-string editing (the buffer has room for one more character) ----
void WStrDeleteAt(size_t position, char16_t* text);
void WStrOpenGapAt(size_t position, char16_t* text);
void WStrInsertAt(size_t position, char16_t* text, char16_t c);

// ---- one-liners ----
// The name of logic channel n: at most 20 characters, then NUL (out holds 21);
// the shell's name for CopyChannelLabel (core/channel_set.h).
void CopyLogicChannelName(uint8_t n, char* out);
// How many of A1..A4 are in CurrentBlock's channel set.
int CountChannelsInFirstFour();
// Appends the widened text (at most 49 characters) to the wide buffer,
// never beyond its size in bytes.
void AppendNarrowText(char16_t* buffer, size_t size_bytes, const char* text);
void StoreWord(uint32_t value, uint32_t* target);
// The narrow text into a buffer of cap bytes, cut and terminated (nothing
// written when cap is 0).
void CopyNarrow(char* dst, size_t cap, std::string_view src);
