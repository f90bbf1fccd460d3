// Remote control and network services: what the start-up, the shutdown and
// the background cycle call.
#pragma once
#include <cstdint>

// The port 23 link (StartRemoteServer), the interpreter (RemoteCommandStep)
// and the status model (SetEventStatusBits, RunRemotePendingActions).
#include "remote/command_parser.h"
#include "remote/remote_link.h"
#include "remote/remote_status.h"

// REST (8080), live values (8181), Modbus TCP: HttpListen, HttpServerThread,
// LiveValuesNoOp, LiveValuesListen, LiveValuesThread, ModbusServerThread,
// ModbusStopRequest (StartModbusServer and StopModbusServer are in
// core/startup.h and defined with the Modbus server).
#include "remote/modbus_server.h"
#include "remote/rest_server.h"
#include "remote/snapshot_server.h"

// ---- network configuration and the rest of the network module ----
// LoadNetworkSettings, SelectUsbDrivers, ConfigureFtpServer, NetworkCleanup.
#include "remote/network_config.h"
// InitWlan and the rest of the Wi-Fi back end.
#include "remote/wifi.h"
// BuildVersionBanner, the start-up's version banner.
#include "remote/version_banner.h"
// RunPendingOemCommand: the customer edition's step, which this system is not.
#include "remote/oem_edition.h"
