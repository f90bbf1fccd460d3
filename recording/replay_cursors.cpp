// The replay cursors, the channel values at the cursors and the readout texts.
#include "recording/replay_cursors.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "acquisition/block_descriptor.h"
#include "acquisition/channel_scales.h"
#include "acquisition/fpga_port.h"
#include "acquisition/function_channels.h"
#include "acquisition/memory_blocks.h"
#include "acquisition/recorder_state.h"
#include "acquisition/replay_range.h"
#include "acquisition/replay_window.h"
#include "acquisition/run_display.h"
#include "acquisition/trace_ring.h"
#include "analysis/measurement_readout.h"
#include "analysis/measurements.h"
#include "analysis/network_defaults.h"
#include "analysis/network_quantities.h"
#include "chart/chart_columns.h"
#include "chart/chart_layout.h"
#include "chart/chart_render.h"
#include "chart/display_trigger.h"
#include "chart/memory_plot.h"
#include "chart/paper_drive.h"
#include "chart/paper_trace.h"
#include "chart/print_annotations.h"
#include "chart/scale_labels.h"
#include "core/channel_set.h"
#include "core/lang_text.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/startup.h"
#include "core/texts/recording_texts.h"
#include "core/value_format.h"
#include "recording/cursor_columns.h"
#include "recording/gonogo_template.h"
#include "recording/record_format.h"
#include "recording/recording_services.h"
#include "recording/replay_zoom.h"
#include "recording/time_texts.h"
#include "recording/value_texts.h"
#include "settings/channel_identity.h"
#include "settings/display_texts.h"
#include "ui/shell/app_shell.h"

std::atomic<uint16_t> TimeCursor[2] = {100, 200};
std::atomic<uint16_t> ValueCursor[2] = {333, 666};
std::atomic<uint8_t> ActiveCursor = 0;
std::atomic<uint8_t> CursorMode = 0;
uint8_t PreviousCursorMode = 0;
std::atomic<uint8_t> CursorChannel = 0;
std::atomic<uint8_t> ValueCursorsFromBottom = 0;
std::atomic<uint8_t> CursorsShown = 0;

char CursorTimeText[2][128] = {};
char CursorDeltaText[128] = {};
char CursorLogicText[20] = {};
char ReadoutNameCells[kReadoutChannels][kReadoutCellSize] = {};
char ReadoutT1Cells[kReadoutChannels][kReadoutCellSize] = {};
char ReadoutT2Cells[kReadoutChannels][kReadoutCellSize] = {};
char ReadoutDiffCells[kReadoutChannels][kReadoutCellSize] = {};
int16_t CursorRingRow = 0;
int16_t CursorT1Row = 0;
std::atomic<uint16_t> CursorColumnT1{0};
std::atomic<uint16_t> CursorColumnT2{0};
int16_t CursorT2Row = 0;
float CursorValueT1 = 0.0f;
float CursorValueT2 = 0.0f;
float CursorDeltaTime = 0.0f;

