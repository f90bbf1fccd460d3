// The memory blocks of the sample memory: the ring of 2^k blocks
// (acquisition/recorder_state.h steps it), one descriptor per slot, the
// selection of a stored block for the view, and the switch of the trace view
// from live data to the recorded data.
#pragma once
#include <atomic>
#include <cstdint>

#include "acquisition/block_descriptor.h"

constexpr int kBlockTableSize = 128;  // at most 2^7 blocks
constexpr uint32_t kRecordTypeMemory = 1234;
constexpr uint32_t kRecordTypeNetwork = 4321;

extern BlockDescriptor BlockTable[kBlockTableSize];
// CurrentBlock as it was when a record file was loaded, and its samples.
extern BlockDescriptor LoadedRecordBlock;
extern uint64_t LoadedSampleCount;
// 4321 power-network analysis, 1234 other memory acquisition, 0 none.
extern uint32_t RecordTypeWord;
extern uint8_t ViewedBlockNumber;             // 1-based number of the block shown
extern std::atomic<uint8_t> ViewReloadState;  // replay view step; 1 = start a new pass (background and tick)
constexpr int kRecordNameTextSize = 16;
extern char RecordNameText[kRecordNameTextSize];  // spaces when none
// Sample-memory addresses of the oldest scan and of the end of the data shown.
extern uint64_t ReplayDataStart;
extern uint64_t ReplayDataEnd;

void ClearRecordNameText();
// BlockSlot = the ring slot of the block the view shows: view number 0 is the
// oldest block of the ring, HighestBlockIndex the newest.
void ComputeMemoryBlockSlot();
// Makes a stored block (or the loaded record) current.
void LoadBlockDescriptor(uint8_t slot, uint8_t applyChannels);
// The channel parameters of CurrentBlock into the live conversion and display
// tables.
void ApplyBlockChannelTable(uint8_t rescale);
void OpenMemoryBlockView(uint8_t applyChannels);
void OpenMemoryBlockViewAndRedraw();
// The block the user chose (SelectedBlockNumber, 1-based; 0 taken as 1)
// becomes the block shown, and the memory-block view opens on it and is
// redrawn (a background call).
void ShowSelectedMemoryBlock();
void MarkViewReload();
void ResetTraceColumnCount();
// 2 when the last block was no power-network block; else CurrentBlock =
// BlockTable[0] and 1 when its analysis set-up differs from the live one
// (in analysis mode), 0 otherwise.
uint8_t RestoreNetworkBlockDescriptor();

// The memory blocks as at start: no current block, an empty block table, one
// word per scan, no record type, block 1 viewed, no view reload (tests).
void ResetMemoryBlocksState();
