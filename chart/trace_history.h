// The trace history: for every channel the high byte of its display word in a
// ring of slots that together span one sampling period of the start
// condition's slope setting. The slope condition compares against its oldest
// slot.
#pragma once
#include <cstdint>

constexpr int kTraceHistoryChannels = 244;
constexpr int kTraceHistorySlots = 50;

struct TraceHistoryRing {
  uint8_t Ring[kTraceHistoryChannels][kTraceHistorySlots];
  uint8_t Slot;    // current slot; the one after it is the oldest
  uint8_t Length;  // slots in use: 50, 40 (slope index 26) or 20 (index 25)
  int16_t Ticks;   // 5 ms ticks since the last advance
  int16_t Step;    // 5 ms ticks per slot
};
extern TraceHistoryRing TraceHistory;

// The slots in use: Length, or all of them when Length is outside 1..50.
inline uint8_t TraceHistoryLength() {
  return TraceHistory.Length > 0 && TraceHistory.Length <= kTraceHistorySlots ? TraceHistory.Length
                                                                              : kTraceHistorySlots;
}

// Every slot of every channel = the high byte of its display word; slot and
// tick count 0; length and step from the start condition's sampling index.
// Run at the end of every setup check and whenever the condition states are
// cleared.
void InitTraceHistory();
// Every 5 ms: advance the ring when the step is reached (every channel's slot
// takes its high byte); between advances a channel whose threshold S1 is
// above 0 keeps the smaller of stored and current byte, the others keep
// their slot.
void UpdateTraceHistory();

// The trace history empty (tests).
void ResetTraceHistoryState();