namespace {

constexpr int kValueCellChars = 7;
constexpr int kLogicTraceWord = 244;
constexpr int kMaxLogicInputs = 16;
constexpr uint8_t kPaperTop = 100;
constexpr uint8_t kLineStep = 4;
constexpr uint8_t kBlockStep = 8;
constexpr int kLinesPerColumn = 8;
constexpr int32_t kPerMille = 1000;  // the cursors' scale across the trace and the band

// The value texts of the last sampling as they were built, before the
// annotation table translated them into printer codes: the screen cells keep
// the instrument's own characters.
char g_value_texts[kPrintAnnotationCount][kAnnotationTextMax + 1];

bool NetworkMode() { return Shared(Setup.NetworkAnalysisMode) == 1; }
bool XyPage() { return CurrentPageId == kPageXY; }

// A cursor's chart column: the trace page keeps per mille of its image width.
double CursorColumn(uint8_t n) {
  if (XyPage()) return TimeCursor[n & 1];
  return std::trunc(TimeCursor[n & 1] * static_cast<double>(TraceArea.FtWidth) / 1000.0);
}

// The two time cursors' columns, kept for the measurements between them.
void KeepCursorColumns() {
  CursorColumnT1 = static_cast<uint16_t>(std::clamp(CursorColumn(0), 0.0, 1023.0));
  CursorColumnT2 = static_cast<uint16_t>(std::clamp(CursorColumn(1), 0.0, 1023.0));
}

bool RecordedChannel(uint8_t c) { return c >= kFirstFunctionChannel || ChannelSetTest(CurrentBlock.BlockChannels, c); }

ChannelSelection ShownChannels() {
  if (!NetworkMode()) return Setup.ValidChannels;
  ChannelSelection s = {};
  const uint8_t n = std::min<uint8_t>(AnalysisParamCount, kNetworkQuantityCount);
  for (uint8_t c = 0; c < n; ++c)
    if (ChannelSetTest(Setup.NetworkShownSet, c)) ChannelSetAdd(s.Set, c);
  return s;
}

// The words of the shown channels at the cursor, from the record; false when
// the cursor has no sample there.
bool SampleRecord(uint8_t cursor, uint16_t* words) {
  OpenMemoryBlockView(0);
  ComputeReplaySampleRange();
  const uint64_t wps = WordsPerScan != 0 ? WordsPerScan : 1;
  const uint8_t fill = CurrentBlock.BlockWrapped;
  const int64_t trigger = CurrentBlock.BlockTriggerPosition;
  const int64_t trigger_scans = fill == 2 ? trigger / static_cast<int64_t>(wps) * static_cast<int64_t>(wps) : 0;
  int64_t index;
  if (cursor == 0) {
    const int64_t t = fill == 2 ? 0 : trigger;
    if (t < 0) return false;
    const int64_t base =
        (fill == 1 ? static_cast<int64_t>(BlockEndAddress) : static_cast<int64_t>(BlockStartAddress)) + trigger_scans;
    index = t + base;
  } else {
    const double f = TimeCursor[(cursor - 1) & 1] / 1000.0;
    const double p = std::trunc(std::trunc(Prefs.ZoomLength * f) + Prefs.ZoomStart);
    const double scan = std::trunc(static_cast<double>(RecordScanCount) * p / RecordLength);
    index =
        static_cast<int64_t>(scan) * static_cast<int64_t>(wps) + static_cast<int64_t>(ReplayDataStart) + trigger_scans;
  }
  const int64_t start = static_cast<int64_t>(BlockStartAddress);
  const int64_t end = static_cast<int64_t>(BlockEndAddress);
  if (fill == 1) {
    if (index >= end) index -= end - start;
  } else if (index < 0 || index + static_cast<int64_t>(wps) > end) {
    return false;
  }
  int64_t k = index;
  for (uint8_t c = 0; c < kFirstFunctionChannel; ++c) {
    if (!ChannelSetTest(CurrentBlock.BlockChannels, c)) {
      words[c] = 65535;
      continue;
    }
    words[c] = RawToDisplayWordWithSource(c, FpgaReadAny(static_cast<uint64_t>(k++)), 1);
  }
  ComputeFunctionChannels(words);
  return true;
}

constexpr size_t kEntryTextSize = kValueTextSize + 8;

void BuildEntryText(char* text, uint8_t c, uint16_t raw) {
  char id[8] = {};
  FormatChannelId(id, c);
  char value[kValueTextSize] = {};
  const char* mark = raw >= 65535 ? ">" : raw < 1 ? "<" : "=";
  if (NetworkMode() && c < kNetworkQuantityCount && QuantityKind(LiveEpaParamWords[c]) != kQuantityKindChannel) {
    mark = ":";
    FormatChannelValue(value, c, raw);
  } else {
    FormatChannelValueAuto(value, RawToPhysical(raw, c), c, 1, 1);
  }
  std::snprintf(text, kEntryTextSize, "%c%s%.60s", id[0], mark, value);
}

// The first seven characters of the value in an entry's text (after the
// channel letter and the sign) as a cell, and the number it starts with.
// The number is read as the cell shows it: the blanks that pad it between
// its sign and its digits are passed over, and it ends at the first blank
// after them. Turning every blank into a zero would also turn the blank
// before the unit of a short value into a digit: "-  3 V " read -30.
float TakeValueCell(int entry, char* cell) {
  cell[0] = 0;
  if (PrintAnnotationTable[entry].position == -1) return 0.0f;
  const char* text = g_value_texts[entry];
  if (std::strlen(text) < 2) return 0.0f;
  std::snprintf(cell, kReadoutCellSize, "%.*s", kValueCellChars, text + 2);
  char number[kValueCellChars + 1] = {};
  int n = 0;
  bool digits = false;
  for (const char* p = cell; *p; ++p) {
    digits = digits || (*p >= '0' && *p <= '9') || *p == '.';
    if (*p != ' ' || digits) number[n++] = *p;
  }
  return static_cast<float>(std::atof(number));
}

void Remember(int entry, const char* text) {
  if (entry >= 0 && entry < kPrintAnnotationCount)
    std::snprintf(g_value_texts[entry], sizeof g_value_texts[entry], "%.31s", text);
}

}  // namespace

