/*
 * Turns a stored touch position or a legacy key code into menu actions. DispatchLegacyInput picks
 * the touch regions by LegacyInputMode; the regions read LegacyTouchX and LegacyTouchY instead of
 * taking arguments, so the position must be stored before the call. Each region tests its own
 * area, and one touch may pass through several in a fixed order. The page functions further down
 * fill the current menu level, and MenuState.MenuReturnCallback decides where leaving a page
 * leads. LegacyInput carries the flags that pages and touch regions leave for each other.
 */
#include "settings/legacy_input.h"

#include <cmath>
#include <cstring>

#include "acquisition/recorder_state.h"
#include "acquisition/replay_window.h"
#include "acquisition/run_display.h"
#include "acquisition/tick.h"
#include "analysis/measurement_readout.h"
#include "analysis/network_view.h"
#include "chart/chart_buffers.h"
#include "chart/memory_plot.h"
#include "core/battery.h"
#include "core/file_access.h"
#include "core/legacy_draw.h"
#include "core/main_window.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/startup.h"
#include "core/text_export.h"
#include "recording/file_copy.h"
#include "recording/legacy_file_manager.h"
#include "recording/record_loading.h"
#include "recording/record_view_menu.h"
#include "recording/recording_services.h"
#include "remote/remote_status.h"
#include "settings/adjustment_handlers.h"
#include "settings/display_handlers.h"
#include "settings/display_texts.h"
#include "settings/legacy_menu.h"
#include "settings/logic_handlers.h"
#include "settings/message_records.h"
#include "settings/paper_page.h"
#include "settings/paper_speed.h"
#include "settings/run_guards.h"
#include "settings/settings_services.h"
#include "settings/text_entry.h"

int16_t LegacyTouchX = 0;
int16_t LegacyTouchY = 0;
LegacyInputState LegacyInput = {};

namespace {

constexpr int kSoftKeyPositions = 7;
constexpr int16_t kCornerWidth = 32;
constexpr int16_t kButtonWidth = 200;
// Two single buttons and the gap between the columns: 200 + 10 + 200.
constexpr int16_t kButtonDoubleWidthPixels = 410;
// Puts the left column's edge 200 pixels left of the screen centre. On an 800-pixel screen the
// left column starts at 200 and the right one, with XOffset 210, at 410.
constexpr int16_t kButtonHalfScreenOffset = 200;
constexpr uint16_t kPowerOffSaveMillivolts = 9500;
constexpr uint8_t kLevelChangeLimit = 2;
constexpr int16_t kLegacyTouchZoneWidth = 37;

// The order matters: HitTestLegacyButtons returns the index and passes it to the item's handler.
// Row 4 has no button, which leaves a gap. The Flags value 1 of the memory-output button is not
// the double-width bit, so that button stays 200 pixels wide.
const MainScreenButton kButtons[kMainScreenButtonCount] = {
    {1, 0, 0, 0, &MenuRecords[kMiMainMode]},
    {0, 0, 0, 1, &MenuRecords[kMiMainConfiguration]},
    {0, 0, 210, 1, &MenuRecords[kMiMainPaper]},
    {0, 0, 0, 2, &MenuRecords[kMiMainChannel]},
    {0, 0, 210, 2, &MenuRecords[kMiMainValidChannels]},
    {1, kButtonDoubleWidth, 0, 3, &MenuRecords[kMiMainLiveView]},
    {0, 0, 0, 5, &MenuRecords[kMiMainTrigger]},
    {1, 1, 210, 5, &MenuRecords[kMiMainMemoryOutput]},
    {1, kButtonDoubleWidth, 0, 6, &MenuRecords[kMiMainRecording]},
    {0, 0, 0, 7, &MenuRecords[kMiMainFeed]},
};

void EmptyHook() {}

// Starts at the screen's top edge, so the strip above the panel top counts as part of the band.
bool InTopBand(int16_t y) { return y < kMenuPanelTop + kMenuTopBand && y >= 0; }

// The panel line under a touch that shows a level (lines 0 and 1 are the
// title), or -1.
int PanelLineAt(int16_t x, int16_t y) {
  // The hit area is a little wider than the text: 5 pixels to the left and 4 to the right of the
  // panel.
  if (x < MenuPanelLeft() - 5 || x > MenuColumn() + 4) return -1;
  if (y < kMenuPanelTop + kMenuTopBand) return -1;
  const int line = (y - kMenuPanelTop) / kMenuLineHeight;
  // LineLevelMap holds the level plus one, so that 0 can mean a line without a level; PanelTouch
  // takes the one off again.
  if (line < 2 || line >= kMenuPanelLines || MenuState.LineLevelMap[line] == 0) return -1;
  return line;
}

// The menu touch of input modes 2, 3 and 9.
void MenuTouch(uint8_t direction) {
  TitleBarTouch();
  if (LegacyScreenId != kLegacyScreenTrace) {
    LogicBandTouch();
    ChannelListTouch();
  }
  SoftKeyTouch(direction);
}

void CommonTail(uint8_t direction) {
  // The title bar and soft keys answer while the two flags add up to less than 2, so with one flag
  // at 1 and the other at 0 they still do.
  if (MenuState.LevelChangeFlags[0] + MenuState.LevelChangeFlags[1] < kLevelChangeLimit) {
    TitleBarTouch();
    SoftKeyTouch(direction);
  }
}

}  // namespace

