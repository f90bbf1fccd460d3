/*
 * Tests whether a selected channel's display value has moved past its threshold since the oldest
 * trace-history slot, comparing both in 1/256 of the display span.
 */
#include "settings/slope_condition.h"

#include <cmath>

#include "acquisition/value_arrays.h"
#include "chart/trace_history.h"
#include "core/channel_set.h"
#include "core/setup_block.h"

uint8_t TestSlopeCondition(const TriggerCondition& condition) {
  const int length = TraceHistoryLength();
  int oldest = TraceHistory.Slot + 1;
  if (oldest >= length) oldest = 0;
  uint8_t hit = 0;
  for (int ch = 0; ch < kTraceHistoryChannels; ++ch) {
    if (!ChannelSetTest(condition.SlotChannels[0].Set, static_cast<uint8_t>(ch))) continue;
    // A threshold of 5 on a span of 20 gives 64: a rise of 65 hits, 64 does not; -5 needs a fall
    // beyond -64.
    const double limit =
        std::trunc(static_cast<double>(Setup.ChannelThresholds[ch][0]) * 256.0 / Setup.ChannelDisplaySpan[ch]);
    // A span of 0 or a damaged value gives no comparable limit: the channel never hits.
    if (!std::isfinite(limit) || std::fabs(limit) > 1e6) continue;
    const int t = static_cast<int>(limit);
    const int d = static_cast<int>(ChannelDisplayWords[ch] >> 8) - TraceHistory.Ring[ch][oldest];
    if (t < 0 ? d < t : d > t) hit = 1;
  }
  return hit;
}
