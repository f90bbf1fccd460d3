// The recorder state machine: a whole memory run on a sine crossing its
// threshold, the manual-trigger, stop and run-key table in each state, the
// forced file-recording configuration, fast runs (refused without an FPGA
// sample memory) and the pre- and post-trigger arithmetic.
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "acquisition/peak_tracking.h"
#include "acquisition/record_view.h"
#include "acquisition/run_display.h"
#include "core/lang_text.h"
#include "core/main_window.h"
#include "core/texts/acquisition_texts.h"
#include "recording/gonogo_template.h"
#include "support/acq_support.h"
#include "support/call_recorder.h"
#include "support/temp_root.h"

namespace {

using acq_test::Channels;

class RecorderStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    acq_test::ResetAcquisitionControl();
    SetCurrentLanguage(kLangFrench);
    ::Setup.ValidChannels = Channels({0});
    ::Setup.MemorySamplingIndex = 19;
    LiveRecordView = 0;
    RunMenuRequest = 0;
  }
  void TearDown() override { acq_test::ResetAcquisitionControl(); }

  // One frame of the per-frame chain, and every fifth frame the 5 ms step,
  // as the tick chain runs the recorder's steps.
  void Frame(uint16_t word) {
    ++frame_;
    RawChannelWords[0] = word;
    SoftwareAcquisitionStep();
    StepPulseDecoder();
    if (frame_ % 5 == 0) {
      ChannelDisplayWords[0] = word;
      StepConditions();
    }
  }
  // The memory path: memory acquisition without file recording.
  static void MemoryPath() {
    ::Setup.MemoryMode = 1;
    ::Setup.FileRecording = 0;
  }

  qar_test::VirtualClock clock_;  // the stop's 10 ms sleep in program time
  acq_test::PostedMessages posted_;
  uint64_t frame_ = 0;
};

