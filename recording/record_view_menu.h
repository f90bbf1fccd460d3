// The legacy record-view menu: the menu items of the recorded-data view and
// their handlers, from before the touch pages. Nothing dispatches the menu in
// this system (the legacy menu engine takes no input), but the zoom items
// share their handlers with the trace pages, and the cursor items keep the
// cursor state (recording/replay_cursors.h) as the pages read it.
#pragma once
#include <cstdint>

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

// The items of the menu, in their order (labels French / English).
struct RecordViewMenuItem {
  const char* label_fr;
  const char* label_en;
  const char* second_fr;
  const char* second_en;
  void (*handler)();
};
constexpr int kRecordViewMenuItems = 12;
extern const RecordViewMenuItem RecordViewMenu[kRecordViewMenuItems];
// The second line of the scroll item by ScrollStep.
extern const char* const ScrollStepTexts[4];

void BuildScrollStepMenu();
void OnClockItem();
void OnOtherChannelsItem();
void SelectTimeCursors();
void SelectValueCursors();
// key: the legacy key code that reached the item.
void OnCursorModeItem(uint16_t key);
void OnCursorChoiceItem();
void OnScrollItem();
void OnCursorChannelItem();

// Tests: the menu state as at start.
void ResetRecordViewMenuState();
