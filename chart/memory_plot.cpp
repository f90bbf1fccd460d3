// The memory plot (see memory_plot.h).
#include "chart/memory_plot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "acquisition/background_services.h"
#include "acquisition/block_descriptor.h"
#include "acquisition/clock_time.h"
#include "acquisition/fpga.h"
#include "acquisition/fpga_port.h"
#include "acquisition/memory_blocks.h"
#include "acquisition/peak_tracking.h"
#include "acquisition/record_view_texts.h"
#include "acquisition/recorder_state.h"
#include "acquisition/replay_range.h"
#include "acquisition/run_conditions.h"
#include "acquisition/run_key.h"
#include "acquisition/sample_periods.h"
#include "acquisition/text_markers.h"
#include "chart/channel_printouts.h"
#include "chart/chart_render.h"
#include "chart/display_trigger.h"
#include "chart/paper_drive.h"
#include "chart/paper_path.h"
#include "chart/paper_trace.h"
#include "chart/print_out.h"
#include "chart/print_state.h"
#include "chart/printer_text.h"
#include "core/channel_set.h"
#include "core/engine_locks.h"
#include "core/lang_text.h"
#include "core/main_window.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/texts/chart_texts.h"
#include "platform/os/clock.h"
#include "recording/recording_services.h"
#include "recording/replay_cursors.h"
#include "recording/time_texts.h"
#include "remote/oem_edition.h"
#include "settings/display_texts.h"
#include "settings/paper_speed.h"

std::atomic<uint8_t> MemoryPlotState = 0;
std::atomic<uint8_t> MemoryPlotProgress = 0;
std::atomic<uint16_t> MemoryPlotLength = kMemoryPlotDefaultLength;
std::atomic<uint16_t> MemoryPlotXySize = kMemoryPlotXySize;
std::atomic<uint8_t> MemoryPlotXyOffset = 0;
MemoryPlotLine* MemoryPlotBuffer = nullptr;
MemoryPlotWork MemoryPlot{};
std::atomic<uint32_t> MemoryPlotPrintedLines = 0;
std::atomic<int32_t> MemoryPlotEndLine = -1;

namespace {

constexpr uint8_t kStateIdle = 0, kStateStart = 1, kStateRunning = 2, kStateEnding = 3;
constexpr uint32_t kRenderLinesPerPass = 50;       // lines the renderer adds per pass while printing
constexpr uint32_t kScreenTimeLinesPerPass = 100;  // lines per pass before a screen-time plot prints
constexpr uint32_t kLeadLines = 128;               // lines rendered ahead before the printing starts
constexpr int32_t kMarkEndLines = 96;              // a mark this close to the end puts its text before it
constexpr int32_t kMarkCharLines = 16;             // lines of one margin character
constexpr uint8_t kMarkBefore = 136, kMarkAfter = 137;
constexpr float kDotLinesPerMm = 8.0f;
constexpr uint32_t kFeedOutWaitMs = 1000;  // the bound of the wait for the paper feed
constexpr uint32_t kFeedOutStepMs = 50;
constexpr uint8_t kLegendMarkChar = 138;      // a paper recording's legend starts with it
constexpr uint8_t kLegendTopSpeedIndex = 18;  // a higher speed index is captioned as index 0

// Lines rendered since the start (background thread), read by the composer.
std::atomic<uint32_t> RenderedLines = 0;
// Offset of each plotted channel in a recorded scan (255: not recorded).
uint8_t ScanOffset[kTraceRowWords - 1];
uint8_t LogicOffset = 0;

bool Plotted(int ch) { return MemoryPlot.Channels[ch] != 0; }

// The word address of scan `pos` of the record, wrapped around the block.
uint64_t ScanAddress(uint64_t pos) {
  uint64_t a = MemoryPlot.StartWord + static_cast<uint64_t>(MemoryPlot.WordsPerScan) * pos;
  if (BlockEndAddress > BlockStartAddress) {
    const uint64_t len = BlockEndAddress - BlockStartAddress;
    if (a >= BlockEndAddress) a = BlockStartAddress + (a - BlockStartAddress) % len;
  }
  return a;
}

}  // namespace

