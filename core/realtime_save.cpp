#include "core/realtime_save.h"

#include <atomic>

#include "acquisition/fpga_port.h"
#include "acquisition/frame_input.h"
#include "acquisition/recorder_state.h"
#include "acquisition/scan_plan.h"
#include "analysis/network_quantities.h"
#include "core/channel_set.h"
#include "core/engine_locks.h"
#include "core/file_access.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "recording/realtime_file.h"
#include "recording/record_format.h"
#include "recording/record_header.h"
#include "recording/record_run_state.h"

uint16_t* RealtimeBuffer = nullptr;
uint32_t RealtimeRingSize = 0;
std::atomic<int32_t> RealtimeWriteIndex{0};
std::atomic<int32_t> RealtimeReadIndex{0};
std::atomic<uint8_t> RealtimeRingWrapped{0};
std::atomic<uint8_t> RealtimeDataReady = 0;
std::atomic<uint8_t> RealtimeSaveOn = 0;
std::atomic<uint8_t> RealtimeSaveRunning = 0;
std::atomic<uint8_t> FastRealtimeMode = 0;
std::atomic<uint32_t> WordsSinceFlush{0};
uint32_t FlushThreshold = 1;
std::atomic<uint8_t> RecordFlushRequest{0};
std::atomic<uint8_t> RealtimeRingOverrun{0};
int32_t FpgaReadPos = 0;
uint32_t FpgaRingStart = 0;
uint32_t FpgaRingEnd = 0;
std::atomic<uint32_t> FpgaPointerRejects{0};

namespace {

constexpr uint8_t kUnitsPerPiece = 100;  // units copied per hold of FpgaAccessLock

// Words are counted for the file once the run is past its trigger, or always
// when the run is not a memory-file run; before the trigger of a file run the
// ring turns over without counting.
bool Counted() { return Shared(Prefs.RecorderState) > 2 || Setup.FileRecording == 0; }

bool FastRun() { return SamplingIndex < MinSamplingIndex || Shared(Setup.MemorySpeedExt) == 1; }

void CountQueuedWords(uint32_t words) {
  WordsSinceFlush.fetch_add(words, std::memory_order_relaxed);
  FileSampleCount.fetch_add(words, std::memory_order_relaxed);
}

// Whether `words` more fit between the write index w and the reader, one more
// word kept free (equal indexes mean an empty ring).
bool RingHasRoom(int32_t w, int32_t words) {
  int32_t room = RealtimeReadIndex.load(std::memory_order_acquire) - w;
  if (room <= 0) room += static_cast<int32_t>(RealtimeRingSize);
  return room > words;
}

// The ring was full: nothing more is queued and the writer ends the file.
void ReportRingOverrun() {
  RealtimeRingOverrun.store(1, std::memory_order_relaxed);
  DiskErrorFlag = 1;
  RecordFlushRequest.store(1, std::memory_order_release);
}

// The word of input channel ch in the current scan.
uint16_t ScanWord(unsigned ch) {
  if (Shared(Setup.NetworkAnalysisMode) != 1) return SampleWords[ch];
  const uint32_t param = LiveEpaParamWords[ch < kNetworkQuantityCount ? ch : 0];
  if (QuantityKind(param) == kQuantityKindChannel) return RawChannelWords[QuantityChannel(param) % 204];
  ComputeNetworkChannelSample(static_cast<uint8_t>(ch));
  return static_cast<uint16_t>(QuantitySamplesRecorded[ch < kNetworkQuantityCount ? ch : 0]);
}

// Appends one software-paced scan; false when the ring had no room for it.
bool AppendScan(bool counted) {
  const int32_t size = static_cast<int32_t>(RealtimeRingSize);
  const int32_t wps = FileWordsPerScan ? FileWordsPerScan : 1;
  int32_t w = RealtimeWriteIndex.load(std::memory_order_relaxed);
  if (counted && !RingHasRoom(w, wps)) return false;
  uint16_t* ring = RealtimeBuffer;
  auto put = [&](uint16_t word) {
    ring[w] = word;
    if (++w >= size) {
      w = 0;
      RealtimeRingWrapped.store(1, std::memory_order_relaxed);
    }
  };
  const ChannelSelection& sel = RecordChannels;
  unsigned stored = 0;
  for (unsigned ch = 0; ch < kRecordInputChannelCount && stored + RecordLogicOn < static_cast<unsigned>(wps); ++ch) {
    if (!ChannelSetTest(sel.Set, ch)) continue;
    put(ScanWord(ch));
    ++stored;
  }
  if (RecordLogicOn) put(LogicSampleWord);
  RealtimeWriteIndex.store(w, std::memory_order_release);
  return true;
}

}  // namespace

void ResetRealtimeRing() {
  RealtimeWriteIndex.store(0, std::memory_order_relaxed);
  RealtimeReadIndex.store(0, std::memory_order_relaxed);
  RealtimeRingWrapped.store(0, std::memory_order_relaxed);
  WordsSinceFlush.store(0, std::memory_order_relaxed);
  RecordFlushRequest.store(0, std::memory_order_relaxed);
  RealtimeRingOverrun.store(0, std::memory_order_relaxed);
  FileSampleCount.store(0, std::memory_order_relaxed);
  RealtimeDataReady = 0;
}

void ClearFileTriggerFlag() { FileTriggerSeen.store(0, std::memory_order_release); }

