// Peak tracking, the trace columns of the live chart and the power-network
// display trigger.
#include "acquisition/peak_tracking.h"

#include <algorithm>
#include <iterator>
#include <type_traits>

#include "acquisition/channel_scales.h"
#include "acquisition/display_trigger.h"
#include "acquisition/fpga_port.h"
#include "acquisition/frame_chain.h"
#include "acquisition/frame_input.h"
#include "acquisition/function_channels.h"
#include "acquisition/memory_blocks.h"
#include "acquisition/module_bus.h"
#include "acquisition/recorder_state.h"
#include "acquisition/replay_window.h"
#include "acquisition/run_display.h"
#include "acquisition/sample_periods.h"
#include "acquisition/trace_columns.h"
#include "acquisition/trace_ring.h"
#include "chart/chart_render.h"
#include "chart/chart_services.h"
#include "chart/display_trigger.h"
#include "core/channel_set.h"
#include "core/engine_locks.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/startup.h"
#include "recording/gonogo_template.h"
#include "recording/recording_services.h"
#include "settings/display_texts.h"

uint16_t PeakMax[kPeakChannels] = {};
uint16_t PeakMin[kPeakChannels] = {};
uint8_t PeakDirection[kPeakChannels] = {};
uint16_t LogicBaseline = 0;
uint16_t LogicChangeMask = 0;
uint8_t EdgeMarkRequest = 0;

double NextColumnTime = 0.0;
uint32_t RunColumnCounter = 0;
uint32_t TraceTimeBase = 0;
// Code here reads words 0..203 and word 244 through this pointer, so a source must be a full
// record and not a bare channel array.
const uint16_t* TraceValueSource = RawChannelWords;
uint8_t NetworkTraceSource = 0;
uint8_t TemplateCheckOn = 0;
std::atomic<uint8_t> XyPointRequest{0};

// A sweep goes from off to armed in StartDisplayTriggerSweep and from armed to complete in one of
// the two check functions. DisplayTriggerDone is raised together with complete, and
// TriggerOwnsRing reads it to stop the column steps.
uint8_t DisplayTriggerState = kNetworkTriggerOff;
uint8_t DisplayTriggerDone = 0;
// In the slow mode this counts down the calls left until the sweep is complete. In the fast mode
// it keeps its start value, which is handed to the FPGA as the number of scans after the trigger.
uint16_t PostTriggerCountdown = 0;
uint16_t DisplayTriggerLevelWord = 0;
uint8_t DisplayTriggerFastMode = 0;
uint32_t FastTriggerTimeLimit = 0;
uint16_t FastChannelMask = 0;
uint8_t FastChannelCount = 0;
uint32_t PreTriggerScans = 0;

namespace {

// The alternation of the column interval at time-base index 24.
uint8_t IndexAlternation = 0;
// A run's column loop commits at most this many columns per frame.
constexpr uint32_t kMaxColumnsPerFrame = 32769;
constexpr int kTimeBaseAlternating = 24;

bool SignedPeaks() { return Shared(Setup.NetworkAnalysisMode) == 1; }

// Chooses between the run's column clock and the idle chart's. UpdatePeaksIfIdle asks the same
// question, so a replay adds no rows while a run fills the ring.
bool RecorderRunsTheRing() { return Shared(Prefs.RecorderState) != kRecorderIdle && LiveRecordView == 0; }

void TakeTraceSource() {
  if (!NetworkTraceSource) TraceValueSource = RawChannelWords;
}

// Nothing is tracked while a display trigger owns the ring.
bool TriggerOwnsRing() {
  // A slow network sweep leaves the ring to the column steps until it is done, so its columns
  // still arrive. A fast sweep owns the ring from the moment it is armed.
  if (Shared(Setup.NetworkModeRequest) == 1) return DisplayTriggerFastMode == 1 || DisplayTriggerDone != 0;
  return DisplayTriggerFastMode == 1 || ChartTriggerCapturing != 0 ||
         (CapturedSweepShown != 0 && ChartTriggerState == kChartTriggerCaptured);
}

}  // namespace

