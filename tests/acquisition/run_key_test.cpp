// The run key's decisions, the direct recording without a printer, and the
// disk recording ring with its file.
#include "acquisition/run_key.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "acquisition/buzzer.h"
#include "acquisition/recorder_state.h"
#include "acquisition/replay_window.h"
#include "acquisition/run_display.h"
#include "chart/display_trigger.h"
#include "chart/paper_path.h"
#include "chart/print_state.h"
#include "core/main_window.h"
#include "recording/record_reader.h"
#include "settings/legacy_menu.h"
#include "settings/message_records.h"
#include "support/call_recorder.h"
#include "support/engine_harness.h"
#include "support/recording_fixture.h"

namespace {

class RunKey : public qar_test::RecordingFixture {
 protected:
  void SetUp() override {
    RecordingFixture::SetUp();
    PrintMode = 0;
    FrameDrawMode = 0;
    LiveRecordView = 0;
    RecordViewActive = 0;
  }
  void TearDown() override {
    if (Prefs.RecorderState != 0) RequestAcquisitionStop();
    RecordingFixture::TearDown();
  }
  void FreeBytes(uint64_t n) {
    plat::VolumeFault fault;
    fault.free_bytes = n;
    plat::SetVolumeFault(plat::Volume::SdCard, fault);
  }
};

TEST_F(RunKey, StartsAndRefusals) {
  struct Case {
    const char* what;
    uint8_t recorder_state;
    uint64_t free_bytes;
    int channels;  // recorded at 1 ms
    uint8_t print_mode;
    std::vector<uint32_t> codes;
    uint8_t state_after;
    uint8_t file_state_after;
  };
  const std::vector<Case> cases = {
      {"999 bytes free", 0, 999, 1, 0, {kMsgErrorText, kMsgRunKey}, 0, 0},
      {"1,000 bytes free", 0, 1000, 1, 0, {kMsgRunKey}, 1, 2},
      {"too fast for the medium", 0, 1u << 30, 204, 0, {kMsgDiskTooSlow, kMsgRunKey}, 0, 0},
      {"a closing print pending", 0, 1u << 30, 1, 5, {kMsgRunKey}, 0, 0},
      {"a run going on: the view only", 3, 1u << 30, 1, 0, {}, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    qar_test::ResetRecordingState();
    ::Setup.ValidChannels = {};
    for (int ch = 0; ch < c.channels; ++ch) ::Setup.ValidChannels.Set.Words[ch / 32] |= 1u << (ch % 32);
    ::Setup.ValidChannels.LogicChannelsOn = c.channels > 1 ? 1 : 0;
    Prefs.RecorderState = c.recorder_state;
    PrintMode = c.print_mode;
    PendingToneSequence = 0;
    FreeBytes(c.free_bytes);
    messages_.Clear();
    HandleRunKey();
    std::vector<uint32_t> codes;
    for (uint32_t code : messages_.Codes())
      if (code == kMsgErrorText || code == kMsgRunKey || code == kMsgDiskTooSlow) codes.push_back(code);
    EXPECT_EQ(codes, c.codes);
    EXPECT_EQ(Prefs.RecorderState, c.state_after);
    EXPECT_EQ(FileRecordState, c.file_state_after);
    if (c.free_bytes == 999) {
      EXPECT_EQ(RecordFileState, kFileStateDiskFull);
      EXPECT_EQ(RunStartRefused, 1);
      EXPECT_EQ(messages_.Errors(), std::vector<std::string>{"Disque plein"});
    }
    if (c.channels == 204) {
      EXPECT_EQ(PendingToneSequence, kToneRunKeyError);
    }
    if (c.state_after == 1) {
      EXPECT_EQ(Prefs.PaperRunning, 1);
      EXPECT_EQ(RunStartRefused, 0);
      EXPECT_TRUE(root_.Exists("sdcard/FolderREC/File_Record_0001.rec"));
      RequestAcquisitionStop();
    }
    if (c.recorder_state == 3) {
      EXPECT_EQ(FrameDrawMode, 1);
      EXPECT_EQ(RecordViewActive, 0);
    }
    if (c.print_mode == 5) {
      EXPECT_EQ(RunEndPending, 1);  // the key ended the paper recording
    }
    Prefs.RecorderState = 0;
    plat::ClearVolumeFaults();
  }
  // A run whose record view follows it live: the key shows the record view.
  Prefs.RecorderState = 3;
  LiveRecordView = 1;
  HandleRunKey();
  EXPECT_EQ(RecordViewActive, 1);
  Prefs.RecorderState = 0;
}

TEST_F(RunKey, ADirectRecordingStopsWithinOneBackgroundPass) {
  ::Setup.MemoryMode = 0;  // as the OEM remote record commands reach it
  ::Setup.SaveToFileOn = 0;
  TogglePaperRecording();
  EXPECT_EQ(Prefs.RunTraceState, 2);
  EXPECT_EQ(PrintMode, 1);
  const std::vector<uint32_t> codes = messages_.Codes();
  EXPECT_NE(std::find(codes.begin(), codes.end(), kMsgPaperRecordingStarted), codes.end());
  ServiceRunRequests();
  EXPECT_EQ(Prefs.RunTraceState, 0);
  // Stopped while it runs: the paper leaves at speed 15, and the end of the
  // run waits until the next direct recording starts.
  Prefs.RunTraceState = 1;
  TogglePaperRecording();
  EXPECT_EQ(Prefs.RunTraceState, 0);
  EXPECT_NE(AcqControlShadow & kAcqPaperEnd, 0);
  EXPECT_EQ(PaperFeedEnding.load(), 1);
  EXPECT_EQ(PaperSpeedIndex, 15);
  EXPECT_EQ(RunEndPending, 1);
  ServiceRunRequests();
  EXPECT_EQ(RunEndPending, 1);
  TogglePaperRecording();  // the next one clears the feed and the end is taken
  EXPECT_EQ(PaperFeedEnding.load(), 0);
  ServiceRunRequests();
  EXPECT_EQ(RunEndPending, 0);
  EXPECT_EQ(Prefs.RunTraceState, 0);
}

// The run key of a direct recording on the trace screen's record view: the
// live run display comes back first (full screen left, the replay's picture
// dropped); anywhere else the display is left as it is.
TEST_F(RunKey, ADirectRecordingFromTheRecordViewGoesBackToTheLiveDisplay) {
  struct Case {
    const char* what;
    uint8_t screen, record_view;
    bool live_display;
  };
  const Case cases[] = {
      {"the record view of the trace screen", kLegacyScreenTrace, 1, true},
      {"the trace screen, live", kLegacyScreenTrace, 0, false},
      {"another screen", kLegacyScreenRunMenu, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ::Setup.MemoryMode = 0;  // as the OEM remote record commands reach it
    ::Setup.SaveToFileOn = 0;
    LegacyScreenId = c.screen;
    RecordViewActive = c.record_view;
    FullScreenFlag = 1;
    ReplayViewComplete = 1;
    HandleRunKey();
    EXPECT_EQ(Prefs.RunTraceState, 2);  // the direct recording waits for its start
    EXPECT_EQ(FullScreenFlag, c.live_display ? 0 : 1);
    EXPECT_EQ(ReplayViewComplete, c.live_display ? 0 : 1);
    if (c.live_display) {
      EXPECT_EQ(RecordViewActive, 0);
    }
    ServiceRunRequests();  // no printer: the recording ends
    ASSERT_EQ(Prefs.RunTraceState, 0);
  }
  FullScreenFlag = 0;
}

TEST_F(RunKey, TheAutomaticReArmFollowsTheConditions) {
  struct Case {
    uint8_t start, stop, rearm, expected;
  };
  for (const Case& c : {Case{0, 1, 2, 0}, Case{3, 1, 2, 0}, Case{1, 0, 2, 0}, Case{1, 1, 2, 2}, Case{2, 3, 1, 1}}) {
    ::Setup.StartCondition.Mode = c.start;
    ::Setup.StopCondition.Mode = c.stop;
    ::Setup.RearmMode = c.rearm;
    EXPECT_EQ(GetAutoPrintMode(), c.expected);
  }
}

class DiskRing : public qar_test::RecordingFixture {
 protected:
  void SetUp() override {
    RecordingFixture::SetUp();
    ::Setup.RingSaveOn = 1;
    ::Setup.RingChannels = qar_test::ChannelsOf({0, 1, 2});
    ::Setup.RingPeriodIndex = 21;  // 5 ms: a frame every call
    Prefs.FileContext = 1;
  }
  // The tick's 5 ms calls with a background flush every four.
  void Ticks(int n, bool flush = true) {
    for (int i = 0; i < n; ++i) {
      for (int ch = 0; ch < 3; ++ch) RawChannelWords[ch] = static_cast<uint16_t>(ch * 10000 + ticks_);
      ++ticks_;
      WriteRingFrame();
      if (flush && ticks_ % 4 == 0) FlushSampleRing();
    }
  }
  // The ring file's frames, as a record reader takes them.
  std::vector<uint16_t> Frames(const char* path) {
    RecordFileReader reader;
    EXPECT_EQ(reader.Open(path, false), kRecordReadOk);
    if (!reader.IsOpen()) return {};
    EXPECT_EQ(reader.Image().words_per_scan, 3);
    std::vector<uint16_t> words(reader.Image().scan_count * 3);
    EXPECT_TRUE(reader.ReadScans(0, static_cast<uint32_t>(reader.Image().scan_count), words.data()));
    return words;
  }
  int ticks_ = 0;
  static constexpr const char* kRingFile = "\\SD card\\FolderREC\\____________0001.rec";
};

TEST_F(DiskRing, RingFilesAreNumberedLikeRecords) {
  CreateNamedRecordFile();
  ASSERT_EQ(RingFileOpen, 1);
  Ticks(10);
  CloseSampleRingFile();
  CreateNamedRecordFile();  // a second ring recording with the same stem replaces nothing
  EXPECT_STREQ(PathBuffer, "\\SD card\\FolderREC\\____________0002.rec");
  Ticks(10);
  CloseSampleRingFile();
  EXPECT_EQ(Frames(kRingFile).size(), 30u);
  EXPECT_EQ(Frames("\\SD card\\FolderREC\\____________0002.rec").size(), 30u);
  // The record numbering goes on undisturbed.
  EXPECT_EQ(RecordNameBuffer[0], 0);
}

TEST_F(DiskRing, FramesFollowTheRingPeriod) {
  struct Case {
    uint32_t index;
    int frames_in_100_calls;
  };
  for (const Case& c : {Case{21, 100}, Case{22, 50}, Case{25, 5}, Case{28, 1}, Case{19, 100}}) {
    ::Setup.RingPeriodIndex = c.index;  // 5 ms, 10 ms, 100 ms, 1 s; below 5 ms: every call
    CreateNamedRecordFile();
    ASSERT_EQ(RingFileOpen, 1);
    Ticks(100);
    const std::string path = PathBuffer;
    CloseSampleRingFile();
    EXPECT_EQ(Frames(path.c_str()).size(), 3u * c.frames_in_100_calls) << c.index;
  }
}

TEST_F(DiskRing, TheRingWrapsAndEveryFrameReachesTheFile) {
  CreateNamedRecordFile();
  Ticks(2500);            // 2.5 times the ring's 1,000 frames
  CloseSampleRingFile();  // the frames since the last flush go in too
  const std::vector<uint16_t> w = Frames(kRingFile);
  ASSERT_EQ(w.size(), 3u * 2500);
  for (int f = 0; f < 2500; ++f)
    for (int ch = 0; ch < 3; ++ch) ASSERT_EQ(w[3 * f + ch], static_cast<uint16_t>(ch * 10000 + f)) << f;
}

TEST_F(DiskRing, AnOverrunEndsTheRingWithWholeFramesAndADiskError) {
  CreateNamedRecordFile();
  Ticks(1200, false);  // the writer never came: the ring is full after 999 frames
  EXPECT_EQ(RingFramesDropped.load(), 201u);
  FlushSampleRing();
  EXPECT_EQ(RingFileOpen, 0);
  EXPECT_EQ(messages_.Errors(), std::vector<std::string>{"Erreur disque"});
  const std::vector<uint16_t> w = Frames(kRingFile);
  ASSERT_EQ(w.size(), 3u * 999);
  EXPECT_EQ(w.back(), static_cast<uint16_t>(2 * 10000 + 998));
}

TEST_F(DiskRing, NoRingWithoutItsChannelsOrItsSetting) {
  ::Setup.RingChannels = {};
  CreateNamedRecordFile();
  EXPECT_EQ(RingFileOpen, 0);
  ::Setup.RingChannels = qar_test::ChannelsOf({4});
  ::Setup.RingSaveOn = 0;
  CreateNamedRecordFile();
  EXPECT_EQ(RingFileOpen, 0);
  ::Setup.RingSaveOn = 1;
  ::Setup.MemorySamplingIndex = 20;  // slower than the real-time saving's fastest: no ring
  CreateNamedRecordFile();
  EXPECT_EQ(RingFileOpen, 0);
  WriteRingFrame();  // harmless when closed
  FlushSampleRing();
}

}  // namespace

// The run menu refresh on the engine: from the main screen's input mode the
// legacy menu screen is started and the run menu built.
TEST(RunMenuOnTheEngine, TheRefreshFromTheMainScreenOpensTheRunMenu) {
  qar_test::EngineHarness engine;
  ArmDisplayTrigger();
  ASSERT_NE(ChartTriggerState, kChartTriggerIdle);
  LegacyScreenId = kLegacyScreenTrace;
  LegacyInputMode = kInputMainScreen;
  Prefs.FileContext = 2;
  CurrentMessageBox = MessageRecord(kMsgRecDiskError);
  std::memset(MenuState.MenuKeyMap, 0, sizeof MenuState.MenuKeyMap);
  std::vector<intptr_t> screen_ids;
  {
    qar_test::CallRecorder calls;
    RefreshRunMenu();
    for (const auto& e : calls.Entries())
      if (e.scope == "OpenMenuScreen") screen_ids.push_back(e.arg);
  }
  EXPECT_EQ(screen_ids, std::vector<intptr_t>{kLegacyScreenBuilding});  // 0 while the page is built
  EXPECT_EQ(LegacyScreenId, kLegacyScreenRunMenu);
  EXPECT_EQ(LegacyInputMode, kInputMenu);
  for (uint8_t k : MenuState.MenuKeyMap) EXPECT_EQ(k, kMenuNone);
  EXPECT_EQ(ChartTriggerState, kChartTriggerIdle);
  EXPECT_EQ(CurrentMessageBox.load(), nullptr);
  EXPECT_EQ(Prefs.FileContext, 1);
  EXPECT_EQ(MenuSlotItem(0), MenuRecord(kMiRunStop));
  EXPECT_EQ(MenuSlotItem(1), MenuRecord(kMiRunPlotTrigger));
  EXPECT_EQ(MenuSlotItem(2), MenuRecord(kMiRunMemoryTrigger));
  // Anywhere else than on the main screen nothing happens.
  LegacyScreenId = kLegacyScreenTrace;
  RefreshRunMenu();
  EXPECT_EQ(LegacyScreenId, kLegacyScreenTrace);
  ResetLegacyMenuState();
}
