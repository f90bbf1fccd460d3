// What the paper path composes: 0 nothing, 1 recording traces, 2 annotation
// bitmap, 3 and 4 text pages, 5 closing annotations pending.
#pragma once
#include <cstdint>

extern uint8_t PrintMode;
