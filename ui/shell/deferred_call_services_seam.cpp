// Stand-in for the neighbours' routines the deferred calls run, until the
// adjustment's validation is built: each reports its call.
#include "core/call_trace.h"
#include "ui/shell/deferred_call_services.h"

uint8_t RecordLoadedFlag = 0;

void ValidateAdjustment() { NoteSeamCall("ValidateAdjustment"); }
