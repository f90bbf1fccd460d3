// The legacy pages driven as their keyboard and touch panel drove them: the
// page opened (a main-screen button, the toolbar, a page item), a level and
// an item chosen by soft key, its value stepped with the edit keys, the page
// left; and the setup bytes and messages each step changes. Also the numeric
// editors, the print page mode, the speed and period texts and the
// acquisition page's information.
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "acquisition/clock_time.h"
#include "acquisition/fpga_port.h"
#include "acquisition/replay_window.h"
#include "acquisition/run_display.h"
#include "acquisition/sample_periods.h"
#include "analysis/network_view.h"
#include "chart/chart_render.h"
#include "chart/chart_services.h"
#include "chart/memory_plot.h"
#include "chart/text_print.h"
#include "core/channel_groups.h"
#include "core/texts/all_texts.h"
#include "legacy_pages_fixture.h"
#include "recording/record_loading.h"
#include "recording/recording_services.h"
#include "remote/network_config.h"
#include "settings/legacy_page_values.h"
#include "settings/mode_page.h"
#include "settings/numeric_entry.h"
#include "settings/paper_page.h"
#include "settings/paper_speed.h"
#include "settings/recording_capacity.h"

namespace {

using qar_test::kStopFirst;
using qar_test::LegacyPages;

// ---- the mode page ----

TEST_F(LegacyPages, TheModeButtonOpensTheModePageWithTheMessageOfTheMode) {
  struct Case {
    uint8_t memory, file, template_mode, fft;
    const char* message;
  };
  for (const Case& c :
       {Case{0, 0, 0, 0, "Mode\ndirect "}, Case{1, 0, 0, 0, "Mode\nmémoire"}, Case{1, 0, 1, 0, "Mode\ngabarit"},
        Case{1, 1, 0, 0, "Mode\nfichier"}, Case{0, 0, 0, 1, "ANALYSE FFT"}}) {
    SCOPED_TRACE(c.message);
    messages_.Clear();
    ::Setup.MemoryMode = c.memory;
    ::Setup.FileRecording = c.file;
    ::Setup.GoNoGoMode = c.template_mode;
    ::Setup.NetworkModeRequest = c.fft;
    TouchButton(0);  // "Mode"
    EXPECT_EQ(LegacyScreenId, kLegacyScreenModePage);
    EXPECT_EQ(LegacyInputMode, kInputMenu);
    EXPECT_EQ(PostedErrors(), std::vector<std::string>{c.message});
  }
  // The items, each behind its own soft key: no FFT analysis on offer.
  EXPECT_EQ(Slots(), (std::vector<const MenuItem*>{MenuRecord(kMiModeDirect), MenuRecord(kMiModeMemory),
                                                   MenuRecord(kMiModeTemplate), MenuRecord(kMiModeFile),
                                                   MenuRecord(kMiModeNetwork)}));
  for (int k = 0; k < 5; ++k) EXPECT_EQ(MenuState.MenuKeyMap[k], k);
  EXPECT_EQ(MenuState.MenuKeyMap[5], kMenuNone);
  EXPECT_STREQ(GetLangText(*MenuLevelTitles[0]), "Mode");
}

TEST_F(LegacyPages, TheModeKeysSetTheModeAndRefuseTheNetworkAnalysis) {
  ::Setup.NetworkModeRequest = 0;
  TouchButton(0);
  messages_.Clear();
  Press(kMiModeNetwork);  // "ANALYSE" "RESEAUX": never available
  EXPECT_EQ(PostedErrors(), std::vector<std::string>{"Mode Impossible"});
  EXPECT_EQ(::Setup.NetworkAnalysisMode, 0);
  EXPECT_EQ(LegacyScreenId, kLegacyScreenModePage);  // still on the page
  ::Setup.NetworkModeRequest = 1;
  Press(kMiModeMemory);                      // leaves the page for the trace screen
  EXPECT_EQ(::Setup.NetworkModeRequest, 0);  // out of FFT mode
  EXPECT_EQ(::Setup.MemoryMode, 1);
  EXPECT_EQ(LegacyScreenId, kLegacyScreenTrace);
}

TEST_F(LegacyPages, TheModePageIsRefusedWhileRunningAndFollowsTheOptions) {
  Prefs.RecorderState = 1;
  TouchButton(0);
  EXPECT_EQ(PostedErrors(), std::vector<std::string>{kStopFirst});
  EXPECT_EQ(LegacyScreenId, kLegacyScreenMainButtons);
  Prefs.RecorderState = 0;
  // The printer-less model has no direct mode; the FFT option adds its item.
  PrinterlessModel = 1;
  FftOptionShown = 1;
  NetworkOptionShown = 0;
  OpenModePage();
  EXPECT_EQ(Slots(), (std::vector<const MenuItem*>{MenuRecord(kMiModeMemory), MenuRecord(kMiModeTemplate),
                                                   MenuRecord(kMiModeFile), MenuRecord(kMiModeFft)}));
}

// ---- the paper page ----

TEST_F(LegacyPages, ThePaperPageShowsTheSpeedAsAValueAndAUnit) {
  struct Case {
    uint32_t index;
    const char* shown;
  };
  for (const Case& c : {Case{3, " 10 mm/h"}, Case{7, " 5 mm/min"}, Case{10, " 1 mm/s"}, Case{15, " 25 mm/s"}}) {
    SCOPED_TRACE(c.index);
    ::Setup.PaperSpeedIndex = c.index;
    TouchButton(2);  // "Papier"
    EXPECT_EQ(LegacyScreenId, kLegacyScreenPaper);
    EXPECT_NE(Panel().find(c.shown), std::string::npos) << Panel();
  }
  EXPECT_EQ(std::string(PaperPage.SpeedLine).rfind("Mode F(t) Vitesse papier 25mm/s", 0), 0u) << PaperPage.SpeedLine;
  // The numeric chart shows its print period in place of the speed.
  ::Setup.DirectPlotOn = 1;
  ::Setup.TextSpeedIndex = 34;
  OpenLegacyPaperPage();
  EXPECT_EQ(MenuSlotItem(2), MenuRecord(kMiPaperPrintPeriod));
  EXPECT_NE(Panel().find("Vitesse 1 min"), std::string::npos) << Panel();
  EXPECT_EQ(KeyOf(kMiPaperSpeedLine), -1);  // the speed line takes no key
}

TEST_F(LegacyPages, PaperModeAndGraphKeysAreRefusedWhileRunning) {
  ::Setup.MemoryMode = 1;
  ::Setup.XyOutput = 1;
  ::Setup.GraphType = 0;
  OpenLegacyPaperPage();
  Press(kMiPaperMode);  // F(t) -> numeric
  EXPECT_EQ(::Setup.DirectPlotOn, 1);
  EXPECT_EQ(DirectModeItemIcon, kIconNumericChart);
  EXPECT_EQ(::Setup.GraphType, 1);  // memory mode: the graph follows the paper XY choice
  Prefs.RecorderState = 1;
  Press(kMiPaperMode);
  EXPECT_EQ(::Setup.DirectPlotOn, 1);  // switched back
  OpenLegacyPaperPage();               // the XY graph now offers "F(t)"
  Press(kMiPaperFt);
  EXPECT_EQ(::Setup.GraphType, 1);
  EXPECT_EQ(PostedErrors(), (std::vector<std::string>{kStopFirst, kStopFirst}));
  Prefs.RecorderState = 0;
  Press(kMiPaperFt);
  EXPECT_EQ(::Setup.GraphType, 0);
  EXPECT_EQ(::Setup.XyOutput, 0);
  OpenLegacyPaperPage();
  Press(kMiPaperXy);
  EXPECT_EQ(::Setup.GraphType, 1);
  EXPECT_EQ(::Setup.XyOutput, 1);
  // The paper XY choice's own handler (no item names it) behaves the same.
  Prefs.RecorderState = 1;
  ::Setup.XyOutput = 0;  // as a toggle leaves it
  OnPaperXyModeChoice(0, 0, 0);
  EXPECT_EQ(::Setup.XyOutput, 1);
  Prefs.RecorderState = 0;
  ::Setup.XyOutput = 0;
  OnPaperXyModeChoice(0, 0, 0);
  EXPECT_EQ(::Setup.GraphType, 0);  // memory mode: the graph follows
}

TEST_F(LegacyPages, TheExternalPaperClockAndItsPulsesPerMillimetre) {
  ::Setup.ExternalSpeedOn = 0;
  OpenLegacyPaperPage();
  EXPECT_EQ(KeyOf(kMiPaperPulses), -1);
  Press(kMiPaperClock);  // "Interne" -> "Externe"
  EXPECT_EQ(::Setup.ExternalSpeedOn, 1);
  OpenLegacyPaperPage();
  EXPECT_NE(std::string(PaperPage.SpeedLine).find(" externe (VL16)  16.0/mm"), std::string::npos)
      << PaperPage.SpeedLine;
  ::Setup.PulsesPerMmTenths = 160;
  Press(kMiPaperPulses);  // selects the field
  Plus();
  EXPECT_EQ(::Setup.PulsesPerMmTenths, 161);
  Press(kMiPaperPulses);  // pressed again: the next digit
  Plus();
  EXPECT_EQ(::Setup.PulsesPerMmTenths, 171);
  Press(kMiPaperPulses);
  Press(kMiPaperPulses);
  Press(kMiPaperPulses);  // the fifth digit
  for (int i = 0; i < 6; ++i) Plus();
  EXPECT_EQ(::Setup.PulsesPerMmTenths, 50000);  // the field's top is 65535; the item's is 50000
  Press(kMiPaperPulses);                        // back to the last digit
  ::Setup.PulsesPerMmTenths = 161;
  Minus();
  Minus();
  EXPECT_EQ(::Setup.PulsesPerMmTenths, 160);
}

TEST_F(LegacyPages, TheTimeBaseItemStoresTheLiveTimeBase) {
  ::Setup.MemoryMode = 0;
  ::Setup.SetupByte4E8F = 0;
  TimeBaseIndex = 30;
  OpenLegacyPaperPage();
  Press(kMiTimeBase);  // "Manuel" -> "Papier"
  EXPECT_EQ(::Setup.SetupByte4E8F, 1);
  EXPECT_EQ(::Setup.ScreenSpeedIndex, 30u);
  EXPECT_EQ(ChartSubMode, 1);  // the direct chart follows the paper
  // On the trace screen the trace is refreshed as well.
  LegacyScreenId = kLegacyScreenTrace;
  LastDrawnColumn = 12;
  TimeBaseIndex = 50;  // out of range: the time base bounds it before it is stored
  OnTimeBaseItem(0, 0, 0);
  EXPECT_EQ(LastDrawnColumn, 65535);
  EXPECT_EQ(static_cast<int32_t>(::Setup.ScreenSpeedIndex), TimeBaseIndex);
  EXPECT_LE(TimeBaseIndex, 38);
}

// The plot configuration page's "Réticule" opens the grid page; its radios
// set the grid, the line width shows once a grid is on, "Retour" goes back.
TEST_F(LegacyPages, TheGridPageFromThePlotConfiguration) {
  ::Setup.GraphType = 0;
  ::Setup.DirectPlotOn = 0;
  ::Setup.GraticuleMode = 2;
  OpenRunMenu();
  OpenTraceConfigMenu();
  PlaceMenuItem(4, MenuRecord(kMiPlotGrid));
  RefreshMenuPage();
  Press(kMiPlotGrid);
  EXPECT_EQ(Slots(), (std::vector<const MenuItem*>{MenuRecord(kMiReturn), MenuRecord(kMiPaperGridNone),
                                                   MenuRecord(kMiPaperGrid5), MenuRecord(kMiPaperGrid10),
                                                   MenuRecord(kMiPaperGridDiv), MenuRecord(kMiPaperLineWidth)}));
  Press(kMiPaperGridNone);
  EXPECT_EQ(::Setup.GraticuleMode, 0);
  EXPECT_EQ(MenuSlotItem(5), nullptr);  // no grid, no line width
  Press(kMiPaperGrid5);
  EXPECT_EQ(::Setup.GraticuleMode, 1);
  const uint8_t width = ::Setup.GraticuleOn;
  Press(kMiPaperLineWidth);
  EXPECT_EQ(::Setup.GraticuleOn, width ? 0 : 1);
  EXPECT_EQ(LegacyInput.PageState, 1);
  Press(kMiReturn);  // back to the plot configuration page, without the grid items
  EXPECT_EQ(Slots(),
            (std::vector<const MenuItem*>{MenuRecord(kMiReturn), MenuRecord(kMiPlotPaper), MenuRecord(kMiPlotCursor),
                                          MenuRecord(kMiPlotBound), MenuRecord(kMiPlotStart)}));
}

// ---- the records of the setup-files, network and channel pages ----

TEST_F(LegacyPages, TheSetupFilesAndNetworkItemsEditTheirValues) {
  LegacyInputMode = kInputMenu;
  LegacyScreenId = kLegacyScreenMainMenu;
  MenuLevelTitles[0] = &TxtMenuConfiguration;
  PlaceMenuRecords({kMiSetupFileKind, kMiSetupFileNumber, kMiBenchMode2, kMiSetupFileName});
  RefreshMenuPage();
  Press(kMiSetupFileKind);
  EXPECT_EQ(SetupFilesPage.FileKind, 1);
  EXPECT_NE(Panel().find("Fichiertexte"), std::string::npos) << Panel();
  Press(kMiSetupFileNumber);
  Plus();
  EXPECT_EQ(SetupFilesPage.FileNumber, 2);
  Prefs.RecorderState = 1;  // the bench mode waits for the run to stop
  Press(kMiBenchMode2);
  EXPECT_EQ(PostedErrors(), std::vector<std::string>{kStopFirst});
  Prefs.RecorderState = 0;
  Press(kMiSetupFileName);  // the name goes through the text entry
  EXPECT_EQ(LegacyInputMode, kInputTextEntry);
  EXPECT_EQ(TextEntry.Target, SetupFilesPage.FileName);
  CloseTextEntry();

  // The network address: DHCP, the bytes, and "Charger" back to the registry's.
  WriteEnableDhcp();
  WriteIpAddress("192.168.1.10");
  LoadNetworkSettings();
  const uint8_t dhcp = DhcpEnabled;
  ClearMenuLevel(0);
  LegacyInputMode = kInputMenu;
  PlaceMenuRecords({kMiNetDhcp, static_cast<MenuRecordId>(kMiNetAddressFirst + 3), kMiNetLoad});
  RefreshMenuPage();
  Press(kMiNetDhcp);
  EXPECT_EQ(DhcpEnabled, dhcp ? 0 : 1);
  Press(static_cast<MenuRecordId>(kMiNetAddressFirst + 3));
  MenuState.MenuEditStep = 250;
  Plus();
  EXPECT_EQ(NetworkAddressBytes[3], 255);  // held at the byte's top
  MenuState.MenuEditStep = 1;
  Press(kMiNetLoad);
  EXPECT_EQ(NetworkAddressBytes[3], 10);
  EXPECT_EQ(DhcpEnabled, dhcp);
}

TEST_F(LegacyPages, TheChannelChoicesAreRewrittenWithTheChannelIdentifiers) {
  MenuLevelTitles[0] = &TxtMenuChannel;
  PlaceMenuItem(0, MenuRecord(kMiChanChoice));
  LegacyChannelPage.ChannelChoice = 3;
  PaintMenu();
  EXPECT_STREQ(MenuState.PanelText[0], "VoieVoieA4");
  BuildChannelChoiceList(200);  // K1..K4, then the function channels
  LegacyChannelPage.ChannelChoice = 4;
  SetCurrentLanguage(kLangEnglish);
  PaintMenu();
  EXPECT_STREQ(MenuState.PanelText[0], "ChannelChannelFA1");
  SetCurrentLanguage(kLangFrench);
}

// ---- the run menu's speed item ----

TEST_F(LegacyPages, TheRunSpeedItemStepsTheChartSpeed) {
  OpenRunMenu();
  PlaceMenuItem(3, MenuRecord(kMiRunSpeed));
  ::Setup.PaperSpeedIndex = 12;
  ReadChannelUnitText();  // the caption the run menu shows with the item
  RefreshMenuPage();
  EXPECT_EQ(PaperPage.RunSpeed, 12);
  Press(kMiRunSpeed);  // selects it
  Plus();
  EXPECT_EQ(::Setup.PaperSpeedIndex, 13u);
  char caption[64];
  FormatChartSpeedText(caption, 13, 1);
  const std::string full = caption;
  EXPECT_EQ(GetLangText(RunSpeedCaptionText), full.substr(0, full.find('-')));
  // The top speed holds; a recording plot cannot go past 15.
  ::Setup.PaperSpeedIndex = 18;
  ReadChannelUnitText();
  Plus();
  EXPECT_EQ(::Setup.PaperSpeedIndex, 18u);
  ::Setup.PaperSpeedIndex = 15;
  ReadChannelUnitText();
  Prefs.RunTraceState = 1;
  ::Setup.SaveOnRunKey = 1;
  Plus();
  EXPECT_EQ(::Setup.PaperSpeedIndex, 15u);
  EXPECT_EQ(PaperPage.RunSpeed, 15);
  Prefs.RunTraceState = 0;
  // A working value past 30 starts again from the slowest speed.
  PaperPage.RunSpeed = 200;
  OnRunSpeedItem(0, 0, 0);
  EXPECT_EQ(::Setup.PaperSpeedIndex, 0u);
}

// ---- speed and period texts ----

TEST(SpeedValueText, MinutesAndTheHourAreCut) {
  SetCurrentLanguage(kLangFrench);
  struct Case {
    uint8_t index;
    const char* text;
  };
  for (const Case& c : {Case{19, "1ms"}, Case{28, "1 s"}, Case{33, "30 s"}, Case{34, "1 min"}, Case{36, "5 min"},
                        Case{37, "10 min"}, Case{39, "30 min"}, Case{40, "1 H"}, Case{255, "1 H"}}) {
    SCOPED_TRACE(c.index);
    char out[32];
    FormatSpeedValue(out, c.index);
    EXPECT_STREQ(out, c.text);
  }
}

// ---- the numeric editors ----

TEST_F(LegacyPages, TheCoefficientEditorStepsDigitsAndTheExponent) {
  MenuLevelTitles[0] = &TxtMenuCoefficientA;
  PlaceMenuRecords({kMiCoefficientX1, kMiCoefficientX2, kMiCoefficientDraw, kMiCoefficientUp, kMiCoefficientDown});
  LegacyInputMode = kInputMenu;
  LegacyScreenId = kLegacyScreenCall;
  RefreshMenuPage();
  Press(kMiCoefficientX1);
  Plus();  // the first digit 0 -> 1
  EXPECT_DOUBLE_EQ(CoefficientValue(0), 1.0);
  Press(kMiCoefficientDown);  // the cursor right
  Plus();
  Plus();
  EXPECT_DOUBLE_EQ(CoefficientValue(0), 1.2);
  EditNumberByKey('-');
  EXPECT_DOUBLE_EQ(CoefficientValue(0), -1.2);
  EXPECT_STREQ(NumberEditor.Text, "-1.20000E+00");
  for (int i = 0; i < 5; ++i) Press(kMiCoefficientDown);  // to the exponent
  Minus();
  EXPECT_DOUBLE_EQ(CoefficientValue(0), -0.12);
  for (int i = 0; i < 20; ++i) Plus();
  EXPECT_EQ(NumberEditor.Exponent, kNumberEditorExponentMax);
  Press(kMiCoefficientDown);  // wraps to the first digit
  Minus();                    // 1 -> 0
  EXPECT_DOUBLE_EQ(CoefficientValue(0), -0.2e12);
  // The other item has its own number; the first keeps its own.
  Press(kMiCoefficientX2);
  EditNumberByKey('4');
  EditNumberByKey('5');
  EXPECT_DOUBLE_EQ(CoefficientValue(1), 4.5);
  EXPECT_DOUBLE_EQ(CoefficientValue(0), -0.2e12);
  // The numeric keys step the coefficient; a re-press of its key moves on.
  Press(kMiCoefficientX2);
  EXPECT_EQ(NumberEditor.Cursor, 3);
  DispatchMenuEditKey(1232);
  EXPECT_DOUBLE_EQ(CoefficientValue(1), 4.501);
  PaintMenu();
  EXPECT_STREQ(NumberEditor.Text, "+4.50100E+00");
}

TEST_F(LegacyPages, TheFixedPointEntryStepsTheSelectedDigitWithinItsField) {
  MenuLevelTitles[0] = &TxtMenuThreshold;
  PlaceMenuItem(0, MenuRecord(kMiChanThreshold));   // signed, one decimal, three digits
  PlaceMenuItem(1, MenuRecord(kMiChanResistance));  // unsigned, two decimals, five digits
  LegacyInputMode = kInputMenu;
  LegacyScreenId = kLegacyScreenChannel;
  RefreshMenuPage();
  LegacyChannelPage.Threshold = -125;
  Press(kMiChanThreshold);
  Plus();
  EXPECT_EQ(LegacyChannelPage.Threshold, -124);
  EXPECT_NE(Panel().find("Seuil-12.4  V"), std::string::npos) << Panel();
  Press(kMiChanThreshold);  // the tens digit
  Minus();
  EXPECT_EQ(LegacyChannelPage.Threshold, -134);
  LegacyChannelPage.Threshold = 995;
  Plus();
  EXPECT_EQ(LegacyChannelPage.Threshold, 999);  // three digits at most
  LegacyChannelPage.Threshold = -990;
  Minus();
  EXPECT_EQ(LegacyChannelPage.Threshold, -999);
  Press(kMiChanResistance);
  LegacyChannelPage.Resistance = 0;
  Minus();  // an unsigned field stops at 0
  EXPECT_EQ(LegacyChannelPage.Resistance, 0);
  Plus();
  EXPECT_EQ(LegacyChannelPage.Resistance, 1);
  EXPECT_NE(Panel().find("R 0.01  \x92"), std::string::npos) << Panel();
}

// ---- the print page mode ----

TEST_F(LegacyPages, ThePrintPageMarksTheViewShownAsItsSourceAllows) {
  struct Case {
    uint8_t xy;
    uint64_t plotted;
    uint8_t record_view, replay_pending;
    uint8_t shown0, shown1;
  };
  const Case cases[] = {
      {1, 500, 0, 0, 1, 1},  // an XY plot with samples
      {1, 0, 0, 0, 1, 0},    // an XY plot without samples: the first flag only
      {0, 0, 1, 0, 1, 1},    // a record view that is drawn
      {0, 0, 1, 1, 0, 0},    // a record view still being read
      {0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.xy) << " " << c.plotted << " " << int(c.record_view));
    ResetLegacyInputState();
    ::Setup.XyOutput = c.xy;
    MemoryPlot.TotalSamples = c.plotted;
    RecordViewActive = c.record_view;
    ProgressiveReplayPending = c.replay_pending;
    EnterPrintPageMode();
    EXPECT_EQ(LegacyInput.PrintInProgress, 1);
    EXPECT_EQ(LegacyInput.ViewShown[0], c.shown0);
    EXPECT_EQ(LegacyInput.ViewShown[1], c.shown1);
    EXPECT_EQ(LegacyInputMode, kInputAdjustment);
  }
  MemoryPlot.TotalSamples = 0;
  RecordViewActive = 0;
  ProgressiveReplayPending = 0;
}

