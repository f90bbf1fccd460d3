// The dot operations of the annotation bitmap: what stays outside it, the
// runs and segments, and the printer font's glyphs along and across the
// paper (read back against police.bin itself).
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "chart/channel_printouts.h"
#include "chart/chart_services.h"
#include "chart/paper_drive.h"
#include "chart/print_annotations.h"
#include "support/temp_root.h"

namespace {

bool Dot(int line, int dot) { return (AnnotationBitmap[line * kAnnotationLineWords + dot / 32] >> (dot % 32)) & 1u; }

// The set dots of one line.
std::vector<int> LineDots(int line) {
  std::vector<int> v;
  for (int d = 0; d < kAnnotationLineWords * 32; ++d)
    if (Dot(line, d)) v.push_back(d);
  return v;
}

std::vector<int> Range(int a, int b, int step = 1) {
  std::vector<int> v;
  for (int d = a; d <= b; d += step) v.push_back(d);
  return v;
}

int CountDots() {
  int n = 0;
  for (uint32_t i = 0; i < kAnnotationBitmapLines * kAnnotationLineWords; ++i)
    n += __builtin_popcount(AnnotationBitmap[i]);
  return n;
}

class PrintBitmap : public ::testing::Test {
 protected:
  void SetUp() override { ResetPrintAnnotationsState(); }
  void TearDown() override {
    ResetPrintAnnotationsState();
    ResetPaperDriveState();
  }
};

TEST_F(PrintBitmap, DotsStayInsideTheBitmap) {
  // Without a bitmap nothing is drawn (and nothing breaks).
  SetBitmapDot(10, 10);
  DrawBitmapDotRun(10, 0, 831, false);
  DrawBitmapLineRun(0, 4799, 5);
  DrawBitmapSegment(0, 0, 4799, 831);
  DrawBitmapText(0, 0, "abc");
  DrawBitmapTextTurned(0, 0, "abc");
  EXPECT_EQ(AnnotationBitmap, nullptr);

  AllocAnnotationBitmap();
  ASSERT_NE(AnnotationBitmap, nullptr);
  for (const auto& [line, dot] : std::vector<std::pair<int, int>>{
           {0, 0}, {-1, 5}, {4800, 5}, {5000, 5}, {10, 832}, {10, -3}, {4799, 0}, {4800, 831}}) {
    SetBitmapDot(line, dot);
  }
  EXPECT_EQ(CountDots(), 0) << "dot 0, lines and dots outside";
  SetBitmapDot(0, 1);
  SetBitmapDot(4799, 831);
  EXPECT_EQ(CountDots(), 2);
  EXPECT_TRUE(Dot(0, 1));
  EXPECT_TRUE(Dot(4799, 831));

  // Runs over the edges are cut at them; the reserved words past a line's 26
  // stay clear.
  AllocAnnotationBitmap();
  DrawBitmapDotRun(20, 900, -40, false);
  EXPECT_EQ(LineDots(20), Range(1, 831));
  DrawBitmapLineRun(4790, 4900, 7);
  DrawBitmapLineRun(-20, 2, 9);
  for (int l = 4790; l < 4800; ++l) EXPECT_TRUE(Dot(l, 7));
  for (int l = 0; l <= 2; ++l) EXPECT_TRUE(Dot(l, 9));
  EXPECT_EQ(CountDots(), 831 + 10 + 3);
  for (uint32_t i = kAnnotationBitmapLines * kAnnotationLineWords; i < kAnnotationBitmapBytes / 4; ++i)
    ASSERT_EQ(AnnotationBitmap[i], 0u);
}

TEST_F(PrintBitmap, RunsAndSegments) {
  AllocAnnotationBitmap();
  DrawBitmapDotRun(30, 20, 5, false);
  EXPECT_EQ(LineDots(30), Range(5, 20));
  DrawBitmapDotRun(31, 0, 12, true);
  EXPECT_EQ(LineDots(31), Range(2, 12, 2)) << "every odd dot left out, dot 0 never set";

  // A rising segment over 4 lines, 20 dots: 5 dots a line, each run from
  // where the last one ended; given the other way round, the same.
  for (const bool reversed : {false, true}) {
    SCOPED_TRACE(reversed);
    AllocAnnotationBitmap();
    if (reversed)
      DrawBitmapSegment(103, 30, 100, 10);
    else
      DrawBitmapSegment(100, 10, 103, 30);
    EXPECT_EQ(LineDots(100), Range(10, 15));
    EXPECT_EQ(LineDots(101), Range(15, 20));
    EXPECT_EQ(LineDots(102), Range(20, 25));
    EXPECT_EQ(LineDots(103), Range(25, 30));
    EXPECT_TRUE(LineDots(99).empty());
    EXPECT_TRUE(LineDots(104).empty());
  }
  // Falling, with a step that does not divide: 3 lines over 10 dots, the
  // integer formula truncating towards the start.
  AllocAnnotationBitmap();
  DrawBitmapSegment(200, 50, 202, 40);
  EXPECT_EQ(LineDots(200), Range(47, 50));  // 50 .. 50 - 10/3
  EXPECT_EQ(LineDots(201), Range(44, 47));  // 50 - 3 .. 50 - 20/3
  EXPECT_EQ(LineDots(202), Range(40, 44));
  // A steep segment (more dots than lines) past the edge of the head.
  AllocAnnotationBitmap();
  DrawBitmapSegment(4798, 700, 4801, 1000);
  EXPECT_EQ(LineDots(4798), Range(700, 775));
  EXPECT_EQ(LineDots(4799), Range(775, 831));
}

class PrintGlyphs : public PrintBitmap {
 protected:
  void SetUp() override {
    PrintBitmap::SetUp();
    std::ifstream f(std::string(QAR_SOURCE_DIR) + "/resources/police.bin", std::ios::binary);
    font_.assign(std::istreambuf_iterator<char>(f), {});
    ASSERT_GT(font_.size(), 200u * 64u);
    root_.Write("flashdisk/police.bin", font_);
    ASSERT_EQ(LoadPrinterFont(), 0);
    AllocAnnotationBitmap();
  }
  // Row word r of the glyph of printer code c, as the file holds it.
  uint32_t FontRow(uint8_t c, int r) const {
    uint32_t w = 0;
    std::memcpy(&w, font_.data() + ((c - 32) * 16 + r) * 4, 4);
    return w;
  }
  std::string font_;
  qar_test::TempRoot root_;
};

TEST_F(PrintGlyphs, GlyphsAlongAndAcrossThePaper) {
  int bits = 0;
  for (int r = 0; r < 16; ++r) bits += __builtin_popcount(FontRow('A', r));
  ASSERT_GT(bits, 20) << "the glyph of A has dots";

  // Word r is the glyph's column r, bit b its dot row b from the top (as the
  // text print reads them). Along the paper: column r at line + r, row b at
  // dot + 31 - b, the upright glyph turned a quarter (not its mirror image).
  DrawBitmapGlyph(100, 200, 'A');
  for (int r = 0; r < 16; ++r)
    for (int b = 0; b < 32; ++b)
      ASSERT_EQ(Dot(100 + r, 200 + 31 - b), ((FontRow('A', r) >> b) & 1u) != 0) << r << " " << b;
  EXPECT_EQ(CountDots(), bits);

  // Turned: upright as a text print line, column r at dot + r, row b at
  // line + 1 + b.
  AllocAnnotationBitmap();
  DrawBitmapGlyphTurned(300, 400, 'A');
  for (int r = 0; r < 16; ++r)
    for (int b = 0; b < 32; ++b)
      ASSERT_EQ(Dot(300 + 1 + b, 400 + r), ((FontRow('A', r) >> b) & 1u) != 0) << r << " " << b;
  EXPECT_EQ(CountDots(), bits);
}

TEST_F(PrintGlyphs, TextsAreMappedToPrinterCodesAndAdvance) {
  // "é" is printer code 0x82; a text along the paper steps 16 lines a
  // character and ends after the last.
  EXPECT_EQ(DrawBitmapText(10, 64, "A\xE9"), 10 + 32);
  for (int r = 0; r < 16; ++r) {
    for (int b = 0; b < 32; ++b) {
      ASSERT_EQ(Dot(10 + r, 64 + 31 - b), ((FontRow('A', r) >> b) & 1u) != 0);
      ASSERT_EQ(Dot(26 + r, 64 + 31 - b), ((FontRow(0x82, r) >> b) & 1u) != 0);
    }
  }
  // Turned, a character every 16 dots across.
  AllocAnnotationBitmap();
  DrawBitmapTextTurned(500, 100, "AA");
  for (int r = 0; r < 16; ++r)
    for (int b = 0; b < 32; ++b) ASSERT_EQ(Dot(501 + b, 100 + r), Dot(501 + b, 116 + r));
  EXPECT_GT(CountDots(), 0);

  // Near the edges the glyphs are cut, never written outside (the sanitizer
  // watches the bitmap's ends).
  AllocAnnotationBitmap();
  DrawBitmapTextTurned(4790, 820, "WWWW");
  DrawBitmapTextTurned(-20, -8, "WWWW");
  DrawBitmapText(4795, 810, "WW");
  DrawBitmapText(-10, -20, "WW");
  for (int l = 0; l < kAnnotationBitmapLines; ++l) ASSERT_FALSE(Dot(l, 0)) << "line " << l;
  EXPECT_GT(CountDots(), 0);
}

}  // namespace
