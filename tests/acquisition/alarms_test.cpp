// The four alarms over time: the outputs the FPGA register receives, the
// hold-off after a change, the latches and their acknowledgement, each mode.
#include "acquisition/alarms.h"

#include <atomic>
#include <gtest/gtest.h>
#include <vector>

#include "acquisition/fpga.h"
#include "core/engine_locks.h"
#include "platform/hw/instrument.h"
#include "platform/os/thread.h"
#include "support/acq_support.h"
#include "support/engine_harness.h"
#include "support/lock_holder.h"

namespace {

class Alarms : public ::testing::Test {
 protected:
  void SetUp() override {
    qar_test::PowerOnInstrument();
    acq_test::ResetAcquisitionControl();
    FpgaWindow = plat::hw::MapRegisterPage(kFpgaWindowAddress);
    LogicInputWord = 0;
  }
  void TearDown() override { acq_test::ResetAcquisitionControl(); }

  static uint16_t Register() { return plat::hw::Outputs().alarm_outputs; }
  // Alarm n watches DI1 high.
  static void WatchInput1(int n) {
    ::Setup.AlarmMode[n] = 1;
    TriggerCondition& c = ::Setup.AlarmConditions[n];
    c = {};
    c.Source = 1;
    c.LevelMode = 1;
    c.LogicPattern = 1;
    c.LogicMask = 0xFFE;
  }
  // Polls; returns the register after each.
  std::vector<uint16_t> Poll(int n) {
    std::vector<uint16_t> out;
    for (int i = 0; i < n; ++i) {
      PollAlarms();
      out.push_back(Register());
    }
    return out;
  }
};

TEST_F(Alarms, WithEveryModeOffTheFirstPollWritesAllOutputsAndLatchesNothing) {
  PollAlarms();
  EXPECT_EQ(Register(), 0x0F);
  EXPECT_EQ(AlarmHoldOff, 5);
  for (uint8_t latch : AlarmLatches) EXPECT_EQ(latch, 0);
  EXPECT_EQ(Poll(10), std::vector<uint16_t>(10, 0x0F));
}

TEST_F(Alarms, AConditionAlarmLatchesAtOnceAndHoldsOffTheNextChange) {
  WatchInput1(0);
  EXPECT_EQ(Poll(1), std::vector<uint16_t>{0x0E});  // DI1 low: alarm A off
  LogicInputWord = 1;
  // Five polls held off, then the change at once, with the latch.
  EXPECT_EQ(Poll(6), (std::vector<uint16_t>{0x0E, 0x0E, 0x0E, 0x0E, 0x0E, 0x0F}));
  EXPECT_EQ(AlarmLatches[0], 1);
  LogicInputWord = 0;
  // A second change within 25 ms is applied only at the sixth poll.
  EXPECT_EQ(Poll(6), (std::vector<uint16_t>{0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0E}));
  EXPECT_EQ(AlarmLatches[0], 1);  // kept until acknowledged
  EXPECT_TRUE(AcknowledgeAlarms());
  EXPECT_EQ(AlarmLatches[0], 0);
}

TEST_F(Alarms, TheTriggerAlarmFollowsTheAcquisitionsTrigger) {
  ::Setup.AlarmMode[1] = 2;
  ::Setup.MemoryMode = 1;
  EXPECT_EQ(Poll(1), std::vector<uint16_t>{0x0D});
  AcquisitionTriggerFlag = 1;
  EXPECT_EQ(Poll(6).back(), 0x0F);
  EXPECT_EQ(AlarmLatches[1], 1);
  AcquisitionTriggerFlag = 0;  // the next run is prepared
  EXPECT_EQ(Poll(6).back(), 0x0D);
  // A running direct recording counts as triggered.
  ::Setup.MemoryMode = 0;
  Prefs.RunTraceState = 1;
  EXPECT_EQ(Poll(6).back(), 0x0F);
  EXPECT_EQ(AcquisitionTriggerFlag, 1);
}

TEST_F(Alarms, ThePaperAlarmLatchesOnlyOnAPaperFault) {
  ::Setup.AlarmMode[2] = 3;
  EXPECT_EQ(Poll(1), std::vector<uint16_t>{0x0F});  // no fault: its output at rest (1)
  EXPECT_EQ(AlarmLatches[2], 0);
  PaperFaultBits = 1;
  EXPECT_EQ(Poll(6).back(), 0x0B);
  EXPECT_EQ(AlarmLatches[2], 1);
}

TEST_F(Alarms, ABusyLatchLockLeavesTheLatchForTheNextChange) {
  WatchInput1(3);
  qar_test::LockHolder status_bar(AlarmLatchMutex, "status bar");
  LogicInputWord = 1;
  qar_test::LockHolder::RunWhileHeld("tick", [] { PollAlarms(); });
  EXPECT_EQ(Register(), 0x0F);    // the output follows
  EXPECT_EQ(AlarmLatches[3], 0);  // the latch could not be set
}

TEST_F(Alarms, NothingInPowerNetworkAnalysis) {
  ::Setup.NetworkAnalysisMode = 1;
  const uint16_t before = Register();
  PollAlarms();
  EXPECT_EQ(Register(), before);
  EXPECT_EQ(AlarmMask, 0xFF);
}

}  // namespace
