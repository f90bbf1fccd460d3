// Stand-in for the run key, paper recording and disk ring until they are
// built.
#include "acquisition/run_key.h"
#include "core/call_trace.h"

void FlushSampleRing() { NoteSeamCall("FlushSampleRing"); }
void ServiceRunRequests() { NoteSeamCall("ServiceRunRequests"); }
void StopPaperRecording() { NoteSeamCall("StopPaperRecording"); }
void ShowPaperErrorMessage() { NoteSeamCall("ShowPaperErrorMessage"); }
void ShowDiskTooSlowMessage() { NoteSeamCall("ShowDiskTooSlowMessage"); }

volatile uint8_t PendingPrint = 0;
uint8_t PaperFeedEnding = 0;
void StartPrintingWhenReady() { NoteSeamCall("StartPrintingWhenReady"); }
void WriteRingFrame() {}  // every 5 ms: no call reported
