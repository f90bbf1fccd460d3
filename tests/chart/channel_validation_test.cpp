// Switching a channel on or off: the channel the power-network analysis
// shifts to, the set toggled, the channels on paper listed anew during a
// trace print (a direct recording with a printer: a channel switched on by
// the command port prints from that line on, the others go on printing),
// the legacy screens redrawn; and the legacy screens' refresh.
#include "chart/channel_validation.h"

#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "acquisition/module_bus.h"
#include "acquisition/run_key.h"
#include "chart/chart_buffers.h"
#include "chart/chart_columns.h"
#include "chart/chart_layout.h"
#include "chart/paper_drive.h"
#include "chart/paper_trace.h"
#include "chart/print_annotations.h"
#include "chart/print_state.h"
#include "chart/text_print.h"
#include "core/channel_set.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/setup_rules.h"
#include "platform/hw/printer.h"
#include "platform/os/socket.h"
#include "remote/remote_link.h"
#include "settings/legacy_menu.h"
#include "settings/logic_handlers.h"
#include "support/paper_recording.h"

namespace {

namespace hw = plat::hw;

class ChannelValidation : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = std::make_unique<SetupBlock>(::Setup);
    InitSetupDefaults();
    ResetLegacyMenuState();
    ResetLogicPageState();
    ResetPaperTraceState();
    ResetPrintAnnotationsState();  // the list of channels on paper
    ResetTextPrintState();         // no print under way
  }
  void TearDown() override {
    ResetLegacyMenuState();
    ResetLogicPageState();
    ResetPaperTraceState();
    ResetChartBuffersState();
    ResetChartColumnsState();
    ResetChartLayoutState();
    PrintMode = 0;
    ::Setup = *saved_;
  }
  static bool Valid(int ch) { return ChannelSetTest(::Setup.ValidChannels.Set, static_cast<uint8_t>(ch)) != 0; }
  std::unique_ptr<SetupBlock> saved_;
};

