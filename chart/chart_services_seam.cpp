// Stand-in for the chart services until the chart is built: nothing to
// plot, copy or print.
#include "chart/chart_services.h"

#include <atomic>

#include "acquisition/channel_scales.h"
#include "acquisition/trigger_condition.h"
#include "core/setup_block.h"
#include "core/call_trace.h"

std::atomic<uint8_t> MemoryPlotState = 0;
std::atomic<uint8_t> PlotProgress = 0;

uint8_t LoadPrinterFont() {
  NoteSeamCall("LoadPrinterFont");
  return 0;
}
void InitPrinterDefaults() { NoteSeamCall("InitPrinterDefaults"); }
void ApplyPendingPaperSpeed() { NoteSeamCall("ApplyPendingPaperSpeed"); }
void StepMemoryPlot() {
  NoteSeamCall("StepMemoryPlot");
  // Without a printer a requested plot stops at its printer test: idle again.
  if (MemoryPlotState == 1) MemoryPlotState = 0;
}
void StepFileCopy() { NoteSeamCall("StepFileCopy"); }
void CompletePrintOut() { NoteSeamCall("CompletePrintOut"); }
void AbortMemoryPlot() {
  NoteSeamCall("AbortMemoryPlot");
  MemoryPlotState = 3;
}
void FreeCopyBuffer() { NoteSeamCall("FreeCopyBuffer"); }

uint32_t PaperLineCounter = 0;
uint8_t PaperSpeedIndex = 0;
float TimeAxisPhaseMajor = 0.0f;
float TimeAxisPhaseMinor = 0.0f;
uint8_t OemOverlayFlag = 0;
uint8_t ChartSubMode = 0;

void ResetPeriodCounters() { PaperLineCounter = 0; }
void TickPeriodicValuePrint() { NoteSeamCall("TickPeriodicValuePrint"); }
uint8_t ChoosePaperSpeedIndex() { return 13; }
void ResetPaperPathCounters() {}
void ResetGroupCounters() {}
void MarkPrintLineNew() {}
void ReloadPeriodCountdown() {}
void ClearChartBuffers() { NoteSeamCall("ClearChartBuffers"); }
void RefreshChartLayout() { NoteSeamCall("RefreshChartLayout"); }
void ResetChartScroll() { NoteSeamCall("ResetChartScroll"); }
void ClearOverlayWindowFlag() {}

// The raw thresholds only (no threshold lines are drawn yet): 65535 unless the
// threshold lies inside the channel's display range.
void ComputeThresholdMarks(uint8_t slot) {
  if (slot >= kConditionChannelCount) return;
  for (int k = 0; k < 2; ++k) {
    ThresholdRawTable[slot][k] = kNoUsableThreshold;
    const double q = (static_cast<double>(Setup.ChannelThresholds[slot][k]) - ChannelMinTable[slot]) /
                     (static_cast<double>(ChannelMaxTable[slot]) - ChannelMinTable[slot]);
    if (q >= 0.0 && q < 1.0) ThresholdRawTable[slot][k] = static_cast<uint16_t>(static_cast<uint32_t>(q * 65536.0));
  }
}
