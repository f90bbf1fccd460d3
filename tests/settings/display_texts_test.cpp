// The display-side texts: durations, exponent values, absolute times, the
// screen scale of power-network values, the display-trigger settings and the
// XY step.
#include "settings/display_texts.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <utility>

#include "acquisition/block_descriptor.h"
#include "acquisition/channel_scales.h"
#include "acquisition/module_bus.h"
#include "acquisition/replay_window.h"
#include "acquisition/trace_columns.h"
#include "analysis/network_quantities.h"
#include "chart/chart_buffers.h"
#include "chart/chart_layout.h"
#include "chart/chart_render.h"
#include "chart/display_trigger.h"
#include "chart/drawing_buffers.h"
#include "core/channel_groups.h"
#include "core/colour_word.h"
#include "core/lang_text.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/value_format.h"
#include "recording/recording_services.h"
#include "settings/legacy_menu.h"
#include "support/acq_support.h"
#include "support/display_side_reset.h"

namespace {

class DisplayTextsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    acq_test::ResetAcquisitionControl();
    qar_test::ResetDisplaySide();
    SetCurrentLanguage(kLangFrench);
  }
  void TearDown() override {
    SetCurrentLanguage(kLangFrench);
    RecordViewActive = 0;
    qar_test::ResetDisplaySide();
  }
  static std::string Duration(double t_us) {
    char text[32];
    FormatDurationText(text, t_us);
    return text;
  }
};

TEST_F(DisplayTextsTest, DurationTexts) {
  struct Row {
    double t_us;
    const char* text;
  };
  const Row rows[] = {
      {0.0, "0s"},          {250.0, "250µs"},        {1500.0, "1.5ms"},   {-1500.0, "-1.5ms"},
      {2500000.0, "2.5s"},  {90000000.0, "1.30min"}, {5.4e9, "1.30H"},    {129600.0e6, "1.12J"},
      {999.9996, "1000µs"}, {60000000.0, "1min"},    {59999999.0, "60s"}, {1250.0, "1.25ms"},
      {1125.0, "1.125ms"},  {1005.0, "1.005ms"},     {3.0e6, "3s"},
  };
  for (const Row& r : rows) EXPECT_EQ(Duration(r.t_us), r.text) << r.t_us;
  SetCurrentLanguage(kLangGerman);
  EXPECT_EQ(Duration(129600.0e6), "1.12T");
}

TEST_F(DisplayTextsTest, ExponentValuesAndTimeValues) {
  char text[32];
  FormatExponentValue(text, 9999.9f);
  EXPECT_STREQ(text, "9999");
  FormatExponentValue(text, 10000.0f);
  EXPECT_STREQ(text, "1.0E+04");
  FormatExponentValue(text, -12.7f);
  EXPECT_STREQ(text, " -12");
  // A replayed record without a time base gives the plain number.
  RecordViewActive = 1;
  CurrentBlock.BlockSamplePeriod = 0.0f;
  FormatTimeValue(text, 1500.0f);
  EXPECT_STREQ(text, "1500");
  CurrentBlock.BlockSamplePeriod = 10.0f;
  FormatTimeValue(text, 1500.0f);
  EXPECT_STREQ(text, "1.5ms");
}

TEST_F(DisplayTextsTest, AbsoluteTimesCrossTheYear) {
  const uint8_t start[6] = {59, 59, 23, 31, 11, 25};  // 31 December 2025, 23:59:59
  std::memcpy(CurrentBlock.BlockStartTime, start, 6);
  CurrentBlock.BlockStartMilliseconds = 0;
  char date[32];
  char time[32];
  ::Setup.DateFormat = 0;
  FormatAbsoluteTime(date, time, 1.0f);
  EXPECT_STREQ(date, "01/01/26");
  EXPECT_STREQ(time, "00:00:00");
  ::Setup.DateFormat = 2;
  FormatAbsoluteTime(date, time, 3661.0f);
  EXPECT_STREQ(date, "26/01/01");
  EXPECT_STREQ(time, "01:01:00");
}

