#include "remote/remote_link.h"

#include <cstring>
#include <memory>

#include "core/setup_block.h"
#include "core/startup.h"
#include "platform/os/clock.h"
#include "platform/os/socket.h"
#include "platform/os/thread.h"
#include "remote/network_servers.h"
#include "remote/remote_status.h"

uint8_t CommandRing[kCommandRingSize];
std::atomic<uint32_t> CommandRingWrite{0};
std::atomic<uint32_t> CommandRingRead{0};
std::atomic<uint8_t> CommandLineFlag{0};
std::atomic<uint32_t> PendingCommandCount{0};

char RemoteReplyBuffer[kRemoteReplySize];
uint32_t RemoteReplyLength = 0;
uint32_t RemoteReplyStart = 0;
std::atomic<uint8_t> ReplyBufferFull{0};
std::atomic<uint32_t> RemoteReplyPending{0};

uint8_t RemoteBlockBuffer[kRemoteBlockSize];
uint32_t RemoteBlockLength = 0;
std::atomic<uint8_t> RemoteBlockPending{0};
std::atomic<uint8_t> RemoteBlockActive{0};

std::atomic<uint8_t> RemoteConnectRequest{0};
std::atomic<uint8_t> SetupReceiveActive{0};
TriggerCondition* RemoteConditionTarget = nullptr;

plat::Mutex& RemoteReplyLock() {
  static plat::Mutex m;
  return m;
}

plat::Mutex& RemoteBlockLock() {
  static plat::Mutex m;
  return m;
}

uint32_t CommandRingUsed() {
  const uint32_t w = CommandRingWrite.load(std::memory_order_acquire);
  const uint32_t r = CommandRingRead.load(std::memory_order_acquire);
  return (w + kCommandRingSize - r) % kCommandRingSize;
}

uint32_t CommandRingFree() { return kCommandRingSize - 1 - CommandRingUsed(); }

void ConsumePendingCommand() {
  uint32_t n = PendingCommandCount.load();
  while (n > 0 && !PendingCommandCount.compare_exchange_weak(n, n - 1)) {}
}

// Ring position just after the last separator stored (receive thread only):
// the bytes from here to the write index are an unfinished command.
static uint32_t g_command_end = 0;

void StoreReceivedBytes(const uint8_t* bytes, uint32_t count) {
  uint32_t w = CommandRingWrite.load(std::memory_order_relaxed);
  uint32_t separators = 0;
  for (uint32_t i = 0; i < count; ++i) {
    const uint8_t b = bytes[i];
    CommandRing[w] = b;
    if (++w >= kCommandRingSize) w = 0;
    if (b == '\r' || b == '\n' || b == ';') {
      ++separators;
      g_command_end = w;
    }
  }
  CommandRingWrite.store(w, std::memory_order_release);
  if (count > kLargeReceiveBytes) {
    CommandLineFlag = 1;
    PendingCommandCount.store(1);
    return;
  }
  if (separators == 0) return;
  CommandLineFlag = 1;
  uint32_t n = PendingCommandCount.load();
  uint32_t next;
  do {
    next = n + separators < n ? UINT32_MAX : n + separators;
  } while (!PendingCommandCount.compare_exchange_weak(n, next));
}

void DropUnfinishedCommand() {
  const uint32_t w = CommandRingWrite.load(std::memory_order_acquire);
  const uint32_t r = CommandRingRead.load(std::memory_order_acquire);
  const uint32_t end = g_command_end;
  auto dist = [](uint32_t a, uint32_t b) { return (b + kCommandRingSize - a) % kCommandRingSize; };
  // The interpreter only takes whole commands, so it never stands inside the
  // unfinished tail, except while it reads a binary block (left alone).
  if (w == end || SetupReceiveActive.load() != 0 || dist(r, end) > dist(r, w)) return;
  CommandRingWrite.store(end, std::memory_order_release);
}

