// Stand-in until the record reading is built: no record is open.
#include "recording/replay_samples.h"

uint16_t ReadReplaySample(uint64_t) { return 0; }