namespace {

// One word into a channel's extremes and the direction of the last one,
// the words compared as signed or not.
template <bool kSigned>
inline void StepPeak(uint16_t word, uint16_t& high, uint16_t& low, uint8_t& direction) {
  // The same bits order differently in the two modes: 0xFFFF against 0x0001 is above as unsigned
  // (65535) but below as signed (-1).
  auto above = [](uint16_t a, uint16_t b) {
    return kSigned ? static_cast<int16_t>(a) > static_cast<int16_t>(b) : a > b;
  };
  // A word equal to an extreme changes nothing, so the direction keeps telling which extreme came
  // last. On a flat signal both extremes are equal and the direction does not matter.
  if (above(word, high)) {
    high = word;
    direction = 1;
  } else if (above(low, word)) {
    low = word;
    direction = 0;
  }
}

template <bool kSigned>
inline void TrackPeak(uint16_t word, int channel) {
  StepPeak<kSigned>(word, PeakMax[channel], PeakMin[channel], PeakDirection[channel]);
}

template <bool kSigned>
void TrackPeaksOf(const uint16_t* record) {
  for (int ch = 0; ch < kPeakChannels; ++ch) TrackPeak<kSigned>(record[ch], ch);
}

// A run of one channel's words: the extremes and the direction are kept in
// locals and stored once (the words are never the extremes themselves).
template <bool kSigned>
void TrackPeaksStrided(const uint16_t* words, int32_t count, uint32_t stride, uint8_t channel) {
  uint16_t high = PeakMax[channel], low = PeakMin[channel];
  uint8_t direction = PeakDirection[channel];
  // A count of 0 or less skips the loop and stores the old extremes back unchanged.
  for (int32_t i = 0; i < count; ++i) StepPeak<kSigned>(words[static_cast<size_t>(i) * stride], high, low, direction);
  PeakMax[channel] = high;
  PeakMin[channel] = low;
  PeakDirection[channel] = direction;
}

// Calls run with the signedness of the words as a constant.
template <typename Run>
void WithSignedness(Run run) {
  // The mode is read once per call, so a change of the setup in the middle of a record cannot mix
  // signed and unsigned comparisons.
  if (SignedPeaks())
    run(std::true_type{});
  else
    run(std::false_type{});
}

}  // namespace

void TrackChannelPeak(uint16_t word, uint8_t channel) {
  if (channel >= kPeakChannels) return;
  WithSignedness([&](auto sign) { TrackPeak<sign()>(word, channel); });
}

void TrackChannelPeaks(const uint16_t* words, int32_t count, uint32_t stride, uint8_t channel) {
  if (channel >= kPeakChannels) return;
  WithSignedness([&](auto sign) { TrackPeaksStrided<sign()>(words, count, stride, channel); });
}

uint16_t SwapPeakExtremes(uint8_t channel) {
  if (channel >= kPeakChannels) return 0;
  // Both extremes end up at the newer one, which is then drawn one column later if nothing else
  // happens. With a minimum of 50, then a maximum of 300, this column returns 50 and the next
  // starts at 300/300. If the signal falls to 200 there, that column returns 300, so the spike is
  // not lost.
  if (PeakDirection[channel] == 1) {
    const uint16_t older = PeakMin[channel];
    PeakMin[channel] = PeakMax[channel];
    return older;
  }
  const uint16_t older = PeakMax[channel];
  PeakMax[channel] = PeakMin[channel];
  return older;
}

void InitChannelPeaks(const uint16_t* record) {
  // Equal extremes make the old direction harmless: whichever branch SwapPeakExtremes takes, it
  // finds the same word.
  for (int ch = 0; ch < kPeakChannels; ++ch) PeakMax[ch] = PeakMin[ch] = record[ch];
  LogicBaseline = record[kLogicWordIndex];
  LogicChangeMask = 0;
}

void TrackSamplePeaks(const uint16_t* record) {
  WithSignedness([&](auto sign) { TrackPeaksOf<sign()>(record); });
  UpdateLogicInputWord(record[kLogicWordIndex]);
}

void UpdateLogicInputWord(uint16_t word) {
  // The customer edition's bench marks in bits 14..15 are not part of this
  // system: the word is taken as it is.
  LogicChangeMask = static_cast<uint16_t>(LogicChangeMask | (LogicBaseline ^ word));
}

uint16_t SetLogicWordBaseline() {
  // A bit that changed is toggled even if it has gone back since. With a baseline of 0x0001 and a
  // pulse to 0x0003 and back, the mask is 0x0002 and this column gives 0x0003. The next column
  // sees 0x0001 differ from that baseline and returns to 0x0001, so the pulse is one column wide.
  LogicBaseline = static_cast<uint16_t>(LogicBaseline ^ LogicChangeMask);
  LogicChangeMask = 0;
  return LogicBaseline;
}

