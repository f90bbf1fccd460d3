#include "remote/modbus_server.h"

#include <modbus.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "acquisition/value_arrays.h"
#include "core/engine_locks.h"
#include "core/lang_text.h"
#include "core/main_window.h"
#include "core/setup_block.h"
#include "core/startup.h"
#include "core/texts/remote_texts.h"
#include "platform/os/socket.h"
#include "platform/os/sync.h"
#include "platform/os/thread.h"
#include "remote/network_servers.h"

std::atomic<uint8_t> ModbusStopRequest = 1;

namespace {

constexpr uint32_t kListenRetryMs = 1000;  // pause after a listener that could not be opened

// ModbusListenSocket and the client of the current cycle.
ServerSockets& Sockets() {
  static auto* s = new ServerSockets;
  return *s;
}
// Wakes a cycle that waits before trying to listen again.
plat::Event& WakeEvent() {
  static auto* e = new plat::Event(false, false);
  return *e;
}
std::shared_ptr<plat::Thread> g_thread;  // made by StartModbusServer (user-interface or start-up thread)
uint16_t g_free_host_port = 0;           // the port free-port cycles keep
uint32_t g_listening_for = 0;            // the setup port the open listener serves
bool g_listen_failing = false;

bool Ending() { return ModbusStopRequest != 0 || Sockets().Stopping(); }

uint16_t BigEndian16(const uint8_t* p) { return static_cast<uint16_t>(p[0] << 8 | p[1]); }

// Refreshes the requested input registers just before the reply, each by
// the fixed layout (register r: value (r - 8) / 2, high half at even r - 8).
void RefreshInputRegisters(uint16_t* registers, int address, int count) {
  const int last = address + count < kModbusInputRegisterCount ? address + count : kModbusInputRegisterCount;
  for (int r = address; r < last; ++r) {
    uint16_t pair[2];
    ModbusValueRegisters((r - kModbusFirstServed) / 2, pair);
    registers[r] = pair[(r - kModbusFirstServed) % 2];
  }
}

void RefreshDiscreteInputs(uint8_t* bits) {
  uint8_t logic[2];
  {
    plat::ShortLockHold hold(LiveValuesLock);
    logic[0] = ModbusValues.LogicLow;
    logic[1] = ModbusValues.LogicHigh;
  }
  modbus_set_bits_from_bytes(bits, kModbusFirstServed, kModbusLogicInputs, logic);
}

constexpr int kMbapHeaderSize = 7;              // transaction, protocol, length, unit
constexpr int kMbapLengthBefore = 6;            // the bytes the length field does not count
constexpr int kModbusReplySendTimeoutMs = 500;  // a reply the client does not take ends it

// One Modbus TCP client of a serving cycle. Requests are framed by the
// length of their MBAP header, across reads, so that a request that comes in
// pieces holds nobody up; each whole request is answered from the cycle's
// tables, the requested range refreshed just before the reply.
class ModbusConnection final : public ServedConnection {
 public:
  ModbusConnection(modbus_t* ctx, modbus_mapping_t* map) : ctx_(ctx), map_(map) {}

  bool OnReadable(plat::net::Socket& client) override {
    if (!configured_) {
      // A socket that refuses the time-out keeps the blocking send, as a
      // client's plain socket does.
      static_cast<void>(plat::net::SetSendTimeout(client, kModbusReplySendTimeoutMs));
      configured_ = true;
    }
    const int n = plat::net::Recv(client, buffer_ + held_, sizeof buffer_ - held_, 0);
    if (n == plat::net::kTimeout) return true;
    if (n <= 0) return false;
    held_ += n;
    while (held_ >= kMbapHeaderSize) {
      const int length = BigEndian16(buffer_ + 4);
      // A length no request can have: this is no Modbus TCP client.
      if (length < 2 || length > MODBUS_TCP_MAX_ADU_LENGTH - kMbapLengthBefore) return false;
      const int whole = kMbapLengthBefore + length;
      if (held_ < whole) break;                              // the rest is still on its way
      if (Ending() || !Answer(client, whole)) return false;  // a request that finds the stop is not answered
      std::memmove(buffer_, buffer_ + whole, static_cast<size_t>(held_ - whole));
      held_ -= whole;
    }
    return true;
  }

