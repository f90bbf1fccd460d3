// The buzzer's tone sequences: the dividers, the length of every entry, the
// eleven tables, requests that replace each other, silence, and a sequence
// started by the frame chain's 5 ms step.
#include "acquisition/buzzer.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "acquisition/fpga.h"
#include "acquisition/frame_input.h"
#include "acquisition/tick.h"
#include "platform/hw/instrument.h"
#include "support/engine_harness.h"
#include "support/temp_root.h"

namespace {

namespace hw = plat::hw;

class Buzzer : public ::testing::Test {
 protected:
  void SetUp() override {
    // The 5 ms step reads the set-up and the run's state (a start condition
    // left waiting by an earlier test would ask for its own tone).
    qar_test::ResetEngineState();
    EXPECT_TRUE(hw::ConfigureFromText("", {}));
    FpgaWindow = hw::MapRegisterPage(kFpgaWindowAddress);
    SilenceBuzzer();
    PendingToneSequence = 0;
    hw::ClearFpgaWriteLog();
  }
  void TearDown() override {
    SilenceBuzzer();
    qar_test::ResetEngineState();
  }
  // Plays the pending sequence to its end: each divider written and the
  // ticks it sounded (silence ends the list).
  static std::vector<std::pair<uint16_t, int>> Play(uint8_t sequence) {
    PendingToneSequence = sequence;
    StartToneSequence();
    hw::ClearFpgaWriteLog();
    std::vector<std::pair<uint16_t, int>> out;
    for (int tick = 0; ToneActive != 0 && tick < 10000; ++tick) {
      const size_t before = hw::FpgaWriteLog(RegBuzzerDivider).size();
      StepToneSequence();
      const std::vector<hw::FpgaWrite> writes = hw::FpgaWriteLog(RegBuzzerDivider);
      if (writes.size() > before) {
        const uint16_t v = writes.back().value;
        if (v == kBuzzerSilence) break;
        out.emplace_back(v, 0);
      }
      if (!out.empty()) ++out.back().second;
    }
    EXPECT_EQ(ToneActive, 0);
    EXPECT_EQ(hw::FpgaRegisterWritten(RegBuzzerDivider), kBuzzerSilence);
    return out;
  }
};

TEST(ToneDividers, FrequencyGivesTheDivider) {
  const std::pair<int16_t, uint16_t> cases[] = {{1000, 250}, {5000, 50},  {100, 2500}, {500, 500},
                                                {200, 1250}, {1500, 166}, {0, 500}};
  for (const auto& [hz, divider] : cases) EXPECT_EQ(ToneDivider(hz), divider) << hz << " Hz";
}

TEST_F(Buzzer, EverySequenceSoundsItsEntriesForDurationOverTenPlusOneTicks) {
  using Steps = std::vector<std::pair<uint16_t, int>>;
  const Steps expected[12] = {
      {},
      {{250, 6}, {166, 6}, {125, 6}},
      {{500, 6}, {250, 6}, {166, 6}, {125, 6}, {100, 6}, {83, 6}},
      {{2500, 11}, {1666, 11}, {1250, 11}, {1000, 11}, {833, 11}, {714, 11}},
      {{250, 21}, {166, 21}, {125, 101}},
      {{2500, 21}, {125, 21}},
      {{1250, 1}},  // the key click: 200 Hz for exactly one tick
      {{125, 21}, {2500, 21}},
      {{250, 51}},
      {{500, 2}, {250, 2}, {166, 2}, {125, 2}, {100, 2}, {83, 2}, {62, 2}, {50, 2}},
      {{50, 2}, {62, 2}, {83, 2}, {125, 2}, {250, 2}, {500, 2}, {1250, 2}, {2500, 2}},
      {{500, 301},
       {500, 301},
       {500, 301},
       {500, 301},
       {500, 301},
       {500, 301},
       {500, 301},
       {500, 301},
       {500, 301}},  // no gap between the nine
  };
  for (uint8_t n = 1; n <= 11; ++n) EXPECT_EQ(Play(n), expected[n]) << "sequence " << int(n);
  // Any number outside 1..11 plays sequence 1.
  for (uint8_t n : {12, 100, 255}) EXPECT_EQ(Play(n), expected[1]) << "sequence " << int(n);
}

TEST_F(Buzzer, ALaterRequestReplacesTheFirstAndRestartsAPlayingSequence) {
  PendingToneSequence = 3;
  PendingToneSequence = 6;
  StartToneSequence();
  EXPECT_EQ(PendingToneSequence, 0);
  StepToneSequence();
  EXPECT_EQ(hw::FpgaRegisterWritten(RegBuzzerDivider), 1250);  // sequence 6
  // Sequence 4 playing; sequence 9 asked for: it starts from its first entry.
  PendingToneSequence = 4;
  StartToneSequence();
  for (int i = 0; i < 30; ++i) StepToneSequence();
  EXPECT_EQ(hw::FpgaRegisterWritten(RegBuzzerDivider), 166);
  PendingToneSequence = 9;
  StartToneSequence();
  StepToneSequence();
  EXPECT_EQ(hw::FpgaRegisterWritten(RegBuzzerDivider), 500);
  EXPECT_EQ(ToneIndex, 0);
}

TEST_F(Buzzer, SilenceStopsASequenceAtOnce) {
  PendingToneSequence = 11;
  StartToneSequence();
  StepToneSequence();
  ASSERT_EQ(hw::FpgaRegisterWritten(RegBuzzerDivider), 500);
  SilenceBuzzer();
  EXPECT_EQ(ToneActive, 0);
  EXPECT_EQ(hw::FpgaRegisterWritten(RegBuzzerDivider), kBuzzerSilence);
  hw::ClearFpgaWriteLog();
  for (int i = 0; i < 400; ++i) StepToneSequence();
  EXPECT_TRUE(hw::FpgaWriteLog(RegBuzzerDivider).empty());
}

TEST_F(Buzzer, ARequestWaitsForFramesThenTheTickPlaysIt) {
  qar_test::VirtualClock clock;
  PendingToneSequence = kToneKeyClick;
  AcquisitionEnabled = 0;  // no frames: the 5 ms chain does not run
  for (int i = 0; i < 10; ++i) OnTick5ms();
  EXPECT_EQ(PendingToneSequence, kToneKeyClick);
  EXPECT_TRUE(hw::FpgaWriteLog(RegBuzzerDivider).empty());
  // Simulated frames: the first tick's 5 ms step starts it, the next ticks play it.
  SimulationMode = 1;
  AcquisitionEnabled = 1;
  OnTick5ms();
  EXPECT_EQ(PendingToneSequence, 0);
  OnTick5ms();
  OnTick5ms();
  const std::vector<hw::FpgaWrite> writes = hw::FpgaWriteLog(RegBuzzerDivider);
  ASSERT_EQ(writes.size(), 2u);
  EXPECT_EQ(writes[0].value, 1250);
  EXPECT_EQ(writes[1].value, kBuzzerSilence);
}

}  // namespace
