// The run display: the time base and its bounds, the trace ring unrolled,
// the trace colours, and the four run status lines of each recorder mode
// and state.
#include "acquisition/run_display.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>

#include "acquisition/status_zone.h"
#include "acquisition/trace_ring.h"
#include "chart/chart_services.h"
#include "chart/display_trigger.h"
#include "chart/print_state.h"
#include "core/lang_text.h"
#include "core/main_window.h"
#include "core/startup.h"
#include "settings/settings_services.h"
#include "support/acq_support.h"
#include "support/display_side_reset.h"

namespace {

// Each test sets the globals the display code reads, calls one of its functions directly and
// checks the globals it writes. No engine or tick thread runs here, so a value stays as set until
// the test or the called function changes it.
class RunDisplayTest : public ::testing::Test {
 protected:
  // French is selected because most expected texts below are French. The status lines are zeroed
  // so that a line no function wrote reads as an empty string.
  void SetUp() override {
    acq_test::ResetAcquisitionControl();
    qar_test::ResetDisplaySide();
    SetCurrentLanguage(kLangFrench);
    std::memset(StatusLines, 0, sizeof StatusLines);
    RecordViewActive = 0;
    MemoryOutputActive = 0;
    PrintMode = 0;
  }
  // The language is a global too, and one test switches it to English; without this it would carry
  // over into the next test.
  void TearDown() override {
    SetCurrentLanguage(kLangFrench);
    qar_test::ResetDisplaySide();
  }
  // Returns a std::string so that EXPECT_EQ compares the text and not the buffer's address.
  static std::string Line(int n) { return StatusLines[n]; }
};

TEST_F(RunDisplayTest, TheTimeBaseIsBoundedAndSetsTheColumnTime) {
  struct Row {
    uint32_t screen_speed;
    uint8_t network;
    int32_t index;
  };
  // The two kinds of excess differ: 40 is cut to 38, while 70 falls back to 25, or to 23 in
  // power-network analysis. Below the range, 10 is raised to 25. In power-network analysis 24
  // stands, although it lies under the normal minimum.
  const Row rows[] = {{70, 0, 25}, {70, 1, 23}, {40, 0, 38}, {10, 0, 25}, {30, 0, 30}, {24, 1, 24}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.screen_speed);
    ::Setup.NetworkAnalysisMode = r.network;
    RecordViewActive = 1;  // no live bounds: the setup's index as it stands
    ::Setup.ScreenSpeedIndex = r.screen_speed;
    LoadSpeedIndex();
    ApplyTimeBase();
    EXPECT_EQ(TimeBaseIndex, r.index);
  }
  ::Setup.NetworkAnalysisMode = 0;
  // Set directly, without LoadSpeedIndex, so that the column time is checked for a known index.
  TimeBaseIndex = 25;
  ApplyTimeBase();
  EXPECT_FLOAT_EQ(ChartColumnTime, 1000.0f);  // 100,000 x 10 / 1,000
  // Live, a run raises the index to at least 25; power-network analysis uses 23.
  RecordViewActive = 0;
  ::Setup.ScreenSpeedIndex = 20;
  // A non-idle recorder state together with a closed record view makes the display live.
  Prefs.RecorderState = 1;
  LoadSpeedIndex();
  EXPECT_EQ(TimeBaseIndex, 25);
  ::Setup.NetworkAnalysisMode = 1;
  LoadSpeedIndex();
  EXPECT_EQ(TimeBaseIndex, 23);
}

TEST_F(RunDisplayTest, UnrollingPutsTheOldestRowFirst) {
  // Each row holds its own number, so after unrolling a row's value tells where it came from.
  for (int r = 0; r < kTraceRingRows; ++r) TraceRing[r][0] = static_cast<uint16_t>(r);
  TraceRingNewest = 999;  // the newest row is the last: nothing moves
  TraceRingWrapped = 1;
  UnrollTraceRing();
  EXPECT_EQ(TraceRing[0][0], 0);
  EXPECT_EQ(TraceRing[999][0], 999);
  EXPECT_EQ(TraceRingNewest, 999);
  EXPECT_EQ(TraceRingHead, 0);  // the next column goes over the oldest
  EXPECT_EQ(TraceRingWrapped, 0);
  // The first unroll moved nothing, so the rows still hold their own numbers. With row 300 as the
  // newest, the oldest is 301: rows 301 to 999 (699 of them) go to 0 to 698, and rows 0 to 300
  // follow at 699 to 999.
  TraceRingNewest = 300;
  UnrollTraceRing();
  EXPECT_EQ(TraceRing[0][0], 301);
  EXPECT_EQ(TraceRing[698][0], 999);
  EXPECT_EQ(TraceRing[699][0], 0);
  EXPECT_EQ(TraceRing[999][0], 300);
}

