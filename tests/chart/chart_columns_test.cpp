// The chart's buffers and column drawing on a synthetic trace ring: clearing,
// the pixel of a colour word, the scroll, where rows land, short and long
// rows, thickness, gaps, the jump to the special inputs, the logic lanes, the
// threshold marks and the presentation into the trace surface.
#include "chart/chart_columns.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <gtest/gtest.h>
#include <thread>

#include "acquisition/channel_scales.h"
#include "acquisition/module_bus.h"
#include "acquisition/recorder_state.h"
#include "acquisition/run_display.h"
#include "acquisition/trigger_condition.h"
#include "analysis/network_quantities.h"
#include "chart/chart_buffers.h"
#include "chart/chart_layout.h"
#include "chart/chart_overlays.h"
#include "chart/chart_render.h"
#include "chart/chart_services.h"
#include "chart/display_trigger.h"
#include "core/colour_word.h"
#include "core/engine_locks.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/startup.h"
#include "platform/screen/screen.h"
#include "recording/recording_services.h"
#include "recording/replay_cursors.h"
#include "settings/display_texts.h"
#include "settings/run_menu_pages.h"
#include "support/acq_support.h"
#include "support/display_side_reset.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/shared_xaml_objects.h"

namespace chart_test {

constexpr uint32_t kRed = 0x0000FF;
constexpr uint32_t kGreen = 0x00FF00;

class ChartColumns : public ::testing::Test {
 protected:
  void SetUp() override {
    acq_test::ResetAcquisitionControl();
    qar_test::ResetDisplaySide();
    ResetChartBuffersState();
    ResetChartColumnsState();
    ResetChartLayoutState();
    AllocDrawingBuffers();
    CurrentPageId = kPageFt;
    ChartWidth = 1000;
    ChartHeight = 480;
    TraceColumnCount = 1000;
    FittedChannelCount = 20;
    ::Setup.BackgroundColour = 0x000000;
    ::Setup.GridColour = 0xFFFFFF;
    DisplayedChannels[0] = {};
    ::Setup.ValidChannels = {};
    Show(0, kRed);
    ChartColumnTime = 1000.0f;  // the row time
    ColumnTime = 1000.0f;
    ResetChartScroll();
    TraceRingNewest = 0;
    LastDrawnRow = 0;
    ClearChartBuffers();
  }
  void TearDown() override {
    ResetChartBuffersState();
    ResetChartColumnsState();
    ResetChartLayoutState();
    qar_test::ResetDisplaySide();
  }
  static void Show(uint8_t ch, uint32_t colour) {
    // -10 .. 10 over the band, 0.001 per word around 32768.
    ChannelWordGain[ch] = 0.001f;
    ChannelWordOffset[ch] = 32768.0f;
    ChannelMinTable[ch] = -10.0f;
    ChannelMaxTable[ch] = 10.0f;
    ChannelSetAdd(DisplayedChannels[0].Set, ch);
    ChannelSetAdd(::Setup.ValidChannels.Set, ch);
    ::Setup.ChannelColour[ch] = colour;
  }
  // Rows 0..n-1 of the ring carry f(row) for channel ch, and row n was
  // written last: a pass draws rows LastDrawnRow .. newest - 1.
  template <class F>
  static void FillRows(uint8_t ch, int n, F f) {
    for (int r = 0; r <= n; ++r) TraceRing[r][ch] = f(r);
    TraceRingNewest = static_cast<int16_t>(n);
  }
  static uint32_t Px(int x, int y) { return ChartFrameBuffer[static_cast<size_t>(y) * FrameWidth + x]; }
  static uint32_t Work(int x, int y) { return ChartWorkBuffer[static_cast<size_t>(y) * FrameWidth + x]; }
  // The rows of column x holding the given pixel.
  static std::vector<int> RowsOf(int x, uint32_t pixel) {
    std::vector<int> rows;
    for (int y = 0; y < FrameHeight; ++y)
      if (Px(x, y) == pixel) rows.push_back(y);
    return rows;
  }
  // The screen row of a raw value of channel ch on the whole-height band.
  static int RowOf(uint8_t ch, uint16_t raw) {
    uint16_t v = RawToDisplayWordWithSource(ch, raw, 0);
    if (v == 65535) v = 65534;
    return static_cast<int>((65535u - v) * static_cast<double>(ChartHeight) / 65536.0);
  }
};

TEST(ChartColour, OneConversionForChartAndBrushes) {
  struct Case {
    uint32_t word, pixel;
  } cases[] = {
      {0x0000FF, 0xFFFF0000},  // red (bits 0-7 of the word)
      {0x00FF00, 0xFF00FF00},  // green
      {0xFF0000, 0xFF0000FF},  // blue
      {0xFFFF00, 0xFF00FFFF},  // cyan, the factory cursor colour
      {0x000000, 0xFF000000},  // black, the factory background
      {0xFFFFFF, 0xFFFFFFFF},  // white, the factory grid
      {0x123456, 0xFF563412},
  };
  for (const Case& c : cases) EXPECT_EQ(ColorToArgb(c.word), c.pixel) << std::hex << c.word;
}

TEST_F(ChartColumns, ClearingZeroesBothBuffersAndTheColumn) {
  std::fill_n(ChartWorkBuffer, FrameBytes / 4, 0x12345678u);
  std::fill_n(ChartFrameBuffer, FrameBytes / 4, 0x9ABCDEF0u);
  ColumnPos = LastColumnPos = 7;
  ClearChartBuffers();
  EXPECT_EQ(FrameBytes, 2457600u);
  EXPECT_EQ(std::count(ChartWorkBuffer, ChartWorkBuffer + FrameBytes / 4, 0u), FrameBytes / 4);
  EXPECT_EQ(std::count(ChartFrameBuffer, ChartFrameBuffer + FrameBytes / 4, 0u), FrameBytes / 4);
  EXPECT_EQ(ColumnPos, 0);
  EXPECT_EQ(LastColumnPos, 0);
}

TEST_F(ChartColumns, ScrollShiftsExactlyNColumnsAndPaintsTheStrip) {
  ::Setup.BackgroundColour = kGreen;
  for (int y = 0; y < FrameHeight; ++y)
    for (int x = 0; x < FrameWidth; ++x) ChartWorkBuffer[y * FrameWidth + x] = static_cast<uint32_t>(y * 10000 + x);
  for (uint16_t n : {1, 3, 17}) {
    std::vector<uint32_t> before(ChartWorkBuffer, ChartWorkBuffer + FrameBytes / 4);
    ScrollChartBuffer(n);
    for (int y : {0, 100, 479}) {
      for (int x : {0, 500, FrameWidth - n - 1}) EXPECT_EQ(Work(x, y), before[y * FrameWidth + x + n]) << n;
      for (int x = FrameWidth - n; x < FrameWidth; ++x) EXPECT_EQ(Work(x, y), ColorToArgb(kGreen));
    }
    // The rows below the chart hold no traces: they are not moved.
    for (int x : {0, FrameWidth - n}) EXPECT_EQ(Work(x, 480), before[480 * FrameWidth + x]) << n;
  }
  VerticalChartMode = 1;
  std::vector<uint32_t> before(ChartWorkBuffer, ChartWorkBuffer + FrameBytes / 4);
  ScrollChartBuffer(2);
  EXPECT_EQ(Work(10, 2), before[10]);
  EXPECT_EQ(Work(10, 1), ColorToArgb(kGreen));
}

TEST_F(ChartColumns, ThreeRowsLandInColumnsThreeTwoOne) {
  ::Setup.BackgroundColour = kGreen;
  FillRows(0, 3, [](int) { return uint16_t{30000}; });
  DrawNewChartColumns();
  const uint32_t red = ColorToArgb(kRed);
  const int y = RowOf(0, 30000);
  for (int pos : {3, 2, 1}) EXPECT_EQ(Px(ChartWidth - 1 - pos, y), red) << pos;
  // The rightmost column keeps what scrolled in; the frame's last columns the strip.
  EXPECT_NE(Px(ChartWidth - 1, y), red);
  EXPECT_EQ(Px(FrameWidth - 1, y), ColorToArgb(kGreen));
  EXPECT_EQ(Px(ChartWidth - 5, y), 0u);  // nothing scrolled in before
  EXPECT_EQ(LastDrawnRow, 3);
  EXPECT_EQ(LastColumnPos, 1);
  // The next pass scrolls the picture: the old points move left.
  FillRows(0, 4, [](int) { return uint16_t{30000}; });
  DrawNewChartColumns();
  EXPECT_EQ(Px(ChartWidth - 5, y), red);
  EXPECT_EQ(Px(ChartWidth - 2, y), red);
  EXPECT_NE(Px(ChartWidth - 1, y), red);
}

TEST_F(ChartColumns, ShortRowsShareAColumnAndLongRowsSpanSeveral) {
  // Two rows per column: one segment joins both values.
  ChartColumnTime = 500.0f;
  FillRows(0, 4, [](int r) { return static_cast<uint16_t>(r % 2 ? 10000 : 50000); });
  DrawNewChartColumns();
  const uint32_t red = ColorToArgb(kRed);
  std::vector<int> rows = RowsOf(ChartWidth - 1 - 1, red);
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.front(), RowOf(0, 50000));
  EXPECT_EQ(rows.back(), RowOf(0, 10000));
  EXPECT_EQ(static_cast<int>(rows.size()), rows.back() - rows.front() + 1);

