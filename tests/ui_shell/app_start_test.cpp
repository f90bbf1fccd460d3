// The start-up of the user interface: the App, its host with the cover page,
// the failures that leave no host, and the cover page's five seconds.
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <utility>

#include "acquisition/background_services.h"
#include "acquisition/fpga.h"
#include "acquisition/module_bus.h"
#include "core/battery.h"
#include "core/main_window.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/setup_files.h"
#include "platform/hw/instrument.h"
#include "platform/os/codepage.h"
#include "platform/os/process.h"
#include "platform/xaml/text_block.h"
#include "recording/recording_services.h"
#include "support/frame_reading.h"
#include "support/shell_fixture.h"
#include "ui/shell/live_instances.h"
#include "ui/shell/page_garde.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui/shell/window_timers.h"

namespace {

using plat::xaml::Application;
using plat::xaml::Grid;
using plat::xaml::TextBlock;
using plat::xaml::UserControl;
using qar_test::ShellTest;

std::string ChildText(Grid* grid, size_t i) {
  auto* t = grid ? dynamic_cast<TextBlock*>(grid->Children().At(i)) : nullptr;
  return t ? plat::Utf16ToUtf8(t->GetText()) : "(no text block)";
}

bool Collapsed(const plat::xaml::UIElement* e) { return e && e->GetVisibility() == plat::xaml::Visibility::Collapsed; }

TEST_F(ShellTest, StartsOnTheCoverPageInItsHostWindow) {
  ModuleCount = 3;
  StartShell();
  ASSERT_NE(AppInstance, nullptr);
  ASSERT_NE(VisualHost, nullptr);
  EXPECT_EQ(MainWindow, VisualHost->Window());
  EXPECT_EQ(MainWindow.load()->Title(), "QAR810");
  EXPECT_EQ(AppInstance->PageShown, 0);
  EXPECT_EQ(CurrentPageId, 0u);
  auto* cover = dynamic_cast<UserControl*>(VisualHost->Root());
  ASSERT_NE(cover, nullptr);
  EXPECT_EQ(cover->ClassName(), "Page_Garde");
  EXPECT_EQ(CoverPage.get(), cover);
  EXPECT_TRUE(WindowTimerRunning(kTimerCover));

  // The cover content: the texts the page fills at load.
  Grid* grid = PageGrid();
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->Children().Count(), 15u);
  EXPECT_EQ(ChildText(grid, 7), "QAR810");
  EXPECT_EQ(ChildText(grid, 11), "Version :  2.10(HW2.4)");
  EXPECT_EQ(ChildText(grid, 13), "Num\xc3\xa9ro de s\xc3\xa9rie 4321");
  EXPECT_EQ(ChildText(Find<Grid>(cover, "grdImprimante").get(), 2), "Nombre de Voies : 60");
  EXPECT_TRUE(Collapsed(Find<Grid>(cover, "grdResistance").get()));
  EXPECT_TRUE(Collapsed(Find<Grid>(cover, "grdPT100").get()));
  // Nothing went wrong at start-up: the report is shown, and empty.
  EXPECT_FALSE(Collapsed(grid->Children().At(14)));
  EXPECT_EQ(ChildText(grid, 14), "");

  // The window parameters the App gave its host.
  HostWindowParameters p;
  EXPECT_EQ(AppInstance->GetWindowParameters(&p), kHrOk);
  EXPECT_EQ(p.style, kWsVisible);
  EXPECT_EQ(p.ex_style, kWsExTopmost);
  EXPECT_EQ(plat::Utf16ToUtf8(p.title), "QAR810");
  EXPECT_EQ(AppInstance->GetWindowParameters(nullptr), kHrInvalidArg);
}

TEST_F(ShellTest, TheCoverOfTheTenInputModelAndItsStartUpReport) {
  ModelFlag = 1;
  AppConfig.SerialNumber = 65535;  // no "ConfApp.bin"
  AppConfig.ForceSimulation = 1;
  FpgaStartupErrorFlag = 1;
  Prefs.Language = 1;
  StartShell();
  Grid* grid = PageGrid();
  auto* cover = dynamic_cast<UserControl*>(VisualHost->Root());
  EXPECT_EQ(ChildText(grid, 7), "QAR710");
  EXPECT_TRUE(Collapsed(Find<Grid>(cover, "grdImprimante").get()));
  EXPECT_EQ(ChildText(grid, 13), "Serial number 65535");
  EXPECT_EQ(ChildText(grid, 14), "Errors Serial number\nErrors Xilinx #1\nDemo mode");
  FpgaStartupErrorFlag = 0;
}

