// The memory plot on an instrument with a printer: a record written by the
// recording path (A1 a 5 Hz sine, A2 a constant), opened in the record view
// and plotted at the screen-time scale, prints as one strip of plot lines
// under the progress popup; the popup's abort ends the plot and the paper
// run. The strips are read back from their PNGs.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

#include "acquisition/fpga_port.h"
#include "acquisition/memory_blocks.h"
#include "acquisition/module_bus.h"
#include "acquisition/recorder_state.h"
#include "acquisition/run_key.h"
#include "acquisition/scan_plan.h"
#include "acquisition/text_markers.h"
#include "chart/channel_printouts.h"
#include "chart/display_trigger.h"
#include "chart/memory_plot.h"
#include "chart/paper_drive.h"
#include "chart/paper_trace.h"
#include "chart/print_annotations.h"
#include "chart/print_state.h"
#include "chart/printer_text.h"
#include "chart/text_print.h"
#include "core/file_access.h"
#include "core/main_window.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/setup_rules.h"
#include "core/startup.h"
#include "platform/hw/instrument.h"
#include "platform/hw/printer.h"
#include "platform/os/socket.h"
#include "recording/end_of_acquisition.h"
#include "recording/record_loading.h"
#include "recording/replay_cursors.h"
#include "recording/replay_samples.h"
#include "remote/remote_link.h"
#include "support/paper_recording.h"
#include "support/recording_fixture.h"

