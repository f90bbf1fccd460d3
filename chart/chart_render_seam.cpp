// Stand-in for the parts of the chart renderer not built yet: the XY plot of
// the column values and the chart speed caption.
#include <cstdio>

#include "chart/chart_render.h"
#include "core/call_trace.h"

float ChartSamplePeriod = 1.0f;
uint16_t TraceWidthColumns = 1000;

void DrawTraceColumns() {}
void FormatChartSpeedText(char* text, uint32_t value, uint8_t kind) {
  std::snprintf(text, 32, kind == 2 ? "%u" : "#%u", static_cast<unsigned>(value));
}

