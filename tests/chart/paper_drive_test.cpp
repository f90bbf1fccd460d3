// The paper drive: what SelectPaperSpeed writes for every speed index, the
// stop, the bounded lookups, the head timing, the speed a chart recording
// prints at, the printer font, and the line composer's periods and its end
// of the paper feed, on a simulated printer.
#include "chart/paper_drive.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "acquisition/block_descriptor.h"
#include "acquisition/module_bus.h"
#include "chart/paper_trace.h"
#include "chart/printer_text.h"
#include "core/file_access.h"
#include "platform/hw/instrument.h"
#include "platform/hw/printer.h"
#include "settings/paper_speed.h"
#include "support/acq_support.h"
#include "support/display_side_reset.h"
#include "support/temp_root.h"

namespace {

namespace hw = plat::hw;

// Drives the paper motor and print head of a simulated printer through speed selection, line
// composition, feed-out and stop, and reads the results from the status words, their shadows and
// the printer's own state. The fixture configures a printer first, then resets the acquisition and
// display sides; a test sets PaperSpeedIndex before SelectPaperSpeed, which programs the drive
// from it. Time runs on a virtual clock, so waits can be checked exactly. A second fixture, which
// configures no printer, loads the font from a temporary root and inspects its glyph columns.
class PaperDriveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(hw::ConfigureFromText("printer = present\n", {}, &error)) << error;
    acq_test::ResetAcquisitionControl();
    qar_test::ResetDisplaySide();
    // Index 18 is the last of the 19 rows in the speed table below.
    MaxPaperSpeedIndex = 18;
  }
  void TearDown() override {
    // The drive is stopped while the printer is still configured; the empty configuration below
    // then takes the printer away for the tests that follow.
    StopPaperDrive();
    acq_test::ResetAcquisitionControl();
    EXPECT_TRUE(hw::ConfigureFromText("", {}));
  }
  static uint16_t Word(int n) { return FpgaStatusWord(n); }
  // Filters the printer's log of control writes down to the head control word, in order, because
  // the status word itself shows just the last value of a pulse sequence.
  static std::vector<uint16_t> HeadStores() {
    std::vector<uint16_t> v;
    for (const auto& [word, value] : hw::PrinterControlLog())
      if (word == hw::kStatusPrintHeadControl) v.push_back(value);
    return v;
  }

  qar_test::VirtualClock clock_;
  qar_test::TempRoot root_;
};

TEST_F(PaperDriveTest, SelectPaperSpeedProgramsMotorAndHeadForEveryIndex) {
  struct Case {
    uint8_t step, drive, low, high, continuous, high_speed;
  };
  // The speed table as the motor and head take it.
  const Case cases[kPaperSpeedCount] = {
      {5, 90, 13, 0, 1, 0}, {5, 90, 13, 0, 1, 0}, {5, 90, 13, 0, 1, 0}, {5, 90, 13, 0, 1, 0}, {5, 90, 13, 0, 1, 0},
      {5, 90, 13, 0, 1, 0}, {5, 90, 13, 0, 1, 0}, {5, 90, 13, 0, 1, 0}, {5, 90, 13, 0, 1, 0}, {5, 90, 13, 0, 1, 0},
      {5, 90, 13, 0, 1, 0}, {4, 90, 13, 0, 0, 0}, {3, 90, 13, 0, 0, 1}, {2, 90, 7, 1, 0, 1},  {1, 80, 2, 2, 0, 1},
      {0, 75, 1, 3, 0, 1},  {5, 90, 13, 0, 1, 0}, {5, 90, 13, 0, 1, 0}, {5, 90, 13, 0, 1, 0},
  };
  for (int index = 0; index < kPaperSpeedCount; ++index) {
    SCOPED_TRACE(index);
    const Case& c = cases[index];
    PaperSpeedIndex = static_cast<uint8_t>(index);
    SelectPaperSpeed();
    // The three low bits are on at every index, the continuous flag is bit 3 and the step field
    // starts at bit 4: index 0 gives 0x5F, index 15 gives 0x07.
    const uint16_t motor = static_cast<uint16_t>(0x7 | (c.continuous << 3) | (c.step << 4));
    EXPECT_EQ(Word(hw::kStatusPaperMotorControl), motor);
    EXPECT_EQ(MotorControlShadow, motor);
    EXPECT_EQ(Word(hw::kStatusPaperMotorDrive), c.drive);
    // Bit 0 enables the head and bit 3 selects high speed, so the word is 1 or 9.
    const uint16_t head = static_cast<uint16_t>(1 | (c.high_speed << 3));
    EXPECT_EQ(Word(hw::kStatusPrintHeadControl), head);
    EXPECT_EQ(HeadControlShadow, head);
    // Two fields share the word, low in bits 0 to 3 and high from bit 4: index 13 gives 0x17,
    // index 15 gives 0x31.
    const uint16_t head2 = static_cast<uint16_t>(c.low | (c.high << 4));
    EXPECT_EQ(Word(hw::kStatusPrintHeadControl2), head2);
    EXPECT_EQ(HeadControl2Shadow, head2);
    EXPECT_EQ(MotorContinuousFlag, c.continuous);
    EXPECT_EQ(HeadHighSpeedFlag, c.high_speed);
    EXPECT_EQ(PaperDriveRunning.load(), 1);
    // The head timing of the clamped thermistor, as the printer received it.
    EXPECT_EQ(Word(hw::kStatusPrintHeadTiming), 768);
    // The printer's copy starts at its first own word, hence the subtraction; this shows that the
    // value reached the device and not just the status table.
    EXPECT_EQ(hw::PrinterState().words[hw::kStatusPaperMotorControl - hw::kPrinterFirstWord], motor);
  }
}

