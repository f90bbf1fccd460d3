// The replay window: the state the main-window messages touch.
#pragma once
#include <atomic>
#include <cstdint>

// Progress of the quick column pass in percent; main-window code 24 clears it.
extern std::atomic<uint8_t> WaitingForReadFlag;

// 1 once the replay view has shown the whole record (cleared by the run key).
extern uint8_t ReplayViewComplete;
// Draws the replayed record again.
void RedrawReplay();
