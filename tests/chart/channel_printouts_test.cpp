// The channel-parameter pictures of the annotation bitmap: the band scales
// (shared axes, turned names, the two graduation styles, bands without
// width), the logic lane names, the plot scales, the time bitmap of a memory
// plot with its labels, trigger mark and paper grid, and the direct text.
#include "chart/channel_printouts.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <limits>
#include <memory>
#include <string>

#include "acquisition/channel_scales.h"
#include "acquisition/replay_window.h"
#include "chart/chart_bands.h"
#include "chart/chart_columns.h"
#include "chart/chart_layout.h"
#include "chart/chart_render.h"
#include "chart/chart_services.h"
#include "chart/paper_drive.h"
#include "chart/print_annotations.h"
#include "chart/scale_labels.h"
#include "core/channel_set.h"
#include "core/setup_block.h"
#include "core/startup.h"
#include "core/value_format.h"
#include "support/temp_root.h"

namespace {

bool Dot(int line, int dot) { return (AnnotationBitmap[line * kAnnotationLineWords + dot / 32] >> (dot % 32)) & 1u; }

// Set dots in lines [l0, l1) and dots [d0, d1).
int DotsIn(int l0, int l1, int d0, int d1) {
  int n = 0;
  for (int l = std::max(l0, 0); l < l1 && l < kAnnotationBitmapLines; ++l)
    for (int d = std::max(d0, 0); d < d1 && d < 832; ++d) n += Dot(l, d);
  return n;
}

// A line whose even dots a..b are all set: an axis.
bool AxisLine(int line, int a, int b) {
  for (int d = a; d <= b; d += 2)
    if (!Dot(line, d)) return false;
  return true;
}

std::string Graduation(uint8_t channel, int32_t raw) {
  char text[kValueTextSize] = {};
  FormatSwitches sw;
  sw.unit_text_off = true;
  FormatRawValueCompact(text, channel, raw, sw);
  return text;
}

std::string NameWithUnit(uint8_t channel) {
  char text[96] = {};
  FormatChannelNameWithUnit(text, channel);
  return text;
}

int Lines(const std::string& text) { return 16 * static_cast<int>(text.size()); }

class ChannelPrintouts : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = std::make_unique<SetupBlock>(::Setup);
    std::memset(&::Setup, 0, sizeof ::Setup);
    CurrentGridLayout = &::Setup.GridLayout;
    ResetPrintAnnotationsState();
    ResetChannelPrintoutsState();
    ResetChartColumnsState();
    std::memset(BandStartPercent, 0, sizeof BandStartPercent);
    std::memset(BandEndPercent, 0, sizeof BandEndPercent);
    std::ifstream f(std::string(QAR_SOURCE_DIR) + "/resources/police.bin", std::ios::binary);
    root_.Write("flashdisk/police.bin", std::string(std::istreambuf_iterator<char>(f), {}));
    ASSERT_EQ(LoadPrinterFont(), 0);
    ::Setup.GridLayout.GridCount = 2;
    for (int ch = 0; ch < 244; ++ch) ::Setup.GridLayout.ChannelGrid[ch] = 1;
    for (int ch = 0; ch < 8; ++ch) Range(static_cast<uint8_t>(ch), -10.0f, 10.0f);
    AllocAnnotationBitmap();
  }
  void TearDown() override {
    ResetPrintAnnotationsState();
    ResetChannelPrintoutsState();
    ResetChartColumnsState();
    ResetPaperDriveState();
    std::memset(BandStartPercent, 0, sizeof BandStartPercent);
    std::memset(BandEndPercent, 0, sizeof BandEndPercent);
    ::Setup = *saved_;
  }
  static void Range(uint8_t ch, float min, float max) {
    ChannelMinTable[ch] = min;
    ChannelMaxTable[ch] = max;
  }
  static void Select(std::initializer_list<int> channels) {
    ::Setup.ValidChannels = {};
    for (int ch : channels) ChannelSetAdd(::Setup.ValidChannels.Set, static_cast<uint8_t>(ch));
  }
  static void Band(int band, int start, int end) {
    BandStartPercent[band] = static_cast<uint8_t>(start);
    BandEndPercent[band] = static_cast<uint8_t>(end);
  }

  std::unique_ptr<SetupBlock> saved_;
  qar_test::TempRoot root_;
};

