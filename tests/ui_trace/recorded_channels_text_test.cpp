// The one-line list of the recorded channels: the labels of the acquired
// inputs and (when on) of the function channels, each with a space, then the
// logic channels' count; never past the caller's buffer.
#include "ui/trace/recorded_channels_text.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>

#include "core/channel_set.h"
#include "core/lang_text.h"
#include "core/setup_block.h"

namespace {

class RecordedChannelsText : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = ::Setup.ValidChannels;
    ::Setup.ValidChannels = {};
    SetCurrentLanguage(kLangFrench);
  }
  void TearDown() override { ::Setup.ValidChannels = saved_; }
  static std::string Format(size_t size = 100) {
    std::string text(size, '\0');
    FormatRecordedChannelsText(text.data(), size);
    return text.c_str();
  }
  ChannelSelection saved_{};
};

TEST_F(RecordedChannelsText, LabelsThenTheLogicChannelsAfterASpaceAndAComma) {
  ChannelSetAdd(::Setup.ValidChannels.Set, 0);
  ChannelSetAdd(::Setup.ValidChannels.Set, 1);
  EXPECT_EQ(Format(), "A1 A2 ");
  ::Setup.ValidChannels.LogicChannelsOn = 1;
  ::Setup.ValidChannels.LogicChannelCount = 2;
  EXPECT_EQ(Format(), "A1 A2 , 2 voies logiques");
  ::Setup.ValidChannels.Set = {};
  ::Setup.ValidChannels.LogicChannelCount = 1;
  EXPECT_EQ(Format(), ", 1 voie logique");
  ::Setup.ValidChannels.LogicChannelsOn = 0;
  EXPECT_EQ(Format(), "");
}

TEST_F(RecordedChannelsText, FunctionChannelsOnlyWithTheirFlag) {
  ChannelSetAdd(::Setup.ValidChannels.Set, 203);  // K4, the last input
  ChannelSetAdd(::Setup.ValidChannels.Set, 204);  // the first function channel
  const std::string input = std::string(ChannelLabels[203]) + " ";
  EXPECT_EQ(Format(), input);
  ::Setup.ValidChannels.FunctionChannelsOn = 1;
  EXPECT_EQ(Format(), input + ChannelLabels[204] + " ");
}

TEST_F(RecordedChannelsText, IsCutToItsBufferKeepingTheNul) {
  for (uint8_t c = 0; c < 40; c++) ChannelSetAdd(::Setup.ValidChannels.Set, c);
  char text[101];
  std::memset(text, 0x55, sizeof text);
  text[0] = '\0';
  FormatRecordedChannelsText(text, 100);
  EXPECT_EQ(std::strlen(text), 99u);
  EXPECT_EQ(text[100], 0x55);  // nothing written past the buffer
  EXPECT_EQ(std::string(text, 12), "A1 A2 A3 A4 ");
  // The logic channels' rewrite is cut the same way.
  ::Setup.ValidChannels.LogicChannelsOn = 1;
  ::Setup.ValidChannels.LogicChannelCount = 8;
  text[0] = '\0';
  FormatRecordedChannelsText(text, 100);
  EXPECT_EQ(std::strlen(text), 99u);
  EXPECT_EQ(text[100], 0x55);
}

}  // namespace
