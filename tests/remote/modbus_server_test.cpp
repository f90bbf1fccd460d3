// The Modbus TCP server against real clients: mbpoll and pymodbus (each its
// own process), libmodbus masters, and hand-made frames where the timing of a
// stop matters.
#include "remote/modbus_server.h"

#include <modbus.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

#include "acquisition/value_arrays.h"
#include "core/setup_block.h"
#include "core/setup_rules.h"
#include "platform/os/socket.h"
#include "platform/os/thread.h"
#include "remote/network_servers.h"
#include "remote_harness.h"
#include "rest_harness.h"
#include "support/recording_reset.h"
#include "support/temp_root.h"
#include "ui/shell/locked_setters.h"

namespace {

using qar_test::RunProcess;
using qar_test::WaitUntil;

void SetValue(int i, float v) { std::memcpy(&ModbusValues.Values[i], &v, sizeof v); }
void SetValueBits(int i, uint32_t bits) { std::memcpy(&ModbusValues.Values[i], &bits, sizeof bits); }

// A free port of the loopback address (for the setup's port).
uint16_t FreePort() {
  plat::net::Socket s = plat::net::TcpListenOn("127.0.0.1", 0, 1);
  return plat::net::LocalPort(s);
}

// The server as the start-up starts it, on a free port unless the setup's
// port is to be used.
class ModbusServer {
 public:
  explicit ModbusServer(bool free_ports = true) {
    std::memset(&Setup, 0, sizeof Setup);
    Setup.ModbusPort = kModbusDefaultPort;
    qar_test::LiveValues::Clear();
    UseFreeServerPorts(free_ports);
    plat::ClearThreadLog();
  }
  ~ModbusServer() {
    EndModbusServer();
    UseFreeServerPorts(false);
    qar_test::LiveValues::Clear();
    std::memset(&Setup, 0, sizeof Setup);
  }
  uint32_t Start() {
    const uint32_t r = StartModbusServer();
    if (r != 0) {
      EXPECT_TRUE(WaitUntil([] { return ModbusListenPort() != 0; }));
    }
    return r;
  }
  uint16_t port() const { return ModbusListenPort(); }
  std::string Mbpoll(const std::string& args) const {
    return RunProcess("mbpoll -m tcp -a 1 -0 -1 -o 5 -p " + std::to_string(port()) + " " + args + " 127.0.0.1");
  }
  std::string Pymodbus(const std::string& checks) const {
    return RunProcess(qar_test::PythonPeer("modbus_client.py") + " " + std::to_string(port()) + " " + checks);
  }
};

// The lines of mbpoll's answer that hold values ("[8]: 	0.25").
std::vector<std::string> MbpollValues(const std::string& out) {
  std::vector<std::string> values;
  size_t at = 0;
  while ((at = out.find("]: \t", at)) != std::string::npos) {
    const size_t from = out.rfind('[', at);
    const size_t end = out.find('\n', at);
    values.push_back(out.substr(from, at - from + 2) + " " + out.substr(at + 4, end - at - 4));
    at = end;
  }
  return values;
}

// A read request (function, address, count) by hand; returns the reply's PDU.
std::string Request(plat::net::Socket& s, uint8_t function, uint16_t address, uint16_t count) {
  const uint8_t frame[12] = {
      0, 1, 0, 0, 0, 6, 1, function, uint8_t(address >> 8), uint8_t(address), uint8_t(count >> 8), uint8_t(count)};
  EXPECT_EQ(plat::net::Send(s, frame, sizeof frame, 2000), 12);
  std::string got;
  char buf[300];
  while (got.size() < 7 || got.size() < 6u + static_cast<uint8_t>(got[5])) {
    const int n = plat::net::Recv(s, buf, sizeof buf, 5000);
    if (n <= 0) return got.empty() ? "closed" : got;
    got.append(buf, static_cast<size_t>(n));
  }
  return got.substr(7);
}

TEST(ModbusServer, MbpollReadsTheValuesAsFloatsHighWordFirst) {
  ModbusServer server;
  ASSERT_EQ(server.Start(), 1u);
  SetValue(0, 0.25f);
  SetValue(1, -12.5f);
  SetValue(203, 1.0e6f);
  EXPECT_EQ(MbpollValues(server.Mbpoll("-t 3:float -B -r 8 -c 2")),
            (std::vector<std::string>{"[8]: 0.25", "[10]: -12.5"}));
  EXPECT_EQ(MbpollValues(server.Mbpoll("-t 3:float -B -r 414 -c 1")), (std::vector<std::string>{"[414]: 1e+06"}));
  // On the wire: 0.25 is 0x3E80 0x0000, the high word in the lower register.
  EXPECT_EQ(MbpollValues(server.Mbpoll("-t 3:hex -r 8 -c 2")),
            (std::vector<std::string>{"[8]: 0x3E80", "[9]: 0x0000"}));
}

TEST(ModbusServer, MbpollReadsTheTwelveLogicInputs) {
  ModbusServer server;
  ASSERT_EQ(server.Start(), 1u);
  ModbusValues.LogicLow = 0x05;   // DI1, DI3
  ModbusValues.LogicHigh = 0x0A;  // DI10, DI12
  std::vector<std::string> expect;
  const char* bits = "101000000101";
  for (int k = 0; k < 12; ++k) expect.push_back("[" + std::to_string(8 + k) + "]: " + bits[k]);
  EXPECT_EQ(MbpollValues(server.Mbpoll("-t 1 -r 8 -c 12")), expect);
}

TEST(ModbusServer, PymodbusReadsValuesInputsAndGetsTheExceptions) {
  ModbusServer server;
  ASSERT_EQ(server.Start(), 1u);
  SetValue(0, 3.5f);
  SetValue(5, -0.125f);
  SetValueBits(6, 0x7FFFFFFFu);  // a value out of its range
  ModbusValues.LogicLow = 0x81;
  EXPECT_EQ(server.Pymodbus("floats:8:1 floats:18:2 registers:20:2 registers:416:1 inputs:8:12 "
                            "fc3 fc6 fc1 fc4:0:10 fc4:410:10 fc4:8:126 fc2:0:8 fc2:8:20 fc2:20:1 reconnect "
                            "floats:8:1"),
            "3.5\n"
            "-0.125 nan\n"
            "7FFF FFFF\n"
            "0000\n"
            "100000010000\n"
            "exception 1\n"
            "exception 1\n"
            "exception 1\n"
            "exception 2\n"
            "exception 2\n"
            "exception 3\n"
            "exception 2\n"
            "exception 2\n"
            "exception 2\n"
            "reconnected\n"
            "3.5\n");
}

TEST(ModbusServer, AnOddStartKeepsTheFixedLayout) {
  ModbusServer server;
  ASSERT_EQ(server.Start(), 1u);
  SetValue(0, 0.25f);  // 3E80 0000
  SetValue(1, -2.0f);  // C000 0000
  SetValue(2, 1.5f);   // 3FC0 0000
  // Register 9 is the low half of value 0 whatever the start of the read.
  EXPECT_EQ(server.Pymodbus("registers:9:4 registers:8:6"), "0000 C000 0000 3FC0\n3E80 0000 C000 0000 3FC0 0000\n");
}

TEST(ModbusServer, EachReadTakesTheValuesOfThatMoment) {
  ModbusServer server;
  ASSERT_EQ(server.Start(), 1u);
  plat::net::Socket c = plat::net::TcpConnect("127.0.0.1", server.port(), 2000);
  SetValue(0, 1.0f);
  EXPECT_EQ(Request(c, 4, 8, 2), std::string("\x04\x04\x3F\x80\x00\x00", 6));
  SetValue(0, 2.0f);
  EXPECT_EQ(Request(c, 4, 8, 2), std::string("\x04\x04\x40\x00\x00\x00", 6));
}

TEST(ModbusServer, AClientCanReconnectAndTheServerStopsAndStartsAgain) {
  ModbusServer server;
  ASSERT_EQ(server.Start(), 1u);
  SetValue(0, 0.5f);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(server.Pymodbus("floats:8:1"), "0.5\n") << i;

  // Stopped: the listener goes and the thread ends; nobody is answered.
  const uint16_t port = server.port();
  EXPECT_EQ(StopModbusServer(), 0);
  EXPECT_EQ(ModbusStopRequest, 1);
  EXPECT_TRUE(WaitUntil([] { return ModbusListenPort() == 0; }));
  plat::net::Socket refused = plat::net::TcpConnect("127.0.0.1", port, 2000);
  EXPECT_FALSE(refused.Valid());

  ASSERT_EQ(server.Start(), 1u);
  EXPECT_EQ(ModbusStopRequest, 0);
  EXPECT_EQ(server.port(), port);  // free ports: the one taken first is kept
  EXPECT_EQ(server.Pymodbus("floats:8:1"), "0.5\n");
}

// Masters share the server: while one keeps its connection open, or polls
// without a pause, every other client is answered on its own connection.
TEST(ModbusServer, ClientsAreServedInTurnWhileOnePollsWithoutAPause) {
  ModbusServer server;
  ASSERT_EQ(server.Start(), 1u);
  SetValue(0, 0.25f);
  plat::net::Socket first = plat::net::TcpConnect("127.0.0.1", server.port(), 2000);
  EXPECT_EQ(Request(first, 2, 8, 1), std::string("\x02\x01\x00", 3));
  plat::net::Socket second = plat::net::TcpConnect("127.0.0.1", server.port(), 2000);
  EXPECT_EQ(Request(second, 4, 8, 2), std::string("\x04\x04\x3e\x80\x00\x00", 6));
  EXPECT_EQ(Request(first, 4, 8, 2), std::string("\x04\x04\x3e\x80\x00\x00", 6));

  // A pymodbus master polls 50 values without a pause on its connection.
  const std::string command =
      qar_test::PythonPeer("modbus_client.py") + " " + std::to_string(server.port()) + " poll:8:100:4 2>&1";
  FILE* poller = ::popen(command.c_str(), "r");
  ASSERT_NE(poller, nullptr);
  char line[256] = {};
  ASSERT_NE(std::fgets(line, sizeof line, poller), nullptr);
  ASSERT_STREQ(line, "polling\n");
  // Meanwhile: mbpoll and pymodbus one after the other, a client that polls
  // ten times a second on a kept connection, and the two first ones.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(MbpollValues(server.Mbpoll("-r 8 -c 1 -t 3:float -B")), std::vector<std::string>{"[8]: 0.25"}) << i;
    EXPECT_EQ(server.Pymodbus("floats:8:1 inputs:8:2"), "0.25\n00\n") << i;
  }
  plat::net::Socket steady = plat::net::TcpConnect("127.0.0.1", server.port(), 2000);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(Request(steady, 4, 8, 2), std::string("\x04\x04\x3e\x80\x00\x00", 6)) << i;
    EXPECT_EQ(Request(i % 2 ? first : second, 2, 8, 1), std::string("\x02\x01\x00", 3)) << i;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  std::string rest;
  while (std::fgets(line, sizeof line, poller)) rest += line;
  ::pclose(poller);
  int polled = 0, errors = -1;
  ASSERT_EQ(std::sscanf(rest.c_str(), "polled %d errors %d", &polled, &errors), 2) << rest;
  EXPECT_GT(polled, 10);
  EXPECT_EQ(errors, 0);
}