TEST_F(RecorderStateTest, AMemoryRunFillsArmsTriggersOnASineAndEnds) {
  MemoryPath();
  ::Setup.MemorySamplingIndex = 22;  // one sample per 10 frames: the record view follows live
  ::Setup.PreTriggerSetting = 10;
  ::Setup.FillPreTriggerFirst = 1;
  RunCondition& start = ::Setup.StartCondition;
  start.Mode = 1;
  start.Trigger.Kind = 0;
  start.Trigger.Channel = 0;
  start.Trigger.Direction = 0;  // rising above the threshold
  start.Trigger.LevelMode = 0;  // an edge
  ThresholdRawTable[0][0] = 40000;

  ToggleAcquisition();
  ASSERT_EQ(Prefs.RecorderState, kRecorderPreparing);
  EXPECT_EQ(ScansPerBlock, 1024u);
  EXPECT_EQ(SampleDividerReload, 10u);
  EXPECT_EQ(LiveRecordView, 1);
  EXPECT_EQ(FrameDrawMode, 1);
  EXPECT_EQ(TriggerCountdown, 102);  // the write address at which 10 % are filled
  EXPECT_NE(ServiceEventWord.load() & kServiceAcquisitionStart, 0u);

  std::vector<uint8_t> states = {kRecorderIdle, Prefs.RecorderState};
  uint64_t armed_at = 0, triggered_at = 0, ended_at = 0;
  uint64_t address_at_arming = 0;
  int64_t countdown_after_arming = 0, countdown_after_trigger = 0;
  uint16_t word_at_trigger = 0;
  for (int i = 0; i < 20000 && !(states.back() == kRecorderIdle && states.size() > 2); ++i) {
    // 2 s per period, starting in its falling half so that the edge is armed below.
    const double phase = 2.0 * M_PI * static_cast<double>(frame_ + 1000) / 2000.0;
    const uint16_t word = static_cast<uint16_t>(32768 + std::lround(20000.0 * std::sin(phase)));
    Frame(word);
    if (Prefs.RecorderState == states.back()) continue;
    states.push_back(Prefs.RecorderState);
    switch (Prefs.RecorderState) {
      case kRecorderArmed:
        armed_at = frame_;
        address_at_arming = FpgaWriteAddress;
        countdown_after_arming = TriggerCountdown;
        EXPECT_EQ(PendingToneSequence, kToneTriggerArmed);  // the arming tone
        break;
      case kRecorderTriggered:
        triggered_at = frame_;
        word_at_trigger = word;
        countdown_after_trigger = TriggerCountdown;
        EXPECT_EQ(PendingToneSequence, kToneRecordingStarted);
        break;
      case kRecorderEnding: ended_at = frame_; break;
      default: break;
    }
  }
  EXPECT_EQ(states, (std::vector<uint8_t>{0, 1, 2, 3, 4, 0}));
  // Pre-trigger fill: 102 samples of 10 frames before the arming.
  EXPECT_GE(address_at_arming, 102u);
  EXPECT_NEAR(static_cast<double>(armed_at), 1020.0, 10.0);
  EXPECT_EQ(countdown_after_arming, 921);  // 90 % of 1,024 scans after the trigger
  // The trigger came on the first rising crossing of 40,000 after the arming.
  EXPECT_GT(word_at_trigger, 40000);
  EXPECT_GT(triggered_at, armed_at);
  EXPECT_LT(triggered_at - armed_at, 2000u);
  EXPECT_EQ(countdown_after_trigger, 921);
  EXPECT_EQ(CurrentBlock.BlockTriggerPosition,
            static_cast<int64_t>(address_at_arming) + static_cast<int64_t>((triggered_at - armed_at) / 10));
  EXPECT_EQ(AcquisitionTriggerFlag, 1);
  // The post-trigger count: 921 more samples, then the end step.
  EXPECT_NEAR(static_cast<double>(ended_at - triggered_at), 9210.0, 10.0);
  EXPECT_LE(TriggerCountdown, 0);
  EXPECT_EQ(EndOfAcquisitionState, 1);
  EXPECT_EQ(Prefs.RecorderState, kRecorderIdle);
  EXPECT_EQ(StoppedBeforeTrigger, 0);
  // Messages 27 (display-mode caption) and 28 (all table rows) at the trigger.
  const std::vector<uint32_t> codes = posted_.Codes();
  EXPECT_EQ(std::count(codes.begin(), codes.end(), kMsgDisplayModeCaption), 1);
  EXPECT_EQ(std::count(codes.begin(), codes.end(), kMsgShowAllTableRows), 1);
  // The samples never left the block.
  EXPECT_LE(FpgaWriteAddress, BlockEndAddress);
}

TEST_F(RecorderStateTest, WithoutTheLiveViewOnlyTheCaptionMessagesArePosted) {
  MemoryPath();
  ::Setup.StartCondition.Mode = 3;  // at once
  ToggleAcquisition();
  EXPECT_EQ(FrameDrawMode, 0);
  EXPECT_EQ(PreTriggerPercent, 0);
  for (int i = 0; i < 5; ++i) Frame(0);
  ASSERT_EQ(Prefs.RecorderState, kRecorderTriggered);
  EXPECT_EQ(TriggerCountdown, static_cast<int64_t>(ScansPerBlock));  // the whole block after the trigger
  // The time-base caption of the run's start, then at the trigger the
  // display-mode caption alone (no table rows without the live view).
  EXPECT_EQ(posted_.Codes(), (std::vector<uint32_t>{kMsgTimeBaseCaption, kMsgDisplayModeCaption}));
}

