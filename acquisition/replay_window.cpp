// The replay window: window clamp and column time, window to words, the quick
// column pass, the envelope pass and the view steps, the XY rendering of the
// window and the synchronised sample-memory reads.
#include "acquisition/replay_window.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "acquisition/acquisition_config.h"
#include "acquisition/block_descriptor.h"
#include "acquisition/channel_scales.h"
#include "acquisition/fpga_port.h"
#include "acquisition/memory_blocks.h"
#include "acquisition/module_bus.h"
#include "acquisition/peak_tracking.h"
#include "acquisition/recorder_state.h"
#include "acquisition/replay_range.h"
#include "acquisition/run_display.h"
#include "chart/chart_layout.h"
#include "chart/chart_render.h"
#include "chart/chart_services.h"
#include "chart/display_trigger.h"
#include "core/background.h"
#include "core/channel_set.h"
#include "core/engine_locks.h"
#include "core/main_window.h"
#include "core/prefs_block.h"
#include "core/realtime_save.h"
#include "core/setup_block.h"
#include "core/startup.h"
#include "core/text_export.h"
#include "platform/os/clock.h"
#include "recording/float_compare.h"
#include "recording/recording_services.h"
#include "recording/replay_cursors.h"
#include "recording/replay_samples.h"
#include "settings/display_texts.h"
#include "settings/settings_services.h"

std::atomic<uint8_t> WaitingForReadFlag = 0;
std::atomic<uint8_t> ReplayViewComplete = 0;
uint64_t WindowFirstWord = 0;
uint64_t WindowWords = 0;
uint64_t VisibleScans = 0;
uint64_t ZoomWindowWords = 0;
uint64_t ReplayReadAddress = 0;
int16_t ReplayColumn = 0;
uint16_t ReplayWordBuffer[kReplayChunkWords] = {};
uint16_t ColumnValueWords[kTraceRowWords] = {};
uint16_t LogicColumnWord = 0;
uint8_t HighestRecordedChannel = 0;
uint64_t ReplayWordsDone = 0;
uint32_t ReplayStepTick = 0;
uint8_t ProgressiveReplayPending = 0;
uint32_t ReplayStarting = 0;
uint8_t ReplayPopupShown = 0;
int16_t ReadProgressStep = 0;
std::atomic<uint8_t> ReplayProgress{0};
uint8_t ReplayProgressIgnore = 0;
uint32_t FpgaReadMismatchCount = 0;
float TriggerTimeOffset = 0.0f;
uint8_t MarkerTextEntryOpen = 0;