void CommitTraceColumn() {
  // The present record goes in before the extremes are taken, so a column holds at least one
  // sample even when several are committed in the same frame.
  TrackSamplePeaks(ViewReloadState != 0 ? ColumnValueWords : TraceValueSource);
  int row = TraceRingHead;
  // The column count can shrink below the stored head, and the head can be negative as a signed
  // value; either way writing restarts at row 0.
  if (row < 0 || row >= kTraceRingRows || row >= TraceColumnCount) row = 0;
  uint16_t* words = TraceRing[row];
  for (int ch = 0; ch < kPeakChannels; ++ch) words[ch] = SwapPeakExtremes(static_cast<uint8_t>(ch));
  words[kLogicWordIndex] = SetLogicWordBaseline();
  TraceRingNewest = static_cast<int16_t>(row);
  if (TemplateCheckOn == 1) CheckTemplateOnTrace();
  ++row;
  // The ring wraps at the smaller of the column count and the ring's capacity. With a count of 0,
  // each column lands in row 0.
  if (row >= TraceColumnCount || row >= kTraceRingRows) {
    row = 0;
    TraceRingWrapped = 1;
  }
  TraceRingHead = static_cast<int16_t>(row);
  CheckDisplayTriggerColumns();
}

float IdleColumnInterval(int32_t time_base_index, uint8_t sub_mode, uint8_t* alternation) {
  // A column count of 0 is taken as 1 to keep the division defined.
  const uint16_t columns = TraceColumnCount != 0 ? TraceColumnCount : 1;
  float t = sub_mode == 2 ? ChartColumnTime.load() : 10.0f * GetSamplePeriod(time_base_index) / columns;
  // With a base interval of 500 the result is 0 on one call and 1000 on the next. Without an
  // alternation pointer, the 500 is taken off and nothing is added back.
  if (time_base_index == kTimeBaseAlternating) {
    t -= 500.0f;
    if (alternation) {
      *alternation ^= 1;
      if (*alternation) t += 1000.0f;
    }
  }
  // An interval of 0 (every other column at index 24) would never double:
  // it stands for one column per millisecond frame.
  if (!(t > 0.0f)) t = 1000.0f;
  return t;
}

void ProcessDisplaySamples() {
  if (TriggerOwnsRing()) return;
  if (RecorderRunsTheRing()) {
    TakeTraceSource();
    // Times here are in frames while column times are in microseconds, hence the division by 1000
    // below.
    if (!(NextColumnTime > DisplayFrameCounter)) {
      // The first column of a run restarts the frame clock and the ring. This relies on the run
      // counter having been set to 0 beforehand, as ResetPeakTracking does.
      if (RunColumnCounter == 0) {
        DisplayFrameCounter = 0;
        TraceTimeBase = 0;
        TraceRingHead = 0;
        PlotRunning = 0;
      }
      // A column time of 0 (or not a number) would commit the loop's whole
      // bound every frame: it stands for one column per frame.
      const float ct = ChartColumnTime;
      const double column_time = ct > 0.0f ? ct : 1000.0;
      uint32_t n = 0;
      do {
        ++RunColumnCounter;
        // The due time is computed from the column number instead of being added up, so rounding
        // errors do not accumulate. At a column time of 250, frame 0 commits one column (next due
        // at 0.25) and frame 1 commits four (0.5, 0.75, 1.0, 1.25). When the loop stops at its
        // bound, the due time is still behind and the next frame carries on catching up.
        NextColumnTime = static_cast<double>(RunColumnCounter) * column_time / 1000.0 + TraceTimeBase;
        CommitTraceColumn();
      } while (!(NextColumnTime > DisplayFrameCounter) && ++n < kMaxColumnsPerFrame);
    } else {
      // Frames between two columns still feed the extremes; without this, peaks that fall between
      // columns would be missed.
      TrackSamplePeaks(TraceValueSource);
    }
    return;
  }
  if ((RecordViewActive == 1 && Setup.MemoryMode == 1) || PlotRunning != 0) return;
  TakeTraceSource();
  if (!(NextColumnTime > DisplayFrameCounter) && ChartSubMode != 1) {
    float t = IdleColumnInterval(TimeBaseIndex, ChartSubMode, &IndexAlternation);
    // Intervals shorter than a frame give extra columns at once: 500 commits one here and one
    // below, and the next is due a frame later. An interval of 1000 or more skips the loop, so
    // 3000 commits one column every three frames. The interval must be positive, or doubling would
    // never end it.
    for (; t < 1000.0f; t *= 2.0f) CommitTraceColumn();
    NextColumnTime = DisplayFrameCounter + t / 1000.0;
    CommitTraceColumn();
  } else {
    TrackSamplePeaks(TraceValueSource);
  }
}

