// The traces on paper (see paper_trace.h).
#include "chart/paper_trace.h"

#include <algorithm>
#include <cstring>

#include "acquisition/frame_input.h"
#include "acquisition/function_channels.h"
#include "acquisition/module_bus.h"
#include "acquisition/peak_tracking.h"
#include "chart/chart_bands.h"
#include "chart/chart_columns.h"
#include "chart/chart_services.h"
#include "chart/memory_plot.h"
#include "chart/paper_drive.h"
#include "chart/paper_path.h"
#include "chart/print_state.h"
#include "core/channel_set.h"
#include "core/engine_locks.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/value_format.h"
#include "recording/recording_services.h"

// Turns the samples that arrive between two dot lines into the dots of one paper line.
// SeedPaperTracePositions sets the extremes and the history to the present values,
// TrackTraceExtremes then widens the extremes frame by frame, and PlotPaperTraceLine closes the
// interval, stores one value per channel in the history ring and draws it inside the channel's
// band. PlotLogicTraceLine has to follow it on the same line, because the former clears the line
// and hands over the logic word. The extremes in PaperTrace are raw words, while the history holds
// screen-scale values.
PaperTraceState PaperTrace;
std::atomic<uint8_t> TextPrintState = 0;
uint8_t ChannelTitleRowCount = kLabelledChannelCount;  // as every setup check leaves it
char PaperLegendText[kPaperLegendSize] = "";
uint16_t PaperLegendRepeatCount = 0;

namespace {

constexpr uint16_t kNoValue = 65535;
constexpr uint8_t kLegendMark = 138;  // the legend's first character
constexpr uint16_t kLegendRepeats = 4;
constexpr int kMaxPaperBands = 10;
// PlotPaperTraceLine looks back over thickness + 1 history rows, so a larger value would wrap
// round the ring onto the newest row.
constexpr uint8_t kMaxThickness = kPaperHistoryRows - 1;
constexpr uint8_t kLogicLaneHigh = 0xFE;  // the transition patterns over a lane's two bytes
constexpr uint8_t kLogicLaneLow = 0x7F;

// Sets the dots [a, b) of an 832-dot line.
void SetDots(uint32_t* line, int a, int b) {
  a = std::max(a, 0);
  b = std::min(b, kPrintLineWords32 * 32);
  while (a < b) {
    const int w = a / 32, bit = a % 32;
    const int n = std::min(32 - bit, b - a);
    // A shift by 32 is undefined, so a full word gets its own mask. The range [30, 35) sets bits
    // 30 and 31 of word 0, then bits 0 to 2 of word 1.
    const uint32_t mask = n == 32 ? 0xFFFFFFFFu : ((1u << n) - 1u) << bit;
    line[w] |= mask;
    a += n;
  }
}

void SetByte(uint32_t* line, int byte, uint8_t pattern) {
  if (byte < 0 || byte >= kPrintLineWords32 * 4) return;
  line[byte / 4] |= static_cast<uint32_t>(pattern) << (8 * (byte % 4));
}

// The row the values come from: the line of a memory plot being printed,
// else the acquisition side's current display samples. Its words are
// converted with the channels' own scales.
const uint16_t* SourceRow() {
  if (const uint16_t* plot = MemoryPlotSourceRow()) return plot;
  return TraceValueSource != nullptr ? TraceValueSource : RawChannelWords;
}
constexpr uint8_t kLiveScales = 0;

// A history row in the screen scale, with its function channels.
void ConvertHistoryRow(uint16_t* row, uint8_t count) {
  // Works in place, so a row may pass through here only once: a second pass would scale values
  // that are already scaled. The function channels come last because they are computed from the
  // converted row.
  for (int ch = 0; ch < count; ++ch) row[ch] = RawToScreenValue(static_cast<uint8_t>(ch), row[ch], kLiveScales);
  ComputeFunctionChannels(row);
}

uint8_t PaperBandCount() {
  const uint8_t n = Shared(Setup.GridLayout.GridCount);
  return n == 0 ? 1 : std::min<uint8_t>(n, kMaxPaperBands);
}

}  // namespace

