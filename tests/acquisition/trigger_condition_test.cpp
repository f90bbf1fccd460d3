// Truth tables of the threshold, slope and logic-input conditions, their edge
// handling, and the raw thresholds they compare with.
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

#include "acquisition/channel_scales.h"
#include "settings/slope_condition.h"
#include "support/acq_support.h"

namespace {

using acq_test::Channels;

class TriggerConditionTest : public ::testing::Test {
 protected:
  void SetUp() override { acq_test::ResetAcquisitionControl(); }
  void TearDown() override { acq_test::ResetAcquisitionControl(); }
  TriggerCondition c_ = {};
  ConditionState state_ = {};
};

TEST_F(TriggerConditionTest, LogicPatternWithMaskUnderAndOr) {
  struct Row {
    uint8_t combination;  // 0 AND, other values OR
    uint32_t pattern, mask;
    uint16_t word;
    uint8_t met;
  };
  const Row rows[] = {
      {0, 0x005, 0x000, 0x005, 1},
      {0, 0x005, 0x000, 0x004, 0},
      {0, 0x005, 0x001, 0x004, 1},   // DI1 ignored
      {0, 0x005, 0x000, 0xF005, 1},  // bits 12..15 are no inputs
      {0, 0xF005, 0x000, 0x0005, 1},
      {0, 0x10000005, 0x00010000, 0x005, 1},  // only the low 16 bits of pattern and mask
                                              // count
      {0, 0x000, 0xFFF, 0xABC, 1},            // every input ignored: AND is met
      {0, 0x000, 0x000, 0x000, 1},
      {0, 0x800, 0x000, 0x000, 0},  // DI12 not at its level
      {1, 0x000, 0xFFF, 0x000, 0},  // every input ignored: OR is never met
      {1, 0x000, 0xFFF, 0xFFF, 0},
      {1, 0xFFF, 0x000, 0x000, 0},  // no input at its level
      {1, 0xFFF, 0x000, 0x800, 1},  // DI12 at its level
      {1, 0x000, 0xFFE, 0x001, 0},  // only DI1 counts, and it is not at 0
      {1, 0x000, 0xFFE, 0x000, 1},
      {7, 0x001, 0x000, 0xFFF, 1},   // any non-zero combination is OR
      {1, 0x000, 0x000, 0xF000, 1},  // OR over DI1..DI12 only: all twelve are at 0
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "comb " << int(r.combination) << " pattern " << std::hex << r.pattern << " mask "
                                    << r.mask << " word " << r.word);
    c_ = {};
    c_.Source = 1;
    c_.LevelMode = 1;
    c_.LogicCombination = r.combination;
    c_.LogicPattern = r.pattern;
    c_.LogicMask = r.mask;
    LogicInputWord = r.word;
    EXPECT_EQ(TestTriggerCondition(c_, nullptr), r.met);
    EXPECT_EQ(TestTriggerCondition(c_, &state_), r.met);
  }
}

TEST_F(TriggerConditionTest, OneChannelByDirectionAndThresholdSlot) {
  struct Row {
    uint8_t direction, slot;
    uint16_t value;
    uint8_t met;
  };
  // S1 of channel 12 is 1000, S2 is 2000.
  const Row rows[] = {
      {0, 0, 999, 0},  {0, 0, 1000, 0}, {0, 0, 1001, 1},  // above S1: strictly
      {1, 0, 999, 1},  {1, 0, 1000, 1}, {1, 0, 1001, 0},  // at or below S1
      {0, 1, 2000, 0}, {0, 1, 2001, 1}, {1, 1, 2000, 1}, {1, 1, 1500, 1}, {1, 1, 2001, 0},
  };
  ThresholdRawTable[12][0] = 1000;
  ThresholdRawTable[12][1] = 2000;
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "dir " << int(r.direction) << " slot " << int(r.slot) << " v " << r.value);
    c_ = {};
    c_.Kind = 0;
    c_.Channel = 12;
    c_.ThresholdSlot = r.slot;
    c_.Direction = r.direction;
    c_.LevelMode = 1;
    ChannelDisplayWords[12] = r.value;
    EXPECT_EQ(TestTriggerCondition(c_, nullptr), r.met);
  }
  // A function channel takes part like any other.
  ThresholdRawTable[230][0] = 100;
  ChannelDisplayWords[230] = 101;
  c_ = {};
  c_.Channel = 230;
  c_.LevelMode = 1;
  EXPECT_EQ(TestTriggerCondition(c_, nullptr), 1);
  // A channel or slot outside the tables (a damaged image) is never met.
  c_.Channel = 250;
  EXPECT_EQ(TestTriggerCondition(c_, nullptr), 0);
  c_.Channel = 230;
  c_.ThresholdSlot = 2;
  EXPECT_EQ(TestTriggerCondition(c_, nullptr), 0);
}

