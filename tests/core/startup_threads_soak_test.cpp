// The threads the start-up creates, all at work together for a few minutes of
// instrument time: the tick thread reading frames, the background cycle, the
// REST, snapshot and Modbus servers with real clients, the command port with
// a socket client, and the user interface tapped through its pages on the
// test thread. Under ThreadSanitizer this is the run that finds a value two
// threads share without a lock or an atomic.
#include <modbus.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

#include "acquisition/frame_chain.h"
#include "platform/os/socket.h"
#include "platform/os/window.h"
#include "platform/xaml/button.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/visual_host.h"
#include "remote/modbus_server.h"
#include "remote/remote_link.h"
#include "remote/rest_server.h"
#include "remote/snapshot_server.h"
#include "support/engine_harness.h"
#include "support/peer_process.h"
#include "ui/shell/app.h"
#include "ui/shell/app_shell.h"

namespace {

constexpr uint32_t kSoakSeconds = 120;  // instrument time
constexpr uint32_t kStepMs = 50;

// A client thread that repeats one exchange until told to stop, counting the
// good and the bad answers.
class Client {
 public:
  template <class F>
  explicit Client(F exchange)
      : thread_([this, exchange] {
          while (!stop_.load()) {
            if (exchange())
              good_++;
            else
              bad_++;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
          }
          done_ = true;
        }) {}
  ~Client() {
    stop_ = true;
    thread_.join();
  }
  // The exchange under way still needs the instrument's time to run.
  void AskToStop() { stop_ = true; }
  bool Done() const { return done_.load(); }
  int good() const { return good_.load(); }
  int bad() const { return bad_.load(); }

 private:
  std::atomic<bool> stop_{false};
  std::atomic<bool> done_{false};
  std::atomic<int> good_{0};
  std::atomic<int> bad_{0};
  std::thread thread_;
};

bool ReadExactly(plat::net::Socket& s, char* out, size_t n) {
  size_t got = 0;
  while (got < n) {
    const int r = plat::net::Recv(s, out + got, n - got, 5000);
    if (r <= 0) return false;
    got += static_cast<size_t>(r);
  }
  return true;
}

bool SnapshotExchange(uint16_t port) {
  plat::net::Socket s = plat::net::TcpConnect("127.0.0.1", port, 2000);
  if (!s.Valid() || plat::net::Send(s, "GET", 3, 2000) != 3) return false;
  char reply[864];
  return ReadExactly(s, reply, sizeof reply);
}

bool ModbusExchange(uint16_t port) {
  modbus_t* ctx = modbus_new_tcp("127.0.0.1", port);
  if (!ctx) return false;
  bool ok = modbus_connect(ctx) == 0;
  uint16_t registers[40];
  uint8_t bits[12];
  ok = ok && modbus_read_input_registers(ctx, 8, 40, registers) == 40;
  ok = ok && modbus_read_input_bits(ctx, 8, 12, bits) == 12;
  modbus_close(ctx);
  modbus_free(ctx);
  return ok;
}

bool RestExchange(uint16_t port, const std::string& resource) {
  const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/" + resource;
  return qar_test::RunProcess("curl -s -S --max-time 20 -o /dev/null -w '%{http_code}' '" + url + "'") == "200";
}

// One command port connection asking for the identification again and again.
class CommandPortClient {
 public:
  explicit CommandPortClient(uint16_t port) : s_(plat::net::TcpConnect("127.0.0.1", port, 2000)) {}
  bool Exchange() {
    if (!s_.Valid() || plat::net::Send(s_, "*IDN?\n", 6, 2000) != 6) return false;
    std::string line;
    char c;
    while (line.size() < 200) {
      if (plat::net::Recv(s_, &c, 1, 5000) != 1) return false;
      if (c == '\n') return line.find("QAR810") != std::string::npos;
      line += c;
    }
    return false;
  }