namespace {

using qar_test::EngineHarness;
using qar_test::EngineOptions;
namespace hw = plat::hw;

constexpr const char* kRecord = "\\SD card\\FolderREC\\File_Record_0001.rec";

using qar_test::WithPrinter;

bool WaitFor(EngineHarness& engine, const std::function<bool()>& done, int ms) {
  for (int t = 0; t < ms && !done(); t += 5) engine.AdvanceMs(5);
  return done();
}

using qar_test::DotsIn;

// About a second of A1 (a 5 Hz sine) and A2 (a constant) at 1 ms recorded
// to the SD card by the run key, then loaded and shown in the record view;
// A1 in the first of two paper bands, A2 in the second.
void RecordAndOpen(EngineHarness& engine, const char* a1 = "sine 1 5", const char* a2 = "dc 2",
                   const std::function<void()>& midway = {}) {
  ASSERT_TRUE(hw::SetInputSignal(0, a1));
  ASSERT_TRUE(hw::SetInputSignal(1, a2));
  ASSERT_EQ(::Setup.FileRecording, 1);
  ::Setup.ValidChannels = qar_test::ChannelsOf({0, 1});
  ::Setup.ChannelSamplePeriod[0] = ::Setup.ChannelSamplePeriod[1] = 7;  // both read at every scan
  ApplySetup();
  ComputeModuleScanPlan();
  ModuleReadingState = 0;
  engine.AdvanceMs(100);
  HandleRunKey();
  if (midway) {
    engine.AdvanceMs(500);
    midway();
    engine.AdvanceMs(500);
  } else {
    engine.AdvanceMs(1000);
  }
  RequestAcquisitionStop();
  ASSERT_TRUE(WaitFor(
      engine, [] { return Prefs.RecorderState == 0 && EndOfAcquisitionState == 0; }, 2000));

  std::strcpy(PathBuffer, kRecord);
  RecordFileState = 0;
  StartRecordReplay();
  ASSERT_EQ(RecordFileState, 0);
  ASSERT_EQ(SampleSource, 2);
  RecordViewActive = 1;
  ::Setup.GridLayout.GridCount = 2;
  for (int ch = 0; ch < 244; ++ch) ::Setup.GridLayout.ChannelGrid[ch] = ch == 0 ? 1 : 2;
  ::Setup.ShowRecordAfterEndOn = 0;
  MemoryPlotScreenTime = 1;
  engine.ClearPosted();
}

// The loaded record lets go of its file before the engine goes.
struct CloseRecordAtEnd {
  ~CloseRecordAtEnd() { ResetRecordLoadingState(); }
};

std::vector<uint32_t> PostedCodes(EngineHarness& engine) {
  std::vector<uint32_t> codes;
  for (const auto& p : engine.Pump())
    if (p.msg == plat::WM_USER) codes.push_back(static_cast<uint32_t>(p.wparam));
  return codes;
}

TEST(MemoryPlotEngine, ARecordPlotsAsOneStripOfPlotLinesUnderTheProgressPopup) {
  EngineHarness engine(WithPrinter());
  CloseRecordAtEnd closing;
  ASSERT_EQ(PrinterFontError, 0);
  RecordAndOpen(engine);
  const size_t strips_before = hw::PrinterStrips().size();

  StartMemoryPlot();
  std::vector<int> states = {MemoryPlotState.load()};
  std::vector<int> progress;
  std::string legend;
  for (int t = 0; t < 120000 && states.back() != 0; t += 5) {
    engine.AdvanceMs(5);
    if (MemoryPlotState != states.back()) {
      states.push_back(MemoryPlotState);
      if (MemoryPlotState == 2) legend = PaperLegendText;
    }
    if (progress.empty() || MemoryPlotProgress != progress.back()) progress.push_back(MemoryPlotProgress);
  }
  EXPECT_EQ(states, (std::vector<int>{1, 2, 3, 0}));
  // The margin legend: the record's name, its start, the time of a division.
  EXPECT_EQ(legend.rfind("File_Record_0001 ", 0), 0u) << legend;
  EXPECT_NE(legend.find("/div"), std::string::npos) << legend;
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end())) << "the bar only rises";
  EXPECT_EQ(progress.back(), 100);
  EXPECT_GT(progress.size(), 3u);
  EXPECT_EQ(MemoryPlot.LineCount, kMemoryPlotDefaultLength) << "the screen-time scale";
  EXPECT_EQ(MemoryPlotEndLine, kMemoryPlotDefaultLength);
  EXPECT_EQ(MemoryPlotPrintedLines, static_cast<uint32_t>(kMemoryPlotDefaultLength));
  const std::vector<uint32_t> codes = PostedCodes(engine);
  const auto shown = std::find(codes.begin(), codes.end(), kMsgPlotProgress);
  ASSERT_NE(shown, codes.end());
  EXPECT_NE(std::find(shown, codes.end(), kMsgRemoveTopPopup), codes.end()) << "the popup closed after it opened";

  ASSERT_TRUE(WaitFor(
      engine, [] { return PaperFeedEnding == 0 && PaperDriveRunning == 0; }, 10000));
  EXPECT_EQ(MemoryPlotBuffer, nullptr) << "freed with the paper run";
  EXPECT_EQ(Shared(Prefs.RunTraceState), 0);
  EXPECT_EQ(Shared(Prefs.PaperRunning), 0);

  const std::vector<std::string> strips = hw::PrinterStrips();
  ASSERT_GE(strips.size(), strips_before + 1);
  hw::PrinterStripImage plot;
  ASSERT_TRUE(hw::ReadPrinterStrip(strips[strips_before], &plot));
  std::filesystem::copy_file(strips[strips_before], QAR_BINARY_DIR "/paper_strip_memory_plot.png",
                             std::filesystem::copy_options::overwrite_existing);
  EXPECT_GT(DotsIn(plot, 0, 32, 800, 832), 20) << "the legend in the margin";
  // Every plot line goes out (twice at the plot's paper speed).
  EXPECT_GE(plot.height, kMemoryPlotDefaultLength);
  EXPECT_LE(plot.height, 2 * kMemoryPlotDefaultLength + 8);
  // A1's trace stays in its band; over the strip (five periods) it sweeps a
  // wide part of it. A2 draws the same dots on every row.
  int lo = 832, hi = 0;
  std::set<std::pair<int, int>> a2_runs;
  for (int y = 4; y < plot.height - 4; ++y) {
    int first = -1, last = -1;
    for (int x = 0; x < 400; ++x)
      if (plot.Black(x, y)) {
        if (first < 0) first = x;
        last = x;
      }
    ASSERT_GE(first, 0) << "A1 on row " << y;
    lo = std::min(lo, first);
    hi = std::max(hi, last);
    int a = -1, b = -1;
    for (int x = 400; x < 800; ++x)
      if (plot.Black(x, y)) {
        if (a < 0) a = x;
        b = x;
      }
    ASSERT_GE(a, 0) << "A2 on row " << y;
    a2_runs.insert({a, b});
  }
  EXPECT_GT(hi - lo, 50) << "the sine's envelope (about a sixth of the band)";
  EXPECT_EQ(a2_runs.size(), 1u) << "A2 a straight run";
}

