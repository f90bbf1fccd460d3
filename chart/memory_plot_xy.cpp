// The XY memory plot: the viewed record's points drawn into the annotation
// bitmap, framed, and printed as a bitmap (see memory_plot.h).
//
// The bitmap: lines 0..15 blank; the square from line 16, one line per X
// position (X along the paper) and one dot per Y position (across the head,
// from the offset); the legend along the margin from line 16; the X values
// and the X channel's name inside the square's lower edge, each value
// centred on its tick (the first from line 0, the last ending with the
// square); the scales of the Y channels after the square.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "acquisition/channel_scales.h"
#include "acquisition/function_channels.h"
#include "acquisition/replay_range.h"
#include "acquisition/run_key.h"
#include "acquisition/trace_ring.h"
#include "chart/channel_printouts.h"
#include "chart/chart_services.h"
#include "chart/memory_plot.h"
#include "chart/paper_drive.h"
#include "chart/paper_path.h"
#include "chart/paper_trace.h"
#include "chart/print_annotations.h"
#include "chart/print_state.h"
#include "chart/scale_labels.h"
#include "core/background.h"
#include "core/channel_set.h"
#include "core/engine_locks.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/value_format.h"
#include "settings/display_texts.h"

namespace {

constexpr uint8_t kPhaseDone = 0, kPhaseRange = 1, kPhaseRender = 2, kPhasePrint = 3;
constexpr int32_t kLegendDot = 799;     // the margin legend's first dot
constexpr int32_t kGlyphLines = 16;     // lines of a character along the paper
constexpr int32_t kGlyphDots = 32;      // its dots across the head
constexpr int32_t kValueTickDots = 16;  // the tick of an X value
constexpr int32_t kFeedLines = 32;      // blank lines after the picture
constexpr int kInputChannels = 204;
constexpr uint8_t kJoinedPoints = 1;  // the setup's XY point style: joined

int32_t Offset8() { return 8 * MemoryPlotXyOffset.load(); }

// A channel with a value in the scans: a recorded input, or a function
// channel (computed from the inputs).
bool HasValue(int ch) { return ch >= kInputChannels ? ch < kTraceRowWords - 1 : MemoryPlot.Channels[ch] != 0; }

// A word scaled onto the square's side; false outside it (a word always
// scales to a finite value inside, the test keeps every point drawn within).
bool ScaleOntoSide(uint16_t word, int32_t side, int32_t* out) {
  const double v = static_cast<double>(word) * side / 65536.0;
  if (!std::isfinite(v) || v < 0.0 || v >= side) return false;
  *out = static_cast<int32_t>(v);
  return true;
}

// One point of channel ch's curve at line x.
void PlotPoint(int ch, int32_t x, uint16_t word) {
  int32_t y = 0;
  // The dots of the square are 0 .. size - 1 from the offset.
  if (!ScaleOntoSide(word, MemoryPlot.XySize - 1, &y)) {
    MemoryPlot.PrevLine[ch] = -1;
    return;
  }
  const int32_t dot = y + Offset8();
  if (Shared(Setup.SetupByte4E87) == kJoinedPoints && MemoryPlot.PrevLine[ch] >= 0) {
    DrawBitmapSegment(MemoryPlot.PrevLine[ch], MemoryPlot.PrevDot[ch], x, dot);
  } else {
    SetBitmapDot(x, dot);
  }
  MemoryPlot.PrevLine[ch] = static_cast<int16_t>(x);
  MemoryPlot.PrevDot[ch] = static_cast<int16_t>(dot);
}

void OrPattern(int32_t line, const uint32_t* pattern) {
  if (AnnotationBitmap == nullptr || line < 0 || line >= kAnnotationBitmapLines) return;
  uint32_t* dst = AnnotationBitmap + static_cast<size_t>(line) * kAnnotationLineWords;
  // Dot 0 stays clear, as on every line of the bitmap.
  for (int w = 0; w < kAnnotationLineWords; ++w) dst[w] |= pattern[w] & (w == 0 ? ~1u : ~0u);
}

// A dotted line across the square: dots 0, 1, 4 and 5 of every byte.
void DrawTickLine(int32_t line) {
  const int32_t bytes = MemoryPlot.XySize / 8;
  for (int32_t k = 0; k < bytes; ++k)
    for (const int32_t d : {0, 1, 4, 5}) SetBitmapDot(line, 8 * (MemoryPlotXyOffset.load() + k) + d);
}

// A text centred on a line, along the paper from dot; kept between the
// bitmap's first line and end (the lines after it hold the scales).
void DrawCentredText(int32_t line, int32_t dot, const char* text, int32_t end) {
  const int32_t length = kGlyphLines * static_cast<int32_t>(std::strlen(text));
  DrawBitmapText(std::max<int32_t>(std::min(line - length / 2, end - length), 0), dot, text);
}

}  // namespace

