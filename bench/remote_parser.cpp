// The remote interpreter (parser and dispatcher) on a mix of commands: common
// queries, path inheritance, parameter checks, errors. Reports commands per
// second; the instrument needs one per 20 ms background pass. Setting the
// date waits for the clock chip (about a second), so it is measured apart.
#include <benchmark/benchmark.h>
#include <cstring>
#include <string>

#include "remote/command_parser.h"
#include "remote/remote_link.h"
#include "remote/remote_status.h"

namespace {

const char kMix[] =
    "*IDN?\n*STB?\nERR ?\nTYPE:VOL;SHUNT 1\nCHAN A1\n*ESE 32;*ESR?\n"
    "SRQ_ENABLE 32\nBADHEADER\nTRIG:COM:DELTA 5,MIL;ADD A1,S1,POS\nNAME 'channel one'\n*OPC?\n";

int CountCommands(const char* s) {
  int n = 0;
  for (; *s; ++s) n += (*s == '\n' || *s == ';') ? 1 : 0;
  return n;
}

void BM_RemoteInterpreterMix(benchmark::State& state) {
  ResetRemoteInterpreter();
  ResetRemoteStatus();
  RemoteActiveFlag = 1;
  const uint32_t length = static_cast<uint32_t>(std::strlen(kMix));
  const int per_mix = CountCommands(kMix);
  int64_t commands = 0;
  for (auto _ : state) {
    StoreReceivedBytes(reinterpret_cast<const uint8_t*>(kMix), length);
    while (PendingCommandCount.load() > 0) RemoteCommandStep();
    {
      plat::MutexLock lock(RemoteReplyLock());
      benchmark::DoNotOptimize(RemoteReplyBuffer[0]);
      RemoteReplyLength = 0;
      RemoteReplyStart = 0;
      ReplyBufferFull = 0;
    }
    commands += per_mix;
  }
  state.counters["commands/s"] = benchmark::Counter(static_cast<double>(commands), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RemoteInterpreterMix);

// One DATe command: its time is the clock chip's write and settling wait.
void BM_RemoteSetDate(benchmark::State& state) {
  ResetRemoteInterpreter();
  ResetRemoteStatus();
  RemoteActiveFlag = 1;
  const char command[] = "DATE 1,2,3\n";
  for (auto _ : state) {
    StoreReceivedBytes(reinterpret_cast<const uint8_t*>(command), uint32_t(sizeof command - 1));
    while (PendingCommandCount.load() > 0) RemoteCommandStep();
  }
}
BENCHMARK(BM_RemoteSetDate)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
