// Stand-in for the memory plot request and the text print state of the
// closing print until they are built: the calls are reported.
#include "chart/chart_services.h"
#include "chart/paper_path.h"
#include "core/call_trace.h"

uint8_t TextPrintState = 0;