namespace {

constexpr uint32_t kPartialDisplayMs = 2000;
constexpr int kBurstWords = 100;
constexpr int kXyScansPerCall = 1000;
// The XY step's hand-over queue holds more steps than this.
constexpr int kXyDrawEveryScans = 64;

uint8_t Wps() {
  if (WordsPerScan == 0) WordsPerScan = 1;
  return WordsPerScan;
}

int64_t BlockLength() { return static_cast<int64_t>(BlockEndAddress) - static_cast<int64_t>(BlockStartAddress); }

// An address at or past the block end moves back by the block length.
uint64_t WrapAddress(uint64_t a) {
  const int64_t len = BlockLength();
  if (len > 0 && a >= BlockEndAddress) a -= static_cast<uint64_t>(len);
  return a;
}

uint16_t Columns() { return TraceColumnCount != 0 ? TraceColumnCount : 1; }

bool RecordedChannel(int ch) { return ChannelSetTest(CurrentBlock.BlockChannels.Set, static_cast<uint8_t>(ch)) != 0; }

bool FastSampleMemoryRun() { return FastAcquisitionMode == 1 && SampleSource == 0; }

// One synchronised attempt: the memory-read request pulsed, then read().
// It repeats while the sample memory is busy or a real-time copy came in
// between, at most kFpgaBusyRepeats times (nothing in this design clears the
// busy bit).
template <typename Read>
void ReadSynchronised(Read&& read) {
  for (int i = 0; i < kFpgaBusyRepeats; ++i) {
    {
      CriticalSectionHold lock(FpgaAccessLock);
      RealtimeDataReady = 0;
      PulseAcqControlBit(kAcqMemoryRead);
      read();
    }
    if (!FpgaMemoryBusy() && RealtimeDataReady == 0) return;
  }
  ++FpgaBusyGiveUps;
}

void FindHighestRecordedChannel() {
  HighestRecordedChannel = 0;
  for (int ch = 0; ch < kPeakChannels; ++ch)
    if (RecordedChannel(ch)) HighestRecordedChannel = static_cast<uint8_t>(ch);
}

void PartialDisplay() {
  const uint32_t now = plat::TickCount();
  if (now - ReplayStepTick <= kPartialDisplayMs) return;
  const int16_t head = TraceRingHead;
  const int32_t counter = TraceColumnCounter;
  TraceRingHead = static_cast<int16_t>(Columns() - 1);
  TraceColumnCounter = 0;
  RefreshTraceArea(1);
  SetReplayProgress(static_cast<uint8_t>(counter * 100 / Columns()));
  if (CursorRedrawFlag) DrawAllCursors(Shared(Prefs.RecorderState) == kRecorderIdle ? 4 : 2);
  ClearOverlayWindowFlag();
  TraceRingHead = head;
  TraceColumnCounter = counter;
  ReplayStepTick = now;
}

// The n words from WindowFirstWord on into ReplayWordBuffer.
void ReadChunk(int64_t n) {
  if (FastSampleMemoryRun()) {
    for (int64_t off = 0; off < n; off += kBurstWords) {
      CriticalSectionHold lock(FpgaAccessLock);
      ReadFpgaMemoryBurst(static_cast<uint8_t>(std::min<int64_t>(kBurstWords, n - off)), static_cast<int16_t>(off));
    }
    return;
  }
  if (SampleSource == 2) {
    // The record file's words, a run of consecutive addresses at a time: a
    // run ends only where the window goes round at the block end.
    const int64_t len = BlockLength();
    for (int64_t i = 0; i < n;) {
      const uint64_t x = WindowFirstWord + static_cast<uint64_t>(i);
      int64_t run = n - i;
      if (len > 0 && x < BlockEndAddress) run = std::min<int64_t>(run, static_cast<int64_t>(BlockEndAddress - x));
      ReadReplaySamples(WrapAddress(x), static_cast<size_t>(run), &ReplayWordBuffer[i]);
      i += run;
    }
    return;
  }
  for (int64_t i = 0; i < n; ++i) {
    const uint64_t a = WrapAddress(WindowFirstWord + static_cast<uint64_t>(i));
    switch (SampleSource) {
      case 1:
        ReplayWordBuffer[i] = FpgaReadAny(a);  // the real-time ring, bounded by its size
        break;
      case 2: ReplayWordBuffer[i] = ReadReplaySample(a); break;
      default: {
        CriticalSectionHold lock(FpgaAccessLock);
        ReplayWordBuffer[i] = FpgaRead(static_cast<uint32_t>(a));
      }
    }
  }
}

// One envelope step's chunk: its words (whole scans), its scans, and whether
// it ends before the column does.
struct ChunkPlan {
  int64_t words = 0;
  int32_t scans = 0;
  bool partial = false;
};

ChunkPlan PlanChunk() {
  const uint8_t wps = Wps();
  const int64_t len = BlockLength();
  const int64_t first = static_cast<int64_t>(WindowFirstWord);
  ChunkPlan plan;
  int64_t e = static_cast<int64_t>(ReplayReadAddress) +
              (static_cast<int64_t>(TraceColumnCounter) + 1) * static_cast<int64_t>(ZoomWindowWords) / Columns();
  // A column that ends exactly at the block end ends there: only an end past
  // it goes round to the block start.
  if (e > static_cast<int64_t>(BlockEndAddress)) {
    e -= len;
    if (e < first) {
      e = static_cast<int64_t>(BlockStartAddress);
      plan.partial = true;
    }
  }
  int64_t n = e - first;
  if (n < 0) n += len;
  if (n > kReplayChunkWords || n < 0) {
    n = kReplayChunkWords;
    plan.partial = true;
  }
  plan.scans = static_cast<int32_t>(n / wps);
  plan.words = static_cast<int64_t>(plan.scans) * wps;
  return plan;
}

// The chunk read into ReplayWordBuffer: the envelopes of its scans, and the
// column it completes.
void TrackChunk(const ChunkPlan& plan) {
  const uint8_t wps = Wps();
  const int32_t k = plan.scans;
  const int64_t n = plan.words;
  if (k > 0) {
    int j = 0;
    for (int ch = 0; ch < kPeakChannels; ++ch) {
      if (!RecordedChannel(ch)) continue;
      if (ch <= HighestRecordedChannel) {
        TrackChannelPeaks(&ReplayWordBuffer[j], k, wps, static_cast<uint8_t>(ch));
        ColumnValueWords[ch] = ReplayWordBuffer[j + static_cast<int64_t>(k - 1) * wps];
      }
      ++j;
    }
    if (CurrentBlock.BlockChannels.LogicChannelsOn && j < wps) {
      for (int32_t i = 0; i < k; ++i) {
        LogicColumnWord = ReplayWordBuffer[j + static_cast<int64_t>(i) * wps];
        UpdateLogicInputWord(LogicColumnWord);
      }
      ColumnValueWords[kLogicWordIndex] = LogicColumnWord;
    }
  }

  if (ViewReloadState == kReplayEnvelopeFirst) {
    ViewReloadState = kReplayEnvelope;
    InitChannelPeaks(ColumnValueWords);
  } else {
    if (ViewReloadState == kReplayEnvelope && !plan.partial) {
      if (TraceRingHead < static_cast<int16_t>(Columns() - 1)) UpdatePeaksIfIdle();
      ++TraceColumnCounter;
    }
    WindowFirstWord = WrapAddress(WindowFirstWord + static_cast<uint64_t>(n));
    ReplayWordsDone += static_cast<uint64_t>(n);
    if (ReplayWordsDone >= ZoomWindowWords || WindowFirstWord == ReplayDataEnd || n == 0)
      ViewReloadState = kReplayFinish;
    SetReplayProgress(static_cast<uint8_t>(std::min<int64_t>(TraceColumnCounter * 100 / Columns(), 100)));
  }
  PartialDisplay();
  RequestServiceTick();
}

}  // namespace

