// What the condition editors share: the alarm being edited (EditedAlarm,
// 0..3, written by the configuration page before it opens the alarm window),
// the channel of the alarm's combination table that the alarm threshold
// window edits (EditedAlarmChannel), and the one cursor over the twelve logic
// inputs of every logic-pattern editor (LogicCursor, 0..11: the alarm window
// and the start and stop condition windows). None of them is reset when an
// editor opens. User-interface thread only.
#pragma once
#include <cstdint>

constexpr uint8_t kAlarmCount = 4;        // alarms A..D
constexpr uint8_t kLogicCursorLast = 11;  // the twelfth logic input

extern uint8_t EditedAlarm;
extern uint8_t EditedAlarmChannel;
extern uint8_t LogicCursor;

// Everything back to its start-up value (tests).
void ResetConditionEditingState();
