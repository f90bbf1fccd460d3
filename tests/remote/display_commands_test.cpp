/*
 * Sends display, chart and keyboard-lock commands through the interpreter and checks what they
 * leave behind: the error code, the fields of the setup block, the chart's global state and the
 * messages posted to the user interface. Most query replies are compared as exact text, padding
 * included. The fixture puts the shared globals into a known state before each of its tests and
 * resets many of them afterwards, as the commands act on process-wide data. One test goes through
 * a real client connection instead of the fixture.
 */
#include "remote/display_commands.h"

#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "acquisition/run_display.h"
#include "core/legacy_draw.h"
#include "core/main_window.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/setup_rules.h"
#include "core/startup.h"
#include "recording/recording_services.h"
#include "remote_harness.h"
#include "settings/settings_services.h"
#include "support/call_recorder.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/page_navigation.h"
#include "ui/shell/view_full_screen.h"

namespace {

using qar_test::Interpreter;

// The live chart page with a scrolling chart and an idle recorder.
class DisplayCommands : public ::testing::Test {
 protected:
  // The interpreter member is constructed before this runs, so these values override whatever its
  // construction set. Taking the messages last empties the queue, and a test then sees just the
  // messages of its own commands.
  void SetUp() override {
    InitColourMasks();
    InitSetupDefaults();
    Prefs.RecorderState = 0;
    Prefs.RunTraceState = 0;
    Prefs.KeyboardLock = 0;
    RemoteKeyLock = 0;
    LegacyScreenId = kLegacyTraceScreen;
    PlotRunning = 0;
    RecordViewActive = 0;
    MemoryOutputActive = 0;
    CurrentChannel = 0;
    in.messages.Take();
  }
  // These globals outlive the fixture, so a later test in the same process would otherwise start
  // with this test's screen, locks or setup.
  void TearDown() override {
    ResetRunDisplayState();
    ResetPageNavigation();
    LegacyScreenId = 0;
    RecordViewActive = 0;
    PlotRunning = 0;
    Prefs.KeyboardLock = 0;
    RemoteKeyLock = 0;
    InitSetupDefaults();
  }
  Interpreter in;
};

// The cases run in order on one interpreter, and Take() empties the queue after each. "PAGE CH" is
// accepted without an error but posts nothing. The graph type of 2 checked after the loop is the
// text display chosen by the last case.
TEST_F(DisplayCommands, PagesArePostedToTheUserInterface) {
  const struct {
    const char* command;
    std::vector<uintptr_t> codes;
  } cases[] = {
      {"PAGE SETUP\n", {kMsgShowConfigPage}}, {"PAGE CHAN\n", {kMsgShowChannelPage}},
      {"PAGE TR\n", {kMsgShowTriggerPage}},   {"PAGE CH\n", {}},
      {"PAGE SCO\n", {kMsgShowDisplayPage}},  {"SCREEN TEXTE\n", {kMsgShowDisplayPage}},
  };
  for (const auto& c : cases) {
    in.Run(c.command);
    EXPECT_EQ(in.Error(), 0) << c.command;
    EXPECT_EQ(in.messages.Take(), c.codes) << c.command;
  }
  EXPECT_EQ(::Setup.GraphType, 2);
  EXPECT_EQ(in.Run("PAGE ?\n"), ":PAGE SCOpe\n");
  // Recorded data on show: "REPLay".
  in.Run("PAGE REPLAY\n");
  EXPECT_EQ(RecordViewActive, 1);
  EXPECT_EQ(MemoryOutputActive, 1);
  const std::vector<uintptr_t> codes = in.messages.Take();
  // Replay may post other messages before the page change, so just the last one is compared. The
  // assertion stops the test first if there is none, since back() on an empty vector is undefined.
  ASSERT_FALSE(codes.empty());
  EXPECT_EQ(codes.back(), kMsgShowDisplayPage);
  EXPECT_EQ(in.Run("PAGE ?\n"), ":PAGE REPLay\n");
  EXPECT_EQ(in.Run("SCREEN ?\n"), ":SCREEN TEXTe\n");
}

// PlotRunning reads the opposite way to its name here: 0 is a scrolling chart and 1 a frozen one.
TEST_F(DisplayCommands, ScreenRunFreezesOnlyTheLiveChart) {
  EXPECT_EQ(in.Run("SCREEN:RUN ?\n"), ":SCREEN:RUN ON\n");
  in.Run("SCREEN:RUN ON\n");
  EXPECT_EQ(in.Error(), 0);
  EXPECT_EQ(PlotRunning, 0) << "already scrolling";
  in.Run("SCREEN:RUN OFF\n");
  EXPECT_EQ(PlotRunning, 1);
  EXPECT_EQ(in.Run("SCREEN:RUN ?\n"), ":SCREEN:RUN OFF\n");
  in.Run("SCREEN:RUN OFF\n");
  EXPECT_EQ(PlotRunning, 1) << "already frozen";
  in.Run("SCREEN:RUN ON\n");
  EXPECT_EQ(PlotRunning, 0);
  // The chart is left frozen for the refused commands below. If one of the "ON" commands took
  // effect, PlotRunning would drop to 0 and the last check would fail.
  in.Run("SCREEN:RUN OFF\n");
  EXPECT_EQ(PlotRunning, 1);
  // The XY display, the record view and another screen: context error.
  ::Setup.GraphType = 1;
  in.Run("SCREEN:RUN ON\n");
  EXPECT_EQ(in.Error(), kContextError);
  ::Setup.GraphType = 0;
  RecordViewActive = 1;
  in.Run("SCREEN:RUN ON\n");
  EXPECT_EQ(in.Error(), kContextError);
  RecordViewActive = 0;
  LegacyScreenId = 0;
  in.Run("SCREEN:RUN ON\n");
  EXPECT_EQ(in.Error(), kContextError);
  EXPECT_EQ(PlotRunning, 1);
}

TEST_F(DisplayCommands, BaseSpeedIsStoredAlsoWhenRefused) {
  const uint8_t saved_edition = HardwareEdition;
  HardwareEdition = 4;  // as from the start-up on: no paper speed limits
  const struct {
    const char* command;
    uint8_t error;
    uint32_t index;
    const char* reply;
  } cases[] = {
      {"BASESPEED:SPEED 25,MM_H\n", kProhibitedArgument, 5, ":BASESPEED:SPEED   1,MM_M\n"},
      {"BASESPEED:SPEED 25,MM_S\n", 0, 15, ":BASESPEED:SPEED  25,MM_S\n"},
      {"BASESPEED:SPEED 20,MM_M\n", 0, 9, ":BASESPEED:SPEED  20,MM_M\n"},
      {"BASESPEED:SPEED 200,MM_S\n", 0, 18, ":BASESPEED:SPEED 200,MM_S\n"},
      {"BASESPEED:SPEED 3,MM_S\n", kProhibitedArgument, 10, ":BASESPEED:SPEED   1,MM_S\n"},
      {"BASESPEED:NONE\n", 0, 128, ":BASESPEED:NONE \n"},
  };
  // The error is read before the query, which is a message of its own. A refused speed still
  // changes the setup: 3 mm/s gives an error, yet index 10 is stored and reads back as 1 mm/s.
  // Index 128 stands for no base speed.
  for (const auto& c : cases) {
    in.Run(c.command);
    EXPECT_EQ(in.Error(), c.error) << c.command;
    EXPECT_EQ(::Setup.BaseSpeed, c.index) << c.command;
    EXPECT_EQ(in.Run("BASESPEED ?\n"), c.reply) << c.command;
  }
  // Without the edition byte the paper limits apply: 50 mm/s at most.
  HardwareEdition = 0;
  // With the limits off this command stored index 18; here it is held at 16.
  in.Run("BASESPEED:SPEED 200,MM_S\n");
  EXPECT_EQ(::Setup.BaseSpeed, 16u);
  // The fixture does not restore this byte. The EXPECT checks above carry on after a failure, so
  // this line is still reached.
  HardwareEdition = saved_edition;
}

TEST_F(DisplayCommands, TextSpeedAndTimeBase) {
  ::Setup.TextSpeedIndex = 27;
  in.Run("TEXTSPEED 2,SEC\n");
  EXPECT_EQ(in.Error(), 0);
  // The seconds follow each other in the table: 2 s is 29, 5 s is 30 and 10 s is 31.
  EXPECT_EQ(::Setup.TextSpeedIndex, 29);
  EXPECT_EQ(in.Run("TEXTSPEED ?\n"), ":TEXTSPEED   2,Sec\n");
  // From index 28 on an out-of-unit period stands as an error.
  in.Run("TEXTSPEED 100,SEC\n");
  EXPECT_EQ(in.Error(), kProhibitedArgument);
  EXPECT_EQ(::Setup.TextSpeedIndex, 29);
  // An index past the table is never stored.
  ::Setup.TextSpeedIndex = 20;
  // Starting from index 20, below the limit of 28, shows that this refusal comes from the end of
  // the table and not from the slow text speed.
  in.Run("TEXTSPEED 500,MIN\n");
  EXPECT_EQ(in.Error(), kProhibitedArgument);
  EXPECT_EQ(::Setup.TextSpeedIndex, 20);
  in.Run("TEXTSPEED:EXT\n");
  EXPECT_EQ(::Setup.ExternalSpeedOn, 1);
  EXPECT_EQ(::Setup.PulsesPerMmTenths, 160);
  EXPECT_EQ(in.Run("TEXTSPEED ?\n"), ":TEXTSPEED:EXT \n");
  in.Run("SPEED:LOGEXT 25.5\n");
  // The field counts tenths of a pulse per mm, so 25.5 is stored as 255 and the 160 above means
  // 16.0.
  EXPECT_EQ(::Setup.PulsesPerMmTenths, 255);

  // Drops anything the text speed commands posted, so that the comparison below sees the time base
  // command alone.
  in.messages.Take();
  in.Run("SCREEN:TIMEBASE 5,SEC\n");
  EXPECT_EQ(in.Error(), 0);
  EXPECT_EQ(::Setup.ScreenSpeedIndex, 30u);
  EXPECT_EQ(::Setup.SetupByte4E8F, 0);
  EXPECT_EQ(in.Run("SCREEN:TIMEBASE ?\n"), ":SCREEN:TIMEBASE   5,Sec\n");
  EXPECT_EQ(TimeBaseIndex, 30) << "the chart runs at the new time base";
  EXPECT_EQ(in.messages.Take(), std::vector<uintptr_t>{kMsgShowDisplayPage});
  // A period of 0 selects the automatic time base, while the 5 s above cleared the same byte.
  in.Run("SCREEN:TIMEBASE 0,SEC\n");
  EXPECT_EQ(::Setup.SetupByte4E8F, 1) << "automatic time base";
}

// A value outside the list: refused while the text speed is 25 or more,
// else index 0 goes to the chart, which runs at its lowest time base.
TEST_F(DisplayCommands, TimeBaseOutsideTheListStoresIndexZeroUnderASlowTextSpeed) {
  ::Setup.ScreenSpeedIndex = 30;
  in.Run("SCREEN:TIMEBASE 3,SEC\n");
  EXPECT_EQ(in.Error(), kProhibitedArgument) << "factory text speed 1 s";
  EXPECT_EQ(::Setup.ScreenSpeedIndex, 30u);
  ::Setup.TextSpeedIndex = 24;
  in.Run("SCREEN:TIMEBASE 3,SEC\n");
  EXPECT_EQ(in.Error(), 0);
  // The index 0 is raised to 25 for the chart, and the setup holds the raised value too.
  EXPECT_EQ(::Setup.ScreenSpeedIndex, 25u);
  EXPECT_EQ(TimeBaseIndex, 25);
  in.Run("SCREEN:TIMEBASE 10,SEC\n");
  EXPECT_EQ(::Setup.ScreenSpeedIndex, 31u);
  // A step the unit does not offer, inside the table: cleared and stored.
  in.Run("SCREEN:TIMEBASE 100,SEC\n");
  EXPECT_EQ(in.Error(), 0);
  // 100 is the seventh step of 1, 2, 5, 10, 20, 50, 100. Seconds start at index 28, so 28 + 6
  // gives 34.
  EXPECT_EQ(::Setup.ScreenSpeedIndex, 34u);
}

// From the factory setup (text speed 1 s) a client on the command port sets
// every period the list offers; a value outside the list still stands as an
// error there.
TEST(TextSpeedLink, AClientSetsEveryListedTextSpeedFromTheFactorySetup) {
  qar_test::Link link;
  plat::net::Socket c = link.Connect();
  // Waits until the connection has put the instrument into remote state before the first command
  // is sent.
  ASSERT_TRUE(link.WaitFor([] { return RemoteActiveFlag.load() == 1; }));
  // The unit is the short form the client sends; the word is the spelling expected in the reply.
  const struct {
    const char* unit;
    const char* word;
    std::vector<int> values;
  } units[] = {
      {"MIC", "MICro", {1, 2, 5, 10, 20, 50, 100, 200, 500}},
      {"MIL", "MILlisec", {1, 2, 5, 10, 20, 50, 100, 200, 500}},
      {"SEC", "Sec", {1, 2, 5, 10, 20, 50}},
      {"MIN", "MIn", {1, 2, 5, 10, 20}},
      {"HO", "HOurs", {1}},
  };
  for (const auto& u : units)
    for (int v : u.values) {
      // Whether a period is refused can depend on the speed already set, so each one starts again
      // from the factory setup and not from the previous period.
      InitSetupDefaults();
      const std::string command = "TEXTSPEED " + std::to_string(v) + "," + u.unit;
      char reply[64];
      std::snprintf(reply, sizeof reply, ":ERROR  0\n:TEXTSPEED %3d,%s\n", v, u.word);
      // Three commands give two reply lines, as setting a speed answers nothing. "ERR ?" directly
      // follows the set command because it reports the message before it.
      EXPECT_EQ(link.Ask(c, command + "\nERR ?\nTEXTSPEED ?\n", 2), reply) << command;
    }
  InitSetupDefaults();
  EXPECT_EQ(link.Ask(c, "TEXTSPEED 3,SEC\nERR ?\nTEXTSPEED ?\n", 2), ":ERROR  3\n:TEXTSPEED   1,Sec\n");
  InitSetupDefaults();
}

TEST_F(DisplayCommands, GridsAndGraticule) {
  in.Run("GRID 2,G10COARSE\n");
  EXPECT_EQ(in.Error(), 0);
  EXPECT_EQ(::Setup.GridLayout.GridCount, 2);
  EXPECT_EQ(::Setup.GraticuleMode, 2);
  // This field selects coarse (1) or fine (0) rather than switching the graticule on or off.
  EXPECT_EQ(::Setup.GraticuleOn, 1) << "coarse";
  EXPECT_EQ(in.Run("GRATICULE ?\n"), ":GRATICULE G10,COarse\n");
  in.Run("GRID 3,G5FINE\n");
  EXPECT_EQ(::Setup.GraticuleMode, 1);
  EXPECT_EQ(::Setup.GraticuleOn, 0) << "fine";
  // More grids than channels: one grid.
  in.Run("GRID 204,WOUT\n");
  EXPECT_EQ(::Setup.GridLayout.GridCount, 1);
  in.Run("GRID 3,WOUT\n");
  // The reply has one LENGTH entry for each grid, three here.
  EXPECT_EQ(in.Run("GRID:LENGTH ?\n"), ":GRID:LENGTH A faire;LENGTH A faire;LENGTH A faire\n");
  in.Run("GRID:LENGTH 5,0,0\n");
  EXPECT_EQ(in.Error(), kProhibitedArgument);
  in.Run("GRID:LENGTH 4,0,0\n");
  EXPECT_EQ(in.Error(), 0);

  in.Run("GRID:CHANNEL A3,9,2\n");
  EXPECT_EQ(in.Error(), 0);
  EXPECT_EQ(CurrentChannel, 2);
  // Channel A3 is index 2. Grid 9 was asked for and is cut to the grid count of 3; the last
  // argument goes to ChannelGridIndex unchanged. The command also makes A3 the current channel,
  // which the query then reports.
  EXPECT_EQ(::Setup.GridLayout.ChannelGrid[2], 3) << "at most the grid count";
  EXPECT_EQ(::Setup.ChannelGridIndex[2], 2);
  EXPECT_EQ(in.Run("GRID:CHANNEL ?\n"), ":GRID:CHANNEL A3, 3, 2\n");
  // "ALL" and "LOG" name no single channel: nothing changes.
  in.Run("GRID:CHANNEL ALL,1,1;:GRID:CHANNEL LOG,1,1\n");
  EXPECT_EQ(in.Error(), 0);
  EXPECT_EQ(CurrentChannel, 2);
  EXPECT_EQ(::Setup.ChannelGridIndex[0], 1);

  in.Run("GRID:LOG 8,120,DOWN\n");
  EXPECT_EQ(::Setup.ValidChannels.LogicChannelCount, 8);
  EXPECT_EQ(::Setup.LogicTraceHeight, 120);
  EXPECT_EQ(in.Run("GRID:LOG ?\n"), ":GRID:LOG  8,120,DOWN\n");
  in.Run("GRID:XY L250\n");
  EXPECT_EQ(in.Run("GRID:XY ?\n"), ":GRID:XY L250\n");
}

TEST_F(DisplayCommands, ColoursFromPercentages) {
  CurrentChannel = 4;
  in.Run("COLOR 100,0,0\n");
  // The percentages come in the order blue, green, red, the reverse of MakeColour's arguments.
  EXPECT_EQ(::Setup.ChannelColour[4], MakeColour(0, 0, 255)) << "full blue";
  in.Run("COLOR 0,50,50\n");
  EXPECT_EQ(::Setup.ChannelColour[4], MakeColour(127, 127, 0));
  // Both conversions drop the fraction: 50 % of 255 is stored as 127, and 127 of 255 reads back as
  // 49 %.
  EXPECT_EQ(in.Run("COLOR ?\n"), ":COLOR   0, 49, 49\n");
  in.Run("COLOR 250,50,50\n");
  EXPECT_EQ(in.Error(), kNumberOutOfRange);
  // One value out of range refuses the whole command, so the two valid percentages are not applied
  // either.
  EXPECT_EQ(::Setup.ChannelColour[4], MakeColour(127, 127, 0));

  in.Run("DEFLOG 3,0,100,0,'Pump'\n");
  EXPECT_EQ(in.Error(), 0);
  // Logic channels are numbered from 1 in the command and from 0 in the setup, so channel 3 is
  // index 2.
  EXPECT_EQ(std::string(::Setup.LogicChannelNames[2], 4), "Pump");
  EXPECT_EQ(::Setup.LogicColours[2], MakeColour(0, 255, 0));
  // Six bytes take the terminator along, which ends the name in the reply.
  std::memcpy(::Setup.LogicChannelNames[0], "Valve", 6);
  ::Setup.LogicColours[0] = MakeColour(255, 0, 0);
  // The query answers for channel 1, although channel 3 was the last one defined.
  EXPECT_EQ(in.Run("DEFLOG ?\n"), ":DEFLOG   1,  0,  0,100,'Valve'\n");
  // A full 20-character name has no terminator and is never read past.
  in.Run("DEFLOG 1,0,0,0,'ABCDEFGHIJKLMNOPQRSTUVWXYZ'\n");
  EXPECT_EQ(std::string(::Setup.LogicChannelNames[0], 20), "ABCDEFGHIJKLMNOPQRST");
  EXPECT_EQ(in.Run("DEFLOG ?\n"), ":DEFLOG   1,  0,  0,  0,'ABCDEFGHIJKLMNOPQRST'\n");
}

TEST_F(DisplayCommands, ChartOptionsAndDirectPlot) {
  in.Run("CHART:TITLE 'Line 4 pressure   '\n");
  // The blanks at the end of the title do not appear in the reply.
  EXPECT_EQ(in.Run("CHART:TITLE ?\n"), ":CHART:TITLE 'Line 4 pressure'\n");
  in.Run("CHART:DATE REL;:CHART:BOUNDARY WITH;:RDCBINARY:BMP WITH\n");
  EXPECT_EQ(::Setup.ChartDateOn, 1);
  EXPECT_EQ(::Setup.ChartBoundaryOn, 1);
  EXPECT_EQ(::Setup.ScreenshotFormat, 1);
  in.Run("RDCBINARY:TYPE NAME,NONUMBER,MINMAX\n");
  EXPECT_EQ(in.Run("RDCBINARY:TYPE ?\n"), ":RDCBINARY:TYPE NAme,NOnumber,MINMAX\n");
  // The full-screen state the view pages read, and the page shown again;
  // the query answers the chart's own full-screen byte.
  in.messages.Take();
  in.Run("SCREEN:FT BOUNON,FULLON\n");
  EXPECT_EQ(::Setup.ParameterTablesShown, 1);
  EXPECT_EQ(ViewFullScreen.load(), 1);
  EXPECT_EQ(in.messages.Take(), std::vector<uintptr_t>{kMsgShowDisplayPage});
  EXPECT_EQ(in.Run("SCREEN:FT ?\n"), ":SCREEN:FT BOUNON,FULLOFF\n");
  ToggleFullScreen();
  EXPECT_EQ(in.Run("SCREEN:FT ?\n"), ":SCREEN:FT BOUNON,FULLON\n");
  in.Run("SCREEN:FT BOUNOFF,FULLOFF\n");
  EXPECT_EQ(ViewFullScreen.load(), 0);
  EXPECT_EQ(FullScreenFlag.load(), 1) << "the chart's byte is not the view's";

  // Memory mode refuses the direct plot, set and query.
  ::Setup.MemoryMode = 1;
  in.Run("DIRECTPLOT TEXTE\n");
  EXPECT_EQ(in.Error(), kProhibitedArgument);
  in.Run("PAPMODE ?\n");
  EXPECT_EQ(in.Error(), kProhibitedArgument);
  ::Setup.MemoryMode = 0;
  in.Run("DIRECTPLOT TEXTE\n");
  EXPECT_EQ(::Setup.DirectPlotOn, 1);
  in.Run("DIRECTPLOT XY\n");
  EXPECT_EQ(::Setup.DirectPlotOn, 1) << "XY is ignored";
}

// Both command names drive the same pair of locks. UiCalls() is a running total here: the repeated
// "ON" adds nothing to the first call, and the two "OFF" commands together add one more.
TEST_F(DisplayCommands, KeyboardLockOpensTheLockWindowOnce) {
  in.Run("BLOCCLAV ON\n");
  in.Run("BLOCCLAV ON\n");
  EXPECT_EQ(Prefs.KeyboardLock, 1);
  EXPECT_EQ(RemoteKeyLock, 1);
  EXPECT_EQ(in.messages.UiCalls(), 1);
  in.Run("KEYBLOCK OFF\n");
  in.Run("KEYBLOCK OFF\n");
  EXPECT_EQ(Prefs.KeyboardLock, 0);
  EXPECT_EQ(RemoteKeyLock, 0);
  EXPECT_EQ(in.messages.UiCalls(), 2);
  // The local lock alone also counts as locked.
  Prefs.KeyboardLock = 1;
  in.Run("KEYBLOCK ON\n");
  // RemoteKeyLock is still 0 at this point, so the unchanged total shows that the lock in Prefs is
  // enough to suppress the window.
  EXPECT_EQ(in.messages.UiCalls(), 2);
}

}  // namespace
