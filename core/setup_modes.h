// The values of the setup's mode bytes, by name: one definition each, for
// every module that reads or writes them.
#pragma once
#include <cstdint>

// RunCondition::Mode of SetupBlock::StartCondition and StopCondition.
enum RunConditionMode : uint8_t {
  kRunModeManual = 0,   // the run key
  kRunModeTrigger = 1,  // the condition's TriggerCondition
  kRunModeTime = 2,     // a delay or a date (TimeKind)
  // Start: at once (manual in chart recording). Stop: after LengthCount x 10
  // mm of chart in chart recording, automatic in memory acquisition.
  kRunModeAutomatic = 3,
};

// SetupBlock::AlarmMode[n]: what sets alarm n.
enum AlarmModeValue : uint8_t {
  kAlarmModeNone = 0,       // never set
  kAlarmModeCondition = 1,  // the alarm's threshold condition
  kAlarmModeRecord = 2,     // the acquisition trigger (a running recording)
  kAlarmModePaper = 3,      // a paper error
};

// TriggerCondition::Source.
enum TriggerSourceValue : uint8_t {
  kSourceAnalog = 0,  // analog channels (any value but 1)
  kSourceLogic = 1,   // the logic inputs
};

// TriggerCondition::Kind, with an analog source.
enum TriggerKindValue : uint8_t {
  kKindOneChannel = 0,
  kKindCombination = 1,   // several channels, by Combination
  kKindPulsePattern = 2,  // the pulse decoder's learnt pattern (start and stop only)
};

// TriggerCondition::Combination, with several channels.
enum TriggerCombinationValue : uint8_t {
  kCombineAny = 0,     // "OR"
  kCombineAll = 1,     // "AND"
  kCombineSlopes = 2,  // "DELta"
};
