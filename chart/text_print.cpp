// Text print jobs, the periodic value print and the glyph renderers (see
// text_print.h).
#include "chart/text_print.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "acquisition/background_services.h"
#include "acquisition/clock_time.h"
#include "acquisition/frame_input.h"
#include "acquisition/run_conditions.h"
#include "acquisition/run_key.h"
#include "acquisition/sample_periods.h"
#include "chart/channel_value_text.h"
#include "chart/paper_drive.h"
#include "chart/print_out.h"
#include "chart/printer_text.h"
#include "chart/text_rows.h"
#include "core/channel_set.h"
#include "core/engine_locks.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "recording/end_of_acquisition.h"
#include "remote/remote_status.h"
#include "settings/settings_services.h"

std::atomic<uint8_t> PrintMode{0};
char* TextPrintBuffer = nullptr;
uint32_t TextPrintBufferSize = 0;
uint8_t TextRowCount = 0;
uint8_t TextRowsToPrint = 0;
uint8_t TextGlyphRow = 0;
uint16_t* GlyphLineBuffer = nullptr;
std::atomic<uint8_t> GlyphLinesPending{0};
std::atomic<uint8_t> TextJobPending{0};
std::atomic<uint8_t> TextJobPrinting{0};
uint8_t TextJobRestore = 0;
uint8_t MarkerTextJob = 0;
MarkerTextCounters PaperMarkerText;
ChannelSelection PrintChannelSet = {};
std::atomic<uint32_t> ValuePrintTicks{0};

