// The memory plot without a printer (a request ends at the printer test),
// its line rendering from the trace ring (decimating and interpolating) and
// the trigger mark's text in the margin.
#include "chart/memory_plot.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "acquisition/background_services.h"
#include "acquisition/block_descriptor.h"
#include "acquisition/clock_time.h"
#include "acquisition/fpga.h"
#include "acquisition/fpga_port.h"
#include "acquisition/peak_tracking.h"
#include "acquisition/recorder_state.h"
#include "acquisition/replay_range.h"
#include "acquisition/run_key.h"
#include "chart/chart_bands.h"
#include "chart/chart_render.h"
#include "chart/display_trigger.h"
#include "chart/paper_drive.h"
#include "chart/paper_trace.h"
#include "chart/print_state.h"
#include "chart/printer_text.h"
#include "core/main_window.h"
#include "core/prefs_block.h"
#include "platform/hw/instrument.h"
#include "platform/hw/registers.h"
#include "platform/os/clock.h"
#include "recording/replay_cursors.h"
#include "support/recording_fixture.h"

namespace {

namespace hw = plat::hw;

class MemoryPlotTest : public qar_test::RecordingFixture {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(hw::ConfigureFromText("", {}, &error)) << error;  // no printer
    RecordingFixture::SetUp();
    ResetPeakTrackingState();
    std::memset(TraceRing, 0, sizeof TraceRing);
  }
  // A plot of channel 0 of the trace ring (a ramp of 100 per row) at a
  // number of samples per line, as BeginMemoryPlot leaves it.
  void PlotRamp(uint64_t rows, float samples_per_line) {
    for (uint64_t r = 0; r < rows; ++r) {
      TraceRing[r][0] = static_cast<uint16_t>(100 * r);
      TraceRing[r][kLogicWordIndex] = static_cast<uint16_t>(r & 1);
    }
    MemoryPlot = MemoryPlotWork{};
    MemoryPlot.TotalSamples = rows;
    MemoryPlot.WordsPerScan = 1;
    MemoryPlot.Channels[0] = 1;
    MemoryPlot.SamplesPerLine = samples_per_line;
    MemoryPlot.Decimating = samples_per_line >= 1.0f ? 1 : 0;
    MemoryPlotBuffer = new MemoryPlotLine[kMemoryPlotBufferLines]{};
    MemoryPlotSamplePosition = 0;
    PrimePlotPeaks();
  }
  uint16_t Line(int n, int ch = 0) const { return MemoryPlotBuffer[n][ch]; }
};

TEST_F(MemoryPlotTest, WithoutAPrinterARequestEndsAtThePrinterTest) {
  ASSERT_EQ(IsPrinterUnavailable(), 1);
  TraceRingNewest = 99;
  StartMemoryPlot();
  EXPECT_EQ(MemoryPlotState, 1);
  RunBackgroundServices();
  EXPECT_EQ(MemoryPlotState, 0);
  for (const int word : {63, 65, 67}) EXPECT_EQ(FpgaStatusWord(word), 0) << word;
  EXPECT_EQ(MemoryPlotBuffer, nullptr) << "nothing rendered";
  EXPECT_EQ(PrintMode, 0);
  for (const uint32_t code : messages_.Codes()) EXPECT_NE(code, kMsgPlotProgress);
}

TEST_F(MemoryPlotTest, ARequestWhileNotIdleIsIgnoredAndAStartClearsTheAbort) {
  MemoryPlotState = 2;
  MemoryPlotLength = 1234;
  RequestMemoryPlot();
  EXPECT_EQ(MemoryPlotState, 2);
  EXPECT_EQ(MemoryPlotLength, 1234) << "a running plot keeps its length";

  AbortMemoryPlot();
  EXPECT_EQ(MemoryPlotState, 3);
  EXPECT_EQ(RunAbortRequested, 1);
  MemoryPlotState = 0;
  StartMemoryPlot();
  EXPECT_EQ(RunAbortRequested, 0);
  EXPECT_EQ(MemoryPlotState, 1);
  EXPECT_EQ(MemoryPlotLength, kMemoryPlotDefaultLength);
}