TEST(MemoryPlotEngine, ThePopupsAbortEndsThePlotAndThePaperRun) {
  EngineHarness engine(WithPrinter());
  CloseRecordAtEnd closing;
  RecordAndOpen(engine);
  StartMemoryPlot();
  ASSERT_TRUE(WaitFor(
      engine, [] { return MemoryPlotState == 2 && PaperDriveRunning == 1; }, 20000));
  engine.AdvanceMs(200);
  AbortMemoryPlot();  // the cancel key of the progress popup (user-interface thread)
  EXPECT_EQ(MemoryPlotState, 3);
  ASSERT_TRUE(WaitFor(
      engine, [] { return MemoryPlotState == 0; }, 1000));
  EXPECT_EQ(PrintMode, 0);
  EXPECT_EQ(Shared(Prefs.RunTraceState), 0) << "the paper run stopped";
  EXPECT_LT(MemoryPlotPrintedLines, static_cast<uint32_t>(kMemoryPlotDefaultLength));
  const std::vector<uint32_t> codes = PostedCodes(engine);
  EXPECT_NE(std::find(codes.begin(), codes.end(), kMsgRemoveTopPopup), codes.end()) << "the popup closed";
  ASSERT_TRUE(WaitFor(
      engine, [] { return PaperFeedEnding == 0 && PaperDriveRunning == 0; }, 10000));
}

TEST(MemoryPlotEngine, AnEmptyRangeEndsThePlotAtOnceWithoutAPopup) {
  EngineHarness engine(WithPrinter());
  RecordViewActive = 0;
  TraceRingNewest = -1;  // nothing in the trace ring
  StartMemoryPlot();
  engine.BackgroundPass();
  EXPECT_EQ(MemoryPlotState, 0);
  EXPECT_EQ(MemoryPlotBuffer, nullptr);
  const std::vector<uint32_t> codes = PostedCodes(engine);
  EXPECT_EQ(std::find(codes.begin(), codes.end(), kMsgPlotProgress), codes.end());
}

// Rows of the strip with every dot of the head black.
std::vector<int> FullRows(const hw::PrinterStripImage& p) {
  std::vector<int> rows;
  for (int y = 0; y < p.height; ++y)
    if (DotsIn(p, y, y + 1, 0, p.width) == p.width) rows.push_back(y);
  return rows;
}