namespace {

constexpr char kBlank = ' ';
constexpr char kValueRuleChar = static_cast<char>(196);
constexpr char kValueSeparatorChar = static_cast<char>(179);
constexpr int16_t kValueTitleColumn = 16;
constexpr int16_t kValueSeparatorColumn = 8;
constexpr int16_t kValueFirstColumn = 10;
constexpr int16_t kValueColumnStep = 18;
constexpr int16_t kValueLastColumn = 30;
constexpr int16_t kLogicWrapColumn = 109;
constexpr int kLogicBits = 16;
constexpr uint32_t kValueTickUs = 5000;
constexpr int kChartTitleSize = sizeof(SetupBlock::ChartTitle);
constexpr uint16_t kLegacyAfterTextPrint = 2;
constexpr uint16_t kLegacyTraceAfterCaption = 6;

// The paper state a job of PrintText found, put back at its end.
struct SavedPaperState {
  uint8_t trace_state = 0;
  uint8_t print_mode = 0;
  uint8_t paper_running = 0;
  uint8_t speed_index = 0;
};

// The text marker of the paper margin: a bitmap printed a line at a time
// while the position counts down. Nothing in the system sets a bitmap.
struct MarkerState {
  const uint8_t* bitmap = nullptr;
  uint16_t width = 0;   // dots
  uint16_t stride = 0;  // bytes per bitmap line
  uint32_t lines = 0;   // lines of the bitmap
  int32_t position = 0;
  int32_t start = 0;
  uint8_t pending = 0;
};

struct TextPrintModule {
  SavedPaperState saved;
  MarkerState marker;
};
TextPrintModule T;

char* RowAt(int row) {
  if (TextPrintBuffer == nullptr || row < 0) return nullptr;
  const uint64_t offset = static_cast<uint64_t>(row) * kTextRowWidth;
  return offset + kTextRowWidth <= TextPrintBufferSize ? TextPrintBuffer + offset : nullptr;
}

// A new text buffer of size bytes, the first blank bytes spaces (the rest as
// allocated). The row writers write through it too.
bool AllocTextBuffer(uint32_t size, uint32_t blank) {
  FreeTextPrintBuffers();
  if (!FreeAndAlloc(TextPrintBuffer, size)) {
    TextPrintBufferSize = 0;
    return false;
  }
  TextPrintBufferSize = size;
  std::memset(TextPrintBuffer, kBlank, std::min(blank, size));
  TextWriteBuffer = TextPrintBuffer;
  TextWriteBufferSize = size;
  return true;
}

bool EnsureGlyphLines() {
  if (GlyphLineBuffer == nullptr && !FreeAndAlloc(GlyphLineBuffer, kGlyphLineBufferSize)) return false;
  std::memset(GlyphLineBuffer, 0, kGlyphLineBufferSize);
  return true;
}

// Word p (0..51) of a 26-word print line, as the head takes it (the low half
// of each 32-bit word first).
void SetLineWord(uint32_t* line, int p, uint16_t bits) {
  uint32_t& w = line[p / 2];
  w = p % 2 == 0 ? (w & 0xFFFF0000u) | bits : (w & 0x0000FFFFu) | (static_cast<uint32_t>(bits) << 16);
}

// Dot row r of the glyph of ch across its 16 columns: bit c of the result is
// column 15 - c (mirrored) or column c.
uint16_t GlyphRowBits(uint8_t ch, int r, bool mirrored) {
  uint16_t bits = 0;
  for (int c = 0; c < kGlyphWords; ++c) {
    const int column = mirrored ? kGlyphWords - 1 - c : c;
    if ((GlyphColumn(ch, column) >> r) & 1u) bits = static_cast<uint16_t>(bits | (1u << c));
  }
  return bits;
}

uint8_t CharAt(const char* row, int p) { return row != nullptr ? static_cast<uint8_t>(row[p]) : 0; }

// The printer codes of the rows a job prints (each character once).
void MapRowsToPrint(int rows) {
  const uint32_t end = std::min<uint32_t>(TextPrintBufferSize, static_cast<uint32_t>(rows) * kTextRowWidth);
  for (uint32_t i = 0; i < end; ++i)
    TextPrintBuffer[i] = static_cast<char>(MapPrinterChar(static_cast<uint8_t>(TextPrintBuffer[i])));
}

// A job's rows are all out: the service tick ends it.
void FinishPrintedRows() {
  TextJobPrinting = 0;
  StopPaperDrive();
  TextJobPending = 1;
}

// Copies at most n characters of text into a row, stopping at its end and
// padding with NULs up to n (never past the row).
void CopyIntoRow(char* row, const char* text, uint32_t n) {
  n = std::min<uint32_t>(n, kTextRowWidth);
  uint32_t i = 0;
  for (; i < n && text != nullptr && text[i] != 0; ++i) row[i] = text[i];
  for (; i < n; ++i) row[i] = 0;
}

// Ors the next line of the marker bitmap (inverted) into the print line; the
// job ends past its first line, or at once without a bitmap.
void OrMarkerBitmapLine(uint32_t* line) {
  MarkerState& m = T.marker;
  if (m.bitmap != nullptr && m.pending != 0) --m.position;
  if (m.bitmap == nullptr || m.pending == 0 || m.position < 0 || static_cast<uint32_t>(m.position) >= m.lines) {
    TextJobPrinting = 0;
    MarkerTextJob = 0;
    StopPaperDrive();
    TextJobPending = 1;
    return;
  }
  auto* bytes = reinterpret_cast<uint8_t*>(line);
  const uint32_t count = std::min<uint32_t>(m.width / 8u, std::min<uint32_t>(m.stride, kPrintLineWords32 * 4));
  const uint8_t* src = m.bitmap + static_cast<size_t>(m.position) * m.stride;
  for (uint32_t i = 0; i < count; ++i) bytes[i] |= static_cast<uint8_t>(~src[i]);
}

}  // namespace

// ---- buffers ----

void FreeTextPrintBuffers() {
  CriticalSectionHold hold(ChannelSetupLock);
  FreeAndNull(TextPrintBuffer);
  TextPrintBufferSize = 0;
  TextWriteBuffer = nullptr;
  TextWriteBufferSize = 0;
  FreeAndNull(GlyphLineBuffer);
  GlyphLinesPending = 0;
}

bool AllocSummaryTextBuffer() {
  CriticalSectionHold hold(ChannelSetupLock);
  TextRowCount = 0;
  return AllocTextBuffer(kValueTextBufferSize, kValueTextBufferSize);
}

void PutTextAt(int16_t x, int16_t y, const char* text) {
  char* row = RowAt(y);
  if (row == nullptr || text == nullptr || x < 0) return;
  for (int i = x; i < kTextRowWidth && *text != 0; ++i) row[i] = *text++;
}

