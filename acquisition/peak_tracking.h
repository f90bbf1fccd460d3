// Peak tracking and the trace columns of the display side: what the run
// preparation resets.
//
// Stand-in: the display side owns these names (peak_tracking_seam.cpp goes
// when it is built).
#pragma once
#include <cstdint>

extern uint32_t RunColumnCounter;  // chart columns of the run
void ResetPeakTracking();
