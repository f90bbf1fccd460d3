// Cost of each stage of the harmonic analysis on one channel: the window, the
// bit reversal, the butterflies and the harmonic levels. A background pass
// runs one stage on one channel every 20 ms; the aim is the longest stage
// under 0.5 ms.
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstring>

#include "analysis/harmonic_analysis.h"
#include "analysis/network_quantities.h"
#include "core/setup_block.h"

namespace {

// Channel 0 holds a 50 Hz wave with some third harmonic, as a filler leaves it.
void FillChannel() {
  float* a = HarmonicAnalysis.FftBuffers[0];
  for (uint32_t i = 0; i < kFftSize; ++i) {
    const double w = 2 * 3.14159265358979 * 50.0 * i / 1000.0;
    a[2 * i] = static_cast<float>(std::round(12000 * std::sin(w) + 1500 * std::sin(3 * w)));
    a[2 * i + 1] = 0.0f;
  }
}

template <void (*Stage)()>
void RunStage(benchmark::State& state) {
  Setup.NetworkAnalysisMode = 1;
  NetworkValues.Frequency = 50.0f;
  HarmonicAnalysis.FftChannel = 0;
  for (auto _ : state) {
    state.PauseTiming();
    FillChannel();
    if (Stage == ComputeHarmonicLevels) {
      ApplyHannWindow();
      BitReverseFft();
      ComputeFftButterflies();
    }
    state.ResumeTiming();
    Stage();
    benchmark::ClobberMemory();
  }
  Setup.NetworkAnalysisMode = 0;
}

void HannWindow(benchmark::State& state) { RunStage<ApplyHannWindow>(state); }
void BitReversal(benchmark::State& state) { RunStage<BitReverseFft>(state); }
void Butterflies(benchmark::State& state) { RunStage<ComputeFftButterflies>(state); }
void HarmonicLevels(benchmark::State& state) { RunStage<ComputeHarmonicLevels>(state); }
BENCHMARK(HannWindow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BitReversal)->Unit(benchmark::kMicrosecond);
BENCHMARK(Butterflies)->Unit(benchmark::kMicrosecond);
BENCHMARK(HarmonicLevels)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