void SelectCursorOfPair(uint8_t n) { ActiveCursor = static_cast<uint8_t>(2 * (CursorMode == 1 ? 1 : 0) + (n & 1)); }

ChannelSelection SampleCursorValues(uint8_t cursor, int16_t* entry, uint8_t* position) {
  bool ok = true;
  ChannelSelection result = {};
  CursorRingRow = 0;
  const uint64_t kept_first_word = WindowFirstWord;
  uint16_t words[kTraceRowWords] = {};
  if (ClosingPrintCancelled != 0 && RecordViewActive == 1) {
    ok = SampleRecord(cursor, words);
  } else {
    const double f = cursor == 0 ? 0.0 : TimeCursor[(cursor - 1) & 1] / 1000.0;
    int row = static_cast<int>(std::trunc(f * kTraceRingRows));
    if (row >= kTraceRingRows) row = kTraceRingRows - 1;
    if (TraceRingNewest < kTraceRingRows - 1) {
      row = row - kTraceRingRows + TraceRingNewest;
      if (row < 0) ok = false;
    }
    CursorRingRow = static_cast<int16_t>(row);
    // The ring holds the inputs' raw words: each becomes its display word as
    // the chart's column drawing makes it, and the function channels are
    // computed from those, so that the values read are the curve's.
    if (ok) {
      const uint16_t* ring = TraceRing[row];
      for (uint8_t c = 0; c < kFirstFunctionChannel; ++c)
        words[c] = ring[c] == kNoPoint ? kNoPoint : RawToDisplayWordWithSource(c, ring[c], PlotRunning);
      words[kLogicTraceWord] = ring[kLogicTraceWord];
      ComputeFunctionChannels(words);
    }
  }
  const ChannelSelection shown = ShownChannels();
  for (int c = 0; c < kReadoutChannels; ++c, ++*entry) {
    const uint8_t ch = static_cast<uint8_t>(c);
    if (!ChannelSetTest(shown, ch) || !RecordedChannel(ch)) continue;
    char text[kEntryTextSize];
    BuildEntryText(text, ch, words[c]);
    ChannelSetAdd(result.Set, ch);
    if (!ok) continue;
    if (*position != 0) *position = static_cast<uint8_t>(*position - kLineStep);
    // Padded as the table pads it, so that a cell holds the same characters
    // as the printed entry.
    size_t n = std::strlen(text);
    while (n < static_cast<size_t>(kAnnotationPadding)) text[n++] = ' ';
    text[n] = 0;
    Remember(*entry, text);
    AddPrintAnnotation(*entry, *position, text);
  }
  if (ViewReloadState != 0) WindowFirstWord = kept_first_word;
  return result;
}