  // A row three columns long is drawn into each of them.
  RedrawChart();
  ChartColumnTime = 3000.0f;
  ResetChartTimeBase();
  ClearChartBuffers();
  LastDrawnRow = 0;
  FillRows(0, 2, [](int) { return uint16_t{20000}; });
  DrawNewChartColumns();
  const int y = RowOf(0, 20000);
  int drawn = 0;
  for (int x = ChartWidth - 8; x < ChartWidth; ++x) drawn += Px(x, y) == red;
  EXPECT_EQ(drawn, 6);
}

// A row drawn in one pass and again in the next (a redraw) is converted anew:
// the second picture shows the ring's new value and the new scale.
TEST_F(ChartColumns, ARowDrawnAgainInALaterPassTakesItsNewSamples) {
  FillRows(0, 1, [](int) { return uint16_t{30000}; });
  DrawNewChartColumns();
  const uint32_t red = ColorToArgb(kRed);
  const int x = ChartWidth - 1 - 1;
  EXPECT_EQ(RowsOf(x, red), std::vector<int>{RowOf(0, 30000)});
  TraceRing[0][0] = 40000;
  RedrawChart();
  EXPECT_EQ(RowsOf(x, red), std::vector<int>{RowOf(0, 40000)});
  ChannelWordGain[0] = 0.002f;
  RedrawChart();
  EXPECT_EQ(RowsOf(x, red), std::vector<int>{RowOf(0, 40000)});
  EXPECT_NE(RowOf(0, 40000), RowOf(0, 30000));
}

TEST_F(ChartColumns, ThicknessWidensTheSegment) {
  struct Case {
    uint8_t thickness;
    int rows;
  } cases[] = {{1, 1}, {3, 4}, {4, 5}};
  for (const Case& c : cases) {
    TraceThickness[0] = c.thickness;
    RedrawChart();
    LastDrawnRow = 0;
    ResetChartTimeBase();
    ClearChartBuffers();
    FillRows(0, 3, [](int) { return uint16_t{30000}; });
    DrawNewChartColumns();
    const std::vector<int> rows = RowsOf(ChartWidth - 1 - 2, ColorToArgb(kRed));
    EXPECT_EQ(static_cast<int>(rows.size()), c.rows) << int(c.thickness);
  }
}

