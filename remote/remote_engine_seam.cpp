// Stand-in for the chart view, memory plot, marker text, adjustment and user
// interface names the remote commands use (PrintText is the text jobs',
// chart/text_print.cpp).

#include "acquisition/clock_chip.h"
#include "core/call_trace.h"
#include "remote/remote_engine.h"

uint8_t ViewFullScreen = 0;
uint8_t RecordFileStopRequest = 0;
uint8_t ChartRedrawRequest = 0;
uint8_t PrintStartPending = 0;
uint8_t PaperFaultCancel = 0;

void SetTraceBrushColour(uint16_t slot) { NoteSeamCall("SetTraceBrushColour", slot); }
void RestartPaperMarkerText() { NoteSeamCall("RestartPaperMarkerText"); }