TEST_F(ChannelPrintouts, ChannelsOfOneRangeShareAnAxisAndAnotherRangeGetsItsOwn) {
  // A1 and A2 read -10..10, A3 0..5, all in the first band (dots 0..400);
  // whole divisions, the band's division count 0.
  Range(2, 0.0f, 5.0f);
  Select({0, 1, 2});
  Band(0, 0, 50);
  ::Setup.GraticuleMode = kGraduationWholeDivisions;
  const int x = DrawBandScales(0);

  const int w0 = std::max(Lines(Graduation(0, 0)), Lines(Graduation(0, 65536)));
  const int w2 = std::max(Lines(Graduation(2, 0)), Lines(Graduation(2, 65536)));
  ASSERT_GT(w0, 0);
  const int second_axis = 8 + w0 + 16 + 2 * 32;
  EXPECT_EQ(x, second_axis - 8 + w2 + 16 + 32);
  for (int l = 0; l < x + 40; ++l) EXPECT_EQ(AxisLine(l, 2, 400), l == 8 || l == second_axis) << "line " << l;
  EXPECT_FALSE(Dot(8, 3)) << "the axis is dotted";

  // One division: a tick and a value at either end (the first tick is on
  // dot 0, which is never set), the values from the band's edges inwards.
  for (int l = 4; l <= 8; ++l) EXPECT_TRUE(Dot(l, 400));
  EXPECT_FALSE(Dot(3, 400));
  EXPECT_GT(DotsIn(9, 8 + w0, 0, 32), 0);
  EXPECT_GT(DotsIn(9, 8 + w0, 368, 400), 0);
  EXPECT_EQ(DotsIn(9, 8 + w0, 32, 368), 0);

  // A1's and A2's names turned, centred across the band, one under the
  // other below the shared axis.
  for (int i = 0; i < 2; ++i) {
    const int n = static_cast<int>(NameWithUnit(static_cast<uint8_t>(i)).size());
    const int top = w0 + 16 + 32 * i;
    SCOPED_TRACE(i);
    EXPECT_GT(DotsIn(top, top + 33, 200 - 8 * n, 200 + 8 * n), 3 * n);
    EXPECT_EQ(DotsIn(top + 1, top + 33, 0, 200 - 8 * n), 0);
    EXPECT_EQ(DotsIn(top + 1, top + 33, 200 + 8 * n, 832), 0);
  }
  // Nothing outside the band.
  EXPECT_EQ(DotsIn(0, 4800, 401, 832), 0);
}

TEST_F(ChannelPrintouts, CentredGraduationsLeaveOutLabelsNearTheEdges) {
  // A band of 104 dots (80..184): graduations at its middle and 80 dots
  // either side, clamped to its edges.
  Select({0});
  Band(0, 10, 23);
  ::Setup.GraticuleMode = 1;
  const int x = DrawBandScales(0);
  const int w = Lines(Graduation(0, 32768));
  EXPECT_EQ(x, w + 16 + 32);
  // Ticks at both edges and the middle, 8 lines up to the axis; the band's
  // edges run along the values.
  for (const int d : {80, 132, 184})
    for (int l = 0; l <= 8; ++l) EXPECT_TRUE(Dot(l, d)) << d << " " << l;
  for (int l = 8; l <= 8 + w; ++l) EXPECT_TRUE(Dot(l, 80) && Dot(l, 184)) << l;
  // Only the middle value is drawn, its glyphs centred on dot 132.
  EXPECT_GT(DotsIn(9, 8 + w, 116, 148), 10);
  EXPECT_EQ(DotsIn(9, 8 + w + 1, 81, 116), 0);
  EXPECT_EQ(DotsIn(9, 8 + w + 1, 148, 184), 0);
}

