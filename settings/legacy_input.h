// The input side of the legacy menu screens: the dispatchers that turn legacy
// key codes and touch positions into menu actions by input mode, the
// main-screen buttons and their hit test, the legacy power-off question, and
// the handlers of the record, replay and print pages. No key or touch source
// reaches them in this system.
#pragma once
#include <cstdint>

#include "acquisition/clock_time.h"
#include "settings/menu_items.h"

// The last legacy touch in screen pixels.
extern int16_t LegacyTouchX;
extern int16_t LegacyTouchY;

struct MainScreenButton {
  uint8_t Style;    // 1 for "Mode", "Visu direct", "Sortie mémoire", "Enregistrement"
  uint8_t Flags;    // bit 1: double width
  uint8_t XOffset;  // 0 the left column, 210 the right one
  uint8_t Row;      // 0..7
  const MenuItem* Item;
};
constexpr int kMainScreenButtonCount = 10;
constexpr uint8_t kButtonDoubleWidth = 0x02;
extern const MainScreenButton* const MainScreenButtons[kMainScreenButtonCount];

struct LegacyInputState {
  uint8_t KeyState;      // the legacy key-state byte
  uint8_t QuestionOpen;  // the legacy power-off question is up
  uint8_t PrintInProgress;
  uint8_t PrintPageFlag;
  uint8_t PageState;  // the plot pages' state word
  uint8_t MathViewFlag;
  uint8_t ModeByte;  // the legacy screen byte the math file reset sets
  uint8_t ViewShown[2];
  uint8_t KeyboardLockShown;  // the keyboard-lock banner is up (the legacy touch zone answers)
  ClockTime PrintStartTime;   // the clock when the plot configuration page was built
  MenuItem PrintCaption;      // slot 5 of the F(t) print page, filled when it is built
};
extern LegacyInputState LegacyInput;
void ResetLegacyInputState();

// ---- dispatchers ----
void DispatchLegacyKey(uint32_t code);
void DispatchMenuEditKey(uint32_t code);
void DispatchTextEntryKey(uint32_t code);
void DispatchLegacyInput(uint8_t direction);

// ---- touch regions ----
void SoftKeyTouch(uint8_t direction);
void TitleBarTouch();
void CornerTouch();
void PanelTouch();
void TraceAreaTouch();
// On the channel-list page (screen 8), a touch on a panel line that shows a
// level repaints the panel (the panel touch then makes it current).
void ChannelListTouch();
// The legacy touch zone: while the keyboard-lock banner shows, a touch in the
// 37 pixels left of the text area posts the "Erreur Inconnu " popup and
// repaints.
void CheckLegacyTouchZone();
// The legacy toolbar: the top band from the panel's left edge to the menu
// column, one equal cell per main-menu item; a touch runs the item's handler.
void HandleToolbarTouch();
// The first main-screen button whose box strictly holds the touch runs its
// item's handler with (y, index, index x 4); the index, or -1 for none.
int HitTestLegacyButtons();

// ---- soft keys and banners (the drawing layer draws nothing) ----
// Positions a slot's key covers: 1, 2 with more than two rows of choices, 3
// with more than four.
uint8_t DrawMenuSoftKey(uint8_t slot, uint8_t position);
void DrawSoftKeyFrame(uint8_t first, uint8_t span, uint8_t lines, uint8_t selected, const MenuBitmap* icon);
void DrawKeyboardLockBanner();
// The soft keys of the current level: each slot with a key (not empty, not
// inert, not a CustomDraw line) takes the next key positions its key covers,
// MenuKeyMap names the slot behind each position (255 none).
void LayOutMenuSoftKeys();

// ---- the legacy power-off question ----
void AskLegacyPowerOff();

// ---- the record, replay and print pages ----
void OpenTraceConfigMenu();
void OpenPlotConfigPage();
void TogglePlotCursorItem();
void TogglePlotBoundItem();
void OnDotsPerMmItem();
void OpenPlotGridItem();
void EnterPrintPageMode();
void StartRecordCopy();
void ConfirmRecordCopy();
void OnRecordLoadStopItem();
void ToggleLoadConfigurationItem();
void ResetMathFileItem();
void ShowMathFileItem();

// ---- numbers of the legacy edit keys ----
// x snapped to the 1-2-5 sequence (a leading digit of 1, 2 or 5 stays).
double SnapTo125(double x);
int ChannelPositionValue(int a, int b, int c);

// ---- pages the dispatchers open (the legacy system and service menus;
// the service options are settings/adjustment_handlers.h's) ----
void OpenMainMenu();
void OpenModePage();
