// The channel parameters printed as pictures into the annotation bitmap: for
// each chart band the scale of every channel in it (an axis with ticks and
// graduation values) and the channel names with their units, the names of
// the logic lanes, and for a memory plot the time labels, the trigger mark
// and the paper grid.
//
// Coordinates: a line is a print-head line along the paper (0..4,799 of the
// bitmap), a dot a position across the head (0..831). Band percentages map to
// dots as percent x 8. The printer font's 16 x 32-dot glyphs are drawn either
// along the paper (16 lines long, 32 dots wide) or turned across it (32 lines
// long, 16 dots wide).
//
// Every dot goes through SetBitmapDot, which keeps it inside the bitmap
// (lines 0..4,799, dots 1..831) and does nothing without a bitmap.
//
// Threads: the user-interface or background thread that composes the
// closing print or the memory plot; no lock (the composer reads the bitmap
// only once the print is started).
#pragma once
#include <cstdint>

#include "core/setup_records.h"

// ---- dots ----
void SetBitmapDot(int32_t line, int32_t dot);
// Dots min..max of one line; dotted leaves out every odd dot.
void DrawBitmapDotRun(int32_t line, int32_t dotA, int32_t dotB, bool dotted);
// One dot on each line min..max (a line along the paper).
void DrawBitmapLineRun(int32_t lineA, int32_t lineB, int32_t dot);
// A solid trace segment, one run of dots per line.
void DrawBitmapSegment(int32_t line0, int32_t dot0, int32_t line1, int32_t dot1);
// A glyph along the paper: row r at line + r, bit b at dot + b (code in
// printer codes).
void DrawBitmapGlyph(int32_t line, int32_t dot, uint8_t code);
// A narrow text along the paper (mapped to printer codes here); returns the
// line after its last character.
int32_t DrawBitmapText(int32_t line, int32_t dot, const char* text);
// A glyph turned across the paper: row r at dot + r, bit b at line + 32 - b
// (c a narrow character, mapped here).
void DrawBitmapGlyphTurned(int32_t line, int32_t dot, char c);
void DrawBitmapTextTurned(int32_t line, int32_t dot, const char* text);

// ---- the paper grid ----
// The five pattern lines of the paper grid and the 80-line cycle that picks
// one per print line (10 mm at 8 lines per millimetre).
enum PaperGridLine : uint8_t {
  kGridMajor = 0,
  kGridHalf = 1,
  kGridMinor = 2,
  kGridPlain1 = 3,
  kGridPlain2 = 4,
};
constexpr int kPaperGridLines = 5;
constexpr int kPaperGridWords = 26;
constexpr int kPaperGridCycle = 80;
extern uint32_t PaperGridPatterns[kPaperGridLines][kPaperGridWords];
extern const uint8_t PaperGridCycle[kPaperGridCycle];

// ---- what the scale pictures read ----
// The paper's scale divisions per band (0 taken as 1; nothing sets them).
extern uint8_t PaperBandDivisions[244];
// The setup's grid option of the plot ("Division entière").
constexpr uint8_t kGraduationWholeDivisions = 3;
// The line the scale pictures start at (DrawPlotScales sets it).
extern int16_t ScaleStartLine;
// Where DrawAnnotationDirect writes (nothing sets the line).
extern int16_t DirectTextLine;
extern uint8_t DirectTextDot;  // in units of 4 dots
extern int16_t DirectTextEndLine;

// The memory plot's side of its pictures: the channels plotted, the band
// (start percent, height in dots) and the plotted sample
// range with its trigger. The memory plot sets them as it starts.
struct MemoryPlotFrame {
  ChannelSelection Channels{};
  uint8_t BandStart = 0;
  uint16_t HeightDots = 800;
  uint64_t FirstSample = 0;
  uint64_t SampleCount = 0;
  uint64_t TriggerSample = 0;
};
extern MemoryPlotFrame PlotFrame;

// ---- compositions ----
// The scales of a closing print: the bitmap allocated and filled, to print
// as the pending closing print.
void ComposeClosingScales();
// The scales of every band and the logic lane names; the lines used.
int32_t ComposeAllBandScales();
// The scales of band (0-based) and the names under them; the lines used (0
// for a band without width).
int32_t DrawBandScales(uint8_t band);
// The logic lane names along their lanes; the longest in lines (0 without
// the logic band).
int32_t DrawLogicLaneNames();
// The scales of a memory plot's channels from startLine on; the lines used.
int32_t DrawPlotScales(int16_t startLine);
// The time bitmap of a memory plot of lines lines: the time labels, the
// trigger mark and the grid.
void ComposePlotTimeBitmap(uint32_t lines);
void DrawPlotTimeLabels(uint32_t lines, int32_t dot);
// A text at the direct text position; the line after it.
int32_t DrawAnnotationDirect(const char* text);

// Tests: no divisions, start lines 0, an empty grid and plot frame.
void ResetChannelPrintoutsState();