TEST_F(ShellTest, TheStartUpReportNamesTheFailedCalibrationChecks) {
  struct Case {
    uint8_t error;
    uint16_t status;
    const char* report;
  };
  // The letters come in the order Pt100, gain, offset, factory file, module
  // EEPROMs; each part of the report is a line of its own.
  const Case cases[] = {
      {1, 0x0000, "Error:"},
      {1, 0x0001, "Error:G "},
      {1, 0x000F, "Error:Pt G O F "},
      {1, 0x0010, "Error:Ti "},
      {1, 0x2000, "Error:Ti "},
      {1, 0x4000, "Error:"},  // above the module bits
      {1, 0x3FFF, "Error:Pt G O F Ti "},
      {0, 0x000F, ""},  // the checks passed after all: nothing to report
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.error) << " " << c.status);
    ResetShellStandIn();
    CalibrationError = c.error;
    CalibrationStatus = c.status;
    StartShell();
    EXPECT_EQ(ChildText(PageGrid(), 14), c.report);
  }
  for (const auto& [language, report] :
       {std::pair<uint8_t, const char*>{0, "Erreurs Xilinx #3\nError:Pt O "}, {1, "Errors Xilinx #3\nError:Pt O "}}) {
    ResetShellStandIn();
    FpgaStartupErrorFlag = 3;
    CalibrationError = 1;
    CalibrationStatus = 0x0006;
    Prefs.Language = language;
    StartShell();
    EXPECT_EQ(ChildText(PageGrid(), 14), report);
    EXPECT_TRUE(VisualHost->SavePng(QAR_BINARY_DIR "/ui_cover_report_" + std::string(language ? "en" : "fr") + ".png"));
    // The report reads on a ground of its own, whatever the picture under it.
    qar_test::ExpectReadable(VisualHost->Frame(), PageGrid()->Children().At(14), report);
  }
  FpgaStartupErrorFlag = 0;
}

// A setup file the start-up refused: the report tells where the user's
// bytes went, in the user's language; a setup path that is no file is told.
TEST_F(ShellTest, TheStartUpReportTellsOfARefusedSetupFile) {
  root_.Write("flashdisk/qar810.cnf", "not a setup");
  LoadConfigFiles();
  for (const auto& [language, report] : {std::pair<uint8_t, const char*>{0,
                                                                         "Config. refus\xc3\xa9"
                                                                         "e, copie : qar810.cnf.refused"},
                                         {1, "Setup refused, kept as: qar810.cnf.refused"}}) {
    ResetShellStandIn();
    Prefs.Language = language;
    StartShell();
    EXPECT_EQ(ChildText(PageGrid(), 14), report);
    EXPECT_TRUE(VisualHost->SavePng(QAR_BINARY_DIR "/ui_cover_setup_refused_" + std::to_string(language) + ".png"));
  }
  std::filesystem::remove(root_.Host("flashdisk/qar810.cnf.refused"));
  std::filesystem::create_directories(root_.Host("flashdisk/qar810.cnf"));
  LoadConfigFiles();
  ResetShellStandIn();
  Prefs.Language = 1;
  StartShell();
  EXPECT_EQ(ChildText(PageGrid(), 14), "qar810.cnf is not a file");
  ResetSetupFileState();
}

// A damaged preferences file (another size than 1,920 bytes) is kept aside
// and told as the setup file is; a preferences path that is no file is told.
TEST_F(ShellTest, TheStartUpReportTellsOfADamagedPreferencesFile) {
  for (const auto& [language, report] : {std::pair<uint8_t, const char*>{0,
                                                                         "Pr\xc3\xa9"
                                                                         "f. refus\xc3\xa9"
                                                                         "es, copie : qar810.bbb.refused"},
                                         {1, "Preferences refused, kept as: qar810.bbb.refused"}}) {
    std::filesystem::remove(root_.Host("flashdisk/qar810.bbb.refused"));
    std::string prefs(100, '\0');
    prefs[0] = static_cast<char>(language);  // the file's own language is taken
    root_.Write("flashdisk/qar810.bbb", prefs);
    LoadConfigFiles();
    ResetShellStandIn();
    StartShell();
    EXPECT_EQ(ChildText(PageGrid(), 14), report);
    EXPECT_TRUE(VisualHost->SavePng(QAR_BINARY_DIR "/ui_cover_prefs_refused_" + std::to_string(language) + ".png"));
  }
  std::filesystem::remove(root_.Host("flashdisk/qar810.bbb"));
  std::filesystem::create_directories(root_.Host("flashdisk/qar810.bbb"));
  LoadConfigFiles();
  ResetShellStandIn();
  Prefs.Language = 1;
  StartShell();
  EXPECT_EQ(ChildText(PageGrid(), 14), "qar810.bbb is not a file");
  ResetSetupFileState();
}

