// Real-time saving: the samples of a file recording go, on the tick thread,
// into a RAM ring of 16-bit words that the record writer (recording/
// realtime_file.h) empties into the record file on the background thread.
//
// A software-paced run (sampling period of 1 ms or slower) appends one scan
// per sample: the recorded input channels 0..203 in ascending order, then the
// logic word when it is recorded. A fast run (paced by the FPGA) copies the new
// part of the FPGA sample memory through the memory port.
//
// The ring has one writer (the tick thread: RealtimeWriteIndex) and one
// reader (the background thread: RealtimeReadIndex, except that the trigger of
// a file run places it once, on the tick thread, before the reader may start).
// Both indexes are atomics: the writer stores the words, then publishes the
// write index with release; the reader takes it with acquire, writes the words
// out, then publishes the read index with release. A scan that would catch up
// with the reader is not stored: the overrun is reported (RealtimeRingOverrun,
// DiskErrorFlag) and the writer ends the file with "Erreur disque", so no
// overwritten sample ever reaches the file. Nothing here touches a file.
#pragma once
#include <atomic>
#include <cstdint>

#include "core/engine_locks.h"

// The ring (null when no file recording was set up) and its length in words:
// 4,000,000 rounded down to a multiple of 2 x FileWordsPerScan. The buffer
// holds RealtimeRingSize + 10 words.
extern uint16_t* RealtimeBuffer;
extern uint32_t RealtimeRingSize;
extern std::atomic<int32_t> RealtimeWriteIndex;   // next word stored here (tick thread)
extern std::atomic<int32_t> RealtimeReadIndex;    // next word the record writer takes
extern std::atomic<uint8_t> RealtimeRingWrapped;  // 1 once the software-paced path wrapped
extern std::atomic<uint8_t> RealtimeDataReady;    // 1 after every copy from the sample memory
extern std::atomic<uint8_t> RealtimeSaveOn;       // 1 once the file and its header are written
extern std::atomic<uint8_t> RealtimeSaveRunning;  // the real-time saving of a file recording runs
extern std::atomic<uint8_t> FastRealtimeMode;     // 1 fast run, 0 software-paced run
// Words queued since the writer last flushed, and the count that asks a flush.
extern std::atomic<uint32_t> WordsSinceFlush;
extern uint32_t FlushThreshold;
extern std::atomic<uint8_t> RecordFlushRequest;  // set here, cleared by the writer
// 1 once a scan was refused because the ring was full (the disk fell behind).
extern std::atomic<uint8_t> RealtimeRingOverrun;

// The fast path's position in the FPGA sample memory (units of two words) and
// the part of the memory used as a ring (word addresses). The write pointer at
// its last copy is LastFpgaWritePointer (acquisition/scan_plan.h).
extern int32_t FpgaReadPos;
extern uint32_t FpgaRingStart;
extern uint32_t FpgaRingEnd;
// Write pointers refused because they lay outside the ring (read mid-wrap).
extern std::atomic<uint32_t> FpgaPointerRejects;

// A hold of FpgaAccessLock (re-entrant): the real-time saving runs under it,
// and the record writer sets the ring up and releases it under it.
class RealtimeRingLock {
 public:
  RealtimeRingLock() { FpgaAccessLock.Enter(); }
  ~RealtimeRingLock() { FpgaAccessLock.Leave(); }
  RealtimeRingLock(const RealtimeRingLock&) = delete;
  RealtimeRingLock& operator=(const RealtimeRingLock&) = delete;
};

// The ring as a new recording needs it: indexes, counters and flags at 0.
void ResetRealtimeRing();
// The file-trigger flag back to 0 (run preparation).
void ClearFileTriggerFlag();

// Per frame (after the software acquisition step): the divider of a
// software-paced run, then ProcessRealtimeSave.
void RealtimeSaveTick();
// Queues the new samples (one scan, or the new part of the sample memory).
void ProcessRealtimeSave();
// Fast runs: copies the part of the sample memory written since the last call.
void RealtimeSaveStep();
// Copies count units (2 x count words, count 1..100) of the sample memory.
void WriteRealtimeBlock(uint8_t count);

// The real-time saving as at start: not running, not fast, without a ring
// (tests).
void ResetRealtimeSaveState();
