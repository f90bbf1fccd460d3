// Stand-in for the network configuration, Wi-Fi and the OEM interface until
// they are built.
#include "core/call_trace.h"
#include "remote/remote_services.h"

void LoadNetworkSettings() { NoteSeamCall("LoadNetworkSettings"); }
void SelectUsbDrivers() { NoteSeamCall("SelectUsbDrivers"); }
void BuildVersionBanner() { NoteSeamCall("BuildVersionBanner"); }
void ConfigureFtpServer() { NoteSeamCall("ConfigureFtpServer"); }
void InitWlan() { NoteSeamCall("InitWlan"); }
void NetworkCleanup() { NoteSeamCall("NetworkCleanup"); }
void RunPendingOemCommand() { NoteSeamCall("RunPendingOemCommand"); }
