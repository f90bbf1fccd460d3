// Stand-in until the trace area refresh is built.
#include "settings/screen_scale.h"

std::atomic<uint8_t> TraceRefreshRequest = 0;
