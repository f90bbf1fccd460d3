// The margin, line numbers, merged text and threshold ticks of a trace print
// line, and the band graduation patterns (see paper_line.h).
#include "chart/paper_line.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "acquisition/channel_scales.h"
#include "acquisition/text_markers.h"
#include "acquisition/trigger_condition.h"
#include "chart/channel_printouts.h"
#include "chart/chart_bands.h"
#include "chart/chart_buffers.h"
#include "chart/chart_overlays.h"
#include "chart/chart_render.h"
#include "chart/memory_plot.h"
#include "chart/paper_drive.h"
#include "chart/paper_trace.h"
#include "chart/print_annotations.h"
#include "chart/text_print.h"
#include "core/channel_set.h"
#include "core/file_access.h"
#include "core/setup_block.h"
#include "recording/replay_cursors.h"

uint16_t PaperPositionChannel = kNoPaperPositionChannel;
uint8_t PaperPositionFlags[2] = {};
uint32_t PaperLineNumber = 0;
uint8_t PaperDotHalfOffset = 0;
uint8_t PaperDotThick = 0;
uint8_t PaperBandDivisionWidth[244] = {};

// The row is the digit, and its four bytes are printed one per line by PrintNumberColumn.
const uint8_t LineNumberDigits[10][4] = {
    {0xFF, 0x81, 0x81, 0x7E}, {0x00, 0x41, 0xFF, 0x01}, {0x47, 0x89, 0x91, 0x61}, {0x42, 0x81, 0x91, 0x6E},
    {0x38, 0x49, 0xFF, 0x09}, {0xF2, 0x91, 0x91, 0xCE}, {0x7E, 0x91, 0x91, 0x4E}, {0xC1, 0x87, 0x98, 0xE0},
    {0x6E, 0x91, 0x91, 0x6E}, {0x62, 0x91, 0x91, 0x7E},
};

namespace {

constexpr int kDigitColumns = 4;
constexpr int kLegendColumns = 16;
constexpr uint16_t kNoThreshold = 65535;
constexpr uint32_t kReticleBytes = 1000;
constexpr const char* kReticlePath = "/var/ftp/HD/lignedefoi.lst";
constexpr long kReticleCentre = 1250;
constexpr long kReticleSpan = 2500;
constexpr int kMaxBands = 10;

struct PaperLineModule {
  uint16_t legend_char = 0;
  uint16_t legend_column = 0;
  char digits[12] = {};
  uint8_t digit_index = 0;
  uint8_t digit_column = 0;
  uint8_t tick_phase = 0;
};
PaperLineModule M;

// Byte 5 goes to word 1, shifted by 8, so dot d of the line is bit d % 8 of byte d / 8. A byte
// outside the line's 104 is dropped.
void OrByte(uint32_t* line, int byte, uint8_t bits) {
  if (byte < 0 || byte >= kPrintLineWords32 * 4) return;
  line[byte / 4] |= static_cast<uint32_t>(bits) << (8 * (byte % 4));
}

// Counts the line; every 80 lines the next number is due, from its first
// digit.
void CountLine() {
  if (++LineNumberDigitCounter >= kLineNumberPeriod) {
    LineNumberDigitCounter = 0;
    ++PaperLineNumber;
    // A 32-bit number has at most ten digits of four lines each, so unless a mark holds it up it
    // is finished within 40 of the 80 lines before the next one replaces it.
    std::snprintf(M.digits, sizeof M.digits, "%ld", static_cast<long>(PaperLineNumber));
    M.digit_index = 0;
    M.digit_column = 0;
  }
}

bool NumberPending() {
  // The end of the string ends the number. PrintNumberColumn relies on this test, as it indexes
  // the digit table with the character itself.
  const char d = M.digits[M.digit_index];
  return d >= '0' && d <= '9';
}

// The next column of the pending number into its byte.
void PrintNumberColumn() {
  OrByte(PrintLine, kLineNumberByte, LineNumberDigits[M.digits[M.digit_index] - '0'][M.digit_column]);
  if (++M.digit_column >= kDigitColumns) {
    M.digit_column = 0;
    ++M.digit_index;
  }
}

// A legend character would start on this line and the next number fall
// on one of its columns.
bool LegendWaitsForNumber() {
  if (M.legend_column != 0 || M.legend_char >= kPaperLegendSize || PaperLegendText[M.legend_char] == 0) return false;
  // A character begun at count 64 takes its last column at 79, just ahead of the next number; from
  // 65 on it has to wait. One already begun is not held back.
  return LineNumberDigitCounter + kLegendColumns - 1 >= kLineNumberPeriod;
}

int PaperBands() {
  // A grid count of 0 still gives one band, so the callers' use of the last band's index stays
  // valid.
  const int n = Shared(Setup.GridLayout.GridCount);
  return n == 0 ? 1 : std::min(n, kMaxBands);
}

// Byte r of a chart grid pattern line (1..4), when the buffers exist.
void MarkPattern(int pattern, long r, uint8_t value = 1) {
  // Patterns are numbered from 1, the array from 0. Rows outside the frame are dropped here, so
  // callers may pass a row just past the edge.
  if (pattern < 1 || pattern > 4 || GridPatternLines[pattern - 1] == nullptr) return;
  if (r < 0 || r >= FrameWidth) return;
  GridPatternLines[pattern - 1][r] = value;
}

}  // namespace

