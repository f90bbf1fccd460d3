// Chart rendering and the paper path: the operations the core calls.
#pragma once
#include <cstdint>

extern volatile uint8_t MemoryPlotState;  // 0 idle, 1 start, 2 run, 3 end of a memory plot
extern volatile uint8_t PlotProgress;     // 0..100, shown by the plot progress popup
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
void StepFileCopy();
void CompletePrintOut();
// Cancel routines of the plot and copy progress popups.
void AbortMemoryPlot();
void FreeCopyBuffer();
// Refills the slope history of every channel; run at the end of every setup check.
void InitTraceHistory();
// Clears the list of channels annotated on paper; run after every grid layout check.
void ResetAnnotationChannelList();
