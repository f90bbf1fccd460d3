// The record view: entering it, following the record being written, the run
// menu, and the acquisition information texts of the status zone.
#include "acquisition/record_view.h"

#include <cstdio>
#include <cstring>

#include "acquisition/acquisition_config.h"
#include "acquisition/block_descriptor.h"
#include "acquisition/clock_time.h"
#include "acquisition/fpga_port.h"
#include "acquisition/memory_blocks.h"
#include "acquisition/peak_tracking.h"
#include "acquisition/record_view_steps.h"
#include "acquisition/record_view_texts.h"
#include "acquisition/recorder_state.h"
#include "acquisition/replay_range.h"
#include "acquisition/replay_window.h"
#include "acquisition/run_display.h"
#include "core/engine_locks.h"
#include "core/file_access.h"
#include "core/lang_text.h"
#include "core/main_window.h"
#include "core/prefs_block.h"
#include "core/realtime_save.h"
#include "core/setup_block.h"
#include "core/startup.h"
#include "core/texts/acquisition_texts.h"
#include "recording/file_error_texts.h"
#include "recording/float_compare.h"
#include "recording/realtime_file.h"
#include "recording/recording_services.h"
#include "recording/replay_cursors.h"
#include "recording/replay_samples.h"
#include "remote/oem_edition.h"
#include "settings/display_texts.h"
#include "settings/settings_services.h"
#include "ui/shell/app_shell.h"

uint8_t LiveViewDrawn = 0;
uint8_t RunMenuRequest = 0;

namespace {

// Sweeps faster than this many microseconds per column redraw at every step.
constexpr float kLiveRedrawColumnTime = 300000.0f;
constexpr int kStartTimeChars = 24;

void Put(char* line, const char* text) {
  const size_t used = std::strlen(line);
  if (used + 1 < sizeof StatusLines[0]) std::strncat(line, text, sizeof StatusLines[0] - 1 - used);
}

// The record file being written, as the view's block: its samples so far.
void FollowRecordFile() {
  SampleSource = 2;
  uint64_t size = 0;
  uint32_t handle = 0;
  // The file's size through a handle of its own: the writer's handle and the
  // shared path buffer stay with the recording.
  if (FileOpen(RecordFilePath, 1, &handle) == 0) {
    const uint64_t s = FileGetSize(handle);
    if (s != ~0ull) size = s;
    FileClose(&handle);
  }
  ReopenReplayFile(RecordFilePath, RecordFileDataOffset);
  const uint8_t wps = WordsPerScan != 0 ? WordsPerScan : 1;
  RealtimeRingLock hold;  // the tick thread reads the block while it counts the run down
  BlockStartAddress = 0;
  FpgaWriteAddress = size > RecordFileDataOffset ? (size - RecordFileDataOffset) / 2 : 0;
  CurrentBlock.BlockWrapped = 0;
  BlockEndAddress = FpgaWriteAddress;
  ScansPerBlock = FpgaWriteAddress / wps;
  LoadedSampleCount = BlockEndAddress;
  CurrentBlock.BlockTriggerPosition = 2 * FileTriggerPosition * wps + static_cast<int64_t>(BlockStartAddress);
  CurrentBlock.BlockDataEnd = BlockEndAddress;
  LoadedRecordBlock = CurrentBlock;
}

}  // namespace

// ---- the live record view ----

void OpenCurrentRecordView() {
  {
    // The chart layout reads it on the user interface thread under this lock.
    CriticalSectionHold hold(ChannelSetupLock);
    CurrentGridLayout = &Setup.GridLayout;
  }
  if (ViewReloadState != kReplayIdle) {
    StepReplayView();
    return;
  }
  // The window, the view's block and the rows it redraws are the trace
  // ring's, which the tick commits its columns to (trace_ring.h).
  CriticalSectionHold ring(ChannelSetupLock);
  // The block as the tick thread also reads and updates it (write pointer,
  // wrap flag, trigger position) is taken under the ring's lock.
  {
    RealtimeRingLock hold;
    const uint8_t wps = WordsPerScan != 0 ? WordsPerScan : 1;
    const int32_t written =
        static_cast<int32_t>(static_cast<uint32_t>(FpgaWriteAddress) - static_cast<uint32_t>(BlockStartAddress));
    CurrentBlock.BlockDataEnd = BlockStartAddress + static_cast<int64_t>(wps) * (written / wps);
  }
  if (Setup.FileRecording == 1 && TraceDisplayMode == 0) FollowRecordFile();
  {
    RealtimeRingLock hold;
    BlockTable[BlockSlot & (kBlockTableSize - 1)] = CurrentBlock;
    ReplayDataStart = FpgaWriteAddress;
  }
  const uint8_t wps = WordsPerScan != 0 ? WordsPerScan : 1;
  DrawStatusZone();
  ClearFileProgressUnlessRecording();
  if (MarkerTextEntryOpen == 1) return;

  const uint64_t words = CurrentBlock.BlockDataEnd - BlockStartAddress;
  if (TraceDisplayMode == 1) {
    LiveViewDrawn = 0;
    ReplayDataStart = BlockStartAddress;
    DrawRecordWindowIndicator();
  } else if (CurrentBlock.BlockWrapped == 0 && words / wps < TraceColumnCount) {
    ResetZoomToWholeRecord();
    UpdateZoomWindow(-1);
  } else {
    ComputeReplaySampleRange();
    ResetZoomToWholeRecord();
    UpdateReplayWindow();
    RefreshTimeBaseLabel();
    if (CurrentBlock.BlockWrapped == 1) Prefs.ZoomStart = RecordLength / 1000.0 - 1.0;
    ReplayViewComplete = 0;
    if (ChartColumnTime < kLiveRedrawColumnTime) LiveViewDrawn = 0;
    if (LiveViewDrawn == 0) RedrawReplay();
    MarkViewReload();
    LiveViewDrawn = 1;
  }
}

