// Print annotations: the short texts printed beside or after a chart recording
// (scale bounds and zero line of each channel, cursor measurements), each
// tied to a position across the paper, and the annotation bitmap, a dot image
// of up to 4,800 print-head lines composed in memory. The closing print of a
// chart recording is composed here and handed to the paper path as print
// mode 5; without a printer it stays pending until the run key or a remote
// recording start ends it.
//
// The table is live storage also without a printer: the cursor readouts keep
// their value texts in it (entry n the T1 text of channel n, entry 245 + n
// the T2 text).
//
// Threads: the user-interface thread or the background thread (the closing
// step, the end of a paper recording); no lock.
#pragma once
#include <cstddef>
#include <cstdint>

#include "chart/chart_bands.h"

#pragma pack(push, 1)
struct PrintAnnotation {
  int16_t position;  // percent of the chart width across the paper (8 dots per percent); -1 free
  char text[32];     // at most 31 characters and the NUL, in the printer's character codes
};
#pragma pack(pop)
static_assert(sizeof(PrintAnnotation) == 34);
static_assert(__builtin_offsetof(PrintAnnotation, text) == 2);

constexpr int kPrintAnnotationCount = 735;
constexpr int kAnnotationTextMax = 31;
constexpr int kAnnotationPadding = 24;
// The three groups of the closing annotations, one entry per channel each.
constexpr int kUpperLabelEntry = 0;
constexpr int kLowerLabelEntry = 244;
constexpr int kZeroLabelEntry = 488;

constexpr int kAnnotationBitmapLines = 4800;
constexpr int kAnnotationLineWords = 26;      // 832 dots
constexpr int kAnnotationReservedWords = 27;  // words reserved per line
constexpr uint32_t kAnnotationBitmapBytes = kAnnotationBitmapLines * kAnnotationReservedWords * 4;
static_assert(kAnnotationBitmapBytes == 518400);

extern PrintAnnotation PrintAnnotationTable[kPrintAnnotationCount];
extern uint16_t AnnotationMaxLength;  // the longest text after trimming
extern uint16_t AnnotationCharIndex;
extern uint16_t AnnotationGlyphRow;
// Line n is the 26 words from word 26 x n; bit b of word w is dot 32 w + b.
extern uint32_t* AnnotationBitmap;
extern uint16_t AnnotationBitmapLine;   // next line for the paper, wraps at 4,800
extern uint16_t AnnotationBitmapLines;  // lines that hold a picture, at most 4,799
extern uint8_t AnnotationBitmapMode;    // 1: the pending closing print is the bitmap
extern uint8_t ClosingPrintDone;        // rendered to its end, or cancelled
extern uint8_t ClosingPrintCancelled;   // a paper recording was requested while it was pending
extern uint8_t AnnotationDirectText;    // texts are drawn straight into the bitmap (nothing sets it)

// The channels annotated on the paper, in list order, 255 after the last
// (PrepareChannelTitleRows fills the list with a recording's channels,
// ResetAnnotationChannelList empties it; paper_trace.h).
constexpr int kAnnotationListSize = 246;
constexpr uint8_t kAnnotationListEnd = 255;
extern uint8_t AnnotationChannelList[kAnnotationListSize];
extern uint8_t AnnotationChannelCount;

void ClearPrintAnnotations();
// Pads text in place to 24 characters (text holds at least 25 bytes); a free
// entry takes the position and the text in printer codes, a used one gets the
// text appended as it is. Indexes outside the table are not stored; a text
// never passes 31 characters.
void AddPrintAnnotation(int16_t index, uint8_t position, char* text);
void TrimPrintAnnotations();
// Moves text n + 1 places to the right, blanks in front; returns the old length.
size_t ShiftTextRight(char* text, size_t n);
// The channel's band across the paper: start percent into *start, height
// percent returned (10 for a band of no height).
uint16_t GetChannelScreenBand(uint8_t channel, uint16_t* start);
void GetChannelBandPositions(uint8_t channel, int16_t* start, int16_t* end, int16_t* zero);

void AnnotateRecordingEnd();
void StartClosingPrint();
// (RenderAnnotationLine and CopyPrintBitmapLine, the composer's modes 5 and
// 2: print_out.h.) The next bitmap line of the closing print into
// PrintLineBuffer, ClosingPrintDone past the last.
void RenderBitmapAnnotationLine();
// During the first line of a memory run: the next bitmap line ORed into
// PrintLine.
void OverlayPrintBitmapLine();
void AllocAnnotationBitmap();
void FreePrintBitmap();

// (ComposeClosingScales, the scales bitmap of a closing print outside
// power-network analysis: channel_printouts.h.)
// The label of a channel on the paper.
void FormatPaperChannelLabel(char* text, uint8_t channel);

// Tests: an empty table, no bitmap, nothing pending.
void ResetPrintAnnotationsState();