TEST_F(PaperDriveTest, Index15PulsesTheHeadThenEnablesIt) {
  PaperSpeedIndex = 15;
  SelectPaperSpeed();
  EXPECT_EQ(Word(hw::kStatusPaperMotorDrive), 75);
  EXPECT_EQ((Word(hw::kStatusPaperMotorControl) >> 4) & 0x7, 0);
  EXPECT_EQ(Word(hw::kStatusPrintHeadControl2) & 0xF, 1);
  EXPECT_EQ((Word(hw::kStatusPrintHeadControl2) >> 4) & 0x3, 3);
  // The stop (0), the pulse 15 then 9, and the head enable (9 with the
  // high-speed bit).
  EXPECT_EQ(HeadStores(), (std::vector<uint16_t>{0, 15, 9, 9}));
  EXPECT_EQ(PaperDriveRunning.load(), 1);
  EXPECT_TRUE(hw::PrinterState().running);
}

TEST_F(PaperDriveTest, Index18ClearsTheAnnotationList) {
  AnnotationChannelList[0] = 3;
  AnnotationChannelCount = 1;
  PaperSpeedIndex = 17;
  // Index 17 comes first to show that the list survives a speed change, so the clearing below
  // belongs to index 18 alone of the two.
  SelectPaperSpeed();
  EXPECT_EQ(AnnotationChannelCount, 1);
  PaperSpeedIndex = 18;
  SelectPaperSpeed();
  EXPECT_EQ(AnnotationChannelCount, 0);
  EXPECT_EQ(AnnotationChannelList[0], kAnnotationListEnd);
  // Not while the annotation bitmap prints.
  AnnotationChannelList[0] = 3;
  AnnotationChannelCount = 1;
  // The index is still 18 here, so the print mode is the one thing that keeps the list.
  PrintMode = 2;
  SelectPaperSpeed();
  EXPECT_EQ(AnnotationChannelCount, 1);
}

TEST_F(PaperDriveTest, StopLeavesMotorAndHeadOff) {
  PaperSpeedIndex = 14;
  SelectPaperSpeed();
  // The motor word must be non-zero first, or the zeros after the stop would prove nothing.
  ASSERT_NE(Word(hw::kStatusPaperMotorControl), 0);
  StopPaperDrive();
  EXPECT_EQ(Word(hw::kStatusPaperMotorControl), 0);
  EXPECT_EQ(Word(hw::kStatusPrintHeadControl), 0);
  EXPECT_EQ(Word(hw::kStatusPrintHeadControl2), 0);
  EXPECT_EQ(HeadControlShadow, 0);
  EXPECT_EQ(PaperDriveRunning.load(), 0);
  EXPECT_FALSE(hw::PrinterState().running);
}

