// The legacy menu engine: the slots and titles of the current legacy page,
// the current level and selection, the legacy screen id, the input mode, the
// current message record and the callbacks of the question protocol. The
// legacy screens take no input and draw nothing in this system; live code
// reads and writes LegacyScreenId, LegacyInputMode and CurrentMessageBox and
// starts pages through OpenMenuScreen.
#pragma once
#include <atomic>
#include <cstdint>

#include "settings/menu_items.h"

// ---- legacy screen ids ----
enum : uint8_t {
  kLegacyScreenBuilding = 0,  // a page is being built: soft keys are ignored
  kLegacyScreenMainMenu = 1,
  kLegacyScreenPaper = 3,    // the paper page (an id no other page uses)
  kLegacyScreenChannel = 4,  // single-channel page
  kLegacyScreenLogicChannels = 5,
  kLegacyScreenMain = 6,
  kLegacyScreenNetworkAddress = 7,
  kLegacyScreenChannelList = 8,
  kLegacyScreenCall = 9,
  kLegacyScreenRunMenu = 10,
  kLegacyScreenTrace = 11,
  kLegacyScreenOpensMainMenu = 12,  // nothing stores it
  kLegacyScreenAdjustment = 13,
  kLegacyScreenOptions = 14,
  kLegacyScreenMainButtons = 15,  // soft keys are ignored
  kLegacyScreenNetworkChannels = 16,
  kLegacyScreenFileManager = 17,  // the legacy file manager (an id no other page uses)
  kLegacyScreenReplay = 18,
  kLegacyScreenModePage = 19,
};

// ---- legacy input modes ----
enum : uint16_t {
  kInputMainScreen = 1,
  kInputMenu = 2,
  kInputTextEntry = 3,
  kInputFileManager = 4,
  kInputPause = 5,  // never set
  kInputTrace = 6,
  kInputUnused7 = 7,
  kInputWaitTrigger = 8,
  kInputMainButtons = 9,
  kInputAdjustment = 10,  // adjustment and print pages
};

// The legacy screen id and the input mode. Written by the run control, the
// text export, the text print and the pages; read on every thread.
extern std::atomic<uint8_t> LegacyScreenId;
extern std::atomic<uint16_t> LegacyInputMode;

// ---- the tables of the current page ----
constexpr int kMenuLevels = 31;
constexpr int kMenuSlots = 11;
constexpr int kMenuKeys = 10;
constexpr uint8_t kMenuNone = 255;  // no slot, no selection, no key
constexpr int kMenuPanelLines = 20;
constexpr int kMenuPanelLineChars = 128;

// Index of a slot: level x 11 + slot, the level bounded to 0..30 and the slot
// to 0..10.
constexpr int MenuSlotIndex(int level, int slot) {
  const int l = level < 0 ? 0 : level >= kMenuLevels ? kMenuLevels - 1 : level;
  const int s = slot < 0 ? 0 : slot >= kMenuSlots ? kMenuSlots - 1 : slot;
  return l * kMenuSlots + s;
}

extern const MenuItem* MenuSlotTable[kMenuLevels * kMenuSlots];
extern const LangText* MenuLevelTitles[kMenuLevels];

// A page's position array: byte 0 the current level, byte 1 + level the
// selected slot of that level (255 none).
struct MenuPosition {
  uint8_t bytes[1 + kMenuLevels];
};
// A position at level 0 with no slot selected on any level.
constexpr MenuPosition FreshMenuPosition() {
  MenuPosition p{};
  for (int l = 0; l < kMenuLevels; ++l) p.bytes[1 + l] = kMenuNone;
  return p;
}

using MenuCallback = void (*)(uint32_t a, uint32_t b, uint32_t c);

