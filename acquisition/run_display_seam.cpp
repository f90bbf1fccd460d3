// Stand-in for the run display until it is built.
#include "acquisition/run_display.h"
#include "core/call_trace.h"

uint16_t LastDrawnColumn = 65535;
uint8_t StatusRedrawFlags = 0;
uint8_t FullScreenFlag = 0;
uint16_t LegacyMenuScreen = 0;
uint8_t PlotRunning = 0;
uint8_t RecordCursorView = 0;
uint8_t RunViewMode = 0;
uint8_t RunMeasurementFlag = 0;
uint8_t PendingGraphType = 0;
int16_t TraceRingHead = 0;
ChannelSelection DisplayedChannels[2] = {};

void RedrawStatusZone() { NoteSeamCall("RedrawStatusZone"); }
void MeasureStatusTextWidth() {}
void ComputeRateCode() {}
void DrawWaitStatus() { NoteSeamCall("DrawWaitStatus"); }
void PrepareLiveTraceView() { NoteSeamCall("PrepareLiveTraceView"); }
void ResetTraceScreen(uint8_t mode) { NoteSeamCall("ResetTraceScreen", mode); }
void LoadRunOptionFlag() {}
void SetXyModeFlagAndRefresh() { NoteSeamCall("SetXyModeFlagAndRefresh"); }
void RequestTraceRefresh() {
  NoteSeamCall("RequestTraceRefresh");
  LastDrawnColumn = 65535;
}
