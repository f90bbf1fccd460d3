// The record view's steps that the periodic service step runs (background
// thread, under MeasureMutex).
#pragma once

// In recorder state 3 with a pending replay request: opens the record view.
void CheckPostTriggerReplay();
// Follows the record being written: advances the replay pass, or brings the
// block's end up to date and starts a new pass.
void OpenCurrentRecordView();
// One service step of the replay view (replay_window.cpp).
void StepReplayView();
