/*
 * Builds the pages of the run menu and holds the handlers their items call. A page starts with
 * StartRunPage, fills its slots in order and ends with FinishRunPage, which refreshes and redraws
 * it. PendingRunAction carries the choice of page to SelectRunMenu, so it must be set before that
 * call. The edit handlers run on values already changed by the menu: they bring these back into
 * range, store them in the setup where needed and re-apply the display, trigger or channel
 * settings that depend on them.
 */
#include "settings/run_menu_pages.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "acquisition/channel_scales.h"
#include "acquisition/counter_inputs.h"
#include "acquisition/frame_input.h"
#include "acquisition/memory_blocks.h"
#include "acquisition/module_bus.h"
#include "acquisition/recorder_state.h"
#include "acquisition/run_display.h"
#include "chart/chart_buffers.h"
#include "chart/chart_services.h"
#include "chart/display_trigger.h"
#include "chart/print_state.h"
#include "chart/text_print.h"
#include "core/prefs_block.h"
#include "core/run_at_start.h"
#include "core/setup_block.h"
#include "core/setup_rules.h"
#include "core/texts/all_texts.h"
#include "platform/os/clock.h"
#include "recording/legacy_file_manager.h"
#include "recording/recording_services.h"
#include "recording/replay_cursors.h"
#include "recording/storage_volumes.h"
#include "settings/display_handlers.h"
#include "settings/legacy_menu.h"
#include "settings/legacy_page_values.h"
#include "settings/message_records.h"
#include "settings/paper_speed.h"
#include "settings/run_guards.h"
#include "settings/text_entry.h"
#include "ui/shell/app_shell.h"

// Read by SelectRunMenu: display and trigger have pages of their own, and any other value opens
// the screen menu.
uint8_t PendingRunAction = 0;
// Derived from two setup bytes by ApplyNumericDisplayChoice: 0 when RunDisplayMode is 0, otherwise
// 2 when RunDisplayModeB is 0 and 1 when it is not.
uint8_t NumericDisplayMode = 0;
RunMenuPageValues RunMenuPage = {};
ConverterTestState ConverterTest = {};

