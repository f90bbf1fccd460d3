/*
 * Runs the configuration level of the legacy menus and the actions behind it: resetting the setup,
 * saving it under a typed name, reading one back from disk and printing a summary. A page fills
 * the slots of MenuSlotTable at ConfigurationLevel with item records, and the item handlers near
 * the end start the matching action. Reset and save finish in callbacks, run by the confirmation
 * question or when the text entry closes. The banner, its icon and the clock text are kept as
 * values in globals that other code can read.
 */
#include "settings/config_handlers.h"

#include <cstdio>
#include <cstring>

#include "acquisition/background_services.h"
#include "acquisition/buzzer.h"
#include "acquisition/clock_time.h"
#include "chart/chart_services.h"
#include "chart/paper_path.h"
#include "chart/text_print.h"
#include "core/file_access.h"
#include "core/legacy_draw.h"
#include "core/main_window.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/setup_files.h"
#include "core/setup_rules.h"
#include "core/texts/all_texts.h"
#include "core/texts/settings_texts.h"
#include "recording/legacy_file_manager.h"
#include "recording/storage_volumes.h"
#include "remote/oem_edition.h"
#include "settings/legacy_input.h"
#include "settings/legacy_menu.h"
#include "settings/legacy_page_values.h"
#include "settings/message_records.h"
#include "settings/run_guards.h"
#include "settings/text_entry.h"
#include "ui/shell/app_shell.h"

uint8_t PrinterlessModel = 0;
uint8_t ConfigurationLevel = 0;
char ModeClockText[16] = {};
uint32_t ModeClockWrites = 0;
std::atomic<uint8_t> ModeBannerShown{kBannerDirect};
std::atomic<uint16_t> DirectModeItemIcon{kIconChart};

namespace {
constexpr uint8_t kSummaryPrint = 0;
constexpr int16_t kStatusLinesX = 0;
constexpr uint8_t kSetupFilesContext = 0;
constexpr uint8_t kFileNumberMin = 1, kFileNumberMax = 15;
constexpr int16_t kClockTextX = 0;

MenuPosition ConfigurationPosition = {};

void ReturnNotifies(uint32_t, uint32_t, uint32_t) { NotifyConfigChanged(); }

// Handed to AskMenuConfirmation as its callback, so the defaults are loaded only when that
// question calls it, not when the item is chosen.
void ConfirmReset(uint32_t, uint32_t, uint32_t) {
  ResetConfigurationToDefaults();
  RestoreMenuLevel();
  RedrawMenu();
}

void SaveUnderEnteredName();

// The setup saved as the name in the setup files' folder.
void SaveUnderEnteredName() {
  NotifyConfigChanged();
  // One byte longer than the name field and zeroed, so a name that fills the whole field is still
  // terminated after the copy.
  char name[kSetupFileNameLength + 1] = {};
  std::memcpy(name, SetupFilesPage.FileName, kSetupFileNameLength);
  TrimTrailingSpaces(name);
  TrimLeadingSpaces(name);
  // A name made only of spaces is empty after the trimming and ends the save without a message.
  if (name[0] == 0) return;
  Shared(Prefs.FileContext) = kSetupFilesContext;
  char folder[kFolderTextMax + 40];
  BuildCurrentFolderPath(folder);
  char path[kPathBufferSize];
  const int n = std::snprintf(path, sizeof path, "%s%s", folder, name);
  // snprintf returns the length it wanted to write, so a cut path is caught here too. The 4 keeps
  // room for ".cnf": with a buffer of 260 bytes, 255 characters pass and 256 are refused.
  if (n <= 0 || n + 4 >= static_cast<int>(sizeof path)) {
    PostMessageRecord(kMsgRecBadFileName);
    return;
  }
  if (SaveSetupAs(path) != 0) return;  // refused while a run goes on (it said so)
  // SaveSetupAs leaves its outcome in RecordFileState: an existing file leads to the question, an
  // open one to the success message, and the remaining states to the error message.
  if (RecordFileState == kFileStateExists) {
    char existing[kPathBufferSize + 8];
    std::snprintf(existing, sizeof existing, "%s.cnf", path);
    // The answer runs this whole function again, and the name is read afresh from
    // SetupFilesPage.FileName, so that field must keep its value while the question is open.
    AskFileOverwrite(existing, SaveUnderEnteredName);
    return;
  }
  PostMessageRecord(RecordFileState == kFileStateOpen ? kMsgRecWriteOk : kMsgRecSaveError);
}
}  // namespace

