// Stand-in for the status-zone state until the run display owns it.
#include "acquisition/status_zone.h"

#include <atomic>

char StatusLineTexts[kStatusLineCount][kStatusLineLength] = {};
std::atomic<uint32_t> ErrorHoldTicks = 0;