// Entry i must point to kButtons[i]; a new button needs a row there, an entry here and a higher
// kMainScreenButtonCount.
const MainScreenButton* const MainScreenButtons[kMainScreenButtonCount] = {
    &kButtons[0], &kButtons[1], &kButtons[2], &kButtons[3], &kButtons[4],
    &kButtons[5], &kButtons[6], &kButtons[7], &kButtons[8], &kButtons[9],
};

void ResetLegacyInputState() {
  LegacyInput = {};
  LegacyTouchX = LegacyTouchY = 0;
}

// ---- dispatchers ----
void DispatchLegacyKey(uint32_t code) {
  // Stored before the switch, so a code without an action is recorded too.
  MenuState.LastKeyCode = code;
  switch (code) {
    case 13:
    case 2000: PressMenuSoftKey(0); break;
    case 2001: PressMenuSoftKey(1); break;
    case 2002: PressMenuSoftKey(2); break;
    case 2003: PressMenuSoftKey(3); break;
    case 2004: PressMenuSoftKey(4); break;
    case 2005:
      // The key state is set before the press, so whatever the press runs already sees it. This
      // key adds its bit to the state while key 6 replaces the whole byte: from 0x01 it gives
      // 0x03.
      LegacyInput.KeyState |= 0x02;
      PressMenuSoftKey(5);
      break;
    case 2006:
      LegacyInput.KeyState = 1;
      PressMenuSoftKey(6);
      break;
    case 2007: PressMenuSoftKey(7); break;
    case 1232:
    case 2108: PressMenuSoftKey(8); break;
    case 2109:
    case 2256: PressMenuSoftKey(9); break;
    case 2010: ResetTickStatistics(); break;
    case 2011: PostUnknownError(); break;
    case 144: OpenOptionMenu(); break;
    case 3000: EmptyHook(); break;
    default: break;
  }
}

void DispatchMenuEditKey(uint32_t code) {
  // With the zoom window open the key is dropped completely, and LastKeyCode keeps its earlier
  // value.
  if (ZoomWindowOpen) return;
  MenuState.LastKeyCode = code;
  switch (code) {
    case kKeyIncrement: IncrementMenuValue(); break;
    case 1004:
    case kKeyDecrement: DecrementMenuValue(); break;
    // The meaning of a code depends on the dispatcher: 1232 is an edit step here, soft key 8 in
    // DispatchLegacyKey and the next character in DispatchTextEntryKey.
    case 1232: MenuValueEditStepA(); break;
    case 2256: MenuValueEditStepB(); break;
    case 4304: ShowNextMenuLevel(); break;
    case 1248: ShowPreviousMenuLevel(); break;
    default: break;
  }
}