TEST_F(DisplayTextsTest, ThePowerNetworkScreenScaleNeverGives65535) {
  QuantityScales[0] = 1.0f;
  QuantityRangeLow[0] = 0.0f;
  QuantityRangeHigh[0] = 10000.0f;
  ::Setup.EpaParamMin[0] = 0.0f;
  ::Setup.EpaParamMax[0] = 10000.0f;
  EXPECT_EQ(ScaleToScreenU16(10000, 0), 65534);
  EXPECT_EQ(ScaleToScreenU16(5000, 0), 32768);
  EXPECT_EQ(ScaleToScreenU16(-5, 0), 0);
  QuantityRangeHigh[0] = 0.0f;  // a zero span counts as 1
  EXPECT_EQ(ScaleToScreenU16(0, 0), 0);
}

TEST_F(DisplayTextsTest, TheTriggerSettingsAreZeroInLivePowerNetworkAnalysis) {
  ::Setup.DisplayTriggerChannel = 7;
  ::Setup.DisplayTriggerLevel = -20;
  ::Setup.DisplayTriggerEdge = 1;
  ::Setup.DisplayTriggerPosition = 3;
  LoadDisplayTriggerSettings();
  EXPECT_EQ(TriggerWorking.Channel, 7);
  EXPECT_EQ(TriggerWorking.Level, -20);
  EXPECT_EQ(TriggerWorking.Edge, 1);
  EXPECT_EQ(TriggerWorking.Position, 3);
  ::Setup.NetworkAnalysisMode = 1;
  LoadDisplayTriggerSettings();
  EXPECT_EQ(TriggerWorking.Channel, 0);
  EXPECT_EQ(TriggerWorking.Level, 0);
  RecordViewActive = 1;  // a recorded power-network view keeps them
  LoadDisplayTriggerSettings();
  EXPECT_EQ(TriggerWorking.Channel, 7);
}

TEST_F(DisplayTextsTest, TheXyStepComputesThePointsAndAsksForThemToBeDrawn) {
  const uint8_t fitted = AnalogChannelCount;
  AnalogChannelCount = 4;
  ::Setup.XyChannelX = 0;
  ::Setup.ValidChannels = acq_test::Channels({0, 1});
  ::Setup.GraphType = 1;
  RawChannelWords[0] = 1;
  RawChannelWords[1] = 2;
  XyPointRequest = 1;
  UpdateXyTraceIfDue();
  EXPECT_EQ(XyPreviousX, -1);  // the first point: nothing to join
  EXPECT_GE(XyLastX, 0);
  EXPECT_EQ(XyDrawRequest, 1);
  // Nothing while the run display settings are being applied.
  XyDrawRequest = 0;
  RunToggleBusy = 1;
  UpdateXyTraceIfDue();
  EXPECT_EQ(XyDrawRequest, 0);
  RunToggleBusy = 0;
  AnalogChannelCount = fitted;
}

