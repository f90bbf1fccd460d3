// The chart's display trigger: the row-by-row test of the trace ring, the
// FPGA capture of the fastest speeds, the sweep display and its backup.
#include "chart/display_trigger.h"

#include <cstring>

#include "acquisition/channel_scales.h"
#include "acquisition/display_trigger.h"
#include "acquisition/fpga_port.h"
#include "acquisition/fpga_table.h"
#include "acquisition/frame_chain.h"
#include "acquisition/frame_input.h"
#include "acquisition/recorder_state.h"
#include "acquisition/run_display.h"
#include "analysis/network_view.h"
#include "chart/chart_render.h"
#include "chart/chart_services.h"
#include "core/channel_set.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/startup.h"
#include "settings/display_texts.h"

// Moves a sweep through the states held in ChartTriggerState. ApplyDisplayTriggerSettings turns
// the settings into a raw level and arms. Arming picks one of two paths with
// ChartTriggerCapturing: CheckDisplayTriggerColumns counts rows and goes through waiting and
// fired, while CheckDisplayTriggerCapture polls the FPGA and goes straight from armed to captured.
// Both end by setting SweepCaptured, which ShowTriggeredSweep needs before it draws, saves the
// ring and arms again. RestoreSweepBackup and DisarmDisplayTrigger lead back to idle.
DisplayTriggerWorking TriggerWorking = {};
uint8_t ChartTriggerState = kChartTriggerIdle;
uint8_t SweepCaptured = 0;
uint16_t TriggerLevelRaw = 0;
// Counts down to 0 while the part of the sweep before the crossing fills; the level is not tested
// until then.
uint16_t RowsBeforeTest = 0;
uint16_t RowsAfterCrossing = 0;
uint16_t TriggerTimeoutCounter = kTriggerTimeoutRows;
uint8_t LevelTestEnabled = 0;
uint8_t ChartTriggerCapturing = 0;
uint8_t CaptureWordsPerScan = 0;
uint16_t CaptureChannelMask = 0;
int32_t CaptureReleaseMark = 0;
uint32_t CaptureTimeLimit = 0;
std::atomic<int16_t> TraceRingNewest{kTraceRingRows - 1};
uint16_t TraceRingCopy[kTraceRingRows][kTraceRowWords] = {};

namespace {

constexpr int kCaptureScans = 2048;
constexpr uint32_t kCaptureTicks = 200;
constexpr int kLogicSlot = 204;
// The sweep is read back from this many scans before the write pointer.
constexpr int kSweepLookBack = 1003;
// A second working word of the trigger, kept for its settings handlers.
uint16_t TriggerSecondWord = 0;

// A column count of zero or beyond the ring falls back to the whole ring, so row indexes built
// from this stay inside TraceRing.
int Rows() { return TraceColumnCount > 0 && TraceColumnCount <= kTraceRingRows ? TraceColumnCount : kTraceRingRows; }

// The ring marked full: the next column fills row 0.
void MarkRingFull() {
  TraceRingNewest = static_cast<int16_t>(Rows() - 1);
  TraceRingHead = 0;
}

bool MemoryAcquisition() { return Setup.MemoryMode == 1 && Shared(Prefs.RecorderState) != kRecorderIdle; }

// Keeps CaptureWordsPerScan in step with CaptureChannelMask: a channel without a mask bit is
// ignored, and one named twice, such as a source shared by two function channels, counts once.
void AddCaptureChannel(uint8_t ch) {
  const uint16_t bit = BitMask16(ch);
  if (bit == 0 || (CaptureChannelMask & bit)) return;
  CaptureChannelMask = static_cast<uint16_t>(CaptureChannelMask | bit);
  ++CaptureWordsPerScan;
}

}  // namespace

void ApplyDisplayTriggerSettings() {
  LoadDisplayTriggerSettings();
  const uint8_t ch = TriggerWorking.Channel < kScaleChannelCount ? TriggerWorking.Channel : 0;
  const float bottom = ChannelMinTable[ch];
  const float top = ChannelMaxTable[ch];
  // Level -100 is the bottom of the range, 0 the middle and 100 the top: with a range of -10 to
  // 10, level 50 gives -10 + 20 x 150 / 200 = 5.
  TriggerLevelRaw = ValueToRawWord(ch, bottom + (top - bottom) * (TriggerWorking.Level + 100) / 200.0f);
  TriggerSecondWord = 0;
  TriggerTimeoutCounter = kTriggerTimeoutRows;
  ArmDisplayTrigger();
}