 private:
  // Answers the request at the start of the buffer (whole bytes long).
  bool Answer(plat::net::Socket& client, int whole) {
    uint8_t query[MODBUS_TCP_MAX_ADU_LENGTH] = {};  // what a short request lacks reads as 0
    std::memcpy(query, buffer_, static_cast<size_t>(whole));
    const int header = modbus_get_header_length(ctx_);
    const uint8_t function = query[header];
    const int address = BigEndian16(query + header + 1);
    const int count = BigEndian16(query + header + 3);
    int exception = 0;
    if (function == MODBUS_FC_READ_INPUT_REGISTERS) {
      if (address < kModbusFirstServed || address > kModbusInputRegisterCount - 1 ||
          address + count > kModbusInputRegisterCount)
        exception = MODBUS_EXCEPTION_ILLEGAL_DATA_ADDRESS;
      else
        RefreshInputRegisters(map_->tab_input_registers, address, count);
    } else if (function == MODBUS_FC_READ_DISCRETE_INPUTS) {
      if (address < kModbusFirstServed || address > kModbusDiscreteInputCount || count > kModbusDiscreteInputCount)
        exception = MODBUS_EXCEPTION_ILLEGAL_DATA_ADDRESS;
      else
        RefreshDiscreteInputs(map_->tab_input_bits);
    } else {
      exception = MODBUS_EXCEPTION_ILLEGAL_FUNCTION;
    }
    plat::BlockingRegion blocking;
    modbus_set_socket(ctx_, client.NativeHandle());
    int sent;
    if (exception != 0)
      sent = modbus_reply_exception(ctx_, query, static_cast<unsigned>(exception));
    else
      // The library checks the range against the tables once more (a range
      // past a table's end gets exception 2, a count over its limit 3).
      sent = modbus_reply(ctx_, query, whole, map_);
    modbus_set_socket(ctx_, -1);  // the socket is closed by its owner
    return sent >= 0;
  }

