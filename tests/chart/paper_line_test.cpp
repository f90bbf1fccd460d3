// What a trace print line carries beside its traces: the margin legend, the
// line numbers, a merged text row and the threshold ticks; the reported
// paper position channel; the pattern helpers of the band graduations.
#include "chart/paper_line.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "acquisition/channel_scales.h"
#include "acquisition/run_conditions.h"
#include "acquisition/trigger_condition.h"
#include "chart/channel_printouts.h"
#include "chart/chart_bands.h"
#include "chart/chart_buffers.h"
#include "chart/chart_overlays.h"
#include "chart/chart_render.h"
#include "chart/chart_services.h"
#include "chart/drawing_buffers.h"
#include "chart/memory_plot.h"
#include "chart/paper_drive.h"
#include "chart/paper_trace.h"
#include "chart/text_print.h"
#include "core/setup_block.h"
#include "recording/end_of_acquisition.h"
#include "support/temp_root.h"

namespace {

// Composes trace print lines into the shared PrintLine buffer, one call a line, and checks what
// each leaves there: traces' companions such as ticks and text rows, and the last word, which the
// legend and the line numbers share. Setup, band limits and counters are globals, so the fixture
// saves and zeroes the setup and resets the modules before a test, then restores them after it. A
// derived fixture adds the drawing buffers and checks the pattern tables of the band graduations,
// read as marked rows or as dots packed into bytes.
uint8_t LineByte(int byte) { return static_cast<uint8_t>(PrintLine[byte / 4] >> (8 * (byte % 4))); }

class PaperLine : public ::testing::Test {
 protected:
  void SetUp() override {
    // The copy must be taken before the setup is zeroed on the next line; TearDown writes it back.
    saved_ = std::make_unique<SetupBlock>(::Setup);
    std::memset(&::Setup, 0, sizeof ::Setup);
    ResetPaperLineModuleState();
    ResetPaperTraceState();
    ResetTextPrintState();
    LineNumberDigitCounter = 0;
    std::memset(PrintLine, 0, sizeof PrintLine);
    std::memset(BandStartPercent, 0, sizeof BandStartPercent);
    std::memset(BandEndPercent, 0, sizeof BandEndPercent);
  }
  void TearDown() override {
    ResetPaperLineModuleState();
    ResetPaperTraceState();
    ResetTextPrintState();
    ResetPaperDriveState();
    std::memset(BandStartPercent, 0, sizeof BandStartPercent);
    std::memset(BandEndPercent, 0, sizeof BandEndPercent);
    // All bits set makes each entry 65535, the value for a threshold without a raw value, so no
    // ticks leak into later tests.
    std::memset(ThresholdRawTable, 0xFF, sizeof ThresholdRawTable);
    ::Setup = *saved_;
  }
  // One new trace line: the line cleared, then composed.
  static void NextLine() {
    std::memset(PrintLine, 0, sizeof PrintLine);
    ComposePaperLine();
  }
  std::unique_ptr<SetupBlock> saved_;
};

TEST_F(PaperLine, EveryEightyLinesTheNextNumberPrintsInTheMargin) {
  // With an empty legend the margin holds nothing but the numbers.
  PaperLegendText[0] = 0;
  // The line-number byte of the first 900 lines.
  std::vector<uint8_t> margin;
  for (int i = 1; i <= 900; ++i) {
    NextLine();
    margin.push_back(LineByte(kLineNumberByte));
    // The last word is left out because it carries the margin; the words before it must stay blank
    // on every line.
    for (int w = 0; w < kPrintLineWords32 - 1; ++w) ASSERT_EQ(PrintLine[w], 0u) << "line " << i;
  }
  auto columns = [&](int first_line, int count) {
    // Lines count from 1 and the vector from 0, hence the minus one.
    return std::vector<uint8_t>(margin.begin() + first_line - 1, margin.begin() + first_line - 1 + count);
  };
  // Number n at line 80 n, four columns a digit.
  EXPECT_EQ(columns(80, 4), (std::vector<uint8_t>{0x00, 0x41, 0xFF, 0x01}));
  EXPECT_EQ(columns(640, 4), (std::vector<uint8_t>{0x6E, 0x91, 0x91, 0x6E}));
  EXPECT_EQ(columns(800, 8), (std::vector<uint8_t>{0x00, 0x41, 0xFF, 0x01, 0xFF, 0x81, 0x81, 0x7E}));
  EXPECT_EQ(PaperLineNumber, 11u);
  // Nothing between the numbers.
  for (int l = 1; l <= 900; ++l) {
    const int in = l % 80;
    const bool digit = l >= 80 && (in < 4 || (l >= 800 && in < 8));
    if (!digit) {
      EXPECT_EQ(margin[l - 1], 0) << "line " << l;
    }
  }
  for (int d = 0; d < 10; ++d) EXPECT_NE(LineNumberDigits[d][1], 0) << d;
  EXPECT_EQ(std::memcmp(LineNumberDigits[3], "\x42\x81\x91\x6E", 4), 0);

  // A new run numbers from the start.
  ResetPaperLineState();
  // The digit counter is set back separately, as in SetUp, so that the next number falls on the
  // 80th line from here.
  LineNumberDigitCounter = 0;
  for (int i = 0; i < 80; ++i) NextLine();
  EXPECT_EQ(PaperLineNumber, 1u);
}

TEST_F(PaperLine, TheLegendGlyphRunsAlongTheMarginUnderTheGridWord) {
  qar_test::TempRoot root;
  std::ifstream f(std::string(QAR_SOURCE_DIR) + "/resources/police.bin", std::ios::binary);
  root.Write("flashdisk/police.bin", std::string(std::istreambuf_iterator<char>(f), {}));
  ASSERT_EQ(LoadPrinterFont(), 0);
  PaperLegendText[0] = static_cast<char>(138);
  PaperLegendText[1] = 0;
  // The grid word works as a mask on the glyph: this value lets through the low four dots of each
  // byte.
  GridPatternWord = 0x0F0F0F0Fu;
  uint32_t any = 0;
  for (int k = 0; k < 16; ++k) {
    NextLine();
    EXPECT_EQ(PrintLine[kLegendWord], GlyphColumn(138, k) & 0x0F0F0F0Fu) << k;
    // Gathers all columns so that the check after the loop can rule out a blank glyph, for which
    // the comparison above would hold without proving anything.
    any |= GlyphColumn(138, k);
  }
  EXPECT_NE(any & 0x0F0F0F0Fu, 0u) << "the legend glyph has dots";
  NextLine();
  EXPECT_EQ(PrintLine[kLegendWord], 0u) << "one character, then nothing";
  // The grid word is a global; all ones lets every dot of later legends through.
  GridPatternWord = 0xFFFFFFFFu;
}

// A font whose every glyph column is told apart from the others and from a
// line number: column k of glyph c is (c << 8) | (k + 1), with the margin's
// last dot set (a dot of the line-number byte).
void LoadTellTaleFont(qar_test::TempRoot& root) {
  std::string font;
  for (int c = kFirstGlyphCode; c < 256; ++c)
    for (int k = 0; k < kGlyphWords; ++k) {
      // For example column 0 of 'F' (0x46) is 0x80004601, so a word found in the margin names both
      // its character and its column.
      const uint32_t column = 0x80000000u | static_cast<uint32_t>(c) << 8 | static_cast<uint32_t>(k + 1);
      // The file stores a column with its low byte first.
      for (int b = 0; b < 4; ++b) font += static_cast<char>(column >> (8 * b));
    }
  root.Write("flashdisk/police.bin", font);
  ASSERT_EQ(LoadPrinterFont(), 0);
}

// Gives one column of a number as it should print, four columns a digit from the leading digit on:
// column 5 of 12 is column 1 of the digit 2.
uint8_t NumberColumn(uint32_t number, int column) {
  const std::string digits = std::to_string(number);
  return LineNumberDigits[digits[static_cast<size_t>(column / 4)] - '0'][column % 4];
}

TEST_F(PaperLine, TheLegendAndTheLineNumbersTakeTurnsInTheMargin) {
  qar_test::TempRoot root;
  LoadTellTaleFont(root);
  const std::string legend = "File_Record_0001 08:00:01 06 janv 2025 1000ms/div";
  std::snprintf(PaperLegendText, kPaperLegendSize, "%s", legend.c_str());
  std::vector<uint32_t> printed;  // the legend's columns as they went out
  std::vector<int> printed_at;
  for (int l = 1; l <= 1200; ++l) {
    NextLine();
    const uint32_t word = PrintLine[kLegendWord];
    const auto number = static_cast<uint32_t>(l / 80);
    const int column = l % 80;
    // A number takes four lines per digit from its own line on; the legend may use the other
    // lines, and a blank word there is simply skipped.
    if (number > 0 && column < 4 * static_cast<int>(std::to_string(number).size())) {
      // Each number from its own line, alone in the margin.
      ASSERT_EQ(word, static_cast<uint32_t>(NumberColumn(number, column)) << 24) << "line " << l;
    } else if (word != 0) {
      printed.push_back(word);
      printed_at.push_back(l);
    }
  }
  // The legend whole, in order, each character on 16 lines in a row.
  ASSERT_EQ(printed.size(), 16 * legend.size());
  for (size_t i = 0; i < printed.size(); ++i) {
    const auto c = static_cast<uint8_t>(legend[i / 16]);
    ASSERT_EQ(printed[i], GlyphColumn(c, static_cast<int>(i % 16))) << "column " << i;
    // A gap is allowed before a character's first column, where a number may come between, but not
    // inside a character.
    if (i % 16 != 0) {
      ASSERT_EQ(printed_at[i], printed_at[i - 1] + 1) << "character " << i / 16 << " cut";
    }
  }
  EXPECT_GT(printed_at.back(), 80 * 10) << "the numbers made room";
}

TEST_F(PaperLine, ANumberDueUnderAPlotsTriggerMarkFollowsItWhole) {
  qar_test::TempRoot root;
  LoadTellTaleFont(root);
  // Without a legend, the margin holds just the trigger mark and the numbers.
  PaperLegendText[0] = 0;
  MemoryPlot = MemoryPlotWork{};
  MemoryPlotBuffer = new MemoryPlotLine[kMemoryPlotBufferLines]{};
  MemoryPlot.MarkText[0] = 'X';
  MemoryPlot.MarkTextLength = 1;
  MemoryPlot.MarkTextLine = 77;  // lines 78..93 (the printed line counts from 0)
  std::vector<uint32_t> words;
  for (int l = 1; l <= 200; ++l) {
    MemoryPlotPrintedLines = static_cast<uint32_t>(l - 1);
    NextLine();
    words.push_back(PrintLine[kLegendWord]);
  }
  // The words are already copied, so the plot's state can be dropped before the checks.
  ResetMemoryPlotState();
  auto at = [&](int l) { return words[static_cast<size_t>(l - 1)]; };
  for (int k = 0; k < 16; ++k) EXPECT_EQ(at(78 + k), GlyphColumn('X', k)) << "the mark at its line, column " << k;
  for (int k = 0; k < 4; ++k) EXPECT_EQ(at(94 + k), static_cast<uint32_t>(NumberColumn(1, k)) << 24) << k;
  EXPECT_EQ(at(98), 0u);
  // The delay does not carry over: number 2 still starts at 2 x 80.
  EXPECT_EQ(at(160), static_cast<uint32_t>(NumberColumn(2, 0)) << 24) << "the next one at its own line";
}

TEST_F(PaperLine, AMergedTextRowGoesOutLastLineFirst) {
  ASSERT_TRUE(FreeAndAlloc(GlyphLineBuffer, kGlyphLineBufferSize));
  std::memset(GlyphLineBuffer, 0, kGlyphLineBufferSize);
  // Each half-word holds its own row and position, so a swapped row or a shifted word shows up in
  // the comparison.
  for (int n = 0; n < kGlyphHeight; ++n)
    for (int p = 0; p < kGlyphLineWords; ++p)
      GlyphLineBuffer[n * kGlyphLineWords + p] = static_cast<uint16_t>(n << 8 | p);
  GlyphLinesPending = kGlyphHeight;
  for (int i = 0; i < kGlyphHeight; ++i) {
    std::memset(PrintLine, 0, sizeof PrintLine);
    MergeGlyphLine();
    // The pending count runs down from the glyph height, so the first merge takes the bottom row
    // and the last one row 0.
    const int n = kGlyphHeight - 1 - i;
    for (int p = 0; p < kGlyphLineWords; ++p) {
      // Two 16-bit words of the row share one 32-bit word of the line, the even one in the low
      // half.
      const auto half = static_cast<uint16_t>(PrintLine[p / 2] >> (p % 2 ? 16 : 0));
      ASSERT_EQ(half, n << 8 | p) << i << " " << p;
    }
  }
  EXPECT_EQ(GlyphLinesPending, 0);
  // With no rows pending, another merge must leave the line blank although the buffer still holds
  // the old row.
  std::memset(PrintLine, 0, sizeof PrintLine);
  MergeGlyphLine();
  for (uint32_t w : PrintLine) EXPECT_EQ(w, 0u);
}

TEST_F(PaperLine, ThresholdTicksOfShownThresholdsEverySecondLine) {
  ::Setup.GridLayout.GridCount = 1;
  ::Setup.GridLayout.ChannelGrid[0] = 1;
  BandStartPercent[0] = 0;
  BandEndPercent[0] = 50;  // dots 0..400
  // Channel 0 is the one listed channel, and the end marker after it closes the list.
  AnnotationChannelList[0] = 0;
  AnnotationChannelList[1] = kAnnotationListEnd;
  AnnotationChannelCount = 1;
  ThresholdRawTable[0][0] = 32768;  // dot 200: byte 25, bit 0
  ThresholdRawTable[0][1] = 16384;  // dot 100, not shown
  ::Setup.ChannelThresholdFlags[0][0] = 1;
  ::Setup.ChannelThresholdFlags[0][1] = 0;
  PaperLegendText[0] = 0;
  for (int i = 0; i < 4; ++i) {
    NextLine();
    SCOPED_TRACE(i);
    // Dot 200 is 200 / 8 = byte 25, bit 0; it appears on the first and third lines and is left out
    // on the second and fourth.
    EXPECT_EQ(LineByte(25), i % 2 == 0 ? 0x01 : 0x00);
    // Dot 100 would be bit 4 of byte 12, but its show flag is off.
    EXPECT_EQ(LineByte(12), 0x00);
  }
  // A threshold without a raw value (65535) has no tick.
  ThresholdRawTable[0][0] = 65535;
  NextLine();
  NextLine();
  for (int w = 0; w < kPrintLineWords32; ++w) EXPECT_EQ(PrintLine[w], 0u);
}

TEST_F(PaperLine, TheRunFlagsResetReportsChannelZero) {
  ClearPaperPositionReport();
  PaperPositionFlags[0] = PaperPositionFlags[1] = 1;
  // Confirms that the report starts at the "no channel" value, so the 0 below really comes from
  // the run flags' reset.
  ASSERT_EQ(PaperPositionChannel, kNoPaperPositionChannel);
  ResetRunFlags();
  EXPECT_EQ(PaperPositionChannel, 0);
  EXPECT_EQ(PaperPositionFlags[0], 0);
  EXPECT_EQ(PaperPositionFlags[1], 0);
}

TEST_F(PaperLine, BandDivisions) {
  struct Case {
    uint32_t height, major, total;
  } cases[] = {
      {59, 4, 80}, {60, 10, 200}, {124, 10, 200}, {125, 20, 400}, {12, 4, 16}, {16, 4, 24}, {20, 4, 40}, {0, 4, 16},
  };
  for (const Case& c : cases) {
    uint32_t major = 0, total = 0;
    // The total counts the minor divisions of the whole band: height 60 gives 10 major ones of 20
    // each, 200 in all. The cases sit on both sides of the steps at 60 and 125, and height 0 gets
    // the coarsest division.
    ChooseBandDivisions(c.height, &major, &total);
    EXPECT_EQ(major, c.major) << c.height;
    EXPECT_EQ(total, c.total) << c.height;
  }
}

TEST_F(PaperLine, PaperDotsWithTheirOptions) {
  struct Case {
    uint8_t half, thick;
    uint32_t x;
    uint8_t n;
    std::vector<std::pair<int, uint8_t>> bytes;  // byte, value
  } cases[] = {
      {0, 0, 3, 1, {{3, 0x01}}},
      {0, 0, 3, 8, {{3, 0x80}}},
      {1, 0, 3, 2, {{3, 0x20}}},
      {1, 0, 3, 6, {{4, 0x02}}},
      {0, 1, 3, 3, {{3, 0x0C}}},
      {0, 1, 3, 8, {{3, 0x80}, {4, 0x01}}},
      {1, 1, 3, 4, {{3, 0x80}, {4, 0x01}}},
      {0, 0, 3, 0, {}},
      {0, 0, 3, 9, {}},
      {0, 1, 103, 8, {{103, 0x80}}},  // the last byte: the thick dot stays on the line
      {1, 0, 103, 5, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.half) << int(c.thick) << " " << c.x << " " << int(c.n));
    // The four bytes beyond the pattern catch a dot written past its end, as the comparison covers
    // them too.
    uint8_t line[kPaperPatternBytes + 4] = {};
    PaperDotHalfOffset = c.half;
    PaperDotThick = c.thick;
    // The dot number runs from 1 to 8 and stands for bit n - 1; other numbers draw nothing. The
    // half offset moves it 4 dots on, so dot 6 of byte 3 becomes bit 1 of byte 4. A thick dot also
    // sets the next bit, with the same carry. What would fall past byte 103 is dropped.
    SetPaperDot(line, c.x, c.n);
    uint8_t want[kPaperPatternBytes + 4] = {};
    for (const auto& [byte, value] : c.bytes) want[byte] = value;
    EXPECT_EQ(std::memcmp(line, want, sizeof line), 0);
  }
}

