// The text print path without a printer: the value block of a values
// recording (its rows, its rule, the printer map applied once, the buffer of
// a text job replaced), the periodic value print's interval, PrintText's
// printer test, the renderers' glyph rows and the end of a job.
#include "chart/text_print.h"

#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "acquisition/clock_time.h"
#include "acquisition/fpga_port.h"
#include "acquisition/frame_input.h"
#include "chart/paper_drive.h"
#include "core/channel_set.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/setup_rules.h"
#include "platform/hw/fpga_window.h"
#include "platform/hw/instrument.h"
#include "remote/remote_status.h"
#include "support/temp_root.h"

namespace {

namespace hw = plat::hw;

class TextPrint : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = std::make_unique<SetupBlock>(::Setup);
    saved_prefs_ = Prefs;
    // No printer: the tests drive the renderers themselves.
    EXPECT_TRUE(hw::ConfigureFromText("", {}));
    InitSetupDefaults();
    Prefs.RunTraceState = 0;
    Prefs.PaperRunning = 0;
    ResetTextPrintState();
    ResetPaperDriveState();
    ResetRemoteStatus();
    std::snprintf(TimeText, kTimeTextSize, "%s", "10:20:30");
    std::snprintf(DateText, kDateTextSize, "%s",
                  "27 d\xE9"
                  "c. 2026");
  }
  void TearDown() override {
    ResetTextPrintState();
    ResetPaperDriveState();
    ResetRemoteStatus();
    ::Setup = *saved_;
    Prefs = saved_prefs_;
  }
  static std::string Row(int r) { return std::string(TextPrintBuffer + 128 * r, 128); }
  static void Select(std::initializer_list<uint8_t> channels) {
    ::Setup.ValidChannels = {};
    for (uint8_t c : channels) ChannelSetAdd(::Setup.ValidChannels.Set, c);
    PrintChannelSet = ::Setup.ValidChannels;
  }

  // A font of the test's own: a distinct mix of bits for each column of each
  // character.
  void LoadFont() {
    std::string font(224 * 16 * 4, '\0');
    for (uint32_t g = 0; g < 224; ++g)
      for (uint32_t k = 0; k < 16; ++k) {
        uint32_t w = ((g + 1) * 2654435761u) ^ ((k + 1) * 2246822519u);
        w ^= w >> 13;
        w *= 3266489917u;
        w ^= w >> 16;
        std::memcpy(&font[(g * 16 + k) * 4], &w, 4);
      }
    root_.Write("flashdisk/police.bin", font);
    ASSERT_EQ(LoadPrinterFont(), 0);
  }

  qar_test::TempRoot root_;
  std::unique_ptr<SetupBlock> saved_;
  PrefsBlock saved_prefs_;
};

TEST_F(TextPrint, AValueBlockHoldsTwoValuesARowAndEndsWithARule) {
  Select({0, 1, 2, 3, 4});
  PrintChannelValues(1);
  ASSERT_NE(TextPrintBuffer, nullptr);
  EXPECT_EQ(TextPrintBufferSize, kValueTextBufferSize);
  EXPECT_EQ(Row(0).substr(0, 8), "10:20:30");
  EXPECT_EQ(static_cast<uint8_t>(Row(0)[8]), 179);
  const char* ids[3][2] = {{"A1", "A2"}, {"A3", "A4"}, {"A5", nullptr}};
  for (int r = 0; r < 3; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(Row(r).substr(10, 2), ids[r][0]);
    EXPECT_NE(Row(r)[12], ' ') << "the value follows its identifier";
    if (ids[r][1] != nullptr) {
      EXPECT_EQ(Row(r).substr(28, 2), ids[r][1]);
    } else {
      EXPECT_EQ(Row(r).substr(28, 20), std::string(20, ' '));
    }
  }
  EXPECT_EQ(Row(3), std::string(128, static_cast<char>(196)));
  EXPECT_EQ(Row(4)[0], '\0') << "the block ends after its rows";
  EXPECT_EQ(TextRowsToPrint, 4);
  EXPECT_EQ(TextRowCount, 0);
  EXPECT_EQ(TextGlyphRow, 0);
  // The block then goes to paper: the drive is started for it.
  EXPECT_EQ(PaperDriveRunning.load(), 1);
  EXPECT_EQ(ValuePrintTicks.load(), 0u);
}