TEST_F(MemoryPlotTest, TheWaitForTheEndOfThePaperFeedIsBoundedAndSkippedInFpgaErrorMode) {
  plat::UseVirtualClock(0);
  PaperFeedEnding = 1;  // a feed that never reports its end
  WaitForPaperFeedOut();
  EXPECT_EQ(plat::TickCount(), 1000u) << "20 steps of 50 ms on the program clock";
  FpgaLoadErrorFlag = 1;
  WaitForPaperFeedOut();
  EXPECT_EQ(plat::TickCount(), 1000u);
  FpgaLoadErrorFlag = 0;
  PaperFeedEnding = 0;
  WaitForPaperFeedOut();
  EXPECT_EQ(plat::TickCount(), 1000u) << "no wait once the feed has ended";
  plat::UseRealClock();
}

TEST_F(MemoryPlotTest, DecimatingLinesHoldTheEnvelopeAndTheRemainderAddsASampleEverySecondLine) {
  PlotRamp(100, 2.5f);
  // Lines cover 2, 3, 2, 3 ... samples; each holds the older extreme of its
  // samples, the line before's last value (the newer one starts the next).
  const uint64_t ends[] = {2, 5, 7, 10, 12, 15};
  const uint16_t values[] = {0, 100, 400, 600, 900, 1100};
  for (int n = 0; n < 6; ++n) {
    ASSERT_EQ(RenderMemoryPlotLines(1), 1u);
    EXPECT_EQ(MemoryPlotSamplePosition, ends[n]) << "line " << n;
    EXPECT_EQ(Line(n), values[n]) << "line " << n;
  }
  // The logic word: a bit that toggled within the line is flipped.
  EXPECT_EQ(Line(0, kLogicWordIndex), 1);
}

TEST_F(MemoryPlotTest, ASpikeWithinALineReachesThePlot) {
  PlotRamp(100, 2.5f);
  TraceRing[3][0] = 9000;  // inside the second line (samples 2..4)
  RenderMemoryPlotLines(4);
  bool seen = false;
  for (int n = 0; n < 4; ++n) seen |= Line(n) == 9000;
  EXPECT_TRUE(seen);
}

TEST_F(MemoryPlotTest, InterpolatingLinesStepFromOneSampleToTheNext) {
  PlotRamp(10, 0.25f);
  // Four lines per sample: a + (b - a) x k / 4 = 100 i + 25 k.
  for (int i = 0; i < 3; ++i) {
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(MemoryPlotSamplePosition, static_cast<uint64_t>(i));
      ASSERT_EQ(RenderMemoryPlotLines(1), 1u);
      EXPECT_EQ(Line(4 * i + k), 100 * i + 25 * k) << i << " " << k;
    }
  }
  EXPECT_EQ(MemoryPlotSamplePosition, 3u);
  // The last sample has no next one: its lines stay at its value, and the
  // range ends there.
  RenderMemoryPlotLines(1000);
  EXPECT_EQ(MemoryPlotSamplePosition, 10u);
  EXPECT_EQ(Line(39), 900);
  EXPECT_EQ(RenderMemoryPlotLines(1), 0u);
}

TEST_F(MemoryPlotTest, TheBufferWrapsAfterItsLastLineAndTheRingAfterItsLastRow) {
  PlotRamp(kTraceRingRows, 0.25f);
  MemoryPlot.TotalSamples = kTraceRingRows + 100;
  RenderMemoryPlotLines(kMemoryPlotBufferLines);  // 4 lines for each of the ring's rows
  EXPECT_EQ(MemoryPlot.RenderedLine, 0);
  TraceRing[0][0] = 7777;
  RenderMemoryPlotLines(1);
  EXPECT_EQ(MemoryPlot.RenderedLine, 1);
  EXPECT_EQ(Line(0), 7777) << "the sample after the last row is row 0 again";
}

