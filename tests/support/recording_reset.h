// Puts the recording's state back to its start values between tests: the
// record file and the ring file closed, the rings released, the state bytes
// of the real-time recording, the run key, the end of acquisition, the export,
// the markers and the alarms cleared, the paper drive and its traces stopped.
#pragma once
#include "acquisition/alarms.h"
#include "acquisition/frame_chain.h"
#include "acquisition/memory_blocks.h"
#include "acquisition/recorder_state.h"
#include "acquisition/replay_window.h"
#include "acquisition/run_display.h"
#include "acquisition/run_key.h"
#include "acquisition/text_markers.h"
#include "chart/memory_plot.h"
#include "chart/paper_drive.h"
#include "chart/paper_trace.h"
#include "core/file_access.h"
#include "core/realtime_save.h"
#include "core/text_export.h"
#include "recording/end_of_acquisition.h"
#include "recording/file_copy.h"
#include "recording/gonogo_template.h"
#include "recording/realtime_file.h"
#include "recording/record_header.h"
#include "recording/record_loading.h"
#include "recording/record_naming.h"
#include "recording/record_run_state.h"
#include "recording/record_view_menu.h"
#include "recording/replay_cursors.h"
#include "recording/recording_services.h"
#include "recording/service_tick.h"

namespace qar_test {

inline void ResetRecordingState() {
  ResetRunKeyState();
  ResetFileAccessState();
  ResetRealtimeFileState();
  ResetRealtimeSaveState();
  ResetRecordRunState();
  ResetRecordNamingState();
  ResetRecorderState();
  ResetEndOfAcquisitionState();
  ResetShownDataExportState();
  ResetRecordHeaderState();
  ResetFrameChainState();
  FreeTextMarkers();
  ResetAlarmsState();
  ResetServiceTickState();
  ResetMemoryBlocksState();
  ResetGoNoGoTemplateState();
  ResetFileCopyState();
  ResetPaperDriveState();
  ResetMemoryPlotState();
  ResetPaperTraceState();
  ResetRecordViewMenuState();  // the record-view flags
  ResetReplayCursorsState();
  ResetTestRecordState();
  ResetRecordLoadingState();  // the replay cache of a record shown after a run
  // Flags of the replay window and the run display, which have no reset of
  // their own.
  ReplayViewComplete = 0;
  RecordViewActive = 0;
  PendingGraphType = 0;
  MemoryOutputActive = 0;
}

}  // namespace qar_test
