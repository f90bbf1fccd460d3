// Stand-in for the paper path until it is built: no printer, so nothing is
// printed; the calls are reported.
#include "acquisition/run_key.h"
#include "chart/chart_services.h"
#include "chart/paper_path.h"
#include "chart/print_state.h"
#include "core/call_trace.h"

uint8_t TextPrintState = 0;

void StopPaperDrive() { NoteSeamCall("StopPaperDrive"); }
void FreePrintBitmap() { NoteSeamCall("FreePrintBitmap"); }
void FreeTextPrintBuffers() { NoteSeamCall("FreeTextPrintBuffers"); }
void AnnotateRecordingEnd() { NoteSeamCall("AnnotateRecordingEnd"); }
void StartClosingPrint() {
  NoteSeamCall("StartClosingPrint");
  PrintMode = 5;
  StartPrintingWhenReady();
}
void SelectPaperSpeed() { NoteSeamCall("SelectPaperSpeed"); }
void SeedPaperTracePositions() { NoteSeamCall("SeedPaperTracePositions"); }
void PrepareChannelTitleRows() { NoteSeamCall("PrepareChannelTitleRows"); }
void PrintChannelValues(uint8_t mode) { NoteSeamCall("PrintChannelValues", mode); }
void PrintCursorMeasurements() { NoteSeamCall("PrintCursorMeasurements"); }
void PollTextPrintEnd() {}
void RequestMemoryPlot() {
  NoteSeamCall("RequestMemoryPlot");
  if (MemoryPlotState == 0) MemoryPlotState = 1;
}
