// The print annotation table, the annotation bitmap and the closing print of a
// chart recording.
#include "chart/print_annotations.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>

#include "acquisition/channel_scales.h"
#include "acquisition/run_key.h"
#include "chart/channel_printouts.h"
#include "chart/paper_drive.h"
#include "chart/paper_path.h"
#include "chart/print_out.h"
#include "chart/print_state.h"
#include "chart/printer_text.h"
#include "core/engine_locks.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/startup.h"
#include "recording/float_compare.h"
#include "recording/value_texts.h"

// Prints text labels placed across the paper, or a prepared picture, one dot line per call.
// AnnotateRecordingEnd fills PrintAnnotationTable through AddPrintAnnotation, and
// TrimPrintAnnotations then measures the longest text and rewinds the print position.
// StartClosingPrint starts the print, RenderAnnotationLine works through the characters glyph row
// by glyph row and raises ClosingPrintDone at the end, and CompletePrintOut reacts to that flag by
// freeing the picture and either ending the feed or going on to the cursor measurements. The
// picture and the flag are shared with the tick thread, under ChannelSetupLock.
PrintAnnotation PrintAnnotationTable[kPrintAnnotationCount];
uint16_t AnnotationMaxLength = 0;
uint16_t AnnotationCharIndex = 0;
uint16_t AnnotationGlyphRow = 0;
uint32_t* AnnotationBitmap = nullptr;
uint16_t AnnotationBitmapLine = 0;
uint16_t AnnotationBitmapLines = 0;
uint8_t AnnotationBitmapMode = 0;
uint8_t ClosingPrintDone = 0;
uint8_t ClosingPrintCancelled = 0;
uint8_t AnnotationDirectText = 0;
uint8_t AnnotationChannelList[kAnnotationListSize] = {};
uint8_t AnnotationChannelCount = 0;
uint8_t BandStartPercent[kChartBandCount] = {};
uint8_t BandEndPercent[kChartBandCount] = {};

namespace {

constexpr uint8_t kUpperGlyph = 130;  // printed as 183
constexpr uint8_t kLowerGlyph = 129;  // printed as 182
constexpr uint8_t kZeroGlyph = 132;   // printed as 185
constexpr int kColumnPercent = 4;     // one 32-dot text column across the paper
constexpr size_t kLabelTextSize = 96;

bool Used(const PrintAnnotation& a) { return a.position != -1; }

uint8_t BandOf(uint8_t channel) {
  const GridLayout& layout = CurrentGridLayout ? *CurrentGridLayout : Setup.GridLayout;
  return channel < 244 ? layout.ChannelGrid[channel] : 0;
}

void RemoveTrailingSpaces(char* text) {
  size_t n = std::strlen(text);
  while (n > 0 && text[n - 1] == ' ') text[--n] = 0;
}

// The network-analysis closing labels of one channel: its value at a raw word
// after a glyph, the paper label and ":".
void ComposeBoundLabel(char* text, uint8_t glyph, uint8_t channel, int32_t raw) {
  char label[64] = {};
  FormatPaperChannelLabel(label, channel);
  char value[kValueTextSize] = {};
  FormatChannelValue(value, channel, raw);
  std::snprintf(text, kLabelTextSize, "%c%.40s:%.40s", glyph, label, value);
}

}  // namespace

void ClearPrintAnnotations() {
  FreePrintBitmap();
  ClosingPrintCancelled = 0;
  std::memset(PrintAnnotationTable, 0, sizeof PrintAnnotationTable);
  // Zero is a position like any other, so the cleared entries need -1 to count as free.
  for (PrintAnnotation& a : PrintAnnotationTable) a.position = -1;
  AnnotationMaxLength = 0;
}

