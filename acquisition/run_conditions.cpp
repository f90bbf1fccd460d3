/*
 * Decides tick by tick whether a recording begins or ends, by trigger, delay, date, length or at
 * once. In a direct recording a met start passes through OnStartConditionMet to StartRecording,
 * which moves RunTraceState to 1, so that the next StepConditions looks at the stop condition
 * instead. The same step raises ReapplyConditionsFlag, and the background thread then reloads the
 * delay counters through ComputeConditionDelays. In a memory run StartRecording hands over to
 * OnTriggerDetected instead. The condition states and delays are shared between the threads, so
 * their reset runs under ChannelSetupLock.
 */
#include "acquisition/run_conditions.h"

#include "acquisition/background_services.h"
#include "acquisition/buzzer.h"
#include "acquisition/clock_time.h"
#include "acquisition/fpga_port.h"
#include "acquisition/pulse_decoder.h"
#include "acquisition/recorder_state.h"
#include "acquisition/run_key.h"
#include "acquisition/trigger_condition.h"
#include "chart/chart_services.h"
#include "chart/print_state.h"
#include "chart/trace_history.h"
#include "core/background.h"
#include "core/engine_locks.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/setup_modes.h"
#include "core/text_export.h"
#include "recording/record_run_state.h"
#include "recording/recording_services.h"
#include "remote/remote_status.h"

uint8_t ConditionMetFlag = 0;
uint8_t ReapplyConditionsFlag = 0;
uint32_t StartDelayTicks = 0;
int32_t StopDelayTicks = 0;

namespace {

const RunCondition& Which(uint8_t which) { return which == 0 ? Setup.StartCondition : Setup.StopCondition; }

// A stop condition has asked for the end: the export of shown data and the
// record file are told to finish.
void FinishOutputsOnStop() {
  // An export that is off (0) stays off, and a record file is told to finish only from state 2.
  if (TextExportState != 0) TextExportState = 3;
  if (FileRecordState == 2) FileRecordState = 3;
}

uint8_t TimeCondition(uint8_t which) {
  return Which(which).TimeKind == 1 ? DateTimeReached(which) : DelayElapsed(which);
}

}  // namespace

uint32_t DelayTicksOf(const RunCondition& c) {
  // A delay of 0 h 1 min 30 s gives 90 x 200 = 18000 ticks.
  return (static_cast<uint32_t>(c.Hour) * 3600u + c.Minute * 60u + c.Second) * kTicksPerSecond;
}

void ComputeConditionDelays() {
  // The tick steps the conditions under this lock; a start from the command
  // port or the keys re-arms them from another thread.
  CriticalSectionHold hold(ChannelSetupLock);
  // ClearConditionStates takes ChannelSetupLock again while it is held here, so the lock must stay
  // re-enterable by its own thread.
  ClearConditionStates();
  if (Shared(Setup.StartCondition.Mode) == kRunModeTime) StartDelayTicks = DelayTicksOf(Setup.StartCondition);
  if (Shared(Setup.StopCondition.Mode) == kRunModeTime && Shared(Prefs.RecorderState) != 2)
    StopDelayTicks = static_cast<int32_t>(DelayTicksOf(Setup.StopCondition));
  ResetPeriodCounters();
}

// Each call uses up one tick, so call it once per tick: a count of 3 returns 0 three times and 1
// from the fourth call on, until the delay is loaded again.
uint8_t DelayElapsed(uint8_t which) {
  if (which == 0) {
    if (StartDelayTicks != 0) {
      --StartDelayTicks;
      return 0;
    }
    return 1;
  }
  if (StopDelayTicks > 0) {
    --StopDelayTicks;
    return 0;
  }
  return 1;
}

uint8_t DateTimeReached(uint8_t which) {
  const RunCondition& c = Which(which);
  ClockTime now;
  GetSystemClockTime(&now);
  // Brings the clock to the scale of the condition's fields: ClockYear 125 becomes 25 and
  // ClockMonth 0 becomes 1.
  const int32_t clock[6] = {now.ClockYear - 100, now.ClockMonth + 1, now.ClockDay,
                            now.ClockHour,       now.ClockMinute,    now.ClockSecond};
  const int32_t target[6] = {c.Year, c.Month, c.Day, c.Hour, c.Minute, c.Second};
  // The first field that differs decides, from the year down: 1 July 00:00 is past 30 June 12:00
  // because the month is already greater. The seconds use >=, so a second that no tick sees does
  // not lose the start.
  for (int i = 0; i < 5; ++i) {
    if (clock[i] > target[i]) return 1;
    if (clock[i] < target[i]) return 0;
  }
  return clock[5] >= target[5] ? 1 : 0;
}

void EvaluateStartCondition() {
  ConditionMetFlag = 0;
  uint8_t mode = Shared(Setup.StartCondition.Mode);
  if (mode == kRunModeAutomatic && Setup.MemoryMode == 0) mode = kRunModeManual;
  uint8_t met = 0;
  switch (mode) {
    // Manual start is met at once in direct recording unless a print is pending; in memory
    // acquisition it is not met here.
    case kRunModeManual: met = Setup.MemoryMode == 0 && PendingPrint == 0 ? 1 : 0; break;
    case kRunModeTrigger: met = TestTriggerCondition(Setup.StartCondition.Trigger, &RunConditionState); break;
    case kRunModeTime: met = TimeCondition(0); break;
    case kRunModeAutomatic: met = 1; break;
    default: break;
  }
  ConditionMetFlag = met;
  if (met) OnStartConditionMet();
}