namespace {

// What reading both time cursors found: the trace ring rows they read and
// the channels read at cursor 2.
struct CursorSamples {
  int16_t t1_row = 0;
  int16_t t2_row = 0;
  ChannelSelection t2_channels = {};
};

// Reads the values under both time cursors into their readout entries and
// print annotations; the cursors are shown from then on.
CursorSamples SampleBothCursors() {
  CursorSamples samples;
  ClosingPrintCancelled = 0;
  KeepCursorColumns();
  int16_t entry = 0;
  uint8_t position = 0;
  SampleCursorValues(1, &entry, &position);
  samples.t1_row = CursorRingRow;
  entry = kT2ReadoutEntry;
  position = 0;
  samples.t2_channels = SampleCursorValues(2, &entry, &position);
  samples.t2_row = CursorRingRow;
  CursorsShown = 1;
  return samples;
}

}  // namespace

void DrawCursorReadouts() {
  CursorLogicText[0] = 0;
  if (RecordViewActive == 1) {
    FormatCursorTimeText(CursorTimeText[0], 0);
    FormatCursorTimeText(CursorTimeText[1], 1);
  } else {
    std::strcpy(CursorTimeText[0], "  T1");
    std::strcpy(CursorTimeText[1], "  T2");
  }
  char a[64], b[64];
  FormatCursorDeltaTime(a, b);
  std::snprintf(CursorDeltaText, sizeof CursorDeltaText, "%s %s", a, b);

  ClearPrintAnnotations();
  std::memset(g_value_texts, 0, sizeof g_value_texts);
  for (int c = 0; c < kReadoutChannels; ++c) {
    std::strcpy(ReadoutNameCells[c], "_");
    std::strcpy(ReadoutT1Cells[c], "_");
    std::strcpy(ReadoutT2Cells[c], "_");
    std::strcpy(ReadoutDiffCells[c], "_");
  }
  const CursorSamples samples = SampleBothCursors();
  CursorT1Row = samples.t1_row;
  CursorT2Row = samples.t2_row;
  const ChannelSelection& set = samples.t2_channels;

  for (int c = 0; c < kReadoutChannels; ++c) {
    const uint8_t ch = static_cast<uint8_t>(c);
    if (!ChannelSetTest(set, ch)) continue;
    char name[kValueTextSize] = {};
    GetChannelLabelForRecord(name, ch);
    std::strcat(name, "[");
    if (ch < kScaleChannelCount) AppendPrefixAndUnit(name, ch, ChannelPrefixPower[ch]);
    std::strcat(name, "]");
    std::snprintf(ReadoutNameCells[c], kReadoutCellSize, "%s", name);
    CursorValueT1 = TakeValueCell(c, ReadoutT1Cells[c]);
    CursorValueT2 = TakeValueCell(kT2ReadoutEntry + c, ReadoutT2Cells[c]);
    std::snprintf(ReadoutDiffCells[c], kReadoutCellSize, "%+5.3f", CursorValueT1 - CursorValueT2);
  }

  const int16_t row = ActiveCursor == 0 ? CursorT1Row : CursorT2Row;
  if (row >= 0 && row < kTraceRingRows) {
    const uint16_t logic = TraceRing[row][kLogicTraceWord];
    const int count = Shared(Setup.ValidChannels.LogicChannelsOn)
                          ? std::min<int>(Shared(Setup.ValidChannels.LogicChannelCount), kMaxLogicInputs)
                          : 0;
    for (int i = 0; i < count; ++i) CursorLogicText[i] = (logic >> i) & 1 ? '1' : '0';
    CursorLogicText[count] = 0;
  }
}

void RedrawCursorsIfShown() {
  if ((FullScreenFlag == 0 && CursorsShown == 1) || TraceDisplayMode == 1) RedrawCursorsAndReadouts();
}

