// The value snapshot server with a socket client on loopback.
#include "remote/snapshot_server.h"

#include <atomic>
#include <chrono>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <vector>

#include "acquisition/value_arrays.h"
#include "platform/os/socket.h"
#include "platform/os/thread.h"
#include "remote/network_servers.h"
#include "rest_harness.h"

namespace {

using qar_test::WaitUntil;

class SnapshotServer {
 public:
  SnapshotServer() {
    qar_test::LiveValues::Clear();
    UseFreeServerPorts(true);
    EXPECT_EQ(LiveValuesListen(kLiveValuesPort), 0);
    thread_ = plat::Thread::Create("LiveValuesThread", LiveValuesThread, true);
    EXPECT_TRUE(thread_->SetPriority(kLiveValuesThreadPriority));
    thread_->Resume();
  }
  ~SnapshotServer() {
    StopLiveValuesServer();
    UseFreeServerPorts(false);
    qar_test::LiveValues::Clear();
  }
  plat::net::Socket Connect() const {
    plat::net::Socket c = plat::net::TcpConnect("127.0.0.1", LiveValuesListenPort(), 2000);
    EXPECT_TRUE(c.Valid());
    return c;
  }

 private:
  std::shared_ptr<plat::Thread> thread_;
};

std::string Send(plat::net::Socket& c, const std::string& bytes) {
  EXPECT_EQ(plat::net::Send(c, bytes.data(), bytes.size(), 2000), static_cast<int>(bytes.size()));
  return bytes;
}

// Reads exactly n bytes (or what came before the connection ended).
std::string Read(plat::net::Socket& c, size_t n) {
  std::string got;
  char buf[2048];
  while (got.size() < n) {
    const int r = plat::net::Recv(c, buf, std::min(sizeof buf, n - got.size()), 5000);
    if (r <= 0) break;
    got.append(buf, static_cast<size_t>(r));
  }
  return got;
}

std::string SnapshotBytes() { return std::string(reinterpret_cast<const char*>(ValueSnapshot), sizeof ValueSnapshot); }

// Ends the client's sending; what the server sends until it closes.
std::string Finish(plat::net::Socket& c) {
  ::shutdown(c.NativeHandle(), SHUT_WR);
  return qar_test::RestServer::ReadToClose(c);
}

TEST(SnapshotServer, EachGetGets864BytesOfTheValuesOfThatMoment) {
  SnapshotServer server;
  ValueSnapshot[0] = 1.5f;
  ValueSnapshot[215] = 1.0f;
  plat::net::Socket c = server.Connect();
  Send(c, "GET");
  const std::string first = Read(c, 864);
  EXPECT_EQ(first, SnapshotBytes());
  // Little-endian floats, as the processor keeps them.
  EXPECT_EQ(first.substr(0, 4), std::string("\x00\x00\xC0\x3F", 4));
  ValueSnapshot[0] = -2.0f;
  Send(c, "GETGET");
  EXPECT_EQ(Read(c, 1728), SnapshotBytes() + SnapshotBytes());
  EXPECT_EQ(Finish(c), "");
}

TEST(SnapshotServer, OtherBytesGetNothing) {
  SnapshotServer server;
  plat::net::Socket c = server.Connect();
  Send(c, "get");
  Send(c, "PUT");
  Send(c, "GET");
  EXPECT_EQ(Finish(c), SnapshotBytes());
}

// Value readers share the server: while one keeps its connection, or asks
// without a pause, every other client gets its answers on its own connection.
TEST(SnapshotServer, ClientsAreServedInTurnWhileOneAsksWithoutAPause) {
  SnapshotServer server;
  ValueSnapshot[1] = 4.5f;
  plat::net::Socket first = server.Connect();
  Send(first, "GET");
  EXPECT_EQ(Read(first, 864), SnapshotBytes());
  plat::net::Socket second = server.Connect();
  Send(second, "GET");
  EXPECT_EQ(Read(second, 864), SnapshotBytes());

  std::atomic<bool> polling{true};
  std::atomic<int> polled{0}, broken{0};
  std::thread greedy([&] {
    plat::net::Socket c = server.Connect();
    while (polling) {
      Send(c, "GET");
      if (Read(c, 864).size() == 864)
        ++polled;
      else
        ++broken;
    }
  });
  ASSERT_TRUE(WaitUntil([&] { return polled > 10; }));
  // One connection after the other, a reader asking ten times a second on
  // its kept connection, and the first two.
  for (int i = 0; i < 40; ++i) {
    plat::net::Socket c = server.Connect();
    Send(c, "GET");
    EXPECT_EQ(Read(c, 864), SnapshotBytes()) << i;
  }
  plat::net::Socket steady = server.Connect();
  for (int i = 0; i < 10; ++i) {
    Send(steady, "GET");
    EXPECT_EQ(Read(steady, 864), SnapshotBytes()) << i;
    plat::net::Socket& again = i % 2 ? first : second;
    Send(again, "GET");
    EXPECT_EQ(Read(again, 864), SnapshotBytes()) << i;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  polling = false;
  greedy.join();
  EXPECT_EQ(broken, 0);
}

// More clients than the server keeps at a time: the ones beyond wait in the
// backlog until an idle connection gives way.
TEST(SnapshotServer, AnIdleConnectionGivesWayWhenEverySlotIsTaken) {
  SnapshotServer server;
  std::vector<plat::net::Socket> idle;
  for (size_t i = 0; i < kServerClientSlots; ++i) {
    idle.push_back(server.Connect());
    Send(idle.back(), "GET");
    ASSERT_EQ(Read(idle.back(), 864).size(), 864u) << i;
  }
  plat::net::Socket late = server.Connect();
  Send(late, "GET");
  EXPECT_EQ(Read(late, 864), SnapshotBytes());
  // One of the idle ones was let go for it.
  int closed = 0;
  for (plat::net::Socket& c : idle) {
    char b;
    closed += plat::net::Recv(c, &b, 1, 0) == plat::net::kClosed;
  }
  EXPECT_EQ(closed, 1);
}

TEST(SnapshotServer, StopEndsTheClientAndTheListener) {
  auto server = std::make_unique<SnapshotServer>();
  plat::net::Socket c = server->Connect();
  Send(c, "GET");
  EXPECT_EQ(Read(c, 864).size(), 864u);
  server.reset();
  char b;
  EXPECT_EQ(plat::net::Recv(c, &b, 1, 5000), plat::net::kClosed);
  EXPECT_EQ(LiveValuesListenPort(), 0);
  EXPECT_EQ(LiveValuesRun, 0);
}

// "GET" may come in pieces, and bytes that are no part of one are skipped:
// every later "GET" of the connection is still answered.
TEST(SnapshotServer, SplitRequestsAndStrayBytesKeepTheFraming) {
  SnapshotServer server;
  plat::net::Socket c = server.Connect();
  Send(c, "GE");
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  Send(c, "T");
  EXPECT_EQ(Read(c, 864), SnapshotBytes());
  Send(c, "x");
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  Send(c, "GETGGET");
  EXPECT_EQ(Finish(c), SnapshotBytes() + SnapshotBytes());
}

// A client that idles, or asks and never reads, holds the server only until
// another client waits.
TEST(SnapshotServer, AnIdleOrNonReadingClientGivesWayToTheNextOne) {
  SnapshotServer server;
  plat::net::Socket idle = server.Connect();
  Send(idle, "G");
  plat::net::Socket second = server.Connect();
  Send(second, "GET");
  EXPECT_EQ(Read(second, 864), SnapshotBytes());
  second.Close();

  plat::net::Socket greedy = server.Connect();
  const int small_buffer = 4096;
  ::setsockopt(greedy.NativeHandle(), SOL_SOCKET, SO_RCVBUF, &small_buffer, sizeof small_buffer);
  const std::string many = [] {
    std::string s;
    for (int i = 0; i < 20000; ++i) s += "GET";
    return s;
  }();
  // As much as the socket takes: the client then reads nothing.
  EXPECT_GT(plat::net::SendSome(greedy, many.data(), many.size()), 0);
  plat::net::Socket third = server.Connect();
  Send(third, "GET");
  EXPECT_EQ(Read(third, 864), SnapshotBytes());
}

// Framing of random bytes against a plain search for "GET" in the whole
// stream, cut at random places.
TEST(SnapshotServer, FramingFuzz) {
  std::mt19937 random(8181);
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  int rounds = 0;
  while (std::chrono::steady_clock::now() < until || rounds < 100) {
    ++rounds;
    std::string stream(random() % 200, '\0');
    for (char& ch : stream) ch = "GETgx\0"[random() % 6];
    int expected = 0;
    for (size_t at = 0; (at = stream.find("GET", at)) != std::string::npos; at += 3) ++expected;
    SnapshotRequestState state;
    int got = 0;
    for (size_t at = 0; at < stream.size();) {
      const size_t n = std::min<size_t>(stream.size() - at, 1 + random() % 7);
      got += FrameSnapshotRequests(&state, reinterpret_cast<const uint8_t*>(stream.data() + at), n);
      at += n;
    }
    ASSERT_EQ(got, expected) << "round " << rounds;
  }
  // The server itself under random bytes: each connection gets one snapshot
  // per "GET" and the server goes on.
  SnapshotServer server;
  for (int i = 0; i < 50; ++i) {
    std::string stream(random() % 64, '\0');
    for (char& ch : stream) ch = "GETx"[random() % 4];
    int expected = 0;
    for (size_t at = 0; (at = stream.find("GET", at)) != std::string::npos; at += 3) ++expected;
    plat::net::Socket c = server.Connect();
    Send(c, stream);
    EXPECT_EQ(Finish(c).size(), 864u * static_cast<size_t>(expected)) << i;
  }
}

}  // namespace
