// The periodic service step: its slow message, the clock, the post-trigger
// replay check, and the replay step under the measure lock.
#include "recording/service_tick.h"

#include <atomic>
#include <gtest/gtest.h>

#include "acquisition/block_descriptor.h"
#include "acquisition/fpga_port.h"
#include "acquisition/memory_blocks.h"
#include "acquisition/replay_window.h"
#include "core/engine_locks.h"
#include "core/main_window.h"
#include "platform/os/thread.h"
#include "support/lock_holder.h"
#include "support/recording_fixture.h"

namespace {

using ServiceTickTest = qar_test::RecordingFixture;

TEST_F(ServiceTickTest, TheSlowMessageFollowsThe360001stCall) {
  InactivityCounter = 0;
  for (uint32_t i = 0; i < kServiceTicksPerMessage; ++i) ServiceTick();
  EXPECT_TRUE(messages_.Codes().empty());
  ServiceTick();
  EXPECT_EQ(messages_.Codes(), std::vector<uint32_t>{kMsgInactivity});
  EXPECT_EQ(ServiceTickCount, 0u);
  EXPECT_EQ(ServiceStepMarker, 0);
}

TEST_F(ServiceTickTest, ClockReplayCheckAndReplayStep) {
  CurrentClockTime = ClockTime{};
  CurrentClockTime.ClockYear = 0;
  ReplayCheckRequest = 1;
  ServiceTick();
  EXPECT_EQ(CurrentClockTime.ClockYear, plat::GetLocalTime().year - 1900);
  EXPECT_EQ(ReplayCheckRequest, 0);
  // The replay step: a pass asked for starts (a window of one scan per
  // column or fewer is complete at once).
  ViewReloadState = 1;
  ReplayCheckRequest = 1;
  ServiceTick();
  EXPECT_EQ(ViewReloadState, 0);
  EXPECT_EQ(ReplayViewComplete, 1);
  // A running record view opened after its trigger follows the record: it
  // brings the block's end up to the write address.
  Prefs.RecorderState = 3;
  PostTriggerViewOpen = 1;
  RecordViewActive = 1;
  ::Setup.FileRecording = 0;  // the block in the acquisition memory
  WordsPerScan = 2;
  BlockStartAddress = 0;
  FpgaWriteAddress = 41;
  ServiceTick();
  EXPECT_EQ(CurrentBlock.BlockDataEnd, 40u);
  // In XY graphs the lock is taken and nothing is stepped.
  FpgaWriteAddress = 61;
  ::Setup.GraphType = 1;
  ServiceTick();
  EXPECT_EQ(CurrentBlock.BlockDataEnd, 40u);
  RecordViewActive = 0;
}

TEST_F(ServiceTickTest, ABusyMeasureLockSkipsOnlyTheReplayStep) {
  qar_test::LockHolder page(MeasureMutex, "trace page");
  ReplayCheckRequest = 1;
  ViewReloadState = 1;
  qar_test::LockHolder::RunWhileHeld("background", [] { ServiceTick(); });  // the 10 ms wait in program time
  EXPECT_EQ(ViewReloadState, 1);                                            // no replay step
  EXPECT_EQ(ServiceStepMarker, 0);
}

}  // namespace
