// Stand-in for the OEM remote recording interface.
#include "core/call_trace.h"
#include "remote/oem_recording.h"

void ClearOemRemoteState() { NoteSeamCall("ClearOemRemoteState"); }