void DispatchTextEntryKey(uint32_t code) {
  switch (code) {
    case 2104:
    case 1232: TextEntryNextChar(); break;
    case 1004:
    case 2105:
    case 2256: TextEntryPreviousChar(); break;
    case 4304: TextEntryRowDown(); break;
    case 1248: TextEntryRowUp(); break;
    default: break;
  }
}

void DispatchLegacyInput(uint8_t direction) {
  // The mode is read once, so a handler that changes it affects the next touch, not the rest of
  // this one.
  switch (LegacyInputMode.load()) {
    case kInputMainScreen: OpenMainMenu(); break;
    case kInputMenu:
      MenuTouch(direction);
      PanelTouch();
      break;
    case kInputTextEntry:
      MenuTouch(direction);
      if (!ZoomWindowOpen) TextEntryTouch();
      break;
    case kInputFileManager: HandleFileManagerInput(direction); break;
    case kInputPause: ToggleFullScreen(); break;
    case kInputTrace:
      // The view key is sent wherever the touch lies; the region tests come after it. A nonzero
      // direction makes it the backward press.
      HandleMemoryViewKey(direction ? kViewPressBack : kViewPress);
      TraceAreaTouch();
      CommonTail(direction);
      break;
    case kInputUnused7: CommonTail(direction); break;
    case kInputWaitTrigger:
    case kInputAdjustment:
      // These modes call CornerTouch directly instead of TitleBarTouch, so the mode page and the
      // trigger menu cannot be opened from the title band here.
      CornerTouch();
      SoftKeyTouch(direction);
      break;
    case kInputMainButtons:
      MenuTouch(direction);
      if (!ZoomWindowOpen) HitTestLegacyButtons();
      break;
    default: break;
  }
}

// ---- touch regions ----
void SoftKeyTouch(uint8_t direction) {
  if (LegacyTouchX <= MenuColumn()) return;
  const int key_height = ScreenHeight / kSoftKeyPositions;
  // A screen lower than 7 pixels would give a key height of 0 and a division by zero below.
  if (key_height <= 0 || LegacyTouchY < 0) return;
  GoToLocal();
  const int key = LegacyTouchY / key_height;
  // The rounded-down height can leave a strip at the bottom: with 480 pixels a key is 68 high, and
  // y = 476 gives index 7. The limit keeps indexes from kMenuKeys up away from the dispatcher.
  if (key < kMenuKeys) MenuKeyDispatch(static_cast<uint8_t>(key), direction);
}

void TitleBarTouch() {
  CheckLegacyTouchZone();
  HandleToolbarTouch();
  CornerTouch();
  if (!(LegacyTouchX > 0 && LegacyTouchX < MenuPanelLeft()) || !InTopBand(LegacyTouchY)) return;
  if (LegacyTouchY < kMenuPanelTop + kMenuTopBand / 2) {
    OpenModePage();
  } else if (LegacyTouchX >= kCornerWidth && !ZoomWindowOpen) {
    OpenTriggerMenu();
  }
}

void CornerTouch() {
  if (LegacyTouchX > 0 && LegacyTouchX < kCornerWidth && InTopBand(LegacyTouchY)) PostUnknownError();
}

void PanelTouch() {
  const int line = PanelLineAt(LegacyTouchX, LegacyTouchY);
  if (line < 0) return;
  RestoreMenuLevel();
  // A map entry of 3 selects level 2. PanelLineAt has ruled out 0, so the subtraction cannot wrap.
  SetMenuLevel(static_cast<uint8_t>(MenuState.LineLevelMap[line] - 1));
  // Drops the key selection, so that a slot chosen on the level before does not stay selected on
  // the new one.
  MenuState.SoftKeySelection = kMenuNone;
  RefreshMenuPage();
  RedrawMenu();
}

