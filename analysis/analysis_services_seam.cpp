// Stand-in for the analysis services until they are built.
#include "analysis/analysis_services.h"
#include "acquisition/run_display.h"
#include "core/call_trace.h"
#include "core/setup_block.h"
#include "settings/run_guards.h"

void MeasureStatusBitmap() { NoteSeamCall("MeasureStatusBitmap"); }
void HarmonicAnalysisStep() { NoteSeamCall("HarmonicAnalysisStep"); }

uint8_t IsNetworkChangeBlocked() {
  if (Setup.NetworkAnalysisMode != 1) return 0;
  const uint8_t busy = PostWarnIfRunning();
  if (busy) PlotRunning = 0;
  return busy;
}
void RefreshAllMeasurements(uint8_t removed) { NoteSeamCall("RefreshAllMeasurements", removed); }
void EnterNetworkChannelsMenu() { NoteSeamCall("EnterNetworkChannelsMenu"); }
void OpenNetworkChannelsMenu() { NoteSeamCall("OpenNetworkChannelsMenu"); }
