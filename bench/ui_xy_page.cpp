// The XY page: one tick of its refresh timer with the presentation of the
// chart into the trace surface (the points of 20 Y channels queued by the
// live XY steps of the tick's 56 ms drawn first). Aim: under 2 ms of the
// user-interface thread, a few per cent of the period. And the side panel's
// refresh of every sixth tick.
#include <benchmark/benchmark.h>
#include <cmath>

#include "acquisition/frame_input.h"
#include "acquisition/replay_window.h"
#include "acquisition/value_arrays.h"
#include "chart/drawing_buffers.h"
#include "headless_shell.h"
#include "settings/display_texts.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/call_queue.h"
#include "ui/shell/user_control_classes.h"
#include "ui/trace/page_xy.h"
#include "ui/trace/trace_page.h"

namespace {

using bench_support::Shell;
using bench_support::TheShell;

void BM_XyRefreshTickWithPresentation(benchmark::State& state) {
  if (!TheShell().ok()) {
    state.SkipWithError("the user interface did not start");
    return;
  }
  AllocDrawingBuffers();
  Setup.XyChannelX = 0;
  if (ShowPage(kPageXY) != kHrOk || !ShownXyPage) {
    state.SkipWithError("the XY page did not show");
    return;
  }
  Shell::Pump();
  XyTraceEnabled = 1;
  if (XyPlotSide == 0.0f) XyPlotSide = 480.0f;
  uint32_t step = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // What the background thread's pass does with the calls the last tick
    // queued: a queue left full would make the next tick wait and drop them.
    RunBackgroundCalls();
    for (int i = 0; i < 11; i++, step++) {  // the 5 ms steps of one period
      for (int ch = 0; ch < 20; ch++)
        ColumnValueWords[ch] = uint16_t(32768 + 20000 * std::sin(step / 30.0 + ch * 0.314));
      PlotXyPoints();
    }
    state.ResumeTiming();
    Page_XY::OnRefreshTimer();
  }
}
BENCHMARK(BM_XyRefreshTickWithPresentation)->Unit(benchmark::kMicrosecond);

// The side panel's refresh on the 20-input model: 24 cells of the module
// group (20 inputs and 4 function channels, all acquired) and the twelve
// lamps, with changing readings. Aim: under 1 ms.
void BM_XySidePanelRefresh24Cells(benchmark::State& state) {
  if (!TheShell().ok()) {
    state.SkipWithError("the user interface did not start");
    return;
  }
  Setup.XyChannelX = 0;
  if (ShowPage(kPageXY) != kHrOk || !ShownXyPage) {
    state.SkipWithError("the XY page did not show");
    return;
  }
  Shell::Pump();
  Page_XY* const page = ShownXyPage.load();
  uint16_t word = 0;
  for (auto _ : state) {
    for (int c = 0; c < 24; c++) ChannelDisplayWords[c < 20 ? c : 184 + c] = uint16_t(word + 997 * c);
    LogicInputWord = word & 0xFFF;
    page->RefreshSidePanelValues();
    word += 331;
    // The calls the refresh queued, run as the background pass runs them.
    if (PendingBackgroundCalls() > 0) {
      state.PauseTiming();
      RunBackgroundCalls();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_XySidePanelRefresh24Cells)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
