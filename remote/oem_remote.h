// The OEM remote interface: what the clock texts and the tick chain use of it.
#pragma once
#include <cstdint>

// 1 while the interface has switched the millisecond display on: the clock
// readings then carry their milliseconds and the time texts show them.
extern uint8_t OemMillisecondDisplay;
// 1 while the interface counts the instrument's seconds in microseconds.
extern uint8_t OemMicrosecondClock;
// The interface's event mark (a run start or trigger); nothing outside its mode.
void MarkOemRemoteEvent();
// Per frame: the interface's bits of the logic-input word.
void ReceiveOemRemoteBits();
// Customer-edition remote mode 2: sets its flag and redraws.
void RefreshOemMode2Display();
