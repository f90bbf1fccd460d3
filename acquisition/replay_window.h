// The replay window: the state the main-window messages touch.
#pragma once
#include <cstdint>

// Progress of the quick column pass in percent; main-window code 24 clears it.
extern volatile uint8_t WaitingForReadFlag;
