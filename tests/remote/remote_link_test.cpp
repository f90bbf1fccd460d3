#include <algorithm>
#include <chrono>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <vector>

#include "acquisition/value_arrays.h"
#include "core/setup_block.h"
#include "remote/binary_blocks.h"
#include "remote/common_commands.h"
#include "remote_harness.h"

namespace {

using qar_test::Link;

TEST(RemoteLink, ThreeThreadsAtPriority252) {
  Link link;
  std::vector<std::string> names;
  for (const plat::ThreadRecord& t : plat::ThreadLog()) {
    names.push_back(t.name);
    EXPECT_EQ(t.priority, 252) << t.name;
  }
  EXPECT_EQ(names, (std::vector<std::string>{"RemoteAcceptThread", "RemoteReceiveThread", "RemoteSendThread"}));
}

TEST(RemoteLink, AClientEntersRemoteStateAndClosingReturnsToLocal) {
  Link link;
  {
    plat::net::Socket c = link.Connect();
    ASSERT_TRUE(link.WaitFor([] { return RemoteActiveFlag.load() == 1; }));
    EXPECT_EQ(link.messages.Take(), std::vector<uintptr_t>{2});
    EXPECT_EQ(link.Ask(c, "*IDN?\n"), qar_test::Identification() + "\n");
    EXPECT_EQ(link.Ask(c, "*STB?;*ESE 4;*ESE?\n", 2), " 16\n  4\n");
  }
  // Local state first, then the socket is forgotten.
  ASSERT_TRUE(link.WaitFor([] { return RemoteActiveFlag.load() == 0 && !RemoteClientConnected(); }));
  EXPECT_EQ(link.messages.Take(), std::vector<uintptr_t>{3});
}

// The background services (which also take the connection) leave their
// pass while the channel set-up is busy; the interpreter's own pass puts the
// instrument into remote state first, so the client's first command is run.
TEST(RemoteLink, TheFirstCommandRunsThoughTheServicesMissedThePass) {
  Link link;
  ::Setup.FilePreTrigger = 0;
  plat::net::Socket c = link.Connect();
  const std::string command = "FILE:PRETRIG 40\n";
  ASSERT_EQ(plat::net::Send(c, command.data(), command.size()), static_cast<int>(command.size()));
  const auto start = std::chrono::steady_clock::now();
  while (::Setup.FilePreTrigger != 40 && std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
    plat::AdvanceClock(20);
    RemoteCommandStep();  // no RunRemotePendingActions
    std::this_thread::yield();
  }
  EXPECT_EQ(::Setup.FilePreTrigger, 40u);
  EXPECT_EQ(RemoteActiveFlag.load(), 1);
  ::Setup.FilePreTrigger = 0;
}

TEST(RemoteLink, ANewClientReplacesTheOldOneAndTheStateStaysRemote) {
  Link link;
  plat::net::Socket first = link.Connect();
  ASSERT_TRUE(link.WaitFor([] { return RemoteActiveFlag.load() == 1; }));
  // The accept thread rests a second after each connection.
  for (int i = 0; i < 60; ++i) link.Pass();
  plat::net::Socket second = link.Connect();
  char b;
  ASSERT_TRUE(link.WaitFor([&] { return plat::net::Recv(first, &b, 1, 0) == plat::net::kClosed; }));
  EXPECT_EQ(link.Ask(second, "*TST?\n"), "0\n");
  EXPECT_EQ(RemoteActiveFlag.load(), 1);
  EXPECT_EQ(link.messages.Take(), std::vector<uintptr_t>{2});
}

// What is left unread in the ring, from the read to the write position.
std::string RingText() {
  std::string s;
  for (uint32_t i = CommandRingRead.load(); i != CommandRingWrite.load(); i = (i + 1) % kCommandRingSize)
    s += static_cast<char>(CommandRing[i]);
  return s;
}

TEST(RemoteLink, AnUnfinishedCommandOfTheOldClientNeverJoinsTheNewClientsInput) {
  CommandRingWrite = kCommandRingSize - 4;  // across the end of the ring too
  CommandRingRead = kCommandRingSize - 4;
  PendingCommandCount = 0;
  const std::string old_client = "*IST?\n*TS";
  StoreReceivedBytes(reinterpret_cast<const uint8_t*>(old_client.data()), old_client.size());
  DropUnfinishedCommand();  // the receive thread, at the next client
  const std::string new_client = "T?\n";
  StoreReceivedBytes(reinterpret_cast<const uint8_t*>(new_client.data()), new_client.size());
  // Joined to "*TS", "T?" would have made the self-test query "*TST?".
  EXPECT_EQ(RingText(), "*IST?\nT?\n");
  EXPECT_EQ(PendingCommandCount.load(), 2u);
  // A tail already being read (a binary block) is left alone.
  SetupReceiveActive = 1;
  StoreReceivedBytes(reinterpret_cast<const uint8_t*>("abc"), 3);
  DropUnfinishedCommand();
  EXPECT_EQ(RingText(), "*IST?\nT?\nabc");
  SetupReceiveActive = 0;
  CommandRingWrite = 0;
  CommandRingRead = 0;
  PendingCommandCount = 0;
}

TEST(RemoteLink, CrLfCountsTwoCommandsAndLfOne) {
  Link link;
  plat::net::Socket c = link.Connect();
  ASSERT_TRUE(link.WaitFor([] { return RemoteClientConnected(); }));
  auto arrived = [](uint32_t n) { return [n] { return CommandRingUsed() == n; }; };
  ASSERT_EQ(plat::net::Send(c, "*IST?\r\n", 7), 7);
  ASSERT_TRUE(link.WaitFor(arrived(7), 10000, 0));
  EXPECT_EQ(PendingCommandCount.load(), 2u);
  ASSERT_EQ(plat::net::Send(c, "*TST?\n", 6), 6);
  ASSERT_TRUE(link.WaitFor(arrived(13), 10000, 0));
  EXPECT_EQ(PendingCommandCount.load(), 3u);
  std::string got;
  ASSERT_TRUE(link.WaitFor([&] {
    Link::Poll(c, &got);
    return got.size() >= 4 && PendingCommandCount.load() == 0;
  }));
  EXPECT_EQ(got, "0\n0\n");
}

// A receive of more than 5,000 bytes counts as one command, whatever it
// holds; the commands it did not count are still answered, one per pass.
TEST(RemoteLink, ALargeReceiveCountsAsOneCommand) {
  Link link;
  plat::net::Socket c = link.Connect();
  ASSERT_TRUE(link.WaitFor(RemoteClientServed));
  std::string queries;
  for (int i = 0; i < 10; ++i) queries += "*TST?" + std::string(594, ' ') + "\n";
  ASSERT_EQ(queries.size(), 6000u);
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {{"no separator", std::string(6000, ' ')}, {"ten separators", queries}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    const uint32_t before = CommandRingWrite.load();
    ASSERT_EQ(plat::net::Send(c, k.bytes.data(), k.bytes.size(), 2000), 6000);
    ASSERT_TRUE(link.WaitFor([&] { return CommandRingWrite.load() == before + 6000; }, 10000, 0));
    EXPECT_EQ(PendingCommandCount.load(), 1u);
    EXPECT_EQ(CommandLineFlag.load(), 1);
    if (k.bytes.find('\n') == std::string::npos) {
      // Blanks without a line end are no message yet: they wait in the ring
      // and start the next line.
      for (int i = 0; i < 20; ++i) link.Pass();
      EXPECT_EQ(CommandRingUsed(), 6000u);
      continue;
    }
    ASSERT_TRUE(link.WaitFor([] { return CommandRingUsed() == 0; }));
  }
  std::string got;
  ASSERT_TRUE(link.WaitFor([&] {
    Link::Poll(c, &got);
    return got.size() >= 20;
  }));
  EXPECT_EQ(got, "0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n");
  EXPECT_EQ(CommandRingUsed(), 0u);
}

// A message is answered once its line has ended, however many blanks came
// first and whatever the receive's size (one of more than 5,000 bytes counts
// as a command before its line end has come).
TEST(RemoteLink, AQueryIsAnsweredOnlyOnceItsLineEnds) {
  Link link;
  plat::net::Socket c = link.Connect();
  ASSERT_TRUE(link.WaitFor(RemoteClientServed));
  for (const size_t blanks : {size_t{0}, size_t{20}, size_t{6000}}) {
    SCOPED_TRACE(blanks);
    const std::string start = "*IDN?" + std::string(blanks, ' ');
    ASSERT_EQ(plat::net::Send(c, start.data(), start.size(), 2000), static_cast<int>(start.size()));
    ASSERT_TRUE(link.WaitFor([&] { return CommandRingUsed() == start.size(); }, 10000, 0));
    std::string got;
    for (int i = 0; i < 50; ++i) {
      link.Pass();
      Link::Poll(c, &got);
    }
    EXPECT_EQ(got, "") << "answered before its line feed";
    EXPECT_EQ(link.Ask(c, "\n"), qar_test::Identification() + "\n");
    EXPECT_EQ(CommandRingUsed(), 0u);
  }
}

// Block queries that come faster than the send thread takes their blocks:
// every request gets its block, whole and in the order asked, also between
// text replies. The interpreter runs several steps per pass here, so that it
// runs ahead of the send thread; each step stamps the values, so the blocks
// tell which step framed them.
TEST(RemoteLink, BackToBackBlockQueriesEachGetTheirBlockInOrder) {
  Link link;
  plat::net::Socket c = link.Connect();
  ASSERT_TRUE(link.WaitFor(RemoteClientServed));
  constexpr int kQueries = 100;
  constexpr size_t kBlockBytes = sizeof BinaryReadValues;
  static_assert(kBlockBytes == 1024);
  const struct {
    const char* command;
    std::string reply;  // the text reply after each block
  } cases[] = {{"RDCBINARY\n", ""}, {"RDCBINARY;*TST?\n", "0\n"}, {"RDCBINARY ?;*IST?\n", "0\n"}};
  float stamp = 0.0f;
  for (const auto& k : cases) {
    SCOPED_TRACE(k.command);
    std::string burst;
    for (int i = 0; i < kQueries; ++i) burst += k.command;
    ASSERT_EQ(plat::net::Send(c, burst.data(), burst.size(), 2000), static_cast<int>(burst.size()));
    const size_t total = kQueries * (kBlockBytes + k.reply.size());
    std::string got;
    const auto start = std::chrono::steady_clock::now();
    // Until every block came, and a while longer: nothing more follows.
    for (int after = 0; after < 20 && std::chrono::steady_clock::now() - start < std::chrono::seconds(20);) {
      plat::AdvanceClock(qar_test::CommandPort::kPassMs);
      RunRemotePendingActions();
      for (int step = 0; step < 10; ++step) {
        BinaryReadValues[0] = ++stamp;
        RemoteCommandStep();
      }
      Link::Poll(c, &got);
      if (got.size() >= total) ++after;
      std::this_thread::yield();
    }
    ASSERT_EQ(got.size(), total);
    float last = 0.0f;
    for (size_t at = 0; at < got.size(); at += kBlockBytes + k.reply.size()) {
      float first_value;
      std::memcpy(&first_value, got.data() + at, sizeof first_value);
      EXPECT_GT(first_value, last) << "block at " << at;
      last = first_value;
      EXPECT_EQ(got.substr(at + kBlockBytes, k.reply.size()), k.reply) << "after the block at " << at;
    }
  }
}

TEST(RemoteLink, AReplyLackingItsLineEndGetsOne) {
  Link link;
  plat::net::Socket c = link.Connect();
  ASSERT_TRUE(link.WaitFor(RemoteClientServed));
  for (const char* reply : {"1", "2\n"}) {
    {
      plat::MutexLock lock(RemoteReplyLock());
      std::memcpy(RemoteReplyBuffer, reply, std::strlen(reply));
      RemoteReplyLength = static_cast<uint32_t>(std::strlen(reply));
      ReplyBufferFull = 1;
    }
    SignalRemoteReply();
    std::string got;
    ASSERT_TRUE(link.WaitFor([&] {
      Link::Poll(c, &got);
      return got.size() >= 2;
    }));
    EXPECT_EQ(got, std::string(1, reply[0]) + "\n");
    // The reply has gone: the buffer takes replies again.
    EXPECT_EQ(ReplyBufferFull.load(), 0);
    plat::MutexLock lock(RemoteReplyLock());
    EXPECT_EQ(RemoteReplyLength, 0u);
  }
}

TEST(RemoteLink, ABlockGoesOutWholeAfterTheReply) {
  Link link;
  plat::net::Socket c = link.Connect();
  ASSERT_TRUE(link.WaitFor(RemoteClientServed));
  const uint8_t payload[3] = {1, 2, 250};
  SendBinaryBlock(payload, 3);
  std::string got;
  ASSERT_TRUE(link.WaitFor([&] {
    Link::Poll(c, &got);
    return got.size() >= 9;
  }));
  EXPECT_EQ(got, std::string("\x09\x00\x00\x00\xfd\x00\x01\x02\xfa", 9));
  EXPECT_EQ(RemoteBlockActive.load(), 1);
}

// Commands that arrive faster than the interpreter runs wait in the
// connection once the ring is full: none is overwritten or lost, also those
// that large receives counted as one.
TEST(RemoteLink, AFullRingHoldsTheReceiverInsteadOfOverwriting) {
  Link link;
  plat::net::Socket c = link.Connect();
  ASSERT_TRUE(link.WaitFor([] { return RemoteClientConnected(); }));
  link.Pass();  // remote state
  std::string burst;
  const int commands = 10000;
  for (int i = 0; i < commands; ++i) burst += "*IST?\n";
  // The writer stops when the full ring has stopped the reading: how far it
  // came is no part of the test.
  std::thread writer([&] { static_cast<void>(plat::net::Send(c, burst.data(), burst.size(), 20000)); });
  ASSERT_TRUE(link.WaitFor([] { return CommandRingFree() == 0; }, 10000, 0));
  EXPECT_EQ(CommandRingUsed(), kCommandRingSize - 1);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(CommandRing), 6), "*IST?\n");
  std::string got;
  ASSERT_TRUE(link.WaitFor(
      [&] {
        Link::Poll(c, &got);
        return got.size() >= 2u * commands;
      },
      30000, 200));
  writer.join();
  EXPECT_EQ(got.size(), 2u * commands);
  EXPECT_EQ(got.find_first_not_of("0\n"), std::string::npos);
  EXPECT_EQ(LastRemoteError, 0);
}

