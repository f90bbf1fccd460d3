// The network display trigger: in the power-network analysis mode the chart
// is a sweep of TraceColumnCount columns; at the slow time bases the sweep
// ends after that many columns, at the fastest ones (index below 23) the FPGA
// trigger unit and sample memory capture it on channel 0 at the middle of its
// display range.
//
// (Qualified: the chart's own display trigger has its state in
// ChartTriggerState, chart/display_trigger.h; DisplayTriggerState here is the
// network sweep's.)
#pragma once
#include <cstdint>

constexpr uint8_t kNetworkTriggerOff = 0;
constexpr uint8_t kNetworkTriggerArmed = 1;
constexpr uint8_t kNetworkSweepComplete = 4;

extern uint8_t DisplayTriggerState;
extern uint8_t DisplayTriggerDone;
extern uint16_t PostTriggerCountdown;  // columns still to fill
extern uint16_t DisplayTriggerLevelWord;
// 1 while the display trigger is armed in its FPGA form (the FPGA register
// copies read it too).
extern uint8_t DisplayTriggerFastMode;
extern uint32_t FastTriggerTimeLimit;  // 5 ms tick at which the capture is forced
extern uint16_t FastChannelMask;
extern uint8_t FastChannelCount;
extern uint32_t PreTriggerScans;

// From ApplyTimeBase in the network sweep mode.
void PrepareDisplayTrigger();
void StartDisplayTriggerSweep();
void ArmFastDisplayTrigger();
// The display-trigger checks of the chart in the network sweep mode.
void CheckFastDisplayTrigger();
void CountDownDisplayTrigger();
