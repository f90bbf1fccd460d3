#include "remote/snapshot_server.h"

#include <atomic>
#include <cstring>

#include "acquisition/value_arrays.h"
#include "platform/os/socket.h"
#include "remote/network_servers.h"

std::atomic<uint8_t> LiveValuesRun = 0;

namespace {

// LiveValuesSocket and the client being served.
ServerSockets& Sockets() {
  static auto* s = new ServerSockets;
  return *s;
}

uint8_t g_request[64];
float g_reply[kSnapshotValueCount];

}  // namespace

void LiveValuesNoOp() {}

int LiveValuesListen(uint16_t port) { return Sockets().Listen(port, 1) != 0 ? 0 : -1; }

uint32_t LiveValuesThread() { return Sockets().RunThread(LiveValuesRun, LiveValuesServe); }

void LiveValuesServe() {
  const ServerSocketRef client = Sockets().AcceptClient();
  if (!client) return;
  SnapshotRequestState state;
  while (WaitForClientBytes(Sockets(), *client)) {
    const int n = plat::net::Recv(*client, g_request, sizeof g_request, 0);
    if (n == plat::net::kTimeout) continue;
    if (n <= 0) break;
    bool taken = true;
    for (int gets = FrameSnapshotRequests(&state, g_request, static_cast<size_t>(n)); gets > 0 && taken; --gets) {
      {
        plat::ShortLockHold hold(LiveValuesLock);
        std::memcpy(g_reply, ValueSnapshot, sizeof g_reply);
      }
      taken = plat::net::Send(*client, g_reply, sizeof g_reply, kLiveValuesSendTimeoutMs) ==
              static_cast<int>(sizeof g_reply);
    }
    if (!taken) break;
  }
  Sockets().EndClient(client);
}

int FrameSnapshotRequests(SnapshotRequestState* state, const uint8_t* bytes, size_t count) {
  static constexpr char kGet[] = "GET";
  int gets = 0;
  for (size_t i = 0; i < count; ++i) {
    if (bytes[i] == static_cast<uint8_t>(kGet[state->matched])) {
      if (++state->matched == 3) {
        ++gets;
        state->matched = 0;
      }
    } else {
      state->matched = bytes[i] == 'G' ? 1 : 0;
    }
  }
  return gets;
}

uint16_t LiveValuesListenPort() { return Sockets().Port(); }

void StopLiveValuesServer() {
  Sockets().Stop();
  LiveValuesRun = 0;
  std::memset(g_request, 0, sizeof g_request);
}
