#include "acquisition/run_key.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <new>

#include "acquisition/alarms.h"
#include "acquisition/background_services.h"
#include "acquisition/buzzer.h"
#include "acquisition/clock_time.h"
#include "acquisition/fpga_port.h"
#include "acquisition/frame_input.h"
#include "acquisition/module_bus.h"
#include "acquisition/recorder_state.h"
#include "acquisition/run_conditions.h"
#include "acquisition/run_display.h"
#include "acquisition/sample_periods.h"
#include "acquisition/trace_parameters.h"
#include "chart/memory_plot.h"
#include "chart/paper_drive.h"
#include "chart/paper_path.h"
#include "chart/print_out.h"
#include "chart/print_state.h"
#include "core/background.h"
#include "core/channel_set.h"
#include "core/engine_locks.h"
#include "core/file_access.h"
#include "core/lang_text.h"
#include "core/main_window.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/setup_files.h"
#include "core/setup_modes.h"
#include "core/startup.h"
#include "core/texts/recording_texts.h"
#include "platform/os/files.h"
#include "recording/file_error_texts.h"
#include "recording/legacy_file_manager.h"
#include "recording/realtime_file.h"
#include "recording/record_format.h"
#include "recording/record_header.h"
#include "recording/record_naming.h"
#include "recording/record_run_state.h"
#include "recording/recording_services.h"
#include "remote/oem_edition.h"
#include "remote/remote_status.h"
#include "settings/run_menu.h"
#include "settings/settings_services.h"
#include "ui/shell/app_shell.h"

std::atomic<uint8_t> PendingPrint = 0;
uint8_t RunEndPending = 0;
std::atomic<uint8_t> PaperFeedEnding = 0;
uint8_t RunMenuRefreshPending = 0;
uint8_t RunStartRefused = 0;
std::atomic<uint8_t> OemRemoteActive = 0;
std::atomic<uint8_t> PaperWaitsForStart = 0;

uint8_t RingFileOpen = 0;
uint32_t RingFileHandle = 0;
uint8_t RingChannelCount = 0;
ChannelSelection RingSelection = {};
uint16_t* RingBuffer = nullptr;
int32_t RingCapacity = 0;
std::atomic<int32_t> RingWriteIndex{0};
std::atomic<int32_t> RingReadIndex{0};
int32_t RingCountdown = 0;
std::atomic<uint32_t> RingFramesDropped{0};
uint32_t RingFileDataOffset = 0;

namespace {

constexpr int64_t kMinFreeBytes = 1000;
constexpr uint8_t kPaperEndSpeedIndex = 15;  // the paper leaves the printer at 25 mm/s
constexpr uint8_t kPrintOutSpeedIndex = 13;  // 10 mm/s
constexpr int32_t kRingFrames = 1000;

// Words of one ring frame: the ring's channels among the fitted inputs.
int32_t RingFrameWords = 0;
// 1 while WriteRingFrame may touch the ring (the tick thread's view).
std::atomic<uint8_t> RingFramesOn{0};
// 1 while the tick thread is inside WriteRingFrame.
std::atomic<uint8_t> RingFrameBusy{0};

// The ring's words [from, to) into the ring file; false when they did not all
// go (the file is then cut back to its last whole frame).
bool WriteRingWords(int32_t from, int32_t to) {
  if (to <= from) return true;
  const uint32_t bytes = static_cast<uint32_t>(to - from) * 2;
  uint32_t count = 0;
  if (FileWrite(RingFileHandle, RingBuffer + from, bytes, &count) == 0 && count == bytes) return true;
  // A short write leaves a part of a frame: the file keeps whole frames only.
  const int64_t size = plat::FileSize(RingFileHandle);
  const int64_t frame_bytes = 2 * static_cast<int64_t>(RingFrameWords);
  const int64_t header = static_cast<int64_t>(RingFileDataOffset);
  if (size > header && frame_bytes > 0) {
    const int64_t keep = header + (size - header) / frame_bytes * frame_bytes;
    // A cut that fails leaves the part frame; the write is failed either way.
    if (keep < size && plat::SeekFile(RingFileHandle, keep, 0) == keep)
      static_cast<void>(plat::SetEndOfFile(RingFileHandle));
  }
  return false;
}

// The ring stopped by a failure (write error, full volume, the writer caught
// up): its file kept whole, the user told.
void EndRingOnFailure() {
  RingFramesOn.store(0, std::memory_order_seq_cst);
  while (RingFrameBusy.load(std::memory_order_seq_cst) != 0) plat::Sleep(0);
  FileClose(&RingFileHandle);
  RingFileOpen = 0;
  delete[] RingBuffer;
  RingBuffer = nullptr;
  static char text[64];
  GetFileErrorText(kFileStateDiskError, text);
  PostAppTextMessage(kMsgErrorText, text);
  PendingToneSequence = kToneRunKeyError;
}

}  // namespace

