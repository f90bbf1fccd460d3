// Stand-in for the peak tracking until it is built.
#include "acquisition/peak_tracking.h"
#include "core/call_trace.h"

uint32_t RunColumnCounter = 0;
void ResetPeakTracking() { NoteSeamCall("ResetPeakTracking"); }
