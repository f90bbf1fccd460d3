// Stand-in for the replay window until it is built.
#include "acquisition/replay_window.h"
#include "core/call_trace.h"

volatile uint8_t WaitingForReadFlag = 0;
uint8_t ReplayViewComplete = 0;
void RedrawReplay() { NoteSeamCall("RedrawReplay"); }
