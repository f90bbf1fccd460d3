// Stand-in for the recording services until they are built.
#include <atomic>

#include "core/call_trace.h"
#include "recording/recording_services.h"

std::atomic<uint8_t> RecordViewActive = 0;
std::atomic<uint8_t> MemoryOutputActive = 0;

void LoadTestRecordFile() { NoteSeamCall("LoadTestRecordFile"); }

uint8_t BlockOverlayDrawn = 0;
uint8_t ReplayReloadFlag = 0;
uint8_t RecordFileLoadRequest = 0;
uint8_t CursorRedrawFlag = 0;
uint8_t RecordMenuFlag = 0;
char ReplayFileName[256] = {};

void ResetReplayCache() { NoteSeamCall("ResetReplayCache"); }
void CheckTemplateWindow() {}
void ClearBlockOverlayFlags() { NoteSeamCall("ClearBlockOverlayFlags"); }
void ClampSelectedBlockNumber() { NoteSeamCall("ClampSelectedBlockNumber"); }
void UpdateBlockOverlayFlags() { NoteSeamCall("UpdateBlockOverlayFlags"); }
void StartRecordReplay() { NoteSeamCall("StartRecordReplay"); }
void ResetZoomToWholeRecord() { NoteSeamCall("ResetZoomToWholeRecord"); }
void UpdateZoomWindow(int32_t cursor) { NoteSeamCall("UpdateZoomWindow", cursor); }
