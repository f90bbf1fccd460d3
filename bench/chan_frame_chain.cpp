// Cost of the channel engine's per-frame chain on a full instrument: 10
// modules x 20 inputs of mixed types (voltage, current, thermocouples of
// every type with their cold junction, two- and three-wire PT100, PT1000,
// resistance; some filtered), the 4 special inputs (frequency, PWM, counter,
// rotation speed), the 12 logic inputs and 40 chained function channels.
// One iteration is one frame as the frame input hands it on: one channel's
// measured word converted (plus the lead word of a three-wire probe), then
// the per-frame chain, with its 5 ms step every fifth frame.
//
// "realtime_x": how many times faster than the 1 ms frame period the chain
// runs (the aim is 50, i.e. under 20 us a frame).
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstring>

#include "acquisition/channel_scales.h"
#include "acquisition/filters.h"
#include "acquisition/fpga.h"
#include "acquisition/fpga_port.h"
#include "acquisition/frame_chain.h"
#include "acquisition/frame_input.h"
#include "acquisition/function_channels.h"
#include "acquisition/input_types.h"
#include "acquisition/module_bus.h"
#include "acquisition/rtd.h"
#include "acquisition/value_arrays.h"
#include "bench/bench_setup.h"
#include "core/service_files.h"
#include "core/setup_block.h"
#include "platform/hw/instrument.h"
#include "platform/hw/signals.h"
#include "platform/os/clock.h"
#include "support/nominal_calibration.h"