// Pads the caller's buffer in place, so it needs room for kAnnotationPadding characters and the
// terminator. The first call for an index sets the position; later ones ignore theirs and append
// until kAnnotationTextMax is reached.
void AddPrintAnnotation(int16_t index, uint8_t position, char* text) {
  size_t n = std::strlen(text);
  while (n < static_cast<size_t>(kAnnotationPadding)) text[n++] = ' ';
  text[n] = 0;
  if (AnnotationDirectText != 0) {
    DrawAnnotationDirect(text);
    return;
  }
  if (index < 0 || index >= kPrintAnnotationCount) return;
  PrintAnnotation& a = PrintAnnotationTable[index];
  if (!Used(a)) {
    a.position = position;
    MapPrinterText(text);
    std::memset(a.text, 0, sizeof a.text);
    std::strncpy(a.text, text, kAnnotationTextMax);
    return;
  }
  const size_t used = std::strlen(a.text);
  if (used < static_cast<size_t>(kAnnotationTextMax)) std::strncat(a.text, text, kAnnotationTextMax - used);
}

void TrimPrintAnnotations() {
  for (PrintAnnotation& a : PrintAnnotationTable) {
    if (!Used(a)) continue;
    // One character stays, so a text of blanks becomes a single space. AnnotationMaxLength can
    // only grow here, which is why ClearPrintAnnotations has to come before a new set of labels.
    size_t n = std::strlen(a.text);
    while (n > 1 && a.text[n - 1] == ' ') a.text[--n] = 0;
    AnnotationMaxLength = std::max<uint16_t>(AnnotationMaxLength, static_cast<uint16_t>(n));
  }
  AnnotationCharIndex = 0;
  AnnotationGlyphRow = 0;
}

// Puts n + 1 blanks in front of the text: "AB" with n = 2 becomes three blanks and "AB". The copy
// runs from the end because source and target overlap, and what passes kAnnotationTextMax is lost.
size_t ShiftTextRight(char* text, size_t n) {
  const size_t old = std::strlen(text);
  const size_t by = n + 1;
  size_t len = std::min(old + by, static_cast<size_t>(kAnnotationTextMax));
  text[len] = 0;
  for (size_t i = len; i-- > by;) text[i] = text[i - by];
  for (size_t i = 0; i < std::min(by, len); ++i) text[i] = ' ';
  return old;
}

uint16_t GetChannelScreenBand(uint8_t channel, uint16_t* start) {
  if (Shared(Setup.GraphType) == 1 && Setup.MemoryMode != 0) {
    *start = 0;
    return 100;
  }
  int b = BandOf(channel) - 1;
  if (b < 0) b = 0;
  *start = BandStartPercent[b];
  const int height = BandEndPercent[b] - BandStartPercent[b];
  return static_cast<uint16_t>(height != 0 ? height : 10);
}

void GetChannelBandPositions(uint8_t channel, int16_t* start, int16_t* end, int16_t* zero) {
  uint16_t s = 0;
  const uint16_t h = GetChannelScreenBand(channel, &s);
  *start = static_cast<int16_t>(s);
  *end = static_cast<int16_t>(s + h);
  const float min = channel < kScaleChannelCount ? ChannelMinTable[channel] : 0.0f;
  const float max = channel < kScaleChannelCount ? ChannelMaxTable[channel] : 1.0f;
  float range = max - min;
  if (FloatEqual(range, 0.0f)) range = 1.0f;
  // With a range of -5 to 15 in a band from 20 to 60, z is -5 * 40 / 20 = -10 and zero lands at
  // 30. When the range does not span 0 the result can lie outside the band, so callers have to
  // check it.
  const double z = std::trunc(static_cast<double>(min) * h / range);
  *zero = static_cast<int16_t>(std::clamp(s - z, -32768.0, 32767.0));
}

