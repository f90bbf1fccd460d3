// The multimeter page: showing it (page 11: its 938 elements loaded and
// bound, the first refresh; aim under 30 ms) and one refresh tick with 24
// cells shown (aim under 2 ms, 1 % of its 200 ms period).
#include <benchmark/benchmark.h>

#include "headless_shell.h"
#include "ui/meter/page_dmm810.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/live_instances.h"
#include "ui/shell/user_control_classes.h"

namespace {

using bench_support::Shell;
using bench_support::TheShell;

void BM_ShowMultimeterPage(benchmark::State& state) {
  if (!TheShell().ok()) {
    state.SkipWithError("the user interface did not start");
    return;
  }
  for (auto _ : state) {
    ShowPage(kPageDMM810);
    state.PauseTiming();
    ShowPage(kPageConfig);  // the next round loads the page afresh
    Shell::Pump();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ShowMultimeterPage)->Unit(benchmark::kMillisecond);

void BM_RefreshTick24Cells(benchmark::State& state) {
  if (!TheShell().ok() || ShowPage(kPageDMM810) != kHrOk || !DmmPage) {
    state.SkipWithError("the multimeter page did not show");
    return;
  }
  Shell::Pump();
  for (auto _ : state) DmmRefreshTick();
}
BENCHMARK(BM_RefreshTick24Cells)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
