// Puts the recording's state back to its start values between tests: the
// record file and the ring file closed, the rings released, the state bytes
// of the real-time recording, the run key, the end of acquisition, the export,
// the markers and the alarms cleared, the paper drive and its traces stopped,
// the text jobs of the paper path and the record view's flags cleared.
#pragma once
#include "acquisition/alarms.h"
#include "acquisition/frame_chain.h"
#include "acquisition/memory_blocks.h"
#include "acquisition/recorder_state.h"
#include "acquisition/replay_window.h"
#include "acquisition/run_display.h"
#include "acquisition/run_key.h"
#include "acquisition/text_markers.h"
#include "chart/channel_printouts.h"
#include "chart/chart_columns.h"
#include "chart/memory_plot.h"
#include "chart/paper_drive.h"
#include "chart/paper_line.h"
#include "chart/paper_trace.h"
#include "chart/print_annotations.h"
#include "chart/text_print.h"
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
#include "recording/recording_services.h"
#include "recording/replay_cursors.h"
#include "recording/service_tick.h"

namespace qar_test {

inline void ResetRecordingState() {
  ResetRunKeyState();
  ResetFileAccessState();
  ResetRealtimeFileState();
  ResetRecordLoadingState();  // the replay file (a live record view follows the one written)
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
  ResetPaperLineState();
  ResetPaperLineModuleState();
  ResetPrintAnnotationsState();  // the closing print's labels, its bitmap and the bands
  ResetChannelPrintoutsState();  // the scale's start line and the XY frame
  ResetChartColumnsState();      // the chart's drawing position and orientation
  ResetTextPrintState();         // the print mode and a text job of the paper path
  ResetRecordViewMenuState();    // the record-view flags
  ResetReplayCursorsState();
  ResetTestRecordState();
  ResetReplayWindowState();
  ResetRunDisplayState();
}

}  // namespace qar_test