namespace {

constexpr uint8_t kGraphFt = 0, kGraphXy = 1, kGraphNumeric = 2;
constexpr int8_t kTriggerLevelMin = -100, kTriggerLevelMax = 100;
// The position is unsigned, so a step below 0 wraps to 255. Values above 100 are therefore read as
// an underflow, and 11 to 100 as a step past the maximum.
constexpr uint8_t kTriggerPositionMax = 10, kTriggerPositionWrap = 100;
constexpr int16_t kEditStepReset = 2;
constexpr uint8_t kFirstFunctionChannel = 204;
constexpr uint8_t kFunctionChannels = 40;
constexpr uint8_t kKindCalculation = 1;
constexpr uint8_t kDiagramCountWrap = 200;
constexpr uint8_t kRecordsContext = 2;
constexpr int kPictureLineWidth = 40;
constexpr int kPictureLineHead = 10;
constexpr float kConverterSpans[2] = {1.0f, 2.0f};
// The inclusive window of raw readings accepted for each span, under the same index as
// kConverterSpans.
constexpr uint16_t kConverterLow[2] = {54001, 54000}, kConverterHigh[2] = {57999, 58000};
constexpr uint32_t kConverterWaitMs = 1000;

// MenuState keeps a pointer to this position, so it must outlive the function that opens the page.
MenuPosition RunPagePosition = {};

const MenuItem* ItemOf(uintptr_t item) { return reinterpret_cast<const MenuItem*>(item); }

bool OnTraceScreen() { return LegacyScreenId == kLegacyScreenTrace; }
bool StoppedRecordView() { return RecordViewActive == 1 && IsRecorderRunning() == 0; }

// A page of the run menus on its own level.
void StartRunPage() {
  // The old tree is cleared before the level is described, so a page never inherits items from the
  // previous one. Returning from the page leads to OpenRunMenu unless the page replaces the
  // callback.
  ClearMenuTree();
  RunPagePosition = FreshMenuPosition();
  MenuState.Position = &RunPagePosition;
  MenuState.MenuLevelCount = 1;
  MenuLevelTitles[0] = &TxtMenuTrace;
  MenuState.MenuReturnCallback = [](uint32_t, uint32_t, uint32_t) { OpenRunMenu(); };
}

void FinishRunPage() {
  RefreshMenuPage();
  RedrawMenu();
}

// The slot advances with each placed item, so a page that skips an optional item leaves no gap.
void Place(uint8_t& slot, MenuRecordId id) { PlaceMenuItem(slot++, MenuRecord(id)); }

void OpenDisplayMenu() {
  StartRunPage();
  uint8_t slot = 0;
  Place(slot, kMiReturn);
  // The item offers the mode that is not in force, so the page has to be rebuilt after a switch.
  Place(slot, Shared(Setup.GraphType) == kGraphXy ? kMiRunFt : kMiRunXy);
  Place(slot, kMiRunNumeric);
  Place(slot, kMiRunFullScreen);
  Place(slot, kMiRunDiagrams);
  Place(slot, kMiRunColour);
  Place(slot, kMiRunGraphOptions);
  FinishRunPage();
}

void OpenScreenMenu() {
  StartRunPage();
  uint8_t slot = 0;
  Place(slot, kMiRunScreen);
  Place(slot, Shared(Prefs.RecorderState) != 0 ? kMiRunStopRun : kMiRunRestart);
  Place(slot, kMiRunTimeCursor);
  Place(slot, kMiRunValueCursor);
  Place(slot, kMiRunScreenCopy);
  Place(slot, kMiRunSaveData);
  Place(slot, kMiRunTraceConfig);
  // The speed, the trigger and the automatic set-up on a second level.
  MenuState.MenuLevelCount = 2;
  MenuLevelTitles[1] = &TxtMenuTrigger;
  MenuSlotTable[MenuSlotIndex(1, 0)] = MenuRecord(kMiRunSpeed);
  MenuSlotTable[MenuSlotIndex(1, 1)] = MenuRecord(kMiRunTrigger);
  MenuSlotTable[MenuSlotIndex(1, 2)] = MenuRecord(kMiRunAutoSet);
  FinishRunPage();
}

void OpenTriggerSubmenu() {
  StartRunPage();
  MenuLevelTitles[0] = &TxtMenuTrigger;
  BuildChannelChoiceList(0);
  uint8_t slot = 0;
  Place(slot, kMiReturn);
  Place(slot, kMiTriggerInput);
  Place(slot, kMiTriggerEdge);
  Place(slot, kMiTriggerLevel);
  Place(slot, kMiTriggerPosition);
  FinishRunPage();
}

// The chart after a display change: the layout; on the trace screen also its
// presentation (outside network analysis), the redraw and the cursors.
void RedrawChartAfterChange() {
  // Counted on every call, also when the trace screen is not shown and only the layout is
  // refreshed.
  ++RunMenuPage.ChartRedraws;
  RefreshChartLayout();
  if (!OnTraceScreen()) return;
  if (Shared(Setup.NetworkAnalysisMode) != 1) PresentChartRegions();
  RedrawTraceView();
  RedrawCursorsIfShown();
}

// The function channel the items edit, or -1.
int FunctionSlot() {
  // Function channels are numbered 204 to 243 and map to slots 0 to 39: channel 210 gives 6, while
  // 203 and 244 fall outside and give -1. Callers must test for -1 before indexing the setup
  // arrays.
  const int n = CurrentChannel - kFirstFunctionChannel;
  return n >= 0 && n < kFunctionChannels ? n : -1;
}

void EmptyFunctionHook() {}

// Passes itself as a callback, so the file list can be opened again in the same way.
void ReopenLoadList() { OpenLegacyFileList(kRecordsContext, kListRecords, ReopenLoadList, OpenRunMenu); }

}  // namespace

void RefreshAfterMenuChange() {
  RedrawMenu();
  RequestTraceRefresh();
}

void SetTimeBaseFromMenu() {
  ApplyTimeBase();
  ApplyDisplayTriggerSettings();
}

void SelectRunMenu() {
  switch (PendingRunAction) {
    case kRunActionDisplay: OpenDisplayMenu(); break;
    case kRunActionTrigger: OpenTriggerSubmenu(); break;
    default: OpenScreenMenu(); break;
  }
}

void OpenGraphicOptionsPage() {
  StartRunPage();
  MenuLevelTitles[0] = &TxtMenuGraphic;
  uint8_t slot = 0;
  Place(slot, kMiReturn);
  Place(slot, kMiOptionBound);
  // A stopped record view gets no numeric items. During a run they are offered, and the new-window
  // choice appears only while the numeric display is on.
  if (!StoppedRecordView()) {
    Place(slot, kMiOptionNumeric);
    if (Shared(Setup.RunDisplayMode) == 1) Place(slot, kMiOptionNewWindow);
  }
  if (RecordViewActive == 1) Place(slot, kMiOptionClock);
  if (Shared(Setup.NetworkAnalysisMode) != 1) Place(slot, kMiOptionMath);
  FinishRunPage();
}

