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

#include "ui/acquisition/channel_pick_exchange.h"

namespace plat::xaml {
class Object;
}
struct TriggerCondition;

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

// ---- the edits every single-channel and logic-pattern editor makes ----

// The channel picker of the model (20 or 10 inputs a module) made ready on
// the condition's channel ch: leaving it without a choice hands ch back.
// The record is returned for the editor's own options.
ChannelPickRecord& PrepareConditionChannelPick(uint8_t ch);
// The window id of that picker.
uint32_t ConditionChannelPickerWindow();
// The channel the picker handed back, or -1 when it is no condition channel
// (the picker's -1 among them): the labels and thresholds stop at 243.
int PickedConditionChannel();

// What became of a threshold typed on the keypad for a condition's channel.
enum class TypedThreshold : uint8_t {
  kNotAccepted,  // the keypad was left: nothing stored
  kNoChannel,    // the condition's channel is no condition channel
  kStored,       // threshold k of the channel and its raw image stored
};
TypedThreshold StoreTypedThreshold(uint8_t ch, uint8_t k);

// The first character of a key's caption (the logic keys are "0", "1" and
// "X"); NUL when the sender has none.
char16_t KeyCaptionFirst(plat::xaml::Object* sender);
// A logic key applied to the input whose bit is bit: "0" and "1" set its
// state and take it out of the mask, "X" masks it. False for any other key,
// pattern and mask left as they were.
bool ApplyLogicKey(char16_t key, uint32_t bit, uint32_t* pattern, uint32_t* mask);
// A logic key pressed on the input under LogicCursor of condition t: its
// pattern and mask stored, and the cursor on the next input (it stays on the
// last). False for a key that is none of the logic keys: nothing stored, the
// cursor where it was.
bool StoreLogicKey(TriggerCondition& t, char16_t key);

// The sources a condition editor offers.
enum class ConditionSourceChoice : uint8_t { kOneChannel, kCombination, kLogicInputs };
// Condition t set to that source: an analog source with its kind, or the
// logic inputs (the kind kept).
void StoreConditionSource(TriggerCondition& t, ConditionSourceChoice choice);
// Logic input n of a pattern as its cell shows it: "X" masked, else "1" or "0".
const char* LogicStateText(uint32_t pattern, uint32_t mask, int n);