void ReadPlotScan(uint64_t pos, uint16_t* out) {
  if (MemoryPlot.RecordView) {
    const uint64_t a = ScanAddress(pos);
    for (int ch = 0; ch < kPeakChannels; ++ch)
      out[ch] = Plotted(ch) && ScanOffset[ch] != 255 ? FpgaReadDirect(a + ScanOffset[ch]) : 0;
    out[kLogicWordIndex] = MemoryPlot.LogicOn ? FpgaReadDirect(a + LogicOffset) : 0;
    return;
  }
  const uint16_t* row = TraceRing[pos % kTraceRingRows];
  for (int ch = 0; ch < kPeakChannels; ++ch) out[ch] = Plotted(ch) ? row[ch] : 0;
  out[kLogicWordIndex] = row[kLogicWordIndex];
}

namespace {

void ReadScan(uint64_t pos, uint16_t* out) { ReadPlotScan(pos, out); }

uint32_t LinesToPrint() {
  const int32_t end = MemoryPlotEndLine.load();
  return end >= 0 ? static_cast<uint32_t>(end) : MemoryPlot.LineCount;
}

void UpdateProgress() {
  const uint32_t total = std::max<uint32_t>(LinesToPrint(), 1);
  const uint64_t p = 100ull * MemoryPlotPrintedLines.load() / total;
  MemoryPlotProgress = static_cast<uint8_t>(std::min<uint64_t>(p, 100));
}

// Lines the renderer may add without overwriting one not printed yet.
uint32_t FreeLines() {
  const uint32_t ahead = RenderedLines.load() - std::min(MemoryPlotPrintedLines.load(), RenderedLines.load());
  return ahead + 1 >= kMemoryPlotBufferLines ? 0 : kMemoryPlotBufferLines - 1 - ahead;
}

// Once the last sample is rendered the lines to print are known.
void NoteEndOfSamples() {
  if (MemoryPlotSamplePosition >= MemoryPlot.TotalSamples && MemoryPlotEndLine.load() < 0)
    MemoryPlotEndLine = static_cast<int32_t>(RenderedLines.load());
}

void WriteLine(const uint16_t* values) {
  std::memcpy(MemoryPlotBuffer[MemoryPlot.RenderedLine], values, sizeof(MemoryPlotLine));
  MemoryPlot.RenderedLine =
      static_cast<uint16_t>(MemoryPlot.RenderedLine + 1 >= kMemoryPlotBufferLines ? 0 : MemoryPlot.RenderedLine + 1);
  RenderedLines.fetch_add(1, std::memory_order_release);
}

// Decimating: the samples of one line into the peaks, the line of their envelope.
void RenderDecimatedLine() {
  const float whole = std::floor(MemoryPlot.SamplesPerLine);
  uint64_t count = static_cast<uint64_t>(whole);
  MemoryPlot.Remainder += MemoryPlot.SamplesPerLine - whole;
  if (MemoryPlot.Remainder >= 1.0f) {
    ++count;
    MemoryPlot.Remainder -= 1.0f;
  }
  uint16_t scan[kTraceRowWords];
  for (uint64_t i = 0; i < count && MemoryPlotSamplePosition < MemoryPlot.TotalSamples; ++i) {
    ReadScan(MemoryPlotSamplePosition, scan);
    for (int ch = 0; ch < kPeakChannels; ++ch)
      if (Plotted(ch)) TrackChannelPeak(scan[ch], static_cast<uint8_t>(ch));
    UpdateLogicInputWord(scan[kLogicWordIndex]);
    ++MemoryPlotSamplePosition;
  }
  uint16_t line[kTraceRowWords] = {};
  for (int ch = 0; ch < kPeakChannels; ++ch)
    if (Plotted(ch)) line[ch] = SwapPeakExtremes(static_cast<uint8_t>(ch));
  line[kLogicWordIndex] = SetLogicWordBaseline();
  WriteLine(line);
}

// Interpolating: line k of the lines of one sample, a + (b - a) x k / n.
void RenderInterpolatedLine() {
  if (MemoryPlot.LineInSample == 0) {
    const float per = 1.0f / MemoryPlot.SamplesPerLine;
    const float whole = std::floor(per);
    uint32_t n = std::max<uint32_t>(static_cast<uint32_t>(whole), 1);
    MemoryPlot.Remainder += per - whole;
    if (MemoryPlot.Remainder >= 1.0f) {
      ++n;
      MemoryPlot.Remainder -= 1.0f;
    }
    MemoryPlot.LinesPerSample = n;
  }
  const uint64_t pos = MemoryPlotSamplePosition;
  uint16_t a[kTraceRowWords], b[kTraceRowWords];
  ReadScan(pos, a);
  if (pos + 1 < MemoryPlot.TotalSamples) {
    ReadScan(pos + 1, b);
  } else {
    std::memcpy(b, a, sizeof a);
  }
  const int32_t k = static_cast<int32_t>(MemoryPlot.LineInSample);
  const int32_t n = static_cast<int32_t>(MemoryPlot.LinesPerSample);
  uint16_t line[kTraceRowWords] = {};
  for (int ch = 0; ch < kPeakChannels; ++ch) {
    if (!Plotted(ch)) continue;
    const int32_t v = a[ch] + (static_cast<int32_t>(b[ch]) - a[ch]) * k / n;
    line[ch] = static_cast<uint16_t>(v);
    // The peaks follow, so that a later envelope starts where this line is.
    PeakMax[ch] = PeakMin[ch] = line[ch];
  }
  line[kLogicWordIndex] = a[kLogicWordIndex];
  LogicBaseline = a[kLogicWordIndex];
  LogicChangeMask = 0;
  WriteLine(line);
  if (++MemoryPlot.LineInSample >= MemoryPlot.LinesPerSample) {
    MemoryPlot.LineInSample = 0;
    ++MemoryPlotSamplePosition;
  }
}

// The plot is a paper run: its traces start printing at the plot's speed.
void StartPlotPrinting() {
  Shared(Prefs.RunTraceState) = 1;
  StartPrintingWhenReady();
}

void Append(char* text, size_t size, const char* more) {
  const size_t used = std::strlen(text);
  if (used + 1 < size) std::strncat(text, more, size - 1 - used);
}

// The paper state of the direct recording the plot followed comes back (its
// paper restarts when it was running); else the memory-run flag is cleared.
void EndPlot() {
  bool restart = false;
  if (MemoryPlot.PaperStateSaved == 1) {
    CriticalSectionHold hold(ChannelSetupLock);  // the composer reads them
    Shared(Prefs.PaperRunning) = MemoryPlot.SavedPaperRunning;
    Shared(Prefs.RunTraceState) = MemoryPlot.SavedTraceState;
    PaperSpeedIndex = MemoryPlot.SavedSpeedIndex;
    PrintMode = MemoryPlot.SavedPrintMode;
    restart = MemoryPlot.SavedTraceState != 0 && MemoryPlot.SavedPrintMode != 0;
    if (restart) ResetRunFlags();
  } else {
    Shared(Prefs.PaperRunning) = 0;
  }
  MemoryPlot.PaperStateSaved = 0;
  CursorPrintFlag = 0;  // the cursor marks were this plot's
  MemoryPlotState = kStateIdle;
  PostAppMessage(kMsgRemoveTopPopup);
  // Outside the lock: the drive's start waits for the head.
  if (restart) SelectPaperSpeed();
}

}  // namespace