// ---- the run key ----

void HandleRunKey() {
  SaveSetupFile();
  if ((Shared(Prefs.RecorderState) != 0 || FileRecordState != 0) && Setup.MemoryMode != 0) {
    // The run goes on; only the view changes.
    FrameDrawMode = 1;
    if (Setup.MemoryMode == 1) RecordViewActive = 0;
    if (LiveRecordView == 1) RecordViewActive = 1;
    return;
  }
  CurrentGridLayout = &Setup.GridLayout;
  RunStartRefused = 0;
  RunViewMode = Shared(Setup.RunDisplayMode);
  if (RunViewMode == 1 && Setup.RunDisplayModeB == 0) RunViewMode = 2;
  // A scan of no word is no record: a run with nothing to record does not
  // start (a record of no channel would be refused by its own reader).
  if (Setup.MemoryMode != 0) {
    ChannelSelection recorded{};
    if (BuildRecordChannelSet(&recorded) == 0) {
      PostAppTextMessage(kMsgErrorText, GetLangText(TxtNoChannelToRecord));
      PendingToneSequence = kToneRunKeyError;
      PostAppMessage(kMsgRunKey);
      return;
    }
  }
  if (Setup.FileRecording == 1) {
    if (CheckFileRecordAllowed() != 0) {
      PostAppMessage(kMsgDiskTooSlow);
      PendingToneSequence = kToneRunKeyError;
      PostAppMessage(kMsgRunKey);
      return;
    }
    if (static_cast<int64_t>(GetVolumeFreeBytes(Shared(Setup.RecordingVolume))) < kMinFreeBytes) {
      RecordFileState = kFileStateDiskFull;
      RunStartRefused = 1;
      PostFileErrorText();
      PostAppMessage(kMsgRunKey);
      return;
    }
  }
  if (LegacyScreenId == kLegacyScreenTrace && RecordViewActive == 1 && Setup.MemoryMode == 0) {
    // A direct recording started from a record view: the live run display.
    ResetRunState();
    RecordViewActive = Shared(Prefs.RecorderState) != 0 ? 1 : 0;
  }
  ResetRunStateIfFileList();
  if (Setup.MemoryMode == 0 && Shared(Prefs.RunTraceState) == 0 && Shared(Setup.SaveToFileOn) == 1 &&
      Setup.SaveOnRunKey == 1 && CheckFileRecordAllowed() != 0) {
    RecordFileState = kFileStateDiskError;
    PostFileErrorText();
    PostAppMessage(kMsgRunKey);
    return;
  }
  if (PrintMode == 5) {
    StopPaperRecording();
    PostAppMessage(kMsgRunKey);
    return;
  }
  CreateNamedRecordFile();
  StartFileRecordingChecked();
  if (Setup.MemoryMode != 0) {
    Shared(Prefs.PaperRunning) = 1;
    ToggleAcquisition();
  } else {
    StampRunClockOnce();
    TogglePaperRecording();
  }
  PostAppMessage(kMsgRunKey);
}

// ---- the direct recording ----

uint8_t GetAutoPrintMode() {
  const uint8_t start = Shared(Setup.StartCondition.Mode);
  if (Shared(Setup.StopCondition.Mode) == kRunModeManual || start == kRunModeManual || start == kRunModeAutomatic)
    return 0;
  return Shared(Setup.RearmMode);
}

void TogglePaperRecording() {
  Shared(Prefs.PaperRunning) = 0;
  switch (Shared(Prefs.RunTraceState)) {
    case 0:
      if (!OemRemoteActive) RecordFileState = 0;
      if (PrintMode == 5) return;  // the closing print is cancelled instead (nothing prints here)
      PendingPrint = GetAutoPrintMode();
      StartPaperRecording();
      if ((LegacyScreenId == kLegacyScreenTrace && RecordViewActive == 1) ||
          LegacyScreenId == kLegacyScreenMainButtons || LegacyScreenId == kLegacyScreenBuilding)
        RefreshRunMenu();
      break;
    case 1:
      PendingPrint = 0;
      StopPaperRecording();
      break;
    case 2:
      PendingPrint = 0;
      AdvancePaperState();
      break;
    default: break;
  }
}