TEST_F(MemoryPlotTest, TheLegendOfAPlotAtItsOwnScaleGivesTheTimeOfACentimetre) {
  SampleSource = 0;
  Shared(Prefs.PaperRunning) = 1;  // a memory run
  ::Setup.XyOutput = 0;
  std::memset(::Setup.ChartTitle, ' ', sizeof ::Setup.ChartTitle);
  std::memcpy(::Setup.ChartTitle, "Essai", 5);
  CurrentBlock.BlockSamplePeriod = 1000.0f;
  MemoryPlot = MemoryPlotWork{};
  MemoryPlot.SamplesPerLine = 62.5f;  // 5000 samples to the centimetre: 5 s
  ComposePlotLegendLine();
  const std::string legend = PaperLegendText;
  EXPECT_EQ(legend.rfind("DECL. ", 0), 0u) << legend;
  EXPECT_NE(legend.find(" 5 s/cm  Essai"), std::string::npos) << legend;
  EXPECT_EQ(legend.back(), 'i') << "no trailing blanks";
}

struct MarkCase {
  const char* name;
  int64_t trigger_scan;  // scans from the plotted start (8 lines per scan here)
  std::string text;
  int32_t mark_line;
  int32_t text_line;
};

TEST_F(MemoryPlotTest, TheTriggerMarkText) {
  const uint32_t count = 1000;  // lines of the plotted range: 125 scans of 3 words at 1/8 sample per line
  const MarkCase cases[] = {
      {"inside", 20,
       "\x88"
       "DECL.",
       160, 160},
      {"near the end", 120, "DECL.\x89", 960, 864},
      {"before", -10, " DECL.  1.00 cm ", -1, 0},
      {"after", 145, " DECL.  2.00 cm ", 1001, 1000 - 16 * 16},
  };
  for (const MarkCase& c : cases) {
    MemoryPlot = MemoryPlotWork{};
    MemoryPlot.RecordView = 1;
    MemoryPlot.WordsPerScan = 3;
    MemoryPlot.StartWord = 3000;
    MemoryPlot.TotalSamples = 125;
    MemoryPlot.SamplesPerLine = 0.125f;
    MemoryPlot.LineCount = count;
    BlockStartAddress = 600;
    CurrentBlock.BlockTriggerPosition = 3000 - 600 + 3 * c.trigger_scan;
    RenderMemoryPlotMarks();
    EXPECT_EQ(std::string(MemoryPlot.MarkText), c.text) << c.name;
    EXPECT_EQ(MemoryPlot.MarkLine, c.mark_line) << c.name;
    EXPECT_EQ(MemoryPlot.MarkTextLine, c.text_line) << c.name;
    EXPECT_EQ(MemoryPlot.MarkTextLength, c.text.size()) << c.name;
  }
}

TEST_F(MemoryPlotTest, TheXyFormatValueStaysAsChosenWhileThePlotSquareGoesBackTo800Dots) {
  const struct {
    uint8_t format;
    int32_t value;
  } cases[] = {{0, 100}, {1, 200}, {2, 250}, {3, 100}};
  for (const auto& c : cases) {
    ::Setup.XyFormat = c.format;
    MemoryPlotXySize = 123;
    MemoryPlotXyOffset = 4;
    EXPECT_EQ(ResetXyFormat(), c.value) << int(c.format);
    EXPECT_EQ(::Setup.XyFormat, c.format) << "what the output-record query answers stays";
    EXPECT_EQ(MemoryPlotXySize, kMemoryPlotXySize);
    EXPECT_EQ(MemoryPlotXyOffset, 0);
  }
}

