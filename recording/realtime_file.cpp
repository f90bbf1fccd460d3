#include "recording/realtime_file.h"

#include <cstring>

#include "acquisition/acquisition_config.h"
#include "acquisition/block_descriptor.h"
#include "acquisition/buzzer.h"
#include "acquisition/fpga_port.h"
#include "acquisition/recorder_state.h"
#include "acquisition/run_key.h"
#include "acquisition/sample_periods.h"
#include "acquisition/scan_plan.h"
#include "acquisition/trace_parameters.h"
#include "analysis/network_view.h"
#include "chart/chart_services.h"
#include "core/channel_set.h"
#include "core/engine_locks.h"
#include "core/file_access.h"
#include "core/main_window.h"
#include "core/prefs_block.h"
#include "core/realtime_save.h"
#include "core/setup_block.h"
#include "core/text_export.h"
#include "core/texts/setup_texts.h"
#include "platform/os/files.h"
#include "recording/file_error_texts.h"
#include "recording/record_format.h"
#include "recording/record_header.h"
#include "recording/record_naming.h"
#include "recording/record_run_state.h"
#include "recording/storage_volumes.h"
#include "settings/message_records.h"

uint8_t RecordViewPending = 0;
uint64_t FileBytesWritten = 0;
int64_t FileTriggerPosition = 0;
std::atomic<uint8_t> FileTriggerSeen{0};
uint32_t RecordFileDataOffset = 0;
char RecordFilePath[1024] = {};
ClockTime RecordStartClock;

namespace {

constexpr uint32_t kRingWords = kRealtimeRingWords;
constexpr uint64_t kMinFreeBytes = 1000;
constexpr uint8_t kFileErrorTone = 3;

// The ring's storage: allocated once with the program and never freed, so a
// tick that still holds the old pointer when a recording ends writes into
// memory that stays valid (RealtimeBuffer itself is null between recordings).
uint16_t RingStorage[kRingWords + 10];

// The write index when the trigger fixed the pre-trigger part (-1: none).
int32_t TriggerWriteIndex = -1;
// 1 once the failure of the running recording has been reported.
uint8_t FailureReported = 0;
// Bytes of a text record that end with a whole line.
uint64_t TextBytesCommitted = 0;
// The text record's lines on their way to the file (background thread only),
// written out each time they pass 2,999 characters.
char TextLineBuffer[10000];

bool FastRun() { return ActivePeriodIndex() < MinSamplingIndex || Shared(Setup.MemorySpeedExt) == 1; }

uint32_t Wps() { return FileWordsPerScan ? FileWordsPerScan : 1; }

// The words a flush is asked after (the real-time saving counts them).
uint32_t ComputeFlushThreshold(uint32_t wps) {
  const uint8_t index = ActivePeriodIndex();
  if (index < 26) {
    uint32_t active = static_cast<uint32_t>(GetSamplePeriod(index));
    if (active < 1) active = 1;
    return static_cast<uint32_t>(GetSamplePeriod(26)) / active * 2 * wps;
  }
  return index > 27 ? 1 : 4 * wps;
}

// The message record of a failure, by file state.
MessageRecordId FailureRecord(uint8_t state) {
  if (state == kFileStateFileFull) return kMsgRecFileFull;
  if (state == kFileStateDiskFull && !TextRecordFormat) return kMsgRecDiskFull;
  return kMsgRecDiskError;
}

void ReportFailure(uint8_t state) {
  PostMessageRecord(FailureRecord(state));
  PendingToneSequence = kFileErrorTone;
  FailureReported = 1;
}

// Cuts the record file back to what a reader takes whole: the header and whole
// scans (binary), or the header and whole lines (text). The save handle is
// closed.
void CutToWholeScans() {
  FileClose(&SaveFileHandle);
  const plat::FileHandle h = plat::OpenFile(PathBuffer, plat::OpenMode::ReadWriteExisting);
  if (h == plat::kInvalidFile) return;
  const int64_t size = plat::FileSize(h);
  if (size >= 0) {
    int64_t keep = size;
    if (TextRecordFormat) {
      keep = static_cast<int64_t>(TextBytesCommitted);
    } else if (size >= RecordFileDataOffset) {
      const int64_t scan_bytes = 2 * static_cast<int64_t>(Wps());
      keep = RecordFileDataOffset + (size - RecordFileDataOffset) / scan_bytes * scan_bytes;
    }
    // A cut that fails leaves the part scan; the recording is failed either way.
    if (keep < size && plat::SeekFile(h, keep, 0) == keep) static_cast<void>(plat::SetEndOfFile(h));
  }
  static_cast<void>(plat::CloseFile(h));
}

// The end of a recording that failed (write error, full volume, overrun) or
// reached its limit: a readable record, the message, the run ended.
void EndRecordingOnFailure() {
  const uint8_t state = RecordFileState;
  std::memcpy(PathBuffer, RecordFilePath, sizeof RecordFilePath);
  CutToWholeScans();
  PatchFinishedRecordHeader();
  ReportFailure(state);
  SetFileProgressMode(0);
  FileRecordState = 0;
  RealtimeSaveRunning = 0;
  ReleaseRecordRing();
  RecordFlushRequest.store(0, std::memory_order_relaxed);
  const uint64_t free_bytes = GetVolumeFreeBytes(Shared(Setup.RecordingVolume));
  if (free_bytes != ~uint64_t{0} && free_bytes < kMinFreeBytes) RecordFileState = kFileStateDiskFull;
  if (Setup.FileRecording == 1) {
    if (FastAcquisitionMode == 1) {
      // The FPGA paces a fast run: its run ends with the file.
      RealtimeRingLock hold;
      SetAcqControlBit(kAcqRun, false);
    }
    EndOfAcquisitionState = 1;
    Shared(Prefs.RecorderState) = 0;
  }
}

// Writes the ring's words [from, to) at most up to the file's limit.
void WriteRange(int32_t from, int32_t to) {
  if (to <= from) return;
  uint64_t bytes = 2ull * static_cast<uint64_t>(to - from);
  const uint64_t limit = 2ull * FileSampleLimit;
  const uint64_t left = limit > FileBytesWritten ? limit - FileBytesWritten : 0;
  if (bytes > left) bytes = left;
  if (bytes == 0) return;
  RealtimeReadIndex.store(from, std::memory_order_relaxed);
  FileBytesWritten += WriteRecordSamples(static_cast<uint32_t>(bytes));
  // The file layer ends every failed write as a full disk; one the medium
  // refused for another reason is a disk error of the recording.
  if (RecordFileState == kFileStateDiskFull && SaveLastError() != plat::kErrDiskFull)
    RecordFileState = kFileStateDiskError;
}

}  // namespace

