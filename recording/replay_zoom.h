// The replay zoom window: which stretch of the recorded data (a memory block
// or a replayed record file) the trace view shows. The window is
// Prefs.ZoomStart and Prefs.ZoomLength on a scale of RecordLength units for
// the whole record (core/startup.h); a position p lies at scan
// p x RecordScanCount / RecordLength. Positions are kept and computed in
// double precision, so a window of a few scans stays exact on a record of
// thousands of millions of scans.
//
// Threads: the zoom steps run on the background thread when the pages post
// them, on the user-interface thread when called directly; the page refresh
// they ask for goes to the user-interface thread as main-window messages.
#pragma once
#include <cstdint>

// The part of the record that holds samples (RecordLength, or less while the
// block is still being written), recomputed by ResetZoomToWholeRecord.
extern double FilledSpan;
// Left by ComputeColumnTimeFromTrigger: the trigger's chart column and the
// last column time (microseconds).
extern double TriggerColumn;
extern double LastColumnTime;

// Clips the window, refreshes the replay window and, for a record position
// (> 0) inside the window, puts the active time cursor on it; redraws.
void UpdateZoomWindow(int32_t position);
// One step of the 1-2-5 ladder of screen times: direction 0 in, 1 out.
void StepZoomTimeBase(uint8_t direction);
void ZoomInStep();
void ZoomOutStep();
// The window becomes the stretch between the two time cursors (at least 10 scans).
void ZoomToTimeCursors();
// The window becomes the whole filled part of the record (no redraw).
void ResetZoomToWholeRecord();
// ResetZoomToWholeRecord, the redraw and the page refresh.
void ShowWholeRecord();
// The time of a chart column relative to the trigger, microseconds.
double ComputeColumnTimeFromTrigger(int16_t column);
// CurrentChannel's display range fitted to the two value cursors.
void ZoomChannelToCursors();
// The same fit to the two time cursors read as value positions (XY page).
void ZoomChannelToCursorPair();
void RedrawMemoryView();
void RefreshRecordViewScreen();
// The window moved by scroll steps (the legacy key handler only).
void ScrollZoomWindow(int16_t steps);

// The fraction 0..1 of the shown window at time cursor n: the trace page keeps
// its time cursors in per mille of the trace width, the XY page in chart columns.
double TimeCursorFraction(uint8_t n);

// Tests: the filled span back to the whole record.
void ResetReplayZoomState();
