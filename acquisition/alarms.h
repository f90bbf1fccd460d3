// The four alarm outputs A..D. Every 5 ms the tick thread works out each
// alarm's result from its mode, writes the mask to the FPGA's alarm output
// register and latches an alarm whose cause has come, so that the status bar
// shows it until the user acknowledges it.
//
// Modes (Setup.AlarmMode[n]): 0 none, 1 the alarm's condition
// (Setup.AlarmConditions[n]), 2 the acquisition's trigger, 3 paper error.
// The output bit of an alarm (bit n of the register) is 1 while its condition
// holds (mode 1) or the acquisition has triggered (mode 2), and also for mode
// 0 and for mode 3 without a paper fault: 0x0F with all four modes 0.
#pragma once
#include <cstdint>

constexpr uint8_t AlarmCount = 4;

// Bit n: the present result of alarm n; 0xFF at start, so that the first poll
// writes the outputs. Written whole by the tick thread (Shared), read by the
// configuration page's alarm keys.
extern uint8_t AlarmMask;
// Polls still to skip after a change (5 after each).
extern uint8_t AlarmHoldOff;
// 1 once alarm n has become active; all four are cleared together by the
// acknowledgement. Guarded by AlarmLatchMutex (1 ms waits).
extern uint8_t AlarmLatches[AlarmCount];
// The two paper-fault bits (0 = no fault). Nothing copies the paper status into
// it at run time: without a printer there is no paper fault.
extern uint8_t PaperFaultBits;

// Every 5 ms (tick thread).
void PollAlarms();
// The output bit of alarm n by its mode.
uint8_t TestAlarmCondition(uint8_t n);
// 1 when the cause that alarm n reports is there (what latches it).
uint8_t AlarmCausePresent(uint8_t n, uint8_t result);
// AlarmMask into the alarm output register.
void WriteAlarmOutputs();
// The status bar's acknowledgement: the four latches cleared (skipped when
// AlarmLatchMutex is not obtained within 1 ms). true when cleared.
bool AcknowledgeAlarms();

// The alarms as at start: the mask 0xFF, no hold-off, no latch, no paper
// fault (tests).
void ResetAlarmsState();
