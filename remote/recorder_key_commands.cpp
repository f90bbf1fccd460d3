// The remote recorder-key and marker commands. Until they are built each handler
// refuses with a context error (and an empty reply text), so a client
// gets a clear answer and nothing changes.
#include "remote/command_handlers.h"

void OnRemoteSetHardcopy() { RemoteCommandNotBuilt(); }
void OnRemoteQueryHardcopy() { RemoteCommandNotBuilt(); }
void OnRemoteQueryHardcopyItem() { RemoteCommandNotBuilt(); }
void OnRemoteSetTxtMarq() { RemoteCommandNotBuilt(); }
void OnRemoteSetMarq() { RemoteCommandNotBuilt(); }
void OnRemoteSetBanc() { RemoteCommandNotBuilt(); }
void OnRemoteSetFreeze() { RemoteCommandNotBuilt(); }
void OnRemoteSetPosLog() { RemoteCommandNotBuilt(); }
void OnRemoteSetNomLog() { RemoteCommandNotBuilt(); }
void OnRemoteSetEnrp() { RemoteCommandNotBuilt(); }
void OnRemoteSetEnrm() { RemoteCommandNotBuilt(); }
void OnRemoteSetBlocClav() { RemoteCommandNotBuilt(); }
void OnRemoteSetNameFile() { RemoteCommandNotBuilt(); }
void OnRemoteSetParm() { RemoteCommandNotBuilt(); }
void OnRemoteSetPcou() { RemoteCommandNotBuilt(); }
void OnRemoteSetPtex() { RemoteCommandNotBuilt(); }
void OnRemoteSetPlar() { RemoteCommandNotBuilt(); }
void OnRemoteSetPtor() { RemoteCommandNotBuilt(); }
void OnRemoteSetTx() { RemoteCommandNotBuilt(); }
void OnRemoteSetCo() { RemoteCommandNotBuilt(); }
void OnRemoteSetWs() { RemoteCommandNotBuilt(); }
void OnRemoteSetAr() { RemoteCommandNotBuilt(); }
void OnRemoteSetEpai() { RemoteCommandNotBuilt(); }
void OnRemoteSetLine() { RemoteCommandNotBuilt(); }
void OnRemoteSetText() { RemoteCommandNotBuilt(); }