TEST_F(RecorderStateTest, ManualTriggerStopAndRunKeyInEachState) {
  struct Row {
    uint8_t state;
    uint8_t after_trigger;  // ForceTrigger
    bool trigger_posts;     // message 27
    uint8_t after_stop;     // RequestAcquisitionStop
    uint8_t stopped_before_trigger, forced_by_stop;
    uint8_t after_run_key;  // ToggleAcquisition
  };
  const Row rows[] = {
      {0, 0, false, 0, 1, 0, 1},                            // the run key starts a run
      {1, 3, true, 4, 1, 1, 4},  {2, 3, true, 4, 1, 1, 3},  // the run key triggers instead of stopping
      {3, 3, false, 4, 0, 0, 4}, {4, 4, false, 4, 0, 0, 4},
  };
  MemoryPath();
  ::Setup.FillPreTriggerFirst = 1;
  ::Setup.PreTriggerSetting = 50;
  ::Setup.StartCondition.Mode = 0;
  // A prepared run in each state.
  auto enter = [](uint8_t state) {
    acq_test::ResetAcquisitionControl();
    MemoryPath();
    ::Setup.ValidChannels = Channels({0});
    ::Setup.MemorySamplingIndex = 19;
    ::Setup.FillPreTriggerFirst = 1;
    ::Setup.PreTriggerSetting = 50;
    if (state == 0) return;
    StartAcquisition();
    if (state >= 2) ArmTrigger();
    if (state >= 3) OnTriggerDetected();
    if (state >= 4) Prefs.RecorderState = kRecorderEnding;
    StoppedBeforeTrigger = TriggerForcedByStop = RunAbortRequested = 0;
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "state " << int(r.state));
    enter(r.state);
    ASSERT_EQ(Prefs.RecorderState, r.state);
    posted_.Clear();
    EXPECT_EQ(ForceTrigger(), 0);
    EXPECT_EQ(Prefs.RecorderState, r.after_trigger);
    const std::vector<uint32_t> codes = posted_.Codes();
    EXPECT_EQ(std::count(codes.begin(), codes.end(), kMsgDisplayModeCaption), r.trigger_posts ? 1 : 0);
    if (r.trigger_posts) {
      EXPECT_EQ(AcqControlShadow & kAcqTrigger, kAcqTrigger);  // the FPGA was told too
      EXPECT_EQ(PendingToneSequence, kToneRecordingStarted);
    }

    enter(r.state);
    SetAcqControlBit(kAcqRun, true);
    RequestAcquisitionStop();
    EXPECT_EQ(Prefs.RecorderState, r.after_stop);
    EXPECT_EQ(StoppedBeforeTrigger, r.stopped_before_trigger);
    EXPECT_EQ(TriggerForcedByStop, r.forced_by_stop);
    EXPECT_EQ(RunAbortRequested, 1);
    EXPECT_EQ(FpgaStatusWord(kStatusAcqControl) & kAcqRun, 0);  // in every state

    enter(r.state);
    ToggleAcquisition();
    EXPECT_EQ(Prefs.RecorderState, r.after_run_key);
    EXPECT_EQ(RunToggleBusy, 0);
  }
  // While the record view follows the run, the run key opens it instead.
  enter(3);
  LiveRecordView = 1;
  RecordViewActive = 0;
  ViewReloadState = 0;
  ToggleAcquisition();
  EXPECT_EQ(Prefs.RecorderState, kRecorderTriggered);
  EXPECT_EQ(RecordViewActive, 1);
  EXPECT_EQ(ViewReloadState, 1);  // the record view starts its replay pass
  LiveRecordView = 0;
  RecordViewActive = 0;
}

