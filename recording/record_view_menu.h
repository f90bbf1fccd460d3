// The legacy record-view menu: the menu of the recorded-data view from
// before the touch pages (its records are MenuRecords' kMiView* entries,
// settings/menu_items.h), its builder and handlers, the pointer handler of
// the legacy record view and the cursor lines it draws. The zoom items share
// their handlers with the trace pages; the cursor items keep the cursor state
// (recording/replay_cursors.h) as the pages read it. The legacy drawing
// layer draws nothing, so the cursor lines only say where they would go.
#pragma once
#include <cstdint>

#include "core/lang_text.h"

// (The record-view flags ReplayReloadFlag, RecordFileLoadRequest,
// CursorRedrawFlag and RecordMenuFlag are defined here and declared with the
// recording services, recording_services.h.)

// State of the menu: the time cursor of the pair last chosen (0 T1, 1 T2), the
// scroll step (0 "1 pixel", 1 "1 division", 2 "5 divisions", 3 "1 page"), the
// legacy channel page and the legacy screen mode (3 time, 4 value cursors).
extern uint8_t SavedTimeCursor;
extern uint8_t ScrollStep;
extern uint8_t ChannelPage;
extern uint8_t RecordViewScreenMode;

// The working bytes the items step: the cursor mode (copied into CursorMode
// by the item's handler) and the cursor channel choice.
extern uint8_t CursorModeChoice;
extern uint8_t CursorChannelChoice;
// The scroll item's second line: the text of ScrollStep, rewritten by the
// builder and the scroll item.
extern const LangText ScrollStepCaption;
// Channel lines of one legacy readout page: with more shown channels the
// builder offers "Autres".
constexpr int kLegacyReadoutLines = 8;

// The record-view menu on the current level: "Retour", the cursor items,
// the scroll and zoom items in the record view, "Configuration" "tracé", and
// "Autres" when the shown channels need more than one readout page.
void BuildScrollStepMenu();
// The cursor menu of the record view ("Zoom" of the run menu): the level of
// BuildScrollStepMenu on the trace screen's input; "Retour" goes back to the
// run menu.
void OpenZoomCursorMenu();
void OnClockItem();
void OnOtherChannelsItem();
void SelectTimeCursors();
void SelectValueCursors();
// key: the legacy key code that reached the item.
void OnCursorModeItem(uint16_t key);
void OnCursorChoiceItem();
void OnScrollItem();
void OnCursorChannelItem();

// ---- the pointer on the legacy record view ----
// Key codes of the pointer: a press (1001 scrolls back in scrolling mode), a
// move with the pointer down, the release.
enum : uint16_t {
  kViewPress = 1000,
  kViewPressBack = 1001,
  kViewMove = 1002,
  kViewRelease = 1003,
};
// Where the legacy record view lies (screen pixels): the trace area below the
// top band, left of the menu column, above the record window bar; the bar
// along the bottom edge.
constexpr int16_t kRecordBarHeight = 20;
int16_t RecordViewTop();
int16_t RecordViewBottom();  // the bar's top
// The pointer at LegacyTouchX / LegacyTouchY (settings/legacy_input.h).
void HandleMemoryViewKey(uint16_t key);
struct MemoryViewPointer {
  int8_t DraggedCursor;  // 0..3 while a press holds a cursor, -1 none
  int16_t X, Y;          // the last position taken
};
extern MemoryViewPointer ViewPointer;

// ---- the cursor lines ----
// What the last drawing of a value cursor would have put on the screen: the
// row across the trace area and whether it is dashed (8 pixels drawn, 8
// left) or solid (the active cursor).
struct CursorLineTrace {
  int16_t Row;
  uint8_t Dashed;
};
extern CursorLineTrace ValueCursorLines[2];
extern uint32_t CursorErasures;  // frames presented to take a cursor away
// Value cursor n (0 V1, 1 V2) on CursorChannel's band (in XY graphs the
// chart height): the band's top + its height x position / 1000.
void DrawValueCursorLine(uint8_t n);
// The time cursors' line routine: draws nothing.
void DrawTimeCursorLine(uint8_t n);
// Takes a cursor line away: the chart frame presented again.
void EraseCursorLine();

// ---- further routines of the legacy layer (nothing calls them) ----
// The second touch routine: a touch in the trace area (LegacyTouchX /
// LegacyTouchY) of the legacy screen with time cursors (mode 3) switches to
// the value cursors, and with value cursors (mode 4) back to the time
// cursors; elsewhere, or in another screen mode, nothing.
void SwitchCursorsOnTraceTouch();
// 1 when the setup's grid colour is not 0.
uint8_t GridColourIsSet();

// Tests: the menu state as at start.
void ResetRecordViewMenuState();