// ---- the touch steps of the dispatchers ----

TEST_F(LegacyPages, TouchesReachTheTextGridTheToolbarAndTheHelpZone) {
  // A touch on the text entry's grid types the character of its cell.
  char name[8] = "AB";
  const MenuItem field = {nullptr, name, kTextField, 6, 0, &TxtMenuName, {}, nullptr, nullptr};
  PlaceMenuItem(0, &field);
  SelectMenuSlot(0);
  ASSERT_TRUE(OpenTextEntry(1));
  const int width = MenuColumn() - MenuPanelLeft();
  const int grid_top = kMenuPanelTop + (2 + TextEntry.PageLines + 1) * kMenuLineHeight;
  Touch(MenuPanelLeft() + width * 2 / 18 + 2, grid_top + kMenuLineHeight + 3);  // row 1, column 2
  DispatchLegacyInput(0);
  EXPECT_EQ(TextEntry.Buffer[0], TextCharset[1 * 18 + 2]);
  CloseTextEntry();

  // The toolbar: the first cell is the main menu's "Mode".
  LegacyInputMode = kInputMenu;
  LegacyScreenId = kLegacyScreenRunMenu;
  Touch(MenuPanelLeft() + 4, kMenuPanelTop + 5);
  DispatchLegacyInput(0);
  EXPECT_EQ(LegacyScreenId, kLegacyScreenModePage);

  // Left of the text area while the keyboard lock shows: the help popup.
  messages_.Clear();
  Touch(MenuPanelLeft() - 20, kMenuPanelTop + 5);
  DispatchLegacyInput(0);  // no banner: nothing
  DrawKeyboardLockBanner();
  DispatchLegacyInput(0);
  int unknown = 0;
  for (uint32_t code : messages_.Codes()) unknown += code == kMsgUnknownError;
  EXPECT_EQ(unknown, 1);
  EXPECT_EQ(LegacyInput.KeyboardLockShown, 0);
}