void ArmDisplayTrigger() {
  TraceRingNewest = 0;
  TraceRingHead = 0;
  ChartTriggerState = kChartTriggerArmed;
  SweepCaptured = 0;
  const int position = TriggerWorking.Position <= 10 ? TriggerWorking.Position : 10;
  // The two parts add up to Rows(): with 1000 rows and position 3, 700 rows follow the crossing
  // and 300 precede it. Position 10 would leave none after it, so at least one is kept.
  int after = (10 - position) * Rows() / 10;
  if (after < 1) after = 1;
  RowsAfterCrossing = static_cast<uint16_t>(after);
  RowsBeforeTest = static_cast<uint16_t>(Rows() - after);
  // Set before the capture is prepared, because PrepareDisplayTriggerCapture may clear it again;
  // that call also reads RowsAfterCrossing.
  LevelTestEnabled = 1;
  if (TimeBaseIndex < 23 && ChartSubMode == 0) {
    ChartTriggerCapturing = 1;
    PrepareDisplayTriggerCapture();
  } else {
    ChartTriggerCapturing = 0;
  }
}

void PrepareDisplayTriggerCapture() {
  CaptureChannelMask = 0;
  CaptureWordsPerScan = 0;
  const ChannelSelection& valid = Setup.ValidChannels;
  for (int ch = 0; ch < kLogicSlot; ++ch)
    if (ChannelSetTest(valid.Set, static_cast<uint8_t>(ch))) AddCaptureChannel(static_cast<uint8_t>(ch));
  if (valid.FunctionChannelsOn) {
    for (int n = 0; n < 40; ++n) {
      if (!ChannelSetTest(valid.Set, static_cast<uint8_t>(204 + n))) continue;
      if (Setup.FunctionChannelOn[n] == 1) {
        AddCaptureChannel(static_cast<uint8_t>(204 + n));
      } else {
        // A function channel that is not captured itself needs both of its source channels in the
        // scan.
        AddCaptureChannel(Setup.FunctionSourceA[n]);
        AddCaptureChannel(Setup.FunctionSourceB[n]);
      }
    }
  }
  if (valid.LogicChannelsOn) AddCaptureChannel(kLogicSlot);
  // Without a word per scan the page count below would wrap below zero.
  if (CaptureWordsPerScan == 0) AddCaptureChannel(0);

  // Pre-trigger and post-trigger scans together fill the 2048 of the capture: 700 after the
  // crossing leave 1348 before it.
  CaptureReleaseMark = kCaptureScans - RowsAfterCrossing;
  SetFpgaStatusWord(plat::hw::kStatusSamplingIndex, static_cast<uint16_t>(TimeBaseIndex - 19));
  SetFpgaStatusWord32(plat::hw::kStatusBlockStart, 0);
  SetFpgaStatusWord(plat::hw::kStatusRecordedMask, static_cast<uint16_t>(CaptureChannelMask * 2));
  SetFpgaStatusWord32(plat::hw::kStatusScansPerBlock, kCaptureScans);
  SetFpgaStatusWord32(plat::hw::kStatusPreTrigger, static_cast<uint32_t>(CaptureReleaseMark));
  SetFpgaStatusWord32(plat::hw::kStatusPostTrigger, RowsAfterCrossing);
  const uint32_t words = static_cast<uint32_t>(CaptureWordsPerScan) * kCaptureScans;
  SetFpgaStatusWord(plat::hw::kStatusLastPageBytes, 1024);
  // The word total is a multiple of 2048, so the division is exact: 3 words per scan give 6144
  // words, 6 pages, and (6 - 1) x 2 = 10 is written.
  SetFpgaStatusWord(plat::hw::kStatusWholePages, static_cast<uint16_t>((words / 1024 - 1) * 2));
  WriteSlowChannelMask();
  const uint8_t ch = TriggerWorking.Channel;
  if (IsFastPathChannel(ch)) {
    SetFpgaChannelWord(0, ch, TriggerLevelRaw);
    SetFpgaChannelWord(1, ch, TriggerLevelRaw);
    LevelTestEnabled = 0;  // the FPGA tests the level itself
  }
  for (int w : {40, 41, 42, 43, 36}) SetFpgaStatusWord(w, 0);
  SetFpgaStatusWord(kStatusChannelMaskBase, BitMask16(ch));
  if (TriggerWorking.Edge != 0) SetFpgaStatusWord(plat::hw::kStatusFallingMaskBase, BitMask16(ch));
  AcqModeShadow = 3;
  SetFpgaStatusWord(kStatusAcqMode, AcqModeShadow);
  FpgaWriteAddress = 0;
  PulseAcqControlBit(kAcqRestart);
  SetAcqControlBit(kAcqRun, true);
  // 200 ticks of 5 ms: after one second CheckDisplayTriggerCapture forces the trigger.
  CaptureTimeLimit = Tick5msCount + kCaptureTicks;
}