void OnStartConditionMet() {
  // The start and stop triggers are both tested with RunConditionState, so what the start test
  // left there is cleared before the stop test uses it.
  ClearConditionStates();
  ConditionMetFlag = 0;
  if (Setup.MemoryMode != 0 || Setup.FileRecording == 1) SetAcqControlBit(kAcqTrigger, true);
  StartRecording(0);
}

void StartRecording(uint8_t which) {
  RaiseServiceRequest(kServiceRecordingStart);
  PendingToneSequence = kToneRecordingStarted;
  StampRunClockAndSignal();
  if (Setup.MemoryMode != 0) {
    OnTriggerDetected();
    return;
  }
  if (which == 0) {
    Shared(Prefs.RunTraceState) = 1;
    PaperWaitsForStart = 0;
    AcquisitionTriggerFlag = 1;
    // Set before the request below, so that the background thread finds the flag when it runs.
    ReapplyConditionsFlag = 1;
    RequestBackgroundServices();
  } else {
    PaperStopRequest = 1;
  }
}

void EvaluateStopCondition() {
  if (Shared(Setup.StopCondition.Mode) != kRunModeTrigger || Shared(Setup.StartCondition.Mode) == kRunModeAutomatic ||
      Shared(Setup.NetworkAnalysisMode) == 1)
    return;
  ConditionMetFlag = TestTriggerCondition(Setup.StopCondition.Trigger, &RunConditionState);
  if (!ConditionMetFlag) return;
  SetAcqControlBit(kAcqRun, false);
  ConditionMetFlag = 0;
  FinishOutputsOnStop();
  Shared(Prefs.RecorderState) = 4;
}

void EvaluateStopConditionRec() {
  ConditionMetFlag = 0;
  uint8_t met = 0;
  switch (Shared(Setup.StopCondition.Mode)) {
    case kRunModeTrigger: met = TestTriggerCondition(Setup.StopCondition.Trigger, &RunConditionState); break;
    case kRunModeTime: met = TimeCondition(1); break;
    case kRunModeAutomatic:
      met = PrintLineCount >= static_cast<uint32_t>(Setup.StopCondition.LengthCount) * 80u ? 1 : 0;
      break;
    default: break;
  }
  ConditionMetFlag = met;
  if (!met) return;
  ConditionMetFlag = 0;
  FinishOutputsOnStop();
  StartRecording(1);
}

void StepConditions() {
  if (Setup.MemoryMode != 0 || Shared(Prefs.PaperRunning) != 0) {
    AcquisitionTick();
    CheckTemplateWindow();
    return;
  }
  switch (Shared(Prefs.RunTraceState)) {
    case 2: EvaluateStartCondition(); break;
    case 1:
      if (PrintMode < 4) {
        if (Shared(Setup.DirectPlotOn) == 1)
          TickPeriodicValuePrint();
        else if (Shared(Setup.DirectPlotOn) == 0)
          TickElapsedClock();
        EvaluateStopConditionRec();
      }
      break;
    default: break;
  }
}

void ClearConditionStates() {
  CriticalSectionHold hold(ChannelSetupLock);  // the tick's condition step reads them
  ClearConditionState(RunConditionState);
  ClearConditionState(MemoryTriggerState);
  InitTraceHistory();
  InitPulseDecoder();
}

// Unlike ClearConditionStates, this leaves RunConditionState and the pulse decoder alone.
void ClearMemoryTriggerState() {
  CriticalSectionHold hold(ChannelSetupLock);
  ClearConditionState(MemoryTriggerState);
  InitTraceHistory();
}

void ReapplyConditions() {
  if (!ReapplyConditionsFlag) return;
  // Cleared before the work, so a recording that starts meanwhile can raise it again without being
  // lost.
  ReapplyConditionsFlag = 0;
  StartPrintingWhenReady();
  ComputeConditionDelays();
}

void ResetRunFlags() {
  ElapsedSeconds = 0;
  ElapsedTicks = 0;
  PaperFeedEnding = 0;
  ResetPaperPathCounters();
  switch (Shared(Prefs.RunTraceState)) {
    case 0: PaperSpeedIndex = 0; break;
    case 1: PaperSpeedIndex = PrintMode == 0 ? 0 : PrintMode == 1 ? ChoosePaperSpeedIndex() : 13; break;
    // Only the low byte of BaseSpeed is the index; external speed has the fixed index 128.
    case 2: PaperSpeedIndex = Setup.ExternalSpeedOn == 1 ? 128 : static_cast<uint8_t>(Setup.BaseSpeed & 0xFF); break;
    default: break;
  }
  ResetGroupCounters();
  MarkPrintLineNew();
  ReloadPeriodCountdown();
}

void ResetRunConditionsState() {
  ConditionMetFlag = 0;
  ReapplyConditionsFlag = 0;
  StartDelayTicks = 0;
  StopDelayTicks = 0;
}
