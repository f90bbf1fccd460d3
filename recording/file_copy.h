// The copy job: the file or folder selected on the file manager page
// (PathBuffer, SelectionIsFile) is copied to the USB disk or to the SD card,
// one chunk of at most 498,000 bytes per background cycle, with the copy
// progress popup fed by ProgressPercent.
//
// CopyState: 0 idle, 1 open the next file, 2 copy its next chunk, 3 find the
// next item of a folder, 4 finish. The copy buffer exists exactly while the
// state is not 0. A copy never leaves a partial file behind: a file whose
// read or write fails, or that is cancelled, is removed, and the end of the
// copy then shows the error of the failure.
//
// Threads: the steps run on the background thread; the cancel key of the
// progress popup (FreeCopyBuffer) runs on the user-interface thread and waits
// for a step under way to end.
#pragma once
#include <atomic>
#include <cstdint>

#include "platform/os/clock.h"

enum CopyStep : uint8_t {
  kCopyIdle = 0,
  kCopyOpenFile = 1,
  kCopyChunk = 2,
  kCopyNextItem = 3,
  kCopyFinish = 4,
};
constexpr uint32_t kCopyPathSize = 500;
constexpr uint32_t kCopyChunkBytes = 498000;
constexpr uint32_t kCopyBufferBytes = 500010;

extern std::atomic<uint8_t> CopyState;
extern uint32_t CopyItemNumber;  // 1-based number of the next item of a folder copy
extern uint64_t CopyBytesLeft;
extern uint64_t CopyBytesTotal;
// Written by the file manager page: 1 when the selected item is a file.
extern uint8_t SelectionIsFile;

// Start a copy of PathBuffer into the root of the USB disk, or of the SD
// card (both need a USB disk present).
void CopyRecordFileToUsb();
void CopyRecordFileToSd();
// One step of the copy job (every background cycle).
void StepFileCopy();
// The cancel key of the progress popup: the copy under way ends, its files
// closed and the partial one removed.
void FreeCopyBuffer();
// Finds the item numbered *countdown in the depth-first walk of folder (the
// countdown is decremented per entry): 1 a file, 2 a folder, 0 none left;
// its full path in out (out_size bytes).
uint32_t CopyFolderRecursive(const char* folder, char* out, uint32_t out_size, uint32_t* countdown);

// The creation time of a file; *out is left unchanged when it cannot be opened.
void ReadFileCreationTime(const char* path, plat::SystemTime* out);

// Tests: no copy under way, the buffer released.
void ResetFileCopyState();
