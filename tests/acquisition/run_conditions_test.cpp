// The start and stop conditions: dates field by field, delays, the start
// modes of both recording modes, what a met condition does, and the stepping
// of a direct recording.
#include <gtest/gtest.h>

#include "platform/os/clock.h"
#include "support/acq_support.h"
#include "support/temp_root.h"

namespace {

class RunConditionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    acq_test::ResetAcquisitionControl();
    plat::SystemTime now;
    now.year = 2024;
    now.month = 3;
    now.day = 15;
    now.hour = 12;
    now.minute = 30;
    now.second = 20;
    ASSERT_TRUE(plat::SetLocalTime(now));
  }
  void TearDown() override {
    plat::ResetInstrumentClock();
    acq_test::ResetAcquisitionControl();
  }
  static void SetDate(RunCondition& c, int year, int month, int day, int hour, int minute, int second) {
    c.Year = static_cast<uint8_t>(year - 2000);
    c.Month = static_cast<uint8_t>(month);
    c.Day = static_cast<uint8_t>(day);
    c.Hour = static_cast<uint8_t>(hour);
    c.Minute = static_cast<uint8_t>(minute);
    c.Second = static_cast<uint8_t>(second);
  }
  qar_test::VirtualClock clock_;
};

TEST_F(RunConditionsTest, DatesAreComparedFieldByFieldMostSignificantFirst) {
  struct Row {
    int year, month, day, hour, minute, second;
    uint8_t reached;  // the clock reads 2024-03-15 12:30:20
  };
  const Row rows[] = {
      {2023, 12, 31, 23, 59, 59, 1},  // an earlier year: reached whatever follows
      {2025, 1, 1, 0, 0, 0, 0},       // a later year
      {2024, 2, 28, 23, 59, 59, 1},   // month 2 < 3
      {2024, 4, 1, 0, 0, 0, 0},      {2024, 3, 14, 23, 59, 59, 1}, {2024, 3, 16, 0, 0, 0, 0},
      {2024, 3, 15, 11, 59, 59, 1},  {2024, 3, 15, 13, 0, 0, 0},   {2024, 3, 15, 12, 29, 59, 1},
      {2024, 3, 15, 12, 31, 0, 0},   {2024, 3, 15, 12, 30, 19, 1}, {2024, 3, 15, 12, 30, 20, 1},  // the same second
      {2024, 3, 15, 12, 30, 21, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.year << "-" << r.month << "-" << r.day << " " << r.hour << ":" << r.minute
                                    << ":" << r.second);
    SetDate(::Setup.StartCondition, r.year, r.month, r.day, r.hour, r.minute, r.second);
    SetDate(::Setup.StopCondition, r.year, r.month, r.day, r.hour, r.minute, r.second);
    EXPECT_EQ(DateTimeReached(0), r.reached);
    EXPECT_EQ(DateTimeReached(1), r.reached);
  }
  // A date one second ahead is reached once the clock has moved on.
  SetDate(::Setup.StartCondition, 2024, 3, 15, 12, 30, 21);
  plat::AdvanceClock(1000);
  EXPECT_EQ(DateTimeReached(0), 1);
}

TEST_F(RunConditionsTest, DelaysCountFiveMillisecondTicks) {
  ::Setup.StartCondition.Mode = 2;
  ::Setup.StartCondition.Hour = 1;
  ::Setup.StartCondition.Second = 1;
  ::Setup.StopCondition.Mode = 2;
  ::Setup.StopCondition.Minute = 2;
  ComputeConditionDelays();
  EXPECT_EQ(StartDelayTicks, 720200u);  // 1 h 0 min 1 s
  EXPECT_EQ(StopDelayTicks, 24000);
  for (int i = 0; i < 24000; ++i) ASSERT_EQ(DelayElapsed(1), 0) << i;
  EXPECT_EQ(DelayElapsed(1), 1);
  EXPECT_EQ(DelayElapsed(1), 1);
  // A delay of 0:00:00 is elapsed at the first evaluation.
  ::Setup.StartCondition.Hour = ::Setup.StartCondition.Second = 0;
  ComputeConditionDelays();
  EXPECT_EQ(DelayElapsed(0), 1);
  // While the recorder waits for its trigger the stop delay is not reloaded.
  StopDelayTicks = 7;
  Prefs.RecorderState = 2;
  ComputeConditionDelays();
  EXPECT_EQ(StopDelayTicks, 7);
  // Other modes load nothing.
  ::Setup.StartCondition.Mode = 1;
  StartDelayTicks = 5;
  ComputeConditionDelays();
  EXPECT_EQ(StartDelayTicks, 5u);
}