// A request may come in pieces: the other clients are answered meanwhile,
// and the whole request is answered once its last byte came.
TEST(ModbusServer, ARequestInPiecesHoldsNobodyUp) {
  ModbusServer server;
  ASSERT_EQ(server.Start(), 1u);
  SetValue(0, 2.0f);
  plat::net::Socket slow = plat::net::TcpConnect("127.0.0.1", server.port(), 2000);
  const uint8_t frame[12] = {0, 7, 0, 0, 0, 6, 1, 4, 0, 8, 0, 2};
  ASSERT_EQ(plat::net::Send(slow, frame, 5, 2000), 5);
  plat::net::Socket other = plat::net::TcpConnect("127.0.0.1", server.port(), 2000);
  EXPECT_EQ(Request(other, 4, 8, 2), std::string("\x04\x04\x40\x00\x00\x00", 6));
  ASSERT_EQ(plat::net::Send(slow, frame + 5, 7, 2000), 7);
  char reply[32];
  ASSERT_EQ(plat::net::Recv(slow, reply, sizeof reply, 5000), 13);
  EXPECT_EQ(std::string(reply, 2), std::string("\x00\x07", 2));  // its transaction
  EXPECT_EQ(std::string(reply + 7, 6), std::string("\x04\x04\x40\x00\x00\x00", 6));
  // Two requests in one send are both answered, in order.
  uint8_t two[24];
  std::memcpy(two, frame, 12);
  std::memcpy(two + 12, frame, 12);
  two[1] = 1;
  two[13] = 2;
  ASSERT_EQ(plat::net::Send(other, two, sizeof two, 2000), 24);
  std::string got;
  while (got.size() < 26) {
    const int n = plat::net::Recv(other, reply, sizeof reply, 5000);
    ASSERT_GT(n, 0);
    got.append(reply, static_cast<size_t>(n));
  }
  EXPECT_EQ(got[1], 1);
  EXPECT_EQ(got[14], 2);
  // A header whose length no request has is no Modbus client: it is let go.
  const uint8_t bad[8] = {0, 1, 0, 0, 0x10, 0, 1, 4};
  ASSERT_EQ(plat::net::Send(other, bad, sizeof bad, 2000), 8);
  EXPECT_EQ(plat::net::Recv(other, reply, sizeof reply, 5000), plat::net::kClosed);
  EXPECT_EQ(server.Pymodbus("floats:8:1"), "2.0\n");
}

