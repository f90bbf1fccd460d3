// Cost of the simulated FPGA's frames: 10 modules x 20 inputs scanned, one
// frame per millisecond, drained every 5 ms as the tick drains them. The
// "core_fraction" counter is the CPU time one simulated second takes, as a
// fraction of one core (one second).
#include <benchmark/benchmark.h>
#include <string>

#include "bench/bench_setup.h"
#include "platform/hw/fpga_window.h"
#include "platform/hw/instrument.h"
#include "platform/hw/registers.h"
#include "platform/os/clock.h"

namespace {

using namespace plat::hw;

void WritePlan200(const RegisterPage& w) {
  for (int ch = 0; ch < 200; ch++) {
    const int r = ch % 20;
    const uint16_t a = static_cast<uint16_t>((ch / 20 + 1) | ((r < 10 ? 10 - r : r + 1) << 4) | 0x200);
    w.Write16(RegSequenceSlot, static_cast<uint16_t>(ch));
    w.Write16(RegModuleConfigB, 0x30);  // the 20 V range
    w.Write16(RegModuleConfigC, 0);     // 1 ms conversions
    w.Write16(RegModulePort, a);
    w.Write16(RegModuleConfigStrobe, 0);
    w.Write16(RegModuleConfigStrobe, 1);
    w.Write16(RegModuleConfigStrobe, 0);
  }
  w.Write16(RegScanLength, 199);
  w.Write16(RegScanRestartB, kScanRestartPulse);
  w.Write16(RegScanRestartB, 0);
  w.Write16(RegSpecialInputMode + 0, 2);
  w.Write16(RegSpecialInputMode + 2, 1);
}

// Signals of every kind across the 200 inputs.
std::string HardwareText() {
  const char* kinds[] = {"sine 2 50", "square 1 10 duty 30",  "triangle 3 2", "noise 0.1", "thermocouple K 350",
                         "dc 1.25",   "sine 0.5 1 offset 0.2"};
  std::string t = "modules = 10\nfifo_frames = 1024\n";
  for (int ch = 0; ch < 200; ch++) t += "input." + std::to_string(ch) + " = " + kinds[ch % 7] + "\n";
  return t;
}

// Virtual time, the instrument of HardwareText() and the 200-input plan.
RegisterPage StartScan() {
  plat::UseVirtualClock(1000);
  RequireSetUp(ConfigureFromText(HardwareText(), {}), "the instrument");
  const RegisterPage w = MapRegisterPage(kFpgaWindowPhysical);
  WritePlan200(w);
  return w;
}

// The CPU seconds one iteration (one simulated second) takes: a fraction of a core.
benchmark::Counter CoreFraction(const benchmark::State& state) {
  return benchmark::Counter(static_cast<double>(state.iterations()),
                            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void FramesDrainedEvery5ms(benchmark::State& state) {
  const RegisterPage w = StartScan();
  uint64_t words = 0;
  for (auto _ : state) {
    for (int tick = 0; tick < 200; tick++) {
      plat::AdvanceClock(5);
      while (!(w.Read16(RegFifoStatus) & kFifoStatusEmpty))
        for (int i = 0; i < kFrameWords; i++) words += w.Read16(RegFifoData);
    }
  }
  benchmark::DoNotOptimize(words);
  state.counters["core_fraction"] = CoreFraction(state);
  plat::UseRealClock();
}
BENCHMARK(FramesDrainedEvery5ms)->Unit(benchmark::kMillisecond);

// The frames alone: one simulated second made at once, then dropped.
void FrameGenerationOnly(benchmark::State& state) {
  const RegisterPage w = StartScan();
  for (auto _ : state) {
    plat::AdvanceClock(1000);
    benchmark::DoNotOptimize(GetFifoStats());
    w.Write16(RegFifoReset, 1);
    w.Write16(RegFifoReset, 0);
  }
  state.counters["core_fraction"] = CoreFraction(state);
  plat::UseRealClock();
}
BENCHMARK(FrameGenerationOnly)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
