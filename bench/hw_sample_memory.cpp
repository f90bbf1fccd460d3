// Cost of a fast file run, per second of recording at the fastest period the
// FPGA paces (1 us), for 20 and 200 recorded inputs: the simulated FPGA making
// its scans, and the tick's real-time saving (RealtimeSaveStep) copying them
// from the sample memory into the record's ring, both stepped every
// millisecond of program time. "x_realtime" is how many seconds of recording
// one second of CPU does (above 1: faster than real time).
#include <benchmark/benchmark.h>
#include <cstring>
#include <vector>

#include "acquisition/block_descriptor.h"
#include "acquisition/fpga_port.h"
#include "acquisition/recorder_state.h"
#include "acquisition/scan_plan.h"
#include "bench/bench_setup.h"
#include "core/prefs_block.h"
#include "core/realtime_save.h"
#include "core/setup_block.h"
#include "platform/hw/fpga_window.h"
#include "platform/hw/instrument.h"
#include "platform/hw/registers.h"
#include "platform/hw/sample_memory.h"
#include "platform/os/clock.h"
#include "recording/record_run_state.h"

namespace {

namespace hw = plat::hw;

constexpr int32_t kFastestIndex = 10;  // 1 us
constexpr uint16_t kRangeSwitches5V = 0x0F0;

// The instrument with ten modules, a scan plan of inputs 0..n-1, and a file
// run configured by the engine's own set-up, its ring ready.
void StartFastRun(int n, std::vector<uint16_t>* ring) {
  plat::UseVirtualClock(0);
  RequireSetUp(hw::ConfigureFromText("modules = 10\ninput.default = sine 1 1000\n", {}), "the instrument");
  const hw::RegisterPage window = hw::MapRegisterPage(hw::kFpgaWindowPhysical);
  for (int ch = 0; ch < n; ++ch) {
    const int r = ch % 20;
    const uint16_t a = static_cast<uint16_t>((ch / 20 + 1) | ((r < 10 ? 10 - r : r + 1) << 4) | 0x200);
    window.Write16(hw::RegSequenceSlot, static_cast<uint16_t>(ch));
    window.Write16(hw::RegModuleConfigB, kRangeSwitches5V);
    window.Write16(hw::RegModuleConfigC, 0);
    window.Write16(hw::RegModulePort, a);
    window.Write16(hw::RegModuleConfigStrobe, 0);
    window.Write16(hw::RegModuleConfigStrobe, 1);
    window.Write16(hw::RegModuleConfigStrobe, 0);
  }
  window.Write16(hw::RegScanLength, static_cast<uint16_t>(n - 1));

  std::memset(&Setup, 0, sizeof Setup);
  std::memset(&Prefs, 0, sizeof Prefs);
  AllocateFpgaStatusBlock();
  AllocateFpgaMemPort();
  AttachFpgaSampleMemory();
  Setup.MemoryMode = 1;
  Setup.FileRecording = 1;
  ChannelSelection channels{};
  for (int ch = 0; ch < n; ++ch) channels.Set.Words[ch / 32] |= 1u << (ch % 32);
  SamplingIndex = kFastestIndex;
  MinSamplingIndex = 19;
  WordsPerScan = static_cast<uint8_t>(n);
  ScansPerBlock = 2 * (1000000 / (2 * n));
  BlockStartAddress = 0;
  FpgaRingStart = 0;
  FpgaRingEnd = static_cast<uint32_t>(ScansPerBlock) * n;
  FileWordsPerScan = static_cast<uint8_t>(n);
  RealtimeRingSize = 4000000u / (2 * n) * 2 * n;
  ring->assign(RealtimeRingSize + 10, 0);
  RealtimeBuffer = ring->data();
  ResetRealtimeRing();
  Prefs.RecorderState = 3;  // past the trigger: every word counted
  ConfigureFpgaAcquisition(channels, 0);
}

void EndFastRun() {
  SetAcqControlBit(kAcqRun, false);
  RealtimeBuffer = nullptr;
  hw::DetachAcquisitionBlocks();
  plat::UseRealClock();
}

void Report(benchmark::State& state) {
  state.counters["x_realtime"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// The FPGA alone: one second of scans, made in the millisecond steps in which
// the engine reads its status.
void FpgaSecondOfScans(benchmark::State& state) {
  std::vector<uint16_t> ring;
  StartFastRun(static_cast<int>(state.range(0)), &ring);
  for (auto _ : state) {
    for (int ms = 0; ms < 1000; ++ms) {
      plat::AdvanceClock(1);
      benchmark::DoNotOptimize(FpgaStatusWord32(hw::kStatusWritePointer));
    }
  }
  Report(state);
  EndFastRun();
}
BENCHMARK(FpgaSecondOfScans)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);

// The copy path alone: the FPGA's scans are made outside the timing; the
// record writer's share (the read index) is moved on outside it too.
void RealtimeSaveStepSecond(benchmark::State& state) {
  std::vector<uint16_t> ring;
  StartFastRun(static_cast<int>(state.range(0)), &ring);
  for (auto _ : state) {
    for (int ms = 0; ms < 1000; ++ms) {
      state.PauseTiming();
      plat::AdvanceClock(1);
      (void)hw::SampleMemoryState();
      RealtimeReadIndex.store(RealtimeWriteIndex.load());
      state.ResumeTiming();
      RealtimeSaveStep();
    }
  }
  if (RealtimeRingOverrun.load()) state.SkipWithError("the ring overran");
  Report(state);
  EndFastRun();
}
BENCHMARK(RealtimeSaveStepSecond)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