uint8_t GetPaperChannelCount() {
  if (Shared(Setup.NetworkAnalysisMode) != 0 && RecordViewActive != 0)
    return std::min<uint8_t>(Shared(Setup.NetworkSettings.NetworkChannelCount), kTraceRowWords - 1);
  return std::min<uint8_t>(AnalogChannelCount, kInputChannelCount);
}

void SeedChannelTracePosition(uint8_t channel) {
  if (channel >= kPaperLogicWord) return;
  CriticalSectionHold hold(ChannelSetupLock);  // the tick thread tracks and plots it
  const uint16_t v = SourceRow()[channel];
  PaperTrace.TrackedMax[channel] = v;
  PaperTrace.TrackedMin[channel] = v;
  const uint16_t screen = channel < kInputChannelCount ? RawToScreenValue(channel, v, kLiveScales) : v;
  for (auto& row : PaperTrace.History) row[channel] = screen;
}

void SeedPaperTracePositions() {
  CriticalSectionHold hold(ChannelSetupLock);  // the tick thread tracks and plots them
  const uint16_t* src = SourceRow();
  const uint8_t count = GetPaperChannelCount();
  PaperTrace.HistoryIndex = 0;
  for (int ch = 0; ch < count; ++ch) {
    PaperTrace.TrackedMax[ch] = PaperTrace.TrackedMin[ch] = src[ch];
    for (auto& row : PaperTrace.History) row[ch] = src[ch];
  }
  PaperTrace.LineLogicWord = src[kPaperLogicWord];
  PaperTrace.LogicComposerWord = PaperTrace.PreviousLogicWord = src[kPaperLogicWord];
  PaperTrace.ChangedLogicBits = 0;
  for (auto& row : PaperTrace.History) ConvertHistoryRow(row, count);
}

void TrackTraceExtremes() {
  if (PaperDriveRunning.load(std::memory_order_relaxed) == 0) return;
  const uint16_t* src = SourceRow();
  const uint8_t count = GetPaperChannelCount();
  for (int ch = 0; ch < count; ++ch) {
    const uint16_t v = src[ch];
    // Only a new extreme changes Rising; a move inside the range seen so far leaves it alone. The
    // maximum never lies below the minimum, so one word cannot pass both tests.
    if (v > PaperTrace.TrackedMax[ch]) {
      PaperTrace.Rising[ch] = 1;
      PaperTrace.TrackedMax[ch] = v;
    } else if (v < PaperTrace.TrackedMin[ch]) {
      PaperTrace.Rising[ch] = 0;
      PaperTrace.TrackedMin[ch] = v;
    }
  }
  // Bits are collected, not replaced, so an input that pulses and returns between two lines still
  // counts as changed.
  PaperTrace.ChangedLogicBits |= static_cast<uint16_t>(PaperTrace.LineLogicWord ^ src[kPaperLogicWord]);
}

namespace {

// The next history row: each channel's extreme opposite to its last move,
// and the next line starts where this one ended.
void AdvancePaperLine(uint8_t count) {
  PaperTrace.HistoryIndex = static_cast<uint8_t>((PaperTrace.HistoryIndex + 1) % kPaperHistoryRows);
  uint16_t* row = PaperTrace.History[PaperTrace.HistoryIndex];
  for (int ch = 0; ch < count; ++ch) {
    // A rise from 300 to 500 puts 300 on this line and makes 500 both extremes, so the next line
    // prints 500 if nothing moves. The two rows together span the whole move, at the cost of one
    // line of delay.
    if (PaperTrace.Rising[ch]) {
      row[ch] = PaperTrace.TrackedMin[ch];
      PaperTrace.TrackedMin[ch] = PaperTrace.TrackedMax[ch];
    } else {
      row[ch] = PaperTrace.TrackedMax[ch];
      PaperTrace.TrackedMax[ch] = PaperTrace.TrackedMin[ch];
    }
  }
  // A pulse on bit 2 with the word at 0 makes this 4 for one line; later frames that read 0 mark
  // the bit as changed again, and the next line returns to 0.
  PaperTrace.LineLogicWord ^= PaperTrace.ChangedLogicBits;
  PaperTrace.LogicComposerWord = PaperTrace.LineLogicWord;
  PaperTrace.ChangedLogicBits = 0;
}

}  // namespace