TEST(ModbusServer, AStoppedServersClientKeepsItsConnectionUntilItsNextRequest) {
  ModbusServer server;
  ASSERT_EQ(server.Start(), 1u);
  plat::net::Socket c = plat::net::TcpConnect("127.0.0.1", server.port(), 2000);
  EXPECT_EQ(Request(c, 3, 8, 1), std::string("\x83\x01", 2));
  StopModbusServer();
  EXPECT_EQ(Request(c, 4, 8, 2), "closed");
}

TEST(ModbusServer, AStartWhileAnOldClientIsServedEndsItFirst) {
  ModbusServer server;
  ASSERT_EQ(server.Start(), 1u);
  plat::net::Socket old_client = plat::net::TcpConnect("127.0.0.1", server.port(), 2000);
  EXPECT_EQ(Request(old_client, 2, 8, 1), std::string("\x02\x01\x00", 3));
  StopModbusServer();
  ASSERT_EQ(server.Start(), 1u);
  char b;
  EXPECT_EQ(plat::net::Recv(old_client, &b, 1, 5000), plat::net::kClosed);
  // One server thread at a time: the new one answers.
  EXPECT_EQ(server.Pymodbus("inputs:8:1"), "0\n");
  int threads = 0;
  for (const plat::ThreadRecord& t : plat::ThreadLog()) threads += t.name == "ModbusServerThread";
  EXPECT_EQ(threads, 2);
}