TEST_F(PaperDriveTest, IndexesWithoutAnEntryTakeTheDefaults) {
  // 19 is the first index past the table and 255 the largest the byte can hold; both ends of the
  // range without an entry must avoid a table read.
  for (uint8_t index : {uint8_t{19}, kExternalClockSpeedIndex, uint8_t{255}}) {
    SCOPED_TRACE(int(index));
    PaperSpeedIndex = index;
    SelectPaperSpeed();
    // The defaults equal the table's first row: step 5, continuous, drive 90, which makes the
    // motor word 0x5F.
    EXPECT_EQ(Word(hw::kStatusPaperMotorControl), 0x7 | 0x8 | (5 << 4));
    EXPECT_EQ(Word(hw::kStatusPaperMotorDrive), 90);
    ReloadPeriodCountdown();
    EXPECT_EQ(PeriodCountdown.load(), 0u);
    ComposePrintLineStep();  // a line every call, nothing read past a table
  }
}

TEST_F(PaperDriveTest, HeadTimingFromTheThermistor) {
  // The reading is clamped to 300..8000 and the clamped value is written back: 0 becomes 300 and
  // 9000 becomes 8000, so each shares the timing of its limit.
  const struct {
    uint16_t value, stored, timing;
  } cases[] = {{0, 300, 768}, {300, 300, 768}, {380, 380, 835}, {8000, 8000, 2583}, {9000, 8000, 2583}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    HeadThermistorValue = c.value;
    EXPECT_EQ(ComputeMotorTiming(7), c.timing);
    EXPECT_EQ(HeadThermistorValue, c.stored);
  }
  // During the paper feed the timing word keeps its value.
  HeadThermistorValue = 380;
  // 1 is a marker that differs from the 835 a reading of 380 gives, so an unwanted write during
  // the feed would show.
  SetFpgaStatusWord(hw::kStatusPrintHeadTiming, 1);
  PaperFeedEnding = 1;
  ApplyMotorTiming();
  EXPECT_EQ(Word(hw::kStatusPrintHeadTiming), 1);
  PaperFeedEnding = 0;
  ApplyMotorTiming();
  EXPECT_EQ(Word(hw::kStatusPrintHeadTiming), 835);
}

