#include "remote/snapshot_server.h"

#include <cstring>

#include "acquisition/value_arrays.h"
#include "platform/os/socket.h"
#include "remote/network_servers.h"

volatile uint8_t LiveValuesRun = 0;

namespace {

// LiveValuesSocket and the client being served.
ServerSockets& Sockets() {
  static auto* s = new ServerSockets;
  return *s;
}

// Not cleared between reads: a short read keeps the later bytes of the one
// before, as the instrument's clients expect.
char g_request[4];
float g_reply[kSnapshotValueCount];

}  // namespace

void LiveValuesNoOp() {}

int LiveValuesListen(uint16_t port) { return Sockets().Listen(port, 1) != 0 ? 0 : -1; }

uint32_t LiveValuesThread() { return Sockets().RunThread(LiveValuesRun, LiveValuesServe); }

void LiveValuesServe() {
  const ServerSocketRef client = Sockets().AcceptClient();
  if (!client) return;
  for (;;) {
    const int n = plat::net::Recv(*client, g_request, 3, -1);
    if (n <= 0) break;
    if (std::memcmp(g_request, "GET", 3) != 0) continue;
    std::memcpy(g_reply, ValueSnapshot, sizeof g_reply);
    plat::net::Send(*client, g_reply, sizeof g_reply);
  }
  Sockets().EndClient(client);
}

uint16_t LiveValuesListenPort() { return Sockets().Port(); }

void StopLiveValuesServer() {
  Sockets().Stop();
  LiveValuesRun = 0;
  std::memset(g_request, 0, sizeof g_request);
}
