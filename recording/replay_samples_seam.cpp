// Stand-in until the record reading is built: no record is open.
#include "core/call_trace.h"
#include "recording/replay_samples.h"

uint16_t ReadReplaySample(uint64_t) { return 0; }
void ReopenReplayFile(const char*, uint32_t) { NoteSeamCall("ReopenReplayFile"); }
