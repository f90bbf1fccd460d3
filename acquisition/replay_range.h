// The replay window in sample words: what the export of shown data reads.
//
// Stand-in: the replay window owns these names (replay_range_seam.cpp goes
// when it is built).
#pragma once
#include <cstdint>

// The word address of the window's first scan, and the scans it shows.
extern uint64_t WindowFirstWord;
extern uint64_t VisibleScans;
// The shown window (ZoomStart, ZoomLength) as a word range of the current block.
void ComputeReplaySampleRange();
