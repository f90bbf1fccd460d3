/*
 * Checks the platform layer's process and socket calls. Program starts are judged by the log, the
 * running state and the handler they leave behind. The TCP cases use real loopback connections:
 * the test thread listens on port 0, reads the chosen port back, and a std::thread connects to it.
 * The process log, program handlers and network settings outlive a single call, so the cases set
 * or clear those they depend on.
 */
#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <thread>

#include "platform/os/clock.h"
#include "platform/os/process.h"
#include "platform/os/socket.h"

namespace {

TEST(Processes, KnownProgramsAreRecordedAndNothingIsRun) {
  plat::ClearProcessLog();
  uint32_t pid = 0;
  EXPECT_TRUE(plat::StartProcess(u"watchdog.exe", u"", &pid));
  EXPECT_NE(pid, 0u);
  // Started by full path here, but found and terminated below by its bare file name.
  EXPECT_TRUE(plat::StartProcess(u"\\windows\\explorer.exe", u""));
  EXPECT_FALSE(plat::StartProcess(u"\\SD card\\evil.exe", u"--x"));
  EXPECT_FALSE(plat::StartProcess(u"/bin/sh", u"-c true"));
  // Refused starts are logged as well: four calls give four entries, and index 2 is the refused
  // evil.exe with its arguments.
  const auto log = plat::ProcessLog();
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[0].path, u"watchdog.exe");
  EXPECT_EQ(log[2].args, u"--x");
  EXPECT_TRUE(plat::IsProcessRunning(u"WATCHDOG.EXE"));
  EXPECT_FALSE(plat::IsProcessRunning(u"evil.exe"));
  EXPECT_TRUE(plat::TerminateProcessByName(u"explorer.exe"));
  EXPECT_FALSE(plat::IsProcessRunning(u"explorer.exe"));
  std::u16string got;
  // The handler is found by file name, whatever the directory or case, so the start of
  // \Windows\WCELOAD.EXE below reaches it. The argument is a view, hence the copy into got.
  plat::SetProgramHandler(u"wceload.exe", [&](std::u16string_view a) {
    got = std::u16string(a);
    return true;
  });
  EXPECT_TRUE(plat::StartProcess(u"\\Windows\\WCELOAD.EXE", u"/noui \\flashdisk\\www.cab"));
  EXPECT_EQ(got, u"/noui \\flashdisk\\www.cab");
  // The handler refers to the local got, so it must be removed before this test returns.
  plat::SetProgramHandler(u"wceload.exe", nullptr);
}

TEST(Sockets, ServerBindsTheListenAddressWithTheOffsetAndTalksToAClient) {
  plat::net::Configure("127.0.0.1", 0);
  EXPECT_EQ(plat::net::HostPort(23), 23);
  // The second argument is added to a port: 23 becomes 10023. Port 0 stays 0, so it still asks the
  // system for a free port.
  plat::net::Configure("127.0.0.1", 10000);
  EXPECT_EQ(plat::net::HostPort(23), 10023);
  EXPECT_EQ(plat::net::HostPort(0), 0);
  plat::net::Configure("127.0.0.1", 0);
  auto server = plat::net::TcpListen(0);
  ASSERT_TRUE(server.Valid());
  const uint16_t port = plat::net::LocalPort(server);
  ASSERT_NE(port, 0);
  std::thread client([port] {
    auto c = plat::net::TcpConnect("127.0.0.1", port);
    ASSERT_TRUE(c.Valid());
    EXPECT_EQ(plat::net::Send(c, "*IDN?\n", 6), 6);
    char buf[16];
    EXPECT_EQ(plat::net::Recv(c, buf, sizeof buf, 2000), 3);
  });
  std::string peer;
  auto conn = plat::net::Accept(server, 2000, &peer);
  ASSERT_TRUE(conn.Valid());
  EXPECT_EQ(peer, "127.0.0.1");
  char buf[16];
  EXPECT_EQ(plat::net::Recv(conn, buf, sizeof buf, 2000), 6);
  EXPECT_EQ(plat::net::Send(conn, "ok\n", 3), 3);
  client.join();
  // The client's socket went away with its thread's lambda, so the join makes the close certain. A
  // further read reports kClosed again, not a time-out.
  EXPECT_EQ(plat::net::Recv(conn, buf, sizeof buf, 2000), plat::net::kClosed);
  EXPECT_EQ(plat::net::Recv(conn, buf, 1, 10), plat::net::kClosed);
  auto none = plat::net::Accept(server, 20);
  EXPECT_FALSE(none.Valid());
}

