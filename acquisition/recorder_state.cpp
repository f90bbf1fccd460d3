#include "acquisition/recorder_state.h"

#include <atomic>
#include <cmath>
#include <cstring>

#include "acquisition/acquisition_config.h"
#include "acquisition/block_descriptor.h"
#include "acquisition/buzzer.h"
#include "acquisition/channel_engine.h"
#include "acquisition/channel_scales.h"
#include "acquisition/display_trigger.h"
#include "acquisition/fpga.h"
#include "acquisition/fpga_port.h"
#include "acquisition/memory_blocks.h"
#include "acquisition/peak_tracking.h"
#include "acquisition/record_view.h"
#include "acquisition/replay_window.h"
#include "acquisition/run_conditions.h"
#include "acquisition/run_display.h"
#include "acquisition/sample_periods.h"
#include "acquisition/scan_plan.h"
#include "acquisition/text_markers.h"
#include "acquisition/tick.h"
#include "acquisition/trace_parameters.h"
#include "chart/chart_services.h"
#include "core/channel_set.h"
#include "core/engine_locks.h"
#include "core/file_access.h"
#include "core/lang_text.h"
#include "core/main_window.h"
#include "core/prefs_block.h"
#include "core/realtime_save.h"
#include "core/setup_block.h"
#include "core/setup_modes.h"
#include "core/startup.h"
#include "core/texts/acquisition_texts.h"
#include "platform/os/clock.h"
#include "recording/record_run_state.h"
#include "recording/recording_services.h"
#include "recording/service_tick.h"
#include "remote/remote_status.h"
#include "settings/settings_services.h"
#include "ui/shell/app_shell.h"

std::atomic<uint8_t> FastAcquisitionMode = 0;
int32_t PreTriggerPercent = 0;
int64_t TriggerCountdown = 0;
uint8_t PreTriggerFill = 0;
uint8_t SampleWritingEnabled = 0;
uint32_t SampleDividerCount = 0;
uint32_t SampleDividerReload = 1;
uint16_t SampleWords[204];
uint16_t LogicSampleWord = 0;
uint8_t HardwareStartCondition = 0;
uint8_t HardwareStopCondition = 0;
uint32_t FileTriggerScan = 0;
uint8_t AcquisitionTriggerFlag = 0;
std::atomic<uint8_t> RunAbortRequested = 0;
uint8_t StoppedBeforeTrigger = 0;
uint8_t TriggerForcedByStop = 0;
ClockTime RunClock;
ClockTime RunStartTime;
std::atomic<uint8_t> LiveRecordView = 0;
uint8_t RecordViewAfterTrigger = 0;
std::atomic<uint8_t> FrameDrawMode = 0;
std::atomic<float> ChartColumnTime{5000.0f};
std::atomic<uint8_t> CapturedSweepShown{0};
float LiveViewLimit = 10000.0f;
uint8_t EndOfAcquisitionState = 0;
uint8_t RunToggleBusy = 0;
uint32_t FastRunsRefused = 0;

uint8_t MemoryBlockIndex = 0;
uint8_t ActiveBlockExponent = 0;
uint8_t BlockRingWrapped = 0;
uint8_t HighestBlockIndex = 0;
uint8_t ShownBlockIndex = 0;
uint8_t BlockSlot = 0;
uint8_t BlockOverlay = 0;
uint8_t OverlayBlockSlot = 0;
uint8_t SelectedBlockNumber = 0;
std::atomic<uint8_t> RecordLoaded = 0;

