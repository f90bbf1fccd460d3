// Stand-in until the shell's locked setters are built.
#include "core/call_trace.h"
#include "core/channel_set.h"
#include "core/engine_locks.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/locked_setters.h"

void SetConfigBitLocked(ChannelSet* set, uint8_t channel, uint8_t on) {
  const bool held = ConfigMutex.Lock(kConfigMutexWaitMs);
  // Only exactly 1 adds the channel; any other value removes it. The change is made even when the
  // wait timed out.
  if (on == 1) ChannelSetAdd(*set, channel);
  else ChannelSetRemove(*set, channel);
  // Unlocks only a mutex this call obtained.
  if (held) ConfigMutex.Unlock();
}

void DeferredUpdateSelectedChannel() { NoteSeamCall("DeferredUpdateSelectedChannel"); }
void CommitConfig() { NoteSeamCall("CommitConfig"); }