TEST_F(RecorderStateTest, TheForcedFileRecordingTriggersAtTheFirstStepAndRunsUntilStopped) {
  // What every setup check forces: file recording, start automatic, stop manual.
  ::Setup.MemoryMode = 1;
  ::Setup.FileRecording = 1;
  ::Setup.StartCondition.Mode = 3;
  ::Setup.StopCondition.Mode = 0;
  qar_test::TempRoot root;  // the record file is created at the start
  ToggleAcquisition();
  EXPECT_EQ(Prefs.RecorderState, kRecorderPreparing);
  EXPECT_EQ(FileRecordState, 2);
  EXPECT_EQ(PreTriggerFill, 0);
  for (int i = 0; i < 4; ++i) Frame(1000);
  EXPECT_EQ(Prefs.RecorderState, kRecorderPreparing);
  Frame(1000);  // the first 5 ms step
  EXPECT_EQ(Prefs.RecorderState, kRecorderTriggered);
  EXPECT_EQ(FileTriggerSeen.load(), 1);                   // the record's pre-trigger part is fixed
  EXPECT_EQ(PendingToneSequence, kToneRecordingStarted);  // no arming tone: it never armed
  // A file recording has no post-trigger count: an hour later it still runs.
  for (int i = 0; i < 3600 * 1000; ++i) Frame(static_cast<uint16_t>(i));
  EXPECT_EQ(Prefs.RecorderState, kRecorderTriggered);
  EXPECT_EQ(FpgaWriteAddress, 0u);  // the file's samples go to the real-time ring, not here
  // The stop key (or a remote stop, or the battery monitor: the same request).
  RequestAcquisitionStop();
  EXPECT_EQ(Prefs.RecorderState, kRecorderEnding);
  for (int i = 0; i < 5; ++i) Frame(0);
  EXPECT_EQ(Prefs.RecorderState, kRecorderIdle);
  EXPECT_EQ(EndOfAcquisitionState, 1);
  EXPECT_EQ(StoppedBeforeTrigger, 0);
}

TEST_F(RecorderStateTest, AStopConditionEndsAFileRecordingStartedByATrigger) {
  ::Setup.MemoryMode = 1;
  ::Setup.FileRecording = 1;
  ::Setup.StartCondition.Mode = 1;
  ::Setup.StartCondition.Trigger.Source = 1;  // DI1 high
  ::Setup.StartCondition.Trigger.LevelMode = 1;
  ::Setup.StartCondition.Trigger.LogicPattern = 1;
  ::Setup.StartCondition.Trigger.LogicMask = 0xFFE;
  ::Setup.StopCondition.Mode = 1;
  ::Setup.StopCondition.Trigger = ::Setup.StartCondition.Trigger;
  ::Setup.StopCondition.Trigger.LogicPattern = 0;  // DI1 low again
  ToggleAcquisition();
  for (int i = 0; i < 50; ++i) Frame(0);
  // A file recording has no pre-trigger fill of its own: armed at the first step.
  EXPECT_EQ(Prefs.RecorderState, kRecorderArmed);
  LogicInputWord = 1;
  for (int i = 0; i < 5; ++i) Frame(0);
  ASSERT_EQ(Prefs.RecorderState, kRecorderTriggered);
  FileRecordState = 2;
  for (int i = 0; i < 50; ++i) Frame(0);
  EXPECT_EQ(Prefs.RecorderState, kRecorderTriggered);
  LogicInputWord = 0;
  for (int i = 0; i < 5; ++i) Frame(0);
  EXPECT_EQ(Prefs.RecorderState, kRecorderEnding);
  EXPECT_EQ(FileRecordState, 3);  // the record file is told to end
  for (int i = 0; i < 5; ++i) Frame(0);
  EXPECT_EQ(Prefs.RecorderState, kRecorderIdle);
}

