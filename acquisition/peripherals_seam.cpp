// Stand-in for the clock chip, NTP, power button, touch panel, module bus
// and automatic adjustment until they are built: nothing answers.
#include "acquisition/auto_adjust.h"
#include "core/call_trace.h"

uint8_t AutoAdjustStep = 255;