namespace {

// The post-trigger part in scans for a pre-trigger share.
int64_t PostTriggerScans(int32_t share) {
  return static_cast<int64_t>(std::trunc(static_cast<double>(ScansPerBlock) * (100 - share) / 100.0));
}

// A run the FPGA paces: the external sampling clock or a period below the
// fastest software-paced one.
bool NeedsFpgaPace() { return Shared(Setup.MemorySpeedExt) == 1 || SamplingIndex < MinSamplingIndex; }

// Without an FPGA nothing paces a fast run. A period below 1 ms is already
// held at 1 ms then (SetSamplingIndex); the external sampling clock has no
// sample memory to go to: the run is refused with the sampling check's error
// window (and the run key's error tone), before any record file is made.
bool RefuseUnpacedRun() {
  if (FpgaMissingFlag != 1 || !NeedsFpgaPace()) return false;
  ++FastRunsRefused;
  PendingToneSequence = kToneRunKeyError;
  PostAppTextMessage(kMsgErrorText, GetLangText(TxtSamplingTooFast));
  return true;
}

void StopFpgaRun() { SetAcqControlBit(kAcqRun, false); }

}  // namespace

// ---- run start ----

void SetMinSamplingIndexDefault() { MinSamplingIndex = 19; }

void StartAcquisition() {
  // The start rewrites the run state the frame chain works on (counters,
  // conditions, pulse decoder, the FPGA's run set-up).
  CriticalSectionHold hold(ChannelSetupLock);
  LastDrawnColumn = 65535;
  DisarmDisplayTrigger();
  SetMinSamplingIndexDefault();
  ApplySetupSamplingIndex();
  if (EndOfAcquisitionState == 1) {
    HandleAcquisitionEnd();
    EndOfAcquisitionState = 0;
  }
  if (Shared(Prefs.RecorderState) != kRecorderIdle) return;
  if (RefuseUnpacedRun()) return;
  RecordFileState = 0;
  SnapshotChannelCalibration();
  RunAbortRequested = 0;
  StampRunClock();
  DrawModeBanner();
  LiveRecordView = 0;
  PostTriggerViewOpen = 0;  // a record view of the last run opened after its trigger is over
  TraceDisplayMode = 0;
  if ((Shared(Setup.SaveToFileOn) == 1 && Shared(Setup.MemorySpeedExt) == 0) || Setup.FileRecording == 1)
    StartFileRecording();
  SelectNextMemoryBlock();
  ClearRecordNameText();
  if (Setup.FileRecording != 1) SetupTraceParameters();
  PrepareAcquisition(1);
  if (Setup.FileRecording != 1) {
    FpgaRingStart = static_cast<uint32_t>(BlockStartAddress);
    FpgaRingEnd = static_cast<uint32_t>(BlockEndAddress);
  }
  ResetTraceColumnCount();
  RaiseServiceRequest(kServiceAcquisitionStart);
}

void SelectNextMemoryBlock() {
  if (Setup.FileRecording == 1) return;
  HighestBlockIndex = static_cast<uint8_t>((1u << (ActiveBlockExponent & 7)) - 1);
  if (Shared(Setup.MemoryBlockMode) != ActiveBlockExponent) {
    ShownBlockIndex = 0;
    ActiveBlockExponent = Shared(Setup.MemoryBlockMode);
    BlockRingWrapped = 0;
    MemoryBlockIndex = 255;
    BlockOverlay = 0;
  }
  AdvanceMemoryBlockIndex();
  if (BlockOverlay == 1 && BlockRingWrapped) {
    --SelectedBlockNumber;
    if (SelectedBlockNumber != 0) {
      ClampSelectedBlockNumber();
    } else if (MemoryBlockIndex == OverlayBlockSlot) {
      AdvanceMemoryBlockIndex();
      SelectedBlockNumber = HighestBlockIndex;
    }
  }
  RecordTypeWord = Shared(Setup.NetworkAnalysisMode) == 1 ? kRecordTypeNetwork : kRecordTypeMemory;
  RecordLoaded = 1;
  BlockSlot = MemoryBlockIndex;
}

void AdvanceMemoryBlockIndex() {
  MemoryBlockIndex = static_cast<uint8_t>(MemoryBlockIndex + 1);
  if (MemoryBlockIndex > HighestBlockIndex) {
    MemoryBlockIndex = 0;
    BlockRingWrapped = 1;
  }
  if (!BlockRingWrapped) {
    ShownBlockIndex = MemoryBlockIndex;
    HighestBlockIndex = MemoryBlockIndex;
  } else {
    ShownBlockIndex = HighestBlockIndex;
  }
}

