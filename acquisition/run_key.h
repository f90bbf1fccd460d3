// The run key, the paper recording and the disk recording ring (the parts
// other subsystems call).
#pragma once
#include <cstdint>

void FlushSampleRing();      // background services: ring words to the ring file
void ServiceRunRequests();   // background services: start and stop requests
void StopPaperRecording();
void ShowPaperErrorMessage();   // main-window code 12
void ShowDiskTooSlowMessage();  // main-window code 13

// Re-arm mode kept for the end of a direct recording; non-zero: the end of the
// run starts the next recording itself.
extern volatile uint8_t PendingPrint;
// Set when the final paper feed starts; cleared when the next direct recording starts.
extern uint8_t PaperFeedEnding;
// Starts the direct recording (or the print-out) once the printer is ready.
void StartPrintingWhenReady();
// Every 5 ms: a frame of the disk recording ring when one is due.
void WriteRingFrame();
