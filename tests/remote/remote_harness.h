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
#include "support/command_port.h"
#include "support/temp_root.h"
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
  // Runs interpreter passes until every counted command is consumed. A
  // block is taken at once, as the send thread does (the next command waits
  // for it); the last one stays in RemoteBlockBuffer.
  void Drain() {
    for (int i = 0; i < 100000 && PendingCommandCount.load() > 0; ++i) {
      RemoteBlockPending = 0;
      RemoteCommandStep();
    }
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

struct LinkParts {
  VirtualClock clock;
  MessageRecorder messages;  // MainWindow before the link starts
};

// The port 23 link on a free loopback port, on the virtual clock, with its
// main-window messages recorded (CommandPort: Pass, WaitFor, Ask ...).
class Link : public LinkParts, public CommandPort {
 public:
  Link() {
    RemoteActiveFlag = 0;
    messages.Take();
  }
};

}  // namespace qar_test