TEST(RemoteLink, TheRingWrapsAfterItsLastByte) {
  Link link;
  plat::net::Socket c = link.Connect();
  // The ring is moved once the interpreter has taken the new client (which
  // drops what an earlier client left in the ring, up to where it ended).
  ASSERT_TRUE(link.WaitFor(RemoteClientServed));
  CommandRingRead = kCommandRingSize - 2;
  CommandRingWrite = kCommandRingSize - 2;
  ASSERT_EQ(plat::net::Send(c, "*IST?\n", 6), 6);
  ASSERT_TRUE(link.WaitFor([] { return CommandRingWrite.load() == 4; }, 10000, 0));
  EXPECT_EQ(CommandRing[kCommandRingSize - 1], 'I');
  EXPECT_EQ(CommandRing[0], 'S');
  std::string got;
  ASSERT_TRUE(link.WaitFor([&] {
    Link::Poll(c, &got);
    return got == "0\n";
  }));
}

TEST(RemoteLink, AResetConnectionEndsTheClientAndReturnsToLocal) {
  Link link;
  plat::net::Socket c = link.Connect();
  ASSERT_TRUE(link.WaitFor([] { return RemoteActiveFlag.load() == 1; }));
  link.messages.Take();
  // An abortive close: the peer resets the connection.
  linger l{1, 0};
  ASSERT_EQ(::setsockopt(c.NativeHandle(), SOL_SOCKET, SO_LINGER, &l, sizeof l), 0);
  ASSERT_EQ(plat::net::Send(c, "*IST?\n", 6), 6);
  ASSERT_TRUE(link.WaitFor([] { return CommandRingUsed() == 6; }, 10000, 0));
  c.Close();
  ASSERT_TRUE(link.WaitFor([] { return !RemoteClientConnected(); }, 10000, 0));
  ASSERT_TRUE(link.WaitFor([] { return PendingCommandCount.load() == 0; }));
  EXPECT_EQ(RemoteActiveFlag.load(), 0);  // it went local before the socket was forgotten
  EXPECT_EQ(link.messages.Take(), std::vector<uintptr_t>{3});
  // The link takes the next client.
  plat::net::Socket next = link.Connect();
  EXPECT_EQ(link.Ask(next, "*TST?\n"), "0\n");
}