namespace {

// The state a previous run left: counters, chart buffers, the time axis,
// the replay cache, text markers, the display and memory triggers, the
// template check.
void ClearRunLeftovers() {
  InitCounterChannels();
  if (Shared(Setup.GraphType) == 1) ClearChartBuffers();
  ClearFileTriggerFlag();
  TimeAxisPhaseMajor = 0.0f;
  TimeAxisPhaseMinor = 0.0f;
  ResetReplayCache();
  FreeTextMarkers();
  DisarmDisplayTrigger();
  DisplayTriggerFastMode = 0;
  ClearMemoryTriggerState();
  TemplateCheckOn = Setup.GoNoGoMode;
  TemplateCheckState = 0;
}

// The channels the block records (channel 0 when none is), with the logic
// channels, and the words of one scan.
void ChooseBlockChannels() {
  WordsPerScan = BuildRecordChannelSet(&CurrentBlock.BlockChannels);
  if (WordsPerScan == 0) {
    WordsPerScan = 1;
    ChannelSetClear(CurrentBlock.BlockChannels.Set);
    ChannelSetAdd(CurrentBlock.BlockChannels.Set, 0);
  }
  CurrentBlock.BlockChannels.LogicChannelsOn = 0;
  if (Shared(Setup.ValidChannels.LogicChannelsOn) != 0) {
    CurrentBlock.BlockChannels.LogicChannelsOn = 1;
    CurrentBlock.BlockChannels.LogicChannelCount = Shared(Setup.ValidChannels.LogicChannelCount);
  }
}

// The FPGA's write and read addresses at the run's first sample: the memory
// block's start, 0 for a file recording; then the rate code.
void PlaceSampleAddresses(bool file) {
  if (!file) {
    ComputeMemoryBlockWindow(MemoryBlockIndex, Shared(Setup.MemoryBlockMode));
    FpgaWriteAddress = BlockStartAddress;
  } else {
    FpgaWriteAddress = 0;
  }
  FpgaSetWriteAddress(static_cast<uint32_t>(FpgaWriteAddress));
  FpgaSetReadAddress(static_cast<uint32_t>(FpgaWriteAddress));
  ComputeRateCode();
}

// A run from its start: the chart's scroll, the time of one column and the
// peak tracking start again.
void RestartChartTime(float period, float one_second) {
  ResetChartScroll();
  if (CurrentBlock.BlockSamplePeriod == 0.0f) {
    CapturedSweepShown = 0;
    ChartColumnTime = 5000.0f;
  } else {
    ChartColumnTime = static_cast<float>(ScansPerBlock) * period / TraceColumnCount;
    RunColumnCounter = 0;
    CapturedSweepShown = ChartColumnTime < one_second ? 1 : 0;
  }
  ViewReloadState = 0;
  if (std::isnan(ChartColumnTime)) ChartColumnTime = 50.0f;
  if (ChartColumnTime < 400.0f) ChartColumnTime = 400.0f;
  ResetPeakTracking();
}

// The sample divider and the writing of samples, at the run's period.
void StartSampleWriting(float period) {
  SampleDividerCount = 1;
  SampleDividerReload = static_cast<uint32_t>(period / 1000.0f);
  if (SampleDividerReload == 0) SampleDividerReload = 1;
  SampleWritingEnabled = 1;
  FastAcquisitionMode = NeedsFpgaPace() ? 1 : 0;
}

// How the run is shown while it runs: live, as a record drawn frame by frame
// (slow memory runs), or as a record after the trigger (file recordings).
void ChooseLiveView(bool file, float one_second) {
  LiveRecordView = 0;
  FrameDrawMode = 0;
  RecordViewAfterTrigger = 0;
  LiveViewLimit = GetSamplePeriod(22);
  if (Shared(Setup.GraphType) != 1 && Setup.MemoryMode == 1) {
    if (ChartColumnTime >= LiveViewLimit) {
      LiveRecordView = 1;
      FrameDrawMode = 1;
    }
    if (file) {
      FrameDrawMode = 0;
      RecordViewAfterTrigger = 1;
      LiveRecordView = 0;
      DrawWaitStatus();
    }
    if (Shared(Setup.MemorySpeedExt) == 1) {
      RecordViewAfterTrigger = 0;
      DrawWaitStatus();
    }
  }
  if (LiveRecordView == 0 && ChartColumnTime < one_second) {
    ChartColumnTime = one_second;
    CapturedSweepShown = 0;
  }
  if (Setup.MemoryMode == 1) {
    RecordViewActive = LiveRecordView.load();
    if (LiveRecordView == 0) LegacyInputMode = 8;
  }
}

// The pre-trigger share and the address at which it is filled; the
// condition delays when the pre-trigger is not filled first.
void ArmPreTrigger(bool file) {
  const bool at_once = Shared(Setup.StartCondition.Mode) == kRunModeAutomatic;
  PreTriggerPercent = at_once ? 0 : Setup.PreTriggerSetting;
  PreTriggerFill = Shared(Setup.FillPreTriggerFirst);
  if (Shared(Setup.StartCondition.Mode) == kRunModeTime) PreTriggerFill = 1;
  if (file) PreTriggerFill = 0;
  int32_t share = PreTriggerPercent;
  if (PreTriggerFill == 0) {
    ComputeConditionDelays();
    share = 0;
  }
  // The fill target counts from the run's own first address: the block start
  // of a memory run, 0 for a file recording (whose samples start at 0).
  const int64_t first = file ? 0 : static_cast<int64_t>(BlockStartAddress);
  TriggerCountdown =
      first + static_cast<int64_t>(std::trunc(static_cast<double>(ScansPerBlock) * WordsPerScan * share / 100.0));
}

}  // namespace