TEST_F(LegacyPages, ThePlotConfigurationComposesItsTextAndRedrawsTheViews) {
  ::Setup.GraphType = 1;
  ::Setup.NetworkAnalysisMode = 1;
  NetworkView.ViewHold = 1;
  LastDrawnColumn = 3;
  RecordViewActive = 0;
  OpenTraceConfigMenu();
  EXPECT_EQ(LastDrawnColumn, 65535);  // the XY view is drawn again
  EXPECT_EQ(NetworkView.ViewHold, 0);
  ASSERT_NE(TextPrintBuffer, nullptr);  // the setup summary, in file rows
  EXPECT_GT(TextRowCount, 0);
  ::Setup.NetworkAnalysisMode = 0;
  // While a text job holds the buffer, the page leaves it alone.
  FreeTextPrintBuffers();
  TextJobPending = 1;
  ::Setup.GraphType = 0;
  OpenTraceConfigMenu();
  EXPECT_EQ(TextPrintBuffer, nullptr);
  TextJobPending = 0;
}

// The plot configuration page takes the clock as the print start time; on
// the F(t) print page slot 5 edits the caption, and the text entered there
// becomes the annotation when the entry returns to the page; "Retour" leaves
// the run menu for the trace screen.
TEST_F(LegacyPages, ThePrintPageKeepsItsStartTimeAndItsCaptionAndLeavesTheRunMenu) {
  ::Setup.GraphType = 0;
  ::Setup.DirectPlotOn = 0;
  CurrentClockTime = {};
  CurrentClockTime.ClockHour = 14;
  CurrentClockTime.ClockMinute = 35;
  CurrentClockTime.ClockDay = 9;
  LegacyInput.PrintPageFlag = 1;
  OpenRunMenu();
  OpenTraceConfigMenu();
  EXPECT_EQ(LegacyInput.PrintStartTime.ClockHour, 14);
  EXPECT_EQ(LegacyInput.PrintStartTime.ClockMinute, 35);
  EXPECT_EQ(LegacyInput.PrintStartTime.ClockDay, 9);
  EXPECT_EQ(MenuSlotItem(3), MenuRecord(kMiPlotPrinter));
  const MenuItem* caption = MenuSlotItem(5);
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(MenuItemTypeOf(*caption), kTextField);
  EXPECT_EQ(caption->Variable, ::Setup.ChartTitle);
  EXPECT_EQ(MenuSlotItem(6), nullptr);  // no "Lancer le tracé" on the print page
  // The caption entered: the entry's return is the page, which keeps the text.
  std::memset(::Setup.ChartTitle, 0, sizeof ::Setup.ChartTitle);
  SelectMenuSlot(5);
  CallItemHandler(caption, 0, 0);
  ASSERT_EQ(TextEntry.Open, 1);
  std::memcpy(TextEntry.Buffer, "Essai", 5);
  CloseTextEntry();
  CurrentClockTime.ClockHour = 15;
  MenuReturnItem(0, 0, 0);
  EXPECT_EQ(std::string(::Setup.ChartTitle, 5), "Essai");
  EXPECT_EQ(LegacyInputMode, kInputTrace);
  EXPECT_EQ(LegacyInput.PrintStartTime.ClockHour, 15);
  // Outside the print page, "Retour" leaves the run menu.
  LegacyInput.PrintPageFlag = 0;
  OpenTraceConfigMenu();
  EXPECT_EQ(MenuSlotItem(5), nullptr);
  EXPECT_EQ(MenuSlotItem(6), MenuRecord(kMiPlotStart));
  LegacyInputMode = kInputMenu;
  MenuState.RunMenuMode = 1;
  LastDrawnColumn = 4;
  RefreshMenuPage();
  Press(kMiReturn);
  EXPECT_EQ(LegacyScreenId, kLegacyScreenTrace);
  EXPECT_EQ(LegacyInputMode, kInputTrace);
  EXPECT_EQ(MenuState.RunMenuMode, 0);
  EXPECT_EQ(MenuSlotTable[0], nullptr);  // the menu tree cleared
  EXPECT_EQ(LastDrawnColumn, 65535);     // the trace drawn again
  CurrentClockTime = {};
}

