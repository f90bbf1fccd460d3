// Stand-in until the trace area refresh is built.
#include "settings/screen_scale.h"

volatile uint8_t TraceRefreshRequest = 0;