TEST_F(ChartColumns, MissingValuesLeaveAGap) {
  FillRows(0, 6, [](int r) { return static_cast<uint16_t>(r == 2 || r == 3 ? 65535 : 30000); });
  DrawNewChartColumns();
  const uint32_t red = ColorToArgb(kRed);
  // Row r lands in ColumnPos 6 - r: rows 2 and 3 leave columns 4 and 3 empty.
  EXPECT_EQ(RowsOf(ChartWidth - 1 - 5, red).size(), 1u);
  EXPECT_TRUE(RowsOf(ChartWidth - 1 - 4, red).empty());
  EXPECT_TRUE(RowsOf(ChartWidth - 1 - 3, red).empty());
  // The next point is not joined across the gap.
  EXPECT_EQ(RowsOf(ChartWidth - 1 - 2, red).size(), 1u);
}

// A column joins the points of the column drawn last (LastDrawnColumn) with
// a line; once a refresh, the run menu's "Tracé" "Oui", a run reset or
// another thread has cleared it, the next column starts every trace and
// logic lane anew, though the history still holds the old points.
TEST_F(ChartColumns, TheNextPointJoinsTheLastDrawnColumnUnlessItWasCleared) {
  // One logic lane of 40 rows between the thin trace above and the thick
  // one below (again after a run reset has laid the chart out anew).
  auto layout = [] {
    ChartWidth = 1000;
    ChartHeight = 480;
    LogicBandShown = 1;
    LogicLaneCount = 1;
    TraceArea.LogicBandTop = 240.0f;
    TraceArea.LogicBandHeight = 42.0f;
  };
  ::Setup.LogicColours[0] = kGreen;
  Show(1, 0xFF0000);
  TraceThickness[1] = 3;
  struct Case {
    const char* name;
    void (*between)();
    bool joined;
  } cases[] = {
      {"nothing in between", [] {}, true},
      {"a trace refresh in the record view",
       [] {
         RecordViewActive = 1;
         RequestTraceRefresh();
         RecordViewActive = 0;
       },
       false},
      {"\"Tracé\" \"Oui\"", [] { OnRunTraceOnItem(0, 0, 0); }, false},
      {"a clear from another thread", [] { std::thread([] { LastDrawnColumn = 65535; }).join(); }, false},
      {"a run reset", [] { ResetRunState(); }, false},
  };
  const uint32_t red = ColorToArgb(kRed), blue = ColorToArgb(0xFF0000), green = ColorToArgb(kGreen);
  // The thin trace in rows 19..210, the thick one in rows 306..450.
  constexpr uint16_t kOld = 34000, kNew = 42000, kNext = 40000;
  constexpr uint16_t kThickOld = 24000, kThickNew = 30000, kThickNext = 29000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    layout();
    ResetChartScroll();
    ClearChartBuffers();
    // Three points high, the lane high.
    for (int r = 0; r <= 3; ++r) {
      TraceRing[r][0] = kOld;
      TraceRing[r][1] = kThickOld;
      TraceRing[r][244] = 1;
    }
    TraceRingNewest = 3;
    DrawNewChartColumns();
    EXPECT_EQ(LastDrawnColumn, 1);  // the last point went into ColumnPos 1
    c.between();
    layout();
    // The next three points low, the lane low; they land in ColumnPos 3, 2, 1.
    const int first = LastDrawnRow;
    for (int r = first; r <= first + 3; ++r) {
      TraceRing[r][0] = r == first ? kNew : kNext;
      TraceRing[r][1] = r == first ? kThickNew : kThickNext;
      TraceRing[r][244] = 0;
    }
    TraceRingNewest = static_cast<int16_t>(first + 3);
    DrawNewChartColumns();
    const int x = ChartWidth - 1 - 3, y_old = RowOf(0, kOld), y_new = RowOf(0, kNew), y_next = RowOf(0, kNext);
    ASSERT_LT(y_new, y_old);
    std::vector<int> rows = RowsOf(x, red);
    ASSERT_FALSE(rows.empty());
    if (c.joined) {
      EXPECT_EQ(rows.front(), y_new);
      EXPECT_EQ(rows.back(), y_old);
      EXPECT_EQ(static_cast<int>(rows.size()), y_old - y_new + 1);
      // The thick trace spans both points too, the lane shows the edge.
      EXPECT_GE(RowsOf(x, blue).back(), RowOf(1, kThickOld));
      rows = RowsOf(x, green);
      ASSERT_EQ(rows.size(), 41u);
      EXPECT_EQ(rows.front(), 240);
      EXPECT_EQ(rows.back(), 280);
    } else {
      EXPECT_EQ(rows, std::vector<int>{y_new});
      EXPECT_LT(RowsOf(x, blue).back(), RowOf(1, kThickOld));
      EXPECT_EQ(RowsOf(x, green), (std::vector<int>{280, 281}));  // the low level, no edge
    }
    // Fresh or not, the next point joins the one before it.
    rows = RowsOf(x + 1, red);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front(), y_new);
    EXPECT_EQ(rows.back(), y_next);
    EXPECT_EQ(static_cast<int>(rows.size()), y_next - y_new + 1);
    EXPECT_EQ(LastDrawnColumn, 1);
  }
}

TEST_F(ChartColumns, AfterTheFittedInputsTheSpecialInputsFollow) {
  Show(25, kGreen);   // an input of a module that is not fitted
  Show(200, kGreen);  // the first special input
  for (int r = 0; r <= 3; ++r) {
    TraceRing[r][0] = 30000;
    TraceRing[r][25] = 36000;
    TraceRing[r][200] = 40000;
  }
  TraceRingNewest = 3;
  DrawNewChartColumns();
  const int x = ChartWidth - 1 - 2;
  EXPECT_FALSE(RowsOf(x, ColorToArgb(kGreen)).empty());  // channel 200
  FittedChannelCount = 40;
  ::Setup.ChannelColour[200] = 0x000080;
  RedrawChart();
  // Channel 25 is drawn once its module is fitted; 200 too.
  EXPECT_FALSE(RowsOf(x, ColorToArgb(kGreen)).empty());
  EXPECT_FALSE(RowsOf(x, ColorToArgb(0x000080)).empty());
  Show(25, 0x008000);
  FittedChannelCount = 20;
  RedrawChart();
  EXPECT_TRUE(RowsOf(x, ColorToArgb(0x008000)).empty());
}

