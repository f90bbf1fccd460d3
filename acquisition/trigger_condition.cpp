/*
 * Decides whether a trigger or alarm condition is met by comparing live display words with
 * thresholds held on the same 16-bit scale. StoreThresholdRaw fills the threshold table, and
 * TestTriggerCondition picks the test for the condition's source and kind. Level conditions return
 * the test's answer directly, while edge conditions must first be seen not met, which the caller's
 * ConditionState remembers between calls. Nothing here disarms a state except clearing it, so a
 * state carried over from an earlier watch still counts as armed.
 */
#include "acquisition/trigger_condition.h"

#include <cmath>
#include <cstring>

#include "acquisition/channel_scales.h"
#include "acquisition/tick.h"
#include "acquisition/value_arrays.h"
#include "core/channel_set.h"
#include "settings/slope_condition.h"

uint16_t ThresholdRawTable[kConditionChannelCount][2];
ConditionState RunConditionState;
ConditionState MemoryTriggerState;
ConditionState AlarmConditionState;

namespace {

bool InSet(const ChannelSelection& selection, int ch) {
  return ChannelSetTest(selection.Set, static_cast<uint8_t>(ch)) != 0;
}

// A set mask bit means the input is ignored, and only the low 12 bits count. Combination 0 needs
// every unmasked input to match: pattern 0x005 with mask 0xFF0 accepts word 0x0A5, as both sides
// become 0xFFF5. Otherwise one matching unmasked input is enough.
uint8_t TestLogicPattern(const TriggerCondition& c) {
  const uint32_t w = LogicInputWord;
  const uint32_t p = c.LogicPattern & 0xFFFFu;
  const uint32_t m = c.LogicMask & 0xFFFFu;
  if (c.LogicCombination == 0) return (w | m | 0xF000u) == (p | m | 0xF000u) ? 1 : 0;
  return ((~(w ^ p)) & 0x0FFFu & ~m) != 0 ? 1 : 0;
}

uint8_t TestOneChannel(const TriggerCondition& c) {
  // A channel or slot outside the tables (a damaged or foreign image) is never met.
  if (c.Channel >= kConditionChannelCount || c.ThresholdSlot > 1) return 0;
  const uint16_t v = ChannelDisplayWords[c.Channel];
  const uint16_t t = ThresholdRawTable[c.Channel][c.ThresholdSlot];
  // Direction 0 is met strictly above the threshold, Direction 1 at or below it.
  return static_cast<uint8_t>(v > t) != c.Direction ? 1 : 0;
}

}  // namespace

void ClearConditionState(ConditionState& state) { std::memset(&state, 0, sizeof state); }

uint8_t TestChannelCombination(const TriggerCondition& c, ConditionState& s) {
  const bool level = c.LevelMode == 1;
  const bool all = c.Combination == 1;
  // An AND of levels starts met and is lost at the first channel on the wrong side; the other
  // modes start not met.
  uint8_t result = all && level ? 1 : 0;
  uint8_t all_crossed = 1;
  for (int k = 0; k < 2; ++k) {
    for (int ch = 0; ch < kConditionChannelCount; ++ch) {
      if (!InSet(c.SlotChannels[k], ch)) continue;
      const uint16_t t = ThresholdRawTable[ch][k];
      if (t == kNoUsableThreshold) continue;
      const bool above = ChannelDisplayWords[ch] > t;
      const bool falling = InSet(c.FallingChannels[k], ch);
      // Read before this call can add the channel below, so an AND of edges answers 1 on the call
      // after the last channel crosses.
      if (!InSet(s.CrossedChannels[k], ch)) all_crossed = 0;
      // Equal flags mean the not-met side: a rising channel not above its threshold, or a falling
      // one still above it.
      if (above == falling) {
        ChannelSetAdd(s.ArmedChannels[k].Set, static_cast<uint8_t>(ch));
        if (all && level) result = 0;
        continue;
      }
      if (!all && level) return 1;
      if (!all && InSet(s.ArmedChannels[k], ch)) return 1;
      if (all && !level && InSet(s.ArmedChannels[k], ch))
        ChannelSetAdd(s.CrossedChannels[k].Set, static_cast<uint8_t>(ch));
    }
  }
  return all && !level ? all_crossed : result;
}

uint8_t TestTriggerCondition(const TriggerCondition& c, ConditionState* state) {
  uint8_t result = 0;
  if (c.Source == 1) {
    result = TestLogicPattern(c);
  } else if (c.Kind == 0) {
    result = TestOneChannel(c);
  } else if (c.Kind == 1 && c.Combination == 2) {
    result = TestSlopeCondition(c);
  } else if (c.Kind == 1 && c.Combination < 2) {
    // Returned directly because the combination handles level and edge itself, per channel; the
    // single Armed flag below is not used for it.
    if (state != nullptr) return TestChannelCombination(c, *state);
    // Without a state the combination runs on a fresh one: levels answer as
    // always, edges are never met.
    ConditionState scratch;
    ClearConditionState(scratch);
    return TestChannelCombination(c, scratch);
  } else {
    return 0;  // pulse pattern (its own decoder) or an unknown kind
  }
  if (c.LevelMode == 1) return result;
  if (state == nullptr) return 0;
  if (state->Armed) return result;
  // Test results 1, 0, 1 on a cleared state answer 0, 0, 1: the first is refused, the second arms,
  // the third is the edge.
  if (result == 1) return 0;  // already true: must first be seen false
  state->Armed = 1;
  return 0;
}

void StoreThresholdRaw(uint8_t ch, uint8_t k, float value) {
  if (ch >= kConditionChannelCount || k > 1) return;
  // In a range of -10 to 10, the value 5 gives q = 15 / 20 = 0.75 and is stored as 49152.
  const double q = (static_cast<double>(value) - ChannelMinTable[ch]) /
                   (static_cast<double>(ChannelMaxTable[ch]) - ChannelMinTable[ch]);
  uint16_t raw;
  if (q < 0.0)
    raw = 0;
  else if (!(q < 1.0))  // at or above the maximum, or not placeable (NaN)
    raw = kNoUsableThreshold;
  else
    raw = static_cast<uint16_t>(static_cast<uint32_t>(q * 65536.0));
  ThresholdRawTable[ch][k] = raw;
}

void ResetTriggerConditionState() {
  // Zero is a usable threshold, not kNoUsableThreshold, so after this a display word above 0
  // counts as above.
  std::memset(ThresholdRawTable, 0, sizeof ThresholdRawTable);
  ClearConditionState(RunConditionState);
  ClearConditionState(MemoryTriggerState);
  ClearConditionState(AlarmConditionState);
}
