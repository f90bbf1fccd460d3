// The replay window in sample words: what the column loader, the export of
// shown data and the remote data read take. (WindowScans, the scans of the
// window, is declared with the export, core/text_export.h.)
#pragma once
#include <cstdint>

// The word address of the window's first scan (the envelope pass advances it
// as it reads; it may lie past BlockEndAddress for a wrapped block, and every
// reader wraps it back by the block length), the window's words, and the
// scans of the window that hold data.
extern uint64_t WindowFirstWord;
extern uint64_t WindowWords;
extern uint64_t VisibleScans;
// The shown window (ZoomStart, ZoomLength) as a word range of the current block.
void ComputeReplaySampleRange();
