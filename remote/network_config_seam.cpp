// Stand-in for the version banner and the OEM interface until they are built.
#include "core/call_trace.h"
#include "remote/remote_services.h"

void BuildVersionBanner() { NoteSeamCall("BuildVersionBanner"); }
void RunPendingOemCommand() { NoteSeamCall("RunPendingOemCommand"); }