// ---- window clamp and column time ----

void UpdateReplayWindow() {
  const double scale = RecordLength;
  if (!(Prefs.ZoomStart > 0.0)) Prefs.ZoomStart = 0.0;
  if (Prefs.ZoomStart >= scale) Prefs.ZoomStart = scale - 1.0;
  if (Prefs.ZoomStart + Prefs.ZoomLength > scale) Prefs.ZoomLength = scale - Prefs.ZoomStart;
  const uint8_t wps = Wps();

  uint64_t scans = ScansPerBlock;
  if (SampleSource == 0) scans = (FpgaMemorySize >> std::min<uint8_t>(ActiveBlockExponent, 31)) / wps;
  const float period = CurrentBlock.BlockSamplePeriod;
  const float duration = FloatEqual(period, 0.0f) ? static_cast<float>(scans) : static_cast<float>(scans) * period;
  ChartColumnTime = static_cast<float>(static_cast<double>(duration / Columns()) * Prefs.ZoomLength / scale);

  float t = static_cast<float>(CurrentBlock.BlockTriggerPosition);
  if (Shared(Prefs.RecorderState) >= kRecorderTriggered) t -= static_cast<float>(BlockStartAddress);
  float w = static_cast<float>(Prefs.ZoomLength);
  if (FloatEqual(w, 0.0f)) w = 1.0f;
  // A block of no length places the trigger at its start.
  const int64_t len = BlockLength();
  const float span = len != 0 ? static_cast<float>(len) : 1.0f;
  {
    // The share of the window before the trigger, in the time the trace
    // area spans: microseconds, as the time axis and its labels take it
    // (they read it under this lock on the interface thread).
    CriticalSectionHold hold(ChannelSetupLock);
    TriggerTimeOffset = static_cast<float>(((t / span) * scale - Prefs.ZoomStart) / w * ChartScreenTime());
  }
  ComputeTimeAxisGraduation();
  if (Setup.TimeAxisMode == 1 && !FloatEqual(period, 0.0f)) return;
  auto phase = [](float step) {
    return FloatEqual(step, 0.0f)
               ? 0.0f
               : TriggerTimeOffset - static_cast<float>(static_cast<int64_t>(TriggerTimeOffset / step)) * step;
  };
  TimeAxisPhaseMajor = phase(MajorTimeStep);
  TimeAxisPhaseMinor = phase(MinorTimeStep);
  PostAppMessage(kMsgTimeBaseCaption);
}

