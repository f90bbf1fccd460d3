// The legacy channel-values screen: a grid of channel cells (the user name,
// the short id and the current value of every valid channel, and a cell of
// the logic inputs) under a header band, on the legacy panel. Nothing enters
// it any more; the legacy layer draws nothing, so the screen keeps what its
// cells would show and where.
//
// Threads: the caller's (the legacy screens ran on the user-interface
// thread).
#pragma once
#include <cstdint>

constexpr int kValueCellCount = 245;       // 244 channels and the logic inputs
constexpr uint8_t kValueCellLogic = 244;   // the cell of the logic inputs
constexpr int kValueCellsOneColumn = 6;    // up to 6 cells: one column
constexpr int kValueCellsSmallDigits = 5;  // from 5 cells: the smaller digits
constexpr int kValuesHeaderPerRow = 4;     // channels per header row
constexpr int16_t kValuesCharHeight = 20;  // the legacy font's line height
constexpr int16_t kValueCellMargin = 4;    // text inset from the cell frame

struct ChannelValueCell {
  uint8_t Channel;  // 0..243, or kValueCellLogic
  int16_t X, Y, Width, Height;
  uint32_t Colour;  // of its frame: the channel's (the analysis trace's)
  char Name[48];    // the user name (the measurement label of an analysis entry)
  char Id[8];       // "%c%d" / "F%c%d"
  char Mark;        // '=', '>' or '<' (0 for the logic cell)
  char Sign;        // '-' or ' '
  char Digits[64];  // the rest of the value (a value text), as fitted into the cell
  int16_t DigitsX;  // where the digits start
};

struct ChannelValuesScreenState {
  uint8_t CellCount;
  uint8_t Columns, Rows;
  uint8_t SmallDigits;
  int16_t Top, CellHeight, CellWidth;
  uint8_t HeaderRows;
  int16_t HeaderHeight;
  ChannelValueCell Cells[kValueCellCount];
  char HeaderId[8];  // the channel header routine's id
  int16_t HeaderX;
};
extern ChannelValuesScreenState ValuesScreen;

// The header band: one row per 4 channels (the valid channels and the logic
// cell, or the analysis entries in the power-network analysis), one more for
// a part row; its height is one more row than that, in lines of the legacy
// font.
int16_t ComputeValuesHeaderHeight();
// The cells of the valid channels (and the logic inputs when their channels
// are on) laid out on the panel below the header band: one column up to 6
// cells, two of (n + 1) / 2 rows from 7.
void LayoutChannelValuesScreen();
// The texts of cell i at its place, through the legacy text layer.
void DrawChannelValueCell(uint8_t i);
// The layout and every cell.
void DrawChannelValuesScreen();
// The current channel's (CurrentChannel) id at the header position, and
// "passed" on the debug console.
void DrawChannelValuesHeader();

// Tests: the screen empty.
void ResetChannelValuesScreen();
