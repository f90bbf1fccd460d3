// State of the record file being written in real time, shared by the recording
// (which writes it), the header builder and the file progress line (which read
// it). The real-time recording owns and extends this header.
#pragma once
#include <atomic>
#include <cstdint>

constexpr int kRecordNameLength = 64;
// The current record file name (prefix and number).
extern char RecordNameBuffer[kRecordNameLength];
// Samples (16-bit words) counted for the file, and the file's sample limit. The
// real-time saving (tick thread) adds to the count; the progress line and the
// text markers read it.
extern std::atomic<uint64_t> FileSampleCount;
extern uint64_t FileSampleLimit;
// Sample words per scan of the record file (0 is taken as 1).
extern uint8_t FileWordsPerScan;
// The real-time record file: 0 none, 1 starting, 2 recording, 3 finishing.
extern std::atomic<uint8_t> FileRecordState;

// The largest sample count of a record file.
constexpr uint64_t kMaxFileSampleLimit = 1000000000;
// The file's sample limit: length x (1 or 1,000 by the unit) x words per scan x
// 1,000 samples, or the largest with max_depth; at most the largest. In double
// precision, so that every limit the setup allows is exact.
uint64_t ComputeFileSampleLimit(float length, uint8_t unit, uint8_t words_per_scan, uint8_t max_depth);

// The record file's state as at start: no name, no count, no limit, one word
// per scan, no file (tests).
void ResetRecordRunState();