namespace {

using SocketRef = std::shared_ptr<plat::net::Socket>;

uint16_t g_instrument_port = kRemotePort;
std::atomic<bool> g_stop{false};
std::atomic<uint16_t> g_listen_port{0};

// The listening socket: owned by the accept thread; the stop request shuts
// it down to wake that thread.
plat::Mutex& SocketLock() {
  static plat::Mutex m;
  return m;
}
SocketRef g_listen;
// RemoteClientSocket: the one connected client. Threads take a reference
// under the lock and use it outside; replacing or forgetting the client
// shuts the old socket down (which wakes a thread blocked on it) and the
// descriptor closes with its last reference, so no thread ever uses a
// descriptor number that has been reused.
SocketRef RemoteClientSocket;

std::unique_ptr<plat::Event> RemoteSendEvent;
// Set when a client arrives and on the stop request: the receive thread
// waits on it while there is no client.
plat::Event& ClientArrivedEvent() {
  static plat::Event e(false, false);
  return e;
}
// An idle wait that nothing else ends (no client, nothing to send) looks at
// the quit flag this often.
constexpr uint32_t kRemoteIdleCheckMs = 500;
std::shared_ptr<plat::Thread> g_accept_thread, g_receive_thread, g_send_thread;

uint8_t RemoteReceiveBuffer[kRemoteReceiveSize];
char g_send_copy[kRemoteReplySize + 1];  // the reply as it leaves (send thread)

// The client each waiting reply and block is for: the one whose input the
// interpreter was working on when it was signalled (null: none). A client
// that connects, or replaces that one, while it waits or is retried never
// receives an answer it did not ask for.
SocketRef g_reply_client;  // under RemoteReplyLock
SocketRef g_block_client;  // under RemoteBlockLock
// The client whose commands the interpreter takes: changed only by the
// interpreter, when it takes a change of client. Its lock is taken last,
// under the reply or the block lock.
SocketRef g_input_client;
plat::Mutex& InputClientLock() {
  static plat::Mutex m;
  return m;
}
SocketRef InputClient() {
  plat::MutexLock lock(InputClientLock());
  return g_input_client;
}

// A change of client handed from the receive thread to the interpreter.
struct ClientChange {
  std::atomic<uint8_t> pending{0};
  uint32_t input_end = 0;  // ring position where the previous client's input ends
  SocketRef next;          // the new client
};
ClientChange g_change;  // fields under RemoteReplyLock, `pending` published last
constexpr uint32_t kClientChangeWaitMs = 1000;

bool Quitting() { return QuitFlag != 0 || g_stop.load(); }

SocketRef CurrentClient() {
  plat::MutexLock lock(SocketLock());
  return RemoteClientSocket;
}

// Replaces the client (null forgets it); the old one is shut down.
void SetClient(SocketRef next) {
  SocketRef old;
  {
    plat::MutexLock lock(SocketLock());
    old = std::move(RemoteClientSocket);
    RemoteClientSocket = next;
  }
  if (next) ClientArrivedEvent().Set();
  if (old) old->Shutdown();
}

// Forgets the client only when it is still the given one (a newer client
// may have replaced it meanwhile).
bool ForgetClient(const SocketRef& which) {
  plat::MutexLock lock(SocketLock());
  if (RemoteClientSocket != which) return false;
  RemoteClientSocket.reset();
  return true;
}

// A listener that could not be opened is tried again every 10 ms; the first
// failure of a run of them is reported, with its reason.
bool g_listen_failing = false;  // accept thread

void RemoteListen() {
  RemoteConditionTarget = &Setup.StartCondition.Trigger;
  int error = 0;
  plat::net::Socket s = plat::net::TcpListen(g_instrument_port, 4096, &error);
  SetClient(nullptr);
  if (!s.Valid()) {
    if (!g_listen_failing)
      ReportListenFailure("command port", plat::net::HostPort(g_instrument_port), error, "trying again");
    g_listen_failing = true;
    return;
  }
  g_listen_failing = false;
  g_listen_port = plat::net::LocalPort(s);
  plat::MutexLock lock(SocketLock());
  g_listen = std::make_shared<plat::net::Socket>(std::move(s));
}

SocketRef CurrentListener() {
  plat::MutexLock lock(SocketLock());
  return g_listen;
}

uint32_t RemoteAcceptThread() {
  for (;;) {
    plat::Sleep(10);
    while (!CurrentListener() && !Quitting()) {
      RemoteListen();
      if (CurrentListener()) {
        CommandRingWrite = 0;
        CommandRingRead = 0;
        g_command_end = 0;
        SetupReceiveActive = 0;
      }
      plat::Sleep(10);
    }
    if (Quitting()) break;
    SocketRef listener = CurrentListener();
    plat::net::Socket client = plat::net::Accept(*listener, 2000);
    if (Quitting()) break;
    if (client.Valid()) {
      // The previous client, if any, is dropped without notice.
      auto accepted = std::make_shared<plat::net::Socket>(std::move(client));
      SetClient(accepted);
      RemoteConnectRequest = 1;
      // A second before the next connection may replace this one; a client
      // that leaves at once ends the wait, so it costs the link nothing.
      for (uint32_t waited = 0; waited < 1000 && CurrentClient() == accepted && !Quitting(); waited += 10)
        plat::Sleep(10);
    }
    if (Quitting()) break;
  }
  SetClient(nullptr);
  return 0;
}

// A closed or failed connection: back to local operation, then the socket
// is shut down and forgotten. A client that was already replaced by a newer
// one is dropped quietly: the instrument stays in remote state.
void EndConnection(const SocketRef& s) {
  if (CurrentClient() != s) return;
  // A client that leaves before the background pass took its connection
  // never puts the instrument into remote state.
  RemoteConnectRequest = 0;
  GoToLocal();
  plat::Sleep(5);
  ForgetClient(s);
  s->Shutdown();
}

// One receive step: 0 bytes handled, 1 receive error, 2 nothing to read.
int ReceiveRemoteBytes(const SocketRef& s) {
  // Unread bytes are never overwritten: while the ring is full the bytes
  // wait in the connection until the interpreter has made room.
  const uint32_t room = CommandRingFree();
  if (room == 0) {
    plat::Sleep(10);
    return 2;
  }
  const uint32_t want = room < kRemoteReceiveSize ? room : kRemoteReceiveSize;
  const int n = plat::net::Recv(*s, RemoteReceiveBuffer, want, 2000);
  if (n == plat::net::kTimeout) return 2;
  if (n == plat::net::kClosed || n == plat::net::kError) {
    // A peer that closed, or a reset connection, ends this connection's
    // receive loop instead of failing on it over and over.
    EndConnection(s);
    return n == plat::net::kClosed ? 0 : 1;
  }
  StoreReceivedBytes(RemoteReceiveBuffer, static_cast<uint32_t>(n));
  return 0;
}

// Hands the change of client to the interpreter and waits (at most
// kClientChangeWaitMs) until it has taken it.
void HandOverClient(const SocketRef& next) {
  {
    plat::MutexLock lock(RemoteReplyLock());
    g_change.input_end = CommandRingWrite.load(std::memory_order_acquire);
    g_change.next = next;
    g_change.pending.store(1, std::memory_order_release);
  }
  for (uint32_t waited = 0; waited < kClientChangeWaitMs && g_change.pending.load() != 0 && !Quitting(); ++waited)
    plat::Sleep(1);
}

uint32_t RemoteReceiveThread() {
  SocketRef served;  // the client whose bytes were stored last
  for (;;) {
    SocketRef s = CurrentClient();
    while (!s && !Quitting()) {
      ClientArrivedEvent().Wait(kRemoteIdleCheckMs);
      s = CurrentClient();
    }
    if (Quitting()) break;
    if (s != served) {
      // A new client: what the previous one left unfinished must not run
      // together with this client's first command, and what it left unread
      // is not run for this one.
      DropUnfinishedCommand();
      HandOverClient(s);
      served = s;
    }
    ReceiveRemoteBytes(s);
    if (Quitting()) break;
  }
  return 0;
}

// Sends a buffer to the given client, retrying a failed send every 5 ms;
// after 50 consecutive failures (also when there is no client, or it has
// gone) the rest is dropped.
void RemoteSend(const SocketRef& s, const void* buffer, uint32_t length) {
  const auto* p = static_cast<const uint8_t*>(buffer);
  uint32_t remaining = length;
  int failures = 0;
  while (remaining > 0 && failures < kRemoteSendTries) {
    const int sent = s ? plat::net::SendSome(*s, p + (length - remaining), remaining) : plat::net::kError;
    // A client that has left or was replaced takes nothing more.
    if (sent < 0 && s && CurrentClient() != s) return;
    if (sent <= 0) {
      ++failures;
      plat::Sleep(kRemoteSendRetryMs);
      continue;
    }
    failures = 0;
    remaining -= static_cast<uint32_t>(sent) < remaining ? static_cast<uint32_t>(sent) : remaining;
  }
}

uint32_t RemoteSendThread() {
  for (;;) {
    // Every reply and block sets the event; the time-out only lets the
    // thread see the quit flag.
    RemoteSendEvent->Wait(kRemoteIdleCheckMs);
    if (RemoteReplyPending.exchange(0) != 0) {
      uint32_t n = 0;
      SocketRef to;
      {
        plat::MutexLock lock(RemoteReplyLock());
        n = RemoteReplyLength;
        if (n > 0 && RemoteReplyBuffer[n - 1] != '\n') RemoteReplyBuffer[n++] = '\n';
        std::memcpy(g_send_copy, RemoteReplyBuffer, n);
        RemoteReplyLength = 0;
        RemoteReplyStart = 0;
        ReplyBufferFull = 0;
        to = std::move(g_reply_client);
      }
      if (n > 0) RemoteSend(to, g_send_copy, n);
    }
    if (RemoteBlockPending.load() == 1) {
      plat::MutexLock lock(RemoteBlockLock());
      RemoteBlockPending = 0;
      const SocketRef to = std::move(g_block_client);
      RemoteSend(to, RemoteBlockBuffer, RemoteBlockLength);
    }
    if (Quitting()) break;
  }
  return 0;
}

std::shared_ptr<plat::Thread> StartThread(const char* name, uint32_t (*fn)()) {
  auto t = plat::Thread::Create(name, fn, true);
  static_cast<void>(t->SetPriority(kRemoteThreadPriority));  // in 0..255: always taken
  t->Resume();
  return t;
}

void StartRemoteIoThreads() {
  g_receive_thread = StartThread("RemoteReceiveThread", RemoteReceiveThread);
  g_send_thread = StartThread("RemoteSendThread", RemoteSendThread);
}

}  // namespace