TEST_F(ChannelValidation, TheChannelIsToggledWhereTheAnalysisShiftsIt) {
  struct Case {
    const char* what;
    uint8_t network, phases, channel;
    int toggled;  // -1: nothing changes
  };
  const Case cases[] = {
      {"outside the analysis", 0, 2, 5, 5},           {"single phase: one place on", 1, 0, 0, 1},
      {"single phase, from 4 on: twice", 1, 0, 3, 5}, {"three phases: two places on", 1, 1, 1, 3},
      {"three phases, from 4 on: twice", 1, 1, 2, 6}, {"the last channel", 0, 0, 243, 243},
      {"shifted past the channels", 1, 2, 241, -1},   {"past the channels", 0, 0, 244, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ::Setup.NetworkAnalysisMode = c.network;
    ::Setup.NetworkSettings.NetworkType = c.phases;
    ChannelSetClear(::Setup.ValidChannels.Set);
    ChannelSetAdd(::Setup.ValidChannels.Set, 100);
    const ChannelSet before = ::Setup.ValidChannels.Set;
    ApplyChannelValidation(c.channel, 1);  // the flag changes nothing
    for (int ch = 0; ch < 256; ++ch)
      EXPECT_EQ(ChannelSetTest(::Setup.ValidChannels.Set, static_cast<uint8_t>(ch)),
                ChannelSetTest(before, static_cast<uint8_t>(ch)) != (ch == c.toggled))
          << ch;
    // A second time switches it off again.
    ApplyChannelValidation(c.channel, 0);
    EXPECT_EQ(std::memcmp(&::Setup.ValidChannels.Set, &before, sizeof before), 0);
  }
  ::Setup.NetworkAnalysisMode = 0;
}

TEST_F(ChannelValidation, AChannelSwitchedOnStartsItsPaperTraceFromItsValueAndTheLegacyScreensFollow) {
  // Its tracked extremes and its last lines all take its present value.
  RawChannelWords[7] = 41000;
  PaperTrace.TrackedMax[7] = PaperTrace.TrackedMin[7] = 3;
  ChannelSetRemove(::Setup.ValidChannels.Set, 7);
  ApplyChannelValidation(7, 0);
  ASSERT_TRUE(Valid(7));
  EXPECT_EQ(PaperTrace.TrackedMax[7], 41000);
  EXPECT_EQ(PaperTrace.TrackedMin[7], 41000);
  // Switched off, nothing of it is touched.
  RawChannelWords[7] = 100;
  ApplyChannelValidation(7, 0);
  EXPECT_FALSE(Valid(7));
  EXPECT_EQ(PaperTrace.TrackedMax[7], 41000);

  // Without a trace print the list of channels on paper is emptied; during
  // one it holds the channels shown now.
  PrintMode = 0;
  ApplyChannelValidation(7, 0);
  EXPECT_EQ(AnnotationChannelCount, 0);
  PrintMode = 1;
  ChannelSetClear(::Setup.ValidChannels.Set);
  ChannelSetAdd(::Setup.ValidChannels.Set, 2);
  ApplyChannelValidation(9, 0);
  ASSERT_EQ(AnnotationChannelCount, 2);
  EXPECT_EQ(AnnotationChannelList[0], 2);
  EXPECT_EQ(AnnotationChannelList[1], 9);
  EXPECT_EQ(AnnotationChannelList[2], kAnnotationListEnd);
  PrintMode = 0;

  // The legacy adjustment screen is drawn again; another screen is not.
  LegacyInputMode = kInputMenu;
  for (uint8_t screen : {uint8_t(kLegacyScreenAdjustment), uint8_t(kLegacyScreenMain)}) {
    LegacyScreenId = screen;
    const uint32_t paints = MenuState.PaintCount;
    ApplyChannelValidation(9, 0);
    EXPECT_EQ(MenuState.PaintCount - paints, screen == kLegacyScreenAdjustment ? 1u : 0u) << int(screen);
  }
}

TEST_F(ChannelValidation, TheLegacyScreenRefreshRedrawsTheTraceOrRebuildsItsMenu) {
  // The trace screen: the chart cleared and drawn again.
  AllocDrawingBuffers();
  ChartFrameBuffer[10] = ChartWorkBuffer[10] = 0xFFFFFFFF;
  LegacyScreenId = kLegacyScreenTrace;
  RefreshCurrentLegacyScreen();
  EXPECT_EQ(ChartWorkBuffer[10], 0u);
  EXPECT_EQ(LogicPage.Builds, 0u);
  // The others: the logic channel count applied (at least one), and the
  // logic-channel page built again on its own screen.
  struct Case {
    uint8_t screen;
    uint32_t builds;
  };
  for (const Case c : {Case{kLegacyScreenLogicChannels, 1}, Case{kLegacyScreenChannelList, 0}}) {
    SCOPED_TRACE(int(c.screen));
    ResetLogicPageState();
    LegacyScreenId = c.screen;
    ::Setup.ValidChannels.LogicChannelCount = 0;
    RefreshCurrentLegacyScreen();
    EXPECT_EQ(::Setup.ValidChannels.LogicChannelCount, 1);
    EXPECT_EQ(LogicPage.Builds, c.builds);
  }
}

// ---- on paper ----

// The direct recording of the printer test: A1 and A2 measured every
// millisecond, in two paper bands; only A1 shown.
void PrepareDirectRecording() {
  qar_test::PrepareDirectRecording({0, 1});
  ModuleReadingState = 0;  // the module temperature reading borrows A1's slot
}
using qar_test::DotsIn;

TEST(ChannelValidationOnPaper, AChannelSwitchedOnByTheCommandPortPrintsFromThereAndTheOthersGoOn) {
  qar_test::EngineHarness engine(qar_test::WithPrinter("input.A1 = sine 1 1\ninput.A2 = dc 2\n"));
  PrepareDirectRecording();
  TogglePaperRecording();
  for (int i = 0; i < 100 && PaperDriveRunning == 0; ++i) engine.AdvanceMs(1);
  ASSERT_EQ(PaperDriveRunning.load(), 1);
  engine.AdvanceMs(1000);
  const uint64_t lines_before = hw::PrinterState().lines;
  plat::net::Socket client = plat::net::TcpConnect("127.0.0.1", RemoteListenPort(), 2000);
  ASSERT_TRUE(client.Valid());
  const std::string command = "VALid A2,ON\n";
  ASSERT_EQ(plat::net::Send(client, command.data(), command.size(), 2000), static_cast<int>(command.size()));
  for (int i = 0; i < 400 && !ChannelSetTest(::Setup.ValidChannels.Set, 1); ++i) engine.AdvanceMs(5);
  ASSERT_TRUE(ChannelSetTest(::Setup.ValidChannels.Set, 1));
  const uint64_t lines_at_command = hw::PrinterState().lines;
  engine.AdvanceMs(1000);
  TogglePaperRecording();
  const std::vector<std::string> strips = hw::PrinterStrips();
  ASSERT_EQ(strips.size(), 1u);
  hw::PrinterStripImage strip;
  ASSERT_TRUE(hw::ReadPrinterStrip(strips[0], &strip));
  std::filesystem::copy_file(strips[0], QAR_BINARY_DIR "/paper_strip_channel_switched_on.png",
                             std::filesystem::copy_options::overwrite_existing);
  ASSERT_GT(strip.height, static_cast<int>(lines_at_command) + 100);
  // A1 on every line; A2 (its band from dot 400) only from the command on,
  // each of its lines a short run at its constant level.
  for (int y = 4; y < strip.height - 4; ++y) {
    ASSERT_GT(DotsIn(strip, y, y + 1, 0, 400), 0) << "A1 on row " << y;
    const int a2 = DotsIn(strip, y, y + 1, 400, 800);
    if (y < static_cast<int>(lines_before)) {
      ASSERT_EQ(a2, 0) << "A2 before the command, row " << y;
    }
    if (y > static_cast<int>(lines_at_command) + 4) {
      ASSERT_GT(a2, 0) << "A2 after the command, row " << y;
      ASSERT_LE(a2, 4) << "A2's level, row " << y;
    }
  }
}

}  // namespace
