/*
 * Edits one trigger condition in place through the page's handlers, and renders a condition as a
 * single line of text. The handlers share ConditionPage, which holds the pointer to the edited
 * condition, the threshold being edited and the list position. A list slot is turned into a
 * channel by recounting the condition's current channel sets, so nothing has to be kept in step
 * when a set changes. Handlers finish in RebuildConditionPage, which reopens the menu screen. The
 * summary path only reads its condition and writes ConditionSummaryText.
 */
#include "settings/condition_pages.h"

#include <cstdio>
#include <cstring>

#include "acquisition/sample_periods.h"
#include "core/channel_set.h"
#include "core/lang_text.h"
#include "core/setup_block.h"
#include "core/texts/all_texts.h"
#include "core/value_format.h"
#include "settings/duration_text.h"
#include "settings/legacy_menu.h"
#include "settings/paper_page.h"
#include "settings/settings_services.h"

ConditionPageState ConditionPage = {};
char ConditionSummaryText[512] = {};

namespace {

constexpr int kSummaryChannels = 3;       // with their values, then "etc"
constexpr int kSlopeSummaryChannels = 6;  // then "etc"
constexpr int kSlopeValuedChannels = 2;

// Appends at the terminator, so out must already hold a terminated string. Text that does not fit
// is cut, and a full buffer is left as it is, which lets callers chain calls without checking
// lengths.
void Put(char* out, size_t cap, const char* text) {
  const size_t n = std::strlen(out);
  if (n + 1 < cap) std::snprintf(out + n, cap - n, "%s", text);
}

void PutThreshold(char* out, size_t cap, uint8_t channel, uint8_t threshold) {
  char value[32];
  FormatFloatCompact(value, Setup.ChannelThresholds[channel][threshold]);
  Put(out, cap, TrimSpaces(value));
}

bool Tested(const TriggerCondition& c, uint8_t threshold, uint8_t channel) {
  return ChannelSetTest(c.SlotChannels[threshold].Set, channel) != 0;
}

// With no condition attached, edits land in one static dummy, so handlers need no null check. The
// dummy keeps those edits between calls.
TriggerCondition& Edited() {
  static TriggerCondition none = {};
  return ConditionPage.Condition ? *ConditionPage.Condition : none;
}

}  // namespace

// Clears both condition pointers, so a condition must be attached again before edits reach it.
void ResetConditionPageState() {
  ConditionPage = {};
  ConditionPage.AboveChoice = 1;
  ConditionSummaryText[0] = '\0';
}

void FormatConditionSummary(const TriggerCondition& c, uint8_t slope_period_index, char* out, size_t cap) {
  out[0] = '\0';
  bool any = false;
  for (int ch = 0; ch < kLabelledChannelCount && !any; ++ch)
    any = Tested(c, 0, static_cast<uint8_t>(ch)) || Tested(c, 1, static_cast<uint8_t>(ch));
  if (!any) {
    Put(out, cap, GetLangText(TxtNoTrigger));
    return;
  }
  char id[8];
  // The slope form takes its channels from the first threshold's set only and gives a value for
  // the first two.
  if (c.Combination == 2) {
    Put(out, cap, GetLangText(TxtSummarySlope));
    Put(out, cap, " ");
    char period[32];
    FormatSpeedValue(period, slope_period_index);
    Put(out, cap, period);
    Put(out, cap, " ");
    int shown = 0;
    for (int ch = 0; ch < kLabelledChannelCount; ++ch) {
      if (!Tested(c, 0, static_cast<uint8_t>(ch))) continue;
      if (shown == kSlopeSummaryChannels) {
        Put(out, cap, "etc");
        break;
      }
      if (shown > 0) Put(out, cap, "; ");
      FormatChannelId(id, static_cast<uint8_t>(ch));
      Put(out, cap, id);
      if (shown < kSlopeValuedChannels) {
        Put(out, cap, " ");
        PutThreshold(out, cap, static_cast<uint8_t>(ch), 0);
      }
      ++shown;
    }
    return;
  }
  const char* join = GetLangText(c.Combination == 1 ? TxtSummaryAnd : TxtSummaryOr);
  // The count runs on across both thresholds, so a channel tested in both uses two of the three
  // places. With two channels in S1 and two in S2, the line shows both S1 entries, one S2 entry,
  // then "etc".
  int shown = 0;
  for (uint8_t s = 0; s < 2; ++s) {
    for (int ch = 0; ch < kLabelledChannelCount; ++ch) {
      if (!Tested(c, s, static_cast<uint8_t>(ch))) continue;
      if (shown == kSummaryChannels) {
        Put(out, cap, "etc");
        return;
      }
      if (shown > 0) Put(out, cap, join);
      FormatChannelId(id, static_cast<uint8_t>(ch));
      Put(out, cap, id);
      Put(out, cap, s == 0 ? "(S1" : "(S2");
      if (c.LevelMode == 0) {
        Put(out, cap, ")");  // the direction is an icon
      } else {
        // Membership in FallingChannels reads as "above" here, matching what SetConditionAbove
        // stores.
        Put(out, cap, ChannelSetTest(c.FallingChannels[s].Set, static_cast<uint8_t>(ch)) ? ") > " : ") < ");
      }
      PutThreshold(out, cap, static_cast<uint8_t>(ch), s);
      ++shown;
    }
  }
}

