// The chart speed index: its bounds, the refusals while a recording plot
// runs, and the restart of a running paper.
#include "settings/paper_speed.h"

#include <gtest/gtest.h>

#include "acquisition/fpga_port.h"
#include "chart/paper_trace.h"
#include "settings_fixture.h"

namespace {

// Sends chart speed indexes to the setting handlers and checks what is stored and whether the
// paper drive restarts. SetUp puts the top index at 18 with no trace running and no saving, so a
// test switches on just the state it needs. MarkDrive marks the motor word and history index
// before a handler runs; DriveRestarts and TraceSeedings then tell whether the marks were
// overwritten.
class PaperSpeed : public qar_test::SettingsFixture {
 protected:
  void SetUp() override {
    SettingsFixture::SetUp();
    MaxPaperSpeedIndex = 18;
    Prefs.RunTraceState = 0;
    Prefs.PaperRunning = 0;
    ::Setup.SaveOnRunKey = 0;
  }
  // The drive's motor word and the traces' line index before a handler runs,
  // so that a restart (SelectPaperSpeed) and a seeding show.
  void MarkDrive() {
    SetFpgaStatusWord(plat::hw::kStatusPaperMotorControl, 0);
    PaperTrace.HistoryIndex = 7;
  }
  // Gives 0 or 1, not a count: a nonzero motor word means a restart since MarkDrive cleared it.
  static int DriveRestarts() { return FpgaStatusWord(plat::hw::kStatusPaperMotorControl) != 0 ? 1 : 0; }
  static int TraceSeedings() { return PaperTrace.HistoryIndex == 0 ? 1 : 0; }
};

// With a top of 18, 19 and 20 are cut to 18, while 21 and 255 store 0. The 7 written beforehand
// matches no expected value, so a call that stored nothing would fail.
TEST_F(PaperSpeed, IndexesPastTheTopAreBounded) {
  const struct { uint8_t index, stored; } cases[] = {{0, 0}, {5, 5}, {18, 18}, {19, 18}, {20, 18}, {21, 0}, {255, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    ::Setup.PaperSpeedIndex = 7;
    SetPaperSpeed(0, c.index);
    EXPECT_EQ(::Setup.PaperSpeedIndex, c.stored);
  }
  MaxPaperSpeedIndex = 15;
  SetPaperSpeed(1, 17);
  EXPECT_EQ(::Setup.PaperSpeedIndex, 15u);
}

TEST_F(PaperSpeed, ARecordingPlotRefusesTheFastestSpeeds) {
  struct Case {
    const char* what;
    uint8_t save_on_run, file_state, index;
    uint32_t stored;
    int restarts;
  };
  // While a plot runs with saving on or a record file open, 16 and 17 are refused and the earlier
  // 7 stays. 15 passes despite the saving, and 18 passes when nothing is recorded.
  const Case cases[] = {
      {"plot saving, 16", 1, 0, 16, 7, 0},
      {"plot saving, 15", 1, 0, 15, 15, 1},
      {"record file open, 17", 0, 2, 17, 7, 0},
      {"plot only, 18", 0, 0, 18, 18, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Prefs.RunTraceState = 1;
    PaperDriveRunning = 1;
    ::Setup.SaveOnRunKey = c.save_on_run;
    FileRecordState = c.file_state;
    ::Setup.PaperSpeedIndex = 7;
    MarkDrive();
    SetPaperSpeed(0, c.index);
    EXPECT_EQ(::Setup.PaperSpeedIndex, c.stored);
    EXPECT_EQ(DriveRestarts(), c.restarts);
    EXPECT_EQ(TraceSeedings(), c.restarts);
    EXPECT_TRUE(PostedErrors().empty()) << "a refusal says nothing";
  }
  FileRecordState = 0;
}

TEST_F(PaperSpeed, RestartOnlyForARunningPlotNotHeldByTheRunKey) {
  struct Case {
    const char* what;
    uint8_t trace, drive, hold;
    int restarts;
  };
  // A restart needs trace state 1, a running drive and a zero hold byte together; the index is
  // stored as 10 in every row regardless.
  const Case cases[] = {
      {"plot running", 1, 1, 0, 1},  {"held by the run key", 1, 1, 1, 0},
      {"drive stopped", 1, 0, 0, 0}, {"paper recording", 2, 1, 0, 0},
      {"idle", 0, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Prefs.RunTraceState = c.trace;
    PaperDriveRunning = c.drive;
    Prefs.PaperRunning = c.hold;
    MarkDrive();
    SetPaperSpeed(1, 10);
    EXPECT_EQ(::Setup.PaperSpeedIndex, 10u);
    EXPECT_EQ(DriveRestarts(), c.restarts);
  }
}

TEST_F(PaperSpeed, CheckedSettingInDirectModeOnly) {
  ::Setup.MemoryMode = 0;
  // A nonzero file state lowers the top, so 18 is stored as 17. With MemoryMode 1 the call changes
  // nothing: asking for 3 leaves 18.
  FileRecordState = 1;
  SetPaperSpeedIndexChecked(18);
  EXPECT_EQ(::Setup.PaperSpeedIndex, 17u);
  FileRecordState = 0;
  SetPaperSpeedIndexChecked(18);
  EXPECT_EQ(::Setup.PaperSpeedIndex, 18u);
  ::Setup.MemoryMode = 1;
  SetPaperSpeedIndexChecked(3);
  EXPECT_EQ(::Setup.PaperSpeedIndex, 18u);
}

TEST_F(PaperSpeed, BaseSpeedLimits) {
  // Values above 16 fall to 16 up to 127, but 128 is kept, as are 13 and 15.
  const struct { uint32_t base, kept; } cases[] = {{20, 16}, {127, 16}, {128, 128}, {15, 15}, {13, 13}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.base);
    ::Setup.BaseSpeed = c.base;
    MarkDrive();
    ApplyPaperSpeedLimits();
    EXPECT_EQ(::Setup.BaseSpeed, c.kept);
    EXPECT_EQ(DriveRestarts(), 0) << "no paper recording runs";
  }
  // A running paper recording is re-programmed at the bounded base speed.
  Prefs.RunTraceState = 2;
  PaperDriveRunning = 1;
  ::Setup.ExternalSpeedOn = 0;
  ::Setup.BaseSpeed = 40;
  MarkDrive();
  ApplyPaperSpeedLimits();
  EXPECT_EQ(DriveRestarts(), 1);
  // The base speed of 40 is bounded to 16 first, and that value reaches PaperSpeedIndex, a
  // variable apart from the setup field of the same name.
  EXPECT_EQ(PaperSpeedIndex, 16);
}

TEST_F(PaperSpeed, NetworkModeClearsTheNumericAndXyPaper) {
  ::Setup.DirectPlotOn = 1;
  ::Setup.XyOutput = 2;
  ClearNetworkRecordFlags();
  EXPECT_EQ(::Setup.DirectPlotOn, 1);
  EXPECT_EQ(::Setup.XyOutput, 2);
  ::Setup.NetworkAnalysisMode = 1;
  ClearNetworkRecordFlags();
  EXPECT_EQ(::Setup.DirectPlotOn, 0);
  EXPECT_EQ(::Setup.XyOutput, 0);
}

}  // namespace