float GetPreTriggerLength() {
  const float length = Setup.FileLength;
  if (Shared(Setup.FileLengthMode) == 1) return length;
  const float pre = static_cast<float>(Setup.FilePreTrigger);
  return length > pre ? length : pre;
}

uint16_t GetPreTriggerValue() {
  if (Shared(Setup.FileLengthMode) == 1) return 1;
  return static_cast<uint16_t>(Setup.FilePreTrigger > 65535 ? 65535 : Setup.FilePreTrigger);
}

void PatchFinishedRecordHeader() {
  const uint8_t state = RecordFileState;
  PatchRecordHeaderOnEnd(PathBuffer, RecordStartClock, FileTriggerPosition);
  CloseSaveFiles();
  RecordFileState = state;
}

void StartFileRecordingChecked() {
  if (Setup.MemoryMode == 0 && Shared(Prefs.RunTraceState) != 0) return;
  if (Setup.MemoryMode != 0 && Shared(Prefs.RecorderState) != 0) return;
  Shared(Prefs.FileContext) = 1;
  TextRecordFormat = Setup.FileNameMode == 1 ? 1 : 0;
  if (CheckFileRecordAllowed() == 0 && (Shared(Setup.SaveToFileOn) == 1 || Setup.FileRecording == 1))
    FindHighestRecordNumber();
}