void StartPaperRecording() {
  AcquisitionTriggerFlag = 0;
  ClearOemRemoteState();
  if (Shared(Setup.SaveToFileOn) == 1 && !OemRemoteActive) StartFileRecording();
  Shared(Prefs.RunTraceState) = 2;
  const uint8_t start_mode = Shared(Setup.StartCondition.Mode);
  PaperWaitsForStart =
      start_mode != kRunModeManual && start_mode != kRunModeAutomatic && Shared(Setup.SaveToFileOn) == 0 ? 1 : 0;
  PostAppMessage(kMsgPaperRecordingStarted);
  PrintMode = Shared(Setup.DirectPlotOn) == 0 ? 1 : 3;
  StampRunClockAndSignal();
  ComputeConditionDelays();
  SeedPaperTracePositions();
  ResetRunFlags();
  PrepareChannelTitleRows();
  if (PrintMode == 3) {
    PrintChannelValues(0);
  } else {
    const uint8_t start = Shared(Setup.StartCondition.Mode);
    if (start != kRunModeManual && start != kRunModeAutomatic && PaperSpeedIndex <= MaxPaperSpeedIndex)
      SelectPaperSpeed();
  }
  // A recording that starts at once needs no start condition: without a
  // printer it then stops within one background pass, like every other.
  RequestBackgroundServices();
}

void StartPrintingWhenReady() {
  ClearTextMarkerPending();
  PaperWaitsForStart = 0;  // printing or stopped: nothing waits any more
  if (IsPrinterUnavailable()) {
    Shared(Prefs.RunTraceState) = 0;
    return;
  }
  ResetPaperCounters();
  if (PrintMode == 0) return;  // nothing to print
  // A recording waiting for its start begins now.
  if (Shared(Prefs.RunTraceState) == 2) Shared(Prefs.RunTraceState) = 1;
  {
    // The composer's state is reset under the lock it runs in.
    CriticalSectionHold hold(ChannelSetupLock);
    if (PrintMode == 1 || PrintMode == 3) {
      // A recording: its traces start from the current values, at the speed
      // ResetRunFlags chooses for the print mode.
      SeedPaperTracePositions();
      ResetRunFlags();
    } else {
      // A print-out (bitmap, text, closing annotations) runs at 10 mm/s.
      PaperSpeedIndex = kPrintOutSpeedIndex;
      ReloadPeriodCountdown();
      MarkPrintLineNew();
    }
  }
  if (PaperSpeedIndex <= MaxPaperSpeedIndex) SelectPaperSpeed();
}

void AdvancePaperState() {
  if (Shared(Prefs.RunTraceState) == 2) {
    StartPrintingWhenReady();
    RefreshRunMenu();
  } else if (PendingPrint != 0) {
    StopPaperRecording();
  } else {
    StopPaperIfRecording();
  }
}

void TriggerFromRemote() {
  // The tick evaluates the start condition under this lock.
  CriticalSectionHold hold(ChannelSetupLock);
  if (Shared(Prefs.RunTraceState) == 2) OnStartConditionMet();
}

void StopPaperIfRecording() {
  if (Shared(Prefs.RunTraceState) == 0) return;
  PendingPrint = 0;
  StopPaperRecording();
}

void StopPaperRecording() {
  SetAcqControlBit(kAcqPaperEnd, true);
  Shared(Prefs.RunTraceState) = 0;
  PaperWaitsForStart = 0;
  StopPaperDrive();
  FreePrintBitmap();
  FreeTextPrintBuffers();
  FreeMemoryPlotBuffer();
  StopFileRecordingFromRun();
  if (PaperFaultBits == 0) {
    if (PrintMode != 1) {
      EndPaperFeed();
    } else if (Shared(Setup.ChartBoundaryOn) != 1) {
      if (Shared(Prefs.PaperRunning) == 1 && (Prefs.PrintCursors == 1 || RunMeasurementFlag)) {
        PrintCursorMeasurements();
        StartClosingPrint();
        TextPrintState = 4;
        RunEndPending = 1;
        RequestBackgroundServices();
        return;
      }
      EndPaperFeed();
    } else {
      AnnotateRecordingEnd();
      StartClosingPrint();
    }
  }
  RunEndPending = 1;
  RequestBackgroundServices();
}