void AnnotateRecordingEnd() {
  if (Shared(Setup.NetworkAnalysisMode) != 1) {
    ComposeClosingScales();
    return;
  }
  ClearPrintAnnotations();
  const int count = std::min<int>(AnnotationChannelCount, 244);
  for (int i = 0; i < count; ++i) {
    const uint8_t c = AnnotationChannelList[i];
    if (c >= 244) continue;
    int16_t start, end, zero;
    GetChannelBandPositions(c, &start, &end, &zero);
    // A label's position is the upper edge of its 4 percent column, so adding 2 centres the text
    // on the zero line: zero at 30 gives 32, the column from 28 to 32.
    zero = static_cast<int16_t>(zero + 2);
    char text[kLabelTextSize];
    ComposeBoundLabel(text, kUpperGlyph, c, 65536);
    AddPrintAnnotation(static_cast<int16_t>(kUpperLabelEntry + c), static_cast<uint8_t>(end), text);
    ComposeBoundLabel(text, kLowerGlyph, c, 0);
    AddPrintAnnotation(static_cast<int16_t>(kLowerLabelEntry + c), static_cast<uint8_t>(start + 4), text);
    char label[64] = {};
    FormatPaperChannelLabel(label, c);
    std::snprintf(text, sizeof text, "%c%.40s", kZeroGlyph, label);
    AddPrintAnnotation(static_cast<int16_t>(kZeroLabelEntry + c), static_cast<uint8_t>(zero), text);
    PrintAnnotation& zl = PrintAnnotationTable[kZeroLabelEntry + c];
    RemoveTrailingSpaces(zl.text);
    // Blanks the label when zero lies below the band, above it or less than 2 under its top. The
    // entry stays in use, so later steps test its text.
    if (zero - 2 < start || zero > end) zl.text[0] = 0;
    for (int j = 0; j < i; ++j) {
      const uint8_t o = AnnotationChannelList[j];
      if (o >= 244 || BandOf(o) != BandOf(c)) continue;
      // Each pass overwrites the last, so the nearest earlier channel of the same band decides:
      // three channels in a band from 0 to 100 get upper labels at 100, 96 and 92 and lower ones
      // at 4, 8 and 12.
      PrintAnnotationTable[kUpperLabelEntry + c].position =
          static_cast<int16_t>(PrintAnnotationTable[kUpperLabelEntry + o].position - kColumnPercent);
      PrintAnnotationTable[kLowerLabelEntry + c].position =
          static_cast<int16_t>(PrintAnnotationTable[kLowerLabelEntry + o].position + kColumnPercent);
      PrintAnnotation& ozl = PrintAnnotationTable[kZeroLabelEntry + o];
      if (ozl.text[0] != 0 && zl.text[0] != 0 && ozl.position == zl.position) {
        char joined[2 * sizeof ozl.text + 2];
        // The second label loses its first character, the zero glyph, so the joined text gains no
        // second one. Emptying it afterwards keeps it from being joined again with another
        // channel.
        std::snprintf(joined, sizeof joined, "%s,%s", ozl.text, zl.text + 1);
        std::snprintf(ozl.text, sizeof ozl.text, "%.31s", joined);
        zl.text[0] = 0;
      }
    }
  }
  // A second pass, because labels of channels further down the list have no final position during
  // the first. A label at most 1 percent from a zero label moves along the paper by that text's
  // length plus one, and so starts after it.
  for (int i = 0; i < count; ++i) {
    const uint8_t c = AnnotationChannelList[i];
    if (c >= 244) continue;
    const PrintAnnotation& zl = PrintAnnotationTable[kZeroLabelEntry + c];
    if (zl.text[0] == 0) continue;
    const size_t length = std::strlen(zl.text);
    for (int j = 0; j < count; ++j) {
      const uint8_t o = AnnotationChannelList[j];
      if (o >= 244) continue;
      for (int group : {kUpperLabelEntry, kLowerLabelEntry}) {
        PrintAnnotation& label = PrintAnnotationTable[group + o];
        if (std::abs(label.position - zl.position) < 2) ShiftTextRight(label.text, length);
      }
    }
  }
  TrimPrintAnnotations();
}

// The table has to be trimmed beforehand: while AnnotationMaxLength is 0, a text print ends at its
// first line.
void StartClosingPrint() {
  PrintMode = 5;
  StartPrintingWhenReady();
}

void RenderAnnotationLine() {
  if (AnnotationBitmapMode == 1) {
    RenderBitmapAnnotationLine();
    return;
  }
  if (AnnotationCharIndex >= AnnotationMaxLength) {
    ClosingPrintDone = 1;
    return;
  }
  std::memset(PrintLineBuffer, 0, sizeof PrintLineBuffer);
  std::memset(PrintLine, 0, sizeof PrintLine);
  for (const PrintAnnotation& a : PrintAnnotationTable) {
    // Positions below 4 would give a negative word, and the unused mark -1 is skipped by the same
    // test. Position 100 gives word 24, dots 768 to 799; texts that share a word are printed over
    // each other.
    if (a.position < kColumnPercent || std::strlen(a.text) <= AnnotationCharIndex) continue;
    const int word = a.position / kColumnPercent - 1;
    if (word >= kPrintLineWords32) continue;
    PrintLineBuffer[word] |= GlyphColumn(static_cast<uint8_t>(a.text[AnnotationCharIndex]), AnnotationGlyphRow);
  }
  if (++AnnotationGlyphRow >= kGlyphWords) {
    AnnotationGlyphRow = 0;
    ++AnnotationCharIndex;
  }
}