TEST_F(ChannelPrintouts, BandsWithoutWidthDrawNoScale) {
  Select({0, 1});
  // The tables as they are before a recording lays them out.
  EXPECT_EQ(DrawBandScales(0), 0);
  EXPECT_EQ(DrawBandScales(243), 0);
  EXPECT_EQ(DrawBandScales(244), 0);
  EXPECT_EQ(DotsIn(0, 4800, 0, 832), 0);
  ComposeClosingScales();
  ASSERT_NE(AnnotationBitmap, nullptr);
  EXPECT_EQ(AnnotationBitmapLines, 0);
  EXPECT_EQ(AnnotationBitmapMode, 1);
}

TEST_F(ChannelPrintouts, TheClosingScalesTakeTheLongestBand) {
  // A1, A2 shared in band 1, A3 alone in band 2 (dots 400..800).
  Select({0, 1, 2});
  ::Setup.GridLayout.ChannelGrid[2] = 2;
  Band(0, 0, 50);
  Band(1, 50, 100);
  ::Setup.GraticuleMode = kGraduationWholeDivisions;
  AnnotationBitmapLine = 77;
  ComposeClosingScales();
  ASSERT_NE(AnnotationBitmap, nullptr);
  const int w0 = std::max(Lines(Graduation(0, 0)), Lines(Graduation(0, 65536)));
  EXPECT_EQ(AnnotationBitmapLines, w0 + 16 + 64);
  EXPECT_EQ(AnnotationBitmapLine, 0);
  EXPECT_EQ(AnnotationBitmapMode, 1);
  EXPECT_TRUE(AxisLine(8, 2, 400));
  EXPECT_TRUE(AxisLine(8, 400, 800));
}

TEST_F(ChannelPrintouts, LogicLaneNamesRunAlongTheirLanes) {
  EXPECT_EQ(DrawLogicLaneNames(), 0) << "no logic band";
  LogicBandShown = 1;
  LogicLaneCount = 2;
  ::Setup.ValidChannels.LogicChannelsOn = 1;
  ::Setup.ValidChannels.LogicChannelCount = 2;
  std::memcpy(::Setup.LogicChannelNames[0], "Door                ", 20);
  std::memcpy(::Setup.LogicChannelNames[1], "Pump motor          ", 20);
  EXPECT_EQ(DrawLogicLaneNames(), 16 * 10);
  // The lanes are the last four bytes of the chart dots: the names start a
  // glyph's width before the middle of each lane.
  EXPECT_GT(DotsIn(0, 64, 740, 772), 0);
  EXPECT_GT(DotsIn(64, 160, 756, 788), 0) << "the longer name goes on";
  EXPECT_EQ(DotsIn(64, 160, 740, 756), 0) << "the first ended after 4 characters";
  EXPECT_EQ(DotsIn(0, 4800, 0, 740), 0);
  LogicBandShown = 0;
  LogicLaneCount = 0;
}

TEST_F(ChannelPrintouts, PlotScalesHaveTenDivisionsAndLeaveOutTheXChannel) {
  PlotFrame.BandStart = 0;
  PlotFrame.HeightDots = 800;
  ChannelSetAdd(PlotFrame.Channels.Set, 0);
  ChannelSetAdd(PlotFrame.Channels.Set, 1);
  ChannelSetAdd(PlotFrame.Channels.Set, 3);  // not in the setup's selection
  Select({0, 1, 2});
  ::Setup.XyFlag = 1;
  ::Setup.XyChannelX = 1;
  const int x = DrawPlotScales(100);
  EXPECT_EQ(ScaleStartLine, 100);
  int w = 0;
  for (int k = 0; k <= 10; ++k) w = std::max(w, Lines(Graduation(0, k * 65536 / 10)));
  EXPECT_EQ(x, w + 16 + 32) << "A1 alone";
  for (int k = 1; k <= 10; ++k)
    for (int l = 104; l <= 108; ++l) EXPECT_TRUE(Dot(l, 80 * k)) << k;
  EXPECT_TRUE(AxisLine(108, 2, 800));
  // No band edges run along the values of a plot scale.
  EXPECT_FALSE(Dot(109 + w / 2, 800));

  // Without the XY flag only the Y channel.
  AllocAnnotationBitmap();
  ::Setup.XyFlag = 0;
  ::Setup.XyChannelY = 2;
  Range(2, 0.0f, 1.0f);
  w = 0;
  for (int k = 0; k <= 10; ++k) w = std::max(w, Lines(Graduation(2, k * 65536 / 10)));
  EXPECT_EQ(DrawPlotScales(0), w + 16 + 32);
}

