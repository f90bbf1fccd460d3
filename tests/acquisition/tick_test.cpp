// The 5 ms time base and the tick thread against the simulated instrument in
// virtual time: timer 1 and the periodic timer, one tick per period, the
// 12 ms time-out, the end on QuitFlag, and one virtual minute of frames.
#include "acquisition/tick.h"

#include <gtest/gtest.h>
#include <string>

#include "acquisition/fpga.h"
#include "acquisition/frame_chain.h"
#include "acquisition/frame_input.h"
#include "core/startup.h"
#include "platform/hw/instrument.h"
#include "platform/hw/registers.h"
#include "platform/os/clock.h"
#include "platform/os/thread.h"
#include "support/hw_test_support.h"
#include "support/temp_root.h"

namespace {

namespace hw = plat::hw;

class TickThreadTest : public ::testing::Test {
 protected:
  void Start(const std::string& hardware, bool acquire) {
    std::string err;
    ASSERT_TRUE(hw::ConfigureFromText(hardware, {}, &err)) << err;
    power_on_ms_ = plat::TickCount64();
    InitFpga();
    ASSERT_EQ(FpgaMissingFlag, 0);
    hw_test::WritePlan(FpgaWindow, {{hw_test::WordA(0), hw_test::RangeSwitches(14), 0},
                                    {hw_test::WordA(1), hw_test::RangeSwitches(14), 0},
                                    {hw_test::WordA(2), hw_test::RangeSwitches(14), 0}});
    QuitFlag = 0;
    ModelFlag = 0;
    SimulationMode = 0;
    AcquisitionEnabled = acquire ? 1 : 0;
    FrameInputStats = {};
    FrameCount = 0;
    Tick5msCount = 0;
    TickStats = {};
    plat::ClearThreadLog();
    StartTickTimer();
  }
  void TearDown() override {
    QuitFlag = 1;
    if (TickThreadHandle) {
      EXPECT_TRUE(TickThreadHandle->Join(100));
    }
    TickThreadHandle.reset();
    StopTickTimer();
    QuitFlag = 0;
    AcquisitionEnabled = 0;
    EXPECT_TRUE(hw::ConfigureFromText("", {}));
  }

  qar_test::TempRoot root_;
  qar_test::VirtualClock clock_;
  uint64_t power_on_ms_ = 0;
};

TEST_F(TickThreadTest, TimerOneAndThePeriodicTimerMakeOneTickPerPeriod) {
  Start("", false);
  bool found = false;
  for (const plat::ThreadRecord& t : plat::ThreadLog())
    if (t.name == "TickThread") found = t.priority == kTickThreadPriority;
  EXPECT_TRUE(found);
  EXPECT_EQ(hw::RecordedWord(0x60005000u), 4999u | 0x40000000u | 0x80000000u);
  EXPECT_EQ(hw::RecordedWord(0x60004024u) & 1u, 1u);
  const uint32_t clears = hw::RecordedWriteCount(0x60005004u);
  plat::AdvanceClock(100);
  EXPECT_EQ(TickStats.count, 20u);  // both sources set the event; one tick each 5 ms
  EXPECT_EQ(TickStats.timeouts, 0u);
  EXPECT_EQ(hw::RecordedWriteCount(0x60005004u) - clears, 20u);  // the timer interrupt cleared each tick
  EXPECT_EQ(hw::RecordedWord(0x60005004u) & 0x40000000u, 0x40000000u);
}

TEST_F(TickThreadTest, WithoutItsSourcesTheThreadTicksOnItsTimeOut) {
  Start("", false);
  StopTickSources();
  // A reset of the statistics still pending (asked for while no tick ran)
  // is taken before the first pass counts: no pass is counted half.
  ResetTickStatistics();
  plat::AdvanceClock(120);
  EXPECT_EQ(TickStats.count, 10u);
  EXPECT_EQ(TickStats.timeouts, 10u);
}

TEST_F(TickThreadTest, QuitFlagEndsTheThreadWithCode18) {
  Start("", false);
  plat::AdvanceClock(10);
  QuitFlag = 1;
  plat::AdvanceClock(15);
  ASSERT_TRUE(TickThreadHandle->Finished());
  EXPECT_EQ(TickThreadHandle->ExitCode(), 18u);
}

TEST_F(TickThreadTest, OneVirtualMinuteReadsEveryFrameOnceInOrder) {
  // The logic word counts milliseconds: the last frame read by a tick tells
  // which frame it was.
  Start("logic = counter 1\ninput.A1 = dc 1\ninput.A2 = dc -1\ninput.A3 = dc 0.5\n", true);
  constexpr int kTicks = 12000;
  uint64_t read_before = 0;
  for (int tick = 0; tick < kTicks; ++tick) {
    plat::AdvanceClock(5);
    const uint64_t read = FrameInputStats.frames_read;
    ASSERT_EQ(read - read_before, 5u) << "tick " << tick;
    ASSERT_EQ(LogicInputWord, (plat::TickCount64() - power_on_ms_) & 0xFFF) << "tick " << tick;
    read_before = read;
  }
  const hw::FifoStats fifo = hw::GetFifoStats();
  EXPECT_EQ(fifo.frames_lost, 0u);
  EXPECT_EQ(fifo.words_waiting, 0u);
  EXPECT_EQ(FrameInputStats.frames_read, 60000u);
  EXPECT_EQ(FrameInputStats.fifo_resets, 0u);
  EXPECT_EQ(FrameInputStats.sync_give_ups, 0u);
  EXPECT_EQ(FrameInputStats.discarded_words, 0u);
  EXPECT_EQ(FrameCount, 60000u);
  EXPECT_EQ(Tick5msCount, 12000u);
  EXPECT_EQ(TickStats.count, static_cast<uint64_t>(kTicks));
  EXPECT_EQ(TickStats.timeouts, 0u);
  EXPECT_NEAR(MeasuredWords[0], hw_test::ExpectedWord(1, 14), 1);
  EXPECT_NEAR(MeasuredWords[1], hw_test::ExpectedWord(-1, 14), 1);
  EXPECT_NEAR(MeasuredWords[2], hw_test::ExpectedWord(0.5, 14), 1);
}

}  // namespace