void PrepareAcquisition(uint8_t fromStart) {
  const bool file = Setup.FileRecording == 1;
  ClearRunLeftovers();
  ChooseBlockChannels();
  PlaceSampleAddresses(file);

  const float period = GetSamplePeriod(SamplingIndex);
  const float one_second = GetSamplePeriod(25) * 10.0f / TraceColumnCount;
  if (fromStart == 1) RestartChartTime(period, one_second);
  StartSampleWriting(period);
  ChooseLiveView(file, one_second);
  CurrentBlock.BlockWrapped = 0;
  ArmPreTrigger(file);

  HardwareStartCondition = 0;
  HardwareStopCondition = 0;
  FileTriggerScan = 0;  // a trigger found by the program is the ring's newest scan
  if (FastAcquisitionMode == 1)
    ConfigureFpgaAcquisition(CurrentBlock.BlockChannels, CurrentBlock.BlockChannels.LogicChannelsOn);
  ClearOverlayWindowFlag();
  AcquisitionTriggerFlag = 0;
  Shared(Prefs.RecorderState) = kRecorderPreparing;
  if (fromStart == 1) {
    PostTimeBaseRefresh();
    PrepareLiveTraceView();
  }
  PlotRunning = 0;
}

// ---- the 5 ms step ----

void AcquisitionTick() {
  UpdateAcquisitionState();
  switch (Shared(Prefs.RecorderState)) {
    case kRecorderPreparing: {
      if (PreTriggerFill == 0) CheckStartCondition();
      const bool full = static_cast<int64_t>(FpgaWriteAddress) >= TriggerCountdown || CurrentBlock.BlockWrapped ||
                        SampleWritingEnabled == 0;
      if (!full || Shared(Prefs.RecorderState) != kRecorderPreparing) break;  // triggered or stopped meanwhile
      StartDelayTicks = DelayTicksOf(Setup.StartCondition);
      ArmTrigger();
      break;
    }
    case kRecorderArmed: CheckStartCondition(); break;
    case kRecorderTriggered: EvaluateStopCondition(); break;
    case kRecorderEnding:
      EndOfAcquisitionState = 1;
      Shared(Prefs.RecorderState) = kRecorderIdle;
      break;
    default: break;
  }
}