void SetBenchMode(uint8_t mode) {
  if (IsMenuActionBlocked() != 0) return;
  Setup.BenchMode = mode;
  ChartSubMode = 0;
  ApplySetup();
  RefreshOemMode2Display();
  NotifyConfigChanged();
}

void ResetConfigurationToDefaults() {
  InitSetupDefaults();
  ApplyPaletteBrushes();
  PendingToneSequence = kToneSettingsReset;
}

void PrintCaption() {
  if (PrinterlessModel != 0) return;
  if (PostWarnIfRunning() != 0) return;
  StopPaperDrive();
  if (IsPrinterUnavailable() == 1) return;
  // The level is emptied first, so the stop item is the only one this function leaves on it while
  // the print goes on.
  ClearMenuLevel(ConfigurationLevel);
  MenuSlotTable[MenuSlotIndex(ConfigurationLevel, 0)] = MenuRecord(kMiPrintStop);
  PostMessageRecord(kMsgRecPrintConfiguration);
  LegacyInputMode = kInputAdjustment;
  // The summary must be composed before the job starts; both calls take the same kSummaryPrint so
  // that the job prints the text just made.
  ComposeSetupSummary(kSummaryPrint);
  StartTextPrintJob(kSummaryPrint);
}

void DrawModeBanner() {
  DirectModeItemIcon = Shared(Setup.DirectPlotOn) == 1 ? kIconNumericChart : kIconChart;
  // GoNoGoMode and FileRecording count only while MemoryMode is not 0: with MemoryMode 0 and
  // FileRecording 1 the banner is still the direct one.
  if (Shared(Setup.NetworkAnalysisMode) == 1)
    ModeBannerShown = kBannerNetworkAnalysis;
  else if (Shared(Setup.NetworkModeRequest) == 1)
    ModeBannerShown = kBannerFft;
  else if (Setup.MemoryMode != 0)
    ModeBannerShown = Setup.GoNoGoMode == 1 ? kBannerGoNoGo : Setup.FileRecording == 1 ? kBannerFile : kBannerMemory;
  else
    ModeBannerShown = kBannerDirect;
}

void ClearStatusLines() { SetTextCursorX(kStatusLinesX); }

void NotifyConfigChanged() {}
void NotifyFileLoaded() {}
void NotifyFileNumberChanged() {}

// ---- the configuration level ----
void OpenConfigurationPage() {
  OpenMenuScreen();
  ClearMenuTree();
  ConfigurationPosition = FreshMenuPosition();
  // MenuState keeps a pointer, not a copy, so the position has to live at file level and outlast
  // this call.
  MenuState.Position = &ConfigurationPosition;
  MenuState.MenuLevelCount = 1;
  // Set before the title and slots below, which are all indexed with it.
  ConfigurationLevel = 0;
  MenuLevelTitles[ConfigurationLevel] = &TxtMenuConfiguration;
  MenuSlotTable[MenuSlotIndex(ConfigurationLevel, 0)] = MenuRecord(kMiSetupReset);
  MenuSlotTable[MenuSlotIndex(ConfigurationLevel, 1)] = MenuRecord(kMiSetupSave);
  MenuSlotTable[MenuSlotIndex(ConfigurationLevel, 2)] = MenuRecord(kMiSetupRecover);
  MenuState.MenuReturnCallback = ReturnNotifies;
  LegacyScreenId = kLegacyScreenCall;
  RefreshMenuPage();
  RedrawMenu();
}

void RecoverFromDisk() {
  // The run test comes first and ends the condition, so a running recorder gives its own warning
  // and the medium is not tested.
  if (PostWarnIfRunning() != 0 || WarnIfNoMedia() != 0) return;
  ClearMenuLevel(ConfigurationLevel);
  // Byte 1 + level of the position belongs to this level, which is byte 1 for level 0. It is set
  // to none because the slots it could refer to have just been cleared.
  MenuState.Position->bytes[1 + ConfigurationLevel] = kMenuNone;
  OpenLegacyFileList(kSetupFilesContext, kListSetupFiles, OnRecoverListDone, OpenConfigurationPage);
}