void RequestMemoryPlot() {
  // Only an idle plot is started: the length of a running one stays.
  if (MemoryPlotState.load() != kStateIdle) return;
  MemoryPlotLength = kMemoryPlotDefaultLength;
  uint8_t idle = kStateIdle;
  MemoryPlotState.compare_exchange_strong(idle, kStateStart);
}

void StartMemoryPlot() {
  RunAbortRequested = 0;
  RequestMemoryPlot();
}

void AbortMemoryPlot() {
  RunAbortRequested = 1;
  MemoryPlotState = kStateEnding;
}

void StepMemoryPlot() {
  switch (MemoryPlotState.load()) {
    case kStateStart: StartMemoryPlotStep(); break;
    case kStateRunning: RunMemoryPlotStep(); break;
    case kStateEnding: EndMemoryPlotStep(); break;
    default: break;
  }
}

void WaitForPaperFeedOut() {
  if (FpgaLoadErrorFlag == 1) return;
  const uint32_t start = plat::TickCount();
  while (PaperFeedEnding == 1 && plat::TickCount() - start < kFeedOutWaitMs) plat::Sleep(kFeedOutStepMs);
}

void StartMemoryPlotStep() {
  MemoryPlotState = kStateIdle;
  ViewReloadState = 0;
  CursorPrintFlag = 0;
  StopPaperDrive();
  if (IsPrinterUnavailable()) return;
  ClearNetworkRecordFlags();
  ClearOemRemoteState();
  RewindTextMarker();
  RewindPrintedMarkers();
  MemoryPlot = MemoryPlotWork{};
  if (Setup.MemoryMode == 0 && Shared(Setup.SaveToFileOn) == 1 && Setup.ShowRecordAfterEndOn == 1) {
    MemoryPlot.PaperStateSaved = 1;
    MemoryPlot.SavedPaperRunning = Shared(Prefs.PaperRunning);
    MemoryPlot.SavedTraceState = Shared(Prefs.RunTraceState);
    MemoryPlot.SavedSpeedIndex = PaperSpeedIndex;
    MemoryPlot.SavedPrintMode = PrintMode;
    StopPaperDrive();
    EndPaperFeed();
    WaitForPaperFeedOut();
  }
  if (RecordViewActive) {
    ComputeReplaySampleRange();
    MemoryPlot.RecordView = 1;
    MemoryPlot.StartWord = WindowFirstWord;
    MemoryPlot.TotalSamples = VisibleScans;
    MemoryPlot.WordsPerScan = WordsPerScan != 0 ? WordsPerScan : 1;
    const ChannelSelection& sel = CurrentBlock.BlockChannels;
    uint8_t j = 0;
    for (int ch = 0; ch < kPeakChannels; ++ch) {
      const bool on = ChannelSetTest(sel.Set, static_cast<uint8_t>(ch)) != 0;
      MemoryPlot.Channels[ch] = on ? 1 : 0;
      ScanOffset[ch] = on ? j++ : 255;
    }
    MemoryPlot.LogicOn = sel.LogicChannelsOn != 0 && j < MemoryPlot.WordsPerScan ? 1 : 0;
    LogicOffset = j;
  } else {
    // The live memory is plotted against time only.
    Shared(Setup.XyOutput) = 0;
    MemoryPlot.StartWord = 0;
    const int16_t newest = TraceRingNewest.load();
    MemoryPlot.TotalSamples = newest >= 0 ? static_cast<uint64_t>(newest) + 1 : 0;
    MemoryPlot.WordsPerScan = 1;
    for (int ch = 0; ch < kPeakChannels; ++ch)
      MemoryPlot.Channels[ch] = ChannelSetTest(Setup.ValidChannels.Set, static_cast<uint8_t>(ch)) != 0 ? 1 : 0;
    MemoryPlot.LogicOn = 1;
  }
  // A range without a sample has nothing to plot: no popup, idle at once.
  if (MemoryPlot.TotalSamples == 0) return;
  Shared(Prefs.PaperRunning) = 1;
  PrepareChannelTitleRows();
  if (Shared(Setup.XyOutput) == 1) {
    PrepareMemoryPlotScales();
  } else {
    BeginMemoryPlot();
  }
  ComputeCursorSampleIndexes();
  PostAppMessage(kMsgPlotProgress);
  MemoryPlotState = kStateRunning;
}