void PutCharAt(int16_t x, int16_t y, char c) {
  char* row = RowAt(y);
  if (row != nullptr && x >= 0 && x < kTextRowWidth) row[x] = c;
}

// ---- text jobs ----

void PrintText(const char* text, uint32_t length) {
  // A values recording prints its own rows.
  if (Shared(Prefs.RunTraceState) != 0 && Shared(Setup.DirectPlotOn) == 1) return;
  bool start = false;
  {
    CriticalSectionHold hold(ChannelSetupLock);
    if (MarkerTextJob == 0 && TextJobRestore != 1) {
      if (PaperDriveRunning == 0) StopPaperDrive();
      if (IsPrinterUnavailable()) return;
    }
    Shared(Prefs.PaperRunning) = 0;
    if (TextJobPrinting == 0) {
      if (!AllocTextBuffer(kTextJobBufferSize, kTextJobBlankBytes)) return;
      TextRowCount = 0;
      T.saved = {Shared(Prefs.RunTraceState), PrintMode, PaperDriveRunning, PaperSpeedIndex};
    }
    // While a job prints, the text only takes the place of its first row.
    char* row = RowAt(0);
    if (row == nullptr) return;
    CopyIntoRow(row, text, length);
    if (PaperDriveRunning != 0) {
      // Merged into the running trace print.
      if (!EnsureGlyphLines()) return;
      RenderFirstTextRow();
      GlyphLinesPending = kGlyphHeight;
    } else {
      start = TextJobPrinting == 0;
    }
  }
  // Outside the lock: the printer start waits for the head.
  if (start) StartTextPrintJob(1);
}

void StartTextPrintJob(uint8_t restore) {
  {
    CriticalSectionHold hold(ChannelSetupLock);
    TextJobRestore = restore;
    MarkerTextJob = 0;
    TextJobPrinting = 1;
    TextJobPending = 1;
    Shared(Prefs.PaperRunning) = 0;
    const int rows = TextRowCount + 1;
    if (char* end = RowAt(rows)) end[0] = 0;
    if (TextPrintBuffer != nullptr) MapRowsToPrint(rows);
    TextRowsToPrint = TextPrintBuffer != nullptr ? static_cast<uint8_t>(std::min(rows, 255)) : 0;
    TextGlyphRow = 0;
    PrintMode = 4;
  }
  StartPrintingWhenReady();
}

void EndTextPrint() {
  uint8_t marker = 0, restore = 0, restart = 0;
  {
    CriticalSectionHold hold(ChannelSetupLock);
    TextJobPending = 0;
    TextJobPrinting = 0;
    marker = MarkerTextJob;
    restore = TextJobRestore;
    if (restore != 0) {
      Shared(Prefs.RunTraceState) = T.saved.trace_state;
      PrintMode = T.saved.print_mode;
      PaperSpeedIndex = T.saved.speed_index;
      restart = T.saved.paper_running == 1;
      if (restart) ResetRunFlags();
      TextJobRestore = 0;
    }
  }
  if (restore != 0) {
    // Outside the lock: the drive's start waits for the head.
    if (restart) SelectPaperSpeed();
  } else {
    StopPaperRecording();
    // The legacy screens after a caption print (they draw nothing; the main
    // menu of screen 12 has no state to set).
    if (LegacyScreenId == kLegacyTraceScreen) LegacyInputMode = kLegacyTraceAfterCaption;
    OpenTriggerMenu();
  }
  FreeTextPrintBuffers();
  RaiseServiceRequest(kServiceTextPrintEnd);
  if (marker == 0) LegacyInputMode = kLegacyAfterTextPrint;
}

void PollTextPrintEnd() {
  if (TextJobPending == 1 && TextJobPrinting == 0) EndTextPrint();
}

// ---- the value print ----