void ResetPaperPositionReport() {
  PaperPositionChannel = 0;
  PaperPositionFlags[0] = PaperPositionFlags[1] = 0;
}

void ClearPaperPositionReport() { PaperPositionChannel = kNoPaperPositionChannel; }

// Once the end of the text is reached nothing more is printed until ResetPaperLineState rewinds
// it.
void RenderLegendColumn() {
  if (M.legend_char >= kPaperLegendSize) return;
  const auto c = static_cast<uint8_t>(PaperLegendText[M.legend_char]);
  if (c == 0) return;
  PrintLine[kLegendWord] |= GlyphColumn(c, M.legend_column) & GridPatternWord;
  // The composer calls this on new lines only: the column advances.
  if (++M.legend_column >= kLegendColumns) {
    M.legend_column = 0;
    ++M.legend_char;
  }
}

// The pending count doubles as the line index, so glyph lines come out from the last to the first.
// Counts above the glyph height pass without printing. Of two 16-bit words the even one fills the
// low half of the 32-bit word.
void MergeGlyphLine() {
  if (GlyphLineBuffer == nullptr || GlyphLinesPending == 0) return;
  const uint8_t line = --GlyphLinesPending;
  if (line >= kGlyphHeight) return;
  const uint16_t* src = GlyphLineBuffer + static_cast<size_t>(line) * kGlyphLineWords;
  for (int p = 0; p < kGlyphLineWords; ++p) PrintLine[p / 2] |= static_cast<uint32_t>(src[p]) << (p % 2 == 0 ? 0 : 16);
}

void DrawThresholdTicks() {
  // Ticks are drawn on every second composed line, so a threshold runs along the paper as a broken
  // line.
  M.tick_phase ^= 1;
  if (M.tick_phase == 0) return;
  for (int i = 0; i < kAnnotationListSize && AnnotationChannelList[i] != kAnnotationListEnd; ++i) {
    const uint8_t ch = AnnotationChannelList[i];
    if (ch >= kConditionChannelCount) continue;
    int first = 0, end = 0;
    PaperBandDots(ch, &first, &end);
    if (end <= first) continue;
    for (int k = 0; k < 2; ++k) {
      const uint16_t raw = ThresholdRawTable[ch][k];
      if (Setup.ChannelThresholdFlags[ch][k] != 1 || raw == kNoThreshold) continue;
      // Scales the 16-bit value onto the band's dots: 32768 on a band from 100 to 500 is dot 300,
      // which is bit 4 of byte 37. The result stays below the band's end.
      const int dot = first + static_cast<int>(static_cast<int64_t>(raw) * (end - first) / 65536);
      OrByte(PrintLine, dot / 8, static_cast<uint8_t>(1u << (dot % 8)));
    }
  }
}