// The points the tick's steps queue are drawn into the chart frame by the
// user-interface thread: each point in the points style, the segments from
// the previous points in the lines style; nothing while the traces are off.
TEST_F(DisplayTextsTest, TheQueuedXyStepsAreDrawnAsPointsOrJoined) {
  AllocDrawingBuffers();
  BuildDefaultGroups(false, 1);  // the current group: the first module's inputs
  ChartWidth = ChartHeight = 400;
  ::Setup.XyChannelX = 0;
  ::Setup.ValidChannels = acq_test::Channels({0, 1});
  ::Setup.ChannelColour[1] = 0x0000FF;
  const uint32_t red = ColorToArgb(0x0000FF);
  const auto step = [](uint16_t x, uint16_t y) {
    ColumnValueWords[0] = x;
    ColumnValueWords[1] = y;
    PlotXyPoints();
  };
  const auto red_pixels = [&] {
    int n = 0;
    for (int y = 0; y < FrameHeight; y++)
      for (int x = 0; x < FrameWidth; x++) n += ChartFrameBuffer[size_t(y) * FrameWidth + x] == red;
    return n;
  };
  struct Case {
    uint8_t joined, trace_switch;
    int pixels;
  } cases[] = {{0, 0, 2}, {1, 0, 201}, {0, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.joined) * 10 + c.trace_switch);
    ClearChartBuffers();
    XyLastX = -1;
    ::Setup.SetupByte4E87 = c.joined;
    ::Setup.XyFlag = c.trace_switch;
    step(0, 32768);      // (0, 200)
    step(32768, 32768);  // (200, 200): a horizontal segment of 201 pixels
    step(32768, 32768);  // the same point again
    DrawQueuedXyPoints();
    EXPECT_EQ(red_pixels(), c.pixels);
  }
  // A word of 0 is the chart's bottom row, inside it.
  ClearChartBuffers();
  ::Setup.SetupByte4E87 = 0;
  ::Setup.XyFlag = 0;
  step(65535, 0);
  DrawQueuedXyPoints();
  EXPECT_EQ(ChartFrameBuffer[size_t(399) * FrameWidth + 399], red);
  DrawQueuedXyPoints();  // drawn once
  // A channel in the background's colour is drawn in the grid's (the trace
  // colour of the channel).
  ClearChartBuffers();
  ::Setup.ChannelColour[1] = ::Setup.BackgroundColour;
  ::Setup.GridColour = 0x00FF00;
  step(65535, 0);
  DrawQueuedXyPoints();
  EXPECT_EQ(ChartFrameBuffer[size_t(399) * FrameWidth + 399], ColorToArgb(0x00FF00));
  ResetChartBuffersState();
}

// The legacy trace screen's labels that nothing calls: the time base by the
// row time, the paper recording and the recorder mode; the X scale of an XY
// graph; the value list of an XY graph on the trace screen.
TEST_F(DisplayTextsTest, TheLegacyTraceLabelsNameTheTimeBaseTheXScaleAndTheValues) {
  const float row_time = ChartColumnTime.load();
  const float major = MajorTimeStep;
  struct Case {
    float row_time;
    uint8_t paper, memory, file, template_mode;
    int32_t columns;
    std::string text;
  };
  ChartColumnTime = 1000.0f;  // a ring of ChartRingRows() columns of 1 ms
  const int per_division = std::max(1, ChartRingRows() / 10);
  const Case cases[] = {
      {1000.0f, 0, 0, 0, 0, 0, "500ms/div Mode :DIRECT"},
      {1000.0f, 0, 1, 0, 0, 0, "500ms/div Mode : MEMOIRE"},
      {1000.0f, 0, 1, 1, 0, 0, "500ms/div Mode :FICHIER"},
      {1000.0f, 0, 1, 0, 1, 0, "500ms/div Mode :GABARIT"},
      {0.0f, 0, 0, 0, 0, 7 * per_division + 1, "7 div Mode :DIRECT"},  // an external clock
      {1000.0f, 2, 0, 0, 0, 0, "Papier Mode :DIRECT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ChartColumnTime = c.row_time;
    MajorTimeStep = 500000.0f;
    Prefs.RunTraceState = c.paper;
    ::Setup.MemoryMode = c.memory;
    ::Setup.FileRecording = c.file;
    ::Setup.GoNoGoMode = c.template_mode;
    TraceColumnCounter = c.columns;
    DrawTimeBaseLabel();
    EXPECT_EQ(std::string(LegacyLabels.TimeBase), c.text);
  }
  Prefs.RunTraceState = 0;
  TraceColumnCounter = 0;
  ChartColumnTime = row_time;
  MajorTimeStep = major;

  // The X scale: 11 values from the low to the high end, 16 with the division grid.
  ::Setup.XyChannelX = 0;
  std::strcpy(::Setup.ChannelNames[0], "Débit");
  for (const auto& [grid, count] : {std::pair<uint8_t, int>{0, 11}, {3, 16}}) {
    ::Setup.GraticuleMode = grid;
    DrawXyXAxisScale();
    ASSERT_EQ(LegacyLabels.XScaleCount, count);
    char low[32], high[32];
    FormatRawValueCompact(low, 0, 0);
    FormatRawValueCompact(high, 0, 65536);
    EXPECT_STREQ(LegacyLabels.XScale[0], low);
    EXPECT_STREQ(LegacyLabels.XScale[count - 1], high);
  }
  EXPECT_EQ(std::string(LegacyLabels.XCaption).rfind("X:Débit", 0), 0u) << LegacyLabels.XCaption;

  // The value list: one line per displayed channel, on the XY graph of the trace screen only.
  DisplayedChannels[0] = acq_test::Channels({0, 5, 204});
  ::Setup.GraphType = 1;
  LegacyScreenId = kLegacyScreenTrace;
  DrawXyValueList();
  ASSERT_EQ(LegacyLabels.ValueLineCount, 3);
  EXPECT_EQ(std::string(LegacyLabels.ValueLines[0]).rfind("A1 ", 0), 0u);
  EXPECT_EQ(std::string(LegacyLabels.ValueLines[1]).rfind("A6 ", 0), 0u);
  EXPECT_EQ(std::string(LegacyLabels.ValueLines[2]).rfind("FA1 ", 0), 0u);
  ::Setup.GraphType = 0;
  DrawXyValueList();
  EXPECT_EQ(LegacyLabels.ValueLineCount, 0);
  ::Setup.GraphType = 1;
  LegacyScreenId = kLegacyScreenMainMenu;
  DrawXyValueList();
  EXPECT_EQ(LegacyLabels.ValueLineCount, 0);
  LegacyScreenId = 0;
}

}  // namespace