void EndPaperFeed() {
  Shared(Prefs.RunTraceState) = 0;
  if (PaperFaultBits == 1 || PaperFeedEnding == 1) return;
  PrintMode = 0;
  PaperFeedEnding = 1;
  ResetPeriodCounters();
  PaperSpeedIndex = kPaperEndSpeedIndex;
  ReloadPeriodCountdown();
  SelectPaperSpeed();
}

void RefreshRunMenu() {
  if (LegacyInputMode == kInputMainScreen) OpenRunMenu();
}

void ServiceRunRequests() {
  if (RunMenuRefreshPending == 1 && RemoteActiveFlag.load() == 0) {
    RunMenuRefreshPending = 0;
    RefreshRunMenu();
  }
  // A direct recording waiting for its start condition, or started: without a
  // printer it is over at the first background pass, and so is the record file
  // it opened.
  if (Shared(Prefs.RunTraceState) != 0 && IsPrinterUnavailable()) {
    StartPrintingWhenReady();
    if (Shared(Prefs.RunTraceState) == 0 && FileRecordState != 0 && Shared(Prefs.RecorderState) == 0 &&
        !OemRemoteActive)
      FinishFileRecording();
  }
  if (RunEndPending && PrintMode != 5 && PaperFeedEnding != 1) {
    RunEndPending = 0;
    if (!OemRemoteActive && !Shared(Prefs.PaperRunning)) FinishFileRecording();
    if (PendingPrint != 0) {
      if (Shared(Setup.RearmMode) == 2) {
        DrawModeBanner();
        PendingPrint = 2;
      }
      if (Setup.MemoryMode == 0)
        StartPaperRecording();
      else
        ToggleAcquisition();
    }
  }
}

void ShowDiskTooSlowMessage() {
  char text[512];
  std::snprintf(text, sizeof text, "%s", GetLangText(TxtDiskTooSlow));
  ShowError(text);
}

void ShowPaperErrorMessage() {
  char text[512];
  std::snprintf(text, sizeof text, "%s\n%s\n%s", GetLangText(TxtPaperError), GetLangText(TxtCloseTheDoor),
                GetLangText(TxtAddPaper));
  ShowError(text);
}

// ---- the disk recording ring ----

void BuildNextRecordName() {
  // The ring's stem is a record prefix of its own; the folder is checked.
  Setup.RecordFileStem[12] = 0;
  EnsureCurrentFolder();
}

void CreateNamedRecordFile() {
  if (GetRecordSaveState() != 2 || Shared(Prefs.RecorderState) != 0) return;
  RingChannelCount = ChannelSetCount(Setup.RingChannels);
  if (RingChannelCount == 0) return;
  // A frame holds the ring's channels among the fitted inputs.
  int32_t frame = 0;
  for (unsigned ch = 0; ch < AnalogChannelCount && ch < kRecordInputChannelCount; ++ch)
    if (ChannelSetTest(Setup.RingChannels.Set, ch)) ++frame;
  if (frame == 0) return;
  CloseSampleRingFile();
  TextRecordFormat = 0;
  BuildNextRecordName();
  Shared(Prefs.FileContext) = 1;
  if (NextFreeRingFileName() != 0) {
    RecordFileState = kFileStateDiskError;  // the folder could not be listed
    PostFileErrorText();
    return;
  }
  RingSelection = Setup.RingChannels;
  RingFrameWords = frame;
  RingCapacity = frame * kRingFrames;
  RingBuffer = new (std::nothrow) uint16_t[static_cast<size_t>(RingCapacity) + 5];
  if (RingBuffer == nullptr) return;
  RingWriteIndex.store(0, std::memory_order_relaxed);
  RingReadIndex.store(0, std::memory_order_relaxed);
  RingFramesDropped.store(0, std::memory_order_relaxed);
  FileCreate(PathBuffer, 0, &RingFileHandle);
  if (RingFileHandle == 0 || RingFileHandle == kInvalidFileHandle) {
    RingFileHandle = 0;
    FileClose(&RingFileHandle);
    FileDelete(PathBuffer);
    FileCreate(PathBuffer, 0, &RingFileHandle);
  }
  if (RingFileHandle == 0 || RingFileHandle == kInvalidFileHandle) {
    RingFileHandle = 0;
    delete[] RingBuffer;
    RingBuffer = nullptr;
    RecordFileState = kFileStateDiskError;
    PostFileErrorText();
    return;
  }
  SetupTraceParameters();
  // The header is built in a buffer of its own: the ring is far smaller.
  auto* header = new (std::nothrow) uint8_t[kRecordHeaderBufferSize];
  if (header == nullptr) {
    EndRingOnFailure();
    return;
  }
  RingFileDataOffset = BuildRecordHeader(header, 0, 1);
  uint32_t count = 0;
  const bool written =
      FileWrite(RingFileHandle, header, RingFileDataOffset, &count) == 0 && count == RingFileDataOffset;
  delete[] header;
  if (!written) {
    FileClose(&RingFileHandle);
    FileDelete(PathBuffer);
    delete[] RingBuffer;
    RingBuffer = nullptr;
    RecordFileState = kFileStateDiskError;
    PostFileErrorText();
    return;
  }
  RingCountdown = 1;
  RingFileOpen = 1;
  RingFramesOn.store(1, std::memory_order_seq_cst);
}

