// Remote control and network services: what the start-up, the shutdown and
// the background cycle call.
#pragma once
#include <cstdint>

// ---- port 23 link and command interpreter ----
// Starts the accept, receive and send threads (priority 252) and the send event.
void StartRemoteServer();
// One step of the remote-command interpreter (background cycle).
void RemoteCommandStep();
// ORs bits into the standard event status register (bit 7 = power on).
void SetEventStatusBits(uint8_t bits);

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
void RunRemotePendingActions();
void RunPendingOemCommand();