TEST_F(RunConditionsTest, StartModesOfTheDirectRecording) {
  struct Row {
    uint8_t mode, time_kind;
    uint8_t pending_print;
    bool met;
  };
  // The date of both time rows lies in the past; the delay row has 1 s to go.
  const Row rows[] = {
      {0, 0, 0, true},                    // manual: starts at once when nothing is pending
      {0, 0, 1, false},                   // ... not while a print waits
      {3, 0, 0, true},                    // "automatic" behaves as manual in a direct recording
      {3, 0, 1, false}, {2, 1, 0, true},  // a date in the past
      {2, 0, 0, false},                   // a delay still running
      {9, 0, 0, false},                   // an unknown mode is never met
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "mode " << int(r.mode) << " kind " << int(r.time_kind) << " pending "
                                    << int(r.pending_print));
    acq_test::ResetAcquisitionControl();
    ::Setup.MemoryMode = 0;
    ::Setup.StartCondition.Mode = r.mode;
    ::Setup.StartCondition.TimeKind = r.time_kind;
    SetDate(::Setup.StartCondition, 2020, 1, 1, 0, 0, 0);
    StartDelayTicks = 200;
    PendingPrint = r.pending_print;
    Prefs.RunTraceState = 2;
    StepConditions();
    EXPECT_EQ(Prefs.RunTraceState, r.met ? 1 : 2);
    EXPECT_EQ(ReapplyConditionsFlag, r.met ? 1 : 0);
    EXPECT_EQ(AcquisitionTriggerFlag, r.met ? 1 : 0);
    EXPECT_EQ(PendingToneSequence, r.met ? kToneRecordingStarted : 0);
    EXPECT_EQ((ServiceEventWord.load() & kServiceRecordingStart) != 0, r.met);
    // A direct recording without file recording leaves the FPGA trigger alone.
    EXPECT_EQ(AcqControlShadow & kAcqTrigger, 0);
  }
}

TEST_F(RunConditionsTest, StopModesOfTheDirectRecording) {
  struct Row {
    uint8_t mode;
    uint32_t paper_lines;
    bool met;
  };
  const Row rows[] = {
      {0, 0, false},    // manual
      {3, 159, false},  // length 2 x 80 lines
      {3, 160, true},
      {2, 0, true},  // a date in the past
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "mode " << int(r.mode) << " lines " << r.paper_lines);
    acq_test::ResetAcquisitionControl();
    ::Setup.StopCondition.Mode = r.mode;
    ::Setup.StopCondition.TimeKind = 1;
    ::Setup.StopCondition.LengthCount = 2;
    SetDate(::Setup.StopCondition, 2020, 1, 1, 0, 0, 0);
    Prefs.RunTraceState = 1;
    FileRecordState = 2;
    TextExportState = 2;
    PrintLineCount = r.paper_lines;
    StepConditions();
    EXPECT_EQ(PaperStopRequest, r.met ? 1 : 0);
    EXPECT_EQ(FileRecordState, r.met ? 3 : 2);  // the record file is told to end
    EXPECT_EQ(TextExportState, r.met ? 3 : 2);  // and the export of shown data
  }
}