void ComposePaperLine() {
  // One text at a time in the margin. A memory plot's trigger mark text runs
  // along it from its line; a line number goes out from its line, or whole
  // after the mark; the legend, a whole character at a time, waits for both
  // and goes on after them.
  CountLine();
  uint32_t mark = 0;
  if (MemoryPlotMarkColumn(&mark)) {
    PrintLine[kLegendWord] |= mark & GridPatternWord;
    if (NumberPending()) M.digit_index = M.digit_column = 0;
  } else if (NumberPending()) {
    PrintNumberColumn();
  } else if (!LegendWaitsForNumber()) {
    RenderLegendColumn();
  }
  MergeGlyphLine();
  DrawThresholdTicks();
  MarkCursorsOnPaperLine();
  PrintTextMarkers();
  OverlayMarkerBitmapLine(PrintLine);
}

// Emptying the digit string cancels a number under way. The count of lines towards the next number
// is cleared elsewhere, by ResetPeriodCounters.
void ResetPaperLineState() {
  M.legend_char = M.legend_column = 0;
  M.digits[0] = 0;
  M.digit_index = M.digit_column = 0;
  M.tick_phase = 0;
  PaperLineNumber = 0;
}

// ---- patterns ----

void SetPaperDot(uint8_t* line, uint32_t x, uint8_t n) {
  if (line == nullptr || n < 1 || n > 8) return;
  // The offset moves a dot by half a byte: n = 1 becomes 5 in the same byte, and n = 6 becomes 2
  // in the next.
  if (PaperDotHalfOffset != 0) {
    n = static_cast<uint8_t>(n + 4);
    if (n > 8) {
      ++x;
      n = static_cast<uint8_t>(n - 8);
    }
  }
  if (x >= kPaperPatternBytes) return;
  line[x] = static_cast<uint8_t>(line[x] | (1u << (n - 1)));
  // A thick dot also takes its neighbour, which for n = 8 is the first dot of the following byte.
  if (PaperDotThick == 0) return;
  if (n < 8)
    line[x] = static_cast<uint8_t>(line[x] | (1u << n));
  else if (x + 1 < kPaperPatternBytes)
    line[x + 1] = static_cast<uint8_t>(line[x + 1] | 1u);
}

void ChooseBandDivisions(uint32_t height, uint32_t* major, uint32_t* total) {
  const uint32_t m = height >= 125 ? 20 : height >= 60 ? 10 : 4;
  const uint32_t q = height / m;
  const uint32_t minor = q <= 3 ? 4 : q == 4 ? 6 : q == 5 ? 10 : 20;
  *major = m;
  *total = m * minor;
}

void ComposeBandTickPatterns() {
  for (int b = 0; b < PaperBands(); ++b) {
    const int top = 8 * BandStartPercent[b];
    const int height = 8 * (BandEndPercent[b] - BandStartPercent[b]);
    if (height <= 0) continue;
    // A band of 400 rows gets 40 ticks, 10 rows apart, and 10 divisions of 40 rows. Multiplying
    // before dividing keeps rounding from adding up along the band.
    const int ticks = height >= 201 ? 40 : height >= 101 ? 20 : height >= 81 ? 16 : height >= 41 ? 6 : 4;
    for (int i = 0; i <= ticks; ++i) MarkPattern(4, top + height * i / ticks);
    const int divisions = height >= 201 ? 10 : height >= 101 ? 8 : height >= 81 ? 4 : 2;
    for (int i = 0; i <= divisions; ++i) MarkPattern(3, top + height * i / divisions);
    PaperBandDivisions[b] = static_cast<uint8_t>(divisions);
  }
}

