// Stand-in until the real-time saving is built: no ring.
#include "core/realtime_save.h"

uint16_t* RealtimeBuffer = nullptr;
uint32_t RealtimeRingSize = 0;