TEST(MemoryPlotEngine, ARecordPrintsWithItsTwoCursorsAndItsTextMarker) {
  EngineHarness engine(WithPrinter());
  CloseRecordAtEnd closing;
  // Half-way through the recording a client on the command port writes a
  // text: the recording keeps it as a marker of the record.
  RecordAndOpen(engine, "sine 1 5", "dc 2", [&] {
    ASSERT_TRUE(WaitFor(
        engine, [] { return Prefs.RecorderState == kRecorderTriggered; }, 1000));
    plat::net::Socket client = plat::net::TcpConnect("127.0.0.1", RemoteListenPort(), 2000);
    ASSERT_TRUE(client.Valid());
    const std::string command = "WRIte 'MARQUEUR'\n";
    ASSERT_EQ(plat::net::Send(client, command.data(), command.size(), 2000), static_cast<int>(command.size()));
    ASSERT_TRUE(WaitFor(
        engine, [] { return TextMarkerCount == 1; }, 2000));
  });
  ASSERT_EQ(TextMarkerCount, 1u) << "the marker came back with the record";
  // Two time cursors at a quarter and three quarters of the record, the two
  // value cursors at 30 % and 70 % of A1's band, printed with the chart (the
  // value cursors by the paper print-out option's bit 2).
  TimeCursor[0] = 250;
  TimeCursor[1] = 750;
  ValueCursor[0] = 300;
  ValueCursor[1] = 700;
  CursorChannel = 0;
  ValueCursorsFromBottom = 0;
  Prefs.PrintCursors = 1;
  ::Setup.PaperOptions49DC[0] = kPrintValueCursorsBit;
  const size_t strips_before = hw::PrinterStrips().size();

  StartMemoryPlot();
  ASSERT_TRUE(WaitFor(
      engine, [] { return MemoryPlotState == 2; }, 2000));
  // The marker's share of the plotted scans.
  const double marker_share =
      static_cast<double>((TextMarkerList[0].Position - MemoryPlot.StartWord) / MemoryPlot.WordsPerScan) /
      static_cast<double>(MemoryPlot.TotalSamples);
  ASSERT_TRUE(WaitFor(
      engine, [] { return MemoryPlotState == 0; }, 120000));
  EXPECT_EQ(CursorPrintFlag, 0) << "the marks were this plot's";
  // The cursor readouts follow as the closing print, then the paper feeds out.
  ASSERT_TRUE(WaitFor(
      engine, [] { return PaperFeedEnding == 0 && PaperDriveRunning == 0; }, 60000));
  const std::vector<std::string> strips = hw::PrinterStrips();
  ASSERT_GE(strips.size(), strips_before + 1);
  hw::PrinterStripImage plot;
  ASSERT_TRUE(hw::ReadPrinterStrip(strips[strips_before], &plot));
  std::filesystem::copy_file(strips[strips_before], QAR_BINARY_DIR "/paper_strip_cursors_marker.png",
                             std::filesystem::copy_options::overwrite_existing);
  const double rows = plot.height;

  // The time cursors: a black line across the paper where each falls (the
  // plot line goes out twice at this paper speed).
  const std::vector<int> full = FullRows(plot);
  ASSERT_FALSE(full.empty());
  std::vector<int> lines = {full.front()};
  for (int y : full)
    if (y > lines.back() + 2) lines.push_back(y);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NEAR(lines[0] / rows, 0.25, 0.01);
  EXPECT_NEAR(lines[1] / rows, 0.75, 0.01);
  // The value cursors: two dots on every line, at 70 % and 30 % of the way
  // across A1's band (dots 0..400), counted from the band's top value.
  for (int y = 4; y < plot.height - 4; ++y)
    for (int x : {280, 281, 120, 121}) ASSERT_TRUE(plot.Black(x, y)) << x << "," << y;

  // The marker's text: one row of glyphs from the paper's edge (where A1's
  // trace and the cursors leave the dots free) at the marker's place in the
  // record; nothing of it anywhere else.
  std::vector<int> text_rows;
  for (int y = 0; y < plot.height; ++y)
    if (std::find(full.begin(), full.end(), y) == full.end() && DotsIn(plot, y, y + 1, 0, 116) > 0)
      text_rows.push_back(y);
  ASSERT_FALSE(text_rows.empty());
  EXPECT_LE(text_rows.back() - text_rows.front(), 2 * kGlyphHeight) << "one row of text";
  EXPECT_GT(DotsIn(plot, text_rows.front(), text_rows.back() + 1, 0, 116), 300) << "the glyphs of the text";
  EXPECT_NEAR(text_rows.front() / rows, marker_share, 0.02);
}

// The bitmap of an XY plot as it is printed: (line, dot) of each dot.
std::vector<std::pair<int, int>> BitmapDots(int line0, int line1, int dot0, int dot1) {
  std::vector<std::pair<int, int>> dots;
  if (AnnotationBitmap == nullptr) return dots;
  for (int l = line0; l < line1; ++l)
    for (int d = dot0; d < dot1; ++d)
      if ((AnnotationBitmap[l * kAnnotationLineWords + d / 32] >> (d % 32)) & 1u) dots.push_back({l, d});
  return dots;
}