void PrimePlotPeaks() {
  CriticalSectionHold hold(ChannelSetupLock);  // the peaks are the display side's
  uint16_t scan[kTraceRowWords];
  ReadScan(0, scan);
  for (int ch = 0; ch < kPeakChannels; ++ch)
    if (Plotted(ch)) PeakMax[ch] = PeakMin[ch] = scan[ch];
  LogicBaseline = scan[kLogicWordIndex];
  LogicChangeMask = 0;
}

void BeginMemoryPlot() {
  {
    CriticalSectionHold hold(ChannelSetupLock);  // the composer reads the buffer
    if (MemoryPlotBuffer == nullptr) MemoryPlotBuffer = new MemoryPlotLine[kMemoryPlotBufferLines]{};
  }
  MemoryPlot.RenderedLine = 0;
  RenderedLines = 0;
  MemoryPlotPrintedLines = 0;
  MemoryPlotEndLine = -1;
  PrintMode = 1;
  PrimePlotPeaks();
  ResetPeriodCounters();
  const double total = static_cast<double>(MemoryPlot.TotalSamples);
  if (MemoryPlotScreenTime == 1) {
    MemoryPlot.SamplesPerLine = static_cast<float>(total / MemoryPlotLength);
    MemoryPlot.Decimating = MemoryPlot.SamplesPerLine >= 1.0f ? 1 : 0;
    // The screen's graduation in plot lines: its kTraceRingRows rows of
    // ChartColumnTime span the plot's length.
    const float screen = ChartColumnTime.load() * static_cast<float>(kTraceRingRows);
    if (screen > 0.0f) {
      MemoryPlot.MajorStepLines = MajorTimeStep * MemoryPlotLength / screen;
      MemoryPlot.MinorStepLines = MinorTimeStep * MemoryPlotLength / screen;
    }
    ComposePlotTimeBitmap(MemoryPlotLength);
  } else {
    const float period = GetSamplePeriod(Setup.MemorySamplingIndex);
    MemoryPlot.SamplesPerLine = period / 16.0f;
    MemoryPlot.Decimating = period > 16.0f ? 1 : 0;
  }
  if (!(MemoryPlot.SamplesPerLine > 0.0f)) MemoryPlot.SamplesPerLine = 1.0f;
  // A screen-time plot spans its whole length: its samples per line are
  // the total over that length, and the quotient back through their f32
  // falls a line short for some totals (1,013 samples give 2,399.99 lines).
  if (MemoryPlotScreenTime == 1 && total > 0.0 && MemoryPlotLength > 0)
    MemoryPlot.LineCount = MemoryPlotLength;
  else
    MemoryPlot.LineCount = static_cast<uint32_t>(std::max(total / MemoryPlot.SamplesPerLine, 1.0));
  ComposePlotLegendLine();
  MemoryPlot.MarkLine = -1;
  if (MemoryPlot.RecordView) RenderMemoryPlotMarks();
  RenderMemoryPlotLines(1);
  if (MemoryPlotScreenTime != 1) {
    RenderMemoryPlotLines(kLeadLines);
    NoteEndOfSamples();
    StartPlotPrinting();
  }
}

