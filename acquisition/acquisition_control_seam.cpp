// Stand-in for the recorder state machine and the memory blocks until they
// are built.
#include "acquisition/recorder_state.h"
#include "core/call_trace.h"

void RequestAcquisitionStop() { NoteSeamCall("RequestAcquisitionStop"); }
void ShowRecordedDataView() { NoteSeamCall("ShowRecordedDataView"); }

#include "acquisition/replay_window.h"

volatile uint8_t WaitingForReadFlag = 0;
