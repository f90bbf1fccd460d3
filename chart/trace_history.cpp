/*
 * Keeps a short past of each channel's display word in a ring. InitTraceHistory fills it with the
 * present values and sets the pace; each UpdateTraceHistory call then either moves to the next
 * slot, overwriting the oldest, or lowers the current slot to a new minimum.
 */
#include "chart/trace_history.h"

#include <cmath>
#include <cstring>

#include "acquisition/sample_periods.h"
#include "acquisition/value_arrays.h"
#include "core/setup_block.h"

TraceHistoryRing TraceHistory;

void InitTraceHistory() {
  const int32_t index = Setup.StartCondition.ConditionSamplingIndex;
  const uint8_t length = index == 26 ? 40 : index == 25 ? 20 : kTraceHistorySlots;
  for (int ch = 0; ch < kTraceHistoryChannels; ++ch) {
    const uint8_t high = static_cast<uint8_t>(ReadChannelDisplayWord(ch) >> 8);  // the tick writes them meanwhile
    for (int s = 0; s < kTraceHistorySlots; ++s) TraceHistory.Ring[ch][s] = high;
  }
  TraceHistory.Slot = 0;
  TraceHistory.Ticks = 0;
  TraceHistory.Length = length;
  const double period = GetSamplePeriod(index);
  // With 50 slots a period of 1,000,000 gives 4 ticks per slot. A period under length x 5000 gives
  // 0, and every update then advances.
  const double step = std::trunc(period / (length * 5000.0));
  TraceHistory.Step = static_cast<int16_t>(step > 32767.0 ? 32767.0 : step);
}

void UpdateTraceHistory() {
  ++TraceHistory.Ticks;
  const uint8_t length = TraceHistoryLength();
  if (TraceHistory.Ticks >= TraceHistory.Step) {
    TraceHistory.Ticks = 0;
    TraceHistory.Slot = static_cast<uint8_t>(TraceHistory.Slot + 1 >= length ? 0 : TraceHistory.Slot + 1);
    for (int ch = 0; ch < kTraceHistoryChannels; ++ch)
      TraceHistory.Ring[ch][TraceHistory.Slot] = static_cast<uint8_t>(ChannelDisplayWords[ch] >> 8);
    return;
  }
  // Between advances only a channel whose threshold S1 is above 0 changes its
  // slot: it keeps the smaller of the stored and the current byte.
  const uint8_t slot = TraceHistory.Slot < length ? TraceHistory.Slot : 0;
  for (int ch = 0; ch < kTraceHistoryChannels; ++ch) {
    // Written as a negation, so a NaN threshold is skipped too.
    if (!(Setup.ChannelThresholds[ch][0] > 0.0f)) continue;
    const uint8_t high = static_cast<uint8_t>(ReadChannelDisplayWord(ch) >> 8);  // the tick writes them meanwhile
    uint8_t& stored = TraceHistory.Ring[ch][slot];
    if (high < stored) stored = high;
  }
}

// With Length 0, TraceHistoryLength gives 50, and with Step 0 each update advances until
// InitTraceHistory runs.
void ResetTraceHistoryState() { std::memset(&TraceHistory, 0, sizeof TraceHistory); }