TEST(MemoryPlotEngine, TheXyPlotOfACosineAgainstASineIsACircleFramedByItsValuesAndLegend) {
  EngineHarness engine(WithPrinter());
  CloseRecordAtEnd closing;
  RecordAndOpen(engine, "sine 1 5 phase 90", "sine 1 5");
  ::Setup.XyOutput = 1;  // the XY graph
  ::Setup.XyChannelX = 0;
  ::Setup.XyChannelY = 1;
  ::Setup.XyFlag = 0;         // the one pair
  ::Setup.SetupByte4E87 = 0;  // points
  ::Setup.XyFormat = 2;       // "250x250": the plot keeps to its 100 mm
  ::Setup.GraticuleMode = 0;  // no grid: five X values
  MemoryPlotXySize = 200;
  const size_t strips_before = hw::PrinterStrips().size();

  StartMemoryPlot();
  ASSERT_TRUE(WaitFor(
      engine, [] { return MemoryPlotState == 2 && MemoryPlot.ReplayPhase == 0; }, 20000));
  EXPECT_EQ(PrintMode, 2);
  EXPECT_EQ(MemoryPlotXySize, kMemoryPlotXySize);
  EXPECT_EQ(::Setup.XyFormat, 2) << "the setup's choice stays";
  const int size = kMemoryPlotXySize;

  // Every point lies on one closed curve, the circle of the two channels'
  // scales: each dot within one dot (along and across) of it.
  auto dots = BitmapDots(kXyPlotFirstLine + 1, kXyPlotFirstLine + size, 128, size - 64);
  // The dotted line at the square's middle is not a point.
  std::erase_if(dots, [&](const std::pair<int, int>& p) { return p.first == kXyPlotFirstLine + size / 2; });
  ASSERT_GT(dots.size(), 100u);
  int l0 = 1 << 20, l1 = 0, d0 = 1 << 20, d1 = 0;
  for (const auto& [l, d] : dots) {
    l0 = std::min(l0, l), l1 = std::max(l1, l);
    d0 = std::min(d0, d), d1 = std::max(d1, d);
  }
  const double cx = (l0 + l1) / 2.0, cy = (d0 + d1) / 2.0;
  const double rx = (l1 - l0) / 2.0, ry = (d1 - d0) / 2.0;
  ASSERT_GT(rx, 20.0);
  ASSERT_GT(ry, 20.0);
  for (const auto& [l, d] : dots) {
    const double u = (l - cx) / rx, v = (d - cy) / ry;
    const double off = (std::hypot(u, v) - 1.0) * std::hypot(u * rx, v * ry) / std::max(std::hypot(u, v), 1e-9);
    ASSERT_LE(std::abs(off), 2.5) << l << "," << d;
  }

  // Five X values, each centred on its tick at the square's lower edge.
  ASSERT_EQ(XyValueCount(), 5);
  for (int k = 0; k < 5; ++k) {
    const int tick = XyValueTickLine(k, 5);
    EXPECT_EQ(tick, kXyPlotFirstLine + k * size / 4);
    EXPECT_FALSE(BitmapDots(tick, tick + 1, 1, 17).empty()) << "tick " << k;
    const auto text = BitmapDots(std::max(tick - 100, 0), tick + 100, 17, 49);
    ASSERT_FALSE(text.empty()) << "value " << k;
    const int first = text.front().first, last = text.back().first;
    if (k > 0 && k < 4) {
      EXPECT_NEAR((first + last) / 2.0, tick, 8.0) << "value " << k;
    }
  }
  // The last value ends with the square, clear of the Y scale under it: the
  // scale's axis 8 lines after the square, its first value (dots 0..31) and
  // second (from dot 64) after the axis; nothing else at dots 32..63.
  const int32_t square_end = kXyPlotFirstLine + size;
  ASSERT_EQ(ScaleStartLine, square_end);
  EXPECT_FALSE(BitmapDots(square_end - 48, square_end, 17, 49).empty()) << "the last value";
  EXPECT_TRUE(BitmapDots(square_end + 2, square_end + 8, 17, 64).empty()) << "nothing after its tick before the axis";
  EXPECT_TRUE(BitmapDots(square_end + 9, square_end + 64, 32, 64).empty()) << "nothing beside the scale's values";
  // The legend along the margin from the square's first line.
  EXPECT_FALSE(BitmapDots(kXyPlotFirstLine, kXyPlotFirstLine + 64, 800, 832).empty());
  EXPECT_TRUE(BitmapDots(0, kXyPlotFirstLine, 800, 832).empty());
  EXPECT_EQ(std::string(PaperLegendText).find("/div"), std::string::npos) << "no time scale on an XY plot";
  EXPECT_GT(MemoryPlotEndLine, kXyPlotFirstLine + size) << "the scales follow the square";

  std::vector<int> progress = {MemoryPlotProgress.load()};
  for (int t = 0; t < 60000 && MemoryPlotState != 0; t += 5) {
    engine.AdvanceMs(5);
    if (MemoryPlotProgress != progress.back()) progress.push_back(MemoryPlotProgress);
  }
  ASSERT_EQ(MemoryPlotState, 0);
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_EQ(progress.back(), 100);
  EXPECT_EQ(MemoryPlotPrintedLines, static_cast<uint32_t>(MemoryPlotEndLine.load()));
  ASSERT_TRUE(WaitFor(
      engine, [] { return PaperFeedEnding == 0 && PaperDriveRunning == 0; }, 10000));
  EXPECT_EQ(AnnotationBitmap, nullptr) << "freed with the paper run";

  const std::vector<std::string> strips = hw::PrinterStrips();
  ASSERT_GE(strips.size(), strips_before + 1);
  hw::PrinterStripImage plot;
  ASSERT_TRUE(hw::ReadPrinterStrip(strips[strips_before], &plot));
  std::filesystem::copy_file(strips[strips_before], QAR_BINARY_DIR "/paper_strip_memory_plot_xy.png",
                             std::filesystem::copy_options::overwrite_existing);
  EXPECT_GE(plot.height, MemoryPlotEndLine.load());
  EXPECT_GT(DotsIn(plot, 0, plot.height, 800, 832), 100) << "the legend";
  EXPECT_GT(DotsIn(plot, static_cast<int>(cx) - 8, static_cast<int>(cx) + 8, 0, 800), 0) << "the circle on paper";
}