namespace {

// The instrument of the benchmark: every channel configured, scales computed.
void ConfigureInstrument() {
  plat::UseVirtualClock(1000);
  RequireSetUp(plat::hw::ConfigureFromText("modules = 10\n", {}), "the instrument");
  FpgaWindow = plat::hw::MapRegisterPage(kFpgaWindowAddress);
  AllocateFpgaStatusBlock();
  std::memset(&Setup, 0, sizeof Setup);
  qar_test::NominalCalibration();
  ModuleCount = 10;
  FittedChannelCount = 200;
  const uint8_t types[8] = {kInputVoltage,      kInputThermocouple, kInputPt100,  kInputCurrent,
                            kInputThermocouple, kInputResistance,   kInputPt1000, kInputThermocouple};
  for (int ch = 0; ch < 204; ++ch) {
    const uint8_t type = types[ch % 8];
    Setup.ChannelType[ch] = type;
    Setup.ChannelThermoType[ch] = static_cast<uint8_t>(ch % 10);
    Setup.ChannelRtdWiring[ch] = ch % 3 == 0 ? 1 : 0;
    Setup.ChannelLeadResistance[ch] = 50.0f;
    Setup.ChannelShunt[ch] = 10.0f;
    Setup.ChannelCoeffA[ch] = 1.0f;
    Setup.ChannelCoeffD[ch] = 1.0f;
    Setup.ChannelFilterOn[ch] = ch % 4 == 0 ? 1 : 0;
    Setup.ChannelFilterCutoff[ch] = 5.0f;
    const bool temperature = type == kInputThermocouple || type == kInputPt100 || type == kInputPt1000;
    Setup.ChannelDisplaySpan[ch] = temperature ? 400.0f : type == kInputResistance ? 1000.0f : 10.0f;
    Setup.ChannelDisplayLevel[ch] = temperature ? 100.0f : type == kInputResistance ? 500.0f : 0.0f;
  }
  const uint8_t special[4] = {kInputFrequency, kInputPwm, kInputCounter, kInputFrequency};
  for (int n = 0; n < 4; ++n) {
    Setup.ChannelType[200 + n] = special[n];
    Setup.ChannelDisplaySpan[200 + n] = 1000.0f;
  }
  Setup.ChannelFunction[203] = 2;  // a rotation speed: 60 x + 0
  Setup.ChannelCoeffA[203] = 60.0f;
  for (int n = 0; n < 40; ++n) {
    Setup.FunctionSourceA[n] = static_cast<uint8_t>(n == 0 ? 0 : 203 + n);  // chained
    Setup.FunctionSourceB[n] = static_cast<uint8_t>(5 * n);
    Setup.FunctionOperator[n] = static_cast<uint8_t>(n % 4);
    Setup.ChannelCoeffA[204 + n] = 1.0f;
    Setup.ChannelCoeffC[204 + n] = 0.5f;
    Setup.ChannelCoeffB[204 + n] = 0.1f;
    Setup.ChannelDisplaySpan[204 + n] = 100.0f;
  }
  for (int slot = 0; slot < 244; ++slot) UpdateChannelScaleRange(static_cast<uint8_t>(slot));
  ArmChannelFilters();
  for (int ch = 0; ch < 204; ++ch) ResetChannelConversionState(static_cast<uint8_t>(ch));
  SimulationMode = 0;
}

// A plausible measured word of each channel (its value near mid-range).
uint16_t g_words[200];
uint16_t g_lead_words[200];

void PrepareWords() {
  for (int ch = 0; ch < 200; ++ch) {
    const uint8_t type = Setup.ChannelType[ch];
    const bool resistive = type == kInputPt100 || type == kInputPt1000 || type == kInputResistance;
    if (resistive) {
      const bool tenfold = ChannelResistanceRange[ch] == 1;
      const double ohms = type == kInputPt1000 ? 1100.0 : type == kInputPt100 ? 120.0 : 470.0;
      g_words[ch] = plat::hw::NominalResistanceWord(ohms, tenfold);
      g_lead_words[ch] = plat::hw::NominalResistanceWord(ohms + 1.0, tenfold);
    } else {
      g_words[ch] = plat::hw::NominalVoltageWord(ChannelRangeIndex[ch], type == kInputThermocouple ? 0.01 : 0.3);
    }
  }
}

void PerFrameChain(benchmark::State& state) {
  ConfigureInstrument();
  PrepareWords();
  uint32_t frame = 0;
  for (auto _ : state) {
    const int ch = static_cast<int>(frame % 200);
    MeasuredWords[ch] = static_cast<uint16_t>(g_words[ch] + (frame & 7));
    ConvertChannelByType(static_cast<uint8_t>(ch));
    if (Setup.ChannelRtdWiring[ch] != 0 && Setup.ChannelType[ch] != kInputResistance)
      ConvertFrameChannelValue(static_cast<uint8_t>(ch), g_lead_words[ch]);
    LogicInputWord = static_cast<uint16_t>(frame >> 4 & 0xFFF);
    SpecialInputWords[0] = static_cast<uint16_t>((frame / 20) & 0xFF);
    SpecialInputWords[1] = static_cast<uint16_t>(((frame * 187) & 0xFF) << 8 | (frame % 25 == 0 ? 120 : 255));
    SpecialInputWords[2] = static_cast<uint16_t>(frame);
    SpecialInputWords[3] = static_cast<uint16_t>((frame / 7) & 0xFF);
    OnMainTimerTick();
    ++frame;
  }
  benchmark::DoNotOptimize(ValueSnapshot);
  state.counters["realtime_x"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * 1e-3, benchmark::Counter::kIsRate);
}
BENCHMARK(PerFrameChain);

// The parts on their own: the value arrays of one frame, and the 5 ms
// step's display words with the function channels.
void ValueArraysOfOneFrame(benchmark::State& state) {
  ConfigureInstrument();
  PrepareWords();
  for (int ch = 0; ch < 200; ++ch) RawChannelWords[ch] = g_words[ch];
  for (auto _ : state) UpdateLiveValueArrays();
  benchmark::DoNotOptimize(ValueSnapshot);
}
BENCHMARK(ValueArraysOfOneFrame);

void DisplayWordsAndFunctionChannels(benchmark::State& state) {
  ConfigureInstrument();
  PrepareWords();
  for (int ch = 0; ch < 200; ++ch) RawChannelWords[ch] = g_words[ch];
  for (auto _ : state) {
    for (int n = 0; n < 204; ++n)
      ChannelDisplayWords[n] = RawToDisplayWord(static_cast<uint8_t>(n), RawChannelWords[n]);
    ComputeFunctionChannels(ChannelDisplayWords);
  }
  benchmark::DoNotOptimize(ChannelDisplayWords);
}
BENCHMARK(DisplayWordsAndFunctionChannels);

// The conversion of one measured word of each kind.
void ConvertOneWord(benchmark::State& state) {
  ConfigureInstrument();
  PrepareWords();
  const int ch = static_cast<int>(state.range(0));
  uint32_t i = 0;
  for (auto _ : state) {
    MeasuredWords[ch] = static_cast<uint16_t>(g_words[ch] + (++i & 7));
    ConvertChannelByType(static_cast<uint8_t>(ch));
  }
  benchmark::DoNotOptimize(RawChannelWords);
}
// Voltage, thermocouple, PT100 (three wires), current, resistance, PT1000.
BENCHMARK(ConvertOneWord)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Arg(5)->Arg(6);

}  // namespace

BENCHMARK_MAIN();
