// The pending list of FPGA control words: a table of words waiting to be
// written through the sample-memory port from address 0 (the FPGA access of
// the display trigger's capture mode). Whoever leaves a table pending hands
// it over with SetPendingFpgaTable; the display trigger's disarm and sweep
// restore, and the memory-block reset, write it out before they go on.
//
// Threads: the callers run on the UI and background threads; the table is
// kept under FpgaAccessLock, which the port writes take too.
#pragma once
#include <cstdint>

// A copy of the n words becomes the pending table (replacing one still
// pending); n = 0 leaves none pending.
void SetPendingFpgaTable(const uint16_t* words, uint32_t n);
// Words of the pending table (0: none).
uint32_t PendingFpgaTableWords();
// When a pending word table exists, writes it through the FPGA memory port
// from address 0 and frees it.
void UploadPendingFpgaTable();
