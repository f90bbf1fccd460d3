/*
 * Keeps the cursors and pages the condition editors share, and turns picker results, keypad
 * results and key captions into locked writes to the configuration. The store functions only
 * write; posting the commit is a separate call to PostConfigCommit, which the caller makes once
 * its stores are done.
 */
#include "ui/acquisition/condition_editing.h"

#include <optional>
#include <string>

#include "acquisition/trigger_condition.h"
#include "core/setup_block.h"
#include "core/setup_modes.h"
#include "core/startup.h"
#include "platform/xaml/control.h"
#include "ui/shell/call_queue.h"
#include "ui/shell/deferred_calls.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/locked_setters.h"
#include "ui/shell/num_pad_exchange.h"
#include "ui/shell/user_control_classes.h"

uint8_t EditedAlarm = 0;
uint8_t EditedAlarmChannel = 0;
uint8_t LogicCursor = 0;
uint8_t EditingStartCondition = 0;
int32_t StartTablePage = 0;
int32_t StopTablePage = 0;
uint8_t ThresholdRowChannel = 0;
uint8_t SlopeRowChannel = 0;

void ResetConditionEditingState() {
  EditedAlarm = 0;
  EditedAlarmChannel = 0;
  LogicCursor = 0;
  EditingStartCondition = 0;
  StartTablePage = 0;
  StopTablePage = 0;
  ThresholdRowChannel = 0;
  SlopeRowChannel = 0;
}

void PostConfigCommit() {
  for (uint8_t i = 0; i < PendingBackgroundCalls(); i++)
    if (PendingBackgroundCallAt(i) == CommitConfig) return;
  PostBackgroundCall(CommitConfig);
}

// Returns a reference to the live exchange record, so options set through it reach the picker.
// ModelFlag selects the record here, the window id in ConditionChannelPickerWindow and the record
// read by PickedConditionChannel; the three must agree.
ChannelPickRecord& PrepareConditionChannelPick(uint8_t ch) {
  ChannelPickRecord& x = ModelFlag ? ChannelPickExchange10 : ChannelPickExchange;
  x.Initial = x.Result = ch;
  return x;
}

uint32_t ConditionChannelPickerWindow() {
  return ModelFlag ? kWndValidationVoieSingleAndFunction10Channels : kWndValidationVoieSingleAndFunction;
}

int PickedConditionChannel() {
  const int chosen = (ModelFlag ? ChannelPickExchange10 : ChannelPickExchange).Result;
  return chosen >= 0 && chosen < kConditionChannelCount ? chosen : -1;
}

// Only ch is checked: k indexes the thresholds directly, so the caller must pass a valid one.
TypedThreshold StoreTypedThreshold(uint8_t ch, uint8_t k) {
  if (NumPadExchange.accepted != 1) return TypedThreshold::kNotAccepted;
  if (ch >= kConditionChannelCount) return TypedThreshold::kNoChannel;
  SetConfigFloatLocked(&Setup.ChannelThresholds[ch][k], NumPadExchange.value);
  // Comes after the store because the raw image is made from the value read back from Setup, not
  // from the typed one.
  StoreThresholdRaw(ch, k, Setup.ChannelThresholds[ch][k]);
  return TypedThreshold::kStored;
}

char16_t KeyCaptionFirst(plat::xaml::Object* sender) {
  std::optional<std::u16string> caption;
  GetControlContentString(dynamic_cast<plat::xaml::ContentControl*>(sender), &caption);
  return caption && !caption->empty() ? (*caption)[0] : u'\0';
}

// "X" leaves the pattern bit alone. With bit 4, pattern 6 and mask 0, "0" gives pattern 2, while
// "X" gives mask 4 and keeps pattern 6.
bool ApplyLogicKey(char16_t key, uint32_t bit, uint32_t* pattern, uint32_t* mask) {
  if (key == u'0') {
    *pattern &= ~bit;
    *mask &= ~bit;
  } else if (key == u'1') {
    *pattern |= bit;
    *mask &= ~bit;
  } else if (key == u'X') {
    *mask |= bit;
  } else {
    return false;
  }
  return true;
}

bool StoreLogicKey(TriggerCondition& t, char16_t key) {
  uint32_t pattern = t.LogicPattern, mask = t.LogicMask;
  // A cursor past the last input gives bit 0, so the key alters no input and the shift stays in
  // range. Cursor 3 gives bit 8.
  const uint32_t bit = LogicCursor <= kLogicCursorLast ? 1u << LogicCursor : 0;
  if (!ApplyLogicKey(key, bit, &pattern, &mask)) return false;
  SetConfigU32Locked(&t.LogicPattern, pattern);
  SetConfigU32Locked(&t.LogicMask, mask);
  if (LogicCursor < kLogicCursorLast) LogicCursor++;
  return true;
}

void StoreConditionSource(TriggerCondition& t, ConditionSourceChoice choice) {
  if (choice == ConditionSourceChoice::kLogicInputs) {
    SetConfigByteLocked(&t.Source, kSourceLogic);
    return;
  }
  SetConfigByteLocked(&t.Source, kSourceAnalog);
  SetConfigByteLocked(&t.Kind, choice == ConditionSourceChoice::kOneChannel ? kKindOneChannel : kKindCombination);
}

// The mask wins over the pattern: pattern 5 with mask 1 reads "X", "0", "1" for inputs 0 to 2.
const char* LogicStateText(uint32_t pattern, uint32_t mask, int n) {
  const uint32_t bit = 1u << n;
  if (mask & bit) return "X";
  return (pattern & bit) ? "1" : "0";
}