uint32_t RenderMemoryPlotLines(uint32_t n) {
  if (MemoryPlotBuffer == nullptr) return 0;
  uint32_t done = 0;
  while (done < n && MemoryPlotSamplePosition < MemoryPlot.TotalSamples) {
    // The peaks are the display side's, which the tick thread tracks in its
    // frames: a line at a time under their lock.
    CriticalSectionHold hold(ChannelSetupLock);
    if (MemoryPlot.Decimating) {
      RenderDecimatedLine();
    } else {
      RenderInterpolatedLine();
    }
    ++done;
  }
  return done;
}

void RenderMemoryPlotMarks() {
  const uint8_t wps = MemoryPlot.WordsPerScan != 0 ? MemoryPlot.WordsPerScan : 1;
  const int64_t trigger = static_cast<int64_t>(BlockStartAddress) + CurrentBlock.BlockTriggerPosition;
  const int64_t start = static_cast<int64_t>(MemoryPlot.StartWord);
  const double scans = static_cast<double>(trigger - start) / wps;
  const int32_t count = static_cast<int32_t>(MemoryPlot.LineCount);
  MemoryPlot.MarkText[0] = '\0';
  MemoryPlot.MarkTextLine = 0;
  if (MemoryPlotScreenTime == 1) {
    MemoryPlot.MarkLine = static_cast<int32_t>(scans * MemoryPlotLength / std::max<double>(MemoryPlot.TotalSamples, 1));
    MemoryPlot.MarkTextLength = 0;
    return;
  }
  // The line that holds the trigger sample; 8 dot lines to the millimetre.
  const double line = scans / MemoryPlot.SamplesPerLine;
  const char* decl = GetLangText(TxtPlotTriggerMark);
  if (line < 0.0 || line > count) {
    const double lines_off = line < 0.0 ? -line : line - count;
    std::snprintf(MemoryPlot.MarkText, sizeof MemoryPlot.MarkText, " %s  %0.2f cm ", decl,
                  lines_off / kDotLinesPerMm / 10.0);
    MemoryPlot.MarkTextLength = static_cast<uint8_t>(std::strlen(MemoryPlot.MarkText));
    if (line < 0.0) {
      MemoryPlot.MarkLine = -1;
      MemoryPlot.MarkTextLine = 0;
    } else {
      MemoryPlot.MarkLine = count + 1;
      MemoryPlot.MarkTextLine = std::max<int32_t>(count - kMarkCharLines * MemoryPlot.MarkTextLength, 0);
    }
    return;
  }
  MemoryPlot.MarkLine = static_cast<int32_t>(line);
  if (MemoryPlot.MarkLine + kMarkEndLines <= count) {
    std::snprintf(MemoryPlot.MarkText, sizeof MemoryPlot.MarkText, "%c%s", static_cast<char>(kMarkBefore), decl);
    MemoryPlot.MarkTextLine = MemoryPlot.MarkLine;
  } else {
    std::snprintf(MemoryPlot.MarkText, sizeof MemoryPlot.MarkText, "%s%c", decl, static_cast<char>(kMarkAfter));
    MemoryPlot.MarkTextLine = std::max<int32_t>(MemoryPlot.MarkLine - kMarkEndLines, 0);
  }
  MemoryPlot.MarkTextLength = static_cast<uint8_t>(std::strlen(MemoryPlot.MarkText));
}