void UpdatePeaksIfIdle() {
  if (!RecorderRunsTheRing()) CommitTraceColumn();
}

void ResetPeakTracking() {
  // The frame chain counts and tracks these on the tick thread, under the
  // channel set-up lock; the record view resets them from the background.
  CriticalSectionHold hold(ChannelSetupLock);
  TraceRingHead = 0;
  TraceColumnCounter = 0;
  TraceTimeBase = 0;
  DisplayFrameCounter = 0;
  RunColumnCounter = 0;
  NextColumnTime = 0.0;
  PlotRunning = 0;
  IndexAlternation = 0;
  // Starting from the source's present words keeps extremes from before the reset out of the first
  // new column.
  InitChannelPeaks(TraceValueSource);
  ResetTraceColumnState();
}

void UpdateXyTraceIfDue() {
  if (Shared(Setup.GraphType) != 1 || MemoryOutputActive != 0) return;
  // The request is tested here but not cleared by this function.
  if (XyPointRequest.load(std::memory_order_relaxed) == 0) return;
  UpdateXyFromLiveValues();
}

// ---- the power-network display trigger ----

void PrepareDisplayTrigger() {
  LoadDisplayTriggerSettings();
  // The factor is 100/200, which puts the level halfway up channel 0's range: 0 to 5 gives 2.5.
  // The word must be ready before the sweep starts, since arming the fast mode writes it to the
  // FPGA.
  const float level = ChannelMinTable[0] + (ChannelMaxTable[0] - ChannelMinTable[0]) * (0 + 100) / 200;
  DisplayTriggerLevelWord = ValueToRawWord(0, level);
  RunColumnCounter = 0;
  StartDisplayTriggerSweep();
}

void StartDisplayTriggerSweep() {
  TraceRingHead = 0;
  DisplayTriggerState = kNetworkTriggerArmed;
  DisplayTriggerDone = 0;
  // Must be set before ArmFastDisplayTrigger, which splits its block of scans by this count.
  PostTriggerCountdown = TraceColumnCount;
  if (TimeBaseIndex < 23 && ChartSubMode == 0) {
    DisplayTriggerFastMode = 1;
    ArmFastDisplayTrigger();
  } else {
    DisplayTriggerFastMode = 0;
  }
}

void ArmFastDisplayTrigger() {
  FastTriggerTimeLimit = Tick5msCount + 100;
  SetFpgaStatusWord(plat::hw::kStatusSamplingIndex, static_cast<uint16_t>(TimeBaseIndex - 19));
  SetFpgaStatusWord32(plat::hw::kStatusBlockStart, 0);

  FastChannelMask = 0;
  FastChannelCount = 0;
  for (int ch = 0; ch < kPeakChannels; ++ch) {
    if (!ChannelSetTest(Setup.ValidChannels.Set, static_cast<uint8_t>(ch))) continue;
    FastChannelMask = static_cast<uint16_t>(FastChannelMask | BitMask16(static_cast<uint8_t>(ch)));
    ++FastChannelCount;
  }
  if (Shared(Setup.ValidChannels.LogicChannelsOn) != 0) {
    FastChannelMask = static_cast<uint16_t>(FastChannelMask | BitMask16(204));
    ++FastChannelCount;
  }
  // Recording no channel would make the word count 0 and the page count below would wrap under
  // zero, so channel 0 is recorded instead.
  if (FastChannelCount == 0) {
    FastChannelMask = BitMask16(0);
    FastChannelCount = 1;
  }
  SetFpgaStatusWord(plat::hw::kStatusRecordedMask, static_cast<uint16_t>(FastChannelMask * 2));

  // Both parts add up to the block of 1024 scans: 500 columns leave 524 scans before the trigger.
  // The count must not exceed 1024, or this unsigned difference wraps.
  PreTriggerScans = 1024u - PostTriggerCountdown;
  SetFpgaStatusWord32(plat::hw::kStatusScansPerBlock, 1024);
  SetFpgaStatusWord32(plat::hw::kStatusPreTrigger, PreTriggerScans);
  SetFpgaStatusWord32(plat::hw::kStatusPostTrigger, PostTriggerCountdown);

  const uint32_t words = static_cast<uint32_t>(FastChannelCount) * 1024u;
  uint32_t q = words / 1024u;
  uint32_t r = words % 1024u;
  // A full last page is counted as the last page and not among the whole ones. Three channels make
  // 3072 words, so q goes from 3 to 2 and r from 0 to 1024, and the words written are 1024 and 4.
  if (r == 0) {
    q -= 1;
    r = 1024;
  }
  SetFpgaStatusWord(plat::hw::kStatusLastPageBytes, static_cast<uint16_t>(r));
  SetFpgaStatusWord(plat::hw::kStatusWholePages, static_cast<uint16_t>(q * 2));
  WriteSlowChannelMask();

  TriggerControlShadow[0] = 2;
  SetFpgaStatusWord(kStatusTriggerControl, TriggerControlShadow[0]);
  if (IsFastPathChannel(0)) {
    SetFpgaChannelWord(0, 0, DisplayTriggerLevelWord);
    SetFpgaChannelWord(1, 0, DisplayTriggerLevelWord);
  }
  for (int w : {40, 41, 42, 43, 36}) SetFpgaStatusWord(w, 0);
  SetFpgaStatusWord(kStatusChannelMaskBase, BitMask16(0));

  AcqModeShadow = 3;
  SetFpgaStatusWord(kStatusAcqMode, AcqModeShadow);
  FpgaWriteAddress = 0;
  PulseAcqControlBit(kAcqRestart);
  // The run bit comes last, once the block layout, trigger level and mode are written and the
  // restart has been pulsed.
  SetAcqControlBit(kAcqRun, true);
}

