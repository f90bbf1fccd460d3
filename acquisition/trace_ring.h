// The trace ring: one row of 245 words per drawn chart column (channels
// 0..243 in the display scale, then the logic word).
//
// Two positions are kept: TraceRingHead (run_display.h), the row the column
// writer fills next, and TraceRingNewest (chart/display_trigger.h), the row
// it wrote last, which the chart's drawing pass and display trigger follow.
#pragma once
#include <cstdint>

constexpr int kTraceRingRows = 1000;
constexpr int kTraceRowWords = 245;
extern uint16_t TraceRing[kTraceRingRows][kTraceRowWords];
// The rows of a second block drawn over the trace.
extern uint16_t OverlayRowBuffer[kTraceRingRows][kTraceRowWords];
