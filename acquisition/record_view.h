// The record view: the trace page showing recorded data instead of the live
// chart; the run key of a running acquisition opens it (or the run menu),
// and while a run records it follows the record being written.
#pragma once
#include <cstdint>

// 1 once the live record view has drawn its picture (cleared again for fast
// sweeps, column time below 300,000 us, so that each refresh redraws).
extern uint8_t LiveViewDrawn;
extern uint8_t RunMenuRequest;  // 1: a run menu waits to be opened
// Opens the pending run menu; 1 when it opened one.
uint8_t OpenPendingRunMenu();
void EnterRecordView();