void CheckStartCondition() {
  if (HardwareStartCondition != 1) EvaluateStartCondition();
}

void UpdateAcquisitionState() {
  const uint8_t state = Shared(Prefs.RecorderState);
  if (FastAcquisitionMode != 1 || state < kRecorderPreparing || state > kRecorderTriggered) return;
  uint16_t status;
  uint32_t pointer;
  {
    RealtimeRingLock hold;
    status = FpgaStatusWord(kStatusAcqStatus);
    if ((status & kAcqStatusRunning) == 0) Shared(Prefs.RecorderState) = kRecorderEnding;
  }
  {
    RealtimeRingLock hold;
    pointer = FpgaStatusWord32(plat::hw::kStatusWritePointer);
    FpgaWriteAddress = static_cast<uint64_t>(static_cast<int64_t>(static_cast<int32_t>(pointer)));
    if (status & kAcqStatusWrapped) {
      CurrentBlock.BlockWrapped = 1;
      BlockTable[BlockSlot & (kBlockTableSize - 1)].BlockWrapped = 1;
    }
  }
  const uint8_t now = Shared(Prefs.RecorderState);
  if (now == kRecorderTriggered) {
    RealtimeRingLock hold;  // the record view may be taking the block over meanwhile
    const int32_t wps = WordsPerScan ? WordsPerScan : 1;
    int32_t since = (static_cast<int32_t>(static_cast<uint32_t>(FpgaWriteAddress)) -
                     static_cast<int32_t>(static_cast<uint32_t>(CurrentBlock.BlockTriggerPosition))) /
                    wps;
    if (since < 0) since += static_cast<int32_t>(static_cast<uint32_t>(ScansPerBlock));
    TriggerCountdown = PostTriggerScans(PreTriggerPercent) - since;
    if (TriggerCountdown < 0) TriggerCountdown = 0;
  } else if ((now == kRecorderPreparing || now == kRecorderArmed) && (status & kAcqStatusTriggered)) {
    // The FPGA triggered on its own. The file's ring first takes what the
    // memory holds up to now, so that the scans after the trigger are counted
    // up to the ring's end and the pre-trigger part ends on the trigger scan.
    ProcessRealtimeSave();
    RealtimeRingLock hold;
    const int64_t fwps = FileWordsPerScan ? FileWordsPerScan : 1;
    const int64_t copied = (RealtimeSaveOn ? LastFpgaWritePointer : pointer) / fwps;
    int64_t after = copied - static_cast<int64_t>(FpgaStatusWord32(plat::hw::kStatusTriggerPosition));
    if (after < 0) after += static_cast<int64_t>(static_cast<uint32_t>(ScansPerBlock));
    FileTriggerScan = static_cast<uint32_t>(after < 0 ? 0 : after);
    OnTriggerDetected();
  }
  ProcessRealtimeSave();
}

// ---- software-paced runs ----

void SoftwareAcquisitionStep() {
  const uint8_t state = Shared(Prefs.RecorderState);
  if (FastAcquisitionMode == 1 || Setup.FileRecording == 1 || state == kRecorderIdle || state == kRecorderEnding)
    return;
  if (SampleDividerCount != 0) --SampleDividerCount;
  if (SampleDividerCount != 0) return;
  SampleDividerCount = SampleDividerReload;
  SelectPeakSamples();
  WriteSampleFrameToFpga();
  ProcessRealtimeSave();
  if (Shared(Prefs.RecorderState) == kRecorderTriggered) {
    --TriggerCountdown;
    if (TriggerCountdown > 0) return;
    // A go/no-go block that stayed inside its template is thrown away: the
    // trigger is armed again and the acquisition goes on.
    if (TemplateCheckOn == 1 && TemplateFailed == 0)
      ArmTrigger();
    else
      Shared(Prefs.RecorderState) = kRecorderEnding;
  }
}