namespace {

// A memory run: "DECL." or the viewed record's name, the run's start, the
// time scale of a time-domain plot.
void ComposeMemoryRunLegend(char* text, size_t size) {
  char part[64];
  if (SampleSource != 0) {
    // The record's name without its trailing spaces.
    char name[kRecordNameTextSize + 1];
    std::memcpy(name, RecordNameText, kRecordNameTextSize);
    name[kRecordNameTextSize] = '\0';
    TrimTrailingBlanks(name);
    Append(text, size, name);
  } else {
    Append(text, size, GetLangText(TxtPlotTriggerMark));
  }
  Append(text, size, " ");
  FormatRunStartTime(part, Shared(Setup.DateFormat));
  Append(text, size, part);
  Append(text, size, " ");
  if (Shared(Setup.XyOutput) == 1) return;
  if (MemoryPlotScreenTime == 1) {
    // One division of the screen the plot follows.
    FormatTimeValue(part, ChartSubMode == 2 ? MajorTimeStep / 5.0f : MajorTimeStep);
    Append(text, size, part);
    Append(text, size, "/div ");
  } else {
    // The time of one centimetre of this plot (80 dot lines).
    const float seconds = MemoryPlot.SamplesPerLine * kDotLinesPerMm * 10.0f * CurrentBlock.BlockSamplePeriod / 1e6f;
    FormatTimeSpan(part, seconds, 1);
    Append(text, size, part);
    Append(text, size, "/cm  ");
  }
}

// A paper recording: the legend mark, the date and time (or the elapsed run
// time), the chart speed.
void ComposePaperRunLegend(char* text, size_t size) {
  char mark[2] = {static_cast<char>(kLegendMarkChar), '\0'};
  Append(text, size, mark);
  char part[64];
  if (Shared(Setup.ChartDateOn) != 1) {
    ClockTime now;
    GetSystemClockTime(&now);
    char time_text[kTimeTextSize] = "", date_text[kDateTextSize] = "";
    FormatDateTime(now, time_text, date_text, 1);
    Append(text, size, date_text);
    Append(text, size, " ");
    Append(text, size, time_text);
  } else {
    std::snprintf(part, sizeof part, "%02u:%02u:%02u", static_cast<unsigned>(ElapsedHours),
                  static_cast<unsigned>(ElapsedMinutes), static_cast<unsigned>(ElapsedSeconds));
    Append(text, size, part);
  }
  Append(text, size, " ");
  // The caption only: the drive keeps its speed.
  const uint8_t index = PaperSpeedIndex;
  FormatChartSpeedText(part, index > kLegendTopSpeedIndex ? 0 : index, 0);
  Append(text, size, part);
}

}  // namespace

