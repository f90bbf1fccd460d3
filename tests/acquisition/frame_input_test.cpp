// The frame input: header decoding, value words, the routing by flags, the
// FIFO status handling and the bounded sync search, against the simulated
// FPGA's frame FIFO; simulation mode and the acquisition switch.

#include "acquisition/frame_input.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "acquisition/fpga.h"
#include "acquisition/frame_chain.h"
#include "acquisition/rtd.h"
#include "core/startup.h"
#include "platform/hw/instrument.h"
#include "platform/os/clock.h"
#include "recording/test_source.h"
#include "support/call_recorder.h"
#include "support/hw_test_support.h"
#include "support/temp_root.h"

namespace {

namespace hw = plat::hw;
using hw_test::RangeSwitches;
using hw_test::Slot;
using hw_test::WordA;

// ---- decoding ----

TEST(FrameDecoding, ChannelFieldModuleFieldAndModelGiveTheChannel) {
  struct Case {
    int module_field, channel_field;
    bool model710;
    int channel;
  };
  // The rows fix this rule: channel = (module field - 1) x 20 + offset. Fields up to 10 count down
  // (offset 10 - field), higher ones give field - 1, and 21 gives 0. Module field 2 with channel
  // field 5 makes 20 + 5 = 25. On the 710 the module field has no effect. Results outside the
  // channel range, such as -20 or 280, come back unclamped; RouteFrame drops them.
  const Case cases[] = {
      {1, 10, false, 0},    {1, 1, false, 9},     {1, 0, false, 10},    {1, 11, false, 10},   {1, 20, false, 19},
      {1, 21, false, 0},    {1, 22, false, 21},   {1, 31, false, 30},   {2, 10, false, 20},   {2, 5, false, 25},
      {10, 20, false, 199}, {10, 22, false, 201}, {11, 10, false, 200}, {15, 10, false, 280}, {0, 10, false, -20},
      {0, 31, false, 10},   {3, 5, true, 5},      {10, 20, true, 19},   {0, 21, true, 0},     {7, 31, true, 30},
  };
  for (const Case& c : cases) {
    // Module field in bits 0 to 3, channel field in bits 4 to 8. 0x0A00 sets bits 9 and 11, which
    // must not change the decoded channel.
    const uint16_t header = static_cast<uint16_t>(c.module_field | c.channel_field << 4 | 0x0A00);
    EXPECT_EQ(DecodeFrameChannel(header, c.model710), c.channel)
        << "module field " << c.module_field << ", channel field " << c.channel_field << ", 710 " << c.model710;
  }
}

TEST(FrameDecoding, RangeCodeAndValueGiveTheWord) {
  struct Case {
    unsigned range;
    uint32_t value;
    uint16_t word;
  };
  // Codes 0 to 6 divide by 8, 108, 408, 908, 1908, 4908 and 9908; the low 16 bits of the quotient
  // are then inverted. Code 0 with 8007 gives 1000, stored as 64535. A larger value therefore
  // makes a smaller word.
  const Case cases[] = {
      {0, 0, 0xFFFF},                    // 0 gives 0xFFFF
      {7, 0xFFFF, 0x0000},               // 0xFFFF gives 0
      {0, 8 * 1000 + 7, 1000 ^ 0xFFFF},  // remainder dropped
      {1, 108 * 1234 + 107, 1234 ^ 0xFFFF},
      {2, 408 * 65535, 0x0000},
      {3, 908 * 40000, 40000 ^ 0xFFFF},
      {4, 1908 * 3 + 1907, 3 ^ 0xFFFF},
      {5, 4908 * 50000, 50000 ^ 0xFFFF},
      {6, 9908 * 5 + 9907, 5 ^ 0xFFFF},
      {0, 8u * 0x1ABCDu, 0xABCD ^ 0xFFFF},  // only the low 16 bits of the quotient
      {7, 0x1234ABCD, 0xABCD ^ 0xFFFF},     // codes 7..15: not divided
      {15, 0xFFFF0000, 0xFFFF},
  };
  // The 32-bit value is passed as two halves, the low one first.
  for (const Case& c : cases)
    EXPECT_EQ(DecodeFrameWord(static_cast<uint16_t>(c.value), static_cast<uint16_t>(c.value >> 16), c.range), c.word)
        << "range " << c.range << ", value " << c.value;
}

TEST(FrameDecoding, FlagsAndChannelRouteTheWord) {
  constexpr uint16_t A = 0x8000, B = 0x4000, C = 0x2000;
  struct Case {
    int channel;
    uint16_t flags;
    FrameRoute route;
  };
  // Only channels 0 to 203 are routed. Flag B always means ignored, flag A without B means a lead
  // word whether or not C is set, and C alone is ignored.
  const Case cases[] = {
      {0, 0, FrameRoute::Measured},    {203, 0, FrameRoute::Measured},  {0, C, FrameRoute::Ignored},
      {0, A, FrameRoute::Lead},        {0, A | C, FrameRoute::Lead},    {0, B, FrameRoute::Ignored},
      {0, A | B, FrameRoute::Ignored}, {0, B | C, FrameRoute::Ignored}, {204, 0, FrameRoute::Ignored},
      {-1, 0, FrameRoute::Ignored},    {204, A, FrameRoute::Ignored},   {300, 0, FrameRoute::Ignored},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RouteFrame(c.channel, c.flags), c.route) << "channel " << c.channel << ", flags " << c.flags;
}

// ---- against the simulated FIFO ----

class FrameInput : public ::testing::Test {
 protected:
  void PowerOn(const std::string& hardware) {
    std::string err;
    ASSERT_TRUE(hw::ConfigureFromText(hardware, {}, &err)) << err;
    // The hardware must be configured first, so that the initialisation finds an FPGA; the next
    // line stops here if it did not.
    InitFpga();
    ASSERT_EQ(FpgaMissingFlag, 0);
    ModelFlag = 0;
    SimulationMode = 0;
    AcquisitionEnabled = 1;
    ResetTestRecordState();
    // Cleared after the initialisation, so that the tests can compare absolute counts.
    FrameInputStats = {};
    FrameCount = 0;
    // With the arrays zeroed, a channel whose word is never stored still reads 0, which the lead
    // and settling checks rely on.
    std::memset(MeasuredWords, 0, sizeof MeasuredWords);
    std::memset(SpecialInputWords, 0, sizeof SpecialInputWords);
    LogicInputWord = 0;
  }
  void Plan(const std::vector<Slot>& slots) { hw_test::WritePlan(FpgaWindow, slots); }
  // The switches and flags are globals that outlive the fixture, so they are put back for the
  // tests that follow.
  void TearDown() override {
    AcquisitionEnabled = 0;
    SimulationMode = 0;
    ResetTestRecordState();
    FpgaMissingFlag = 0;
    EXPECT_TRUE(hw::ConfigureFromText("", {}));
  }
  // Counts words, not frames: one frame is hw::kFrameWords of them.
  static uint32_t WordsWaiting() { return hw::GetFifoStats().words_waiting; }