int32_t ResetXyFormat() {
  MemoryPlotXySize = kMemoryPlotXySize;
  MemoryPlotXyOffset = 0;
  // The setup's choice stays: the remote query reports it.
  constexpr int32_t kFormats[] = {100, 200, 250};
  return kFormats[Setup.XyFormat < 3 ? Setup.XyFormat : 0];
}

int XyValueCount() { return Shared(Setup.GraticuleMode) == 1 || Shared(Setup.GraticuleMode) == 2 ? 10 : 5; }

int32_t XyValueTickLine(int k, int count) {
  return kXyPlotFirstLine + (count > 1 ? k * MemoryPlot.XySize / (count - 1) : 0);
}

void PrepareMemoryPlotScales() {
  PrintMode = 2;
  ResetXyFormat();
  MemoryPlot.Xy = 1;
  MemoryPlot.XySize = MemoryPlotXySize.load();
  AllocAnnotationBitmap();
  AnnotationBitmapLine = 0;
  AnnotationBitmapLines = 0;
  // The scales picture: the record's channels in the square's band.
  PlotFrame = MemoryPlotFrame{};
  ChannelSetClear(PlotFrame.Channels.Set);
  for (int ch = 0; ch < kTraceRowWords - 1; ++ch)
    if (HasValue(ch)) ChannelSetAdd(PlotFrame.Channels.Set, static_cast<uint8_t>(ch));
  PlotFrame.Channels.FunctionChannelsOn = Shared(Setup.ValidChannels.FunctionChannelsOn);
  PlotFrame.BandStart = MemoryPlotXyOffset.load();
  PlotFrame.HeightDots = static_cast<uint16_t>(MemoryPlot.XySize);
  char scale[kMemoryPlotXySize / 16 + 1];
  FormatChannelScaleLine(scale, Shared(Setup.XyChannelX), static_cast<uint8_t>(MemoryPlot.XySize / 16));
  {
    CriticalSectionHold hold(ChannelSetupLock);  // the composer reads them
    PaperLegendRepeatCount = static_cast<uint16_t>(std::strlen(scale));
    std::memset(PrintLine, 0, sizeof PrintLine);
    std::memset(PrintLineBuffer, 0, sizeof PrintLineBuffer);
  }
  MemoryPlotProgress = 0;
  MemoryPlotPrintedLines = 0;
  MemoryPlotEndLine = 2 * MemoryPlot.XySize;  // until the picture's lines are known
  MemoryPlot.ReplayPhase = kPhaseRange;
  ResetPeriodCounters();
}

void StepMemoryPlotReplay() {
  // Half the bar for the drawing, half for the print.
  const uint64_t total = std::max<uint64_t>(MemoryPlot.TotalSamples, 1);
  uint32_t progress = 0;
  if (MemoryPlot.ReplayPhase == kPhaseDone) {
    const uint32_t end = static_cast<uint32_t>(std::max<int32_t>(MemoryPlotEndLine.load(), 1));
    progress = 50 + 50 * std::min(MemoryPlotPrintedLines.load(), end) / end;
  } else {
    progress = static_cast<uint32_t>(50 * std::min(MemoryPlot.XyScan, total) / total);
  }
  MemoryPlotProgress = static_cast<uint8_t>(std::min<uint32_t>(std::max<uint32_t>(progress, MemoryPlotProgress), 100));
  switch (MemoryPlot.ReplayPhase) {
    case kPhaseRange:
      MemoryPlot.XyScan = 0;
      MemoryPlot.XyRemaining = MemoryPlot.TotalSamples;
      for (int ch = 0; ch < kTraceRowWords - 1; ++ch) MemoryPlot.PrevLine[ch] = -1;
      MemoryPlot.ReplayPhase = kPhaseRender;
      break;
    case kPhaseRender:
      RenderMemoryPlotFromFpga();
      RequestBackgroundServices();
      break;
    case kPhasePrint:
      MemoryPlot.ReplayPhase = kPhaseDone;
      StartPrintingWhenReady();
      break;
    default: break;
  }
}