// A viewed power-network record holds analysis entries: an entry that
// traces a channel takes that channel's range, a quantity its own scale as a
// signed value. Live, or outside the analysis, the entries are channels.
TEST_F(ChartColumns, AViewedNetworkRecordScalesItsEntriesAsQuantities) {
  const float saved[3] = {QuantityScales[1], QuantityRangeLow[1], QuantityRangeHigh[1]};
  Show(1, kGreen);
  Show(3, kGreen);
  ChannelWordGain[3] = 0.002f;  // channel 3's range differs from entry 0's
  ChannelWordOffset[3] = 30000.0f;
  ::Setup.EpaParamWords[0] = 7u | (3u << 10);  // entry 0: the trace of channel 3
  ::Setup.EpaParamWords[1] = 2u;               // entry 1: a quantity
  QuantityScales[1] = 0.5f;
  QuantityRangeLow[1] = -1000.0f;
  QuantityRangeHigh[1] = 1000.0f;
  ::Setup.EpaParamMin[1] = 0.0f;
  ::Setup.EpaParamMax[1] = 10000.0f;
  TraceRing[4][0] = 31000;
  TraceRing[4][1] = static_cast<uint16_t>(-400);  // a signed quantity value
  struct Case {
    uint8_t network, record_view;
    uint16_t entry0, entry1;
  };
  const Case cases[] = {
      {1, 1, RawToDisplayWordWithSource(3, 31000, 0), ScaleToScreenU16(-400, 1)},
      {1, 0, RawToDisplayWordWithSource(0, 31000, 0), RawToDisplayWordWithSource(1, 65136, 0)},
      {0, 1, RawToDisplayWordWithSource(0, 31000, 0), RawToDisplayWordWithSource(1, 65136, 0)},
  };
  ASSERT_NE(cases[0].entry0, cases[1].entry0);
  ASSERT_NE(cases[0].entry1, cases[1].entry1);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "network " << int(c.network) << " record view " << int(c.record_view));
    ::Setup.NetworkAnalysisMode = c.network;
    RecordViewActive = c.record_view;
    ComputeColumnSamples(kLivePass, 4);
    EXPECT_EQ(ColumnValues[0], c.entry0 == 65535 ? 65534 : c.entry0);
    EXPECT_EQ(ColumnValues[1], c.entry1 == 65535 ? 65534 : c.entry1);
  }
  ::Setup.NetworkAnalysisMode = 0;
  RecordViewActive = 0;
  QuantityScales[1] = saved[0];
  QuantityRangeLow[1] = saved[1];
  QuantityRangeHigh[1] = saved[2];
}

TEST_F(ChartColumns, LogicLanesDrawLevelsAndEdges) {
  LogicBandShown = 1;
  LogicLaneCount = 2;
  TraceArea.LogicBandTop = 100.0f;
  TraceArea.LogicBandHeight = 44.0f;  // lanes of (44 - 4) / 2 = 20 rows
  ::Setup.LogicColours[0] = kGreen;
  ::Setup.LogicColours[1] = 0xFF0000;
  // Lane 0 toggles every row; lane 1 stays low.
  for (int r = 1; r <= 5; ++r) TraceRing[r][244] = static_cast<uint16_t>(r & 1);
  TraceRing[0][244] = 0;
  TraceRingNewest = 5;
  TraceRing[1][0] = TraceRing[2][0] = TraceRing[3][0] = TraceRing[4][0] = TraceRing[5][0] = 65535;
  DrawNewChartColumns();
  // An edge spans the lane in every column.
  for (int pos : {1, 2, 3}) {
    const std::vector<int> rows = RowsOf(ChartWidth - 1 - pos, ColorToArgb(kGreen));
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front(), 100);
    EXPECT_EQ(rows.back(), 120);
  }
  // The low level alternates between 2 and 3 rows.
  const int even = static_cast<int>(RowsOf(ChartWidth - 1 - 2, ColorToArgb(0xFF0000)).size());
  const int odd = static_cast<int>(RowsOf(ChartWidth - 1 - 3, ColorToArgb(0xFF0000)).size());
  EXPECT_EQ(even, 3);
  EXPECT_EQ(odd, 2);
}

TEST_F(ChartColumns, ThresholdMarks) {
  ChannelMinTable[0] = -10.0f;
  ChannelMaxTable[0] = 10.0f;
  struct Case {
    float threshold;
    uint8_t flag;
    uint16_t raw, row;
  } cases[] = {
      {0.0f, 1, 32768, 240},      // the middle of the band
      {5.0f, 1, 49152, 120},      // three quarters up
      {5.0f, 0, 49152, 65535},    // not shown: the raw value only
      {-10.0f, 1, 65535, 65535},  // at the minimum
      {10.0f, 1, 65535, 65535},   // at the maximum
      {20.0f, 1, 65535, 65535},   // beyond it
  };
  for (const Case& c : cases) {
    ::Setup.ChannelThresholds[0][0] = c.threshold;
    ::Setup.ChannelThresholdFlags[0][0] = c.flag;
    ComputeThresholdMarks(0);
    EXPECT_EQ(ThresholdRawTable[0][0], c.raw) << c.threshold;
    EXPECT_EQ(ThresholdMarkRows[0][0], c.row) << c.threshold;
  }
  // A range of no width (NaN quotient) gives no threshold.
  ChannelMaxTable[0] = ChannelMinTable[0] = 0.0f;
  ::Setup.ChannelThresholds[0][0] = 0.0f;
  ComputeThresholdMarks(0);
  EXPECT_EQ(ThresholdRawTable[0][0], 65535);
  // The overlay draws a mark in every grid column.
  ChannelMinTable[0] = -10.0f;
  ChannelMaxTable[0] = 10.0f;
  ComputeThresholdMarks(0);
  GridPatternLines[4][5] = 1;
  FillRows(0, 2, [](int) { return uint16_t{65535}; });
  DrawNewChartColumns();
  EXPECT_EQ(Px(ChartWidth - 1 - 5, 240), ColorToArgb(kRed));
  EXPECT_EQ(Px(ChartWidth - 1 - 6, 240), 0u);
  // Outside the analysed record the network analysis keeps no threshold.
  ::Setup.NetworkAnalysisMode = 1;
  ComputeThresholdMarks(0);
  EXPECT_EQ(ThresholdRawTable[0][0], 65535);
  EXPECT_EQ(ThresholdMarkRows[0][0], 65535);
  ::Setup.NetworkAnalysisMode = 0;
}