TEST_F(MemoryPlotTest, TheLegendOfAPaperRunGivesTheElapsedTimeAndTheChartSpeed) {
  Shared(Prefs.PaperRunning) = 0;  // no memory run
  std::memset(::Setup.ChartTitle, ' ', sizeof ::Setup.ChartTitle);
  ::Setup.ChartDateOn = 1;
  ElapsedHours = 1, ElapsedMinutes = 2, ElapsedSeconds = 3;
  PaperSpeedIndex = 25;  // above the captioned speeds
  ComposePlotLegendLine();
  char caption[64] = "";
  FormatChartSpeedText(caption, 0, 0);
  TrimTrailingBlanks(caption);
  MapPrinterText(caption);
  const std::string legend = PaperLegendText;
  EXPECT_EQ(static_cast<uint8_t>(legend[0]), MapPrinterChar(138)) << legend;
  EXPECT_EQ(legend.substr(1, 9), "01:02:03 ") << legend;
  EXPECT_EQ(legend.substr(10), caption) << "index 0's caption";
  EXPECT_EQ(PaperSpeedIndex, 25) << "the drive keeps its speed";

  ::Setup.ChartDateOn = 0;  // the date and time instead
  ComposePlotLegendLine();
  const std::string dated = PaperLegendText;
  EXPECT_EQ(dated.find("01:02:03"), std::string::npos) << dated;
  EXPECT_NE(dated.find(':'), std::string::npos) << dated;
  ElapsedHours = ElapsedMinutes = ElapsedSeconds = 0;
  PaperSpeedIndex = 0;
}

TEST_F(MemoryPlotTest, AScreenTimePlotTurnsTheScreensGraduationIntoPlotLines) {
  PlotRamp(1000, 1.0f);
  MemoryPlotScreenTime = 1;
  MemoryPlotLength = 2400;
  ChartColumnTime = 1000.0f;  // 1 ms a row: the screen's 1000 rows are 1 s
  MajorTimeStep = 100000.0f;  // 0.1 s
  MinorTimeStep = 25000.0f;
  BeginMemoryPlot();
  EXPECT_FLOAT_EQ(MemoryPlot.MajorStepLines, 240.0f);
  EXPECT_FLOAT_EQ(MemoryPlot.MinorStepLines, 60.0f);
  EXPECT_FLOAT_EQ(MemoryPlot.SamplesPerLine, 1000.0f / 2400.0f);
  EXPECT_EQ(MemoryPlot.LineCount, 2400u);
  FreePrintBitmap();
  ResetMemoryPlotState();
  // Whatever the record's length, the plot spans the screen's length: the
  // f32 samples per line must not cost it its last line.
  for (uint64_t total : {1013u, 1019u, 7u}) {
    SCOPED_TRACE(total);
    PlotRamp(std::min<uint64_t>(total, kTraceRingRows), 1.0f);
    MemoryPlot.TotalSamples = total;
    MemoryPlotLength = 2400;
    BeginMemoryPlot();
    EXPECT_EQ(MemoryPlot.LineCount, 2400u);
    FreePrintBitmap();
    ResetMemoryPlotState();
  }
  MemoryPlotScreenTime = 0;
  MajorTimeStep = MinorTimeStep = 1.0f;
  ChartColumnTime = 0.0f;
  FreePrintBitmap();
  ResetMemoryPlotState();
  PrintMode = 0;
}