void RenderMemoryPlotFromFpga() {
  const uint8_t x_channel = SharedIndexBelow(Setup.XyChannelX, kTraceRowWords - 1);
  const uint8_t y_channel = Setup.XyChannelY < kTraceRowWords - 1 ? Setup.XyChannelY : 0;
  uint16_t raw[kTraceRowWords];
  uint16_t values[kTraceRowWords];
  for (uint32_t n = 0; n < kXyScansPerPass && MemoryPlot.XyRemaining > 0; ++n) {
    ReadPlotScan(MemoryPlot.XyScan, raw);
    // The record's own scaling, then the function channels.
    for (int ch = 0; ch < kTraceRowWords - 1; ++ch)
      values[ch] = ch < kInputChannels && MemoryPlot.Channels[ch] != 0
                       ? RawToDisplayWordWithSource(static_cast<uint8_t>(ch), raw[ch], 1)
                       : 0;
    values[kTraceRowWords - 1] = raw[kTraceRowWords - 1];
    ComputeFunctionChannels(values);
    int32_t x = 0;
    if (ScaleOntoSide(values[x_channel], MemoryPlot.XySize, &x)) {
      x += kXyPlotFirstLine;
      if (Setup.XyFlag == 0) {
        if (HasValue(y_channel)) PlotPoint(y_channel, x, values[y_channel]);
      } else {
        // Every shown channel against X.
        for (int ch = 0; ch < kTraceRowWords - 1; ++ch)
          if (ch != x_channel && HasValue(ch) && ChannelSetHas(Setup.ValidChannels, static_cast<uint8_t>(ch)))
            PlotPoint(ch, x, values[ch]);
      }
    }
    ++MemoryPlot.XyScan;
    --MemoryPlot.XyRemaining;
  }
  if (MemoryPlot.XyRemaining == 0) {
    MemoryPlot.ReplayPhase = kPhasePrint;
    ComposeMemoryPlotLegend();
  }
}

void ComposeMemoryPlotLegend() {
  const int32_t size = MemoryPlot.XySize;
  // The paper grid over the square, its 80-line cycle from line 17.
  for (int32_t l = 0; l < size; ++l)
    OrPattern(kXyPlotFirstLine + 1 + l, PaperGridPatterns[PaperGridCycle[l % kPaperGridCycle]]);
  // The square's start, middle and end.
  for (const int32_t line : {kXyPlotFirstLine, kXyPlotFirstLine + size / 2, kXyPlotFirstLine + 2 * (size / 2)})
    DrawTickLine(line);
  // The legend along the margin (already in printer codes).
  ComposePlotLegendLine();
  {
    int32_t line = kXyPlotFirstLine;
    for (const char* p = PaperLegendText; *p != 0; ++p, line += kGlyphLines)
      DrawBitmapGlyph(line, kLegendDot, static_cast<uint8_t>(*p));
  }
  // The X values, each on its tick at the square's lower edge, and the X
  // channel's name with its unit above them at the middle of the axis.
  const uint8_t x_channel = SharedIndexBelow(Setup.XyChannelX, kTraceRowWords - 1);
  const int count = XyValueCount();
  const int32_t edge = Offset8();
  // The last value ends with the square: the Y scales start there.
  const int32_t square_end = kXyPlotFirstLine + size;
  for (int k = 0; k < count; ++k) {
    const int32_t line = XyValueTickLine(k, count);
    for (int32_t d = 1; d <= kValueTickDots; ++d) {
      SetBitmapDot(line, edge + d);
      SetBitmapDot(line + 1, edge + d);
    }
    char value[64] = "";
    FormatRawValueCompact(value, x_channel, count > 1 ? k * 65536 / (count - 1) : 0);
    DrawCentredText(line, edge + kValueTickDots + 1, value, square_end);
  }
  char name[128] = "";
  FormatChannelNameWithUnit(name, x_channel);
  DrawCentredText(kXyPlotFirstLine + size / 2, edge + kValueTickDots + 1 + 2 * kGlyphDots, name, square_end);
  // The Y channels' scales after the square.
  const int32_t scales = DrawPlotScales(static_cast<int16_t>(square_end));
  const int32_t lines = std::min<int32_t>(kXyPlotFirstLine + size + scales + kFeedLines, kAnnotationBitmapLines - 1);
  AnnotationBitmapLines = static_cast<uint16_t>(lines);
  MemoryPlotEndLine = lines;
}
