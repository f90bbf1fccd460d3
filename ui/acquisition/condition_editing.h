// What the condition editors share: the alarm being edited (EditedAlarm,
// 0..3, written by the configuration page before it opens the alarm window),
// the channel of the alarm's combination table that the alarm threshold
// window edits (EditedAlarmChannel), and the one cursor over the twelve logic
// inputs of every logic-pattern editor (LogicCursor, 0..11: the alarm window
// and the start and stop condition windows).
//
// The start and stop condition popups add: which of the two loaded last
// (EditingStartCondition, 1 the start popup, 0 the stop popup; the threshold
// and slope popups of their tables read it), the page of each popup's
// channel table (StartTablePage, StopTablePage, 0..30) and the channels of
// the last threshold-table and slope-table rows clicked.
//
// None of them is reset when an editor opens, so a popup opened again comes
// back on the page and the logic cell it was left on. User-interface thread
// only.
#pragma once
#include <cstdint>

constexpr uint8_t kAlarmCount = 4;        // alarms A..D
constexpr uint8_t kLogicCursorLast = 11;  // the twelfth logic input

extern uint8_t EditedAlarm;
extern uint8_t EditedAlarmChannel;
extern uint8_t LogicCursor;
extern uint8_t EditingStartCondition;
extern int32_t StartTablePage;
extern int32_t StopTablePage;
extern uint8_t ThresholdRowChannel;
extern uint8_t SlopeRowChannel;

// Everything back to its start-up value (tests).
void ResetConditionEditingState();

// Posts CommitConfig unless one is already waiting: the one waiting covers
// every store made before it runs, so a click that stores and redraws
// several parts never fills the three-slot queue and holds the user
// interface up.
void PostConfigCommit();