void SelectPeakSamples() {
  for (int ch = 0; ch < kInputChannelCount; ++ch) SampleWords[ch] = RawChannelWords[ch];
  LogicSampleWord = LogicInputWord;
}

void TrackChannelPeaks() {}  // peak detection stays off (the setup check clears it)

void WriteSampleFrameToFpga() {
  if (SampleWritingEnabled != 1) return;
  const uint8_t n = ChannelSetCount(CurrentBlock.BlockChannels);
  uint8_t written = 0;
  for (int ch = 0; ch < kInputChannelCount && written < n; ++ch) {
    if (!ChannelSetTest(CurrentBlock.BlockChannels.Set, static_cast<uint8_t>(ch))) continue;
    FpgaWriteNext(SampleWords[ch]);
    ++written;
  }
  if (CurrentBlock.BlockChannels.LogicChannelsOn) FpgaWriteNext(LogicSampleWord);
  if (FpgaWriteAddress >= BlockEndAddress) {
    FpgaWriteAddress = BlockStartAddress;
    FpgaSetWriteAddress(static_cast<uint32_t>(FpgaWriteAddress));
    CurrentBlock.BlockWrapped = 1;
    BlockTable[BlockSlot & (kBlockTableSize - 1)].BlockWrapped = 1;
  }
}

// ---- arming and trigger ----

void ArmTrigger() {
  Shared(Prefs.RecorderState) = kRecorderArmed;
  TemplateCheckState = 0;
  TriggerCountdown = PostTriggerScans(PreTriggerPercent);
  ComputeConditionDelays();
  PendingToneSequence = kToneTriggerArmed;
  if (FastAcquisitionMode == 1 && HardwareStartCondition == 1) {
    TriggerControlShadow[0] = static_cast<uint16_t>(TriggerControlShadow[0] | 1u);
    SetFpgaStatusWord(kStatusTriggerControl, TriggerControlShadow[0]);
  }
}

void OnTriggerDetected() {
  PendingToneSequence = kToneRecordingStarted;
  StampRunClockOnce();
  CurrentBlock.BlockTriggerPosition = static_cast<int64_t>(FpgaWriteAddress);
  StatusRedrawFlags = static_cast<uint8_t>(StatusRedrawFlags | 2u);
  int32_t share = PreTriggerPercent;
  if (Setup.MemoryMode == 1 && Shared(Setup.StartCondition.Mode) == kRunModeAutomatic) share = 0;
  if (Setup.FileRecording == 1) ComputeFileTriggerPosition();
  Shared(Prefs.RecorderState) = kRecorderTriggered;
  if (TemplateCheckOn == 1 && TemplateCheckState == 0) TemplateCheckState = 1;
  RecordViewActive = 1;
  PostAppMessage(kMsgDisplayModeCaption);
  if (!(Setup.MemoryMode == 1 && FrameDrawMode == 0)) PostAppMessage(kMsgShowAllTableRows);
  AcquisitionTriggerFlag = 1;
  if (HardwareStartCondition != 1) TriggerCountdown = PostTriggerScans(share);
  StampRunClock();
  CopyRunParameters();
}

uint8_t ForceTrigger() {
  // Only a run that waits for its trigger can be triggered: from the idle
  // state the recorder would be left triggered on the previous run's block,
  // and a triggered or ending run has nothing left to trigger.
  const uint8_t state = Shared(Prefs.RecorderState);
  if (state != kRecorderPreparing && state != kRecorderArmed) return GetAcquisitionSubMode();
  ArmTrigger();
  DelayOneMicrosecond();
  DelayOneMicrosecond();
  TriggerCountdown = PostTriggerScans(PreTriggerPercent);
  StampRunClock();
  SetAcqControlBit(kAcqTriggerMark, true);
  DelayOneMicrosecond();
  SetAcqControlBit(kAcqTriggerMark, false);
  DelayOneMicrosecond();
  SetAcqControlBit(kAcqTrigger, true);
  OnTriggerDetected();
  return GetAcquisitionSubMode();
}