void RedrawCursorsAndReadouts() {
  const uint8_t count = Shared(Prefs.RecorderState) != 0 ? 2 : 4;
  if (RecordViewActive == 1) DrawRecordWindowIndicator();
  if (Shared(Setup.GraphType) == 1) {
    VerticalChartMode = 0;
    if (CurrentChannel == Shared(Setup.XyChannelX)) {
      VerticalChartMode = 1;
      ValueCursorsFromBottom = 1;
    }
  }
  DrawAllCursors(count);
  if (CursorMode == 1) return;  // the value-cursor texts go to the legacy hooks only
  ClearPrintAnnotations();
  SampleBothCursors();
}

uint32_t CursorDrawPasses = 0;

void DrawAllCursors(uint8_t /*count*/) {
  PreviousCursorMode = CursorMode;
  ++CursorDrawPasses;
}

void FillTraceBackground() {}

void FormatCursorTimeText(char* out, uint8_t n) {
  const double column = CursorColumn(n);
  const double t = ComputeColumnTimeFromTrigger(static_cast<int16_t>(std::clamp(column, -32768.0, 32767.0)));
  if (CurrentBlock.BlockSamplePeriod == 0.0f && RecordViewActive == 1) {
    out[0] = 'C';
    out[1] = static_cast<char>('1' + (n & 1));
    out[2] = ':';
    FormatExponentValue(out + 3, static_cast<float>(t));
    return;
  }
  const double seconds = t / 1.0e6;
  if (Setup.TimeAxisMode == 0) {
    FormatTimeSpan(out, static_cast<float>(seconds), 0);
    // The digit goes after the T of " T=" (into the leading blank's place):
    // written over the T it would leave " 1=", a time without its cursor's
    // name.
    if (out[0] == ' ' && out[1] == 'T') {
      out[0] = 'T';
      out[1] = static_cast<char>('1' + (n & 1));
    }
  } else {
    FormatAbsoluteCursorTime(static_cast<float>(seconds), out);
  }
}

double CursorTimeDifference() {
  const double d = static_cast<double>(TimeCursor[1]) - TimeCursor[0];
  return (XyPage() ? d : d * TraceArea.FtWidth / 1000.0) * ColumnTime;
}

void FormatCursorDeltaTime(char* time, char* freq) {
  const double d = CursorTimeDifference();
  CursorDeltaTime = static_cast<float>(d);
  time[0] = freq[0] = 0;
  if (CurrentBlock.BlockSamplePeriod == 0.0f && RecordViewActive == 1) {
    std::strcpy(time, "ab=");
    FormatExponentValue(time + 3, static_cast<float>(d));
    return;
  }
  const double seconds = d / 1.0e6;
  FormatTimeSpan(time, static_cast<float>(seconds), 0);
  // The difference is named dT (" T=" alone reads as a third cursor).
  if (time[0] == ' ' && time[1] == 'T') time[0] = 'd';
  std::strcpy(freq, "Fr=");
  FormatFrequencyText(freq, static_cast<float>(seconds));
}

void FormatHorizontalCursorValue(char* out, uint8_t n) {
  int32_t raw = ValueCursor[n & 1] * 65536 / 1000;
  if (ValueCursorsFromBottom == 0) raw = 65536 - raw;
  std::strcpy(out, "V1=");
  out[1] = static_cast<char>('1' + (n & 1));
  FormatChannelValue(out + 3, CursorChannel, raw);
}

namespace {

void FormatDelta(char* out, int32_t a, int32_t b) {
  const int32_t d = (b - a) * 65536 / 1000;
  std::strcpy(out, " V=");
  const int at = NetworkMode() ? 4 : 3;
  out[3] = ' ';
  out[4] = 0;
  FormatChannelValueDelta(out + at, CursorChannel, std::abs(d));
  out[3] = d < 0 ? '-' : ' ';
}

}  // namespace