void TraceAreaTouch() {
  // The run's option flag: the measurement list is shown with the trace.
  if (RunMeasurementFlag == 0) return;
  if (LegacyTouchY < kMenuPanelTop + kMenuTopBand || LegacyTouchX < 0 || LegacyTouchX >= MenuColumn()) return;
  const int column = MenuColumn() - 1;
  if (column <= 0) return;
  // Splits the trace width into five equal parts, 0 to 4. With column = 500, x = 250 gives 2; the
  // last pixel, x = 500, gives 5 and is held at 4.
  const int fifth = LegacyTouchX * 5 / column;
  SelectMeasurementFromTrace(static_cast<uint8_t>(fifth > 4 ? 4 : fifth));
}

void ChannelListTouch() {
  // The level change is the panel touch's, which follows.
  if (LegacyScreenId == kLegacyScreenChannelList && PanelLineAt(LegacyTouchX, LegacyTouchY) >= 0) PaintMenu();
}

void CheckLegacyTouchZone() {
  if (!LegacyInput.KeyboardLockShown) return;
  const int left = MenuPanelLeft();
  if (LegacyTouchX < left - kLegacyTouchZoneWidth || LegacyTouchX >= left || !InTopBand(LegacyTouchY)) return;
  // Makes the zone answer once: it stays silent until DrawKeyboardLockBanner sets the flag again.
  LegacyInput.KeyboardLockShown = 0;
  PostUnknownError();
  RedrawMenu();
}

void HandleToolbarTouch() {
  static constexpr MenuRecordId kToolbar[] = {kMiMainMode,          kMiMainConfiguration, kMiMainChannel,
                                              kMiMainValidChannels, kMiMainLiveView,      kMiMainTrigger,
                                              kMiMainMemoryOutput};
  constexpr int kCells = sizeof kToolbar / sizeof kToolbar[0];
  const int left = MenuPanelLeft(), right = MenuColumn();
  if (LegacyTouchX < left || LegacyTouchX >= right || !InTopBand(LegacyTouchY) || right <= left) return;
  // With a band 700 pixels wide each cell takes 100, so a touch 250 pixels from the left gives
  // cell 2, the channel item. The right edge is excluded above, which keeps the index inside
  // kToolbar.
  const int cell = (LegacyTouchX - left) * kCells / (right - left);
  CallItemHandler(MenuRecord(kToolbar[cell]), static_cast<uint32_t>(cell), static_cast<uint32_t>(cell) * 4);
}

int HitTestLegacyButtons() {
  const int x = LegacyTouchX, y = LegacyTouchY;
  for (int i = 0; i < kMainScreenButtonCount; ++i) {
    const MainScreenButton& b = *MainScreenButtons[i];
    const int left = b.XOffset + ScreenWidth / 2 - kButtonHalfScreenOffset;
    const int width = (b.Flags & kButtonDoubleWidth) ? kButtonDoubleWidthPixels : kButtonWidth;
    // Rows are two text lines plus 10 pixels apart and a button is two lines high, so 10 pixels
    // stay free between neighbours.
    const int top = kMenuPanelTop + 4 * kMenuLineHeight + b.Row * (2 * kMenuLineHeight + 10);
    const int height = 2 * kMenuLineHeight;
    if (x > left && x < left + width && y > top && y < top + height) {
      if (b.Item && b.Item->Handler)
        b.Item->Handler(static_cast<uintptr_t>(y), static_cast<uint32_t>(i), static_cast<uint32_t>(i) * 4);
      // The index is returned even when the item has no handler; -1 means that no box was hit.
      return i;
    }
  }
  return -1;
}

