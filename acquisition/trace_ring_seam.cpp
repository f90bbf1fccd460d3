// Stand-in storage of the trace ring.
#include "acquisition/trace_ring.h"

uint16_t TraceRing[kTraceRingRows][kTraceRowWords];