  modbus_t* ctx_;
  modbus_mapping_t* map_;
  uint8_t buffer_[MODBUS_TCP_MAX_ADU_LENGTH] = {};
  int held_ = 0;
  bool configured_ = false;
};

void ReportInvalidPort(uint32_t port) {
  std::fprintf(stderr, "Modbus server: port %u is not a usable TCP port; the server stays stopped\n",
               static_cast<unsigned>(port));
  PostAppTextMessage(kMsgErrorText, GetLangText(TxtModbusPortInvalid));
}

// Makes sure a listener is open for the cycle: the one left open by the
// cycle before while the port stayed the same (a client that reconnects at
// once waits in its backlog instead of being refused), else a new one.
bool ListenForCycle(uint32_t port) {
  if (Sockets().Listening() && (FreeServerPorts() || port == g_listening_for)) return true;
  uint16_t opened = 0;
  if (FreeServerPorts()) {
    opened = g_free_host_port != 0 ? Sockets().ListenOnHostPort(g_free_host_port, 1) : 0;
    if (opened == 0) opened = Sockets().ListenOnHostPort(0, 1);
    g_free_host_port = opened;
  } else {
    opened = Sockets().Listen(static_cast<uint16_t>(port), 1);
  }
  if (opened != 0) {
    g_listening_for = port;
    g_listen_failing = false;
    return true;
  }
  // The reason is the listen's own (errno was no longer its by now: "Success").
  if (!g_listen_failing) Sockets().ReportListenFailure("Modbus server", "trying again every second");
  g_listen_failing = true;
  return false;
}

// The setup's Modbus port, as the Modbus window, the remote commands and a
// setup load leave it.
uint32_t SetupModbusPort() {
  SetupBlockHold hold;
  return Setup.ModbusPort;
}

// One serving cycle: context, tables, listener, its clients. False when the
// thread is to end.
bool ServeModbusCycle() {
  const uint32_t port = SetupModbusPort();
  if (!FreeServerPorts() && !ModbusPortValid(port)) {
    ModbusStopRequest = 1;
    Sockets().CloseListener();
    ReportInvalidPort(port);
    return false;
  }
  modbus_t* ctx = modbus_new_tcp("127.0.0.1", static_cast<int>(port));
  if (ctx == nullptr) return false;
  modbus_set_debug(ctx, 0);
  modbus_mapping_t* map = modbus_mapping_new(kModbusCoilCount, kModbusDiscreteInputCount, kModbusHoldingRegisterCount,
                                             kModbusInputRegisterCount);
  if (map == nullptr) {
    std::fprintf(stderr, "Failed to allocate the mapping: %s\n", modbus_strerror(errno));
    modbus_free(ctx);
    return false;
  }
  if (ListenForCycle(port)) {
    // The cycle's clients, served in turn until the last one has left, or
    // until the port setting changes: a cycle that waited for its clients to
    // leave kept a changed port from taking effect while masters stayed
    // connected (a polling master never leaves).
    const ServingRound round{[ctx, map] { return std::make_unique<ModbusConnection>(ctx, map); }, Ending,
                             [port] { return SetupModbusPort() != port; }};
    ServeClientsInTurn(Sockets(), round);
  } else if (!Ending()) {
    WakeEvent().Wait(kListenRetryMs);
  }
  modbus_mapping_free(map);
  modbus_free(ctx);
  return true;
}

}  // namespace

bool ModbusPortValid(uint32_t port) {
  const int64_t host = static_cast<int64_t>(port) + plat::net::PortOffset();
  return port >= 1 && port <= 65535 && host >= 1 && host <= 65535;
}

void ModbusValueRegisters(int i, uint16_t out[2]) {
  float value = 0.0f;
  if (i >= 0 && i < kModbusValueCount) {
    plat::ShortLockHold hold(LiveValuesLock);
    std::memcpy(&value, &ModbusValues.Values[i], sizeof value);
  }
  uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  out[0] = static_cast<uint16_t>(bits >> 16);
  out[1] = static_cast<uint16_t>(bits & 0xFFFF);
}

uint32_t ModbusServerThread() {
  if (!Sockets().EnterThread()) return 0;
  while (!Ending())
    if (!ServeModbusCycle()) break;
  // However it ended, the server now counts as stopped.
  ModbusStopRequest = 1;
  Sockets().CloseListener();
  Sockets().LeaveThread();
  return 0;
}

uint32_t StartModbusServer() {
  // A thread still serving the client of an earlier start ends first, so
  // that only one server ever listens.
  EndModbusServer();
  const uint32_t port = SetupModbusPort();
  if (!FreeServerPorts() && !ModbusPortValid(port)) {
    ReportInvalidPort(port);
    return 0;
  }
  ModbusStopRequest = 0;
  Sockets().Rearm();
  g_thread = plat::Thread::Create("ModbusServerThread", ModbusServerThread, true);
  static_cast<void>(g_thread->SetPriority(kModbusThreadPriority));  // in 0..255: always taken
  return g_thread->Resume();
}

int StopModbusServer() {
  ModbusStopRequest = 1;
  Sockets().CloseListener();
  WakeEvent().Set();
  return 0;
}

uint16_t ModbusListenPort() { return Sockets().Port(); }

void EndModbusServer() {
  ModbusStopRequest = 1;
  WakeEvent().Set();
  Sockets().Stop();
  if (g_thread) {
    while (!g_thread->Join(1000)) Sockets().ShutdownClient();
    g_thread.reset();
  }
}
