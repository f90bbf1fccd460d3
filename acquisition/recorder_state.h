// The recorder state machine and the memory blocks (the parts other
// subsystems call).
#pragma once
#include <cstdint>

// Ends the run (RecorderState goes back to 0 through the end step).
void RequestAcquisitionStop();
// Shows the recorded data, or the stop-first warning while a run goes on
// (main-window code 29).
void ShowRecordedDataView();