// A libmodbus master on the port: polls two input registers without a pause
// until a read fails (the server let it go) or it is told to stop.
class PollingMaster {
 public:
  explicit PollingMaster(uint16_t port) : thread_([this, port] { Run(port); }) {}
  ~PollingMaster() {
    stop_ = true;
    thread_.join();
  }
  int Polls() const { return polls_.load(); }
  bool LetGo() const { return let_go_.load(); }

 private:
  void Run(uint16_t port) {
    modbus_t* ctx = modbus_new_tcp("127.0.0.1", port);
    modbus_set_response_timeout(ctx, 2, 0);
    if (modbus_connect(ctx) == 0) {
      uint16_t registers[2];
      while (!stop_ && modbus_read_input_registers(ctx, 8, 2, registers) == 2) ++polls_;
      let_go_ = !stop_;
    }
    modbus_close(ctx);
    modbus_free(ctx);
  }
  std::atomic<bool> stop_{false};
  std::atomic<int> polls_{0};
  std::atomic<bool> let_go_{false};
  std::thread thread_;
};

// The port changes as a recalled setup or the Modbus window changes it
// (under their locks), while masters stay connected: a libmodbus and a
// pymodbus master that poll without a pause, and one that keeps its
// connection and sends nothing. The server moves to the new port all the
// same, lets the connected masters go, and answers on the new port.
TEST(ModbusServer, APortChangeTakesEffectWhileMastersStayConnected) {
  qar_test::TempRoot root;
  qar_test::ResetRecordingState();  // no run: the recall is taken
  const uint16_t first = FreePort();
  const uint16_t second = FreePort();
  const struct {
    const char* how;
    void (*move)(uint16_t port);
  } ways[] = {
      {"a recalled setup",
       [](uint16_t port) {
         // The setup with the new port stored on the card, then recalled.
         qar_test::Interpreter in;
         // The server reads the port under the setup's lock meanwhile.
         const uint32_t kept = ::Setup.ModbusPort;
         SetConfigU32Locked(&::Setup.ModbusPort, port);
         EXPECT_EQ(in.Run("STORE 'moved'\n"), "");
         SetConfigU32Locked(&::Setup.ModbusPort, kept);
         EXPECT_EQ(in.Run("RECALL 'moved'\n"), "");
         EXPECT_EQ(in.Error(), 0);
       }},
      {"the Modbus window", [](uint16_t port) { SetConfigU32Locked(&::Setup.ModbusPort, port); }},
  };
  ModbusServer server(false);
  InitSetupDefaults();
  ::Setup.ModbusPort = first;
  ASSERT_EQ(server.Start(), 1u);
  EXPECT_EQ(server.port(), first);
  uint16_t to = second;
  for (const auto& way : ways) {
    SCOPED_TRACE(way.how);
    const uint16_t from = server.port();
    plat::net::Socket idle = plat::net::TcpConnect("127.0.0.1", from, 2000);
    EXPECT_EQ(Request(idle, 2, 8, 1), std::string("\x02\x01\x00", 3));
    const std::string command =
        qar_test::PythonPeer("modbus_client.py") + " " + std::to_string(from) + " poll:8:2:5 2>&1";
    FILE* poller = ::popen(command.c_str(), "r");
    ASSERT_NE(poller, nullptr);
    char line[256] = {};
    ASSERT_NE(std::fgets(line, sizeof line, poller), nullptr);
    ASSERT_STREQ(line, "polling\n");
    PollingMaster master(from);
    ASSERT_TRUE(WaitUntil([&] { return master.Polls() > 0; }, 10000));
    way.move(to);
    EXPECT_TRUE(WaitUntil([&] { return ModbusListenPort() == to; }, 10000));
    // The masters of the old port were let go; the new port answers.
    char b;
    EXPECT_EQ(plat::net::Recv(idle, &b, 1, 5000), plat::net::kClosed);
    EXPECT_TRUE(WaitUntil([&] { return master.LetGo(); }, 10000)) << master.Polls() << " polls";
    EXPECT_EQ(server.Pymodbus("inputs:8:1"), "0\n");
    PollingMaster on_new_port(to);
    EXPECT_TRUE(WaitUntil([&] { return on_new_port.Polls() > 0; }, 10000));
    while (std::fgets(line, sizeof line, poller)) {}
    ::pclose(poller);
    to = first;
  }
}

