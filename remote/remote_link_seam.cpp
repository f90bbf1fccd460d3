// Stand-in for the port 23 link and the command interpreter until they are
// built.
#include "core/call_trace.h"
#include "remote/remote_services.h"

void StartRemoteServer() { NoteSeamCall("StartRemoteServer"); }
void RemoteCommandStep() { NoteSeamCall("RemoteCommandStep"); }
void SetEventStatusBits(uint8_t bits) { NoteSeamCall("SetEventStatusBits", bits); }
