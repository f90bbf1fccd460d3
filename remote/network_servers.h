// What the REST, snapshot and Modbus servers share: the sockets of a server
// with one serving thread, and the host's control of the servers (tests, and
// a clean stop): free ports in place of the instrument ports, and one call
// that ends all three.
#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/os/socket.h"
#include "platform/os/sync.h"
#include "platform/os/thread.h"

using ServerSocketRef = std::shared_ptr<plat::net::Socket>;

// The listening socket and the clients of a server. The serving thread takes
// references under the lock and uses them outside it; another thread ends a
// wait by shutting a socket down under the lock (a blocked call returns at
// once), and each descriptor closes with its last reference, so no close
// ever hits a descriptor number that has been reused.
class ServerSockets {
 public:
  // Opens the listener on the listen address, the instrument port plus the
  // host's offset (any free port while free ports are on), and clears an
  // earlier stop. The host port, or 0 when it could not be opened (also when
  // the offset carries the port out of 1..65535).
  uint16_t Listen(uint16_t instrument_port, int backlog);
  // The same on a host port as it is (no offset).
  uint16_t ListenOnHostPort(uint16_t host_port, int backlog);
  // Why the last listen failed (an errno value, 0 after a success), and the
  // line that says so in the program's log (ReportListenFailure below).
  int ListenError() const;
  void ReportListenFailure(const char* server, const char* then = nullptr) const;
  // Shuts the listener down (a waiting accept returns) and forgets it.
  void CloseListener();
  bool Listening() const;
  uint16_t Port() const;  // the host port listened on, 0 while none

  // The serving thread registers itself first; false when a stop came
  // before it ran, or when another thread already serves.
  bool EnterThread();
  // The serving thread unregisters itself as it ends.
  void LeaveThread();
  // A whole serving thread: registers, sets its run flag and serves one
  // connection after the other while the flag stays set, until a stop.
  uint32_t RunThread(std::atomic<uint8_t>& run_flag, void (*serve_one)());
  bool Stopping() const { return stop_.load(); }
  // Clears a stop before a new serving thread is made.
  void Rearm() { stop_ = false; }
  // Waits (without time-out) for a client; null when the accept failed.
  ServerSocketRef AcceptClient();
  // Takes a client that waits in the backlog now; null when none does.
  ServerSocketRef AcceptWaitingClient();
  // The listener, for a wait on it beside the clients (null while none).
  ServerSocketRef ListenerRef() const;
  bool HasClient() const;
  // Forgets the client and closes it.
  void EndClient(const ServerSocketRef& client);
  // Shuts every current client down: its pending read returns.
  void ShutdownClient();
  // Ends the serving thread: stop, both sockets shut down, the thread
  // waited for, the listener forgotten.
  void Stop();

 private:
  // Held only for a change of the references or a shutdown (a call that
  // does not wait): every serving cycle takes it a few times per connection.
  mutable plat::ShortLock lock_;
  ServerSocketRef Register(plat::net::Socket accepted);

  ServerSocketRef listener_;
  std::vector<ServerSocketRef> clients_;
  bool ServedByOther() const;  // a thread other than the caller serves

  std::shared_ptr<plat::Thread> thread_;
  uint32_t serving_ = 0;  // the id of the serving thread, 0 while none
  std::atomic<bool> stop_{false};
  uint16_t port_ = 0;
  int listen_error_ = 0;
  uint16_t tried_port_ = 0;  // the host port the last listen tried
};

// Writes "SERVER: cannot listen on ADDR:PORT (reason)" to the program's log,
// the reason being the text of the errno value the listen failed with, and
// "; THEN" when given.
void ReportListenFailure(const char* server, uint16_t host_port, int error, const char* then = nullptr);

// ---- serving clients in turn (the snapshot and Modbus servers) ----
//
// Value readers and Modbus masters commonly share a device: one serving
// thread keeps up to kServerClientSlots connections and answers them in
// turn, one read of each readable client per turn, so a client that polls
// without pause keeps no other waiting for more than a turn. More clients
// wait in the listener's backlog; while one waits and every slot is taken,
// the client idle longest, once it has sent nothing for kServerIdleGiveWayMs,
// gives way to it.
constexpr size_t kServerClientSlots = 16;
constexpr int kServerIdleGiveWayMs = 2000;
// While every slot is taken, the wait for activity is cut into slices this
// long (real time), so that a client waiting to give way to is seen. With a
// slot free the wait has no end: a stop or a closed listener shuts the
// listener down, which ends it.
constexpr int kServerIdleSliceMs = 50;

// What a server does with one of its connections.
class ServedConnection {
 public:
  virtual ~ServedConnection() = default;
  // The client's socket is readable: read once and answer what came whole.
  // False ends the connection (the client left, broke the protocol or did
  // not take its answer).
  virtual bool OnReadable(plat::net::Socket& client) = 0;
};

struct ServingRound {
  // A new connection's state.
  std::function<std::unique_ptr<ServedConnection>()> open;
  // True once the server is to stop: no new client is taken, and each
  // connected client is closed, unanswered, at its next request.
  std::function<bool()> closing;
  // Optional: true once the server is to listen elsewhere (its port setting
  // changed). Every connection then ends at once and the round returns,
  // whatever the clients do; it is looked at every kServerMoveCheckMs.
  std::function<bool()> moved = {};
};
constexpr int kServerMoveCheckMs = 500;

// Serves the listener's clients in turn from the calling thread: waits for a
// first client, then serves every connection until the last one has left, the
// server stops (every connection ends at once) or it closes and its clients
// are gone.
void ServeClientsInTurn(ServerSockets& sockets, const ServingRound& round);

// While on, each server listens on a free port of the listen address instead
// of its instrument port (8080, 8181, the setup's Modbus port); the Modbus
// server keeps the port it got first for its later serving cycles.
void UseFreeServerPorts(bool on);
bool FreeServerPorts();

// Ends the REST, snapshot and Modbus server threads and closes their sockets.
void StopNetworkServers();
