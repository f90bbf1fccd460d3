#include "remote/network_servers.h"

#include <atomic>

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
    return 0;
  }
  return ListenOnHostPort(static_cast<uint16_t>(host), backlog);
}

uint16_t ServerSockets::ListenOnHostPort(uint16_t host_port, int backlog) {
  int error = 0;
  plat::net::Socket s = plat::net::TcpListenOn(plat::net::ListenAddress(), host_port, backlog, &error);
  plat::MutexLock lock(lock_);
  if (listener_) listener_->Shutdown();
  listener_.reset();
  port_ = 0;
  if (!s.Valid()) return 0;
  port_ = plat::net::LocalPort(s);
  listener_ = std::make_shared<plat::net::Socket>(std::move(s));
  stop_ = false;
  return port_;
}

void ServerSockets::CloseListener() {
  plat::MutexLock lock(lock_);
  if (listener_) listener_->Shutdown();
  listener_.reset();
  port_ = 0;
}

bool ServerSockets::Listening() const {
  plat::MutexLock lock(lock_);
  return listener_ != nullptr;
}

uint16_t ServerSockets::Port() const {
  plat::MutexLock lock(lock_);
  return port_;
}

bool ServerSockets::EnterThread() {
  plat::MutexLock lock(lock_);
  if (stop_) return false;
  thread_ = plat::CurrentThread();
  return true;
}

uint32_t ServerSockets::RunThread(std::atomic<uint8_t>& run_flag, void (*serve_one)()) {
  if (!EnterThread()) return 0;
  run_flag = 1;
  while (run_flag != 0 && !Stopping() && Listening()) serve_one();
  return 0;
}

ServerSocketRef ServerSockets::AcceptClient() {
  ServerSocketRef listener;
  {
    plat::MutexLock lock(lock_);
    listener = listener_;
  }
  if (!listener) return nullptr;
  plat::net::Socket accepted = plat::net::Accept(*listener, -1);
  if (!accepted.Valid()) {
    if (!stop_) plat::Sleep(10);  // a failing accept is not retried at full speed
    return nullptr;
  }
  auto client = std::make_shared<plat::net::Socket>(std::move(accepted));
  plat::MutexLock lock(lock_);
  client_ = client;
  if (stop_) client->Shutdown();
  return client;
}

bool ServerSockets::HasClient() const {
  plat::MutexLock lock(lock_);
  return client_ != nullptr;
}

bool ServerSockets::ClientWaiting() const {
  ServerSocketRef listener;
  {
    plat::MutexLock lock(lock_);
    listener = listener_;
  }
  return listener && plat::net::Readable(*listener, 0);
}

void ServerSockets::EndClient(const ServerSocketRef& client) {
  plat::MutexLock lock(lock_);
  if (client_ == client) client_.reset();
  if (client) client->Close();
}

void ServerSockets::ShutdownClient() {
  plat::MutexLock lock(lock_);
  if (client_) client_->Shutdown();
}

void ServerSockets::Stop() {
  std::shared_ptr<plat::Thread> thread;
  {
    plat::MutexLock lock(lock_);
    stop_ = true;
    if (listener_) listener_->Shutdown();
    if (client_) client_->Shutdown();
    thread = std::move(thread_);
  }
  while (thread && !thread->Join(1000)) ShutdownClient();
  CloseListener();
}

bool WaitForClientBytes(ServerSockets& sockets, plat::net::Socket& client) {
  for (int idle = 0;; idle += kServerIdleSliceMs) {
    if (plat::net::Readable(client, kServerIdleSliceMs)) return true;
    if (sockets.Stopping()) return false;
    if (idle >= kServerIdleGiveWayMs && sockets.ClientWaiting()) return false;
  }
}

void UseFreeServerPorts(bool on) { g_free_ports = on; }

bool FreeServerPorts() { return g_free_ports.load(); }

void StopNetworkServers() {
  StopRestServer();
  StopLiveValuesServer();
  EndModbusServer();
}
