// The battery monitor against the simulated ADC: its filters, the low-battery
// shutdown with its marker file, and the bounded wait for the end of a run.
#include "core/battery.h"

#include <gtest/gtest.h>

#include "acquisition/recorder_state.h"
#include "core/main_window.h"
#include "core/prefs_block.h"
#include "core/service_files.h"
#include "platform/hw/instrument.h"
#include "support/call_recorder.h"
#include "support/engine_harness.h"

namespace {

using qar_test::CallRecorder;
using qar_test::EngineHarness;
using qar_test::EngineOptions;

// One measurement: the monitor measures on every fifth call.
void Measure(int mv) {
  plat::hw::SetBatteryMillivolts(mv);
  for (int i = 0; i < 5; i++) BatteryMonitor();
}

class BatteryMonitorTest : public ::testing::Test {
 protected:
  BatteryMonitorTest() : engine_(Options()) {
    engine_.Stop();  // the test drives the monitor itself
    engine_.ClearPosted();
    BatteryFilteredMv = 0.0f;
    BatteryMillivolts = 0;
    BatteryPassCount = 0;
    LowBatteryLatched = 0;
  }
  static EngineOptions Options() {
    EngineOptions o;
    o.battery_mv = 12600;
    return o;
  }
  EngineHarness engine_;
};

TEST_F(BatteryMonitorTest, MeasuresOnEveryFifthCall) {
  plat::hw::SetBatteryMillivolts(12000);
  for (int i = 0; i < 4; i++) BatteryMonitor();
  EXPECT_EQ(BatteryFilteredMv, 0.0f);
  BatteryMonitor();
  EXPECT_EQ(BatteryFilteredMv, 12000.0f);
  EXPECT_EQ(BatteryMillivolts, 12000);
  EXPECT_EQ(BatteryPassCount, 0);
}

TEST_F(BatteryMonitorTest, FiltersFollowTheMeasurements) {
  struct Row {
    int mv;
    float filtered;
    uint16_t shown;
  };
  const Row rows[] = {
      {11000, 11000.0f, 11000},  // the filter starts at the first value
      {12000, 11062.5f, 11062},  // 1/16 of the step; the shown value follows within 1,000 mV
      {12000, 11121.09375f, 11120},
      {2000, 11121.09375f, 2000},  // a jump of 9,000 mV or more is ignored; the shown value jumps
      {11000, 11113.525390625f, 11000},
  };
  for (const Row& r : rows) {
    Measure(r.mv);
    EXPECT_FLOAT_EQ(BatteryFilteredMv, r.filtered) << r.mv;
    EXPECT_EQ(BatteryMillivolts, r.shown) << r.mv;
  }
  EXPECT_FALSE(engine_.WasPosted(plat::WM_CLOSE));
}

TEST_F(BatteryMonitorTest, OffsetCorrectsTheVoltage) {
  AppConfig.BatteryOffset = 10;  // +1 %
  Measure(12000);
  EXPECT_EQ(BatteryMillivolts, 12120);
  AppConfig.BatteryOffset = 0;
}

TEST_F(BatteryMonitorTest, NothingIsMeasuredWhenTheCheckIsOff) {
  AppConfig.BatteryCheckOn = 0;
  BatteryMillivolts = 777;
  Measure(9000);
  EXPECT_EQ(BatteryMillivolts, 777);
  EXPECT_EQ(BatteryFilteredMv, 0.0f);
  EXPECT_FALSE(engine_.WasPosted(plat::WM_USER, 31));
  AppConfig.BatteryCheckOn = 1;
}

TEST_F(BatteryMonitorTest, AFailedReadSkipsTheMeasurement) {
  plat::hw::SetAdcFailure(true);
  Measure(9000);
  EXPECT_EQ(BatteryFilteredMv, 0.0f);
  plat::hw::SetAdcFailure(false);
}

TEST_F(BatteryMonitorTest, AFirstLowValueShutsDownAtOnce) {
  RunAbortRequested = 0;
  Measure(9500);
  EXPECT_EQ(LowBatteryLatched, 1);
  EXPECT_EQ(engine_.root().Read("flashdisk/batteriefaible.txt"), "1");
  const auto& posted = engine_.Pump();
  ASSERT_EQ(posted.size(), 2u);
  EXPECT_EQ(posted[0].msg, plat::WM_USER);
  EXPECT_EQ(posted[0].wparam, 31u);
  EXPECT_EQ(posted[1].msg, plat::WM_CLOSE);
  EXPECT_EQ(RunAbortRequested, 0);  // nothing was running, nothing was stopped
  // Latched: no second shutdown.
  engine_.ClearPosted();
  Measure(9400);
  EXPECT_TRUE(engine_.Pump().empty());
  // A single measurement above 10,500 mV re-arms the alarm.
  Measure(10600);
  EXPECT_EQ(LowBatteryLatched, 0);
}

TEST_F(BatteryMonitorTest, ARunningAcquisitionIsStoppedFirst) {
  // The run ends after 3 s: WM_CLOSE follows within the next second.
  Prefs.RecorderState = 3;
  // On a platform thread, so its sleeps wait for the test to move the clock.
  auto battery = plat::Thread::Create(
      "test battery",
      [] {
        Measure(9000);
        return 0u;
      },
      false);
  EXPECT_TRUE(plat::WaitUntilQuiet());
  EXPECT_EQ(Prefs.RecorderState, kRecorderEnding);  // the run was stopped
  EXPECT_EQ(RunAbortRequested, 1);
  engine_.AdvanceMs(3000);
  EXPECT_FALSE(engine_.WasPosted(plat::WM_CLOSE));
  Prefs.RecorderState = 0;
  engine_.AdvanceMs(1000);
  EXPECT_TRUE(battery->Join(0));
  EXPECT_TRUE(engine_.WasPosted(plat::WM_CLOSE));
}

TEST_F(BatteryMonitorTest, TheWaitForTheEndOfARunIsBounded) {
  Prefs.RecorderState = 2;  // a run that never ends (nothing turns its state 4 into 0 here)
  const uint64_t t0 = plat::TickCount64();
  Measure(9000);
  EXPECT_EQ(plat::TickCount64() - t0, 10u + 10000u);  // the stop's own 10 ms, then the bounded wait
  EXPECT_TRUE(engine_.WasPosted(plat::WM_CLOSE));
  Prefs.RecorderState = 0;
}

TEST_F(BatteryMonitorTest, MarkerIsReportedOnceAtTheNextStart) {
  EXPECT_EQ(BatteryFlagWasSet(), 0);  // no marker yet
  EXPECT_EQ(SetBatteryFlagFile(), 0);
  EXPECT_EQ(BatteryFlagWasSet(), 1);
  EXPECT_EQ(engine_.root().Read("flashdisk/batteriefaible.txt"), "0");
  EXPECT_EQ(BatteryFlagWasSet(), 0);
}

// The thread itself: a measurement every 500 ms of program time.
TEST(BatteryThread, MeasuresTwiceASecond) {
  EngineOptions o;
  o.battery_mv = 11000;
  EngineHarness engine(o);
  ASSERT_TRUE(BatteryThreadHandle);
  EXPECT_EQ(BatteryThreadHandle->Priority(), 253);
  BatteryFilteredMv = 0.0f;
  BatteryPassCount = 0;
  engine.AdvanceMs(500);
  EXPECT_EQ(BatteryFilteredMv, 11000.0f);
  plat::hw::SetBatteryMillivolts(12000);
  engine.AdvanceMs(500);
  EXPECT_FLOAT_EQ(BatteryFilteredMv, 11062.5f);
  // The battery thread's start silenced the buzzer register.
  EXPECT_EQ(plat::hw::Outputs().buzzer_divider, 32768);
}

}  // namespace
