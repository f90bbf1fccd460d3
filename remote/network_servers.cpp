#include "remote/network_servers.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "platform/os/clock.h"
#include "remote/modbus_server.h"
#include "remote/rest_server.h"
#include "remote/snapshot_server.h"

namespace {
std::atomic<bool> g_free_ports{false};
}  // namespace

uint16_t ServerSockets::Listen(uint16_t instrument_port, int backlog) {
  if (g_free_ports || instrument_port == 0) return ListenOnHostPort(0, backlog);
  // An offset that carries the port out of the TCP range opens nothing
  // (rather than a port it wrapped round to).
  const int host = instrument_port + plat::net::PortOffset();
  if (host < 1 || host > 65535) {
    CloseListener();
    plat::ShortLockHold lock(lock_);
    listen_error_ = EINVAL;
    tried_port_ = 0;
    return 0;
  }
  return ListenOnHostPort(static_cast<uint16_t>(host), backlog);
}

uint16_t ServerSockets::ListenOnHostPort(uint16_t host_port, int backlog) {
  int error = 0;
  plat::net::Socket s = plat::net::TcpListenOn(plat::net::ListenAddress(), host_port, backlog, &error);
  plat::ShortLockHold lock(lock_);
  if (listener_) listener_->Shutdown();
  listener_.reset();
  port_ = 0;
  listen_error_ = s.Valid() ? 0 : error;
  tried_port_ = host_port;
  if (!s.Valid()) return 0;
  port_ = plat::net::LocalPort(s);
  listener_ = std::make_shared<plat::net::Socket>(std::move(s));
  stop_ = false;
  return port_;
}

int ServerSockets::ListenError() const {
  plat::ShortLockHold lock(lock_);
  return listen_error_;
}

void ServerSockets::ReportListenFailure(const char* server, const char* then) const {
  int error;
  uint16_t port;
  {
    plat::ShortLockHold lock(lock_);
    error = listen_error_;
    port = tried_port_;
  }
  ::ReportListenFailure(server, port, error, then);
}

void ReportListenFailure(const char* server, uint16_t host_port, int error, const char* then) {
  std::fprintf(stderr, "%s: cannot listen on %s:%u (%s)%s%s\n", server, plat::net::ListenAddress().c_str(),
               static_cast<unsigned>(host_port), std::strerror(error), then ? "; " : "", then ? then : "");
}

void ServerSockets::CloseListener() {
  plat::ShortLockHold lock(lock_);
  if (listener_) listener_->Shutdown();
  listener_.reset();
  port_ = 0;
}

bool ServerSockets::Listening() const {
  plat::ShortLockHold lock(lock_);
  return listener_ != nullptr;
}

uint16_t ServerSockets::Port() const {
  plat::ShortLockHold lock(lock_);
  return port_;
}

bool ServerSockets::EnterThread() {
  const uint32_t me = plat::CurrentThreadId();
  std::shared_ptr<plat::Thread> self = plat::CurrentThread();
  plat::ShortLockHold lock(lock_);
  if (stop_) return false;
  // A thread made for an earlier start that runs only after a stop and a
  // new listen finds the new thread serving (or the other way round): one
  // of them serves, as the two would share the serving buffers. The id
  // tells them apart also when nobody holds the thread's object any more.
  if (serving_ != 0 && serving_ != me) return false;
  serving_ = me;
  thread_ = std::move(self);
  return true;
}

void ServerSockets::LeaveThread() {
  const uint32_t me = plat::CurrentThreadId();
  plat::ShortLockHold lock(lock_);
  if (serving_ != me) return;
  serving_ = 0;
  thread_.reset();
}

bool ServerSockets::ServedByOther() const {
  const uint32_t me = plat::CurrentThreadId();
  plat::ShortLockHold lock(lock_);
  return serving_ != 0 && serving_ != me;
}

uint32_t ServerSockets::RunThread(std::atomic<uint8_t>& run_flag, void (*serve_one)()) {
  if (!EnterThread()) return 0;
  run_flag = 1;
  while (run_flag != 0 && !Stopping() && Listening()) serve_one();
  LeaveThread();
  return 0;
}

ServerSocketRef ServerSockets::Register(plat::net::Socket accepted) {
  auto client = std::make_shared<plat::net::Socket>(std::move(accepted));
  plat::ShortLockHold lock(lock_);
  clients_.push_back(client);
  if (stop_) client->Shutdown();
  return client;
}

ServerSocketRef ServerSockets::AcceptClient() {
  const ServerSocketRef listener = ListenerRef();
  if (!listener) return nullptr;
  plat::net::Socket accepted = plat::net::Accept(*listener, -1);
  if (!accepted.Valid()) {
    if (!stop_) plat::Sleep(10);  // a failing accept is not retried at full speed
    return nullptr;
  }
  return Register(std::move(accepted));
}

ServerSocketRef ServerSockets::AcceptWaitingClient() {
  const ServerSocketRef listener = ListenerRef();
  if (!listener) return nullptr;
  plat::net::Socket accepted = plat::net::Accept(*listener, 0);
  return accepted.Valid() ? Register(std::move(accepted)) : nullptr;
}