// Going back through RecoverFromDisk repeats its guards, so the list does not open again if a run
// has started or the medium has gone since the last load.
void OnRecoverListDone() {
  NotifyConfigChanged();
  RecoverFromDisk();
}

uint8_t IsPrintMenuShown() {
  // Slot 1 tells the two pages apart: OpenSetupNameEntry puts the file number item there, while
  // OpenConfigurationPage puts the save item there and so gives 0.
  return MenuSlotTable[MenuSlotIndex(ConfigurationLevel, 1)] == MenuRecord(kMiSetupFileNumber) ? 1 : 0;
}

void OpenSetupNameEntry() {
  ClearMenuLevel(ConfigurationLevel);
  MenuSlotTable[MenuSlotIndex(ConfigurationLevel, 0)] = MenuRecord(kMiReturn);
  MenuSlotTable[MenuSlotIndex(ConfigurationLevel, 1)] = MenuRecord(kMiSetupFileNumber);
  MenuSlotTable[MenuSlotIndex(ConfigurationLevel, 2)] = MenuRecord(kMiSetupFileName);
  // Replaces ReturnNotifies while the name page is shown, so going back leads to the configuration
  // page, which then installs ReturnNotifies again.
  MenuState.MenuReturnCallback = [](uint32_t, uint32_t, uint32_t) { OpenConfigurationPage(); };
  RefreshMenuPage();
  RedrawMenu();
}

void DrawModeClockText() {
  if (LegacyScreenId != kLegacyScreenTrace) return;
  FormatCurrentDateTime();
  // An unchanged text ends the call here, so two calls within the same displayed second raise
  // ModeClockWrites only once.
  if (std::strncmp(ModeClockText, TimeText, sizeof ModeClockText) == 0) return;
  std::snprintf(ModeClockText, sizeof ModeClockText, "%s", TimeText);
  SetTextCursorX(kClockTextX);
  ++ModeClockWrites;
}

void OnSetupResetItem(uintptr_t, uint32_t, uint32_t) {
  if (IsMenuActionBlocked() != 0) return;
  AskMenuConfirmation(ConfirmReset, kQuestionCancelValidate);
  RefreshMenuPage();
}

void OnSetupSaveItem(uintptr_t, uint32_t, uint32_t) { OpenSetupNameEntry(); }
void OnSetupRecoverItem(uintptr_t, uint32_t, uint32_t) { RecoverFromDisk(); }

void OnSetupFileNumberItem(uintptr_t, uint32_t, uint32_t) {
  // A reference, so the limits are written back to the page value: 0 becomes 1 and 20 becomes 15.
  uint8_t& n = SetupFilesPage.FileNumber;
  if (n < kFileNumberMin) n = kFileNumberMin;
  if (n > kFileNumberMax) n = kFileNumberMax;
  NotifyFileNumberChanged();
}

void OnSetupFileNameItem(uintptr_t, uint32_t, uint32_t) {
  if (IsMenuActionBlocked() != 0) return;
  // The hook is set only once the entry has opened; when opening fails, TextEntry keeps the hook
  // it had.
  if (OpenTextEntryForItem()) TextEntry.CloseHook = SaveUnderEnteredName;
}

void OnPrintStopItem(uintptr_t, uint32_t, uint32_t) {
  if (PrinterlessModel != 0) return;
  EndTextPrint();
  PostMessageRecord(kMsgRecPrintConfiguration2);
}

void OnSetupDeleteItem(uintptr_t, uint32_t, uint32_t) {}

void ResetConfigHandlersState() {
  PrinterlessModel = 0;
  ConfigurationLevel = 0;
  // Cleared in place: MenuState.Position may still point here, and the address stays valid.
  ConfigurationPosition = {};
  std::memset(ModeClockText, 0, sizeof ModeClockText);
  ModeClockWrites = 0;
  ModeBannerShown = kBannerDirect;
  DirectModeItemIcon = kIconChart;
}