void WriteRingFrame() {
  RingFrameBusy.store(1, std::memory_order_seq_cst);
  if (!RingFramesOn.load(std::memory_order_seq_cst)) {
    RingFrameBusy.store(0, std::memory_order_release);
    return;
  }
  if (--RingCountdown <= 0) {
    // A period below 5 ms takes a frame at every call.
    const auto ticks = static_cast<int32_t>(GetSamplePeriod(Setup.RingPeriodIndex) / 5000.0f);
    RingCountdown = ticks < 1 ? 1 : ticks;
    int32_t w = RingWriteIndex.load(std::memory_order_relaxed);
    if (w >= RingCapacity) w = 0;
    // Room up to the writer of the file, one frame kept free (equal indexes: empty).
    int32_t room = RingReadIndex.load(std::memory_order_acquire) - w;
    if (room <= 0) room += RingCapacity;
    if (room <= RingFrameWords) {
      RingFramesDropped.fetch_add(1, std::memory_order_relaxed);
    } else {
      int32_t stored = 0;
      for (unsigned ch = 0; ch < AnalogChannelCount && ch < kRecordInputChannelCount && stored < RingFrameWords; ++ch) {
        if (!ChannelSetTest(RingSelection.Set, ch)) continue;
        RingBuffer[w++] = RawChannelWords[ch];
        ++stored;
      }
      RingWriteIndex.store(w, std::memory_order_release);
    }
  }
  RingFrameBusy.store(0, std::memory_order_release);
}

void FlushSampleRing() {
  if (RingFileOpen != 1) return;
  if (RingFramesDropped.load(std::memory_order_relaxed) != 0) {
    // The file writer fell behind: what is queued goes in, then the ring stops.
    const int32_t w = RingWriteIndex.load(std::memory_order_acquire);
    const int32_t r = RingReadIndex.load(std::memory_order_relaxed);
    if (w < r) {
      WriteRingWords(r, RingCapacity);
      WriteRingWords(0, w);
    } else {
      WriteRingWords(r, w);
    }
    EndRingOnFailure();
    return;
  }
  const int32_t w = RingWriteIndex.load(std::memory_order_acquire);
  const int32_t r = RingReadIndex.load(std::memory_order_relaxed);
  if (w == r) return;
  // Up to the writer, or (it has wrapped) up to the end of the ring.
  const int32_t end = w > r ? w : RingCapacity;
  if (!WriteRingWords(r, end)) {
    EndRingOnFailure();
    return;
  }
  RingReadIndex.store(end >= RingCapacity ? 0 : end, std::memory_order_release);
}

void CloseSampleRingFile() {
  if (RingFileOpen != 1) return;
  RingFramesOn.store(0, std::memory_order_seq_cst);
  while (RingFrameBusy.load(std::memory_order_seq_cst) != 0) plat::Sleep(0);
  // The frames taken since the last flush go in too.
  const int32_t w = RingWriteIndex.load(std::memory_order_acquire);
  const int32_t r = RingReadIndex.load(std::memory_order_relaxed);
  if (w < r) {
    if (WriteRingWords(r, RingCapacity)) WriteRingWords(0, w);
  } else {
    WriteRingWords(r, w);
  }
  FileClose(&RingFileHandle);
  RingFileOpen = 0;
  delete[] RingBuffer;
  RingBuffer = nullptr;
}

void ResetRunKeyState() {
  CloseSampleRingFile();
  PendingPrint = 0;
  RunEndPending = 0;
  PaperFeedEnding = 0;
  RunMenuRefreshPending = 0;
  RunStartRefused = 0;
  OemRemoteActive = 0;
  PaperWaitsForStart = 0;
  RingFramesDropped = 0;
}
