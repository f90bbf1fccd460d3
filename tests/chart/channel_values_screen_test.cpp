// The legacy channel-values screen: its layout by the number of cells, the
// header band, what a cell shows (name, id, the mark, the sign and the
// digits fitted into the cell, the logic bits) and the header routine.
#include "chart/channel_values_screen.h"

#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "acquisition/channel_scales.h"
#include "acquisition/frame_input.h"
#include "acquisition/run_display.h"
#include "acquisition/value_arrays.h"
#include "chart/channel_value_text.h"
#include "core/channel_set.h"
#include "core/legacy_draw.h"
#include "core/setup_block.h"
#include "ui/shell/app_shell.h"

namespace chart_test {

class ChannelValuesScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = std::make_unique<SetupBlock>(::Setup);
    saved_text_ = LegacyText;
    saved_height_ = ScreenHeight;
    ScreenHeight = 600;
    LegacyText.left_margin = 132;  // the legacy panel, as the start-up sets it
    LegacyText.right_margin = 660;
    LegacyText.right_limit = 1024;
    ResetValueArraysState();
    ResetChannelValuesScreen();
    ::Setup.ValidChannels = {};
    ::Setup.NetworkAnalysisMode = 0;
  }
  void TearDown() override {
    SetLegacyDrawingDc(nullptr);
    ::Setup = *saved_;
    LegacyText = saved_text_;
    ScreenHeight = saved_height_;
    ResetValueArraysState();
    ResetChannelValuesScreen();
    LogicInputWord = 0;
  }
  static void Valid(int count) {
    for (int c = 0; c < count; ++c) ChannelSetAdd(::Setup.ValidChannels.Set, static_cast<uint8_t>(c));
  }
  std::unique_ptr<SetupBlock> saved_;
  LegacyTextLayout saved_text_{};
  uint16_t saved_height_ = 0;
};

TEST_F(ChannelValuesScreen, OneColumnUpToSixCellsThenTwo) {
  struct Case {
    const char* what;
    int channels;
    uint8_t logic, network, network_count;
    uint8_t cells, columns, rows, small;
    int16_t header_height;
  };
  const Case cases[] = {
      {"three channels and the logic inputs", 3, 1, 0, 0, 4, 1, 4, 0, 40},
      {"five channels: smaller digits", 5, 0, 0, 0, 5, 1, 5, 1, 60},
      {"six channels", 6, 0, 0, 0, 6, 1, 6, 1, 60},
      {"seven channels: two columns", 7, 0, 0, 0, 7, 2, 4, 1, 60},
      {"eight and the logic inputs", 8, 1, 0, 0, 9, 2, 5, 1, 80},
      {"nine analysis entries", 3, 1, 1, 9, 9, 2, 5, 1, 80},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ::Setup.ValidChannels = {};
    Valid(c.channels);
    ::Setup.ValidChannels.LogicChannelsOn = c.logic;
    ::Setup.NetworkAnalysisMode = c.network;
    ::Setup.NetworkSettings.NetworkChannelCount = c.network_count;
    LayoutChannelValuesScreen();
    const ChannelValuesScreenState& s = ValuesScreen;
    EXPECT_EQ(s.CellCount, c.cells);
    EXPECT_EQ(s.Columns, c.columns);
    EXPECT_EQ(s.Rows, c.rows);
    EXPECT_EQ(s.SmallDigits, c.small);
    // One header row per four cells, one more for a part row, plus one.
    EXPECT_EQ(s.HeaderHeight, c.header_height);
    EXPECT_EQ(s.Top, 40 + c.header_height);
    EXPECT_EQ(s.CellHeight, (600 - s.Top) / c.rows);
    EXPECT_EQ(s.CellWidth, 528 / c.columns);
    // Down the first column, then the second.
    const ChannelValueCell& last = s.Cells[c.cells - 1];
    EXPECT_EQ(last.X, 132 + (c.columns - 1) * s.CellWidth);
    EXPECT_EQ(last.Y, s.Top + ((c.cells - 1) % c.rows) * s.CellHeight);
  }
  EXPECT_EQ(ValuesScreen.Cells[8].Channel, 8) << "analysis entries in order";
  ::Setup.NetworkAnalysisMode = 0;
  ::Setup.ValidChannels = {};
  Valid(2);
  ::Setup.ValidChannels.LogicChannelsOn = 1;
  LayoutChannelValuesScreen();
  EXPECT_EQ(ValuesScreen.Cells[2].Channel, kValueCellLogic) << "the logic inputs come last";
}

