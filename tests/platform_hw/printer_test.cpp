// The print head and paper drive behind the FPGA: fitted only by the hardware
// file, a run of the drive becomes a PNG strip in the data root, never over
// a file, split after its row bound; the paper position steps per line.
#include "platform/hw/printer.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "support/hw_test_support.h"

namespace {

using hw_test::Instrument;
namespace hw = plat::hw;

class Printer : public Instrument {
 protected:
  // A run: head on, the lines, motor off.
  static void Run(const std::vector<std::vector<uint16_t>>& lines) {
    hw::PrinterStore(hw::kStatusPrintHeadControl, 1);
    for (const auto& line : lines)
      for (uint16_t w : line) hw::PrinterStore(hw::kStatusPrintHeadData, w);
    hw::PrinterStore(hw::kStatusPaperMotorControl, 0);
  }
  static std::vector<uint16_t> Line(std::initializer_list<int> dots) {
    std::vector<uint16_t> words(hw::kPrintLineWords, 0);
    for (int d : dots) words[d / 16] |= static_cast<uint16_t>(1u << (d % 16));
    return words;
  }
  static hw::PrinterStripImage Read(const std::string& path) {
    hw::PrinterStripImage p;
    EXPECT_TRUE(hw::ReadPrinterStrip(path, &p)) << path;
    return p;
  }
};

TEST_F(Printer, AbsentByDefault) {
  PowerOn();
  EXPECT_FALSE(hw::PrinterFitted());
  Run({Line({0, 1})});
  uint16_t v = 7;
  EXPECT_FALSE(hw::PrinterLoad(hw::kStatusPaperPosition, &v));
  EXPECT_EQ(v, 7);
  EXPECT_EQ(hw::PrinterState().lines, 0u);
  EXPECT_FALSE(root_.Exists(hw::kPrinterFolder));
}

TEST_F(Printer, TheHardwareFileFitsIt) {
  std::string err;
  EXPECT_TRUE(hw::ConfigureFromText("printer = present\n", {}, &err)) << err;
  EXPECT_TRUE(hw::PrinterFitted());
  EXPECT_TRUE(hw::ConfigureFromText("printer = absent\n", {}, &err)) << err;
  EXPECT_FALSE(hw::PrinterFitted());
  EXPECT_FALSE(hw::ConfigureFromText("printer = maybe\n", {}, &err));
  EXPECT_EQ(err, "hardware.ini:1: printer takes present or absent");
  // Its words pass through the FPGA: without one it is not there.
  EXPECT_TRUE(hw::ConfigureFromText("printer = present\nfpga = absent\n", {}, &err)) << err;
  EXPECT_FALSE(hw::PrinterFitted());
}

TEST_F(Printer, ARunBecomesAStripOfItsLines) {
  PowerOn("printer = present\n");
  Run({Line({0, 15, 16, 831}), Line({}), Line({400})});
  const std::vector<std::string> strips = hw::PrinterStrips();
  ASSERT_EQ(strips.size(), 1u);
  EXPECT_EQ(strips[0], root_.Host("printer/paper_0001.png"));
  const hw::PrinterStripImage p = Read(strips[0]);
  ASSERT_EQ(p.width, 832);
  ASSERT_EQ(p.height, 3);
  int black = 0;
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 832; ++x) black += p.Black(x, y);
  EXPECT_EQ(black, 5);
  EXPECT_TRUE(p.Black(0, 0) && p.Black(15, 0) && p.Black(16, 0) && p.Black(831, 0));
  EXPECT_TRUE(p.Black(400, 2));
  uint16_t position = 0;
  EXPECT_TRUE(hw::PrinterLoad(hw::kStatusPaperPosition, &position));
  EXPECT_EQ(position, 3);
  uint16_t status = 9;
  EXPECT_TRUE(hw::PrinterLoad(hw::kStatusPaperStatus, &status));
  EXPECT_EQ(status, 0);
}

TEST_F(Printer, AStripNeverReplacesAFileAndAnEmptyRunLeavesNone) {
  PowerOn("printer = present\n");
  root_.Write("printer/paper_0001.png", "someone's file");
  Run({});  // head on and off: no line, no strip
  EXPECT_TRUE(hw::PrinterStrips().empty());
  Run({Line({1})});
  Run({Line({2}), Line({3})});
  const std::vector<std::string> strips = hw::PrinterStrips();
  ASSERT_EQ(strips.size(), 2u);
  EXPECT_EQ(strips[0], root_.Host("printer/paper_0002.png"));
  EXPECT_EQ(strips[1], root_.Host("printer/paper_0003.png"));
  EXPECT_EQ(root_.Read("printer/paper_0001.png"), "someone's file");
  EXPECT_EQ(Read(strips[1]).height, 2);
  // Data outside a run goes nowhere.
  hw::PrinterStore(hw::kStatusPrintHeadData, 0xFFFF);
  EXPECT_EQ(hw::PrinterState().dropped_words, 1u);
}

TEST_F(Printer, ALongRunIsSplitAndThePositionWraps) {
  PowerOn("printer = present\n");
  std::vector<std::vector<uint16_t>> lines(hw::kStripMaxRows + 5, Line({100}));
  Run(lines);
  const std::vector<std::string> strips = hw::PrinterStrips();
  ASSERT_EQ(strips.size(), 2u);
  EXPECT_EQ(Read(strips[0]).height, hw::kStripMaxRows);
  EXPECT_EQ(Read(strips[1]).height, 5);
  uint16_t position = 0;
  EXPECT_TRUE(hw::PrinterLoad(hw::kStatusPaperPosition, &position));
  EXPECT_EQ(position, (hw::kStripMaxRows + 5) % 256);
}

}  // namespace