void CheckFastDisplayTrigger() {
  if (Shared(Setup.NetworkModeRequest) != 1 || CapturedSweepShown == 0) return;
  if (DisplayTriggerState != kNetworkTriggerArmed || DisplayTriggerFastMode != 1) return;
  // The trigger is enabled after more than the pre-trigger scans have been written, so that the
  // part before it is filled. The mark is pulsed again at each later check that gets this far.
  if (FpgaStatusWord32(plat::hw::kStatusWritePointer) > PreTriggerScans) {
    PulseAcqControlBit(kAcqTriggerMark);
    TriggerControlShadow[0] = static_cast<uint16_t>(TriggerControlShadow[0] | 1);
    SetFpgaStatusWord(kStatusTriggerControl, TriggerControlShadow[0]);
  }
  // One look per check (the chart's page timer calls again): a capture that
  // does not end is forced once its time is up.
  if (FpgaStatusWord(kStatusAcqStatus) & kAcqStatusRunning) {
    // Forcing the trigger does not finish the sweep: a later check does, once the running bit has
    // gone.
    if (Tick5msCount > FastTriggerTimeLimit) SetAcqControlBit(kAcqTrigger, true);
    return;
  }
  DisplayTriggerState = kNetworkSweepComplete;
  DisplayTriggerDone = 1;
}

void CountDownDisplayTrigger() {
  if (CapturedSweepShown == 0 || DisplayTriggerState != kNetworkTriggerArmed || DisplayTriggerFastMode == 1) return;
  // The test for zero keeps the unsigned count from wrapping; a sweep that starts with 0 columns
  // is complete at the first call.
  if (PostTriggerCountdown > 0) --PostTriggerCountdown;
  if (PostTriggerCountdown == 0) {
    DisplayTriggerState = kNetworkSweepComplete;
    DisplayTriggerDone = 1;
  }
}

void ResetPeakTrackingState() {
  // The trace ring, its head and the frame counter keep their values here; ResetPeakTracking is
  // what puts the head and the frame counter back to 0.
  std::fill(std::begin(PeakMax), std::end(PeakMax), 0);
  std::fill(std::begin(PeakMin), std::end(PeakMin), 0);
  std::fill(std::begin(PeakDirection), std::end(PeakDirection), 0);
  LogicBaseline = LogicChangeMask = 0;
  EdgeMarkRequest = 0;
  NextColumnTime = 0.0;
  RunColumnCounter = TraceTimeBase = 0;
  TraceValueSource = RawChannelWords;
  NetworkTraceSource = TemplateCheckOn = 0;
  XyPointRequest = 0;
  IndexAlternation = 0;
  DisplayTriggerState = kNetworkTriggerOff;
  DisplayTriggerDone = DisplayTriggerFastMode = 0;
  PostTriggerCountdown = DisplayTriggerLevelWord = 0;
  FastTriggerTimeLimit = PreTriggerScans = 0;
  FastChannelMask = 0;
  FastChannelCount = 0;
}