TEST_F(TextPrint, TheHeadingMapsCopiesOnceAndTheLogicInputsFollowTheValues) {
  std::memset(::Setup.ChartTitle, 0, sizeof ::Setup.ChartTitle);
  std::strcpy(::Setup.ChartTitle, "Four \xE8 \x8A");  // 232, then 138
  PrintChannelValues(0);
  // The date and a copy of the title in printer codes, each mapped once.
  EXPECT_EQ(Row(0).substr(0, 13),
            "27 d\x82"
            "c. 2026 ");
  EXPECT_EQ(Row(0).substr(16, 9), "Four \x8A \xB5 ");
  EXPECT_STREQ(::Setup.ChartTitle, "Four \xE8 \x8A") << "the setup keeps its title";
  EXPECT_EQ(TextRowsToPrint, 2);
  EXPECT_EQ(PaperDriveRunning.load(), 0) << "the heading waits for the start";

  // The logic inputs, bit 0 first, at the next place of the values.
  PrintChannelSet = {};
  ChannelSetAdd(PrintChannelSet.Set, 0);
  PrintChannelSet.LogicChannelsOn = 1;
  LogicInputWord = 0x0005;
  PrintChannelValues(1);
  EXPECT_EQ(Row(0).substr(28, 16), "1010000000000000");
  EXPECT_EQ(TextRowsToPrint, 2);
}

TEST_F(TextPrint, TheSmallBufferOfATextJobIsReplacedByAWholeBlock) {
  PrintMarkerText("note", 5);
  ASSERT_NE(TextPrintBuffer, nullptr);
  ASSERT_EQ(TextPrintBufferSize, kTextJobBufferSize);
  ASSERT_NE(GlyphLineBuffer, nullptr);
  // 122 rows of values: far past the 78 rows of a text job's buffer.
  Select({});
  for (int c = 0; c < kLabelledChannelCount; ++c) ChannelSetAdd(PrintChannelSet.Set, static_cast<uint8_t>(c));
  PrintChannelSet.FunctionChannelsOn = 1;
  PrintChannelValues(1);
  EXPECT_EQ(TextPrintBufferSize, kValueTextBufferSize);
  EXPECT_EQ(Row(121).substr(10, 3), "FJ3");
  EXPECT_EQ(Row(121).substr(28, 3), "FJ4");
  EXPECT_EQ(Row(122), std::string(128, static_cast<char>(196)));
  EXPECT_EQ(TextRowsToPrint, 123);
  EXPECT_EQ(GlyphLineBuffer, nullptr) << "the buffers go together";
}

TEST_F(TextPrint, TextsAreCopiedAsDataAndNeverPastTheirRow) {
  // A margin text: its length less one, formats and all, as it stands.
  PrintMarkerText("%s%n%x!", 7);
  ASSERT_NE(TextPrintBuffer, nullptr);
  EXPECT_EQ(Row(0).substr(0, 7), "%s%n%x ");
  // A text longer than a row stops at the row's end.
  const std::string long_text(300, 'q');
  PrintMarkerText(long_text.c_str(), 300);
  EXPECT_EQ(Row(0), std::string(128, 'q'));
  EXPECT_EQ(Row(1), std::string(128, ' '));
  // A length past the text's end pads the row with blanks, not what follows.
  PrintMarkerText("ab", 40);
  EXPECT_EQ(Row(0).substr(0, 40), "ab" + std::string(38, ' '));
}

TEST_F(TextPrint, TheValuePrintComesEverySamplingPeriodWhileThePaperIsStopped) {
  Select({0});
  struct Case {
    int32_t index;  // of SamplePeriodTable
    int ticks;      // ticks to the first print
  };
  const Case cases[] = {{20, 1}, {26, 40}, {28, 200}};  // 2 ms, 200 ms, 1 s
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    ::Setup.TextSpeedIndex = c.index;
    ::Setup.ExternalSpeedOn = 0;
    StopPaperDrive();
    ValuePrintTicks = 0;
    for (int i = 1; i < c.ticks; ++i) TickPeriodicValuePrint();
    EXPECT_EQ(PaperDriveRunning.load(), 0) << "not yet";
    TickPeriodicValuePrint();
    EXPECT_EQ(PaperDriveRunning.load(), 1) << "printed";
    EXPECT_EQ(ValuePrintTicks.load(), 0u);
  }
  // Below 5 ms a period is every tick, but only once the paper stopped.
  ::Setup.TextSpeedIndex = 20;
  TickPeriodicValuePrint();
  EXPECT_EQ(ValuePrintTicks.load(), 1u) << "the drive still prints the last block";
  StopPaperDrive();
  TickPeriodicValuePrint();
  EXPECT_EQ(ValuePrintTicks.load(), 0u);
  // The external paper clock counts no ticks.
  ::Setup.TextSpeedIndex = 28;
  ::Setup.ExternalSpeedOn = 1;
  StopPaperDrive();
  for (int i = 0; i < 300; ++i) TickPeriodicValuePrint();
  EXPECT_EQ(PaperDriveRunning.load(), 0);
}