void SetConditionCombination(uint8_t combination) {
  ConditionPage.Combination = combination;
  Edited().Combination = combination;
  ClearMenuTree();
  RebuildConditionPage();
}

void BeginAddThreshold() {
  ConditionPage.Adding = 1;
  RebuildConditionPage();
}

// A channel number outside the labelled range is ignored, but the adding state ends either way.
void AddConditionChannel() {
  // The mask keeps the index within the two thresholds.
  const uint8_t s = ConditionPage.EditedThreshold & 1;
  if (ConditionPage.AddChannel < kLabelledChannelCount)
    ChannelSetAdd(Edited().SlotChannels[s].Set, ConditionPage.AddChannel);
  ConditionPage.Adding = 0;
  RebuildConditionPage();
}

uint8_t ConditionChannelUnderSlot(uint8_t slot) {
  // List entries start at slot 2, or at slot 3 when HideSecondOnly is 1. For example, slot 5 on
  // list page 1 with HideSecondOnly 0 gives 5 - 2 - 0 + 22 = 25, the 26th listed channel. Slots
  // before the list give a negative target and no channel.
  const int target = slot - 2 - ConditionPage.HideSecondOnly + kConditionChannelsPerPage * ConditionPage.ListPage;
  if (target < 0) return kMenuNone;
  const TriggerCondition& c = Edited();
  const uint8_t s = ConditionPage.EditedThreshold & 1;
  int count = 0;
  for (int ch = 0; ch < kLabelledChannelCount; ++ch) {
    const bool listed = Tested(c, s, static_cast<uint8_t>(ch)) ||
                        (!ConditionPage.HideSecondOnly && Tested(c, 1, static_cast<uint8_t>(ch)));
    if (!listed) continue;
    if (count == target) return static_cast<uint8_t>(ch);
    ++count;
  }
  return kMenuNone;
}

void RemoveConditionChannel(uint8_t slot) {
  // The slot is resolved before the set changes, because a removal can shift the entries after it.
  const uint8_t ch = ConditionChannelUnderSlot(slot);
  if (ch != kMenuNone) ChannelSetRemove(Edited().SlotChannels[ConditionPage.EditedThreshold & 1].Set, ch);
  RebuildConditionPage();
}

void SetConditionAbove(uint8_t slot, uint8_t above) {
  ConditionPage.AboveChoice = above;
  const uint8_t ch = ConditionChannelUnderSlot(slot);
  if (ch != kMenuNone) {
    ChannelSet& set = Edited().FallingChannels[ConditionPage.EditedThreshold & 1].Set;
    if (above == 1)
      ChannelSetAdd(set, ch);
    else
      ChannelSetRemove(set, ch);
  }
  RebuildConditionPage();
}

void FlipConditionListPage() {
  ConditionPage.ListPage ^= 1;
  ReopenConditionPage();
}

void ReopenConditionPage() { RebuildConditionPage(); }

void RebuildConditionPage() {
  ++ConditionPage.Rebuilds;
  MenuState.MenuReturnCallback = [](uint32_t, uint32_t, uint32_t) { OpenTriggerMenu(); };
  OpenMenuScreen();
  // Assigned after OpenMenuScreen so that this page's id is the one left standing.
  LegacyScreenId = kLegacyScreenCall;
}

void DrawConditionSummary(uintptr_t, uint32_t, uint32_t) {
  // An explicitly chosen summary condition takes precedence over the edited one. With neither, the
  // previous text stays.
  const TriggerCondition* c = ConditionPage.Summarised ? ConditionPage.Summarised : ConditionPage.Condition;
  if (c == nullptr) return;
  BeginMenuLine();
  FormatConditionSummary(*c, static_cast<uint8_t>(Setup.StartCondition.ConditionSamplingIndex), ConditionSummaryText,
                         sizeof ConditionSummaryText);
}
