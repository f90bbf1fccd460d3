// Puts the recording's state back to its start values between tests: the
// record file and the ring file closed, the rings released, the state bytes
// of the real-time recording, the run key, the end of acquisition, the export,
// the markers and the alarms cleared.
#pragma once
#include <cstring>

#include "acquisition/alarms.h"
#include "acquisition/recorder_state.h"
#include "acquisition/run_key.h"
#include "acquisition/text_markers.h"
#include "core/file_access.h"
#include "core/realtime_save.h"
#include "acquisition/frame_chain.h"
#include "acquisition/memory_blocks.h"
#include "acquisition/replay_window.h"
#include "acquisition/run_display.h"
#include "recording/recording_services.h"
#include "core/text_export.h"
#include "recording/end_of_acquisition.h"
#include "recording/record_header.h"
#include "recording/realtime_file.h"
#include "recording/record_naming.h"
#include "recording/record_run_state.h"
#include "recording/service_tick.h"

namespace qar_test {

inline void ResetRecordingState() {
  CloseSampleRingFile();
  ResetFileAccessState();
  ReleaseRecordRing();
  RealtimeSaveRunning = 0;
  FastRealtimeMode = 0;
  ResetRealtimeRing();
  FileTriggerSeen = 0;
  RecordFilePath[0] = 0;
  RecordViewPending = 0;
  FileBytesWritten = 0;
  ResetRecordRunState();
  LastRecordNumber = 0;
  PendingPrint = 0;
  RunEndPending = 0;
  PaperFeedEnding = 0;
  RunMenuRefreshPending = 0;
  RunStartRefused = 0;
  OemRemoteActive = 0;
  RingFramesDropped = 0;
  EndOfAcquisitionState = 0;
  ConditionDrivenRun = 0;
  TextExportState = 0;
  AbortRequested = 0;
  TextRecordFormat = 0;
  ExportFromMemory = 0;
  ProgressPercent = 0;
  DisplayWordsFrozen = 0;
  FreeTextMarkers();
  ResetAlarmsState();
  ResetServiceTickState();
  ReplayReloadFlag = 0;
  ReplayViewComplete = 0;
  ViewReloadState = 0;
  ViewedBlockNumber = 0;
  PendingGraphType = 0;
}

}  // namespace qar_test