TEST_F(LegacyPages, TheRecordLoadQuestionSetsTheLoaderFlag) {
  Prefs.LoadRecordSetup = 0;
  LoadWithConfiguration = 0;
  LegacyInputMode = kInputMenu;
  LegacyScreenId = kLegacyScreenReplay;
  PlaceMenuRecords({kMiLoadStop, kMiLoadConfiguration});
  RefreshMenuPage();
  Press(kMiLoadConfiguration);
  EXPECT_EQ(Prefs.LoadRecordSetup, 1);
  EXPECT_EQ(LoadWithConfiguration, 1);
  Press(kMiLoadConfiguration);
  EXPECT_EQ(LoadWithConfiguration, 0);
}

// ---- the acquisition page's information ----

class AcquisitionPageInfo : public LegacyPages {
 protected:
  void SetUp() override {
    LegacyPages::SetUp();
    saved_memory_ = FpgaMemorySize;
    saved_period_ = SamplingIndex;
    Record({0, 1, 2, 3});
    SamplingIndex = 19;  // 1 ms
    FpgaMemorySize = 8000000;
    ::Setup.MemoryBlockMode = 1;
    ::Setup.MemorySpeedExt = 0;
    ::Setup.PreTriggerSetting = -10;
    ::Setup.FillPreTriggerFirst = 1;
  }
  void TearDown() override {
    FpgaMemorySize = saved_memory_;
    SamplingIndex = saved_period_;
    LegacyPages::TearDown();
  }
  static std::string Info() {
    char out[kRecordInfoTextSize];
    BuildRecordInfoText(out);
    return out;
  }
  uint32_t saved_memory_ = 0;
  int32_t saved_period_ = 0;
};