void CheckDisplayTriggerColumns() {
  if (Shared(Setup.NetworkModeRequest) == 1) {
    CountDownDisplayTrigger();
    return;
  }
  if (CapturedSweepShown == 0 || ChartTriggerCapturing != 0) return;
  if (ChartTriggerState < kChartTriggerArmed || ChartTriggerState > kChartTriggerFired) return;
  if (ChartTriggerState == kChartTriggerFired) {
    // Rows written after the crossing are counted here; ArmDisplayTrigger sets the count afresh
    // for the next sweep.
    if (RowsAfterCrossing > 0) --RowsAfterCrossing;
    if (RowsAfterCrossing == 0) {
      ChartTriggerState = kChartTriggerCaptured;
      SweepCaptured = 1;
    }
    return;
  }
  if (RowsBeforeTest > 0) {
    --RowsBeforeTest;
    return;
  }
  if (TriggerTimeoutCounter > 0) --TriggerTimeoutCounter;
  // The timeout runs only once the rows before the crossing are filled, and fires on the 1000th
  // tested row if no crossing came.
  bool fire = TriggerTimeoutCounter == 0;
  if (LevelTestEnabled) {
    const uint8_t ch = TriggerWorking.Channel < kMeasuredChannels ? TriggerWorking.Channel : 0;
    const bool above = RawChannelWords[ch] > TriggerLevelRaw;
    // Rising wants the word above the level, falling wants it at or below.
    bool cond = above != (TriggerWorking.Edge != 0);
    // In a memory acquisition without network analysis this leaves only the timeout to fire.
    if (MemoryAcquisition() && Shared(Setup.NetworkAnalysisMode) != 1) cond = false;
    // The condition must first be seen false, then true on a later row, so a signal already past
    // the level when armed does not fire.
    if (ChartTriggerState == kChartTriggerArmed && !cond)
      ChartTriggerState = kChartTriggerWaiting;
    else if (ChartTriggerState == kChartTriggerWaiting && cond)
      fire = true;
  }
  if (fire) {
    TriggerTimeoutCounter = kTriggerTimeoutRows;
    ChartTriggerState = kChartTriggerFired;
  }
}

void CheckDisplayTriggerCapture() {
  if (Shared(Setup.NetworkModeRequest) == 1) {
    CheckFastDisplayTrigger();
    return;
  }
  if (CapturedSweepShown == 0 || ChartTriggerCapturing == 0) return;
  if (ChartTriggerState < kChartTriggerArmed || ChartTriggerState > kChartTriggerFired) return;
  if (static_cast<int64_t>(FpgaStatusWord32(plat::hw::kStatusWritePointer)) > CaptureReleaseMark) {
    PulseAcqControlBit(kAcqTriggerMark);
    TriggerControlShadow[1] = static_cast<uint16_t>(TriggerControlShadow[1] | 1);
    SetFpgaStatusWord(kStatusTriggerControl + 1, TriggerControlShadow[1]);
  }
  if (FpgaStatusWord(kStatusAcqStatus) & kAcqStatusRunning) {
    // Forcing the trigger does not end the sweep here; it counts as captured only when a later
    // call finds the running bit cleared.
    if (Tick5msCount > CaptureTimeLimit) SetAcqControlBit(kAcqTrigger, true);
    return;
  }
  ChartTriggerState = kChartTriggerCaptured;
  SweepCaptured = 1;
}

