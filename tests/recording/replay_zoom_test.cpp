// The replay zoom window: the 1-2-5 ladder of screen times in and out, the
// edges of the ladder, the zoom to the time cursors, the whole record while a
// block is being written, the cursor placed by a record position, the column
// time from the trigger on a long record, and the channel fit to the value
// cursors.
#include "recording/replay_zoom.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>

#include "acquisition/block_descriptor.h"
#include "acquisition/channel_scales.h"
#include "acquisition/fpga_port.h"
#include "acquisition/memory_blocks.h"
#include "acquisition/recorder_state.h"
#include "acquisition/replay_window.h"
#include "chart/chart_columns.h"
#include "chart/chart_render.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/startup.h"
#include "recording/record_view_menu.h"
#include "recording/recording_services.h"
#include "recording/replay_cursors.h"
#include "settings/settings_services.h"
#include "support/message_log.h"

namespace {

class ReplayZoom : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_setup_ = std::make_unique<SetupBlock>(::Setup);
    saved_prefs_ = Prefs;
    std::memset(&::Setup, 0, sizeof ::Setup);
    ResetReplayCursorsState();
    ResetRecordViewMenuState();
    ResetReplayWindowState();
    ResetMemoryBlocksState();
    RecordLength = 1.0e9;
    ResetReplayZoomState();
    LegacyScreenId = 0;
    SampleSource = 2;
    ChartWidth = 1000;
    TraceColumnCount = 1000;
    ColumnTime = 1.0f;
    RecordViewActive = 1;
    // A record of one million scans, 1 us apart, one word per scan.
    CurrentBlock = {};
    CurrentBlock.BlockSamplePeriod = 1.0f;
    WordsPerScan = 1;
    RecordScanCount = 1000000;
    ScansPerBlock = 1000000;
    BlockStartAddress = 0;
    BlockEndAddress = 1000000;
    CurrentBlock.BlockDataEnd = 1000000;
    Prefs.ZoomStart = 0;
    Prefs.ZoomLength = RecordLength;
    TimeCursor[0] = 500;
  }
  void TearDown() override {
    ::Setup = *saved_setup_;
    Prefs = saved_prefs_;
    ResetReplayCursorsState();
    ResetReplayWindowState();
    ResetMemoryBlocksState();
    ResetReplayZoomState();
    SampleSource = 0;
    RecordViewActive = 0;
    ChartColumnTime = 5000.0f;
    ScansPerBlock = 0;
    RecordScanCount = 0;
    BlockEndAddress = 0;
  }
  // The screen shows `us` microseconds (1,000 trace-ring rows).
  void Showing(float us) { ChartColumnTime = us / 1000.0f; }
  // The shown length in record units of n scans.
  double Scans(double n) { return n * RecordLength / RecordScanCount; }

  qar_test::MessageLog messages_;
  std::unique_ptr<SetupBlock> saved_setup_;
  PrefsBlock saved_prefs_;
};

TEST_F(ReplayZoom, TheLadderStepsInAndOut) {
  struct Case {
    const char* what;
    float shown_us;
    uint8_t direction;
    double scans;  // the window after the step (1 us per scan)
  };
  const Case cases[] = {
      {"1 ms in gives 0.5 ms", 1000.0f, 0, 500},
      {"1 ms out gives 2 ms", 1000.0f, 1, 2000},
      {"500 us out gives 1,000 us", 500.0f, 1, 1000},
      {"600 us (off the ladder) out gives 0.1 ms", 600.0f, 1, 100},
      {"2 s in gives 1 s", 2.0e6f, 0, 1.0e6},
      {"0.1 ms in gives 50 us", 100.0f, 0, 50},
      {"10 us in gives 5 us, at least 10 scans", 10.0f, 0, 10},
  };
  for (const Case& c : cases) {
    Prefs.ZoomStart = 0;
    Prefs.ZoomLength = RecordLength;
    Showing(c.shown_us);
    StepZoomTimeBase(c.direction);
    // The ladder entries are single-precision values (0.1 is not exact).
    const double expect = std::min(Scans(c.scans), FilledSpan);
    EXPECT_NEAR(Prefs.ZoomLength, expect, expect * 1e-7) << c.what;
  }
}

TEST_F(ReplayZoom, BelowOneMicrosecondTheLadderStopsAtItsSmallestStep) {
  CurrentBlock.BlockSamplePeriod = 0.001f;  // 1 ns per scan
  Showing(0.5f);                            // mantissa 0 in microseconds
  StepZoomTimeBase(0);
  // 0.1 us of the microsecond band: 100 scans, not a step into a band below 0.
  EXPECT_NEAR(Prefs.ZoomLength, Scans(100), Scans(100) * 1e-7);
}

TEST_F(ReplayZoom, AClockOfPeriodZeroShowsTheWholeFilledSpan) {
  CurrentBlock.BlockSamplePeriod = 0.0f;
  Prefs.ZoomLength = Scans(1000);
  Showing(1000.0f);
  StepZoomTimeBase(1);
  EXPECT_EQ(Prefs.ZoomStart, 0.0);
  EXPECT_EQ(Prefs.ZoomLength, FilledSpan);
}

TEST_F(ReplayZoom, TheStepKeepsTheActiveCursorOnItsRecordPosition) {
  // 10 ms shown from scan 400,000; T1 in the middle of the screen.
  Prefs.ZoomStart = Scans(400000);
  Prefs.ZoomLength = Scans(10000);
  Showing(10000.0f);
  TimeCursor[0] = 500;
  ActiveCursor = 0;
  StepZoomTimeBase(0);
  EXPECT_NEAR(Prefs.ZoomLength, Scans(5000), 1e-6);
  EXPECT_NEAR(Prefs.ZoomStart, Scans(405000 - 2500), 1.0);
  EXPECT_EQ(TimeCursor[0], 500);
}

