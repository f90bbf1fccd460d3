// The engine's locks. They are objects of static lifetime, so they exist
// before any thread of the program runs; the entry still "creates" them at
// its fixed place in the start-up order (a reported step).
//
// Order: ChannelGroupMutex before ConfigMutex; CallQueueMutex before
// ConfigMutex (the deferred calls run while the queue is held); the user
// interface never holds both CallQueueMutex and ConfigMutex. ChannelSetupLock
// comes after ConfigMutex and CallQueueMutex, before FpgaAccessLock.
#pragma once
#include "platform/os/sync.h"

extern plat::Mutex CallQueueMutex;              // CallQueue: posting waits 5,000 ms, the background only tries
extern plat::Mutex ConfigMutex;                 // SetupBlock and engine variables written by the UI (5,000 ms)
extern plat::CriticalSection FpgaAccessLock;    // FPGA indirect memory access, sample pointers (re-entrant)
extern plat::CriticalSection TraceSurfaceLock;  // TraceSurface: the frame copy only tries it
extern plat::Mutex MeasureMutex;                // record-view stepping: ServiceTick 10 ms, trace page 200 ms
extern plat::Mutex AlarmLatchMutex;             // the four alarm latch flags: 1 ms waits
// The channel set-up and run state that the frame chain and the background
// services read (SetupBlock, the channel scale tables, the scan plan, the run
// fields of PrefsBlock), against the start-up and a setup load rewriting them
// (re-entrant). The tick thread holds it for its frame input; the background
// thread only tries it and leaves its services for the next pass when busy.
extern plat::CriticalSection ChannelSetupLock;

// A hold of a critical section for a scope.
class CriticalSectionHold {
 public:
  explicit CriticalSectionHold(plat::CriticalSection& cs) : cs_(cs) { cs_.Enter(); }
  ~CriticalSectionHold() { cs_.Leave(); }
  CriticalSectionHold(const CriticalSectionHold&) = delete;
  CriticalSectionHold& operator=(const CriticalSectionHold&) = delete;

 private:
  plat::CriticalSection& cs_;
};

// The setup block held still for a thread that reads or rewrites it whole
// (the REST bodies, a received setup image, the Modbus port): the user
// interface and the remote commands change it under ConfigMutex, the setup
// loads and the frame chain under ChannelSetupLock. ConfigMutex is taken
// first; a wait for it that times out goes on without it, as the user
// interface's setters do.
class SetupBlockHold {
 public:
  SetupBlockHold();
  ~SetupBlockHold();
  SetupBlockHold(const SetupBlockHold&) = delete;
  SetupBlockHold& operator=(const SetupBlockHold&) = delete;

 private:
  bool config_held_;
};

// Time-outs of the waits, in ms.
constexpr uint32_t kConfigMutexWaitMs = 5000;
constexpr uint32_t kCallQueueWaitMs = 5000;
constexpr uint32_t kMeasureMutexServiceWaitMs = 10;
constexpr uint32_t kAlarmLatchWaitMs = 1;
