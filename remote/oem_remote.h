// The OEM remote interface: what the clock texts use of it.
#pragma once
#include <cstdint>

// 1 while the interface has switched the millisecond display on: the clock
// readings then carry their milliseconds and the time texts show them.
extern uint8_t OemMillisecondDisplay;
