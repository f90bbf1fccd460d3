// A run on the running engine: the tick thread reads the simulated FPGA's
// frames, and the setup is what every check forces (file recording, start
// automatic, stop manual). The run goes 0 -> 1 -> 3 at the first 5 ms step
// and stays triggered until it is stopped: by the stop key, by a remote
// stop, or by the battery monitor.
#include <gtest/gtest.h>

#include "acquisition/frame_chain.h"
#include "acquisition/recorder_state.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "platform/hw/instrument.h"
#include "platform/os/thread.h"
#include "recording/record_run_state.h"
#include "support/engine_harness.h"

namespace {

using qar_test::EngineHarness;
using qar_test::EngineOptions;

EngineOptions Frames() {
  EngineOptions o;
  o.frames = true;
  return o;
}

// Starts a run with the run key's action and checks it through its first
// 5 ms step and one minute of program time.
void StartForcedRun(EngineHarness& engine) {
  ASSERT_EQ(::Setup.MemoryMode, 1);
  ASSERT_EQ(::Setup.FileRecording, 1);
  ASSERT_EQ(::Setup.StartCondition.Mode, 3);
  ASSERT_EQ(::Setup.StopCondition.Mode, 0);
  ASSERT_EQ(Prefs.RecorderState, kRecorderIdle);
  ToggleAcquisition();
  ASSERT_EQ(Prefs.RecorderState, kRecorderPreparing);
  engine.AdvanceMs(5);
  ASSERT_EQ(Prefs.RecorderState, kRecorderTriggered);
  engine.AdvanceMs(60000);
  ASSERT_EQ(Prefs.RecorderState, kRecorderTriggered);
}

TEST(RunEngine, TheStopKeyEndsTheForcedRun) {
  EngineHarness engine(Frames());
  StartForcedRun(engine);
  // Every fourth 5 ms step wakes the background thread: the stop comes right
  // after such a step, so that no background pass falls in its pause.
  while (RequestTickCount % 4 == 0) engine.AdvanceMs(1);
  while (RequestTickCount % 4 != 0) engine.AdvanceMs(1);
  // The stop key's engine action; its 10 ms pause lets the tick run the end
  // step (state 4 to 0), and the end is left to the next background pass.
  RequestAcquisitionStop();
  EXPECT_EQ(RunAbortRequested, 1);
  EXPECT_EQ(Prefs.RecorderState, kRecorderIdle);
  EXPECT_EQ(EndOfAcquisitionState, 1);
  EXPECT_EQ(StoppedBeforeTrigger, 0);
  // The next run starts after the pending end was handled.
  ToggleAcquisition();
  EXPECT_EQ(EndOfAcquisitionState, 0);
  EXPECT_EQ(RunAbortRequested, 0);
  engine.AdvanceMs(5);
  EXPECT_EQ(Prefs.RecorderState, kRecorderTriggered);
  RequestAcquisitionStop();
  engine.AdvanceMs(5);
  EXPECT_EQ(Prefs.RecorderState, kRecorderIdle);
}

TEST(RunEngine, ARemoteStopEndsTheForcedRun) {
  EngineHarness engine(Frames());
  StartForcedRun(engine);
  // The remote commands run on the background side, off the UI thread.
  auto remote = plat::Thread::Create("remote stop", [] {
    RequestAcquisitionStop();
    return 0u;
  });
  remote->Resume();
  engine.AdvanceMs(20);
  EXPECT_TRUE(remote->Join(0));
  EXPECT_EQ(Prefs.RecorderState, kRecorderIdle);  // the same step turned it to 0
  engine.AdvanceMs(100);
  EXPECT_EQ(EndOfAcquisitionState, 0);  // the background passes have ended the run
  EXPECT_EQ(FileRecordState, 0);
}

TEST(RunEngine, TheBatteryMonitorEndsTheForcedRunThenShutsDown) {
  EngineHarness engine(Frames());
  StartForcedRun(engine);
  engine.ClearPosted();
  plat::hw::SetBatteryMillivolts(9000);
  engine.AdvanceMs(14000);  // the filtered voltage falls below 10 V within about 10 s
  EXPECT_EQ(Prefs.RecorderState, kRecorderIdle);
  EXPECT_EQ(RunAbortRequested, 1);
  EXPECT_EQ(EndOfAcquisitionState, 0);  // the background passes have ended the run
  EXPECT_EQ(FileRecordState, 0);
  EXPECT_TRUE(engine.WasPosted(plat::WM_USER, 31));
  EXPECT_TRUE(engine.WasPosted(plat::WM_CLOSE));
}

}  // namespace
