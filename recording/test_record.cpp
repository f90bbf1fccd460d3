// The test record: loaded once at start-up, read by the tick thread.
#include <algorithm>
#include <vector>

#include "core/service_files.h"
#include "core/setup_block.h"
#include "recording/record_reader.h"
#include "recording/test_source.h"

std::atomic<uint8_t> TestRecordLoaded = 0;

namespace {

constexpr uint32_t kScansPerRead = 4096;

// Filled before TestRecordLoaded is set and left alone while it is: the tick
// thread reads it after its acquire load of the flag.
std::vector<uint16_t> TestWords;
uint32_t NextWord = 0;  // the tick thread's

}  // namespace

void LoadTestRecordFile() {
  if (AppConfig.ForceSimulation == 0 || TestRecordLoaded.load(std::memory_order_acquire) != 0) return;
  RecordFileReader reader;
  if (reader.Open(kTestRecordPath, Shared(Setup.NetworkAnalysisMode) == 1) != kRecordReadOk) return;
  const RecordFileImage& image = reader.Image();
  const uint32_t per_scan = image.words_per_scan;
  const uint32_t values = per_scan - (image.header.Channels.LogicChannelsOn != 0 ? 1u : 0u);
  if (values == 0) return;  // only the logic inputs: no frame value to give
  std::vector<uint16_t> words;
  std::vector<uint16_t> scans(size_t(kScansPerRead) * per_scan);
  for (uint64_t first = 0; first < image.scan_count && words.size() < kTestRecordMaxWords;) {
    const uint32_t n = uint32_t(std::min<uint64_t>(kScansPerRead, image.scan_count - first));
    if (!reader.ReadScans(first, n, scans.data())) return;
    for (uint32_t s = 0; s < n && words.size() < kTestRecordMaxWords; s++)
      words.insert(words.end(), scans.begin() + size_t(s) * per_scan,
                   scans.begin() + size_t(s) * per_scan + std::min<size_t>(values, kTestRecordMaxWords - words.size()));
    first += n;
  }
  reader.Close();
  if (words.empty()) return;
  TestWords = std::move(words);
  NextWord = 0;
  TestRecordLoaded.store(1, std::memory_order_release);
}

// The loaded record's own words: a constant word in their place would make
// every input read 1 while the record is played, its samples loaded for
// nothing.
uint16_t TestSourceValue() {
  if (TestWords.empty()) return 0;
  const uint16_t w = TestWords[NextWord];
  NextWord = NextWord + 1 < TestWords.size() ? NextWord + 1 : 0;
  return w;
}

uint32_t TestRecordWordCount() { return uint32_t(TestWords.size()); }

void ResetTestRecordState() {
  TestRecordLoaded.store(0, std::memory_order_release);
  TestWords.clear();
  TestWords.shrink_to_fit();
  NextWord = 0;
}