TEST_F(RunConditionsTest, AStopConditionOfAMemoryRunEndsItAfterTheTrigger) {
  ::Setup.MemoryMode = 1;
  ::Setup.FileRecording = 1;
  ::Setup.StartCondition.Mode = 1;
  ::Setup.StopCondition.Mode = 1;
  TriggerCondition& stop = ::Setup.StopCondition.Trigger;
  stop.Kind = 0;
  stop.Channel = 2;
  stop.LevelMode = 1;
  ThresholdRawTable[2][0] = 40000;
  Prefs.RecorderState = kRecorderTriggered;
  SetAcqControlBit(kAcqRun, true);
  FileRecordState = 2;
  ChannelDisplayWords[2] = 30000;
  EvaluateStopCondition();
  EXPECT_EQ(Prefs.RecorderState, kRecorderTriggered);
  ChannelDisplayWords[2] = 50000;
  EvaluateStopCondition();
  EXPECT_EQ(Prefs.RecorderState, kRecorderEnding);
  EXPECT_EQ(AcqControlShadow & kAcqRun, 0);
  EXPECT_EQ(FpgaStatusWord(kStatusAcqControl) & kAcqRun, 0);
  EXPECT_EQ(FileRecordState, 3);
  // Not evaluated after a start "at once", nor in power-network analysis.
  for (int variant = 0; variant < 2; ++variant) {
    Prefs.RecorderState = kRecorderTriggered;
    ::Setup.StartCondition.Mode = variant == 0 ? 3 : 1;
    ::Setup.NetworkAnalysisMode = variant == 0 ? 0 : 1;
    EvaluateStopCondition();
    EXPECT_EQ(Prefs.RecorderState, kRecorderTriggered) << variant;
  }
}

TEST_F(RunConditionsTest, AManualStartOfAMemoryRunWaitsForTheKeys) {
  ::Setup.MemoryMode = 1;
  for (uint8_t mode : {0, 3}) {
    ::Setup.StartCondition.Mode = mode;
    ConditionMetFlag = 0;
    Prefs.RecorderState = kRecorderArmed;
    EvaluateStartCondition();
    // Mode 3 starts the run at once (the trigger); mode 0 waits.
    EXPECT_EQ(Prefs.RecorderState, mode == 3 ? kRecorderTriggered : kRecorderArmed) << int(mode);
  }
}

TEST_F(RunConditionsTest, ReapplyingStartsTheStopDelayWithTheRecording) {
  ::Setup.StopCondition.Mode = 2;
  ::Setup.StopCondition.Second = 3;
  ReapplyConditions();
  EXPECT_EQ(StopDelayTicks, 0);  // nothing asked
  ReapplyConditionsFlag = 1;
  ReapplyConditions();
  EXPECT_EQ(ReapplyConditionsFlag, 0);
  EXPECT_EQ(StopDelayTicks, 600);
}

TEST_F(RunConditionsTest, RunFlagsChooseThePaperSpeedByTheRecordingState) {
  struct Row {
    uint8_t run_trace_state, print_mode, external;
    uint32_t base_speed;
    uint8_t speed;
  };
  const Row rows[] = {
      {0, 1, 0, 7, 0},  {1, 0, 0, 7, 0},     {1, 1, 0, 7, 9 /* the setup's paper speed */},
      {1, 3, 0, 7, 13}, {2, 0, 0, 0x105, 5}, {2, 0, 1, 7, 128},
  };
  ::Setup.PaperSpeedIndex = 9;
  for (const Row& r : rows) {
    Prefs.RunTraceState = r.run_trace_state;
    PrintMode = r.print_mode;
    ::Setup.ExternalSpeedOn = r.external;
    ::Setup.BaseSpeed = r.base_speed;
    PaperFeedEnding = 1;
    ElapsedSeconds = 9;
    ResetRunFlags();
    EXPECT_EQ(PaperSpeedIndex, r.speed) << int(r.run_trace_state) << " " << int(r.print_mode);
    EXPECT_EQ(PaperFeedEnding.load(), 0);
    EXPECT_EQ(ElapsedSeconds, 0);
  }
  PrintMode = 0;
}

}  // namespace