void FormatCursorValueDelta(char* out) { FormatDelta(out, ValueCursor[0], ValueCursor[1]); }

void FormatCursorValueDeltaPair(char* out) { FormatDelta(out, TimeCursor[0], TimeCursor[1]); }

void SelectChannelInSet(uint8_t highest, const ChannelSelection& set) {
  int c = TemplateChannel;
  if (ChannelSetCount(set) == 0) {
    c = 0;
  } else {
    int tries = 0;
    while (!ChannelSetTest(set, static_cast<uint8_t>(c)) && tries < 100) {
      ++tries;
      c += CursorChannel > c ? -1 : 1;
      if (c < 0 || c > highest) c = CursorChannel;
    }
    if (tries >= 100) c = 0;
  }
  CursorChannel = CurrentChannel = TemplateChannel = static_cast<uint8_t>(c);
}

uint32_t GetReplayTraceColor(uint8_t trace) {
  if (trace < kNetworkQuantityCount) {
    const uint32_t word = LiveEpaParamWords[trace];
    if (QuantityKind(word) == kQuantityKindChannel) return Setup.ChannelColour[QuantityChannel(word)];
    return EpaParamColour(trace);
  }
  return trace < 244 ? Setup.ChannelColour[trace] : 0;
}

void PrintCursorMeasurements() {
  ClearPrintAnnotations();
  ClosingPrintCancelled = 2;
  int16_t e = 0;
  uint8_t q = kPaperTop;
  auto add = [&](const char* text) {
    char line[kEntryTextSize];
    std::snprintf(line, sizeof line, "%s", text);
    AddPrintAnnotation(e++, q, line);
  };
  if (Prefs.PrintCursors == 1) {
    if (RecordViewActive == 1) {
      add(GetLangText(TxtCursorTrigger));
      SampleCursorValues(0, &e, &q);
      q = static_cast<uint8_t>(q - kBlockStep);
    }
    const int16_t kept_e = e;
    const uint8_t kept_q = q;
    int previous_lines = 0;
    int16_t furthest_e = e;
    uint8_t furthest_q = q;
    for (uint8_t n = 0; n < 2; ++n) {
      if (previous_lines >= kLinesPerColumn) {
        e = kept_e;
        q = kept_q;
      }
      char label[128] = {};
      if (RecordViewActive == 1) {
        FormatCursorTimeText(label, n);
      } else {
        label[0] = Setup.TimeAxisMode == 0 ? 'T' : ' ';
        label[1] = static_cast<char>('1' + n);
      }
      add(label);
      const int16_t before = e;
      const ChannelSelection got = SampleCursorValues(static_cast<uint8_t>(n + 1), &e, &q);
      (void)before;
      const int lines = ChannelSetCountAll(got) + (Shared(Setup.ValidChannels.LogicChannelsOn) ? 1 : 0);
      if (lines > kLinesPerColumn) {
        furthest_e = std::max(furthest_e, e);
        furthest_q = std::min(furthest_q, q);
        e = furthest_e;
        q = furthest_q;
      }
      previous_lines = lines;
      q = static_cast<uint8_t>(q - kBlockStep);
    }
    char a[64], b[64];
    FormatCursorDeltaTime(a, b);
    add(a);
    q = static_cast<uint8_t>(q - kLineStep);
    add(b);
    q = static_cast<uint8_t>(q - kLineStep);
    if (q > 24) q = static_cast<uint8_t>(q - kLineStep);
    char name[64] = {};
    GetChannelName(name, CursorChannel);
    add(name);
    char text[kEntryTextSize];
    for (uint8_t n = 0; n < 2; ++n) {
      q = static_cast<uint8_t>(q - kLineStep);
      FormatHorizontalCursorValue(text, n);
      add(text);
    }
    q = static_cast<uint8_t>(q - kLineStep);
    FormatCursorValueDelta(text);
    add(text);
  }
  q = static_cast<uint8_t>(q - kBlockStep);
  // The automatic measurements of the run: each slot's name and value.
  const int slots = std::min<int>(RunMeasurementFlag, kMeasurementSlotCount);
  for (int slot = 0; slot < slots; ++slot) {
    char label[kMeasureLabelSize] = {}, value[kMeasureValueSize] = {};
    MeasureAndFormatSlot(static_cast<uint8_t>(slot), 0, label, value);
    char line[kMeasureLabelSize + kMeasureValueSize + 2];
    std::snprintf(line, sizeof line, "%s %s", label, value);
    AddPrintAnnotation(e++, q, line);
    q = static_cast<uint8_t>(q - kLineStep);
  }
  TrimPrintAnnotations();
}