void UpdatePulsesPerMm() {}

// ---- window to words ----

void ComputeReplaySampleRange() {
  const uint8_t wps = Wps();
  if (CurrentBlock.BlockWrapped == 1) {
    ReplayDataStart = CurrentBlock.BlockDataEnd;
    ReplayDataEnd = ReplayDataStart - wps;
  } else {
    ReplayDataStart = BlockStartAddress;
    ReplayDataEnd = CurrentBlock.BlockDataEnd;
  }
  if (ReplayDataEnd > BlockEndAddress) ReplayDataEnd = BlockStartAddress;
  const double u = static_cast<double>(ScansPerBlock) / RecordLength;
  WindowFirstWord = ReplayDataStart + static_cast<uint64_t>(wps) * static_cast<uint64_t>(u * Prefs.ZoomStart);
  WindowScans = std::max<uint64_t>(static_cast<uint64_t>(Prefs.ZoomLength * u), 1);
  WindowWords = WindowScans * wps;
  VisibleScans = WindowScans;
  if (CurrentBlock.BlockWrapped != 1 && SampleSource == 0 && WindowFirstWord + WindowWords > ReplayDataEnd)
    VisibleScans = static_cast<uint64_t>(
        std::max<int64_t>((static_cast<int64_t>(ReplayDataEnd) - static_cast<int64_t>(WindowFirstWord)) / wps, 0));
}

uint8_t ComputeReplayZoomSamples() {
  const uint8_t wps = Wps();
  const double u = static_cast<double>(ScansPerBlock) / RecordLength;
  WindowFirstWord = static_cast<uint64_t>(u * Prefs.ZoomStart) * wps + ReplayDataStart;
  ZoomWindowWords = static_cast<uint64_t>(Prefs.ZoomLength * u) * wps;
  ReplayReadAddress = WindowFirstWord;
  return Prefs.ZoomLength * u <= Columns() ? 1 : 0;
}

// ---- the quick column pass ----

void RedrawReplay() {
  if (ReplayViewComplete == 1) return;
  if (BlockOverlayDrawn == 1) DrawReplayTraces(1);
  DrawReplayTraces(0);
}

void DrawReplayTraces(uint8_t overlay) {
  ComputeReplaySampleRange();
  ReplayReadAddress = WindowFirstWord;
  if (WindowScans > kProgressiveReplayScans && ComputeReplayZoomSamples() == 0 && SampleSource == 2) {
    ProgressiveReplayPending = 1;
    return;
  }
  ReadProgressStep = 0;
  for (ReplayColumn = 0; ReplayColumn < static_cast<int16_t>(Columns()); ++ReplayColumn) {
    {
      // The trace ring is the tick's too: one column at a time under the
      // lock it holds for its frame input (the file is written outside it).
      CriticalSectionHold hold(ChannelSetupLock);
      LoadReplayColumns(overlay);
    }
    WriteRecordData();
  }
}

