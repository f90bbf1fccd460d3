// Channel identifiers, names and the set of channels shown.
#include "settings/channel_identity.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>

#include "analysis/network_quantities.h"
#include "core/channel_set.h"
#include "settings_fixture.h"

namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class ChannelIdentity : public qar_test::SettingsFixture {};

TEST_F(ChannelIdentity, ShortIdentifiersAndNetworkNames) {
  const struct {
    uint8_t channel;
    const char* id;
  } ids[] = {{0, "A1"}, {199, "J20"}, {200, "K1"}, {203, "K4"}, {204, "FA1"}, {243, "FJ4"}};
  // Inputs run 20 to a letter, so 199 = 9 x 20 + 19 is J20, and 200..203 are K1..K4. From 204 on
  // there are four to a letter: 243 - 204 = 39 = 9 x 4 + 3 gives FJ4.
  for (const auto& c : ids) {
    char buf[kChannelLabelSize];
    EXPECT_EQ(FormatChannelId(buf, c.channel), static_cast<int>(std::strlen(c.id)));
    EXPECT_STREQ(buf, c.id);
  }
  const struct {
    uint8_t n;
    const char* name;
  } names[] = {{0, "U1"}, {1, "I1"}, {6, "U4"}, {7, "I4"}};
  // Voltages and currents alternate: even numbers are U, odd ones I, and the digit is n / 2 + 1,
  // so 7 gives I4.
  for (const auto& c : names) {
    char buf[3];
    FormatNetworkChannelName(buf, c.n);
    EXPECT_STREQ(buf, c.name);
  }
  EXPECT_EQ(GetChannelsPerModule(), 20);
}

TEST_F(ChannelIdentity, ANameFillingTheSlotIsStillEnded) {
  char name[kChannelNameSize];
  GetChannelName(name, 0);
  EXPECT_EQ(std::string(name).rfind("Voie A1", 0), 0u);
  std::memset(::Setup.ChannelNames[7], 'x', sizeof ::Setup.ChannelNames[7]);  // no NUL at all
  // The fill removes the earlier name, so the end found after the 26 characters was written by
  // this call.
  std::memset(name, '#', sizeof name);
  GetChannelName(name, 7);
  EXPECT_EQ(std::string(name), std::string(26, 'x'));
  // A number past the last channel empties the buffer, which still held the previous name.
  GetChannelName(name, 250);
  EXPECT_STREQ(name, "");
}

TEST_F(ChannelIdentity, DisplayedChannels) {
  ::Setup.ValidChannels = qar_test::ChannelsOf({1, 4, 9}, 3);
  ::Setup.ValidChannels.FunctionChannelsOn = 1;
  ::Setup.NetworkChannelSet = qar_test::ChannelsOf({0, 1, 2, 3});
  ::Setup.NetworkShownSet = qar_test::ChannelsOf({0, 2, 5});
  AnalysisParamCount = 3;
  LiveEpaParamWords[0] = 1;
  LiveEpaParamWords[1] = 8;  // the logic inputs: never a parameter to show
  LiveEpaParamWords[2] = 2;
  LiveEpaParamWords[5] = 1;  // shown, but not in use

  ChannelSelection out;
  ::Setup.NetworkAnalysisMode = 0;
  EXPECT_EQ(BuildDisplayedChannelSet(&out), &out);
  EXPECT_EQ(std::memcmp(&out, &::Setup.ValidChannels, sizeof out), 0);

  ::Setup.NetworkAnalysisMode = 1;
  // Network analysis alone shows its full channel set; the choice of shown parameters counts only
  // once the record view is active.
  RecordViewActive = 0;
  BuildDisplayedChannelSet(&out);
  EXPECT_EQ(std::memcmp(&out, &::Setup.NetworkChannelSet, sizeof out), 0);

  RecordViewActive = 1;
  BuildDisplayedChannelSet(&out);
  ChannelSelection expected = ::Setup.ValidChannels;
  // Of the shown parameters 0, 2 and 5, the last is dropped because only three are in use, which
  // makes 0..2 the valid indexes.
  expected.Set = qar_test::ChannelsOf({0, 2}).Set;
  EXPECT_EQ(std::memcmp(&out, &expected, sizeof out), 0) << "bytes 32..35 stay those of the valid channels";
  RecordViewActive = 0;
}

}  // namespace