struct LegacyMenuState {
  MenuPosition* Position;  // the current page's array (never null)
  uint8_t MenuLevelCount;  // 0 = not set
  uint8_t MenuKeyMap[kMenuKeys];
  int16_t MenuEditStep;
  const MenuItem* SavedMenuSlots[kMenuSlots];
  uint8_t SavedMenuLevelFlag;
  MenuCallback MenuReturnCallback;
  MenuCallback MenuConfirmCallback;
  void (*MenuCancelCallback)();
  uint32_t LastKeyCode;
  uint8_t EditCallbackPending;
  uint8_t LineLevelMap[kMenuPanelLines];  // level shown on each panel line + 1, 0 none
  uint8_t PanelLineCount;
  char PanelText[kMenuPanelLines][kMenuPanelLineChars];  // what PaintMenu wrote
  uint16_t PanelOrigin;                                  // the panel origin word
  uint8_t SoftKeySelection;                              // the selected soft key, 255 none
  uint8_t SoftKeyLineMarker;
  uint8_t RunMenuMode;          // the run-menu byte
  uint8_t LevelChangeFlags[2];  // set by the level navigation for the touch dispatcher
  uint8_t LegacyPanelWord;
  uint8_t LegacyDrawFlags[2];
  uint8_t LegacyEditFlag;  // the legacy edit flag: set by handlers after a setting changed
  uint32_t PaintCount;     // PaintMenu passes (tests)
};
extern LegacyMenuState MenuState;
// The position array pages without their own use.
extern MenuPosition DefaultMenuPosition;
// Called at the end of PaintMenu (null: none).
extern void (*MenuAfterPaintHook)();

// Legacy keyboard codes of the edit keys.
constexpr uint32_t kKeyIncrement = 2104;
constexpr uint32_t kKeyDecrement = 2105;

// Tests: the engine as at start.
void ResetLegacyMenuState();

// ---- geometry of the legacy panel (nothing is drawn: it places the lines
// and the touch regions) ----
constexpr int16_t kMenuLineHeight = 20;
constexpr int16_t kMenuPanelTop = 40;
constexpr int16_t kMenuTopBand = 40;
constexpr int16_t kMenuCharWidth = 8;
int16_t MenuPanelLeft();  // the legacy layer's left margin
int16_t MenuColumn();     // the legacy layer's right margin

// ---- page set-up ----
void OpenMenuScreen();
void ResetMenuDisplay();
// FileContext = 1 (recording) and the legacy file lists freed.
void ReleaseFileLists();
void ClearMenuLevel(uint8_t level);
uint8_t ClearMenuLevelAndReturn();
void ClearMenuTree();
void DrawMenuTitle(const LangText* title);
void DrawMenuFrame();
void RefreshMenuPage();
void BeginMenuLine();
void AdvanceCursorToMenuColumn();
void NotifyMenuOpened();
void NotifyMenuDrawn();
void NotifyMenuButtonsChanged();
uint8_t CurrentMenuLevel();
uint8_t SelectedMenuSlot();  // of the current level
void SetMenuLevel(uint8_t level);
void SelectMenuSlot(uint8_t slot);  // on the current level
// Puts the record into a slot of the current level.
void PlaceMenuItem(uint8_t slot, const MenuItem* item);
const MenuItem* MenuSlotItem(uint8_t slot);  // of the current level

// ---- painting and messages ----
void RedrawMenu();
void PaintMenu();

// ---- values and keys ----
void IncrementMenuValue();
void DecrementMenuValue();
uint8_t ToggleMenuItem(int slot_index);
void MenuKeyDispatch(uint8_t position, uint8_t direction);
void PressMenuSoftKey(uint8_t position);
void MenuValueEditStepA();
void MenuValueEditStepB();
void ShowNextMenuLevel();
void ShowPreviousMenuLevel();
// The item's handler with (item, a, b), unless the zoom window is open (then
// the help entry).
void CallItemHandler(const MenuItem* item, uint32_t a, uint32_t b);
// The help entry: posts the "Erreur Inconnu " popup.
void ShowMenuHelp(const char16_t* key_text);

// ---- the question protocol ----
// The confirmation sets a question puts into the level, by kind; any other
// kind places nothing.
enum : uint8_t {
  kQuestionValidate = 0,        // "Valider"
  kQuestionCancelValidate = 1,  // "Annuler", "Valider"
  kQuestionBackLocal = 2,       // "Retour" / "Local"
  kQuestionBackValidate = 5,    // "Retour", "Valider" (the file manager's)
};
void AskMenuConfirmation(MenuCallback confirm, uint8_t kind);
void SaveAndClearMenuLevel();
void RestoreMenuLevel();
void ConfirmMenuQuestion(uint32_t a, uint32_t b, uint32_t c);
void CancelMenuQuestion();
void MenuReturnItem(uint32_t a, uint32_t b, uint32_t c);

// ---- the run menu ----
// The run menu after OpenMenuScreen: "Arrêt", the plot and memory trigger
// items, LegacyScreenId = 10.
void OpenRunMenu();
// The slot table pointed at the run menu of a running acquisition: its
// position array, "Arrêt" in slot 0, and the forced-trigger item taken out of
// slot 1 when it is there (nothing puts it in). The rest of the tree stays.
void SelectPendingRunMenu();
