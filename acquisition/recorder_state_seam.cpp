// Stand-in for the recorder state's names the FPGA port and the frame input
// use, until the state machine is built.
#include <atomic>

#include "acquisition/recorder_state.h"

uint8_t FastAcquisitionMode = 0;

void DelayOneMicrosecond() {
  for (int i = 0; i < 64; ++i) std::atomic_signal_fence(std::memory_order_seq_cst);
}

void DelayMicroseconds(uint8_t n) {
  for (int i = 0; i < 16 * n; ++i) std::atomic_signal_fence(std::memory_order_seq_cst);
}

#include "core/call_trace.h"

void StampRunClock() { NoteSeamCall("StampRunClock"); }
