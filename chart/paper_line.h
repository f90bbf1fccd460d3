// What a trace print puts on a dot line beside the traces: the margin legend,
// the line numbers, a merged text row and the threshold ticks; which
// channel's paper position is reported; and the band graduation patterns.
//
// The margin is the head's last 32 dots (word 25 of a print line): the legend
// glyph runs along it, one glyph column per line, ANDed with the grid pattern
// word; every 80 lines (10 mm) the next line number follows in its byte, one
// 8-dot digit column per line. The margin holds one text at a time: the
// legend leaves the number's lines free (it starts no character that a
// number would fall on) and a memory plot's trigger mark comes before both.
//
// Threads: the line composer runs on the tick thread under ChannelSetupLock;
// the reset and the pattern routines on the caller's thread.
#pragma once
#include <cstdint>

#include "chart/print_out.h"  // ComposePaperLine, ResetPaperPositionReport

// The channel whose paper dot position the trace composer reports (65535 =
// none) and the two flags that go with it.
constexpr uint16_t kNoPaperPositionChannel = 65535;
extern uint16_t PaperPositionChannel;
extern uint8_t PaperPositionFlags[2];
// (ResetPaperPositionReport: print_out.h.) Nothing reported.
void ClearPaperPositionReport();

// The margin of a print line.
constexpr int kLegendWord = 25;        // dots 800..831
constexpr int kLineNumberByte = 103;   // dots 824..831
constexpr int kLineNumberPeriod = 80;  // lines between two numbers
// Four 8-dot columns per digit.
extern const uint8_t LineNumberDigits[10][4];
extern uint32_t PaperLineNumber;

// (ComposePaperLine, print mode 1: print_out.h.)
void RenderLegendColumn();
// The next pending glyph line of a merged text row (the last first).
void MergeGlyphLine();
// Every second line: the thresholds shown of the annotated channels.
void DrawThresholdTicks();
// The legend and line numbers from their start (at each run start).
void ResetPaperLineState();

// ---- pattern helpers ----
// Options of SetPaperDot.
extern uint8_t PaperDotHalfOffset;
extern uint8_t PaperDotThick;
constexpr uint32_t kPaperPatternBytes = 104;
// Bit n - 1 (n 1..8) of byte x of an 832-dot line (see the options).
void SetPaperDot(uint8_t* line, uint32_t x, uint8_t n);
// Graduation of a band of height dots: major divisions and major x minor.
void ChooseBandDivisions(uint32_t height, uint32_t* major, uint32_t* total);
// Tick and division marks of each paper band into the chart's grid pattern
// lines 4 and 3 (rows = paper dots), and the per-band division counts.
void ComposeBandTickPatterns();
// Two dots every 4 rows of pattern line 1 over the bands.
void ComposeBandSeparatorPattern();
// The reticle lines of "lignedefoi.lst" into pattern lines 2 and 3, and the
// pattern index of every chart column.
void LoadReticlePattern();
// The paper grid of band n across the head, bytes a .. e (8 dots each), into
// the paper grid's pattern lines (PaperGridPatterns) by the setup's grid
// option (GraticuleMode): 0 nothing; 1 and 2 the grid lines across the paper
// (major, half and minor: a dot in every byte, the minor line in every second
// byte with the fine trace option, GraticuleOn 0) and the lines along it
// every 5 or 10 bytes from the band's centre (plain line 1); 3 the divisions
// of ChooseBandDivisions over the band's dots (minor ticks on the minor line,
// major ones on the major line and plain line 1). Then the centre byte and
// the first and last bytes of the band on both plain lines. The half-byte
// offset of SetPaperDot is set when e - a is odd; (e - a) / 10 becomes the
// band's division width. Nothing calls it.
extern uint8_t PaperBandDivisionWidth[244];
void ComposeBandGraduationPatterns(uint8_t band, uint32_t a, uint32_t e);
// The band and zero-line marks of the chart bands higher than 100 rows into
// the chart's grid pattern lines: the band's top and bottom rows into line 2,
// the zero row of every channel of the band whose range spans 0 into line 3,
// and in the paper graduation mode ten graduation marks across the band into
// line 4. Nothing calls it.
void ComposeBandZeroLinePatterns();

// The line composer also takes the cursor marks of a memory plot
// (MarkCursorsOnPaperLine, recording/replay_cursors.h) and the text markers
// (PrintTextMarkers, acquisition/text_markers.h).

// Tests: nothing reported, the legend and numbers at their start.
void ResetPaperLineModuleState();
