// The legacy channel-parameter screens: a screen listing the valid input
// channels with their input type and filter, and the block of one channel's
// parameters (three or five rows laid out from the font height and the
// screen geometry). Nothing shows them any more; the legacy layer draws
// nothing, so they keep the texts and rows they would show.
//
// Threads: the caller's (the legacy screens ran on the user-interface
// thread).
#pragma once
#include <cstdint>

constexpr int kParameterScreenLines = 24;
constexpr int kParameterTextSize = 64;
constexpr int16_t kParameterRowHeight = 20;  // the legacy font's line height

struct ChannelParameterLine {
  uint8_t Channel;
  int16_t Y;
  char Id[8];
  char Type[kParameterTextSize];    // FormatInputTypeText
  char Filter[kParameterTextSize];  // FormatFilterText with "Filtre"
};
struct ChannelParameterScreenState {
  uint8_t LineCount;
  ChannelParameterLine Lines[kParameterScreenLines];
};
extern ChannelParameterScreenState ParameterScreen;
// One line per valid input channel, one font line apart from the panel's
// top, as many as the screen holds.
void DrawChannelParameterScreen();

constexpr int kParameterBlockRows = 5;
struct ChannelParameterBlockState {
  uint8_t Channel;
  uint8_t RowCount;  // 3, or 5 when five rows fit on the screen
  int16_t RowY[kParameterBlockRows];
  char Rows[kParameterBlockRows][kParameterTextSize];
};
extern ChannelParameterBlockState ParameterBlock;
// The block of channel n from row top: its rows, then their texts (the id
// and name; the input type; the filter; with five rows the lower and upper
// ends of the range).
void LayoutChannelParameterBlock(uint8_t channel, int16_t top);
// 5 when five rows of the font fit between top and the screen's bottom,
// else 3.
uint8_t ChannelParameterRowCount(int16_t top);
// The input type of the block: "Tension rms" and "Courant rms" with the
// RMS option, the thermocouple's letter ("Thermocouple K"), the probe's
// wiring ("PT100 2 fils").
void FormatParameterTypeText(char* out, uint8_t channel);
void ComposeChannelParameterRows();

// Tests: both screens empty.
void ResetChannelParameterScreens();
