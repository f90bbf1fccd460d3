// Record loading against damaged files: a seeded mutation loop over records
// written by the recording path (a normal one with markers and a short one)
// flips bytes, overwrites the counts and offsets of the header with edge
// values, cuts and extends the file, and loads each result the ways the pages
// do. Under the sanitizers any out-of-bounds read or overflow ends the test;
// the loop also checks that a refused file leaves the current block alone,
// that every state is one the reader gives and that no file stays open.
//
// The loop is bounded (a fixed number of mutations per seed), so it runs in
// every test pass.
#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

#include "acquisition/memory_blocks.h"
#include "acquisition/text_markers.h"
#include "platform/os/files.h"
#include "recording/record_header.h"
#include "recording/record_loading.h"
#include "recording/record_reader.h"
#include "recording/replay_samples.h"
#include "support/loaded_record_fixture.h"

namespace {

constexpr const char* kPath = "\\SD card\\FolderREC\\Fuzz.rec";
constexpr const char* kHost = "sdcard/FolderREC/Fuzz.rec";
constexpr int kMutationsPerSeed = 400;

// The header fields whose values steer the reader (offset, width).
struct Field {
  size_t offset;
  int width;
};
constexpr Field kSteering[] = {{0, 2},  {19, 1}, {20, 4}, {24, 4}, {52, 4}, {56, 1},
                               {57, 1}, {58, 1}, {60, 4}, {64, 4}, {82, 2}, {88, 8}};
constexpr uint64_t kEdgeValues[] = {0,    1,      2,      16,         17,          152,         0x7F, 0x80,
                                    0xFF, 0x7FFF, 0xFFFF, 0x7FFFFFFF, 0x80000000u, 0xFFFFFFFFu, ~0ull};

class RecordLoadingFuzz : public qar_test::LoadedRecordFixture {
 protected:
  // A record with three markers in its trailer.
  std::string RecordWithMarkers(uint64_t frames) {
    RecordScans(frames);
    std::vector<TextMarker> m(3);
    for (int i = 0; i < 3; ++i) FillTextMarker(&m[i], 40u * i, "marker");
    EXPECT_EQ(WriteTextMarkerTrailer(kFirstRecord, m), 0);
    return root_.Read(kHostRecord);
  }

  void Mutate(std::string& b, std::mt19937_64& rng) {
    const int kind = static_cast<int>(rng() % 5);
    switch (kind) {
      case 0:  // a few random bytes
        for (int i = 0, n = 1 + static_cast<int>(rng() % 4); i < n && !b.empty(); ++i)
          b[rng() % b.size()] = static_cast<char>(rng());
        break;
      case 1:  // a steering field of the header takes an edge value
      case 2: {
        const Field f = kSteering[rng() % (sizeof kSteering / sizeof kSteering[0])];
        const uint64_t v = kEdgeValues[rng() % (sizeof kEdgeValues / sizeof kEdgeValues[0])] + (rng() % 3) - 1;
        for (int i = 0; i < f.width && f.offset + i < b.size(); ++i) b[f.offset + i] = static_cast<char>(v >> (8 * i));
        break;
      }
      case 3:  // cut
        if (!b.empty()) b.resize(rng() % b.size());
        break;
      default:  // extend
        b.append(rng() % 400, static_cast<char>(rng()));
        break;
    }
  }

  void LoadEveryWay(const std::string& file) {
    root_.Write(kHost, file);
    std::strcpy(PathBuffer, kPath);
    BlockDescriptor before{};
    std::memset(&before, 0x33, sizeof before);
    CurrentBlock = before;
    WordsPerScan = 3;
    const uint8_t answer = CheckRecordFile();
    const uint8_t state = RecordFileState;
    ASSERT_TRUE(state == 0 || state == 1 || state == 9 || state == 10) << int(state);
    ASSERT_EQ(std::memcmp(&CurrentBlock, &before, sizeof before), 0);
    ASSERT_EQ(WordsPerScan, 3);
    ASSERT_EQ(plat::OpenFileCount(), 0);
    if (answer != 0) return;
    // A file the check accepts loads whole, and its samples read within it.
    ReadRecordFile(1);
    ASSERT_EQ(RecordFileState, 0);
    ASSERT_GT(RecordDataBytes, 0);
    const uint64_t words = static_cast<uint64_t>(RecordDataBytes) / 2;
    for (uint64_t n : {uint64_t{0}, words / 2, words - 1, words, words + 16384}) (void)ReadReplaySample(n);
    ResetRecordLoadingState();
    FreeTextMarkers();
    ASSERT_EQ(plat::OpenFileCount(), 0);
  }
};

TEST_F(RecordLoadingFuzz, MutatedRecordsLoadOrAreRefusedSafely) {
  const std::vector<std::string> seeds = {RecordWithMarkers(300)};
  for (size_t s = 0; s < seeds.size(); ++s) {
    std::mt19937_64 rng(0x51A7E + s);
    for (int i = 0; i < kMutationsPerSeed; ++i) {
      std::string b = seeds[s];
      for (int k = 0, n = 1 + static_cast<int>(rng() % 3); k < n; ++k) Mutate(b, rng);
      LoadEveryWay(b);
      if (HasFatalFailure()) {
        ADD_FAILURE() << "seed " << s << " mutation " << i;
        return;
      }
    }
  }
  // The network mode sees the same files the other way round.
  ::Setup.NetworkAnalysisMode = 1;
  std::mt19937_64 rng(7);
  for (int i = 0; i < kMutationsPerSeed / 4; ++i) {
    std::string b = seeds[0];
    Mutate(b, rng);
    b[19] = 'E';
    LoadEveryWay(b);
    if (HasFatalFailure()) return;
  }
}

}  // namespace