void ComposeBandSeparatorPattern() {
  const int first = 8 * BandStartPercent[0];
  const int last = 8 * BandEndPercent[PaperBands() - 1];
  // Two rows on and two off: 0, 1, 4, 5 and so on from a start of 0. The test on r + 1 keeps the
  // pair inside the last band.
  for (int r = first; r + 1 < last; r += 4) {
    MarkPattern(1, r);
    MarkPattern(1, r + 1);
  }
}

// Marks the listed rows on pattern 2 and, until a line begins with a backslash, on pattern 3 as
// well. If the file cannot be read no rows are marked, but the column pattern at the end is still
// written.
void LoadReticlePattern() {
  char* text = static_cast<char*>(std::calloc(kReticleBytes + 1, 1));
  if (text != nullptr) {
    uint32_t handle = kInvalidFileHandle;
    uint32_t got = 0;
    if (FileOpen(kReticlePath, 1, &handle) == 0) {
      if (FileRead(handle, text, kReticleBytes, &got) != 0) got = 0;
      FileClose(&handle);
    }
    text[std::min(got, kReticleBytes)] = 0;
    const int top = 8 * BandStartPercent[0];
    const long span = 8 * BandEndPercent[PaperBands() - 1] - top;
    bool third = true;
    // Numbers are taken only after a newline: the first line is a heading.
    for (const char* p = std::strchr(text, '\n'); p != nullptr; p = std::strchr(p, '\n')) {
      ++p;
      if (*p == '\\') {
        third = false;
        continue;
      }
      const long v = std::clamp(std::strtol(p, nullptr, 0) + kReticleCentre, 0L, kReticleSpan);
      // With a span of 800 rows and top 0, an entry of 0 gives 1250 * 800 / 2500 = row 400, and
      // 625 gives row 600.
      const long row = v * span / kReticleSpan + top;
      MarkPattern(2, row);
      if (third) MarkPattern(3, row);
    }
    std::free(text);
  }
  if (GridPatternLines[4] == nullptr) return;
  for (int c = 0; c < ChartWidth && c < FrameWidth; ++c) {
    const int half = c / 2;
    // Repeats over eight columns as 0 0 3 3 0 0 2 2.
    GridPatternLines[4][c] = static_cast<uint8_t>(half % 2 == 0 ? 0 : half % 4 == 1 ? 3 : 2);
  }
}