void OpenColourPage() {
  StartRunPage();
  MenuLevelTitles[0] = &TxtMenuColour;
  uint8_t slot = 0;
  Place(slot, kMiReturn);
  Place(slot, kMiColourBackground);
  Place(slot, kMiColourGrid);
  Place(slot, kMiColourCursor);
  FinishRunPage();
}

void OpenCustomGridPage() {
  StartRunPage();
  MenuLevelTitles[0] = &TxtMenuGrid;
  uint8_t slot = 0;
  Place(slot, kMiReturn);
  Place(slot, kMiColourBackground);
  Place(slot, kMiColourGrid);
  Place(slot, kMiColourPointStyle);
  FinishRunPage();
}

namespace {
void ApplyNumericDisplayChoice() {
  // The mode is computed before the page and chart are redrawn. The page is reopened because its
  // new-window item depends on RunDisplayMode.
  NumericDisplayMode = Shared(Setup.RunDisplayMode) != 0 ? 1 : 0;
  if (NumericDisplayMode == 1 && Setup.RunDisplayModeB == 0) NumericDisplayMode = 2;
  OpenGraphicOptionsPage();
  RedrawChartAfterChange();
}
}  // namespace

void ToggleNumericDisplay(uint8_t new_window) {
  if (new_window)
    Setup.RunDisplayModeB = Setup.RunDisplayModeB == 0 ? 1 : 0;
  else
    Shared(Setup.RunDisplayMode) = Shared(Setup.RunDisplayMode) == 0 ? 1 : 0;
  ApplyNumericDisplayChoice();
}

void ClearNumericDisplay() {
  Shared(Setup.RunDisplayMode) = 0;
  ApplyNumericDisplayChoice();
}

void OpenMeasurementListPage() {
  StartRunPage();
  MenuLevelTitles[0] = &TxtMenuMathCalc;
  // With no measurement there is no entry to read, so the working choices keep their values and
  // the page still opens.
  if (Shared(Setup.MeasurementCount) != 0) {
    SelectMeasurementNumber(SelectedMeasurement);
    // The working choices and the choice text of the selected entry (its
    // kind is written back unchanged).
    const uint8_t* entry = Setup.MeasurementSlots[SelectedMeasurement - 1];
    // SelectedMeasurement counts from 1, the slots from 0. The second byte packs type and function
    // as type * kMeasureFunctionsPerType + function: if that constant were 10, a value of 23 would
    // give function 3 of type 2.
    MeasurementFunction = entry[1] % kMeasureFunctionsPerType;
    MeasurementFunctionType = static_cast<uint8_t>(entry[1] / kMeasureFunctionsPerType);
    SetMeasurementChannel(entry[0]);
  }
  uint8_t slot = 0;
  for (MenuRecordId id : {kMiReturn, kMiMeasureNumber, kMiMeasureChannel, kMiMeasureFunction, kMiMeasureFunctionType,
                          kMiMeasureAdd, kMiMeasureRemove})
    Place(slot, id);
  FinishRunPage();
}

void ModifyDiagramsAndLeaveRecordView() {
  // Must be saved before GraphType is overwritten below. One is added so that F(t), which is 0, is
  // stored as 1 and differs from the 0 left by a reset.
  RunMenuPage.FormerGraphType = static_cast<uint8_t>(Shared(Setup.GraphType) + 1);
  PendingRunAction = kRunActionDisplay;
  RecordViewActive = 0;
  Shared(Setup.GraphType) = kGraphFt;
  RunMenuPage.StatusPositionWord = 0;
  RedrawStatusZone();
  RequestTraceRefresh();
}