TEST_F(ChartColumns, NoPixelOutsideTheBuffers) {
  ColumnPos = 2000;  // left of the chart
  DrawChartColumnSegment(0, 5000, kRed);
  EXPECT_EQ(Px(0, 0), 0u);  // the working buffer took it
  EXPECT_EQ(Work(0, ChartHeight), ColorToArgb(kRed));
  VerticalChartMode = 1;
  ColumnPos = 700;
  DrawChartColumnSegment(0, 2000, kRed);
  EXPECT_EQ(Work(FrameWidth - 1 > ChartHeight ? ChartHeight : FrameWidth - 1, FrameHeight - 1), ColorToArgb(kRed));
}

// The trace surface of a page: a bitmap and its pixel address.
struct AttachedSurface {
  AttachedSurface() {
    TraceSurface = plat::xaml::WriteableBitmap::Create(FrameWidth, FrameHeight);
    TraceSurfacePixels = TraceSurface->Lock();
    TraceSurface->Unlock();
  }
  ~AttachedSurface() {
    TraceSurfacePixels = nullptr;
    TraceSurface = nullptr;
  }
};

TEST_F(ChartColumns, PresentationCopiesTheFrameOnceOrSkipsWhenBusy) {
  // Without a surface nothing is copied.
  PresentDrawingBuffer();
  EXPECT_EQ(FramesPresented, 0u);
  AttachedSurface surface;
  ChartFrameBuffer[0] = 0xFF010203u;
  ChartFrameBuffer[FrameBytes / 4 - 1] = 0xFF040506u;
  const uint64_t version = TraceSurface->Version();
  PresentChartRegions();
  EXPECT_EQ(FramesPresented, 1u);
  EXPECT_EQ(TraceSurfacePixels[0], 0xFF010203u);
  EXPECT_EQ(TraceSurfacePixels[FrameBytes / 4 - 1], 0xFF040506u);
  EXPECT_GT(TraceSurface->Version(), version);

  // The page holds the lock: the frame is skipped, the pass does not wait.
  std::atomic<int> phase{0};
  std::thread page([&] {
    TraceSurfaceLock.Enter();
    phase = 1;
    while (phase != 2) std::this_thread::yield();
    TraceSurfaceLock.Leave();
  });
  while (phase != 1) std::this_thread::yield();
  ChartFrameBuffer[0] = 0xFF0A0B0Cu;
  PresentDrawingBuffer();
  EXPECT_EQ(FramesSkipped, 1u);
  EXPECT_EQ(TraceSurfacePixels[0], 0xFF010203u);
  phase = 2;
  page.join();
  PresentDrawingBuffer();  // the next pass shows the whole frame
  EXPECT_EQ(TraceSurfacePixels[0], 0xFF0A0B0Cu);
  EXPECT_EQ(FramesPresented, 2u);
}

