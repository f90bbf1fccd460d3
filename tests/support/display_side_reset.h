// The display side of the engine back to its start: peak tracking, the run
// display, the replay window, the chart's display trigger and the XY step.
#pragma once
#include "acquisition/peak_tracking.h"
#include "acquisition/record_view.h"
#include "acquisition/replay_window.h"
#include "acquisition/run_display.h"
#include "chart/display_trigger.h"
#include "core/startup.h"
#include "settings/display_texts.h"

namespace qar_test {

inline void ResetDisplaySide() {
  ResetPeakTrackingState();
  ResetRunDisplayState();
  ResetReplayWindowState();
  ResetDisplayTriggerState();
  ResetDisplayTextsState();
  LiveViewDrawn = 0;
  RunMenuRequest = 0;
  TraceColumnCount = 1000;
  RecordLength = 1.0e9;
}

}  // namespace qar_test
