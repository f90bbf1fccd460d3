// What a coming recording may store: its record files, the block limit of
// the fastest chart speeds, the samples per channel and the channels that fit
// under the total rate.
#include "settings/recording_capacity.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

#include "acquisition/fpga_port.h"
#include "acquisition/sample_periods.h"
#include "settings/settings_services.h"
#include "settings_fixture.h"

namespace {

constexpr int32_t kOneMicrosecond = 10;  // sampling index of a 1 us period

class RecordingCapacity : public qar_test::SettingsFixture {
 protected:
  static void Channels(int count, uint8_t logic = 0) {
    std::vector<int> list;
    for (int c = 0; c < count; ++c) list.push_back(c);
    ::Setup.ValidChannels = {};
    for (int c : list) ChannelSetAdd(::Setup.ValidChannels.Set, static_cast<uint8_t>(c));
    ::Setup.ValidChannels.LogicChannelsOn = logic;
    ::Setup.ValidChannels.LogicChannelCount = 4;
  }
  static std::string Text() {
    char out[128];
    FormatSamplesPerChannel(out);
    return out;
  }
};

void Dummy() {}

TEST_F(RecordingCapacity, RecordSaveState) {
  struct Case {
    const char* what;
    uint8_t file, ring, network;
    int32_t index;
    uint8_t state;
  };
  const Case cases[] = {
      {"not recording to file", 0, 0, 0, 19, 0},
      {"a period above the fastest software-paced one", 1, 0, 0, 20, 0},
      {"1 ms", 1, 0, 0, 19, 1},
      {"1 ms with the supplementary channels", 1, 1, 0, 19, 2},
      {"power-network analysis", 1, 1, 1, 19, 0},
  };
  MinSamplingIndex = 19;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ::Setup.FileRecording = c.file;
    ::Setup.RingSaveOn = c.ring;
    ::Setup.NetworkAnalysisMode = c.network;
    ::Setup.MemorySamplingIndex = c.index;
    EXPECT_EQ(GetRecordSaveState(), c.state);
  }
}

TEST_F(RecordingCapacity, BlockLimitAtTheFastestChartSpeeds) {
  const struct {
    uint8_t numeric;
    uint32_t speed;
    uint8_t reached;
  } cases[] = {{0, 15, 0}, {0, 16, 1}, {0, 18, 1}, {1, 16, 0}, {1, 18, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.speed);
    MenuAfterPaintHook = Dummy;
    ::Setup.DirectPlotOn = c.numeric;
    ::Setup.PaperSpeedIndex = c.speed;
    EXPECT_EQ(IsBlockLimitReached(), c.reached);
    EXPECT_EQ(MenuAfterPaintHook == nullptr, c.reached == 1);
  }
  MenuAfterPaintHook = nullptr;
}

TEST_F(RecordingCapacity, SamplesPerChannelTexts) {
  // The whole memory shared by eight channels.
  Channels(8);
  ::Setup.FileLengthUnit = 1;
  EXPECT_EQ(Text().rfind("125 M échant./voie  (", 0), 0u) << Text();

  // A limit of 2.5 thousand samples for one channel.
  Channels(1);
  ::Setup.FileLengthUnit = 0;
  ::Setup.FileLengthMode = 0;
  ::Setup.FileLength = 2.5f;
  ::Setup.FilePreTrigger = 0;
  EXPECT_EQ(Text().rfind("2.5 k échant./voie", 0), 0u) << Text();

  // 300 million per channel for four channels passes the memory: the limit
  // is rewritten to what fits.
  Channels(4);
  ::Setup.FileLengthMode = 1;
  ::Setup.FileLength = 300.0f;
  EXPECT_EQ(Text().rfind("250 M échant./voie", 0), 0u) << Text();
  EXPECT_EQ(::Setup.FileLength, 250.0f);

  // With the external clock there is no duration.
  ::Setup.MemorySpeedExt = 1;
  EXPECT_EQ(Text(), "250 M échant./voie");
  SetCurrentLanguage(kLangEnglish);
  EXPECT_EQ(Text(), "250 M samples/channel");
}

// The duration in parentheses is the samples per channel at the sampling
// period in force, as a duration text: past a day, days and hours ("1.11J"
// is a day and 11 hours), with the day letter of the language.
TEST_F(RecordingCapacity, TheDurationFollowsTheSamplingPeriod) {
  Channels(8);
  ::Setup.FileLengthUnit = 1;  // 125 M samples per channel
  const struct {
    int32_t index;
    uint8_t language;
    const char* text;
  } cases[] = {
      {19, kLangFrench, "125 M échant./voie  (1.11J)"},   // 1 ms: 125,000 s
      {21, kLangFrench, "125 M échant./voie  (7.06J)"},   // 5 ms: 625,000 s
      {22, kLangFrench, "125 M échant./voie  (14.11J)"},  // 10 ms: 1,250,000 s
      {21, kLangEnglish, "125 M samples/channel  (7.06D)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    SetCurrentLanguage(c.language);
    SetSamplingIndex(c.index);
    // The duration is one value: its words are held together by
    // non-breaking spaces, so that a wrapping caption never splits it.
    std::string text = c.text;
    std::replace(text.begin() + long(text.find('(')), text.end(), ' ', '\xA0');
    EXPECT_EQ(Text(), text);
  }
}

TEST_F(RecordingCapacity, RecordedChannelsUnderTheRateLimit) {
  ::Setup.MemorySamplingIndex = kOneMicrosecond;
  ChannelSelection out;
  uint8_t logic = 9;

  Channels(40);
  GetRecordedChannels(&out, &logic, kMaxRecordRate);
  EXPECT_EQ(logic, 0);
  EXPECT_EQ(ChannelSetCount(out), 37);
  for (int c = 0; c < 37; ++c) EXPECT_TRUE(ChannelSetTest(out.Set, static_cast<uint8_t>(c))) << c;

  // 39 inputs and the logic inputs: the logic inputs go first, then 2 inputs.
  Channels(39, 1);
  GetRecordedChannels(&out, &logic, kMaxRecordRate);
  EXPECT_EQ(logic, 0);
  EXPECT_EQ(ChannelSetCount(out), 37);
  EXPECT_FALSE(ChannelSetTest(out.Set, 37));

  // Under the limit nothing is taken out.
  Channels(20, 1);
  GetRecordedChannels(&out, &logic, kMaxRecordRate);
  EXPECT_EQ(logic, 1);
  EXPECT_EQ(ChannelSetCount(out), 20);

  // Dropping the logic inputs alone is enough: no input goes.
  Channels(37, 1);
  GetRecordedChannels(&out, &logic, kMaxRecordRate);
  EXPECT_EQ(logic, 0);
  EXPECT_EQ(ChannelSetCount(out), 37);

  // At a nanosecond not even one input fits: the reduction stops when none is left.
  ::Setup.MemorySamplingIndex = 1;
  Channels(5);
  GetRecordedChannels(&out, &logic, kMaxRecordRate);
  EXPECT_EQ(ChannelSetCount(out), 0);

  ::Setup.MemorySamplingIndex = kOneMicrosecond;
  Channels(37);
  EXPECT_EQ(FitsRecordRate(kOneMicrosecond, kMaxRecordRate), 1);
  Channels(38);
  EXPECT_EQ(FitsRecordRate(kOneMicrosecond, kMaxRecordRate), 0);
  EXPECT_EQ(FitsRecordRate(kOneMicrosecond + 1, kMaxRecordRate), 1);
}

}  // namespace