class PaperPatterns : public PaperLine {
 protected:
  void SetUp() override {
    // The base fixture goes first, since it zeroes the setup and resets the state on which the
    // buffers and printouts build; TearDown ends with the base for the same reason.
    PaperLine::SetUp();
    ResetChartBuffersState();
    AllocDrawingBuffers();
    ResetChannelPrintoutsState();
  }
  void TearDown() override {
    ResetChartBuffersState();
    ResetChannelPrintoutsState();
    PaperLine::TearDown();
  }
  // Lists the rows that a pattern marks, in rising order. Patterns are numbered from 1 here, while
  // the table starts at 0.
  static std::vector<int> Marked(int pattern) {
    std::vector<int> v;
    for (int r = 0; r < FrameWidth; ++r)
      if (GridPatternLines[pattern - 1][r] != 0) v.push_back(r);
    return v;
  }
};

TEST_F(PaperPatterns, BandTicksDivisionsAndSeparators) {
  ::Setup.GridLayout.GridCount = 2;
  BandStartPercent[0] = 0;
  BandEndPercent[0] = 30;  // 240 dots: 40 ticks, 10 divisions
  BandStartPercent[1] = 30;
  BandEndPercent[1] = 40;  // 80 dots: 6 ticks, 2 divisions
  ComposeBandTickPatterns();
  std::vector<int> ticks, divisions;
  for (int i = 0; i <= 40; ++i) ticks.push_back(240 * i / 40);
  // Starts at 1 because row 240, the edge both bands share, is already in the list. The division
  // truncates, so the rows are 253, 266, 280 and so on up to 320.
  for (int i = 1; i <= 6; ++i) ticks.push_back(240 + 80 * i / 6);
  for (int i = 0; i <= 10; ++i) divisions.push_back(24 * i);
  // The second band's two divisions end at 240 + 40 and 240 + 80; its start is again the shared
  // edge.
  divisions.push_back(280);
  divisions.push_back(320);
  EXPECT_EQ(Marked(4), ticks);
  EXPECT_EQ(Marked(3), divisions);
  EXPECT_EQ(PaperBandDivisions[0], 10);
  EXPECT_EQ(PaperBandDivisions[1], 2);

  ComposeBandSeparatorPattern();
  const std::vector<int> separators = Marked(1);
  ASSERT_EQ(separators.size(), 160u);
  // Two rows on and two off: 0, 1, 4, 5, 8, 9. The 160 marks therefore reach to the end of the
  // second band at row 320.
  for (size_t i = 0; i < separators.size(); ++i) EXPECT_EQ(separators[i], static_cast<int>(4 * (i / 2) + i % 2));
}

