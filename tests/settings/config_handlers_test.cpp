// Bench mode, the reset to the factory setup, the configuration print-out and
// the recorder-mode banner.
#include "settings/config_handlers.h"

#include <gtest/gtest.h>

#include "acquisition/buzzer.h"
#include "core/setup_rules.h"
#include "settings_fixture.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui/shell/ui_utilities.h"

namespace {

// Drives the settings handlers directly and checks what they leave in the global setup, the
// preferences and the fixture's logs of calls and posted messages. Handlers that refuse to act are
// recognised by state that stays unchanged, and by the text below where they report it. Since the
// logs accumulate within a test, they are cleared before a step whose messages are checked afresh.
const char* const kStopFirst = "Arrêter le tracé ou l'acquisition";

class ConfigHandlers : public qar_test::SettingsFixture {};

TEST_F(ConfigHandlers, BenchModeOnlyWhileIdle) {
  Prefs.RunTraceState = 1;
  ChartSubMode = 2;
  ::Setup.BenchMode = 0;
  // The refusal comes before any change: the chart sub-mode keeps its 2 and no refresh is made.
  SetBenchMode(2);
  EXPECT_EQ(::Setup.BenchMode, 0);
  EXPECT_EQ(ChartSubMode, 2);
  EXPECT_EQ(PostedErrors(), std::vector<std::string>{kStopFirst});
  EXPECT_EQ(Calls("RefreshOemMode2Display"), 0);

  Prefs.RunTraceState = 0;
  messages_.Clear();
  // BenchMode ends at 0 here as in the refused call, so only the sub-mode and the refresh count
  // show that this request went through.
  SetBenchMode(2);
  EXPECT_EQ(::Setup.BenchMode, 0) << "the setup check forces bench mode off again";
  EXPECT_EQ(ChartSubMode, 0);
  EXPECT_EQ(Calls("RefreshOemMode2Display"), 1);
  EXPECT_TRUE(PostedErrors().empty());
}

TEST_F(ConfigHandlers, ResetToFactoryKeepsTheLanguage) {
  Prefs.Language = kLangItalian;
  ::Setup.PaperSpeedIndex = 3;
  ::Setup.ChannelRange[4] = 2;
  PendingToneSequence = 0;
  CreateSharedXamlObjects();
  // A colour set by hand, so that the later comparison shows the reset repainted the brush.
  ChannelBrushes[0]->SetColor(plat::xaml::Color(0xFF123456));
  ResetConfigurationToDefaults();
  EXPECT_EQ(Prefs.Language, kLangItalian);
  EXPECT_EQ(::Setup.PaperSpeedIndex, 12u);
  EXPECT_EQ(::Setup.ChannelRange[4], 9);
  EXPECT_EQ(PendingToneSequence, kToneSettingsReset);
  // The shared brushes take the factory colours.
  EXPECT_EQ(ChannelBrushes[0]->GetColor().argb, ColorToArgb(::Setup.ChannelColour[0]));
  ResetSharedXamlObjects();
}

TEST_F(ConfigHandlers, CaptionStopsThePaperAndEndsAtThePrinterTest) {
  PaperDriveRunning = 1;
  PrintCaption();
  EXPECT_EQ(PaperDriveRunning.load(), 0);
  EXPECT_EQ(Calls("ComposeSetupSummary"), 0) << "no printer: nothing composed";
  EXPECT_TRUE(messages_.Codes().empty());

  calls_.Clear();
  PaperDriveRunning = 1;
  // A busy recorder is refused before the paper is stopped, so the drive flag stays 1.
  Prefs.RecorderState = 2;
  PrintCaption();
  EXPECT_EQ(PostedErrors(), std::vector<std::string>{kStopFirst});
  EXPECT_EQ(PaperDriveRunning.load(), 1);

  Prefs.RecorderState = 0;
  messages_.Clear();
  // This model leaves even earlier: the paper keeps running and no message is posted.
  PrinterlessModel = 1;
  PrintCaption();
  EXPECT_EQ(PaperDriveRunning.load(), 1);
  EXPECT_TRUE(messages_.Codes().empty());
}

TEST_F(ConfigHandlers, ModeBanner) {
  struct Case {
    const char* what;
    uint8_t network, fft, memory, file, go_no_go, numeric;
    uint8_t banner;
    uint16_t icon;
  };
  // Rows set lower-ranking flags too, to fix the precedence: with network, FFT, memory and file
  // all 1, network analysis wins. The icon follows the numeric flag alone.
  const Case cases[] = {
      {"direct, numeric chart", 0, 0, 0, 0, 0, 1, kBannerDirect, kIconNumericChart},
      {"direct", 0, 0, 0, 0, 0, 0, kBannerDirect, kIconChart},
      {"memory", 0, 0, 1, 0, 0, 0, kBannerMemory, kIconChart},
      {"file", 0, 0, 1, 1, 0, 0, kBannerFile, kIconChart},
      {"go/no-go", 0, 0, 1, 0, 1, 1, kBannerGoNoGo, kIconNumericChart},
      {"FFT", 0, 1, 1, 1, 0, 0, kBannerFft, kIconChart},
      {"network analysis", 1, 1, 1, 1, 0, 0, kBannerNetworkAnalysis, kIconChart},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ::Setup.NetworkAnalysisMode = c.network;
    ::Setup.NetworkModeRequest = c.fft;
    ::Setup.MemoryMode = c.memory;
    ::Setup.FileRecording = c.file;
    ::Setup.GoNoGoMode = c.go_no_go;
    ::Setup.DirectPlotOn = c.numeric;
    DrawModeBanner();
    EXPECT_EQ(ModeBannerShown.load(), c.banner);
    EXPECT_EQ(DirectModeItemIcon.load(), c.icon);
  }
}

}  // namespace
