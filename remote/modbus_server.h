// The Modbus TCP server: the live channel values as input registers (two per
// value, IEEE-754 single precision, high word first) and the twelve logic
// inputs as discrete inputs; every other request gets an exception reply.
// A serving cycle serves the clients that connect, in turn (network_servers.h),
// until the last one has left or the setup's port changes (its connections
// then end at once); the next cycle listens on the setup's current port (the
// listener is opened anew only when that port changed).
// Nothing here changes the instrument.
//
// StartModbusServer and StopModbusServer (core/startup.h) are defined here:
// the start refuses a port outside 1..65535 with an error window instead of
// starting a server that cannot listen.
#pragma once
#include <atomic>
#include <cstdint>

#include "core/startup.h"  // StartModbusServer, StopModbusServer

constexpr uint16_t kModbusDefaultPort = 502;
constexpr int kModbusThreadPriority = 253;
// The data tables of a serving cycle.
constexpr int kModbusCoilCount = 56;
constexpr int kModbusDiscreteInputCount = 20;
constexpr int kModbusHoldingRegisterCount = 110;
constexpr int kModbusInputRegisterCount = 417;
// Registers and inputs below this address are never served: input register
// 8 + 2i holds the high and 9 + 2i the low half of value i; discrete input
// 8 + k is DI(k + 1).
constexpr int kModbusFirstServed = 8;
constexpr int kModbusServedValues = 205;  // the last one (204) is always 0.0
constexpr int kModbusLogicInputs = 12;

// 1 = the server is stopped or stopping; cleared by StartModbusServer, set by
// StopModbusServer. The thread ends when it sees it set.
extern std::atomic<uint8_t> ModbusStopRequest;

// A Modbus port the server can listen on: 1..65535, also with the host's
// port offset added.
bool ModbusPortValid(uint32_t port);
// The thread procedure: serving cycles until a stop.
uint32_t ModbusServerThread();
// The two registers of value i (0..204), high word first.
void ModbusValueRegisters(int i, uint16_t out[2]);

// ---- the host's control (tests, a clean stop) ----
uint16_t ModbusListenPort();  // 0 while no cycle listens
// Ends the server thread at once, its client included.
void EndModbusServer();
