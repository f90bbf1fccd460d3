// Cost of one call of the paper line composer as the frame chain makes it
// on every acquisition frame while the drive runs: 60 channels recorded, print
// mode 1. The words go to the FPGA's register image as on the instrument;
// no simulated printer is fitted, so the cost of its PNG strips is not
// counted. Index 15 makes a line every 4 calls and a new one every 8; index
// 18 a new line every call. The aim is under 5 us a call.
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstring>

#include "acquisition/channel_scales.h"
#include "acquisition/fpga_port.h"
#include "acquisition/frame_input.h"
#include "acquisition/module_bus.h"
#include "bench/bench_setup.h"
#include "chart/chart_columns.h"
#include "chart/paper_drive.h"
#include "chart/paper_trace.h"
#include "chart/print_state.h"
#include "core/channel_set.h"
#include "core/setup_block.h"
#include "platform/hw/instrument.h"
#include "platform/os/clock.h"

namespace {

constexpr int kRecordedChannels = 60;

void SetUpPaper(uint8_t index) {
  plat::UseVirtualClock(1000);
  RequireSetUp(plat::hw::ConfigureFromText("", {}), "the instrument");
  AllocateFpgaStatusBlock();
  std::memset(&Setup, 0, sizeof Setup);
  AnalogChannelCount = kRecordedChannels;
  Setup.GridLayout.GridCount = 4;
  for (int ch = 0; ch < kRecordedChannels; ++ch) {
    ChannelSetAdd(Setup.ValidChannels.Set, static_cast<uint8_t>(ch));
    Setup.GridLayout.ChannelGrid[ch] = static_cast<uint8_t>(1 + ch % 4);
    ChannelWordGain[ch] = 0.001f;
    ChannelWordOffset[ch] = 32768.0f;
    ChannelMinTable[ch] = -10.0f;
    ChannelMaxTable[ch] = 10.0f;
    TraceThickness[ch] = 1;
    RawChannelWords[ch] = static_cast<uint16_t>(32768 + 3000 * ch % 9000);
  }
  PrintMode = 1;
  SeedPaperTracePositions();
  PrepareChannelTitleRows();
  PaperSpeedIndex = index;
  ReloadPeriodCountdown();
  MarkPrintLineNew();
  SelectPaperSpeed();
}

void BM_ComposePrintLineStep(benchmark::State& state) {
  SetUpPaper(static_cast<uint8_t>(state.range(0)));
  uint32_t frame = 0;
  for (auto _ : state) {
    // The frame's new values, tracked as the chain does before the composer.
    for (int ch = 0; ch < kRecordedChannels; ++ch)
      RawChannelWords[ch] = static_cast<uint16_t>(32768 + 9000 * std::sin((frame + 37 * ch) / 200.0));
    ++frame;
    TrackTraceExtremes();
    ComposePrintLineStep();
  }
  StopPaperDrive();
  plat::UseRealClock();
}
BENCHMARK(BM_ComposePrintLineStep)->Arg(15)->Arg(18)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
