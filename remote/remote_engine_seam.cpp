// Stand-in for the chart view, memory plot, print path, adjustment and user
// interface names the remote commands use.

#include "acquisition/clock_chip.h"
#include "core/call_trace.h"
#include "remote/remote_engine.h"

uint8_t ViewFullScreen = 0;
uint8_t RecordFileStopRequest = 0;
uint8_t ChartRedrawRequest = 0;
uint8_t PrintStartPending = 0;
uint8_t PaperFaultCancel = 0;

void SetTraceBrushColour(uint16_t slot) { NoteSeamCall("SetTraceBrushColour", slot); }
void ApplyLogicTraceLayout() { NoteSeamCall("ApplyLogicTraceLayout"); }
void RestartPaperMarkerText() { NoteSeamCall("RestartPaperMarkerText"); }
void ValidateAdjustment(uint8_t valid) { NoteSeamCall("ValidateAdjustment", valid); }
void PrintText(const char*, uint32_t length) { NoteSeamCall("PrintText", static_cast<intptr_t>(length)); }
void ApplyClockSetting() { WriteRtcFromClock(); }
