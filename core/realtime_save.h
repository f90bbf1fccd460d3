// Real-time saving: the sample ring the engine reads recorded samples from.
#pragma once
#include <cstdint>

// The ring of 16-bit sample words of a file recording (null when none was set
// up) and its size in words (the buffer holds RealtimeRingSize + 10 words).
extern uint16_t* RealtimeBuffer;
extern uint32_t RealtimeRingSize;

// Sample-memory ring of the run (word addresses) and the ring's write index.
extern uint32_t FpgaRingStart;
extern uint32_t FpgaRingEnd;
extern int32_t RealtimeWriteIndex;
// Hands the new samples to the file recording (per sample, or the new part
// of the sample memory in fast runs).
void ProcessRealtimeSave();
// The file-trigger flag of the real-time saving back to 0 (run preparation).
void ClearFileTriggerFlag();
// Per frame: the samples of a file recording into the ring.
void RealtimeSaveTick();
