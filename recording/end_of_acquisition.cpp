#include "recording/end_of_acquisition.h"

#include <cstring>
#include <new>

#include "acquisition/block_descriptor.h"
#include "acquisition/fpga_port.h"
#include "acquisition/memory_blocks.h"
#include "acquisition/recorder_state.h"
#include "acquisition/run_display.h"
#include "acquisition/run_key.h"
#include "analysis/measurement_readout.h"
#include "chart/chart_services.h"
#include "chart/paper_path.h"
#include "core/file_access.h"
#include "core/main_window.h"
#include "core/prefs_block.h"
#include "core/realtime_save.h"
#include "core/setup_block.h"
#include "core/startup.h"
#include "core/text_export.h"
#include "recording/file_error_texts.h"
#include "recording/gonogo_template.h"
#include "recording/realtime_file.h"
#include "recording/record_header.h"
#include "recording/record_loading.h"
#include "recording/record_naming.h"
#include "recording/record_run_state.h"
#include "recording/recording_services.h"
#include "recording/service_tick.h"
#include "recording/storage_volumes.h"
#include "remote/remote_status.h"
#include "settings/legacy_menu.h"
#include "ui/shell/app_shell.h"

uint8_t ConditionDrivenRun = 0;

namespace {

constexpr uint64_t kMinFreeBytes = 1000;
// The stop request kept by HandleAcquisitionEnd for the later steps.
uint8_t KeptAbortRequest = 0;
// State 3 has asked for the memory plot and waits until it is idle again.
uint8_t EndPlotRequested = 0;

uint64_t RecordingVolumeFreeBytes() { return GetVolumeFreeBytes(Shared(Setup.RecordingVolume)); }

}  // namespace

bool FreeAndAllocBytes(uint8_t*& pointer, uint32_t size) {
  FreeAndNull(pointer);
  pointer = new (std::nothrow) uint8_t[size];
  return pointer != nullptr;
}

void SetZoomWholeSpan() {
  Prefs.ZoomStart = 0.0;
  Prefs.ZoomLength = RecordLength;
}

void StepEndOfAcquisition() {
  switch (EndOfAcquisitionState) {
    case 1: HandleAcquisitionEnd(); break;
    case 2: SaveMemoryRecordToFile(); break;
    case 3: ShowRecordAfterEnd(); break;
    case 4:
      CloseRecordReadHandle();  // the replayed record lets go of its file
      CloseSampleRingFile();
      RestartAfterRecordEnd();
      break;
    case 5: {
      FinishEndOfAcquisition();
      const bool kept = !StoppedBeforeTrigger && FileSampleCount.load(std::memory_order_relaxed) > 0;
      MemoryOutputActive = kept ? 1 : 0;
      RecordViewActive = kept ? 1 : 0;
      ReplayReloadFlag = kept ? 1 : 0;
      if (!kept) PlotRunning = 0;
      PostAppMessage(kMsgShowDisplayPage);
      StoppedBeforeTrigger = 0;
      break;
    }
    default: break;
  }
}

void HandleAcquisitionEnd() {
  ExportMeasurementsCsv();
  if (Setup.MemoryMode != 0 && Setup.FileRecording == 1) {
    // A real-time record file: the last samples, the file closed, its header
    // completed and its markers appended.
    {
      RealtimeRingLock hold;  // no scan is being queued meanwhile
      FileRecordState = 0;
    }
    RecordFlushRequest.store(1, std::memory_order_release);
    ViewReloadState = 0;
    RealtimeSaveRunning = 0;
    SaveLastRealtimeSamples();
    WriteRecordData();
    FinishFileRecording();
    if (RecordFilePath[0] != 0) {
      FileClose(&SaveFileHandle);
      std::memcpy(PathBuffer, RecordFilePath, sizeof RecordFilePath);
      PatchFinishedRecordHeader();
      RecordFilePath[0] = 0;
    }
    FastAcquisitionMode = 0;
    RecordFileState = 0;
    EndOfAcquisitionState = 4;
    RecordViewPending = 1;
    RaiseServiceRequest(kServiceAcquisitionEnd);
    return;
  }
  // A memory block.
  TraceDisplayMode = 0;
  if ((Shared(Setup.MemorySpeedExt) == 1 && RunAbortRequested) || CurrentBlock.BlockWrapped == 3) {
    CurrentBlock.BlockWrapped = 0;
    const uint64_t wps = WordsPerScan ? WordsPerScan : 1;
    FpgaWriteAddress = FpgaWriteAddress / wps * wps;
  }
  Shared(Prefs.RecorderState) = 0;
  ComputeBlockTriggerPosition();
  FastAcquisitionMode = 0;
  BlockTable[BlockSlot & (kBlockTableSize - 1)] = CurrentBlock;
  // A whole-record go/no-go pass restarts the block at once (the check is
  // never selected here: the setup allows no such mode).
  if (!RunAbortRequested && CheckTemplateAtEnd() == 0) {
    EndOfAcquisitionState = 0;
    PrepareAcquisition(0);
    return;
  }
  KeptAbortRequest = RunAbortRequested;
  if (RunAbortRequested || Setup.MemoryMode == 0) ResetZoomToWholeRecord();
  EndOfAcquisitionState = (!RunAbortRequested || OemRemoteActive) ? 2 : 5;
  RaiseServiceRequest(kServiceAcquisitionEnd);
}