// The program's own start-up on a new data root: the simulated unit leaves
// the factory calibrated, so the cover shows its serial number and no report;
// a unit without its calibration, or with a damaged file, shows the report.
TEST_F(ShellTest, ANewUnitStartsCalibratedAndAMissingOrDamagedFileGivesTheReport) {
  struct Case {
    const char* hardware;
    const char* damaged_file;  // written over the factory's after power-on
    std::string damage;
    const char* serial_line;
    const char* report;
  };
  const std::vector<uint8_t> image = plat::hw::FactoryCalibrationImage();
  const std::string factory(image.begin(), image.end());
  const Case cases[] = {
      {"", nullptr, "", "Num\xc3\xa9ro de s\xc3\xa9rie 1234", ""},
      {"serial = 777\n", nullptr, "", "Num\xc3\xa9ro de s\xc3\xa9rie 777", ""},
      {"calibration = missing\n", nullptr, "", "Num\xc3\xa9ro de s\xc3\xa9rie 1234", "Error:Pt G "},
      // A user calibration cut after its gain words: no resistance points.
      {"", "flashdisk/Etal01234.bin", factory.substr(0, 38), "Num\xc3\xa9ro de s\xc3\xa9rie 1234", "Error:Pt "},
      {"", "flashdisk/ConfApp.bin", "", "Num\xc3\xa9ro de s\xc3\xa9rie 65535",
       "Erreurs Num\xc3\xa9ro de s\xc3\xa9rie\nError:Pt G "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.hardware) + (c.damaged_file ? c.damaged_file : ""));
    qar_test::EngineOptions o;
    o.start = false;
    o.hardware_file = c.hardware;
    qar_test::EngineHarness engine(o);
    if (c.damaged_file) engine.root().Write(c.damaged_file, c.damage);
    engine.Start();
    StartShell();
    EXPECT_EQ(ChildText(PageGrid(), 13), c.serial_line);
    EXPECT_EQ(ChildText(PageGrid(), 14), c.report);
  }
}

// The printer font comes with the program: a new data root has it, and the
// cover names a missing file only when it was taken away.
TEST_F(ShellTest, WithoutThePrinterFontTheCoverReportsAMissingFile) {
  for (const auto& [language, report] :
       {std::pair<uint8_t, const char*>{0, "Erreurs Fichier manquant"}, {1, "Errors Missing file"}}) {
    SCOPED_TRACE(int(language));
    qar_test::EngineOptions o;
    o.start = false;
    o.hardware_file = "";
    qar_test::EngineHarness engine(o);
    ASSERT_TRUE(engine.root().Exists("flashdisk/police.bin"));
    std::filesystem::remove(engine.root().Host("flashdisk/police.bin"));
    engine.Start();
    Prefs.Language = language;
    StartShell();
    EXPECT_EQ(ChildText(PageGrid(), 14), report);
    EXPECT_TRUE(VisualHost->SavePng(QAR_BINARY_DIR "/ui_cover_missing_font_" + std::to_string(language) + ".png"));
    ResetShellStandIn();
  }
}

TEST_F(ShellTest, TheCoverTimerShowsTheMainPageOfTheDisplayMode) {
  struct Case {
    uint8_t network_mode, graph_type;
    uint32_t page;
    const char* cls;
  };
  const Case cases[] = {{0, 0, kPageFt, "Page_Ft"},
                        {0, 1, kPageXY, "Page_XY"},
                        {0, 2, kPageDMM810, "Page_DMM810"},
                        {0, 7, kPageFt, "Page_Ft"},
                        {1, 1, kPageVisualisationEPA, "Page_VisualisationEPA"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cls);
    ResetShellStandIn();
    plat::ClearProcessLog();
    ::Setup.NetworkAnalysisMode = c.network_mode;
    ::Setup.GraphType = c.graph_type;
    MemoryOutputActive = 1;
    StartShell();
    Advance(kCoverDelayMs - 1);
    EXPECT_EQ(CurrentPageId, 0u);
    Advance(2);
    EXPECT_EQ(CurrentPageId, c.page);
    ASSERT_NE(ShownPage(), nullptr);
    EXPECT_EQ(ShownPage()->ClassName(), c.cls);
    EXPECT_FALSE(CoverPage);
    EXPECT_EQ(MemoryOutputActive, 0);
    EXPECT_FALSE(WindowTimerRunning(kTimerCover));
  }
  // The shell started, and the web pages installed since they were missing.
  const auto log = plat::ProcessLog();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].path, u"\\windows\\explorer.exe");
  EXPECT_EQ(log[1].path, u"\\Windows\\WCELOAD.EXE");
  EXPECT_EQ(log[1].args, u"/noui /noaskdest /nodelete \\FlashDisk\\SmartDeviceCab1.CAB");
}

