// Real-time saving: the sample ring the engine reads recorded samples from.
#pragma once
#include <cstdint>

// The ring of 16-bit sample words of a file recording (null when none was set
// up) and its size in words (the buffer holds RealtimeRingSize + 10 words).
extern uint16_t* RealtimeBuffer;
extern uint32_t RealtimeRingSize;
