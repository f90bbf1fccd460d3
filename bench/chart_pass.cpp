// Cost of one chart drawing pass as the time-domain page's 30 ms refresh runs
// it: 60 channels shown, the rows that arrived in 30 ms (3 at 10 ms a row, 30
// at 1 ms a row) drawn, the working buffer scrolled and copied, the overlays
// (grid column patterns and two threshold marks per channel) and the
// presentation into an attached trace surface. The aim is under 3 ms a pass.
#include <benchmark/benchmark.h>
#include <cmath>

#include "acquisition/module_bus.h"
#include "acquisition/recorder_state.h"
#include "acquisition/run_display.h"
#include "chart/chart_buffers.h"
#include "chart/chart_columns.h"
#include "chart/chart_layout.h"
#include "chart/chart_render.h"
#include "chart/chart_services.h"
#include "chart/display_trigger.h"
#include "core/setup_block.h"
#include "core/startup.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/shared_xaml_objects.h"

namespace {

constexpr int kShownChannels = 60;

void SetUpChart() {
  ResetChartBuffersState();
  ResetChartColumnsState();
  ResetChartLayoutState();
  AllocDrawingBuffers();
  CurrentPageId = kPageFt;
  TraceColumnCount = 1000;
  FittedChannelCount = 200;
  ChartWidth = 1000;
  ChartHeight = 480;
  Setup.ValidChannels = {};
  DisplayedChannels[0] = {};
  for (int ch = 0; ch < kShownChannels; ++ch) {
    ChannelSetAdd(Setup.ValidChannels.Set, static_cast<uint8_t>(ch));
    ChannelSetAdd(DisplayedChannels[0].Set, static_cast<uint8_t>(ch));
    Setup.ChannelColour[ch] = 0x0000FF + ch * 0x030201;
    ThresholdMarkRows[ch][0] = static_cast<uint16_t>(100 + ch);
    ThresholdMarkRows[ch][1] = static_cast<uint16_t>(300 + ch);
  }
  for (int x = 0; x < 1000; x += 10) GridPatternLines[4][x] = 1;
  for (int r = 0; r < 480; r += 4) GridPatternLines[0][r] = 1;
  for (int r = 0; r < kTraceRingRows; ++r)
    for (int ch = 0; ch < kShownChannels; ++ch)
      TraceRing[r][ch] = static_cast<uint16_t>(32768 + 30000 * std::sin((r + 13 * ch) / 50.0));
  TraceSurface = plat::xaml::WriteableBitmap::Create(FrameWidth, FrameHeight);
  TraceSurfacePixels = TraceSurface->Lock();
  TraceSurface->Unlock();
}

void BM_ChartPass(benchmark::State& state) {
  const int rows_per_pass = static_cast<int>(state.range(0));
  SetUpChart();
  ChartColumnTime = 30000.0f / rows_per_pass;
  ComputeTimeAxisGraduation();
  int16_t newest = 0;
  for (auto _ : state) {
    newest = static_cast<int16_t>((newest + rows_per_pass) % kTraceRingRows);
    TraceRingNewest = newest;
    DrawNewChartColumns();
  }
  state.counters["rows"] = rows_per_pass;
  state.counters["channels"] = kShownChannels;
  TraceSurfacePixels = nullptr;
  TraceSurface = nullptr;
  ResetChartBuffersState();
}
BENCHMARK(BM_ChartPass)->Arg(3)->Arg(30)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
