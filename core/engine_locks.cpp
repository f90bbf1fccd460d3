#include "core/engine_locks.h"

plat::Mutex CallQueueMutex;
plat::Mutex ConfigMutex;
plat::CriticalSection FpgaAccessLock;
plat::CriticalSection TraceSurfaceLock;
plat::Mutex MeasureMutex;
plat::Mutex AlarmLatchMutex;
plat::CriticalSection ChannelSetupLock;
