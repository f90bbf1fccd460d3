// The automatic adjustment.
#pragma once
#include <cstdint>

// Step of the automatic adjustment; 255 = none running (set at start-up).
extern uint8_t AutoAdjustStep;
