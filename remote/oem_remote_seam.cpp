// Stand-in until the OEM remote interface is built: not in use.
#include "remote/oem_remote.h"

uint8_t OemMillisecondDisplay = 0;
uint8_t OemMicrosecondClock = 0;
void MarkOemRemoteEvent() {}
void ReceiveOemRemoteBits() {}  // per frame: no call reported
