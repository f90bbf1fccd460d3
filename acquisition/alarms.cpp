/*
 * Works out four alarm bits, puts them on the FPGA outputs and remembers causes that have come. A
 * poll builds the new mask in a local variable and goes on only when it differs from AlarmMask;
 * then it publishes the mask, sets the latches and writes the register, which takes its value from
 * AlarmMask. Latches outlive their causes until AcknowledgeAlarms clears them under the same
 * mutex.
 */
#include "acquisition/alarms.h"

#include <cstring>

#include "acquisition/fpga.h"
#include "acquisition/recorder_state.h"
#include "acquisition/trigger_condition.h"
#include "core/engine_locks.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/setup_modes.h"

uint8_t AlarmMask = 0xFF;
uint8_t AlarmHoldOff = 0;
uint8_t AlarmLatches[AlarmCount] = {};
uint8_t PaperFaultBits = 0;

namespace {
constexpr uint8_t kAlarmHoldOffPolls = 5;
}  // namespace

uint8_t TestAlarmCondition(uint8_t n) {
  switch (Setup.AlarmMode[n]) {
    case kAlarmModeCondition: return TestTriggerCondition(Setup.AlarmConditions[n], &AlarmConditionState) ? 1 : 0;
    case kAlarmModeRecord:
      // A direct recording that runs counts as triggered.
      if (Setup.MemoryMode == 0 && Shared(Prefs.RunTraceState) == 1) AcquisitionTriggerFlag = 1;
      return AcquisitionTriggerFlag ? 1 : 0;
    case kAlarmModePaper: return PaperFaultBits == 0 ? 1 : 0;
    default: return 1;
  }
}

// A paper fault takes the output bit from 1 to 0, so the result cannot serve as the cause there:
// with the other modes 0 and alarm 2 on paper, the mask falls from 0x0F to 0x0B while alarm 2
// latches.
uint8_t AlarmCausePresent(uint8_t n, uint8_t result) {
  switch (Setup.AlarmMode[n]) {
    case kAlarmModeCondition:
    case kAlarmModeRecord: return result;
    // The paper alarm's bit is 1 while the paper is fine: its cause is a fault.
    case kAlarmModePaper: return PaperFaultBits != 0 ? 1 : 0;
    default: return 0;
  }
}

void WriteAlarmOutputs() { WriteFpgaRegister(RegAlarmOutputs, AlarmMask); }

void PollAlarms() {
  if (Shared(Setup.NetworkAnalysisMode) == 1) return;
  if (AlarmHoldOff != 0) {
    --AlarmHoldOff;
    return;
  }
  uint8_t mask = 0;
  uint8_t result[AlarmCount];
  for (uint8_t n = 0; n < AlarmCount; ++n) {
    result[n] = TestAlarmCondition(n);
    mask = static_cast<uint8_t>(mask | (result[n] << n));
  }
  if (mask == AlarmMask) return;
  AlarmHoldOff = kAlarmHoldOffPolls;
  Shared(AlarmMask) = mask;  // the configuration page reads it every 25 ms
  for (uint8_t n = 0; n < AlarmCount; ++n) {
    // Looks at every present cause, not only at the changed bit, so an acknowledged alarm whose
    // cause stays latches again when another alarm changes the mask.
    if (!AlarmCausePresent(n, result[n]) || AlarmLatches[n] != 0) continue;
    plat::MutexLock lock(AlarmLatchMutex, kAlarmLatchWaitMs);
    if (lock.held()) AlarmLatches[n] = 1;  // not obtained: the latch waits for the next change
  }
  WriteAlarmOutputs();
}

bool AcknowledgeAlarms() {
  plat::MutexLock lock(AlarmLatchMutex, kAlarmLatchWaitMs);
  if (!lock.held()) return false;
  for (uint8_t& latch : AlarmLatches) latch = 0;
  return true;
}

void ResetAlarmsState() {
  Shared(AlarmMask) = 0xFF;
  AlarmHoldOff = 0;
  std::memset(AlarmLatches, 0, sizeof AlarmLatches);
  PaperFaultBits = 0;
}