// ---- stop and run key ----

void RequestAcquisitionStop() {
  const uint8_t state = Shared(Prefs.RecorderState);
  if (state < kRecorderTriggered) StoppedBeforeTrigger = 1;
  RunAbortRequested = 1;
  if (state != kRecorderIdle) {
    if (state == kRecorderPreparing || state == kRecorderArmed) {
      ForceTrigger();
      TriggerForcedByStop = 1;
    }
    Shared(Prefs.RecorderState) = kRecorderEnding;
  }
  StopFpgaRun();
  plat::Sleep(10);
}

void ToggleAcquisition() {
  RunToggleBusy = 1;
  RecordFileLoadRequest = 0;
  StatusRedrawFlags = 0;
  ReplayReloadFlag = 0;
  ReplayViewComplete = 0;
  MeasureStatusTextWidth();
  if (FullScreenFlag) LegacyMenuScreen = 10;
  if (LegacyMenuScreen != 0) {
    FullScreenFlag = 0;
    LegacyMenuScreen = 0;
    RedrawStatusZone();
  }
  RedrawStatusZone();
  ReleaseFileLists();
  ClearBlockOverlayFlags();
  CursorRedrawFlag = 0;
  MemoryOutputActive = 0;
  const uint8_t state = Shared(Prefs.RecorderState);
  if (state != kRecorderIdle && (LiveRecordView == 1 || RunMenuRequest == 1)) {
    if (!OpenPendingRunMenu()) EnterRecordView();
  } else {
    switch (state) {
      case kRecorderIdle: StartAcquisition(); break;
      case kRecorderArmed: ForceTrigger(); break;
      default: RequestAcquisitionStop(); break;
    }
  }
  RunToggleBusy = 0;
}

// ---- clock stamps, small hooks ----

void StampRunClock() {
  GetSystemClockTime(&RunClock);
  RunStartTime = RunClock;
}

void StampRunClockOnce() {
  if (SampleWritingEnabled != 0) return;
  SampleWritingEnabled = 1;
  StampRunClock();
}

uint8_t GetAcquisitionSubMode() { return 0; }

void PollTriggerEvents() {}  // no trigger event is ever raised in this system

void DelayOneMicrosecond() {
  // A short bounded spin: the platform has no microsecond counter to wait
  // on, and neither the register image nor the simulated FPGA window needs
  // settling time. The fences keep the stores on both sides in order.
  for (int i = 0; i < 64; ++i) std::atomic_signal_fence(std::memory_order_seq_cst);
}

void DelayMicroseconds(uint8_t n) {
  for (unsigned i = 0; i < n; ++i) DelayOneMicrosecond();
}

void ResetRecorderState() {
  FastAcquisitionMode = 0;
  PreTriggerPercent = 0;
  TriggerCountdown = 0;
  PreTriggerFill = 0;
  SampleWritingEnabled = 0;
  HardwareStartCondition = HardwareStopCondition = 0;
  AcquisitionTriggerFlag = 0;
  RunAbortRequested = 0;
  StoppedBeforeTrigger = 0;
  TriggerForcedByStop = 0;
  FastRunsRefused = 0;
  MemoryBlockIndex = ActiveBlockExponent = BlockRingWrapped = HighestBlockIndex = 0;
  ShownBlockIndex = BlockSlot = BlockOverlay = OverlayBlockSlot = SelectedBlockNumber = RecordLoaded = 0;
  EndOfAcquisitionState = 0;
  SampleDividerCount = 0;
  SampleDividerReload = 1;
  std::memset(SampleWords, 0, sizeof SampleWords);
  LogicSampleWord = 0;
  FileTriggerScan = 0;
  LiveRecordView = 0;  // a live record view of the last run would keep the ring from the next
  RecordViewAfterTrigger = 0;
  FrameDrawMode = 0;
  ChartColumnTime = 5000.0f;
  CapturedSweepShown = 0;
  LiveViewLimit = 10000.0f;
  RunToggleBusy = 0;
}
