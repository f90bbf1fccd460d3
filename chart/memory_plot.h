// The memory plot: a recorded acquisition (the live trace ring, or the record
// shown in the record view) printed on paper at its own scale, with the
// trigger mark in the margin. A state machine stepped by the background
// services (StepMemoryPlot); the progress popup (main-window code 10) shows
// MemoryPlotProgress and its cancel runs AbortMemoryPlot.
//
// Without a printer a request returns to idle at the printer test of the
// start step: nothing is rendered and no popup opens.
//
// The time-domain plot renders lines of the trace-row shape into
// MemoryPlotBuffer, a ring of 4000 lines, ahead of the line composer, which
// takes them one per new dot line as its source row (the paper trace
// plotting) and counts them (StepDivisionCounter).
//
// The XY plot (the setup's XY graph flag, XyOutput, set while a record is
// viewed) draws the record's points into the annotation bitmap, a square of
// MemoryPlotXySize lines by as many dots, frames it with its grid, ticks, X
// values and legend and the scales of its channels, then prints the bitmap
// (print mode 2) and counts its lines with StepDivisionCounter.
//
// Threads: the steps run on the background thread; requests come from the
// UI thread (call queue), the remote handlers and the end of acquisition;
// AbortMemoryPlot runs on the UI thread; StepDivisionCounter and
// MemoryPlotSourceRow on the tick thread. The printed line and the end line
// are atomics; the buffer lines are written before the printed line that
// releases them is passed.
#pragma once
#include <atomic>
#include <cstdint>

#include "acquisition/trace_ring.h"
#include "chart/chart_services.h"  // MemoryPlotState, MemoryPlotProgress, StepMemoryPlot, AbortMemoryPlot

constexpr int kMemoryPlotBufferLines = 4000;
constexpr uint16_t kMemoryPlotDefaultLength = 2400;
using MemoryPlotLine = uint16_t[kTraceRowWords];
static_assert(sizeof(MemoryPlotLine) == 490);

// Dot lines of a plot with the screen-time option (2,400 at each request).
extern std::atomic<uint16_t> MemoryPlotLength;
// The XY plot's square in dots (800, 100 mm) and its offset across the head
// in bytes of 8 dots (ResetXyFormat).
constexpr uint16_t kMemoryPlotXySize = 800;
extern std::atomic<uint16_t> MemoryPlotXySize;
extern std::atomic<uint8_t> MemoryPlotXyOffset;
// Lines of the XY bitmap before the square.
constexpr int32_t kXyPlotFirstLine = 16;
extern MemoryPlotLine* MemoryPlotBuffer;  // kMemoryPlotBufferLines lines while a time-domain plot runs

// The plot's working state (module state; see ResetMemoryPlotState).
struct MemoryPlotWork {
  uint8_t RecordView;                    // 1: samples of the viewed record (FpgaReadDirect), 0: the trace ring
  uint64_t StartWord;                    // record: word address of the first scan; ring: 0
  uint64_t TotalSamples;                 // scans of the plotted range
  uint8_t WordsPerScan;                  // record: words of a scan; ring: one row per scan
  uint8_t LogicOn;                       // the scan ends with the logic word
  uint8_t Channels[kTraceRowWords - 1];  // 1: plotted input channel
  float SamplesPerLine;
  uint8_t Decimating;
  float Remainder;          // the summed fractions of samples (decimating) or lines (interpolating)
  uint32_t LinesPerSample;  // interpolating: lines of the current sample
  uint32_t LineInSample;    // interpolating: k
  uint32_t LineCount;       // lines the range gives
  uint16_t RenderedLine;    // write index of MemoryPlotBuffer
  uint32_t RenderedTotal;   // lines rendered since the start
  int32_t MarkLine;         // line of the trigger mark, -1: none
  int32_t MarkTextLine;     // where the mark's text starts
  char MarkText[32];
  uint8_t MarkTextLength;
  // The paper state saved when the plot follows a direct recording.
  uint8_t PaperStateSaved;
  uint8_t SavedPaperRunning, SavedTraceState, SavedSpeedIndex, SavedPrintMode;
  // The screen-time plot's major and minor time graduation steps in plot lines.
  float MajorStepLines, MinorStepLines;
  // The XY plot.
  uint8_t Xy;                            // 1: an XY plot (print mode 2)
  uint8_t ReplayPhase;                   // 1 range, 2 rendering, 3 printing, 0 printed
  int32_t XySize;                        // dots of the square's side
  uint64_t XyRemaining;                  // scans still to draw
  uint64_t XyScan;                       // the next scan of the range
  int16_t PrevLine[kTraceRowWords - 1];  // each curve's last point, -1: none yet
  int16_t PrevDot[kTraceRowWords - 1];
};
extern MemoryPlotWork MemoryPlot;
// Written by the composer (tick thread): buffer lines printed since the start.
extern std::atomic<uint32_t> MemoryPlotPrintedLines;
// Lines to print in all, -1 until the last sample is rendered.
extern std::atomic<int32_t> MemoryPlotEndLine;