void LoadReplayColumns(uint8_t overlay) {
  const int c = ReplayColumn;
  uint16_t(*rows)[kTraceRowWords] = overlay == 1 ? OverlayRowBuffer : TraceRing;
  if (c == 0) {
    TraceRingHead = TraceRingNewest = static_cast<int16_t>(Columns() - 1);
    LoadBlockDescriptor(overlay == 1 ? OverlayBlockSlot : BlockSlot,
                        Shared(Prefs.RecorderState) == kRecorderIdle ? 1 : 0);
    std::memset(rows, 0, sizeof(uint16_t) * kTraceRingRows * kTraceRowWords);
    ComputeReplaySampleRange();
    ReplayReadAddress = WindowFirstWord;
  }
  if (c < 0 || c >= kTraceRingRows) return;
  const uint8_t wps = Wps();
  const int64_t s = static_cast<int64_t>(c) * static_cast<int64_t>(WindowScans) / Columns();
  uint64_t a = WrapAddress(WindowFirstWord + static_cast<uint64_t>(s) * wps);
  uint16_t* row = rows[c];
  if (SampleSource == 2) {
    // A record file: the scan's words come from the file's cache, a run of
    // consecutive addresses at a time, then go to their channels.
    uint16_t* slot[kPeakChannels + 1];
    uint32_t address[kPeakChannels + 1];
    int k = 0;
    for (int ch = 0; ch < kPeakChannels; ++ch) {
      row[ch] = 0;
      if (!RecordedChannel(ch)) continue;
      slot[k] = &row[ch];
      address[k++] = static_cast<uint32_t>(a);
      a = WrapAddress(a + 1);
    }
    if (CurrentBlock.BlockChannels.LogicChannelsOn) {
      slot[k] = &row[kLogicWordIndex];
      address[k++] = static_cast<uint32_t>(a);
      a = WrapAddress(a + 1);
    }
    uint16_t words[kPeakChannels + 1];
    for (int i = 0; i < k;) {
      int run = 1;
      while (i + run < k && address[i + run] == address[i] + static_cast<uint32_t>(run)) ++run;
      ReadReplaySamples(address[i], static_cast<size_t>(run), &words[i]);
      i += run;
    }
    for (int i = 0; i < k; ++i) *slot[i] = words[i];
  } else {
    for (int ch = 0; ch < kPeakChannels; ++ch) {
      if (!RecordedChannel(ch)) {
        row[ch] = 0;
        continue;
      }
      row[ch] = FetchSampleWordVerified(static_cast<uint32_t>(a));
      a = WrapAddress(a + 1);
    }
    if (CurrentBlock.BlockChannels.LogicChannelsOn) {
      row[kLogicWordIndex] = FetchSampleWordVerified(static_cast<uint32_t>(a));
      a = WrapAddress(a + 1);
    }
  }
  if (CurrentBlock.BlockWrapped != 1 && a > ReplayDataEnd) {
    TraceRingHead = TraceRingNewest = static_cast<int16_t>(c);
    TraceRingWrapped = 0;
    ReplayColumn = static_cast<int16_t>(Columns());
  }
  if (ReplayColumn >= static_cast<int16_t>(Columns())) {
    TraceColumnCounter = 0;
    TraceRingWrapped = 0;
  }
}

// ---- the envelope pass ----

void ReadReplayWindowSamples() {
  // The chunk's bounds and, after its read, its envelopes and the column it
  // completes are the trace ring's (see trace_ring.h): under its lock. The
  // read itself fills ReplayWordBuffer alone and is done outside it, so the
  // tick waits at most for one burst of the sample memory.
  ChunkPlan plan;
  {
    CriticalSectionHold hold(ChannelSetupLock);
    if (LegacyScreenId != kLegacyTraceScreen) ViewReloadState = kReplayIdle;
    if (Shared(Setup.GraphType) != 0) return;
    plan = PlanChunk();
  }
  ReadChunk(plan.words);
  CriticalSectionHold hold(ChannelSetupLock);
  TrackChunk(plan);
}

