// The command port (port 23) in tests: the link's threads on a free loopback
// port, and the test thread standing in for the background and tick threads
// the link meets (Pass: one background cycle).
#pragma once
#include <algorithm>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <thread>

#include "acquisition/frame_chain.h"
#include "core/startup.h"
#include "platform/os/clock.h"
#include "platform/os/socket.h"
#include "platform/os/thread.h"
#include "remote/binary_blocks.h"
#include "remote/command_parser.h"
#include "remote/remote_link.h"
#include "remote/remote_status.h"
#include "remote/version_banner.h"
#include "settings/adjustment_handlers.h"

namespace qar_test {

// What the acquisition tick does for the remote side in `ms` of instrument
// time, one step per 5 ms: the countdown of a setup upload (for tests that
// run no tick thread).
inline void TickCountdowns(uint32_t ms) {
  for (uint32_t t = 0; t < ms; t += 5)
    if (const uint16_t n = SetupReceiveCountdown.load()) SetupReceiveCountdown = static_cast<uint16_t>(n - 1);
}

inline void ResetRemoteSide() {
  BuildVersionBanner();  // the identification's banner, as start-up builds it
  ResetRemoteInterpreter();
  ResetBinaryBlockState();
  ResetRemoteStatus();
  ResetRemoteLinkState();
  // An adjustment started by a command leaves its page's redraw pending for
  // the next status pass, which would open the adjustment screen in the
  // next session.
  ResetAdjustmentHandlersState();
}

// The link on a free loopback port, on the program clock (virtual in tests).
// Pass() stands in for one background cycle: 20 ms of instrument time (with
// the tick's countdowns), the pending remote actions and interpreter steps.
// The 20 ms pass as `spend` lets them (the user interface's timers and
// messages, for example), else the clock just moves on.
class CommandPort {
 public:
  explicit CommandPort(std::function<void(uint32_t ms)> spend = {}) : spend_(std::move(spend)) {
    QuitFlag = 0;  // a test that ended the engine's loops may have left it set
    ResetRemoteSide();
    plat::ClearThreadLog();
    plat::net::Configure("127.0.0.1", 0);
    SetRemoteInstrumentPort(0);
    StartRemoteServer();
    EXPECT_TRUE(WaitFor([] { return RemoteListenPort() != 0; }));
  }
  ~CommandPort() {
    StopRemoteServer();
    SetRemoteInstrumentPort(kRemotePort);
    ResetRemoteSide();
  }
  CommandPort(const CommandPort&) = delete;
  CommandPort& operator=(const CommandPort&) = delete;
  uint16_t port() const { return RemoteListenPort(); }

  void Pass(int steps = 1) {
    if (spend_)
      spend_(kPassMs);
    else
      plat::AdvanceClock(kPassMs);
    TickCountdowns(kPassMs);
    RunRemotePendingActions();
    for (int i = 0; i < steps; ++i) RemoteCommandStep();
  }
  // Runs background passes until the condition holds (at most real_ms of
  // real time, for peers that run in real time).
  bool WaitFor(const std::function<bool()>& done, int real_ms = 10000, int steps = 1) {
    const auto start = std::chrono::steady_clock::now();
    while (!done()) {
      if (std::chrono::steady_clock::now() - start > std::chrono::milliseconds(real_ms)) return false;
      Pass(steps);
      std::this_thread::yield();
    }
    return true;
  }

  plat::net::Socket Connect() {
    plat::net::Socket c = plat::net::TcpConnect("127.0.0.1", port(), 2000);
    EXPECT_TRUE(c.Valid());
    return c;
  }
  // Reads what the client has received so far into *got, without waiting.
  static void Poll(plat::net::Socket& c, std::string* got) {
    char buf[4096];
    for (;;) {
      const int n = plat::net::Recv(c, buf, sizeof buf, 0);
      if (n <= 0) return;
      got->append(buf, static_cast<size_t>(n));
    }
  }
  // Sends a command and waits until `lines` reply lines have arrived.
  std::string Ask(plat::net::Socket& c, const std::string& command, int lines = 1) {
    EXPECT_EQ(plat::net::Send(c, command.data(), command.size(), 2000), static_cast<int>(command.size()));
    std::string got;
    auto count = [&got] { return static_cast<int>(std::count(got.begin(), got.end(), '\n')); };
    EXPECT_TRUE(WaitFor([&] {
      Poll(c, &got);
      return count() >= lines;
    })) << command;
    return got;
  }

  static constexpr uint32_t kPassMs = 20;

 private:
  std::function<void(uint32_t)> spend_;
};

}  // namespace qar_test
