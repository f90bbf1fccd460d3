// Cost of recording to a file in real time: one simulated second of a run
// (1,000 scans at 1 ms) queued by the tick's real-time saving and written by
// the record writer every 20 ms, for 1, 60 and 199 inputs (199 at 1 ms is the SD card's 200,000 words a second). The
// "core_fraction" counter is the CPU time one simulated second takes, as a
// fraction of one core; "tick_ns" the real-time saving's share per scan.
#include <unistd.h>

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "acquisition/fpga_port.h"
#include "acquisition/frame_input.h"
#include "acquisition/recorder_state.h"
#include "bench/bench_setup.h"
#include "core/file_access.h"
#include "core/prefs_block.h"
#include "core/realtime_save.h"
#include "core/setup_block.h"
#include "platform/os/data_root.h"
#include "recording/realtime_file.h"
#include "recording/record_run_state.h"

namespace {

struct DataRoot {
  DataRoot() {
    char tmpl[] = "/tmp/qar-bench-XXXXXX";
    dir = ::mkdtemp(tmpl);
    RequireSetUp(plat::InitDataRoot(dir, false), "the data root");
    std::filesystem::create_directories(dir + "/sdcard/FolderREC");
  }
  ~DataRoot() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  std::string dir;
};

void StartRecording(int inputs) {
  std::memset(&Setup, 0, sizeof Setup);
  std::memset(&Prefs, 0, sizeof Prefs);
  Setup.MemoryMode = 1;
  Setup.FileRecording = 1;
  Setup.FileLengthUnit = 1;  // no length limit
  Setup.MemorySamplingIndex = 19;
  std::strcpy(Setup.RecordFolder, "\\FolderREC\\");
  std::memcpy(Setup.RecordFileStem, "File_Record_", 13);
  for (int ch = 0; ch < inputs; ++ch) Setup.ValidChannels.Set.Words[ch / 32] |= 1u << (ch % 32);
  SamplingIndex = MinSamplingIndex = 19;
  Prefs.FileContext = 1;
  StartFileRecordingChecked();
  StartFileRecording();
  if (FileRecordState != 2) std::abort();  // refused: nothing would be measured
  SampleWritingEnabled = 1;
  SampleDividerCount = SampleDividerReload = 1;
  Prefs.RecorderState = 3;
  ComputeFileTriggerPosition();
}

void OneSecondOfRecording(benchmark::State& state) {
  DataRoot root;
  StartRecording(static_cast<int>(state.range(0)));
  uint64_t frame = 0;
  double tick_ns = 0;
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i, ++frame) {
      for (int ch = 0; ch < 204; ++ch) RawChannelWords[ch] = static_cast<uint16_t>(frame + ch);
      const auto t0 = std::chrono::steady_clock::now();
      RealtimeSaveTick();
      tick_ns += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
      if (i % 20 == 19) WriteRecordData();
    }
  }
  FinishFileRecording();
  state.counters["core_fraction"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["tick_ns"] = tick_ns / (1000.0 * static_cast<double>(state.iterations()));
}
BENCHMARK(OneSecondOfRecording)->Arg(1)->Arg(60)->Arg(199)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