// Alternates channel 0 between two spans and counts readings outside the window of each. With
// rounds 0 the loop does not end, and each round holds the calling thread for at least a second.
// Totals restart on every call, and the setup keeps the last span tried.
void RunConverterTest(uint32_t rounds) {
  ConverterTest = {};
  for (uint32_t round = 0; rounds == 0 || round < rounds; ++round) {
    const int k = static_cast<int>(round % 2);
    Setup.ChannelDisplaySpan[0] = kConverterSpans[k];
    for (uint8_t c = 0; c < 4; ++c) ApplyChannelChange(c, 0);
    // The wait comes between applying the span and reading the word, giving the inputs time to
    // deliver a value taken with the new span.
    plat::Sleep(kConverterWaitMs);
    ++ConverterTest.Conversions;
    // Read once into a local so that the window test and the displayed value agree. On odd rounds
    // 58000 still passes and 58001 counts as an error.
    const uint16_t reading = RawChannelWords[0];
    if (reading < kConverterLow[k] || reading > kConverterHigh[k]) ++ConverterTest.Errors;
    std::snprintf(ConverterTest.Texts[0], sizeof ConverterTest.Texts[0], "Conv=%u", ConverterTest.Conversions);
    std::snprintf(ConverterTest.Texts[1], sizeof ConverterTest.Texts[1], "Erreur= %u", ConverterTest.Errors);
    std::snprintf(ConverterTest.Texts[2], sizeof ConverterTest.Texts[2], " Valeur=%u  ", reading);
  }
}

void ResetRunMenuPagesState() {
  PendingRunAction = 0;
  NumericDisplayMode = 0;
  RunMenuPage = {};
  // The structure is zeroed first, then given a count and a height that already satisfy the lower
  // limits kept by the diagram handlers.
  RunMenuPage.DiagramCount = 1;
  RunMenuPage.DiagramHeight = kDiagramHeightMin;
  ConverterTest = {};
  RunPagePosition = {};
}

// Hands the reset to RunAtStart, because zeroed storage alone would leave the diagram count at 0.
const RunAtStart kStartValues(ResetRunMenuPagesState);

// ---- the items' handlers ----
void OnRunXyItem(uintptr_t, uint32_t, uint32_t) {
  // The switch comes first, because the reopened page picks its F(t) or XY item from the new
  // GraphType.
  SelectXyDisplay();
  OpenDisplayMenu();
}
void OnRunFtItem(uintptr_t, uint32_t, uint32_t) {
  SelectGraphDisplay(kGraphFt);
  OpenDisplayMenu();
}
void OnRunNumericItem(uintptr_t, uint32_t, uint32_t) { SelectGraphDisplay(kGraphNumeric); }

void OnRunResetItem(uintptr_t, uint32_t, uint32_t) {
  // The refresh is requested last, after the counters and chart buffers have been reset.
  InitCounterChannels();
  ClearChartBuffers();
  RequestTraceRefresh();
}

void OnRunTriggerItem(uintptr_t, uint32_t, uint32_t) {
  PendingRunAction = kRunActionTrigger;
  ResetRunState();
  SelectRunMenu();
}

void OnRunAutoSetItem(uintptr_t, uint32_t, uint32_t) {
  // Only the menu changes here: the level is replaced by return and confirm, and the attention
  // message is posted. The automatic set-up is not started by this handler.
  ClearMenuLevel(CurrentMenuLevel());
  PlaceMenuItem(0, MenuRecord(kMiReturn));
  PlaceMenuItem(1, MenuRecord(kMiConfirm));
  PostMessageRecord(kMsgRecAttention);
  RefreshMenuPage();
}

void OnRunDiagramsItem(uintptr_t, uint32_t, uint32_t) {
  PendingRunAction = kRunActionDisplay;
  RequestTraceRefresh();
}

void OnRunChannelXyItem(uintptr_t, uint32_t, uint32_t) { RefreshAfterMenuChange(); }

void OnRunPointStyleItem(uintptr_t, uint32_t, uint32_t) {
  RequestTraceRefresh();
  // While a record is being viewed, the time base and the display trigger are left as they are.
  if (RecordViewActive != 1) SetTimeBaseFromMenu();
}

void OnRunTraceOnItem(uintptr_t, uint32_t, uint32_t) { LastDrawnColumn = 65535; }

void OnRunCustomGridItem(uintptr_t, uint32_t, uint32_t) {
  RequestTraceRefresh();
  OpenCustomGridPage();
}

void OnRunColourItem(uintptr_t, uint32_t, uint32_t) {
  OpenColourPage();
  PendingRunAction = kRunActionDisplay;
}

void OnRunBoundItem(uintptr_t, uint32_t, uint32_t) { RedrawChartAfterChange(); }
void OnRunGraphOptionsItem(uintptr_t, uint32_t, uint32_t) { OpenGraphicOptionsPage(); }

