// The trace ring: one row of 245 words per drawn chart column (channels
// 0..243 in the display scale, then the logic word).
//
// Two positions are kept: TraceRingHead (run_display.h), the row the column
// writer fills next, and TraceRingNewest (chart/display_trigger.h), the row
// it wrote last, which the chart's drawing pass and display trigger follow.
//
// Owner and lock: the rows, TraceRingHead, TraceRingWrapped and
// TraceColumnCounter, together with what moves with them (the column
// envelopes of peak_tracking.h, the column timing, ColumnValueWords and the
// view's window words of replay_window.h) are changed and read under
// ChannelSetupLock. The tick thread holds it for its whole frame input, so
// the live columns are committed under it; the record view's steps on the
// background thread, the quick pass and the XY rendering of a window take it
// for each step or column they place, the display trigger's arming, restore
// and settings and the pages' resets of the ring take it for their change,
// and the chart's drawing pass takes it to draw the new rows. Only the envelope pass's read of its chunk of samples
// (ReplayWordBuffer, the background's alone) is done outside it.
#pragma once
#include <cstdint>

constexpr int kTraceRingRows = 1000;
constexpr int kTraceRowWords = 245;
extern uint16_t TraceRing[kTraceRingRows][kTraceRowWords];
// The rows of a second block drawn over the trace.
extern uint16_t OverlayRowBuffer[kTraceRingRows][kTraceRowWords];