TEST_F(RecorderStateTest, WithoutAnFpgaTheExternalClockIsRefusedAndFastPeriodsRunAt1ms) {
  // No FPGA answered at bring-up: nothing would pace the external clock.
  FpgaMissingFlag = 1;
  ::Setup.MemoryMode = 1;
  ::Setup.FileRecording = 1;
  ::Setup.MemorySpeedExt = 1;
  ::Setup.MemorySamplingIndex = 19;
  posted_.Clear();
  {
    qar_test::CallRecorder rec;
    ToggleAcquisition();
    EXPECT_EQ(Prefs.RecorderState, kRecorderIdle);
    EXPECT_EQ(rec.Count("StartFileRecording"), 0);  // no empty record file
  }
  EXPECT_EQ(FastRunsRefused, 1u);
  EXPECT_EQ(PendingToneSequence, kToneRunKeyError);
  const auto& messages = posted_.Pump();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].code, kMsgErrorText);
  EXPECT_EQ(messages[0].text, GetLangText(TxtSamplingTooFast));

  // A period below 1 ms is held at 1 ms: a software-paced run.
  acq_test::ResetAcquisitionControl();
  FpgaMissingFlag = 1;
  MemoryPath();
  ::Setup.MemorySamplingIndex = 12;
  ::Setup.ValidChannels = Channels({0});
  ToggleAcquisition();
  EXPECT_EQ(Prefs.RecorderState, kRecorderPreparing);
  EXPECT_EQ(SamplingIndex, 19);
  EXPECT_EQ(FastAcquisitionMode, 0);
  EXPECT_EQ(FastRunsRefused, 0u);
  FpgaMissingFlag = 0;
}

TEST_F(RecorderStateTest, PreAndPostTriggerParts) {
  struct Row {
    int8_t pre;
    int64_t fill_target;  // write address that ends the pre-trigger part
    int64_t post;         // scans after the trigger
    bool arms_at_first_step;
  };
  const Row rows[] = {
      {10, 1000, 9000, false},
      {0, 0, 10000, true},
      {-50, -5000, 15000, true},  // the record lies behind the trigger: armed at once
      {99, 9900, 100, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "pre " << int(r.pre));
    acq_test::ResetAcquisitionControl();
    MemoryPath();
    FpgaMemorySize = 10000;  // one word per scan: 10,000 scans per block
    ::Setup.ValidChannels = Channels({0});
    ::Setup.MemorySamplingIndex = 19;
    ::Setup.PreTriggerSetting = r.pre;
    ::Setup.FillPreTriggerFirst = 1;
    ::Setup.StartCondition.Mode = 0;
    StartAcquisition();
    ASSERT_EQ(ScansPerBlock, 10000u);
    EXPECT_EQ(TriggerCountdown, r.fill_target);
    for (int i = 0; i < 5; ++i) Frame(0);
    EXPECT_EQ(Prefs.RecorderState == kRecorderArmed, r.arms_at_first_step);
    while (Prefs.RecorderState == kRecorderPreparing) Frame(0);
    EXPECT_EQ(Prefs.RecorderState, kRecorderArmed);
    EXPECT_EQ(TriggerCountdown, r.post);
  }
  FpgaMemorySize = 1024;
}

// A go/no-go run (the mode is set past the setup check, which always clears
// it): each block that stays inside the template is thrown away and the
// trigger armed again; the first block that leaves it ends the run.
TEST_F(RecorderStateTest, AGoNoGoRunRearmsOnAPassingBlockAndEndsOnAFailingOne) {
  MemoryPath();
  ::Setup.GoNoGoMode = 1;
  ::Setup.ValidChannels = Channels({0});
  ::Setup.ChannelSelection4E9C = Channels({0});  // the go/no-go channels
  ::Setup.PreTriggerSetting = 0;
  ::Setup.StartCondition.Mode = 3;  // at once
  auto limits = [](uint16_t low, uint16_t high) {
    for (int j = 0; j < kTemplatePoints; ++j) {
      GoNoGoTemplateImage[kTemplateLowerLine][j] = low;
      GoNoGoTemplateImage[kTemplateUpperLine][j] = high;
    }
  };
  limits(0, 65535);  // every value passes
  ToggleAcquisition();
  ASSERT_EQ(TemplateCheckOn, 1);
  // The per-frame chain with a trace column every 5 ms.
  auto run = [&](int frames) {
    int triggers = 0;
    for (int i = 0; i < frames && Prefs.RecorderState != kRecorderIdle; ++i) {
      const uint8_t before = Prefs.RecorderState;
      Frame(30000);
      if (frame_ % 5 == 0) CommitTraceColumn();
      if (before != kRecorderTriggered && Prefs.RecorderState == kRecorderTriggered) ++triggers;
    }
    return triggers;
  };
  // Three blocks of 1,024 scans: each passes and the trigger is armed again.
  EXPECT_EQ(run(3 * 1024 + 50), 4);
  EXPECT_NE(Prefs.RecorderState, kRecorderIdle);
  EXPECT_EQ(EndOfAcquisitionState, 0);
  EXPECT_EQ(TemplateFailed, 0);
  EXPECT_GT(TemplatePointIndex, 0);
  // Limits no value meets: the block in progress fails and ends the run.
  limits(65534, 65534);
  run(2 * 1024);
  EXPECT_EQ(Prefs.RecorderState, kRecorderIdle);
  EXPECT_EQ(EndOfAcquisitionState, 1);
  EXPECT_EQ(TemplateFailed, 1);
}