TEST(MemoryPlotEngine, APlotAfterTheAcquisitionPrintsBeforeTheEndOfAcquisitionGoesOn) {
  EngineHarness engine(WithPrinter());
  ASSERT_TRUE(hw::SetInputSignal(0, "sine 1 5"));
  ::Setup.ValidChannels = qar_test::ChannelsOf({0});
  ::Setup.ChannelSamplePeriod[0] = 7;
  ApplySetup();
  // A block in the sample memory that ends by itself, plotted at its end.
  ::Setup.FileRecording = 0;
  ::Setup.SaveAfterAcquisition = 0;
  ::Setup.ShowRecordAfterEndOn = 1;
  ::Setup.StartCondition.Mode = 0;
  ComputeModuleScanPlan();
  ModuleReadingState = 0;
  MemoryPlotScreenTime = 1;
  const size_t strips_before = hw::PrinterStrips().size();
  engine.AdvanceMs(100);
  HandleRunKey();
  ASSERT_TRUE(WaitFor(
      engine, [] { return Prefs.RecorderState == 2; }, 5000))
      << "armed";
  ForceTrigger();  // the trigger key
  std::vector<int> plot_states = {MemoryPlotState.load()};
  std::vector<int> end_states = {EndOfAcquisitionState};
  bool waited = true, plotted_in_3 = false;
  for (int t = 0; t < 120000 && !(plot_states.size() > 1 && EndOfAcquisitionState == 0); t += 5) {
    engine.AdvanceMs(5);
    if (MemoryPlotState != plot_states.back()) plot_states.push_back(MemoryPlotState);
    if (EndOfAcquisitionState != end_states.back()) {
      // The end step leaves 3 only once the plot is idle again.
      if (end_states.back() == 3 && MemoryPlotState != 0) waited = false;
      end_states.push_back(EndOfAcquisitionState);
    }
    if (MemoryPlotState == 2 && EndOfAcquisitionState == 3) plotted_in_3 = true;
  }
  // The request and the start step may fall in one background pass.
  ASSERT_GE(plot_states.size(), 4u);
  EXPECT_EQ(std::vector<int>(plot_states.end() - 3, plot_states.end()), (std::vector<int>{2, 3, 0}));
  EXPECT_TRUE(plotted_in_3) << ::testing::PrintToString(end_states);
  EXPECT_TRUE(waited) << "the end of acquisition went on (to 4) only after the plot";
  EXPECT_EQ(end_states.back(), 0);
  EXPECT_EQ(MemoryPlotPrintedLines, static_cast<uint32_t>(kMemoryPlotDefaultLength));
  ASSERT_TRUE(WaitFor(
      engine, [] { return PaperFeedEnding == 0 && PaperDriveRunning == 0; }, 10000));
  EXPECT_GE(hw::PrinterStrips().size(), strips_before + 1) << "the plot on paper";
}