void OnRunLoadFileItem(uintptr_t, uint32_t, uint32_t) {
  if (WarnIfNoMedia() != 0) return;
  ReopenLoadList();
}

void OnRunBlockItem(uintptr_t, uint32_t, uint32_t) {
  ResetReplayCache();
  ShowSelectedMemoryBlock();
  ShowRecordedDataView();
}

void OnRunScreenItem(uintptr_t, uint32_t, uint32_t) {
  PendingRunAction = kRunActionDisplay;
  SelectRunMenu();
}

void OnRunScreenCopyItem(uintptr_t, uint32_t, uint32_t) {}  // a drawing hook that is empty

void OnRunBackItem(uintptr_t, uint32_t, uint32_t) { OpenRunMenu(); }
void OnMeasurementListItem(uintptr_t, uint32_t, uint32_t) { OpenMeasurementListPage(); }

void OnTriggerInputItem(uintptr_t, uint32_t, uint32_t) {
  // Limits the trigger to the last analog channel: with 4 channels, a choice of 7 becomes 3. With
  // no analog channel the value stays, since count - 1 would turn into 255.
  if (AnalogChannelCount > 0 && Shared(Setup.DisplayTriggerChannel) > AnalogChannelCount - 1)
    Shared(Setup.DisplayTriggerChannel) = static_cast<uint8_t>(AnalogChannelCount - 1);
  ApplyDisplayTriggerSettings();
}

void OnTriggerLevelItem(uintptr_t item, uint32_t, uint32_t) {
  // The level and position items share this handler and are told apart by the menu record.
  // Position 255 becomes 0 and 11 becomes 10, while the signed level is held within -100 to 100.
  if (ItemOf(item) == MenuRecord(kMiTriggerPosition)) {
    const uint8_t p = Shared(Setup.DisplayTriggerPosition);
    if (p > kTriggerPositionWrap)
      Shared(Setup.DisplayTriggerPosition) = 0;  // a step below 0
    else if (p > kTriggerPositionMax)
      Shared(Setup.DisplayTriggerPosition) = kTriggerPositionMax;
  } else {
    int8_t& l = Setup.DisplayTriggerLevel;
    l = std::clamp<int8_t>(l, kTriggerLevelMin, kTriggerLevelMax);
  }
  // An edit step that has grown above 2 falls back to 1, so the next change is a fine one.
  if (MenuState.MenuEditStep > kEditStepReset) MenuState.MenuEditStep = 1;
  ApplyDisplayTriggerSettings();
}

void OnTriggerEdgeItem(uintptr_t, uint32_t, uint32_t) { ApplyDisplayTriggerSettings(); }

void OnNumericDisplayItem(uintptr_t, uint32_t, uint32_t) { ToggleNumericDisplay(0); }
void OnNewWindowItem(uintptr_t, uint32_t, uint32_t) { ToggleNumericDisplay(1); }

void OnFunctionSourceItem(uintptr_t item, uint32_t, uint32_t) {
  const int n = FunctionSlot();
  if (n < 0) return;
  const bool second = ItemOf(item) == MenuRecord(kMiFuncSourceB);
  uint8_t source = second ? RunMenuPage.SourceB : RunMenuPage.SourceA;
  // Only a calculation is limited to the fitted channels: with 16 fitted, source 20 becomes 15.
  // Other kinds keep the number as entered.
  if (Setup.FunctionChannelOn[n] == kKindCalculation && FittedChannelCount > 0 && source >= FittedChannelCount)
    source = static_cast<uint8_t>(FittedChannelCount - 1);
  (second ? Setup.FunctionSourceB : Setup.FunctionSourceA)[n] = source;
  // The check works on the stored source, so it follows the assignment. The page value is then
  // read back from the setup, to show whatever the check left there.
  CheckMathSourceChannels(static_cast<uint8_t>(n));
  RefreshMathChannelScale(static_cast<uint8_t>(n));
  (second ? RunMenuPage.SourceB : RunMenuPage.SourceA) = (second ? Setup.FunctionSourceB : Setup.FunctionSourceA)[n];
}

void OnFunctionOperatorItem(uintptr_t, uint32_t, uint32_t) {
  const int n = FunctionSlot();
  if (n >= 0) Setup.FunctionOperator[n] = RunMenuPage.Operator;
}