void PrintChannelValues(uint8_t style) {
  {
    CriticalSectionHold hold(ChannelSetupLock);
    // A text job's smaller buffer does not hold the block.
    if (TextPrintBuffer != nullptr && TextPrintBufferSize < kValueTextBufferSize) FreeTextPrintBuffers();
    if (TextPrintBuffer == nullptr && !AllocTextBuffer(kValueTextBufferSize, 0)) return;
    std::memset(TextPrintBuffer, kBlank, TextPrintBufferSize);
    TextRowCount = 0;
    // The row of the last text put; the rule follows it.
    int16_t row = 0;
    if (style == 0) {
      PrintChannelSet = Setup.ValidChannels;
      char date[kDateTextSize + 1] = {};
      std::memcpy(date, DateText, kDateTextSize);
      MapPrinterText(date);
      PutTextAt(0, 0, date);
      // A mapped copy: the setup's title keeps its characters.
      char title[kChartTitleSize + 1] = {};
      std::memcpy(title, Setup.ChartTitle, kChartTitleSize);
      MapPrinterText(title);
      PutTextAt(kValueTitleColumn, 0, title);
    } else {
      char time[kTimeTextSize + 1] = {};
      std::memcpy(time, TimeText, kTimeTextSize);
      PutTextAt(0, 0, time);
      PutCharAt(kValueSeparatorColumn, 0, kValueSeparatorChar);
      int16_t column = kValueFirstColumn;
      int16_t at = 0;  // the row of the next value
      auto put = [&](const char* text) {
        PutTextAt(column, at, text);
        row = at;
        column = static_cast<int16_t>(column + kValueColumnStep);
        if (column > kValueLastColumn) {
          column = kValueFirstColumn;
          ++at;
        }
      };
      for (int n = 0; n < kLabelledChannelCount; ++n) {
        const auto c = static_cast<uint8_t>(n);
        if (!ChannelSetHas(PrintChannelSet, c)) continue;
        char text[96] = {};
        const int id = FormatChannelId(text, c);
        FormatChannelCounterValue(text + id, c, 1, 1);
        MapPrinterText(text);
        put(text);
      }
      if (PrintChannelSet.LogicChannelsOn == 1) {
        if (column > kLogicWrapColumn) {
          column = kValueFirstColumn;
          ++at;
        }
        const uint16_t word = std::atomic_ref<uint16_t>(LogicInputWord).load(std::memory_order_relaxed);
        char bits[kLogicBits + 1] = {};
        for (int b = 0; b < kLogicBits; ++b) bits[b] = (word >> b) & 1u ? '1' : '0';
        put(bits);
      }
    }
    ++row;
    if (char* rule = RowAt(row)) std::memset(rule, kValueRuleChar, kTextRowWidth);
    TextRowsToPrint = static_cast<uint8_t>(row + 1);
    TextRowCount = 0;
    TextGlyphRow = 0;
    if (char* end = RowAt(TextRowsToPrint)) end[0] = 0;
    // The block starts on a new dot line: no line of the last block goes
    // out again.
    if (style == 1) {
      MarkPrintLineNew();
      ReloadPeriodCountdown();
    }
  }
  if (style == 1) SelectPaperSpeed();
  ValuePrintTicks = 0;
}

void TickPeriodicValuePrint() {
  if (Setup.ExternalSpeedOn != 1) ValuePrintTicks.fetch_add(1, std::memory_order_relaxed);
  const auto period = static_cast<uint64_t>(std::trunc(GetSamplePeriod(Setup.TextSpeedIndex)));
  const uint64_t interval = period / kValueTickUs;
  if (ValuePrintTicks >= interval && PaperDriveRunning == 0) PrintChannelValues(1);
}

// ---- the renderers ----

void RenderTextPrintLine() {
  if (MarkerTextJob != 0) {
    StepMarkerTextLine();
    return;
  }
  // The line after the last dot row ends the job: every row goes out.
  if (TextRowsToPrint == 0) {
    FinishPrintedRows();
    return;
  }
  const char* row = RowAt(TextRowsToPrint - 1);
  // Turned over: the bottom dot row first, the last character of the row
  // first across the head, each glyph's columns from the right.
  const int r = kGlyphHeight - 1 - TextGlyphRow;
  for (int p = 0; p < kGlyphLineWords; ++p)
    SetLineWord(PrintLineBuffer, p, GlyphRowBits(CharAt(row, kGlyphCharsPerLine - 1 - p), r, true));
  if (++TextGlyphRow >= kGlyphHeight) {
    TextGlyphRow = 0;
    --TextRowsToPrint;
  }
}