 private:
  plat::net::Socket s_;
};

// The user interface on the test thread: taps through hit testing.
bool Tap(const char* name) {
  plat::xaml::Grid* grid = nullptr;
  if (HrFailed(FindPageGrid(&grid)) || !grid) return false;
  auto* shown = dynamic_cast<plat::xaml::UserControl*>(grid->Children().At(0));
  plat::xaml::Ref<plat::xaml::Button> key = shown ? shown->FindName<plat::xaml::Button>(name) : nullptr;
  if (!key) return false;
  VisualHost->UpdateLayoutNow();
  const plat::xaml::Rect b = key->BoundsInRoot();
  const int x = int(b.x + b.width / 2), y = int(b.y + b.height / 2);
  EXPECT_TRUE(plat::PostMessage(MainWindow, plat::WM_LBUTTONDOWN, plat::MK_LBUTTON, plat::MakeMouseLParam(x, y)));
  EXPECT_TRUE(plat::PostMessage(MainWindow, plat::WM_LBUTTONUP, 0, plat::MakeMouseLParam(x, y)));
  return true;
}

TEST(StartupThreads, RunTogetherForMinutesWithClientsOnEveryPort) {
  qar_test::EngineOptions options;
  options.frames = true;
  qar_test::EngineHarness engine(options);
  ASSERT_EQ(CreateApp(nullptr), kHrOk);
  ASSERT_EQ(StartAppHost(), kHrOk);
  // The servers open their listeners on their own threads.
  for (int i = 0; i < 200 && (ModbusListenPort() == 0 || RemoteListenPort() == 0); i++) engine.AdvanceMs(10);
  const uint16_t rest = RestListenPort(), snapshot = LiveValuesListenPort(), modbus = ModbusListenPort();
  const uint16_t command = RemoteListenPort();
  ASSERT_NE(rest, 0);
  ASSERT_NE(snapshot, 0);
  ASSERT_NE(command, 0);
  ASSERT_NE(modbus, 0);
  engine.AdvanceMs(100);
  const uint64_t frames_before = FrameCount;

  CommandPortClient command_port(command);
  std::vector<std::unique_ptr<Client>> clients;
  clients.push_back(std::make_unique<Client>([rest] { return RestExchange(rest, "values"); }));
  clients.push_back(std::make_unique<Client>([rest] { return RestExchange(rest, "config"); }));
  clients.push_back(std::make_unique<Client>([snapshot] { return SnapshotExchange(snapshot); }));
  clients.push_back(std::make_unique<Client>([modbus] { return ModbusExchange(modbus); }));
  clients.push_back(std::make_unique<Client>([&command_port] { return command_port.Exchange(); }));

  // The home page's keys and the way back, in turn, while time runs.
  const char* const keys[] = {"btngrdPage_0", "btngrdVisu_0", "btngrdPage_2", "btngrdVisu_1", "btngrdPage_3"};
  int taps = 0;
  for (uint32_t t = 0; t < kSoakSeconds * 1000; t += kStepMs) {
    plat::RunLoopFor(kStepMs);
    if (t % 1000 == 0) {
      if (CurrentPageId != kPageHome) {
        ShowPage(kPageHome);
      } else if (Tap(keys[(t / 1000) % std::size(keys)])) {
        taps++;
      }
    }
  }
  for (auto& c : clients) c->AskToStop();
  for (int i = 0; i < 2000 && !std::all_of(clients.begin(), clients.end(), [](auto& c) { return c->Done(); }); i++)
    plat::RunLoopFor(kStepMs);

  // Every frame of the time went through the chain; every client was served.
  EXPECT_GE(FrameCount - frames_before, uint64_t{kSoakSeconds} * 900);
  EXPECT_GT(taps, 10);
  const char* const names[] = {"REST values", "REST config", "snapshot", "Modbus", "command port"};
  for (size_t i = 0; i < clients.size(); i++) {
    EXPECT_GT(clients[i]->good(), 0) << names[i];
    EXPECT_EQ(clients[i]->bad(), 0) << names[i] << " (" << clients[i]->good() << " good)";
  }
}

}  // namespace