CursorPaperMark CursorPaperMarks[2] = {};
std::atomic<uint8_t> CursorPrintFlag = 0;

void ComputeCursorSampleIndexes() {
  int first = 0, end = 0;
  PaperBandDots(CursorChannel.load(), &first, &end);
  const uint32_t lines = MemoryPlot.LineCount;
  for (int n = 0; n < 2; ++n) {
    const int32_t position = std::min<int32_t>(ValueCursor[n].load(), kPerMille);
    const int32_t d = first + (end - first) * (kPerMille - position) / kPerMille;
    const int32_t bit = d % 16;
    CursorPaperMark& m = CursorPaperMarks[n];
    m.Word = static_cast<uint8_t>(d / 16);
    // The cursor's dot and the next, the one before for the word's last dot.
    m.Mask = static_cast<uint16_t>(bit == 15 ? 0xC000u : 3u << bit);
    // The time cursor is in thousandths of the trace width: the same share
    // of the plot's lines. (Taken over twice the chart's width, as chart
    // columns of a half-width chart would be, a cursor printed at half its
    // place on the plot.)
    const uint32_t cursor = std::min<uint32_t>(TimeCursor[n].load(), kPerMille);
    m.Line = static_cast<uint32_t>(static_cast<uint64_t>(lines) * cursor / kPerMille);
  }
  // The marks go on the plot's lines when the cursors are printed with it.
  CursorPrintFlag = Prefs.PrintCursors == 1 ? 1 : 0;
}

void MarkCursorsOnPaperLine() {
  if (CursorPrintFlag.load() == 0) return;
  // The plot line being composed: the lines printed before it.
  const uint32_t line = MemoryPlotPrintedLines.load();
  for (const CursorPaperMark& m : CursorPaperMarks) {
    if (line == m.Line) {
      for (uint32_t& word : PrintLine) word = 0xFFFFFFFFu;
      return;
    }
  }
  // The value cursors' dots only with the paper print-out option's bit 2.
  if ((Setup.PaperOptions49DC[0] & kPrintValueCursorsBit) == 0) return;
  for (const CursorPaperMark& m : CursorPaperMarks)
    if (m.Word < 2 * kPrintLineWords32) PrintLine[m.Word / 2] |= static_cast<uint32_t>(m.Mask) << (16 * (m.Word % 2));
}

void ResetReplayCursorsState() {
  std::memset(CursorPaperMarks, 0, sizeof CursorPaperMarks);
  CursorPrintFlag = 0;
  TimeCursor[0] = 100;
  TimeCursor[1] = 200;
  ValueCursor[0] = 333;
  ValueCursor[1] = 666;
  ActiveCursor = CursorMode = CursorChannel = ValueCursorsFromBottom = CursorsShown = 0;
  PreviousCursorMode = 0;
  CursorDrawPasses = 0;
  CursorTimeText[0][0] = CursorTimeText[1][0] = CursorDeltaText[0] = CursorLogicText[0] = 0;
  CursorRingRow = CursorT1Row = CursorT2Row = 0;
  CursorColumnT1 = 0;
  CursorColumnT2 = 0;
  CursorValueT1 = CursorValueT2 = CursorDeltaTime = 0.0f;
  std::memset(g_value_texts, 0, sizeof g_value_texts);
}
