// The trace ring: one row of 245 words per drawn chart column (channels
// 0..243 in the display scale, then the logic word).
//
// Stand-in: the run display owns these names (trace_ring_seam.cpp goes when
// it is built). The head of the ring is TraceRingHead (run_display.h).
#pragma once
#include <cstdint>

constexpr int kTraceRingRows = 1000;
constexpr int kTraceRowWords = 245;
extern uint16_t TraceRing[kTraceRingRows][kTraceRowWords];