void StartRemoteServer() {
  g_stop = false;
  SetClient(nullptr);
  ClientArrivedEvent().Reset();
  {
    plat::MutexLock lock(SocketLock());
    g_listen.reset();
  }
  g_accept_thread = StartThread("RemoteAcceptThread", RemoteAcceptThread);
  RemoteSendEvent = std::make_unique<plat::Event>(false, false);
  StartRemoteIoThreads();
}

bool TakeClientChange() {
  if (g_change.pending.load(std::memory_order_acquire) == 0) return false;
  plat::MutexLock lock(RemoteReplyLock());
  const uint32_t end = g_change.input_end;
  const uint32_t w = CommandRingWrite.load(std::memory_order_acquire);
  uint32_t rd = CommandRingRead.load(std::memory_order_relaxed);
  auto dist = [](uint32_t a, uint32_t b) { return (b + kCommandRingSize - a) % kCommandRingSize; };
  // The previous client's unread commands; a binary block being read is
  // left to its reader.
  if (SetupReceiveActive.load() == 0 && dist(rd, end) <= dist(rd, w)) {
    uint32_t separators = 0;
    for (; rd != end; rd = rd + 1 >= kCommandRingSize ? 0 : rd + 1) {
      const uint8_t b = CommandRing[rd];
      if (b == '\r' || b == '\n' || b == ';') ++separators;
    }
    CommandRingRead.store(end, std::memory_order_release);
    uint32_t n = PendingCommandCount.load();
    while (!PendingCommandCount.compare_exchange_weak(n, n > separators ? n - separators : 0)) {}
  }
  RemoteReplyLength = 0;
  RemoteReplyStart = 0;
  ReplyBufferFull = 0;
  RemoteReplyPending = 0;
  g_reply_client.reset();
  {
    plat::MutexLock input_lock(InputClientLock());
    g_input_client = std::move(g_change.next);
  }
  g_change.pending.store(0, std::memory_order_release);
  return true;
}