void RealtimeSaveTick() {
  if (!RealtimeSaveRunning) return;
  if (FastRealtimeMode == 0) {
    if (SampleDividerCount != 0) --SampleDividerCount;
    TrackChannelPeaks();
    if (SampleDividerCount != 0) return;
    SampleDividerCount = SampleDividerReload;
    SelectPeakSamples();
  }
  ProcessRealtimeSave();
}

void ProcessRealtimeSave() {
  if (!RealtimeSaveOn || FileRecordState == 0 || !SampleWritingEnabled) return;
  // The record writer sets the ring up and releases it under the same lock.
  RealtimeRingLock hold;
  if (!RealtimeSaveOn || RealtimeBuffer == nullptr || FileRecordState == 0) return;
  // After an overrun nothing more is queued: the writer ends the file.
  if (RealtimeRingOverrun.load(std::memory_order_relaxed)) return;
  if (FileSampleCount.load(std::memory_order_relaxed) >= FileSampleLimit && Shared(Setup.FileLengthUnit) == 0) {
    RecordFlushRequest.store(1, std::memory_order_release);
    return;
  }
  if (FastRun()) {
    RealtimeSaveStep();
  } else {
    if (FileRecordState == 3) return;  // a stop condition has ended the file
    const bool counted = Counted();
    if (!AppendScan(counted)) {
      ReportRingOverrun();
      return;
    }
    if (counted) {
      const uint32_t wps = FileWordsPerScan ? FileWordsPerScan : 1;
      CountQueuedWords(wps);
      if (static_cast<int64_t>(VolumeFreeBytes) <= 0)
        RecordFlushRequest.store(1, std::memory_order_release);
      else
        VolumeFreeBytes -= 2ull * wps;
    }
  }
  if (WordsSinceFlush.load(std::memory_order_relaxed) >= FlushThreshold)
    RecordFlushRequest.store(1, std::memory_order_release);
}

void RealtimeSaveStep() {
  if (RealtimeBuffer == nullptr) return;
  uint32_t pointer;
  {
    RealtimeRingLock hold;
    pointer = FpgaStatusWord32(plat::hw::kStatusWritePointer) & ~1u;
    if (pointer == LastFpgaWritePointer) return;
    const uint32_t again = FpgaStatusWord32(plat::hw::kStatusWritePointer) & ~1u;
    if (again != pointer) pointer = again;
  }
  // A pointer read while the FPGA wrapped round (its two halves from either
  // side of the wrap) lies outside the run's ring: nothing is taken from it,
  // so no copy ever exceeds the ring; the next call reads it again.
  auto in_ring = [](uint32_t p) { return p >= FpgaRingStart && p < FpgaRingEnd; };
  if (!in_ring(pointer) || !in_ring(LastFpgaWritePointer)) {
    FpgaPointerRejects.fetch_add(1, std::memory_order_relaxed);
    if (!in_ring(LastFpgaWritePointer)) LastFpgaWritePointer = FpgaRingStart;
    return;
  }
  FpgaReadPos = static_cast<int32_t>(LastFpgaWritePointer / 2);
  auto copy_units = [](int64_t units) {
    while (units > 0) {
      const uint8_t piece = static_cast<uint8_t>(units > kUnitsPerPiece ? kUnitsPerPiece : units);
      WriteRealtimeBlock(piece);
      units -= piece;
      if (RealtimeRingOverrun.load(std::memory_order_relaxed)) return;
    }
  };
  const int64_t end = pointer / 2;
  if (end >= FpgaReadPos) {
    copy_units(end - FpgaReadPos);
    LastFpgaWritePointer = pointer;
  } else {
    // The run's memory ring has wrapped: up to its end now, the rest next time.
    copy_units(static_cast<int64_t>(FpgaRingEnd / 2) - FpgaReadPos);
    LastFpgaWritePointer = FpgaRingStart;
  }
}

void WriteRealtimeBlock(uint8_t count) {
  if (RealtimeBuffer == nullptr || count == 0) return;
  const int32_t size = static_cast<int32_t>(RealtimeRingSize);
  const int32_t words = 2 * count;
  const bool counted = Counted();
  int32_t w = RealtimeWriteIndex.load(std::memory_order_relaxed);
  if (counted && !RingHasRoom(w, words)) {
    ReportRingOverrun();
    return;
  }
  // The copy in at most two parts: to the end of the ring, then from its start.
  int32_t parts[2] = {words, 0};
  if (w + words >= size) {
    parts[0] = (size - w) / 2 * 2;
    parts[1] = words - parts[0];
  }
  for (int32_t part : parts) {
    if (part == 0 && w != 0) continue;
    RealtimeRingLock hold;
    RepeatWhileFpgaMemoryBusy([&] {
      PulseAcqControlBit(kAcqMemoryRead);
      FpgaSetReadAddressLocked(static_cast<uint32_t>(2 * FpgaReadPos));
      FpgaReadDataBurst(RealtimeBuffer + w, static_cast<uint32_t>(part));
    });
    FpgaReadPos += part / 2;
    w += part;
    if (w >= size) w = 0;
  }
  if (counted) {
    CountQueuedWords(static_cast<uint32_t>(words));
    VolumeFreeBytes -= 4ull * count;
  }
  RealtimeWriteIndex.store(w, std::memory_order_release);
  RealtimeDataReady = 1;
}

void ResetRealtimeSaveState() {
  RealtimeSaveRunning = 0;
  FastRealtimeMode = 0;
  RealtimeBuffer = nullptr;
  RealtimeRingSize = 0;
  ResetRealtimeRing();
}