// A reply made while no client is connected (the command of a client that
// has gone) belongs to nobody: a client connecting during the send retries
// never receives it, nor a block framed meanwhile.
TEST(RemoteLink, AnAnswerMadeWithoutAClientNeverReachesTheNextClient) {
  Link link;
  {
    plat::MutexLock lock(RemoteReplyLock());
    std::memcpy(RemoteReplyBuffer, "1\n", 2);
    RemoteReplyLength = 2;
  }
  SignalRemoteReply();
  const uint8_t payload[1] = {7};
  SendRawBlock(payload, 1);
  plat::net::Socket c = link.Connect();
  ASSERT_TRUE(link.WaitFor([] { return RemoteClientConnected(); }, 10000, 0));
  for (int i = 0; i < 15; ++i) link.Pass(0);  // 300 ms: both given up
  EXPECT_EQ(RemoteReplyLength, 0u);
  EXPECT_EQ(RemoteBlockPending.load(), 0);
  // What the client gets is the answer to its own query only.
  EXPECT_EQ(link.Ask(c, "*TST?\n"), "0\n");
}

TEST(RemoteLink, WithoutAClientABlockIsDroppedAfterFiftyTries) {
  Link link;
  const uint8_t payload[1] = {7};
  SendRawBlock(payload, 1);
  for (int i = 0; i < 5; ++i) link.Pass();  // 100 ms: still retrying
  EXPECT_FALSE(RemoteBlockLock().TryLock());
  for (int i = 0; i < 10; ++i) link.Pass();  // 300 ms: given up
  ASSERT_TRUE(RemoteBlockLock().TryLock());
  RemoteBlockLock().Unlock();
  EXPECT_EQ(RemoteBlockPending.load(), 0);
}

