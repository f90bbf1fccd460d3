// Stand-in for the recording services until they are built.
#include "core/call_trace.h"
#include "recording/recording_services.h"

volatile uint8_t RecordViewActive = 0;
volatile uint8_t MemoryOutputActive = 0;
uint8_t SdCardPresent = 0;

void EnsureCurrentFolder() { NoteSeamCall("EnsureCurrentFolder"); }
void LoadTestRecordFile() { NoteSeamCall("LoadTestRecordFile"); }
void WriteRecordData() { NoteSeamCall("WriteRecordData"); }
void StepEndOfAcquisition() { NoteSeamCall("StepEndOfAcquisition"); }
void ServiceTick() { NoteSeamCall("ServiceTick"); }