TEST_F(TriggerConditionTest, AnEdgeMustFirstBeSeenFalseThenAnswersLikeALevel) {
  ThresholdRawTable[3][0] = 30000;
  c_.Kind = 0;
  c_.Channel = 3;
  c_.LevelMode = 0;  // edge
  // Already true when watching starts: not met until seen false once.
  ChannelDisplayWords[3] = 40000;
  EXPECT_EQ(TestTriggerCondition(c_, &state_), 0);
  EXPECT_EQ(TestTriggerCondition(c_, &state_), 0);
  EXPECT_EQ(state_.Armed, 0);
  ChannelDisplayWords[3] = 20000;
  EXPECT_EQ(TestTriggerCondition(c_, &state_), 0);
  EXPECT_EQ(state_.Armed, 1);
  ChannelDisplayWords[3] = 40000;
  EXPECT_EQ(TestTriggerCondition(c_, &state_), 1);
  // Armed until the state is cleared: it now follows the level both ways.
  ChannelDisplayWords[3] = 20000;
  EXPECT_EQ(TestTriggerCondition(c_, &state_), 0);
  ChannelDisplayWords[3] = 40000;
  EXPECT_EQ(TestTriggerCondition(c_, &state_), 1);
  ClearConditionState(state_);
  EXPECT_EQ(TestTriggerCondition(c_, &state_), 0);
  // Without a state an edge condition is never met.
  ChannelDisplayWords[3] = 20000;
  EXPECT_EQ(TestTriggerCondition(c_, nullptr), 0);
  ChannelDisplayWords[3] = 40000;
  EXPECT_EQ(TestTriggerCondition(c_, nullptr), 0);
}

// Channels 3 and 4 against S1, channel 7 against S2 (falling), channel 9 has
// no usable threshold.
class CombinationTest : public TriggerConditionTest {
 protected:
  void SetUp() override {
    TriggerConditionTest::SetUp();
    ThresholdRawTable[3][0] = 1000;
    ThresholdRawTable[4][0] = 1000;
    ThresholdRawTable[7][1] = 5000;
    ThresholdRawTable[9][0] = kNoUsableThreshold;
    c_.Kind = 1;
  }
  void Words(uint16_t w3, uint16_t w4, uint16_t w7, uint16_t w9 = 0) {
    ChannelDisplayWords[3] = w3;
    ChannelDisplayWords[4] = w4;
    ChannelDisplayWords[7] = w7;
    ChannelDisplayWords[9] = w9;
  }
  uint8_t Test() { return TestTriggerCondition(c_, &state_); }
};