// A client that queued many queries and was replaced: the new client gets
// only the answer to its own query, none of the old client's.
TEST(RemoteLink, ANewClientNeverGetsTheRepliesOfTheClientItReplaced) {
  Link link;
  plat::net::Socket first = link.Connect();
  ASSERT_TRUE(link.WaitFor(RemoteClientServed));
  std::string queries;
  for (int i = 0; i < 2000; ++i) queries += "*IDN?\n";
  EXPECT_GT(plat::net::SendSome(first, queries.data(), queries.size()), 0);
  link.WaitFor([] { return PendingCommandCount.load() > 100; });
  for (int i = 0; i < 60; ++i) link.Pass();  // some of them answered
  plat::net::Socket second = link.Connect();
  ASSERT_TRUE(link.WaitFor(RemoteClientServed));
  const std::string got = link.Ask(second, "*ESR?\n");
  for (int i = 0; i < 100; ++i) link.Pass();
  std::string later = got;
  Link::Poll(second, &later);
  EXPECT_EQ(later, got) << later.substr(0, 200);
  EXPECT_EQ(std::count(got.begin(), got.end(), '\n'), 1) << got.substr(0, 200);
  EXPECT_EQ(got.find(qar_test::Identification()), std::string::npos);
}

// The link's threads wait for a client and for replies without looking
// around: a client that comes after a long quiet time, before and after
// another one has left, is served and answered.
TEST(RemoteLink, AClientAfterALongIdleIsAnswered) {
  Link link;
  constexpr uint64_t kTenMinutesMs = 10 * 60 * 1000;
  plat::AdvanceClock(kTenMinutesMs);
  {
    plat::net::Socket c = link.Connect();
    ASSERT_TRUE(link.WaitFor(RemoteClientServed));
    EXPECT_EQ(link.Ask(c, "*TST?\n"), "0\n");
  }
  ASSERT_TRUE(link.WaitFor([] { return !RemoteClientConnected(); }));
  plat::AdvanceClock(kTenMinutesMs);
  plat::net::Socket c = link.Connect();
  ASSERT_TRUE(link.WaitFor(RemoteClientServed));
  EXPECT_EQ(link.Ask(c, "*IDN?\n"), qar_test::Identification() + "\n");
  EXPECT_EQ(link.Ask(c, "*TST?\n"), "0\n");
}