TEST_F(PaperPatterns, TheReticleFileIsNotThereSoOnlyTheColumnIndexesAreSet) {
  ChartWidth = 1000;
  LoadReticlePattern();
  EXPECT_TRUE(Marked(2).empty());
  EXPECT_TRUE(Marked(3).empty());
  for (int c = 0; c < 1000; ++c) {
    const int half = c / 2;
    // Columns go in pairs with a period of eight: 0, 0, 3, 3, 0, 0, 2, 2.
    const int want = half % 2 == 0 ? 0 : half % 4 == 1 ? 3 : 2;
    ASSERT_EQ(GridPatternLines[4][c], want) << c;
  }
  EXPECT_EQ(GridPatternLines[4][1000], 0) << "past the chart";
}

// The paper grid of one band by the grid option: the grid lines across the
// paper, the lines along it from the band's centre, the whole divisions, the
// band's edges and centre, and the half-byte offset of an odd band.
TEST_F(PaperPatterns, TheBandGraduationByTheGridOption) {
  using Bytes = std::vector<std::pair<int, uint8_t>>;
  // Both ends are included when the step lands on them, so 10 to 30 by 5 gives five bytes.
  auto every = [](int from, int to, int step, uint8_t value) {
    Bytes b;
    for (int x = from; x <= to; x += step) b.push_back({x, value});
    return b;
  };
  struct Case {
    const char* what;
    uint8_t kind, fine_off;  // GraticuleMode, GraticuleOn
    uint32_t a, e;
    Bytes lines[kPaperGridLines];  // major, half, minor, plain 1, plain 2
    uint8_t half_offset, width;
  };
  // 400 minor divisions over 160 dots leave no dot free, so bytes 10 to 29 are full; the single
  // dot in byte 30 is the band's closing edge.
  Bytes divisions = every(10, 29, 1, 0xFF);
  divisions.push_back({30, 0x01});
  const Case cases[] = {
      {"no grid", 0, 1, 10, 30, {}, 0, 2},
      {"5 mm",
       1,
       1,
       10,
       30,
       {every(10, 30, 1, 0x01),
        every(10, 30, 1, 0x01),
        every(10, 30, 1, 0x01),
        every(10, 30, 5, 0x01),
        {{10, 0x01}, {20, 0x01}, {30, 0x01}}},
       0,
       2},
      {"10 mm, fine trace",
       2,
       0,
       10,
       30,
       {every(10, 30, 1, 0x01), every(10, 30, 1, 0x01), every(10, 30, 2, 0x01), every(10, 30, 10, 0x01),
        every(10, 30, 10, 0x01)},
       0,
       2},
      // 160 dots: 20 major divisions of 20 minor ones over the band's dots.
      {"whole divisions",
       3,
       1,
       10,
       30,
       {every(10, 30, 1, 0x01), {}, divisions, every(10, 30, 1, 0x01), every(10, 30, 10, 0x01)},
       0,
       2},
      // An odd band: every dot half a byte on.
      {"5 mm over an odd band",
       1,
       1,
       10,
       31,
       {every(10, 31, 1, 0x10),
        every(10, 31, 1, 0x10),
        every(10, 31, 1, 0x10),
        {{10, 0x10}, {15, 0x10}, {20, 0x10}, {25, 0x10}, {30, 0x10}, {31, 0x10}},
        {{10, 0x10}, {20, 0x10}, {31, 0x10}}},
       1,
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The patterns are cleared for each case so that dots of the grid option before cannot pass
    // for this one's.
    std::memset(PaperGridPatterns, 0, sizeof PaperGridPatterns);
    ::Setup.GraticuleMode = c.kind;
    ::Setup.GraticuleOn = c.fine_off;
    ComposeBandGraduationPatterns(3, c.a, c.e);
    for (int l = 0; l < kPaperGridLines; ++l) {
      uint8_t want[kPaperPatternBytes] = {};
      // The expected dots are merged with OR, so a byte listed twice would keep both values.
      for (const auto& [byte, value] : c.lines[l]) want[byte] |= value;
      const auto* got = reinterpret_cast<const uint8_t*>(PaperGridPatterns[l]);
      for (uint32_t x = 0; x < kPaperPatternBytes; ++x) ASSERT_EQ(got[x], want[x]) << "line " << l << " byte " << x;
    }
    // The offset is set for the band of 21 bytes, 10 to 31, whose centre falls in the middle of a
    // byte; with 20 bytes the centre is on a byte edge and it stays 0.
    EXPECT_EQ(PaperDotHalfOffset, c.half_offset);
    EXPECT_EQ(PaperBandDivisionWidth[3], c.width);
  }
}

// The band and zero-line marks: only bands higher than 100 rows, the zero
// row of a channel whose range spans 0, and the graduation marks of the
// paper graduation mode.
TEST_F(PaperPatterns, TheBandAndZeroLineMarksOfTheHighBands) {
  std::vector<float> saved_min(std::begin(ChannelMinTable), std::end(ChannelMinTable));
  std::vector<float> saved_max(std::begin(ChannelMaxTable), std::end(ChannelMaxTable));
  std::fill(std::begin(ChannelMinTable), std::end(ChannelMinTable), 0.0f);
  std::fill(std::begin(ChannelMaxTable), std::end(ChannelMaxTable), 1.0f);
  ::Setup.GridLayout.GridCount = 2;
  // Puts every channel in the low band first, so that only the channels moved to band 1 below can
  // give a zero line.
  for (auto& grid : ::Setup.GridLayout.ChannelGrid) grid = 2;
  BandStartPercent[0] = 0;
  BandEndPercent[0] = 20;  // 160 rows
  BandStartPercent[1] = 20;
  BandEndPercent[1] = 30;  // 80 rows: no marks
  ::Setup.GridLayout.ChannelGrid[0] = 1;
  ChannelMinTable[0] = -10.0f;
  ChannelMaxTable[0] = 30.0f;  // zero a quarter up from the bottom
  ::Setup.GridLayout.ChannelGrid[1] = 1;
  ChannelMinTable[1] = 0.0f;
  ChannelMaxTable[1] = 10.0f;  // zero at the bottom edge: no line
  ChannelMinTable[2] = -1.0f;  // in the low band
  ChannelMaxTable[2] = 1.0f;
  ComposeBandZeroLinePatterns();
  EXPECT_EQ(Marked(2), (std::vector<int>{0, 159}));
  // Rows count from the top: zero lies 30 / 40 of the way down from the maximum, and 160 x 30 / 40
  // is row 120.
  EXPECT_EQ(Marked(3), (std::vector<int>{120}));
  EXPECT_TRUE(Marked(4).empty());
  PaperGraduationMode = 1;
  ComposeBandZeroLinePatterns();
  // The graduation divides the 160 rows by ten, a mark every 16 rows; the two edges are left out,
  // which makes nine.
  EXPECT_EQ(Marked(4), (std::vector<int>{16, 32, 48, 64, 80, 96, 112, 128, 144}));
  PaperGraduationMode = 0;
  // The range tables are globals outside the fixture's care, so the test puts them back itself.
  std::copy(saved_min.begin(), saved_min.end(), std::begin(ChannelMinTable));
  std::copy(saved_max.begin(), saved_max.end(), std::begin(ChannelMaxTable));
}

}  // namespace
