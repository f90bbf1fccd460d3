// The customer (OEM) edition's remote interface: what the clock texts, the
// tick chain, the run control, the setup handlers and the background cycle
// call of it. Outside that edition (this system starts as the standard one)
// its steps change nothing.
#pragma once
#include <cstdint>

// 1 when the customer edition is active (set at start-up; 0 here).
extern uint8_t OemEditionFlag;

// The interface's five state flags.
struct OemRemoteFlags {
  uint8_t recording = 0;            // a recording of the interface runs
  uint8_t logic_event_pending = 0;  // an event mark for the logic channels
  uint8_t bench_event_pending = 0;  // an event mark of bench mode 2
  uint8_t mode2_display = 0;        // the remote mode 2 display is shown
  uint8_t pending_command = 0;      // a command code waiting for its step
};
extern OemRemoteFlags OemRemote;

// 1 while the interface has switched the millisecond display on: the clock
// readings then carry their milliseconds and the time texts show them.
extern uint8_t OemMillisecondDisplay;
// 1 while the interface counts the instrument's seconds in microseconds.
extern uint8_t OemMicrosecondClock;
// The interface's event mark (a run start or trigger).
void MarkOemRemoteEvent();
// Per frame: the interface's bits of the logic-input word.
void ReceiveOemRemoteBits();
// The interface's remote mode 2 display, after a bench-mode change.
void RefreshOemMode2Display();
// Forgets the interface's recording state at the start of a paper recording
// or a memory plot.
void ClearOemRemoteState();
// The interface's step of the background services (a pending command code).
void RunPendingOemCommand();
