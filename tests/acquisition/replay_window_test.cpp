// The replay window: the clamp of the window, the window as words of a
// wrapped and an unwrapped block, the columns of a short window, the quick
// pass and the envelope pass of a long one with their progress, the chunks
// of a column longer than the word buffer, and the bounded sample-memory
// reads.
#include "acquisition/replay_window.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

#include "acquisition/acquisition_config.h"
#include "acquisition/frame_chain.h"
#include "acquisition/memory_blocks.h"
#include "acquisition/module_bus.h"
#include "acquisition/peak_tracking.h"
#include "acquisition/record_view_steps.h"
#include "acquisition/replay_range.h"
#include "acquisition/run_display.h"
#include "acquisition/trace_columns.h"
#include "acquisition/trace_ring.h"
#include "core/engine_locks.h"
#include "core/realtime_save.h"
#include "core/startup.h"
#include "core/text_export.h"
#include "settings/settings_services.h"
#include "support/acq_support.h"
#include "support/display_side_reset.h"

namespace {

class ReplayWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    acq_test::ResetAcquisitionControl();
    qar_test::ResetDisplaySide();
    LegacyScreenId = 11;
    Prefs.ZoomStart = 0.0;
    Prefs.ZoomLength = RecordLength;
  }
  void TearDown() override {
    RealtimeBuffer = nullptr;
    RealtimeRingSize = 0;
    SampleSource = 0;
    LegacyScreenId = 0;
    std::memset(&LoadedRecordBlock, 0, sizeof LoadedRecordBlock);
    LoadedSampleCount = 0;
    ViewReloadState = 0;
    qar_test::ResetDisplaySide();
  }
  // A recorded block of the real-time ring: channel 0 and the logic word,
  // scan i holding value(i) and logic word i & 1.
  template <typename Value>
  void RingBlock(uint64_t scans, Value value) {
    ring_.assign(scans * 2 + 10, 0);
    for (uint64_t i = 0; i < scans; ++i) {
      ring_[2 * i] = value(i);
      ring_[2 * i + 1] = static_cast<uint16_t>(i & 1);
    }
    RealtimeBuffer = ring_.data();
    RealtimeRingSize = static_cast<uint32_t>(scans * 2);
    SampleSource = 1;
    WordsPerScan = 2;
    LoadedRecordBlock.BlockChannels = acq_test::Channels({0});
    LoadedRecordBlock.BlockChannels.LogicChannelsOn = 1;
    LoadedRecordBlock.BlockDataEnd = scans * 2;
    LoadedSampleCount = scans * 2;
    ScansPerBlock = scans;
  }
  // Steps the replay view until it is idle; the progress values it set.
  std::vector<int> RunViewSteps(int* steps) {
    std::vector<int> progress;
    *steps = 0;
    ReplayProgress = 0;
    while (ViewReloadState != 0 && *steps < 5000) {
      StepReplayView();
      ++*steps;
      if (progress.empty() || progress.back() != ReplayProgress) progress.push_back(ReplayProgress);
    }
    return progress;
  }
  std::vector<uint16_t> ring_;
};

TEST_F(ReplayWindowTest, TheWindowIsClampedToTheRecord) {
  struct Row {
    double start, length, start_after, length_after;
  };
  const Row rows[] = {
      {-5.0, 1000.0, 0.0, 1000.0},
      {1.0e9, 10.0, 999999999.0, 1.0},
      {6.0e8, 5.0e8, 6.0e8, 4.0e8},
      {2.0e8, 3.0e8, 2.0e8, 3.0e8},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.start);
    Prefs.ZoomStart = r.start;
    Prefs.ZoomLength = r.length;
    UpdateReplayWindow();
    EXPECT_DOUBLE_EQ(Prefs.ZoomStart, r.start_after);
    EXPECT_DOUBLE_EQ(Prefs.ZoomLength, r.length_after);
  }
  // The column time: the block's duration over the columns, times the window's share.
  SampleSource = 1;
  ScansPerBlock = 100000;
  CurrentBlock.BlockSamplePeriod = 1000.0f;
  Prefs.ZoomStart = 0.0;
  Prefs.ZoomLength = 5.0e8;
  UpdateReplayWindow();
  EXPECT_FLOAT_EQ(ChartColumnTime, 100000.0f * 1000.0f / 1000.0f / 2.0f);
  WordsPerScan = 0;  // taken as 1
  UpdateReplayWindow();
  EXPECT_EQ(WordsPerScan, 1);
}

