// The record view: the live view that follows the record file being
// written, the view of a running memory block, entering the view, and the
// acquisition information texts.
#include "acquisition/record_view.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

#include "acquisition/fpga_port.h"
#include "acquisition/memory_blocks.h"
#include "acquisition/record_view_steps.h"
#include "acquisition/record_view_texts.h"
#include "acquisition/recorder_state.h"
#include "acquisition/replay_window.h"
#include "acquisition/run_display.h"
#include "core/main_window.h"
#include "recording/replay_zoom.h"
#include "settings/legacy_menu.h"
#include "settings/settings_services.h"
#include "support/call_recorder.h"
#include "support/display_side_reset.h"
#include "support/recording_fixture.h"
#include "ui/trace/trace_page.h"

namespace {

class RecordViewTest : public qar_test::RecordingFixture {
 protected:
  void SetUp() override {
    RecordingFixture::SetUp();
    qar_test::ResetDisplaySide();
    std::memset(StatusLines, 0, sizeof StatusLines);
    TraceDisplayMode = 0;
    LegacyScreenId = 11;
    ViewReloadState = 0;
  }
  void TearDown() override {
    Prefs.RecorderState = kRecorderIdle;  // some tests set a run's state
    RecordViewActive = 0;
    LiveRecordView = 0;
    ViewReloadState = 0;
    LegacyScreenId = 0;
    SampleSource = 0;
    RecordTypeWord = 0;
    BlockOverlayDrawn = 0;
    qar_test::ResetDisplaySide();
    RecordingFixture::TearDown();
  }
  void RunFrames(uint64_t n) {
    for (uint64_t i = 0; i < n; ++i) {
      Frame();
      if (frame_ % 20 == 0) Flush();
    }
  }
  // The service steps of the live view until its replay pass is over.
  int FollowOnce() {
    int steps = 0;
    do {
      OpenCurrentRecordView();
      ++steps;
    } while (ViewReloadState != 0 && steps < 5000);
    return steps;
  }
  static std::string Line(int n) { return StatusLines[n]; }
};

TEST_F(RecordViewTest, TheLiveViewFollowsTheRecordFileBeingWritten) {
  Record({0, 5}, 4);
  StartRun();
  ASSERT_EQ(FileRecordState, 2);
  WordsPerScan = FileWordsPerScan;  // channels 0 and 5 and the logic word
  Trigger();
  RunFrames(2000);
  Flush();
  ::Setup.FileRecording = 1;
  Prefs.RecorderState = kRecorderTriggered;
  RecordViewActive = 1;
  LiveRecordView = 1;

  FollowOnce();
  const uint64_t scans = (SizeOf(kFirstRecord) - RecordFileDataOffset) / 2 / FileWordsPerScan;
  EXPECT_EQ(SampleSource, 2);
  EXPECT_EQ(ScansPerBlock, scans);
  EXPECT_EQ(BlockEndAddress, ScansPerBlock * FileWordsPerScan);
  EXPECT_EQ(LoadedSampleCount, BlockEndAddress);
  EXPECT_EQ(CurrentBlock.BlockDataEnd, BlockEndAddress);
  EXPECT_EQ(LiveViewDrawn, 1);
  EXPECT_EQ(ReplayViewComplete, 1);

  // The file grows: the next steps take its new end and replay it again.
  RunFrames(3000);
  Flush();
  FollowOnce();
  const uint64_t more = (SizeOf(kFirstRecord) - RecordFileDataOffset) / 2 / FileWordsPerScan;
  EXPECT_GT(more, scans);
  EXPECT_EQ(ScansPerBlock, more);
  EXPECT_EQ(BlockEndAddress, more * FileWordsPerScan);
  // While a pass is under way a step only advances it.
  MarkViewReload();
  RunFrames(1000);
  Flush();
  OpenCurrentRecordView();
  EXPECT_EQ(ScansPerBlock, more);
  StopRun();
}

TEST_F(RecordViewTest, TheViewOfARunningBlockEndsAtItsLastWholeScan) {
  ::Setup.FileRecording = 0;
  WordsPerScan = 3;
  BlockStartAddress = 3000;
  BlockEndAddress = 9000;
  FpgaWriteAddress = 3000 + 3 * 100 + 2;  // a scan being written
  Prefs.ZoomStart = 12345.0;
  OpenCurrentRecordView();
  EXPECT_EQ(CurrentBlock.BlockDataEnd, 3300u);
  EXPECT_EQ(BlockTable[BlockSlot].BlockDataEnd, 3300u);
  // Fewer scans than columns: the zoom goes back to the whole record, and a
  // replay pass of it is marked.
  EXPECT_EQ(Prefs.ZoomStart, 0.0);
  EXPECT_EQ(Prefs.ZoomLength, std::min(FilledSpan, RecordLength));
  EXPECT_EQ(ViewReloadState, 1);
}

TEST_F(RecordViewTest, EnteringTheViewStartsAReplayPass) {
  ::Setup.GraphType = 1;
  LegacyMenuScreen = 3;
  EnterRecordView();
  EXPECT_EQ(::Setup.GraphType, 0);
  EXPECT_EQ(RecordViewActive, 1);
  EXPECT_EQ(LegacyMenuScreen, 0);
  EXPECT_EQ(LegacyScreenId, 11);
  EXPECT_EQ(PlotRunning, 0);  // the peak tracking restarts the plot
  EXPECT_EQ(ViewReloadState, 1);
  // The run menu opens instead only when the chart layout asked for it: the
  // slot table then holds "Arrêt", and no forced trigger in slot 1.
  ResetLegacyMenuState();
  LegacyScreenId = 11;  // the record view's screen
  PlaceMenuItem(1, MenuRecord(kMiRunForceTrigger));
  PlaceMenuItem(2, MenuRecord(kMiRunMemoryTrigger));
  EXPECT_EQ(OpenPendingRunMenu(), 0);
  EXPECT_EQ(MenuSlotItem(0), nullptr);
  RunMenuRequest = 1;
  LastDrawnColumn = 7;
  EXPECT_EQ(OpenPendingRunMenu(), 1);
  EXPECT_EQ(MenuSlotItem(0), MenuRecord(kMiRunStop));
  EXPECT_EQ(MenuSlotItem(1), nullptr);
  EXPECT_EQ(MenuSlotItem(2), MenuRecord(kMiRunMemoryTrigger));  // the rest stays
  EXPECT_EQ(LegacyScreenId, 11);                                // the screen stays
  EXPECT_EQ(LastDrawnColumn, 65535);
  ResetLegacyMenuState();
}

TEST_F(RecordViewTest, TheBlockNumberAndTheSamplingClockTexts) {
  char text[64];
  ActiveBlockExponent = 3;
  FormatMemoryBlockNumber(text, 3);
  EXPECT_STREQ(text, "3/8");
  ::Setup.NetworkAnalysisMode = 1;
  FormatMemoryBlockNumber(text, 3);
  EXPECT_STREQ(text, "");
  ::Setup.NetworkAnalysisMode = 0;
  FormatSamplingClockText(text, 0.0f);
  EXPECT_STREQ(text, " Externe ");
  SetCurrentLanguage(kLangEnglish);
  FormatSamplingClockText(text, 0.0f);
  EXPECT_STREQ(text, " External ");
  SetCurrentLanguage(kLangFrench);
  FormatSamplingClockText(text, 1500.0f);
  EXPECT_STREQ(text, " 1.5ms ");
}

TEST_F(RecordViewTest, TheInformationLinesOfAnIdleRecorder) {
  Prefs.RecorderState = 0;
  SampleSource = 0;
  RecordTypeWord = 0;
  std::strcpy(StatusLines[1], "kept");
  FormatAcquisitionInfo(1);
  EXPECT_EQ(Line(0), "Pas d'acquisition");
  EXPECT_EQ(Line(1), "kept");

  // A record file of 100,000 scans.
  SampleSource = 2;
  std::memcpy(RecordNameText, "essai\0", 6);
  ScansPerBlock = 100000;
  CurrentBlock.BlockSamplePeriod = 1000.0f;
  const uint8_t start[6] = {5, 4, 3, 2, 0, 26};  // 03:04:05 on 2 January 2026
  std::memcpy(CurrentBlock.BlockStartTime, start, 6);
  ::Setup.DateFormat = 0;
  FormatAcquisitionInfo(1);
  EXPECT_EQ(Line(0), "essai  1ms  Décl. 03:04:05 02 janv 2026");
  EXPECT_EQ(Line(1), "100.000 Kpoints/voie");
  ScansPerBlock = 500;
  FormatAcquisitionInfo(1);
  EXPECT_EQ(Line(1), "0.500 Kpoints/voie");
  // The overlaid second block.
  BlockOverlayDrawn = 1;
  SelectedBlockNumber = 7;
  FormatAcquisitionInfo(0);
  EXPECT_EQ(Line(0), "ref   7");
  // During a run the lines keep their content.
  Prefs.RecorderState = 1;
  BlockOverlayDrawn = 0;
  FormatAcquisitionInfo(1);
  EXPECT_EQ(Line(0), "ref   7");
}

TEST_F(RecordViewTest, TheRecordViewOpensOnceTheTriggerHasCome) {
  ::Setup.FileRecording = 0;
  RecordViewAfterTrigger = 1;
  Prefs.RecorderState = kRecorderArmed;
  CheckPostTriggerReplay();
  EXPECT_EQ(LiveRecordView, 0);
  Prefs.RecorderState = kRecorderTriggered;
  CheckPostTriggerReplay();
  EXPECT_EQ(RecordViewAfterTrigger, 0);
  EXPECT_EQ(LiveRecordView, 1);
  EXPECT_EQ(PostTriggerViewOpen, 1);
  EXPECT_EQ(RecordViewActive, 1);
  PostTriggerViewOpen = 0;
}

}  // namespace
