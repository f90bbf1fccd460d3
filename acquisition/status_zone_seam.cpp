// Stand-in for the status-zone state until the run display owns it.
#include "acquisition/status_zone.h"

char StatusLineTexts[kStatusLineCount][kStatusLineLength] = {};
volatile uint32_t ErrorHoldTicks = 0;
