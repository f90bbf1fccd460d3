// Stand-in for the record view's steps.
#include "acquisition/record_view_steps.h"
#include "core/call_trace.h"

void CheckPostTriggerReplay() { NoteSeamCall("CheckPostTriggerReplay"); }
void OpenCurrentRecordView() { NoteSeamCall("OpenCurrentRecordView"); }
void StepReplayView() { NoteSeamCall("StepReplayView"); }
