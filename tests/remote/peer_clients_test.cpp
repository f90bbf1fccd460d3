// Real clients on the command port: a Python socket script and PyVISA with
// its pure-Python backend, each run as its own process.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <thread>

#include "remote_harness.h"

namespace {

using qar_test::Link;

// Runs the peer script to its end while the link is served; returns what it
// printed.
std::string RunPeer(Link& link, const char* mode) {
  const std::string cmd = std::string("/usr/bin/python3 ") + QAR_SOURCE_DIR + "/tests/remote/peers/remote_client.py " +
                          mode + " " + std::to_string(link.port()) + " 2>&1";
  std::string out;
  std::atomic<bool> done{false};
  std::thread runner([&] {
    if (FILE* p = ::popen(cmd.c_str(), "r")) {
      char buf[512];
      size_t n;
      while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
      ::pclose(p);
    }
    done = true;
  });
  EXPECT_TRUE(link.WaitFor([&] { return done.load(); }, 60000));
  runner.join();
  return out;
}

std::string Quoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) {
    if (c == '\n')
      q += "\\n";
    else if (c == '\r')
      q += "\\r";
    else
      q += c;
  }
  return q + "'";
}

TEST(RemotePeers, PythonSocketClient) {
  Link link;
  const std::string out = RunPeer(link, "socket");
  const std::string expect = "IDN " + Quoted(qar_test::Identification() + "\n") + "\n" +
                             "STB ' 16\\n'\n"
                             "ERR ':ERROR  1\\n'\n"
                             "ESR ' 32\\n'\n"
                             "OPC '\\n'\n";
  EXPECT_EQ(out, expect);
  EXPECT_TRUE(link.WaitFor([] { return RemoteActiveFlag.load() == 0; }));
  EXPECT_EQ(link.messages.Take(), (std::vector<uintptr_t>{2, 4, 3}));
}

TEST(RemotePeers, PyVisaSocketResource) {
  Link link;
  const std::string out = RunPeer(link, "visa");
  const std::string expect = "IDN " + Quoted(qar_test::Identification() + "\n") + "\n" +
                             "TST '0\\n'\n"
                             "SRQ ':SRQ_ENABLE    96\\n'\n"
                             "ERR ':ERROR  0\\n'\n";
  EXPECT_EQ(out, expect);
  EXPECT_EQ(ServiceEventEnable.load(), 96u);
}

}  // namespace