uint8_t PaperLogicLaneCount() {
  if (Shared(Setup.ValidChannels.LogicChannelsOn) == 0) return 0;
  return std::min<uint8_t>(LogicLaneCount, kLogicInputCount);
}

void ComputePaperBands() {
  const uint8_t bands = PaperBandCount();
  const int bytes = kPaperChartBytes - kPaperLogicLaneBytes * PaperLogicLaneCount();
  for (int b = 0; b < kChartBandCount; ++b) {
    // Integer division of the same product makes each band end where the next starts: three bands
    // without logic lanes get bytes 0 to 33, 33 to 66 and 66 to 100. Entries past the band count
    // repeat the last band.
    const int n = std::min<int>(b, bands - 1);
    BandStartPercent[b] = static_cast<uint8_t>(bytes * n / bands);
    BandEndPercent[b] = static_cast<uint8_t>(bytes * (n + 1) / bands);
  }
}

void PaperBandDots(uint8_t channel, int* first, int* end) {
  const uint8_t grid = channel < kLabelledChannelCount ? Setup.GridLayout.ChannelGrid[channel] : 1;
  const int band = std::clamp<int>(grid, 1, PaperBandCount()) - 1;
  *first = BandStartPercent[band] * 8;
  *end = BandEndPercent[band] * 8;
}

void PlotPaperTraceLine() {
  std::memset(PrintLine, 0, sizeof PrintLine);
  std::memset(PrintLineBuffer, 0, sizeof PrintLineBuffer);
  const uint8_t count = GetPaperChannelCount();
  AdvancePaperLine(count);
  ConvertHistoryRow(PaperTrace.History[PaperTrace.HistoryIndex], count);
  for (int i = 0; i < AnnotationChannelCount && AnnotationChannelList[i] != kAnnotationListEnd; ++i) {
    const uint8_t ch = AnnotationChannelList[i];
    if (ch >= kPaperLogicWord) continue;
    const uint8_t thickness = std::clamp<uint8_t>(TraceThickness[ch], 1, kMaxThickness);
    uint16_t lo = kNoValue, hi = 0;
    bool any = false;
    // Thickness is at least 1, so the stroke spans the newest row and the one before it, which
    // closes the gap between two lines on a steep move. Rows holding 65535 are left out.
    for (int j = 0; j <= thickness; ++j) {
      const uint16_t v = PaperTrace.History[(PaperTrace.HistoryIndex + kPaperHistoryRows - j) % kPaperHistoryRows][ch];
      if (v == kNoValue) continue;
      any = true;
      lo = std::min(lo, v);
      hi = std::max(hi, v);
    }
    if (!any) continue;
    int first, end;
    PaperBandDots(ch, &first, &end);
    // Bands are whole bytes, so a band that passes here has at least 8 dots and the clamp to end -
    // 2 below keeps a valid range.
    if (end <= first) continue;
    const int span = end - first;
    int a = first + static_cast<int>(static_cast<int64_t>(lo) * span / 65536);
    int b = first + static_cast<int>(static_cast<int64_t>(hi) * span / 65536);
    // Widens the stroke round the value: in a band of 800 dots from dot 0 the word 32768 lands on
    // dot 400, and thickness 3 sets dots 399 to 401. Thickness 1 gives one dot, which the minimum
    // below raises to two.
    a -= thickness / 2;
    b += thickness - thickness / 2;
    a = std::max(a, 0);
    if (b - a < 2) b = a + 2;
    // The trace stays in its band.
    a = std::clamp(a, first, end - 2);
    b = std::clamp(b, a + 2, end);
    SetDots(PrintLine, a, b);
  }
}

