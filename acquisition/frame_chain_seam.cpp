// Stand-in for the channel conversion and the per-frame chain until the
// channel engine is built: a measured word is its own channel word, the
// simulation makes a few moving signals, and the chain does what the landed
// neighbours rely on (frame counting, raw extremes, the recorder's per-frame
// steps; the 5 ms step's tone start, backlight countdown, display words as
// the raw words, conditions and trace history, background wake-up).
#include <cmath>
#include <cstdlib>

#include "acquisition/background_services.h"
#include "acquisition/buzzer.h"
#include "acquisition/frame_chain.h"
#include "acquisition/frame_input.h"
#include "acquisition/module_bus.h"
#include "acquisition/pulse_decoder.h"
#include "acquisition/recorder_state.h"
#include "acquisition/run_conditions.h"
#include "acquisition/value_arrays.h"
#include "acquisition/tick.h"
#include "chart/trace_history.h"
#include "core/background.h"
#include "core/call_trace.h"
#include "core/setup_block.h"
#include "core/startup.h"

uint64_t FrameCount = 0;
uint32_t Tick5msCount = 0;

namespace {
uint8_t g_request_ticks = 0;
uint32_t g_ramp = 0;
uint16_t g_logic_counter = 0;

void OnAcquisitionTick5msStandIn() {
  ++Tick5msCount;
  StartToneSequence();
  CountDownBacklight();
  for (int n = 0; n < kMeasuredChannels; ++n) ChannelDisplayWords[n] = RawChannelWords[n];
  StepConditions();
  UpdateTraceHistory();
  if (++g_request_ticks % 4 == 0) {
    ServiceTickRequest = 1;
    BackgroundWakeEvent.Set();
  }
  PollTriggerEvents();
}
}  // namespace

void ConvertChannelByType(uint8_t channel) {
  if (channel < kMeasuredChannels) RawChannelWords[channel] = MeasuredWords[channel];
}

void ConvertFrameChannelValue(uint8_t channel, uint16_t) { NoteSeamCall("ConvertFrameChannelValue", channel); }

void GenerateSimulatedSignals() {
  const double f = Setup.ChannelThresholds[0][0];
  const double n = static_cast<double>(FrameCount);
  const uint16_t w0 = static_cast<uint16_t>(32768.0 + 25000.0 * std::sin(2.0 * 3.141592653589793 * n * f / 1000.0));
  for (int step = 0; step < 2; ++step) {
    g_ramp += 10;
    if (g_ramp > 65534) g_ramp = 0;
  }
  MeasuredWords[0] = w0;
  MeasuredWords[1] = static_cast<uint16_t>(w0 + 1000);
  MeasuredWords[2] = 0x7000;
  MeasuredWords[3] = static_cast<uint16_t>((g_ramp + w0) / 2);
  if (FrameCount % 512 == 0) ++g_logic_counter;
  LogicInputWord = g_logic_counter;
  const int fitted = ModuleCount * (ModelFlag == 1 ? 10 : 20);
  for (int ch = 4; ch < fitted && ch < 200; ++ch) {
    const int v = ch < 20 ? w0 - 1000 * ch : w0 + 1000 * ch;
    MeasuredWords[ch] = static_cast<uint16_t>(v < 0 ? 0 : v > 65535 ? 65535 : v);
  }
  for (int ch = 0; ch < fitted && ch < 200; ++ch) ConvertChannelByType(static_cast<uint8_t>(ch));
}

void OnMainTimerTick() {
  ++FrameCount;
  SoftwareAcquisitionStep();
  StepPulseDecoder();
  TrackRawMinMax();
  if (FrameCount % 5 == 0) OnAcquisitionTick5msStandIn();
}
