// The remote binary blocks and the setup transfer. Until they are built each handler
// refuses with a context error (and an empty reply text), so a client
// gets a clear answer and nothing changes.
#include "remote/command_handlers.h"

void OnRemoteSetSendSetup() { RemoteCommandNotBuilt(); }
void OnRemoteQueryReadSetup() { RemoteCommandNotBuilt(); }
void OnRemoteQueryReadSetupItem() { RemoteCommandNotBuilt(); }
void OnRemoteSetOutBloc() { RemoteCommandNotBuilt(); }
void OnRemoteQueryOutBloc() { RemoteCommandNotBuilt(); }
void OnRemoteSetOutRec() { RemoteCommandNotBuilt(); }
void OnRemoteQueryOutRec() { RemoteCommandNotBuilt(); }
void OnRemoteQueryReadCurren() { RemoteCommandNotBuilt(); }
void OnRemoteQueryReadCurrenItem() { RemoteCommandNotBuilt(); }
void OnRemoteQueryReadCyclique() { RemoteCommandNotBuilt(); }
void OnRemoteQueryReadCycliqueItem() { RemoteCommandNotBuilt(); }
void OnRemoteQueryReadPacq() { RemoteCommandNotBuilt(); }
void OnRemoteQueryReadPacqItem() { RemoteCommandNotBuilt(); }
void OnRemoteSetDefPacq() { RemoteCommandNotBuilt(); }
void OnRemoteSetOutMem() { RemoteCommandNotBuilt(); }
void OnRemoteQueryOutMem() { RemoteCommandNotBuilt(); }
void OnRemoteQueryReadMem() { RemoteCommandNotBuilt(); }
void OnRemoteSetRdUnit() { RemoteCommandNotBuilt(); }
void OnRemoteQueryRdUnit() { RemoteCommandNotBuilt(); }
void OnRemoteQueryReadMemItem() { RemoteCommandNotBuilt(); }