// ---- soft keys ----
uint8_t DrawMenuSoftKey(uint8_t slot, uint8_t position) {
  const MenuItem* item = MenuSlotItem(slot);
  // 0 tells the caller that no key was drawn, for an empty slot or a position past the last one.
  if (item == nullptr || position >= kSoftKeyPositions) return 0;
  uint8_t span = 1;
  const uint8_t type = MenuItemTypeOf(*item);
  if (type <= kChoiceColumnPlain && item->Second.text) {
    // The choices flow left to right in centred rows, a row ending when the
    // next text would pass the key width.
    const int key_width = ScreenWidth - MenuColumn();
    // Example with a key width of 100 and 8 pixels per character: a text of 4 characters takes 40
    // with its one-character gap, so two fit in a row. Seven such choices make 4 rows and a span
    // of 2.
    int rows = 1, row_width = 0;
    for (uint8_t k = 0; k < item->Parameter; ++k) {
      const char* choice =
          type == kChoiceColumnPlain ? GetLangField(*item->Second.text, k) : GetLangTextItem(*item->Second.text, k);
      const int w = static_cast<int>(std::strlen(choice ? choice : "")) * kMenuCharWidth + kMenuCharWidth;
      // The test for a started row lets a text wider than the key stand alone in its row without
      // counting an empty row before it.
      if (row_width > 0 && row_width + w > key_width) {
        ++rows;
        row_width = 0;
      }
      row_width += w;
    }
    span = static_cast<uint8_t>(1 + (rows > 2) + (rows > 4));
  }
  DrawSoftKeyFrame(position, span, 1, slot == SelectedMenuSlot(), item->Icon);
  return span;
}

void DrawSoftKeyFrame(uint8_t, uint8_t, uint8_t, uint8_t, const MenuBitmap*) { EmptyHook(); }
void DrawKeyboardLockBanner() {
  // This flag is what arms CheckLegacyTouchZone.
  LegacyInput.KeyboardLockShown = 1;
  EmptyHook();
}

void LayOutMenuSoftKeys() {
  // Clears the whole map first, so positions that get no key do not keep a slot from the previous
  // level.
  std::memset(MenuState.MenuKeyMap, kMenuNone, sizeof MenuState.MenuKeyMap);
  uint8_t position = 0;
  for (uint8_t slot = 0; slot < kMenuSlots && position < kSoftKeyPositions; ++slot) {
    const MenuItem* item = MenuSlotItem(slot);
    if (item == nullptr || (item->TypeByte & kMenuInert) || MenuItemTypeOf(*item) == kCustomDraw) continue;
    // A tall key is entered at its first position alone: if slot 0 covers two positions, slot 1
    // lands at position 2 and position 1 stays at none.
    MenuState.MenuKeyMap[position] = slot;
    const uint8_t span = DrawMenuSoftKey(slot, position);
    position = static_cast<uint8_t>(position + (span ? span : 1));
  }
}

// ---- the legacy power-off question ----
void AskLegacyPowerOff() {
  // At 9.5 V or less the settings are saved before the question is put, without waiting for the
  // answer.
  if (BatteryMillivolts.load() <= kPowerOffSaveMillivolts) SaveSettingsOnExit();
  CurrentMessageBox = MessageRecord(kMsgRecPowerOff);
  LegacyInput.QuestionOpen = 1;
}

// ---- the record, replay and print pages ----
void OpenTraceConfigMenu() {
  MenuState.RunMenuMode = 0;
  if (RecordViewActive == 0) {
    if (Shared(Setup.GraphType) == 1) RequestTraceRefresh();  // the XY view is drawn again
    if (Shared(Setup.NetworkAnalysisMode) == 1) {
      NetworkView.ViewHold = 0;  // the network view is drawn again
      EmptyNetworkHook();
    }
  }
  OpenPlotConfigPage();
}