TEST_F(ReplayZoom, ZoomToTheTimeCursors) {
  TimeCursor[0] = 600;
  TimeCursor[1] = 200;
  ZoomToTimeCursors();
  EXPECT_NEAR(Prefs.ZoomStart, 0.2 * RecordLength, 1e-6);
  EXPECT_NEAR(Prefs.ZoomLength, 0.4 * RecordLength, 1e-6);

  // Fewer than 10 scans between them: the window starts at the left cursor
  // and shows 10 scans.
  Prefs.ZoomStart = 0;
  Prefs.ZoomLength = Scans(5000);
  TimeCursor[0] = 100;
  TimeCursor[1] = 101;  // 5 scans
  ZoomToTimeCursors();
  EXPECT_NEAR(Prefs.ZoomStart, Scans(500), 1e-6);
  EXPECT_NEAR(Prefs.ZoomLength, Scans(10), 1e-6);

  // A stretch of the length already shown leaves the window where it is.
  Prefs.ZoomStart = Scans(1000);
  Prefs.ZoomLength = Scans(10000);
  TimeCursor[0] = 0;
  TimeCursor[1] = 1000;
  ZoomToTimeCursors();
  EXPECT_NEAR(Prefs.ZoomStart, Scans(1000), 1e-6);
}

TEST_F(ReplayZoom, TheWholeRecordOfABlockBeingWrittenIsItsWrittenPart) {
  SampleSource = 0;
  FpgaMemorySize = 4000000;
  ActiveBlockExponent = 0;
  CurrentBlock.BlockWrapped = 0;
  BlockEndAddress = 4000000;
  CurrentBlock.BlockDataEnd = 1000000;  // a quarter written
  ScansPerBlock = 4000000;
  ResetZoomToWholeRecord();
  EXPECT_NEAR(FilledSpan, RecordLength / 4 + 0.999, 1e-3);
  EXPECT_EQ(Prefs.ZoomStart, 0.0);
  EXPECT_EQ(Prefs.ZoomLength, FilledSpan);
  // A wrapped block is whole.
  CurrentBlock.BlockWrapped = 1;
  ResetZoomToWholeRecord();
  EXPECT_EQ(FilledSpan, RecordLength);
  FpgaMemorySize = 0;
}

TEST_F(ReplayZoom, APositionInsideTheWindowPlacesTheActiveTimeCursor) {
  Prefs.ZoomStart = 1000;
  Prefs.ZoomLength = 1000;
  ActiveCursor = 1;
  UpdateZoomWindow(1250);
  EXPECT_EQ(TimeCursor[1], 250);
  UpdateZoomWindow(2500);  // outside: unchanged
  EXPECT_EQ(TimeCursor[1], 250);
  UpdateZoomWindow(500);
  EXPECT_EQ(TimeCursor[1], 250);
  // A window past the filled span is cut to it.
  Prefs.ZoomStart = RecordLength - 10;
  Prefs.ZoomLength = 1000;
  UpdateZoomWindow(-1);
  EXPECT_NEAR(Prefs.ZoomLength, 10, 1e-6);
}

TEST_F(ReplayZoom, ColumnTimesOnALongRecordKeepTheirPrecision) {
  // Five thousand million scans; a window of 1,000 scans near the end, the
  // trigger at its first scan.
  RecordScanCount = 5000000000ll;
  BlockEndAddress = 5000000000ull;
  CurrentBlock.BlockDataEnd = 5000000000ull;
  const double first = 4999990000.0;
  CurrentBlock.BlockTriggerPosition = static_cast<int64_t>(first);
  Prefs.ZoomStart = first / RecordScanCount * RecordLength;
  Prefs.ZoomLength = 1000.0 / RecordScanCount * RecordLength;
  ColumnTime = 1.0f;  // 1 us per column
  EXPECT_NEAR(ComputeColumnTimeFromTrigger(500), 500.0, 0.5);
  EXPECT_NEAR(TriggerColumn, 0.0, 0.5);
}

TEST_F(ReplayZoom, TheChannelFitShowsExactlyTheValueCursors) {
  CurrentChannel = 3;
  ChannelMinTable[3] = -10.0f;
  ChannelMaxTable[3] = 10.0f;
  ::Setup.ChannelScreenPosition[3] = 0;
  ::Setup.ChannelDisplaySpan[3] = 20.0f;
  ::Setup.ChannelDisplayLevel[3] = 0.0f;
  ValueCursor[0] = ValueCursor[1] = 400;
  ZoomChannelToCursors();  // equal cursors: nothing
  EXPECT_EQ(::Setup.ChannelDisplaySpan[3], 20.0f);
  ValueCursor[0] = 250;  // from the top: 5 .. -1
  ValueCursor[1] = 550;
  ZoomChannelToCursors();
  EXPECT_FLOAT_EQ(::Setup.ChannelDisplaySpan[3], 6.0f);
  EXPECT_FLOAT_EQ(::Setup.ChannelDisplayLevel[3], 2.0f);
  ValueCursor[0] = 0;
  ValueCursor[1] = 1000;
  ZoomChannelToCursors();
  EXPECT_FLOAT_EQ(::Setup.ChannelDisplaySpan[3], 20.0f);
  EXPECT_FLOAT_EQ(::Setup.ChannelDisplayLevel[3], 0.0f);
}

}  // namespace