// The limits are byte positions across the head, both included and accepted in either order. A
// band that begins past the end of the pattern is skipped.
void ComposeBandGraduationPatterns(uint8_t band, uint32_t a, uint32_t e) {
  if (e < a) std::swap(a, e);
  e = std::min<uint32_t>(e, kPaperPatternBytes - 1);
  if (a > e) return;
  // The pattern lines as bytes across the head (little-endian words).
  auto line = [](PaperGridLine l) { return reinterpret_cast<uint8_t*>(PaperGridPatterns[l]); };
  // SetPaperDot reads this offset, so it is set before the first dot. An odd width has its middle
  // between two bytes: for 10 to 21 the centre is 15, and four dots more make it 15.5.
  PaperDotHalfOffset = (e - a) % 2 != 0 ? 1 : 0;
  const uint32_t centre = (a + e) / 2;
  const uint8_t kind = Shared(Setup.GraticuleMode);
  if (kind == 1 || kind == 2) {
    const uint32_t step = kind == 1 ? 5 : 10;
    const uint32_t minor_step = Shared(Setup.GraticuleOn) == 0 ? 2 : 1;  // the fine trace: fewer lines
    for (uint32_t x = a; x <= e; ++x) {
      SetPaperDot(line(kGridMajor), x, 1);
      SetPaperDot(line(kGridHalf), x, 1);
      if ((x - a) % minor_step == 0) SetPaperDot(line(kGridMinor), x, 1);
    }
    // Works outwards from the centre until both edges are passed: for 10 to 60 with step 5, 35,
    // then 30 and 40, out to 10 and 60. The tests add to a, as subtracting from the unsigned
    // centre could wrap.
    for (uint32_t k = 0; centre >= a + k * step || centre + k * step <= e; ++k) {
      if (centre >= a + k * step) SetPaperDot(line(kGridPlain1), centre - k * step, 1);
      if (centre + k * step <= e) SetPaperDot(line(kGridPlain1), centre + k * step, 1);
    }
  } else if (kind == kGraduationWholeDivisions) {
    const uint32_t height = (e - a) * 8;
    uint32_t major = 1, total = 1;
    ChooseBandDivisions(height, &major, &total);
    // For 10 to 60 the height is 400, with 20 major graduations out of 400, so every 20th is
    // major. At i = 20 the dot is 100, set as n = 5 of byte 12.
    const uint32_t per_major = std::max<uint32_t>(total / major, 1);
    for (uint32_t i = 0; i <= total; ++i) {
      const uint32_t dot = a * 8 + height * i / total;
      const auto bit = static_cast<uint8_t>(dot % 8 + 1);
      SetPaperDot(line(kGridMinor), dot / 8, bit);
      if (i % per_major == 0) {
        SetPaperDot(line(kGridMajor), dot / 8, bit);
        SetPaperDot(line(kGridPlain1), dot / 8, bit);
      }
    }
  }
  if (kind != 0) {
    for (uint32_t x : {a, centre, e}) {
      SetPaperDot(line(kGridPlain1), x, 1);
      SetPaperDot(line(kGridPlain2), x, 1);
    }
  }
  if (band < std::size(PaperBandDivisionWidth)) PaperBandDivisionWidth[band] = static_cast<uint8_t>((e - a) / 10);
}

void ComposeBandZeroLinePatterns() {
  constexpr int kMinBandRows = 100;
  constexpr int kGraduationMarks = 10;
  for (int b = 0; b < PaperBands(); ++b) {
    const int top = 8 * BandStartPercent[b];
    const int height = 8 * (BandEndPercent[b] - BandStartPercent[b]);
    if (height <= kMinBandRows) continue;
    MarkPattern(2, top);
    MarkPattern(2, top + height - 1);
    for (int ch = 0; ch < kLabelledChannelCount; ++ch) {
      const uint8_t grid = Setup.GridLayout.ChannelGrid[ch];
      // A channel with grid 0 counts towards the first band, and one beyond the last band towards
      // the last.
      if (std::clamp<int>(grid, 1, PaperBands()) - 1 != b) continue;
      const float lo = ChannelMinTable[ch], hi = ChannelMaxTable[ch];
      // Zero is marked only where the range lies on both sides of it; the negated test also skips
      // NaN limits. A range of -10 to 30 on 400 rows puts it 400 * 30 / 40 = 300 rows below the
      // top.
      if (!(lo < 0.0f && hi > 0.0f)) continue;
      // The value 0 on the band, the top of the band being the top of the range.
      MarkPattern(3, top + static_cast<long>(static_cast<float>(height) * hi / (hi - lo)));
    }
    if (PaperGraduationMode != 0)
      for (int i = 1; i < kGraduationMarks; ++i) MarkPattern(4, top + height * i / kGraduationMarks);
  }
}

void ResetPaperLineModuleState() {
  ResetPaperLineState();
  // This leaves no channel selected, whereas ResetPaperPositionReport goes back to channel 0.
  PaperPositionChannel = kNoPaperPositionChannel;
  PaperPositionFlags[0] = PaperPositionFlags[1] = 0;
  PaperDotHalfOffset = PaperDotThick = 0;
  std::memset(PaperBandDivisionWidth, 0, sizeof PaperBandDivisionWidth);
}
