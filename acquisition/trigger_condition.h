// Evaluation of a threshold, slope or logic-input condition (TriggerCondition,
// core/setup_records.h) against the live values: the start and stop
// conditions and the alarms share it.
//
// Live values compared: ChannelDisplayWords (the channel's position 0..65535
// in its display range, every 5 ms), LogicInputWord (latest frame) and the
// raw thresholds below. Tick thread, except StoreThresholdRaw (UI thread).
#pragma once
#include <cstdint>

#include "core/setup_records.h"

constexpr int kConditionChannelCount = 244;  // channels 0..243 take part in conditions
// A raw threshold that makes the combination test skip its channel and slot.
constexpr uint16_t kNoUsableThreshold = 65535;

// Threshold S1 ([ch][0]) and S2 ([ch][1]) of every channel as a display word;
// 65535 = no usable threshold in that slot.
extern uint16_t ThresholdRawTable[kConditionChannelCount][2];

// The working state of one condition (never saved).
struct ConditionState {
  uint8_t Armed;                        // edge flag of TestTriggerCondition
  ChannelSelection ArmedChannels[2];    // per slot: channels seen on the not-met side
  ChannelSelection CrossedChannels[2];  // per slot: channels that crossed (AND of edges)
};

// Shared by the start and the stop condition (never watched at the same time).
extern ConditionState RunConditionState;
extern ConditionState MemoryTriggerState;
// Shared by the alarms (level conditions: the state never changes their result).
extern ConditionState AlarmConditionState;

void ClearConditionState(ConditionState& state);

// 1 when the condition is met now. `state` may be null (an edge condition is
// then never met).
uint8_t TestTriggerCondition(const TriggerCondition& condition, ConditionState* state);
// Several channels, OR (Combination 0) or AND (1), level or edge.
uint8_t TestChannelCombination(const TriggerCondition& condition, ConditionState& state);

// Threshold slot k (0 S1, 1 S2) of channel ch from a physical value. A value at
// or above the channel's display maximum (or a range that cannot place it) is
// no usable threshold (65535); below the minimum it is 0.
void StoreThresholdRaw(uint8_t ch, uint8_t k, float value);

// The threshold table empty and the three condition states cleared (tests).
void ResetTriggerConditionState();
