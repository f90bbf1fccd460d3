#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "acquisition/recorder_state.h"
#include "acquisition/run_display.h"
#include "acquisition/run_key.h"
#include "chart/chart_services.h"
#include "chart/text_print.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/setup_rules.h"
#include "recording/recording_services.h"
#include "remote/display_commands.h"
#include "remote_harness.h"
#include "settings/legacy_menu.h"
#include "settings/settings_services.h"
#include "support/call_recorder.h"

namespace {

using qar_test::Interpreter;

// The live chart, scrolling, with the recorder idle.
class RecorderKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    InitSetupDefaults();
    Prefs.RecorderState = 0;
    Prefs.RunTraceState = 0;
    LegacyScreenId = kLegacyTraceScreen;
    PlotRunning = 0;
    RecordViewActive = 0;
    MemoryPlotState = 0;
    MemoryPlotProgress = 0;
    ResetRunKeyState();
    ResetTextPrintState();
  }
  void TearDown() override {
    // A run a key started ends with the test.
    Prefs.RecorderState = kRecorderIdle;
    Prefs.RunTraceState = 0;
    ResetRecorderState();
    ResetRunKeyState();
    ResetTextPrintState();
    LegacyScreenId = 0;
    PlotRunning = 0;
    MemoryPlotState = 0;
    MemoryPlotProgress = 0;
    InitSetupDefaults();
  }
  Interpreter in;
};

TEST_F(RecorderKeys, FreezeKeyOnTheLiveChart) {
  in.Run("FREEZE ON\n");
  EXPECT_EQ(in.Error(), 0);
  EXPECT_EQ(PlotRunning, 1);
  EXPECT_EQ(OemRemoteActive.load(), 1) << "the chart start opens no record file from now on";
  in.Run("FREEZE ON\n");
  EXPECT_EQ(PlotRunning, 1) << "already frozen";
  in.Run("FREEZE OFF\n");
  EXPECT_EQ(PlotRunning, 0);
  // Away from the chart display the chart comes back first.
  ::Setup.GraphType = 1;
  in.Run("FREEZE ON\n");
  EXPECT_EQ(::Setup.GraphType, 0);
  EXPECT_EQ(PlotRunning, 1);
  // Nothing while a memory plot runs.
  MemoryPlotState = 2;
  in.Run("FREEZE OFF\n");
  EXPECT_EQ(PlotRunning, 1);
}

TEST_F(RecorderKeys, MemoryPrintKeyAndItsQuery) {
  MemoryPlotProgress = 40;
  EXPECT_EQ(in.Run("HARDCOPY ?\n"), ":HARDCOPY OFF;  0\n");
  EXPECT_EQ(MemoryPlotProgress, 0);
  MemoryPlotState = 0;
  in.Run("HARDCOPY ON\n");
  EXPECT_EQ(in.Error(), 0);
  EXPECT_EQ(MemoryPlotState, 1) << "the plot requested";
  EXPECT_EQ(PlotRunning, 1) << "the scrolling chart is frozen first";
  EXPECT_EQ(::Setup.OutputRecordMode, 1);
  MemoryPlotState = 2;
  MemoryPlotProgress = 37;
  EXPECT_EQ(in.Run("HARDCOPY ?\n"), ":HARDCOPY ON; 37\n");
  // No memory plot of the live chart while the recorder runs.
  MemoryPlotState = 0;
  Prefs.RecorderState = kRecorderArmed;
  in.Run("HARDCOPY ON\n");
  EXPECT_EQ(MemoryPlotState, 0);
  Prefs.RecorderState = 0;
}

TEST_F(RecorderKeys, RecordingKeys) {
  // The chart recording key does nothing in memory mode.
  ::Setup.MemoryMode = 1;
  in.Run("ENRP ON\n");
  EXPECT_EQ(in.Error(), 0);
  EXPECT_EQ(Prefs.RunTraceState, 0);
  // The memory recording key with saving to memory starts an acquisition.
  ::Setup.SaveToFileOn = 0;
  ::Setup.SaveOnRunKey = 1;
  in.Run("ENRM ON\n");
  EXPECT_EQ(in.Error(), 0);
  const uint8_t started = Prefs.RecorderState;
  EXPECT_NE(started, kRecorderIdle);
  in.Run("ENRM ON\n");
  EXPECT_EQ(Prefs.RecorderState, started) << "a second start while it runs does nothing";
  in.Run("ENRM OFF\n");
  EXPECT_EQ(RunAbortRequested, 1);
  // Saving off: the key does nothing.
  ::Setup.SaveOnRunKey = 0;
  RunAbortRequested = 0;
  in.Run("ENRM OFF\n");
  EXPECT_EQ(RunAbortRequested, 0);
}

