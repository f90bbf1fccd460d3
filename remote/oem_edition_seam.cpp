// This system is never the customer (OEM) edition: its remote interface is not
// part of it. These stand-ins answer for that interface where the system's
// own steps call it, and do nothing but note the calls that tests follow.
#include "remote/oem_edition.h"

#include "core/call_trace.h"

uint8_t OemMillisecondDisplay = 0;
uint8_t OemMicrosecondClock = 0;

void MarkOemRemoteEvent() {}
void ReceiveOemRemoteBits() {}  // per frame: no call noted
void RefreshOemMode2Display() { NoteSeamCall("RefreshOemMode2Display"); }
void ClearOemRemoteState() { NoteSeamCall("ClearOemRemoteState"); }
void RunPendingOemCommand() { NoteSeamCall("RunPendingOemCommand"); }
