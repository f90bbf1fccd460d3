// The trace history: every channel's high byte in a ring whose slots span
// one sampling period of the start condition, filled at its start, advanced
// every step of 5 ms ticks, and between advances lowered for a channel whose
// threshold S1 is above 0.
#include "chart/trace_history.h"

#include <gtest/gtest.h>
#include <memory>

#include "acquisition/value_arrays.h"
#include "core/setup_block.h"

namespace chart_test {

class TraceHistoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = std::make_unique<SetupBlock>(::Setup);
    ResetValueArraysState();
    ResetTraceHistoryState();
    for (auto& pair : ::Setup.ChannelThresholds) pair[0] = pair[1] = 0.0f;
  }
  void TearDown() override {
    ::Setup = *saved_;
    ResetValueArraysState();
    ResetTraceHistoryState();
  }
  // Channel c's display word, as the tick leaves it.
  static void Word(int c, uint16_t w) { ChannelDisplayWords[c] = w; }
  std::unique_ptr<SetupBlock> saved_;
};

TEST_F(TraceHistoryTest, TheStartFillsEverySlotAndSpansOneSamplingPeriod) {
  struct Case {
    int32_t index;  // the start condition's sampling index
    uint8_t length;
    int16_t step;  // 5 ms ticks per slot: period / (length x 5 ms)
  };
  const Case cases[] = {
      {25, 20, 1},   // 100 ms over 20 slots
      {26, 40, 1},   // 200 ms over 40 slots
      {28, 50, 4},   // 1 s over 50 slots: 20 ms each
      {31, 50, 40},  // 10 s
      {27, 50, 2},   // 500 ms: 10 ms each
  };
  for (int c = 0; c < kTraceHistoryChannels; ++c) Word(c, static_cast<uint16_t>(c * 256 + 17));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    TraceHistory.Slot = 7;
    TraceHistory.Ticks = 3;
    ::Setup.StartCondition.ConditionSamplingIndex = c.index;
    InitTraceHistory();
    EXPECT_EQ(TraceHistory.Length, c.length);
    EXPECT_EQ(TraceHistory.Step, c.step);
    EXPECT_EQ(TraceHistory.Slot, 0);
    EXPECT_EQ(TraceHistory.Ticks, 0);
    for (int ch : {0, 1, 100, 243})
      for (int s = 0; s < kTraceHistorySlots; ++s)
        ASSERT_EQ(TraceHistory.Ring[ch][s], static_cast<uint8_t>(ch)) << ch << " slot " << s;
  }
}

TEST_F(TraceHistoryTest, EachStepTheNextSlotTakesEveryChannelsHighByte) {
  ::Setup.StartCondition.ConditionSamplingIndex = 28;  // 4 ticks a slot, 50 slots
  Word(3, 0x4000);
  Word(5, 0x4000);
  ::Setup.ChannelThresholds[5][0] = 1.5f;  // S1 above 0: lowered between steps
  InitTraceHistory();

  // Between the steps: only channel 5 changes its slot, and only downward.
  Word(3, 0x1000);
  Word(5, 0x6000);
  UpdateTraceHistory();
  EXPECT_EQ(TraceHistory.Ring[5][0], 0x40) << "a higher byte is not taken";
  Word(5, 0x2000);
  UpdateTraceHistory();
  EXPECT_EQ(TraceHistory.Ring[5][0], 0x20);
  EXPECT_EQ(TraceHistory.Ring[3][0], 0x40) << "S1 at 0: the slot waits for the step";
  EXPECT_EQ(TraceHistory.Slot, 0);
  UpdateTraceHistory();
  EXPECT_EQ(TraceHistory.Ticks, 3);

  // The fourth tick: the next slot, every channel's current byte.
  Word(5, 0x7000);
  UpdateTraceHistory();
  EXPECT_EQ(TraceHistory.Slot, 1);
  EXPECT_EQ(TraceHistory.Ticks, 0);
  EXPECT_EQ(TraceHistory.Ring[3][1], 0x10);
  EXPECT_EQ(TraceHistory.Ring[5][1], 0x70);
  EXPECT_EQ(TraceHistory.Ring[3][0], 0x40) << "the slot left behind keeps its byte";
  EXPECT_EQ(TraceHistory.Ring[3][2], 0x40) << "the slots ahead keep the start's";

  // After the last of the 50 slots the ring starts again at slot 0.
  for (int tick = 0; tick < 49 * 4; ++tick) UpdateTraceHistory();
  EXPECT_EQ(TraceHistory.Slot, 0);
  EXPECT_EQ(TraceHistory.Ring[3][0], 0x10);
}

TEST_F(TraceHistoryTest, AShorterRingWrapsAtItsLength) {
  ::Setup.StartCondition.ConditionSamplingIndex = 25;  // 20 slots, one tick each
  InitTraceHistory();
  for (int tick = 0; tick < 19; ++tick) UpdateTraceHistory();
  EXPECT_EQ(TraceHistory.Slot, 19);
  Word(8, 0x3300);
  UpdateTraceHistory();
  EXPECT_EQ(TraceHistory.Slot, 0);
  EXPECT_EQ(TraceHistory.Ring[8][0], 0x33);
  EXPECT_EQ(TraceHistory.Ring[8][20], 0x00) << "slots past the length stay as the start left them";
}

}  // namespace chart_test