TEST_F(RecorderKeys, LayoutThicknessAndNames) {
  const struct {
    const char* command;
    uint8_t thickness;
  } cases[] = {{"EPAI 0\n", 0}, {"EPAI 1\n", 0}, {"EPAI 2\n", 1}, {"EPAI 9\n", 2}};
  ::Setup.ChannelGridIndex[205] = 7;
  for (const auto& c : cases) {
    in.Run(c.command);
    EXPECT_EQ(::Setup.ChannelGridIndex[0], c.thickness) << c.command;
    EXPECT_EQ(::Setup.ChannelGridIndex[204], c.thickness) << c.command << " (the first function channel too)";
    EXPECT_EQ(::Setup.ChannelGridIndex[205], 7) << c.command << " (past the channels it sets)";
  }
  // PTOR stores the place and the height, then lays the logic band out: the
  // height kept in 3 .. the chart's limit.
  const struct {
    const char* command;
    uint8_t bottom;
    uint16_t height;
  } layouts[] = {{"PTOR B,120\n", 1, 120}, {"PTOR H,2\n", 0, 3}, {"PTOR B,252\n", 1, 250}};
  for (const auto& c : layouts) {
    MenuState.LegacyEditFlag = 0;
    in.Run(c.command);
    EXPECT_EQ(in.Error(), 0) << c.command;
    EXPECT_EQ(::Setup.LogicGridOn, c.bottom) << c.command;
    EXPECT_EQ(::Setup.LogicTraceHeight, c.height) << c.command;
    EXPECT_EQ(MenuState.LegacyEditFlag, 1) << c.command;
  }
  ::Setup.ValidChannels.LogicChannelCount = 0;
  in.Run("PTOR B,120\n");
  EXPECT_EQ(::Setup.ValidChannels.LogicChannelCount, 1) << "the channel count is applied";
  in.Run("POSLOG UP,40\n");
  EXPECT_EQ(::Setup.LogicGridOn, 0);
  EXPECT_EQ(::Setup.LogicTraceHeight, 40);
  in.Run("NAMEFILE 'run:7/a'\n");
  EXPECT_EQ(std::string(::Setup.RecordFileStem), "run_7_a_____");
  // The paper's marker text starts again only with 4.
  PaperMarkerText = MarkerTextCounters{7, 3, 0};
  in.Run("MARQ 2\n");
  EXPECT_EQ(PaperMarkerText.restart, 0);
  EXPECT_EQ(PaperMarkerText.character, 7);
  in.Run("MARQ 4\n");
  EXPECT_EQ(PaperMarkerText.character, 0);
  EXPECT_EQ(PaperMarkerText.row, 0);
  EXPECT_EQ(PaperMarkerText.restart, 1);
  for (const char* command :
       {"NOMLOG 1,NAME,'x'\n", "PARM ON,3\n", "PCOU OFF,1\n", "PTEX 2,3\n", "PLAR PK,4\n", "TX 1,'t'\n", "CO G\n",
        "WS L1,2,'w'\n", "AR\n", "LINE\n", "TEXT 1,'t'\n", "TXTMARQ 'm'\n"}) {
    in.Run(command);
    EXPECT_EQ(in.Error(), 0) << command;
  }
}

// PTOR from a client on the command port: the band height is kept at least 3
// and the reply of the query that follows arrives.
TEST(RecorderKeysLink, PtorFromAClientLaysTheLogicBandOut) {
  InitSetupDefaults();
  qar_test::Link link;
  plat::net::Socket c = link.Connect();
  ASSERT_TRUE(link.WaitFor([] { return RemoteActiveFlag.load() == 1; }));
  EXPECT_EQ(link.Ask(c, "PTOR B,1;*IDN?\n"), qar_test::Identification() + "\n");
  EXPECT_EQ(::Setup.LogicGridOn, 1);
  EXPECT_EQ(::Setup.LogicTraceHeight, 3);
  InitSetupDefaults();
}

}  // namespace
