// A direct recording on an instrument with a printer (hardware.ini
// `printer = present`): the engine runs on its frames, the recording starts
// the paper drive, every frame reaches the line composer, and the head's
// lines become a strip in the data root. Without a printer nothing prints.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

#include "acquisition/module_bus.h"
#include "acquisition/run_key.h"
#include "chart/paper_drive.h"
#include "chart/paper_trace.h"
#include "chart/print_state.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "platform/hw/printer.h"
#include "remote/remote_status.h"
#include "support/paper_recording.h"

namespace {

using qar_test::EngineHarness;
using qar_test::EngineOptions;
namespace hw = plat::hw;

// A1 a 1 V sine, with or without the printer.
EngineOptions WithPrinter(bool printer) { return qar_test::WithPrinter("input.A1 = sine 1 1\n", printer); }

// The direct recording as the OEM remote record commands start one.
using qar_test::PrepareDirectRecording;

// The centre of the dots in [a, b) of a row, -1 when there are none.
double DotCentre(const hw::PrinterStripImage& p, int y, int a, int b) {
  double sum = 0;
  int n = 0;
  for (int x = a; x < b; ++x)
    if (p.Black(x, y)) {
      sum += x;
      ++n;
    }
  return n ? sum / n : -1;
}

TEST(RunKeyPrinter, ADirectRecordingPrintsItsTracesOnAStrip) {
  EngineHarness engine(WithPrinter(true));
  ASSERT_EQ(IsPrinterUnavailable(), 0);
  PrepareDirectRecording();
  TogglePaperRecording();
  ASSERT_EQ(Prefs.RunTraceState, 2);
  // The start condition is met at the first 5 ms step; the next background
  // pass starts the drive at the setup's speed.
  for (int i = 0; i < 100 && PaperDriveRunning == 0; ++i) engine.AdvanceMs(1);
  ASSERT_EQ(PaperDriveRunning.load(), 1);
  EXPECT_EQ(Prefs.RunTraceState, 1);
  EXPECT_EQ(PaperSpeedIndex, 15);
  EXPECT_EQ(PrintMode, 1);
  ASSERT_GE(AnnotationChannelCount, 1);
  EXPECT_EQ(AnnotationChannelList[0], 0);
  const uint64_t lines_before = hw::PrinterState().lines;
  const uint32_t new_lines_before = PrintLineCount;
  engine.AdvanceMs(2000);
  const uint64_t lines = hw::PrinterState().lines - lines_before;
  // One line every 4 frames, a new one every second line.
  EXPECT_NEAR(static_cast<double>(lines), 500.0, 3.0);
  EXPECT_NEAR(static_cast<double>(PrintLineCount - new_lines_before), lines / 2.0, 1.0);

  // The stop: the strip is saved, and the paper is fed out at index 15.
  ServiceEventWord = 0;
  TogglePaperRecording();
  EXPECT_EQ(Prefs.RunTraceState, 0);
  EXPECT_EQ(PaperFeedEnding.load(), 1);
  EXPECT_EQ(PaperSpeedIndex, 15);
  EXPECT_EQ(PaperDriveRunning.load(), 1);
  const std::vector<std::string> strips = hw::PrinterStrips();
  ASSERT_EQ(strips.size(), 1u);
  hw::PrinterStripImage strip;
  ASSERT_TRUE(hw::ReadPrinterStrip(strips[0], &strip));
  std::filesystem::copy_file(strips[0], QAR_BINARY_DIR "/paper_strip_direct_recording.png",
                             std::filesystem::copy_options::overwrite_existing);
  EXPECT_EQ(strip.width, 832);
  EXPECT_EQ(static_cast<uint64_t>(strip.height), hw::PrinterState().lines);
  EXPECT_GE(strip.height, static_cast<int>(lines));

  // A1 alone in its band, on every row; its dots follow the 1 Hz sine: 250
  // lines a second, a period apart the same place, half a period apart
  // mirrored around the middle of its swing.
  int first, end;
  PaperBandDots(0, &first, &end);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(end, 400);
  std::vector<double> centre;
  for (int y = 0; y < strip.height; ++y) {
    centre.push_back(DotCentre(strip, y, first, end));
    ASSERT_GE(centre.back(), 0) << "row " << y;
  }
  const auto [lo, hi] = std::minmax_element(centre.begin() + 10, centre.end());
  const double swing = *hi - *lo, middle = (*hi + *lo) / 2;
  EXPECT_GT(swing, 20.0) << "the trace moves with the sine";
  for (int y = 20; y + 250 < strip.height; y += 17) {
    SCOPED_TRACE(y);
    EXPECT_NEAR(centre[y], centre[y + 250], 0.05 * swing + 2);
    EXPECT_NEAR(centre[y] - middle, middle - centre[y + 125], 0.1 * swing + 2);
  }

  // The feed runs 2,000 composer calls (2 s of frames), then the drive stops.
  engine.AdvanceMs(1900);
  EXPECT_EQ(PaperFeedEnding.load(), 1);
  EXPECT_EQ(PaperDriveRunning.load(), 1);
  engine.AdvanceMs(200);
  EXPECT_EQ(PaperFeedEnding.load(), 0);
  EXPECT_EQ(PaperDriveRunning.load(), 0);
  EXPECT_NE(ServiceEventWord.load() & kServicePaperStop, 0u);
  EXPECT_EQ(hw::PrinterStrips().size(), 1u) << "the feed prints no line";
}

TEST(RunKeyPrinter, WithoutAPrinterTheRecordingStopsAndNothingPrints) {
  EngineHarness engine(WithPrinter(false));
  ASSERT_EQ(IsPrinterUnavailable(), 1);
  PrepareDirectRecording();
  TogglePaperRecording();
  engine.AdvanceMs(100);
  EXPECT_EQ(Prefs.RunTraceState, 0);
  engine.AdvanceMs(2000);
  EXPECT_EQ(hw::PrinterState().lines, 0u);
  EXPECT_TRUE(hw::PrinterStrips().empty());
  EXPECT_FALSE(engine.root().Exists(hw::kPrinterFolder));
}

TEST(RunKeyPrinter, TheFontIsInstalledOnANewDataRoot) {
  for (const bool remove : {false, true}) {
    SCOPED_TRACE(remove);
    EngineOptions o;
    o.start = false;
    o.hardware_file = "";
    EngineHarness engine(o);
    EXPECT_TRUE(engine.root().Exists("flashdisk/police.bin"));
    if (remove) std::filesystem::remove(engine.root().Host("flashdisk/police.bin"));
    engine.Start();
    EXPECT_EQ(PrinterFontError, remove ? 1 : 0);
  }
}

}  // namespace
