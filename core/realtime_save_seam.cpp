// Stand-in until the real-time saving is built: no ring.
#include "core/realtime_save.h"

uint16_t* RealtimeBuffer = nullptr;
uint32_t RealtimeRingSize = 0;
uint32_t FpgaRingStart = 0;
uint32_t FpgaRingEnd = 0;
int32_t RealtimeWriteIndex = 0;
void ProcessRealtimeSave() {}
void ClearFileTriggerFlag() {}
void RealtimeSaveTick() {}