// Connections that open and close at once cost the link nothing: the next
// real client is answered without waiting a second for each of them.
TEST(RemoteLink, ConnectionsThatCloseAtOnceCostNothing) {
  Link link;
  for (int i = 0; i < 30; ++i) {
    plat::net::Socket c = link.Connect();
    ASSERT_TRUE(link.WaitFor([] { return RemoteClientConnected(); }));
  }
  const uint64_t start = plat::TickCount64();
  plat::net::Socket real = link.Connect();
  EXPECT_EQ(link.Ask(real, "*TST?\n"), "0\n");
  // Program time: background passes, not a second per connection (30 s).
  // The bound is loose: a loaded machine runs more passes while the
  // server's thread catches up.
  EXPECT_LT(plat::TickCount64() - start, 20000u);
}

// Thousands of empty messages take one pass: the query behind them is
// answered at once, and a client that leaves them behind holds nobody.
TEST(RemoteLink, ALineOfSeparatorsHoldsTheLinkNoLongerThanOneCommand) {
  Link link;
  plat::net::Socket c = link.Connect();
  ASSERT_TRUE(link.WaitFor(RemoteClientServed));
  const uint64_t start = plat::TickCount64();
  // Program time, loosely bounded as above: one pass per separator would
  // take 40 s.
  EXPECT_EQ(link.Ask(c, std::string(2000, ';') + "*TST?\n"), "0\n");
  EXPECT_LT(plat::TickCount64() - start, 20000u);
  const std::string flood(60000, ';');
  EXPECT_GT(plat::net::SendSome(c, flood.data(), flood.size()), 0);
  c.Close();
  plat::net::Socket next = link.Connect();
  const uint64_t next_start = plat::TickCount64();
  EXPECT_EQ(link.Ask(next, "*TST?\n"), "0\n");
  EXPECT_LT(plat::TickCount64() - next_start, 20000u);  // one pass per separator: 20 minutes
}

}  // namespace
