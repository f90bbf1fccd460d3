// The record view of a running acquisition: what the run key opens instead
// of stopping while the view follows the run.
//
// Stand-in: the record view owns these names (record_view_seam.cpp goes when
// it is built).
#pragma once
#include <cstdint>

extern uint8_t RunMenuRequest;  // 1: a run menu waits to be opened
// Opens the pending run menu; 1 when it opened one.
uint8_t OpenPendingRunMenu();
void EnterRecordView();