void CheckPostTriggerReplay() {
  if (LiveRecordView != 0 || RecordViewAfterTrigger == 0 || Shared(Prefs.RecorderState) != kRecorderTriggered) return;
  if (Setup.FileRecording == 1 && Setup.FileNameMode == 1) return;
  RecordViewAfterTrigger = 0;
  LiveRecordView = 1;
  PostTriggerViewOpen = 1;
  FrameDrawMode = 1;  // the customer edition's bench mode (0) is not part of this system
  RecordViewActive = 1;
  OpenCurrentRecordView();
  EnterRecordView();
}

// ---- entering the record view, the run menu ----

void EnterRecordView() {
  if (TraceDisplayMode == 0) CursorRedrawFlag = 0;
  Shared(Setup.GraphType) = 0;
  RecordViewActive = 1;
  ReplayViewComplete = 0;
  if (LegacyMenuScreen != 0) {
    LegacyMenuScreen = 0;
    RedrawStatusZone();
  }
  PrepareLiveTraceView();
  ResetPeakTracking();
  RedrawReplay();
  RefreshTraceArea(1);
  if (TraceDisplayMode == 1) RedrawCursorsAndReadouts();
  MarkViewReload();
}

uint8_t OpenPendingRunMenu() {
  if (RunMenuRequest != 1) return 0;
  RequestTraceRefresh();
  SelectPendingRunMenu();  // the legacy run menu draws nothing in this system
  return 1;
}

// ---- the information texts ----

void FormatMemoryBlockNumber(char* text, uint8_t number) {
  if (Shared(Setup.NetworkAnalysisMode) == 1) {
    text[0] = 0;
    return;
  }
  std::snprintf(text, 32, "%d/%d", number, 1 << (ActiveBlockExponent & 7));
}

void FormatRunStartTime(char* text, uint8_t date_format) {
  const uint8_t* st = CurrentBlock.BlockStartTime;
  ClockTime t;
  t.ClockSecond = st[0];
  t.ClockMinute = st[1];
  t.ClockHour = st[2];
  t.ClockDay = st[3];
  t.ClockMonth = st[4];
  t.ClockYear = st[5] + 100;  // year - 2000 as years since 1900
  t.ClockMilliseconds = OemMillisecondDisplay ? CurrentBlock.BlockStartMilliseconds : 65535;
  char time_text[kTimeTextSize];
  char date_text[kDateTextSize];
  FormatDateTime(t, time_text, date_text, date_format);
  char both[kTimeTextSize + kDateTextSize + 2];
  std::snprintf(both, sizeof both, "%s %s", time_text, date_text);
  both[kStartTimeChars] = 0;
  std::strcpy(text, both);
}

void FormatSamplingClockText(char* text, float period_us) {
  char duration[32];
  if (FloatEqual(period_us, 0.0f))
    std::snprintf(duration, sizeof duration, "%s", GetLangTextItem(TxtClockSources, 1));
  else
    FormatDurationText(duration, period_us);
  std::snprintf(text, 40, " %s ", duration);
}

void FormatAcquisitionInfo(uint8_t with_length) {
  if (Shared(Prefs.RecorderState) != kRecorderIdle) return;
  char text[128] = {};
  if (SampleSource == 0) {
    if (RecordTypeWord == 0) {
      StatusLines[0][0] = 0;
      Put(StatusLines[0], GetLangText(TxtNoAcquisition));
      return;
    }
    FormatMemoryBlockNumber(text, ViewedBlockNumber);
  } else {
    std::memcpy(text, RecordNameText, kRecordNameTextSize);
    text[kRecordNameTextSize] = 0;
    std::strcat(text, " ");
  }
  char clock[48];
  char start[kStartTimeChars + 1];
  FormatSamplingClockText(clock, CurrentBlock.BlockSamplePeriod);
  FormatRunStartTime(start, 0);
  Put(text, clock);
  Put(text, " ");
  Put(text, GetLangText(TxtTriggerShort));
  Put(text, " ");
  Put(text, start);
  if (BlockOverlayDrawn == 1 && Shared(Setup.GraphType) != 1)
    std::snprintf(text, sizeof text, "ref %3d", SelectedBlockNumber);
  StatusLines[0][0] = 0;
  Put(StatusLines[0], text);
  if (with_length != 1) return;
  uint64_t scans = ScansPerBlock;
  const uint8_t wps = WordsPerScan != 0 ? WordsPerScan : 1;
  if (SampleSource == 0 && CurrentBlock.BlockWrapped != 1)
    scans = static_cast<uint64_t>((static_cast<int64_t>(ReplayDataEnd) - static_cast<int64_t>(ReplayDataStart)) / wps);
  char count[32];
  FormatByteSizeText(count, scans);
  StatusLines[1][0] = 0;
  Put(StatusLines[1], count);
  Put(StatusLines[1], GetLangText(TxtPointsPerChannel));
}
