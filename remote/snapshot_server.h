// The value snapshot server on port 8181: a client sends the three bytes
// "GET" and receives the 864 bytes of ValueSnapshot (216 floats, little
// endian) as they are at that moment; it may ask again on the same
// connection. The clients connected are served in turn (network_servers.h);
// nothing is formatted and nothing changes.
#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>

constexpr uint16_t kLiveValuesPort = 8181;
constexpr int kLiveValuesThreadPriority = 251;

extern std::atomic<uint8_t> LiveValuesRun;  // set by the thread; it serves while set

// A reply the client does not take within this time ends its connection
// (the other clients wait meanwhile).
constexpr int kLiveValuesSendTimeoutMs = 500;

// The framing of a connection's requests: "GET" may come in pieces over
// several reads, and bytes that cannot start or continue a "GET" are
// skipped. Reset for each connection.
struct SnapshotRequestState {
  int matched = 0;  // letters of "GET" matched so far
};
// The number of complete "GET"s in the bytes.
int FrameSnapshotRequests(SnapshotRequestState* state, const uint8_t* bytes, size_t count);

// The start-up's first call of this module; it does nothing.
void LiveValuesNoOp();
// Opens the listener (listen address, port plus the host's offset, backlog
// 1). 0 on success, -1 on any failure.
int LiveValuesListen(uint16_t port);
// The thread procedure: serves one connection after the other.
uint32_t LiveValuesThread();
// Serves the clients that connect, in turn, until the last one has left:
// each "GET" is answered; a client that leaves or does not take a reply is
// let go, and an idle one gives way when every slot is taken and another waits.
void LiveValuesServe();

// ---- the host's control (tests, a clean stop) ----
uint16_t LiveValuesListenPort();  // 0 while there is no listener
void StopLiveValuesServer();
