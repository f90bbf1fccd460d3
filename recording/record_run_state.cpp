/*
 * Keeps the counters and state flag of the record file being written, and derives its sample limit
 * from a length setting.
 */
#include "recording/record_run_state.h"

#include <atomic>
#include <cmath>
#include <cstring>

char RecordNameBuffer[kRecordNameLength] = {};
std::atomic<uint64_t> FileSampleCount{0};
uint64_t FileSampleLimit = 0;
uint8_t FileWordsPerScan = 1;
std::atomic<uint8_t> FileRecordState = 0;

uint64_t ComputeFileSampleLimit(float length, uint8_t unit, uint8_t words_per_scan, uint8_t max_depth) {
  if (max_depth == 1) return kMaxFileSampleLimit;
  const double samples =
      static_cast<double>(length) * (unit ? 1000.0 : 1.0) * (words_per_scan ? words_per_scan : 1) * 1000.0;
  // Negated so that a NaN length also gives 0 and never reaches the cast. Example: length 2.5,
  // unit 1, 2 words gives 5,000,000.
  if (!(samples > 0)) return 0;
  if (samples >= static_cast<double>(kMaxFileSampleLimit)) return kMaxFileSampleLimit;
  return static_cast<uint64_t>(std::trunc(samples));
}

void ResetRecordRunState() {
  std::memset(RecordNameBuffer, 0, sizeof RecordNameBuffer);
  FileSampleCount = 0;
  FileSampleLimit = 0;
  FileWordsPerScan = 1;
  FileRecordState = 0;
}