TEST(ModbusServer, AnInvalidPortIsAClearErrorAndNoServer) {
  qar_test::MessageRecorder messages;
  for (const auto& [port, offset] :
       std::vector<std::pair<uint32_t, int>>{{0, 0}, {65536, 0}, {70000, 0}, {65000, 1000}}) {
    ModbusServer server(false);
    plat::net::Configure("127.0.0.1", offset);
    ::Setup.ModbusPort = port;
    EXPECT_EQ(server.Start(), 0u) << port;
    EXPECT_EQ(ModbusStopRequest, 1) << port;
    EXPECT_TRUE(plat::ThreadLog().empty()) << port;
    EXPECT_EQ(messages.Take(), std::vector<uintptr_t>{16}) << port;
    plat::net::Configure("127.0.0.1", 0);
  }
  EXPECT_TRUE(ModbusPortValid(1));
  EXPECT_TRUE(ModbusPortValid(65535));
}

TEST(ModbusServer, APortChangedToAnInvalidOneWhileRunningStopsTheServerWithTheError) {
  qar_test::MessageRecorder messages;
  ModbusServer server(false);
  ::Setup.ModbusPort = FreePort();
  ASSERT_EQ(server.Start(), 1u);
  // The serving cycle sees the change by itself, no client needed.
  SetConfigU32Locked(&::Setup.ModbusPort, 0);
  EXPECT_TRUE(WaitUntil([] { return ModbusStopRequest == 1; }));
  EXPECT_TRUE(WaitUntil([&] {
    for (uintptr_t code : messages.Take())
      if (code == 16) return true;
    return false;
  }));
}

}  // namespace

namespace {

// A client that connects and sends nothing, or sends half a request, never
// holds the server: another client is answered meanwhile, and the idle one
// keeps its connection for its own requests.
TEST(ModbusServer, AnIdleOrHalfSentClientGivesWayToTheNextOne) {
  ModbusServer server;
  ASSERT_EQ(server.Start(), 1u);
  SetValue(0, 0.25f);
  for (const std::string& sent : {std::string(), std::string("\x00\x01\x00", 3)}) {
    plat::net::Socket idle = plat::net::TcpConnect("127.0.0.1", server.port(), 2000);
    ASSERT_TRUE(idle.Valid());
    if (!sent.empty()) {
      ASSERT_EQ(plat::net::Send(idle, sent.data(), sent.size(), 2000), 3);
    }
    ASSERT_TRUE(WaitUntil([] { return ModbusListenPort() != 0; }));
    plat::net::Socket second = plat::net::TcpConnect("127.0.0.1", server.port(), 2000);
    ASSERT_TRUE(second.Valid());
    // The first client is still connected, but the second gets its answer.
    EXPECT_EQ(Request(second, 4, 8, 2), std::string("\x04\x04\x3e\x80\x00\x00", 6));
    char b;
    EXPECT_EQ(plat::net::Recv(idle, &b, 1, 100), plat::net::kTimeout);  // nothing was answered
    if (sent.empty()) {
      EXPECT_EQ(Request(idle, 4, 8, 2), std::string("\x04\x04\x3e\x80\x00\x00", 6));
    }
  }
}

}  // namespace