TEST_F(AcquisitionPageInfo, TheInformationLinesByMode) {
  ::Setup.MemoryMode = 1;
  ::Setup.FileRecording = 0;
  ::Setup.GoNoGoMode = 0;
  // 8,000,000 samples in two blocks over four channels; 1,000,000 ms of time.
  EXPECT_EQ(Info(), " 1000Kpoints/voie\nTemps acquisition 16.40min\n");
  ::Setup.PreTriggerSetting = 10;
  EXPECT_EQ(Info(),
            " 1000Kpoints/voie\nTemps acquisition 16.40min\n"
            "Inhibition des déclencheurs en pré-déclenchement oui\n");
  // The direct chart also shows the pre-trigger time.
  ::Setup.MemoryMode = 0;
  ::Setup.SaveToFileOn = 0;
  ::Setup.PreTriggerSetting = -10;
  EXPECT_EQ(Info(), " 1000Kpoints/voie\nTemps acquisition 16.40min\nDéclencheur -1.40min\n");
  // A file recording: the file's own pre-trigger, nothing of the memory.
  ::Setup.MemoryMode = 1;
  ::Setup.FileRecording = 1;
  ::Setup.FileNameMode = 0;
  ::Setup.FilePreTrigger = 2;
  EXPECT_EQ(Info(), "Déclencheur : 2s\n");
  ::Setup.FileNameMode = 1;  // text records
  EXPECT_EQ(Info(), "");
}

