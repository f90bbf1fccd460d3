// The legacy trigger-condition pages: the combination of a threshold
// condition, its tested channels per threshold with the above/below choice,
// and the one-line summary of the condition.
#pragma once
#include <cstddef>
#include <cstdint>

#include "core/setup_records.h"
#include "settings/menu_items.h"

constexpr int kConditionChannelsPerPage = 22;

struct ConditionPageState {
  TriggerCondition* Condition;         // the condition the page edits
  const TriggerCondition* Summarised;  // the condition the summary line shows
  uint8_t Combination;                 // 0 or, 1 and, 2 slope
  uint8_t ListPage;                    // 0 or 1
  uint8_t EditedThreshold;             // 0 S1, 1 S2
  uint8_t AboveChoice;                 // 1 above, 0 below
  uint8_t AddChannel;                  // the channel to add
  uint8_t Adding;                      // 1 in the adding state
  uint8_t HideSecondOnly;              // 1: channels only in the S2 set are not listed
  uint32_t Rebuilds;                   // page rebuilds (tests)
};
extern ConditionPageState ConditionPage;
void ResetConditionPageState();

// The summary of a condition (at least 256 bytes); slope_period_index is the
// sampling index the slope is measured over.
void FormatConditionSummary(const TriggerCondition& condition, uint8_t slope_period_index, char* out, size_t cap);

// ---- handlers of the page's records ----
void SetConditionCombination(uint8_t combination);
void BeginAddThreshold();
void AddConditionChannel();
void RemoveConditionChannel(uint8_t slot);
void SetConditionAbove(uint8_t slot, uint8_t above);
void FlipConditionListPage();
void ReopenConditionPage();
// The channel the slot of the list names, 255 when none.
uint8_t ConditionChannelUnderSlot(uint8_t slot);
// The page rebuild: return routine, OpenMenuScreen, LegacyScreenId 9.
void RebuildConditionPage();
// The summary line's CustomDraw routine.
void DrawConditionSummary(uintptr_t item, uint32_t index, uint32_t index4);
extern char ConditionSummaryText[512];