void ComposePlotLegendLine() {
  char text[kPaperLegendSize] = "";
  if (Shared(Prefs.PaperRunning) == 1) {
    ComposeMemoryRunLegend(text, sizeof text);
  } else {
    ComposePaperRunLegend(text, sizeof text);
  }
  char title[sizeof Setup.ChartTitle + 1];
  std::memcpy(title, Setup.ChartTitle, sizeof Setup.ChartTitle);
  title[sizeof Setup.ChartTitle] = '\0';
  Append(text, sizeof text, title);
  TrimTrailingBlanks(text);
  MapPrinterText(text);
  CriticalSectionHold hold(ChannelSetupLock);  // the margin printer reads it
  std::memcpy(PaperLegendText, text, sizeof PaperLegendText);
}

// A screen-time plot is its length of lines whatever the record's length:
// the f32 steps through the samples can end a line short of it (the last
// line is repeated) or a line past it (the rest of the last sample is left).
void CompleteScreenTimePlot() {
  const uint32_t want = MemoryPlot.LineCount;
  if (RenderedLines.load() >= want) {
    MemoryPlotSamplePosition = MemoryPlot.TotalSamples;
    return;
  }
  if (MemoryPlotSamplePosition < MemoryPlot.TotalSamples || RenderedLines.load() == 0) return;
  const uint16_t last = MemoryPlot.RenderedLine == 0 ? kMemoryPlotBufferLines - 1 : MemoryPlot.RenderedLine - 1;
  MemoryPlotLine line;
  std::memcpy(line, MemoryPlotBuffer[last], sizeof line);
  for (uint32_t free = FreeLines(); RenderedLines.load() < want && free > 0; --free) WriteLine(line);
}

void StepMemoryPlotPrint() {
  const bool printing = MemoryPlotEndLine.load() >= 0;
  const uint32_t left = MemoryPlot.LineCount - std::min(RenderedLines.load(), MemoryPlot.LineCount);
  RenderMemoryPlotLines(std::min({kScreenTimeLinesPerPass, FreeLines(), left}));
  if (!printing) CompleteScreenTimePlot();
  if (!printing && MemoryPlotSamplePosition >= MemoryPlot.TotalSamples &&
      RenderedLines.load() >= MemoryPlot.LineCount) {
    NoteEndOfSamples();
    StartPlotPrinting();
  }
}

