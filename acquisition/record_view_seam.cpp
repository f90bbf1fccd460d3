// Stand-in for the record view until it is built.
#include "acquisition/record_view.h"
#include "core/call_trace.h"

uint8_t RunMenuRequest = 0;
uint8_t OpenPendingRunMenu() {
  NoteSeamCall("OpenPendingRunMenu");
  return 0;
}
void EnterRecordView() { NoteSeamCall("EnterRecordView"); }
