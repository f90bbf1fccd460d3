// The REST, snapshot and Modbus servers under real load from a second
// process on loopback: wrk for REST, and this program itself started again
// as a client loop for the snapshot and Modbus. Reports requests per second
// and the client's latencies (average, 99th percentile).
//
//   bench_network_servers                     the benchmarks
//   bench_network_servers --client KIND PORT SECONDS   (the second process)
#include "remote/network_servers.h"

#include <modbus.h>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "acquisition/value_arrays.h"
#include "core/setup_block.h"
#include "platform/os/socket.h"
#include "platform/os/thread.h"
#include "remote/modbus_server.h"
#include "remote/rest_server.h"
#include "remote/snapshot_server.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string g_self;  // this program, for the client process

std::string Run(const std::string& command) {
  std::string out;
  if (FILE* p = ::popen((command + " 2>&1").c_str(), "r")) {
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    ::pclose(p);
  }
  return out;
}

// ---- the client process ----

// Prints "requests average_us p99_us max_us".
void Report(std::vector<double>& latencies_us) {
  if (latencies_us.empty()) {
    std::printf("0 0 0 0\n");
    return;
  }
  std::sort(latencies_us.begin(), latencies_us.end());
  double sum = 0;
  for (double v : latencies_us) sum += v;
  std::printf("%zu %.2f %.2f %.2f\n", latencies_us.size(), sum / latencies_us.size(),
              latencies_us[latencies_us.size() * 99 / 100], latencies_us.back());
}

int ModbusClient(int port, double seconds) {
  modbus_t* ctx = modbus_new_tcp("127.0.0.1", port);
  if (ctx == nullptr || modbus_connect(ctx) != 0) return 1;
  std::vector<double> latencies;
  uint16_t registers[100];
  const auto end = Clock::now() + std::chrono::duration<double>(seconds);
  while (Clock::now() < end) {
    const auto t0 = Clock::now();
    // 50 channel values in one request.
    if (modbus_read_input_registers(ctx, 8, 100, registers) != 100) break;
    latencies.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
  }
  modbus_close(ctx);
  modbus_free(ctx);
  Report(latencies);
  return 0;
}

int SnapshotClient(int port, double seconds) {
  plat::net::Socket s = plat::net::TcpConnect("127.0.0.1", static_cast<uint16_t>(port), 2000);
  if (!s.Valid()) return 1;
  if (!plat::net::SetNoDelay(s, true)) return 1;
  std::vector<double> latencies;
  char reply[sizeof ValueSnapshot];
  const auto end = Clock::now() + std::chrono::duration<double>(seconds);
  while (Clock::now() < end) {
    const auto t0 = Clock::now();
    if (plat::net::Send(s, "GET", 3, 2000) != 3) break;
    size_t got = 0;
    while (got < sizeof reply) {
      const int n = plat::net::Recv(s, reply + got, sizeof reply - got, 2000);
      if (n <= 0) break;
      got += static_cast<size_t>(n);
    }
    if (got != sizeof reply) break;
    latencies.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
  }
  Report(latencies);
  return 0;
}

// ---- the benchmarks (the server side) ----

constexpr double kLoadSeconds = 2.0;

void SetCounters(benchmark::State& state, double requests, double seconds, double avg_us, double p99_us,
                 double max_us) {
  state.counters["requests_per_s"] = requests / seconds;
  state.counters["latency_avg_us"] = avg_us;
  state.counters["latency_p99_us"] = p99_us;
  state.counters["latency_max_us"] = max_us;
}

std::string ClientCommand(const char* kind, uint16_t port, double seconds) {
  return g_self + " --client " + kind + " " + std::to_string(port) + " " + std::to_string(seconds);
}

// Runs the client loop in a second process and takes its report. With
// `rivals`, that many further client processes poll the same server without
// a pause meanwhile (each on its own connection): the counters are those of
// the measured client, whose worst answer time shows whether the server
// serves its clients in turn.
void ClientLoad(benchmark::State& state, const char* kind, uint16_t port, int rivals = 0) {
  for (auto _ : state) {
    std::vector<FILE*> others;
    for (int i = 0; i < rivals; ++i)
      others.push_back(::popen((ClientCommand(kind, port, kLoadSeconds + 1.0) + " 2>&1").c_str(), "r"));
    if (rivals > 0) std::this_thread::sleep_for(std::chrono::milliseconds(300));  // they connect first
    const std::string out = Run(ClientCommand(kind, port, kLoadSeconds));
    double rival_requests = 0;
    for (FILE* p : others) {
      char line[128] = {};
      double n = 0;
      if (p && std::fgets(line, sizeof line, p) && std::sscanf(line, "%lf", &n) == 1) rival_requests += n;
      if (p) ::pclose(p);
    }
    double requests = 0, avg = 0, p99 = 0, max = 0;
    if (std::sscanf(out.c_str(), "%lf %lf %lf %lf", &requests, &avg, &p99, &max) != 4 || requests == 0) {
      state.SkipWithError(("client failed: " + out).c_str());
      return;
    }
    SetCounters(state, requests, kLoadSeconds, avg, p99, max);
    if (rivals > 0) state.counters["rival_requests_per_s"] = rival_requests / (kLoadSeconds + 1.0);
  }
}