void ShowTriggeredSweep() {
  if (SweepCaptured == 0) return;
  UnrollTraceRing();
  const int rows = Rows();
  if (Shared(Setup.NetworkAnalysisMode) == 1) {
    const float hz = NetworkFundamentalHz();
    const int factor = hz >= 40.0f ? 5 : hz >= 20.0f ? 4 : 2;
    // The stretch writes ahead of the rows it reads, so it must read from a copy.
    std::memcpy(TraceRingCopy, TraceRing, sizeof TraceRing);
    for (int k = 0; k < rows / factor; ++k) {
      const uint16_t* a = TraceRingCopy[k];
      const uint16_t* b = TraceRingCopy[k + 1 < rows ? k + 1 : k];
      for (int j = 0; j < factor; ++j)
        for (int c = 0; c < kTraceRowWords; ++c)
          TraceRing[factor * k + j][c] = static_cast<uint16_t>(a[c] + (static_cast<int32_t>(b[c]) - a[c]) * j / factor);
    }
  }
  if (ChartTriggerCapturing == 1 && CaptureWordsPerScan > 0) {
    const int32_t words = CaptureWordsPerScan;
    const int32_t memory = words * kCaptureScans;
    // The pointer is rounded down to a whole scan, then moved back 1003 scans. With 3 words per
    // scan, pointer 1000 gives 999 - 3009 = -2010, and adding 6144 gives 4134. One addition is
    // enough because 1003 is less than 2048.
    int32_t address =
        static_cast<int32_t>(FpgaStatusWord32(plat::hw::kStatusWritePointer)) / words * words - words * kSweepLookBack;
    if (address < 0) address += memory;
    for (int r = 0; r < rows; ++r) {
      for (int slot = 0; slot <= kLogicSlot; ++slot) {
        // Words are taken in ascending slot order and the address moves only for captured slots;
        // the logic word goes to the row's last column.
        if (!(CaptureChannelMask & BitMask16(static_cast<uint8_t>(slot)))) continue;
        TraceRing[r][slot == kLogicSlot ? kTraceRowWords - 1 : slot] = FpgaRead(static_cast<uint32_t>(address));
        if (++address >= memory) address = 0;
      }
    }
    TraceRingNewest = static_cast<int16_t>(rows - 1);
  }
  ResetChartTimeBase();
  ClearChartBuffers();
  DrawNewChartColumns();
  // The copy must come before arming, which rewinds the ring so that new columns overwrite the
  // sweep.
  std::memcpy(TraceRingCopy, TraceRing, sizeof TraceRing);
  ArmDisplayTrigger();
}

void RestoreSweepBackup() {
  if (CapturedSweepShown == 0) return;
  UploadPendingFpgaTable();
  CapturedSweepShown = 0;
  std::memcpy(TraceRing, TraceRingCopy, sizeof TraceRing);
  MarkRingFull();
  ChartTriggerState = kChartTriggerIdle;
  SweepCaptured = 0;
}

void DisarmDisplayTrigger() {
  UploadPendingFpgaTable();
  // When idle the acquisition control word is left alone; otherwise all of its bits are cleared.
  if (ChartTriggerState == kChartTriggerIdle) return;
  ChartTriggerState = kChartTriggerIdle;
  // The capture of the FPGA stops.
  AcqControlShadow = 0;
  SetFpgaStatusWord(kStatusAcqControl, AcqControlShadow);
  MarkRingFull();
  SweepCaptured = 0;
}

void ResetDisplayTriggerState() {
  TriggerWorking = {};
  ChartTriggerState = kChartTriggerIdle;
  SweepCaptured = 0;
  TriggerLevelRaw = RowsBeforeTest = RowsAfterCrossing = 0;
  TriggerTimeoutCounter = kTriggerTimeoutRows;
  LevelTestEnabled = ChartTriggerCapturing = CaptureWordsPerScan = 0;
  CaptureChannelMask = 0;
  CaptureReleaseMark = 0;
  CaptureTimeLimit = 0;
  TraceRingNewest = kTraceRingRows - 1;
  TriggerSecondWord = 0;
}
