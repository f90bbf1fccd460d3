// Recording files and replay: the operations and state the core uses.
#pragma once
#include <atomic>
#include <cstdint>

#include "platform/os/clock.h"
// The background service steps (WriteRecordData, StepEndOfAcquisition,
// ServiceTick) and what the recorder state machine uses of the recording
// (StartFileRecording, ComputeFileTriggerPosition, HandleAcquisitionEnd).
#include "recording/end_of_acquisition.h"
#include "recording/realtime_file.h"
#include "recording/service_tick.h"
#include "recording/storage_volumes.h"

extern std::atomic<uint8_t> RecordViewActive;    // the trace view shows recorded data
extern std::atomic<uint8_t> MemoryOutputActive;  // the acquisition memory is shown
// LoadTestRecordFile, the start-up's test record.
#include "recording/test_source.h"

// The go/no-go template: ApplyGoNoGoTemplateSetting (run by ApplySetup), the
// checks of the memory path (CheckTemplateWindow every 5 ms) and the block
// overlay of the replay view (ClearBlockOverlayFlags, ClampSelectedBlockNumber,
// UpdateBlockOverlayFlags, BlockOverlayDrawn).
#include "recording/gonogo_template.h"
// The copy job and ReadFileCreationTime (the calibration file's date).
#include "recording/file_copy.h"

// ---- what the recorder state machine uses ----
// SampleSource = 0 and the cached block of a replay file forgotten.
void ResetReplayCache();
// Replay of the record file written by the last run (record_loading.h) and
// the zoom window (replay_zoom.h).
void StartRecordReplay();
void ResetZoomToWholeRecord();
void UpdateZoomWindow(int32_t cursor);
// The go/no-go template of the setup into the chart's template image.
void LoadGoNoGoTemplate();
// The record-view flags (record_view_menu.cpp).
extern uint8_t ReplayReloadFlag;       // the recorded data is the file of the last run
extern uint8_t RecordFileLoadRequest;  // a record file is to be loaded (cleared by the run key)
extern uint8_t CursorRedrawFlag;       // the replay view redraws its cursors
extern uint8_t RecordMenuFlag;         // the replay menu byte
extern char ReplayFileName[256];       // record file chosen for replay, empty when none (record_loading.cpp)
