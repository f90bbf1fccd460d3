// The REST server on a free loopback port with its own thread, a fresh data
// root and a clean setup; requests go out through curl or a raw socket.
#pragma once
#include <chrono>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <sys/socket.h>
#include <thread>

#include "acquisition/channel_scales.h"
#include "core/setup_block.h"
#include "platform/os/socket.h"
#include "platform/os/thread.h"
#include "remote/network_servers.h"
#include "remote/rest_server.h"
#include "support/live_values.h"
#include "support/peer_process.h"
#include "support/temp_root.h"

namespace qar_test {

// Waits in real time (at most real_ms) until the condition holds.
inline bool WaitUntil(const std::function<bool()>& done, int real_ms = 5000) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(real_ms);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

struct HttpReply {
  int status = 0;
  std::string headers;
  std::string body;
  std::string body_file;  // where the body was saved
  // The value of a header line ("Content-Length"), or "" without it.
  std::string Header(const std::string& name) const {
    const std::string key = "\r\n" + name + ": ";
    const size_t at = headers.find(key);
    if (at == std::string::npos) return "";
    const size_t from = at + key.size();
    return headers.substr(from, headers.find("\r\n", from) - from);
  }
};

class RestServer {
 public:
  RestServer() {
    std::memset(&Setup, 0, sizeof Setup);
    LiveValues::Clear();
    for (int c = 0; c < kScaleChannelCount; ++c) LiveValues::SetRange(static_cast<uint8_t>(c), 0.0f, 0.0f);
    std::memset(ChannelPrefixPower, 0, sizeof ChannelPrefixPower);
    std::memset(ChannelFormatMode, 0, sizeof ChannelFormatMode);
    UseFreeServerPorts(true);
    EXPECT_EQ(HttpListen(kRestPort), 0);
    thread_ = plat::Thread::Create("HttpServerThread", HttpServerThread, true);
    EXPECT_TRUE(thread_->SetPriority(kRestThreadPriority));
    thread_->Resume();
  }
  ~RestServer() {
    StopRestServer();
    UseFreeServerPorts(false);
    std::memset(&Setup, 0, sizeof Setup);
    LiveValues::Clear();
  }
  uint16_t port() const { return RestListenPort(); }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port()) + path; }

  // A request by curl; args go before the address.
  HttpReply Curl(const std::string& path, const std::string& args = "") {
    HttpReply r;
    const std::string head = root.Host("curl-head.txt");
    r.body_file = root.Host("curl-body-" + std::to_string(++requests_) + ".bin");
    const std::string out = RunProcess("curl -s -S --max-time 20 -D " + head + " -o " + r.body_file +
                                       " -w '%{http_code}' " + args + " '" + Url(path) + "'");
    r.status = std::atoi(out.c_str());
    r.headers = ReadFile(head);
    r.body = ReadFile(r.body_file);
    return r;
  }

  // What Python's json module reads in a body: ascii() of each expression
  // over the document d, one per line.
  static std::string PythonJson(const HttpReply& r, const std::string& expressions) {
    return RunProcess(PythonPeer("rest_json.py") + " " + r.body_file + " " + expressions);
  }

  // Sends raw bytes on a new connection and reads until the server closes.
  std::string Exchange(const std::string& request) { return Exchange(port(), request); }
  static std::string Exchange(uint16_t port, const std::string& request) {
    plat::net::Socket c = plat::net::TcpConnect("127.0.0.1", port, 2000);
    EXPECT_TRUE(c.Valid());
    EXPECT_EQ(plat::net::Send(c, request.data(), request.size(), 2000), static_cast<int>(request.size()));
    return ReadToClose(c);
  }
  static std::string ReadToClose(plat::net::Socket& c, int timeout_ms = 10000) {
    std::string got;
    char buf[4096];
    for (;;) {
      const int n = plat::net::Recv(c, buf, sizeof buf, timeout_ms);
      if (n <= 0) break;
      got.append(buf, static_cast<size_t>(n));
    }
    return got;
  }

  TempRoot root;

 private:
  std::string ReadFile(const std::string& host_path) {
    std::string rel = host_path.substr(root.dir().size() + 1);
    return root.Read(rel);
  }
  std::shared_ptr<plat::Thread> thread_;
  int requests_ = 0;
};

}  // namespace qar_test