TEST_F(CombinationTest, LevelsOfOrAndAndIncludingEmptySets) {
  struct Row {
    uint8_t combination;
    bool with_channels;  // false: the condition tests no channel
    uint16_t w3, w4, w7;
    uint8_t met;
  };
  const Row rows[] = {
      {0, true, 0, 0, 9000, 0},     // nothing on its met side (7 is "NEG": met at or below 5000)
      {0, true, 2000, 0, 9000, 1},  // 3 above S1
      {0, true, 0, 0, 5000, 1},     // 7 at S2: a falling channel is met
      {1, true, 2000, 2000, 9000, 0}, {1, true, 2000, 2000, 4000, 1},
      {1, true, 2000, 1000, 4000, 0},  // 4 at S1 is not above it
      {0, false, 2000, 2000, 0, 0},    // an OR without tested channels is never met
      {1, false, 0, 0, 0, 1},          // an AND without tested channels is met at once
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "comb " << int(r.combination) << " channels " << r.with_channels << " words "
                                    << r.w3 << "/" << r.w4 << "/" << r.w7);
    c_.Combination = r.combination;
    c_.LevelMode = 1;
    c_.SlotChannels[0] = r.with_channels ? Channels({3, 4, 9}) : Channels({});
    c_.SlotChannels[1] = r.with_channels ? Channels({7}) : Channels({});
    c_.FallingChannels[1] = Channels({7});
    ClearConditionState(state_);
    Words(r.w3, r.w4, r.w7, 60000);  // channel 9 is far above, but skipped
    EXPECT_EQ(Test(), r.met);
  }
  // Every tested channel without a usable threshold: AND met, OR never.
  c_.SlotChannels[0] = Channels({9});
  c_.SlotChannels[1] = Channels({});
  c_.Combination = 1;
  EXPECT_EQ(Test(), 1);
  c_.Combination = 0;
  EXPECT_EQ(Test(), 0);
}

TEST_F(CombinationTest, EdgesOfOrAndAnd) {
  c_.LevelMode = 0;
  c_.SlotChannels[0] = Channels({3, 4});
  // OR of edges: a channel already above is not met; one that rises from below is.
  c_.Combination = 0;
  Words(2000, 0, 0);
  EXPECT_EQ(Test(), 0);  // 3 above from the start; 4 seen below
  EXPECT_EQ(Test(), 0);
  Words(2000, 2000, 0);
  EXPECT_EQ(Test(), 1);  // 4 crossed
  // AND of edges: met in the pass after the last tested channel crossed.
  ClearConditionState(state_);
  c_.Combination = 1;
  Words(0, 0, 0);
  EXPECT_EQ(Test(), 0);  // both armed
  Words(2000, 0, 0);
  EXPECT_EQ(Test(), 0);  // 3 crossed
  Words(2000, 2000, 0);
  EXPECT_EQ(Test(), 0);  // 4 crossed in this pass
  EXPECT_EQ(Test(), 1);
  // The crossings are kept: a channel falling back does not undo them.
  Words(0, 2000, 0);
  EXPECT_EQ(Test(), 1);
  // A channel that was above from the start never crosses.
  ClearConditionState(state_);
  Words(2000, 0, 0);
  EXPECT_EQ(Test(), 0);
  Words(2000, 2000, 0);
  EXPECT_EQ(Test(), 0);
  EXPECT_EQ(Test(), 0);
  // An AND of edges without tested channels is met at once.
  ClearConditionState(state_);
  c_.SlotChannels[0] = Channels({});
  EXPECT_EQ(Test(), 1);
  // Without a state the edges are never met.
  c_.SlotChannels[0] = Channels({3});
  c_.Combination = 0;
  Words(0, 0, 0);
  EXPECT_EQ(TestTriggerCondition(c_, nullptr), 0);
  Words(2000, 0, 0);
  EXPECT_EQ(TestTriggerCondition(c_, nullptr), 0);
}

