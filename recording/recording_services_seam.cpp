// Stand-in for the recording services not built yet: the go/no-go check and
// the block overlay of the replay view, the test record.
#include <atomic>

#include "core/call_trace.h"
#include "recording/recording_services.h"

std::atomic<uint8_t> RecordViewActive = 0;
std::atomic<uint8_t> MemoryOutputActive = 0;

void LoadTestRecordFile() { NoteSeamCall("LoadTestRecordFile"); }

uint8_t BlockOverlayDrawn = 0;

void CheckTemplateWindow() {}
void ClearBlockOverlayFlags() { NoteSeamCall("ClearBlockOverlayFlags"); }
void ClampSelectedBlockNumber() { NoteSeamCall("ClampSelectedBlockNumber"); }
void UpdateBlockOverlayFlags() { NoteSeamCall("UpdateBlockOverlayFlags"); }
void LoadGoNoGoTemplate() { NoteSeamCall("LoadGoNoGoTemplate"); }
void EnterReplayView() { NoteSeamCall("EnterReplayView"); }