void OnFunctionKindItem(uintptr_t, uint32_t, uint32_t) {
  const int n = FunctionSlot();
  if (n < 0) return;
  // Kind and calculation are stored together, so the function channel does not keep the
  // calculation of its former kind.
  Setup.FunctionChannelOn[n] = RunMenuPage.Kind;
  Setup.FunctionUnitMode[n] = RunMenuPage.Calculation;
  EmptyFunctionHook();
}

void OnAnnotationTextItem(uintptr_t, uint32_t, uint32_t) { OpenTextEntryForItem(); }

void OnAnnotationWriteItem(uintptr_t, uint32_t, uint32_t) {
  if (PrintMode != 0) return;
  // The marker text may fill its field without a terminator, so its length is measured with a
  // limit of 124 bytes.
  PrintText(Prefs.NextMarkerText, static_cast<uint32_t>(strnlen(Prefs.NextMarkerText, 124)));
}

void OnPicturePlotItem(uintptr_t, uint32_t, uint32_t) { OpenPaperMenu(); }

void DrawPictureFileLine(uintptr_t item, uint32_t, uint32_t) {
  // The item's parameter selects the line: even shows the folder and file name, odd the file name
  // alone.
  const uint8_t line = ItemOf(item)->Parameter & 1;
  char* out = RunMenuPage.PictureLine[line];
  BeginMenuLine();
  // The extra zeroed byte terminates a name that fills the whole setup field; the folder below is
  // copied in the same way.
  char name[sizeof Setup.PictureFileName + 1] = {};
  std::memcpy(name, Setup.PictureFileName, sizeof Setup.PictureFileName);
  TrimTrailingSpaces(name);
  if (name[0] == 0) {
    std::snprintf(out, sizeof RunMenuPage.PictureLine[0], " ? ");
    return;
  }
  if (line == 1) {
    std::snprintf(out, sizeof RunMenuPage.PictureLine[0], "%s.bmp", name);
    return;
  }
  char folder[sizeof Setup.PictureFolder + 1] = {};
  std::memcpy(folder, Setup.PictureFolder, sizeof Setup.PictureFolder);
  char path[sizeof folder + sizeof name + 8];
  std::snprintf(path, sizeof path, "%s%s.bmp", folder, name);
  const int n = static_cast<int>(std::strlen(path));
  if (n <= kPictureLineWidth) {
    std::snprintf(out, sizeof RunMenuPage.PictureLine[0], "%s", path);
    return;
  }
  // The front and the end of the path around "/../".
  const int tail = kPictureLineWidth - kPictureLineHead - 4;
  // The pieces add up to 40 characters: 10 from the front, 4 for the separator and 26 from the
  // end. A path of 50 characters loses the 14 in the middle.
  std::snprintf(out, sizeof RunMenuPage.PictureLine[0], "%.*s/../%s", kPictureLineHead, path, path + n - tail);
}

void OnDiagramCountItem(uintptr_t, uint32_t, uint32_t) {
  uint8_t& n = RunMenuPage.DiagramCount;
  const int most = FittedChannelCount + (Shared(Setup.ValidChannels.FunctionChannelsOn) ? kFunctionChannels : 0);
  // A step below 0 wraps to 255, which this test takes back to 1 before the upper limit is
  // applied.
  if (n <= 1 || n > kDiagramCountWrap) n = 1;
  // With 16 fitted channels and the function channels on, the most is 56, so 60 becomes 56. If
  // there are no channels at all, one diagram remains.
  if (n > most) n = static_cast<uint8_t>(most > 0 ? most : 1);
  // On the trace screen the count stays in the page value alone; elsewhere it goes straight into
  // the grid layout.
  if (!OnTraceScreen()) Shared(Setup.GridLayout.GridCount) = n;
  MenuState.MenuEditStep = 1;
}

void OnDiagramHeightItem(uintptr_t, uint32_t, uint32_t) {
  int16_t& h = RunMenuPage.DiagramHeight;
  if (h < kDiagramHeightMin) h = kDiagramHeightMin;
  // A diagram may not run past the chart's end: if the chart were 200 mm high, one starting at 150
  // with a height of 80 would be cut to 50.
  if (RunMenuPage.DiagramStart + h > kDiagramChartHeightMm)
    h = static_cast<int16_t>(kDiagramChartHeightMm - RunMenuPage.DiagramStart);
  // The cut above can fall below the minimum, or even below 0, when the start lies near the end,
  // so the minimum is applied again and wins.
  if (h < kDiagramHeightMin) h = kDiagramHeightMin;
}

void OnDiagramEmptyItem(uintptr_t, uint32_t, uint32_t) {}