void StepMemoryPlotRender() {
  RenderMemoryPlotLines(std::min(kRenderLinesPerPass, FreeLines()));
  NoteEndOfSamples();
}

void RunMemoryPlotStep() {
  if (RunAbortRequested) {
    MemoryPlotState = kStateEnding;
    return;
  }
  if (MemoryPlot.Xy == 1) {
    StepMemoryPlotReplay();
    return;
  }
  if (MemoryPlotScreenTime == 1) {
    StepMemoryPlotPrint();
  } else {
    StepMemoryPlotRender();
  }
  UpdateProgress();
}

void EndMemoryPlotStep() {
  if (RunAbortRequested) {
    PrintMode = 0;
    StopPaperRecording();
  }
  const uint8_t mode = PrintMode;
  if (mode != 1 && mode != 2) {
    if (mode != 5 && !(mode == 4 && OemRemoteActive)) EndPlot();
    return;
  }
  const int32_t end = MemoryPlotEndLine.load();
  if (end < 0 || MemoryPlotPrintedLines.load() < static_cast<uint32_t>(end)) return;
  MemoryPlotProgress = 100;
  StopPaperRecording();
  EndPlot();
}

void StepDivisionCounter() {
  const uint8_t mode = PrintMode;
  if (Shared(Prefs.PaperRunning) != 1) return;
  // A time-domain plot counts its buffer lines, an XY plot its bitmap lines.
  if (mode == 1 ? MemoryPlotBuffer == nullptr : mode != 2 || MemoryPlot.Xy != 1) return;
  const uint8_t state = MemoryPlotState.load();
  if (state != kStateRunning && state != kStateEnding) return;
  const uint32_t printed = MemoryPlotPrintedLines.fetch_add(1) + 1;
  const int32_t end = MemoryPlotEndLine.load();
  if (end >= 0 && printed >= static_cast<uint32_t>(end) && state == kStateRunning) {
    StopPaperDrive();
    MemoryPlotState = kStateEnding;
  }
}

const uint16_t* MemoryPlotSourceRow() {
  if (MemoryPlotBuffer == nullptr || Shared(Prefs.PaperRunning) != 1) return nullptr;
  const uint32_t rendered = RenderedLines.load(std::memory_order_acquire);
  if (rendered == 0) return nullptr;
  const uint32_t line = std::min(MemoryPlotPrintedLines.load(), rendered - 1);
  return MemoryPlotBuffer[line % kMemoryPlotBufferLines];
}

bool MemoryPlotMarkColumn(uint32_t* column) {
  *column = 0;
  if (MemoryPlotBuffer == nullptr || MemoryPlot.MarkTextLength == 0) return false;
  const int64_t at = static_cast<int64_t>(MemoryPlotPrintedLines.load()) - MemoryPlot.MarkTextLine;
  if (at < 0 || at >= static_cast<int64_t>(kMarkCharLines) * MemoryPlot.MarkTextLength) return false;
  const auto c = static_cast<uint8_t>(MemoryPlot.MarkText[at / kMarkCharLines]);
  *column = GlyphColumn(MapPrinterChar(c), static_cast<int>(at % kMarkCharLines));
  return true;
}

void FreeMemoryPlotBuffer() {
  CriticalSectionHold hold(ChannelSetupLock);
  delete[] MemoryPlotBuffer;
  MemoryPlotBuffer = nullptr;
}

void ResetMemoryPlotState() {
  FreeMemoryPlotBuffer();
  MemoryPlotXySize = kMemoryPlotXySize;
  MemoryPlotXyOffset = 0;
  MemoryPlotState = kStateIdle;
  MemoryPlotProgress = 0;
  MemoryPlotLength = kMemoryPlotDefaultLength;
  MemoryPlot = MemoryPlotWork{};
  RenderedLines = 0;
  MemoryPlotPrintedLines = 0;
  MemoryPlotEndLine = -1;
}
