// Five measurement dispatches over a full ring of 1,000 rows, as the
// time-domain page repeats them at each refresh (every 55 ms): the aim is
// well under 0.5 ms for the five.
#include <benchmark/benchmark.h>
#include <cmath>

#include "acquisition/channel_scales.h"
#include "acquisition/recorder_state.h"
#include "acquisition/run_display.h"
#include "acquisition/trace_ring.h"
#include "analysis/measurements.h"
#include "chart/display_trigger.h"
#include "core/setup_block.h"
#include "core/setup_rules.h"
#include "core/startup.h"

namespace {

void FiveMeasurementsOverAFullRing(benchmark::State& state) {
  InitSetupDefaults();
  TraceColumnCount = 1000;
  ChartColumnTime = 1000.0f;
  for (int row = 0; row < kTraceRingRows; ++row)
    for (int ch = 0; ch < 5; ++ch)
      TraceRing[row][ch] = static_cast<uint16_t>(32768 + 20000 * std::sin(row * 0.05 + ch));
  TraceRingWrapped = 1;
  TraceRingNewest = 500;
  // The heaviest kinds: rms, standard deviation, period, rise time, duty cycle.
  const uint8_t kinds[5] = {kMeasureRms, kMeasureStdDev, kMeasurePeriod, kMeasureRiseEdge, kMeasurePositiveDuty};
  for (int slot = 0; slot < 5; ++slot) {
    ::Setup.MeasurementSlots[slot][0] = static_cast<uint8_t>(slot);
    ::Setup.MeasurementSlots[slot][1] = kinds[slot];
  }
  for (auto _ : state) {
    for (uint8_t slot = 0; slot < 5; ++slot) MeasureDispatch(slot, 0);
    benchmark::DoNotOptimize(MeasureResults);
  }
}
BENCHMARK(FiveMeasurementsOverAFullRing)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
