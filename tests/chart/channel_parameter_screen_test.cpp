// The legacy channel-parameter screens: the list of the valid inputs with
// their type and filter down the screen, and the block of one channel's
// parameters in three or five rows with its own type texts.
#include "chart/channel_parameter_screen.h"

#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "acquisition/channel_scales.h"
#include "chart/setup_summary.h"
#include "core/channel_set.h"
#include "core/lang_text.h"
#include "core/legacy_draw.h"
#include "core/setup_block.h"
#include "core/setup_rules.h"
#include "recording/value_texts.h"

namespace chart_test {

// Pins the legacy parameter screens by laying them out from global setup and reading back the line
// and row records they leave, not pixels. Each test edits the setup, calls a layout or draw
// function, then checks ParameterScreen or ParameterBlock. Since setup, screen height, text layout
// and language are process-wide, the fixture saves them first, sets fixed values and puts them
// back afterwards.
class ChannelParameterScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = std::make_unique<SetupBlock>(::Setup);
    saved_height_ = ScreenHeight;
    saved_text_ = LegacyText;
    language_ = CurrentLanguage();
    // The expected type texts below are French literals, so the language must not depend on an
    // earlier test.
    SetCurrentLanguage(kLangFrench);
    InitSetupDefaults();
    ScreenHeight = 600;
    LegacyText.left_margin = 132;
    LegacyText.right_limit = 1024;
    ResetChannelParameterScreens();
  }
  // The saved setup goes back before ApplySetup, which would otherwise run on the test's values.
  void TearDown() override {
    ::Setup = *saved_;
    ApplySetup();
    ScreenHeight = saved_height_;
    LegacyText = saved_text_;
    SetCurrentLanguage(language_);
    ResetChannelParameterScreens();
  }
  std::unique_ptr<SetupBlock> saved_;
  uint16_t saved_height_ = 0;
  LegacyTextLayout saved_text_{};
  uint8_t language_ = 0;
};

TEST_F(ChannelParameterScreens, OneLinePerValidInputDownTheScreen) {
  ::Setup.ValidChannels = {};
  // Channel 204 is not an input. It is selected with function channels switched on, so its absence
  // from the list comes from its kind.
  for (uint8_t c : {0, 3, 204}) ChannelSetAdd(::Setup.ValidChannels.Set, c);
  ::Setup.ValidChannels.FunctionChannelsOn = 1;
  ::Setup.ChannelType[3] = 3;  // a thermocouple
  ::Setup.ChannelThermoType[3] = 1;
  DrawChannelParameterScreen();
  ASSERT_EQ(ParameterScreen.LineCount, 2) << "inputs only";
  struct Want {
    uint8_t channel;
    const char* id;
    int16_t y;
  };
  for (int i = 0; i < 2; ++i) {
    // Y follows the position in the list, not the channel number: channel 3 is second, so it sits
    // at 60 + 20 = 80.
    const Want w = i == 0 ? Want{0, "A1", 60} : Want{3, "A4", 80};
    const ChannelParameterLine& line = ParameterScreen.Lines[i];
    SCOPED_TRACE(w.id);
    EXPECT_EQ(line.Channel, w.channel);
    EXPECT_STREQ(line.Id, w.id);
    EXPECT_EQ(line.Y, w.y);
    char text[160];
    FormatInputTypeText(text, w.channel);
    EXPECT_STREQ(line.Type, text);
    FormatFilterText(text, w.channel, 1);
    EXPECT_STREQ(line.Filter, text);
  }
  // A literal as well, because the loop only shows that the line agrees with the formatter.
  EXPECT_STREQ(ParameterScreen.Lines[1].Type, "Thermocouple K C");

  // As many lines as the screen holds.
  for (uint8_t c = 0; c < 20; ++c) ChannelSetAdd(::Setup.ValidChannels.Set, c);
  // Lines start at 60 and take 20 each, so seven end exactly at 200 (the last at 180) and the
  // other selected inputs are dropped.
  ScreenHeight = 200;
  DrawChannelParameterScreen();
  EXPECT_EQ(ParameterScreen.LineCount, 7);
  EXPECT_EQ(ParameterScreen.Lines[6].Y, 180);
}

TEST_F(ChannelParameterScreens, AChannelsBlockInThreeOrFiveRows) {
  std::memset(::Setup.ChannelNames[5], ' ', sizeof ::Setup.ChannelNames[5] - 1);
  // Copies 5 bytes, so é has to be a single byte here; the blanks behind the name must not reach
  // the row text.
  std::memcpy(::Setup.ChannelNames[5], "Débit", 5);
  ChannelMinTable[5] = -10.0f;
  ChannelMaxTable[5] = 10.0f;
  struct Case {
    uint8_t type, option, wiring, thermo;
    const char* type_text;
  };
  const Case cases[] = {
      {0, 0, 0, 0, "Tension"},      {0, 1, 0, 0, "Tension rms"},    {1, 1, 0, 0, "Courant rms"},
      {1, 0, 0, 0, "Courant"},      {3, 0, 0, 1, "Thermocouple K"}, {3, 0, 0, 9, "Thermocouple R"},
      {2, 0, 0, 0, "PT100 2 fils"}, {7, 0, 2, 0, "PT1000 4 fils"},  {8, 0, 0, 0, "Résistance"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type_text);
    ::Setup.ChannelType[5] = c.type;
    ::Setup.ChannelOption[5] = c.option;
    ::Setup.ChannelRtdWiring[5] = c.wiring;
    ::Setup.ChannelThermoType[5] = c.thermo;
    char text[64];
    FormatParameterTypeText(text, 5);
    EXPECT_STREQ(text, c.type_text);
  }

  ::Setup.ChannelType[5] = 0;
  ::Setup.ChannelOption[5] = 0;
  // Five rows from a row that leaves room for them, three otherwise.
  LayoutChannelParameterBlock(5, 400);
  // A reference to the global block, so it shows whatever the latest layout call wrote.
  const ChannelParameterBlockState& b = ParameterBlock;
  ASSERT_EQ(b.RowCount, 5);
  for (int r = 0; r < 5; ++r) EXPECT_EQ(b.RowY[r], 400 + 20 * r) << r;
  EXPECT_STREQ(b.Rows[0], "A6 Débit");
  EXPECT_STREQ(b.Rows[1], "Tension");
  char want[160];
  FormatFilterText(want, 5, 1);
  EXPECT_STREQ(b.Rows[2], want);
  char value[kValueTextSize];
  // Raw 0 is the bottom of the channel's range and 65536 its top, here -10 and 10.
  FormatChannelValue(value, 5, 0);
  EXPECT_EQ(std::string(b.Rows[3]), std::string("Min.") + value);
  FormatChannelValue(value, 5, 65536);
  EXPECT_EQ(std::string(b.Rows[4]), std::string("Max.") + value);

  // Five rows from 520 would end at 620, past the height of 600. The previous layout filled row 3,
  // so its text must be cleared as well.
  LayoutChannelParameterBlock(5, 520);
  EXPECT_EQ(ParameterBlock.RowCount, 3);
  EXPECT_STREQ(ParameterBlock.Rows[3], "") << "no range rows";
  // 500 + 5 * 20 is exactly 600; one dot lower no longer fits.
  EXPECT_EQ(ChannelParameterRowCount(500), 5) << "exactly five rows fit";
  EXPECT_EQ(ChannelParameterRowCount(501), 3);
}

}  // namespace chart_test