TEST_F(AcquisitionPageInfo, TheChannelListsAndTheAfterPaintHook) {
  ChannelSelection set = {};
  ChannelSetAdd(set.Set, 0);
  ChannelSetAdd(set.Set, 22);
  ChannelSetAdd(set.Set, 204);
  EXPECT_STREQ(DrawRecordedChannelList(set, 1), "A1 B3 +VL");
  set.FunctionChannelsOn = 1;
  SetCurrentLanguage(kLangEnglish);
  EXPECT_STREQ(DrawRecordedChannelList(set, 1), "A1 B3 FA1 +ChL");
  SetCurrentLanguage(kLangFrench);

  ::Setup.MemoryMode = 1;
  ::Setup.FileRecording = 0;
  ::Setup.GoNoGoMode = 1;
  ::Setup.ChannelSelection4E9C = {};
  ChannelSetAdd(::Setup.ChannelSelection4E9C.Set, 1);
  ::Setup.PreTriggerSetting = 20;
  MenuLevelTitles[0] = &TxtMenuStorage;
  MenuAfterPaintHook = DrawAcquisitionInfo;
  PaintMenu();
  const std::string text = RecordInfo.Text;
  EXPECT_NE(text.find("voie gabarit A2 \n"), std::string::npos) << text;
  EXPECT_NE(text.find("Voies acquis A1 A2 A3 A4 \n"), std::string::npos) << text;
  EXPECT_EQ(RecordInfo.TriggerMarkX, MenuPanelLeft() + 100);
}