class PlotTimeBitmap : public ChannelPrintouts {
 protected:
  void SetUp() override {
    ChannelPrintouts::SetUp();
    saved_width_ = ChartWidth;
    saved_step_ = MajorTimeStep;
    saved_column_ = ColumnTime;
    ChartWidth = 1000;
    ColumnTime = 1000.0f;
    TimeAxisClockOffset = 0.0f;
    TriggerTimeOffset = 0.0f;
  }
  void TearDown() override {
    MajorTimeStep = saved_step_;
    ChartWidth = saved_width_;
    ColumnTime = saved_column_;
    ChannelPrintouts::TearDown();
  }
  uint16_t saved_width_ = 0;
  float saved_step_ = 0.0f, saved_column_ = 0.0f;
  // The major grid line marks dot 645 only.
  static void MarkMajorLine() { PaperGridPatterns[kGridMajor][20] = 1u << 5; }
};

TEST_F(PlotTimeBitmap, LabelsFollowTheMajorStepAndStopAfterTenThousand) {
  MarkMajorLine();
  // 2,000 lines over 1,000 columns of 1 ms: 1 ms a line; a 100 ms step puts
  // a label every 100 lines.
  MajorTimeStep = 100000.0f;
  DrawPlotTimeLabels(2000, 3);
  // (The grid cycle puts the major line under lines 79 and 80 of every 80.)
  for (int l = 0; l < 2000; ++l) EXPECT_EQ(Dot(l, 645), l % 100 < 2 || (l + 1) % 80 < 2) << "line " << l;
  EXPECT_GT(DotsIn(0, 16, 3, 35), 0) << "the first label";
  EXPECT_GT(DotsIn(1000, 1100, 3, 35), 0);

  // A step of a thousandth of a line: 10,000 labels cover 10 lines, then the
  // labels stop.
  AllocAnnotationBitmap();
  MajorTimeStep = 1.0f;
  DrawPlotTimeLabels(2000, 3);
  EXPECT_TRUE(Dot(0, 645));
  EXPECT_TRUE(Dot(9, 645));
  for (int l = 12; l < 2000; ++l) ASSERT_EQ(Dot(l, 645), (l + 1) % 80 < 2) << "line " << l;
}

TEST_F(PlotTimeBitmap, NoStepOrNoColumnTimeDrawsNoLabelsButTheGrid) {
  MarkMajorLine();
  PaperGridPatterns[kGridPlain1][3] = 1;  // dot 96
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float major, column;
  } cases[] = {{0.0f, 1000.0f}, {-5.0f, 1000.0f}, {nan, 1000.0f}, {inf, 1000.0f}, {100000.0f, 0.0f}, {100000.0f, nan}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.major);
    SCOPED_TRACE(c.column);
    AllocAnnotationBitmap();
    MajorTimeStep = c.major;
    ColumnTime = c.column;
    DrawPlotTimeLabels(400, 3);
    EXPECT_EQ(DotsIn(0, 4800, 0, 95), 0) << "no label";
    EXPECT_EQ(DotsIn(1, 79, 645, 646), 0) << "no major line but the grid's (lines 0, 79)";
    EXPECT_TRUE(Dot(1, 96)) << "the grid";
  }
  // No lines: nothing at all.
  AllocAnnotationBitmap();
  MajorTimeStep = 100000.0f;
  ColumnTime = 1000.0f;
  DrawPlotTimeLabels(0, 3);
  EXPECT_EQ(DotsIn(0, 4800, 0, 832), 0);
}

