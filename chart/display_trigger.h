// The chart's display trigger: at fast chart speeds the time-domain page
// waits for one channel to cross a level in a chosen direction, fills one
// screen-width sweep around that moment (position tenths of it before the
// crossing), shows the sweep and re-arms. It tests the rows of the trace ring
// one by one, or, at the fastest speeds, lets the FPGA capture the sweep.
//
// Threads: CheckDisplayTriggerColumns on the tick thread (per committed
// column); CheckDisplayTriggerCapture and ShowTriggeredSweep on the UI thread.
//
// The trigger is in use while CapturedSweepShown (recorder_state.h) is set:
// the time base sets it for its fastest speeds and for the network sweeps.
//
// (Qualified: ChartTriggerState is this trigger's state; DisplayTriggerState,
// acquisition/display_trigger.h, is the power-network sweep's.)
#pragma once
#include <atomic>
#include <cstdint>

#include "acquisition/trace_ring.h"

constexpr uint8_t kChartTriggerIdle = 0;
constexpr uint8_t kChartTriggerArmed = 1;
constexpr uint8_t kChartTriggerWaiting = 2;
constexpr uint8_t kChartTriggerFired = 3;
constexpr uint8_t kChartTriggerCaptured = 4;
constexpr uint16_t kTriggerTimeoutRows = 1000;

// The working copy of the setup's four display-trigger bytes.
struct DisplayTriggerWorking {
  uint8_t Channel;
  int8_t Level;      // percent of the channel's display range, -100..100
  uint8_t Edge;      // 0 rising, 1 falling
  uint8_t Position;  // 0..9: tenths of the sweep before the crossing
};
extern DisplayTriggerWorking TriggerWorking;

extern uint8_t ChartTriggerState;
extern uint8_t SweepCaptured;
extern uint16_t TriggerLevelRaw;
extern uint16_t RowsBeforeTest;
extern uint16_t RowsAfterCrossing;
extern uint16_t TriggerTimeoutCounter;
extern uint8_t LevelTestEnabled;
// 1 when the FPGA captures the sweep instead of the row-by-row test.
extern uint8_t ChartTriggerCapturing;
extern uint8_t CaptureWordsPerScan;
extern uint16_t CaptureChannelMask;
extern int32_t CaptureReleaseMark;
extern uint32_t CaptureTimeLimit;
// The newest row written to the trace ring (the chart's drawing pass and this
// trigger follow it).
extern std::atomic<int16_t> TraceRingNewest;
// The sweep backup that RestoreSweepBackup puts back.
extern uint16_t TraceRingCopy[kTraceRingRows][kTraceRowWords];

void ApplyDisplayTriggerSettings();
void ArmDisplayTrigger();
void PrepareDisplayTriggerCapture();
void CheckDisplayTriggerColumns();
void CheckDisplayTriggerCapture();
void ShowTriggeredSweep();
void RestoreSweepBackup();

// Tests: the trigger back to its start.
void ResetDisplayTriggerState();