namespace {
// Its address also serves as a marker: OpenPlotConfigPage compares MenuReturnCallback with it, so
// that test must come before the callback is replaced.
void ReturnToPlotConfigPage(uint32_t, uint32_t, uint32_t) { OpenPlotConfigPage(); }
void ReturnFromRunPage(uint32_t, uint32_t, uint32_t) { LeaveRunMenu(); }

// The print page's caption: the annotation text, entered with the text entry,
// which returns to the page (the page then keeps the entered text).
void OnPrintCaptionItem(uintptr_t, uint32_t, uint32_t) {
  MenuState.MenuReturnCallback = ReturnToPlotConfigPage;
  OpenTextEntryForItem();
}

void FillPrintCaptionItem() {
  // Works on a copy, so the handler set next does not change the shared menu record. The copy
  // lives in LegacyInput because the page is given its address.
  LegacyInput.PrintCaption = *MenuRecord(kMiAnnotTitleText);
  LegacyInput.PrintCaption.Handler = OnPrintCaptionItem;
}
}  // namespace

void OpenPlotConfigPage() {
  // Static because MenuState.Position keeps pointing to it after the function returns.
  static MenuPosition run_page = {};
  if (LegacyInput.PrintPageFlag && MenuState.MenuReturnCallback == ReturnToPlotConfigPage) {
    // Back from the caption entry of the print page.
    LegacyInputMode = kInputTrace;
    // Limits the copy to the size of the title field; a longer entry is cut.
    const size_t n = TextEntry.Length < sizeof Setup.ChartTitle ? TextEntry.Length : sizeof Setup.ChartTitle;
    std::memcpy(Setup.ChartTitle, TextEntry.Buffer, n);
  }
  LegacyInput.PrintStartTime = CurrentClockTime;
  ClearNetworkRecordFlags();
  MenuState.Position = &run_page;
  // The level is the page's alone: nothing of the page shown before stays.
  ClearMenuLevel(CurrentMenuLevel());
  SelectMenuSlot(2);
  MenuState.MenuReturnCallback = ReturnFromRunPage;
  PlaceMenuItem(0, MenuRecord(kMiReturn));
  // While a run is on, the page ends here with its return item as the one item placed; XyOutput
  // stays unchanged and no text export is written.
  if (PostWarnIfRunning()) return;
  const uint8_t graph = Shared(Setup.GraphType);
  // EnterPrintPageMode reads this copy later to tell the XY output from the F(t) one.
  Shared(Setup.XyOutput) = graph;
  // A graph type other than 0 gets the paper item alone in slot 3, the F(t) print page gets the
  // printer and its caption, and the F(t) plot page gets paper, cursor and bound items unless
  // direct plotting is on. The start item follows except on the print page.
  if (graph != 0) {
    PlaceMenuItem(3, MenuRecord(kMiPlotPaper));
    if (!LegacyInput.PrintPageFlag) LegacyInput.PageState = 2;
  } else if (LegacyInput.PrintPageFlag) {
    PlaceMenuItem(3, MenuRecord(kMiPlotPrinter));
    FillPrintCaptionItem();
    PlaceMenuItem(5, &LegacyInput.PrintCaption);
  } else if (Shared(Setup.DirectPlotOn) == 0) {
    PlaceMenuItem(1, MenuRecord(kMiPlotPaper));
    PlaceMenuItem(2, MenuRecord(kMiPlotCursor));
    PlaceMenuItem(3, MenuRecord(kMiPlotBound));
  }
  if (!LegacyInput.PrintPageFlag) PlaceMenuItem(6, MenuRecord(kMiPlotStart));
  WriteTextExport(1);
}

void TogglePlotCursorItem() { Prefs.PrintCursors = Prefs.PrintCursors == 0 ? 1 : 0; }
void TogglePlotBoundItem() { Shared(Setup.ChartBoundaryOn) = Shared(Setup.ChartBoundaryOn) == 0 ? 1 : 0; }

void OnDotsPerMmItem() {
  EmptyHook();
  if (LegacyScreenId != kLegacyScreenNetworkAddress) WriteTextExport(1);
}

void OpenPlotGridItem() {
  // Leaving the grid page through this callback builds the plot configuration page again.
  MenuState.MenuReturnCallback = ReturnToPlotConfigPage;
  PlaceMenuItem(0, MenuRecord(kMiReturn));
  LegacyInput.PageState = 1;
  OpenPaperGridPage();
}

