// Drives the remote interpreter and link in tests: feeds bytes into the
// command ring as the link does, runs interpreter passes, takes the reply
// text, and records the main-window messages the remote side posts.
#pragma once
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "core/startup.h"
#include "platform/os/window.h"
#include "remote/binary_blocks.h"
#include "remote/command_parser.h"
#include "remote/common_commands.h"
#include "remote/remote_link.h"
#include "remote/remote_status.h"
#include "remote/version_banner.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/ui_dispatch.h"

namespace qar_test {

// A main window on the test thread that records the codes of WM_USER.
class MessageRecorder {
 public:
  MessageRecorder() {
    window_ = plat::Window::Create("remote test", [this](plat::WindowHandle, uint32_t msg, uintptr_t w, intptr_t) {
      if (msg == plat::WM_USER) codes_.push_back(w);
      if (msg == kWmUiCall) ui_calls_++;  // counted, not run: no pages here
      return intptr_t{0};
    });
    MainWindow = window_.get();
  }
  ~MessageRecorder() { MainWindow = nullptr; }
  // The codes posted since the last call.
  std::vector<uintptr_t> Take() {
    plat::PumpMessages();
    std::vector<uintptr_t> out;
    out.swap(codes_);
    return out;
  }
  // How many calls were posted to the user-interface thread so far.
  int UiCalls() {
    plat::PumpMessages();
    return ui_calls_;
  }

 private:
  std::vector<uintptr_t> codes_;
  int ui_calls_ = 0;
  std::unique_ptr<plat::Window> window_;
};

// The identification text as "*IDN?" answers it (without its LF).
inline std::string Identification() {
  char buf[128];
  FormatIdentification(buf, sizeof buf);
  return buf;
}

inline void ResetRemoteSide() {
  BuildVersionBanner();  // the identification's banner, as start-up builds it
  ResetRemoteInterpreter();
  ResetBinaryBlockState();
  ResetRemoteStatus();
  CommandRingRead = 0;
  CommandRingWrite = 0;
  PendingCommandCount = 0;
  SetupReceiveActive = 0;
  RemoteBlockActive = 0;
  RemoteBlockPending = 0;
  RemoteReplyPending = 0;
  ReplyBufferFull = 0;
  RemoteReplyLength = 0;
  RemoteReplyStart = 0;
}

// The interpreter without the link: what the receive thread would store is
// fed directly, and the reply is taken from the reply buffer.
class Interpreter {
 public:
  explicit Interpreter(bool remote = true) {
    ResetRemoteSide();
    if (remote) RemoteActiveFlag = 1;
  }
  ~Interpreter() { ResetRemoteSide(); }

  void Feed(const std::string& bytes) {
    StoreReceivedBytes(reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<uint32_t>(bytes.size()));
  }
  // Runs interpreter passes until every counted command is consumed.
  void Drain() {
    for (int i = 0; i < 100000 && PendingCommandCount.load() > 0; ++i) RemoteCommandStep();
  }
  // Sends the bytes, runs them and returns the reply text sent meanwhile.
  std::string Run(const std::string& bytes) {
    Feed(bytes);
    Drain();
    return TakeReply();
  }
  std::string TakeReply() {
    plat::MutexLock lock(RemoteReplyLock());
    std::string s(RemoteReplyBuffer, RemoteReplyLength);
    RemoteReplyLength = 0;
    RemoteReplyStart = 0;
    ReplyBufferFull = 0;
    RemoteReplyPending = 0;
    return s;
  }
  // The error of the message run last.
  uint8_t Error() const { return RemoteErrorCode.load(); }

  MessageRecorder messages;
};

}  // namespace qar_test

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

#include "platform/os/clock.h"
#include "platform/os/socket.h"
#include "platform/os/thread.h"
#include "support/temp_root.h"

namespace qar_test {

// The port 23 link on a free loopback port, on the virtual clock. Pass()
// stands in for one background cycle: 20 ms of instrument time, the pending
// remote actions and interpreter steps.
class Link {
 public:
  Link() {
    QuitFlag = 0;  // a test that ended the engine's loops may have left it set
    ResetRemoteSide();
    plat::ClearThreadLog();
    plat::net::Configure("127.0.0.1", 0);
    SetRemoteInstrumentPort(0);
    StartRemoteServer();
    EXPECT_TRUE(WaitFor([] { return RemoteListenPort() != 0; }));
    RemoteActiveFlag = 0;
    messages.Take();
  }
  ~Link() {
    StopRemoteServer();
    SetRemoteInstrumentPort(kRemotePort);
    ResetRemoteSide();
  }
  uint16_t port() const { return RemoteListenPort(); }

  void Pass(int steps = 1) {
    plat::AdvanceClock(20);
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

  VirtualClock clock;
  MessageRecorder messages;
};

}  // namespace qar_test