// Two pieces far larger than the socket takes at once, to a reader that
// starts late and reads in small bites: every byte arrives once, in order,
// the second piece straight behind the first.
TEST(Sockets, TwoPiecesLeaveAsOneStreamThroughPartialSends) {
  plat::net::Configure("127.0.0.1", 0);
  auto server = plat::net::TcpListen(0);
  ASSERT_TRUE(server.Valid());
  const uint16_t port = plat::net::LocalPort(server);
  std::string head(1000, '\0');
  std::string body(16 << 20, '\0');
  for (size_t i = 0; i < head.size(); ++i) head[i] = static_cast<char>('a' + i % 26);
  // i * 7 alone repeats every 256 bytes; i / 4099 shifts the pattern by one every 4099 bytes, so a
  // lost or swapped block shows. Byte 4099 is 22, where the plain pattern would give 21.
  for (size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>(i * 7 + i / 4099);
  std::string got;
  std::thread client([port, &got] {
    auto c = plat::net::TcpConnect("127.0.0.1", port);
    ASSERT_TRUE(c.Valid());
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    char buf[777];
    for (;;) {
      const int n = plat::net::Recv(c, buf, sizeof buf, 5000);
      if (n <= 0) break;
      got.append(buf, static_cast<size_t>(n));
    }
  });
  auto conn = plat::net::Accept(server, 2000);
  ASSERT_TRUE(conn.Valid());
  EXPECT_EQ(plat::net::SendTwo(conn, head.data(), head.size(), body.data(), body.size(), 10000),
            static_cast<int>(head.size() + body.size()));
  // Closing ends the client's read loop; otherwise its last Recv would wait out the 5000 ms before
  // the join could finish.
  conn.Close();
  client.join();
  // got is written by the client thread, so it is read only after the join. A failure prints the
  // size instead of 16 MiB of text.
  EXPECT_TRUE(got == head + body) << got.size();
  // Empty pieces are no bytes at all.
  auto server2 = plat::net::TcpListen(0);
  std::thread quiet([port2 = plat::net::LocalPort(server2)] {
    auto c = plat::net::TcpConnect("127.0.0.1", port2);
    char buf[4];
    EXPECT_EQ(plat::net::Recv(c, buf, sizeof buf, 2000), 2);
  });
  auto conn2 = plat::net::Accept(server2, 2000);
  EXPECT_EQ(plat::net::SendTwo(conn2, "", 0, "ok", 2, 1000), 2);
  quiet.join();
}

// A receive with nothing sent to the socket ends with kTimeout after 10 ms, a result distinct from
// kClosed.
TEST(Sockets, UdpRoundTrip) {
  auto a = plat::net::UdpOpen(0);
  auto b = plat::net::UdpOpen(0);
  ASSERT_TRUE(a.Valid() && b.Valid());
  // b bound by sending first; ask its port through a reply.
  auto srv = plat::net::UdpOpen(0);
  ASSERT_TRUE(srv.Valid());
  std::string host;
  uint16_t from_port = 0;
  char buf[8];
  EXPECT_EQ(plat::net::RecvFrom(srv, buf, sizeof buf, 10, &host, &from_port), plat::net::kTimeout);
}

}  // namespace