void FillValues() {
  for (int i = 0; i < kSnapshotValueCount; ++i) ValueSnapshot[i] = 0.5f * i;
  for (int i = 0; i < kModbusValueCount; ++i) {
    const float v = 0.25f * i;
    std::memcpy(&ModbusValues.Values[i], &v, sizeof v);
  }
}

// Parses wrk's "Latency  1.23ms" style durations into microseconds.
double WrkMicros(const std::string& text) {
  double v = std::atof(text.c_str());
  if (text.find("us") != std::string::npos) return v;
  if (text.find("ms") != std::string::npos) return v * 1000.0;
  if (text.find('s') != std::string::npos) return v * 1.0e6;
  return v;
}

// Opens a server's listener on a free port and starts its thread, as the
// start-up does.
std::shared_ptr<plat::Thread> StartServer(benchmark::State& state, int (*listen)(uint16_t), uint16_t port,
                                          const char* name, uint32_t (*procedure)()) {
  UseFreeServerPorts(true);
  FillValues();
  if (listen(port) != 0) {
    state.SkipWithError("no listener");
    return nullptr;
  }
  auto thread = plat::Thread::Create(name, procedure, true);
  thread->Resume();
  return thread;
}

void BM_RestValuesWithWrk(benchmark::State& state) {
  const auto thread = StartServer(state, HttpListen, kRestPort, "HttpServerThread", HttpServerThread);
  if (!thread) return;
  const std::string url =
      "http://127.0.0.1:" + std::to_string(RestListenPort()) + "/" + (state.range(0) == 0 ? "values" : "config");
  for (auto _ : state) {
    const std::string out =
        Run("wrk -t1 -c1 -d" + std::to_string(static_cast<int>(kLoadSeconds)) + "s --latency " + url);
    const size_t rps = out.find("Requests/sec:");
    const size_t lat = out.find("Latency");
    const size_t p99 = out.find(" 99%");
    if (rps == std::string::npos || lat == std::string::npos || p99 == std::string::npos) {
      state.SkipWithError(("wrk failed: " + out).c_str());
      break;
    }
    char avg_text[32] = {}, p99_text[32] = {};
    std::sscanf(out.c_str() + lat, "Latency %31s", avg_text);
    std::sscanf(out.c_str() + p99, " 99%% %31s", p99_text);
    state.counters["requests_per_s"] = std::atof(out.c_str() + rps + 13);
    state.counters["latency_avg_us"] = WrkMicros(avg_text);
    state.counters["latency_p99_us"] = WrkMicros(p99_text);
  }
  StopRestServer();
  UseFreeServerPorts(false);
}
BENCHMARK(BM_RestValuesWithWrk)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

// Arg: the clients that poll the same server meanwhile without a pause.
void BM_SnapshotGetLoop(benchmark::State& state) {
  const auto thread = StartServer(state, LiveValuesListen, kLiveValuesPort, "LiveValuesThread", LiveValuesThread);
  if (!thread) return;
  ClientLoad(state, "snapshot", LiveValuesListenPort(), static_cast<int>(state.range(0)));
  StopLiveValuesServer();
  UseFreeServerPorts(false);
}
BENCHMARK(BM_SnapshotGetLoop)->Arg(0)->Arg(1)->Arg(4)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ModbusReadLoop(benchmark::State& state) {
  UseFreeServerPorts(true);
  FillValues();
  if (StartModbusServer() == 0) {
    state.SkipWithError("no server");
    return;
  }
  for (int i = 0; i < 2000 && ModbusListenPort() == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ClientLoad(state, "modbus", ModbusListenPort(), static_cast<int>(state.range(0)));
  EndModbusServer();
  UseFreeServerPorts(false);
}
BENCHMARK(BM_ModbusReadLoop)->Arg(0)->Arg(1)->Arg(4)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (argc == 5 && std::strcmp(argv[1], "--client") == 0) {
    const int port = std::atoi(argv[3]);
    const double seconds = std::atof(argv[4]);
    if (std::strcmp(argv[2], "modbus") == 0) return ModbusClient(port, seconds);
    if (std::strcmp(argv[2], "snapshot") == 0) return SnapshotClient(port, seconds);
    return 2;
  }
  g_self = argv[0];
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