// ---- the view steps ----

void StepReplayView() {
  const uint8_t state = ViewReloadState;
  if (state == kReplayEnvelopeFirst || state == kReplayEnvelope) {
    if (ReplayStarting == 1) {
      ReplayStarting = 0;
      PostAppMessage(kMsgComputing);
    }
    ReadReplayWindowSamples();  // takes the ring's lock around its read
    return;
  }
  // The other steps place rows and positions of the trace ring, which the
  // tick commits its columns to: under its lock (trace_ring.h).
  CriticalSectionHold hold(ChannelSetupLock);
  switch (state) {
    case kReplayStart:
      ReplayStarting = 1;
      ReplayStepTick = plat::TickCount();
      ReplayProgressIgnore = 255;
      if (ComputeReplayZoomSamples() == 1) {
        ViewReloadState = kReplayIdle;
        ReplayViewComplete = 1;
      } else {
        if (CurrentBlock.BlockWrapped != 1 && WindowFirstWord > ReplayDataEnd) {
          ViewReloadState = kReplayIdle;
        } else {
          ViewReloadState = kReplayEnvelopeFirst;
          if (ProgressiveReplayPending == 1) {
            if (ReplayPopupShown == 0 && Shared(Prefs.RecorderState) == kRecorderIdle) {
              PostAppMessage(kMsgReadDone);
              ReplayPopupShown = 1;
            }
            ProgressiveReplayPending = 0;
            ReplayColumn = 0;
            ViewReloadState = kReplayQuickPass;
          }
        }
        TraceRingHead = 0;
        TraceColumnCounter = 0;
        ReplayWordsDone = 0;
      }
      FindHighestRecordedChannel();
      break;
    case kReplayQuickPass:
      ReplayStarting = 1;
      LoadReplayColumns(0);  // the first column reloads the block's channel scales too
      RequestServiceTick();
      if (ReplayColumn == 0) {
        ClearOverlayWindowFlag();
        WaitingForReadFlag = 0;
      } else if (ReplayColumn / 20 != ReadProgressStep) {
        const int v = WaitingForReadFlag + 2;
        WaitingForReadFlag = static_cast<uint8_t>(v > 98 ? 100 : v);
        ReadProgressStep = static_cast<int16_t>(ReplayColumn / 20);
      }
      ++ReplayColumn;
      if (ReplayColumn >= static_cast<int16_t>(Columns())) {
        if (ReplayPopupShown == 1) {
          PostAppMessage(kMsgRemoveTopPopup);
          ReplayPopupShown = 0;
        }
        ViewReloadState = kReplayStart;
        RefreshTraceArea(1);
      }
      break;
    case kReplayFinish:
      ViewReloadState = kReplayIdle;
      TraceColumnCounter = 0;
      SetReplayProgress(kReplayProgressDone);
      if (TraceRingHead == 0) TraceRingHead = static_cast<int16_t>(Columns() - 1);
      RefreshTraceArea(1);
      ReplayViewComplete = 1;
      break;
    default: break;
  }
}

// ---- the XY graph of the window ----