// The older routines of the presentation: both buffers in the background,
// the strip at the right edge of the working buffer, and the rectangles
// around the legacy zoom window, each presented.
TEST_F(ChartColumns, TheOlderPresentationRoutinesPaintTheBackgroundAndPresentAroundTheZoomWindow) {
  ::Setup.BackgroundColour = kGreen;
  const uint32_t bg = ColorToArgb(kGreen);
  FillChartBuffersBackground();
  EXPECT_EQ(std::count(ChartWorkBuffer, ChartWorkBuffer + FrameBytes / 4, bg), FrameBytes / 4);
  EXPECT_EQ(std::count(ChartFrameBuffer, ChartFrameBuffer + FrameBytes / 4, bg), FrameBytes / 4);

  std::fill_n(ChartWorkBuffer, FrameBytes / 4, 0x12345678u);
  PaintChartRightColumns(5);
  for (int y : {0, 200, ChartHeight - 1}) {
    EXPECT_EQ(Work(FrameWidth - 6, y), 0x12345678u) << y;
    for (int x = FrameWidth - 5; x < FrameWidth; ++x) EXPECT_EQ(Work(x, y), bg) << x << "," << y;
  }
  EXPECT_EQ(Work(FrameWidth - 1, ChartHeight), 0x12345678u) << "below the chart nothing is painted";
  EXPECT_EQ(ChartFrameBuffer[0], bg) << "the frame buffer is not touched";

  AttachedSurface surface;
  struct Case {
    uint8_t vertical;
    ChartRect window;
    std::vector<ChartRect> regions;  // above, below, left, right (empty ones left out)
  };
  const Case cases[] = {
      {0, {100, 50, 200, 100}, {{0, 0, 1000, 50}, {0, 150, 1000, 330}, {0, 50, 100, 100}, {300, 50, 700, 100}}},
      // A window at the chart's top left corner: nothing above or left of it.
      {0, {0, 0, 1000, 60}, {{0, 60, 1000, 420}}},
      // A window past the chart's edge is cut at it.
      {0, {900, 400, 300, 200}, {{0, 0, 1000, 400}, {0, 400, 900, 80}}},
      // The vertical chart: the time axis runs down the rows, so the window's
      // x is a row and its y a column.
      {1, {100, 50, 200, 100}, {{0, 0, 480, 100}, {0, 300, 480, 300}, {0, 100, 50, 200}, {150, 100, 330, 200}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "vertical " << int(c.vertical) << " x " << c.window.x);
    VerticalChartMode = c.vertical;
    ZoomWindowArea = c.window;
    const uint32_t before = FramesPresented;
    ChartRect regions[4] = {};
    const int n = PresentRegionsAroundZoomWindow(regions);
    ASSERT_EQ(n, static_cast<int>(c.regions.size()));
    for (int i = 0; i < n; ++i) {
      EXPECT_EQ(regions[i].x, c.regions[i].x) << i;
      EXPECT_EQ(regions[i].y, c.regions[i].y) << i;
      EXPECT_EQ(regions[i].width, c.regions[i].width) << i;
      EXPECT_EQ(regions[i].height, c.regions[i].height) << i;
    }
    EXPECT_EQ(FramesPresented - before, static_cast<uint32_t>(n)) << "each region is one presentation";
  }
  VerticalChartMode = 0;
}

// The trace window's presentation: ten presentations, and the replay view's
// cursors drawn after each and once more when it redraws them.
TEST_F(ChartColumns, TheSlicedPresentationDrawsTheCursorsAfterEverySlice) {
  AttachedSurface surface;
  ResetReplayCursorsState();
  for (uint8_t flag : {0, 1}) {
    SCOPED_TRACE(int(flag));
    CursorRedrawFlag = flag;
    CursorMode = 1;
    PreviousCursorMode = 0;
    const uint32_t frames = FramesPresented, passes = CursorDrawPasses;
    PresentChartInSlices();
    EXPECT_EQ(FramesPresented - frames, 10u);
    EXPECT_EQ(CursorDrawPasses - passes, flag != 0 ? 11u : 0u);
    EXPECT_EQ(PreviousCursorMode, flag != 0 ? 1 : 0) << "the cursors take the cursor mode";
  }
  CursorRedrawFlag = 0;
  ResetReplayCursorsState();
}

// The background thread presents while the screen may be reading the
// surface (under the surface's own lock): the copy waits for the read.
TEST_F(ChartColumns, APresentationWaitsWhileTheScreenReadsTheSurface) {
  AttachedSurface surface;
  ChartFrameBuffer[0] = 0xFF010203u;
  PresentDrawingBuffer();
  ASSERT_EQ(TraceSurfacePixels[0], 0xFF010203u);
  ChartFrameBuffer[0] = 0xFF0A0B0Cu;
  TraceSurface->Lock();  // as the renderer holds it while it draws the image
  std::atomic<bool> presented{false};
  std::thread background([&] {
    PresentDrawingBuffer();
    presented = true;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(presented.load());
  EXPECT_EQ(TraceSurfacePixels[0], 0xFF010203u);
  TraceSurface->Unlock();
  background.join();
  EXPECT_EQ(TraceSurfacePixels[0], 0xFF0A0B0Cu);
  EXPECT_EQ(FramesPresented, 2u);
}

// The scrolling passes leave out the columns right of the chart once they
// hold the background everywhere: each pass must leave the working buffer,
// the frame buffer and the surface as passes over whole rows leave them,
// while the background colour changes, a page fills the surface, a pixel is
// put right of the chart and the chart widens.
TEST_F(ChartColumns, PassesThatLeaveOutTheColumnsRightOfTheChartDrawWhatWholeRowsDraw) {
  constexpr int kPasses = 90;
  constexpr int kRowsPerPass = 20;
  const size_t pixels = FrameBytes / 4;
  struct Picture {
    std::vector<uint32_t> work, frame, surface;
    size_t width = 0;            // the columns the pass covered
    float redrawn_right = 0.0f;  // the right edge of the surface's redraw request
  };
  auto run = [&](bool whole_rows) {
    ClearChartBuffers();
    ChartWidth = 572;
    ChartHeight = 480;
    ::Setup.BackgroundColour = 0x203040;
    for (int r = 0; r < 480; r += 40) GridPatternLines[1][r] = 1;
    for (int x = 0; x < 572; x += 30) GridPatternLines[4][x] = 2;
    ResetChartScroll();
    TraceRingNewest = 0;
    LastDrawnRow = 0;
    for (int r = 0; r < kTraceRingRows; ++r)
      TraceRing[r][0] = static_cast<uint16_t>(32768 + 20000 * std::sin(r / 15.0));
    AttachedSurface surface;
    std::vector<Picture> pictures;
    for (int pass = 0; pass < kPasses; ++pass) {
      if (pass == 40) ::Setup.BackgroundColour = 0x405060;
      if (pass == 70) {
        TraceSurface->Lock();
        std::fill_n(TraceSurfacePixels, pixels, 0xFF112233u);
        TraceSurface->Unlock();
        TraceSurface->Invalidate();
      }
      if (pass == 65) PutChartPixel(1000, 10, 0xFFFFFF);
      if (pass == 75) ChartWidth = 640;
      if (whole_rows) ForgetChartStrip();
      const size_t width = ScrollingPassWidth();
      TraceRingNewest = static_cast<int16_t>((TraceRingNewest + kRowsPerPass) % ChartRingRows());
      const uint64_t version = TraceSurface->ContentVersion();
      DrawNewChartColumns();
      plat::xaml::Rect redrawn;
      EXPECT_TRUE(TraceSurface->ChangedArea(version, TraceSurface->ContentVersion(), &redrawn));
      pictures.push_back({std::vector<uint32_t>(ChartWorkBuffer, ChartWorkBuffer + pixels),
                          std::vector<uint32_t>(ChartFrameBuffer, ChartFrameBuffer + pixels),
                          std::vector<uint32_t>(TraceSurfacePixels, TraceSurfacePixels + pixels), width,
                          redrawn.Right()});
    }
    return pictures;
  };
  const std::vector<Picture> whole = run(true);
  const std::vector<Picture> left_out = run(false);
  int passes_left_out = 0;
  for (int pass = 0; pass < kPasses; ++pass) {
    EXPECT_EQ(whole[pass].width, FrameWidth);
    passes_left_out += left_out[pass].width < FrameWidth;
    EXPECT_TRUE(whole[pass].work == left_out[pass].work) << "working buffer after pass " << pass;
    EXPECT_TRUE(whole[pass].frame == left_out[pass].frame) << "frame buffer after pass " << pass;
    EXPECT_TRUE(whole[pass].surface == left_out[pass].surface) << "surface after pass " << pass;
  }
  // Most passes leave the columns out: once the scroll has filled them, and
  // again after each change has been seen through a pass over whole rows.
  EXPECT_GT(passes_left_out, kPasses / 3);
  // Right after a change of the background, a pixel right of the chart or
  // the chart's width, the pass covers whole rows (a page's fill of the
  // surface is seen by the presentation itself).
  for (int pass : {40, 65, 75}) EXPECT_EQ(left_out[pass].width, FrameWidth) << "pass " << pass;
  EXPECT_EQ(left_out[70].width, 572u);
  // The screen is asked to redraw only the columns a pass covered.
  for (int pass = 0; pass < kPasses; ++pass) {
    if (pass != 70) {
      EXPECT_LE(left_out[pass].redrawn_right, float(left_out[pass].width)) << "pass " << pass;
    }
  }
  EXPECT_EQ(left_out[70].redrawn_right, float(FrameWidth));
}

// A redraw leaves rows the pass writes whole anyway to that pass (the
// scrolling chart's scroll and copy), and the working buffer, which a pass
// of the fixed time axis does not use, to whatever uses it next, instead of
// zeroing them first. After it, and after a scrolling pass that follows, the
// buffers and the surface must be what clearing everything and then drawing
// leaves, in every way the pass can go. The buffers hold an old picture and
// a mark in every pixel before, so a row left unzeroed shows.
TEST_F(ChartColumns, ARedrawDrawsWhatClearingThenDrawingDraws) {
  struct Case {
    const char* name;
    uint8_t vertical, frame_draw_mode;
    int16_t newest;  // 0: no row to draw, the pass returns at once
    uint16_t width;
  };
  const Case cases[] = {
      {"scrolling chart", 0, 0, 300, 572},
      {"whole frame wide", 0, 0, 300, 1024},
      {"nothing to draw", 0, 0, 0, 572},
      {"time axis fixed", 0, 1, 300, 572},
      {"time axis fixed, vertical", 1, 1, 300, 572},
      {"vertical chart", 1, 0, 300, 572},
  };
  const size_t pixels = FrameBytes / 4;
  struct Picture {
    std::vector<uint32_t> work, frame, surface;
  };
  // A direct reader of the working buffer first zeroes what a redraw still
  // owes it, as the drawing, the scroll and the copy do.
  auto take = [&] {
    SettleChartWork();
    return Picture{std::vector<uint32_t>(ChartWorkBuffer, ChartWorkBuffer + pixels),
                   std::vector<uint32_t>(ChartFrameBuffer, ChartFrameBuffer + pixels),
                   std::vector<uint32_t>(TraceSurfacePixels, TraceSurfacePixels + pixels)};
  };
  auto run = [&](const Case& c, bool clear_first) {
    ResetChartScroll();
    ChartWidth = c.width;
    ChartHeight = 480;
    VerticalChartMode = c.vertical;
    FrameDrawMode = c.frame_draw_mode;
    ::Setup.BackgroundColour = 0x203040;
    for (int r = 0; r < 480; r += 40) GridPatternLines[1][r] = 1;
    for (int r = 0; r < kTraceRingRows; ++r)
      TraceRing[r][0] = static_cast<uint16_t>(32768 + 20000 * std::sin(r / 15.0));
    AttachedSurface surface;
    // An old picture, a few passes of it, then a mark everywhere.
    ClearChartBuffers();
    TraceRingNewest = 0;
    LastDrawnRow = 0;
    for (int pass = 0; pass < 5; ++pass) {
      TraceRingNewest = static_cast<int16_t>(TraceRingNewest + 40);
      DrawNewChartColumns();
    }
    std::fill_n(ChartWorkBuffer, pixels, 0xFFABCDEFu);
    std::fill_n(ChartFrameBuffer, pixels, 0xFFFEDCBAu);
    TraceRingNewest = c.newest;
    if (clear_first) {
      LastDrawnRow = 0;
      ResetTraceColumnState();
      ClearChartBuffers();
      DrawNewChartColumns();
    } else {
      RedrawChart();
    }
    // The working buffer may still be owed its zeros: what the next pass
    // makes of it is compared below.
    std::vector<Picture> p{{{},
                            std::vector<uint32_t>(ChartFrameBuffer, ChartFrameBuffer + pixels),
                            std::vector<uint32_t>(TraceSurfacePixels, TraceSurfacePixels + pixels)}};
    // The scrolling chart takes over, from the start of the ring.
    FrameDrawMode = 0;
    ResetChartScroll();
    TraceRingNewest = 200;
    DrawNewChartColumns();
    p.push_back(take());
    VerticalChartMode = 0;
    return p;
  };
  for (const Case& c : cases) {
    const std::vector<Picture> cleared = run(c, true);
    const std::vector<Picture> redrawn = run(c, false);
    for (size_t i = 0; i < cleared.size(); ++i) {
      const char* when = i == 0 ? "after the redraw" : "after a scrolling pass";
      EXPECT_TRUE(cleared[i].work == redrawn[i].work) << c.name << ", " << when << ": working buffer";
      EXPECT_TRUE(cleared[i].frame == redrawn[i].frame) << c.name << ", " << when << ": frame buffer";
      EXPECT_TRUE(cleared[i].surface == redrawn[i].surface) << c.name << ", " << when << ": surface";
    }
    // The pass drew something where it had rows to draw.
    if (c.newest != 0) {
      const std::vector<uint32_t>& drawn = c.frame_draw_mode == 0 ? redrawn[0].work : redrawn[0].frame;
      EXPECT_NE(std::count(drawn.begin(), drawn.end(), 0u), static_cast<long>(pixels)) << c.name;
    }
  }
}

TEST_F(ChartColumns, APureRedChannelShowsRedOnTheSurface) {
  AttachedSurface surface;
  ::Setup.BackgroundColour = 0x000000;
  FillRows(0, 900, [](int r) { return static_cast<uint16_t>(32768 + 20000 * std::sin(r / 40.0)); });
  Show(1, kGreen);
  for (int r = 1; r <= 900; ++r) TraceRing[r][1] = static_cast<uint16_t>(r * 60);
  DrawNewChartColumns();
  int red = 0;
  for (size_t i = 0; i < FrameBytes / 4; ++i) red += TraceSurfacePixels[i] == 0xFFFF0000u;
  EXPECT_GT(red, 900);
  const char* out = std::getenv("QAR_CHART_PNG");
  if (out != nullptr) {
    EXPECT_TRUE(plat::screen::SavePng(out, TraceSurfacePixels, FrameWidth, FrameHeight, FrameWidth)) << out;
  }
}

// The go/no-go template's limit lines, drawn by the overlay pass in the
// template colour in the band of the first go/no-go channel shown; the
// points without limits are left out.
TEST_F(ChartColumns, TheTemplateLinesAreDrawnInTheTemplateColour) {
  for (int j = 0; j < kTemplatePoints; ++j) {
    const bool checked = j >= 100;
    GoNoGoTemplateImage[kTemplateLowerLine][j] = checked ? 16384 : kTemplateUnchecked;
    GoNoGoTemplateImage[kTemplateUpperLine][j] = checked ? 49152 : kTemplateUnchecked;
  }
  ::Setup.ChartColour4E7C = kGreen;  // the template colour
  ::Setup.ChannelSelection4E9C = {};
  ChannelSetAdd(::Setup.ChannelSelection4E9C.Set, 0);
  TemplateOverlayShown = 1;
  FrameDrawMode = 0;
  DrawChartOverlays();
  // Column x of the overlay shows template point 1000 - x, at pixel column
  // ChartWidth - 1 - x; the limits sit a quarter from the top and bottom.
  const uint32_t green = ColorToArgb(kGreen);
  EXPECT_EQ(RowsOf(ChartWidth - 1 - 500, green), (std::vector<int>{119, 359}));
  EXPECT_EQ(RowsOf(ChartWidth - 1 - 10, green), (std::vector<int>{119, 359}));
  EXPECT_TRUE(RowsOf(ChartWidth - 1 - 950, green).empty());  // point 50 is not checked
  const char* out = std::getenv("QAR_TEMPLATE_PNG");
  if (out != nullptr) {
    EXPECT_TRUE(plat::screen::SavePng(out, ChartFrameBuffer, FrameWidth, FrameHeight, FrameWidth)) << out;
  }
  TemplateOverlayShown = 0;
  ResetGoNoGoTemplateState();
}

// The template's lines are drawn as channels 0 and 1 would be: with fewer
// fitted inputs than that, only as many lines.
TEST_F(ChartColumns, TheTemplateLinesGoNoFurtherThanTheFittedInputs) {
  for (int j = 0; j < kTemplatePoints; ++j) {
    GoNoGoTemplateImage[kTemplateLowerLine][j] = 16384;
    GoNoGoTemplateImage[kTemplateUpperLine][j] = 49152;
  }
  ::Setup.ChartColour4E7C = kGreen;
  ::Setup.ChannelSelection4E9C = {};
  ChannelSetAdd(::Setup.ChannelSelection4E9C.Set, 0);
  TemplateOverlayShown = 1;
  FrameDrawMode = 0;
  const uint32_t green = ColorToArgb(kGreen);
  const struct {
    uint8_t fitted;
    std::vector<int> rows;
  } cases[] = {{0, {}}, {1, {359}}, {20, {119, 359}}};
  for (const auto& c : cases) {
    FittedChannelCount = c.fitted;
    ClearChartBuffers();
    DrawChartOverlays();
    EXPECT_EQ(RowsOf(ChartWidth - 1 - 500, green), c.rows) << int(c.fitted);
  }
  TemplateOverlayShown = 0;
  ResetGoNoGoTemplateState();
}

// On the XY graph the X channel's threshold is a dotted vertical line; the
// XY page's own grid picture, when the user shows one, takes the place of
// every overlay.
TEST_F(ChartColumns, TheXyThresholdLineGivesWayToTheXyPagesGridPicture) {
  ::Setup.GraphType = 1;
  XyGraphActive = 1;
  ::Setup.XyChannelX = 0;
  ::Setup.ChannelThresholds[0][0] = 5.0f;  // three quarters of -10 .. 10
  ::Setup.ChannelThresholdFlags[0][0] = 1;
  const uint32_t red = ColorToArgb(kRed);
  for (uint8_t picture : {0, 1}) {
    SCOPED_TRACE(int(picture));
    Prefs.ChartImageOn = picture;
    ClearChartBuffers();
    DrawChartOverlays();
    EXPECT_EQ(RowsOf(750, red).size(), picture ? 0u : 240u) << "every second row of the chart";
  }
  Prefs.ChartImageOn = 0;
  ::Setup.GraphType = 0;
  ::Setup.ChannelThresholds[0][0] = 0.0f;
  ::Setup.ChannelThresholdFlags[0][0] = 0;
}

}  // namespace chart_test