void RenderTextPrintLineReversed() {
  if (TextRowsToPrint == 0) {
    StopPaperDrive();
    return;
  }
  const char* row = RowAt(TextRowCount);
  // Upright: the top dot row first, the row's characters from the left.
  const int r = TextGlyphRow;
  for (int p = 0; p < kGlyphLineWords; ++p) SetLineWord(PrintLineBuffer, p, GlyphRowBits(CharAt(row, p), r, false));
  if (++TextGlyphRow >= kGlyphHeight) {
    TextGlyphRow = 0;
    ++TextRowCount;
    --TextRowsToPrint;
  }
}

void RenderFirstTextRow() {
  if (GlyphLineBuffer == nullptr) return;
  const char* row = RowAt(0);
  // Line n holds dot row n turned over as a text job prints it; the trace
  // print takes the lines from the last to the first.
  for (int r = 0; r < kGlyphHeight; ++r)
    for (int p = 0; p < kGlyphLineWords; ++p)
      GlyphLineBuffer[r * kGlyphLineWords + p] = GlyphRowBits(CharAt(row, kGlyphCharsPerLine - 1 - p), r, true);
}

void RenderMarkerTextGlyphs() {
  if (GlyphLineBuffer == nullptr) return;
  const char* row = RowAt(0);
  // Upright as the paper comes out: the trace print takes line 31 first, so
  // line n holds dot row 31 - n; the characters run from the head's first
  // dot, each glyph as it stands.
  for (int r = 0; r < kGlyphHeight; ++r)
    for (int p = 0; p < kGlyphLineWords; ++p)
      GlyphLineBuffer[r * kGlyphLineWords + p] = GlyphRowBits(CharAt(row, p), kGlyphHeight - 1 - r, false);
}

void OverlayMarkerBitmapLine(uint32_t* line) {
  // Only a pending marker with its bitmap has a line to give; the trace print
  // goes on without one.
  if (T.marker.bitmap == nullptr || T.marker.pending == 0) return;
  OrMarkerBitmapLine(line);
}

void StepMarkerTextLine() {
  std::memset(PrintLineBuffer, 0, sizeof PrintLineBuffer);
  std::memset(PrintLine, 0, sizeof PrintLine);
  OrMarkerBitmapLine(PrintLineBuffer);
}

// ---- text markers ----

void ClearTextMarkerPending() { T.marker.pending = 0; }

void RewindTextMarker() {
  if (T.marker.pending == 1) T.marker.position = T.marker.start;
}

void PrintMarkerText(const char* text, uint32_t length) {
  CriticalSectionHold hold(ChannelSetupLock);
  if (!AllocTextBuffer(kTextJobBufferSize, kTextJobBlankBytes)) return;
  char* row = RowAt(0);
  CopyIntoRow(row, text, length > 0 ? length - 1 : 0);
  // The margin text has no ends: NULs print as blanks.
  for (uint32_t i = 0; i < kTextJobBlankBytes - 2; ++i)
    if (TextPrintBuffer[i] == 0) TextPrintBuffer[i] = kBlank;
  if (!EnsureGlyphLines()) return;
  RenderMarkerTextGlyphs();
  GlyphLinesPending = kGlyphHeight;
}

void RestartPaperMarkerText() {
  CriticalSectionHold hold(ChannelSetupLock);
  PaperMarkerText.character = 0;
  PaperMarkerText.row = 0;
  PaperMarkerText.restart = 1;
}

void PrintPendingEndText() {
  // The closing-text hook never has a text: nothing starts.
}

void ResetTextPrintState() {
  FreeTextPrintBuffers();
  PrintMode = 0;
  TextRowCount = TextRowsToPrint = TextGlyphRow = 0;
  TextJobPending = TextJobPrinting = 0;
  TextJobRestore = MarkerTextJob = 0;
  PrintChannelSet = {};
  ValuePrintTicks = 0;
  T = TextPrintModule{};
  PaperMarkerText = MarkerTextCounters{};
  ResetTextRowWriter();
}
