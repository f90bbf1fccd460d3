// What a thread woken every 5 ms costs, on this machine, in CPU time per
// wake-up: the tick thread's wait on its periodic event, against a bare
// condition variable timed to the same period (what the machine itself
// charges for a wake-up, the floor of any 5 ms time base). Each idle thread
// of the program pays about this per wake-up, so the page figures of
// scripts/bench_page_cpu.sh are read against it.
#include <benchmark/benchmark.h>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "platform/os/clock.h"
#include "platform/os/sync.h"

namespace {

constexpr uint32_t kPeriodMs = 5;

void BM_PeriodicEventWait(benchmark::State& state) {
  plat::Event event(false, false);
  const int source = plat::StartPeriodicEvent(kPeriodMs, &event);
  for (auto _ : state) {
    event.Wait(12);
    event.Reset();
  }
  plat::StopPeriodicEvent(source);
}
BENCHMARK(BM_PeriodicEventWait)->MinTime(3.0)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_BareTimedWait(benchmark::State& state) {
  std::mutex mu;
  std::condition_variable cv;
  std::unique_lock<std::mutex> lock(mu);
  auto next = std::chrono::steady_clock::now();
  for (auto _ : state) {
    next += std::chrono::milliseconds(kPeriodMs);
    cv.wait_until(lock, next);
  }
}
BENCHMARK(BM_BareTimedWait)->MinTime(3.0)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
