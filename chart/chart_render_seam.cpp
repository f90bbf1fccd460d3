// Stand-in for the parts of the chart renderer not built yet: the XY plot of
// the column values.
#include <cstdio>

#include "chart/chart_render.h"
#include "core/call_trace.h"

float ChartSamplePeriod = 1.0f;
uint16_t TraceWidthColumns = 1000;

void DrawTraceColumns() {}

