// The per-frame chain and the 5 ms step.
#include "acquisition/frame_chain.h"

#include <atomic>
#include <cstring>

#include "acquisition/alarms.h"
#include "acquisition/background_services.h"
#include "acquisition/buzzer.h"
#include "acquisition/channel_scales.h"
#include "acquisition/clock_time.h"
#include "acquisition/counter_inputs.h"
#include "acquisition/fpga_port.h"
#include "acquisition/frame_input.h"
#include "acquisition/function_channels.h"
#include "acquisition/module_bus.h"
#include "acquisition/pulse_decoder.h"
#include "acquisition/recorder_state.h"
#include "acquisition/run_conditions.h"
#include "acquisition/run_key.h"
#include "acquisition/trace_columns.h"
#include "acquisition/value_arrays.h"
#include "analysis/network_view.h"
#include "chart/paper_drive.h"
#include "chart/paper_trace.h"
#include "chart/trace_history.h"
#include "core/background.h"
#include "core/realtime_save.h"
#include "core/service_files.h"
#include "recording/replay_check.h"
#include "remote/oem_edition.h"
#include "settings/screen_scale.h"

uint64_t FrameCount = 0;
uint32_t DisplayFrameCounter = 0;
uint32_t Tick5msCount = 0;
std::atomic<uint8_t> ValueRefreshCountdown = 0;
std::atomic<uint16_t> SetupReceiveCountdown = 0;
std::atomic<uint16_t> RecordFileTicks = 0;
std::atomic<uint32_t> FileProgressTicks = 0;
uint16_t UsageTickCount = 0;
uint8_t RequestTickCount = 0;
std::atomic<uint8_t> DisplayWordsFrozen = 0;

namespace {
// The display words are built apart and then stored word by word: the
// pages, the remote replies and the REST read them, one word per channel,
// while the tick refreshes them (the tick is their only writer).
void PublishChannelDisplayWords() {
  uint16_t words[kDisplayWordCount];
  std::memcpy(words, ChannelDisplayWords, sizeof words);
  for (int n = 0; n < kScaleInputCount; ++n) words[n] = InputDisplayWord(static_cast<uint8_t>(n));
  ComputeFunctionChannels(words);
  for (int n = 0; n < kDisplayWordCount; ++n)
    std::atomic_ref<uint16_t>(ChannelDisplayWords[n]).store(words[n], std::memory_order_relaxed);
}

template <typename T>
void CountDown(std::atomic<T>& counter) {
  // Another thread may load the counter meanwhile: the step never undoes its store.
  T v = counter.load(std::memory_order_relaxed);
  while (v != 0 && !counter.compare_exchange_weak(v, static_cast<T>(v - 1), std::memory_order_relaxed)) {}
}
}  // namespace

void OnMainTimerTick() {
  ++DisplayFrameCounter;
  ++FrameCount;
  ProcessDisplaySamples();
  SoftwareAcquisitionStep();
  StepPulseDecoder();
  UpdateCounterChannels();
  RealtimeSaveTick();
  ReceiveOemRemoteBits();
  TrackTraceExtremes();
  TrackRawMinMax();
  UpdateLiveValueArrays();
  // The next dot line while the drive runs, on a fitted printer only.
  if (PaperDriveRunning.load(std::memory_order_acquire) != 0 && PaperSpeedChangePending == 0 &&
      IsPrinterUnavailable() == 0)
    ComposePrintLineStep();
  if (FrameCount % kFramesPer5ms == 0) OnAcquisitionTick5ms();
}

void OnAcquisitionTick5ms() {
  ++Tick5msCount;
  StartToneSequence();
  CountDown(ValueRefreshCountdown);
  CountDown(ModuleReadingTicks);
  CountDownBacklight();  // -1 while positive, then the repair of the countdown
  CountDown(SetupReceiveCountdown);
  CountDown(RecordFileTicks);
  UpdateXyTraceIfDue();
  WriteRingFrame();
  WriteHarmonicsExportLine();
  if (!DisplayWordsFrozen) PublishChannelDisplayWords();
  StepConditions();
  PollAlarms();
  CopyChannelWordsToFpga();
  if (++UsageTickCount >= kUsageTicksPerSecond) {
    UpdateUsageCounters();
    UsageTickCount = 0;
  }
  UpdateTraceHistory();
  const uint8_t r = ++RequestTickCount;
  if (r % 4 == 0) {
    BackgroundWakeEvent.Set();
    ServiceTickRequest = 1;
    if (r % 8 == 0) ReplayCheckRequest = 1;
    if (r % 64 == 0) TraceRefreshRequest = 1;
    if (r % 128 == 0) NetworkViewRefreshRequest = 1;
  }
  PollTriggerEvents();
  if (!OemMicrosecondClock) AdvanceSecondsCounter(5);
  CountDown(FileProgressTicks);
}

void ResetFrameChainState() {
  DisplayWordsFrozen = 0;
  RequestTickCount = 0;  // every 4th step wakes the background thread
  UsageTickCount = 0;
}
