// The closing print of a chart recording on an instrument with a printer: a
// direct recording with the boundary option prints its traces with the
// margin legend and the line numbers, then the scales of its bands, and the
// paper feed ends. Both strips are read back from their PNGs.
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "acquisition/module_bus.h"
#include "acquisition/run_key.h"
#include "chart/paper_drive.h"
#include "chart/paper_line.h"
#include "chart/paper_trace.h"
#include "chart/print_annotations.h"
#include "chart/print_state.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "platform/hw/printer.h"
#include "support/paper_recording.h"

namespace {

using qar_test::EngineHarness;
using qar_test::EngineOptions;
namespace hw = plat::hw;

using qar_test::DotsIn;

// A1 alone in the first of two bands, started at once at 25 mm/s, the
// boundary option on.
void PrepareDirectRecording() {
  qar_test::PrepareDirectRecording();
  ModuleReadingState = 0;
  ::Setup.ChartBoundaryOn = 1;
  ::Setup.NetworkAnalysisMode = 0;
  ::Setup.GraticuleMode = 3;  // whole divisions
}

bool WaitFor(EngineHarness& engine, const std::function<bool()>& done, int ms) {
  for (int t = 0; t < ms && !done(); t += 10) engine.AdvanceMs(10);
  return done();
}

TEST(ClosingPrintEngine, TheTracesPrintWithTheirMarginThenTheBandScales) {
  EngineHarness engine(qar_test::WithPrinter("input.A1 = sine 1 1\n"));
  ASSERT_EQ(PrinterFontError, 0);
  PrepareDirectRecording();
  TogglePaperRecording();
  ASSERT_TRUE(WaitFor(
      engine, [] { return PaperDriveRunning == 1; }, 200));
  ASSERT_EQ(PrintMode, 1);
  // 2 s at 25 mm/s: 250 new lines, each printed twice.
  engine.AdvanceMs(2000);
  TogglePaperRecording();
  EXPECT_EQ(PrintMode, 5) << "the closing print";
  EXPECT_EQ(AnnotationBitmapMode, 1);
  ASSERT_NE(AnnotationBitmap, nullptr);
  const uint16_t scale_lines = AnnotationBitmapLines;
  EXPECT_GT(scale_lines, 8 + 16 + 32);

  ASSERT_TRUE(WaitFor(
      engine, [] { return PrintMode == 0; }, 10000))
      << "the closing print ends";
  EXPECT_EQ(AnnotationBitmap, nullptr);
  EXPECT_EQ(ClosingPrintDone, 0);
  ASSERT_TRUE(WaitFor(
      engine, [] { return PaperFeedEnding == 0 && PaperDriveRunning == 0; }, 5000))
      << "the paper feed ends";

  const std::vector<std::string> strips = hw::PrinterStrips();
  ASSERT_EQ(strips.size(), 2u) << "the traces, then the scales";
  hw::PrinterStripImage traces, scales;
  ASSERT_TRUE(hw::ReadPrinterStrip(strips[0], &traces));
  ASSERT_TRUE(hw::ReadPrinterStrip(strips[1], &scales));
  std::filesystem::copy_file(strips[0], QAR_BINARY_DIR "/paper_strip_closing_traces.png",
                             std::filesystem::copy_options::overwrite_existing);
  std::filesystem::copy_file(strips[1], QAR_BINARY_DIR "/paper_strip_closing_scales.png",
                             std::filesystem::copy_options::overwrite_existing);

  // The traces: A1 in its band on every row, the legend mark (character
  // 138) in the margin on the first 16 new lines, the first line number
  // (1) at new line 80, the second (2) at 160.
  ASSERT_GE(traces.height, 480);
  for (int y = 0; y < traces.height; ++y) ASSERT_GT(DotsIn(traces, y, y + 1, 0, 400), 0) << "row " << y;
  EXPECT_EQ(DotsIn(traces, 0, traces.height, 400, 800), 0) << "nothing in the empty band";
  EXPECT_GT(DotsIn(traces, 0, 32, 800, 832), 20) << "the legend";
  auto number_byte = [&](int y) {
    int v = 0;
    for (int b = 0; b < 8; ++b) v |= traces.Black(824 + b, y) << b;
    return v;
  };
  // New line n goes out on rows 2n - 2 and 2n - 1 (each line twice at 25 mm/s).
  const int digit1[4] = {0x00, 0x41, 0xFF, 0x01}, digit2[4] = {0x47, 0x89, 0x91, 0x61};
  for (int c = 0; c < 4; ++c) {
    EXPECT_EQ(number_byte(2 * (80 + c) - 2), digit1[c]) << c;
    EXPECT_EQ(number_byte(2 * (80 + c) - 1), digit1[c]) << c;
    EXPECT_EQ(number_byte(2 * (160 + c) - 2), digit2[c]) << c;
  }
  EXPECT_EQ(DotsIn(traces, 40, 2 * 80 - 2, 800, 832), 0) << "nothing between legend and number";

  // The scales: each bitmap line twice at 10 mm/s; A1's axis on bitmap line
  // 8 across its band (dots 0..400, dotted), its ticks at the band's end,
  // the values below it and the name turned under them; nothing beyond.
  // After the picture blank lines until the background completes the print.
  ASSERT_GE(scales.height, 2 * scale_lines);
  EXPECT_LE(scales.height, 2 * scale_lines + 8);
  EXPECT_EQ(DotsIn(scales, 2 * scale_lines, scales.height, 0, 832), 0);
  for (const int y : {16, 17}) {
    for (int x = 2; x <= 400; x += 2) ASSERT_TRUE(scales.Black(x, y)) << x;
    for (int x = 1; x < 400; x += 2) ASSERT_FALSE(scales.Black(x, y)) << x;
    EXPECT_EQ(DotsIn(scales, y, y + 1, 401, 832), 0);
  }
  for (int y = 8; y <= 17; ++y) EXPECT_TRUE(scales.Black(400, y)) << "tick " << y;
  // The values run along the paper from the axis to 16 lines before the
  // name (scale_lines = 8 + values + 16 + 32 - 8).
  const int values_end = 2 * (scale_lines - 40);
  EXPECT_GT(DotsIn(scales, 18, values_end, 0, 32), 10) << "the lower value";
  EXPECT_GT(DotsIn(scales, 18, values_end, 368, 400), 10) << "the upper value";
  EXPECT_EQ(DotsIn(scales, 18, values_end, 32, 368), 0);
  EXPECT_GT(DotsIn(scales, 2 * (scale_lines - 32), 2 * scale_lines, 100, 300), 20) << "the name";
  EXPECT_EQ(DotsIn(scales, 0, scales.height, 401, 832), 0) << "the second band has no channel";
}

}  // namespace
