// What the remote display, system and recorder-key commands ask of the chart
// view, the memory plot, the print path, the adjustment and the user
// interface that is not built yet.
//
// Stand-in: their owners build these names (remote_engine_seam.cpp goes when
// they are built).
#pragma once
#include <cstdint>

// ---- the chart and the run display ----
// 1: the chart redraws its whole plot at its next pass.
extern uint8_t ChartRedrawRequest;
// The trace brush of a channel (0..243) or of a logic channel (244 + n) from
// its colour word.
void SetTraceBrushColour(uint16_t slot);
// The chart's full-screen state (0 off, 1 on).
extern uint8_t ViewFullScreen;

// ---- the recorder keys ----
// Set to 1 by every recorder-key command before it acts: the chart start then
// opens no record file.
extern uint8_t RecordFileStopRequest;
// 1: a paper print-out is about to start (the chart recording key then waits).
extern uint8_t PrintStartPending;
// 1: a paper fault cancels the recording.
extern uint8_t PaperFaultCancel;
// The marker text of the paper print-out starts again.
void RestartPaperMarkerText();

// ---- system and service ----
// Prints a text on the paper; stops at the printer test without a printer.
void PrintText(const char* text, uint32_t length);