void RenderXyFromSampleMemory() {
  // ColumnValueWords and the window words are the trace ring's (trace_ring.h).
  // The column values and the XY step's last points are the live XY step's
  // too, which the tick runs under this lock: it is held throughout.
  CriticalSectionHold hold(ChannelSetupLock);
  if (ViewReloadState == kReplayStart) {
    // A new picture: its first point joins no earlier one.
    LastDrawnColumn = 65535;
    XyLastX = -1;
    ComputeReplaySampleRange();
    ReplayWordsDone = WindowScans;
    ViewReloadState = kReplayEnvelopeFirst;
  }
  if (ViewReloadState <= 3) return;
  const uint8_t wps = Wps();
  for (int scan = 0; scan < kXyScansPerCall; ++scan) {
    WindowFirstWord = WrapAddress(WindowFirstWord);
    {
      int j = 0;
      for (int ch = 0; ch < AnalogChannelCount && ch < kPeakChannels; ++ch) {
        if (!RecordedChannel(ch)) {
          ColumnValueWords[ch] = 0;
          continue;
        }
        ColumnValueWords[ch] =
            RawToDisplayWordWithSource(static_cast<uint8_t>(ch), FpgaReadAny(WindowFirstWord + j), 1);
        ++j;
      }
      PlotXyPoints();
    }
    // This runs on the interface thread, which draws the points the XY step
    // hands over: drawn as they come, so that none is dropped from the queue.
    if ((scan + 1) % kXyDrawEveryScans == 0) DrawQueuedXyPoints();
    WindowFirstWord += wps;
    if (WindowScans > 0) --WindowScans;
    if (WindowScans == 0 || WindowFirstWord == ReplayDataEnd) {
      ViewReloadState = kReplayIdle;
      SetReplayProgress(kReplayProgressDone);
      DrawQueuedXyPoints();
      PresentChartRegions();
      RedrawCursorsIfShown();
      ReplayWordsDone = 0;
      return;
    }
  }
  if (ReplayWordsDone != 0) {
    const uint8_t p =
        static_cast<uint8_t>(100 - static_cast<int>(static_cast<float>(WindowScans) * 100.0f / ReplayWordsDone));
    DrawQueuedXyPoints();
    if (p != ReplayProgressIgnore) {
      PresentChartRegions();
      SetReplayProgress(p);
    }
  }
}

// ---- sample-memory reads ----

uint16_t ReadFpgaMemoryWordSync(uint32_t address) {
  uint16_t word = 0;
  ReadSynchronised([&] { word = FpgaRead(address); });
  return word;
}

void ReadFpgaMemoryBurst(uint8_t n, int16_t offset) {
  if (offset < 0 || offset + n > kReplayChunkWords) return;
  ReadSynchronised([&] {
    const uint64_t start = WindowFirstWord + static_cast<uint64_t>(offset);
    FpgaSetReadAddressLocked(static_cast<uint32_t>(start));
    // Each word is read at its own address: the port is not relied on to
    // step its read address.
    for (int i = 0; i < n; ++i) ReplayWordBuffer[offset + i] = FpgaRead(static_cast<uint32_t>(WrapAddress(start + i)));
  });
}

uint16_t FetchSampleWordVerified(uint32_t address) {
  if (!FastSampleMemoryRun()) return FpgaReadAny(address);
  const uint16_t a = ReadFpgaMemoryWordSync(address);
  const uint16_t b = ReadFpgaMemoryWordSync(address);
  if (a == b) return a;
  ++FpgaReadMismatchCount;
  return ReadFpgaMemoryWordSync(address);
}

void SetReplayProgress(uint8_t value) {
  if (value == ReplayProgressIgnore || MarkerTextEntryOpen == 1) return;
  ReplayProgress.store(value, std::memory_order_relaxed);
}

void DrawRecordWindowIndicator() {
  if (LiveRecordView == 1 && RecordViewActive == 1 && ScansPerBlock == 0) ScansPerBlock = 1;
}

void ResetReplayWindowState() {
  WaitingForReadFlag = 0;
  ReplayViewComplete = 0;
  WindowFirstWord = WindowWords = VisibleScans = ZoomWindowWords = ReplayReadAddress = 0;
  ReplayColumn = 0;
  std::memset(ColumnValueWords, 0, sizeof ColumnValueWords);
  LogicColumnWord = 0;
  HighestRecordedChannel = 0;
  ReplayWordsDone = 0;
  ReplayStepTick = 0;
  ProgressiveReplayPending = 0;
  ReplayStarting = 0;
  ReplayPopupShown = 0;
  ReadProgressStep = 0;
  ReplayProgress = 0;
  ReplayProgressIgnore = 0;
  FpgaReadMismatchCount = 0;
  TriggerTimeOffset = 0.0f;
  MarkerTextEntryOpen = 0;
}
