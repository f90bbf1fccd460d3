/*
 * Defines the shared locks and the scope hold that takes ConfigMutex first, releases in reverse
 * order and unlocks ConfigMutex only if obtained.
 */
#include "core/engine_locks.h"

plat::Mutex CallQueueMutex;
plat::Mutex ConfigMutex;
plat::CriticalSection FpgaAccessLock;
plat::CriticalSection TraceSurfaceLock;
plat::Mutex MeasureMutex;
plat::Mutex AlarmLatchMutex;
plat::CriticalSection ChannelSetupLock;

SetupBlockHold::SetupBlockHold() : config_held_(ConfigMutex.Lock(kConfigMutexWaitMs)) { ChannelSetupLock.Enter(); }

SetupBlockHold::~SetupBlockHold() {
  ChannelSetupLock.Leave();
  if (config_held_) ConfigMutex.Unlock();
}
