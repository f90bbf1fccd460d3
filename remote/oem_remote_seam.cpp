// Stand-in until the OEM remote interface is built: not in use.
#include "core/call_trace.h"
#include "remote/oem_remote.h"

uint8_t OemMillisecondDisplay = 0;
uint8_t OemMicrosecondClock = 0;
void MarkOemRemoteEvent() {}
void ReceiveOemRemoteBits() {}  // per frame: no call reported
void RefreshOemMode2Display() { NoteSeamCall("RefreshOemMode2Display"); }