TEST_F(AcquisitionPageInfo, TheThreeLinesOfThePage) {
  ::Setup.MemorySamplingIndex = 22;  // 10 ms
  ::Setup.MemoryBlockMode = 3;
  ::Setup.SaveAfterAcquisition = 1;
  ::Setup.ShowRecordAfterEndOn = 0;
  ::Setup.SaveMemoryOn = 1;
  ::Setup.RearmMode = 2;
  ::Setup.RearmSetupCount = 3;
  MenuLevelTitles[0] = &TxtMenuStorage;
  PlaceMenuRecords({kMiInfoSaveLine, kMiInfoPlotEndLine, kMiInfoAfterEndLine});
  PaintMenu();
  EXPECT_STREQ(RecordInfo.SaveLine, "Sauvegarde Période acquisition 10ms Bloc(s) 8");
  EXPECT_STREQ(RecordInfo.PlotEndLine, "Sauver fichier  puis Relancer");
  EXPECT_STREQ(RecordInfo.AfterEndLine, "Change configuration:  3");
  EXPECT_EQ(MenuState.PanelLineCount, 4 + (kMenuLevels - 1));  // the title line and one line each
  ::Setup.NetworkAnalysisMode = 1;
  ::Setup.TextSpeedIndex = 34;
  ::Setup.RearmMode = 0;
  PaintMenu();
  EXPECT_STREQ(RecordInfo.SaveLine, "Sauvegarde Période acquisition 10ms    (+Fichier harmonique 1 min) Bloc(s) 8");
  EXPECT_STREQ(RecordInfo.AfterEndLine, "Arrêt");
  ::Setup.NetworkAnalysisMode = 0;
}

}  // namespace
