// The memory plot on an instrument with a printer: a record written by the
// recording path (A1 a 5 Hz sine, A2 a constant), opened in the record view
// and plotted at the screen-time scale, prints as one strip of plot lines
// under the progress popup; the popup's abort ends the plot and the paper
// run. The strips are read back from their PNGs.
#include <algorithm>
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
#include "chart/display_trigger.h"
#include "chart/memory_plot.h"
#include "chart/paper_drive.h"
#include "chart/paper_trace.h"
#include "chart/print_state.h"
#include "core/file_access.h"
#include "core/main_window.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/setup_rules.h"
#include "core/startup.h"
#include "platform/hw/instrument.h"
#include "platform/hw/printer.h"
#include "recording/end_of_acquisition.h"
#include "recording/record_loading.h"
#include "recording/replay_samples.h"
#include "support/engine_harness.h"
#include "support/recording_fixture.h"

namespace {

using qar_test::EngineHarness;
using qar_test::EngineOptions;
namespace hw = plat::hw;

constexpr const char* kRecord = "\\SD card\\FolderREC\\File_Record_0001.rec";

EngineOptions WithPrinter() {
  EngineOptions o;
  o.frames = true;
  o.hardware_file = "printer = present\n";
  return o;
}

bool WaitFor(EngineHarness& engine, const std::function<bool()>& done, int ms) {
  for (int t = 0; t < ms && !done(); t += 5) engine.AdvanceMs(5);
  return done();
}

int DotsIn(const hw::PrinterStripImage& p, int y0, int y1, int x0, int x1) {
  int n = 0;
  for (int y = std::max(y0, 0); y < y1 && y < p.height; ++y)
    for (int x = x0; x < x1; ++x) n += p.Black(x, y);
  return n;
}

// About a second of A1 (a 5 Hz sine) and A2 (a constant) at 1 ms recorded
// to the SD card by the run key, then loaded and shown in the record view;
// A1 in the first of two paper bands, A2 in the second.
void RecordAndOpen(EngineHarness& engine) {
  ASSERT_TRUE(hw::SetInputSignal(0, "sine 1 5"));
  ASSERT_TRUE(hw::SetInputSignal(1, "dc 2"));
  ASSERT_EQ(::Setup.FileRecording, 1);
  ::Setup.ValidChannels = qar_test::ChannelsOf({0, 1});
  ::Setup.ChannelSamplePeriod[0] = ::Setup.ChannelSamplePeriod[1] = 7;  // both read at every scan
  ApplySetup();
  ComputeModuleScanPlan();
  ModuleReadingState = 0;
  engine.AdvanceMs(100);
  HandleRunKey();
  engine.AdvanceMs(1000);
  RequestAcquisitionStop();
  ASSERT_TRUE(WaitFor(engine, [] { return Prefs.RecorderState == 0 && EndOfAcquisitionState == 0; }, 2000));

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

  ASSERT_TRUE(WaitFor(engine, [] { return PaperFeedEnding == 0 && PaperDriveRunning == 0; }, 10000));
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
  ASSERT_TRUE(WaitFor(engine, [] { return MemoryPlotState == 2 && PaperDriveRunning == 1; }, 20000));
  engine.AdvanceMs(200);
  AbortMemoryPlot();  // the cancel key of the progress popup (user-interface thread)
  EXPECT_EQ(MemoryPlotState, 3);
  ASSERT_TRUE(WaitFor(engine, [] { return MemoryPlotState == 0; }, 1000));
  EXPECT_EQ(PrintMode, 0);
  EXPECT_EQ(Shared(Prefs.RunTraceState), 0) << "the paper run stopped";
  EXPECT_LT(MemoryPlotPrintedLines, static_cast<uint32_t>(kMemoryPlotDefaultLength));
  const std::vector<uint32_t> codes = PostedCodes(engine);
  EXPECT_NE(std::find(codes.begin(), codes.end(), kMsgRemoveTopPopup), codes.end()) << "the popup closed";
  ASSERT_TRUE(WaitFor(engine, [] { return PaperFeedEnding == 0 && PaperDriveRunning == 0; }, 10000));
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

}  // namespace
