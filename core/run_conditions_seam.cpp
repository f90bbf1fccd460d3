// Stand-in for the start and stop conditions until they are built.
#include "core/call_trace.h"
#include "core/run_conditions.h"

void ReapplyConditions() { NoteSeamCall("ReapplyConditions"); }
