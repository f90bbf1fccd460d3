// Stand-in for the chart renderer until it is built: nothing is drawn.
#include <cstdio>

#include "chart/chart_render.h"
#include "core/call_trace.h"

float ChartSamplePeriod = 1.0f;
uint16_t TraceWidthColumns = 1000;
float MajorTimeStep = 1.0f;
float MinorTimeStep = 1.0f;

void RedrawChart() { NoteSeamCall("RedrawChart"); }
void ComputeTimeAxisGraduation() {}
void ResetChartTimeBase() { NoteSeamCall("ResetChartTimeBase"); }
void ResetTraceColumnState() {}
void DrawNewChartColumns() { NoteSeamCall("DrawNewChartColumns"); }
void DrawTraceColumns() {}
void PresentChartRegions() {}
void FormatChartSpeedText(char* text, uint32_t value, uint8_t kind) {
  std::snprintf(text, 32, kind == 2 ? "%u" : "#%u", static_cast<unsigned>(value));
}
uint16_t ChartWidth = 1000;
uint16_t ChartHeight = 480;

#include "core/channel_set.h"
#include "settings/channel_identity.h"

void FormatChannelTagAndName(char* text, uint8_t channel) {
  char id[16];
  char name[32];
  FormatChannelId(id, channel);
  GetChannelName(name, channel);
  std::snprintf(text, 64, "%s %s", id, name);
}
