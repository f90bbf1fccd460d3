// The channel-text helpers: a short name that fills its 20 bytes comes back
// terminated and without blanks, a user name without its trailing blanks,
// and a text fitted between the legacy text cursor and a column.
#include "chart/channel_headers.h"

#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "core/legacy_draw.h"
#include "core/setup_block.h"

namespace {

class ChannelHeaders : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = std::make_unique<SetupBlock>(::Setup);
    saved_text_ = LegacyText;
    LegacyText.right_limit = 1024;  // the screen's width, as the start-up sets it
  }
  void TearDown() override {
    ::Setup = *saved_;
    SetLegacyDrawingDc(nullptr);
    LegacyText = saved_text_;
  }
  std::unique_ptr<SetupBlock> saved_;
  LegacyTextLayout saved_text_{};
};

TEST_F(ChannelHeaders, NamesComeBackTerminatedAndWithoutTrailingBlanks) {
  struct Case {
    const char* stored;  // the 20 bytes of a short name (not terminated when full)
    const char* shown;
  };
  const Case cases[] = {
      {"Pression amont AB12", "Pression amont AB12"},
      {"Vanne 3             ", "Vanne 3"},
      {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRST"},  // full: no terminator in the setup
      {"                    ", ""},
  };
  for (const Case& c : cases) {
    std::memset(::Setup.LogicChannelNames[3], 0, sizeof ::Setup.LogicChannelNames[3]);
    std::memcpy(::Setup.LogicChannelNames[3], c.stored, std::strlen(c.stored));
    std::memset(::Setup.LogicChannelNames[4], 'x', sizeof ::Setup.LogicChannelNames[4]);  // what follows it
    char name[21];
    std::memset(name, '?', sizeof name);
    EXPECT_STREQ(GetChannelShortName(name, 3), c.shown) << c.stored;
  }
  char name[21] = "kept";
  EXPECT_STREQ(GetChannelShortName(name, 200), "") << "a channel without a short name";

  std::memset(::Setup.ChannelNames[12], ' ', sizeof ::Setup.ChannelNames[12] - 1);
  std::memcpy(::Setup.ChannelNames[12], "Débit", 5);
  char label[27];
  EXPECT_STREQ(GetChannelLabelTrimmed(label, 12), "Débit");
}

TEST_F(ChannelHeaders, AFittedTextIsCutToTheRoomAndTheCursorEndsAtTheColumn) {
  const FixedWidthTextMetrics metrics(10);
  SetLegacyDrawingDc(&metrics);
  struct Case {
    const char* text;
    uint16_t cursor;
    int16_t x;
    const char* fitted;
    uint16_t cursor_after;
  };
  const Case cases[] = {
      {"12345678", 100, 150, "12345", 150},
      {"1 2", 100, 200, "1 2", 200},  // a blank moves the cursor by a digit's width
      {"123", 100, 60, "", 100},      // no room: nothing, and the cursor does not go back
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    char text[32];
    std::strcpy(text, c.text);
    LegacyText.cursor_x = c.cursor;
    DrawTextFitted(text, c.x);
    EXPECT_STREQ(text, c.fitted);
    EXPECT_EQ(LegacyText.cursor_x, c.cursor_after);
  }
}

}  // namespace