TEST_F(TriggerConditionTest, SlopeAgainstTheOldestSlotOfTheTraceHistory) {
  struct Row {
    float s1;
    uint8_t high_now;  // high byte of the display word now
    uint8_t met;       // oldest slot holds 100
  };
  // Span 10: S1 1.0 is 25 (25.6 truncated) in 1/256 of the span.
  const Row rows[] = {
      {1.0f, 126, 1}, {1.0f, 125, 0},   {-1.0f, 74, 1},  {-1.0f, 75, 0}, {0.0f, 101, 1},
      {0.0f, 100, 0}, {-0.01f, 101, 1}, {-0.01f, 99, 0},  // -0.256 truncates to 0: a small fall threshold hits on any
                                                          // rise
  };
  c_.Kind = 1;
  c_.Combination = 2;
  c_.LevelMode = 1;
  c_.SlotChannels[0] = Channels({20});
  TraceHistory.Length = 50;
  TraceHistory.Slot = 10;
  ::Setup.ChannelDisplaySpan[20] = 10.0f;
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "S1 " << r.s1 << " now " << int(r.high_now));
    ::Setup.ChannelThresholds[20][0] = r.s1;
    TraceHistory.Ring[20][11] = 100;  // the slot after the current one is the oldest
    TraceHistory.Ring[20][10] = 0;
    ChannelDisplayWords[20] = static_cast<uint16_t>(r.high_now << 8 | 0xFF);
    EXPECT_EQ(TestSlopeCondition(c_), r.met);
    EXPECT_EQ(TestTriggerCondition(c_, nullptr), r.met);
  }
  // A ring of 20 slots: the oldest after slot 19 is slot 0, not 20.
  TraceHistory.Length = 20;
  TraceHistory.Slot = 19;
  ::Setup.ChannelThresholds[20][0] = 1.0f;
  TraceHistory.Ring[20][0] = 100;
  TraceHistory.Ring[20][20] = 200;
  ChannelDisplayWords[20] = 126 << 8;
  EXPECT_EQ(TestSlopeCondition(c_), 1);
  // No tested channel, or a span that cannot scale the threshold: never met.
  ::Setup.ChannelDisplaySpan[20] = 0.0f;
  EXPECT_EQ(TestSlopeCondition(c_), 0);
  ::Setup.ChannelDisplaySpan[20] = 10.0f;
  c_.SlotChannels[0] = Channels({});
  EXPECT_EQ(TestSlopeCondition(c_), 0);
}

TEST_F(TriggerConditionTest, APulsePatternOrAnUnknownKindIsNeverMetHere) {
  for (uint8_t kind : {2, 3, 255}) {
    c_ = {};
    c_.Kind = kind;
    c_.LevelMode = 1;
    EXPECT_EQ(TestTriggerCondition(c_, &state_), 0) << int(kind);
  }
}

TEST_F(TriggerConditionTest, RawThresholdFromAPhysicalValue) {
  ChannelMinTable[5] = -5.0f;
  ChannelMaxTable[5] = 5.0f;
  struct Row {
    float value;
    uint16_t raw;
  };
  const Row rows[] = {
      {0.0f, 32768},
      {-5.0f, 0},
      {-6.0f, 0},
      {2.5f, 49152},
      {4.99f, 65470},              // just below the maximum
      {5.0f, kNoUsableThreshold},  // at the maximum: no usable threshold, not a wrap to 0
      {7.0f, kNoUsableThreshold},
      {std::numeric_limits<float>::quiet_NaN(), kNoUsableThreshold},
  };
  for (const Row& r : rows) {
    StoreThresholdRaw(5, 1, r.value);
    EXPECT_NEAR(ThresholdRawTable[5][1], r.raw, 1) << r.value;
  }
  // A range that cannot place any value.
  ChannelMinTable[6] = ChannelMaxTable[6] = 1.0f;
  StoreThresholdRaw(6, 0, 1.0f);
  EXPECT_EQ(ThresholdRawTable[6][0], kNoUsableThreshold);
  StoreThresholdRaw(6, 0, 0.0f);
  EXPECT_EQ(ThresholdRawTable[6][0], 0);
  // Channels and slots outside the table are ignored.
  StoreThresholdRaw(244, 0, 0.0f);
  StoreThresholdRaw(5, 2, 0.0f);
  EXPECT_EQ(ThresholdRawTable[243][1], 0);
}

}  // namespace