// Channel 3 has the background's black and would be invisible, so it gets the grid's white;
// channel 4 differs from the background and keeps its green.
TEST_F(RunDisplayTest, ATraceInTheBackgroundColourTakesTheGridColour) {
  ::Setup.BackgroundColour = 0x000000;
  ::Setup.GridColour = 0xFFFFFF;
  ::Setup.ChannelColour[3] = 0x000000;
  ::Setup.ChannelColour[4] = 0x00FF00;
  EXPECT_EQ(GetChannelTraceColor(3), 0xFFFFFFu);
  EXPECT_EQ(GetChannelTraceColor(4), 0x00FF00u);
  EXPECT_EQ(GetChannelTraceColorAlias(3), 0xFFFFFFu);
}

TEST_F(RunDisplayTest, DirectRecordingLinesShowThePlotStateAndTheSpeed) {
  ::Setup.MemoryMode = 0;
  ::Setup.DirectPlotOn = 0;
  ::Setup.PaperSpeedIndex = 7;
  ::Setup.BaseSpeed = 0x80;  // no fixed base speed: the paper speed shows
  struct Row {
    uint8_t trace_state;
    uint8_t file_state;
    const char* line0;
    const char* line1;
  };
  const Row rows[] = {
      {0, 0, "Tracé : arrêt", "Vitesse 5mm/min-2 min/cm  "},
      {1, 0, "Tracé : en cours", "Vitesse 5mm/min-2 min/cm  "},
      {2, 0, "Tracé : attente déclenchement", "Vitesse 5mm/min-2 min/cm  "},
      // While a record file is written the speed joins line 0 after a blank.
      {1, 2, "Tracé : en cours Vitesse 5mm/min-2 min/cm  ", ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.line0);
    Prefs.RunTraceState = r.trace_state;
    FileRecordState = r.file_state;
    FormatRunStatusLines();
    EXPECT_EQ(Line(0), r.line0);
    EXPECT_EQ(Line(1), r.line1);
  }
  FileRecordState = 0;
  // The trace state is still 1 from the last row, so print mode 5 takes precedence over the text
  // for a running trace.
  PrintMode = 5;
  FormatRunStatusLines();
  EXPECT_EQ(Line(0), "Tracé : Borne");
  // The base speed of the start-condition wait, when it is a fixed speed.
  PrintMode = 0;
  Prefs.RunTraceState = 2;
  ::Setup.BaseSpeed = 13;
  ::Setup.StartCondition.Mode = 1;
  FormatRunStatusLines();
  EXPECT_EQ(Line(1), "Vitesse 10mm/s-1 s/cm  ");
  // None while the start is automatic.
  ::Setup.StartCondition.Mode = 3;
  FormatRunStatusLines();
  EXPECT_EQ(Line(1), "Vitesse Sans");
  SetCurrentLanguage(kLangEnglish);
  FormatRunStatusLines();
  EXPECT_EQ(Line(0), "Plot : waiting for trigger");
}

