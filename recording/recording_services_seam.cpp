// Stand-in for the recording services not built yet: the test record.
#include <atomic>

#include "core/call_trace.h"
#include "recording/recording_services.h"

std::atomic<uint8_t> RecordViewActive = 0;
std::atomic<uint8_t> MemoryOutputActive = 0;

void LoadTestRecordFile() { NoteSeamCall("LoadTestRecordFile"); }

void ResetRecordViewFlags() {
  RecordViewActive = 0;
  MemoryOutputActive = 0;
}
