/*
 * Answers each complete "GET" with a copy of the ValueSnapshot floats. LiveValuesThread hands
 * LiveValuesServe to the shared ServerSockets object, and the round gives each client its own
 * SnapshotConnection, so a "GET" cut by a read is finished in the next one. Listening, serving,
 * the port query and the stop work on that same sockets object.
 */
#include "remote/snapshot_server.h"

#include <atomic>
#include <cstring>
#include <memory>

#include "acquisition/value_arrays.h"
#include "platform/os/socket.h"
#include "remote/network_servers.h"

std::atomic<uint8_t> LiveValuesRun = 0;

namespace {

// LiveValuesSocket and the clients being served.
ServerSockets& Sockets() {
  // Allocated once and not deleted, so it stays valid until the process ends.
  static auto* s = new ServerSockets;
  return *s;
}

// One snapshot client: its framing of "GET" across reads.
class SnapshotConnection final : public ServedConnection {
 public:
  bool OnReadable(plat::net::Socket& client) override {
    uint8_t request[64];
    const int n = plat::net::Recv(client, request, sizeof request, 0);
    if (n == plat::net::kTimeout) return true;
    if (n <= 0) return false;
    // Two "GET"s in one read get two replies, each with a fresh copy of the values.
    for (int gets = FrameSnapshotRequests(&state_, request, static_cast<size_t>(n)); gets > 0; --gets) {
      float reply[kSnapshotValueCount];
      {
        // The lock covers the copy alone; the send, which may wait up to 500 ms, works from the
        // local array.
        plat::ShortLockHold hold(LiveValuesLock);
        std::memcpy(reply, ValueSnapshot, sizeof reply);
      }
      if (plat::net::Send(client, reply, sizeof reply, kLiveValuesSendTimeoutMs) != static_cast<int>(sizeof reply))
        return false;
    }
    return true;
  }

 private:
  SnapshotRequestState state_;
};

const ServingRound& SnapshotRound() {
  static const ServingRound round{[] { return std::make_unique<SnapshotConnection>(); }, [] { return false; }};
  return round;
}

}  // namespace

void LiveValuesNoOp() {}

int LiveValuesListen(uint16_t port) {
  if (Sockets().Listen(port, 1) != 0) return 0;
  // A server that cannot listen says so, with the reason.
  Sockets().ReportListenFailure("value snapshot server");
  return -1;
}

uint32_t LiveValuesThread() { return Sockets().RunThread(LiveValuesRun, LiveValuesServe); }

void LiveValuesServe() { ServeClientsInTurn(Sockets(), SnapshotRound()); }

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
      // The byte that breaks a match may itself start the next one: "GGET" counts as one request.
      state->matched = bytes[i] == 'G' ? 1 : 0;
    }
  }
  return gets;
}

uint16_t LiveValuesListenPort() { return Sockets().Port(); }

void StopLiveValuesServer() {
  Sockets().Stop();
  LiveValuesRun = 0;
}