TEST_F(PaperDriveTest, TheSpeedOfAChartRecording) {
  struct Case {
    const char* what;
    uint8_t memory_run, external, screen_time, words;
    int32_t sampling_index;  // 22: 10 ms, 25: 100 ms
    uint8_t expected;
  };
  // A memory run takes 13, or 12 once words per scan times the sampling period exceeds the limit:
  // 10 words at 100 ms do, 1 word at 100 ms does not. Screen time or an external clock gives 13
  // even with 10 words; the setup's own index counts when none of these applies.
  const Case cases[] = {
      {"memory run", 1, 0, 0, 1, 22, 13},
      {"memory run, 10 words x 100 ms", 1, 0, 0, 10, 25, 12},
      {"memory run, 1 word x 100 ms: at the limit", 1, 0, 0, 1, 25, 13},
      {"memory run, screen time on", 1, 0, 1, 10, 25, 13},
      {"external paper clock", 0, 1, 0, 10, 25, 13},
      {"the setup's", 0, 0, 0, 10, 25, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Prefs.PaperRunning = c.memory_run;
    ::Setup.ExternalSpeedOn = c.external;
    MemoryPlotScreenTime = c.screen_time;
    WordsPerScan = c.words;
    ::Setup.MemorySamplingIndex = c.sampling_index;
    ::Setup.PaperSpeedIndex = 7;
    EXPECT_EQ(ChoosePaperSpeedIndex(), c.expected);
  }
}

TEST_F(PaperDriveTest, LinesGoOutEveryPeriodAndNewOnesEverySecondBelowIndex16) {
  struct Case {
    uint8_t index;
    int calls, sent, new_lines;
  };
  // Index 15: a period every 4 calls, the first at once after the reload;
  // index 17: every 2 calls, each a new line.
  for (const Case& c : {Case{15, 16, 4, 2}, Case{17, 8, 4, 4}, Case{18, 5, 5, 5}}) {
    SCOPED_TRACE(int(c.index));
    PaperSpeedIndex = c.index;
    PrintMode = 1;
    ResetPeriodCounters();
    MarkPrintLineNew();
    ReloadPeriodCountdown();
    SelectPaperSpeed();
    // The printer's line total carries on from case to case, so it is compared as a difference.
    // PrintLineCount and run_lines are compared directly, as they must start from zero for each
    // case.
    const uint64_t before = hw::PrinterState().lines;
    // At index 15, 16 calls make 4 periods and so 4 lines, of which every second one is new,
    // giving 2; at index 18 each of the 5 calls sends a new line.
    for (int i = 0; i < c.calls; ++i) ComposePrintLineStep();
    EXPECT_EQ(hw::PrinterState().lines - before, static_cast<uint64_t>(c.sent));
    EXPECT_EQ(PrintLineCount.load(), static_cast<uint32_t>(c.new_lines));
    EXPECT_EQ(hw::PrinterState().run_lines, static_cast<uint32_t>(c.sent));
  }
  // At 200 mm/s the grid pattern alternates line by line.
  ComposePrintLineStep();
  // The loop's last case left index 18 selected, and two lines in a row are compared; the
  // exclusive-or being all ones means that every dot flipped.
  const uint32_t a = GridPatternWord;
  ComposePrintLineStep();
  EXPECT_EQ(a ^ GridPatternWord, 0xFFFFFFFFu);
  EXPECT_TRUE(a == 0xAAAAAAAAu || a == 0x55555555u);
}

TEST_F(PaperDriveTest, TheFeedOutStopsTheDriveAfter2000Calls) {
  PaperSpeedIndex = 15;
  SelectPaperSpeed();
  PaperFeedEnding = 1;
  // Cleared so that the stop event tested at the end can come only from this feed.
  ServiceEventWord = 0;
  // One call short of the limit, to pin the exact call on which the feed ends.
  for (int i = 0; i < 1999; ++i) ComposePrintLineStep();
  EXPECT_EQ(PaperFeedEnding.load(), 1);
  EXPECT_EQ(PaperDriveRunning.load(), 1);
  EXPECT_EQ(hw::PrinterState().run_lines, 0u) << "the feed prints nothing";
  ComposePrintLineStep();
  EXPECT_EQ(PaperFeedEnding.load(), 0);
  EXPECT_EQ(PaperDriveRunning.load(), 0);
  EXPECT_EQ(Word(hw::kStatusPaperMotorControl), 0);
  EXPECT_NE(ServiceEventWord.load() & kServicePaperStop, 0u);
}

TEST_F(PaperDriveTest, TheHeadEnableWaitsOnlyOutsideTheTick) {
  PaperSpeedIndex = 10;
  // The virtual clock moves only when the code waits, so the difference is the waiting time
  // itself.
  const uint32_t t0 = plat::TickCount();
  SelectPaperSpeed();
  EXPECT_EQ(plat::TickCount() - t0, 20u);  // two 10 ms waits around the enable
  EXPECT_FALSE(InTickStep());
}

TEST_F(PaperDriveTest, ThePaperPositionIsThePrintersLineCounter) {
  PaperSpeedIndex = 18;
  PrintMode = 1;
  SelectPaperSpeed();
  for (int i = 0; i < 300; ++i) ComposePrintLineStep();
  // The position word wraps at 256: after 300 lines it reads 44.
  EXPECT_EQ(Word(hw::kStatusPaperPosition), 300 % 256);
  EXPECT_EQ(Word(hw::kStatusPaperStatus), 0);
  ResetPaperCounters();
  // The reset takes the current position as the new start; the printer's counter itself is not set
  // back.
  EXPECT_EQ(PaperStartPosition, 300 % 256);
}

// ---- the printer font ----

class PrinterFontTest : public ::testing::Test {
 protected:
  void TearDown() override { ResetPaperDriveState(); }
  static std::string Resource() {
    std::ifstream f(std::string(QAR_SOURCE_DIR) + "/resources/police.bin", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  qar_test::TempRoot root_;
};

TEST_F(PrinterFontTest, TheInstalledFontHasEveryGlyphAndAMissingOneIsReported) {
  // This has to run before the file is written, while the temporary root still has no font.
  EXPECT_EQ(LoadPrinterFont(), 1) << "no police.bin";
  EXPECT_EQ(PrinterFontData(), nullptr);
  const std::string font = Resource();
  // 224 glyphs cover the codes 32 to 255, each with 16 columns of 32 dots, 4 bytes a column: 14336
  // bytes.
  ASSERT_EQ(font.size(), 224u * 16 * 4);
  root_.Write("flashdisk/police.bin", font);
  EXPECT_EQ(LoadPrinterFont(), 0);
  EXPECT_EQ(PrinterFontSize(), font.size());
  // Sums the set dots over the glyph's 16 columns, so a blank glyph gives 0 and the rule character
  // two dots in each column.
  auto dots = [](uint8_t c) {
    int n = 0;
    for (int k = 0; k < kGlyphWords; ++k) n += __builtin_popcount(GlyphColumn(c, k));
    return n;
  };
  EXPECT_EQ(dots(' '), 0);
  EXPECT_GT(dots('A'), 40);
  EXPECT_GT(dots(130), 40);  // the printer code of the e acute
  EXPECT_EQ(dots(196), 16 * 2) << "the rule character is a two-dot line across the cell";
  EXPECT_EQ(dots(31), 0) << "below the first glyph";
  // Columns run from 0 to 15; one past the end reads as blank and does not run into the next
  // glyph.
  EXPECT_EQ(GlyphColumn('A', 16), 0u);
}

// The memory plot's trigger marks (the system's characters 136 and 137) are
// arrows along the paper: a shaft over the whole cell in its middle rows and
// the head at the column of the mark's line, the first column for the mark
// that starts its text there, the last for the one that ends it there.
TEST_F(PrinterFontTest, TheTriggerMarksAreArrowsToTheirLine) {
  root_.Write("flashdisk/police.bin", Resource());
  ASSERT_EQ(LoadPrinterFont(), 0);
  constexpr uint32_t kMiddleRows = 0x00FFFF00u;  // rows 8..23
  // The tip is expected one column in from the edge: column 1 for the mark that starts its text,
  // column 14 of 0..15 for the one that ends it.
  for (const auto& [c, tip] : {std::pair<uint8_t, int>{MapPrinterChar(136), 1}, {MapPrinterChar(137), 14}}) {
    SCOPED_TRACE(static_cast<int>(c));
    int shaft = 0, widest = 0, widest_at = -1, nearest = kGlyphWords;
    for (int k = 0; k < kGlyphWords; ++k) {
      const uint32_t column = GlyphColumn(c, k);
      EXPECT_EQ(column & ~kMiddleRows, 0u) << "column " << k << " keeps to the middle rows";
      shaft += column != 0;
      // Keeps the smallest distance from the tip to a column with dots, so 0 means that the tip's
      // own column is inked.
      if (column != 0) nearest = std::min(nearest, std::abs(k - tip));
      // The strict comparison keeps the first of several equally wide columns, which is where the
      // head is taken to be.
      if (__builtin_popcount(column) > widest) widest = __builtin_popcount(column), widest_at = k;
    }
    EXPECT_GE(shaft, 13) << "the shaft runs along the cell";
    EXPECT_EQ(nearest, 0) << "the point at the mark's line";
    EXPECT_GE(widest, 4) << "a head wider than the shaft";
    EXPECT_LE(std::abs(widest_at - tip), 4) << "the head at the point";
  }
}

TEST_F(PrinterFontTest, ATruncatedFontPrintsBlanks) {
  const std::string font = Resource();
  // Cut inside the glyph of 'A' (code 65: bytes 2112..2175).
  root_.Write("flashdisk/police.bin", font.substr(0, 2112 + 10));
  // A short file still loads. The 10 bytes left of the glyph are two whole columns and half of a
  // third, and the incomplete column reads as blank like the rest.
  EXPECT_EQ(LoadPrinterFont(), 0);
  for (int k = 0; k < kGlyphWords; ++k) {
    EXPECT_EQ(GlyphColumn('A', k), k < 2 ? GlyphColumn('A', k) : 0u);
    // Code 255 lies wholly past the cut.
    EXPECT_EQ(GlyphColumn(255, k), 0u);
  }
  EXPECT_NE(GlyphColumn('@', 8), 0u) << "the glyphs before the cut stay";
  // Even an empty file loads with success, and a glyph that was readable a moment ago is then
  // blank: nothing of the earlier font remains.
  root_.Write("flashdisk/police.bin", "");
  EXPECT_EQ(LoadPrinterFont(), 0);
  EXPECT_EQ(GlyphColumn('@', 8), 0u);
}

}  // namespace