TEST_F(ReplayWindowTest, AWrappedBlockRunsFromTheScanAfterTheNewest) {
  WordsPerScan = 3;
  BlockStartAddress = 0;
  BlockEndAddress = 3000;
  ScansPerBlock = 1000;
  CurrentBlock.BlockWrapped = 1;
  CurrentBlock.BlockDataEnd = 1800;
  ComputeReplaySampleRange();
  EXPECT_EQ(ReplayDataStart, 1800u);
  EXPECT_EQ(ReplayDataEnd, 1797u);
  EXPECT_EQ(WindowFirstWord, 1800u);
  EXPECT_EQ(WindowScans, 1000u);
  EXPECT_EQ(VisibleScans, 1000u);
  // The second half of the window starts past the block end: readers wrap it.
  Prefs.ZoomStart = 5.0e8;
  Prefs.ZoomLength = 5.0e8;
  ComputeReplaySampleRange();
  EXPECT_EQ(WindowFirstWord, 3300u);
  // An unwrapped block of the sample memory: only the scans with data count.
  CurrentBlock.BlockWrapped = 0;
  CurrentBlock.BlockDataEnd = 1500;
  Prefs.ZoomStart = 4.0e8;
  Prefs.ZoomLength = 2.0e8;
  ComputeReplaySampleRange();
  EXPECT_EQ(WindowFirstWord, 1200u);
  EXPECT_EQ(WindowScans, 200u);
  EXPECT_EQ(VisibleScans, 100u);
}

TEST_F(ReplayWindowTest, TheColumnsOfAWrappedBlockFollowTheRecordRound) {
  RingBlock(1000, [](uint64_t i) { return static_cast<uint16_t>(i); });
  LoadedRecordBlock.BlockWrapped = 1;
  LoadedRecordBlock.BlockDataEnd = 2 * 600;  // the newest scan is 599
  RedrawReplay();
  for (int c : {0, 1, 399, 400, 999}) EXPECT_EQ(TraceRing[c][0], (600 + c) % 1000) << c;
  EXPECT_EQ(TraceRingHead, 999);
}

TEST_F(ReplayWindowTest, AWindowOf800ScansFillsTheColumnsDirectly) {
  RingBlock(800, [](uint64_t i) { return static_cast<uint16_t>(1000 + i); });
  RedrawReplay();
  for (int c = 0; c < 1000; ++c) {
    ASSERT_EQ(TraceRing[c][0], 1000 + c * 800 / 1000) << c;  // some scans twice
    ASSERT_EQ(TraceRing[c][kTraceRowWords - 1], (c * 800 / 1000) & 1) << c;
  }
  EXPECT_EQ(ComputeReplayZoomSamples(), 1);
  MarkViewReload();
  int steps = 0;
  RunViewSteps(&steps);
  EXPECT_EQ(steps, 1);  // the quick pass is the whole picture
  EXPECT_EQ(ReplayViewComplete, 1);
  // The complete picture is not drawn again.
  TraceRing[5][0] = 7;
  RedrawReplay();
  EXPECT_EQ(TraceRing[5][0], 7);
}

TEST_F(ReplayWindowTest, AWindowThatEndsPastTheDataStopsTheColumns) {
  RingBlock(500, [](uint64_t i) { return static_cast<uint16_t>(1 + i); });
  // The window spans a block twice as long as its data.
  ScansPerBlock = 1000;
  LoadedSampleCount = 2000;
  RedrawReplay();
  EXPECT_EQ(TraceRing[499][0], 500);
  EXPECT_EQ(TraceRingHead, 500);  // the first column past the data end
  EXPECT_EQ(TraceRing[501][0], 0);
  EXPECT_EQ(TraceRing[999][0], 0);
}