TEST_F(RecorderStateTest, AStartConditionMetDuringTheFillGoesStraightToTheTrigger) {
  MemoryPath();
  ::Setup.FillPreTriggerFirst = 0;
  ::Setup.PreTriggerSetting = 30;
  ::Setup.StartCondition.Mode = 1;
  ::Setup.StartCondition.Trigger.Source = 1;
  ::Setup.StartCondition.Trigger.LevelMode = 1;
  ::Setup.StartCondition.Trigger.LogicMask = 0xFFF;  // AND over nothing: met at once
  StartAcquisition();
  EXPECT_EQ(TriggerCountdown, 0);  // without the fill the share counts 0
  for (int i = 0; i < 5; ++i) Frame(0);
  EXPECT_EQ(Prefs.RecorderState, kRecorderTriggered);
  EXPECT_EQ(PendingToneSequence, kToneRecordingStarted);  // not armed afterwards
  EXPECT_EQ(TriggerCountdown, 1024 * 70 / 100);
}

TEST_F(RecorderStateTest, SamplesAreWrittenEveryPeriodAndWrapInsideTheBlock) {
  MemoryPath();
  ::Setup.ValidChannels = Channels({0, 3});
  ::Setup.ValidChannels.LogicChannelsOn = 1;
  ::Setup.ValidChannels.LogicChannelCount = 12;
  ::Setup.MemoryBlockMode = 2;  // four blocks of 256 words
  ::Setup.StartCondition.Mode = 0;
  ::Setup.MemorySamplingIndex = 22;
  StartAcquisition();
  EXPECT_EQ(WordsPerScan, 3);
  EXPECT_EQ(CurrentBlock.BlockChannels.LogicChannelsOn, 1);
  EXPECT_EQ(CurrentBlock.BlockChannels.LogicChannelCount, 12);
  EXPECT_EQ(BlockEndAddress - BlockStartAddress, 252u);  // 84 scans
  const uint64_t start = FpgaWriteAddress;
  for (int i = 0; i < 100; ++i) Frame(0);
  EXPECT_EQ(FpgaWriteAddress - start, 10u * 3u);  // one sample of three words per 10 frames
  // At index 19 one sample per frame; the writer wraps at the block end.
  acq_test::ResetAcquisitionControl();
  MemoryPath();
  ::Setup.ValidChannels = Channels({0});
  ::Setup.MemorySamplingIndex = 19;
  ::Setup.StartCondition.Mode = 0;
  StartAcquisition();
  for (int i = 0; i < 1100; ++i) {
    Frame(0);
    ASSERT_LT(FpgaWriteAddress, BlockEndAddress);
  }
  EXPECT_EQ(CurrentBlock.BlockWrapped, 1);
  EXPECT_EQ(BlockTable[BlockSlot].BlockWrapped, 1);
  EXPECT_EQ(FpgaWriteAddress, 1100u - 1024u);
}

}  // namespace
