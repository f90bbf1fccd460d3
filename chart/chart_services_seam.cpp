// Stand-in for the chart services until the chart is built: nothing to
// plot, copy or print.
#include <atomic>

#include "chart/chart_services.h"
#include "core/call_trace.h"

std::atomic<uint8_t> MemoryPlotState = 0;
std::atomic<uint8_t> PlotProgress = 0;

void StepMemoryPlot() {
  NoteSeamCall("StepMemoryPlot");
  // Without a printer a requested plot stops at its printer test: idle again.
  if (MemoryPlotState == 1) MemoryPlotState = 0;
}
void AbortMemoryPlot() {
  NoteSeamCall("AbortMemoryPlot");
  MemoryPlotState = 3;
}
