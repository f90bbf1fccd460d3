// Remote control and network services: what the start-up, the shutdown and
// the background cycle call.
#pragma once
#include <cstdint>

// The port 23 link (StartRemoteServer), the interpreter (RemoteCommandStep)
// and the status model (SetEventStatusBits, RunRemotePendingActions).
#include "remote/command_parser.h"
#include "remote/remote_link.h"
#include "remote/remote_status.h"

// ---- REST (8080), live values (8181), Modbus TCP ----
int HttpListen(uint16_t port);  // 0 on success
uint32_t HttpServerThread();    // thread procedure
int LiveValuesListen(uint16_t port);
uint32_t LiveValuesThread();
uint32_t ModbusServerThread();
// Set to stop the Modbus server thread; cleared by StartModbusServer.
extern volatile uint8_t ModbusStopFlag;
// Closes the Modbus listening socket (its handle becomes 0); the close result.
int CloseModbusListener();

// ---- network configuration and the rest of the network module ----
void LoadNetworkSettings();
void SelectUsbDrivers();
void BuildVersionBanner();
void ConfigureFtpServer();
void InitWlan();
void NetworkCleanup();  // the network module's shutdown hook (empty)
void RunPendingOemCommand();
