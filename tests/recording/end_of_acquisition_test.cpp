// The end of an acquisition: the sequences of the state machine by mode and
// options, the re-arm that needs free space, the plot after the acquisition
// that ends once the plot is idle again, and the allocation helpers.
#include "recording/end_of_acquisition.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "acquisition/run_display.h"
#include "chart/chart_services.h"
#include "core/startup.h"
#include "core/text_export.h"
#include "recording/gonogo_template.h"
#include "recording/recording_services.h"
#include "recording/replay_samples.h"
#include "remote/remote_status.h"
#include "settings/legacy_menu.h"
#include "support/call_recorder.h"
#include "support/recording_fixture.h"

namespace {

class EndOfAcquisition : public qar_test::RecordingFixture {
 protected:
  // Background passes that found a plot requested.
  int plot_requests_ = 0;
  // The states the machine goes through from state 1, one background pass
  // each (the export and the memory plot take their own steps in between).
  std::vector<int> Sequence(int max_passes = 12) {
    plot_requests_ = 0;
    std::vector<int> states = {EndOfAcquisitionState};
    for (int i = 0; i < max_passes && EndOfAcquisitionState != 0; ++i) {
      StepEndOfAcquisition();
      plot_requests_ += MemoryPlotState == 1;
      TextExportStep();
      StepMemoryPlot();
      if (states.back() != EndOfAcquisitionState) states.push_back(EndOfAcquisitionState);
    }
    return states;
  }
  // A memory block that ended (no file recording).
  void EndMemoryBlock(bool stopped) {
    ::Setup.FileRecording = 0;
    BlockStartAddress = 0;
    BlockEndAddress = 1024;
    WordsPerScan = 1;
    FpgaWriteAddress = 512;
    CurrentBlock.BlockTriggerPosition = 100;
    Prefs.RecorderState = 3;
    RunAbortRequested = stopped ? 1 : 0;
    EndOfAcquisitionState = 1;
  }
};

TEST_F(EndOfAcquisition, AFileRecordingStoppedByTheUserGoesStraightToTheEnd) {
  Record({0});
  StartRun();
  Trigger();
  Frames(10);
  RunAbortRequested = 1;
  Prefs.RecorderState = 0;
  EndOfAcquisitionState = 1;
  EXPECT_EQ(Sequence(), (std::vector<int>{1, 4, 5, 0}));
  EXPECT_EQ(RecordViewPending, 1);  // the record view loads the record later
  EXPECT_EQ(MemoryOutputActive, 1);
  EXPECT_EQ(RecordViewActive, 1);
  const std::vector<uint32_t> codes = messages_.Codes();
  EXPECT_NE(std::find(codes.begin(), codes.end(), kMsgShowDisplayPage), codes.end());
  EXPECT_NE(ServiceEventWord.load() & kServiceAcquisitionEnd, 0u);
}

TEST_F(EndOfAcquisition, AFileRecordingReArmsOnlyWithFreeSpace) {
  Record({0});
  ::Setup.RearmMode = 1;
  StartRun();
  Trigger();
  Frames(10);
  Prefs.RecorderState = 0;
  EndOfAcquisitionState = 1;
  qar_test::CallRecorder rec;
  // The next run starts: 1 -> 4 -> 0 and a new record.
  EXPECT_EQ(Sequence(), (std::vector<int>{1, 4, 0}));
  EXPECT_EQ(Prefs.RecorderState, 1);
  EXPECT_STREQ(RecordFilePath, "\\SD card\\FolderREC\\File_Record_0002.rec");
  // Fewer than 1,000 bytes free: the run is not re-armed.
  Prefs.RecorderState = 0;
  EndOfAcquisitionState = 1;
  plat::VolumeFault fault;
  fault.free_bytes = 999;
  plat::SetVolumeFault(plat::Volume::SdCard, fault);
  EXPECT_EQ(Sequence(), (std::vector<int>{1, 4, 5, 0}));
  EXPECT_EQ(Prefs.RecorderState, 0);
}

TEST_F(EndOfAcquisition, MemoryBlockSequencesFollowTheOptions) {
  struct Case {
    bool stopped;
    uint8_t save, plot, rearm;
    std::vector<int> states;
  };
  const std::vector<Case> cases = {
      {true, 1, 1, 1, {1, 5, 0}},  // a user stop skips export and plot
      {false, 0, 0, 0, {1, 2, 3, 4, 5, 0}},
      {false, 0, 1, 0, {1, 2, 3, 4, 5, 0}},  // the plot is asked for, then the sequence goes on
      {false, 1, 0, 0, {1, 2, 3, 4, 5, 0}},  // the block exported to a record file first
  };
  int exports = 0;
  for (const Case& c : cases) {
    ::Setup.SaveAfterAcquisition = c.save;
    ::Setup.ShowRecordAfterEndOn = c.plot;
    ::Setup.RearmMode = c.rearm;
    ::Setup.SaveToFileOn = 0;
    EndMemoryBlock(c.stopped);
    EXPECT_EQ(Sequence(), c.states) << c.stopped << c.save << c.plot;
    EXPECT_EQ(plot_requests_, c.plot && !c.stopped ? 1 : 0);
    EXPECT_EQ(MemoryPlotState, 0);
    EXPECT_EQ(Prefs.RecorderState, 0);
    if (c.save && !c.stopped) ++exports;
  }
  // The exported block is a record of its own.
  EXPECT_EQ(exports, 1);
  EXPECT_TRUE(root_.Exists("sdcard/FolderREC/File_Record_0001.rec"));
}

TEST_F(EndOfAcquisition, AGoNoGoBlockWithoutPreTriggerStartsAtItsTrigger) {
  struct Case {
    uint8_t gonogo;
    int64_t offset;  // trigger offset of the block (words from its start)
  };
  // A block stopped after its trigger at word 100.
  for (const Case& c : {Case{0, 100}, Case{1, 0}}) {
    SCOPED_TRACE(int(c.gonogo));
    ::Setup.MemoryMode = 1;
    ::Setup.GoNoGoMode = c.gonogo;
    ApplyGoNoGoTemplateSetting();
    ::Setup.SaveAfterAcquisition = 0;
    ::Setup.ShowRecordAfterEndOn = 0;
    EndMemoryBlock(true);
    Sequence();
    EXPECT_EQ(CurrentBlock.BlockTriggerPosition, c.offset);
  }
  ::Setup.GoNoGoMode = 0;
  ApplyGoNoGoTemplateSetting();
}

TEST_F(EndOfAcquisition, TheEndOfAMemoryBlockLeavesTheLegacyScreensInTheirMenuAndResetsTheRunDisplay) {
  ::Setup.MemoryMode = 1;
  ::Setup.SaveAfterAcquisition = 0;
  ::Setup.ShowRecordAfterEndOn = 0;
  LegacyInputMode = kInputMainScreen;
  ToggleFullScreen();
  ASSERT_EQ(FullScreenFlag, 1);
  EndMemoryBlock(false);
  EXPECT_EQ(Sequence(), (std::vector<int>{1, 2, 3, 4, 5, 0}));
  EXPECT_EQ(LegacyInputMode, kInputMenu);
  EXPECT_EQ(FullScreenFlag, 0) << "the run display back to its normal state";
}

// The steps of the sequence around the block and the replay: the trigger
// position leaves no record file to replay, the export step puts the shown
// column count back and marks the plot as running, and the decision on a
// restart first lets go of the replayed record's file.
TEST_F(EndOfAcquisition, TheReplayIsLetGoAndTheExportTakesTheShownColumns) {
  ::Setup.SaveAfterAcquisition = 0;
  ::Setup.ShowRecordAfterEndOn = 0;
  ::Setup.RearmMode = 0;
  EndMemoryBlock(false);
  ReplayReloadFlag = 1;  // the record file of an earlier run was chosen for replay
  ComputeBlockTriggerPosition();
  EXPECT_EQ(ReplayReloadFlag, 0);

  TraceColumnCount = 500;
  PlotRunning = 0;
  EndOfAcquisitionState = 2;
  StepEndOfAcquisition();
  EXPECT_EQ(TraceColumnCount, 1000);
  EXPECT_EQ(PlotRunning, 1);
  EXPECT_EQ(EndOfAcquisitionState, 3);

  // A record file replayed while the block ended: state 4 closes it.
  root_.Write("sdcard/replayed.rec", std::string("\x34\x12\x78\x56", 4));
  ReopenReplayFile("\\SD card\\replayed.rec", 0);
  ASSERT_EQ(ReadReplaySample(1), 0x5678);
  EndOfAcquisitionState = 4;
  StepEndOfAcquisition();
  EXPECT_EQ(ReadReplaySample(1), 0) << "no record file is open any more";
  EXPECT_EQ(EndOfAcquisitionState, 5);
  Sequence();
}

TEST_F(EndOfAcquisition, AllocationHelpers) {
  uint16_t* buffer = nullptr;
  ASSERT_TRUE(FreeAndAlloc(buffer, 100));
  ASSERT_NE(buffer, nullptr);
  buffer[49] = 7;
  ASSERT_TRUE(FreeAndAlloc(buffer, 10));
  FreeAndNull(buffer);
  EXPECT_EQ(buffer, nullptr);
  FreeAndNull(buffer);  // harmless on null
  EXPECT_EQ(buffer, nullptr);
}

}  // namespace
