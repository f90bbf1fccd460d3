// The paper-printer path: what the run control and the end of a recording
// call. The drive (StopPaperDrive, SelectPaperSpeed, paper_drive.cpp), the
// trace seeding and the channel title rows (paper_trace.cpp), the text jobs
// and the value print (text_print.cpp), the setup summary (setup_summary.cpp)
// and the memory plot (memory_plot.cpp).
#pragma once
#include <atomic>
#include <cstdint>

#include "chart/chart_services.h"  // PaperSpeedIndex, ResetPeriodCounters, ReloadPeriodCountdown
#include "chart/print_annotations.h"
#include "recording/replay_cursors.h"

// 1 after the print head was enabled by SelectPaperSpeed, 0 after a stop (the
// paper drive's own flag; PrefsBlock byte 3, Shared(Prefs.PaperRunning), is the
// memory-run byte of the run key).
extern std::atomic<uint8_t> PaperDriveRunning;
// The text print state: 4 while the closing print holds the cursor
// measurements (the end of a chart recording sets it), 0 once the list of
// channels on paper is reset.
extern std::atomic<uint8_t> TextPrintState;

void StopPaperDrive();
// (FreePrintBitmap, AnnotateRecordingEnd and StartClosingPrint are the print
// annotations', chart/print_annotations.h; PrintCursorMeasurements the replay
// cursors', recording/replay_cursors.h.)
void FreeTextPrintBuffers();
void SelectPaperSpeed();
void SeedPaperTracePositions();
void PrepareChannelTitleRows();
void PrintChannelValues(uint8_t mode);
// The end of a text print job (the service tick polls it).
void PollTextPrintEnd();
// A memory plot: state 1 when it is idle.
void RequestMemoryPlot();
// The setup summary rows of the configuration print-out (mode 0: the print).
void ComposeSetupSummary(uint8_t mode);
// Starts printing the composed text rows (0: the setup summary of a caption
// print, which ends the paper recording; 1: a message, which restores the
// paper state).
void StartTextPrintJob(uint8_t restore);