void StartFileRecording() {
  Shared(Prefs.FileContext) = 1;
  if (CheckFileRecordAllowed() != 0) return;
  ChannelSelection sel{};
  const uint8_t wps = BuildRecordChannelSet(&sel);
  FileWordsPerScan = wps ? wps : 1;
  TextTimeCounter = 0;
  FileSampleCount.store(0, std::memory_order_relaxed);
  SetFileProgressMode(1);
  if (NextFreeRecordFileName() != 0) {
    // The folder could not be listed: no number is guessed.
    RecordFileState = kFileStateDiskError;
  } else {
    CheckStorageFreeSpace(1);
  }
  if (RecordFileState == kFileStateOpen) {
    FailureReported = 0;
    std::memcpy(RecordFilePath, PathBuffer, sizeof RecordFilePath);
    std::memset(Prefs.FolderText57B, 0, sizeof Prefs.FolderText57B);
    std::memcpy(Prefs.FolderText57B, Setup.RecordFolder, sizeof Setup.RecordFolder);
    Prefs.FolderText57B[sizeof Setup.RecordFolder - 1] = 0;
    if (Setup.MemoryMode == 0 || Setup.FileRecording == 1) {
      RealtimeSaveRunning = 1;
      DisarmDisplayTrigger();
      FastRealtimeMode = 0;
      if (FastRun()) {
        // The FPGA fills a ring of its sample memory from address 0 on, one
        // million words at most, in whole scans; the real-time saving copies
        // it into the record's ring.
        FastRealtimeMode = 1;
        const uint32_t block_wps = FileWordsPerScan;
        RecordScanCount = 2 * (1000000 / (2 * block_wps));
        WordsPerScan = static_cast<uint8_t>(block_wps);
        ScansPerBlock = RecordScanCount;
        BlockStartAddress = 0;
        BlockEndAddress = static_cast<uint64_t>(RecordScanCount) * block_wps;
        FpgaRingStart = 0;
        FpgaRingEnd = static_cast<uint32_t>(BlockEndAddress);
        ConfigureFpgaAcquisition(sel, Shared(Setup.ValidChannels.LogicChannelsOn));
      }
    }
    FileRecordState = 1;
    if (Setup.MemoryMode != 0 || Setup.FileRecording == 1) {
      GetSystemClockTime(&RecordStartClock);
      CreateRecordFile();
    }
  } else {
    FileRecordState = 0;
    RealtimeSaveRunning = 0;
    PostFileErrorText();
  }
  SetFileProgressMode(0);
}

void StartFileRecordingRemote() {
  FindHighestRecordNumber();
  StartFileRecording();
  GetSystemClockTime(&RecordStartClock);
  CreateRecordFile();
}

void CreateRecordFile() {
  if (FileRecordState != 1) return;
  const bool network = Shared(Setup.NetworkAnalysisMode) == 1;
  ChannelSelection& sel = CurrentBlock.BlockChannels;
  BuildRecordChannelSet(&sel);
  const uint8_t logic_count =
      Shared(Setup.ValidChannels.LogicChannelsOn) ? Shared(Setup.ValidChannels.LogicChannelCount) : 0;
  sel.LogicChannelsOn = logic_count ? 1 : 0;
  sel.LogicChannelCount = logic_count;
  // The start time, the sampling period and the channel parameters of the run.
  CurrentBlock.BlockStartMilliseconds = StoreStartTimeBytes(RecordStartClock, CurrentBlock.BlockStartTime);
  ApplySetupSamplingIndex();
  SetupTraceParameters();
  CurrentBlock.BlockSamplePeriod =
      (Shared(Setup.MemorySpeedExt) == 1 && !network) ? 0.0f : GetSamplePeriod(ActivePeriodIndex());

  {
    RealtimeRingLock hold;  // the tick thread's real-time saving is not inside the ring meanwhile
    RealtimeSaveOn = 0;
    ResetRealtimeRing();
    RealtimeBuffer = RingStorage;
    FileTriggerSeen.store(0, std::memory_order_relaxed);
  }
  TriggerWriteIndex = -1;
  FileBytesWritten = 0;
  TextBytesCommitted = 0;

  // The header, straight from the ring's storage (it is overwritten by samples).
  const uint32_t length = BuildRecordHeader(reinterpret_cast<uint8_t*>(RingStorage), 0, 0);
  RecordFileDataOffset = length;
  // The scans hold what a reader of the header takes.
  FileWordsPerScan = RecordWordsPerScan ? RecordWordsPerScan : 1;
  const uint32_t wps = Wps();
  RealtimeRingSize = kRingWords / (2 * wps) * 2 * wps;
  FlushThreshold = ComputeFlushThreshold(wps);
  FileSampleLimit = ComputeFileSampleLimit(GetPreTriggerLength(), Shared(Setup.FileLengthMode),
                                           static_cast<uint8_t>(wps), Shared(Setup.FileLengthUnit));
  WriteSaveFile(RingStorage, length);
  if (TextRecordFormat) TextBytesCommitted = length;
  if (RecordFileState != kFileStateOpen) {
    // Not even the header fits: no record is left behind.
    const uint8_t state = RecordFileState;
    FileClose(&SaveFileHandle);
    FileDelete(PathBuffer);
    RealtimeBuffer = nullptr;
    FileRecordState = 0;
    RealtimeSaveRunning = 0;
    RecordFileState = state;
    PostFileErrorText();
    return;
  }
  FileRecordState = 2;
  RealtimeSaveOn = 1;
  if (network) CreateHarmonicsExportFile();
}

