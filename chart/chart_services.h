// Chart rendering and the paper path: the operations the core calls.
#pragma once
#include <atomic>
#include <cstdint>

extern std::atomic<uint8_t> MemoryPlotState;     // 0 idle, 1 start, 2 run, 3 end of a memory plot
extern std::atomic<uint8_t> MemoryPlotProgress;  // 0..100, shown by the plot progress popup
// Bounds the rows of channel titles of the chart renderer (244 after a setup check).
extern uint8_t ChannelTitleRowCount;
// Bounds the text rows of the print-out layout (250 from start-up).
extern uint8_t PrintRowLimit;

// Opens BasePath + "police.bin" and reads the printer font; 1 when the file
// could not be opened, else 0.
uint8_t LoadPrinterFont();
void InitPrinterDefaults();
// Background service steps.
void ApplyPendingPaperSpeed();
void StepMemoryPlot();
void CompletePrintOut();
// Cancel routine of the plot progress popup.
void AbortMemoryPlot();
// The copy job's step and the cancel of its popup (StepFileCopy,
// FreeCopyBuffer) are in recording/file_copy.h.
// Refills the slope history of every channel; run at the end of every setup check.
void InitTraceHistory();
// Clears the list of channels annotated on paper; run after every grid layout check.
void ResetAnnotationChannelList();

// ---- what the run control and the conditions use ----
// Dot lines the composer made since the last ResetPeriodCounters (the stop
// condition's paper length counts them), and the period counters of the print path.
extern std::atomic<uint32_t> PrintLineCount;
void ResetPeriodCounters();
// Every 5 ms of a direct recording with periodic value printing.
void TickPeriodicValuePrint();
// The run-time paper speed index of the print path (the setup's is
// SetupBlock::PaperSpeedIndex) and its choice for a print-out.
extern uint8_t PaperSpeedIndex;
uint8_t ChoosePaperSpeedIndex();
// Start values of the paper path before a recording: the periodic print's tick
// count, the line, group and text counters and the print-line state.
void ResetPaperPathCounters();
void ResetGroupCounters();
void MarkPrintLineNew();
void ReloadPeriodCountdown();
// The chart's display trigger off (at every run start and preparation).
void DisarmDisplayTrigger();
void ClearChartBuffers();
// Lays the chart out again (bands, scales, the measurement panel).
void RefreshChartLayout();
void ResetChartScroll();
// Phases of the time-axis graduation, cleared by the run preparation.
extern float TimeAxisPhaseMajor;
extern float TimeAxisPhaseMinor;
// The overlay-window flag of the chart presentation.
void ClearOverlayWindowFlag();
extern uint8_t OemOverlayFlag;
extern uint8_t ChartSubMode;
// The raw thresholds S1 and S2 of a channel slot 0..243 (ThresholdRawTable of
// the conditions) and the chart rows of their threshold lines, after every
// channel-scale change.
void ComputeThresholdMarks(uint8_t slot);