TEST_F(TextPrint, WithoutAPrinterPrintTextOnlyStopsAStoppedDrive) {
  SetFpgaStatusWord(hw::kStatusPaperMotorControl, 0x57);
  PrintText("Hello", 5);
  EXPECT_EQ(FpgaStatusWord(hw::kStatusPaperMotorControl), 0) << "the stopped drive is stopped again";
  EXPECT_EQ(TextPrintBuffer, nullptr);
  EXPECT_EQ(GlyphLineBuffer, nullptr);
  EXPECT_EQ(TextJobPending.load(), 0);
  EXPECT_EQ(PrintMode.load(), 0);
  // A running drive is left alone.
  PaperSpeedIndex = 13;
  SelectPaperSpeed();
  const uint16_t motor = FpgaStatusWord(hw::kStatusPaperMotorControl);
  PrintText("Hello", 5);
  EXPECT_EQ(FpgaStatusWord(hw::kStatusPaperMotorControl), motor);
  EXPECT_EQ(TextPrintBuffer, nullptr);
  // During a values recording nothing at all happens.
  StopPaperDrive();
  SetFpgaStatusWord(hw::kStatusPaperMotorControl, 0x57);
  Prefs.RunTraceState = 1;
  ::Setup.DirectPlotOn = 1;
  PrintText("Hello", 5);
  EXPECT_EQ(FpgaStatusWord(hw::kStatusPaperMotorControl), 0x57);
}

TEST_F(TextPrint, AJobPrintsItsRowsLastFirstAndEndsAfterTheLastDotRow) {
  // Two rows of a job, in the glyphs of a loaded font.
  LoadFont();
  ASSERT_TRUE(AllocSummaryTextBuffer());
  PutTextAt(0, 0, "AB");
  PutTextAt(0, 1, "CD");
  PutCharAt(60, 1, 'Z');  // past the head's 52 characters
  TextRowCount = 2;
  StartTextPrintJob(1);
  EXPECT_EQ(PrintMode.load(), 4);
  EXPECT_EQ(TextRowsToPrint, 3) << "the rows and the blank one after them";
  EXPECT_EQ(TextJobPending.load(), 1);
  EXPECT_EQ(TextJobPrinting.load(), 1);
  std::vector<std::vector<uint16_t>> lines;
  while (TextJobPrinting == 1 && lines.size() < 200) {
    RenderTextPrintLine();
    if (TextJobPrinting == 0) break;
    std::vector<uint16_t> words(52);
    std::memcpy(words.data(), PrintLineBuffer, 104);
    lines.push_back(words);
  }
  ASSERT_EQ(lines.size(), 96u) << "three rows of 32 dot rows, then the end";
  EXPECT_EQ(TextJobPending.load(), 1) << "the service tick ends it";
  // Turned over: line r is the glyphs' dot row 31 - r, word p character
  // 51 - p of the row, its columns from the right.
  auto expected = [&](uint8_t c, int r) {
    uint16_t bits = 0;
    for (int b = 0; b < 16; ++b)
      if ((GlyphColumn(c, 15 - b) >> (31 - r)) & 1u) bits |= static_cast<uint16_t>(1u << b);
    return bits;
  };
  for (int r = 0; r < 32; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(lines[r][51], expected(' ', r)) << "the blank row goes first";
    EXPECT_EQ(lines[32 + r][51], expected('C', r));
    EXPECT_EQ(lines[32 + r][50], expected('D', r));
    EXPECT_EQ(lines[64 + r][51], expected('A', r));
    EXPECT_EQ(lines[64 + r][50], expected('B', r));
    EXPECT_EQ(lines[64 + r][0], expected(' ', r));
  }
  EXPECT_NE(expected('A', 3), expected('B', 3));
  for (const auto& line : lines)
    for (uint16_t w : line) EXPECT_NE(w, expected('Z', 0)) << "column 60 is past the head";

  // The end restores the paper state it found and frees the buffers.
  ServiceEventWord = 0;
  PollTextPrintEnd();
  EXPECT_EQ(TextJobPending.load(), 0);
  EXPECT_EQ(TextPrintBuffer, nullptr);
  EXPECT_EQ(PrintMode.load(), 0);
  EXPECT_EQ(ServiceEventWord.load(), kServiceTextPrintEnd);
  PollTextPrintEnd();
  EXPECT_EQ(ServiceEventWord.load(), kServiceTextPrintEnd) << "once";
}

TEST_F(TextPrint, TheValueRowsPrintFirstFirstAndStopTheDriveAtTheirEnd) {
  LoadFont();
  Select({0});
  PrintChannelValues(1);
  ASSERT_EQ(TextRowsToPrint, 2);
  int lines = 0;
  while (PaperDriveRunning == 1 && lines < 200) {
    RenderTextPrintLineReversed();
    if (PaperDriveRunning == 0) break;
    uint16_t w0;
    std::memcpy(&w0, PrintLineBuffer, 2);
    // Character 0 of row 0 ('1' of the time), upright: line r is dot row r.
    if (lines < 32) {
      uint16_t bits = 0;
      for (int b = 0; b < 16; ++b)
        if ((GlyphColumn('1', b) >> lines) & 1u) bits |= static_cast<uint16_t>(1u << b);
      EXPECT_EQ(w0, bits) << lines;
    }
    ++lines;
  }
  EXPECT_EQ(lines, 64) << "the value row and the rule";
  EXPECT_EQ(TextRowCount, 2);
}

}  // namespace
