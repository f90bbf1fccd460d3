// The record view's steps that the periodic service step runs.
//
// Stand-in: the replay window and the record view own these names
// (record_view_steps_seam.cpp goes when they are built).
#pragma once

// In recorder state 3 with a pending replay request: opens the record view.
void CheckPostTriggerReplay();
// Opens the view of the record being written.
void OpenCurrentRecordView();
// One service step of the replay view.
void StepReplayView();