ServerSocketRef ServerSockets::ListenerRef() const {
  plat::ShortLockHold lock(lock_);
  return listener_;
}

bool ServerSockets::HasClient() const {
  plat::ShortLockHold lock(lock_);
  return !clients_.empty();
}

void ServerSockets::EndClient(const ServerSocketRef& client) {
  plat::ShortLockHold lock(lock_);
  clients_.erase(std::remove(clients_.begin(), clients_.end(), client), clients_.end());
  if (client) client->Close();
}

void ServerSockets::ShutdownClient() {
  plat::ShortLockHold lock(lock_);
  for (const ServerSocketRef& c : clients_) c->Shutdown();
}

void ServerSockets::Stop() {
  std::shared_ptr<plat::Thread> thread;
  {
    plat::ShortLockHold lock(lock_);
    stop_ = true;
    if (listener_) listener_->Shutdown();
    for (const ServerSocketRef& c : clients_) c->Shutdown();
    thread = thread_;
  }
  while (thread && !thread->Join(1000)) ShutdownClient();
  // A serving thread whose object nobody holds cannot be joined: it is
  // waited for until it leaves.
  while (ServedByOther()) {
    ShutdownClient();
    plat::Sleep(0);
  }
  CloseListener();
}

namespace {

using SteadyClock = std::chrono::steady_clock;

struct TurnClient {
  ServerSocketRef socket;
  std::unique_ptr<ServedConnection> connection;
  SteadyClock::time_point last_heard;
};

// With every slot taken and a client waiting: the connection idle longest
// gives way, once it has been idle long enough. True when one went.
bool GiveWay(ServerSockets& sockets, std::vector<TurnClient>* clients, SteadyClock::time_point now) {
  auto idlest = clients->end();
  for (auto it = clients->begin(); it != clients->end(); ++it)
    if (idlest == clients->end() || it->last_heard < idlest->last_heard) idlest = it;
  if (idlest == clients->end() || now - idlest->last_heard < std::chrono::milliseconds(kServerIdleGiveWayMs))
    return false;
  sockets.EndClient(idlest->socket);
  clients->erase(idlest);
  return true;
}

}  // namespace

void ServeClientsInTurn(ServerSockets& sockets, const ServingRound& round) {
  std::vector<TurnClient> clients;
  bool had_client = false;
  while (!sockets.Stopping()) {
    if (clients.empty() && (had_client || round.closing())) break;
    if (round.moved && round.moved()) break;
    // The listener is looked at while a client may still be taken.
    const ServerSocketRef listener = round.closing() ? nullptr : sockets.ListenerRef();
    if (!listener && clients.empty()) break;
    const bool room = clients.size() < kServerClientSlots;
    std::array<plat::net::Socket*, kServerClientSlots + 1> waited{};
    std::array<bool, kServerClientSlots + 1> ready{};
    for (size_t i = 0; i < clients.size(); ++i) waited[i] = clients[i].socket.get();
    waited[clients.size()] = room ? listener.get() : nullptr;
    // A listener that is shut down (a stop, a closed or replaced listener)
    // reads as readable, so only a full house needs the slices, and a round
    // that may move the checks.
    const int wait_ms = waited[clients.size()] == nullptr ? kServerIdleSliceMs : round.moved ? kServerMoveCheckMs : -1;
    if (plat::net::WaitReadable(waited.data(), clients.size() + 1, wait_ms, ready.data()) < 0) {
      plat::Sleep(10);  // a failing wait is not retried at full speed
      continue;
    }
    const bool listener_ready = ready[clients.size()];
    const SteadyClock::time_point now = SteadyClock::now();
    // One read of each client that has something, in connection order.
    std::vector<TurnClient> kept;
    kept.reserve(clients.size() + 1);
    for (size_t i = 0; i < clients.size(); ++i) {
      TurnClient& c = clients[i];
      bool keep = true;
      if (ready[i]) {
        keep = !round.closing() && c.connection->OnReadable(*c.socket);
        c.last_heard = now;
      }
      if (keep)
        kept.push_back(std::move(c));
      else
        sockets.EndClient(c.socket);
    }
    clients.swap(kept);
    if (!listener || round.closing()) continue;
    // A waiting client is taken into a free slot, or into the slot of the
    // connection that has idled longest.
    const bool take = room ? listener_ready : plat::net::Readable(*listener, 0) && GiveWay(sockets, &clients, now);
    if (!take) continue;
    if (ServerSocketRef client = sockets.AcceptWaitingClient()) {
      clients.push_back(TurnClient{client, round.open(), now});
      had_client = true;
    }
  }
  for (const TurnClient& c : clients) sockets.EndClient(c.socket);
}

void UseFreeServerPorts(bool on) { g_free_ports = on; }

bool FreeServerPorts() { return g_free_ports.load(); }

void StopNetworkServers() {
  StopRestServer();
  StopLiveValuesServer();
  EndModbusServer();
}
