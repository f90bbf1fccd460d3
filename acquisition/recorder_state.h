// The recorder state machine and the memory blocks (the parts other
// subsystems call).
#pragma once
#include <cstdint>

// Ends the run (RecorderState goes back to 0 through the end step).
void RequestAcquisitionStop();
// Shows the recorded data, or the stop-first warning while a run goes on
// (main-window code 29).
void ShowRecordedDataView();

// 1 for a fast run, paced by the FPGA itself (the external sampling clock, or
// a sampling index below MinSamplingIndex).
extern uint8_t FastAcquisitionMode;
// Busy-waits about 1 microsecond (the FPGA latches a store meanwhile).
void DelayOneMicrosecond();
// Busy-waits about n microseconds (n taken modulo 256): the FPGA and the
// module bus latch a store meanwhile.
void DelayMicroseconds(uint8_t n);
// The clock reading of a run's start or trigger into the run start time.
void StampRunClock();