void ComputeFileTriggerPosition() {
  const int32_t w = RealtimeWriteIndex.load(std::memory_order_relaxed);
  const int64_t wps = Wps();
  const int64_t size = RealtimeRingSize;
  TriggerWriteIndex = w;
  const int64_t avail = Shared(Setup.NetworkAnalysisMode) == 1 ? 0 : w - w % wps;
  int64_t extra = static_cast<int64_t>(FileTriggerScan) * wps;
  int64_t pre = static_cast<int64_t>(Setup.FilePreTrigger) * 1000 * wps;
  // What the ring still holds behind the write index (one scan kept free).
  const bool wrapped = RealtimeRingWrapped.load(std::memory_order_relaxed) != 0;
  const int64_t held = wrapped ? (size > wps ? size - wps : 0) : avail;
  if (extra > held) extra = held;
  if (pre > held - extra) pre = held - extra;
  int64_t start = avail - extra - pre;
  if (start < 0) start += size;
  RealtimeReadIndex.store(static_cast<int32_t>(start), std::memory_order_relaxed);
  FileSampleCount.store(static_cast<uint64_t>(pre + extra), std::memory_order_relaxed);
  FileTriggerPosition = pre / (2 * wps);
  RealtimeRingWrapped.store(0, std::memory_order_relaxed);
  FileTriggerSeen.store(1, std::memory_order_release);
}

void WriteRecordData() {
  if (!RecordFlushRequest.load(std::memory_order_acquire) || RealtimeBuffer == nullptr) return;
  CriticalSectionHold hold(SaveFileLock);
  const bool file_mode = Setup.FileRecording == 1;
  if (Shared(Prefs.RecorderState) == 2 && file_mode) return;
  if (file_mode && !FileTriggerSeen.load(std::memory_order_acquire)) return;
  // A request or words that come after this point are for the next pass.
  RecordFlushRequest.store(0, std::memory_order_relaxed);
  WordsSinceFlush.store(0, std::memory_order_relaxed);
  const int32_t w = RealtimeWriteIndex.load(std::memory_order_acquire);
  int32_t r = RealtimeReadIndex.load(std::memory_order_relaxed);
  if (w == TriggerWriteIndex && r > w) {
    RecordFlushRequest.store(1, std::memory_order_relaxed);
    return;  // nothing new since the trigger
  }
  TriggerWriteIndex = -1;
  if (w < r) {
    RecordFileState = kFileStateOpen;
    WriteRange(r, static_cast<int32_t>(RealtimeRingSize));
    r = 0;
    RealtimeReadIndex.store(0, std::memory_order_release);
  }
  if (RecordFileState == kFileStateOpen) {
    WriteRange(r, w);
    RealtimeReadIndex.store(w, std::memory_order_release);
  }
  // The ring overran: what was queued before is in the file, the rest is lost.
  if (RealtimeRingOverrun.load(std::memory_order_relaxed) && RecordFileState == kFileStateOpen)
    RecordFileState = kFileStateDiskError;
  if (FileBytesWritten >= 2ull * FileSampleLimit && RecordFileState == kFileStateOpen) {
    RecordFileState = kFileStateFileFull;
    SetFileProgressMode(0);
  }
  if (RecordFileState > 2) EndRecordingOnFailure();
}