void ComputeBlockTriggerPosition() {
  ReplayReloadFlag = 0;  // the block is no record file to replay
  PostTriggerViewOpen = 0;
  const int64_t wps = WordsPerScan ? WordsPerScan : 1;
  const int64_t start = static_cast<int64_t>(BlockStartAddress);
  const int64_t size = static_cast<int64_t>(BlockEndAddress);
  const int64_t span = size - start;
  const bool triggered = Shared(Prefs.RecorderState) >= 3 || AcquisitionTriggerFlag;
  int64_t count = static_cast<int64_t>(FpgaWriteAddress);
  int64_t offset = 0;
  if (FastAcquisitionMode == 1) {
    const int64_t written = static_cast<int32_t>(FpgaStatusWord32(plat::hw::kStatusWritePointer));
    count = written < 0 ? 0 : written;
    const int64_t trig = static_cast<int32_t>(FpgaStatusWord32(plat::hw::kStatusWritePointer - 2));
    const int64_t mem_scans = span / wps;
    int64_t t;
    if (triggered) {
      t = trig - (count - start) / wps;
      if (t == 0 && PreTriggerPercent == 100) t = mem_scans;
      if (StoppedBeforeTrigger) t = mem_scans;
      if (t < 0) t += mem_scans;
    } else {
      t = StoppedBeforeTrigger ? (count - start) / wps : trig;
    }
    offset = t * wps;
  } else {
    const int64_t trig = CurrentBlock.BlockTriggerPosition;
    if (triggered) {
      offset = count <= trig ? trig - count : span - (count - trig);
      if (StoppedBeforeTrigger) offset = span;
      if (PreTriggerPercent < 0) offset = -(span - offset);
    } else if (trig != 0) {
      offset = trig - start;
    }
    // A go/no-go block without pre-trigger starts at its trigger.
    if (PreTriggerPercent == 0 && TemplateActive == 1) offset = 0;
  }
  CurrentBlock.BlockDataEnd = static_cast<uint64_t>(count);
  CurrentBlock.BlockTriggerPosition = offset;
  StoppedBeforeTrigger = 0;
  // The header's trigger rewrite: it finishes a file recording (the rewrite
  // itself belongs to an acquisition sub-mode the engine never reports).
  FinishFileRecording();
}

void SaveMemoryRecordToFile() {
  ViewReloadState = 0;
  TextRecordFormat = Setup.FileNameMode == 1 ? 1 : 0;
  if (TextExportState != 0) return;  // an export runs: wait
  if (ConditionDrivenRun == 0) {
    PlotRunning = 1;
    ResetTraceColumnCount();  // the export's window of the shown columns
  }
  if (Shared(Setup.SaveAfterAcquisition) != 1) {
    EndOfAcquisitionState = 3;
    return;
  }
  if (Shared(Setup.SaveToFileOn) == 1 && CheckFileRecordAllowed() == 0) {
    EndOfAcquisitionState = 3;  // the block was already written in real time
    return;
  }
  ExportFromMemory = 1;
  Shared(Prefs.FileContext) = 1;  // the status text reads it on the user-interface thread
  SetZoomWholeSpan();
  if (FindHighestRecordNumber() != 0 || NextFreeRecordFileName() != 0) {
    // The folder could not be listed: no number is guessed.
    RecordFileState = kFileStateDiskError;
    PostFileErrorText();
    EndOfAcquisitionState = 3;
    return;
  }
  PrepareTextExport();
}

void ShowRecordAfterEnd() {
  if (Setup.ShowRecordAfterEndOn != 1) {
    EndOfAcquisitionState = 4;
    return;
  }
  if (!EndPlotRequested) {
    SetZoomWholeSpan();
    RecordViewActive = 1;
    ViewReloadState = 0;
    RequestMemoryPlot();
    EndPlotRequested = 1;
    return;
  }
  // The plot has been asked for once; it is over when the plot is idle again.
  if (MemoryPlotState == 0) {
    EndPlotRequested = 0;
    EndOfAcquisitionState = 4;
  }
}

void RestartAfterRecordEnd() {
  const uint8_t abort = KeptAbortRequest || RunAbortRequested;
  if (ConditionDrivenRun == 0) {
    if (abort) {
      EndOfAcquisitionState = 5;
      return;
    }
    switch (Shared(Setup.RearmMode)) {
      case 1: {
        EndOfAcquisitionState = 0;
        if (Setup.FileRecording == 1) {
          VolumeFreeBytes = RecordingVolumeFreeBytes();
          if (static_cast<int64_t>(VolumeFreeBytes) < static_cast<int64_t>(kMinFreeBytes)) {
            EndOfAcquisitionState = 5;
            break;
          }
        }
        ToggleAcquisition();
        break;
      }
      case 2:
        EndOfAcquisitionState = 0;
        PendingPrint = 2;
        if (Setup.MemoryMode == 0) {
          PlotRunning = 0;
          ResetRunState();
          HandleRunKey();
        } else {
          ToggleAcquisition();
        }
        break;
      default: EndOfAcquisitionState = 5; break;
    }
    return;
  }
  EndOfAcquisitionState = 0;
  if (abort) {
    PendingPrint = 0;
  } else if (Setup.SaveMemoryOn == 1) {
    StartAcquisition();
    RefreshRunMenu();
  }
}

void FinishEndOfAcquisition() {
  EndOfAcquisitionState = 0;
  KeptAbortRequest = 0;
  CloseSampleRingFile();
  if (Setup.MemoryMode != 0) {
    if (StoppedBeforeTrigger)
      RecordViewPending = 0;
    else if (FileSampleCount.load(std::memory_order_relaxed) > 0)
      PlotRunning = 1;
    // The legacy screens back to their menu mode, the run display reset.
    LegacyInputMode = kInputMenu;
    ResetRunState();
  }
  if (RecordViewPending == 0) {
    OpenMemoryBlockViewAndRedraw();
  } else if (Setup.FileNameMode == 1) {
    RecordViewPending = 0;
  }
}

void ResetEndOfAcquisitionState() { ConditionDrivenRun = 0; }