namespace {

TEST_F(DisplayTextsTest, AScaleLineShortensTheTitleNeverTheRanges) {
  std::strcpy(::Setup.ChannelNames[0], "Temperature of inlet water");  // the 26 characters a name holds
  const std::string title = "A1:Temperature of inlet water";
  // Range texts, with their decimals, of equal and of unequal lengths: the title must use all the
  // room between them whichever side is the longer.
  const float kept[2] = {ChannelMinTable[0], ChannelMaxTable[0]};
  const uint8_t kept_decimals = ChannelDecimals[0];
  const float spans[][2] = {{0.0f, 10.0f}, {-10.0f, 10.0f}, {-2.5f, 100.0f}, {-100.0f, 5.0f}};
  for (const auto& span : spans) {
    for (uint8_t decimals : {0, 1, 3}) {
      ChannelDecimals[0] = decimals;
      ChannelMinTable[0] = span[0];
      ChannelMaxTable[0] = span[1];
      char low[64];
      char high[64];
      FormatRawValueCompact(low, 0, 0);
      FormatRawValueCompact(high, 0, 65536);
      const size_t ranges = std::strlen(low) + std::strlen(high);
      // Every width from one that cuts the title to one with room to spare (two
      // spaces to spare once wrote past the title over the high range).
      for (uint8_t width = uint8_t(ranges + 14); width <= ranges + title.size() + 6; width++) {
        SCOPED_TRACE(std::string(low) + " .. " + high + " in " + std::to_string(width));
        char line[64];
        FormatChannelScaleLine(line, 0, width);
        const std::string text = line;
        ASSERT_EQ(text.size(), width) << "[" << text << "]";
        EXPECT_EQ(text.substr(0, std::strlen(low)), low);
        EXPECT_EQ(text.substr(width - std::strlen(high)), high);
        EXPECT_NE(text.find("A1:Temperature"), std::string::npos) << text;
        // The end of the title goes first, and only where the room is short.
        EXPECT_EQ(text.find(title) != std::string::npos, ranges + title.size() <= width) << text;
      }
    }
  }
  ChannelMinTable[0] = kept[0];
  ChannelMaxTable[0] = kept[1];
  ChannelDecimals[0] = kept_decimals;
  // A short title sits in the middle.
  std::strcpy(::Setup.ChannelNames[0], "T");
  char line[64];
  FormatChannelScaleLine(line, 0, 60);
  EXPECT_EQ(std::string(line).size(), 60u);
}

}  // namespace