void RenderBitmapAnnotationLine() {
  if (AnnotationBitmapLine < AnnotationBitmapLines) {
    if (AnnotationBitmap != nullptr)
      std::memcpy(PrintLineBuffer, AnnotationBitmap + static_cast<size_t>(AnnotationBitmapLine) * kAnnotationLineWords,
                  sizeof PrintLineBuffer);
    std::memset(PrintLine, 0, sizeof PrintLine);
    ++AnnotationBitmapLine;
    return;
  }
  // Past the picture the head gets blank lines until the print is completed.
  std::memset(PrintLineBuffer, 0, sizeof PrintLineBuffer);
  ClosingPrintDone = 1;
}

namespace {

void NextBitmapLine(uint32_t* into, bool merge) {
  const uint32_t* src = AnnotationBitmap + static_cast<size_t>(AnnotationBitmapLine) * kAnnotationLineWords;
  for (int w = 0; w < kAnnotationLineWords; ++w) into[w] = merge ? into[w] | src[w] : src[w];
  // Unlike RenderBitmapAnnotationLine, which stops at AnnotationBitmapLines, this reader wraps
  // round and repeats the picture. The caller must have checked that there is one.
  if (++AnnotationBitmapLine >= kAnnotationBitmapLines) AnnotationBitmapLine = 0;
}

}  // namespace

void OverlayPrintBitmapLine() {
  if (PrintFirstLineFlag == 0 || Shared(Prefs.PaperRunning) != 1 || AnnotationBitmap == nullptr) return;
  // Merged into the dots already there, so it has to run after PlotPaperTraceLine, which clears
  // PrintLine.
  NextBitmapLine(PrintLine, true);
}

void CopyPrintBitmapLine() {
  // A bitmap print without a bitmap has nothing to put on paper: it ends at
  // once instead of feeding blank paper.
  if (AnnotationBitmap == nullptr) {
    StopPaperDrive();
    return;
  }
  NextBitmapLine(PrintLineBuffer, false);
}

void AllocAnnotationBitmap() {
  FreePrintBitmap();
  // The trailing () zeroes the picture. If memory runs out the pointer is null, which the readers
  // test before they copy.
  AnnotationBitmap = new (std::nothrow) uint32_t[kAnnotationBitmapBytes / 4]();
}

void FreePrintBitmap() {
  delete[] AnnotationBitmap;
  AnnotationBitmap = nullptr;
}

void CompletePrintOut() {
  {
    // The line composer sets the flag and reads the bitmap on the tick
    // thread, under the lock it composes in.
    CriticalSectionHold hold(ChannelSetupLock);
    if (ClosingPrintDone == 0) return;
    ClosingPrintDone = 0;
    FreePrintBitmap();
  }
  // Cursor measurements follow only a memory run whose print was not cancelled. The bitmap mode
  // goes back to 0 so that RenderAnnotationLine prints from the table again.
  if (ClosingPrintCancelled == 0 && Shared(Prefs.PaperRunning) != 0 && Prefs.PrintCursors == 1) {
    AnnotationBitmapMode = 0;
    PrintCursorMeasurements();
    return;
  }
  EndPaperFeed();
}

void ResetPrintAnnotationsState() {
  ClearPrintAnnotations();
  AnnotationCharIndex = AnnotationGlyphRow = 0;
  AnnotationBitmapLine = AnnotationBitmapLines = 0;
  AnnotationBitmapMode = ClosingPrintDone = ClosingPrintCancelled = AnnotationDirectText = 0;
  AnnotationChannelCount = 0;
  std::memset(AnnotationChannelList, 0, sizeof AnnotationChannelList);
  std::memset(BandStartPercent, 0, sizeof BandStartPercent);
  std::memset(BandEndPercent, 0, sizeof BandEndPercent);
}
