// A real client of the command port led step by step: the Python script
// tests/remote/peers/remote_session.py (raw socket or PyVISA) as a process
// of its own, with a directive written to its input for each step and its
// answer line read back, while the instrument keeps running (the pump: a
// background pass, the user interface's messages, engine time ...).
#pragma once
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <thread>

namespace qar_test {

class RemoteSession {
 public:
  // mode "socket" or "visa"; pump runs while the client waits.
  RemoteSession(const std::string& mode, uint16_t port, std::function<void()> pump) : pump_(std::move(pump)) {
    std::signal(SIGPIPE, SIG_IGN);  // a client that died fails the step, not the test program
    int to_child[2], from_child[2];
    if (::pipe(to_child) != 0 || ::pipe(from_child) != 0) {
      ADD_FAILURE() << "no pipe";
      return;
    }
    const std::string script = std::string(QAR_SOURCE_DIR) + "/tests/remote/peers/remote_session.py";
    const std::string port_text = std::to_string(port);
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(to_child[0], 0);
      ::dup2(from_child[1], 1);
      ::dup2(from_child[1], 2);
      for (int fd : {to_child[0], to_child[1], from_child[0], from_child[1]}) ::close(fd);
      ::execl("/usr/bin/python3", "python3", script.c_str(), mode.c_str(), port_text.c_str(), nullptr);
      ::_exit(127);
    }
    ::close(to_child[0]);
    ::close(from_child[1]);
    in_ = to_child[1];
    out_ = from_child[0];
    ready_ = Line() == "READY";
    EXPECT_TRUE(ready_) << "the client did not connect";
  }
  ~RemoteSession() {
    if (pid_ <= 0) return;
    if (ready_) Do("quit");
    ::close(in_);
    // The script ends on its own; one that hangs is stopped.
    for (int i = 0; i < 500; ++i) {
      if (::waitpid(pid_, nullptr, WNOHANG) == pid_) {
        pid_ = 0;
        break;
      }
      if (pump_) pump_();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    ::close(out_);
  }
  RemoteSession(const RemoteSession&) = delete;
  RemoteSession& operator=(const RemoteSession&) = delete;

  bool ready() const { return ready_; }

  // Writes one directive and returns the client's answer line (empty when
  // none came within real_ms).
  std::string Do(const std::string& directive, int real_ms = 30000) {
    const std::string line = directive + "\n";
    if (::write(in_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return "";
    return Line(real_ms);
  }
  // The reply line of a query, without its LF ("" and a failure when the
  // client answered something else).
  std::string Ask(const std::string& command) {
    const std::string got = Do("ask " + command);
    EXPECT_EQ(got.rfind("REPLY ", 0), 0u) << command << ": " << got;
    return got.rfind("REPLY ", 0) == 0 ? got.substr(6) : "";
  }
  void Send(const std::string& command) { EXPECT_EQ(Do("send " + command), "SENT") << command; }
  // The bytes of a block the command answers with (bytes long).
  std::string Block(const std::string& command, size_t bytes) {
    const std::string got = Do("block " + std::to_string(bytes) + " " + command);
    if (got.rfind("BLOCK ", 0) != 0 || got.size() != 6 + 2 * bytes) {
      ADD_FAILURE() << command << ": " << got.substr(0, 80);
      return "";
    }
    std::string out(bytes, '\0');
    for (size_t i = 0; i < bytes; ++i) out[i] = static_cast<char>(std::stoi(got.substr(6 + 2 * i, 2), nullptr, 16));
    return out;
  }

 private:
  std::string Line(int real_ms = 30000) {
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
      const size_t end = buffer_.find('\n');
      if (end != std::string::npos) {
        std::string line = buffer_.substr(0, end);
        buffer_.erase(0, end + 1);
        return line;
      }
      if (std::chrono::steady_clock::now() - start > std::chrono::milliseconds(real_ms)) return "";
      pollfd p{out_, POLLIN, 0};
      if (::poll(&p, 1, 1) > 0) {
        char buf[8192];
        const ssize_t n = ::read(out_, buf, sizeof buf);
        if (n <= 0) return "";
        buffer_.append(buf, static_cast<size_t>(n));
        continue;
      }
      if (pump_) pump_();
    }
  }

  std::function<void()> pump_;
  pid_t pid_ = -1;
  int in_ = -1, out_ = -1;
  bool ready_ = false;
  std::string buffer_;
};

}  // namespace qar_test
