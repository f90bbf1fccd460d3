// Export of the shown data to a record file, cut into background steps.
#pragma once
#include <cstdint>

// 0 idle, 1 prepare, 2 write a chunk, 3 finish.
extern volatile uint8_t TextExportState;
extern volatile uint8_t AbortRequested;   // set by the cancel routines of the progress popups
extern volatile uint8_t ProgressPercent;  // 0..100, shown by the save and copy progress popups

// One step of the export (every background pass).
void TextExportStep();
// Cancel routine of the save progress popup: AbortRequested = 1, state 3.
void CancelExport();