TEST_F(ChannelValuesScreen, ACellShowsNameIdMarkSignAndTheDigitsThatFit) {
  const FixedWidthTextMetrics metrics(10);
  SetLegacyDrawingDc(&metrics);
  Valid(1);
  ChannelSetAdd(::Setup.ValidChannels.Set, 21);
  ::Setup.ValidChannels.LogicChannelsOn = 1;
  for (uint8_t ch : {0, 21}) {
    ChannelMinTable[ch] = -10.0f;
    ChannelMaxTable[ch] = 10.0f;
  }
  std::memset(::Setup.ChannelNames[0], 0, sizeof ::Setup.ChannelNames[0]);
  std::memcpy(::Setup.ChannelNames[0], "Pression   ", 11);
  std::memset(::Setup.ChannelNames[21], ' ', sizeof ::Setup.ChannelNames[21] - 1);
  ::Setup.ChannelNames[21][sizeof ::Setup.ChannelNames[21] - 1] = 0;
  ::Setup.ChannelColour[0] = 0x123456;
  ChannelDisplayWords[0] = 16384;   // below the middle: a negative value
  ChannelDisplayWords[21] = 65535;  // past the top of the range
  LogicInputWord = 0x0053;          // inputs 1, 2, 5 and 7
  DrawChannelValuesScreen();
  ASSERT_EQ(ValuesScreen.CellCount, 3);

  struct Case {
    uint8_t cell;
    const char* name;
    const char* id;
    char mark, sign;
  };
  for (const Case& c : {Case{0, "Pression", "A1", '=', '-'}, Case{1, "", "B2", '>', ' '}}) {
    SCOPED_TRACE(c.id);
    const ChannelValueCell& cell = ValuesScreen.Cells[c.cell];
    EXPECT_STREQ(cell.Name, c.name);
    EXPECT_STREQ(cell.Id, c.id);
    EXPECT_EQ(cell.Colour, GetChannelTraceColor(cell.Channel));
    // The value text as the channel's reading gives it: the mark, the sign,
    // then the digits, after the room of the widest mark and of "-".
    char value[64] = {};
    FormatChannelCounterValue(value, cell.Channel, 1, 1);
    EXPECT_EQ(cell.Mark, c.mark) << value;
    EXPECT_EQ(cell.Sign, c.sign) << value;
    std::string digits(value + 1);
    if (digits[0] == '-') digits.erase(0, 1);
    EXPECT_EQ(std::string(cell.Digits), digits) << value;
    EXPECT_EQ(cell.DigitsX, cell.X + kValueCellMargin + 10 + 10);
  }
  EXPECT_EQ(ValuesScreen.Cells[0].Colour, 0x123456u);
  EXPECT_STREQ(ValuesScreen.Cells[2].Digits, "1100 1010 0000 0000") << "input 1 first, in groups of four";
  EXPECT_EQ(LegacyText.cursor_x, ValuesScreen.Cells[2].X + ValuesScreen.Cells[2].Width - kValueCellMargin)
      << "the cursor ends at the cell's right edge";

  // Wide characters: the digits are cut to the room left in the cell.
  const FixedWidthTextMetrics wide(100);
  SetLegacyDrawingDc(&wide);
  DrawChannelValueCell(0);
  const ChannelValueCell& cell = ValuesScreen.Cells[0];
  const int room = cell.X + cell.Width - kValueCellMargin - cell.DigitsX;
  EXPECT_LE(GetTextWidth(cell.Digits), room);
  EXPECT_GT(GetTextWidth(cell.Digits) + 100, room) << "no character more would fit";
  EXPECT_EQ(cell.DigitsX, cell.X + kValueCellMargin + 100 + 100);
}

TEST_F(ChannelValuesScreen, TheHeaderRoutineWritesTheCurrentChannelsId) {
  const uint8_t saved = CurrentChannel;
  CurrentChannel = 21;
  testing::internal::CaptureStderr();
  DrawChannelValuesHeader();
  const std::string console = testing::internal::GetCapturedStderr();
  EXPECT_STREQ(ValuesScreen.HeaderId, "B2");
  EXPECT_EQ(ValuesScreen.HeaderX, 132);
  EXPECT_NE(console.find("passed"), std::string::npos);
  CurrentChannel = saved;
}

}  // namespace chart_test
