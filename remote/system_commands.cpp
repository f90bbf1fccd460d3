// The remote system and service commands. Until they are built each handler
// refuses with a context error (and an empty reply text), so a client
// gets a clear answer and nothing changes.
#include <cstring>

#include "remote/command_handlers.h"
#include "remote/command_parser.h"
#include "remote/command_table.h"

// Accepted, with no effect on this instrument.
void OnRemoteSetPrintPict() {}
void OnRemoteSetPrintBmp() {}
void OnRemoteSetEnvSetup() {}
void OnRemoteSetAdjustGauge() {}
void OnRemoteSetAdjustPt1000() {}
void OnRemoteSetUpgrade() {}

// The software update answers "null": there is nothing to report.
void OnRemoteQueryUpgrade() { ReplyWithEntry(kEntryUpgradeItem); }
void OnRemoteQueryUpgradeItem() {
  std::strcpy(ReplyItemText, "null");
  ParamInt[0] = 0;
}

void OnRemoteSetDate() { RemoteCommandNotBuilt(); }
void OnRemoteQueryDate() { RemoteCommandNotBuilt(); }
void OnRemoteSetHours() { RemoteCommandNotBuilt(); }
void OnRemoteQueryHours() { RemoteCommandNotBuilt(); }
void OnRemoteSetRecall() { RemoteCommandNotBuilt(); }
void OnRemoteSetStore() { RemoteCommandNotBuilt(); }
void OnRemoteSetCaption() { RemoteCommandNotBuilt(); }
void OnRemoteSetWrite() { RemoteCommandNotBuilt(); }
void OnRemoteSetAdjustGain() { RemoteCommandNotBuilt(); }
void OnRemoteSetAdjustPt100() { RemoteCommandNotBuilt(); }
void OnRemoteSetAdjustPwm() { RemoteCommandNotBuilt(); }
void OnRemoteSetAdjustValid() { RemoteCommandNotBuilt(); }
void OnRemoteSetOutSample() { RemoteCommandNotBuilt(); }
void OnRemoteQueryStatus() { RemoteCommandNotBuilt(); }
void OnRemoteQueryStatusItem() { RemoteCommandNotBuilt(); }
void OnRemoteSetSerial() { RemoteCommandNotBuilt(); }
void OnRemoteQuerySerial() { RemoteCommandNotBuilt(); }
void OnRemoteQueryErStatus() { RemoteCommandNotBuilt(); }
void OnRemoteQueryErStatusItem() { RemoteCommandNotBuilt(); }
void OnRemoteSetInitCount() { RemoteCommandNotBuilt(); }
void OnRemoteSetModule() { RemoteCommandNotBuilt(); }
void OnRemoteQueryRepModule() { RemoteCommandNotBuilt(); }
