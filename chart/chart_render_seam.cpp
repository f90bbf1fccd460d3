// Stand-in for the parts of the chart renderer not built yet: the XY plot of
// the column values.
#include <cstdio>

#include "chart/chart_render.h"
#include "core/call_trace.h"

void DrawTraceColumns() {}