void EnterPrintPageMode() {
  LegacyInput.PrintInProgress = 1;
  if (Shared(Setup.XyOutput) == 1) {
    // With samples in memory, the channel set and chart regions are prepared when the view is not
    // yet marked as shown; a second call skips that. Without samples just the first mark is set.
    if (MemoryPlot.TotalSamples != 0) {
      if (LegacyInput.ViewShown[0] == 0) {
        LegacyInput.ViewShown[0] = LegacyInput.ViewShown[1] = 1;
        SelectDisplayedChannels();
        PresentChartRegions();
      }
    } else {
      LegacyInput.ViewShown[0] = 1;
    }
  }
  // An F(t) record view is marked as shown once no progressive replay is pending.
  if (RecordViewActive != 0 && ProgressiveReplayPending == 0 && LegacyInput.ViewShown[0] == 0 &&
      Shared(Setup.XyOutput) == 0)
    LegacyInput.ViewShown[0] = LegacyInput.ViewShown[1] = 1;
  // In this mode DispatchLegacyInput answers the corner and the soft keys and nothing else.
  LegacyInputMode = kInputAdjustment;
}

void StartRecordCopy() {
  // Nothing is copied here: the page offers the confirm item and the question, and its return
  // callback leads to the file manager.
  SaveAndClearMenuLevel();
  MenuState.MenuReturnCallback = [](uint32_t, uint32_t, uint32_t) { OpenLegacyFileManager(); };
  PlaceMenuItem(0, MenuRecord(kMiReturn));
  PlaceMenuItem(1, MenuRecord(kMiCopyConfirm));
  PostMessageRecord(kMsgRecCopyFile);
}

void ConfirmRecordCopy() { CopyRecordFileToUsb(); }
void OnRecordLoadStopItem() { ShowRecordedDataView(); }

void ToggleLoadConfigurationItem() {
  Prefs.LoadRecordSetup = Prefs.LoadRecordSetup == 0 ? 1 : 0;
  // Keeps the working flag equal to the stored preference; both must change together.
  LoadWithConfiguration = Prefs.LoadRecordSetup;
}

void ResetMathFileItem() {
  LegacyInput.ModeByte = 5;
  char path[512];
  // The file is deleted only if its path could be built; ModeByte is set in either case.
  if (BuildMeasurementCsvPath(path)) FileDelete(path);
}

void ShowMathFileItem() {
  LegacyInput.MathViewFlag = 1;
  // From this mode the next touch given to DispatchLegacyInput opens the main menu.
  LegacyInputMode = kInputMainScreen;
}

// ---- numbers ----
double SnapTo125(double x) {
  // Zero has no logarithm, and infinity or NaN has no decade, so these values come back unchanged.
  if (x == 0.0 || !std::isfinite(x)) return x;
  const double sign = x < 0 ? -1.0 : 1.0;
  // The power of ten below x, leaving n between 1 and 10. For 0.03 the scale is 0.01 and n is 3.
  double scale = std::pow(10.0, std::floor(std::log10(std::fabs(x))));
  double n = std::fabs(x) / scale;
  if (n < 1.0) {  // the logarithm rounded up
    n *= 10.0;
    scale /= 10.0;
  } else if (n >= 10.0) {
    n /= 10.0;
    scale *= 10.0;
  }
  const int lead = static_cast<int>(n);
  if (lead == 1 || lead == 2 || lead == 5) return x;
  // The remaining values go up in magnitude to the next step: 30 becomes 50, 0.07 becomes 0.1 and
  // -70 becomes -100. Values such as 2.4 have already returned unchanged because their leading
  // digit is on the sequence.
  return sign * (n <= 2.0 ? 2.0 : n <= 5.0 ? 5.0 : 10.0) * scale;
}

// The result is not limited to a range: (1, 2, 0) gives 3 - 1 + 6 - 0 = 8, and (4, 0, 0) gives -1.
int ChannelPositionValue(int a, int b, int c) { return 3 - a + 3 * b - c; }
