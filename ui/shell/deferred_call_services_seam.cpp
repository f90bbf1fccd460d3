// Stand-in for the neighbours' routines the deferred calls run, until the
// adjustment's validation and the date and time window are
// built: each reports its call.
#include "core/call_trace.h"
#include "ui/shell/deferred_call_services.h"

uint8_t RecordLoadedFlag = 0;
uint32_t ClockEntry[6] = {};

void ValidateAdjustment() { NoteSeamCall("ValidateAdjustment"); }