void PlotLogicTraceLine() {
  const uint8_t lanes = PaperLogicLaneCount();
  const uint16_t word = PaperTrace.LogicComposerWord;
  const uint16_t changed = static_cast<uint16_t>(word ^ PaperTrace.PreviousLogicWord);
  PaperTrace.PreviousLogicWord = word;
  const int base = kPaperChartBytes - kPaperLogicLaneBytes * lanes;
  for (int lane = 0; lane < lanes; ++lane) {
    const int byte = base + kPaperLogicLaneBytes * lane;
    // A change fills dots 1 to 14 of the 16-dot lane, joining the low level at 2 and 3 with the
    // high level at 12 and 13 and leaving one dot free at each side.
    if ((changed >> lane) & 1u) {
      SetByte(PrintLine, byte, kLogicLaneHigh);
      SetByte(PrintLine, byte + 1, kLogicLaneLow);
    } else if ((word >> lane) & 1u) {
      SetDots(PrintLine, byte * 8 + 12, byte * 8 + 14);  // high: near the lane's top
    } else {
      SetDots(PrintLine, byte * 8 + 2, byte * 8 + 4);  // low: near its bottom
    }
  }
}

void ResetAnnotationChannelList() {
  if (PrintMode == 2) return;
  // PrepareChannelTitleRows already holds this lock when it calls here, so it must stay one that
  // its own thread can enter again.
  CriticalSectionHold hold(ChannelSetupLock);  // the composer reads the list
  BuildValueTextTable();
  AnnotationChannelCount = 0;
  std::memset(AnnotationChannelList, kAnnotationListEnd, sizeof AnnotationChannelList);
  TextPrintState = 0;
}

void PrepareChannelTitleRows() {
  CriticalSectionHold hold(ChannelSetupLock);  // the composer reads the list and the bands
  if (Shared(Prefs.PaperRunning) != 0) {
    PaperLegendText[0] = '\0';
  } else {
    PaperLegendText[0] = static_cast<char>(kLegendMark);
    PaperLegendText[1] = '\0';
  }
  PaperLegendRepeatCount = kLegendRepeats;
  // In print mode 2 this and ListPaperChannels leave the list alone, while the legend and the
  // bands are still renewed.
  ResetAnnotationChannelList();
  ComputePaperBands();
  ListPaperChannels();
}

void ListPaperChannels() {
  CriticalSectionHold hold(ChannelSetupLock);  // the composer reads the list
  // The list of an annotation bitmap being printed stays as it is.
  if (PrintMode == 2) return;
  // The channels the recording shows, in channel order: the fitted inputs,
  // then the function channels, one title row each.
  const int rows = std::min<int>(ChannelTitleRowCount, kAnnotationListSize - 1);
  const uint8_t inputs = GetPaperChannelCount();
  AnnotationChannelCount = 0;
  for (int ch = 0; ch < kLabelledChannelCount && AnnotationChannelCount < rows; ++ch) {
    if (ch >= inputs && ch < kFunctionChannelFirst) continue;
    if (!ChannelSetHas(Setup.ValidChannels, static_cast<uint8_t>(ch))) continue;
    AnnotationChannelList[AnnotationChannelCount++] = static_cast<uint8_t>(ch);
  }
  AnnotationChannelList[AnnotationChannelCount] = kAnnotationListEnd;
}

void ResetPaperTraceState() {
  std::memset(&PaperTrace, 0, sizeof PaperTrace);
  std::memset(AnnotationChannelList, kAnnotationListEnd, sizeof AnnotationChannelList);
  AnnotationChannelCount = 0;
  PaperLegendText[0] = '\0';
  PaperLegendRepeatCount = 0;
}