TEST_F(RunDisplayTest, MemoryAcquisitionLinesShowTheStateAndItsProgress) {
  ::Setup.MemoryMode = 1;
  ::Setup.FileRecording = 0;
  SamplingIndex = 19;  // 1 ms
  // Exponent 3 gives 2^3 = 8 blocks, and the zero-based index 2 is shown as 3, hence "3/8" in the
  // lines.
  ActiveBlockExponent = 3;
  ShownBlockIndex = 2;
  WordsPerScan = 2;
  ScansPerBlock = 1000;
  BlockStartAddress = 4000;
  struct Row {
    uint8_t state;
    uint64_t write_address;
    int32_t pre_trigger;
    int64_t countdown;
    const char* line0;
  };
  // Filling: (5000 - 4000) words written of 2 x 1000 in the block is 50%. After the trigger: 270
  // of 1000 scans remain, so 73% is done. The pre-trigger percentage is shown as given. State 0
  // names no block, and state 4 names one without a percentage.
  const Row rows[] = {
      {0, 0, 0, 0, "Acquisition 1ms Arrêt"},
      {1, 5000, 0, 0, "Acquisition 3/8 1ms Remplissage  50%"},
      {2, 0, 25, 0, "Acquisition 3/8 1ms Attente déclenchement  25%"},
      {3, 0, 0, 270, "Acquisition 3/8 1ms Après déclenchement  73%"},
      {4, 0, 0, 0, "Acquisition 3/8 1ms Arrêt"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.line0);
    Prefs.RecorderState = r.state;
    FpgaWriteAddress = r.write_address;
    PreTriggerPercent = r.pre_trigger;
    TriggerCountdown = r.countdown;
    FormatRunStatusLines();
    EXPECT_EQ(Line(0), r.line0);
    EXPECT_EQ(Line(1), "");
  }
  // The external clock.
  ::Setup.MemorySpeedExt = 1;
  // The sampling index still stands for 1 ms, but the external clock's text replaces it.
  Prefs.RecorderState = 0;
  FormatRunStatusLines();
  EXPECT_EQ(Line(0), "Acquisition Externe Arrêt");
}

TEST_F(RunDisplayTest, FileRecordingLinesAreTheFileProgress) {
  ::Setup.MemoryMode = 1;
  ::Setup.FileRecording = 1;
  RecordFileState = kFileStateDiskFull;
  FormatRunStatusLines();
  EXPECT_EQ(Line(0), std::string(StatusLineTexts[0]));
  // Without this check, two empty strings would satisfy the comparison above.
  EXPECT_FALSE(Line(0).empty());
  RecordFileState = 0;
}

TEST_F(RunDisplayTest, TheStatusZoneLeavesTheAdjustmentScreensAlone) {
  ::Setup.MemoryMode = 0;
  // A marker text: any formatting of the lines would overwrite it, so its survival shows that
  // screen 13 was skipped.
  std::strcpy(StatusLines[0], "kept");
  LegacyScreenId = 13;
  DrawStatusZone();
  EXPECT_EQ(Line(0), "kept");
  LegacyScreenId = 11;
  StatusRedrawFlags = 3;
  RedrawStatusZone();
  EXPECT_EQ(Line(0), "Tracé : arrêt");
  EXPECT_EQ(StatusRedrawFlags, 0);
  LegacyScreenId = 0;
}

TEST_F(RunDisplayTest, TheRunResetTakesTheViewModeAndTheFullScreenTogglesIt) {
  ::Setup.RunDisplayMode = 1;
  ::Setup.RunDisplayModeB = 1;
  // The view mode is derived from the setup: with RunDisplayMode at 1, RunDisplayModeB chooses
  // between mode 1 (set) and mode 2 (clear).
  ResetRunState();
  EXPECT_EQ(RunViewMode, 1);
  EXPECT_EQ(LastDrawnColumn, 65535);
  ToggleFullScreen();
  EXPECT_EQ(FullScreenFlag, 1);
  EXPECT_EQ(RunViewMode, 0);
  ToggleFullScreen();  // back: the run state is reset
  EXPECT_EQ(FullScreenFlag, 0);
  EXPECT_EQ(RunViewMode, 1);
  ::Setup.RunDisplayModeB = 0;
  ResetRunState();
  EXPECT_EQ(RunViewMode, 2);
}

TEST_F(RunDisplayTest, ThePlotToggleDescribesTheIdlePlotAsABlock) {
  // The block's trigger position is one past the newest row, 41 + 1 = 42, and its sample period is
  // the column time unchanged.
  TraceRingNewest = 41;
  ChartColumnTime = 2000.0f;
  TogglePlot();
  EXPECT_EQ(PlotRunning, 1);
  EXPECT_EQ(CurrentBlock.BlockTriggerPosition, 42);
  EXPECT_FLOAT_EQ(CurrentBlock.BlockSamplePeriod, 2000.0f);
  EXPECT_EQ(CurrentBlock.BlockChannels.LogicChannelsOn, 1);
  TogglePlot();
  EXPECT_EQ(PlotRunning, 0);
}

}  // namespace
