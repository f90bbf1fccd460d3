// The customer (OEM) edition's remote interface: what the clock texts, the
// tick chain, the run control, the setup handlers and the background cycle
// call of it. This system is never the customer edition: these names keep
// the callers' steps in their order and change nothing.
#pragma once
#include <cstdint>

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