// State 1 when the plot is idle (the length back to 2,400).
void RequestMemoryPlot();
// Clears the abort request, then requests.
void StartMemoryPlot();
void StartMemoryPlotStep();
void RunMemoryPlotStep();
void EndMemoryPlotStep();
// The time-domain start: buffer, peaks, scale, trigger mark, the first lines.
void BeginMemoryPlot();
// Renders up to n lines while samples remain; returns the lines rendered.
uint32_t RenderMemoryPlotLines(uint32_t n);
void PrimePlotPeaks();
void RenderMemoryPlotMarks();
// The margin legend of the plot (PaperLegendText): "DECL." or the viewed
// record's name, the run's start time, the time scale, the chart title.
void ComposePlotLegendLine();
void StepMemoryPlotPrint();
void StepMemoryPlotRender();

// ---- the XY plot ----
// Print mode 2, the square's size (ResetXyFormat), the annotation bitmap,
// the legend's repeat count, the phase at 1.
void PrepareMemoryPlotScales();
// Progress, then by phase: the range, the points, the start of the print.
void StepMemoryPlotReplay();
// Draws up to kXyScansPerPass scans of the range; after the last one the
// legend and scales are composed and the phase becomes 3.
void RenderMemoryPlotFromFpga();
constexpr uint32_t kXyScansPerPass = 10000;
// Grid, ticks, legend, X values, the X channel's name and the Y scales
// around the square; sets the lines to print.
void ComposeMemoryPlotLegend();
// The line of the bitmap where X value k of count is centred (its tick).
int32_t XyValueTickLine(int k, int count);
// The X values under the square: 5, or 10 with the 5 mm and 10 mm grids.
int XyValueCount();
// The square's size (800 dots) and offset (0) for the plot; returns the
// setup's XY format as its value (100, 200 or 250), which stays as chosen.
int32_t ResetXyFormat();

// One scan of the plotted range: words 0..203 (the plotted input channels,
// raw) and the logic word.
void ReadPlotScan(uint64_t pos, uint16_t* out);
// Bounded wait (the program clock) for the end of a paper feed.
void WaitForPaperFeedOut();
// Per new dot line of the composer: the printed line advances; the drive
// stops and the plot ends once the last rendered line is printed.
void StepDivisionCounter();
// The composer's source row while a time-domain plot prints (nullptr when
// none): the buffer line being printed.
const uint16_t* MemoryPlotSourceRow();
// The margin word of the current plot line: true when the trigger mark's
// text falls on it, with the text's glyph column.
bool MemoryPlotMarkColumn(uint32_t* column);

// Tests: the plot idle, its buffer freed.
void ResetMemoryPlotState();
// Frees MemoryPlotBuffer (the end of the paper recording).
void FreeMemoryPlotBuffer();