uint32_t WriteRecordSamples(uint32_t bytes) {
  const int32_t from = RealtimeReadIndex.load(std::memory_order_relaxed);
  if (!TextRecordFormat) return WriteSaveFile(RealtimeBuffer + from, bytes & ~1u);
  // A text record: one line per scan.
  const uint32_t wps = Wps();
  const uint32_t scans = bytes / 2 / wps;
  char* const buffer = TextLineBuffer;
  buffer[0] = 0;
  size_t used = 0;
  uint32_t written = 0;
  uint16_t scan[kRecordChannelCount + 1] = {};
  const uint16_t* p = RealtimeBuffer + from;
  auto flush = [&] {
    if (used == 0) return;
    const uint32_t n = WriteSaveFile(buffer, static_cast<uint32_t>(used));
    written += n;
    if (n == used) TextBytesCommitted += n;
    used = 0;
    buffer[0] = 0;
  };
  for (uint32_t s = 0; s < scans && RecordFileState == kFileStateOpen; ++s) {
    char* line = buffer + used;
    line[0] = 0;
    FormatExportTimeColumn(line);
    for (unsigned ch = 0; ch < kRecordInputChannelCount; ++ch)
      if (ChannelSetTest(RecordChannels.Set, ch)) scan[ch] = *p++;
    std::memcpy(ExportLineValues, scan, sizeof ExportLineValues);
    FormatExportValues(line);
    if (RecordLogicOn) AppendTextRecordLogic(line, *p++, RecordLogicCount);
    std::strcat(line, "\r\n");
    used += std::strlen(line);
    if (used > 2999) flush();
  }
  flush();
  // The free-space estimate counts sample bytes: the text's extra length is taken off.
  VolumeFreeBytes += static_cast<uint64_t>(scans) * wps * 2;
  VolumeFreeBytes -= written;
  return scans * wps * 2;
}

void SaveLastRealtimeSamples() {
  if (!FastRun()) return;
  RealtimeRingLock hold;
  RealtimeSaveStep();
}

void FinishFileRecording() {
  SetFileProgressMode(2);
  if (FileRecordState == 0) {
    RecordFileState = 0;
  } else if (FileRecordState == 1) {
    // Prepared, never written (no header): no empty record is left behind.
    FileRecordState = 0;
    RealtimeSaveRunning = 0;
    FileClose(&SaveFileHandle);
    std::memcpy(PathBuffer, RecordFilePath, sizeof RecordFilePath);
    if (RecordFilePath[0] != 0) FileDelete(PathBuffer);
    RecordFilePath[0] = 0;
    RecordFileState = 0;
  } else {
    {
      RealtimeRingLock hold;  // no scan is being queued meanwhile
      FastRealtimeMode = 0;
      FileRecordState = 0;
    }
    RecordViewPending = (RealtimeSaveRunning && !TextRecordFormat) ? 1 : 0;
    RealtimeSaveRunning = 0;
    RecordFlushRequest.store(1, std::memory_order_release);
    WriteRecordData();
    std::memcpy(PathBuffer, RecordFilePath, sizeof RecordFilePath);
    if (RecordFileState == kFileStateOpen) {
      const uint32_t error = FileClose(&SaveFileHandle);
      CloseSaveFiles();
      if (error == 0) {
        RecordFileState = 0;
      } else {
        RecordFileState = kFileStateDiskError;
        ReportFailure(kFileStateDiskError);
      }
    } else if (!FailureReported) {
      ReportFailure(kFileStateDiskError);
    }
  }
  SetFileProgressMode(0);
  ReleaseRecordRing();
}

void StopFileRecordingFromRun() {
  if (RealtimeBuffer == nullptr || SampleWritingEnabled == 0 || OemRemoteActive) return;
  CopyChannelWordsToFpga();
  SaveLastRealtimeSamples();
  WriteRecordData();
  FinishFileRecording();
}

void ReleaseRecordRing() {
  SampleSource = 0;
  RealtimeRingLock hold;
  RealtimeSaveOn = 0;
  RealtimeBuffer = nullptr;
}

uint32_t OpenRecordFileAtEnd() {
  CriticalSectionHold hold(SaveFileLock);
  FileClose(&SaveFileHandle);
  if (FileOpen(PathBuffer, 0, &SaveFileHandle) != 0) {
    SaveFileHandle = 0;
    return 0;
  }
  const int64_t end = plat::SeekFile(SaveFileHandle, 0, 2);
  return end < 0 ? 0 : static_cast<uint32_t>(end);
}

void ResetRealtimeFileState() {
  ReleaseRecordRing();
  FileTriggerSeen = 0;
  RecordFilePath[0] = 0;
  RecordViewPending = 0;
  FileBytesWritten = 0;
}
