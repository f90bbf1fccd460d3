// The dot operations on the annotation bitmap (see channel_printouts.h).
#include <algorithm>
#include <cstdlib>

#include "chart/channel_printouts.h"
#include "chart/paper_drive.h"
#include "chart/print_annotations.h"
#include "chart/printer_text.h"

namespace {

constexpr int32_t kGlyphRows = 16;  // along the paper
constexpr int32_t kGlyphBits = 32;  // across it
constexpr int32_t kTurnedAdvance = 16;
constexpr int32_t kHeadDots = kAnnotationLineWords * 32;

}  // namespace

void SetBitmapDot(int32_t line, int32_t dot) {
  if (AnnotationBitmap == nullptr) return;
  if (line < 0 || line >= kAnnotationBitmapLines || dot <= 0 || dot >= kHeadDots) return;
  AnnotationBitmap[line * kAnnotationLineWords + dot / 32] |= 1u << (dot % 32);
}

void DrawBitmapDotRun(int32_t line, int32_t dotA, int32_t dotB, bool dotted) {
  if (AnnotationBitmap == nullptr || line < 0 || line >= kAnnotationBitmapLines) return;
  // Only the dots on the head can be set: the run is cut to them first.
  const int32_t first = std::max(std::min(dotA, dotB), 0);
  const int32_t last = std::min(std::max(dotA, dotB), kHeadDots - 1);
  for (int32_t d = first; d <= last; ++d)
    if (!dotted || d % 2 == 0) SetBitmapDot(line, d);
}

void DrawBitmapLineRun(int32_t lineA, int32_t lineB, int32_t dot) {
  if (AnnotationBitmap == nullptr) return;
  const int32_t first = std::max(std::min(lineA, lineB), 0);
  const int32_t last = std::min(std::max(lineA, lineB), kAnnotationBitmapLines - 1);
  for (int32_t l = first; l <= last; ++l) SetBitmapDot(l, dot);
}

void DrawBitmapSegment(int32_t line0, int32_t dot0, int32_t line1, int32_t dot1) {
  if (AnnotationBitmap == nullptr) return;
  if (line1 < line0) {
    std::swap(line0, line1);
    std::swap(dot0, dot1);
  }
  const int64_t n = static_cast<int64_t>(line1) - line0 + 1;
  const int64_t d = static_cast<int64_t>(dot1) - dot0;
  const int32_t from = std::max(line0, 0);
  const int32_t to = std::min(line1, kAnnotationBitmapLines - 1);
  for (int32_t x = from; x <= to; ++x) {
    const int64_t a = dot0 + (x - line0) * 1000 * d / (1000 * n);
    const int64_t b = dot0 + (x + 1 - line0) * 1000 * d / (1000 * n);
    DrawBitmapDotRun(x, static_cast<int32_t>(std::clamp<int64_t>(a, -1, kHeadDots)),
                     static_cast<int32_t>(std::clamp<int64_t>(b, -1, kHeadDots)), false);
  }
}

void DrawBitmapGlyph(int32_t line, int32_t dot, uint8_t code) {
  if (AnnotationBitmap == nullptr) return;
  for (int32_t r = 0; r < kGlyphRows; ++r) {
    const uint32_t word = GlyphColumn(code, r);
    // Word r is the glyph's column r, bit b its dot row b from the top:
    // along the paper the columns follow the lines and the top row is the
    // last dot, so the text is the upright print turned a quarter.
    for (int32_t b = 0; b < kGlyphBits; ++b)
      if ((word >> b) & 1u) SetBitmapDot(line + r, dot + kGlyphBits - 1 - b);
  }
}

int32_t DrawBitmapText(int32_t line, int32_t dot, const char* text) {
  if (text == nullptr) return line;
  for (const char* p = text; *p != 0; ++p) {
    DrawBitmapGlyph(line, dot, MapPrinterChar(static_cast<uint8_t>(*p)));
    line += kGlyphRows;
  }
  return line;
}

void DrawBitmapGlyphTurned(int32_t line, int32_t dot, char c) {
  if (AnnotationBitmap == nullptr) return;
  const uint8_t code = MapPrinterChar(static_cast<uint8_t>(c));
  for (int32_t r = 0; r < kGlyphRows; ++r) {
    const uint32_t word = GlyphColumn(code, r);
    // Upright as the text print's lines: dot row b on line + 1 + b, column r
    // on dot + r.
    for (int32_t b = 0; b < kGlyphBits; ++b)
      if ((word >> b) & 1u) SetBitmapDot(line + 1 + b, dot + r);
  }
}

void DrawBitmapTextTurned(int32_t line, int32_t dot, const char* text) {
  if (text == nullptr) return;
  for (const char* p = text; *p != 0; ++p) {
    DrawBitmapGlyphTurned(line, dot, *p);
    dot += kTurnedAdvance;
  }
}