TEST_F(ShellTest, AnEarlierPageChangeStopsTheCoverTimer) {
  root_.Write("flashdisk/www/index.html", "<html/>");
  plat::ClearProcessLog();
  StartShell();
  ASSERT_EQ(ShowPage(kPageHome), kHrOk);
  EXPECT_FALSE(CoverPage);
  EXPECT_FALSE(WindowTimerRunning(kTimerCover));
  Advance(kCoverDelayMs + 10);
  EXPECT_EQ(CurrentPageId, kPageHome);
  EXPECT_TRUE(plat::ProcessLog().empty());
}

TEST_F(ShellTest, TouchingTheCoverBringsTheBacklightBack) {
  Prefs.Brightness = 20;
  Prefs.BacklightAutoOff = 0;
  StartShell();
  SetBacklightLevel(3);  // dimmed
  ASSERT_TRUE(Tap(PageGrid()->Children().At(7)));
  EXPECT_EQ(BacklightLevel, 20);
}

TEST_F(ShellTest, ARegistrationFailureLeavesNoHost) {
  // The last class of the table is taken already: its registration fails.
  ASSERT_EQ(Application::Instance().RegisterUserControl("Bargraph", 101, [] { return UserControl::Create().Detach(); }),
            kHrOk);
  EXPECT_TRUE(HrFailed(CreateApp(nullptr)));
  ASSERT_NE(AppInstance, nullptr);
  EXPECT_EQ(Application::Instance().RegisteredCount(), 94u);
  EXPECT_EQ(Application::Instance().Resources(), nullptr);
  EXPECT_EQ(VisualHost, nullptr);
  EXPECT_EQ(StartAppHost(), kHrFail);
  EXPECT_EQ(MainWindow, nullptr);
  EXPECT_EQ(RunApp(), kHrFail);  // a processing loop needs a host
  EXPECT_EQ(ShowPage(kPageHome), kHrUnexpected);
  EXPECT_EQ(OpenWindow(kWndAlarme), kHrFail);
}

TEST_F(ShellTest, WithoutAnAppEveryEntryFails) {
  EXPECT_EQ(StartAppHost(), kHrFail);
  EXPECT_EQ(MainWindow, nullptr);
  EXPECT_EQ(RunApp(), kHrFail);
  EXPECT_EQ(ShowPage(kPageHome), kHrFail);
  EXPECT_EQ(OpenWindow(kWndAlarme), kHrFail);
  EXPECT_EQ(OpenMessageWindow(kWndErreur), kHrFail);
  EXPECT_EQ(CurrentPageId, 0u);
}

TEST_F(ShellTest, RunAppMakesTheSharedObjectsAndRunsTheLoopUntilQuit) {
  StartShell();
  plat::PostQuitMessage(0);
  EXPECT_EQ(RunApp(), kHrOk);
  EXPECT_EQ(SharedApplication, XamlApplication);
  EXPECT_TRUE(DimBrush);
}

TEST_F(ShellTest, MessageWindowsWaitForTheFirstPage) {
  StartShell();
  PowerQuestionOpen = 1;
  LowBatteryLatched = 1;
  EXPECT_EQ(OpenMessageWindow(kWndErreur), kHrOk);
  EXPECT_EQ(MessageWindowDepth(), 0u);
  EXPECT_EQ(PowerQuestionOpen, 0);
  EXPECT_EQ(LowBatteryLatched, 0);  // the battery monitor will report again

  ASSERT_EQ(ShowPage(kPageHome), kHrOk);
  EXPECT_EQ(AppInstance->PageShown, 1);
  plat::Cp1252ToUtf16("Batterie faible", ErrorText, std::size(ErrorText));
  EXPECT_EQ(OpenMessageWindow(kWndErreur), kHrOk);
  ASSERT_EQ(MessageWindowDepth(), 1u);
  EXPECT_EQ(MessageControls[0]->ClassName(), "Wnd_Erreur");
  EXPECT_EQ(Find<TextBlock>(MessageControls[0].get(), "txtErreur")->GetText(), u"Batterie faible");
  EXPECT_EQ(OpenMessageWindow(kWndSuppl), kHrFalse);
  EXPECT_EQ(MessageWindowDepth(), 1u);
}

}  // namespace
