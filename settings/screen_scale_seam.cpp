// Stand-in until the setting handlers' screen scales are built.
#include "settings/screen_scale.h"

void ComputeChannelScreenScale(uint8_t) {}
volatile uint8_t TraceRefreshRequest = 0;
