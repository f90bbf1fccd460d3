// The legacy trigger-condition pages: the summary line and the channel
// handlers.
#include "settings/condition_pages.h"

#include <gtest/gtest.h>
#include <string>

#include "core/channel_set.h"
#include "core/setup_block.h"
#include "legacy_menu_fixture.h"

namespace {

// Each test builds a trigger condition in memory and either reads its summary line or edits it
// through the page's handlers.
class ConditionPages : public qar_test::LegacyMenuFixture {
 protected:
  std::string Summary() {
    char text[512];
    FormatConditionSummary(condition_, 20, text, sizeof text);
    return text;
  }
  // A channel is tested once it is in the slot set; FallingChannels only carries the direction,
  // and membership there reads as ">". Threshold 0 shows as S1, threshold 1 as S2.
  void Test(uint8_t threshold, uint8_t channel, bool above, float level) {
    ChannelSetAdd(condition_.SlotChannels[threshold].Set, channel);
    if (above) ChannelSetAdd(condition_.FallingChannels[threshold].Set, channel);
    ::Setup.ChannelThresholds[channel][threshold] = level;
  }
  TriggerCondition condition_{};
};

TEST_F(ConditionPages, NoTestedChannelShowsNoTrigger) {
  EXPECT_EQ(Summary(), "Pas de déclencheur");
  SetCurrentLanguage(kLangEnglish);
  EXPECT_EQ(Summary(), "No trigger");
}

TEST_F(ConditionPages, ChannelsWithTheirDirectionsAndTheCombination) {
  condition_.LevelMode = 1;  // directions as texts
  Test(0, 0, true, 1.5f);
  Test(1, 21, false, -2.0f);
  // Channel 21 is the second input of the second module, hence B2.
  EXPECT_EQ(Summary(), "A1(S1) > 1.5 ou B2(S2) < -2");
  condition_.Combination = 1;
  EXPECT_EQ(Summary(), "A1(S1) > 1.5 etB2(S2) < -2");
  Test(0, 1, false, 3.0f);
  Test(0, 2, false, 4.0f);  // the fourth channel
  // Only three channels are named and the rest becomes "etc". The order is not that of adding: B2
  // was added second, but the S1 channels come first and push it out.
  EXPECT_EQ(Summary(), "A1(S1) > 1.5 etA2(S1) < 3 etA3(S1) < 4etc");
  condition_.LevelMode = 0;  // an icon in place of the direction
  EXPECT_EQ(Summary().substr(0, 10), "A1(S1)1.5 ");
}

TEST_F(ConditionPages, TheSlopeSummaryNamesItsPeriod) {
  condition_.Combination = 2;
  for (uint8_t ch = 0; ch < 7; ++ch) Test(0, ch, false, 1.0f);
  const std::string s = Summary();
  EXPECT_EQ(s.rfind("Pente 2ms ", 0), 0u) << s;  // the slope period, index 20
  // The slope form names six channels, the first two with their levels, and the seventh turns into
  // "etc".
  EXPECT_NE(s.find("A1 1; A2 1; A3; A4; A5; A6etc"), std::string::npos) << s;
}

TEST_F(ConditionPages, AddingAndRemovingTestedChannels) {
  ConditionPage.Condition = &condition_;
  ConditionPage.EditedThreshold = 0;
  ConditionPage.AddChannel = 5;
  BeginAddThreshold();
  EXPECT_EQ(ConditionPage.Adding, 1);
  AddConditionChannel();
  EXPECT_EQ(ConditionPage.Adding, 0);
  // A copy of the whole condition, so the repeated add is checked against every field and not just
  // the channel set.
  const TriggerCondition once = condition_;
  AddConditionChannel();  // already tested: nothing changes
  EXPECT_EQ(std::memcmp(&once, &condition_, sizeof once), 0);
  EXPECT_EQ(LegacyScreenId, kLegacyScreenCall);
  ConditionPage.AddChannel = 9;
  AddConditionChannel();
  // The list starts at slot 2: slot 3 names the second tested channel.
  EXPECT_EQ(ConditionChannelUnderSlot(2), 5);
  EXPECT_EQ(ConditionChannelUnderSlot(3), 9);
  EXPECT_EQ(ConditionChannelUnderSlot(4), kMenuNone);
  EXPECT_EQ(ConditionChannelUnderSlot(0), kMenuNone);
  // The handler takes a menu slot, not a channel: slot 3 stands for channel 9 here, and slot 2 in
  // the removal below for channel 5.
  SetConditionAbove(3, 1);
  EXPECT_EQ(ChannelSetTest(condition_.FallingChannels[0].Set, 9), 1);
  SetConditionAbove(3, 0);
  EXPECT_EQ(ChannelSetTest(condition_.FallingChannels[0].Set, 9), 0);
  RemoveConditionChannel(2);
  EXPECT_EQ(ChannelSetTest(condition_.SlotChannels[0].Set, 5), 0);
  EXPECT_EQ(ChannelSetTest(condition_.SlotChannels[0].Set, 9), 1);
  // Called through the menu record, so the link from the item to its handler is tested along with
  // the effect.
  MenuRecord(kMiConditionAll)->Handler(0, 0, 0);
  EXPECT_EQ(condition_.Combination, 1);
}

}  // namespace
