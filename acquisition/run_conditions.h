// The start and stop conditions of a recording: their per-tick stepping,
// delays and dates, and what happens when one is met.
//
// Memory acquisition (MemoryMode non-zero): the recorder state machine calls
// EvaluateStartCondition while it waits for the trigger and
// EvaluateStopCondition after it. Direct (chart) recording: StepConditions
// watches the start condition while RunTraceState is 2 and the stop condition
// while it is 1. Tick thread, except ReapplyConditions (background thread).
#pragma once
#include <cstdint>

struct RunCondition;

// Result of the last start or stop evaluation.
extern uint8_t ConditionMetFlag;
// Set when a direct recording starts: the background services then re-apply
// the conditions (the stop delay counts from the recording's start).
extern uint8_t ReapplyConditionsFlag;
// Remaining start and stop delays in 5 ms ticks.
extern uint32_t StartDelayTicks;
extern int32_t StopDelayTicks;

constexpr uint32_t kTicksPerSecond = 200;

// The condition's hours, minutes and seconds in 5 ms ticks.
uint32_t DelayTicksOf(const RunCondition& c);

// Clears the condition states and loads the start delay (start mode 2) and
// the stop delay (stop mode 2, unless the recorder waits for the trigger).
void ComputeConditionDelays();
// One 5 ms tick of the start (0) or stop (1) delay: 1 when it has elapsed.
uint8_t DelayElapsed(uint8_t which);
// 1 when the clock has reached the date and time of the start (0) or stop (1)
// condition (a past date is reached at once).
uint8_t DateTimeReached(uint8_t which);

void EvaluateStartCondition();
void OnStartConditionMet();
// Signals the recording's start (0) or stop (1): service request 128, tone 2,
// run clock; then the memory run's trigger or the direct recording's change.
void StartRecording(uint8_t which);
// Memory acquisition after the trigger: the stop condition of mode 1.
void EvaluateStopCondition();
// Direct recording while it runs: the stop condition of every mode.
void EvaluateStopConditionRec();
// Every 5 ms.
void StepConditions();

void ClearConditionStates();
void ClearMemoryTriggerState();

// Background services: re-applies the conditions when asked (the stop delay
// then starts with the recording).
void ReapplyConditions();
// Before a direct recording or a print-out: the run counters and the paper
// speed index back to their start values.
void ResetRunFlags();

// No condition met, no reapply asked for, no start or stop delay (tests).
void ResetRunConditionsState();
