// Stand-in for the chart's line primitives until the renderer is built.
#include "chart/chart_lines.h"
#include "core/call_trace.h"

uint16_t ChartDrawPosition = 0;

void DrawChartLine(uint16_t x0, uint16_t, uint16_t, uint16_t, uint32_t) { NoteSeamCall("DrawChartLine", x0); }
void DrawChartColumnSegment(uint16_t, uint16_t, uint32_t) { NoteSeamCall("DrawChartColumnSegment", ChartDrawPosition); }