  // Both members are destroyed after TearDown has run, so the final reconfiguration still happens
  // under the virtual clock.
  qar_test::TempRoot root_;
  qar_test::VirtualClock clock_;
};

TEST_F(FrameInput, EveryFrameWaitingIsDecodedAndHandedOn) {
  // The letter names the module and the number the input, counted from 1: B6 is channel 20 + 5 =
  // 25.
  PowerOn(
      "input.A1 = dc 1.5\n"
      "input.B6 = dc -0.3\n"
      "input.A4 = dc 2\n"
      "input.A5 = dc 2\n"
      "input.A6 = dc -1\n"
      "logic = fixed 0x0A5\n"
      "special.K1 = pulse 1000\n"
      "special.K2 = low\n"
      "special.K3 = pulse 100\n"
      "special.K4 = low\n");
  // Bits added to a slot's range switch word to mark its frames as settling or lead measurements.
  const uint16_t settle = 0xC000;
  const uint16_t lead = 0x0200;
  Plan({{WordA(0), RangeSwitches(14), 0},                                    // channel 0, measured
        {WordA(25), RangeSwitches(10), 0},                                   // channel 25, measured
        {WordA(3), static_cast<uint16_t>(RangeSwitches(14) | lead), 0},      // channel 3: lead word (flag A)
        {WordA(4), static_cast<uint16_t>(RangeSwitches(14) | settle), 0},    // channel 4: settling (flag B)
        {static_cast<uint16_t>(WordA(5) | 0x0C00), RangeSwitches(14), 0}});  // temperature sensor: still measured
  constexpr float kUntouched = 12345.0f;                                     // the lead conversion overwrites it
  LeadResistance[3] = kUntouched;
  // The simulated FPGA queues one frame per millisecond, so ten are waiting.
  plat::AdvanceClock(10);
  ReadFpgaFifoFrames();
  EXPECT_EQ(FrameInputStats.frames_read, 10u);
  EXPECT_EQ(FrameCount, 10u);  // one chain per frame
  EXPECT_EQ(WordsWaiting(), 0u);
  EXPECT_NEAR(MeasuredWords[0], hw_test::ExpectedWord(1.5, 14), 1);
  EXPECT_NEAR(MeasuredWords[25], hw_test::ExpectedWord(-0.3, 10), 1);
  EXPECT_EQ(MeasuredWords[3], 0);  // the lead word goes to the lead conversion only
  EXPECT_EQ(MeasuredWords[4], 0);
  // The module temperature is measured beside the input: its slot's frames
  // carry the input's value all the same.
  EXPECT_NEAR(MeasuredWords[5], hw_test::ExpectedWord(-1.0, 14), 1);
  EXPECT_FALSE(LeadResistance[3] == kUntouched);  // the lead words went to the lead conversion
  EXPECT_EQ(LogicInputWord, 0x0A5);
  EXPECT_EQ(RawChannelWords[244], 0x0A5);
  // The four special words in their order.
  const uint64_t ms = plat::TickCount64() - 1000;
  // A pulse input counts up: 1000 per second adds one per millisecond and 100 per second one every
  // ten, so ms = 10 stands for about 10 and 1. The inputs held low stay at 0.
  EXPECT_NEAR(SpecialInputWords[0], ms, 2);
  EXPECT_EQ(SpecialInputWords[1], 0);
  EXPECT_NEAR(SpecialInputWords[2], ms / 10.0, 2);
  EXPECT_EQ(SpecialInputWords[3], 0);
  EXPECT_EQ(FrameInputStats.discarded_words, 0u);
}

TEST_F(FrameInput, AnEmptyFifoReadsNothing) {
  PowerOn("");
  Plan({{WordA(0), RangeSwitches(14), 0}});
  // The clock has not moved since the plan was written, so no frame is waiting.
  ReadFpgaFifoFrames();
  EXPECT_EQ(FrameInputStats.frames_read, 0u);
  EXPECT_EQ(FrameCount, 0u);
}

TEST_F(FrameInput, AnOverflowResetsTheFifoAndTheNextTickReadsAgain) {
  PowerOn("fifo_frames = 16\ninput.A1 = dc 1\n");
  Plan({{WordA(0), RangeSwitches(14), 0}});
  // Leaves only the writes made from here on in the log, so the reset pulse can be counted
  // exactly.
  hw::ClearFpgaWriteLog();
  // 100 frames against room for 16 force the overflow.
  plat::AdvanceClock(100);
  ReadFpgaFifoFrames();
  EXPECT_EQ(FrameInputStats.frames_read, 0u);  // the frames waiting are lost
  EXPECT_EQ(FrameInputStats.fifo_resets, 1u);
  EXPECT_GT(hw::GetFifoStats().frames_lost, 0u);
  const std::vector<hw::FpgaWrite> pulse = hw::FpgaWriteLog(RegFifoReset);
  // Must stop the test on a mismatch, because the two entries are indexed next.
  ASSERT_EQ(pulse.size(), 2u);
  EXPECT_EQ(pulse[0].value, 1);
  EXPECT_EQ(pulse[1].value, 0);
  plat::AdvanceClock(5);
  ReadFpgaFifoFrames();
  // Just the frames of the last 5 ms: nothing from before the reset is left over.
  EXPECT_EQ(FrameInputStats.frames_read, 5u);
  EXPECT_EQ(FrameInputStats.fifo_resets, 1u);
}

TEST_F(FrameInput, WordsBeforeTheSyncAreDiscardedWithinTheBound) {
  PowerOn("input.A1 = dc 1\n");
  Plan({{WordA(0), RangeSwitches(14), 0}});
  plat::AdvanceClock(2);
  // Each read of the data register takes a word out of the FIFO. With 3 of the first frame's 9
  // words gone, the remaining 6 are discarded and the second frame is read whole.
  for (int i = 0; i < 3; ++i) ReadFpgaRegister(RegFifoData);  // a frame read in part
  ReadFpgaFifoFrames();
  EXPECT_EQ(FrameInputStats.discarded_words, 6u);
  EXPECT_EQ(FrameInputStats.frames_read, 1u);
  EXPECT_EQ(FrameInputStats.sync_give_ups, 0u);

  // A FIFO that holds no sync word ends the pass after the bound.
  plat::AdvanceClock(1);
  ReadFpgaRegister(RegFifoData);  // the sync word of the only frame
  ReadFpgaFifoFrames();
  EXPECT_EQ(FrameInputStats.sync_give_ups, 1u);
  EXPECT_EQ(FrameInputStats.discarded_words, 6u + kSyncDiscardLimit);
  EXPECT_EQ(FrameInputStats.frames_read, 1u);
  plat::AdvanceClock(5);
  ReadFpgaFifoFrames();
  // The search recovers by itself: the five new frames add to the one read before.
  EXPECT_EQ(FrameInputStats.frames_read, 6u);
}

TEST_F(FrameInput, SimulationMakesFiveFramesPerTickAndReadsNoFifo) {
  PowerOn("");
  Plan({{WordA(0), RangeSwitches(14), 0}});
  SimulationMode = 1;
  plat::AdvanceClock(5);
  // Polling chooses the source of the frames, so this test goes through it instead of calling
  // ReadFpgaFifoFrames directly.
  PollFpgaFifo();
  EXPECT_EQ(FrameCount, 5u);
  EXPECT_EQ(FrameInputStats.simulated_frames, 5u);
  EXPECT_EQ(FrameInputStats.frames_read, 0u);
  // The five frames queued meanwhile are all still there, which shows that the FIFO was not
  // touched.
  EXPECT_EQ(WordsWaiting(), 5u * hw::kFrameWords);
  // (With a test record loaded the FIFO is read: tests/recording/test_record_test.cpp.)
}

TEST_F(FrameInput, NothingIsReadBeforeTheAcquisitionIsEnabled) {
  PowerOn("");
  Plan({{WordA(0), RangeSwitches(14), 0}});
  // The acquisition switch has to hold back both sources, simulated frames as well as the FIFO.
  // The counters are not cleared between the passes, so a frame from either one would show.
  for (uint8_t sim : {0, 1}) {
    SimulationMode = sim;
    AcquisitionEnabled = 0;
    plat::AdvanceClock(5);
    PollFpgaFifo();
    EXPECT_EQ(FrameCount, 0u);
    EXPECT_EQ(FrameInputStats.frames_read, 0u);
  }
}

}  // namespace
