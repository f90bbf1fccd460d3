// Stand-in for the replay window until it is built.
#include "acquisition/replay_window.h"

#include <atomic>
#include "core/call_trace.h"

std::atomic<uint8_t> WaitingForReadFlag = 0;
uint8_t ReplayViewComplete = 0;
void RedrawReplay() { NoteSeamCall("RedrawReplay"); }