void SignalRemoteReply() {
  {
    plat::MutexLock lock(RemoteReplyLock());
    g_reply_client = InputClient();
  }
  ++RemoteReplyPending;
  if (RemoteSendEvent) RemoteSendEvent->Set();
}

void SignalRemoteBlock() {
  {
    plat::MutexLock lock(RemoteBlockLock());
    g_block_client = InputClient();
  }
  RemoteBlockPending = 1;
  RemoteBlockActive = 1;
  if (RemoteSendEvent) RemoteSendEvent->Set();
}

void SetRemoteInstrumentPort(uint16_t port) { g_instrument_port = port; }

uint16_t RemoteListenPort() { return CurrentListener() ? g_listen_port.load() : 0; }

bool RemoteClientConnected() { return CurrentClient() != nullptr; }

bool RemoteClientServed() {
  const SocketRef c = CurrentClient();
  return c != nullptr && c == InputClient();
}

void StopRemoteServer() {
  g_stop = true;
  if (SocketRef l = CurrentListener()) l->Shutdown();
  if (SocketRef c = CurrentClient()) c->Shutdown();
  ClientArrivedEvent().Set();
  if (RemoteSendEvent) RemoteSendEvent->Set();
  // Waits until each thread has really ended (on the virtual clock a
  // join's time-out can pass while a thread is still in a real-time wait).
  for (auto* t : {&g_accept_thread, &g_receive_thread, &g_send_thread}) {
    while (*t && !(*t)->Join(1000)) {
      ClientArrivedEvent().Set();
      if (RemoteSendEvent) RemoteSendEvent->Set();
    }
    t->reset();
  }
  SetClient(nullptr);
  {
    plat::MutexLock lock(SocketLock());
    g_listen.reset();
  }
  g_listen_port = 0;
  RemoteSendEvent.reset();
  CommandRingWrite = 0;
  CommandRingRead = 0;
  g_command_end = 0;
  PendingCommandCount = 0;
  CommandLineFlag = 0;
  RemoteReplyPending = 0;
  RemoteBlockPending = 0;
  RemoteConnectRequest = 0;
  {
    plat::MutexLock lock(RemoteReplyLock());
    RemoteReplyLength = 0;
    RemoteReplyStart = 0;
    ReplyBufferFull = 0;
    g_reply_client.reset();
    {
      plat::MutexLock input_lock(InputClientLock());
      g_input_client.reset();
    }
    g_change.next.reset();
    g_change.pending = 0;
  }
  {
    plat::MutexLock lock(RemoteBlockLock());
    g_block_client.reset();
  }
}

void ResetRemoteLinkState() {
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