TEST_F(ReplayWindowTest, ALongWindowGetsTheEnvelopePassWithItsProgress) {
  // 50 scans per column; one short spike the quick pass misses.
  constexpr uint64_t kSpike = 500 * 50 + 17;
  RingBlock(50000, [](uint64_t i) { return static_cast<uint16_t>(i == kSpike ? 60000 : 1000 + i / 50); });
  RedrawReplay();
  auto holds_spike = [] {
    for (int c = 0; c < 1000; ++c)
      if (TraceRing[c][0] == 60000) return true;
    return false;
  };
  EXPECT_FALSE(holds_spike());
  EXPECT_EQ(TraceRing[500][0], 1500);
  MarkViewReload();
  int steps = 0;
  const std::vector<int> progress = RunViewSteps(&steps);
  EXPECT_TRUE(holds_spike());
  EXPECT_EQ(ReplayViewComplete, 1);
  // Start, the first chunk (the envelopes start), one column per step, the finish.
  EXPECT_EQ(steps, 1 + 1 + 1000 + 1);
  ASSERT_GE(progress.size(), 3u);
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_EQ(progress[progress.size() - 2], 100);
  EXPECT_EQ(progress.back(), kReplayProgressDone);
  // Each column holds the column's own level (or the one it joins).
  for (int c = 1; c < 999; ++c) {
    if (c == 500 || c == 501) continue;
    ASSERT_GE(TraceRing[c][0], 1000 + c - 1) << c;
    ASSERT_LE(TraceRing[c][0], 1000 + c) << c;
  }
}

TEST_F(ReplayWindowTest, ALongFileWindowRunsTheQuickPassOneColumnPerStep) {
  // A record file of 50,000 scans: the caller's thread loads nothing.
  SampleSource = 2;
  WordsPerScan = 2;
  LoadedRecordBlock.BlockChannels = acq_test::Channels({0});
  LoadedRecordBlock.BlockChannels.LogicChannelsOn = 1;
  LoadedRecordBlock.BlockDataEnd = 100000;
  LoadedSampleCount = 100000;
  CurrentBlock = LoadedRecordBlock;
  BlockEndAddress = 100000;
  ScansPerBlock = 50000;
  TraceRing[3][0] = 77;
  RedrawReplay();
  EXPECT_EQ(ProgressiveReplayPending, 1);
  EXPECT_EQ(TraceRing[3][0], 77);
  MarkViewReload();
  int steps = 0;
  const std::vector<int> progress = RunViewSteps(&steps);
  EXPECT_EQ(TraceRing[3][0], 0);      // loaded by the steps
  EXPECT_EQ(WaitingForReadFlag, 98);  // 2 for every 20 columns
  // Start, 1,000 quick steps, start again, the envelope pass, the finish.
  EXPECT_EQ(steps, 1 + 1000 + 1 + 1 + 1000 + 1);
  EXPECT_EQ(progress.back(), kReplayProgressDone);
  EXPECT_EQ(ProgressiveReplayPending, 0);
}

TEST_F(ReplayWindowTest, AColumnLongerThanTheBufferIsReadInChunksOfWholeScans) {
  SampleSource = 2;
  WordsPerScan = 3;
  CurrentBlock.BlockChannels = acq_test::Channels({0, 1});
  CurrentBlock.BlockChannels.LogicChannelsOn = 1;
  BlockStartAddress = 0;
  BlockEndAddress = 30000000;
  ReplayDataEnd = 30000000;
  ZoomWindowWords = 20000000;  // 20,000 words per column
  ReplayReadAddress = WindowFirstWord = 0;
  ViewReloadState = kReplayEnvelope;
  ReadReplayWindowSamples();
  EXPECT_EQ(WindowFirstWord, 15999u);  // 5,333 scans, the column does not advance
  EXPECT_EQ(TraceColumnCounter, 0);
  ReadReplayWindowSamples();
  EXPECT_EQ(WindowFirstWord, 15999u + 3999u);  // the rest of the column
  EXPECT_EQ(TraceColumnCounter, 1);
  ReadReplayWindowSamples();  // the 2 words left over start the next column
  EXPECT_EQ(WindowFirstWord, 19998u + 15999u);
  EXPECT_EQ(TraceColumnCounter, 1);
  EXPECT_EQ(ReplayWordsDone, 19998u + 15999u);
}