TEST(MemoryPlotEngine, APlotAtItsOwnScalePrintsTheTriggerMarkInTheMargin) {
  EngineHarness engine(WithPrinter());
  CloseRecordAtEnd closing;
  RecordAndOpen(engine);
  MemoryPlotScreenTime = 0;
  ::Setup.MemorySamplingIndex = 14;  // 20 us: 1.25 samples a plot line
  const size_t strips_before = hw::PrinterStrips().size();
  StartMemoryPlot();
  ASSERT_TRUE(WaitFor(
      engine, [] { return MemoryPlotState == 2; }, 20000));
  ASSERT_GT(MemoryPlot.MarkTextLength, 0);
  ASSERT_GE(MemoryPlot.MarkLine, 0) << "the record's trigger is inside its range";
  const int32_t text_line = MemoryPlot.MarkTextLine;
  const int32_t text_end = text_line + 16 * MemoryPlot.MarkTextLength;
  const std::string legend = PaperLegendText;
  ASSERT_TRUE(WaitFor(
      engine, [] { return MemoryPlotState == 0; }, 60000));
  ASSERT_TRUE(WaitFor(
      engine, [] { return PaperFeedEnding == 0 && PaperDriveRunning == 0; }, 10000));
  const std::vector<std::string> strips = hw::PrinterStrips();
  ASSERT_GE(strips.size(), strips_before + 1);
  hw::PrinterStripImage plot;
  ASSERT_TRUE(hw::ReadPrinterStrip(strips[strips_before], &plot));
  std::filesystem::copy_file(strips[strips_before], QAR_BINARY_DIR "/paper_strip_memory_plot_mark.png",
                             std::filesystem::copy_options::overwrite_existing);
  // Two strip rows a plot line at the plot's speed: the mark's characters in
  // the margin from its line, the legend's on both sides of it.
  const int rows_per_line = plot.height >= 2 * static_cast<int>(MemoryPlot.LineCount) ? 2 : 1;
  EXPECT_GT(DotsIn(plot, rows_per_line * text_line, rows_per_line * text_end, 800, 832), 40) << "the mark's text";
  EXPECT_GT(DotsIn(plot, 0, rows_per_line * 16, 800, 832) +
                DotsIn(plot, rows_per_line * text_end, rows_per_line * (text_end + 32), 800, 832),
            0)
      << "the legend " << legend;
}

TEST(MemoryPlotEngine, TheTriggerMarkTextRunsAlongTheMarginFromItsLine) {
  EngineHarness engine(WithPrinter());
  ASSERT_EQ(PrinterFontError, 0);
  MemoryPlot = MemoryPlotWork{};
  MemoryPlotBuffer = new MemoryPlotLine[kMemoryPlotBufferLines]{};
  std::strcpy(MemoryPlot.MarkText,
              "\x88"
              "DECL.");
  MemoryPlot.MarkTextLength = 6;
  MemoryPlot.MarkTextLine = 160;
  const auto column_at = [](uint32_t line) {
    MemoryPlotPrintedLines = line;
    uint32_t column = 0;
    return MemoryPlotMarkColumn(&column) ? column : 0xDEADu;  // 0xDEAD: no mark on the line
  };
  EXPECT_EQ(column_at(159), 0xDEADu) << "before its line";
  EXPECT_EQ(column_at(160), GlyphColumn(MapPrinterChar(0x88), 0)) << "the arrow first, in printer codes";
  EXPECT_NE(GlyphColumn(MapPrinterChar(0x88), 4), 0u);
  EXPECT_EQ(column_at(164), GlyphColumn(MapPrinterChar(0x88), 4));
  EXPECT_EQ(column_at(160 + 16 + 3), GlyphColumn('D', 3));
  EXPECT_EQ(column_at(160 + 5 * 16 + 15), GlyphColumn('.', 15));
  EXPECT_EQ(column_at(160 + 6 * 16), 0xDEADu) << "after its last character";
  ResetMemoryPlotState();
}

}  // namespace