TEST_F(MemoryPlotTest, TheCursorsFallOnTheirPaperDotsAndPlotLines) {
  ::Setup.GridLayout.GridCount = 1;
  ::Setup.GridLayout.ChannelGrid[0] = 1;
  BandStartPercent[0] = 0;
  BandEndPercent[0] = 25;  // dots 0..200
  CursorChannel = 0;
  ValueCursor[0] = 250;  // dot 150: word 9, bit 6
  ValueCursor[1] = 925;  // dot 15: the word's last dot and the one before
  TimeCursor[0] = 100;
  TimeCursor[1] = 200;
  MemoryPlot = MemoryPlotWork{};
  MemoryPlot.LineCount = 2400;
  const uint16_t width = ChartWidth;
  // The time cursors are thousandths of the trace width, whatever the chart's
  // width in pixels: the same share of the plot's lines.
  struct Case {
    uint16_t chart_width;
    uint32_t t1_line, t2_line;
  };
  for (const Case& c : {Case{1000, 240, 480}, Case{600, 240, 480}, Case{900, 240, 480}}) {
    SCOPED_TRACE(c.chart_width);
    ChartWidth = c.chart_width;
    for (uint8_t printed : {0, 1}) {
      Prefs.PrintCursors = printed;
      ComputeCursorSampleIndexes();
      EXPECT_EQ(CursorPrintFlag, printed) << "the marks go on the plot when the cursors are printed";
    }
    EXPECT_EQ(CursorPaperMarks[0].Word, 9);
    EXPECT_EQ(CursorPaperMarks[0].Mask, 0x00C0);
    EXPECT_EQ(CursorPaperMarks[1].Word, 0);
    EXPECT_EQ(CursorPaperMarks[1].Mask, 0xC000);
    EXPECT_EQ(CursorPaperMarks[0].Line, c.t1_line);
    EXPECT_EQ(CursorPaperMarks[1].Line, c.t2_line);
  }

  // On a plot line: the value cursors' dots with the print-out option's bit
  // 2 only; on a time cursor's line the whole line.
  ChartWidth = 1000;
  ComputeCursorSampleIndexes();
  struct Mark {
    uint32_t printed_lines;
    uint8_t option;
    uint32_t word0, word4;  // PrintLine words 0 and 4 (dots 0..31, 128..159)
  };
  const Mark marks[] = {
      {10, 0x00, 0, 0},
      {10, 0x04, 0xC000u, 0x00C00000u},  // V2 at dots 14-15, V1 at dots 150-151
      {10, 0x03, 0, 0},
      {240, 0x00, 0xFFFFFFFFu, 0xFFFFFFFFu},  // T1's line
      {480, 0x04, 0xFFFFFFFFu, 0xFFFFFFFFu},  // T2's line
  };
  for (const Mark& m : marks) {
    SCOPED_TRACE(testing::Message() << m.printed_lines << " option " << int(m.option));
    std::memset(PrintLine, 0, sizeof PrintLine);
    MemoryPlotPrintedLines = m.printed_lines;
    ::Setup.PaperOptions49DC[0] = m.option;
    MarkCursorsOnPaperLine();
    EXPECT_EQ(PrintLine[0], m.word0);
    EXPECT_EQ(PrintLine[4], m.word4);
  }
  MemoryPlotPrintedLines = 0;
  ::Setup.PaperOptions49DC[0] = 0;
  std::memset(PrintLine, 0, sizeof PrintLine);
  ChartWidth = width;
  Prefs.PrintCursors = 0;
  BandEndPercent[0] = 0;
  ResetReplayCursorsState();
}

TEST_F(MemoryPlotTest, TheEndOfAPlotRestoresThePaperStateItSaved) {
  MemoryPlot = MemoryPlotWork{};
  MemoryPlot.PaperStateSaved = 1;
  MemoryPlot.SavedPaperRunning = 0;
  MemoryPlot.SavedSpeedIndex = 7;
  Shared(Prefs.PaperRunning) = 1;
  PaperSpeedIndex = 13;
  PrintMode = 0;
  MemoryPlotState = 3;
  StepMemoryPlot();
  EXPECT_EQ(MemoryPlotState, 0);
  EXPECT_EQ(PaperSpeedIndex, 7);
  EXPECT_EQ(Shared(Prefs.PaperRunning), 0);
  EXPECT_EQ(MemoryPlot.PaperStateSaved, 0);
  const std::vector<uint32_t> codes = messages_.Codes();
  EXPECT_NE(std::find(codes.begin(), codes.end(), kMsgRemoveTopPopup), codes.end());
  PaperSpeedIndex = 0;
}

}  // namespace