TEST_F(PlotTimeBitmap, TheGridCyclePicksOnePatternLinePerLine) {
  // The cycle as a table: in each group of eight lines X, X, plain 1, plain
  // 1, plain 2, plain 2, plain 1, plain 1.
  EXPECT_EQ(PaperGridCycle[0], kGridMajor);
  EXPECT_EQ(PaperGridCycle[1], kGridMajor);
  EXPECT_EQ(PaperGridCycle[40], kGridHalf);
  EXPECT_EQ(PaperGridCycle[41], kGridHalf);
  EXPECT_EQ(PaperGridCycle[8], kGridMinor);
  EXPECT_EQ(PaperGridCycle[79], kGridPlain1);
  for (int i = 0; i < 80; ++i) {
    const int in = i % 8;
    const uint8_t want = in < 2 ? (i < 2 ? kGridMajor : (i / 8 == 5 ? kGridHalf : kGridMinor))
                                : (in == 4 || in == 5 ? kGridPlain2 : kGridPlain1);
    EXPECT_EQ(PaperGridCycle[i], want) << i;
  }
  // Line l of a plot takes entry l + 1: each pattern line marks its own dot.
  for (int p = 0; p < kPaperGridLines; ++p) PaperGridPatterns[p][0] = 1u << (p + 1);
  MajorTimeStep = 0.0f;  // no labels
  DrawPlotTimeLabels(170, 3);
  for (int l = 0; l < 170; ++l) {
    const int k = (l + 1) % 80;
    for (int p = 0; p < kPaperGridLines; ++p) EXPECT_EQ(Dot(l, p + 1), p == PaperGridCycle[k]) << l << " " << p;
  }
  EXPECT_EQ(DotsIn(170, 4800, 0, 832), 0);
}

TEST_F(PlotTimeBitmap, TheTriggerMarkAndTheFirstLine) {
  for (auto& line : PaperGridPatterns)
    for (uint32_t& w : line) w = 0xFFFFFFFFu;
  MajorTimeStep = 0.0f;
  PlotFrame.FirstSample = 1000;
  PlotFrame.SampleCount = 1000;
  PlotFrame.TriggerSample = 1500;
  ComposePlotTimeBitmap(400);
  ASSERT_NE(AnnotationBitmap, nullptr);
  EXPECT_EQ(AnnotationBitmap[0], 12u) << "of dots 0..31 only 2 and 3";
  EXPECT_EQ(AnnotationBitmapMode, 1);
  EXPECT_EQ(AnnotationBitmapLine, 0);
  EXPECT_EQ(AnnotationBitmap[1 * kAnnotationLineWords], 0xFFFFFFFEu) << "the grid, dot 0 clear";

  // 500 samples after the first of 1,000 over 400 lines: line 100.
  for (auto& line : PaperGridPatterns)
    for (uint32_t& w : line) w = 0;
  ComposePlotTimeBitmap(400);
  for (int l = 0; l < 400; ++l)
    for (int w = 0; w < kAnnotationLineWords; ++w)
      ASSERT_EQ(AnnotationBitmap[l * kAnnotationLineWords + w],
                l == 100 || l == 101 ? 0xFC00FC00u : (l == 0 && w == 0 ? 12u : 0u))
          << l << " " << w;
  // A trigger before the plotted range has no mark.
  PlotFrame.TriggerSample = 10;
  ComposePlotTimeBitmap(400);
  EXPECT_EQ(DotsIn(1, 4800, 0, 832), 0);
}

TEST_F(ChannelPrintouts, DirectTextsGoIntoTheBitmap) {
  DirectTextLine = 100;
  DirectTextDot = 10;
  AnnotationDirectText = 1;
  char text[64] = "AB";
  AddPrintAnnotation(5, 40, text);
  EXPECT_EQ(PrintAnnotationTable[5].position, -1) << "not stored";
  // Padded to 24 characters, at dot 40 from line 100.
  EXPECT_EQ(DirectTextEndLine, 100 + 24 * 16);
  EXPECT_EQ(DirectTextDot, 6);
  EXPECT_GT(DotsIn(100, 132, 40, 72), 0);
  EXPECT_EQ(DotsIn(0, 100, 0, 832), 0);
  AnnotationDirectText = 0;
}

}  // namespace
