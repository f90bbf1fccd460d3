// The legacy run-menu pages driven by their keys: the display menu's graph
// choices, the colour page, the display trigger submenu's bounds, the
// graphic options with the numeric display radios, "Auto" "Set"; the
// function channel, annotation and diagram items on a level of their own;
// the diagrams' twin and the converter test loop.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "acquisition/frame_input.h"
#include "acquisition/module_bus.h"
#include "acquisition/run_display.h"
#include "chart/chart_buffers.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/texts/all_texts.h"
#include "legacy_pages_fixture.h"
#include "recording/legacy_file_manager.h"
#include "recording/recording_services.h"
#include "settings/display_handlers.h"
#include "settings/run_menu_pages.h"
#include "settings/text_entry.h"

namespace {

class LegacyRunPages : public qar_test::LegacyPages {
 protected:
  void SetUp() override {
    LegacyPages::SetUp();
    saved_fitted_ = FittedChannelCount;
    ResetRunMenuPagesState();
    ResetLegacyFileManagerState();
    LegacyScreenId = kLegacyScreenRunMenu;
    LegacyInputMode = kInputMenu;
    ::Setup.GraphType = 0;
  }
  void TearDown() override {
    FittedChannelCount = saved_fitted_;
    RecordViewActive = 0;
    ResetRunMenuPagesState();
    ResetLegacyFileManagerState();
    LegacyPages::TearDown();
  }
  static std::vector<const MenuItem*> Records(std::initializer_list<MenuRecordId> ids) {
    std::vector<const MenuItem*> items;
    for (MenuRecordId id : ids) items.push_back(MenuRecord(id));
    return items;
  }
  // Records on level 0 of a page of their own, with their keys.
  static void Level(std::initializer_list<MenuRecordId> ids) {
    ClearMenuTree();
    MenuLevelTitles[0] = &TxtMenuTrace;
    uint8_t slot = 0;
    for (MenuRecordId id : ids) PlaceMenuItem(slot++, MenuRecord(id));
    RefreshMenuPage();
  }
  uint8_t saved_fitted_ = 0;
};

TEST_F(LegacyRunPages, TheDisplayMenuSwitchesTheGraphAndOpensTheColourPage) {
  PendingRunAction = kRunActionDisplay;
  SelectRunMenu();
  EXPECT_EQ(Slots(), Records({kMiReturn, kMiRunXy, kMiRunNumeric, kMiRunFullScreen, kMiRunDiagrams, kMiRunColour,
                              kMiRunGraphOptions}));
  Press(kMiRunXy);
  EXPECT_EQ(::Setup.GraphType, 1);
  EXPECT_EQ(MenuSlotItem(1), MenuRecord(kMiRunFt));  // an XY graph offers F(t)
  Press(kMiRunFt);
  EXPECT_EQ(::Setup.GraphType, 0);
  Press(kMiRunNumeric);
  EXPECT_EQ(::Setup.GraphType, 2);
  LastDrawnColumn = 3;
  PendingRunAction = 0;
  Press(kMiRunDiagrams);
  EXPECT_EQ(PendingRunAction, kRunActionDisplay);
  EXPECT_EQ(LastDrawnColumn, 65535);
  Press(kMiRunColour);
  EXPECT_EQ(Slots(), Records({kMiReturn, kMiColourBackground, kMiColourGrid, kMiColourCursor}));
  Press(kMiReturn);
  EXPECT_EQ(LegacyScreenId, kLegacyScreenRunMenu);
  EXPECT_EQ(MenuSlotItem(0), MenuRecord(kMiRunStop));
}

TEST_F(LegacyRunPages, TheTriggerSubmenuKeepsItsBounds) {
  PendingRunAction = 0;
  SelectRunMenu();  // the screen menu; the trigger is on its second level
  EXPECT_EQ(MenuSlotItem(0), MenuRecord(kMiRunScreen));
  DispatchMenuEditKey(4304);
  Press(kMiRunTrigger);
  EXPECT_EQ(PendingRunAction, kRunActionTrigger);
  EXPECT_EQ(Slots(), Records({kMiReturn, kMiTriggerInput, kMiTriggerEdge, kMiTriggerLevel, kMiTriggerPosition}));
  ::Setup.DisplayTriggerChannel = 0;
  Press(kMiTriggerInput);
  Plus();
  EXPECT_EQ(::Setup.DisplayTriggerChannel, 1);
  EXPECT_NE(Panel().find("A2"), std::string::npos) << Panel();
  struct Case {
    MenuRecordId item;
    int start, steps, expected;
  };
  for (const Case& c : {Case{kMiTriggerLevel, 99, +3, 100}, Case{kMiTriggerLevel, -99, -3, -100},
                        Case{kMiTriggerPosition, 9, +3, 10}, Case{kMiTriggerPosition, 0, -1, 0}}) {
    SCOPED_TRACE(c.item);
    if (c.item == kMiTriggerLevel)
      ::Setup.DisplayTriggerLevel = static_cast<int8_t>(c.start);
    else
      ::Setup.DisplayTriggerPosition = static_cast<uint8_t>(c.start);
    Press(c.item);
    for (int i = 0; i < (c.steps < 0 ? -c.steps : c.steps); ++i) c.steps < 0 ? Minus() : Plus();
    EXPECT_EQ(c.item == kMiTriggerLevel ? ::Setup.DisplayTriggerLevel : ::Setup.DisplayTriggerPosition, c.expected);
    Press(kMiTriggerEdge);  // another item takes the selection
  }
  MenuState.MenuEditStep = 5;
  Press(kMiTriggerLevel);
  Plus();
  EXPECT_EQ(MenuState.MenuEditStep, 1);  // the step falls back to 1
}

TEST_F(LegacyRunPages, TheGraphicOptionsAndTheNumericDisplay) {
  ::Setup.RunDisplayMode = 0;
  ::Setup.RunDisplayModeB = 0;
  PendingRunAction = kRunActionDisplay;
  SelectRunMenu();
  Press(kMiRunGraphOptions);
  EXPECT_EQ(Slots(), Records({kMiReturn, kMiOptionBound, kMiOptionNumeric, kMiOptionMath}));
  Press(kMiOptionNumeric);
  EXPECT_EQ(::Setup.RunDisplayMode, 1);
  EXPECT_EQ(NumericDisplayMode, 2);  // the new-window byte 0
  ASSERT_NE(KeyOf(kMiOptionNewWindow), -1);
  EXPECT_NE(Panel().find("Affichagenumérique"), std::string::npos) << Panel();
  Press(kMiOptionNewWindow);
  EXPECT_EQ(::Setup.RunDisplayModeB, 1);
  EXPECT_EQ(NumericDisplayMode, 1);
  Press(kMiOptionNumeric);
  EXPECT_EQ(NumericDisplayMode, 0);
  EXPECT_EQ(KeyOf(kMiOptionNewWindow), -1);
  const uint32_t redraws = RunMenuPage.ChartRedraws;
  Press(kMiOptionBound);
  EXPECT_EQ(::Setup.ParameterTablesShown, 0);
  EXPECT_GT(RunMenuPage.ChartRedraws, redraws);
  // A stopped record view has no numeric display but its clock; network
  // analysis no "Calcul math.".
  RecordViewActive = 1;
  ::Setup.NetworkAnalysisMode = 1;
  OpenGraphicOptionsPage();
  EXPECT_EQ(Slots(), Records({kMiReturn, kMiOptionBound, kMiOptionClock}));
  ::Setup.NetworkAnalysisMode = 0;
}

// "Calcul math." opens the measurement list: its number, channel and kind
// items show the selected entry; "Ajouter" and "Enlever" change the list, the
// first and the last entry leaving the run menu; "Sans" takes the numeric
// display off.
TEST_F(LegacyRunPages, TheMeasurementListPageEditsTheSelectedEntry) {
  ::Setup.MeasurementCount = 2;
  ::Setup.MeasurementSlots[0][0] = 3;
  ::Setup.MeasurementSlots[0][1] = 9;  // a time function
  ::Setup.MeasurementSlots[1][0] = 205;
  ::Setup.MeasurementSlots[1][1] = 17;  // a statistic
  SelectedMeasurement = 2;
  PendingRunAction = kRunActionDisplay;
  SelectRunMenu();
  Press(kMiRunGraphOptions);
  Press(kMiOptionMath);
  EXPECT_EQ(Slots(), Records({kMiReturn, kMiMeasureNumber, kMiMeasureChannel, kMiMeasureFunction,
                              kMiMeasureFunctionType, kMiMeasureAdd, kMiMeasureRemove}));
  EXPECT_EQ(MeasurementFunction, 1);
  EXPECT_EQ(MeasurementFunctionType, 2);
  EXPECT_STREQ(GetLangText(MeasurementChannelChoiceText), "FA2");
  EXPECT_EQ(::Setup.MeasurementSlots[1][1], 17);  // the kind kept
  Press(kMiMeasureRemove);
  EXPECT_EQ(::Setup.MeasurementCount, 1);
  Press(kMiMeasureRemove);
  EXPECT_EQ(::Setup.MeasurementCount, 0);
  EXPECT_EQ(LegacyScreenId, kLegacyScreenTrace);  // the last entry gone: the run menu left
  EXPECT_EQ(LegacyInputMode, kInputTrace);

  ::Setup.RunDisplayMode = 1;
  NumericDisplayMode = 1;
  OpenGraphicOptionsPage();
  PlaceMenuItem(5, MenuRecord(kMiOptionNoNumeric));
  RefreshMenuPage();
  Press(kMiOptionNoNumeric);
  EXPECT_EQ(::Setup.RunDisplayMode, 0);
  EXPECT_EQ(NumericDisplayMode, 0);
}

TEST_F(LegacyRunPages, AutoSetAsksAndLoadingAFileListsTheRecords) {
  Level({kMiRunAutoSet, kMiRunLoadFile, kMiRunTraceOn, kMiRunCustomGrid});
  Press(kMiRunAutoSet);
  EXPECT_EQ(Slots(), Records({kMiReturn, kMiConfirm}));
  EXPECT_EQ(PostedErrors().back().rfind("Attention", 0), 0u);
  Level({kMiRunLoadFile, kMiRunTraceOn, kMiRunCustomGrid});
  LastDrawnColumn = 5;
  Press(kMiRunTraceOn);
  EXPECT_EQ(LastDrawnColumn, 65535);
  Press(kMiRunCustomGrid);
  EXPECT_EQ(Prefs.ChartImageOn, 1);
  EXPECT_EQ(Slots(), Records({kMiReturn, kMiColourBackground, kMiColourGrid, kMiColourPointStyle}));
  Level({kMiRunLoadFile});
  Press(kMiRunLoadFile);
  EXPECT_EQ(LegacyInputMode, kInputFileManager);
  EXPECT_EQ(FileManager.FileListKind, kListRecords);
  Press(kMiReturn);
  EXPECT_EQ(LegacyScreenId, kLegacyScreenRunMenu);
}

TEST_F(LegacyRunPages, TheFunctionChannelItemsEditTheShownFunction) {
  FittedChannelCount = 60;
  CurrentChannel = 206;              // FA3
  ::Setup.FunctionChannelOn[2] = 1;  // "Calcul": a source within the fitted inputs
  Level({kMiFuncSourceA, kMiFuncOperator, kMiFuncKind, kMiFuncCalculation});
  RunMenuPage.SourceA = 28;
  Press(kMiFuncSourceA);
  Plus();
  EXPECT_EQ(::Setup.FunctionSourceA[2], 29);
  Press(kMiFuncOperator);
  Plus();
  Plus();
  EXPECT_EQ(::Setup.FunctionOperator[2], 2);  // "x"
  Press(kMiFuncKind);                         // two choices: a press toggles
  EXPECT_EQ(::Setup.FunctionChannelOn[2], RunMenuPage.Kind);
  Press(kMiFuncCalculation);
  Plus();
  EXPECT_EQ(::Setup.FunctionUnitMode[2], 1);
  // Not a function channel: nothing is touched.
  CurrentChannel = 3;
  Press(kMiFuncOperator);
  Plus();
  EXPECT_EQ(::Setup.FunctionOperator[2], 2);
}

TEST_F(LegacyRunPages, TheAnnotationAndDiagramItems) {
  FittedChannelCount = 20;
  ::Setup.ValidChannels.FunctionChannelsOn = 0;
  Level({kMiDiagramCount, kMiDiagramHeight, kMiAnnotWrite, kMiAnnotPicturePlot, kMiAnnotPictureLine,
         kMiAnnotPictureName});
  Press(kMiDiagramCount);
  MenuState.MenuEditStep = 50;
  Plus();
  EXPECT_EQ(RunMenuPage.DiagramCount, 20);  // at most the fitted inputs
  EXPECT_EQ(::Setup.GridLayout.GridCount, 20);
  EXPECT_EQ(MenuState.MenuEditStep, 1);
  LegacyScreenId = kLegacyScreenTrace;  // the trace screen keeps its layout
  Minus();
  EXPECT_EQ(RunMenuPage.DiagramCount, 19);
  EXPECT_EQ(::Setup.GridLayout.GridCount, 20);
  LegacyScreenId = kLegacyScreenRunMenu;
  RunMenuPage.DiagramStart = 190;
  Press(kMiDiagramHeight);
  MenuState.MenuEditStep = 30;
  Plus();
  EXPECT_EQ(RunMenuPage.DiagramHeight, 10);  // start + height within the chart
  MenuState.MenuEditStep = 1;
  // The picture file lines.
  std::memset(::Setup.PictureFileName, 0, sizeof ::Setup.PictureFileName);
  PaintMenu();
  EXPECT_STREQ(RunMenuPage.PictureLine[0], " ? ");
  std::strcpy(::Setup.PictureFileName, "chart1");
  std::strcpy(::Setup.PictureFolder, "\\SD card\\FolderBMP\\a_long_folder_name\\");
  PaintMenu();
  EXPECT_STREQ(RunMenuPage.PictureLine[1], "chart1.bmp");
  EXPECT_EQ(std::strlen(RunMenuPage.PictureLine[0]), 40u);
  EXPECT_NE(std::string(RunMenuPage.PictureLine[0]).find("/../"), std::string::npos) << RunMenuPage.PictureLine[0];
  EXPECT_NE(std::string(RunMenuPage.PictureLine[0]).find("chart1.bmp"), std::string::npos);
  // "Tracer un fichier bmp": the choice, then the paper menu's hook (empty).
  Press(kMiAnnotPicturePlot);
  EXPECT_EQ(::Setup.ScreenshotFormat, 1);
  EXPECT_EQ(LegacyScreenId, kLegacyScreenRunMenu);
}

TEST_F(LegacyRunPages, TheDiagramsTwinLeavesTheRecordViewAndTheConverterTestCounts) {
  RecordViewActive = 1;
  ::Setup.GraphType = 1;
  RunMenuPage.StatusPositionWord = 7;
  ModifyDiagramsAndLeaveRecordView();
  EXPECT_EQ(RecordViewActive, 0);
  EXPECT_EQ(::Setup.GraphType, 0);
  EXPECT_EQ(RunMenuPage.FormerGraphType, 2);
  EXPECT_EQ(RunMenuPage.StatusPositionWord, 0);
  RawChannelWords[0] = 55000;  // within both windows
  RunConverterTest(2);
  EXPECT_EQ(ConverterTest.Conversions, 2u);
  EXPECT_EQ(ConverterTest.Errors, 0u);
  EXPECT_STREQ(ConverterTest.Texts[2], " Valeur=55000  ");
  RawChannelWords[0] = 58000;  // out of the first window only
  RunConverterTest(2);
  EXPECT_EQ(ConverterTest.Errors, 1u);
  EXPECT_STREQ(ConverterTest.Texts[1], "Erreur= 1");
  RawChannelWords[0] = 0;
}

}  // namespace
