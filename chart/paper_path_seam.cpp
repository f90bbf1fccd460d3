// Stand-in for the print-outs, annotations and text jobs of the paper path
// until they are built: nothing is composed; the calls are reported.
#include "acquisition/run_key.h"
#include "chart/chart_services.h"
#include "chart/paper_path.h"
#include "chart/print_state.h"
#include "core/call_trace.h"

uint8_t TextPrintState = 0;
void FreeTextPrintBuffers() { NoteSeamCall("FreeTextPrintBuffers"); }
void PrintChannelValues(uint8_t mode) { NoteSeamCall("PrintChannelValues", mode); }
void PollTextPrintEnd() {}
void RequestMemoryPlot() {
  NoteSeamCall("RequestMemoryPlot");
  if (MemoryPlotState == 0) MemoryPlotState = 1;
}
void ComposeSetupSummary(uint8_t mode) { NoteSeamCall("ComposeSetupSummary", mode); }
void StartTextPrintJob(uint8_t style) { NoteSeamCall("StartTextPrintJob", style); }
