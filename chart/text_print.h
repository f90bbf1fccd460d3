// Text on paper: the text print jobs (a message of the remote WRIte command,
// the setup summary of a caption print), the periodic value print of a values
// recording, and a text row merged into a running trace print.
//
// The text lives in TextPrintBuffer as rows of 128 characters (no terminator
// per row). The line composer of the paper drive turns one glyph dot row of
// one text row into a print line per period: print mode 4 (a text job) prints
// the rows from the last to the first, print mode 3 (the value rows) from the
// first to the last. A glyph is 16 dots wide and 32 high, so the head's 832
// dots take the first 52 characters of a row; the rest of a row is not
// printed. The value rows print upright (the glyphs' top dot row first); a
// text job prints its block turned over (the last row's bottom dot row
// first, every row from its right end), so both read the right way round.
//
// Threads: PrintText, EndTextPrint and the service steps run on the
// background thread, the caption print on the background or user-interface
// thread, TickPeriodicValuePrint and the renderers on the tick thread (which
// composes under ChannelSetupLock). The buffers and the job state are changed
// under ChannelSetupLock; the two job flags that the service tick polls are
// atomic.
#pragma once
#include <atomic>
#include <cstdint>

#include "chart/print_out.h"    // RenderTextPrintLine, RenderTextPrintLineReversed, the text markers
#include "chart/print_state.h"  // PrintMode
#include "core/setup_records.h"

// ---- the text buffer ----
constexpr int kTextRowWidth = 128;
constexpr uint32_t kTextJobBufferSize = 10000;    // a text job: 78 rows
constexpr uint32_t kTextJobBlankBytes = 256;      // of which the first two rows start blank
constexpr uint32_t kValueTextBufferSize = 38400;  // the value block and the summary: 300 rows
constexpr int kValueBlockRows = static_cast<int>(kValueTextBufferSize / kTextRowWidth);

extern char* TextPrintBuffer;         // null when none
extern uint32_t TextPrintBufferSize;  // its size in bytes (0 when none)
extern uint8_t TextRowCount;          // rows composed (the first row to print in mode 3)
extern uint8_t TextRowsToPrint;       // rows still to print
extern uint8_t TextGlyphRow;          // the glyph dot row 0..31 of the current text row

// ---- the glyph lines of a text row merged into a trace print ----
constexpr int kGlyphHeight = 32;
constexpr int kGlyphLineWords = 52;                  // u16 words of the head's 832 dots
constexpr int kGlyphCharsPerLine = kGlyphLineWords;  // one 16-dot glyph per word
constexpr uint32_t kGlyphLineBufferSize = 10240;     // bytes; 32 lines of 52 words are used
extern uint16_t* GlyphLineBuffer;                    // line n at word n x 52; null when none
extern std::atomic<uint8_t> GlyphLinesPending;

// ---- job state ----
extern std::atomic<uint8_t> TextJobPending;   // a job awaits its end
extern std::atomic<uint8_t> TextJobPrinting;  // the composer is printing its rows
extern uint8_t TextJobRestore;                // 1: the job restores the paper state it found
extern uint8_t MarkerTextJob;                 // 1: the job prints the marker bitmap

// The periodic value print.
extern ChannelSelection PrintChannelSet;  // the channels of a values recording
extern std::atomic<uint32_t> ValuePrintTicks;

// ---- operations ----
// Prints length characters of text (at most one row) as a text job; the
// text is data. Nothing during a values recording; without a printer it only
// stops a stopped drive.
void PrintText(const char* text, uint32_t length);
// Starts printing the composed rows (restore 1: the paper state is restored
// at the end, 0: the paper recording ends).
void StartTextPrintJob(uint8_t restore);
void EndTextPrint();
// Service tick: the end of a job whose last line was printed.
void PollTextPrintEnd();
void FreeTextPrintBuffers();
// A blank 38,400-byte buffer for the setup summary.
bool AllocSummaryTextBuffer();
// The text from column x of row y up to its NUL or the end of the row.
void PutTextAt(int16_t x, int16_t y, const char* text);
void PutCharAt(int16_t x, int16_t y, char c);
// One value block: style 0 the heading (date and chart title), style 1 the
// time and the current value of each channel of PrintChannelSet.
void PrintChannelValues(uint8_t style);
// Every 5 ms of a direct values recording.
void TickPeriodicValuePrint();
// The text marker of the paper margin.
void PrintMarkerText(const char* text, uint32_t length);
// The marker text of the paper print-out as the trace print reaches it: the
// character and the glyph row it prints next, and the restart flag (1: the
// text starts again). Changed under ChannelSetupLock.
struct MarkerTextCounters {
  uint16_t character = 0;
  uint16_t row = 0;
  uint8_t restart = 0;
};
extern MarkerTextCounters PaperMarkerText;
// Both counters 0 and the restart flag 1 (the remote marker command "MARQ 4").
void RestartPaperMarkerText();
void PrintPendingEndText();

// ---- the renderers of one glyph dot row (the line composer's modes) ----
void RenderFirstTextRow();
// The marker text of row 0 as glyph lines that print it upright, from the
// head's first dot.
void RenderMarkerTextGlyphs();
void StepMarkerTextLine();
// The next line of a pending marker bitmap ORed into a trace line (nothing
// without one).
void OverlayMarkerBitmapLine(uint32_t* line);

// The text print path as at power-on (tests).
void ResetTextPrintState();