TEST_F(ReplayWindowTest, TheXyGraphOfTheWindowIsRenderedAThousandScansPerCall) {
  RingBlock(2500, [](uint64_t i) { return static_cast<uint16_t>(i); });
  CurrentBlock = LoadedRecordBlock;
  BlockEndAddress = LoadedSampleCount;
  const uint8_t fitted = AnalogChannelCount;
  AnalogChannelCount = 4;
  MarkViewReload();
  RenderXyFromSampleMemory();
  EXPECT_EQ(ViewReloadState, kReplayEnvelopeFirst);
  EXPECT_EQ(ReplayProgress, 40);  // 1,000 of 2,500 scans
  EXPECT_EQ(WindowFirstWord, 2000u);
  RenderXyFromSampleMemory();
  EXPECT_EQ(ReplayProgress, 80);
  RenderXyFromSampleMemory();
  EXPECT_EQ(ViewReloadState, 0);
  EXPECT_EQ(ReplayProgress, kReplayProgressDone);
  EXPECT_EQ(ReplayWordsDone, 0u);
  AnalogChannelCount = fitted;
}

// The tick commits its columns to the trace ring under ChannelSetupLock,
// which it holds for its whole frame input. A view step on the background
// thread places no row and no position while the tick holds it (the
// envelope pass reads its chunk meanwhile), and a whole pass stepped beside
// a running tick ends as it does alone (under ThreadSanitizer: without a
// race on the ring, its positions or the envelopes).
TEST_F(ReplayWindowTest, TheViewStepsChangeTheRingOnlyWhileTheTickLeavesIt) {
  RingBlock(50000, [](uint64_t i) { return static_cast<uint16_t>(1000 + i / 50); });
  RedrawReplay();
  MarkViewReload();
  const auto step_while_the_tick_holds_the_ring = [](const std::function<void()>& while_waiting) {
    ChannelSetupLock.Enter();
    std::atomic<bool> done{false};
    std::thread background([&] {
      StepReplayView();
      done = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(done);
    while_waiting();
    ChannelSetupLock.Leave();
    background.join();
  };
  TraceRingHead = 321;
  step_while_the_tick_holds_the_ring([] { EXPECT_EQ(TraceRingHead, 321); });
  EXPECT_EQ(TraceRingHead, 0);  // the start of the pass
  EXPECT_EQ(ViewReloadState, kReplayEnvelopeFirst);
  step_while_the_tick_holds_the_ring([] { EXPECT_EQ(ViewReloadState, kReplayEnvelopeFirst); });
  EXPECT_EQ(ViewReloadState, kReplayEnvelope);  // the first chunk started the envelopes
  const int32_t columns = TraceColumnCounter;
  step_while_the_tick_holds_the_ring([columns] { EXPECT_EQ(TraceColumnCounter, columns); });
  EXPECT_EQ(TraceColumnCounter, columns + 1);

  // The rest of the pass on the background thread, beside the tick's frames.
  std::atomic<bool> done{false};
  std::thread background([&] {
    for (int steps = 0; ViewReloadState != kReplayIdle && steps < 5000; ++steps) StepReplayView();
    done = true;
  });
  uint32_t frames = 0;
  while (!done) {
    CriticalSectionHold hold(ChannelSetupLock);
    ++DisplayFrameCounter;
    ProcessDisplaySamples();
    ++frames;
  }
  background.join();
  EXPECT_GT(frames, 0u);
  EXPECT_EQ(ViewReloadState, kReplayIdle);
  EXPECT_EQ(ReplayViewComplete, 1);
  EXPECT_EQ(ReplayProgress, kReplayProgressDone);
}

TEST_F(ReplayWindowTest, SynchronisedReadsGiveUpWhenTheMemoryStaysBusy) {
  const uint32_t give_ups = FpgaBusyGiveUps;
  SetFpgaStatusWord(kStatusAcqStatus, kAcqStatusMemoryBusy);
  ReadFpgaMemoryWordSync(10);
  WindowFirstWord = 0;
  ReadFpgaMemoryBurst(100, 0);
  EXPECT_EQ(FpgaBusyGiveUps, give_ups + 2);
  SetFpgaStatusWord(kStatusAcqStatus, 0);
  ReadFpgaMemoryWordSync(10);
  EXPECT_EQ(FpgaBusyGiveUps, give_ups + 2);
  // A burst that would leave the word buffer is refused.
  ReadFpgaMemoryBurst(100, kReplayChunkWords - 50);
  EXPECT_EQ(FpgaBusyGiveUps, give_ups + 2);
}

}  // namespace
